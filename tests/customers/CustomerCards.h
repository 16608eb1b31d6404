/*
 * Builds customer archive bytes record by record through the program's own CustomerLayout and
 * writes them as the customer file. It also provides a widget with one control per layout field,
 * registered under the editor's window name, so code that looks up the customer editor by name
 * finds controls to read and write.
 */
#pragma once
// Customer cards and a stand-in for the customer editor, for the list, picker and export tests.

#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Form.h"
#include "common/Registry.h"
#include "customers/CustomerRecord.h"

#include <QWidget>
#include <initializer_list>
#include <utility>

namespace orbtest {

using CustomerFields = std::initializer_list<std::pair<const char *, QString>>;

// Each pair sets one field by name on a fresh record of CustomerLayout; the result is one record's
// bytes, ready to be concatenated.
inline QByteArray CustomerCard(CustomerFields fields) {
    orb::Record r(orb::CustomerLayout());
    for (const auto &[name, value] : fields)
        r.setText(QLatin1String(name), value);
    return r.bytes();
}

// Cards are concatenated in order and replace the whole customer file, so the first card becomes
// record one.
inline void WriteCustomers(const QList<QByteArray> &cards) {
    QByteArray all;
    for (const QByteArray &c : cards)
        all += c;
    writeFile(orb::programFile(QLatin1String(orb::kCustomerFile)), all);
}

// Every control of the editor's card, by name, registered as the long-lived "frmAnagrafica".
class CustomerEditorStandIn : public QWidget {
public:
    CustomerEditorStandIn() {
        setObjectName("frmAnagrafica");
        orb::FormBuilder b(this);
        int y = 0;
        for (const orb::FieldDef &f : orb::CustomerLayout().fields()) {
            if (f.control.startsWith("txt"))
                b.edit(f.control, {0, y += 2, 10, 2});
            else if (f.control.startsWith("chk"))
                b.check(f.control, {0, y += 2, 10, 2}, f.name);
            else
                b.hidden(f.control);
        }
        b.label("lblPosizione", QRect{0, y + 2, 10, 2}, QString());
        orb::registerWindow("frmAnagrafica", this);
    }
    ~CustomerEditorStandIn() override { orb::unregisterWindow("frmAnagrafica"); }
    QString text(const QString &name) { return orb::ControlText(this, name); }
    bool checked(const QString &name) { return orb::IsChecked(this, name); }
};

} // namespace orbtest
