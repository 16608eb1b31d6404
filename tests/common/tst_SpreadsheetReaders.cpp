/*
 * Writes a customer sheet with WriteSpreadsheet, converts it and a plain probe table to CSV with a
 * headless LibreOffice in one run, and compares the text columns that come back with the bytes
 * written. The probe's CSV decides between skipping, when conversion itself does not work, and
 * failing, when only the export reads back wrong.
 */
#include "common/SpreadsheetExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace orb;

// How a spreadsheet program reads an export back. It runs where LibreOffice with its
// spreadsheet component is installed and is skipped elsewhere.
class TestSpreadsheetReaders : public QObject {
    Q_OBJECT

private slots:
    // Texts that look like numbers stay as typed: leading zeros, every digit of a long number.
    void libreOfficeKeepsTextsAsTyped() {
        // Tries the libreoffice launcher first, then soffice.
        QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (office.isEmpty())
            office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty())
            QSKIP("LibreOffice is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QVector<ExportColumn> columns{{"Telefono", 200, false}, {"Partita IVA", 200, false}, {"Importo", 120, true}};
        // Leading zeros and eleven-digit codes are the values a reader would turn into numbers if
        // the cells were not marked as text.
        const QList<QByteArrayList> rows{{"02123456", "01234567890", "1250,00"}, {"3331234567", "00000000001", "3"}};
        WriteSpreadsheet(dir.filePath("Clienti.xls"), "Clienti", columns, int(rows.size()),
                             [&](int r, std::vector<QByteArrayView> &cells) {
                                 cells.assign(rows[r].begin(), rows[r].end());
                             });
        // A plain table beside it tells a missing spreadsheet component from a wrong export.
        QFile probe(dir.filePath("Prova.xls"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        probe.write("<html><body><table><tr><td>x</td></tr></table></body></html>");
        probe.close();

        QProcess convert;
        convert.setProcessChannelMode(QProcess::MergedChannels);
        // LibreOffice gets a fresh user profile inside the temporary directory, passed as a file
        // URL, and converts both files in one process.
        convert.start(office, {"-env:UserInstallation=" + QUrl::fromLocalFile(dir.filePath("profile")).toString(),
                               "--headless", "--convert-to", "csv", "--outdir", dir.path(), dir.filePath("Prova.xls"),
                               dir.filePath("Clienti.xls")});
        // Waits up to 240000 ms, four minutes, for the conversion.
        QVERIFY2(convert.waitForFinished(240000), "LibreOffice did not finish");
        // No CSV for even the plain probe means conversion is unavailable here, so the test skips
        // and shows the converter's output.
        if (!QFile::exists(dir.filePath("Prova.csv")))
            QSKIP(qPrintable("LibreOffice cannot convert spreadsheets here (is its spreadsheet component "
                             "installed?): " + QString::fromLocal8Bit(convert.readAll())));
        QFile csv(dir.filePath("Clienti.csv"));
        QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(QString::fromLocal8Bit(convert.readAll())));
        // Trimming the trailing newline first makes the header and the two rows split into exactly
        // three lines.
        QByteArrayList lines = csv.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0].trimmed(), QByteArray("Telefono,Partita IVA,Importo"));
        for (int r = 0; r < 2; ++r)
            QCOMPARE(lines[r + 1].split(',').mid(0, 2), rows[r].mid(0, 2));
    }
};

QTEST_MAIN(TestSpreadsheetReaders)
#include "tst_SpreadsheetReaders.moc"
