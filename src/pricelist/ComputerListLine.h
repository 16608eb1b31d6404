#pragma once
// What the computer lists share: the line of a computer, and loading a chosen computer into
// the price-list editor.

#include "common/ListWindow.h"

#include <QString>

namespace orb {

// Brand and model, code, processor, RAM, disk in fixed columns, then the price as stored;
// the price starts at character 165.
QString ComputerListLine(const RecordView &record);

// The chosen computer into the long-lived price-list editor: the whole card, and its
// 1-based record number into lblPosizione, so that the next save rewrites it.
void LoadChosenComputer(const RecordView &record, int number);

} // namespace orb
