#include "customers/CustomerRecord.h"

#include "common/ProvinceCodes.h"

namespace orb {

const FieldTable &CustomerTable() {
    using F = FieldDecl;
    static const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // Three sections of the large frame: the customer, contacts and payment data, the main
    // computer. The pending issues, the notes and the two flags have frames of their own under it.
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
        F::text("Email", 50, "E-mail:").at(1, 1, 0, 5).mail(),
        F::text("CodFisc", 16, "Codice fiscale:").at(1, 1, 5, 3).upper(),
        F::text("Carta", 30, "Carta di credito n.").at(1, 1, 8, 4).digits(),
        F::text("ScadeCarta", 30, "Scadenza:").at(1, 2, 0, 3),
        F::text("PartitaIva", 11, "Partita IVA:").at(1, 2, 3, 3).digits(),
        F::text("Iban", 27, "IBAN:").at(1, 2, 6, 6).upper(),
        F::text("Codice", 30, "Codice articolo:").at(2, 0, 0, 3),
        F::text("Marca", 50, "Marca e modello:").at(2, 0, 3, 5),
        F::text("OS", 50, "Sistema operativo:").at(2, 0, 8, 4),
        F::text("Processore", 50, "Processore:").at(2, 1, 0, 4),
        F::text("RAM", 50, "RAM:").at(2, 1, 4, 4),
        F::text("Disco", 50, "Disco rigido:").at(2, 1, 8, 4),
        F::text("Questioni", 250, "Questioni in sospeso:"),
        F::text("Note", 250, "Note:"),
        F::flag("Ricontatta", 20, "Da ricontattare"),
        F::flag("Pubblicita", 20, "Sì pubblicità"),
        F::hidden("File01", 250),
        F::hidden("File02", 250),
        F::hidden("File03", 250),
        F::hidden("Desc01", 250),
        F::hidden("Desc02", 250),
        F::hidden("Desc03", 250),
    };
    return table;
}

} // namespace orb
