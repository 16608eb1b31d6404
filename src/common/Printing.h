#pragma once
// Steps shared by the printouts.

#include <QString>
#include <optional>

class QWidget;

namespace orb {

// Asks the number of copies (default 1; a blank or non-digit answer counts as 1) and runs
// the print dialog with it. The copies count chosen there, or nullopt when either is cancelled.
std::optional<int> CopiesPrompt(QWidget *parent);

// "Stampa eseguita in data dd/mm/yyyy alle ore HH:mm:ss", from the clock as it is now.
QString PrintedOnText();

} // namespace orb
