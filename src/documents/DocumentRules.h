#pragma once
// The document editor's computations that need no window: the proposed number of a new
// document, and what a save says and focuses when the totals cannot be computed.

#include "documents/DocumentTotals.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

namespace orb {

// Numbering start (as read from the settings; blank counts as "1") plus the archive's record
// count, followed by "/" and today's year only when the option, trimmed, is exactly "Sì".
// nullopt when the start is not a whole number (a settings file edited by hand).
std::optional<QString> ProposedDocumentNumber(const QString &start, int count, const QString &yearOption,
                                              const QDate &today);

// The warning of a save refused by the totals, naming the field at fault.
QString TotalsFailureText(const DocumentTotalsResult &result);
// The control that takes the focus after that warning: the field itself when it is typed
// into, the row's quantity for a row amount, the VAT rate for a total.
QString TotalsFailureFocus(const QString &control);
// How the warning names a control ("il prezzo della riga 7", "l'aliquota IVA").
QString DocumentControlWords(const QString &control);


} // namespace orb
