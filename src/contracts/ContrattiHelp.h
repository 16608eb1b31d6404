#pragma once
// The help topics of the contract editor and of the contract export.

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &ContrattiHelpTopic();
const HelpTopic &ExpContrattiHelpTopic();
} // namespace orb
