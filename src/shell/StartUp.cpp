#include "shell/StartUp.h"

#include "common/Format.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>

namespace orb {
namespace {

// Stand-in for the start-up windows: closing it ends the program.
class StartWindow : public QWidget {
public:
    StartWindow() {
        setObjectName(QStringLiteral("frmAvvio"));
        setWindowTitle(QStringLiteral(" Orbisan"));
        setAttribute(Qt::WA_DeleteOnClose);
        resize(640, 480);
        FormatSetup();
    }

protected:
    void closeEvent(QCloseEvent *event) override {
        event->accept();
        QCoreApplication::quit();
    }
};

} // namespace

void StartUp() {
    auto *w = new StartWindow;
    w->show();
}

} // namespace orb
