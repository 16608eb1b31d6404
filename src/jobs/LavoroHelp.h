#pragma once
// The help topic of the job-sheet editor.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &LavoroHelpTopic();
} // namespace orb
