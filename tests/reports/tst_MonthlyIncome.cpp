/*
 * Tests how a document's date is mapped to a month of a given year and how totals are summed per
 * month. IncomeMonth is checked on both text and stored bytes, then MonthlyIncome is fed date and
 * total pairs directly. The archive scan is run on records written with a four-field layout, on a
 * missing archive, which gets created empty, and on archives that cannot be read. Bad totals in a
 * counted month throw instead of being skipped.
 */
#include "TestSupport.h"
#include "common/Archive.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "platform/Ansi.h"
#include "reports/MonthlyIncome.h"

#include <QFile>
#include <QTest>

using namespace orb;

namespace {

// A document record reduced to what the income reads, with something before each field.
const RecordLayout &documentLike() {
    // The field widths, 30, 20, 40 and 10, set the offsets the scan must read the date and total
    // from.
    static const RecordLayout layout{{"Numero", 30, ""}, {"Data", 20, ""}, {"Note", 40, ""}, {"TotFattura", 10, ""}};
    return layout;
}

QByteArray document(const QString &date, const QString &total) {
    // Only number, date and total are filled; the note field stays empty.
    Record r(documentLike());
    r.setText("Numero", "1/2014");
    r.setText("Data", date);
    r.setText("TotFattura", total);
    return r.bytes();
}

} // namespace

class TestMonthlyIncome : public QObject {
    Q_OBJECT
private slots:
    void month_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("month");
        QTest::newRow("March") << "05/03/2014" << 3;
        QTest::newRow("another year") << "05/03/2013" << 0;
        // Day and month must have two digits each, so "5/3/2014" matches no month.
        QTest::newRow("one-digit day and month") << "5/3/2014" << 0;
        QTest::newRow("two-digit year") << "01/02/14" << 0;
        // The separators are not checked; only the positions of month and year count.
        QTest::newRow("other separators") << "05.03.2014" << 3;
        // Surrounding blanks are trimmed before the positions are read.
        QTest::newRow("blanks around") << "  31/12/2014 " << 12;
        QTest::newRow("month 13") << "05/13/2014" << 0;
        QTest::newRow("month 00") << "05/00/2014" << 0;
        QTest::newRow("blank month") << "05/ 3/2014" << 0;
        QTest::newRow("empty") << "" << 0;
        // The day is never looked at, so letters there still give January.
        QTest::newRow("day not looked at") << "xx/01/2014" << 1;
        // Anything after the four-digit year is ignored.
        QTest::newRow("text after the year") << "05/03/2014 ore 10" << 3;
    }
    void month() {
        QFETCH(QString, date);
        QFETCH(int, month);
        QCOMPARE(IncomeMonth(date, "2014"), month);
        // The archive scan reads the stored bytes, trimmed as a record's field is.
        const QByteArray stored = AnsiEncode(Trim(date));
        QCOMPARE(IncomeMonth(QByteArrayView(stored), "2014"), month);
    }

    void sums() {
        MonthlyIncome income("2014");
        income.add("05/03/2014", "0,10");
        income.add("06/03/2014", "0,20");
        income.add("07/03/2014", "0,00");
        income.add("01/01/2014", "-5");
        income.add("01/01/2013", "not a number"); // another year: never read
        income.add("1/1/2014", "");             // no month: never read
        // Index 2 is March: 0,10 plus 0,20 is shown as 0 when rounded to whole units, while the
        // raw sum prints as 0,3.
        QCOMPARE(RoundedMonthText(income.sums()[2]), QString("0"));
        QCOMPARE(NumberToText(income.sums()[2]), QString("0,3"));
        // A negative total is summed like any other.
        QCOMPARE(income.sums()[0], -5.0);
        QCOMPARE(income.sums()[1], 0.0);
    }

    void badCountedTotal_data() {
        QTest::addColumn<QString>("total");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        // A point inside the number is rejected, so only plain amounts with a decimal comma are
        // accepted.
        QTest::newRow("thousands separator") << "1.234,50";
    }
    void badCountedTotal() {
        QFETCH(QString, total);
        MonthlyIncome income("2014");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, income.add("05/03/2014", total));
    }

    void scanArchive() {
        orbtest::ServicesGuard s;
        const QString path = s->file("2014.fat");
        // Four records written back to back, as the archive stores them.
        orbtest::writeFile(path, document("05/03/2014", "1234,50") + document("10/03/2014", "0,49") +
                                     document("05/03/2013", "99") + document("24/12/2014", "10"));
        const MonthlySums sums = ArchiveIncomeScan(documentLike())(path, "2014");
        // March sums 1234,50 and 0,49 to 1234.99, and the 2013 record is left out.
        QCOMPARE(sums[2], 1234.99);
        QCOMPARE(sums[11], 10.0);
        QCOMPARE(sums[0], 0.0);
    }

    void missingArchiveIsCreatedEmpty() {
        orbtest::ServicesGuard s;
        const QString path = s->file("2030.ric");
        const MonthlySums sums = ArchiveIncomeScan(documentLike())(path, "2030");
        // A missing archive yields all twelve months at zero and leaves an empty file behind.
        QCOMPARE(sums, MonthlySums{});
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile(path).size(), 0);
    }

    void scanFailures() {
        orbtest::ServicesGuard s;
        const QString path = s->file("2014.fat");
        orbtest::writeFile(path, document("05/03/2014", "10") + document("06/03/2014", "dieci"));
        // The second record's total is not a number, so the whole scan throws rather than
        // returning the first record's sum.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ArchiveIncomeScan(documentLike())(path, "2014"));
        // A folder that does not exist: the archive can be neither opened nor created.
        QVERIFY_THROWS_EXCEPTION(ArchiveAccessError,
                                 ArchiveIncomeScan(documentLike())(s->file("nessuna/2014.fat"), "2014"));
    }
};

QTEST_MAIN(TestMonthlyIncome)
#include "tst_MonthlyIncome.moc"
