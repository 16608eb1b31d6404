#pragma once
// The web search of the price list and the warehouse.

#include <QString>

class QWidget;

namespace orb {

// The search engine's address asking for `text` (key "q"), fully percent-encoded: blanks,
// "&", "+", "#", "%" and every non-ASCII character are escaped, so the engine gets exactly
// the text typed and nothing of it can change the address.
QString WebSearchAddress(const QString &text);

// Opens the search for brand + " " + model (each trimmed) through the shell; a failure shows
// the warning that the search engine cannot be reached.
void OpenWebSearch(QWidget *window, const QString &brand, const QString &model);

} // namespace orb
