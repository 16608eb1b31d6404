#pragma once
// The record of the computer price list "Computer.pro": 37 text fields, 3954 bytes.

#include "common/Archive.h"

class QWidget;

namespace orb {

inline constexpr const char *kComputerFile = "Computer.pro";
inline constexpr int kComputerRecordSize = 3954;

const RecordLayout &ComputerLayout();

// The new-card reset of the price-list editor.
void ClearComputer(QWidget *window);
// Puts a computer record into the editor's controls (the caller sets lblPosizione).
void LoadComputerIntoForm(const Record &record, QWidget *window);

} // namespace orb
