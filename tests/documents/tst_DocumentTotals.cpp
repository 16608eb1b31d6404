#include "documents/DocumentTotals.h"

#include <QTest>

using namespace orb;

namespace {

// A row as "quantity|price|discount|E|amount before": E marks an exempt row; what is left
// out is empty.
DocumentRowTexts row(const QString &line) {
    const QStringList p = line.split(QLatin1Char('|'));
    auto part = [&](int i) { return i < p.size() ? p[i] : QString(); };
    return {part(0), part(1), part(2), part(4), part(3) == QLatin1String("E")};
}

// Rows from 01 on; the rest blank, with the blank amounts a cleared document shows.
DocumentTotalsTexts document(const QStringList &rows, const QString &vatRate) {
    DocumentTotalsTexts t;
    for (int i = 0; i < rows.size(); ++i)
        t.rows[i] = row(rows[i]);
    t.vatRate = vatRate;
    return t;
}

QStringList totalsOf(const DocumentTotalsTexts &t) { return {t.taxable, t.vat, t.withVat, t.exempt, t.total}; }

const QStringList kZeroTotals{"0,00", "0,00", "0,00", "0,00", "0,00"};

} // namespace

class TestDocumentTotals : public QObject {
    Q_OBJECT
private slots:
    // One row on its own: the texts of its fields after the computation.
    void rowAmount_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("newQuantity");
        QTest::addColumn<QString>("newPrice");
        QTest::addColumn<QString>("amount");
        QTest::newRow("2 x 10") << "2" << "10" << "" << "2" << "10" << "20,00";
        QTest::newRow("15%") << "1" << "12" << "15" << "1" << "12" << "10,20";
        QTest::newRow("12,5%") << "2" << "10" << "12,5" << "2" << "10" << "17,50";
        QTest::newRow("3 x 1,5 10%") << "3" << "1,5" << "10" << "3" << "1,5" << "4,05";
        QTest::newRow("four decimals") << "2" << "1,23456" << "" << "2" << "1,23456" << "2,4691";
        QTest::newRow("fifth decimal up") << "1" << "0,12345" << "" << "1" << "0,12345" << "0,1235";
        QTest::newRow("3 x 10,50 10%") << "3" << "10,50" << "10" << "3" << "10,50" << "28,35";
        // The double products lie just below the decimal half; extended rounding keeps them
        // there (double rounding or decimal arithmetic would give 2,0001 and 2846,5308).
        QTest::newRow("just below 2,00005") << "0,5" << "4,0001" << "" << "0,5" << "4,0001" << "2,00";
        QTest::newRow("just below 2846,53075") << "4" << "813,2945" << "12,5" << "4" << "813,2945" << "2846,5307";
        // Rounded from the 15-digit text of the amount (0,00225), not from its double
        // (0,0022500000000000003).
        QTest::newRow("amount read back") << "1" << "0,0025" << "10" << "1" << "0,0025" << "0,0022";
        QTest::newRow("quantity only") << "3" << "" << "" << "3" << "0,00" << "0,00";
        QTest::newRow("price only") << "" << "12,5" << "" << "1" << "12,5" << "12,50";
        QTest::newRow("blank price, blank discount") << "  " << "12" << "  " << "1" << "12" << "12,00";
        QTest::newRow("zero quantity") << "0" << "8" << "" << "0" << "8" << "0,00";
        QTest::newRow("full discount") << "2" << "8" << "100" << "2" << "8" << "0,00";
        // Negative amounts round like their absolute value.
        QTest::newRow("discount over 100") << "1" << "10" << "150" << "1" << "10" << "-5,00";
        QTest::newRow("negative fifth decimal") << "-1" << "1,23456" << "" << "-1" << "1,23456" << "-1,2346";
        QTest::newRow("blanks around kept") << " 2 " << " 10 " << " 5 " << " 2 " << " 10 " << "19,00";
        QTest::newRow("trailing comma") << "2" << "1," << "" << "2" << "1," << "2,00";
        QTest::newRow("leading comma") << "2" << ",5" << "" << "2" << ",5" << "1,00";
        QTest::newRow("lone comma") << "2" << "," << "" << "2" << "," << "0,00";
    }
    void rowAmount() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(QString, newQuantity);
        QFETCH(QString, newPrice);
        QFETCH(QString, amount);
        DocumentTotalsTexts in;
        in.rows[16] = {quantity, price, discount, QStringLiteral("9,99"), false};
        in.vatRate = QStringLiteral("22");
        const DocumentTotalsResult r = ComputeDocumentTotals(in);
        QVERIFY2(r.ok(), qPrintable(r.control));
        const DocumentRowTexts &out = r.texts.rows[16];
        QCOMPARE(out.quantity, newQuantity);
        QCOMPARE(out.price, newPrice);
        QCOMPARE(out.discount, discount);
        QCOMPARE(out.amount, amount);
    }

    void totals_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("vatRate");
        QTest::addColumn<QString>("newVatRate");
        QTest::addColumn<QStringList>("totals"); // taxable, VAT, with VAT, exempt, total
        QTest::newRow("typical") << QStringList{"3|10,50|10"} << "22" << "22"
                                 << QStringList{"28,35", "6,24", "34,59", "0,00", "34,59"};
        QTest::newRow("exempt and quantity-only rows")
            << QStringList{"3|10,50|10", "|5||E", "2"} << "22" << "22"
            << QStringList{"28,35", "6,24", "34,59", "5,00", "39,59"};
        QTest::newRow("nothing, blank rate") << QStringList{"||||0,00"} << " " << "0" << kZeroTotals;
        QTest::newRow("100 at 22") << QStringList{"1|100,00"} << "22" << "22"
                                   << QStringList{"100,00", "22,00", "122,00", "0,00", "122,00"};
        QTest::newRow("all exempt") << QStringList{"1|50||E", "1|25,50||E"} << "22" << "22"
                                    << QStringList{"0,00", "0,00", "0,00", "75,50", "75,50"};
        QTest::newRow("blank rate with 100") << QStringList{"1|100"} << "" << "0"
                                             << QStringList{"100,00", "0,00", "100,00", "0,00", "100,00"};
        // Each total rounded on its own: the shown parts add up to 12,20.
        QTest::newRow("separate rounding") << QStringList{"1|10,0045"} << "22" << "22"
                                           << QStringList{"10,00", "2,20", "12,21", "0,00", "12,21"};
        // Halves of the decimal value fall where the double nearest to it lies.
        QTest::newRow("1,005") << QStringList{"1|1,005"} << "0" << "0"
                               << QStringList{"1,00", "0,00", "1,00", "0,00", "1,00"};
        QTest::newRow("2,675") << QStringList{"1|2,675"} << "0" << "0"
                               << QStringList{"2,67", "0,00", "2,67", "0,00", "2,67"};
        QTest::newRow("1,015 exempt") << QStringList{"1|1,015||E"} << "0" << "0"
                                      << QStringList{"0,00", "0,00", "0,00", "1,01", "1,01"};
        QTest::newRow("0,125") << QStringList{"1|0,125"} << "0" << "0"
                               << QStringList{"0,13", "0,00", "0,13", "0,00", "0,13"};
        QTest::newRow("0,005") << QStringList{"1|0,005"} << "0" << "0"
                               << QStringList{"0,01", "0,00", "0,01", "0,00", "0,01"};
        // The taxable total is rounded from the 15-digit text of its sum (0,025), the
        // VAT-inclusive and document totals from the sum itself (0,024999999999999998).
        QTest::newRow("sum read back") << QStringList{"1|0,0001", "1|0,0249"} << "0" << "0"
                                       << QStringList{"0,03", "0,00", "0,02", "0,00", "0,02"};
        // A skipped row counts with the amount its label shows.
        QTest::newRow("skipped row's label") << QStringList{"1|10", "|| 5 ||7,5"} << "10" << "10"
                                             << QStringList{"17,50", "1,75", "19,25", "0,00", "19,25"};
        QTest::newRow("negative total") << QStringList{"1|10|150", "1|2||E"} << "22" << "22"
                                        << QStringList{"-5,00", "-1,10", "-6,10", "2,00", "-4,10"};
    }
    void totals() {
        QFETCH(QStringList, rows);
        QFETCH(QString, vatRate);
        QFETCH(QString, newVatRate);
        QFETCH(QStringList, totals);
        const DocumentTotalsResult r = ComputeDocumentTotals(document(rows, vatRate));
        QVERIFY2(r.ok(), qPrintable(r.control));
        QCOMPARE(totalsOf(r.texts), totals);
        QCOMPARE(r.texts.vatRate, newVatRate);
    }

    // The first text that does not convert ends the computation and is named.
    void notANumber_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("vatRate");
        QTest::addColumn<QString>("control");
        QTest::newRow("price with a point") << QStringList{"1|2", "2|1.5"} << "22" << "txtPrezzo02";
        QTest::newRow("two commas in a price") << QStringList{"1|1,2,3"} << "22" << "txtPrezzo01";
        QTest::newRow("blank inside a quantity") << QStringList{"1 2|5"} << "22" << "txtQuant01";
        QTest::newRow("discount read first") << QStringList{"x|y|z"} << "22" << "txtPercSconto01";
        QTest::newRow("price before quantity") << QStringList{"x|y"} << "22" << "txtPrezzo01";
        QTest::newRow("tab inside a price") << QStringList{"1|1\t5"} << "22" << "txtPrezzo01";
        QTest::newRow("stored amount") << QStringList{"1|2", "||||12.00"} << "22" << "txtImporto02";
        QTest::newRow("rate") << QStringList{"1|2"} << "2,2,2" << "txtPercIva";
        // The rate is read as it stands: a tab around it is not a blank the conversion skips.
        QTest::newRow("rate with a tab") << QStringList{"1|2"} << "22\t" << "txtPercIva";
        // 10^15 is written in exponent form, which does not read back once completed.
        QTest::newRow("amount of 1E15") << QStringList{"200000|5000000000"} << "22" << "txtImporto01";
    }
    void notANumber() {
        QFETCH(QStringList, rows);
        QFETCH(QString, vatRate);
        QFETCH(QString, control);
        const DocumentTotalsResult r = ComputeDocumentTotals(document(rows, vatRate));
        QCOMPARE(r.failure, TotalsFailure::NotANumber);
        QCOMPARE(r.control, control);
        QCOMPARE(totalsOf(r.texts), kZeroTotals);
    }

    // What a failing row leaves: earlier rows computed, its defaults written and its amount
    // as it was, later rows untouched, a blank rate still blank.
    void failureLeavesEarlierWork() {
        DocumentTotalsTexts in = document({"2|10||", "|1.5|||old", "|3|||later", "||||kept"}, "");
        in.taxable = QStringLiteral("x");
        const DocumentTotalsResult r = ComputeDocumentTotals(in);
        QCOMPARE(r.control, QStringLiteral("txtPrezzo02"));
        QCOMPARE(r.texts.rows[0].amount, QStringLiteral("20,00"));
        QCOMPARE(r.texts.rows[1].quantity, QStringLiteral("1"));
        QCOMPARE(r.texts.rows[1].price, QStringLiteral("1.5"));
        QCOMPARE(r.texts.rows[1].amount, QStringLiteral("old"));
        QCOMPARE(r.texts.rows[2].quantity, QString());
        QCOMPARE(r.texts.rows[2].amount, QStringLiteral("later"));
        QCOMPARE(r.texts.vatRate, QString());
        QCOMPARE(totalsOf(r.texts), kZeroTotals);

        // A failing rate keeps its text, the "0" of a blank one is never reached.
        const DocumentTotalsResult rate = ComputeDocumentTotals(document({"1|5"}, "2,2,2"));
        QCOMPARE(rate.texts.vatRate, QStringLiteral("2,2,2"));
        QCOMPARE(rate.texts.rows[0].amount, QStringLiteral("5,00"));
    }

    // Amounts and totals that their 10-character record fields would cut are refused, with
    // every text computed.
    void tooWide_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("row amount") << QStringList{"1|2", "999|99999999"} << "txtImporto02" << "99899999001,00";
        QTest::newRow("taxable") << QStringList{"1|9999999,99", "1|9999999,99"} << "txtTotImponibile" << "19999999,98";
        QTest::newRow("total only") << QStringList{"1|9999999,99", "1|9999999,99||E"} << "txtTotFattura" << "19999999,98";
    }
    void tooWide() {
        QFETCH(QStringList, rows);
        QFETCH(QString, control);
        QFETCH(QString, text);
        const DocumentTotalsResult r = ComputeDocumentTotals(document(rows, "0"));
        QCOMPARE(r.failure, TotalsFailure::TooWide);
        QCOMPARE(r.control, control);
        const QString shown = control == QLatin1String("txtImporto02") ? r.texts.rows[1].amount
                              : control == QLatin1String("txtTotFattura") ? r.texts.total
                                                                           : r.texts.taxable;
        QCOMPARE(shown, text);

        // Ten characters fit.
        QVERIFY(ComputeDocumentTotals(document({"1|9999999,99"}, "0")).ok());
    }
};

QTEST_APPLESS_MAIN(TestDocumentTotals)
#include "tst_DocumentTotals.moc"
