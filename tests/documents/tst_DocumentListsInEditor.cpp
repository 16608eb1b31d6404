// The search, pending, export and import windows opened by the real invoice editor's
// commands, writing into its controls.
#include "DocumentArchives.h"
#include "EditorHarness.h"
#include "documents/Fatture.h"
#include "documents/ImportaPreventivi.h"
#include "documents/Sospese.h"
#include "documents/TrovaDocumenti.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace orb;
using orbtest::Document;
using orbtest::Launcher;

namespace {

// Double-clicks the middle of the row's cell in column 0, then processes events so the window has
// acted on the double-click before the test checks the editor.
void DoubleClickLine(ListWindow &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

} // namespace

class TestDocumentListsInEditor : public QObject {
    Q_OBJECT

private slots:
    void commandsOfTheInvoiceEditor() {
        orbtest::ServicesGuard services;
        // Invoice 1 is unpaid and carries a province, the row 2 exemption and a total, so the
        // pending step can check that they reach the editor; invoice 2 is paid.
        orbtest::WriteDocuments(services->file("2026.fat"),
                                {Document({{"NumFatt", "1"}, {"Cliente", "Rossi"}, {"ProvCliente", "TO"},
                                           {"Esente02", "Sì"}, {"Saldata", "No"}, {"TotFattura", "10,00"}}),
                                 Document({{"NumFatt", "2"}, {"Cliente", "Verdi"}, {"Saldata", "Sì"}})});
        orbtest::writeFile(services->file("2025.pre"), orbtest::readFile(orbtest::fixture("quotes-2025.pre")));
        Launcher launcher;
        TfrmFatture editor;
        orbtest::activate(&editor);
        editor.txtAnno->setText("2026");
        // Opens the 2026 archive, which the file label must still name after the quote import.
        editor.btnApriClick();

        services->modalScripts["TfrmTrovaFatture"] = [](QDialog *d) {
            auto *w = static_cast<DocumentSearchWindow *>(d);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            DoubleClickLine(*w, 1);
        };
        editor.openSatellite("TfrmTrovaFatture");
        QCOMPARE(editor.txtNumFatt->text(), QString("2"));
        QCOMPARE(editor.lblPosizione->text(), QString("2"));
        QVERIFY(editor.chkSaldata->isChecked());

        // Only invoice 1 is unpaid, so the pending list has one line.
        services->modalScripts["TfrmSospese"] = [](QDialog *d) {
            auto *w = static_cast<PendingDocumentList *>(d);
            QCOMPARE(w->lstRecords->count(), 1);
            DoubleClickLine(*w, 0);
        };
        editor.openSatellite("TfrmSospese");
        QCOMPARE(editor.txtNumFatt->text(), QString("1"));
        QCOMPARE(ControlText(&editor, "txtProvCliente"), QString("TO"));
        QVERIFY(IsChecked(&editor, "chkEs02"));
        QCOMPARE(ControlText(&editor, "txtTotFattura"), QString("10,00"));
        QCOMPARE(editor.lblPosizione->text(), QString("1"));

        // The import window opens the 2025 quotes copied from the fixture and picks the first one.
        // The editor takes the quote's customer, descriptions and notes, and clears the paid box,
        // while number, position and file stay those of invoice 1.
        services->modalScripts["TfrmImportaPreventivi"] = [](QDialog *d) {
            auto *w = static_cast<TfrmImportaPreventivi *>(d);
            w->txtAnno->setText("2025");
            QTest::mouseClick(w->btnApri, Qt::LeftButton);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            DoubleClickLine(*w, 0);
        };
        editor.openSatellite("TfrmImportaPreventivi");
        QCOMPARE(editor.txtNumFatt->text(), QString("1"));
        QCOMPARE(editor.txtCliente->text(), QString("Mario Rossi"));
        QCOMPARE(ControlText(&editor, "txtDesc03"), QString("Installazione"));
        QCOMPARE(ControlText(&editor, "memDisco"), QString("SSD 512 GB"));
        QVERIFY(!IsChecked(&editor, "chkSaldata"));
        QCOMPARE(editor.lblPosizione->text(), QString("1"));
        QCOMPARE(editor.lblFile->text(), services->file("2026.fat"));

        // No script is stored for this window; modalShown lists every window shown, in order of
        // opening.
        editor.openSatellite("TfrmExpFatture");
        QCOMPARE(services->modalShown,
                 QStringList({"TfrmTrovaFatture", "TfrmSospese", "TfrmImportaPreventivi", "TfrmExpFatture"}));
    }
};

QTEST_MAIN(TestDocumentListsInEditor)
#include "tst_DocumentListsInEditor.moc"
