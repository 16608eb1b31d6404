#include "documents/DocumentSatellites.h"

#include <QHash>
#include <QList>
#include <utility>

namespace orb {
namespace {

// Per name, the entries in the order they were made; the last one opens.
using Stack = QList<std::pair<const DocumentSatelliteEntry *, DocumentSatelliteOpener>>;

QHash<QString, Stack> &openers() {
    static QHash<QString, Stack> table;
    return table;
}

} // namespace

DocumentSatelliteEntry::DocumentSatelliteEntry(const QString &windowClass, DocumentSatelliteOpener opener)
    : m_windowClass(windowClass) {
    openers()[windowClass].append({this, std::move(opener)});
}

DocumentSatelliteEntry::~DocumentSatelliteEntry() {
    Stack &stack = openers()[m_windowClass];
    for (qsizetype i = 0; i < stack.size(); ++i)
        if (stack[i].first == this) {
            stack.removeAt(i);
            break;
        }
}

bool OpenDocumentSatellite(const QString &windowClass, QWidget *editor, const QString &tag) {
    const auto it = openers().constFind(windowClass);
    if (windowClass.isEmpty() || it == openers().constEnd() || it->isEmpty() || !it->last().second)
        return false;
    const DocumentSatelliteOpener opener = it->last().second; // the opener may register or drop entries
    opener(editor, tag);
    return true;
}

} // namespace orb
