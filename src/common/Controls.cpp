#include "common/Controls.h"

#include "common/Text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace orb {

QString ControlText(QWidget *c) {
    if (!c)
        return {};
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
    return true;
}

bool SetControlText(QWidget *window, const QString &name, const QString &text) {
    return SetControlText(control(window, name), text);
}

QString TrimmedText(QWidget *window, const QString &name) { return Trim(ControlText(window, name)); }

bool IsChecked(QWidget *window, const QString &name) {
    auto *c = control<QCheckBox>(window, name);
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

} // namespace orb
