/*
 * Builds the customer card editor from a design record: archive file, field table, section icons,
 * print template, help topic and panel geometry. It adds a command bar of standard card actions
 * plus Ricontatta, Pubblicità and Elimina, and a small clickable icon carved from the right end of
 * five fields. Each icon opens a check, a mail client or the computer picker. Records chosen in
 * the customer picker, the computer picker or the attachment dialog come back through write-back
 * entries registered at load time under the tag "anagrafica". Elimina overwrites the stored card
 * with a blank one instead of removing it.
 */
#include "customers/Anagrafica.h"

#include "common/BlankCard.h"
#include "common/Controls.h"
#include "common/Mailto.h"
#include "common/Registry.h"
#include "common/WriteBack.h"
#include "customers/AnagraficaHelp.h"
#include "customers/CustomerRecord.h"
#include "customers/CustomerWindows.h"
#include "platform/ArtIcons.h"
#include "pricelist/ComputerRecord.h"
#include "pricelist/Satellites.h"
#include "shell/CheckDialogs.h"

namespace orb {
namespace {

// Passed to BlankCard below as the notStored and done messages of the delete command.
const QString kDeleteNotStored = QStringLiteral(
    "Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString kDeleteDone = QStringLiteral(
    "La cancellazione dei campi di testo è stata completata con successo.\r\n\r\nSarà possibile in qualsiasi "
    "momento utilizzare questa scheda vuota per inserire nuovi dati.");

CardDesign Design() {
    CardDesign d;
    d.reference = QStringLiteral("frmAnagrafica");
    d.caption = QStringLiteral(" Orbisan - Anagrafica Clienti");
    d.archive = QLatin1String(kCustomerFile);
    d.table = &CustomerTable();
    d.sections = {IconKind::Customer, IconKind::Envelope, IconKind::PaymentCard, IconKind::Computer,
                  IconKind::Check};
    d.tag = QStringLiteral("anagrafica");
    d.printTitle = QStringLiteral("SCHEDA CLIENTE");
    // Each row pairs a printed label with a template whose {Name} placeholders are customer field
    // names, so one printed line can join several fields; for example, the address line combines
    // Via, Cap, Citta and Prov.
    d.printed = {
        {"Codice Cliente:", "{CodCliente}"},
        {"Cognome e nome Cliente:", "{Cliente}"},
        {"Recapito preferenziale:", "{Recapito}"},
        {"Indirizzo:", "{Via} - {Cap} {Citta} {Prov}"},
        {"Zona di appartenenza:", "{Zona}"},
        {"Tel. casa:", "{TelCasa}"},
        {"Tel. ufficio:", "{TelUff}"},
        {"Tel. cellulare:", "{TelCel}"},
        {"Fax:", "{Fax}"},
        {"E-mail:", "{Email}"},
        {"Codice fiscale:", "{CodFisc}"},
        {"Carta di credito:", "N. {Carta} - Scadenza: {ScadeCarta}"},
        {"Partita IVA:", "{PartitaIva}"},
        {"IBAN:", "{Iban}"},
        {"Codice articolo:", "{Codice}"},
        {"Marca e modello:", "{Marca}"},
        {"Sistema operativo:", "{OS}"},
        {"Hardware:", "CPU: {Processore}  RAM: {RAM}  HD: {Disco}"},
        {"Questioni in sospeso:", "{Questioni}"},
        {"Note:", "{Note}"},
    };
    // The help topic is the one AnagraficaHelp.cpp registers, so the Help command and the help
    // index show the same text.
    d.help = &AnagraficaHelpTopic();
    // A copy starts without the attachments of the card it was made from.
    d.duplicateDropsHidden = true;
    d.panelSize = QSize(995, 692);
    d.rowPitch = 56; // the ten rows spread over the height of the panel
    return d;
}

} // namespace

TfrmAnagrafica::TfrmAnagrafica() : CardWindow(Design()) {
    // Find and Export are given this editor's own handlers, and Attach is given an empty handler
    // with the control name cmdFile. Each of the three custom entries lists its name, icon,
    // caption, tooltip and handler in that order.
    setCommands({
        command(CardAction::New),
        command(CardAction::Duplicate),
        command(CardAction::Save),
        command(CardAction::Find, [this] { cmdTrovaClick(); }),
        command(CardAction::Print),
        command(CardAction::Export, [this] { cmdEsportaClick(); }),
        command(CardAction::Attach, {}, QStringLiteral("cmdFile")),
        {"cmdRicontatta", IconKind::ListOrder, "Ricontatta", "Visualizza l'elenco dei Clienti da ricontattare.",
         [this] { cmdRicontattaClick(); }},
        {"cmdPubblicita", IconKind::ListAvailable, "Pubblicità",
         "Visualizza l'elenco dei Clienti che acconsentono a ricevere pubblicità.", [this] { cmdPubblicitaClick(); }},
        {"cmdElimina", IconKind::Delete, "Elimina", "Cancella i dati della scheda corrente.",
         [this] { cmdEliminaClick(); }},
        command(CardAction::Help),
        command(CardAction::Exit),
    });
    // The two flag checkboxes are looked up by name to attach their tooltips.
    hints()->hint(control(this, QStringLiteral("chkRicontatta")),
                  QStringLiteral("Annota che il Cliente è da ricontattare per questioni in sospeso."));
    hints()->hint(control(this, QStringLiteral("chkPubblicita")),
                  QStringLiteral("Annota che il Cliente acconsente a ricevere materiale pubblicitario e ad essere "
                                 "contattato per scopi promozionali."));
    // Each call narrows the named field and places its icon beside it; the computer import icon
    // sits at the end of the operating-system field.
    fieldButton(QStringLiteral("txtEmail"), QStringLiteral("btnEmail"), IconKind::Envelope,
                QStringLiteral("Invia una e-mail all'indirizzo indicato."), [this] { btnEmailClick(); });
    fieldButton(QStringLiteral("txtCodFisc"), QStringLiteral("btnCodFisc"), IconKind::TaxCode,
                QStringLiteral("Controlla il codice fiscale."), [this] { btnCodFiscClick(); });
    fieldButton(QStringLiteral("txtCarta"), QStringLiteral("btnCarta"), IconKind::PaymentCard,
                QStringLiteral("Controlla il numero di carta di credito."), [this] { btnCartaClick(); });
    fieldButton(QStringLiteral("txtPartitaIva"), QStringLiteral("btnPartitaIva"), IconKind::VatNumber,
                QStringLiteral("Controlla il numero di partita IVA."), [this] { btnPartitaIvaClick(); });
    fieldButton(QStringLiteral("txtIban"), QStringLiteral("btnIban"), IconKind::Iban,
                QStringLiteral("Controlla l'IBAN."), [this] { btnIbanClick(); });
    fieldButton(QStringLiteral("txtOS"), QStringLiteral("impComputer"), IconKind::Import,
                QStringLiteral("Importa i dati dal Listino Computer."), [this] { impComputerClick(); });
}

// The icon is a square whose side equals the field's height. The field gives up that side plus 6
// pixels, and the icon ends where the field used to end. For example, a field at x 100, width 200,
// height 22 (right edge 299) shrinks to width 172, ending at 271. The 22×22 icon then starts at
// 278 and ends at 299, leaving a 6-pixel gap.
void TfrmAnagrafica::fieldButton(const QString &field, const QString &name, IconKind icon, const QString &hint,
                                 std::function<void()> click) {
    QWidget *f = control(this, field);
    const QRect r = f->geometry();
    const int side = r.height();
    f->setGeometry(r.adjusted(0, 0, -(side + 6), 0));
    // The picture is built on the field's parent, so the field's geometry and the icon's rectangle
    // share one coordinate system.
    Picture *p = builder(f->parentWidget()).picture(name, QRect(r.right() + 1 - side, r.y(), side, side), IconArt(icon));
    OnClick(p, std::move(click));
    hints()->hint(p, hint);
}

// The editor's own tag goes to the picker, so the chosen customer comes back through the
// kPickedCustomer entry below.
void TfrmAnagrafica::cmdTrovaClick() { ShowTrovaClienti(this, tag()); }
void TfrmAnagrafica::cmdEsportaClick() { ShowExpClienti(this); }
void TfrmAnagrafica::cmdRicontattaClick() { ShowRicontatta(this); }
void TfrmAnagrafica::cmdPubblicitaClick() { ShowPubblicita(this); }

// Elimina does not shorten the archive: BlankCard is given the archive, the layout and the values
// of an empty card. It also gets the two messages, the loader that shows the result and the
// control to focus afterwards.
void TfrmAnagrafica::cmdEliminaClick() {
    BlankCardConfig c;
    c.window = this;
    c.archive = QLatin1String(kCustomerFile);
    c.layout = &CustomerLayout();
    // The blank card carries a marker code, an explanatory note and "No" in both flags, which
    // keeps it out of the Ricontatta and Pubblicità lists.
    c.values = {{QStringLiteral("CodCliente"), QStringLiteral("SCHEDA VUOTA")},
                {QStringLiteral("Note"), QStringLiteral("Scheda disponibile per registrare nuovi dati.")},
                {QStringLiteral("Ricontatta"), QStringLiteral("No")},
                {QStringLiteral("Pubblicita"), QStringLiteral("No")}};
    c.notStored = kDeleteNotStored;
    c.done = kDeleteDone;
    // The blank record empties the attachment labels and clears both boxes with the rest.
    c.load = [this](const Record &r) { loadRecord(r); };
    c.focus = QStringLiteral("txtCodCliente");
    BlankCard(c);
}

void TfrmAnagrafica::btnEmailClick() { MailtoButton(ControlText(this, QStringLiteral("txtEmail"))); }
void TfrmAnagrafica::btnCodFiscClick() { TaxCodeButton(this, ControlText(this, QStringLiteral("txtCodFisc"))); }
void TfrmAnagrafica::btnPartitaIvaClick() {
    OpenCheckDialog(this, CheckKind::VatNumber, ControlText(this, QStringLiteral("txtPartitaIva")));
}
void TfrmAnagrafica::btnCartaClick() {
    OpenCheckDialog(this, CheckKind::PaymentCard, ControlText(this, QStringLiteral("txtCarta")));
}
void TfrmAnagrafica::btnIbanClick() {
    OpenCheckDialog(this, CheckKind::Iban, ControlText(this, QStringLiteral("txtIban")));
}
// The computer picker is opened with the same tag, so its choice returns through kPickedComputer.
void TfrmAnagrafica::impComputerClick() { ShowTrovaComputer(this, tag()); }

// Does nothing while the editor window does not exist. Otherwise it loads every field of the
// record into the editor's controls and then records the position.
void LoadChosenCustomer(const RecordView &record, int number) {
    QWidget *editor = frmAnagrafica();
    if (!editor)
        return;
    LoadRecordIntoControls(record.record(), editor);
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {

// A computer of the price list into the customer's computer fields; nothing else changes.
void PickComputer(const RecordView &r, int) {
    QWidget *editor = frmAnagrafica();
    if (!editor)
        return;
    using namespace ComputerField;
    SetControlText(editor, QStringLiteral("txtCodice"), r.text(Codice));
    // The price list keeps make and model apart, but the customer card has a single Marca field,
    // so the two are joined with a space.
    SetControlText(editor, QStringLiteral("txtMarca"), r.text(Marca) + QLatin1Char(' ') + r.text(Modello));
    SetControlText(editor, QStringLiteral("txtOS"), r.text(OS));
    SetControlText(editor, QStringLiteral("txtProcessore"), r.text(Processore));
    SetControlText(editor, QStringLiteral("txtRAM"), r.text(RAM));
    SetControlText(editor, QStringLiteral("txtDisco"), r.text(Disco));
}

// The customer picker, the computer picker and the attachment dialog write back into this
// editor when it called them.
const WriteBackEntry kPickedCustomer(QStringLiteral("frmTrovaClienti"), QStringLiteral("anagrafica"),
                                     LoadChosenCustomer);
// Unlike the two pickers, the attachment dialog's entry names the editor window rather than a
// function.
const WriteBackEntry kPickedComputer(QStringLiteral("frmTrovaComputer"), QStringLiteral("anagrafica"), PickComputer);
const WriteBackEntry kAttached(QStringLiteral("frmAllegaCartella"), QStringLiteral("anagrafica"),
                               QStringLiteral("frmAnagrafica"));

} // namespace

} // namespace orb
