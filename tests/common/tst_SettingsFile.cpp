/*
 * Checks reading and writing of keyed values in named sections of the settings file, using an
 * orbtest::ServicesGuard per test whose file() gives the path the code should use. Missing files,
 * sections or keys read as empty, and written values are cleaned to one line. A write that cannot
 * reach the file throws IniWriteError naming the file.
 */
#include "FakeServices.h"
#include "common/SettingsFile.h"

#include <QTest>

using namespace orb;

class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void livesInProgramFolder() {
        orbtest::ServicesGuard services;
        QCOMPARE(SettingsRead("Ditta Emittente", "Nome"), QString());
        SettingsWrite("Ditta Emittente", "Nome", QString::fromUtf8("Officina Sì"));
        // The file uses CRLF line ends, a bracketed section line and one byte per character, with
        // ì written as 0xEC.
        QCOMPARE(orbtest::readFile(services->file("Orbisan.ini")),
                 QByteArray("[Ditta Emittente]\r\nNome=Officina S\xEC\r\n"));
        QCOMPARE(SettingsRead("Ditta Emittente", "Nome"), QString::fromUtf8("Officina Sì"));
    }

    void missingReadsEmpty_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no file") << QByteArray();
        // The file has another section but not the one asked for, which must still read as empty.
        QTest::newRow("no section") << QByteArray("[Numerazione Fatture]\r\nNome=x\r\n");
        QTest::newRow("no key") << QByteArray("[Ditta Emittente]\r\nComune=x\r\n");
    }
    void missingReadsEmpty() {
        QFETCH(QByteArray, file);
        orbtest::ServicesGuard services;
        if (!file.isEmpty())
            orbtest::writeFile(services->file("Orbisan.ini"), file);
        QCOMPARE(SettingsRead("Ditta Emittente", "Nome"), QString());
    }

    void writtenTrimmedOnOneLine() {
        orbtest::ServicesGuard services;
        // The value is trimmed, and its CR, LF and NUL characters are dropped while inner spaces
        // stay. Keys are kept in the order they were written.
        SettingsWrite("Ditta Emittente", "Pagamento", QString("  30 gg\r\nfine") + QChar(0) + " mese \t");
        SettingsWrite("Ditta Emittente", "Nome", "x");
        QCOMPARE(orbtest::readFile(services->file("Orbisan.ini")),
                 QByteArray("[Ditta Emittente]\r\nPagamento=30 ggfine mese\r\nNome=x\r\n"));
    }

    void failedWriteNamesTheFile() {
        orbtest::ServicesGuard services;
        // Pointing the program folder at a subfolder that does not exist makes the write fail.
        services->setProgramFolder(services->folder() + "missing/");
        try {
            SettingsWrite("Numerazione Fatture", "Inizio", "1");
            QFAIL("no error");
        } catch (const IniWriteError &e) {
            QCOMPARE(e.text(), "Unable to write to " + services->folder() + "Orbisan.ini");
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_SettingsFile.moc"
