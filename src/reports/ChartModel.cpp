/*
 * Supplies the chart model's fixed data: twelve month names and colours in one table starting with
 * January, the standard title, foot and legend texts, and the conversion of raw monthly sums into
 * whole-euro points. FromMonthlySums starts from Empty, so every filled model carries the same
 * texts as the empty one.
 */
#include "reports/ChartModel.h"

#include "common/Numbers.h"

#include <stdexcept>

namespace orb {
namespace {

struct Month {
    const char16_t *label;
    QRgb color;
};

constexpr Month kMonths[12] = {
    {u"Gennaio", 0xFFFF0000},   {u"Febbraio", 0xFF0000FF}, {u"Marzo", 0xFFFFFFFF},
    {u"Aprile", 0xFFFF00FF},    {u"Maggio", 0xFFC0DCC0},   {u"Giugno", 0xFFFFFF00},
    {u"Luglio", 0xFF00FF00},    {u"Agosto", 0xFFC0C0C0},   {u"Settembre", 0xFFF0FBFF},
    {u"Ottobre", 0xFF87CEEB},   {u"Novembre", 0xFF800000}, {u"Dicembre", 0xFF008000},
};

// Months run 1..12 and map to kMonths[m - 1], so 1 gives the first entry; 0 or 13 throw
// std::out_of_range instead of reading outside the table.
const Month &month(int m) {
    if (m < 1 || m > 12)
        throw std::out_of_range("Mese non valido.");
    return kMonths[m - 1];
}

FontStyle verdanaBold(double size) {
    FontStyle f;
    f.family = QStringLiteral("Verdana");
    f.size = size;
    f.bold = true;
    return f;
}

} // namespace

QString MonthLabel(int m) { return QString::fromUtf16(month(m).label); }
QColor MonthColor(int m) { return QColor::fromRgba(month(m).color); }

// Each channel must be at least 0xE0 (224): (224, 224, 224) counts, (223, 255, 255) does not;
// alpha plays no part.
bool IsNearWhite(const QColor &c) { return c.red() >= 0xE0 && c.green() >= 0xE0 && c.blue() >= 0xE0; }

double RoundedMonthValue(double sum) {
    const std::optional<long double> asLabel = TextToNumber(NumberToText(sum));
    // An unreadable text throws runtime_error, which IncomeChartWindow::btnApriClick catches,
    // keeping the year panel.
    if (!asLabel)
        throw std::runtime_error("Somma mensile non valida.");
    return RoundDecimals(static_cast<double>(*asLabel), 0);
}

QString RoundedMonthText(double sum) { return NumberToText(RoundedMonthValue(sum)); }

ChartModel ChartModel::Empty() {
    ChartModel m;
    m.title = {QStringLiteral("Statistiche incassi annuali"), verdanaBold(20.08), QColor::fromRgba(0xFFD04498)};
    m.foot = {QStringLiteral("Tutti gli importi sono arrotondati all'euro"), verdanaBold(10.93),
              QColor::fromRgba(0xFF7294F9)};
    m.legendTitle = QStringLiteral("Incassi:");
    return m;
}

ChartModel ChartModel::FromMonthlySums(const MonthlySums &sums) {
    ChartModel m = Empty();
    for (int i = 1; i <= 12; ++i) {
        const QColor c = MonthColor(i);
        m.points.append({MonthLabel(i), RoundedMonthValue(sums[i - 1]), c, IsNearWhite(c)});
    }
    return m;
}

} // namespace orb
