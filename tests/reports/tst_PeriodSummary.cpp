/*
 * Tests the period summary: the fixed-column list line for a document, which documents a month,
 * quarter or year selection lists from a year's archive, the sums and outcomes of a scan, and the
 * texts of the summary window. Archives are written as totalled documents into the services'
 * folder and scanned with ScanSummary, which reports an outcome, the list lines, the four sums and
 * whether any date was seen. Amount formatting and window captions, titles and choices are checked
 * as pure functions.
 */
#include "DocumentArchives.h"
#include "common/ListWindow.h"
#include "documents/DocumentListLine.h"
#include "reports/PeriodSummary.h"

#include <QFileInfo>
#include <QTest>

using namespace orb;
using orbtest::TotalledDocument;
using Outcome = SummaryScan::Outcome;

// Lets SummaryPeriod be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(orb::SummaryPeriod)

class TestPeriodSummary : public QObject {
    Q_OBJECT

private slots:
    void documentLine() {
        const QByteArray d = TotalledDocument({{"NumFatt", "12"},
                                       {"Data", "05/03/2014"},
                                       {"Cliente", "Rossi Mario e figli, riparazioni e assistenza"},
                                       {"IvaCliente", "01234567890123"},
                                       {"Riferimenti", "ordine 7"},
                                       {"TotFattura", "122,00"}});
        const RecordView r(Record(DocumentLayout(), d));
        const QString invoice = DocumentListLine(r, kInvoiceLinePrefix);
        // The expected line shows the fixed layout: number and date padded to 34 characters,
        // customer cut to 35, VAT number to 11 digits, reference padded to 40.
        QCOMPARE(invoice, "Fatt. n. 12 del 05/03/2014" + QString(8, ' ') +
                              "  Cliente: Rossi Mario e figli, riparazioni e " +
                              "  P.I. 01234567890" +
                              "  Rif. ordine 7" + QString(32, ' ') +
                              "  TOTALE: 122,00");
        // Adding up the columns, 34 + 11 + 35 + 7 + 11 + 7 + 40 + 10, puts the invoice total at
        // column 155.
        QCOMPARE(invoice.indexOf("122,00"), 155);
        // The receipt prefix is one character shorter, so its total starts at column 154.
        QCOMPARE(DocumentListLine(r, kReceiptLinePrefix).indexOf("122,00"), 154);
    }

    // Which summaries list a document, by its stored date, in the archive of 2014.
    void periodOfADate_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<SummaryPeriod>("period");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<bool>("listed");
        const auto M = SummaryPeriod::Month, Q = SummaryPeriod::Quarter, Y = SummaryPeriod::Year;
        const QString q1 = "GENNAIO, FEBBRAIO, MARZO", q2 = "APRILE, MAGGIO, GIUGNO";
        QTest::newRow("march: month") << "05/03/2014" << M << "MARZO" << true;
        QTest::newRow("march: other month") << "05/03/2014" << M << "APRILE" << false;
        QTest::newRow("march: first quarter") << "05/03/2014" << Q << q1 << true;
        QTest::newRow("march: second quarter") << "05/03/2014" << Q << q2 << false;
        QTest::newRow("march: year") << "05/03/2014" << Y << "" << true;
        // The selection is matched ignoring case and surrounding blanks.
        QTest::newRow("selection any case, blanks") << "05/03/2014" << M << " marzo " << true;
        QTest::newRow("december: fourth quarter") << "31/12/2014" << Q << "OTTOBRE, NOVEMBRE, DICEMBRE" << true;
        QTest::newRow("other year: month") << "05/03/2013" << M << "MARZO" << false;
        QTest::newRow("other year: quarter") << "05/03/2013" << Q << q1 << false;
        QTest::newRow("other year: year") << "05/03/2013" << Y << "" << false;
        // Dates with one-digit day and month are never listed, whatever the period.
        QTest::newRow("short date: month") << "5/3/2014" << M << "MARZO" << false;
        QTest::newRow("short date: quarter") << "5/3/2014" << Q << q1 << false;
        QTest::newRow("short date: year") << "5/3/2014" << Y << "" << false;
        QTest::newRow("two-digit year") << "05/03/14" << Y << "" << false;
        QTest::newRow("other separators") << "05.03.2014" << M << "MARZO" << true;
        QTest::newRow("month 13") << "05/13/2014" << Q << q1 << false;
        // Text after the date does not stop a match.
        QTest::newRow("time after the date") << "05/03/2014 10:30" << M << "MARZO" << true;
        QTest::newRow("letters in the month") << "05/è3/2014" << M << "MARZO" << false;
        QTest::newRow("no date: year") << "" << Y << "" << false;
    }
    void periodOfADate() {
        QFETCH(QString, date);
        QFETCH(SummaryPeriod, period);
        QFETCH(QString, selection);
        QFETCH(bool, listed);
        orbtest::ServicesGuard s;
        const QString path = s->file("2014.fat");
        orbtest::WriteDocuments(path, {TotalledDocument({{"NumFatt", "1"}, {"Data", date}, {"TotImponibile", "100"},
                                                 {"TotImposta", "22"}, {"TotEsente", "3,5"}, {"TotFattura", "125,5"}})});
        // The year is passed with blanks around it, so it is trimmed before comparing with the
        // stored dates.
        const SummaryScan scan = ScanSummary(path, SummaryKind::Invoices, period, selection, " 2014 ");
        QCOMPARE(scan.outcome, Outcome::Complete);
        QCOMPARE(scan.lines.size(), listed ? 1 : 0);
        // SummarySums lists the taxable, tax, exempt and invoice totals in that order, matching
        // the stored fields.
        const SummarySums expected = listed ? SummarySums{100, 22, 3.5, 125.5} : SummarySums{};
        QCOMPARE(scan.sums, expected);
        // Any date names the selection in the title, listed or not; an empty one does not.
        QCOMPARE(scan.dated, !date.isEmpty());
    }

    void sumsInArchiveOrder() {
        orbtest::ServicesGuard s;
        const QString path = s->file("2014.ric");
        orbtest::WriteDocuments(path, {TotalledDocument({{"NumFatt", "2"}, {"Data", "01/05/2014"}, {"TotFattura", "0,10"}}),
                                       TotalledDocument({{"NumFatt", "9"}, {"Data", "01/06/2014"}}),
                                       TotalledDocument({{"NumFatt", "1"}, {"Data", "31/05/2014"}, {"TotFattura", "0,20"},
                                                 {"TotEsente", "0,20"}})});
        // The June document falls outside May and is left out of the lines and sums.
        const SummaryScan scan = ScanSummary(path, SummaryKind::Receipts, SummaryPeriod::Month, "MAGGIO", "2014");
        QCOMPARE(scan.outcome, Outcome::Complete);
        QCOMPARE(scan.lines.size(), 2);
        // Lines follow archive order, not document number, so number 2 comes before number 1.
        QVERIFY(scan.lines[0].startsWith("Ric. n. 2 del 01/05/2014"));
        QVERIFY(scan.lines[1].startsWith("Ric. n. 1 del 31/05/2014"));
        // 0,10 plus 0,20 shows as € 0,30, with no floating-point noise.
        QCOMPARE(SummaryAmountText(scan.sums[TotFattura]), QString("€ 0,30"));
        QCOMPARE(SummaryAmountText(scan.sums[TotEsente]), QString("€ 0,20"));
        QCOMPARE(SummaryAmountText(scan.sums[TotImponibile]), QString("€ 0,00"));
    }

    void emptyOrMissingArchive() {
        orbtest::ServicesGuard s;
        const QString path = s->file("2015.fat");
        const SummaryScan scan = ScanSummary(path, SummaryKind::Invoices, SummaryPeriod::Year, "", "2015");
        QCOMPARE(scan.outcome, Outcome::Complete);
        QVERIFY(scan.lines.isEmpty());
        QVERIFY(!scan.dated);
        QCOMPARE(SummaryAmountText(scan.sums[TotFattura]), QString("€ 0,00"));
        // Scanning a missing archive creates it as an empty file, and the outcome stays Complete.
        QVERIFY(QFileInfo(path).isFile());
        // When the folder does not exist the file cannot be created, so the scan reports
        // AccessFailure.
        QCOMPARE(ScanSummary(s->file("missing/2015.fat"), SummaryKind::Invoices, SummaryPeriod::Year, "", "2015").outcome,
                 Outcome::AccessFailure);
    }

    void badTotalStopsTheScan_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty total") << "TotFattura" << "";
        // A point used as the decimal separator counts as a bad total, like empty text or letters.
        QTest::newRow("point for comma") << "TotImposta" << "12.50";
        QTest::newRow("letters") << "TotImponibile" << "dieci";
    }
    void badTotalStopsTheScan() {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        orbtest::ServicesGuard s;
        const QString path = s->file("2014.fat");
        orbtest::WriteDocuments(path, {TotalledDocument({{"NumFatt", "1"}, {"Data", "01/01/2014"}, {"TotFattura", "10"}}),
                                       TotalledDocument({{"NumFatt", "2"}, {"Data", "02/01/2014"}, {field, stored}}),
                                       TotalledDocument({{"NumFatt", "3"}, {"Data", "03/01/2014"}, {"TotFattura", "10"}})});
        // The bad document sits in the middle, so the scan must stop on it rather than skip it.
        const SummaryScan scan = ScanSummary(path, SummaryKind::Invoices, SummaryPeriod::Year, "", "2014");
        QCOMPARE(scan.outcome, Outcome::BadTotal);
        // Two lines are collected before the scan stops, and the failing document's number and
        // date are kept for reporting.
        QCOMPARE(scan.lines.size(), 2);
        QCOMPARE(scan.badNumber, QString("2"));
        QCOMPARE(scan.badDate, QString("02/01/2014"));
    }

    void amountText_data() {
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 1000.0 << "€ 1000,00";
        QTest::newRow("one decimal") << 12.5 << "€ 12,50";
        QTest::newRow("binary noise") << 0.1 + 0.2 << "€ 0,30";
        // Up to four decimals are shown, rounding half up, while at least two are always printed.
        QTest::newRow("four decimals, half up") << 0.12345 << "€ 0,1235";
        // The minus sign follows the euro sign.
        QTest::newRow("negative") << -7.25 << "€ -7,25";
        QTest::newRow("zero") << 0.0 << "€ 0,00";
    }
    void amountText() {
        QFETCH(double, sum);
        QFETCH(QString, text);
        QCOMPARE(SummaryAmountText(sum), text);
    }

    void windowTexts() {
        QCOMPARE(SummaryCaption(SummaryKind::Receipts, SummaryPeriod::Quarter),
                 QString(" Orbisan - Riepilogo trimestrale ricevute emesse"));
        QCOMPARE(SummaryInitialTitle(SummaryKind::Invoices, SummaryPeriod::Year),
                 QString("Fatture emesse nell'anno solare."));
        // The selection is put into the title as given, lower case included, followed by the year.
        QCOMPARE(SummaryTitle(SummaryKind::Receipts, SummaryPeriod::Quarter, "luglio, agosto, settembre", "2014"),
                 QString("Ricevute emesse nel trimestre di luglio, agosto, settembre 2014"));
        QCOMPARE(SummaryTitle(SummaryKind::Invoices, SummaryPeriod::Year, "", "2014"),
                 QString("Fatture emesse nell'anno 2014"));
        // The count text is not inflected for one document.
        QCOMPARE(SummaryCountText(SummaryKind::Receipts, 1), QString("Il presente riepilogo contiene 1 ricevute."));
        QCOMPARE(SummaryChoices(SummaryPeriod::Month).size(), 12);
        // Months are listed in upper case, January first, so index 8 is September.
        QCOMPARE(SummaryChoices(SummaryPeriod::Month).at(8), QString("SETTEMBRE"));
        QCOMPARE(SummaryChoices(SummaryPeriod::Quarter).at(1), QString("APRILE, MAGGIO, GIUGNO"));
    }
};

QTEST_MAIN(TestPeriodSummary)
#include "tst_PeriodSummary.moc"
