#pragma once
// The help topics of the periodic summaries of invoices and of receipts.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &InvoiceSummaryHelpTopic();
const HelpTopic &ReceiptSummaryHelpTopic();
} // namespace orb
