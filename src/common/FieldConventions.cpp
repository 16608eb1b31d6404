#include "common/FieldConventions.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace orb {
namespace {

QString cut(const QString &text, int limit) {
    // A limit of 0 or less leaves the text whole; e.g. limit 3 turns "12345" into "123".
    return limit > 0 && text.size() > limit ? TextLeft(text, limit) : text;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The number a text holds, as a double; nullopt when it does not convert or does not fit.
std::optional<double> toDouble(const QString &text) {
    const auto v = TextToNumber(text);
    if (!v)
        return std::nullopt;
    const double d = static_cast<double>(*v);
    // A conversion that gives infinity or NaN counts as no number.
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

// ---------------------------------------------------------------- exit texts

QString AmountExitText(const QString &text, int limit, const QString &blankText) {
    static const QString failed = QStringLiteral("0,00");
    try {
        const QString t = cut(text, limit);
        if (Trim(t).isEmpty())
            return blankText;
        const auto v = toDouble(t);
        if (!v)
            return failed;
        return CompleteAmountText(NumberToText(RoundDecimals(*v, 4)));
    } catch (...) {
        return failed;
    }
}

QString DecimalExitText(const QString &text, int limit, const QString &fallback) {
    try {
        const QString t = cut(text, limit);
        // A blank text comes back as cut, blanks kept, not as the fallback.
        if (Trim(t).isEmpty())
            return t;
        const auto v = toDouble(t);
        if (!v)
            return fallback;
        return NumberToText(RoundDecimals(*v, 4));
    } catch (...) {
        return fallback;
    }
}

QString IntegerExitText(const QString &text, int limit, const QString &fallback) {
    try {
        const QString t = cut(text, limit);
        if (Trim(t).isEmpty())
            return fallback;
        // A whole number needs a digit before any exponent: a lone comma is no number here.
        const qsizetype e = std::max(t.indexOf(QLatin1Char('E')), t.indexOf(QLatin1Char('e')));
        const QString mantissa = e < 0 ? t : t.left(e);
        if (std::none_of(mantissa.begin(), mantissa.end(), isDigit))
            return fallback;
        const auto v = toDouble(t);
        if (!v)
            return fallback;
        return NumberToText(RoundDecimals(*v, 0));
    } catch (...) {
        return fallback;
    }
}

} // namespace orb
