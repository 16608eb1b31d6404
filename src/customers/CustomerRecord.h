#pragma once
// The record of the customer archive "Clienti.pro": 34 text fields, 3002 bytes.

#include "common/FieldTable.h"

namespace orb {

inline constexpr const char *kCustomerFile = "Clienti.pro";
inline constexpr int kCustomerRecordSize = 3002;

// The fields of a customer card, with their places in the editor.
const FieldTable &CustomerTable();
inline const RecordLayout &CustomerLayout() { return CustomerTable().layout(); }

// Field indices of CustomerLayout(), in record order.
namespace CustomerField {
enum : int {
    CodCliente, Cliente, Recapito, Via, Cap, Citta, Prov, Zona, TelCasa, TelUff, TelCel, Fax, Email, CodFisc,
    Carta, ScadeCarta, PartitaIva, Iban, Codice, Marca, OS, Processore, RAM, Disco, Questioni, Note, Ricontatta,
    Pubblicita, File01, File02, File03, Desc01, Desc02, Desc03,
    Count
};
} // namespace CustomerField

} // namespace orb
