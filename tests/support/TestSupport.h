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
