/*
 * Runs the card's gross, net and value calculations on field texts. Blanks are first filled with
 * zero texts, the texts are converted with TextToNumber, and results are rounded to two decimals
 * and completed into amount texts. Any text that fails to convert resets all three fields of its
 * struct to "0,00", "0", "0,00".
 */
#include "warehouse/ArticleMath.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <optional>

namespace orb {
namespace {

void fillBlank(QString &text, const char *blank) {
    if (Trim(text).isEmpty())
        text = QLatin1String(blank);
}

std::optional<double> number(const QString &text) {
    const auto n = TextToNumber(text);
    if (!n)
        return std::nullopt;
    return double(*n);
}

QString amount(double v) { return CompleteAmountText(NumberToText(RoundDecimals(v, 2))); }

// Serves both structs, since each holds three QStrings in the same order. It always gives false,
// so the callers can return it directly.
template <class T>
bool reset(T &t) {
    t = T{QStringLiteral("0,00"), QStringLiteral("0"), QStringLiteral("0,00")};
    return false;
}

} // namespace

bool CalculateGross(PriceTexts &t) {
    fillBlank(t.price, "0,00");
    fillBlank(t.rate, "0");
    fillBlank(t.gross, "0,00");
    const auto p = number(t.price), r = number(t.rate);
    if (!p || !r)
        return reset(t);
    // Example: price "100" and rate "22" give a tax of 22 and a gross of 122, which amount()
    // rounds and completes.
    const double tax = *p * *r / 100;
    t.gross = amount(*p + tax);
    return true;
}

bool CalculateNet(PriceTexts &t) {
    fillBlank(t.rate, "0");
    fillBlank(t.gross, "0,00");
    const auto r = number(t.rate), g = number(t.gross);
    if (!r || !g)
        return reset(t);
    t.rate = NumberToText(*r);
    // Example: gross 122 and rate 22 give 122 x 100 / 122 = 100. The rate itself is also rewritten
    // in its plain number form.
    t.price = amount(*g * 100 / (*r + 100));
    return true;
}

bool CalculateValue(ValueTexts &t) {
    fillBlank(t.cost, "0,00");
    fillBlank(t.stock, "0");
    fillBlank(t.value, "0,00");
    const auto c = number(t.cost), s = number(t.stock);
    if (!c || !s)
        return reset(t);
    t.value = amount(*c * *s);
    return true;
}

bool IsNumberText(const QString &text) { return TextToNumber(text).has_value(); }

bool RoundWholeText(QString &text) {
    const auto n = number(text);
    if (!n)
        return false;
    text = NumberToText(RoundDecimals(*n, 0));
    return true;
}

QString InventoryTotalText(double total) {
    // The running total goes through its shown text first, as the label held it.
    const auto shown = TextToNumber(NumberToText(total));
    const double sum = shown ? double(*shown) : total;
    return QStringLiteral("\u20AC ") + CompleteAmountText(NumberToText(RoundDecimals(sum, 4)));
}

} // namespace orb
