/*
 * Tests the contracts export window against an archive of two cards written before the window
 * opens: one full contract and one blank card, both marked as ceased. The preview test reads the
 * grid's model for its column count, headers, cell texts, one column width and which cells accept
 * edits. The export test types into the grid, runs the export and compares the written file byte
 * for byte with a fixture, then checks that declining the first question writes nothing. A third
 * test checks the help topic text. Each test sets up its own ServicesGuard, whose recorded
 * questions, messages and shell opens the tests read and whose answer queue they fill.
 */
#include "ContractCards.h"
#include "contracts/ContrattiHelp.h"
#include "contracts/ExpContratti.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace orb;
using orbtest::ContractCard;

namespace {

// Both cards have Cessato set to "Sì", yet the preview expects two rows, so ceased contracts and
// the blank card both reach the grid. The first card's ampersand and angle brackets and its
// negative remaining hours let the tests see values passed through as plain text.
void WriteTwoContracts() {
    orbtest::WriteContracts({
        ContractCard({{"Data", "01/02/2025"}, {"Luogo", "Forlì"}, {"Scadenza", "31/01/2026"},
                      {"Ditta", "Tecno Service S.r.l."}, {"Cliente", "Rossi & Figli <snc>"},
                      {"CodFisc", "RSSMRA80A01D704X"}, {"PartitaIva", "01234567890"}, {"Citta", "Cesena"},
                      {"Prov", "FC"}, {"Cap", "47521"}, {"Via", "Corso Garibaldi 5"}, {"Recapito", "0547 123456"},
                      {"Email", "info@rossi.example"}, {"Hardware", "2 PC"}, {"Software", "Gestionale"},
                      {"Sistemi", "Windows 11"}, {"Antivirus", "Defender"}, {"Ore", "40"}, {"Lavorate", "45"},
                      {"Rimanenti", "-5"}, {"Corrispettivo", "1250,00"}, {"Pagamento", "Bonifico"},
                      {"Foro", "Forlì"}, {"Note", "Note del contratto"}, {"Titolare", "Rossi Mario"},
                      {"Cessato", "Sì"}, {"File01", "/srv/a.pdf"}}),
        ContractCard({{"Cliente", "SCHEDA VUOTA"}, {"Ore", "0"}, {"Lavorate", "0"}, {"Rimanenti", "0"},
                      {"Corrispettivo", "0,00"}, {"Note", "Scheda disponibile per registrare nuovi dati."},
                      {"Cessato", "Sì"}}),
    });
}

// Reads the cell through the model's default display role, so it reports what the grid shows
// rather than what an open editor holds.
QString Shown(QTableView *grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }

} // namespace

class TestExpContratti : public QObject {
    Q_OBJECT
private slots:
    void previewOfTheArchive() {
        orbtest::ServicesGuard services;
        WriteTwoContracts();
        TfrmExpContratti w(nullptr);
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Esporta archivio Contratti di Assistenza in Microsoft Excel"));
        QTableView *grid = w.grdRecords;
        // Column 0 holds the 1-based row position, as row 1 showing "2" checks below; the client
        // then sits at column 5 and the notes last, at column 25.
        QCOMPARE(grid->model()->columnCount(), 26);
        QCOMPARE(grid->model()->rowCount(), 2);
        QCOMPARE(grid->model()->headerData(7, Qt::Horizontal).toString(), QString("Partita IVA"));
        QCOMPARE(grid->model()->headerData(24, Qt::Horizontal).toString(), QString("Titolare trattamento dati"));
        QCOMPARE(grid->model()->headerData(25, Qt::Horizontal).toString(), QString("Note"));
        QCOMPARE(grid->horizontalHeader()->sectionSize(25), 350);
        QCOMPARE(Shown(grid, 1, 0), QString("2"));
        // The ampersand and angle brackets appear unchanged in the cell, so the preview does no
        // markup escaping.
        QCOMPARE(Shown(grid, 0, 5), QString("Rossi & Figli <snc>"));
        QCOMPARE(Shown(grid, 0, 20), QString("-5"));
        QCOMPARE(Shown(grid, 0, 24), QString("Rossi Mario"));
        QCOMPARE(Shown(grid, 0, 25), QString("Note del contratto"));
        QCOMPARE(Shown(grid, 1, 5), QString("SCHEDA VUOTA"));
        // Only the payment terms and the data controller take typing.
        for (int c = 0; c < 26; ++c) {
            const bool editable = grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable;
            QCOMPARE(editable, c == 22 || c == 24);
        }
        QCOMPARE(w.panInfo->text(), QString("Esportazione archivio in Microsoft Excel."));
    }

    void exportWritesTheGridAsItStands() {
        orbtest::ServicesGuard services;
        WriteTwoContracts();
        // The archive's bytes are kept before the window opens so the export can later be shown
        // not to write the grid's edits back into the archive.
        const QByteArray archive = orbtest::readFile(services->file("Contratti_Assistenza.pro"));
        TfrmExpContratti w(nullptr);
        orbtest::activate(&w);
        // Typed into the payment terms of the first row, as an operator does.
        QTableView *grid = w.grdRecords;
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 22));
        // The trailing blank is typed too, and the model later holds the text without it.
        // QApplication::focusWidget() is looked up for each key because the editor opened by the
        // first key takes the focus from the grid.
        for (QChar c : QString("Rimessa diretta "))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1()); // the first key opens the editor
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents(); // the grid commits what was typed after the key
        QCOMPARE(Shown(grid, 0, 22), QString("Rimessa diretta"));
        // The read-only columns refuse it.
        QVERIFY(!grid->model()->setData(grid->model()->index(0, 5), "altro"));

        // No answers are queued here; both questions are asked and the export goes ahead, writing
        // the file and opening it once, with its path in double quotes.
        w.cmdEsportaClick();
        const QString path = services->file("Contratti_Assistenza.xls");
        // The sheet is compared byte for byte with a fixture, so any change in the written layout,
        // order or encoding shows up here.
        QCOMPARE(orbtest::readFile(path), orbtest::readFile(orbtest::fixture("contracts-export.xls")));
        QCOMPARE(orbtest::readFile(services->file("Contratti_Assistenza.pro")), archive);
        QCOMPARE(services->questions.size(), 2);
        QCOMPARE(services->shellOpens, QStringList{"\"" + path + "\""});
        QVERIFY(services->messages.isEmpty());

        // No to the first question writes nothing.
        QFile::remove(path);
        // The file is removed and the logs from the first run are cleared first, so the missing
        // file afterwards proves that this run wrote nothing.
        services->clearRecords();
        services->answers.push(false);
        w.cmdEsportaClick();
        QVERIFY(!QFile::exists(path));
    }

    void helpTopic() {
        // Only the title, the paragraph count and one phrase of the second paragraph are pinned,
        // so the rest of the wording can change without failing here.
        const HelpTopic &t = ExpContrattiHelpTopic();
        QCOMPARE(t.title, QString("Esportazione archivio Contratti di Assistenza in Microsoft Excel."));
        QCOMPARE(t.paragraphs.size(), 3);
        QVERIFY(t.paragraphs[1].contains("crea in tempo reale un file in formato .XLS contenente"));
    }
};

QTEST_MAIN(TestExpContratti)
#include "tst_ExpContratti.moc"
