#pragma once
// The help topics of the warehouse: the article editor, its export and the inventory (the
// same topic in the type prompt and in the inventory window).

#include "common/HelpTopics.h"

namespace orb {
const HelpTopic &MagazzinoHelpTopic();
const HelpTopic &ExpMagazzinoHelpTopic();
const HelpTopic &InventarioHelpTopic();
} // namespace orb
