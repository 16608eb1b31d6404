#pragma once
// What the customer picker writes into the editors that take their customer from it. The
// field sets of the job-sheet, document and contract editors are here, as data; each of
// those editors only registers the target of its tag in its own files:
//
//   const WriteBackEntry kCustomer(QStringLiteral("frmTrovaClienti"), QStringLiteral("lavoro"),
//                                  CustomerPickTarget(QStringLiteral("lavoro"), QStringLiteral("frmLavoro")));
//
// and opens the picker with ShowTrovaClienti(this, QStringLiteral("lavoro")) (CustomerWindows.h).
// Until an editor registers, the picker writes nothing for its tag and still closes.

#include "common/FieldSearch.h"
#include "common/WriteBack.h"

#include <QList>
#include <QString>

class QWidget;

namespace orb {

// A customer field (CustomerField index) and the control of the editor that receives it.
struct PickedField {
    int field;
    QString control;
};

// The field set of a caller tag: "lavoro", "preventivi", "fatture", "ricevute", "contratti",
// compared exactly; empty for any other tag ("anagrafica" loads the whole card instead).
QList<PickedField> CustomerFieldSet(const QString &tag);

// Writes the set of `tag` into `editor`, each value the stored text trimmed and not cut (the
// editor's save cuts it); a control the editor lacks is skipped. Nothing without a set.
void ApplyCustomerFieldSet(const QString &tag, const RecordView &record, QWidget *editor);

// The target an editor registers for the picker: the set of `tag` into the long-lived window
// `reference` ("frmLavoro"); nothing while that window does not exist. lblPosizione is never
// touched.
RecordTarget CustomerPickTarget(const QString &tag, const QString &reference);

} // namespace orb
