/*
 * Runs the orbisan-seed tool in the temporary program folder of a ServicesGuard and checks the
 * file it writes there. A first run writes the first-access value, which must verify against the
 * expected password; a run over an existing value leaves it byte for byte as it was. A missing
 * folder or no argument gives a non-zero exit.
 */
#include "FakeServices.h"
#include "common/Crypt.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestSeedPassword : public QObject {
    Q_OBJECT
    static int seed(const QStringList &args) {
        // DISPLAY and QT_QPA_PLATFORM are removed, so the tool must run with no display. A timeout
        // or a crash gives -1, which no expected exit code matches.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ORB_BINARY_DIR "/tools/orbisan-seed"), args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        return p.exitCode();
    }

private slots:
    void writesFirstAccessPasswordOnce() {
        orbtest::ServicesGuard services;
        QCOMPARE(seed({services->folder()}), 0);
        QCOMPARE(orbtest::readFile(services->file("unins000.dll")),
                 QByteArray("[Accesso]\r\nValore=48E1B73046E8C49F9EE5D86BB36A\r\n"));
        QVERIFY(orb::VerifyPassword(QStringLiteral("bromfelquintar"), orb::ReadStoredPassword()));

        // A value already present is kept as it is, even one the tool did not write.
        orbtest::writeFile(services->file("unins000.dll"), "[Accesso]\r\nValore=$argon2id$x\r\n");
        QCOMPARE(seed({services->folder()}), 0);
        QCOMPARE(orbtest::readFile(services->file("unins000.dll")),
                 QByteArray("[Accesso]\r\nValore=$argon2id$x\r\n"));
    }

    void refusesMissingFolder() {
        QTemporaryDir dir;
        QVERIFY(seed({dir.filePath("missing")}) != 0);
        QVERIFY(seed({}) != 0);
    }
};

QTEST_GUILESS_MAIN(TestSeedPassword)
#include "tst_SeedPassword.moc"
