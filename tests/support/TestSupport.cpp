/*
 * Holds the half of the test support that needs widgets. At static initialisation it fills
 * widgetHooks() with a non-blocking modal show and a PDF printer job. It also gives helpers that
 * drive widgets through Qt's test library, each processing events so the next assertion sees the
 * effect. Program starts the application up and closes it down, counting end requests instead of
 * ending the program.
 */
#include "TestSupport.h"

#include "app/WindowTable.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QPrinter>
#include <QTest>
#include <QWidget>

// Qt's test library turns no wheel; its mouse functions go through QtGui's window-system
// entry, and so does the wheel here (declared as QtGui declares it).
class QWindowSystemInterface {
public:
    // Matches QtGui's declaration so the call links to its window-system entry, which routes the
    // wheel like a real one.
    static bool handleWheelEvent(QWindow *window, const QPointF &local, const QPointF &global, QPoint pixelDelta,
                                 QPoint angleDelta, Qt::KeyboardModifiers mods, Qt::ScrollPhase phase,
                                 Qt::MouseEventSource source);
};

namespace orbtest {
namespace {

// The class name drops its namespace ("a::B" gives "B"). The dialog is shown without a modal loop,
// the script for that name runs, and a dialog the script left open is hidden, so the call returns
// at once.
void showModal(FakeServices &fake, QDialog *dialog) {
    const QString cls = QString::fromLatin1(dialog->metaObject()->className()).section(QStringLiteral("::"), -1);
    fake.modalShown.append(cls);
    dialog->show();
    QApplication::setActiveWindow(dialog);
    QApplication::processEvents();
    if (auto it = fake.modalScripts.find(cls); it != fake.modalScripts.end())
        it.value()(dialog);
    if (dialog->isVisible())
        dialog->hide();
    QApplication::processEvents();
}

// Uses 1200 dpi, as the recording canvas does. The printer comes back as the keeper, which
// outlives the canvas painting on it.
std::pair<std::shared_ptr<void>, std::shared_ptr<orb::Canvas>> pdfJob(const QString &path,
                                                                   orb::PageOrientation orientation) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(1200);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageOrientation(orientation == orb::PageOrientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
    printer->setOutputFileName(path);
    return {printer, std::make_shared<orb::PainterCanvas>(printer.get())};
}

// This half is linked whole into every widget test, so the hooks are always there.
[[maybe_unused]] const bool installed = [] {
    // Runs before main, so every widget test has both hooks without calling anything.
    widgetHooks().showModal = showModal;
    widgetHooks().pdfJob = pdfJob;
    return true;
}();

} // namespace

// The wait's result is ignored: the test goes on even if activation is never reported within the
// second.
void activate(QWidget *window) {
    window->show();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window, 1000);
    QApplication::processEvents();
}

void focusTo(QWidget *w) {
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// An angle delta of 120 is one standard notch. The point is given in window coordinates, so
// delivery starts at the control under the pointer.
void wheelNotch(QWidget *target, QPoint at, int direction) {
    QWidget *window = target->window();
    QWindowSystemInterface::handleWheelEvent(window->windowHandle(), target->mapTo(window, at),
                                             target->mapToGlobal(at), QPoint(), QPoint(0, 120 * direction),
                                             Qt::NoModifier, Qt::NoScrollPhase, Qt::MouseEventNotSynthesized);
    QApplication::processEvents();
}

void typeInto(QWidget *field, const QString &text) {
    if (!field->hasFocus())
        focusTo(field);
    QTest::keyClicks(field, text);
    QApplication::processEvents();
}

void pressKey(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyClick(w, key, mods);
    QApplication::processEvents();
}

void clickWidget(QWidget *w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QApplication::processEvents();
}

// The hook is set before StartUp, so an end request during start-up is counted too. The destructor
// clears it after CloseDown, so nothing calls into a destroyed Program.
Program::Program() {
    orb::SetProgramEndHook([this] { ++ends; });
    orb::StartUp();
}

Program::~Program() {
    orb::CloseDown();
    orb::SetProgramEndHook({});
}

QStringList visibleWindows() {
    QStringList names;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            names << w->objectName();
    return names;
}

} // namespace orbtest
