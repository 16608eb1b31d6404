/*
 * Covers the password helpers. ScrambleText and UnscrambleText turn text into upper-case hex pairs
 * and back. NormalisePassword trims and upper-cases ASCII letters, and HashPassword makes salted
 * argon2id strings. VerifyPassword checks typed text against either a hash or a stored scrambled
 * value. The stored password is read and written through the test services' program folder, and
 * timing checks make sure a hash with unexpected parameters is refused before any hashing work.
 */
#include "FakeServices.h"
#include "common/Crypt.h"
#include "common/Text.h"
#include "platform/IniFile.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <sodium.h>

using namespace orb;

class TestCrypt : public QObject {
    Q_OBJECT
private slots:
    // The known values fix the output: two hex digits per character and nothing for empty text.
    void scrambleKnownValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scrambled");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("one character") << "A" << "4B";
        QTest::newRow("key follows the scrambled byte") << "AB" << "4BB3";
        QTest::newRow("first-access password") << "BROMFELQUINTAR" << "48427D6421ADB01811F62BCAACFA";
        // Only the low 8 bits of a code count: U+0141 scrambles like "A".
        QTest::newRow("low byte only") << QString(QChar(0x0141)) << "4B";
    }
    void scrambleKnownValues() {
        QFETCH(QString, text);
        QFETCH(QString, scrambled);
        QCOMPARE(ScrambleText(text), scrambled);
        // The round trip is checked only when the first code is below 256, since scrambling drops
        // the high byte and it cannot come back.
        if (text.size() && text.at(0).unicode() < 256)
            QCOMPARE(UnscrambleText(scrambled), text);
    }

    void scrambleRoundTripOfLongText() {
        QRandomGenerator rng(1234);
        QString text;
        // The first 256 characters cover every byte value once, and the rest are random bytes from
        // a fixed seed, so each run is the same.
        for (int i = 0; i < 300; ++i)
            text += QChar(char16_t(i < 256 ? i : rng.bounded(256)));
        const QString hex = ScrambleText(text);
        // 300 characters give 600 hex digits, all upper case.
        QCOMPARE(hex.size(), 600);
        for (QChar c : hex)
            QVERIFY2((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'), qPrintable(hex));
        QCOMPARE(UnscrambleText(hex), text);
        // Lower-case hex is read as well.
        QCOMPARE(UnscrambleText(AsciiLower(hex)), text);
        // A last odd character is not looked at.
        QCOMPARE(UnscrambleText(hex + u'7'), text);
        QCOMPARE(UnscrambleText(hex + u'Z'), text);
        QCOMPARE(UnscrambleText(QStringLiteral("4")), QString());
    }

    // PASSWORD and PASTWORD differ at the fourth character, so the first three pairs (six digits)
    // match, the fourth pair differs, and every pair after it differs too: a change carries
    // forward.
    void scrambledPairsFollowTheText() {
        const QString a = ScrambleText(QStringLiteral("PASSWORD"));
        const QString b = ScrambleText(QStringLiteral("PASTWORD"));
        QCOMPARE(ScrambleText(QStringLiteral("Pxyz")).left(2), ScrambleText(QStringLiteral("P")));
        QCOMPARE(b.left(6), a.left(6));
        QVERIFY(b.mid(6, 2) != a.mid(6, 2));
        QVERIFY(b.mid(8) != a.mid(8));
    }

    // Any non-hex character in any pair makes UnscrambleText throw; a minus sign or a full-width
    // digit does not count as hex.
    void unscrambleRefusesNonHexPairs_data() {
        QTest::addColumn<QString>("hex");
        const QString good = ScrambleText(QStringLiteral("SEGRETO"));
        QTest::newRow("first pair") << "G" + good.mid(1);
        QTest::newRow("middle pair") << good.left(6) + "x" + good.mid(7);
        QTest::newRow("last pair") << good.left(good.size() - 1) + "g";
        QTest::newRow("blank") << good.left(4) + " " + good.mid(5);
        QTest::newRow("sign") << "-1";
        QTest::newRow("non-ASCII digit") << QString::fromUtf8("\uFF11A");
    }
    void unscrambleRefusesNonHexPairs() {
        QFETCH(QString, hex);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, UnscrambleText(hex));
    }

    void normalisedPassword() {
        // Outer blanks, tabs and line ends go and ASCII letters are upper-cased, while accented
        // letters keep their case.
        QCOMPARE(NormalisePassword(QString::fromUtf8(" \tSegreto èÈ\r\n")), QString::fromUtf8("SEGRETO èÈ"));
        QCOMPARE(NormalisePassword(QStringLiteral("   ")), QString());
    }

    void hashedPasswords() {
        // The hash is taken over the normalised text, so outer blanks and the case of ASCII
        // letters do not matter, but accented letters must match in case.
        const QString hash = HashPassword(QString::fromUtf8(" Città Sì "));
        QVERIFY(IsPasswordHash(hash));
        QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!hash.contains(QLatin1String("CITT")));
        QVERIFY(hash != HashPassword(QString::fromUtf8("Città Sì"))); // salted
        QVERIFY(VerifyPassword(QString::fromUtf8("città sì"), hash));
        QVERIFY(!VerifyPassword(QString::fromUtf8("\tCITTà SÌ  "), hash)); // ì and Ì differ
        QVERIFY(VerifyPassword(QString::fromUtf8("  CITTà Sì"), hash));
        QVERIFY(!VerifyPassword(QString::fromUtf8("CITTÀ Sì"), hash));
        QVERIFY(!VerifyPassword(QStringLiteral("citta si"), hash));
        QVERIFY(!VerifyPassword(QString(), hash));
    }

    // A stored hash that is not whole, or that asks for more than the program ever stores
    // (a gigabyte of memory would make each attempt last seconds), is refused at once.
    void unreadableHashesAreRefusedAtOnce_data() {
        QTest::addColumn<QString>("stored");
        const QString hash = HashPassword(QStringLiteral("pw"));
        // A fresh hash uses 65536 KiB of memory, two passes, one lane and version 19; each row
        // below changes one of these or damages the string.
        QVERIFY(hash.contains("$v=19$m=65536,t=2,p=1$"));
        QString damaged = hash;
        // Three characters before the last '$' falls inside the salt.
        damaged[hash.lastIndexOf('$') - 3] = u'!';
        QTest::newRow("cut") << hash.chopped(6);
        QTest::newRow("damaged salt") << damaged;
        QTest::newRow("one more character") << hash + "A";
        QTest::newRow("prefix only") << "$argon2id$";
        QTest::newRow("1 GiB of memory") << QString(hash).replace("m=65536", "m=1048576");
        QTest::newRow("huge memory number") << QString(hash).replace("m=65536", "m=99999999999999999999");
        QTest::newRow("more passes") << QString(hash).replace("t=2", "t=3");
        QTest::newRow("more lanes") << QString(hash).replace("p=1", "p=4");
        QTest::newRow("other version") << QString(hash).replace("v=19", "v=16");
    }
    void unreadableHashesAreRefusedAtOnce() {
        QFETCH(QString, stored);
        // IsPasswordHash accepts all of these, even the bare prefix, so refusing them is left to
        // VerifyPassword, which must throw within 500 ms.
        QVERIFY(IsPasswordHash(stored));
        QElapsedTimer clock;
        clock.start();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, VerifyPassword(QStringLiteral("pw"), stored));
        QVERIFY(clock.elapsed() < 500);
    }

    void cheaperHashesStillVerify() {
        // A hash made with libsodium at its minimum cost still verifies, so parameters cheaper
        // than the program's are accepted. The password is given in upper case, as normalising
        // would make it.
        QVERIFY(sodium_init() >= 0);
        char hash[crypto_pwhash_STRBYTES];
        QCOMPARE(crypto_pwhash_str(hash, "PW", 2, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), 0);
        QVERIFY(VerifyPassword(QStringLiteral(" pw "), QString::fromLatin1(hash)));
        QVERIFY(!VerifyPassword(QStringLiteral("px"), QString::fromLatin1(hash)));
    }

    // Values that are not hashes are compared as scrambled text after normalising both sides; an
    // empty or all-blank stored value never matches.
    void legacyPasswords_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("match");
        const QString first = ScrambleText(QStringLiteral("BROMFELQUINTAR"));
        QTest::newRow("first access") << first << "bromfelquintar" << true;
        QTest::newRow("blanks and mixed case") << first << "  BromFelQuintar\t" << true;
        QTest::newRow("lower-case hex") << AsciiLower(first) << "BROMFELQUINTAR" << true;
        QTest::newRow("prefix") << first << "bromfel" << false;
        QTest::newRow("stored with blanks") << ScrambleText(QStringLiteral(" PW  ")) << "pw" << true;
        QTest::newRow("accented same case") << ScrambleText(QString::fromUtf8("CITTÀ")) << QString::fromUtf8("cittÀ") << true;
        QTest::newRow("accented other case") << ScrambleText(QString::fromUtf8("CITTÀ")) << QString::fromUtf8("città") << false;
        QTest::newRow("nothing stored") << "" << "" << false;
        QTest::newRow("nothing stored, typed") << "" << "x" << false;
        QTest::newRow("blanks stored") << ScrambleText(QStringLiteral("   ")) << " " << false;
    }
    void legacyPasswords() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, match);
        QVERIFY(!IsPasswordHash(stored));
        QCOMPARE(VerifyPassword(typed, stored), match);
    }

    void legacyValueNotHexThrows() {
        // A legacy value that is not hex throws rather than giving false.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, VerifyPassword(QStringLiteral("x"), QStringLiteral("4BZZ")));
    }

    void passwordFile() {
        orbtest::ServicesGuard services;
        // With no file yet, the stored password reads as empty.
        QCOMPARE(ReadStoredPassword(), QString());
        const QString first = ScrambleText(NormalisePassword(QString::fromLatin1(kFirstAccessPassword)));
        WriteStoredPassword(first);
        // The value is kept as Valore under [Accesso] in a CRLF ini file named unins000.dll in the
        // program folder.
        QCOMPARE(orbtest::readFile(services->file("unins000.dll")),
                 "[Accesso]\r\nValore=" + first.toLatin1() + "\r\n");
        QCOMPARE(ReadStoredPassword(), first);

        const QString hash = HashPassword(QStringLiteral("nuova"));
        WriteStoredPassword(hash);
        QCOMPARE(ReadStoredPassword(), hash);
        QVERIFY(VerifyPassword(QStringLiteral("NUOVA"), ReadStoredPassword()));

        // In a missing folder, reading gives an empty value and writing throws IniWriteError.
        services->setProgramFolder(services->folder() + "missing/");
        QCOMPARE(ReadStoredPassword(), QString());
        QVERIFY_THROWS_EXCEPTION(IniWriteError, WriteStoredPassword(first));
    }
};

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_Crypt.moc"
