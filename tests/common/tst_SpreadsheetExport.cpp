/*
 * Tests WriteSpreadsheet by writing sheets to temporary files and comparing the bytes read back
 * with an expected file assembled from Head, HeaderRow, one expected row per record and Tail. Rows
 * reach the writer through a callback that fills a vector of byte views for a given row index,
 * built either by ansiRows or by a lambda over prepared byte rows. Text columns get the TextCell
 * opening, columns with a true third field get a right-aligned cell, and a column with a true
 * fourth field gets a left-aligned cell without the text marker. The failure tests work in a
 * ServicesGuard folder and check that an interrupted or refused write throws, leaves the previous
 * file untouched and leaves no other file beside it.
 */
#include "FakeServices.h"
#include "common/SpreadsheetExport.h"
#include "common/Text.h"
#include "platform/Ansi.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace orb;

namespace {

// The expected file, written out piece by piece.
QByteArray Head(const QByteArray &sheet) {
    // Only the worksheet name varies; the declared charset is windows-1252, so accented characters
    // in the expected strings are single code-page bytes, not UTF-8.
    return "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
           "xmlns=\"http://www.w3.org/TR/REC-html40\">"
           "<head>"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
           "<!--[if gte mso 9]><xml>"
           "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
           "<x:Name>" + sheet + "</x:Name>"
           "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
           "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>"
           "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
           "</xml><![endif]-->"
           "<style>td.t{text-align:left;mso-number-format:\"\\@\";}</style>"
           "</head><body><table x:str>";
}
const QByteArray Tail = "</table></body></html>";

// Forty bytes per cell let the failure tests produce large files quickly.
const QByteArray Forty(40, 'x');
// The third field chooses right alignment, as the Importo cells in the expected rows show.
const QVector<ExportColumn> Columns{{"Descrizione", 300, false}, {"Importo", 120, true}};
// A data cell of a text column: marked so that the readers keep it as typed.
const QByteArray TextCell = "<td class=t sdnum=\"1040;0;@\">";
// Header cells are left-aligned and bold with the column width, whatever alignment the data of
// that column has.
const QByteArray HeaderRow = "<tr><td style=\"text-align: left; font-weight: bold;\" width=300>Descrizione</td>"
                             "<td style=\"text-align: left; font-weight: bold;\" width=120>Importo</td></tr>";

// The file written for `rows`, read back.
QByteArray Sheet(const QString &name, const QVector<ExportColumn> &columns, const QList<QStringList> &rows) {
    // The temporary directory is removed when Sheet returns, so the file must be read back before
    // then.
    QTemporaryDir dir;
    const QString path = dir.filePath("Foglio.xls");
    WriteSpreadsheet(path, name, columns, int(rows.size()), orbtest::ansiRows(rows));
    return orbtest::readFile(path);
}

} // namespace

class TestSpreadsheetExport : public QObject {
    Q_OBJECT

private slots:
    void fileFormat() {
        // The first cell loses its outer blanks and has &, quotes and angle brackets turned into
        // references; the amount loses its leading blank; the empty text cell still gets the full
        // TextCell opening; è and € become one code-page byte each.
        const QList<QStringList> rows{{"  Caffè & \"latte\" <b>ok</b>  ", " 1250,00"}, {"", "€ 3"}};
        const QByteArray bytes = Sheet("Prova foglio", Columns, rows);
        const QByteArray expected = Head("Prova foglio") + HeaderRow +
                                    "<tr>" + TextCell + "Caff\xE8 &amp; &quot;latte&quot; "
                                    "&lt;b&gt;ok&lt;/b&gt;</td><td style=\"text-align: right;\">1250,00</td></tr>"
                                    "<tr>" + TextCell + "</td>"
                                    "<td style=\"text-align: right;\">\x80 3</td></tr>" +
                                    Tail;
        QCOMPARE(bytes, expected);
        // The whole file is a single line: no newline or carriage return is written anywhere.
        QVERIFY(!bytes.contains('\n') && !bytes.contains('\r'));
    }

    // Each cell is its text trimmed of blanks and control characters, with &, <, > and " as
    // references wherever they fall, in short cells and in long ones.
    void cellsTrimmedAndEscaped() {
        // A fixed seed makes the random cells the same on every run.
        QRandomGenerator random(5);
        // The alphabet mixes letters, digits, the four characters to escape, a control character,
        // code-page bytes and blanks.
        const QByteArray alphabet("ab Z09&<>\"\x01\xE8\x80 ");
        QList<QByteArrayList> rows;
        QByteArray expected = Head("Foglio") + HeaderRow;
        for (int r = 0; r < 400; ++r) {
            QByteArrayList row;
            expected += "<tr>";
            for (int c = 0; c < 2; ++c) {
                QByteArray cell;
                // Every third row draws up to 69 characters per cell and the others up to 17, so
                // both short and long cells are covered.
                for (int k = random.bounded(r % 3 == 0 ? 70 : 18); k > 0; --k)
                    cell += random.bounded(6) ? char(alphabet[random.bounded(4)]) : alphabet[random.bounded(alphabet.size())];
                row << cell;
                // The expected text runs the raw bytes through decode, Trim, EscapeCell and encode
                // in that order, so escaping is checked after trimming, not before.
                expected += (c == 0 ? TextCell : QByteArray("<td style=\"text-align: right;\">")) +
                            AnsiEncode(EscapeCell(Trim(AnsiDecode(cell)))) + "</td>";
            }
            expected += "</tr>";
            rows << row;
        }
        QTemporaryDir dir;
        const QString path = dir.filePath("Foglio.xls");
        // The views point into the byte arrays held by rows, which outlives the call, so they stay
        // valid while the writer uses them.
        WriteSpreadsheet(path, "Foglio", Columns, int(rows.size()), [&](int r, std::vector<QByteArrayView> &cells) {
            cells.assign(rows[r].begin(), rows[r].end());
        });
        const QByteArray bytes = orbtest::readFile(path);
        QCOMPARE(bytes, expected + Tail);
        // Makes sure the random data actually produced references, so the comparison above says
        // something about escaping.
        QVERIFY(bytes.contains("&quot;") && bytes.contains("&amp;") && bytes.contains("&lt;"));
    }

    // A number aligned left (a stock, an hour count) is left for the readers to take as a
    // number, as an amount is; texts alone are marked.
    void numberColumnsAreNotMarked() {
        // Giacenza has a true fourth field: its cell is trimmed and left-aligned but carries no
        // text marker.
        const QVector<ExportColumn> columns{{"Codice", 100, false}, {"Giacenza", 80, false, true}, {"Prezzo", 80, true}};
        const QByteArray bytes = Sheet("Foglio", columns, {{"007", " 12 ", "3,50"}});
        QVERIFY(bytes.endsWith("<tr>" + TextCell + "007</td><td style=\"text-align: left;\">12</td>"
                               "<td style=\"text-align: right;\">3,50</td></tr>" + Tail));
    }

    void noRecordsGivesTheHeaderOnly() {
        // With zero records the file still holds the full header and the column headings.
        const QByteArray bytes = Sheet("Vuoto", Columns, {});
        QCOMPARE(bytes, Head("Vuoto") + HeaderRow + Tail);
    }

    void writeReplacesTheWholeFile() {
        orbtest::ServicesGuard services;
        // The file sits in the guard's own folder, so the listing at the end sees only what the
        // test and the export created.
        const QString path = services->file("Prova.xls");
        // The previous file is 100000 bytes, longer than the new export, so any leftover x bytes
        // at the end would show in the comparison.
        orbtest::writeFile(path, QByteArray(100000, 'x'));
        WriteSpreadsheet(path, "Foglio", Columns, 1, orbtest::ansiRows({{"a", "1"}}));
        QCOMPARE(orbtest::readFile(path),
                 Head("Foglio") + HeaderRow +
                     "<tr>" + TextCell + "a</td><td style=\"text-align: right;\">1</td></tr>" + Tail);
        // Only the target remains: no temporary or backup file is left in the folder.
        QCOMPARE(QDir(services->folder()).entryList(QDir::Files), QStringList{"Prova.xls"});
    }

    void failedWriteLeavesThePreviousFile() {
        orbtest::ServicesGuard services;
        const QString path = services->file("Prova.xls");
        orbtest::writeFile(path, "previous export");
        // A failure half-way (here a cell that cannot be produced) discards what was written.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 WriteSpreadsheet(path, "Foglio", Columns, 200000,
                                                  [](int r, std::vector<QByteArrayView> &cells) {
                                                      // The throw comes after 150000 rows of two 40-byte
                                                      // cells, so the failure falls deep into a large
                                                      // export rather than at its start.
                                                      if (r == 150000)
                                                          throw std::runtime_error("read failure");
                                                      cells = {QByteArrayView(Forty), QByteArrayView(Forty)};
                                                  }));
        // The previous content is still there, byte for byte.
        QCOMPARE(orbtest::readFile(path), QByteArray("previous export"));
        QCOMPARE(QDir(services->folder()).entryList(QDir::Files), QStringList{"Prova.xls"});

        // A full disk, for a file of one block and of many: a failure, and no cut file.
        for (int rows : {1, 100000}) {
            // A limit of 100 is smaller than the header alone, so both the one-row and the
            // 100000-row exports must fail, and with ExportError rather than a cell's own
            // exception.
            orbtest::FileSizeLimit full(100);
            QVERIFY_THROWS_EXCEPTION(ExportError, WriteSpreadsheet(path, "Foglio", Columns, rows,
                                                                   [](int, std::vector<QByteArrayView> &cells) {
                                                                       cells = {QByteArrayView(Forty)};
                                                                   }));
        }
        QCOMPARE(orbtest::readFile(path), QByteArray("previous export"));
        QCOMPARE(QDir(services->folder()).entryList(QDir::Files), QStringList{"Prova.xls"});

        // A missing parent folder and a target that is a directory both throw ExportError; with
        // zero rows an empty row callback is passed.
        QVERIFY_THROWS_EXCEPTION(ExportError, WriteSpreadsheet(services->file("manca/Prova.xls"), "Foglio", Columns, 0, {}));
        QDir(services->folder()).mkdir("Cartella.xls");
        QVERIFY_THROWS_EXCEPTION(ExportError, WriteSpreadsheet(services->file("Cartella.xls"), "Foglio", Columns, 0, {}));
        // The failed write leaves the directory in place.
        QVERIFY(QFileInfo(services->file("Cartella.xls")).isDir());
    }
};

QTEST_MAIN(TestSpreadsheetExport)
#include "tst_SpreadsheetExport.moc"
