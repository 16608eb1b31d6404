#include "shell/Splash.h"
namespace orb {
// Temporary: the window comes with the shared dialogs.
void ShowSplashWindow(QWidget *) {}
} // namespace orb
