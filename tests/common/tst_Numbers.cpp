/*
 * Checks the number, date and text helpers against fixed tables and one random comparison. The
 * helpers read and write numbers with a comma as the decimal separator, round half away from zero
 * in extended precision, and shorten number text to fit a field. rowAmount chains them in the
 * order the document totals use, so each step's rounding feeds the next. Most slots pair a _data
 * table with a body that fetches one row and compares exactly, and textToNumberAsTheLibraryReadsIt
 * checks the reader against std::strtold on random texts.
 */
#include "common/Numbers.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <string>

// Lets QTest columns and QFETCH carry long double values, which the textToNumber and numberToText
// tables need.
Q_DECLARE_METATYPE(long double)

using namespace orb;

// The row amount of a document as the totals compute it: price times quantity less the
// discount percent, narrowed to double at each step, written as text, read back and rounded.
static QString rowAmount(const QString &quantity, const QString &price, const QString &discount) {
    // Each text must parse, because the optionals are dereferenced without a check.
    const long double p = *TextToNumber(price), q = *TextToNumber(quantity);
    const double d = double(*TextToNumber(discount));
    double amount = double(p * q);
    // The discount share is computed in long double and then narrowed, so with 2 × 10 at 12,5% the
    // amount is 20, the reduction 2,5 and the amount 17,5.
    const double reduction = double((static_cast<long double>(amount) * d) / 100);
    amount = double(static_cast<long double>(amount) - reduction);
    // The text round trip keeps only the 15 significant digits NumberToText writes, so the value
    // that is rounded next is the shown one.
    const double back = double(*TextToNumber(NumberToText(amount)));
    // Rounds to four decimals, then pads to at least two, so 17,5 becomes "17,50".
    return CompleteAmountText(NumberToText(RoundDecimals(back, 4)));
}

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Ties go away from zero (2,5 → 3, -2,5 → -3), but the exact stored double decides the case,
    // so doubles stored just below a tie round down.
    void roundDecimals_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("expected");
        // The double nearest to 2.675 lies below it; double arithmetic would give 2.68.
        QTest::newRow("2.675") << 2.675 << 2 << 2.67;
        QTest::newRow("-2.675") << -2.675 << 2 << -2.67;
        QTest::newRow("0.12345") << 0.12345 << 4 << 0.1235;
        QTest::newRow("2.5") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -3.0;
        QTest::newRow("-2.4") << -2.4 << 0 << -2.0;
        QTest::newRow("-1.23456") << -1.23456 << 4 << -1.2346;
        QTest::newRow("-3 unchanged") << -3.0 << 0 << -3.0;
        QTest::newRow("-30 unchanged") << -30.0 << 2 << -30.0;
        QTest::newRow("12 unchanged") << 12.0 << 4 << 12.0;
        QTest::newRow("123456.891256") << 123456.891256 << 4 << 123456.8913;
        // 0,00015 is stored slightly below the tie, so it rounds down to 0,0001.
        QTest::newRow("0.00015 below tie") << 0.00015 << 4 << 0.0001;
        QTest::newRow("0.00035 below tie") << 0.00035 << 4 << 0.0003;
        QTest::newRow("0.99995") << 0.99995 << 4 << 1.0;
        // A negative count rounds to whole units, like zero.
        QTest::newRow("12.5 n=-3") << 12.5 << -3 << 13.0;
        // Doubles just below a decimal half stay below it in extended precision.
        QTest::newRow("0.5*4.0001") << double(0.5L * 4.0001L) << 4 << 2.0;
        // The literal is the double just below 2846,53075, the same value the last rowAmount row
        // produces.
        QTest::newRow("2846.53075-") << 2846.5307499999998981 << 4 << 2846.5307;
    }
    void roundDecimals() {
        QFETCH(double, x);
        QFETCH(int, n);
        QFETCH(double, expected);
        QCOMPARE(RoundDecimals(x, n), expected);
    }

    // QCOMPARE treats -0.0 and 0.0 as equal, so signbit checks that negative values rounding to
    // zero give positive zero.
    void roundDecimalsNegativeCountAndZeroSign() {
        for (double x : {0.4, 0.5, -7.5, 123.456, -0.49})
            QCOMPARE(RoundDecimals(x, -3), RoundDecimals(x, 0));
        const double z = RoundDecimals(-0.00001, 4);
        QCOMPARE(z, 0.0);
        QVERIFY(!std::signbit(z));
        QVERIFY(!std::signbit(RoundDecimals(-0.4, 0)));
    }

    // Amounts are texts with a comma separator and at least two decimals, as rowAmount returns
    // them.
    void rowAmountsInExtendedPrecision_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("amount");
        QTest::newRow("plain") << "2" << "10" << "0" << "20,00";
        QTest::newRow("15%") << "1" << "12" << "15" << "10,20";
        QTest::newRow("12,5%") << "2" << "10" << "12,5" << "17,50";
        QTest::newRow("four decimals") << "2" << "1,23456" << "0" << "2,4691";
        // 0,5 × 4,0001 narrows to a double just below 2,00005, so four-decimal rounding gives 2
        // and the text is "2,00".
        QTest::newRow("just below 2,00005") << "0,5" << "4,0001" << "0" << "2,00";
        // 4 × 813,2945 = 3253,178, less 12,5% (406,64725) gives 2846,53075, which as a double lies
        // just below and rounds to 2846,5307.
        QTest::newRow("just below 2846,53075") << "4" << "813,2945" << "12,5" << "2846,5307";
    }
    void rowAmountsInExtendedPrecision() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(QString, amount);
        QCOMPARE(rowAmount(quantity, price, discount), amount);
    }

    // Accepted: optional sign, ASCII digits, at most one comma, an E or e exponent with optional
    // sign, and spaces but not tabs around. Refused: points, grouping, other digits and values
    // beyond the double range.
    void textToNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<long double>("value");
        QTest::newRow("integer") << "12" << true << 12.0L;
        QTest::newRow("decimal") << "12,5" << true << 12.5L;
        QTest::newRow("leading comma") << ",5" << true << 0.5L;
        QTest::newRow("trailing comma") << "5," << true << 5.0L;
        QTest::newRow("lone comma") << "," << true << 0.0L;
        QTest::newRow("leading zeros") << "007" << true << 7.0L;
        QTest::newRow("blanks around") << "  12  " << true << 12.0L;
        QTest::newRow("plus exponent") << "+1E3" << true << 1000.0L;
        QTest::newRow("negative") << "-2,45678" << true << -2.45678L;
        QTest::newRow("minus comma") << "-,5" << true << -0.5L;
        QTest::newRow("small exponent") << "1,5e-2" << true << 0.015L;
        // A zero mantissa gives zero whatever the exponent's size.
        QTest::newRow("zero huge exponent") << "0E999999999999999999999" << true << 0.0L;
        // Read to the nearest extended value, not to the nearest double.
        QTest::newRow("extended 0,1") << "0,1" << true << 0.1L;
        // The largest double is accepted, while 1,8E308 further down is refused.
        QTest::newRow("max double") << "1,7976931348623157E308" << true << 1.7976931348623157E308L;

        QTest::newRow("point") << "12.50" << false << 0.0L;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0L;
        QTest::newRow("thousands") << "1.000,5" << false << 0.0L;
        QTest::newRow("empty") << "" << false << 0.0L;
        QTest::newRow("blanks") << "   " << false << 0.0L;
        QTest::newRow("tab before") << "\t12" << false << 0.0L;
        QTest::newRow("tab after") << "12\t" << false << 0.0L;
        QTest::newRow("blank inside") << "1 2" << false << 0.0L;
        QTest::newRow("sign alone") << "-" << false << 0.0L;
        QTest::newRow("two signs") << "+-1" << false << 0.0L;
        QTest::newRow("exponent alone") << "E5" << false << 0.0L;
        QTest::newRow("exponent without digits") << "1E" << false << 0.0L;
        QTest::newRow("exponent sign only") << "1e+" << false << 0.0L;
        QTest::newRow("letters") << "12a" << false << 0.0L;
        QTest::newRow("other digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0L;
        QTest::newRow("beyond double") << "1,8E308" << false << 0.0L;
        QTest::newRow("far beyond") << "1E99999999999999999999" << false << 0.0L;
    }
    void textToNumber() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(long double, value);
        const auto r = TextToNumber(text);
        QCOMPARE(r.has_value(), ok);
        // The check is exact, and on failure the message shows the value read.
        if (ok)
            QVERIFY2(*r == value, qPrintable(NumberToText(*r)));
    }

    // Short numbers are read without the C library; every value must still be the one it
    // gives, to the last bit and the sign of zero, for digits, commas, signs and exponents
    // on both sides of the short form's limits, as texts and as stored bytes.
    void textToNumberAsTheLibraryReadsIt() {
        // The fixed seed makes the 200000 cases the same on every run.
        QRandomGenerator random(3);
        for (int k = 0; k < 200000; ++k) {
            QString digits;
            const int count = random.bounded(1, 24);
            for (int i = 0; i < count; ++i)
                digits += QChar(u'0' + (i == 0 && random.bounded(4) == 0 ? 0 : random.bounded(10)));
            // The comma may fall anywhere from before the first digit to after the last.
            const int comma = random.bounded(count + 1);
            const bool negative = random.bounded(3) == 0;
            // About one case in five gets an exponent between -40 and 40, and a drawn zero writes
            // none.
            const int exponent = random.bounded(5) == 0 ? random.bounded(-40, 41) : 0;
            // A comma after the last digit is written only for odd k, so both "5" and "5," forms
            // occur.
            QString text = (negative ? "-" : "") + digits.left(comma) + (comma < count || k % 2 ? "," : "") +
                           digits.mid(comma);
            if (exponent != 0)
                text += "E" + QString::number(exponent);
            // The reference shifts the comma into the exponent: "12,34E2" has count 4 and comma 2,
            // so it becomes "1234e0".
            const std::string reference = (negative ? "-" : "") + digits.toStdString() + "e" +
                                          std::to_string(exponent - (count - comma));
            const long double expected = std::strtold(reference.c_str(), nullptr);
            const auto read = TextToNumber(text);
            // The text holds only ASCII, so Latin-1 bytes feed the byte-view overload the same
            // characters.
            const QByteArray bytes = text.toLatin1();
            const auto readBytes = TextToNumber(QByteArrayView(bytes));
            QVERIFY2(read && readBytes, qPrintable(text));
            // The sign check catches texts such as "-0,0", which must read as negative zero.
            QVERIFY2(*read == expected && std::signbit(*read) == std::signbit(expected), qPrintable(text));
            QVERIFY2(*readBytes == expected && std::signbit(*readBytes) == std::signbit(expected), qPrintable(text));
        }
    }

    // Output has at most 15 significant digits with trailing zeros dropped. Fixed form is used
    // from 0,0001 up to below 1E15, and the exponent form is used otherwise. Negative zero prints
    // as "0".
    void numberToText_data() {
        QTest::addColumn<long double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("12") << 12.0L << "12";
        QTest::newRow("1.5") << 1.5L << "1,5";
        QTest::newRow("0.1235") << 0.1235L << "0,1235";
        QTest::newRow("123456.8") << 123456.8L << "123456,8";
        QTest::newRow("negative") << -2.4568L << "-2,4568";
        QTest::newRow("double 0.1+0.2") << static_cast<long double>(0.1 + 0.2) << "0,3";
        QTest::newRow("zero") << 0.0L << "0";
        QTest::newRow("negative zero") << -0.0L << "0";
        QTest::newRow("smallest fixed") << 0.0001L << "0,0001";
        QTest::newRow("5E-5") << 0.00005L << "5E-5";
        QTest::newRow("negative small") << -1.5e-7L << "-1,5E-7";
        // Rounding comes before the form is chosen, so this value reaches 0,0001 and prints in
        // fixed form.
        QTest::newRow("rounds up into fixed") << 0.00009999999999999999L << "0,0001";
        QTest::newRow("largest fixed") << 999999999999999.0L << "999999999999999";
        QTest::newRow("1E14 fixed") << 1e14L << "100000000000000";
        QTest::newRow("1E15") << 1e15L << "1E15";
        QTest::newRow("1,5E20") << 1.5e20L << "1,5E20";
        // Sixteen nines round to 15 digits as 1E16, which is past the fixed range.
        QTest::newRow("sixteen nines") << 9999999999999999.0L << "1E16";
        // Rounded to 15 digits this is 9999989999000000, so it is at least 1E15 and takes the
        // exponent form.
        QTest::newRow("long amount") << 9999989999000001.0L << "9,999989999E15";
        QTest::newRow("third") << 1.0L / 3 << "0,333333333333333";
        QTest::newRow("two thirds") << 2.0L / 3 << "0,666666666666667";
        QTest::newRow("fifteen digits") << 12.34567890123456789L << "12,3456789012346";
        // 18 digits first (…455), then 15: the sixteenth digit 5 rounds up.
        QTest::newRow("double rounding") << 1.234567890123454999L << "1,23456789012346";
    }
    void numberToText() {
        QFETCH(long double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberToText(value), text);
    }

    // Text is padded to two decimals and a leading comma gets a 0. More decimals are kept, and an
    // exponent form just gets ",00" appended.
    void completeAmountText_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << "" << "0,00";
        QTest::newRow("integer") << "12" << "12,00";
        QTest::newRow("one decimal") << "12,5" << "12,50";
        QTest::newRow("leading comma") << ",5" << "0,50";
        QTest::newRow("trailing comma") << "5," << "5,00";
        QTest::newRow("lone comma") << "," << "0,00";
        QTest::newRow("two decimals") << "12,34" << "12,34";
        QTest::newRow("four decimals") << "0,1235" << "0,1235";
        QTest::newRow("negative") << "-3" << "-3,00";
        QTest::newRow("exponent form") << "1E15" << "1E15,00";
    }
    void completeAmountText() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(CompleteAmountText(before), after);
    }

    // A number longer than its field is cut only where the cut reads back as the same
    // number: decimal zeros and the comma before them. "!" is a refusal.
    void fitNumberText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("kept");
        QTest::newRow("fits") << "-5" << 11 << "-5";
        // When the trimmed text fits, the text is returned as given, blanks included.
        QTest::newRow("fits once trimmed, kept as given") << "  12,50 " << 5 << "  12,50 ";
        QTest::newRow("decimal zeros") << " 12,5000 " << 4 << "12,5";
        QTest::newRow("the comma itself") << "1234567890,00" << 10 << "1234567890";
        QTest::newRow("no comma left dangling") << "123456789,00" << 10 << "123456789";
        // Only as many zeros are cut as the capacity needs, so "-1,0000000" keeps seven of them.
        QTest::newRow("negative") << "-1,000000000000" << 10 << "-1,0000000";
        QTest::newRow("no integer part") << ",000000" << 3 << ",00";
        QTest::newRow("long integer part") << "-99999999999" << 11 << "!";
        QTest::newRow("integer part one too long") << "12345678901,00" << 10 << "!";
        QTest::newRow("significant decimal") << "12,3000000000001" << 11 << "!";
        QTest::newRow("exponent form") << "-1,00000000000013E-6" << 11 << "!";
        // Zeros followed by an exponent are not trailing, so nothing can be cut.
        QTest::newRow("exponent after zeros") << "1,000E5" << 5 << "!";
        QTest::newRow("no number") << "1,2,300000000" << 5 << "!";
    }
    void fitNumberText() {
        QFETCH(QString, text);
        QFETCH(int, capacity);
        QFETCH(QString, kept);
        const std::optional<QString> r = FitNumberText(text, capacity);
        QCOMPARE(r.value_or("!"), kept);
        // Any shortened result must read back as the same number as the input.
        if (r && kept != text)
            QVERIFY(TextToNumber(*r) == TextToNumber(text));
    }

    // The article depends on the number: "gli" before 8, 11 and 80, and "i" before 10 and 250.
    void exceedsFieldWords() {
        QCOMPARE(ExceedsFieldWords(10), QString("supera i 10 caratteri che l'archivio può contenere"));
        QCOMPARE(ExceedsFieldWords(11), QString("supera gli 11 caratteri che l'archivio può contenere"));
        QCOMPARE(ExceedsFieldWords(8), QString("supera gli 8 caratteri che l'archivio può contenere"));
        QCOMPARE(ExceedsFieldWords(80), QString("supera gli 80 caratteri che l'archivio può contenere"));
        QCOMPARE(ExceedsFieldWords(250), QString("supera i 250 caratteri che l'archivio può contenere"));
    }

    // Dates print as two-digit day and month with a four-digit year, and an invalid date prints
    // empty. Times print as hh:mm:ss.
    void dateAndTimeTexts() {
        QCOMPARE(DateToText(QDate(2014, 3, 5)), QStringLiteral("05/03/2014"));
        QCOMPARE(DateToText(QDate(2026, 12, 31)), QStringLiteral("31/12/2026"));
        QCOMPARE(DateToText(QDate()), QString());
        QCOMPARE(TimeToText(QTime(9, 4, 5)), QStringLiteral("09:04:05"));
        QCOMPARE(TimeToText(QTime(23, 59, 0)), QStringLiteral("23:59:00"));
    }

    // Day and month may have one or two digits and the year must have four, with slashes only.
    // Spaces are allowed around but not tabs or trailing text, and the date must exist in the
    // calendar.
    void textToDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("leap day") << "29/02/2016" << QDate(2016, 2, 29);
        QTest::newRow("one-digit day and month") << "5/3/2014" << QDate(2014, 3, 5);
        QTest::newRow("blanks around") << " 05/03/2014 " << QDate(2014, 3, 5);
        QTest::newRow("far year") << "31/12/9999" << QDate(9999, 12, 31);

        QTest::newRow("no leap day") << "29/02/2015" << QDate();
        QTest::newRow("31 April") << "31/04/2014" << QDate();
        QTest::newRow("empty") << "" << QDate();
        QTest::newRow("day zero") << "00/01/2014" << QDate();
        QTest::newRow("month 13") << "05/13/2014" << QDate();
        QTest::newRow("year zero") << "01/01/0000" << QDate();
        QTest::newRow("dashes") << "05-03-2014" << QDate();
        QTest::newRow("two-digit year") << "05/03/14" << QDate();
        QTest::newRow("five-digit year") << "05/03/20145" << QDate();
        QTest::newRow("three-digit day") << "005/03/2014" << QDate();
        QTest::newRow("blank inside") << "05 /03/2014" << QDate();
        QTest::newRow("tab before") << "\t05/03/2014" << QDate();
        QTest::newRow("trailing text") << "05/03/2014x" << QDate();
        QTest::newRow("time after") << "05/03/2014 10:00" << QDate();
    }
    void textToDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto r = TextToDate(text);
        QCOMPARE(r.has_value(), date.isValid());
        // IsValidDate must agree with TextToDate on every row.
        QCOMPARE(IsValidDate(text), date.isValid());
        if (r)
            QCOMPARE(*r, date);
    }
};

// No application object is created, since none of these helpers needs one.
QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_Numbers.moc"
