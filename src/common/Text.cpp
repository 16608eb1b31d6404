/*
 * Text helpers over QString that clamp positions and counts instead of failing, so out-of-range
 * arguments give an empty or shorter text. Trim and the case helpers share the small rules below,
 * and ListCompare reuses the upper-casing so that list order ignores only ASCII letter case.
 */
#include "common/Text.h"

namespace orb {
namespace {
inline bool isTrimmed(QChar c) { return c.unicode() <= 32; }
inline char16_t upper(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
inline char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }
} // namespace

QString TextLeft(const QString &text, int n) { return n <= 0 ? QString() : text.left(n); }

QString TextMid(const QString &text, int p, int n) {
    // Positions count from 1: TextMid("abcde", 2, 3) gives "bcd", while a p of 0 or past the end
    // gives the empty text.
    if (p < 1 || n <= 0 || p > text.size())
        return {};
    return text.mid(p - 1, n);
}

QString TextRight(const QString &text, int n) { return n <= 0 ? QString() : text.right(n); }

bool IsAllDigits(const QString &text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString PadCut(const QString &text, int n) {
    if (n <= 0)
        return {};
    if (text.size() >= n)
        return text.left(n);
    return text + QString(n - text.size(), QLatin1Char(' '));
}

QString Trim(const QString &text) {
    qsizetype b = 0, e = text.size();
    while (b < e && isTrimmed(text.at(b)))
        ++b;
    while (e > b && isTrimmed(text.at(e - 1)))
        --e;
    // Returns the text itself when nothing is trimmed, saving a copy.
    return b == 0 && e == text.size() ? text : text.mid(b, e - b);
}

QString AsciiUpper(const QString &text) {
    QString out = text;
    for (QChar &c : out)
        c = QChar(upper(c.unicode()));
    return out;
}

QString AsciiLower(const QString &text) {
    QString out = text;
    for (QChar &c : out)
        c = QChar(lower(c.unicode()));
    return out;
}

QString TrimUpper(const QString &text) { return AsciiUpper(Trim(text)); }

int ListCompare(const QString &a, const QString &b) {
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Only a-z is folded, so "aZ" sorts before "a_" (0x5A < 0x5F) and accented letters keep
        // their case.
        const char16_t x = upper(a.at(i).unicode()), y = upper(b.at(i).unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace orb
