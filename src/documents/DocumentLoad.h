#pragma once
// A stored document into the editor's controls: every text field trimmed into its control,
// a flag box checked by "Sì", unchecked by "No" and left as it was by any other text. Only
// controls are written: no file, no message, no field handler, nothing recomputed; the
// position label, the year and the row page on show stay as they are.

#include <QList>

class QWidget;

namespace orb {

class Record;

// Field indices of DocumentLayout() in the order they are loaded: record order, except the
// note right after the IBAN and the paid/pending flag right after the computer block.
const QList<int> &DocumentLoadOrder();

// The whole document (LoadDocumentIntoForm).
void LoadDocumentIntoForm(QWidget *editor, const Record &record);

// Everything but the identity (number, date and flag), which the target keeps: a quote
// copied into an invoice or a receipt.
void LoadDocumentBodyIntoForm(QWidget *editor, const Record &record);

} // namespace orb
