#pragma once
// The record of the per-year job-sheet archives ("2026.lav"): 37 text fields and two flags,
// 2771 bytes.

#include "common/FieldTable.h"

#include <QStringList>

namespace orb {

inline constexpr const char *kJobSheetExtension = ".lav";
inline constexpr int kJobSheetRecordSize = 2771;

// The fields of a job sheet, with their places in the editor.
const FieldTable &JobSheetTable();
inline const RecordLayout &JobSheetLayout() { return JobSheetTable().layout(); }

// Field indices of JobSheetLayout(), in record order.
namespace JobSheetField {
enum : int {
    NumScheda, Data, Pagamento, Stato, Fattura, Ditta, ViaDitta, CapDitta, CittaDitta, ProvDitta, IvaDitta,
    CodFiscDitta, Libero01, Libero02, Cliente, ViaCliente, CapCliente, CittaCliente, ProvCliente, IvaCliente,
    CodFiscCliente, Recapito, Email, Codice, Marca, OS, Processore, RAM, Disco, Accessori, Guasto, Dati,
    Software, Password, Intervento, Ore, Ricambi, Garanzia, Saldato,
    Count
};
} // namespace JobSheetField

// The items of the state combo, in their order.
QStringList JobStates();

// The entry limit of a field when it is not its capacity (VAT numbers 11, tax codes 16);
// 0 for the others.
int JobSheetEntryLimit(const QString &control);

// The Return chain of the editor: company, customer, sheet, then device and repair, the last
// back to the first.
QStringList JobSheetChain();

} // namespace orb
