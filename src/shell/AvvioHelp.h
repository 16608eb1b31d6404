#pragma once
// The help topic of the launcher.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &LauncherHelpTopic();
} // namespace orb
