#pragma once
// Document archives for the list and report tests, and a stand-in for a document editor: a
// window registered under the editor's name holding a control for every field of
// DocumentLayout() (edits, the two province combos, amount and total labels, hidden computer
// labels, check boxes), its lblFile, lblPosizione and txtAnno (the year).

#include "TestSupport.h"
#include "common/Archive.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "common/Registry.h"
#include "documents/DocumentRecord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>

namespace orbtest {

// A document with the given fields (by record field name); the others are blank.
inline QByteArray Document(const QMap<QString, QString> &fields) {
    orb::Record r(orb::DocumentLayout());
    for (auto it = fields.begin(); it != fields.end(); ++it)
        r.setText(it.key(), it.value());
    return r.bytes();
}

// The same with the four totals 0,00 where not given, as the program saves them.
inline QByteArray TotalledDocument(QMap<QString, QString> fields) {
    for (const char *total : {"TotImponibile", "TotImposta", "TotEsente", "TotFattura"})
        if (!fields.contains(QString::fromLatin1(total)))
            fields.insert(QString::fromLatin1(total), QStringLiteral("0,00"));
    return Document(fields);
}

inline void WriteDocuments(const QString &path, const QList<QByteArray> &documents) {
    QByteArray bytes;
    for (const QByteArray &d : documents)
        bytes += d;
    writeFile(path, bytes);
}

class DocumentEditorStandIn : public QWidget {
public:
    DocumentEditorStandIn(const QString &reference, const QString &archive, const QString &year = QStringLiteral("2026"))
        : m_reference(reference) {
        setObjectName(reference);
        orb::FormBuilder b(this);
        for (const orb::FieldDef &f : orb::DocumentLayout().fields()) {
            const QString &c = f.control;
            if (c.startsWith(QLatin1String("chk")))
                b.check(c, {0, 0, 10, 2}, QString());
            else if (c == QLatin1String("txtProvDitta") || c == QLatin1String("txtProvCliente"))
                b.combo(c, {0, 0, 10, 2}, {QStringLiteral("MI"), QStringLiteral("RM")});
            else if (c.startsWith(QLatin1String("mem")) || c.startsWith(QLatin1String("txtImporto")) ||
                     (c.startsWith(QLatin1String("txtTot"))))
                b.hidden(c);
            else
                b.edit(c, {0, 0, 10, 2});
        }
        b.hidden(QStringLiteral("lblFile"), archive);
        b.hidden(QStringLiteral("lblPosizione"));
        b.edit(QStringLiteral("txtAnno"), {0, 0, 10, 2}, year);
        orb::registerWindow(reference, this);
    }
    ~DocumentEditorStandIn() override { orb::unregisterWindow(m_reference); }

    QString text(const QString &name) const { return orb::ControlText(const_cast<DocumentEditorStandIn *>(this), name); }
    bool checked(const QString &name) const { return findChild<QCheckBox *>(name)->isChecked(); }
    void setText(const QString &name, const QString &text) { orb::SetControlText(this, name, text); }
    void setChecked(const QString &name, bool on) { findChild<QCheckBox *>(name)->setChecked(on); }

    // Every control's state, by name ("1"/"0" for the boxes).
    QMap<QString, QString> state() const {
        QMap<QString, QString> s;
        for (const orb::FieldDef &f : orb::DocumentLayout().fields())
            s[f.control] = f.control.startsWith(QLatin1String("chk")) ? (checked(f.control) ? "1" : "0")
                                                                        : text(f.control);
        for (const char *name : {"lblFile", "lblPosizione", "txtAnno"})
            s[QLatin1String(name)] = text(QLatin1String(name));
        return s;
    }

private:
    QString m_reference;
};

} // namespace orbtest
