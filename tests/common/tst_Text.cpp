/*
 * Table-driven tests for the text helpers: slicing with one-based TextMid positions, PadCut, the
 * digit check, Trim, ASCII-only case changes and the list ordering ListCompare and ListLess. Each
 * data function calls the helper while building the row, and the matching test function only
 * compares the stored result with the expected value. QTEST_APPLESS_MAIN runs it without any
 * application object.
 */
#include "common/Text.h"

#include <QTest>

using namespace orb;

class TestText : public QObject {
    Q_OBJECT
private slots:
    void slices_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left") << TextLeft("Sondrio", 3) << "Son";
        QTest::newRow("left longer than text") << TextLeft("ab", 5) << "ab";
        QTest::newRow("left zero") << TextLeft("ab", 0) << "";
        QTest::newRow("left negative") << TextLeft("ab", -1) << "";
        // TextMid counts from 1: position 3 of "Sondrio" with count 2 is "nd".
        QTest::newRow("mid") << TextMid("Sondrio", 3, 2) << "nd";
        QTest::newRow("mid from first") << TextMid("Sondrio", 1, 3) << "Son";
        // From position 6 only "io" is left, so the count of 5 is cut at the end of the text.
        QTest::newRow("mid runs out") << TextMid("Sondrio", 6, 5) << "io";
        QTest::newRow("mid last") << TextMid("Sondrio", 7, 1) << "o";
        // A start one past the last character gives an empty text, not an error.
        QTest::newRow("mid past end") << TextMid("Sondrio", 8, 1) << "";
        QTest::newRow("mid zero count") << TextMid("Sondrio", 2, 0) << "";
        QTest::newRow("right") << TextRight("abc", 2) << "bc";
        QTest::newRow("right longer than text") << TextRight("abc", 5) << "abc";
        QTest::newRow("right zero") << TextRight("abc", 0) << "";
        // PadCut returns exactly n characters, padding with blanks or cutting at the right.
        QTest::newRow("padcut pads") << PadCut("ab", 4) << "ab  ";
        QTest::newRow("padcut cuts") << PadCut("abcdef", 4) << "abcd";
        QTest::newRow("padcut exact") << PadCut("abcd", 4) << "abcd";
        QTest::newRow("padcut empty") << PadCut("", 3) << "   ";
        QTest::newRow("padcut zero") << PadCut("ab", 0) << "";
    }
    void slices() {
        QFETCH(QString, result);
        QFETCH(QString, expected);
        QCOMPARE(result, expected);
    }

    void isAllDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        // An empty text counts as all digits.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("all ten") << "0123456789" << true;
        QTest::newRow("leading blank") << " 1" << false;
        QTest::newRow("letter") << "12a" << false;
        QTest::newRow("comma") << "1,5" << false;
        // Only ASCII 0 to 9 count; digits of other scripts and superscripts do not, even though
        // Unicode treats them as numeric.
        QTest::newRow("other script digit") << QString::fromUtf8("1\u0662") << false;
        QTest::newRow("superscript") << QString::fromUtf8("\u00B2") << false;
    }
    void isAllDigits() {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(IsAllDigits(text), digits);
    }

    void trimAndCase_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // Trim drops characters with codes up to 32 at both ends, tabs, controls, CR and LF
        // included, and keeps code 33 and the no-break space.
        QTest::newRow("trim controls and blanks")
            << Trim(QString::fromLatin1(" \t\x01" "ab c" "\x1f\r\n ")) << "ab c";
        QTest::newRow("trim keeps inner") << Trim("a  b") << "a  b";
        QTest::newRow("trim all blank") << Trim(" \t ") << "";
        QTest::newRow("trim keeps no-break space") << Trim(QString::fromUtf8("\u00A0x\u00A0"))
                                                   << QString::fromUtf8("\u00A0x\u00A0");
        QTest::newRow("trim keeps code 33") << Trim("!x!") << "!x!";
        // Only a to z and A to Z change case; accented letters, ß and the punctuation right next
        // to the letter ranges stay as they are.
        QTest::newRow("upper ascii only") << AsciiUpper(QString::fromUtf8("àbz{ß"))
                                          << QString::fromUtf8("àBZ{ß");
        QTest::newRow("lower ascii only") << AsciiLower(QString::fromUtf8("ÀBZ@[Ü"))
                                          << QString::fromUtf8("Àbz@[Ü");
        QTest::newRow("trim upper") << TrimUpper(" mi\t") << "MI";
        // TrimUpper trims first and then upper-cases ASCII letters only, so è stays lower case.
        QTest::newRow("trim upper accented") << TrimUpper(QString::fromUtf8(" è ")) << QString::fromUtf8("è");
    }
    void trimAndCase() {
        QFETCH(QString, result);
        QFETCH(QString, expected);
        QCOMPARE(result, expected);
    }

    void listCompare_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("case ignored") << "abc" << "ABC" << 0;
        QTest::newRow("case ignored, differs later") << "abc" << "ABD" << -1;
        QTest::newRow("prefix first") << "ab" << "abc" << -1;
        QTest::newRow("Z after a") << "Z" << "a" << 1;
        // Letters compare as capitals: "_" (95) comes after every letter.
        QTest::newRow("underscore after letters") << "_" << "a" << 1;
        // Letters outside ASCII compare by code point: é (233) sorts after f.
        QTest::newRow("accented by code point") << QString::fromUtf8("é") << "f" << 1;
        // È (200) and è (232) are not folded, so the capital comes first.
        QTest::newRow("accented case counts") << QString::fromUtf8("È") << QString::fromUtf8("è") << -1;
        // A leading blank (32) sorts before any letter.
        QTest::newRow("blank first") << " b" << "a" << -1;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void listCompare() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        // Each row is also checked reversed and through ListLess, so ListCompare must return
        // exactly -1, 0 or 1, flip its sign when the arguments swap, and agree with ListLess.
        QCOMPARE(ListCompare(a, b), order);
        QCOMPARE(ListCompare(b, a), -order);
        QCOMPARE(ListLess(a, b), order < 0);
    }
};

QTEST_APPLESS_MAIN(TestText)
#include "tst_Text.moc"
