/*
 * Declares the accessor of the customer export's help topic.
 */
#pragma once
#include "common/HelpTopics.h"
namespace orb {
const HelpTopic &ExpClientiHelpTopic();
} // namespace orb
