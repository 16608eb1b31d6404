/*
 * Tests the list of pending documents that ShowPendingDocuments opens for quotes, invoices and
 * receipts. It checks which records are listed by their Saldata flag and in what order, the
 * caption, printing, loading the chosen document with a double-click, and the messages for an
 * empty list. Each test writes an archive to the kind's year file in the fake program folder and
 * points a DocumentEditorStandIn at it. It then drives the list through a modal script registered
 * under the window's class name. Expected lines come from DocumentLine over the same records, so
 * the tests check selection and order rather than line formatting.
 */
#include "DocumentArchives.h"
#include "documents/Sospese.h"

#include <QApplication>
#include <QTest>
#include <memory>

using namespace orb;
using orbtest::Document;
using orbtest::DocumentEditorStandIn;

Q_DECLARE_METATYPE(orb::DocumentKindId)

namespace {

const DocumentKindId kKinds[] = {DocumentKindId::Quote, DocumentKindId::Invoice, DocumentKindId::Receipt};
// Indexed by int(kind), so the entries follow the order of kKinds: quotes, invoices, receipts.
const QString kClasses[] = {QStringLiteral("TfrmSospesePre"), QStringLiteral("TfrmSospese"),
                            QStringLiteral("TfrmSospeseRic")};

// A minimal document with only its number, a fixed customer and the Saldata flag being tested.
QByteArray Flagged(const QString &number, const QString &flag) {
    return Document({{"NumFatt", number}, {"Cliente", "Rossi"}, {"Saldata", flag}});
}

// Documents 1.. with these flags, in archive order.
const QStringList kFlags = {"Sì", "No", " No ", "no", "", "Si", "Sì"};

// The expected line for kFlags[index] as document index+1, built through the document layout and
// DocumentLine.
QString Line(int index, DocumentKindId kind) {
    return DocumentLine(RecordView(Record(DocumentLayout(), Flagged(QString::number(index + 1), kFlags[index]))), kind);
}

} // namespace

class TestSospese : public QObject {
    Q_OBJECT

private slots:
    void pendingRules_data() {
        QTest::addColumn<DocumentKindId>("kind");
        QTest::addColumn<QList<int>>("listed"); // indices in kFlags
        QTest::addColumn<QString>("caption");
        // For quotes, only the exact capitalised accented yes counts as pending, giving indices 0
        // and 6. "Si" without the accent is not enough.
        QTest::newRow("quotes: \"Sì\" is pending") << DocumentKindId::Quote << QList<int>{0, 6}
                                                  << "Riepilogo preventivi in sospeso";
        // For invoices and receipts, "No" and " No " are listed. Surrounding blanks are ignored,
        // but lower-case "no", an empty flag and any yes are not listed.
        QTest::newRow("invoices: \"No\" is unpaid") << DocumentKindId::Invoice << QList<int>{1, 2}
                                                   << "Riepilogo fatture non saldate";
        QTest::newRow("receipts: \"No\" is unpaid") << DocumentKindId::Receipt << QList<int>{1, 2}
                                                   << "Riepilogo ricevute non saldate";
    }
    void pendingRules() {
        QFETCH(DocumentKindId, kind);
        QFETCH(QList<int>, listed);
        QFETCH(QString, caption);
        orbtest::ServicesGuard services;
        const QString path = services->file("2026" + DocumentKindOf(kind).extension);
        QList<QByteArray> docs;
        for (int i = 0; i < kFlags.size(); ++i)
            docs << Flagged(QString::number(i + 1), kFlags[i]);
        orbtest::WriteDocuments(path, docs);
        DocumentEditorStandIn editor(DocumentKindOf(kind).reference, path);

        QStringList shown;
        QString title;
        services->modalScripts[kClasses[int(kind)]] = [&](QDialog *d) {
            auto *w = static_cast<PendingDocumentList *>(d);
            shown = w->lstRecords->lines();
            title = w->windowTitle();
            // The yes is queued before btnStampaClick, so the print confirmation is answered and
            // one job is produced.
            services->answers.push(true);
            w->btnStampaClick();
        };
        ShowPendingDocuments(&editor, kind);

        // Order follows the archive; for quotes that is documents 1 then 7.
        QStringList expected; // archive order, not sorted
        for (int i : listed)
            expected << Line(i, kind);
        QCOMPARE(shown, expected);
        QCOMPARE(title, caption);
        QCOMPARE(services->questions, QStringList{"Si vuole stampare il presente elenco?"});
        QCOMPARE(services->jobs.size(), 1);
        // The single job carries the window's caption among its texts, which makes it the print
        // title.
        QVERIFY(services->jobs[0]->texts().contains(caption));
    }

    // Whatever its flag now, the chosen line's last equal record goes into the editor.
    void doubleClickLoadsTheDocument() {
        orbtest::ServicesGuard services;
        const QString path = services->file("2026.fat");
        // Document 1 is stored twice, first unpaid and then paid. Only the two "No" records are
        // listed, yet loading the first line brings the later, paid record at archive position 3.
        orbtest::WriteDocuments(path, {Flagged("1", "No"), Flagged("2", "No"), Flagged("1", "Sì")});
        DocumentEditorStandIn editor(QStringLiteral("frmFatture"), path);
        // The box starts unchecked so the load can be seen to check it.
        editor.setChecked("chkSaldata", false);
        bool closed = false;
        services->modalScripts["TfrmSospese"] = [&](QDialog *d) {
            auto *w = static_cast<PendingDocumentList *>(d);
            QCOMPARE(w->lstRecords->count(), 2);
            const QRect at = w->lstRecords->visualRect(w->lstRecords->model()->index(0, 0));
            QTest::mouseDClick(w->lstRecords->viewport(), Qt::LeftButton, {}, at.center());
            // processEvents lets the double-click handler load and close before visibility is
            // read.
            QApplication::processEvents();
            closed = !w->isVisible();
        };
        ShowPendingDocuments(&editor, DocumentKindId::Invoice);
        QVERIFY(closed);
        QCOMPARE(editor.text("txtNumFatt"), QString("1"));
        QVERIFY(editor.checked("chkSaldata"));
        QCOMPARE(editor.text("lblPosizione"), QString("3"));
    }

    // The archive's folder does not exist, so the list opens empty. Search and print each answer
    // with their own message, two in total, and no question is asked.
    void emptyAndUnreadable() {
        orbtest::ServicesGuard services;
        DocumentEditorStandIn editor(QStringLiteral("frmRicevute"), services->file("manca/2026.ric"));
        services->modalScripts["TfrmSospeseRic"] = [&](QDialog *d) {
            auto *w = static_cast<PendingDocumentList *>(d);
            QCOMPARE(w->lstRecords->count(), 0);
            w->btnTrovaClick();
            w->btnStampaClick();
        };
        ShowPendingDocuments(&editor, DocumentKindId::Receipt);
        QCOMPARE(services->messages.size(), 2);
        QCOMPARE(services->messages[0].text, QString("Ricerca non applicabile: la lista non contiene nessuna voce."));
        QCOMPARE(services->messages[1].text,
                 QString("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
    }
};

QTEST_MAIN(TestSospese)
#include "tst_Sospese.moc"
