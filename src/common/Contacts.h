#pragma once
// The program's public addresses, in one place.

#include <QString>

namespace orb {

inline const QString kWebSite = QStringLiteral("https://www.orbisan.it/");
inline const QString kSupportEmail = QStringLiteral("supporto@orbisan.it");
// The web search engine of the price list and the warehouse ("/search?q=...").
inline const QString kSearchEngine = QStringLiteral("https://www.google.com/search");

} // namespace orb
