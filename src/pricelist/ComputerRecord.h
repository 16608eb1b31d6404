#pragma once
// The record of the computer price list "Computer.pro": 37 text fields, 3954 bytes.

#include "common/FieldTable.h"

namespace orb {

inline constexpr const char *kComputerFile = "Computer.pro";
inline constexpr int kComputerRecordSize = 3954;

// The fields of a computer card, with their places in the editor.
const FieldTable &ComputerTable();
inline const RecordLayout &ComputerLayout() { return ComputerTable().layout(); }

// Field indices of ComputerLayout(), in record order.
namespace ComputerField {
enum : int {
    Tipologia, Codice, Prezzo, Marca, Modello, Anno, OS, Software, Processore, RAM, Disco, Madre, Lettori,
    Audio, Video, Rete, Modem, Alimentatore, Memoria, Schede, USB, HDMI, FireWire, Thunderbolt, Porte,
    Accessori, Monitor, Tastiera, Mouse, Note, Disponibile, File01, File02, File03, Desc01, Desc02, Desc03,
    Count
};
} // namespace ComputerField

} // namespace orb
