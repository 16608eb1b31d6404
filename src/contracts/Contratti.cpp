/*
 * The service-contract editor, built on the generic card window. Design() tells CardWindow which
 * archive and table to use, its sections, its message kinds and what a duplicate clears. The
 * constructor turns a table of commands into the window's buttons and then adds the editor's own
 * controls. The company and the signing place persist in the settings file: formShow reads them,
 * clearCard keeps them, and formClose writes them back. A save goes through prepareSave, which
 * recomputes the hour bank and checks the required fields and dates, stopping at the first
 * problem. The write-back entries at the end tie the customer picker, the contract finder and the
 * attachment window to this editor under the tag "contratti".
 */
#include "contracts/Contratti.h"

#include "common/Mailto.h"
#include "customers/CustomerPick.h"

#include "common/BlankCard.h"
#include "common/Controls.h"
#include "common/Fields.h"
#include "common/Mailto.h"
#include "common/Numbers.h"
#include "common/Registry.h"
#include "common/SettingsFile.h"
#include "common/SettingsKeys.h"
#include "common/Text.h"
#include "common/WriteBack.h"
#include "common/YearArchive.h"
#include "contracts/ContractRecord.h"
#include "contracts/ContrattiHelp.h"
#include "contracts/ContractSatellites.h"
#include "contracts/StampaCon.h"
#include "customers/CustomerPick.h"
#include "platform/ArtIcons.h"
#include "platform/OpenURL.h"
#include "platform/Services.h"
#include "shell/CheckDialogs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QUrl>

namespace orb {
namespace {

// Every missing-field warning in prepareSave starts with this text and appends its own phrase,
// e.g. prefix + "il luogo della stipula del contratto.".
const QString kNeedsPrefix = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
// The same text serves both dates when IsValidDate rejects one; the focus given by prepareSave
// shows which date it was.
const QString kBadDate = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
// Passed to BlankCard as the text for a card that is not yet in the archive.
const QString kDeleteNotStored = QStringLiteral(
    "Attenzione: la cancellazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// Passed to BlankCard as the text shown once the card's fields have been blanked.
const QString kDeleteDone = QStringLiteral(
    "La cancellazione dei campi di testo è stata completata con successo.\r\n\r\n"
    "Sarà possibile in qualsiasi momento utilizzare questa scheda vuota per inserire nuovi dati.");

// Takes the expiry first and the signing date second, because that is the order in which the
// sentence names them; prepareSave passes both trimmed.
QString dateOrder(const QString &expiry, const QString &signing) {
    return QStringLiteral("Attenzione: la data di scadenza del contratto (") + expiry +
           QStringLiteral(") non può essere anteriore a quella della stipula (") + signing + QStringLiteral(").") +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral("Per poter salvare il Contratto di Assistenza è necessario indicare un intervallo di tempo "
                          "valido.");
}

// The settings that let CardWindow drive this editor. The reference "frmContratti" is the same
// window name that kCustomer and kAttached give as their target, and the tag matches the
// "contratti" of the write-back entries.
CardDesign Design() {
    CardDesign d;
    d.reference = QStringLiteral("frmContratti");
    d.caption = QStringLiteral(" Orbisan - Contratti di Assistenza");
    d.archive = QLatin1String(kContractFile);
    d.table = &ContractTable();
    d.sections = {IconKind::Today, IconKind::Customer, IconKind::Computer, IconKind::Calculate};
    d.tag = QStringLiteral("contratti");
    d.help = &ContrattiHelpTopic();
    // Save and duplicate warn; navigation shows an error box (the default).
    d.boxes.save = MsgKind::Warning;
    d.boxes.duplicate = MsgKind::Warning;
    // A renewal starts without dates or attachments; worked and remaining hours are reset
    // in duplicateExtra().
    d.duplicateClears = {"txtData", "txtScadenza"};
    d.duplicateDropsHidden = true;
    return d;
}

// One row of the command table. The click member is a pointer to a member of TfrmContratti, so a
// row can name a handler inherited from CardWindow or one of this class's own; the language
// converts the base-class pointers implicitly.
struct Command {
    const char *name;
    IconKind icon;
    const char *caption;
    const char *hint;
    void (TfrmContratti::*click)();
};

} // namespace

// The order of the rows is the order in which the commands are handed to setCommands.
TfrmContratti::TfrmContratti() : CardWindow(Design()) {
    const Command commands[] = {
        {"cmdNuovo", IconKind::New, "Nuovo",
         "Predispone la schermata per l'emissione di un nuovo Contratto di Assistenza.", &CardWindow::cmdNuovoClick},
        {"cmdDuplica", IconKind::Duplicate, "Duplica",
         "Prepara la schermata per la registrazione di un nuovo Contratto di Assistenza duplicando i dati correnti.",
         &CardWindow::cmdDuplicaClick},
        {"cmdImporta", IconKind::Import, "Importa dati", "Importa i dati del Cliente dall'archivio anagrafico.",
         &TfrmContratti::cmdImportaClick},
        {"cmdAllega", IconKind::Attach, "Allega file", "Allega file al Contratto di Assistenza corrente.",
         &CardWindow::cmdAllegaClick},
        {"cmdSalva", IconKind::Save, "Salva", "Salva o aggiorna il Contratto di Assistenza corrente.",
         &CardWindow::cmdSalvaClick},
        {"cmdTrova", IconKind::Find, "Trova", "Trova un Contratto di Assistenza in archivio.",
         &TfrmContratti::cmdTrovaClick},
        {"cmdStampa", IconKind::Print, "Stampa", "Esporta e stampa il Contratto di Assistenza corrente.",
         &TfrmContratti::cmdStampaClick},
        {"cmdEsporta", IconKind::Export, "Esporta archivio",
         "Esporta i Contratti di Assistenza in archivio in un file di Microsoft Excel.",
         &TfrmContratti::cmdEsportaClick},
        {"cmdScaduti", IconKind::ListOrder, "Scaduti",
         "Visualizza il riepilogo dei Contratti di Assistenza scaduti in attesa di rinnovo.",
         &TfrmContratti::cmdScadutiClick},
        {"cmdCancella", IconKind::Delete, "Cancella", "Cancella i dati del Contratto di Assistenza corrente.",
         &TfrmContratti::cmdCancellaClick},
        {"cmdGuida", IconKind::Help, "Guida", "Visualizza la pagina della guida sensibile al contesto.",
         &CardWindow::cmdGuidaClick},
        {"cmdEsci", IconKind::Exit, "Esci", "Esci da questa schermata di lavoro.", &CardWindow::cmdEsciClick},
    };
    QList<CardCommand> list;
    for (const Command &c : commands) {
        // The member pointer is copied out of the row so the lambda captures it by value; the
        // commands array is local to the constructor and is gone when a click arrives.
        auto click = c.click;
        // The name is taken as Latin-1; the caption and hint literals are decoded as UTF-8.
        list.append({QLatin1String(c.name), c.icon, QString::fromUtf8(c.caption), QString::fromUtf8(c.hint),
                     [this, click] { (this->*click)(); }});
    }
    setCommands(list);
    buildOwnControls();
}

// Adds what the shared card layout does not place: contract wording for the navigation hints, four
// picture buttons beside fields, the box chkArchivia, the Calcola button, the antivirus length and
// the tab order.
void TfrmContratti::buildOwnControls() {
    // The navigation arrows speak of contracts.
    const QPair<const char *, const char *> navigation[] = {
        {"cmdPrimo", "Visualizza il primo Contratto di Assistenza in archivio."},
        {"cmdIndietro", "Visualizza il Contratto di Assistenza precedente in archivio."},
        {"cmdAvanti", "Visualizza il Contratto di Assistenza successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo Contratto di Assistenza in archivio."},
    };
    for (const auto &[name, hint] : navigation)
        hints()->hint(control(this, QLatin1String(name)), QString::fromUtf8(hint));

    FormBuilder b = builder(sectionFrame());
    // A picture button at the right end of a field, which gives it the room.
    auto beside = [&](const char *field, const char *name, IconKind icon, const char *hint, void (TfrmContratti::*click)()) {
        QWidget *f = control(this, QLatin1String(field));
        const QRect r = f->geometry();
        f->setGeometry(r.adjusted(0, 0, -(r.height() + 6), 0));
        Picture *p = b.picture(QLatin1String(name), QRect(r.right() - r.height() + 1, r.y(), r.height(), r.height()),
                               IconArt(icon));
        // The handler pointer is captured by value, for the same reason as in the constructor.
        OnClick(p, [this, click] { (this->*click)(); });
        hints()->hint(p, QString::fromUtf8(hint));
    };
    beside("txtData", "impDataStipula", IconKind::Today, "Inserisci la data corrente.",
           &TfrmContratti::impDataStipulaClick);
    beside("txtCodFisc", "btnCodFisc", IconKind::TaxCode, "Controlla il codice fiscale.",
           &TfrmContratti::btnCodFiscClick);
    beside("txtPartitaIva", "btnPartitaIva", IconKind::VatNumber, "Controlla il numero di partita IVA.",
           &TfrmContratti::btnPartitaIvaClick);
    beside("txtEmail", "btnEmail", IconKind::Envelope, "Invia una e-mail all'indirizzo indicato.",
           &TfrmContratti::btnEmailClick);

    QWidget *box = placeField(QStringLiteral("chkArchivia"), sectionFrame(), gridRect(0, 0, 9, 3));
    box->resize(box->sizeHint().width(), box->height()); // a click beside its caption does nothing
    hints()->hint(box, QStringLiteral("Contrassegna il Contratto di Assistenza corrente come cessato e rinnovato."));

    // Calls btnCalcolaClick, which, unlike a save, resets all three hour fields to "0" when a text
    // cannot be read.
    QPushButton *calcola = b.button(QStringLiteral("btnCalcola"), gridRect(3, 0, 4, 2), QStringLiteral("Calcola"));
    OnClick(calcola, [this] { btnCalcolaClick(); });
    hints()->hint(calcola, QStringLiteral("Calcola le ore di assistenza tecnica rimanenti sottraendo le ore lavorate "
                                          "dal monte ore complessivo."));

    // The antivirus is typed up to 50 characters, though its record field holds 250.
    DeclareField(control(this, QStringLiteral("txtAntivirus")), PlainField(50, control(this, QStringLiteral("txtOre"))));

    // Tab order: the Return chain with the box after the expiry date and the button after the
    // worked hours (Return itself never stops at either).
    QStringList order = table().chain();
    // indexOf is looked up afresh for each insert, so the first insert cannot shift the second
    // one's position. If a name were missing from the chain, indexOf would give -1 and the insert
    // would go to the front.
    order.insert(order.indexOf(QStringLiteral("txtScadenza")) + 1, QStringLiteral("chkArchivia"));
    order.insert(order.indexOf(QStringLiteral("txtLavorate")) + 1, QStringLiteral("btnCalcola"));
    // Links each control to the next in the list, e.g. for a, b, c it sets a→b and then b→c.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(control(this, order[i]), control(this, order[i + 1]));
}

// ---------------------------------------------------------------- show and close

void TfrmContratti::formShow() {
    // Runs before clearCard, which keeps whatever these two controls already hold, so the new card
    // starts with the stored company and place.
    SetControlText(this, QStringLiteral("txtDitta"), SettingsRead(ini::Contratti, ini::NomeDitta));
    SetControlText(this, QStringLiteral("txtLuogo"), SettingsRead(ini::Contratti, ini::LuogoStipula));
    clearCard();
}

void TfrmContratti::formClose() {
    // The stored texts are trimmed, so formShow reads back trimmed values.
    ReturnToLauncher(this, [this] {
        SettingsWrite(ini::Contratti, ini::NomeDitta, TrimmedText(this, QStringLiteral("txtDitta")));
        SettingsWrite(ini::Contratti, ini::LuogoStipula, TrimmedText(this, QStringLiteral("txtLuogo")));
    });
}

// ClearFields empties every field of the table, so the company and the place are saved first and
// put back afterwards.
void TfrmContratti::clearCard() {
    const QString company = ControlText(this, QStringLiteral("txtDitta"));
    const QString place = ControlText(this, QStringLiteral("txtLuogo"));
    ClearFields(this, table());
    SetControlText(this, QStringLiteral("txtDitta"), company);
    SetControlText(this, QStringLiteral("txtLuogo"), place);
    // The signing date is filled with today, so the focus goes to the expiry date instead.
    SetControlText(this, QStringLiteral("txtData"), DateToText(services().today()));
    // A new card has no archive position yet.
    SetControlText(this, QStringLiteral("lblPosizione"), QString());
    FocusControl(this, QStringLiteral("txtScadenza"));
}

// ---------------------------------------------------------------- hours and save

std::optional<QString> TfrmContratti::calculateHours() {
    // ComputeContractHours receives all three raw texts. Its three results are written back
    // whether or not a text was unreadable.
    const ContractHours h =
        ComputeContractHours(ControlText(this, QStringLiteral("txtOre")), ControlText(this, QStringLiteral("txtLavorate")),
                             ControlText(this, QStringLiteral("txtRimanenti")));
    SetControlText(this, QStringLiteral("txtOre"), h.ore);
    SetControlText(this, QStringLiteral("txtLavorate"), h.lavorate);
    SetControlText(this, QStringLiteral("txtRimanenti"), h.rimanenti);
    // The unreadable field is turned into its control name through the contract layout, so callers
    // can focus that control.
    if (h.unreadable)
        return ContractLayout().field(*h.unreadable).control;
    return std::nullopt;
}

void TfrmContratti::btnCalcolaClick() {
    // The button alone starts the bank again from zero when a text is no number.
    if (calculateHours())
        for (const char *name : {"txtOre", "txtLavorate", "txtRimanenti"})
            SetControlText(this, QLatin1String(name), QStringLiteral("0"));
}

// The checks run in a fixed order: hours, number widths, place, customer, company, signing date,
// expiry date, and then the order of the two dates. The first failure shows its message and
// returns false, and a false return refuses the save.
bool TfrmContratti::prepareSave() {
    // A save never stores "0" hours in place of a text it could not read.
    if (const auto unreadable = calculateHours()) {
        // The hour texts stay as they were written back, and the focus goes to the unreadable one.
        services().message(MsgKind::Warning, msg::ContractHoursUnreadable, this);
        FocusControl(this, *unreadable);
        return false;
    }
    // Shows the warning and moves the focus, and returns false, so each check below is a single
    // return.
    auto refuse = [this](const QString &message, const QString &focus) {
        services().message(MsgKind::Warning, message, this);
        FocusControl(this, focus);
        return false;
    };
    // Nor an hour bank or a fee that its field would cut to another number.
    if (const FieldDecl *f = FitNumberFields(this, table()))
        return refuse(ContractNumberTooLong(*f), f->control);
    // Raw texts: they are trimmed only for the blank checks and the message, and IsValidDate
    // receives them as typed.
    const QString data = ControlText(this, QStringLiteral("txtData"));
    const QString scadenza = ControlText(this, QStringLiteral("txtScadenza"));
    if (TrimmedText(this, QStringLiteral("txtLuogo")).isEmpty())
        return refuse(kNeedsPrefix + QStringLiteral("il luogo della stipula del contratto."), "txtLuogo");
    if (TrimmedText(this, QStringLiteral("txtCliente")).isEmpty())
        return refuse(kNeedsPrefix + QStringLiteral("il nome o la ragione sociale del Cliente."), "txtCliente");
    if (TrimmedText(this, QStringLiteral("txtDitta")).isEmpty())
        return refuse(kNeedsPrefix + QStringLiteral("i dati della Ditta proponente."), "txtDitta");
    // The blank check comes before IsValidDate, so an empty date gets the missing-field message
    // rather than kBadDate.
    if (Trim(data).isEmpty())
        return refuse(kNeedsPrefix + QStringLiteral("la data della stipula del contratto."), "txtData");
    if (!IsValidDate(data))
        return refuse(kBadDate, "txtData");
    if (Trim(scadenza).isEmpty())
        return refuse(kNeedsPrefix + QStringLiteral("la data di scadenza del contratto."), "txtScadenza");
    if (!IsValidDate(scadenza))
        return refuse(kBadDate, "txtScadenza");
    // The dereferences are reached only after IsValidDate has accepted both texts. Equal dates
    // pass; only a signing date strictly after the expiry is refused.
    if (*TextToDate(data) > *TextToDate(scadenza)) {
        // Unlike the other checks, this one uses a plain box and moves no focus.
        services().message(MsgKind::Plain, dateOrder(Trim(scadenza), Trim(data)), this);
        return false;
    }
    return true;
}

// After a duplicate, the worked hours start again and the remaining hours equal the whole bank,
// e.g. bank "40" gives worked "0" and remaining "40".
void TfrmContratti::duplicateExtra() {
    SetControlText(this, QStringLiteral("txtLavorate"), QStringLiteral("0"));
    SetControlText(this, QStringLiteral("txtRimanenti"), TrimmedText(this, QStringLiteral("txtOre")));
}

// ---------------------------------------------------------------- commands

void TfrmContratti::cmdImportaClick() { OpenCustomerPicker(this, tag()); }
void TfrmContratti::cmdTrovaClick() { ShowTrovaContratti(this, tag()); }
void TfrmContratti::cmdStampaClick() { OpenStampaCon(this); }
void TfrmContratti::cmdEsportaClick() { ShowExpContratti(this); }
void TfrmContratti::cmdScadutiClick() { ShowScadute(this); }

// Blanks the stored card through BlankCard, using the contract archive, layout and blank values.
// The load callback puts the blanked record back into this editor, and the focus goes to the
// signing date.
void TfrmContratti::cmdCancellaClick() {
    BlankCardConfig c;
    c.window = this;
    c.archive = QLatin1String(kContractFile);
    c.layout = &ContractLayout();
    c.values = ContractBlankValues();
    c.notStored = kDeleteNotStored;
    c.done = kDeleteDone;
    c.load = [this](const Record &r) { loadRecord(r); };
    c.focus = QStringLiteral("txtData");
    BlankCard(c);
}

// The check buttons receive the field text as typed, untrimmed.
void TfrmContratti::btnCodFiscClick() { TaxCodeButton(this, ControlText(this, QStringLiteral("txtCodFisc"))); }

void TfrmContratti::btnPartitaIvaClick() {
    OpenCheckDialog(this, CheckKind::VatNumber, ControlText(this, QStringLiteral("txtPartitaIva")));
}

void TfrmContratti::btnEmailClick() {
    MailtoButton(ControlText(this, QStringLiteral("txtEmail")));
}

// Puts today's date into the signing-date field.
void TfrmContratti::impDataStipulaClick() { InsertToday(this, QStringLiteral("txtData")); }

// ---------------------------------------------------------------- record and write-backs

Record FillContractRecord(QWidget *editor) {
    // The record is shaped by the contract layout, and its values come from the editor's controls
    // of the same fields.
    Record r(ContractLayout());
    FillRecordFromControls(r, editor);
    return r;
}

void LoadContractIntoForm(const RecordView &record, int number) {
    // The editor may not be open; in that case nothing is loaded.
    QWidget *editor = frmContratti();
    if (!editor)
        return;
    LoadRecordIntoControls(record.record(), editor);
    // The number is shown exactly as the caller passes it.
    SetControlText(editor, QStringLiteral("lblPosizione"), QString::number(number));
}

namespace {

// The customer picker copies the customer block into the card and nothing else.
const WriteBackEntry kCustomer(QStringLiteral("frmTrovaClienti"), QStringLiteral("contratti"),
                               CustomerPickTarget(QStringLiteral("contratti"), QStringLiteral("frmContratti")));
// A contract chosen in the finder is loaded through LoadContractIntoForm.
const WriteBackEntry kFound(QStringLiteral("frmTrovaContratti"), QStringLiteral("contratti"), LoadContractIntoForm);
// The attachment window's results go to the editor named "frmContratti".
const WriteBackEntry kAttached(QStringLiteral("frmAllegaCartella"), QStringLiteral("contratti"),
                               QStringLiteral("frmContratti"));

} // namespace

} // namespace orb
