#pragma once
// Year archives of invoices and receipts for the report tests, and a stand-in for the
// editor whose year archive the summaries read.

#include "TestSupport.h"
#include "common/Archive.h"
#include "common/Form.h"
#include "common/Registry.h"
#include "documents/DocumentRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>

namespace orbtest {

// A document with the given fields (by record field name); the four totals default to 0,00.
inline QByteArray Document(const QMap<QString, QString> &fields) {
    orb::Record r(orb::DocumentLayout());
    for (const char *total : {"TotImponibile", "TotImposta", "TotEsente", "TotFattura"})
        r.setText(QString::fromLatin1(total), QStringLiteral("0,00"));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        r.setText(it.key(), it.value());
    return r.bytes();
}

inline void WriteDocuments(const QString &path, const QList<QByteArray> &documents) {
    QByteArray bytes;
    for (const QByteArray &d : documents)
        bytes += d;
    writeFile(path, bytes);
}

// The invoice or receipt editor as the summaries see it: its year and open archive.
class DocumentEditorStandIn : public QWidget {
public:
    DocumentEditorStandIn(const QString &reference, const QString &year, const QString &archive)
        : m_reference(reference) {
        setObjectName(reference);
        orb::FormBuilder b(this);
        b.edit(QStringLiteral("txtAnno"), {0, 0, 10, 2}, year);
        b.hidden(QStringLiteral("lblFile"), archive);
        orb::registerWindow(reference, this);
    }
    ~DocumentEditorStandIn() override { orb::unregisterWindow(m_reference); }
private:
    QString m_reference;
};

} // namespace orbtest
