#pragma once
// The one-line text of a job sheet in the search and unpaid lists.

#include "common/RecordText.h"

namespace orb {

// Number and date, customer, telephone, VAT number and work cut or padded to fixed widths
// (157 characters), then the state of the work.
const RecordText &JobSheetLineText();
QString JobSheetListLine(const RecordView &record); // its text

} // namespace orb
