#include "common/HelpTopics.h"

namespace orb {

const HelpTopic &ComputerHelpTopic() {
    static const HelpTopic topic{QStringLiteral("Applicazione Listino Computer."), {}};
    return topic;
}

} // namespace orb
