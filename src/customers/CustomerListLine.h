#pragma once
// The line of a customer in the picker and the two customer lists.

#include "common/RecordText.h"

#include <QString>

namespace orb {

// Code, name and preferred contact in fixed columns, then the code of the customer's
// computer, which starts at character 97.
const RecordText &CustomerLineText();
QString CustomerListLine(const RecordView &record); // its text

} // namespace orb
