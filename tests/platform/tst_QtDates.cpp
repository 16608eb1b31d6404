#include "TestSupport.h"
#include "platform/Application.h"

#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The environment as the program was started with it.
bool g_lcAllSet = false;
QByteArray g_lcAll;
} // namespace

class TestQtDates : public QObject {
    Q_OBJECT
private slots:
    // The file dialog lists a file's date the Italian way, whatever the user's locale.
    void fileDialogDatesAreItalian() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Clienti.xls"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setFileTime(QDateTime(QDate(2025, 12, 3), QTime(9, 5)), QFileDevice::FileModificationTime));
        file.close();
        QFileSystemModel model;
        model.setRootPath(dir.path());
        QTRY_COMPARE(model.data(model.index(path, 3)).toString(), QStringLiteral("03/12/25 09:05"));
    }

    // Only Qt's view changes: the programs started from here get the environment as it was.
    void environmentIsLeftAsItWas() {
        QCOMPARE(qEnvironmentVariableIsSet("LC_ALL"), g_lcAllSet);
        QCOMPARE(qgetenv("LC_ALL"), g_lcAll);
    }
};

int main(int argc, char **argv) {
    g_lcAllSet = qEnvironmentVariableIsSet("LC_ALL");
    g_lcAll = qgetenv("LC_ALL");
    orb::Application app(argc, argv);
    TestQtDates t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_QtDates.moc"
