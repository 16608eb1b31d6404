#include "platform/ProcessSetup.h"

#include <csignal>

namespace orb {

void SetUpProcess() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace orb
