#include "shell/StartUp.h"


#include <QCoreApplication>

namespace orb {
namespace {

std::function<void()> &endHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

void RequestProgramEnd() {
    if (endHook()) {
        endHook()();
        return;
    }
    // exit() rather than quit(): quit() first tries to close every visible window, and the
    // closing of a long-lived window means something else (the launcher's would end the
    // program again, a main window's would return to the launcher).
    QCoreApplication::exit(0);
}

void SetProgramEndHook(std::function<void()> hook) { endHook() = std::move(hook); }

} // namespace orb
