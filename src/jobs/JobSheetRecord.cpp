/*
 * Defines the job-sheet record: the state list, and the field table whose declaration order is the
 * record order. It also holds the entry limits that are tighter than a field's capacity, and the
 * Return chain of the editor's controls. The editor reads all of these while building its controls
 * and their rules.
 */
#include "jobs/JobSheetRecord.h"

#include "common/ProvinceCodes.h"

namespace orb {

// The state combo offers these four, in this order; it is attached to the 50-wide Stato text
// field.
QStringList JobStates() {
    return {QStringLiteral("In attesa"), QStringLiteral("In riparazione"), QStringLiteral("Non riparabile"),
            QStringLiteral("Riparato")};
}

const FieldTable &JobSheetTable() {
    using F = FieldDecl;
    // Four sections: the issuing company, the customer, the sheet, the device and its repair.
    // The two flags are placed by the editor beside the sheet's state.
    static const FieldTable table{
        F::text("NumScheda", 30, "Scheda Lavoro n.").at(2, 0, 0, 3),
        F::text("Data", 20, "Data emissione:").at(2, 0, 3, 3),
        F::text("Pagamento", 50, "Pagamento:").at(2, 1, 0, 6),
        F::text("Stato", 50, "Stato lavori:").at(2, 0, 6, 3).combo(JobStates()),
        F::text("Fattura", 50, "Estremi ricevuta o fattura:").at(2, 1, 6, 6),
        F::text("Ditta", 50, "Ditta emittente:").at(0, 0, 0, 4),
        F::text("ViaDitta", 50, "Via e numero civico:").at(0, 0, 4, 4),
        F::text("CapDitta", 12, "CAP:").at(0, 0, 8, 1),
        F::text("CittaDitta", 50, "Città:").at(0, 0, 9, 2),
        F::text("ProvDitta", 2, "Prov.").at(0, 0, 11, 1).combo(ProvinceCodes()).province(),
        F::text("IvaDitta", 30, "Partita IVA:").at(0, 1, 0, 3).digits(),
        F::text("CodFiscDitta", 30, "Codice fiscale:").at(0, 1, 3, 3).upper(),
        F::text("Libero01", 50, "Campo libero 1:").at(0, 1, 6, 3),
        F::text("Libero02", 50, "Campo libero 2:").at(0, 1, 9, 3),
        F::text("Cliente", 50, "Cognome e nome o ragione sociale Cliente:").at(1, 0, 0, 7),
        F::text("ViaCliente", 50, "Via e numero civico:").at(1, 0, 7, 5),
        F::text("CapCliente", 12, "CAP:").at(1, 1, 0, 2),
        F::text("CittaCliente", 50, "Città:").at(1, 1, 2, 4),
        F::text("ProvCliente", 2, "Prov.").at(1, 1, 6, 2).combo(ProvinceCodes()).province(),
        F::text("IvaCliente", 30, "Partita IVA:").at(1, 1, 8, 4).digits(),
        F::text("CodFiscCliente", 30, "Codice fiscale:").at(1, 2, 0, 4).upper(),
        F::text("Recapito", 50, "Recapito tel.").at(1, 2, 4, 3),
        F::text("Email", 50, "E-mail:").at(1, 2, 7, 5).mail(),
        F::text("Codice", 30, "Codice articolo:").at(3, 0, 0, 3),
        F::text("Marca", 50, "Marca e modello:").at(3, 0, 3, 3),
        F::text("OS", 50, "Sistema operativo:").at(3, 0, 6, 3),
        F::text("Processore", 50, "Processore:").at(3, 0, 9, 3),
        F::text("RAM", 50, "RAM:").at(3, 1, 0, 3),
        F::text("Disco", 50, "Disco rigido:").at(3, 1, 3, 3),
        F::text("Accessori", 250, "Accessori:").at(3, 1, 6, 6),
        F::text("Guasto", 250, "Guasto da riparare:").at(3, 2, 0, 4),
        F::text("Dati", 250, "Dati da salvare:").at(3, 2, 4, 4),
        F::text("Software", 250, "Software da reinstallare:").at(3, 2, 8, 4),
        F::text("Password", 50, "Password all'accensione:").at(3, 3, 0, 3),
        F::text("Intervento", 250, "Intervento tecnico eseguito:").at(3, 3, 3, 4),
        F::text("Ore", 50, "Ore occorrenti:").at(3, 3, 7, 2),
        F::text("Ricambi", 250, "Ricambi sostituiti:").at(3, 3, 9, 3),
        F::flag("Garanzia", 2, "In garanzia"),
        F::flag("Saldato", 2, "Saldato"),
    };
    return table;
}

// Compares the editor's control names, which carry the txt prefix; a bare field name such as
// IvaDitta returns 0. For example, txtIvaCliente gives 11 although its field holds 30.
// declareConventions uses the capacity whenever this returns 0.
int JobSheetEntryLimit(const QString &control) {
    if (control == QLatin1String("txtIvaDitta") || control == QLatin1String("txtIvaCliente"))
        return 11;
    if (control == QLatin1String("txtCodFiscDitta") || control == QLatin1String("txtCodFiscCliente"))
        return 16;
    return 0;
}

// The 37 text controls in Return order, which differs from record order: the company comes first,
// and the sheet fields follow the customer's. The two flags are absent, so Return never lands on
// them. The names are split on single spaces, so the literal pieces must keep exactly one space
// between names.
QStringList JobSheetChain() {
    return QStringLiteral("txtDitta txtViaDitta txtCapDitta txtCittaDitta txtProvDitta txtIvaDitta txtCodFiscDitta "
                          "txtLibero01 txtLibero02 txtCliente txtViaCliente txtCapCliente txtCittaCliente "
                          "txtProvCliente txtIvaCliente txtCodFiscCliente txtRecapito txtEmail txtNumScheda txtData "
                          "txtPagamento txtStato txtFattura txtCodice txtMarca txtOS txtProcessore txtRAM txtDisco "
                          "txtAccessori txtGuasto txtDati txtSoftware txtPassword txtIntervento txtOre txtRicambi")
        .split(u' ');
}

} // namespace orb
