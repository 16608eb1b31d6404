#pragma once
// Copies of a stored document into a document editor, by the editor's control names
// (DocumentLayout()): the load of the lists and navigation, and the import of a quote's
// content that keeps the editor's own number, date and flag.

#include "common/Archive.h"

#include <QList>

class QWidget;

namespace orb {

// Every field, trimmed, into the control of its name: texts into the edits, combos and labels
// (rows, amounts, totals, the hidden computer labels); an exemption or the "Saldata" flag
// "Sì" checks its box, "No" clears it, anything else leaves it. lblPosizione, lblFile, the
// caption, the row page and the focus are the caller's.
void LoadDocumentIntoForm(QWidget *editor, const Record &record);

// Field indices of DocumentLayout() in the order they are loaded: record order, except the
// note right after the IBAN and the flag right after the computer block.
const QList<int> &DocumentLoadOrder();

// The same without the document's identity: number, date and flag stay as the editor shows
// them.
void LoadDocumentContentIntoForm(QWidget *editor, const Record &record);

} // namespace orb
