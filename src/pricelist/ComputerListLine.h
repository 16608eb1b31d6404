#pragma once
// The line of a computer in the price list's lists.

#include "common/ListLines.h"

#include <QString>

namespace orb {

// Brand and model, code, processor, RAM, disk in fixed columns, then the price as stored;
// the price starts at character 165.
QString ComputerListLine(const RecordView &record);
// The same line declared from the record's fields, for the lists to build from the bytes.
const RecordText &ComputerLineText();

} // namespace orb
