#pragma once
// The help topic of the job-sheet export.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &ExpLavoroHelpTopic();
} // namespace orb
