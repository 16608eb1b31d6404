#pragma once
// The line of a computer in the price list's lists.

#include "common/RecordText.h"

#include <QString>

namespace orb {

// Brand and model, code, processor, RAM, disk in fixed columns, then the price as stored;
// the price starts at character 165.
const RecordText &ComputerLineText();
QString ComputerListLine(const RecordView &record); // its text


} // namespace orb
