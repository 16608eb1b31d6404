#include "shell/Info.h"
namespace orb {
// Temporary: the window comes with the shared dialogs.
void ShowInfoWindow(QWidget *) {}
} // namespace orb
