#pragma once
// The help topic of the price-list editor.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &ComputerHelpTopic();
} // namespace orb
