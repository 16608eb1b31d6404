#pragma once
// Test helpers that drive widgets, on top of the fake services.

#include "FakeServices.h"

#include <QDialog>

namespace orbtest {

// Widget driving.
void activate(QWidget *window);               // show, activate, wait for focus
void typeInto(QWidget *field, const QString &text);  // focus and key clicks
void pressKey(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
void clickWidget(QWidget *w);                 // left click in the middle
void focusTo(QWidget *w);                     // focus with a Tab-like reason, events processed
// One notch of the mouse wheel (direction 1 away from the user, -1 towards) over `target` at
// `at`, delivered as the desktop delivers it: to the control under the pointer, then to its
// parents while none takes it.
void wheelNotch(QWidget *target, QPoint at, int direction);

// The start-up windows of the program for one test; a request to end the program is only
// counted.
struct Program {
    int ends = 0;
    Program();
    ~Program();
};
// The objectNames of the visible top-level windows.
QStringList visibleWindows();

} // namespace orbtest
