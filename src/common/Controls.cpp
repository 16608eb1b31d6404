/*
 * Reads and writes the text or check state of a window's named controls by widget type. It also
 * moves whole records between a window and a Record through the control names in the record
 * layout. FitNumberFields checks every number field before it changes any of them.
 */
#include "common/Controls.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

namespace orb {

QString ControlText(QWidget *c) {
    if (!c)
        return {};
    // The casts are tried in this order, so a QCheckBox, being a QAbstractButton, yields its
    // caption text. A null control or any other widget gives an empty string.
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return e->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(c))
        return m->toPlainText();
    if (auto *cb = qobject_cast<QComboBox *>(c))
        return cb->currentText();
    if (auto *l = qobject_cast<QLabel *>(c))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        return b->text();
    return {};
}

QString ControlText(QWidget *window, const QString &name) { return ControlText(control(window, name)); }

bool SetControlText(QWidget *c, const QString &text) {
    if (!c)
        return false;
    if (auto *e = qobject_cast<QLineEdit *>(c)) {
        e->setText(text);
        // Puts the cursor at the start, so a text wider than the field shows from its beginning.
        e->setCursorPosition(0);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(c))
        m->setPlainText(text);
    else if (auto *cb = qobject_cast<QComboBox *>(c))
        cb->setEditText(text);
    else if (auto *l = qobject_cast<QLabel *>(c))
        l->setText(text);
    else if (auto *b = qobject_cast<QAbstractButton *>(c))
        b->setText(text);
    else
        return false;
    // True only when one of the five widget types took the text; a null control or any other
    // widget gives false and changes nothing.
    return true;
}

bool SetControlText(QWidget *window, const QString &name, const QString &text) {
    return SetControlText(control(window, name), text);
}

QString TrimmedText(QWidget *window, const QString &name) { return Trim(ControlText(window, name)); }

bool IsChecked(QWidget *window, const QString &name) {
    auto *c = control<QCheckBox>(window, name);
    // Also false when the control is missing or is not a check box.
    return c && c->isChecked();
}

bool SetChecked(QWidget *window, const QString &name, bool checked) {
    auto *c = control<QCheckBox>(window, name);
    if (!c)
        return false;
    c->setChecked(checked);
    return true;
}

void FocusControl(QWidget *window, const QString &name) {
    if (auto *c = control(window, name))
        c->setFocus(Qt::OtherFocusReason);
}

QString CallerTag(QWidget *window) { return TrimmedText(window, QStringLiteral("lblMemory")); }

namespace {

// Each field of a layout that names a control, with that control of the window (or nullptr).
void forEachBound(const RecordLayout &layout, QWidget *window,
                  const std::function<void(int index, const FieldDef &field, QWidget *control)> &fn) {
    // The field's index is passed on because record texts are addressed by index, while flags go
    // by field name.
    for (int i = 0; i < layout.fieldCount(); ++i)
        if (const FieldDef &f = layout.field(i); !f.control.isEmpty())
            fn(i, f, control(window, f.control));
}

} // namespace

void FillRecordFromControls(Record &record, QWidget *window) {
    forEachBound(record.layout(), window, [&](int i, const FieldDef &f, QWidget *c) {
        if (auto *box = qobject_cast<QCheckBox *>(c))
            record.setFlag(f.name, box->isChecked());
        else
            record.setText(i, ControlText(c)); // "" when the window lacks the control
    });
}

void LoadRecordIntoControls(const Record &record, QWidget *window) {
    forEachBound(record.layout(), window, [&](int i, const FieldDef &f, QWidget *c) {
        if (auto *box = qobject_cast<QCheckBox *>(c)) {
            // A flag the record does not hold (an empty optional) leaves the box as it was.
            if (const std::optional<bool> v = record.flag(f.name))
                box->setChecked(*v);
        } else if (c) {
            SetControlText(c, record.text(i));
        }
    });
}

QString FieldValue(QWidget *window, const FieldDecl &field) {
    if (field.kind == FieldKind::Flag)
        return IsChecked(window, field.control) ? QStringLiteral("Sì") : QStringLiteral("No");
    return TrimmedText(window, field.control);
}

void ClearFields(QWidget *window, const FieldTable &table) {
    for (const FieldDecl &f : table.fields()) {
        if (f.control.isEmpty())
            continue;
        // Controls the window lacks are passed over, because the setters then return false.
        if (f.kind == FieldKind::Flag)
            SetChecked(window, f.control, false);
        else
            SetControlText(window, f.control, f.blankText);
    }
}

const FieldDecl *FitNumberFields(QWidget *window, const FieldTable &table) {
    QList<std::pair<QString, QString>> cuts; // control, text
    for (const FieldDecl &f : table.fields()) {
        // Only Amount and Integer fields are checked, each against its capacity.
        if (f.control.isEmpty() || (f.kind != FieldKind::Amount && f.kind != FieldKind::Integer))
            continue;
        const QString text = ControlText(window, f.control);
        const std::optional<QString> kept = FitNumberText(text, f.capacity);
        // Returns at the first field whose text cannot be fitted, before any control has been
        // changed, so a failed check leaves every field as typed.
        if (!kept)
            return &f;
        if (*kept != text)
            cuts.append({f.control, *kept});
    }
    // The shortened texts are written only after every number field has passed.
    for (const auto &[control, text] : cuts)
        SetControlText(window, control, text);
    return nullptr;
}

} // namespace orb
