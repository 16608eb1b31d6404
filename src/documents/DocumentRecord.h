#pragma once
// The record of the per-year document archives (quotes, invoices, receipts share it):
// 246 text fields, 4906 bytes. The seven row arrays are stored column after column: all 30
// quantities, then all 30 codes, and so on.

#include "common/Archive.h"

namespace orb {

inline constexpr int kDocumentRecordSize = 4906;
inline constexpr int kDocumentRows = 30;

const RecordLayout &DocumentLayout();

// Field indices of DocumentLayout(), in record order. Each row array is named by its row 1
// field; row r of it is DocumentRowField(array, r).
namespace DocumentField {
enum : int {
    NumFatt, Data, Ditta, ViaDitta, CapDitta, CittaDitta, ProvDitta, IvaDitta, CodFiscDitta, Libero01,
    Libero02, Cliente, ViaCliente, CapCliente, CittaCliente, ProvCliente, IvaCliente, CodFiscCliente,
    Riferimenti, Pagamento, Banca, Iban, CompCodice, CompMarca, CompOS, CompProcessore, CompRAM, CompDisco,
    Quant,
    Codice = Quant + kDocumentRows,
    Desc = Codice + kDocumentRows,
    Prezzo = Desc + kDocumentRows,
    PercSconto = Prezzo + kDocumentRows,
    Importo = PercSconto + kDocumentRows,
    Esente = Importo + kDocumentRows,
    TotImponibile = Esente + kDocumentRows,
    PercIva, TotImposta, TotIva, TotEsente, TotFattura, Note, Saldata,
    Count
};
} // namespace DocumentField

// Index of row `row` (1..30) of a row array (DocumentField::Quant ... DocumentField::Esente).
constexpr int DocumentRowField(int array, int row) { return array + row - 1; }

// A row's field or control name: the prefix and the row on two digits ("txtQuant", 7 ->
// "txtQuant07"; "Esente", 30 -> "Esente30").
QString DocumentRowName(const QString &prefix, int row);

} // namespace orb
