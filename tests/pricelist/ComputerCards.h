/*
 * Builds computer cards through Record over ComputerLayout, so their bytes have the same layout as
 * records the editor stores. Also writes a list of cards as the program's computer archive, and
 * sets up a widget that stands in for the editor window.
 */
#pragma once
// Computer cards and a stand-in for the price-list editor, for the list and export tests.

#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "common/Registry.h"
#include "pricelist/ComputerRecord.h"

#include <QCheckBox>
#include <QWidget>
#include <initializer_list>
#include <utility>

namespace orbtest {

using Fields = std::initializer_list<std::pair<const char *, QString>>;

// Fields not named keep the content the Record starts with. Names must be layout field names.
inline QByteArray ComputerCard(Fields fields) {
    orb::Record r(orb::ComputerLayout());
    for (const auto &[name, value] : fields)
        r.setText(QLatin1String(name), value);
    return r.bytes();
}

// Cards are joined one after another with nothing between them. An empty list writes an empty
// file.
inline void WriteComputers(const QList<QByteArray> &cards) {
    QByteArray all;
    for (const QByteArray &c : cards)
        all += c;
    writeFile(orb::programFile(QLatin1String(orb::kComputerFile)), all);
}

// Every control of the editor's card, by name, registered as the long-lived "frmComputer".
class ComputerEditorStandIn : public QWidget {
public:
    // Controls are stacked two units apart in layout order: txt fields become edits, chk fields
    // checkboxes, and any other field a hidden control. The position label goes below the last of
    // them.
    ComputerEditorStandIn() {
        setObjectName("frmComputer");
        orb::FormBuilder b(this);
        int y = 0;
        for (const orb::FieldDef &f : orb::ComputerLayout().fields()) {
            if (f.control.startsWith("txt"))
                b.edit(f.control, {0, y += 2, 10, 2});
            else if (f.control.startsWith("chk"))
                b.check(f.control, {0, y += 2, 10, 2}, "Disponibile subito");
            else
                b.hidden(f.control);
        }
        b.label("lblPosizione", QRect{0, y + 2, 10, 2}, QString());
        orb::registerWindow("frmComputer", this);
    }
    // Unregisters on destruction, so a later test never finds this widget under that name once it
    // is gone.
    ~ComputerEditorStandIn() override { orb::unregisterWindow("frmComputer"); }
    QString text(const QString &name) { return orb::ControlText(this, name); }
    bool available() { return orb::IsChecked(this, "chkDisponibile"); }
};

} // namespace orbtest
