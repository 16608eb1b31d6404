/*
 * Checks the single-byte conversion between the Windows-1252 code page and Unicode text. Every one
 * of the 256 byte values must decode to one character and encode back to itself, and chosen bytes
 * must map to fixed code points. Text outside the page must encode to '?' and be reported as not
 * encodable. No application object is needed, so the tests run under the app-less main.
 */
#include "platform/Ansi.h"

#include <QTest>

using namespace orb;

class TestAnsi : public QObject {
    Q_OBJECT
private slots:
    // Decoding is one character per byte and lossless, so every byte comes back unchanged, the
    // five undefined ones included; the pointer-and-length overload must agree with the QByteArray
    // one.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = AnsiDecode(all);
        QCOMPARE(text.size(), 256);
        QVERIFY(AnsiCanEncode(text));
        QCOMPARE(AnsiEncode(text), all);
        QCOMPARE(AnsiDecode(all.constData(), int(all.size())), text);
    }

    void decode_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("code");
        QTest::newRow("nul") << 0x00 << 0x0000;
        QTest::newRow("A") << 0x41 << 0x0041;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("low quote") << 0x82 << 0x201A;
        QTest::newRow("ellipsis") << 0x85 << 0x2026;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("i grave") << 0xEC << 0x00EC;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
        // The five bytes that Windows-1252 leaves undefined become C1 controls.
        QTest::newRow("undefined 81") << 0x81 << 0x0081;
        QTest::newRow("undefined 8D") << 0x8D << 0x008D;
        QTest::newRow("undefined 8F") << 0x8F << 0x008F;
        QTest::newRow("undefined 90") << 0x90 << 0x0090;
        QTest::newRow("undefined 9D") << 0x9D << 0x009D;
    }
    void decode() {
        QFETCH(int, byte);
        QFETCH(int, code);
        // Each row decodes a single byte and expects exactly one UTF-16 unit.
        const QString s = AnsiDecode(QByteArray(1, char(byte)));
        QCOMPARE(s.size(), 1);
        QCOMPARE(int(s.at(0).unicode()), code);
    }

    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("encodable");
        QTest::newRow("Sì") << QString::fromUtf8("Sì") << QByteArray("S\xEC") << true;
        QTest::newRow("euro and quotes") << QString::fromUtf8("€ ‘x’") << QByteArray("\x80 \x91x\x92") << true;
        QTest::newRow("cyrillic") << QString::fromUtf8("aЖb") << QByteArray("a?b") << false;
        // U+0080 is not encodable even though it is a C1 control, because the page's byte 0x80
        // stands for the euro sign; it becomes '?'.
        QTest::newRow("C1 control of the euro byte") << QString(QChar(0x0080)) << QByteArray("?") << false;
        QTest::newRow("beyond Latin-1") << QString(QChar(0x0100)) << QByteArray("?") << false;
        // A character outside the basic plane gives a single '?', not one for each surrogate.
        QTest::newRow("surrogate pair is one character")
            << QString::fromUtf8("a\U0001F600b") << QByteArray("a?b") << false;
        // An unpaired surrogate becomes one '?', and the character after it is still encoded.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + u'x' << QByteArray("?x") << false;
        // Empty text encodes to nothing and counts as encodable.
        QTest::newRow("empty") << QString() << QByteArray() << true;
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, encodable);
        QCOMPARE(AnsiEncode(text), bytes);
        QCOMPARE(AnsiCanEncode(text), encodable);
    }
};

QTEST_APPLESS_MAIN(TestAnsi)
#include "tst_Ansi.moc"
