#pragma once
// The help topics of the three document exports.

#include "common/HelpTopics.h"
#include "documents/DocumentKind.h"

namespace orb {
const HelpTopic &DocumentExportHelpTopic(DocumentKind kind);
} // namespace orb
