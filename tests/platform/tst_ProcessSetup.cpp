#include "EditorHarness.h"
#include "common/Messages.h"
#include "platform/ProcessSetup.h"
#include "pricelist/Computer.h"
#include "pricelist/ComputerRecord.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

using namespace orb;

namespace {

// Worker mode of this executable: a process that starts as the program does (or without the
// start-up's setting), lowers its file-size limit below the end of the next record of the
// price list in `folder` and saves a new card there through the editor. What the operator is
// left with goes to the standard output: the position, the code on screen, the messages.
int saveWorker(int argc, char **argv, const QString &folder, bool setUp) {
    std::signal(SIGXFSZ, SIG_DFL); // as a process starts, whatever its parent ignores
    if (setUp)
        SetUpProcess();
    QApplication app(argc, argv);
    orbtest::EditorHarness<TfrmComputer> e(kComputerFile, kComputerRecordSize);
    e.s->setProgramFolder(folder);
    e.set("txtCodice", "NB-02");
    e.set("txtMarca", "Lenovo");
    e.set("txtModello", "ThinkPad");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(QFileInfo(e.s->file(kComputerFile)).size() + kComputerRecordSize / 2);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        return 2;
    e.click("cmdSalva");

    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly))
        return 3;
    QDataStream s(&out);
    s << e.text("lblPosizione") << e.text("txtCodice") << qint32(e.s->messages.size());
    for (const orbtest::FakeServices::Message &m : e.s->messages)
        s << qint32(m.kind) << m.text;
    return 0;
}

} // namespace

class TestProcessSetup : public QObject {
    Q_OBJECT
private slots:
    // A save that meets the file-size limit fails as any failed save: the program goes on,
    // the access warning is given, the card stays on screen and the archive as it was.
    void saveBeyondTheFileSizeLimit_data() {
        QTest::addColumn<bool>("setUp");
        QTest::newRow("started as the program starts") << true;
        // The limit is really met: without the start-up's setting the signal ends the process
        // in the middle of the record.
        QTest::newRow("without the start-up's setting") << false;
    }
    void saveBeyondTheFileSizeLimit() {
        QFETCH(bool, setUp);
        QTemporaryDir dir;
        const QString archive = dir.filePath(kComputerFile);
        Record card(ComputerLayout());
        card.setText("Codice", "NB-01");
        card.setText("Marca", "Acer");
        const QByteArray before = card.bytes();
        orbtest::writeFile(archive, before);

        QProcess worker;
        worker.setProcessChannelMode(QProcess::SeparateChannels);
        worker.setReadChannel(QProcess::StandardOutput);
        worker.start(QCoreApplication::applicationFilePath(), {"--save-worker", dir.path(), setUp ? "1" : "0"});
        QVERIFY(worker.waitForFinished(120000));
        if (!setUp) {
            QCOMPARE(worker.exitStatus(), QProcess::CrashExit);
            QCOMPARE(worker.exitCode(), int(SIGXFSZ));
            QVERIFY(QFileInfo(archive).size() > before.size()); // the torn record it leaves
            return;
        }
        QVERIFY2(worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0,
                 worker.readAllStandardError().constData());
        QDataStream s(worker.readAllStandardOutput());
        QString position, code;
        qint32 count = 0;
        s >> position >> code >> count;
        QList<std::pair<int, QString>> messages;
        for (int i = 0; i < count; ++i) {
            qint32 kind = 0;
            QString text;
            s >> kind >> text;
            messages.append({kind, text});
        }
        QCOMPARE(s.status(), QDataStream::Ok);
        QCOMPARE(messages, (QList<std::pair<int, QString>>{{int(MsgKind::Error), msg::AccessFailure}}));
        QCOMPARE(position, QString());
        QCOMPARE(code, QString("NB-02"));
        QCOMPARE(orbtest::readFile(archive), before);
    }

    // The program handles the signal itself; a program it starts (a spreadsheet opened from
    // an export) gets the default, as if started from the desktop.
    void programsStartedFromHereGetTheDefault() {
        QVERIFY(SetUpProcess());
        struct sigaction now;
        QCOMPARE(::sigaction(SIGXFSZ, nullptr, &now), 0);
        QVERIFY(now.sa_handler != SIG_IGN && now.sa_handler != SIG_DFL);
        QProcess child;
        child.start("/bin/sh", {"-c", "grep SigIgn /proc/self/status"});
        QVERIFY(child.waitForFinished(30000));
        bool ok = false;
        const quint64 ignored = child.readAllStandardOutput().mid(7).trimmed().toULongLong(&ok, 16);
        QVERIFY(ok);
        QCOMPARE(ignored & (quint64(1) << (SIGXFSZ - 1)), quint64(0));
    }
};

int main(int argc, char **argv) {
    if (argc == 4 && std::strcmp(argv[1], "--save-worker") == 0)
        return saveWorker(argc, argv, QString::fromLocal8Bit(argv[2]), argv[3][0] == '1');
    QApplication app(argc, argv);
    TestProcessSetup t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_ProcessSetup.moc"
