#pragma once
// The job-sheet editor's list windows over the open year archive: search, unpaid sheets,
// spreadsheet export. Each is created over the editor, shown modally, destroyed after.

class QWidget;

namespace orb {

void ShowTrovaLavoro(QWidget *editor);  // search, with the editor's tag "Lavoro"
void ShowSospeseLav(QWidget *editor);   // the sheets not paid
void ShowExpLavoro(QWidget *editor);    // "Schede_Lavoro.xls"

} // namespace orb
