/*
 * Drives the job-sheet lists end to end: each test writes sheets into the year file 2026.lav,
 * opens that year in TfrmLavoro through Env, then works a list window against it. Sheet builds
 * each record field by field, so only the named fields carry values. The tests cover the
 * fixed-width list line, the search window's order and criteria, the double click that loads a
 * sheet into the editor, the unpaid summary shown modally, and the export compared byte for byte
 * with a fixture.
 */
#include "TestSupport.h"
#include "common/Controls.h"
#include "common/Messages.h"
#include "jobs/ExpLavoro.h"
#include "jobs/JobSheetListLine.h"
#include "jobs/JobSheetRecord.h"
#include "jobs/Lavoro.h"
#include "jobs/SospeseLav.h"
#include "jobs/TrovaLavoro.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace orb;

namespace {

// Sets each named field on a fresh record and returns its raw bytes; unnamed fields keep what the
// new Record holds, and since every key is set on its own the hash's order does not matter.
QByteArray Sheet(const QHash<QString, QString> &values) {
    Record r(JobSheetLayout());
    for (auto it = values.begin(); it != values.end(); ++it)
        r.setText(it.key(), it.value());
    return r.bytes();
}

// The editor with the year 2026 open over the fake program folder, holding `sheets`.
struct Env {
    orbtest::ServicesGuard s;
    TfrmLavoro editor;
    // Sheets are concatenated in the given order, so a sheet's position in the file is its place
    // in the list; an empty list still writes an empty year file. The year is typed before
    // btnApriClick so the open reads it.
    explicit Env(const QList<QByteArray> &sheets) {
        QByteArray all;
        for (const QByteArray &sheet : sheets)
            all += sheet;
        orbtest::writeFile(s->file("2026.lav"), all);
        editor.setWindowState(Qt::WindowNoState);
        editor.resize(1366, 768);
        orbtest::activate(&editor);
        editor.txtAnno->setText("2026");
        editor.btnApriClick();
    }
    QString text(const QString &name) { return ControlText(&editor, name); }
};

// Clicks the centre of the row's first cell inside the viewport, where the list takes mouse input,
// then processes pending events so the double click's effects have run before the caller asserts.
void DoubleClickLine(ListWindow &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

} // namespace

class TestJobLists : public QObject {
    Q_OBJECT

private slots:
    void listLine_data() {
        QTest::addColumn<QByteArray>("sheet");
        QTest::addColumn<QString>("line");
        QTest::newRow("whole") << Sheet({{"NumScheda", "12"}, {"Data", "03/04/2026"}, {"Cliente", "Bianchi Anna"},
                                         {"Recapito", "333 1234567"}, {"IvaCliente", "09876543210"},
                                         {"Intervento", "Connettore"}, {"Stato", "Riparato"}})
                               << "Scheda n. 12 del 03/04/2026       Cliente: Bianchi Anna                "
                                  "Tel. 333 1234567   P.I. 09876543210  Connettore                              "
                                  "  Stato: Riparato";
        // Overlong values are cut to their field's width instead of pushing later fields right,
        // and missing fields still leave their blank padding.
        QTest::newRow("cut") << Sheet({{"NumScheda", "123456789012345"}, {"Data", "03/04/2026"},
                                       {"Cliente", "Rossi Mario Costruzioni Srl Unipersonale"},
                                       {"Recapito", "0543 123456789"}})
                             << "Scheda n. 123456789012345 del 03  Cliente: Rossi Mario Costruzioni Sr  "
                                "Tel. 0543 1234567  P.I.                                                        "
                                "Stato: ";
    }
    void listLine() {
        QFETCH(QByteArray, sheet);
        QFETCH(QString, line);
        const QString got = JobSheetListLine(RecordView(Record(JobSheetLayout(), sheet)));
        QCOMPARE(got, line);
        // 'Stato: ' is seven characters, so this pins the status value to column 157 in both rows:
        // the phone '0543 123456789' shows as '0543 1234567' and the customer stops after 26
        // characters.
        QCOMPARE(got.indexOf("Stato: ") + 7, 157);
    }

    void searchSortsAndCombinesCriteria() {
        Env e({Sheet({{"NumScheda", "2"}, {"Cliente", "Rossi Mario"}, {"Stato", "Riparato"}}),
               Sheet({{"NumScheda", "10"}, {"Cliente", "ROSSO SRL"}, {"Stato", "In attesa"}}),
               Sheet({{"NumScheda", "3"}, {"Cliente", "Bianchi"}, {"Stato", "Riparato"}})});
        TfrmTrovaLavoro w(&e.editor);
        w.lblMemory->setText("Lavoro");
        orbtest::activate(&w);
        QCOMPARE(w.windowTitle(), QString(" Trova Schede di Lavoro in archivio"));
        // With no criteria every sheet is listed; 10 ahead of 2 shows the numbers are compared as
        // text, not as integers.
        w.btnCercaClick();
        QCOMPARE(w.lstRecords->count(), 3);
        QVERIFY(w.lstRecords->line(0).startsWith("Scheda n. 10 "));
        QVERIFY(w.lstRecords->line(1).startsWith("Scheda n. 2 "));
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene 3 schede."));

        TfrmTrovaLavoro two(&e.editor);
        orbtest::activate(&two);
        // 'ross' matches both 'Rossi Mario' and 'ROSSO SRL', so the customer criterion matches
        // part of the name regardless of case.
        two.findChild<QLineEdit *>("txtCliente")->setText("ross");
        two.btnCercaClick();
        QCOMPARE(two.lstRecords->count(), 2);
        TfrmTrovaLavoro both(&e.editor);
        orbtest::activate(&both);
        both.findChild<QLineEdit *>("txtCliente")->setText("ross");
        both.findChild<QLineEdit *>("txtStato")->setText("ripar");
        // Criteria combine: only the sheet matching both customer and status is left, and its line
        // must equal the one JobSheetListLine builds for it.
        both.btnCercaClick();
        QCOMPARE(both.lstRecords->lines(), QStringList{JobSheetListLine(RecordView(Record(
                                               JobSheetLayout(), Sheet({{"NumScheda", "2"}, {"Cliente", "Rossi Mario"},
                                                                        {"Stato", "Riparato"}}))))});
    }

    void searchOfAnEmptyYear() {
        Env e({});
        TfrmTrovaLavoro w(&e.editor);
        orbtest::activate(&w);
        w.btnCercaClick();
        QCOMPARE(w.lstRecords->count(), 0);
        QCOMPARE(w.lblTrovate->text(), QString("Il presente elenco contiene 0 schede."));
    }

    // The tag in lblMemory decides what a double click does: ' Lavoro ', with blanks around it,
    // loads the sheet, while 'lavoro' in lower case does not.
    void doubleClickLoadsTheLaterEqualSheetForTheEditorOnly_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("loads");
        QTest::newRow("editor") << " Lavoro " << true;
        QTest::newRow("picker tag") << "lavoro" << false;
    }
    void doubleClickLoadsTheLaterEqualSheetForTheEditorOnly() {
        QFETCH(QString, tag);
        QFETCH(bool, loads);
        // Two sheets share number 1 and customer Neri; the double click must load the later one,
        // the third record, so lblPosizione reads 3 and the Guasto text is 'secondo'.
        Env e({Sheet({{"NumScheda", "1"}, {"Cliente", "Neri"}, {"Guasto", "primo"}, {"Saldato", "No"}}),
               Sheet({{"NumScheda", "4"}, {"Cliente", "Gialli"}}),
               Sheet({{"NumScheda", "1"}, {"Cliente", "Neri"}, {"Guasto", "secondo"}, {"Saldato", "Sì"}})});
        TfrmTrovaLavoro w(&e.editor);
        w.lblMemory->setText(tag);
        orbtest::activate(&w);
        w.findChild<QLineEdit *>("txtCliente")->setText("neri");
        w.btnCercaClick();
        DoubleClickLine(w, 0);
        // The search window hides after the double click whether or not the sheet was loaded.
        QVERIFY(!w.isVisible());
        QCOMPARE(e.text("txtGuasto"), loads ? QString("secondo") : QString());
        QCOMPARE(e.text("lblPosizione"), loads ? QString("3") : QString());
        QCOMPARE(IsChecked(&e.editor, "chkSaldato"), loads);
    }

    void unpaidListInFileOrder() {
        // Only sheets whose Saldato reads 'No' are listed: sheet 5, marked 'Sì', and sheet 7, with
        // no value, are left out, and 9 stays ahead of 1 because the list keeps file order.
        Env e({Sheet({{"NumScheda", "9"}, {"Cliente", "Uno"}, {"Saldato", "No"}}),
               Sheet({{"NumScheda", "5"}, {"Cliente", "Due"}, {"Saldato", "Sì"}}),
               Sheet({{"NumScheda", "7"}, {"Cliente", "Tre"}}),
               Sheet({{"NumScheda", "1"}, {"Cliente", "Quattro"}, {"Saldato", "No"}, {"Guasto", "schermo"}})});
        // Through the editor's command: shown modally, a double click loads the sheet.
        QStringList lines;
        e.s->modalScripts["TfrmSospeseLav"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmSospeseLav *>(d);
            QCOMPARE(w->windowTitle(), QString("Riepilogo Schede di Lavoro non saldate"));
            // The lines are copied while the dialog is still shown; row 1 is sheet 1, the fourth
            // record, hence lblPosizione 4.
            lines = w->lstRecords->lines();
            DoubleClickLine(*w, 1);
        };
        e.editor.cmdSospeseClick();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("Scheda n. 9 "));
        QVERIFY(lines[1].startsWith("Scheda n. 1 "));
        QCOMPARE(e.text("txtGuasto"), QString("schermo"));
        QCOMPARE(e.text("lblPosizione"), QString("4"));
    }

    void exportOfTheYear() {
        Env e({});
        // QFile::copy does not overwrite an existing file, so the empty year file Env wrote is
        // removed first.
        QVERIFY(QFile::remove(e.s->file("2026.lav")));
        QVERIFY(QFile::copy(orbtest::fixture("jobsheet-two.lav"), e.s->file("2026.lav")));
        // The replies are queued in the order the export's questions take them; the test then
        // expects exactly two questions and no shell open.
        e.s->answers.push(true);
        e.s->answers.push(false);
        e.s->modalScripts["TfrmExpLavoro"] = [](QDialog *d) {
            auto *w = static_cast<TfrmExpLavoro *>(d);
            QCOMPARE(w->windowTitle(), QString(" Esporta archivio Schede di Lavoro in Microsoft Excel"));
            w->cmdEsportaClick();
        };
        e.editor.cmdEsportaClick();
        QCOMPARE(orbtest::readFile(e.s->file("Schede_Lavoro.xls")),
                 orbtest::readFile(orbtest::fixture("jobsheet-export.xls")));
        QCOMPARE(e.s->questions.size(), 2);
        QVERIFY(e.s->shellOpens.isEmpty());
    }
};

QTEST_MAIN(TestJobLists)
#include "tst_JobLists.moc"
