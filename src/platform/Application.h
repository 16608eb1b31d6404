#pragma once
// The application object. An exception that escapes an event handler is shown in a plain
// box and the program goes on: no exception crosses the event loop. Qt's own dialogs and
// menus speak Italian.

#include "platform/QtItalian.h"

#include <QApplication>
#include <QTranslator>
#include <exception>

namespace orb {

// Shows an exception caught at a handler's edge in a plain box (its text, or a general
// one for exceptions without a text).
void ShowException(const std::exception_ptr &error);

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
private:
    QTranslator m_qtTexts;
    QtItalianSupplement m_qtTextsMissing;
};

} // namespace orb
