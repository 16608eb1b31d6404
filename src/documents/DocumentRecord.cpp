/*
 * Builds the single field layout of the document record. It holds 28 head fields, then the seven
 * row arrays added column by column with 30 fields each, then 8 totals and closing fields: 246 in
 * all, in the same count and order as the DocumentField indices. Each entry pairs a field name,
 * its capacity and the editor control that fills it. DocumentLayout builds the layout on its first
 * call and returns the same static object after that.
 */
#include "documents/DocumentRecord.h"

namespace orb {

namespace {

// One row array. Its field and control prefixes get the two-digit row number added, and every row
// of the array has the same capacity.
struct RowArray {
    const char *field;    // field name prefix
    int capacity;
    const char *control;  // control name prefix
};

// In record order.
constexpr RowArray kRowArrays[] = {
    {"Quant", 6, "txtQuant"},         {"Codice", 20, "txtCodice"}, {"Desc", 55, "txtDesc"},
    {"Prezzo", 10, "txtPrezzo"},      {"PercSconto", 6, "txtPercSconto"},
    {"Importo", 10, "txtImporto"},    {"Esente", 2, "chkEs"},
};

QVector<FieldDef> documentFields() {
    QVector<FieldDef> f{
        {"NumFatt", 30, "txtNumFatt"},         {"Data", 20, "txtData"},
        {"Ditta", 50, "txtDitta"},             {"ViaDitta", 50, "txtViaDitta"},
        {"CapDitta", 12, "txtCapDitta"},       {"CittaDitta", 50, "txtCittaDitta"},
        {"ProvDitta", 2, "txtProvDitta"},      {"IvaDitta", 30, "txtIvaDitta"},
        {"CodFiscDitta", 30, "txtCodFiscDitta"}, {"Libero01", 50, "txtLibero01"},
        {"Libero02", 50, "txtLibero02"},       {"Cliente", 50, "txtCliente"},
        {"ViaCliente", 50, "txtViaCliente"},   {"CapCliente", 12, "txtCapCliente"},
        {"CittaCliente", 50, "txtCittaCliente"}, {"ProvCliente", 2, "txtProvCliente"},
        {"IvaCliente", 30, "txtIvaCliente"},   {"CodFiscCliente", 30, "txtCodFiscCliente"},
        {"Riferimenti", 50, "txtRiferimenti"}, {"Pagamento", 50, "txtPagamento"},
        {"Banca", 50, "txtBanca"},             {"Iban", 50, "txtIban"},
        // The customer's computer lives in hidden labels.
        {"CompCodice", 30, "memCodice"},       {"CompMarca", 50, "memMarca"},
        {"CompOS", 50, "memOS"},               {"CompProcessore", 50, "memProcessore"},
        {"CompRAM", 50, "memRAM"},             {"CompDisco", 50, "memDisco"},
    };
    // The order matters: arrays are the outer loop and rows the inner one, so all 30 Quant fields
    // come before the first Codice. DocumentRowField(array, r) = array + r - 1 relies on this; for
    // example, Codice row 1 lands at index 28 + 30 = 58.
    for (const RowArray &a : kRowArrays)
        for (int r = 1; r <= kDocumentRows; ++r)
            f.append({DocumentRowName(QLatin1String(a.field), r), a.capacity,
                      DocumentRowName(QLatin1String(a.control), r)});
    f += QVector<FieldDef>{
        {"TotImponibile", 10, "txtTotImponibile"}, {"PercIva", 10, "txtPercIva"},
        {"TotImposta", 10, "txtTotImposta"},       {"TotIva", 10, "txtTotIva"},
        {"TotEsente", 10, "txtTotEsente"},         {"TotFattura", 10, "txtTotFattura"},
        {"Note", 250, "txtNote"},                  {"Saldata", 2, "chkSaldata"},
    };
    return f;
}

} // namespace

const RecordLayout &DocumentLayout() {
    // The function-local static is built once, on the first call, and the returned reference stays
    // valid for the rest of the program.
    static const RecordLayout layout(documentFields());
    return layout;
}

QString DocumentRowName(const QString &prefix, int row) {
    // rightJustified pads to two digits but never cuts a longer number: row 7 gives "07", row 30
    // gives "30".
    return prefix + QString::number(row).rightJustified(2, QLatin1Char('0'));
}

} // namespace orb
