#pragma once
// Numbers and dates as the program writes them: decimal comma, no thousands separator,
// dates dd/mm/yyyy, times HH:mm:ss. Written here, not taken from a locale.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace orb {

static_assert(sizeof(long double) >= 10, "80-bit extended precision needed");

// Rounds to n decimals, halves away from zero, a negative value like its absolute value;
// computed in 80-bit extended precision.
double RoundDecimals(double x, int n);

// Text to number with the decimal comma: optional blanks, sign, digits, comma, digits,
// exponent, blanks. nullopt for anything else (conversion error).
std::optional<long double> TextToNumber(const QString &text);
// The same for a text given as its Windows-1252 bytes.
std::optional<long double> TextToNumber(QByteArrayView ansi);
// Number to text: up to 15 significant digits, decimal comma, exponent form outside
// [0.0001, 1e15).
QString NumberToText(long double value);

// Brings an amount text to at least two decimals (12 -> 12,00; ,5 -> 0,50).
QString CompleteAmountText(const QString &text);

// A number's text as a record field of `capacity` characters can keep it: as it is when it
// fits once trimmed, and when longer, trimmed and cut only where the cut drops nothing but
// decimal zeros and the comma before them ("1234567890,00" in 10 -> "1234567890"), so that it
// reads back as the same number. nullopt when the cut would change it (a long integer part, a
// significant decimal, an exponent) or the text is no number.
std::optional<QString> FitNumberText(const QString &text, int capacity);
// How a warning says that a value does not fit a field of `capacity` characters: "supera i 10
// caratteri che l'archivio può contenere" ("gli 11 caratteri").
QString ExceedsFieldWords(int capacity);

// Process-wide formats.
QString DateToText(const QDate &date);          // dd/mm/yyyy
QString TimeToText(const QTime &time);          // HH:mm:ss
std::optional<QDate> TextToDate(const QString &text);
// True when the text is a date dd/mm/yyyy that exists in the calendar.
bool IsValidDate(const QString &text);

} // namespace orb
