#pragma once
// The help window and the help command of every window.

#include "common/HelpTopics.h"

class QWidget;

namespace orb {

// Creates the help window owned by `owner`, fills title and text with the topic, shows it
// modally and destroys it.
void ShowHelpTopic(QWidget *owner, const HelpTopic &topic);

} // namespace orb
