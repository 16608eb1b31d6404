#include "common/HelpTopics.h"

namespace orb {

QList<const HelpTopic *> AllHelpTopics() {
    return {&LauncherHelpTopic(), &ComputerHelpTopic(), &ExpComputerHelpTopic(), &InvoiceSummaryHelpTopic(),
            &ReceiptSummaryHelpTopic(), &IncomeChartHelpTopic()};
}

} // namespace orb
