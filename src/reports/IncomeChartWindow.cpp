/*
 * Builds and drives the income chart window shared by invoices and receipts. The constructor
 * creates two panels of the same size and hides the chart panel, and formShow returns to the year
 * panel on each showing. btnApriClick checks the year, stores the archive path in a hidden label,
 * runs the scan it was given, fills twelve hidden month labels and the chart, and only then swaps
 * the panels. The bar, pie, print and help buttons forward to ChartStats or the help topic, and
 * HoverHints writes button hints into the status strip.
 */
#include "reports/IncomeChartWindow.h"

#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Text.h"
#include "platform/Artwork.h"
#include "platform/Services.h"
#include "reports/ChartStats.h"
#include "shell/Guida.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace orb {
namespace {

const QColor kBackTop = QColor::fromRgb(0xB9, 0xB2, 0xE5);
const QColor kTitleBand = QColor::fromRgb(0x71, 0xBF, 0xD3);
const QColor kYearBox = QColor::fromRgb(0xB9, 0xAE, 0xFD);
const QColor kFrameTop = QColor::fromRgb(0xD7, 0xD1, 0xD1);
const QColor kSlateBlue = QColor::fromRgb(0x6A, 0x5A, 0xCD);
// Both panels use this size, so swapping them leaves the window's layout unchanged.
const QSize kPanel(995, 692);

const QString kWrongYear = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString kIdleStatus = QStringLiteral("Grafico statistico delle vendite annuali.");

// Object names of the twelve hidden month labels: index i holds month i + 1, in the same order as
// MonthlySums.
const char *const kMemNames[12] = {"memGennaio", "memFebbraio", "memMarzo",     "memAprile",
                                   "memMaggio",  "memGiugno",   "memLuglio",    "memAgosto",
                                   "memSettembre", "memOttobre", "memNovembre", "memDicembre"};

// The length test comes first, so a five-character text fails even if every character passes
// IsAllDigits.
bool isFourAsciiDigits(const QString &text) { return text.size() == 4 && IsAllDigits(text); }

QPushButton *handButton(FormBuilder &b, const QString &name, QRect r, const QString &caption) {
    QPushButton *button = b.button(name, r, caption, Verdana());
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

IncomeChartKind InvoiceIncomeChart() {
    // The last field is true here and false for receipts, so only the invoice window treats its
    // picture as hint background.
    return {QStringLiteral("frmStatistiche"), QStringLiteral(" Orbisan - Statistiche fatture emesse"),
            QStringLiteral(".fat"), QStringLiteral("fatture"), TileKind::Fatture, true};
}

IncomeChartKind ReceiptIncomeChart() {
    return {QStringLiteral("frmStatisticheRic"), QStringLiteral(" Orbisan - Statistiche ricevute emesse"),
            QStringLiteral(".ric"), QStringLiteral("ricevute"), TileKind::Ricevute, false};
}

IncomeChartWindow::IncomeChartWindow(const IncomeChartKind &kind, MonthlyIncomeScan scan)
    : MainWindow(kind.reference, kind.caption), m_kind(kind), m_scan(std::move(scan)) {
    setBackground(kBackTop, Qt::white);
    buildYearPanel();
    buildChartPanel();
    panContainer->hide();
}

void IncomeChartWindow::buildYearPanel() {
    FormBuilder w(this);
    panAvvio = w.centredPanel(QStringLiteral("panAvvio"), kPanel);
    FormBuilder b = w.in(panAvvio);
    b.shape(QStringLiteral("shpTitolo"), {0, 0, 995, 150}, kTitleBand);
    // The white band sits inside the coloured one, leaving 18 units of colour above and below it
    // (18 + 114 = 132, 150 - 132 = 18).
    b.shape(QStringLiteral("shpTitoloInterno"), {0, 18, 995, 114}, Qt::white);
    // The title picture carries the program's mark; the two logos show the section.
    b.picture(QStringLiteral("imgLogo1"), {24, 27, 120, 96}, TileArt(TileKind::Statistiche), false);
    b.picture(QStringLiteral("imgTitolo"), {170, 35, 655, 80},
              TitleArt(QStringLiteral("Statistiche Incassi"),
                       QStringLiteral("Grafico delle ") + m_kind.documents + QStringLiteral(" emesse")),
              false);
    b.picture(QStringLiteral("imgLogo2"), {851, 27, 120, 96}, TileArt(m_kind.picture), false);
    b.gradient(QStringLiteral("shpCorpo"), {0, 150, 995, 430}, Qt::black, Qt::white);
    b.picture(QStringLiteral("imgOperatore"), {120, 220, 200, 260}, IconArt(IconKind::Technician), false);
    b.shape(QStringLiteral("shpAnno"), {392, 294, 345, 99}, kYearBox);
    lblApri = b.label(QStringLiteral("lblApri"), QPoint(416, 314),
                      QStringLiteral("Indicare l'anno solare e premere Apri."));
    txtAnno = b.edit(QStringLiteral("txtAnno"), {416, 338, 129, 34}, QString(), Verdana(28, true));
    btnApri = b.button(QStringLiteral("btnApri"), {554, 338, 161, 34}, QStringLiteral("Apri"));
    b.shape(QStringLiteral("shpFondo"), {0, 580, 995, 112}, Qt::white);
    imgGuida = b.picture(QStringLiteral("imgGuida"), {26, 596, 141, 67},
                         CommandButtonArt(IconKind::Help, QStringLiteral("Guida")));
    imgEsci = b.picture(QStringLiteral("imgEsci"), {826, 596, 140, 67},
                        CommandButtonArt(IconKind::Exit, QStringLiteral("Esci")));
    // Hidden holders: lblFile receives the archive path in btnApriClick, and each month label
    // starts at "0" until a scan rounds its sum.
    lblFile = b.hidden(QStringLiteral("lblFile"), QStringLiteral("FilePath"));
    for (int i = 0; i < 12; ++i)
        mem[i] = b.hidden(QString::fromLatin1(kMemNames[i]), QStringLiteral("0"));

    DeclareField(txtAnno, DigitsField(4, btnApri));
    OnClick(btnApri, [this] { btnApriClick(); });
    OnClick(imgGuida, [this] { guidaClick(); });
    OnClick(imgEsci, [this] { closeCommand(); });
}

void IncomeChartWindow::buildChartPanel() {
    FormBuilder w(this);
    panContainer = w.centredPanel(QStringLiteral("panContainer"), kPanel);
    FormBuilder b = w.in(panContainer);
    Shape *frame = b.gradient(QStringLiteral("shpCornice"), {0, 0, 995, 692}, kFrameTop, Qt::white);
    Shape *work = b.shape(QStringLiteral("shpSfondo"), {16, 16, 961, 618}, Qt::white);
    imgFattura = b.picture(QStringLiteral("imgFattura"), {30, 32, 80, 56}, TileArt(m_kind.picture), false);
    lblTitolo = b.label(QStringLiteral("lblTitolo"), QPoint(120, 29),
                        QStringLiteral("Rappresentazione grafica delle ") + m_kind.documents +
                            QStringLiteral(" emesse nell'anno solare."),
                        Verdana(20, true), kSlateBlue);
    lblRigo04 = b.label(QStringLiteral("lblRigo04"), QPoint(120, 57),
                        QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a "
                                       "ciascun mese dell'anno in base alle ") +
                            m_kind.documents + QStringLiteral(" emesse."));
    lblRigo05 = b.label(QStringLiteral("lblRigo05"), QPoint(120, 74),
                        QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato e "
                                       "per mandarlo in stampa."));
    cmdGuida = b.picture(QStringLiteral("cmdGuida"), {928, 32, 29, 28}, IconArt(IconKind::Help));
    chart = new ChartStats(panContainer);
    // Inside the white work area (16..977 across); its bottom at 96 + 486 = 582 leaves room for
    // the button row at 592.
    chart->setGeometry(24, 96, 945, 486);
    btnTorta = handButton(b, QStringLiteral("btnTorta"), {24, 592, 225, 30}, QStringLiteral("Visualizza grafico a torta"));
    btnBarre = handButton(b, QStringLiteral("btnBarre"), {256, 592, 225, 30}, QStringLiteral("Visualizza grafico a barre"));
    btnStampa = handButton(b, QStringLiteral("btnStampa"), {600, 592, 225, 30}, QStringLiteral("Stampa grafico"));
    btnEsci = handButton(b, QStringLiteral("btnEsci"), {832, 592, 137, 30}, QStringLiteral("Esci"));
    QWidget *strip = b.panel(QStringLiteral("panStato"), {16, 642, 961, 32}, kSlateBlue);
    panInfo = b.in(strip).label(QStringLiteral("panInfo"), QRect(8, 0, 945, 32), kIdleStatus, Tahoma(12), Qt::white);

    OnClick(btnBarre, [this] { btnBarreClick(); });
    OnClick(btnTorta, [this] { btnTortaClick(); });
    OnClick(btnStampa, [this] { btnStampaClick(); });
    OnClick(cmdGuida, [this] { guidaClick(); });
    OnClick(btnEsci, [this] { closeCommand(); });

    auto *hints = new HoverHints(this, panInfo);
    hints->hint(btnBarre, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                                         "tridimensionali."));
    hints->hint(btnTorta, QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                                         "tridimensionale."));
    hints->hint(btnStampa, QStringLiteral("Stampa il grafico corrente."));
    hints->hint(btnEsci, QStringLiteral("Esci da questo ambiente di lavoro."));
    hints->hint(cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    // The casts give the braced list one element type, since frame and work are Shape pointers and
    // chart is a ChartStats pointer; without them the range-for cannot deduce an initializer_list.
    for (QWidget *background : {static_cast<QWidget *>(panContainer), static_cast<QWidget *>(frame),
                                static_cast<QWidget *>(work), strip, static_cast<QWidget *>(chart)})
        hints->background(background);
    if (m_kind.pictureIsBackground)
        hints->background(imgFattura);
}

// Runs on each showing: the year box gets the current year as four digits, old points are dropped
// and the year panel comes back, so a reopened window does not show the previous chart.
void IncomeChartWindow::formShow() {
    txtAnno->setText(services().today().toString(QStringLiteral("yyyy")));
    chart->clearPoints();
    panContainer->hide();
    panAvvio->show();
    txtAnno->setFocus();
}

void IncomeChartWindow::btnApriClick() {
    const QString typed = txtAnno->text();
    // The check uses the untrimmed text, so a year with a space around its four digits fails on
    // length; the warning keeps the year panel and refocuses the box.
    if (!isFourAsciiDigits(typed)) {
        services().message(MsgKind::Warning, kWrongYear, this);
        txtAnno->setFocus();
        return;
    }
    const QString year = Trim(typed);
    // The archive path is the program folder, the four-digit year and the kind's extension, such
    // as ".fat" for invoices.
    lblFile->setText(services().programFolder() + year + m_kind.extension);
    // Path and title change before the scan, so they keep the new year even when the scan fails.
    lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle ") + m_kind.documents +
                       QStringLiteral(" emesse nell'anno ") + year + QStringLiteral("."));
    lblTitolo->adjustSize();
    // A failing scan ends the command quietly: the year panel stays for another try.
    try {
        // Zeroed first, so a scan that throws, or a missing scan, never leaves the previous year's
        // months in these labels.
        for (QLabel *m : mem)
            m->setText(QStringLiteral("0"));
        // With no scan set the command stops inside the try: the labels stay at zero and the chart
        // panel is not shown.
        if (!m_scan)
            return;
        const MonthlySums sums = m_scan(Trim(lblFile->text()), year);
        for (int i = 0; i < 12; ++i)
            mem[i]->setText(RoundedMonthText(sums[i]));
        // The points round the same sums as the labels above, so labels and bars show the same
        // whole euros.
        chart->setPoints(ChartModel::FromMonthlySums(sums).points);
    } catch (const std::exception &) {
        return;
    }
    // Reached only after a full success, so the chart panel never opens on a partial result.
    panAvvio->hide();
    panContainer->show();
}

void IncomeChartWindow::btnBarreClick() { chart->showBars(); }
void IncomeChartWindow::btnTortaClick() { chart->showPie(); }
void IncomeChartWindow::btnStampaClick() { chart->print(this); }
void IncomeChartWindow::guidaClick() { ShowHelpTopic(this, IncomeChartHelpTopic()); }

} // namespace orb
