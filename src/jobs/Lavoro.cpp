/*
 * Runs the job-sheet editor. It opens on a year panel; Apri opens that year's archive and swaps in
 * the sheet panel, whose commands create, save, search, list, print, export and renumber sheets.
 * The constructor builds the commands, then the field buttons and flag boxes, then the Return and
 * Tab rules that need those boxes, then the year panel. cmdNuovoClick counts the archive to
 * propose the next number, and prepareSave gates saving on number, date and customer. The free
 * functions and write-back entries at the end reach the editor through frmLavoro().
 */
#include "jobs/Lavoro.h"

#include "common/CompanyBlock.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Mailto.h"
#include "common/Messages.h"
#include "common/Numbers.h"
#include "common/Registry.h"
#include "common/SettingsFile.h"
#include "common/SettingsKeys.h"
#include "common/Text.h"
#include "common/WriteBack.h"
#include "common/YearArchive.h"
#include "customers/CustomerPick.h"
#include "customers/CustomerWindows.h"
#include "jobs/JobLists.h"
#include "jobs/JobSheetRecord.h"
#include "jobs/LavoroHelp.h"
#include "jobs/Logo.h"
#include "jobs/NumerazioneLavoro.h"
#include "jobs/StampaLav.h"
#include "platform/Services.h"
#include "pricelist/Satellites.h"
#include "shell/CheckDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <climits>

namespace orb {
namespace {

// The leading space is kept; btnApriClick appends " anno " and the opened year.
const QString kCaption = QStringLiteral(" Orbisan - Emissione Schede di Lavoro");
const QString kNeedsNumber = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il numero della Scheda di Lavoro.");
const QString kNeedsDate =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di emissione.");
const QString kBadDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
const QString kNeedsCustomer =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
// Handed to proposeNumber together with numberFor; %1 is the QString placeholder for the number.
const QString kRenumbered = QStringLiteral("Il numero proposto era già stato assegnato da un'altra postazione: la "
                                           "scheda è stata registrata con il numero %1.");

const QColor kCaptionColour(0x16, 0x3A, 0x78);
// Side and gap in pixels of each button that fieldButton cuts out of a field, so each button takes
// 28 pixels from the field's width.
constexpr int kButton = 24, kButtonGap = 4;
// Shared by the sheet panel, through the design, and by the year panel, so the two fill the same
// place.
const QSize kPanelSize(995, 692);

// Gathers what the card base needs: the table, and the section icons in the table's section order
// (company, customer, sheet, device). It also sets the tag "lavoro" that pickers and write-back
// entries use, and the help topic.
CardDesign Design() {
    CardDesign d;
    d.reference = QStringLiteral("frmLavoro");
    d.caption = kCaption;
    d.table = &JobSheetTable();
    d.sections = {IconKind::Logo, IconKind::Customer, IconKind::Numbering, IconKind::Computer};
    d.tag = QStringLiteral("lavoro");
    d.help = &LavoroHelpTopic();
    // The save warns, the new sheet and the arrows show an error.
    d.boxes.save = MsgKind::Warning;
    // The command bar over the four sections; the sheet panel and the year panel share one size.
    d.commandPlace = CommandPlace::Bar;
    d.panelSize = kPanelSize;
    d.rowPitch = 46;
    return d;
}

// What the sheet's reset empties: everything but the company block and the payment.
const QStringList &ClearedFields() {
    // Built once: the four sheet fields other than Pagamento, then every control from Cliente to
    // Ricambi by record index, 27 names in all. The company fields (indices 5 to 13) sit before
    // Cliente and the flags sit after Ricambi, so both fall outside the range; clearCard unticks
    // the flags itself.
    static const QStringList names = [] {
        QStringList out{QStringLiteral("txtNumScheda"), QStringLiteral("txtData"), QStringLiteral("txtStato"),
                        QStringLiteral("txtFattura")};
        for (int i = JobSheetField::Cliente; i <= JobSheetField::Ricambi; ++i)
            out.append(JobSheetLayout().field(i).control);
        return out;
    }();
    return names;
}

} // namespace

TfrmLavoro::TfrmLavoro() : CardWindow(Design()) {
    // Keeps the design's sheet panel so it can be swapped with the year panel.
    panContainer = panel();
    setCommands({
        {"cmdNuovo", IconKind::New, "Nuovo",
         "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro.", [this] { cmdNuovoClick(); }},
        {"cmdSalva", IconKind::Save, "Salva", "Salva o aggiorna la Scheda di Lavoro corrente.",
         [this] { cmdSalvaClick(); }},
        {"cmdTrova", IconKind::Find, "Trova", "Trova una Scheda di Lavoro in archivio.", [this] { cmdTrovaClick(); }},
        {"cmdSospese", IconKind::ListOrder, "Non saldate",
         "Visualizza il riepilogo delle Schede di Lavoro non saldate.", [this] { cmdSospeseClick(); }},
        {"cmdStampa", IconKind::Print, "Stampa", "Stampa la Scheda di Lavoro corrente.",
         [this] { ShowJobSheetPrint(this); }},
        navigation(),
        {"cmdEsporta", IconKind::Export, "Esporta",
         "Esporta Schede di Lavoro in archivio in un file di Microsoft Excel.", [this] { cmdEsportaClick(); }},
        {"cmdNumerazione", IconKind::Numbering, "Numeraz.",
         "Imposta il numero da cui si vuole far partire la numerazione delle Schede di Lavoro.",
         [this] { cmdNumerazioneClick(); }},
        command(CardAction::Help),
        command(CardAction::Exit),
    });
    // The arrows speak of job sheets.
    const std::pair<const char *, const char *> arrows[] = {
        {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
        {"cmdIndietro", "Visualizza la Scheda di Lavoro precedente in archivio."},
        {"cmdAvanti", "Visualizza la Scheda di Lavoro successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima Scheda di Lavoro in archivio."},
    };
    // Looked up by name after setCommands has built the bar, so the arrows get job-sheet wording.
    for (const auto &[name, hint] : arrows)
        hints()->hint(control(this, QLatin1String(name)), QString::fromUtf8(hint));

    // lblFile holds the text that archivePath() trims and returns; lblInizio receives the
    // numbering start in cmdNuovoClick.
    FormBuilder hidden(panContainer);
    hidden.hidden(QStringLiteral("lblInizio"));
    lblFile = hidden.hidden(QStringLiteral("lblFile"));
    // Must come before declareConventions, because it creates chkGaranzia and chkSaldato, which
    // the Tab order looks up.
    buildButtons();
    declareConventions();
    buildYearPanel();
}

// ---------------------------------------------------------------- building

// Each call takes the room of one picture from the field's right end; a second button of the
// same field lands to the left of the first.
QWidget *TfrmLavoro::fieldButton(const QString &field, const QString &name, IconKind icon, const QString &hint,
                                 std::function<void()> handler) {
    QWidget *f = control(this, field);
    const QRect r = f->geometry();
    // Example: a field 200 wide at x 0 becomes 172 wide, and its button covers x 176 to 199,
    // leaving a 4-pixel gap. A second call reads the shrunk geometry, so the field drops to 144
    // and the new button covers 148 to 171.
    f->setGeometry(r.adjusted(0, 0, -(kButton + kButtonGap), 0));
    // Built on the field's parent, so the button uses the same coordinates as the field.
    Picture *p = builder(f->parentWidget()).picture(name, QRect(r.right() + 1 - kButton, r.y(), kButton, kButton),
                                                    IconArt(icon));
    OnClick(p, std::move(handler));
    hints()->hint(p, hint);
    return p;
}

void TfrmLavoro::buildButtons() {
    // Called first, so the logo button takes the far right of txtDitta and the delete button lands
    // to its left.
    fieldButton(QStringLiteral("txtDitta"), QStringLiteral("btnLogo"), IconKind::Logo,
                QStringLiteral("Carica il logo della Ditta emittente."), [this] { btnLogoClick(); });
    fieldButton(QStringLiteral("txtDitta"), QStringLiteral("btnCancDitta"), IconKind::SmallDelete,
                QStringLiteral("Cancella i dati della Ditta emittente."), [this] { btnCancDittaClick(); });

    const QString vat = QStringLiteral("Controlla il numero di partita IVA.");
    const QString tax = QStringLiteral("Controlla il codice fiscale.");
    // The VAT buttons hand the check dialog the trimmed text; the tax-code buttons pass the
    // control's text as it stands.
    fieldButton(QStringLiteral("txtIvaDitta"), QStringLiteral("btnIvaDitta"), IconKind::VatNumber, vat, [this] {
        OpenCheckDialog(this, CheckKind::VatNumber, TrimmedText(this, QStringLiteral("txtIvaDitta")));
    });
    fieldButton(QStringLiteral("txtCodFiscDitta"), QStringLiteral("btnCodFiscDitta"), IconKind::TaxCode, tax,
                [this] { TaxCodeButton(this, ControlText(this, QStringLiteral("txtCodFiscDitta"))); });
    fieldButton(QStringLiteral("txtIvaCliente"), QStringLiteral("btnIvaCliente"), IconKind::VatNumber, vat, [this] {
        OpenCheckDialog(this, CheckKind::VatNumber, TrimmedText(this, QStringLiteral("txtIvaCliente")));
    });
    fieldButton(QStringLiteral("txtCodFiscCliente"), QStringLiteral("btnCodFiscCliente"), IconKind::TaxCode, tax,
                [this] { TaxCodeButton(this, ControlText(this, QStringLiteral("txtCodFiscCliente"))); });
    // The picked customer comes back through kCustomerPicked at the end of this file, under the
    // tag "lavoro".
    fieldButton(QStringLiteral("txtCliente"), QStringLiteral("impCliente"), IconKind::Customer,
                QStringLiteral("Importa i dati del Cliente dall'archivio anagrafico."), [this] { impClienteClick(); });
    fieldButton(QStringLiteral("txtEmail"), QStringLiteral("btnEmail"), IconKind::Envelope,
                QStringLiteral("Invia una e-mail all'indirizzo indicato."), [this] { btnEmailClick(); });
    fieldButton(QStringLiteral("txtData"), QStringLiteral("impOggi"), IconKind::Today,
                QStringLiteral("Inserisci la data corrente."), [this] { impOggiClick(); });
    fieldButton(QStringLiteral("txtProcessore"), QStringLiteral("impComputer"), IconKind::Computer,
                QStringLiteral("Importa i dati dal Listino Computer."), [this] { impComputerClick(); });

    // The two flags share the place of a field beside the state, one above the other, each
    // as wide as its text (a click beside the text does not tick it).
    const QRect slot = gridRect(2, 0, 9, 3).adjusted(16, 0, 0, 0);
    // Stacks the two 22-pixel rows so the lower one ends on the slot's bottom edge. With a slot
    // from y 100 to 145, top is 146 − 44 = 102, giving rows at 102 and 124.
    const int top = slot.bottom() + 1 - 2 * 22;
    auto flag = [&](const QString &name, int y, const QString &hint) {
        QWidget *box = placeField(name, sectionFrame(), QRect(slot.x(), y, slot.width(), 22));
        // Narrowed to the box's preferred width, never wider than the slot.
        box->resize(qMin(slot.width(), box->sizeHint().width()), 22);
        hints()->hint(box, hint);
    };
    flag(QStringLiteral("chkGaranzia"), top, QStringLiteral("Indica che il dispositivo è in garanzia."));
    flag(QStringLiteral("chkSaldato"), top + 22,
         QStringLiteral("Indica che il Cliente ha saldato il conto relativo alla riparazione."));
}

// The table's conventions with the editor's own Return cycle (company, customer, sheet,
// repair) and the entry limits of the VAT numbers and tax codes, shorter than their fields.
void TfrmLavoro::declareConventions() {
    const QStringList chain = JobSheetChain();
    QList<QWidget *> order;
    for (int i = 0; i < chain.size(); ++i) {
        const FieldDecl &f = table().byControl(chain[i]);
        FieldRules rules;
        // The entry limit wins whenever JobSheetEntryLimit gives one, so txtIvaDitta accepts 11
        // characters although its field holds 30. Every other control keeps its capacity.
        rules.limit = JobSheetEntryLimit(f.control) ? JobSheetEntryLimit(f.control) : f.limit();
        rules.keyUp = f.keyUpRule();
        rules.keyDown = f.keyDownRule();
        rules.exit = f.exitRule();
        // Wraps with the modulo, so Return on txtRicambi, the 37th name, moves to txtDitta.
        rules.next = control(this, chain[(i + 1) % chain.size()]);
        QWidget *w = control(this, chain[i]);
        DeclareField(w, rules);
        order.append(w);
    }
    // The flags join the Tab order only; no Return rule points at them.
    order.append(control(this, QStringLiteral("chkGaranzia")));
    order.append(control(this, QStringLiteral("chkSaldato")));
    // Links consecutive pairs: 37 controls plus two flags give 38 calls.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// As large as the sheet panel, in the same place; its frame in the middle.
void TfrmLavoro::buildYearPanel() {
    const QSize size(560, 330);
    panAvvio = FormBuilder(this).centredPanel(QStringLiteral("panAvvio"), kPanelSize);
    hints()->background(panAvvio);
    // Centred in the panel: x is (995 − 560) / 2 = 217 and y is (692 − 330) / 2 = 181.
    Shape *frame = FormBuilder(panAvvio).gradient(
        QStringLiteral("shpAvvio"),
        QRect(QPoint((kPanelSize.width() - size.width()) / 2, (kPanelSize.height() - size.height()) / 2), size),
        Qt::white, QColor(0xF1, 0xF5, 0xFA), QColor(0xB4, 0xC2, 0xD6));
    hints()->background(frame);
    FormBuilder b(frame);
    b.picture(QStringLiteral("imgTitolo"), QRect(30, 24, 500, 60), TitleArt(QStringLiteral("Emissione Schede di Lavoro")),
              false);
    b.label(QStringLiteral("lblApri"), QRect(30, 110, 500, 24), QStringLiteral("Indicare l'anno solare e premere Apri."),
            Verdana(14), kCaptionColour, Qt::AlignCenter);
    // The year is typed here before pressing Apri; formShow prefills it with the current year.
    txtAnno = b.edit(QStringLiteral("txtAnno"), QRect(170, 150, 120, 44), QString(), Verdana(26, true));
    txtAnno->setAlignment(Qt::AlignCenter);
    btnApri = b.button(QStringLiteral("btnApri"), QRect(300, 150, 90, 44), QStringLiteral("Apri"), Verdana(14, true));
    OnClick(btnApri, [this] { btnApriClick(); });
    DeclareField(txtAnno, DigitsField(4, btnApri));
    Picture *guida = b.picture(QStringLiteral("imgGuida"), QRect(30, 250, 148, 32), {});
    guida->setStates([](ArtState s) { return CommandButtonArt(IconKind::Help, QStringLiteral("Guida"), s); });
    OnClick(guida, [this] { cmdGuidaClick(); });
    Picture *esci = b.picture(QStringLiteral("imgEsci"), QRect(382, 250, 148, 32), {});
    esci->setStates([](ArtState s) { return CommandButtonArt(IconKind::Exit, QStringLiteral("Esci"), s); });
    OnClick(esci, [this] { cmdEsciClick(); });
    // Stays hidden until formShow swaps it in for the sheet panel.
    panAvvio->hide();
}

// ---------------------------------------------------------------- show and close

void TfrmLavoro::formShow() {
    // Every showing starts again on the year panel with the plain caption, dropping any year added
    // by btnApriClick.
    setWindowTitle(kCaption);
    panContainer->hide();
    panAvvio->show();
    // Padded to four digits, so 987 becomes "0987"; longer years pass unchanged, since
    // rightJustified does not truncate by default.
    txtAnno->setText(QString::number(services().today().year()).rightJustified(4, u'0'));
    // Restores the company block before clearCard, which leaves those fields alone.
    LoadCompanyBlock(this, CompanyBlockKind::JobSheet);
    clearCard();
    txtAnno->setFocus();
    txtAnno->selectAll();
}

void TfrmLavoro::formClose() {
    // A settings file that cannot be written shows its error; the window still goes back.
    ReturnToLauncher(this, [this] { StoreCompanyBlock(this, CompanyBlockKind::JobSheet); });
}

void TfrmLavoro::btnApriClick() {
    const std::optional<QString> year = OpenYearArchive(this, QLatin1String(kJobSheetExtension));
    // When no archive is opened, the year panel stays up and nothing else changes.
    if (!year)
        return;
    setWindowTitle(kCaption + QStringLiteral(" anno ") + *year);
    panAvvio->hide();
    panContainer->show();
    clearCard();
}

// ---------------------------------------------------------------- the sheet

QString TfrmLavoro::archivePath() const { return Trim(lblFile->text()); }

// Empties the 27 ClearedFields, unticks the flags and blanks lblPosizione, which
// LoadJobSheetIntoForm fills with a record's position. The company block and Pagamento survive, so
// consecutive sheets keep them.
void TfrmLavoro::clearCard() {
    for (const QString &name : ClearedFields())
        SetControlText(this, name, QString());
    SetChecked(this, QStringLiteral("chkGaranzia"), false);
    SetChecked(this, QStringLiteral("chkSaldato"), false);
    SetControlText(this, QStringLiteral("lblPosizione"), QString());
    // Drops any number cmdNuovoClick proposed to the card, so a reset card carries none.
    card().forgetProposal();
    FocusControl(this, QStringLiteral("txtCliente"));
}

// Adds the count of stored sheets to a signed whole-number start. Examples: "+5" with 3 stored
// gives 8, "-2" with 0 gives -2, and a blank start gives stored + 1. More than ten digits, or a
// result outside int such as "9999999999" with 0 stored, gives nullopt.
std::optional<int> NextSheetNumber(const QString &start, int stored) {
    const QString t = Trim(start);
    if (t.isEmpty())
        return 1 + stored;
    QString digits = t;
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.startsWith(u'-');
        digits = digits.mid(1);
    }
    // Allowing ten digits at most keeps toLongLong and the sum inside long long before the int
    // range check.
    if (digits.isEmpty() || digits.size() > 10 || !IsAllDigits(digits))
        return std::nullopt;
    const long long value = (negative ? -1 : 1) * digits.toLongLong() + stored;
    if (value > INT_MAX || value < INT_MIN)
        return std::nullopt;
    return int(value);
}

void TfrmLavoro::cmdNuovoClick() {
    // A blank or missing setting starts at 1, so NextSheetNumber's blank branch is not reached
    // from here.
    QString start = SettingsRead(ini::NumerazioneLavoro, ini::Inizio);
    if (Trim(start).isEmpty())
        start = QStringLiteral("1");
    SetControlText(this, QStringLiteral("lblInizio"), start);
    int stored = 0;
    try {
        // Only the record count is needed. Any exception from opening or counting aborts with an
        // access error before the card is touched.
        ArchiveFile file(archivePath(), kJobSheetRecordSize);
        stored = file.count();
        file.close();
    } catch (const std::exception &) {
        services().message(MsgKind::Error, msg::AccessFailure, this);
        return;
    }
    clearCard();
    // Also handed to the card: given another count, it yields the number for that count. For
    // example, start "1" with 12 stored gives "13".
    auto numberFor = [start](int count) -> std::optional<QString> {
        const std::optional<int> n = NextSheetNumber(start, count);
        return n ? std::optional<QString>(QString::number(*n)) : std::nullopt;
    };
    const std::optional<QString> number = numberFor(stored);
    if (!number) {
        // A start that is no whole number can only come from a hand-edited settings file.
        services().message(MsgKind::Error, msg::AccessFailure, this);
        return;
    }
    SetControlText(this, QStringLiteral("txtNumScheda"), *number);
    // From here the card holds this proposal until clearCard forgets it.
    card().proposeNumber({QStringLiteral("txtNumScheda"), stored, *number, numberFor, kRenumbered});
    // Fills the date with today, then moves focus to the number so it can be changed.
    InsertToday(this);
    FocusControl(this, QStringLiteral("txtNumScheda"));
}

bool TfrmLavoro::prepareSave() {
    // Each refusal warns, focuses the offending field and returns false, so only the first failing
    // check is reported.
    auto refuse = [this](const QString &text, const QString &field) {
        services().message(MsgKind::Warning, text, this);
        FocusControl(this, field);
        return false;
    };
    if (TrimmedText(this, QStringLiteral("txtNumScheda")).isEmpty())
        return refuse(kNeedsNumber, QStringLiteral("txtNumScheda"));
    if (TrimmedText(this, QStringLiteral("txtData")).isEmpty())
        return refuse(kNeedsDate, QStringLiteral("txtData"));
    // Presence is judged on the trimmed text; validity is judged on the text as typed.
    if (!IsValidDate(ControlText(this, QStringLiteral("txtData"))))
        return refuse(kBadDate, QStringLiteral("txtData"));
    if (TrimmedText(this, QStringLiteral("txtCliente")).isEmpty())
        return refuse(kNeedsCustomer, QStringLiteral("txtCliente"));
    return true;
}

// ---------------------------------------------------------------- commands

void TfrmLavoro::cmdTrovaClick() { ShowTrovaLavoro(this); }
void TfrmLavoro::cmdSospeseClick() { ShowSospeseLav(this); }
void TfrmLavoro::cmdEsportaClick() { ShowExpLavoro(this); }
void TfrmLavoro::cmdNumerazioneClick() { OpenNumerazioneLavoro(this); }
void TfrmLavoro::btnLogoClick() { ShowLogoWindow(this); }
void TfrmLavoro::btnCancDittaClick() { ClearCompanyBlock(this); }
// tag() is the design's "lavoro", the key the write-back entries below are registered under; the
// search window in JobLists uses "Lavoro" instead.
void TfrmLavoro::impClienteClick() { ShowTrovaClienti(this, tag()); }
void TfrmLavoro::impComputerClick() { ShowTrovaComputer(this, tag()); }
void TfrmLavoro::impOggiClick() { InsertToday(this); }

void TfrmLavoro::btnEmailClick() { MailtoButton(ControlText(this, QStringLiteral("txtEmail"))); }

// ---------------------------------------------------------------- the long-lived editor

void ClearJobSheet() {
    // Does nothing when the editor is absent or is not a TfrmLavoro.
    if (auto *w = qobject_cast<TfrmLavoro *>(frmLavoro()))
        w->clearCard();
}

// Fills the editor's controls from the record and shows the given position in lblPosizione.
void LoadJobSheetIntoForm(const RecordView &record, int number) {
    QWidget *editor = frmLavoro();
    if (!editor)
        return;
    LoadRecordIntoControls(record.record(), editor);
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {

// Each value as stored, trimmed, into the editor's control; nothing else changes.
void CopyInto(const RecordView &record, const QList<std::pair<const char *, const char *>> &pairs) {
    QWidget *editor = frmLavoro();
    if (!editor)
        return;
    for (const auto &[field, control] : pairs)
        SetControlText(editor, QLatin1String(control), record.text(QLatin1String(field)));
}

// A computer of the price list: code, main data (brand and model in one field) and accessories.
void ComputerIntoSheet(const RecordView &r, int) {
    // Brand and model have no single source field, so they are joined below instead of copied.
    CopyInto(r, {{"Codice", "txtCodice"}, {"OS", "txtOS"}, {"Processore", "txtProcessore"}, {"RAM", "txtRAM"},
                 {"Disco", "txtDisco"}, {"Accessori", "txtAccessori"}});
    // Joined with one space: brand A and model B give "A B".
    SetControlText(frmLavoro(), QStringLiteral("txtMarca"),
                   r.text(QStringLiteral("Marca")) + QLatin1Char(' ') + r.text(QStringLiteral("Modello")));
}

// Pairs the computer search window with the tag "lavoro" that impComputerClick passes, so a pick
// lands in this sheet's device fields.
const WriteBackEntry kComputerPicked(QStringLiteral("frmTrovaComputer"), QStringLiteral("lavoro"), ComputerIntoSheet);
// The customer block, the main computer and the contacts (the registry's field set of "lavoro").
const WriteBackEntry kCustomerPicked(QStringLiteral("frmTrovaClienti"), QStringLiteral("lavoro"),
                                     CustomerPickTarget(QStringLiteral("lavoro"), QStringLiteral("frmLavoro")));

} // namespace

} // namespace orb
