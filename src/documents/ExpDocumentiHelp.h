#pragma once
// The help topics of the three document exports.

#include "common/HelpTopics.h"
#include "documents/DocumentListKinds.h"

namespace orb {
const HelpTopic &DocumentExportHelpTopic(DocumentKindId kind);
} // namespace orb
