/*
 * Converts between numbers and the program's own text forms with the decimal comma, and formats
 * and parses dates and times, independent of any locale. ParseNumber scans through a character
 * accessor, so one scanner serves both QString and byte input. Short mantissas with small scales
 * are computed exactly in extended precision; every other case is rebuilt as an integer-mantissa
 * string for strtold. NumberToText reduces values to 15 significant digits before laying them out,
 * and FitNumberText and CompleteAmountText adjust amount texts for record fields.
 */
#include "common/Numbers.h"

#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace orb {

// kExactTens and PowerOfTen depend on the same 64-bit mantissa: with fewer bits, 10^27 would not
// be exact.
static_assert(std::numeric_limits<long double>::digits == 64,
              "RoundDecimals needs the x87 extended format (64-bit mantissa)");

namespace {

inline bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool isDigit(QChar c) { return isDigit(c.unicode()); }

// Keeps an exponent far beyond the range of long double without overflowing.
constexpr long long kExponentCap = 1'000'000'000'000LL;

// The powers of ten the extended format holds exactly (5^27 < 2^64).
constexpr int kExactTens = 27;
long double PowerOfTen(long long n) {
    static const auto table = [] {
        std::array<long double, kExactTens + 1> t{};
        t[0] = 1.0L;
        for (int k = 1; k <= kExactTens; ++k)
            t[size_t(k)] = t[size_t(k) - 1] * 10.0L;
        return t;
    }();
    return table[size_t(n)];
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

} // namespace

double RoundDecimals(double x, int n) {
    long double factor = 1.0L;
    // A negative n leaves factor at 1, so the value is rounded to a whole number.
    for (int i = 0; i < n; ++i)
        factor *= 10.0L;
    // Adding 0.5 and then truncating rounds halves up on the magnitude; e.g. -2.5 with n = 0 gives
    // 2.5+0.5 = 3, so the result is -3.
    const long double v = std::fabs(static_cast<long double>(x)) * factor + 0.5L;
    const long double t = std::truncl(v);
    const double r = static_cast<double>(t / factor);
    if (r == 0.0)
        return 0.0; // never a negative zero
    return x < 0 ? -r : r;
}

namespace {
// `at(i)` gives character i of `len` (any code that compares with the ASCII characters as the
// character does).
template <class At>
std::optional<long double> ParseNumber(qsizetype len, const At &at) {
    qsizetype i = 0;
    while (i < len && at(i) == u' ')
        ++i;

    // mantissa at first holds only the sign, and on the strtold path it later gets the digits and
    // the exponent.
    std::string mantissa;
    if (i < len && (at(i) == u'+' || at(i) == u'-')) {
        if (at(i) == u'-')
            mantissa += '-';
        ++i;
    }

    // A comma alone counts, so ',' and '-,' parse as zero, while an empty or sign-only text is
    // refused.
    bool seenDigitOrComma = false;
    std::string digits;
    while (i < len && isDigit(at(i))) {
        digits += char(at(i));
        ++i;
        seenDigitOrComma = true;
    }
    long long fractionDigits = 0;
    if (i < len && at(i) == u',') {
        ++i;
        seenDigitOrComma = true;
        while (i < len && isDigit(at(i))) {
            digits += char(at(i));
            ++fractionDigits;
            ++i;
        }
    }
    if (!seenDigitOrComma)
        return std::nullopt;

    long long exponent = 0;
    if (i < len && (at(i) == u'E' || at(i) == u'e')) {
        ++i;
        bool negative = false;
        if (i < len && (at(i) == u'+' || at(i) == u'-')) {
            negative = at(i) == u'-';
            ++i;
        }
        if (i >= len || !isDigit(at(i)))
            return std::nullopt;
        while (i < len && isDigit(at(i))) {
            // The test comes before the multiply, so the exponent can reach at most about ten
            // times the cap; any further digits are consumed and ignored.
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (at(i) - u'0');
            ++i;
        }
        if (negative)
            exponent = -exponent;
    }

    while (i < len && at(i) == u' ')
        ++i;
    if (i != len)
        return std::nullopt;

    // Most numbers have few digits and no exponent: their digits make an integer that the
    // extended format holds exactly, and so does the power of ten, so that one division or
    // multiplication rounds once, to the very value the C library gives.
    const long long scale = exponent - fractionDigits;
    // Leading zeros are skipped so they do not count against the 19 digits a 64-bit integer holds;
    // when every digit is zero, first equals the size and m stays 0.
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    // E.g. '12,5' gives digits 125, fractionDigits 1 and scale -1, so the value is 125 / 10 =
    // 12.5.
    if (digits.size() - first <= 19 && scale >= -kExactTens && scale <= kExactTens) {
        quint64 m = 0;
        for (size_t k = first; k < digits.size(); ++k)
            m = m * 10 + quint64(digits[k] - '0');
        long double value = static_cast<long double>(m);
        value = scale < 0 ? value / PowerOfTen(-scale) : value * PowerOfTen(scale);
        if (!mantissa.empty()) // it holds the sign so far
            value = -value;
        if (std::fabs(value) > static_cast<long double>(DBL_MAX))
            return std::nullopt;
        return value;
    }

    // Written as an integer mantissa with a decimal exponent, the text carries no decimal
    // point, so the C library's locale cannot change how it is read.
    mantissa += digits.empty() ? std::string("0") : digits;
    mantissa += 'e';
    mantissa += std::to_string(exponent - fractionDigits);

    errno = 0;
    char *end = nullptr;
    const long double value = std::strtold(mantissa.c_str(), &end);
    // Any character that strtold leaves unread makes the text invalid.
    if (end != mantissa.c_str() + mantissa.size())
        return std::nullopt;
    if (std::fabs(value) > static_cast<long double>(DBL_MAX))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<long double> TextToNumber(const QString &text) {
    return ParseNumber(text.size(), [&](qsizetype i) { return text.at(i).unicode(); });
}

std::optional<long double> TextToNumber(QByteArrayView ansi) {
    // Each byte is widened unchanged to a 16-bit code, so only ASCII bytes can match the digits,
    // signs, comma or E.
    return ParseNumber(ansi.size(), [&](qsizetype i) { return char16_t(static_cast<unsigned char>(ansi[i])); });
}

QString NumberToText(long double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");

    // 18 significant digits, correctly rounded.
    char buf[64];
    // %.17Le gives one digit before the point and 17 after it, so digits gets 18 of them and
    // exponent gets the decimal exponent of the magnitude.
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    std::string digits;
    const char *p = buf;
    for (; *p && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exponent = *p ? int(std::strtol(p + 1, nullptr, 10)) : 0;

    // Then 15: a sixteenth digit of 5 or more rounds the magnitude up.
    const bool up = digits.size() > 15 && digits[15] >= '5';
    digits.resize(15, '0');
    // E.g. 999999999999999 with a sixteenth digit of 7 carries through every place, becomes
    // 100000000000000 and raises the exponent by one.
    if (up) {
        int k = 14;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (value < 0)
        out += u'-';
    const auto n = qsizetype(digits.size());
    // E.g. 1234.5 has exponent 3 and digits 12345, giving four integer digits and then ',5';
    // 0.00012 has exponent -4 and gives '0,' + '000' + '12'.
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const qsizetype intLen = exponent + 1;
            for (qsizetype k = 0; k < intLen; ++k)
                out += k < n ? QChar(digits[k]) : QChar(u'0');
            if (n > intLen) {
                out += u',';
                for (qsizetype k = intLen; k < n; ++k)
                    out += QChar(digits[k]);
            }
        } else {
            out += QStringLiteral("0,");
            out += QString(-exponent - 1, QLatin1Char('0'));
            out += QString::fromLatin1(digits.data(), n);
        }
    } else {
        // Exponent form: 1e15 gives '1E15', and 0.00001 gives '1E-5'.
        out += QChar(digits[0]);
        if (n > 1) {
            out += u',';
            out += QString::fromLatin1(digits.data() + 1, n - 1);
        }
        out += u'E';
        if (exponent < 0)
            out += u'-';
        out += QString::number(std::abs(exponent));
    }
    return out;
}

QString CompleteAmountText(const QString &text) {
    QString t = text;
    // An empty text becomes ',00' here and '0,00' at the next steps.
    if (!t.contains(u','))
        t += QStringLiteral(",00");
    // A lone comma, with blanks around it allowed, becomes 0,00.
    if (Trim(t) == QStringLiteral(","))
        t = QStringLiteral("0,00");
    if (TextLeft(t, 1) == QStringLiteral(","))
        t = QStringLiteral("0") + Trim(t);
    if (TextRight(t, 1) == QStringLiteral(","))
        t = Trim(t) + QStringLiteral("00");
    // A single digit after the comma gets a trailing 0, so '0,5' becomes '0,50'; longer decimals
    // are left alone.
    const QString last2 = TextRight(t, 2);
    if (last2.size() == 2 && last2.at(0) == u',' && isDigit(last2.at(1)))
        t = Trim(t) + QStringLiteral("0");
    return t;
}

std::optional<QString> FitNumberText(const QString &text, int capacity) {
    const QString t = Trim(text);
    // A text that fits is returned untrimmed, blanks included.
    if (t.size() <= capacity)
        return text;
    const qsizetype comma = t.indexOf(u',');
    if (!TextToNumber(t) || comma < 0 || comma > capacity)
        return std::nullopt;
    // Everything from the cut on must be zeros after the comma: '12,500' with capacity 4 checks
    // the two zeros after '12,5' and keeps '12,5'.
    for (qsizetype i = qMax<qsizetype>(capacity, comma + 1); i < t.size(); ++i)
        if (t.at(i) != u'0')
            return std::nullopt;
    QString kept = t.left(capacity);
    // A cut just after the comma drops the comma when the rest still reads as a number.
    if (kept.endsWith(u',') && TextToNumber(kept.chopped(1)))
        kept.chop(1);
    return kept;
}

QString ExceedsFieldWords(int capacity) {
    // "gli" before the numbers read with a vowel first: otto, undici, ottanta...
    const QString n = QString::number(capacity);
    // E.g. 8, 80 and 800 take gli, as does 11, while 18 and 8000 take i.
    const bool vowel = capacity == 11 || (n.startsWith(u'8') && capacity < 1000);
    return QStringLiteral("supera %1 %2 caratteri che l'archivio può contenere")
        .arg(vowel ? QStringLiteral("gli") : QStringLiteral("i"), n);
}

QString DateToText(const QDate &date) {
    if (!date.isValid())
        return {};
    return twoDigits(date.day()) + u'/' + twoDigits(date.month()) + u'/'
           + QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
}

QString TimeToText(const QTime &time) {
    if (!time.isValid())
        return {};
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':' + twoDigits(time.second());
}

// Accepted: day and month of one or two digits, a four-digit year, "/" between them, and
// blanks (code 32) before and after. Two-digit years, other separators, blanks inside and
// dates missing from the calendar are refused.
std::optional<QDate> TextToDate(const QString &text) {
    const qsizetype len = text.size();
    qsizetype i = 0;
    while (i < len && text.at(i) == u' ')
        ++i;
    // number reads at most maxDigits digits and returns -1 below minDigits; any further digits are
    // left for the next check, so a five-digit year fails at the end test.
    auto number = [&](int minDigits, int maxDigits) -> int {
        int v = 0, count = 0;
        while (i < len && count < maxDigits && isDigit(text.at(i))) {
            v = v * 10 + (text.at(i).unicode() - u'0');
            ++i;
            ++count;
        }
        return count >= minDigits ? v : -1;
    };
    auto slash = [&] {
        if (i < len && text.at(i) == u'/') {
            ++i;
            return true;
        }
        return false;
    };
    const int day = number(1, 2);
    if (day < 0 || !slash())
        return std::nullopt;
    const int month = number(1, 2);
    if (month < 0 || !slash())
        return std::nullopt;
    const int year = number(4, 4);
    if (year < 0)
        return std::nullopt;
    while (i < len && text.at(i) == u' ')
        ++i;
    if (i != len)
        return std::nullopt;
    // QDate refuses impossible days such as 31/04, and any month above 12.
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool IsValidDate(const QString &text) { return TextToDate(text).has_value(); }

} // namespace orb
