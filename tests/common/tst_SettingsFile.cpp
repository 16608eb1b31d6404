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
        QCOMPARE(orbtest::readFile(services->file("Orbisan.ini")),
                 QByteArray("[Ditta Emittente]\r\nNome=Officina S\xEC\r\n"));
        QCOMPARE(SettingsRead("Ditta Emittente", "Nome"), QString::fromUtf8("Officina Sì"));
    }

    void failedWriteNamesTheFile() {
        orbtest::ServicesGuard services;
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
