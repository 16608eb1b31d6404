#pragma once
// The help topic of the income charts and of the statistics menu that leads to them.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &IncomeChartHelpTopic();
} // namespace orb
