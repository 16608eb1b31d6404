/*
 * Works out twelve monthly income sums for one year of documents. IncomeMonth reads a date by
 * fixed positions; its QString and byte overloads share MonthOf and differ only in how they fetch
 * a character. MonthlyIncome adds each counted total to the slot for its month. ArchiveIncomeScan
 * looks up the "Data" and "TotFattura" fields once and returns a scan that walks every archive
 * record, feeding each counted total into a fresh MonthlyIncome.
 */
#include "reports/MonthlyIncome.h"

#include "common/Archive.h"
#include "common/RecordText.h"
#include "platform/Ansi.h"
#include "common/Numbers.h"
#include "common/Text.h"

#include <stdexcept>

namespace orb {

namespace {
// IncomeMonth over the trimmed date's characters: `at(i)` gives character i, a blank past its
// end.
template <class At>
int MonthOf(const At &at, const QString &year) {
    // Zero-based positions 6 to 9 are characters 7-10. Codes up to the space are trimmed from both
    // ends of that window. For example, "05/03/2014" leaves "2014" and "05/03/201 " leaves "201".
    qsizetype from = 6, to = 10;
    while (from < to && at(from) <= u' ')
        ++from;
    while (to > from && at(to - 1) <= u' ')
        --to;
    // A year of a different length never matches, whatever the month says.
    if (to - from != year.size())
        return 0;
    for (qsizetype i = from; i < to; ++i)
        if (at(i) != year[i - from].unicode())
            return 0;
    // "01" ... "12" exactly.
    const char16_t m0 = at(3), m1 = at(4);
    // With year "2014", the date "05/03/2014" gives m0 '0' and m1 '3', which makes month 3.
    // "05/13/2014" makes 13 and returns 0.
    if (m0 < u'0' || m0 > u'9' || m1 < u'0' || m1 > u'9')
        return 0;
    const int m = (m0 - u'0') * 10 + (m1 - u'0');
    return m >= 1 && m <= 12 ? m : 0;
}
} // namespace

int IncomeMonth(const QString &date, const QString &year) {
    const QString d = Trim(date);
    return MonthOf([&](qsizetype i) { return i < d.size() ? d[i].unicode() : u' '; }, year);
}

int IncomeMonth(QByteArrayView date, const QString &year) {
    return MonthOf([&](qsizetype i) { return i < date.size() ? AnsiChar(static_cast<unsigned char>(date[i])) : u' '; },
                   year);
}

void MonthlyIncome::add(const QString &date, const QString &total) {
    if (const int m = IncomeMonth(date, m_year))
        addToMonth(m, TextToNumber(total));
}

void MonthlyIncome::addToMonth(int m, std::optional<long double> value) {
    if (!value)
        throw std::runtime_error("Totale del documento non valido.");
    // The addition is done in long double and the result is stored back as double. The index m - 1
    // maps month 1..12 onto the slots 0..11.
    m_sums[m - 1] = static_cast<double>(m_sums[m - 1] + *value);
}

MonthlyIncomeScan ArchiveIncomeScan(const RecordLayout &layout) {
    // A layout that lacks either field throws before any archive is opened.
    const int date = layout.index(QStringLiteral("Data")), total = layout.index(QStringLiteral("TotFattura"));
    if (date < 0 || total < 0)
        throw std::invalid_argument("Tracciato senza data o totale.");
    // The layout is captured by value, so the returned scan does not depend on the caller's
    // RecordLayout staying alive.
    return [date, total, layout](const QString &path, const QString &year) {
        MonthlyIncome income(year);
        ArchiveFile archive(path, layout.size());
        archive.scan([&](int, const char *data) {
            // A total is read only where its document counts.
            const RecordView r(layout, data);
            if (const int m = IncomeMonth(r.bytes(date), year))
                income.addToMonth(m, TextToNumber(r.bytes(total)));
            // Returning true keeps the scan going to the last record. Only a throw from addToMonth
            // or from the archive ends it early.
            return true;
        }, {layout.offset(date), layout.offset(total)});
        archive.close();
        return income.sums();
    };
}

} // namespace orb
