#pragma once
// The numbering option of the job sheets: the first sheet number of a year. Opened by the
// job-sheet editor's cmdNumerazione with the tag "Lavoro".

#include "common/NumberingWindow.h"

class QWidget;

namespace orb {

class TfrmNumerazioneLavoro : public NumberingWindow {
    Q_OBJECT
public:
    explicit TfrmNumerazioneLavoro(QWidget *owner);
};

// cmdNumerazioneClick of the job-sheet editor: the window over `editor` with the tag
// "Lavoro", shown modally, then destroyed. Nothing comes back.
void OpenNumerazioneLavoro(QWidget *editor);

} // namespace orb
