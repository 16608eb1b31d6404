#pragma once
// Text helpers shared by every window. Trimming and case follow the program's own rules:
// trim removes leading and trailing characters of code 0 to 32; casing touches only a-z/A-Z.

#include <QString>

namespace orb {

// First n characters (the whole text when shorter; empty for n <= 0).
QString TextLeft(const QString &text, int n);
// n characters from the 1-based position p; fewer when the text ends earlier.
QString TextMid(const QString &text, int p, int n);
// Last n characters (the whole text when shorter; empty for n <= 0).
QString TextRight(const QString &text, int n);
// True when every character is 0-9; true for the empty text.
bool IsAllDigits(const QString &text);
// Text followed by n blanks, cut to its first n characters.
QString PadCut(const QString &text, int n);

QString Trim(const QString &text);
QString AsciiUpper(const QString &text);
QString AsciiLower(const QString &text);
// Trimmed and upper-cased, as the province, tax-code and IBAN fields keep their text.
QString TrimUpper(const QString &text);

// List order: ASCII letters compared without case, other characters by code point.
int ListCompare(const QString &a, const QString &b);
inline bool ListLess(const QString &a, const QString &b) { return ListCompare(a, b) < 0; }

} // namespace orb
