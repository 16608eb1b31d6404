/*
 * Keeps a registry, keyed by window name and tag, of where edited records are written back. Each
 * WriteBackEntry adds itself when built and removes itself when destroyed, so its lifetime bounds
 * its registration. Lookups use the newest entry for a key.
 */
#include "common/WriteBack.h"

#include <QList>
#include <QMap>
#include <utility>

namespace orb {
namespace {

struct Target {
    const WriteBackEntry *entry;
    RecordTarget record;
    QString reference;
};

QMap<std::pair<QString, QString>, QList<Target>> &targets() {
    static QMap<std::pair<QString, QString>, QList<Target>> map;
    return map;
}

const Target *find(const QString &window, const QString &tag) {
    const auto it = targets().constFind({window, tag});
    // The newest entry wins, and destroying it makes the one before it active again.
    return it == targets().constEnd() || it->isEmpty() ? nullptr : &it->last();
}

} // namespace

WriteBackEntry::WriteBackEntry(const QString &window, const QString &tag, RecordTarget target)
    : m_window(window), m_tag(tag) {
    targets()[{window, tag}].append({this, std::move(target), QString()});
}

WriteBackEntry::WriteBackEntry(const QString &window, const QString &tag, const QString &reference)
    : m_window(window), m_tag(tag) {
    targets()[{window, tag}].append({this, {}, reference});
}

WriteBackEntry::~WriteBackEntry() {
    QList<Target> &list = targets()[{m_window, m_tag}];
    // An emptied list stays in the map, which find treats as no entry.
    list.removeIf([this](const Target &t) { return t.entry == this; });
}

bool ApplyWriteBack(const QString &window, const QString &tag, const RecordView &record, int number) {
    const Target *t = find(window, tag);
    // An entry built with a reference has no record function, so this returns false.
    if (!t || !t->record)
        return false;
    t->record(record, number);
    return true;
}

QString WriteBackWindow(const QString &window, const QString &tag) {
    const Target *t = find(window, tag);
    return t ? t->reference : QString();
}

} // namespace orb
