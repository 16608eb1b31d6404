#include "DocumentArchives.h"
#include "common/Controls.h"
#include "common/Text.h"
#include "documents/DocumentListLine.h"
#include "documents/TrovaDocumenti.h"

#include <QApplication>
#include <QMap>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace orb;
using orbtest::Document;
using orbtest::DocumentEditorStandIn;

Q_DECLARE_METATYPE(orb::DocumentKindId)

namespace {

const QString kClasses[] = {QStringLiteral("TfrmTrovaPreventivi"), QStringLiteral("TfrmTrovaFatture"),
                            QStringLiteral("TfrmTrovaRicevute")};
const DocumentKindId kKinds[] = {DocumentKindId::Quote, DocumentKindId::Invoice, DocumentKindId::Receipt};

// The three editors, each on its year archive in the program folder.
struct Editors {
    // One editor per kind, indexed by int(kind) through operator[].
    std::unique_ptr<DocumentEditorStandIn> of[3];
    explicit Editors(orbtest::FakeServices &s) {
        for (int i = 0; i < 3; ++i) {
            const DocumentKind &k = DocumentKindOf(kKinds[i]);
            // Each editor gets its kind's reference name and the archive path from 2026 plus the
            // kind's extension.
            of[i] = std::make_unique<DocumentEditorStandIn>(k.reference, s.file("2026" + k.extension));
        }
    }
    DocumentEditorStandIn &operator[](DocumentKindId kind) { return *of[int(kind)]; }
};

// Documents numbered 10, 2 and 112. The first two both hold Rossi in Cliente in different cases,
// and only document 0 pays by Bonifico. Document 2 has an accented Città, the VAT number
// 01234567890 and the reference "ordine 7".
const QList<QByteArray> kArchive = {
    Document({{"NumFatt", "10"}, {"Data", "03/02/2026"}, {"Cliente", "Mario Rossi"}, {"CittaCliente", "Roma"},
              {"Pagamento", "Bonifico 30 gg"}, {"TotFattura", "122,00"}}),
    Document({{"NumFatt", "2"}, {"Data", "01/02/2026"}, {"Cliente", "ROSSI srl"}, {"Note", "consegna urgente"},
              {"Pagamento", "Contanti"}}),
    Document({{"NumFatt", "112"}, {"Cliente", "Bianchi Città"}, {"IvaCliente", "01234567890"},
              {"Riferimenti", "ordine 7"}}),
};

QString Line(int document, DocumentKindId kind) {
    return DocumentLine(RecordView(Record(DocumentLayout(), kArchive[document])), kind);
}

// Double-clicks the centre of the row's rectangle in the list viewport. processEvents lets the
// load and close finish before the caller checks.
void DoubleClickLine(ListWindow &w, int row) {
    const QRect at = w.lstRecords->visualRect(w.lstRecords->model()->index(row, 0));
    QTest::mouseDClick(w.lstRecords->viewport(), Qt::LeftButton, {}, at.center());
    QApplication::processEvents();
}

} // namespace

class TestTrovaDocumenti : public QObject {
    Q_OBJECT

private slots:
    void criteria_data() {
        QTest::addColumn<DocumentKindId>("kind");
        QTest::addColumn<QStringList>("typed"); // "txtName=value"
        QTest::addColumn<QList<int>>("listed"); // documents, in the order shown
        for (DocumentKindId kind : kKinds) {
            const QByteArray k = DocumentKindOf(kind).tag.toLatin1();
            // With no criteria every document is listed, sorted as text rather than as numbers:
            // "10", "112", "2", which is documents 0, 2, 1.
            QTest::newRow(k + ": none, every document, by number text") << kind << QStringList() << QList<int>{0, 2, 1};
            // "rOsSi" matches both "Mario Rossi" and "ROSSI srl", so letters A-Z compare
            // regardless of case.
            QTest::newRow(k + ": any case of A-Z") << kind << QStringList{"txtCliente=rOsSi"} << QList<int>{0, 1};
            // "1" is found inside 10 and 112 but not in 2; they keep the text order 10, 112.
            QTest::newRow(k + ": inside the field") << kind << QStringList{"txtNumFatt=1"} << QList<int>{0, 2};
            // Every criterion given must match: only document 0 has both rossi and bonifico.
            QTest::newRow(k + ": every criterion given") << kind
                                                        << QStringList{"txtCliente=rossi", "txtPagamento=bonifico"}
                                                        << QList<int>{0};
            // "CITTÀ" does not find "Città", so accented letters are not matched across case.
            QTest::newRow(k + ": accents as typed") << kind << QStringList{"txtCliente=CITTÀ"} << QList<int>{};
            // The trailing blank is kept, so "urgente " does not match a note ending in "urgente".
            QTest::newRow(k + ": trailing blank") << kind << QStringList{"txtNote=urgente "} << QList<int>{};
            // "4567" lies inside the VAT number and "ORDINE" matches "ordine 7" regardless of
            // case; only document 2 has both.
            QTest::newRow(k + ": notes, VAT number, references")
                << kind << QStringList{"txtIvaCliente=4567", "txtRiferimenti=ORDINE"} << QList<int>{2};
        }
    }
    void criteria() {
        QFETCH(DocumentKindId, kind);
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, listed);
        orbtest::ServicesGuard services;
        Editors editors(services.fake());
        orbtest::WriteDocuments(services->file("2026" + DocumentKindOf(kind).extension), kArchive);

        QStringList shown;
        QString count, caption, numberCaption, printTitle;
        services->modalScripts[kClasses[int(kind)]] = [&](QDialog *d) {
            auto *w = static_cast<DocumentSearchWindow *>(d);
            caption = w->windowTitle();
            printTitle = w->options().printTitle;
            numberCaption = w->findChild<QLabel *>("lblNumFatt")->text();
            // Each entry is split at its first '=' into the field's object name and the text typed
            // into it.
            for (const QString &t : typed)
                w->findChild<QLineEdit *>(t.section('=', 0, 0))->setText(t.section('=', 1));
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            shown = w->lstRecords->lines();
            count = w->lblTrovate->text();
        };
        ShowDocumentSearch(&editors[kind], kind);

        QStringList expected;
        for (int d : listed)
            expected << Line(d, kind);
        QCOMPARE(shown, expected);
        // The count label reports the number of lines listed, 0 included.
        QCOMPARE(count, QStringLiteral("Il presente elenco contiene %1 schede.").arg(listed.size()));
        QCOMPARE(caption, ListTexts(kind).searchCaption);
        QCOMPARE(numberCaption, ListTexts(kind).numberCaption);
        QCOMPARE(printTitle, ListTexts(kind).searchPrintTitle);
        // The kind's line prefix is checked only when some line is listed.
        if (!shown.isEmpty())
            QVERIFY(shown[0].startsWith(ListTexts(kind).linePrefix));
    }

    // Beside the number criterion, inside the criteria box and short of the date criterion,
    // stands the kind's picture, as high as the criterion's caption and field together; the
    // three kinds' pictures differ.
    void kindPicture_data() {
        QTest::addColumn<DocumentKindId>("kind");
        for (DocumentKindId kind : kKinds)
            QTest::newRow(DocumentKindOf(kind).tag.toLatin1()) << kind;
    }
    void kindPicture() {
        QFETCH(DocumentKindId, kind);
        // Static, so pictures survive across data rows. Each row compares its own picture with the
        // ones drawn so far, so the three differ pairwise once all rows have run.
        static QMap<int, QImage> drawn; // kind -> its picture, over the rows run so far
        orbtest::ServicesGuard services;
        Editors editors(services.fake());
        services->modalScripts[kClasses[int(kind)]] = [&](QDialog *d) {
            auto *w = static_cast<DocumentSearchWindow *>(d);
            // Finds a named control under panAvvio and returns its geometry for the position
            // checks.
            auto in = [&](const char *name) { return control(w->panAvvio, QLatin1String(name))->geometry(); };
            QWidget *picture = control(w->panAvvio, QStringLiteral("imgFattura"));
            QVERIFY(picture && picture->isVisible());
            const QRect p = picture->geometry(), number = in("txtNumFatt"), caption = in("lblNumFatt");
            QVERIFY(in("shpCriteri").contains(p));
            // Right of the number field and left of both the date caption and the date field.
            QVERIFY(p.left() > number.right() && p.right() < qMin(in("txtData").left(), in("lblData").left()));
            QCOMPARE(p.top(), caption.top());
            // Top aligned with the number's caption and bottom with its field, so the picture
            // spans both in height.
            QCOMPARE(p.bottom(), number.bottom());
            QVERIFY(number.width() > 3 * p.width()); // the number keeps most of its line
            drawn[int(kind)] = picture->grab().toImage();
        };
        ShowDocumentSearch(&editors[kind], kind);
        QVERIFY(drawn.contains(int(kind)));
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            QVERIFY(it.key() == int(kind) || it.value() != drawn[int(kind)]);
    }

    // The chosen line goes into the kind's own editor with its position; of equal lines the
    // later one in the archive; the other editors and the state labels stay.
    void doubleClickLoadsIntoTheEditor_data() {
        QTest::addColumn<DocumentKindId>("kind");
        for (DocumentKindId kind : kKinds)
            QTest::newRow(DocumentKindOf(kind).tag.toLatin1()) << kind;
    }
    void doubleClickLoadsIntoTheEditor() {
        QFETCH(DocumentKindId, kind);
        orbtest::ServicesGuard services;
        Editors editors(services.fake());
        // A fourth record for number 2. The test treats its line as equal to document 1's, but its
        // notes, exemption 05 and Saldata differ, and it has no payment.
        const QByteArray twin = Document({{"NumFatt", "2"}, {"Data", "01/02/2026"}, {"Cliente", "ROSSI srl"},
                                          {"Note", "il secondo"}, {"Esente05", "Sì"}, {"Saldata", "No"}});
        orbtest::WriteDocuments(services->file("2026" + DocumentKindOf(kind).extension), kArchive + QList{twin});
        DocumentEditorStandIn &editor = editors[kind];
        // Set checked so the twin's "No" can be seen to clear it.
        editor.setChecked("chkSaldata", true);
        QMap<QString, QMap<QString, QString>> before;
        // Snapshot of every editor, keyed by reference, taken before the window opens.
        for (DocumentKindId other : kKinds)
            before[DocumentKindOf(other).reference] = editors[other].state();

        bool closed = false;
        services->modalScripts[kClasses[int(kind)]] = [&](QDialog *d) {
            auto *w = static_cast<DocumentSearchWindow *>(d);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            // Four lines in text order: 10, 112, 2, 2.
            QCOMPARE(w->lstRecords->count(), 4);
            DoubleClickLine(*w, 3); // the two equal lines of document 2 stand last
            closed = !w->isVisible();
        };
        ShowDocumentSearch(&editor, kind);

        QVERIFY(closed);
        // Only fields the twin carries change. Fields it lacks, such as the payment, keep their
        // earlier value. Esente05 maps to chkEs05, and lblPosizione takes the twin's archive
        // position 4, not document 1's 2.
        QMap<QString, QString> expected = before[DocumentKindOf(kind).reference];
        expected["txtNumFatt"] = "2";
        expected["txtData"] = "01/02/2026";
        expected["txtCliente"] = "ROSSI srl";
        expected["txtNote"] = "il secondo";
        expected["chkEs05"] = "1";
        expected["chkSaldata"] = "0";
        expected["lblPosizione"] = "4";
        QCOMPARE(editor.state(), expected);
        // Loading reaches only the editor of the kind searched.
        for (DocumentKindId other : kKinds)
            if (other != kind)
                QCOMPARE(editors[other].state(), before[DocumentKindOf(other).reference]);
    }

    // The invoice search window opened through TaggedSatellite with a tag other than its own still
    // lists and closes on a double-click, but loads nothing into the editor.
    void otherTagLoadsNothing() {
        orbtest::ServicesGuard services;
        Editors editors(services.fake());
        orbtest::WriteDocuments(services->file("2026.fat"), kArchive);
        const QMap<QString, QString> before = editors[DocumentKindId::Invoice].state();
        bool closed = false;
        services->modalScripts["TfrmTrovaFatture"] = [&](QDialog *d) {
            auto *w = static_cast<DocumentSearchWindow *>(d);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            DoubleClickLine(*w, 0);
            closed = !w->isVisible();
        };
        // Letter case counts; another kind's tag is not the invoices' own either.
        TaggedSatellite<TfrmTrovaFatture>(&editors[DocumentKindId::Invoice], QStringLiteral("Fatture"));
        TaggedSatellite<TfrmTrovaFatture>(&editors[DocumentKindId::Invoice], QStringLiteral("preventivi"));
        // closed reflects the second opening, the one tagged "preventivi", since both openings use
        // the same script.
        QVERIFY(closed);
        QCOMPARE(editors[DocumentKindId::Invoice].state(), before);
    }

    // A year without an archive gets an empty one; one that cannot be opened keeps the
    // criteria panel with the access message.
    void missingAndUnreadableArchives() {
        orbtest::ServicesGuard services;
        Editors editors(services.fake());
        QString count;
        services->modalScripts["TfrmTrovaRicevute"] = [&](QDialog *d) {
            auto *w = static_cast<DocumentSearchWindow *>(d);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            count = w->lblTrovate->text();
            QVERIFY(w->panContainer->isVisible());
        };
        // No receipts archive exists yet. The search creates 2026.ric as an empty file, reports 0
        // found and shows the list panel.
        ShowDocumentSearch(&editors[DocumentKindId::Receipt], DocumentKindId::Receipt);
        QCOMPARE(count, QString("Il presente elenco contiene 0 schede."));
        QVERIFY(QFile::exists(services->file("2026.ric")));
        QCOMPARE(QFileInfo(services->file("2026.ric")).size(), 0);

        // lblFile redirects the quote editor to a file in a missing folder, which cannot be
        // opened.
        editors[DocumentKindId::Quote].setText("lblFile", services->file("manca/2026.pre"));
        bool onCriteria = false;
        services->modalScripts["TfrmTrovaPreventivi"] = [&](QDialog *d) {
            auto *w = static_cast<DocumentSearchWindow *>(d);
            QTest::mouseClick(w->btnCerca, Qt::LeftButton);
            // The criteria panel stays shown and the list panel stays hidden.
            onCriteria = w->panAvvio->isVisible() && !w->panContainer->isVisible();
        };
        ShowDocumentSearch(&editors[DocumentKindId::Quote], DocumentKindId::Quote);
        QVERIFY(onCriteria);
        // Exactly one plain message, starting with the warning that the archive cannot be
        // accessed.
        QCOMPARE(services->messages.size(), 1);
        QCOMPARE(services->messages[0].kind, MsgKind::Plain);
        QVERIFY(services->messages[0].text.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    }
};

QTEST_MAIN(TestTrovaDocumenti)
#include "tst_TrovaDocumenti.moc"
