#include "platform/ProcessSetup.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace orb {

namespace {
void FileSizeSignal(int) {}
} // namespace

bool SetUpProcess() {
    // A handler that does nothing rather than SIG_IGN: an ignored signal stays ignored in the
    // programs started from here (the shell opener's), a handled one is reset for them.
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = FileSizeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGXFSZ, &action, nullptr) == 0;
}

} // namespace orb
