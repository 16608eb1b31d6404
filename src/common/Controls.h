#pragma once
// Reading and writing controls by name, as write-backs and the record code do.

#include <QString>
#include <QWidget>

namespace orb {

// The child of `window` with that objectName, or nullptr.
template <class T = QWidget>
T *control(QWidget *window, const QString &name) {
    return window ? window->findChild<T *>(name) : nullptr;
}

// Text of an edit, memo, editable combo, label, button or check box caption; "" when absent.
QString ControlText(QWidget *window, const QString &name);
QString ControlText(QWidget *control);
// Sets the text (no handler runs). Returns false when there is no such control.
bool SetControlText(QWidget *window, const QString &name, const QString &text);
bool SetControlText(QWidget *control, const QString &text);
// Trimmed text.
QString TrimmedText(QWidget *window, const QString &name);

// Check box state; nullopt when absent.
bool IsChecked(QWidget *window, const QString &name);
bool SetChecked(QWidget *window, const QString &name, bool checked);

// Moves the keyboard focus to the named control.
void FocusControl(QWidget *window, const QString &name);

// The trimmed text of a window's hidden lblMemory (CallerTag).
QString CallerTag(QWidget *window);

} // namespace orb
