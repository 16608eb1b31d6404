#include "common/HelpTopics.h"

namespace orb {

const HelpTopic &ExpComputerHelpTopic() {
    static const HelpTopic topic{QStringLiteral("Esportazione listino computer in Microsoft Excel."), {}};
    return topic;
}

} // namespace orb
