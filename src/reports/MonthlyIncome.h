#pragma once
// The monthly income of a year from the documents of a year archive: which month a
// document counts in, the sums, and the scan of an archive whose records hold the document
// date in "Data" and the total in "TotFattura".

#include "reports/ChartModel.h"

#include <QString>
#include <functional>
#include <optional>

namespace orb {

class RecordLayout;

// The twelve monthly sums of the documents of `year` in the archive at `archivePath`
// (created empty when missing). Throws on any failure: the archive cannot be opened or read,
// a counted total is not a number.
using MonthlyIncomeScan = std::function<MonthlySums(const QString &archivePath, const QString &year)>;

// The month (1..12) a document dated `date` counts in for `year`, 0 for none. The date is
// read by fixed positions: month in characters 4-5, year in 7-10 of the trimmed date (day
// and separators are not looked at), so 05.03.2014 is March 2014 while 5/3/2014 and
// 05/03/14 count nowhere.
int IncomeMonth(const QString &date, const QString &year);
// The same for a date given as its Windows-1252 bytes, trimmed.
int IncomeMonth(QByteArrayView date, const QString &year);

class MonthlyIncome {
public:
    explicit MonthlyIncome(const QString &year) : m_year(year) {}
    // Adds a document's total to its month. A document of another month or year is skipped
    // and its total never read; a counted total that is no number throws.
    void add(const QString &date, const QString &total);
    // A counted document's total, read, to month `m` (1..12); a total that is no number throws.
    void addToMonth(int m, std::optional<long double> total);
    const MonthlySums &sums() const { return m_sums; }
private:
    QString m_year;
    MonthlySums m_sums{};
};

// A scan reading every record of an archive of `layout` in file order (the archive is
// created empty when missing). Access failures and bad totals throw.
MonthlyIncomeScan ArchiveIncomeScan(const RecordLayout &layout);

} // namespace orb
