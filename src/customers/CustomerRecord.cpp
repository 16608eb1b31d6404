/*
 * Defines the customer record's field table once and returns the same table on every call. Each
 * entry gives a field name, its stored width, a label and a grid position. Optional extras are a
 * required-field message, the province combo, upper-case or digits-only input, a mail marker and
 * check-box flags. Six hidden fields, with no position, hold three attachment paths and their
 * three descriptions.
 */
#include "customers/CustomerRecord.h"

#include "common/ProvinceCodes.h"

namespace orb {

const FieldTable &CustomerTable() {
    using F = FieldDecl;
    // Each required message is this prefix followed by the field's own ending, e.g. "...indicare
    // il codice Cliente."
    static const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // Five sections, one under the other: the customer and the address, the contacts, tax and
    // payment data, the main computer, the pending issues and notes with the two flags.
    static const FieldTable table{
        F::text("CodCliente", 30, "Codice Cliente:").at(0, 0, 0, 3).required(required + "il codice Cliente."),
        F::text("Cliente", 50, "Cognome e nome:").at(0, 0, 3, 5).required(required + "il nome del Cliente."),
        F::text("Recapito", 50, "Recapito preferenziale:").at(0, 0, 8, 4),
        F::text("Via", 120, "Via / Piazza e numero civico:").at(0, 1, 0, 4),
        F::text("Cap", 12, "CAP:").at(0, 1, 4, 1),
        F::text("Citta", 50, "Città:").at(0, 1, 5, 3),
        F::text("Prov", 2, "Prov.").at(0, 1, 8, 1).combo(ProvinceCodes()).province(),
        F::text("Zona", 50, "Zona di appartenenza:").at(0, 1, 9, 3),
        F::text("TelCasa", 30, "Tel. casa:").at(1, 0, 0, 3),
        F::text("TelUff", 30, "Tel. ufficio:").at(1, 0, 3, 3),
        F::text("TelCel", 30, "Tel. cellulare:").at(1, 0, 6, 3),
        F::text("Fax", 30, "Fax:").at(1, 0, 9, 3),
        F::text("Email", 50, "E-mail:").at(1, 1, 0, 6).mail(),
        F::text("CodFisc", 16, "Codice fiscale:").at(2, 0, 0, 4).upper(),
        F::text("Carta", 30, "Carta di credito n.").at(2, 0, 4, 5).digits(),
        F::text("ScadeCarta", 30, "Scadenza:").at(2, 0, 9, 3),
        F::text("PartitaIva", 11, "Partita IVA:").at(2, 1, 0, 4).digits(),
        F::text("Iban", 27, "IBAN:").at(2, 1, 4, 8).upper(),
        F::text("Codice", 30, "Codice articolo:").at(3, 0, 0, 3),
        F::text("Marca", 50, "Marca e modello:").at(3, 0, 3, 5),
        F::text("OS", 50, "Sistema operativo:").at(3, 0, 8, 4),
        F::text("Processore", 50, "Processore:").at(3, 1, 0, 4),
        F::text("RAM", 50, "RAM:").at(3, 1, 4, 4),
        F::text("Disco", 50, "Disco rigido:").at(3, 1, 8, 4),
        F::text("Questioni", 250, "Questioni in sospeso:").at(4, 0, 0, 12),
        F::text("Note", 250, "Note:").at(4, 1, 0, 6),
        F::flag("Ricontatta", 20, "Da ricontattare").at(4, 1, 6, 3),
        F::flag("Pubblicita", 20, "Sì pubblicità").at(4, 1, 9, 3),
        F::hidden("File01", 250),
        F::hidden("File02", 250),
        F::hidden("File03", 250),
        F::hidden("Desc01", 250),
        F::hidden("Desc02", 250),
        F::hidden("Desc03", 250),
    };
    // The table is a function-local static, so it is built on the first call and shared
    // afterwards.
    return table;
}

} // namespace orb
