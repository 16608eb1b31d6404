/*
 * Copies a stored document record into a document editor, field by field in DocumentLoadOrder,
 * either whole or without its number, date and flag.
 */
#include "documents/DocumentLoad.h"

#include "common/Controls.h"
#include "documents/DocumentRecord.h"

#include <QCheckBox>

namespace orb {

const QList<int> &DocumentLoadOrder() {
    // Relies on the three runs of DocumentField being contiguous; a field outside NumFatt..Iban,
    // CompCodice..CompDisco and Quant..TotFattura, other than Note and Saldata, is never loaded.
    static const QList<int> order = [] {
        namespace F = DocumentField;
        QList<int> o;
        for (int i = F::NumFatt; i <= F::Iban; ++i)
            o << i;
        o << F::Note;
        for (int i = F::CompCodice; i <= F::CompDisco; ++i)
            o << i;
        o << F::Saldata;
        for (int i = F::Quant; i <= F::TotFattura; ++i)
            o << i;
        return o;
    }();
    return order;
}

namespace {

void Load(QWidget *editor, const Record &record, bool identity) {
    if (!editor)
        return;
    const RecordLayout &layout = record.layout();
    for (int i : DocumentLoadOrder()) {
        if (!identity && (i == DocumentField::NumFatt || i == DocumentField::Data || i == DocumentField::Saldata))
            continue;
        const FieldDef &f = layout.field(i);
        QWidget *c = control(editor, f.control);
        // A field whose control the editor lacks is skipped without notice.
        if (!c)
            continue;
        if (auto *box = qobject_cast<QCheckBox *>(c)) {
            // When flag gives no value, the box stays as it was.
            if (const std::optional<bool> v = record.flag(f.name))
                box->setChecked(*v);
        } else {
            SetControlText(c, record.text(i));
        }
    }
}

} // namespace

void LoadDocumentIntoForm(QWidget *editor, const Record &record) { Load(editor, record, true); }

void LoadDocumentContentIntoForm(QWidget *editor, const Record &record) { Load(editor, record, false); }

} // namespace orb
