#include "documents/DocumentLoad.h"

#include "common/Archive.h"
#include "common/Controls.h"
#include "documents/DocumentRecord.h"

#include <QCheckBox>
#include <QWidget>

namespace orb {

const QList<int> &DocumentLoadOrder() {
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

void load(QWidget *editor, const Record &record, bool identity) {
    const RecordLayout &layout = record.layout();
    for (int i : DocumentLoadOrder()) {
        if (!identity && (i == DocumentField::NumFatt || i == DocumentField::Data || i == DocumentField::Saldata))
            continue;
        const FieldDef &f = layout.field(i);
        auto *c = editor->findChild<QWidget *>(f.control);
        if (!c)
            continue;
        if (auto *box = qobject_cast<QCheckBox *>(c)) {
            // Neither "Sì" nor "No": the box keeps what it showed.
            if (const std::optional<bool> on = record.flag(f.name))
                box->setChecked(*on);
        } else {
            SetControlText(c, record.text(i));
        }
    }
}

} // namespace

void LoadDocumentIntoForm(QWidget *editor, const Record &record) { load(editor, record, true); }

void LoadDocumentBodyIntoForm(QWidget *editor, const Record &record) { load(editor, record, false); }

} // namespace orb
