/*
 * Registered topic functions are kept in a map by their place in the guide, filled as each
 * HelpTopicEntry is constructed and read back in ascending place order.
 */
#include "common/HelpTopics.h"

#include <QMap>

namespace orb {
namespace {

QMap<int, const HelpTopic &(*)()> &entries() {
    // A function-local static exists before any static HelpTopicEntry inserts into it; a second
    // entry with the same place replaces the first.
    static QMap<int, const HelpTopic &(*)()> map;
    return map;
}

} // namespace

HelpTopicEntry::HelpTopicEntry(int place, const HelpTopic &(*topic)()) { entries().insert(place, topic); }

QList<const HelpTopic *> AllHelpTopics() {
    QList<const HelpTopic *> out;
    for (const auto &topic : entries())
        out.append(&topic());
    return out;
}

} // namespace orb
