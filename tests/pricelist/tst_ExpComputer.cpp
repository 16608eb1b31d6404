/*
 * Tests the window that previews the computer archive in a 26-column grid and exports it as an
 * HTML table saved as Computer.xls. Cards go from the archive through RecordWriter into
 * PreviewRows, which the grid shows. After a confirming question, cmdEsportaClick writes each
 * preview cell except the N. column, trimmed, escaped and encoded by AnsiEncode, and then asks
 * whether to open the file. Results are checked against a fixture file, against the preview itself
 * and, where installed, against a spreadsheet program's reading. Further tests cover an empty,
 * unreadable or unwritable file, a failing temporary folder, the fixed layout and the hover hints.
 */
#include "ComputerCards.h"
#include "common/Text.h"
#include "platform/Ansi.h"
#include "pricelist/ExpComputer.h"
#include "pricelist/Satellites.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>

#include <optional>

using namespace orb;
using orbtest::ComputerCard;

namespace {

// The first card holds markup characters, quotes and accents; the second is nearly empty and
// flagged No. The fixture computer-export.xls is the export of exactly these two cards, so editing
// them means updating the fixture.
void WriteTwoComputers() {
    orbtest::WriteComputers({
        ComputerCard({{"Tipologia", "Portatile"}, {"Codice", "DV-001"}, {"Marca", "Dell"}, {"Prezzo", "749,00"},
                      {"Anno", "2024"}, {"OS", "Windows 11 Pro"}, {"Software", "Office <2021> & antivirus"},
                      {"Processore", "Intel i5"}, {"RAM", "16 GB"}, {"Disco", "SSD 512 GB"}, {"USB", "3"},
                      {"HDMI", "1"}, {"FireWire", "0"}, {"Thunderbolt", "0"},
                      {"Note", "Prezzo \"scontato\" più IVA"}, {"Disponibile", "Sì"}}),
        ComputerCard({{"Marca", "Acer"}, {"Modello", "Aspire 5"}, {"Prezzo", "0,00"}, {"Accessori", "Borsa"},
                      {"Disponibile", "No"}}),
    });
}

// The display text of one grid cell, read through the model.
QString Shown(QTableView *grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

} // namespace

class TestExpComputer : public QObject {
    Q_OBJECT

private slots:
    void previewOfTheArchive() {
        orbtest::ServicesGuard services;
        WriteTwoComputers();
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Esporta listino computer in Microsoft Excel"));
        QTableView *grid = w.findChild<QTableView *>("grdRecords");
        QVERIFY(grid);
        QCOMPARE(grid->model()->columnCount(), 26);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("N."));
        QCOMPARE(grid->model()->headerData(12, Qt::Horizontal).toString(),
                 QString("Lettori multimediali /Masterizzatori"));
        // The UserRole of a header carries the column's internal name.
        QCOMPARE(grid->model()->headerData(20, Qt::Horizontal, Qt::UserRole).toString(), QString("colPorteUno"));
        QCOMPARE(grid->horizontalHeader()->sectionSize(0), 60);
        QCOMPARE(grid->horizontalHeader()->sectionSize(24), 350);
        QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 21);
        QVERIFY(grid->alternatingRowColors());

        QCOMPARE(Shown(grid, 0, 0), QString("1"));
        QCOMPARE(Shown(grid, 1, 0), QString("2"));
        // Brand and model are always joined by a blank, so an empty model leaves a trailing blank
        // in the preview; the export trims it.
        QCOMPARE(Shown(grid, 0, 3), QString("Dell "));      // brand, a blank, no model
        QCOMPARE(Shown(grid, 1, 3), QString("Acer Aspire 5"));
        // The ports column keeps its labels even when every value is empty.
        QCOMPARE(Shown(grid, 1, 20), QString("USB:   HDMI:   FireWire:   Thunderbolt: "));
        QCOMPARE(Shown(grid, 0, 23), QString("Monitor:   Tastiera:   Mouse: "));
        QCOMPARE(Shown(grid, 0, 25), QString("Sì"));
        QCOMPARE(w.findChild<QLabel *>("panInfo")->text(), QString("Esportazione archivio in Microsoft Excel."));
    }

    // What the grid shows is what the file holds: each preview cell, trimmed, escaped and in
    // Windows-1252, is the file's cell.
    void previewCellsAreTheExportedCells() {
        orbtest::ServicesGuard services;
        orbtest::WriteComputers({
            ComputerCard({{"Marca", "Città & Co"}, {"Prezzo", "€ 1.299,00"}, {"Software", "<b>Office</b> \"pro\""},
                          {"Monitor", "24\" Perù"}, {"Disponibile", "Sì"}}),
            ComputerCard({{"Modello", "solo modello"}, {"Note", "più IVA"}}),
            ComputerCard({}),
        });
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        w.cmdEsportaClick();
        const QByteArray file = orbtest::readFile(services->file("Computer.xls"));
        QList<QList<QByteArray>> rows;
        // Matches a data cell either by its alignment style, where each '.' stands for a quote, or
        // by class t; the lazy capture stops at the first </td>.
        static const QRegularExpression cell(R"(<td (?:style=.text-align: (?:left|right);.|class=t [^>]*)>(.*?)</td>)");
        // Latin-1 maps each byte to one character, so toLatin1 on a capture gives back the file's
        // bytes exactly, Windows-1252 bytes included.
        const QString latin = QString::fromLatin1(file); // one character per byte, for the pattern
        // Splitting on <tr> puts the text before the first row in part 0 and the header row in
        // part 1; mid(2) keeps the three data rows.
        const QStringList trs = latin.split(QStringLiteral("<tr>")).mid(2); // after the head and the header row
        for (const QString &tr : trs) {
            QList<QByteArray> cells;
            for (const QRegularExpressionMatch &m : cell.globalMatch(tr))
                cells << m.captured(1).toLatin1();
            rows << cells;
        }
        QTableView *grid = w.findChild<QTableView *>("grdRecords");
        QCOMPARE(rows.size(), 3);
        QCOMPARE(grid->model()->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(rows[r].size(), 25);
            // Grid column c+1 is file cell c, because the N. column is never exported.
            for (int c = 0; c < 25; ++c)
                QCOMPARE(rows[r][c], AnsiEncode(EscapeCell(Trim(Shown(grid, r, c + 1)))));
        }
        QCOMPARE(Shown(grid, 0, 3), QString("Città & Co "));
        // Worked case: "Città & Co " is trimmed to "Città & Co", the & becomes &amp; and the à
        // becomes one byte.
        QCOMPARE(rows[0][2], QByteArray("Citt\xE0 &amp; Co"));
        // In Windows-1252 the euro sign is a single byte, unlike its several bytes in UTF-8.
        QCOMPARE(rows[0][3], QByteArray("\x80 1.299,00"));
    }

    // Rows built from the record bytes: a cell longer than 254 bytes keeps every byte, a
    // column without a declared cell is empty.
    void recordRowsKeepLongCells() {
        using namespace ComputerField;
        // 250-character fields make the joined cells longer than 254 bytes.
        const QByteArray card = ComputerCard({{"Software", QString(250, 's')}, {"Note", QString(250, 'n')}, {"Marca", "Acer"}});
        const QVector<RecordText> cells{RecordText().field(Marca), RecordText().field(Software).text(" ").field(Note),
                                        RecordText().field(Software).text(" ").field(Marca),
                                        RecordText().padded(3, RecordText().field(Marca)).text(QStringLiteral("\u00E0"))};
        // Five columns against four recipes, so the fifth column has no recipe and stays empty.
        PreviewRows rows(5);
        const RecordWriter writer(ComputerLayout(), cells, rows.columns());
        rows.appendRecord(card.constData(), writer);
        rows.appendRecord(card.constData(), writer);
        QCOMPARE(rows.rows(), 2);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(rows.cell(r, 0), QString("Acer"));
            // 250 + 1 + 250 = 501 characters, kept whole.
            QCOMPARE(rows.cell(r, 1), QString(250, 's') + " " + QString(250, 'n'));
            QCOMPARE(rows.cell(r, 2), QString(250, 's') + " Acer"); // 255 bytes
            // padded(3, …) cuts Acer to Ace here, and the à text follows it.
            QCOMPARE(rows.cell(r, 3), QStringLiteral("Ace\u00E0"));
            QCOMPARE(rows.cell(r, 4), QString());
        }
    }

    void exportWritesTheFileAndOffersToOpenIt() {
        orbtest::ServicesGuard services;
        WriteTwoComputers();
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        // A real click checks that the button is wired to the export, not just that the slot
        // works.
        QTest::mouseClick(w.cmdEsporta, Qt::LeftButton);

        const QString path = services->file("Computer.xls");
        QCOMPARE(orbtest::readFile(path), orbtest::readFile(orbtest::fixture("computer-export.xls")));
        // With no answers queued, both questions count as answered yes, as the shell open below
        // shows.
        QCOMPARE(services->questions,
                 QStringList({"L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di "
                              "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?",
                              "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il "
                              "file di Excel?"}));
        // The path is handed to the shell in quotes.
        QCOMPARE(services->shellOpens, QStringList{"\"" + path + "\""});
        QVERIFY(services->messages.isEmpty());

        // Cards saved after the window opened are not in the next export; No opens nothing.
        orbtest::WriteComputers({ComputerCard({{"Marca", "Nuovo"}})});
        // The preview is read when the window is activated, so the card written now is not in this
        // export.
        services->clearRecords();
        // Queued answers: yes to exporting, no to opening the file.
        services->answers.push(true);
        services->answers.push(false);
        w.cmdEsportaClick();
        QCOMPARE(orbtest::readFile(path), orbtest::readFile(orbtest::fixture("computer-export.xls")));
        QVERIFY(services->shellOpens.isEmpty());

        services->clearRecords();
        QFile::remove(path);
        // Answering no to the first question writes nothing and asks nothing more.
        services->answers.push(false);
        w.cmdEsportaClick();
        QCOMPARE(services->questions.size(), 1);
        QVERIFY(!QFile::exists(path));
    }

    void emptyPriceList() {
        orbtest::ServicesGuard services;
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        QTableView *grid = w.findChild<QTableView *>("grdRecords");
        // With no cards the grid keeps its 10 designed empty rows; the export skips them and
        // writes the header only.
        QCOMPARE(grid->model()->rowCount(), 10); // the designed empty rows
        QCOMPARE(Shown(grid, 0, 0), QString());
        w.cmdEsportaClick();

        const QByteArray full = orbtest::readFile(orbtest::fixture("computer-export.xls"));
        // Expected file: the fixture up to the end of its header row (+5 is the length of
        // "</tr>"), then the closing tags.
        const QByteArray headerOnly = full.left(full.indexOf("</tr>") + 5) + "</table></body></html>";
        QCOMPARE(orbtest::readFile(services->file("Computer.xls")), headerOnly);
        QCOMPARE(services->questions.size(), 2);
    }

    void exportFailure() {
        orbtest::ServicesGuard services;
        WriteTwoComputers();
        // A folder at the export path makes writing fail: one message, only the first question,
        // and nothing opened.
        QDir(services->folder()).mkdir("Computer.xls");
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        w.cmdEsportaClick();
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
        QCOMPARE(services->messages[0].text, QString("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                     "Accertarsi che il file di Excel non sia già aperto."));
        QCOMPARE(services->questions.size(), 1);
        QVERIFY(services->shellOpens.isEmpty());
    }

    // A preview that could not read the archive whole must not replace the last good
    // export with a header-only or partial file and call it a success.
    void unreadableArchiveLeavesTheOldFile() {
        orbtest::ServicesGuard services;
        const QString path = services->file("Computer.xls");
        const QByteArray old = "<html>l'esportazione di ieri</html>";
        orbtest::writeFile(path, old);
        // With a folder at the archive path, the preview reads nothing, and the export fails with
        // ExportFailure instead of overwriting the old file.
        QVERIFY(QDir(services->folder()).mkdir("Computer.pro")); // a folder in place of the archive
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        w.cmdEsportaClick();
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
        QCOMPARE(services->messages[0].text, msg::ExportFailure);
        QCOMPARE(services->questions.size(), 1);
        QVERIFY(services->shellOpens.isEmpty());
        QCOMPARE(orbtest::readFile(path), old);

        // Once the archive reads again, the next show exports it.
        QVERIFY(QDir(services->folder()).rmdir("Computer.pro"));
        WriteTwoComputers();
        // Hiding and activating again re-reads the archive into the preview.
        w.hide();
        orbtest::activate(&w);
        services->clearRecords();
        w.cmdEsportaClick();
        QVERIFY(services->messages.isEmpty());
        QCOMPARE(orbtest::readFile(path), orbtest::readFile(orbtest::fixture("computer-export.xls")));
        QCOMPARE(services->questions.size(), 2);
    }

    // A temporary folder that fails under the preview (none to be had, full while the preview
    // fills, full when its first rows are shown) changes nothing: the preview shows the cards
    // and the export file is byte for byte the one a working folder gives.
    void failingTemporaryFolderExportsTheSameFile_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("cards");
        // Each row names the way the temporary folder fails and the card count that makes that
        // failure happen.
        QTest::newRow("no temporary file") << "no folder" << 300;
        QTest::newRow("full while the preview fills") << "filling" << 2500;
        QTest::newRow("full at the first rows shown") << "showing" << 300;
    }
    void failingTemporaryFolderExportsTheSameFile() {
        QFETCH(QString, failing);
        QFETCH(int, cards);
        orbtest::ServicesGuard services;
        QList<QByteArray> all;
        for (int i = 0; i < cards; ++i) {
            const QString n = QString::number(i);
            // Long field texts make the export larger than 100000 bytes, as checked below.
            all << ComputerCard({{"Codice", "PC-" + n}, {"Marca", "Lenovo & figli " + n}, {"Modello", "ThinkCentre M" + n},
                                 {"Prezzo", n + ",00"}, {"OS", "Windows 11 Pro per postazioni di lavoro"},
                                 {"Software", "Office <2021>, antivirus e gestionale di magazzino " + n},
                                 {"Processore", "Intel Core i7 di tredicesima generazione"},
                                 {"Note", "Garanzia di tre anni presso il centro di assistenza più vicino " + n},
                                 {"Disponibile", i % 2 ? "Sì" : "No"}});
        }
        orbtest::WriteComputers(all);
        const QString path = services->file("Computer.xls");
        QByteArray expected;
        {
            TfrmExpComputer w(nullptr);
            orbtest::activate(&w);
            w.cmdEsportaClick();
            // The reference export comes from an unrestricted run; the file is then removed so the
            // later comparison cannot see this copy.
            expected = orbtest::readFile(path);
            QVERIFY(QFile::remove(path));
        }
        QVERIFY(expected.size() > 100000);

        // TMPDIR is saved so the end of the test can restore or unset it.
        const QByteArray tmp = qgetenv("TMPDIR");
        if (failing == "no folder")
            qputenv("TMPDIR", QDir::temp().filePath("no-such-folder").toLocal8Bit());
        TfrmExpComputer w(nullptr);
        {
            // Filling: the first block fits, the second not whole. Showing: the preview fits in
            // memory, and the first rows painted send it to the file.
            std::optional<orbtest::FileSizeLimit> limit;
            if (failing != "no folder")
                limit.emplace(failing == "filling" ? 1536 * 1024 : 1);
            orbtest::activate(&w);
            // The last row holding the last card shows that every card reached the preview despite
            // the failure.
            QCOMPARE(Shown(w.grdRecords, cards - 1, 2), QString("PC-%1").arg(cards - 1));
            QCOMPARE(Shown(w.grdRecords, 0, 3), QString("Lenovo & figli 0 ThinkCentre M0"));
        }
        services->clearRecords();
        w.cmdEsportaClick();
        QVERIFY(services->messages.isEmpty());
        QCOMPARE(orbtest::readFile(path), expected);
        // A null value means TMPDIR was unset before the test.
        if (tmp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tmp);
    }

    // The designed client area: the title and the commands, left to right, in the band at the
    // top, the grid under them, the status band at the bottom; the grid scrolls sideways.
    void designedLayout() {
        orbtest::ServicesGuard services;
        WriteTwoComputers();
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        // A fixed client area of 862 by 560, and equal minimum and maximum sizes, so the window
        // cannot be resized.
        QCOMPARE(w.clientRect().size(), QSize(862, 560));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        const QRect band = w.findChild<QWidget *>("shpTitolo")->geometry();
        QCOMPARE(band.top(), w.clientRect().top());
        QRect previous = w.findChild<QWidget *>("imgTitolo")->geometry();
        for (QWidget *c : {static_cast<QWidget *>(w.cmdEsporta), static_cast<QWidget *>(w.cmdGuida),
                           static_cast<QWidget *>(w.cmdEsci)}) {
            QVERIFY2(band.contains(c->geometry()), qPrintable(c->objectName()));
            // Each command starts to the right of the one before, beginning after the title
            // picture.
            QVERIFY2(c->geometry().left() > previous.right(), qPrintable(c->objectName()));
            previous = c->geometry();
        }
        QVERIFY(w.grdRecords->geometry().top() >= band.bottom());
        QVERIFY(w.findChild<QLabel *>("panInfo")->geometry().top() > w.grdRecords->geometry().bottom());
        QCOMPARE(w.findChild<QLabel *>("panInfo")->geometry().bottom(), w.rect().bottom());
        // A positive scroll maximum means the columns are wider than the grid.
        QVERIFY(w.grdRecords->horizontalScrollBar()->maximum() > 0);
    }

    void hoverHints() {
        orbtest::ServicesGuard services;
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        auto *panInfo = w.findChild<QLabel *>("panInfo");
        auto moveTo = [&](QWidget *target) {
            // Moves to a point 8 pixels inside the target, given in window coordinates.
            QTest::mouseMove(w.windowHandle(), target->mapTo(&w, QPoint(8, 8)));
            QApplication::processEvents();
            return panInfo->text();
        };
        QCOMPARE(moveTo(w.cmdEsporta), QString("Esporta l'archivio in formato Microsoft Excel."));
        QCOMPARE(moveTo(w.cmdGuida), QString("Visualizza la pagina della guida sensibile al contesto."));
        QCOMPARE(moveTo(w.cmdEsci), QString("Esci da questo ambiente di lavoro."));
        QCOMPARE(moveTo(w.grdRecords->viewport()), QString());
        // Moving back onto Esci first sets a hint, so the empty text over the band shows the band
        // clears it rather than leaving it unchanged.
        moveTo(w.cmdEsci);
        QCOMPARE(moveTo(w.findChild<QWidget *>("shpTitolo")), QString());
    }

    void closesFromItsExitPicture() {
        orbtest::ServicesGuard services;
        bool visibleBeforeExit = false;
        // Runs while ShowExpComputer holds the dialog open; clicking cmdEsci must hide it.
        services->modalScripts["TfrmExpComputer"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmExpComputer *>(d);
            visibleBeforeExit = w->isVisible();
            QTest::mouseClick(w->cmdEsci, Qt::LeftButton);
            QVERIFY(!w->isVisible());
        };
        ShowExpComputer(nullptr);
        QVERIFY(visibleBeforeExit);
        QCOMPARE(services->modalShown, QStringList{"TfrmExpComputer"});
    }

    void openedByASpreadsheetProgram() {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        // A word processor alone installs soffice too; the spreadsheet needs its own module.
        // The office suite may be there without its spreadsheet (writer alone, for instance).
        if (soffice.isEmpty() || !QFileInfo::exists(QFileInfo(soffice).canonicalPath() + "/libsclo.so"))
            QSKIP("no spreadsheet program installed");
        orbtest::ServicesGuard services;
        WriteTwoComputers();
        TfrmExpComputer w(nullptr);
        orbtest::activate(&w);
        w.cmdEsportaClick();
        QTemporaryDir out, profile;
        QProcess p;
        // A throwaway profile keeps the conversion from using the user's own profile, and the HTML
        // (StarCalc) filter makes the file be read as a spreadsheet.
        p.start(soffice, {"-env:UserInstallation=file://" + profile.path(), "--headless", "--infilter=HTML (StarCalc)", "--convert-to",
                          "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", out.path(),
                          services->file("Computer.xls")});
        QVERIFY(p.waitForFinished(120000));
        const QString csv = QString::fromUtf8(orbtest::readFile(out.path() + "/Computer.csv"));
        QVERIFY2(csv.contains("Tipologia computer"), qPrintable(csv));
        QVERIFY(csv.contains("Office <2021> & antivirus"));
        QVERIFY(csv.contains("più IVA"));
        QVERIFY(csv.contains("Acer Aspire 5"));
        // Three lines: the header and one per card.
        QCOMPARE(csv.trimmed().split('\n').size(), 3);
    }
};

QTEST_MAIN(TestExpComputer)
#include "tst_ExpComputer.moc"
