#include "documents/DocumentSatellites.h"

#include <QHash>

namespace orb {
namespace {

QHash<QString, DocumentSatelliteOpener> &openers() {
    static QHash<QString, DocumentSatelliteOpener> table;
    return table;
}

} // namespace

DocumentSatelliteEntry::DocumentSatelliteEntry(const QString &windowClass, DocumentSatelliteOpener opener)
    : m_windowClass(windowClass) {
    openers().insert(windowClass, std::move(opener));
}

DocumentSatelliteEntry::~DocumentSatelliteEntry() { openers().remove(m_windowClass); }

bool OpenDocumentSatellite(const QString &windowClass, QWidget *editor, const QString &tag) {
    const auto it = openers().constFind(windowClass);
    if (windowClass.isEmpty() || it == openers().constEnd() || !*it)
        return false;
    const DocumentSatelliteOpener opener = *it; // the opener may register or drop entries
    opener(editor, tag);
    return true;
}

} // namespace orb
