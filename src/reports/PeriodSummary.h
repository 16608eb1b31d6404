#pragma once
// The periodic summaries of a year archive of invoices or receipts, apart from any widget:
// which documents a month, a quarter or the year lists, their four sums, and the texts of
// the six summary windows.

#include "common/LineStore.h"

#include <QString>
#include <QStringList>
#include <array>

namespace orb {

enum class SummaryKind { Invoices, Receipts };
enum class SummaryPeriod { Month, Quarter, Year };

// The documents' word: "fatture" / "ricevute".
QString SummaryNoun(SummaryKind kind);
QString SummaryLinePrefix(SummaryKind kind);          // "Fatt. n. " / "Ric. n. "
QString SummaryArchiveExtension(SummaryKind kind);    // ".fat" / ".ric"
QString SummaryCaption(SummaryKind kind, SummaryPeriod period);
// The period title before any scan ("Fatture emesse nel mese.").
QString SummaryInitialTitle(SummaryKind kind, SummaryPeriod period);
// The period title of a scan: `selection` is the chosen item trimmed and lower-cased
// (ignored for the year).
QString SummaryTitle(SummaryKind kind, SummaryPeriod period, const QString &selection, const QString &year);
QString SummaryCountText(SummaryKind kind, int count);
// The items of the month or quarter choice ("GENNAIO" ... / "GENNAIO, FEBBRAIO, MARZO" ...).
QStringList SummaryChoices(SummaryPeriod period);
// The name a month or quarter window gives the month digits "01" ... "12" ("marzo" /
// "gennaio, febbraio, marzo"); any other text comes back as it is.
QString PeriodName(SummaryPeriod period, const QString &month);

// Sums in the order of the totals block: taxable, tax, exempt, document total.
enum SummaryTotal { TotImponibile, TotImposta, TotEsente, TotFattura };
using SummarySums = std::array<double, 4>;

struct SummaryScan {
    enum class Outcome {
        Complete,
        BadTotal,       // a listed document's stored total is not a number: the scan stopped there
        AccessFailure,  // the archive could not be opened, created or read
    };
    Outcome outcome = Outcome::Complete;
    LineStore lines{false};   // in archive order; after a bad total the faulty document is the last
    SummarySums sums{};       // running sums up to where the scan stopped
    bool dated = false;       // a record with a date was seen: the title names the selection
    QString badNumber;        // number and date of the document whose total did not convert
    QString badDate;
};

// Reads the archive at `path` (created empty when missing) from the first record to the last.
// A document counts when its trimmed date, read by fixed positions (month = characters 4-5,
// year = 7-10), names `selection` (the item as listed, any case, for the month and quarter)
// and `year`; an empty date never counts. Never throws.
SummaryScan ScanSummary(const QString &path, SummaryKind kind, SummaryPeriod period, const QString &selection,
                        const QString &year);

// A sum as the totals show it: through its 15-digit text, rounded to 4 decimals, at least two
// decimals, after "€ " (0,1 + 0,2 -> "€ 0,30").
QString SummaryAmountText(double sum);
// A running sum as text (general number format).
QString RunningSumText(double sum);

} // namespace orb
