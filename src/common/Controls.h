#pragma once
// Reading and writing controls by name, as write-backs do, and the binding between a record
// (or its field table) and a window's controls.

#include "common/Archive.h"
#include "common/FieldTable.h"

#include <QString>
#include <QWidget>

namespace orb {

// The child of `window` with that objectName, or nullptr.
template <class T = QWidget>
T *control(QWidget *window, const QString &name) {
    return window ? window->findChild<T *>(name) : nullptr;
}

// Text of an edit, memo, editable combo, label, button or check box caption; "" when absent.
QString ControlText(QWidget *window, const QString &name);
QString ControlText(QWidget *control);
// Sets the text (no handler runs). Returns false when there is no such control.
bool SetControlText(QWidget *window, const QString &name, const QString &text);
bool SetControlText(QWidget *control, const QString &text);
// Trimmed text.
QString TrimmedText(QWidget *window, const QString &name);

// Check box state; nullopt when absent.
bool IsChecked(QWidget *window, const QString &name);
bool SetChecked(QWidget *window, const QString &name, bool checked);

// Moves the keyboard focus to the named control.
void FocusControl(QWidget *window, const QString &name);

// The trimmed text of a window's hidden lblMemory (CallerTag).
QString CallerTag(QWidget *window);

// Fills every field whose layout names a control from that control of `window` (texts from
// edits, memos, combos and labels; flags from check boxes).
void FillRecordFromControls(Record &record, QWidget *window);
// Puts every field with a control into it, trimmed; a check box only for "Sì"/"No".
void LoadRecordIntoControls(const Record &record, QWidget *window);
// A field's value as a printed card shows it: the trimmed text, "Sì"/"No" for a flag.
QString FieldValue(QWidget *window, const FieldDecl &field);
// The new-card reset of a table's controls: each text its blank text, flags unchecked,
// hidden labels emptied.
void ClearFields(QWidget *window, const FieldTable &table);
// The amount and whole-number fields of `table` as their record fields will keep them: a text
// longer than its field is cut where the cut keeps its number (FitNumberText) and the control
// shows the cut. The first field whose text cannot be kept so is returned, nothing written;
// nullptr when all fit.
const FieldDecl *FitNumberFields(QWidget *window, const FieldTable &table);

} // namespace orb
