#pragma once
// The per-year archives ("2026.lav", "2026.fat", ...) and the year panel that opens one.

#include <QString>
#include <optional>

class QWidget;

namespace orb::msg {
inline const QString WrongYear = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
} // namespace orb::msg

namespace orb {

// A year that names an archive: exactly four ASCII digits, nothing around them. Anything
// else could lead the path out of the program folder.
bool IsArchiveYear(const QString &year);

// Program folder + year + extension (".lav", ".pre", ".fat", ".ric"); nullopt when the year
// is not IsArchiveYear.
std::optional<QString> YearArchivePath(const QString &year, const QString &extension);

// The year panel's "Apri": checks `txtAnno` of `window` (untrimmed), warns and focuses it
// when it is not a year, else writes the archive path into `pathLabel` of `window` and
// returns the year. The caller swaps its panels and sets its caption.
std::optional<QString> OpenYearArchive(QWidget *window, const QString &extension,
                                       const QString &pathLabel = QStringLiteral("lblFile"));

// The date field beside an "Oggi" picture gets today's date.
void InsertToday(QWidget *window, const QString &dateField = QStringLiteral("txtData"));

} // namespace orb
