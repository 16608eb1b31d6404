#pragma once
// The help topic of the price list's spreadsheet export.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &ExpComputerHelpTopic();
} // namespace orb
