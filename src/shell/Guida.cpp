#include "shell/Guida.h"

namespace orb {

// Temporary: the help window comes with the shared dialogs.
void ShowHelpTopic(QWidget *, const HelpTopic &) {}

} // namespace orb
