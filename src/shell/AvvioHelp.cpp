#include "common/HelpTopics.h"

namespace orb {

const HelpTopic &LauncherHelpTopic() {
    static const HelpTopic topic{QStringLiteral("Uno sguardo a Orbisan."), {}};
    return topic;
}

} // namespace orb
