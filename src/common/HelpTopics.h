#pragma once
// Help topics: a title and paragraphs, joined by an empty line (CR LF twice).

#include <QList>
#include <QString>
#include <QStringList>

namespace orb {

struct HelpTopic {
    QString title;
    QStringList paragraphs;
    QString text() const { return paragraphs.join(QStringLiteral("\r\n\r\n")); }
};

// Each topic registers itself beside its window with its place in the guide (the
// subsystem's number times 100, then its order there):
//   const HelpTopicEntry entry(200, ComputerHelpTopic);
class HelpTopicEntry {
public:
    HelpTopicEntry(int place, const HelpTopic &(*topic)());
};
// Every registered topic, by place (the guide is made from it).
QList<const HelpTopic *> AllHelpTopics();

} // namespace orb
