#pragma once
// The windows that the document editors' commands open and that other units provide (print,
// search, pending lists, exports, import from a quote, summaries). Each registers how it is
// opened under its class name in its own file; the editor looks the name up in its kind:
//
//   const DocumentSatelliteEntry kEntry(QStringLiteral("TfrmStampaFat"),
//                                       [](QWidget *editor, const QString &tag) { ... });

#include <QString>
#include <functional>

class QWidget;

namespace orb {

// Opens the window over `editor` (the long-lived editor of the kind) with the kind's tag.
using DocumentSatelliteOpener = std::function<void(QWidget *editor, const QString &tag)>;

// Registered while it lives; the latest living entry for a name opens.
class DocumentSatelliteEntry {
public:
    DocumentSatelliteEntry(const QString &windowClass, DocumentSatelliteOpener opener);
    ~DocumentSatelliteEntry();
    DocumentSatelliteEntry(const DocumentSatelliteEntry &) = delete;
    DocumentSatelliteEntry &operator=(const DocumentSatelliteEntry &) = delete;

private:
    QString m_windowClass;
};

// Opens the registered window; false when none is registered under that name.
bool OpenDocumentSatellite(const QString &windowClass, QWidget *editor, const QString &tag);

} // namespace orb
