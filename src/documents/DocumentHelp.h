#pragma once
// The help topic of the quote, invoice and receipt editors (one topic for the three).

#include "common/HelpTopics.h"

namespace orb {

const HelpTopic &DocumentHelpTopic();

} // namespace orb
