/*
 * Turns a year archive of invoices or receipts into a periodic summary, and supplies every text
 * the summary windows show. PeriodFilter decides from a stored date's bytes whether a document
 * belongs to the chosen month, quarter or year. Which months match the selection is worked out
 * once, through the same PeriodName that labels the choices. ScanSummary walks the archive once.
 * For each listed document it appends a formatted line and adds the four totals, stopping at the
 * first total that is not a number and turning any exception into AccessFailure. SummaryAmountText
 * formats the final sums.
 */
#include "reports/PeriodSummary.h"

#include "common/Archive.h"
#include "common/RecordText.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "documents/DocumentListKinds.h"
#include "documents/DocumentListLine.h"
#include "documents/DocumentRecord.h"
#include "platform/Ansi.h"

namespace orb {
namespace {

// Index 0 is January. Quarter q uses entries 3q to 3q+2, so q must lie in 0..3.
const char *const kMonths[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                 "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

// 1..12 for the month digits "01" ... "12", else 0.
int MonthNumber(const QString &month) {
    // Only two digits count: "3", " 3" and "3 " all give 0, as do "00" and "13".
    if (month.size() != 2 || !IsAllDigits(month))
        return 0;
    const int m = month.toInt();
    return m >= 1 && m <= 12 ? m : 0;
}

// QuarterName(1) gives "aprile, maggio, giugno".
QString QuarterName(int quarter) {
    return QStringLiteral("%1, %2, %3")
        .arg(QLatin1String(kMonths[3 * quarter]), QLatin1String(kMonths[3 * quarter + 1]),
             QLatin1String(kMonths[3 * quarter + 2]));
}

// "fatture" becomes "Fatture". An empty noun stays empty.
QString Capitalised(const QString &noun) { return AsciiUpper(noun.left(1)) + noun.mid(1); }

// Which stored dates a summary lists, decided from the date's bytes by position only (the
// trimmed date padded with blanks: month in characters 4-5, year in 7-10; "05/03/2014" ->
// "03", "2014"). The months that name the period are worked out once.
class PeriodFilter {
public:
    // When the wanted year holds a character the ANSI encoding cannot carry, m_yearPossible is
    // false and no date is listed. m_months[m] is set when PeriodName of month m, trimmed, equals
    // the wanted period. For example, "aprile, maggio, giugno" sets entries 4, 5 and 6; entry 0
    // stays unused.
    PeriodFilter(SummaryPeriod period, const QString &wantedPeriod, const QString &wantedYear)
        : m_period(period), m_wantedPeriod(wantedPeriod), m_year(AnsiEncode(wantedYear)),
          m_yearPossible(AnsiCanEncode(wantedYear)) {
        for (int m = 1; m <= 12; ++m)
            m_months[m] = Trim(PeriodName(period, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')))) == wantedPeriod;
    }
    // `date` trimmed and not empty.
    bool listed(QByteArrayView date) const {
        auto at = [&](qsizetype i) { return i < date.size() ? date[i] : ' '; };
        // A yearly summary skips the month test and checks only the year.
        if (m_period != SummaryPeriod::Year) {
            const char m0 = at(3), m1 = at(4);
            // Valid month digits are looked up in the precomputed table.
            if (m0 >= '0' && m0 <= '9' && m1 >= '0' && m1 <= '9' && (m0 - '0') * 10 + (m1 - '0') >= 1 &&
                (m0 - '0') * 10 + (m1 - '0') <= 12) {
                if (!m_months[(m0 - '0') * 10 + (m1 - '0')])
                    return false;
            } else {
                // Any other two bytes are decoded and compared as text, matching PeriodName, which
                // returns non-digit text unchanged.
                const char raw[2] = {m0, m1};
                if (Trim(AnsiDecode(raw, 2)) != m_wantedPeriod)
                    return false;
            }
        }
        // The year is taken from the same 6 to 9 window as in IncomeMonth, trimmed of codes up to
        // 32 and compared byte by byte with the encoded year.
        qsizetype from = 6, to = 10;
        while (from < to && static_cast<unsigned char>(at(from)) <= 32)
            ++from;
        while (to > from && static_cast<unsigned char>(at(to - 1)) <= 32)
            --to;
        if (!m_yearPossible || to - from != m_year.size())
            return false;
        for (qsizetype i = from; i < to; ++i)
            if (at(i) != m_year[i - from])
                return false;
        return true;
    }
private:
    SummaryPeriod m_period;
    QString m_wantedPeriod;
    QByteArray m_year;
    bool m_yearPossible;
    bool m_months[13] = {};
};

// This order matches SummaryTotal and the index of each slot in SummarySums.
constexpr int kTotalFields[4] = {DocumentField::TotImponibile, DocumentField::TotImposta, DocumentField::TotEsente,
                                 DocumentField::TotFattura};

} // namespace

QString SummaryNoun(SummaryKind kind) {
    return kind == SummaryKind::Invoices ? QStringLiteral("fatture") : QStringLiteral("ricevute");
}

QString SummaryLinePrefix(SummaryKind kind) {
    return kind == SummaryKind::Invoices ? kInvoiceLinePrefix : kReceiptLinePrefix;
}

QString SummaryArchiveExtension(SummaryKind kind) {
    return kind == SummaryKind::Invoices ? QStringLiteral(".fat") : QStringLiteral(".ric");
}

// The array is indexed by int(period), which relies on the enum order Month, Quarter, Year.
QString SummaryCaption(SummaryKind kind, SummaryPeriod period) {
    static const char *const which[] = {"mensile", "trimestrale", "annuale"};
    return QStringLiteral(" Orbisan - Riepilogo %1 %2 emesse")
        .arg(QLatin1String(which[int(period)]), SummaryNoun(kind));
}

QString SummaryInitialTitle(SummaryKind kind, SummaryPeriod period) {
    static const char *const which[] = {"nel mese.", "nel trimestre.", "nell'anno solare."};
    return Capitalised(SummaryNoun(kind)) + QStringLiteral(" emesse ") + QLatin1String(which[int(period)]);
}

// For Year the selection is not used. "nell'anno" is followed directly by the year.
QString SummaryTitle(SummaryKind kind, SummaryPeriod period, const QString &selection, const QString &year) {
    const QString start = Capitalised(SummaryNoun(kind)) + QStringLiteral(" emesse ");
    switch (period) {
    case SummaryPeriod::Month:
        return start + QStringLiteral("nel mese di ") + selection + u' ' + year;
    case SummaryPeriod::Quarter:
        return start + QStringLiteral("nel trimestre di ") + selection + u' ' + year;
    case SummaryPeriod::Year:
        break;
    }
    return start + QStringLiteral("nell'anno ") + year;
}

QString SummaryCountText(SummaryKind kind, int count) {
    // The plural also for one document.
    return QStringLiteral("Il presente riepilogo contiene %1 %2.").arg(count).arg(SummaryNoun(kind));
}

// Year gets an empty list.
QStringList SummaryChoices(SummaryPeriod period) {
    QStringList items;
    if (period == SummaryPeriod::Month)
        for (const char *m : kMonths)
            items.append(AsciiUpper(QLatin1String(m)));
    else if (period == SummaryPeriod::Quarter)
        for (int q = 0; q < 4; ++q)
            items.append(AsciiUpper(QuarterName(q)));
    return items;
}

// PeriodName(Quarter, "05") gives m 5, then (5 - 1) / 3 = 1, which is "aprile, maggio, giugno".
// PeriodName(Month, "05") gives "maggio".
QString PeriodName(SummaryPeriod period, const QString &month) {
    const int m = MonthNumber(month);
    if (m == 0)
        return month;
    if (period == SummaryPeriod::Quarter)
        return QuarterName((m - 1) / 3);
    return QLatin1String(kMonths[m - 1]);
}

SummaryScan ScanSummary(const QString &path, SummaryKind kind, SummaryPeriod period, const QString &selection,
                        const QString &year) {
    SummaryScan scan;
    // Lower-casing and trimming make the combo item "MARZO" equal the "marzo" that PeriodFilter
    // builds through PeriodName.
    const QString wantedPeriod = AsciiLower(Trim(selection));
    const QString wantedYear = Trim(year);
    const RecordLayout &layout = DocumentLayout();
    const RecordWriter line(
        layout, DocumentLineText(kind == SummaryKind::Invoices ? DocumentKindId::Invoice : DocumentKindId::Receipt));
    const PeriodFilter filter(period, wantedPeriod, wantedYear);
    // The offsets handed to the scan are the fields the line writer uses, plus the date and the
    // four totals.
    std::vector<int> touched = line.touched();
    touched.push_back(layout.offset(DocumentField::Data));
    for (const int field : kTotalFields)
        touched.push_back(layout.offset(field));
    try {
        ArchiveFile archive(path, layout.size());
        archive.scan([&](int, const char *data) {
            const RecordView r(layout, data);
            const QByteArrayView date = r.bytes(DocumentField::Data);
            // A record with an empty date is skipped and does not set dated.
            if (date.isEmpty())
                return true;
            // dated is set for any dated record, listed or not.
            scan.dated = true;
            if (!filter.listed(date))
                return true;
            // The line goes in first: after a bad total it names the faulty document.
            scan.lines.append(line, data);
            // If a later total of a document fails, the earlier totals of that same document are
            // already in the sums.
            for (int i = 0; i < 4; ++i) {
                const std::optional<long double> value = TextToNumber(r.bytes(kTotalFields[i]));
                if (!value) {
                    scan.outcome = SummaryScan::Outcome::BadTotal;
                    scan.badNumber = r.text(DocumentField::NumFatt);
                    scan.badDate = r.text(DocumentField::Data);
                    return false;
                }
                // Each value is converted to double before it is added, so the running sums are
                // plain doubles.
                scan.sums[i] += double(*value);
            }
            return true;
        }, touched);
        // Any exception, including one raised inside the callback, leaves the lines and sums
        // gathered so far and marks the outcome as AccessFailure.
        archive.close();
    } catch (const std::exception &) {
        // The archive, memory or the temporary folder alike.
        scan.outcome = SummaryScan::Outcome::AccessFailure;
    }
    return scan;
}

QString RunningSumText(double sum) { return NumberToText(sum); }

// The sum is first written out as RunningSumText would write it and then read back. If that text
// does not parse, the raw sum is used. The value is then rounded to 4 decimals, completed to an
// amount text and trimmed.
QString SummaryAmountText(double sum) {
    // The label held the sum as text; the rounding starts from that text.
    const std::optional<long double> shown = TextToNumber(RunningSumText(sum));
    const double value = shown ? double(*shown) : sum;
    return QStringLiteral("€ ") + Trim(CompleteAmountText(NumberToText(RoundDecimals(value, 4))));
}

} // namespace orb
