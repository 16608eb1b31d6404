#include "reports/MonthlyIncome.h"

#include "common/Archive.h"
#include "common/Numbers.h"
#include "common/Text.h"

#include <stdexcept>

namespace orb {

int IncomeMonth(const QString &date, const QString &year) {
    const QString d = Trim(date) + QString(10, QLatin1Char(' '));
    if (Trim(TextMid(d, 7, 4)) != year)
        return 0;
    // "01" ... "12" exactly.
    const QString month = Trim(TextMid(d, 4, 2));
    if (month.size() != 2 || !IsAllDigits(month))
        return 0;
    const int m = (month[0].unicode() - u'0') * 10 + (month[1].unicode() - u'0');
    return m >= 1 && m <= 12 ? m : 0;
}

void MonthlyIncome::add(const QString &date, const QString &total) { addToMonth(IncomeMonth(date, m_year), total); }

void MonthlyIncome::addToMonth(int m, const QString &total) {
    if (m == 0)
        return;
    const std::optional<long double> value = TextToNumber(total);
    if (!value)
        throw std::runtime_error("Totale del documento non valido.");
    m_sums[m - 1] = static_cast<double>(m_sums[m - 1] + *value);
}

MonthlyIncomeScan ArchiveIncomeScan(const RecordLayout &layout) {
    const int date = layout.index(QStringLiteral("Data")), total = layout.index(QStringLiteral("TotFattura"));
    if (date < 0 || total < 0)
        throw std::invalid_argument("Tracciato senza data o totale.");
    const int size = layout.size();
    const int dateOffset = layout.offset(date), dateCapacity = layout.field(date).capacity;
    const int totalOffset = layout.offset(total), totalCapacity = layout.field(total).capacity;
    return [=](const QString &path, const QString &year) {
        MonthlyIncome income(year);
        ArchiveFile archive(path, size);
        archive.scan([&](int, const char *data) {
            // A total is read only where its document counts.
            if (const int m = IncomeMonth(DecodeField(data + dateOffset, dateCapacity), year))
                income.addToMonth(m, DecodeField(data + totalOffset, totalCapacity));
            return true;
        });
        archive.close();
        return income.sums();
    };
}

} // namespace orb
