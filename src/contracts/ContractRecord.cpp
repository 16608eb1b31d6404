/*
 * Holds the widget-free rules of the contract card: the field table that fixes the record and the
 * editor's places, the values a deleted card gets, the save warning for an overlong number, the
 * hour bank, the list line and the expiry test. The functions that return references build their
 * object once in a function-local static, so a caller may keep the reference. ContractExpiry and
 * the list line read a RecordView by ContractField indices, which follow the table's row order.
 */
#include "contracts/ContractRecord.h"

#include "common/Numbers.h"
#include "common/ProvinceCodes.h"
#include "common/Text.h"

namespace orb {

// Rows must stay in ContractField order, because the enum indexes the layout this table yields.
// The 32 capacities add up to 3921, which is 32 short of kContractRecordSize. Cessato is tied to a
// control named chkArchivia rather than one named after the field.
const FieldTable &ContractTable() {
    using F = FieldDecl;
    // Four sections of the large frame: the contract, the customer, what is assisted, the
    // hour bank and the terms. Required fields are checked by the editor, in its own order
    // with the date checks between them.
    static const FieldTable table{
        F::text("Data", 20, "Data stipula:").at(0, 0, 0, 2).aligned(Qt::AlignHCenter),
        F::text("Luogo", 50, "Luogo stipula:").at(0, 0, 2, 4),
        F::text("Scadenza", 20, "Data scadenza:").at(0, 0, 6, 2).aligned(Qt::AlignHCenter),
        F::text("Ditta", 250, "Ditta proponente:").at(0, 1, 0, 12),
        F::text("Cliente", 50, "Cognome e nome Cliente:").at(1, 0, 0, 6),
        F::text("CodFisc", 16, "Codice fiscale:").at(1, 0, 6, 3).upper(),
        F::text("PartitaIva", 11, "Partita IVA:").at(1, 0, 9, 3).digits(),
        F::text("Citta", 50, "Città di residenza:").at(1, 1, 0, 5),
        F::text("Prov", 2, "Prov.").at(1, 1, 5, 2).combo(ProvinceCodes()).province(),
        F::text("Cap", 12, "CAP:").at(1, 1, 7, 2),
        F::text("Via", 120, "Indirizzo e numero civico:").at(1, 2, 0, 7),
        F::text("Recapito", 50, "Recapito telefonico:").at(1, 1, 9, 3),
        F::text("Email", 50, "E-mail:").at(1, 2, 7, 5).mail(),
        F::text("Hardware", 250, "Hardware assistito:").at(2, 0, 0, 6),
        F::text("Software", 250, "Software assistito:").at(2, 0, 6, 6),
        F::text("Sistemi", 250, "Sistemi operativi:").at(2, 1, 0, 6),
        F::text("Antivirus", 250, "Programma antivirus:").at(2, 1, 6, 6), // typed up to 50 (the editor)
        F::integer("Ore", 11, "Monte ore:", "0").at(3, 0, 0, 2).aligned(Qt::AlignHCenter).blank("0"),
        F::integer("Lavorate", 11, "Ore lavorate:", "0").at(3, 0, 2, 2).aligned(Qt::AlignHCenter).blank("0"),
        F::integer("Rimanenti", 11, "Ore rimanenti:", "0").at(3, 0, 6, 2).aligned(Qt::AlignHCenter).blank("0"),
        F::amount("Corrispettivo", 15, "Corrispettivo pattuito:").at(3, 0, 8, 4),
        F::text("Pagamento", 250, "Modalità di pagamento:").at(3, 1, 0, 7),
        F::text("Foro", 50, "Foro competente:").at(3, 1, 7, 5),
        F::text("Note", 250, "Note:").at(3, 2, 0, 7),
        F::text("Titolare", 120, "Titolare trattamento dati:").at(3, 2, 7, 5),
        F::flag("Cessato", 2, "Cessato").named(QStringLiteral("chkArchivia")),
        F::hidden("File01", 250),
        F::hidden("File02", 250),
        F::hidden("File03", 250),
        F::hidden("Desc01", 250),
        F::hidden("Desc02", 250),
        F::hidden("Desc03", 250),
    };
    return table;
}

// A deleted card keeps its slot. Cliente reads SCHEDA VUOTA, the hour bank is all zeros, and
// Cessato is "Sì" rather than the No value, so ContractExpiry returns NotListed for the card
// without reading its date.
const QHash<QString, QString> &ContractBlankValues() {
    static const QHash<QString, QString> values{
        {QStringLiteral("Cliente"), QStringLiteral("SCHEDA VUOTA")},
        {QStringLiteral("Ore"), QStringLiteral("0")},
        {QStringLiteral("Lavorate"), QStringLiteral("0")},
        {QStringLiteral("Rimanenti"), QStringLiteral("0")},
        {QStringLiteral("Corrispettivo"), QStringLiteral("0,00")},
        {QStringLiteral("Note"), QStringLiteral("Scheda disponibile per registrare nuovi dati.")},
        {QStringLiteral("Cessato"), QStringLiteral("Sì")},
    };
    return values;
}

// Looks up the heading by field name in ContractTable, adds ExceedsFieldWords for the field's
// capacity, and ends with the fixed line saying the values must be corrected before the card can
// be saved.
QString ContractNumberTooLong(const FieldDecl &field) {
    return QStringLiteral("Attenzione: il valore del campo \"") + ContractTable().heading(field.name) +
           QStringLiteral("\" ") + ExceedsFieldWords(field.capacity) +
           QStringLiteral(".\n\r\n\rPer poter salvare la scheda è necessario correggere i valori indicati.");
}

// orZero tests the trimmed text but returns it untrimmed, so " 5" stays " 5" and only blank inputs
// become "0". Ore is checked first, so when both inputs are unreadable, Ore is the one named.
// Example: ore "10" and lavorate "3" give rimanenti NumberToText(7). The rimanenti passed in comes
// back only when a check fails.
ContractHours ComputeContractHours(const QString &ore, const QString &lavorate, const QString &rimanenti) {
    auto orZero = [](const QString &t) { return Trim(t).isEmpty() ? QStringLiteral("0") : t; };
    ContractHours h{orZero(ore), orZero(lavorate), orZero(rimanenti), std::nullopt};
    const auto bought = TextToNumber(h.ore);
    const auto worked = TextToNumber(h.lavorate);
    if (!bought) {
        h.unreadable = ContractField::Ore;
        return h;
    }
    if (!worked) {
        h.unreadable = ContractField::Lavorate;
        return h;
    }
    h.rimanenti = NumberToText(*bought - *worked);
    return h;
}

// Both lines are built once and shared. The fixed parts of the full line add up to
// 28+7+15+13+10+13+10+11+10+8 = 125 characters, which is kContractLineFixed. Dropping the
// 11-character hours label and the 10-wide hours column gives 104, which is
// kContractShortLineFixed.
const RecordText &ContractLineText(bool withHours) {
    using namespace ContractField;
    auto make = [](bool hours) {
        RecordText line = RecordText()
                              .padded(28, RecordText().field(Cliente))
                              .text(QStringLiteral("  Tel. "))
                              .padded(15, RecordText().field(Recapito))
                              .text(QStringLiteral("  Data stip. "))
                              .padded(10, RecordText().field(Data))
                              .text(QStringLiteral("  Data scad. "))
                              .padded(10, RecordText().field(Scadenza));
        // The hours label and column sit between the expiry date and the notes, and appear only in
        // the full form.
        if (hours)
            line.text(QStringLiteral("  Ore rim. ")).padded(10, RecordText().field(Rimanenti));
        // The notes come last and are unpadded, so they are the one part of the line with no fixed
        // width.
        return line.text(QStringLiteral("  Note: ")).field(Note);
    };
    static const RecordText full = make(true), shortLine = make(false);
    return withHours ? full : shortLine;
}

QString ContractListLine(const RecordView &r, bool withHours) { return ContractLineText(withHours).text(r); }

// The date is read only for a card whose Cessato equals kAnsiNo. Any other Cessato value, blank
// included, gives NotListed.
Expiry ContractExpiry(const RecordView &r, const QDate &today) {
    if (!r.equals(ContractField::Cessato, kAnsiNo))
        return Expiry::NotListed;
    const std::optional<QDate> expiry = TextToDate(r.text(ContractField::Scadenza));
    if (!expiry)
        return Expiry::BadDate;
    // The test is inclusive: an expiry equal to today gives Listed, and tomorrow's gives
    // NotListed.
    return *expiry <= today ? Expiry::Listed : Expiry::NotListed;
}

} // namespace orb
