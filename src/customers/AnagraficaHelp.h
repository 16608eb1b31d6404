/*
 * Declares the accessor for the customer registry help topic.
 */
#pragma once
#include "common/HelpTopics.h"
namespace orb {
const HelpTopic &AnagraficaHelpTopic();
} // namespace orb
