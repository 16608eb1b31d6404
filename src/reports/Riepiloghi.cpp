/*
 * The six period summary windows, all built by PeriodSummaryWindow from a kind and a period. Every
 * window has a result panel: a title band, a find box, the record list, four totals, and print and
 * exit buttons. Month and quarter windows also build a selection panel, which is shown first and
 * replaced by the result panel after a complete scan. scan() takes the archive path and, for
 * yearly windows, the year from the invoice or receipt editor, runs ScanSummary and shows the
 * outcome. ShowPeriodSummary opens the right subclass as a modal satellite of the editor, and
 * kOpeners lets the editors reach each one by class name.
 */
#include "reports/Riepiloghi.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/ListPrinting.h"
#include "common/ListWindow.h"
#include "common/Registry.h"
#include "common/Text.h"
#include "documents/DocumentSatellites.h"
#include "platform/Artwork.h"
#include "platform/Services.h"
#include "shell/Guida.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace orb {

// %1 is the document number and %2 its date, both as stored. "\n\r\n\r" leaves an empty line
// between the two sentences.
QString msg::SummaryIncomplete(const QString &number, const QString &date) {
    return QStringLiteral("Attenzione: il riepilogo è incompleto e i totali non vengono mostrati.\n\r\n\r"
                          "Il documento n. %1 del %2 contiene un importo che non è un numero valido: "
                          "correggerlo e ripetere il riepilogo.")
        .arg(number, date);
}

namespace {

const QColor kSlateBlue(0x6A, 0x5A, 0xCD);
const QColor kBlueViolet(0x8A, 0x2B, 0xE2);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kNavy(0x1F, 0x3A, 0x68);
const QSize kPanel(995, 692);

// The title band, slate blue on the left where the white and yellow titles stand, fading
// to white on the right.
class BandShading : public QWidget {
public:
    using QWidget::QWidget;
protected:
    // The colour stays flat slate blue up to 70% of the width, then fades to white at the right
    // edge.
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, kSlateBlue);
        g.setColorAt(0.7, kSlateBlue);
        g.setColorAt(1, Qt::white);
        p.fillRect(rect(), g);
    }
};

} // namespace

// Every period builds the result panel. Yearly windows build no selection panel, so their result
// panel is visible from the start. Month and quarter windows hide it until a scan completes.
PeriodSummaryWindow::PeriodSummaryWindow(QWidget *owner, SummaryKind kind, SummaryPeriod period,
                                         const QString &name)
    : MaximisedDialog(owner, name, SummaryCaption(kind, period)), m_kind(kind), m_period(period) {
    setBackground(QColor(0xDC, 0xD7, 0xF7), Qt::white);
    buildResult();
    if (period != SummaryPeriod::Year) {
        buildSelection();
        panContainer->hide();
    }
}

void PeriodSummaryWindow::buildSelection() {
    FormBuilder w(this);
    panSelezione = w.centredPanel(QStringLiteral("panSelezione"), kPanel);
    FormBuilder b = w.in(panSelezione);
    b.gradient(QStringLiteral("shpCornice"), QRect(QPoint(0, 0), kPanel), QColor(0xD7, 0xD1, 0xD1), Qt::white,
               QColor(0xA9, 0xBC, 0xD9));
    b.shape(QStringLiteral("shpTitolo"), {16, 16, 963, 100}, QColor(0x71, 0xBF, 0xD3));
    b.shape(QStringLiteral("shpTitoloInterno"), {24, 24, 947, 84}, Qt::white);
    // The title picture carries the program's mark.
    b.picture(QStringLiteral("imgTitolo"), {40, 34, 775, 64},
              TitleArt(SummaryCaption(m_kind, m_period).mid(QStringLiteral(" Orbisan - ").size())), false);
    b.picture(QStringLiteral("imgDocumento"), {887, 32, 68, 68},
              TileArt(m_kind == SummaryKind::Invoices ? TileKind::Fatture : TileKind::Ricevute), false);

    b.shape(QStringLiteral("shpSelezione"), {232, 236, 531, 196}, QColor(0xB9, 0xAE, 0xFD), QColor(0x6A, 0x5A, 0xCD));
    const QString prompt = m_period == SummaryPeriod::Month
                               ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                               : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza.");
    lblApri = b.label(QStringLiteral("lblApri"), QRect(256, 254, 483, 24), prompt, Verdana(12, true), kNavy);
    // The items come upper-cased from SummaryChoices. ScanSummary and SummaryTitle lower-case them
    // again.
    cboSelezione = b.combo(QStringLiteral("cboSelezione"), {256, 296, 340, 34}, SummaryChoices(m_period));
    // A list to choose from, not a text to type.
    cboSelezione->setEditable(false);
    // lblAnno holds the year used by month and quarter scans. ShowSummary fills it from the
    // editor's txtAnno.
    lblAnno = b.label(QStringLiteral("lblAnno"), QRect(612, 290, 130, 44), QStringLiteral("ANNO"), Verdana(22, true),
                      kBlueViolet, Qt::AlignCenter);
    btnVisualizza = b.button(QStringLiteral("btnVisualizza"), {256, 360, 200, 36}, QStringLiteral("Visualizza"),
                             Verdana(12, true));
    btnVisualizza->setCursor(Qt::PointingHandCursor);

    b.shape(QStringLiteral("shpFondo"), {16, 584, 963, 92}, Qt::white);
    icoGuida = b.command(QStringLiteral("icoGuida"), {26, 614, 148, 32}, IconKind::Help, QStringLiteral("Guida"));
    icoEsci = b.command(QStringLiteral("icoEsci"), {821, 614, 148, 32}, IconKind::Exit, QStringLiteral("Esci"));

    setTabOrder(cboSelezione, btnVisualizza);
    OnClick(btnVisualizza, [this] { btnVisualizzaClick(); });
    OnClick(icoGuida, [this] { guidaClick(); });
    OnClick(icoEsci, [this] { btnEsciClick(); });
}

void PeriodSummaryWindow::buildResult() {
    FormBuilder w(this);
    panContainer = w.centredPanel(QStringLiteral("panContainer"), kPanel);
    FormBuilder b = w.in(panContainer);
    b.gradient(QStringLiteral("shpCornice"), QRect(QPoint(0, 0), kPanel), QColor(0xD7, 0xD1, 0xD1), Qt::white,
               QColor(0xA9, 0xBC, 0xD9));
    b.shape(QStringLiteral("shpLavoro"), {16, 16, 963, 620}, Qt::white);

    auto *band = new BandShading(panContainer);
    band->setObjectName(QStringLiteral("shpTipologia"));
    band->setGeometry(24, 24, 947, 36);
    lblTipologia = b.label(QStringLiteral("lblTipologia"), QRect(36, 24, 164, 36),
                           QStringLiteral("Tipologia riepilogo:"), Verdana(12, true), Qt::white);
    titTipologia = b.label(QStringLiteral("titTipologia"), QRect(204, 24, 700, 36),
                           SummaryInitialTitle(m_kind, m_period), Verdana(12, true), Qt::yellow);
    // The help picture in the title band opens the same topic as the selection panel's Guida
    // command.
    imgGuida = b.picture(QStringLiteral("imgGuida"), {932, 28, 29, 28}, IconArt(IconKind::Help));

    b.label(QStringLiteral("lblRigo01"), QPoint(28, 72), msg::FindHow, Verdana(11), kNavy);
    b.label(QStringLiteral("lblRigo02"), QPoint(28, 92), msg::FindAgain, Verdana(11), kNavy);
    txtTrova = b.edit(QStringLiteral("txtTrova"), {28, 118, 560, 30});
    btnTrova = b.button(QStringLiteral("btnTrova"), {600, 118, 120, 30}, QStringLiteral("Trova"), Verdana(12, true));

    lstRecords = new RecordList(panContainer, false);
    lstRecords->setGeometry(28, 158, 939, 322);
    // One point larger than in the search windows.
    lstRecords->setFont(ScreenFont(CourierNew(12)));
    lstRecords->show();

    const QString captions[4] = {QStringLiteral("Imponibile:"), QStringLiteral("Imposta:"), QStringLiteral("Esente:"),
                                 QStringLiteral("TOTALE:")};
    const QString names[4] = {QStringLiteral("lblTotImponibile"), QStringLiteral("lblTotImposta"),
                              QStringLiteral("lblTotEsente"), QStringLiteral("lblTotale")};
    // These are pointers to the member fields, so that the loop stores each value label it creates
    // in its own field.
    QLabel **values[4] = {&lblTotImponibile, &lblTotImposta, &lblTotEsente, &lblTotale};
    for (int i = 0; i < 4; ++i) {
        // Rows sit at y 488, 512, 536 and 560, each 24 pixels high, which ends above the buttons
        // at y 590.
        const int y = 488 + 24 * i;
        // The caption label's name drops the "lbl" of the value label's name: "lblTotImponibile"
        // becomes "lblCapTotImponibile".
        b.label(QStringLiteral("lblCap") + names[i].mid(3), QRect(600, y, 150, 24), captions[i], Verdana(12, true),
                Qt::black, Qt::AlignRight | Qt::AlignVCenter);
        *values[i] = b.label(names[i], QRect(756, y, 211, 24), QStringLiteral("0,00"), Verdana(12, true), kMaroon,
                             Qt::AlignRight | Qt::AlignVCenter);
    }

    btnStampa = b.button(QStringLiteral("btnStampa"), {28, 590, 200, 36}, QStringLiteral("Stampa riepilogo"),
                         Verdana(12, true));
    btnEsci = b.button(QStringLiteral("btnEsci"), {827, 590, 140, 36}, QStringLiteral("Esci"), Verdana(12, true));
    for (QPushButton *button : {btnTrova, btnStampa, btnEsci})
        button->setCursor(Qt::PointingHandCursor);

    b.shape(QStringLiteral("shpInfo"), {16, 644, 963, 32}, kSlateBlue);
    panInfo = b.label(QStringLiteral("panInfo"), QRect(28, 644, 939, 32), SummaryCountText(m_kind, 0), Tahoma(12),
                      Qt::white);

    // The find field takes no part in up and down arrow navigation. On leaving, it follows the
    // GlowOff exit rule.
    FieldRules find;
    find.keyUp = KeyUpRule::None;
    find.keyDown = KeyDownRule::None;
    find.exit = ExitRule::GlowOff;
    DeclareField(txtTrova, find);
    setTabOrder(txtTrova, btnTrova);
    setTabOrder(btnTrova, lstRecords);
    setTabOrder(lstRecords, btnStampa);
    setTabOrder(btnStampa, btnEsci);

    OnClick(btnTrova, [this] { btnTrovaClick(); });
    OnClick(btnStampa, [this] { btnStampaClick(); });
    OnClick(btnEsci, [this] { btnEsciClick(); });
    OnClick(imgGuida, [this] { guidaClick(); });
}

// The editor supplies the archive path in lblFile and, for yearly summaries, the year in txtAnno.
QWidget *PeriodSummaryWindow::editor() const {
    return m_kind == SummaryKind::Invoices ? frmFatture() : frmRicevute();
}

// total is a SummaryTotal index, 0..3.
QLabel *PeriodSummaryWindow::totalLabel(int total) const {
    QLabel *const labels[4] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
    return labels[total];
}

// A yearly window scans as soon as it is shown. The others reset the choice to its first item
// (January, or the first quarter) and wait for Visualizza.
void PeriodSummaryWindow::formShow() {
    if (m_period == SummaryPeriod::Year) {
        scan();
        txtTrova->setFocus(Qt::OtherFocusReason);
    } else {
        cboSelezione->setCurrentIndex(0);
        cboSelezione->setFocus(Qt::OtherFocusReason);
    }
}

void PeriodSummaryWindow::formClose() { lstRecords->clear(); }

void PeriodSummaryWindow::btnVisualizzaClick() { scan(); }

// The last find is reset so that searching starts again from the top of the new list. The totals
// are reset to "0,00" before any early return below.
void PeriodSummaryWindow::scan() {
    m_lastFind.clear();
    txtTrova->clear();
    for (int i = 0; i < 4; ++i)
        totalLabel(i)->setText(QStringLiteral("0,00"));

    const QString path = TrimmedText(editor(), QStringLiteral("lblFile"));
    // Yearly windows read the year from the editor's txtAnno. Month and quarter windows read it
    // from lblAnno, which was filled when the window opened.
    const QString year = m_period == SummaryPeriod::Year ? TrimmedText(editor(), QStringLiteral("txtAnno"))
                                                         : Trim(lblAnno->text());
    const QString selection = cboSelezione ? cboSelezione->currentText() : QString();
    SummaryScan result = ScanSummary(path, m_kind, m_period, selection, year);
    // The value is read before lstRecords->take receives the lines.
    const bool listed = !result.lines.isEmpty();
    lstRecords->take(result.lines);
    // When no dated record exists, the title keeps whatever it showed before.
    if (result.dated)
        titTipologia->setText(SummaryTitle(m_kind, m_period, AsciiLower(Trim(selection)), year));

    switch (result.outcome) {
    // On an access failure the count line is not updated and the selection panel stays in front.
    // Without any listed document the totals remain "0,00".
    case SummaryScan::Outcome::AccessFailure:
        // The scan stops without a word; the sums read so far stay, not rounded.
        if (listed)
            for (int i = 0; i < 4; ++i)
                totalLabel(i)->setText(RunningSumText(result.sums[i]));
        return;
    case SummaryScan::Outcome::BadTotal:
        // Partial sums would read as the period's totals: none is shown. The faulty document
        // is the last line, selected, where the list is on screen.
        for (int i = 0; i < 4; ++i)
            totalLabel(i)->clear();
        // The faulty document is the last line, so count - 1 is its row.
        lstRecords->selectRow(lstRecords->count() - 1);
        services().message(MsgKind::Warning, msg::SummaryIncomplete(result.badNumber, result.badDate), this);
        return;
    case SummaryScan::Outcome::Complete:
        break;
    }
    // Only a complete scan reaches this point. Here the totals get their rounded form, the count
    // line is updated and the selection panel gives way to the results.
    for (int i = 0; i < 4; ++i)
        totalLabel(i)->setText(SummaryAmountText(result.sums[i]));
    panInfo->setText(SummaryCountText(m_kind, lstRecords->count()));
    if (panSelezione) {
        panSelezione->hide();
        panContainer->show();
    }
    txtTrova->setFocus(Qt::OtherFocusReason);
}

void PeriodSummaryWindow::btnTrovaClick() {
    ListFindNext(lstRecords, txtTrova->text(), m_lastFind, MsgKind::Information, this);
}

// "Imponibile:" has 11 characters and is padded with 3 blanks. Each amount is taken from its label
// as currently shown, so after a bad total it is empty.
QStringList PeriodSummaryWindow::totalLines() const {
    const QString captions[4] = {QStringLiteral("Imponibile:"), QStringLiteral("Imposta:"), QStringLiteral("Esente:"),
                                 QStringLiteral("TOTALE:")};
    QStringList lines;
    // Captions padded to 14 characters line up the amounts in the fixed-pitch font.
    for (int i = 0; i < 4; ++i)
        lines.append(PadCut(captions[i], 14) + Trim(totalLabel(i)->text()));
    return lines;
}

// The printout uses the list's store together with the title and totals as they stand on screen.
// What happens with an empty list is left to ListPrintout, as an information message.
void PeriodSummaryWindow::btnStampaClick() {
    ListPrintOptions print;
    print.question = msg::PrintRiepilogo;
    print.title = QStringLiteral("Tipologia riepilogo: ") + Trim(titTipologia->text());
    print.orientation = PageOrientation::Landscape;
    print.emptyNotice = MsgKind::Information;
    print.totals = totalLines();
    ListPrintout(this, lstRecords->store(), print);
}

// Invoices and receipts have separate help topics.
void PeriodSummaryWindow::guidaClick() {
    ShowHelpTopic(this, m_kind == SummaryKind::Invoices ? InvoiceSummaryHelpTopic() : ReceiptSummaryHelpTopic());
}

// The six subclasses fix only the kind, the period and the object name.
TfrmRiepMensile::TfrmRiepMensile(QWidget *owner)
    : PeriodSummaryWindow(owner, SummaryKind::Invoices, SummaryPeriod::Month, QStringLiteral("frmRiepMensile")) {}
TfrmRiepTrimestrale::TfrmRiepTrimestrale(QWidget *owner)
    : PeriodSummaryWindow(owner, SummaryKind::Invoices, SummaryPeriod::Quarter,
                          QStringLiteral("frmRiepTrimestrale")) {}
TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *owner)
    : PeriodSummaryWindow(owner, SummaryKind::Invoices, SummaryPeriod::Year, QStringLiteral("frmRiepAnnuale")) {}
TfrmRiepMensileRic::TfrmRiepMensileRic(QWidget *owner)
    : PeriodSummaryWindow(owner, SummaryKind::Receipts, SummaryPeriod::Month, QStringLiteral("frmRiepMensileRic")) {}
TfrmRiepTrimestraleRic::TfrmRiepTrimestraleRic(QWidget *owner)
    : PeriodSummaryWindow(owner, SummaryKind::Receipts, SummaryPeriod::Quarter,
                          QStringLiteral("frmRiepTrimestraleRic")) {}
TfrmRiepAnnualeRic::TfrmRiepAnnualeRic(QWidget *owner)
    : PeriodSummaryWindow(owner, SummaryKind::Receipts, SummaryPeriod::Year, QStringLiteral("frmRiepAnnualeRic")) {}

namespace {
template <class W>
void ShowSummary(QWidget *editor, bool withYear) {
    // For month and quarter windows the editor's trimmed txtAnno is copied into the window's
    // lblAnno.
    ModalSatellite<W>(editor, [&](W &w) {
        if (withYear)
            w.lblAnno->setText(TrimmedText(editor, QStringLiteral("txtAnno")));
    });
}
} // namespace

// Yearly windows pass false because scan reads their year from the editor's txtAnno directly.
void ShowPeriodSummary(QWidget *editor, SummaryKind kind, SummaryPeriod period) {
    const bool invoices = kind == SummaryKind::Invoices;
    switch (period) {
    case SummaryPeriod::Month:
        invoices ? ShowSummary<TfrmRiepMensile>(editor, true) : ShowSummary<TfrmRiepMensileRic>(editor, true);
        break;
    case SummaryPeriod::Quarter:
        invoices ? ShowSummary<TfrmRiepTrimestrale>(editor, true)
                 : ShowSummary<TfrmRiepTrimestraleRic>(editor, true);
        break;
    case SummaryPeriod::Year:
        invoices ? ShowSummary<TfrmRiepAnnuale>(editor, false) : ShowSummary<TfrmRiepAnnualeRic>(editor, false);
        break;
    }
}

namespace {
// The string argument is ignored. Kind and period are template parameters, so each table entry is
// a plain function.
template <SummaryKind Kind, SummaryPeriod Period>
void OpenSummary(QWidget *editor, const QString &) {
    ShowPeriodSummary(editor, Kind, Period);
}

// The invoice and receipt editors open their summaries by class name.
const DocumentSatelliteEntry kOpeners[] = {
    {QStringLiteral("TfrmRiepMensile"), OpenSummary<SummaryKind::Invoices, SummaryPeriod::Month>},
    {QStringLiteral("TfrmRiepTrimestrale"), OpenSummary<SummaryKind::Invoices, SummaryPeriod::Quarter>},
    {QStringLiteral("TfrmRiepAnnuale"), OpenSummary<SummaryKind::Invoices, SummaryPeriod::Year>},
    {QStringLiteral("TfrmRiepMensileRic"), OpenSummary<SummaryKind::Receipts, SummaryPeriod::Month>},
    {QStringLiteral("TfrmRiepTrimestraleRic"), OpenSummary<SummaryKind::Receipts, SummaryPeriod::Quarter>},
    {QStringLiteral("TfrmRiepAnnualeRic"), OpenSummary<SummaryKind::Receipts, SummaryPeriod::Year>},
};
} // namespace

} // namespace orb
