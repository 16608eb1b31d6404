/*
 * Tests the quote import window, opened from an invoice or receipt editor. The tests cover how it
 * checks the year, copies a quote from the fixture archive into the calling editor, and matches
 * the tag that picks the receiving editor. Each test registers a modal script under the window's
 * class name. The script types a year, presses Apri to open that year's .pre archive, presses
 * Cerca, and double-clicks a listed line to import it and close the window. After the window
 * returns, the editors' state is compared with what they held before.
 */
#include "DocumentArchives.h"
#include "common/YearArchive.h"
#include "documents/DocumentListLine.h"
#include "documents/ImportaPreventivi.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace orb;
using orbtest::Document;
using orbtest::DocumentEditorStandIn;

Q_DECLARE_METATYPE(orb::DocumentKindId)

namespace {

// quotes-2025.pre: quote "P/7" of three rows (row 2 exempt, row 3 "No", the flag "Sì") with
// every other field filled, then quote "P/8".
Record FixtureQuote(int index) {
    // The fixture is read whole on each call, and the record at index is cut out by
    // kDocumentRecordSize.
    const QByteArray bytes = orbtest::readFile(orbtest::fixture("quotes-2025.pre"));
    return Record(DocumentLayout(), bytes.mid(index * kDocumentRecordSize, kDocumentRecordSize));
}

void DoubleClickLine(ListWindow &w, int row) {
    // The double-click lands at the centre of the row's first cell. processEvents lets the import
    // triggered by it run before the caller checks the window.
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

// An editor showing a saved document of ten rows, all its exemptions ticked.
void ShowTenRows(DocumentEditorStandIn &editor) {
    // Every non-checkbox control is filled with "x", so any field the import overwrites, including
    // with a blank, shows up in the state comparison.
    for (const FieldDef &f : DocumentLayout().fields())
        if (!f.control.startsWith(QLatin1String("chk")))
            editor.setText(f.control, QStringLiteral("x"));
    for (int r = 1; r <= 10; ++r)
        editor.setChecked(DocumentRowName(QStringLiteral("chkEs"), r), true);
    // Number, date, paid flag and position get distinct values, because the import must leave them
    // as they are.
    editor.setText("txtNumFatt", "F/15");
    editor.setText("txtData", "10/03/2026");
    editor.setChecked("chkSaldata", false);
    editor.setText("lblPosizione", "7");
}

} // namespace

class TestImportaPreventivi : public QObject {
    Q_OBJECT

private slots:
    void yearPanel_data() {
        QTest::addColumn<QString>("year");
        // Only four ASCII digits open a year. Five digits are cut to four when the field is left;
        // a blank, a path or non-ASCII digits give the WrongYear warning, and the year panel stays
        // visible.
        QTest::addColumn<QString>("opened"); // the year opened, "" for the warning
        QTest::newRow("four digits") << "2025" << "2025";
        QTest::newRow("three") << "202" << "";
        QTest::newRow("five, cut as the field is left") << "20251" << "2025";
        QTest::newRow("blank inside") << "20 5" << "";
        QTest::newRow("a path") << "../x" << "";
        QTest::newRow("other digits") << QString::fromUtf8("٢٠٢٥") << "";
    }
    void yearPanel() {
        QFETCH(QString, year);
        QFETCH(QString, opened);
        const bool opens = !opened.isEmpty();
        orbtest::ServicesGuard services;
        // The editor's own archive path is compared at the end, to show that opening a quote year
        // does not change it.
        DocumentEditorStandIn editor(QStringLiteral("frmFatture"), services->file("2026.fat"));
        QString shownYear, path;
        bool criteria = false, yearPanel = false;
        services->modalScripts["TfrmImportaPreventivi"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmImportaPreventivi *>(d);
            shownYear = w->txtAnno->text();
            // When the window opens, the year field has focus and btnNoCerca is disabled.
            QVERIFY(w->txtAnno->hasFocus());
            QVERIFY(!w->btnNoCerca->isEnabled());
            w->txtAnno->setText(year);
            // The real mouse click makes the year field lose focus, which is when five digits are
            // cut to four.
            QTest::mouseClick(w->btnApri, Qt::LeftButton);
            criteria = w->panAvvio->isVisible();
            yearPanel = w->panAnno->isVisible();
            path = w->lblFile->text();
        };
        ShowQuoteImport(&editor, DocumentKindId::Invoice);
        QCOMPARE(shownYear, QString("2026")); // today's
        QCOMPARE(criteria, opens);
        QCOMPARE(yearPanel, !opens);
        // The opened file is the year followed by ".pre", in the guard's directory.
        QCOMPARE(path, opens ? services->file(opened + ".pre") : QString());
        QCOMPARE(services->messages.isEmpty(), opens);
        if (!opens) {
            QCOMPARE(services->messages[0].kind, MsgKind::Warning);
            QCOMPARE(services->messages[0].text, msg::WrongYear);
        }
        QCOMPARE(editor.text("lblFile"), services->file("2026.fat"));
    }

    // Every field of the quote but its number, date and flag; rows past the quote's become
    // blank; the editor's identity, position and archive stay; the quote stays as it was.
    void importIntoTheCallingEditor_data() {
        QTest::addColumn<DocumentKindId>("kind");
        QTest::newRow("invoice") << DocumentKindId::Invoice;
        QTest::newRow("receipt") << DocumentKindId::Receipt;
    }
    void importIntoTheCallingEditor() {
        QFETCH(DocumentKindId, kind);
        orbtest::ServicesGuard services;
        const QString quotes = services->file("2025.pre");
        const QByteArray archive = orbtest::readFile(orbtest::fixture("quotes-2025.pre"));
        orbtest::writeFile(quotes, archive);
        DocumentEditorStandIn invoices(QStringLiteral("frmFatture"), services->file("2026.fat"));
        DocumentEditorStandIn receipts(QStringLiteral("frmRicevute"), services->file("2026.ric"));
        DocumentEditorStandIn &editor = kind == DocumentKindId::Invoice ? invoices : receipts;
        DocumentEditorStandIn &other = kind == DocumentKindId::Invoice ? receipts : invoices;
        ShowTenRows(editor);
        const QMap<QString, QString> before = editor.state(), otherBefore = other.state();

        const Record quote = FixtureQuote(0);
        QStringList lines;
        bool closed = false;
        services->modalScripts["TfrmImportaPreventivi"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmImportaPreventivi *>(d);
            w->txtAnno->setText("2025");
            QTest::mouseClick(w->btnApri, Qt::LeftButton);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            lines = w->lstRecords->lines();
            DoubleClickLine(*w, 0);
            closed = !w->isVisible();
        };
        ShowQuoteImport(&editor, kind);

        QVERIFY(closed);
        QCOMPARE(lines, QStringList({DocumentListLine(RecordView(quote), kQuoteLinePrefix),
                                     DocumentListLine(RecordView(FixtureQuote(1)), kQuoteLinePrefix)}));
        // The expected state starts from the editor's own. Number, date and paid flag are skipped.
        // A checkbox takes the quote's flag only when the flag is set, and every text control
        // takes the quote's text, so rows past the quote's become blank.
        QMap<QString, QString> expected = before;
        const RecordLayout &layout = DocumentLayout();
        for (int i = 0; i < layout.fieldCount(); ++i) {
            const FieldDef &f = layout.field(i);
            if (i == DocumentField::NumFatt || i == DocumentField::Data || i == DocumentField::Saldata)
                continue;
            if (f.control.startsWith(QLatin1String("chk"))) {
                if (const std::optional<bool> v = quote.flag(f.name))
                    expected[f.control] = *v ? "1" : "0";
            } else {
                expected[f.control] = quote.text(i);
            }
        }
        QCOMPARE(editor.state(), expected);
        // Spot checks against the fixture as written.
        QCOMPARE(editor.text("txtNumFatt"), QString("F/15"));
        QCOMPARE(editor.text("txtDesc03"), QString("Installazione"));
        QCOMPARE(editor.text("txtDesc04"), QString());
        QCOMPARE(editor.text("txtTotFattura"), QString("999,99")); // as stored, not recomputed
        QVERIFY(editor.checked("chkEs02"));
        QVERIFY(!editor.checked("chkEs03"));
        // The quote's blank flag for row 10 leaves the box as ticked by ShowTenRows.
        QVERIFY(editor.checked("chkEs10")); // a blank flag leaves the box
        QVERIFY(!editor.checked("chkSaldata"));
        QCOMPARE(editor.text("lblPosizione"), QString("7"));
        // The other editor and the quote archive must be untouched.
        QCOMPARE(other.state(), otherBefore);
        QCOMPARE(orbtest::readFile(quotes), archive);
    }

    void wrongTagLoadsNothing_data() {
        QTest::addColumn<QString>("tag");
        QTest::newRow("quotes") << "preventivi";
        QTest::newRow("letter case") << "Fatture";
        QTest::newRow("none") << "";
    }
    void wrongTagLoadsNothing() {
        QFETCH(QString, tag);
        orbtest::ServicesGuard services;
        orbtest::writeFile(services->file("2025.pre"), orbtest::readFile(orbtest::fixture("quotes-2025.pre")));
        DocumentEditorStandIn invoices(QStringLiteral("frmFatture"), services->file("2026.fat"));
        DocumentEditorStandIn receipts(QStringLiteral("frmRicevute"), services->file("2026.ric"));
        ShowTenRows(invoices);
        const QMap<QString, QString> before = invoices.state(), receiptsBefore = receipts.state();
        bool closed = false;
        services->modalScripts["TfrmImportaPreventivi"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmImportaPreventivi *>(d);
            w->txtAnno->setText("2025");
            QTest::mouseClick(w->btnApri, Qt::LeftButton);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            DoubleClickLine(*w, 0);
            closed = !w->isVisible();
        };
        // With a tag that is not "fatture" once trimmed, the window still works and closes on the
        // double-click, but neither editor receives anything. That includes the plural
        // "preventivi", "Fatture" in another letter case and an empty tag.
        TaggedSatellite<TfrmImportaPreventivi>(&invoices, tag);
        QVERIFY(closed);
        QCOMPARE(invoices.state(), before);
        QCOMPARE(receipts.state(), receiptsBefore);
    }

    // A blank around the tag does not matter: the tag is compared trimmed.
    void tagComparedTrimmed() {
        orbtest::ServicesGuard services;
        orbtest::writeFile(services->file("2025.pre"), orbtest::readFile(orbtest::fixture("quotes-2025.pre")));
        DocumentEditorStandIn invoices(QStringLiteral("frmFatture"), services->file("2026.fat"));
        services->modalScripts["TfrmImportaPreventivi"] = [&](QDialog *d) {
            auto *w = static_cast<TfrmImportaPreventivi *>(d);
            w->txtAnno->setText("2025");
            QTest::mouseClick(w->btnApri, Qt::LeftButton);
            w->criterion(0)->setText("P/8");
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            DoubleClickLine(*w, 0);
        };
        // The blanks around the tag are trimmed, so it matches the invoice editor, which then
        // receives the client of "P/8".
        TaggedSatellite<TfrmImportaPreventivi>(&invoices, QStringLiteral(" fatture "));
        QCOMPARE(invoices.text("txtCliente"), FixtureQuote(1).text("Cliente"));
    }
};

QTEST_MAIN(TestImportaPreventivi)
#include "tst_ImportaPreventivi.moc"
