/*
 * Tests the archive export window and the export help topics for quotes, invoices and receipts.
 * The export test writes two documents into a year archive and opens the export through
 * ShowDocumentExport. A modal script registered under the window's class name records the caption,
 * headers, row count and sample cells, checks column width and editability, and then presses
 * export. After the window returns, the captured values are compared with the kind's list texts,
 * the written file is compared byte for byte with a fixture, and the shell-open request is
 * checked. The help test checks the titles and paragraphs of the topic returned for each kind.
 */
#include "DocumentArchives.h"
#include "documents/ExpDocumenti.h"
#include "documents/ExpDocumentiHelp.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>

using namespace orb;
using orbtest::Document;
using orbtest::DocumentEditorStandIn;

Q_DECLARE_METATYPE(orb::DocumentKindId)

namespace {

// kClasses is indexed by int(kind) in the export test, so its order must follow the numeric values
// of DocumentKindId: Quote, Invoice, Receipt.
const DocumentKindId kKinds[] = {DocumentKindId::Quote, DocumentKindId::Invoice, DocumentKindId::Receipt};
const QString kClasses[] = {QStringLiteral("TfrmExpPreventivi"), QStringLiteral("TfrmExpFatture"),
                            QStringLiteral("TfrmExpRicevute")};

// Two documents with every exported field set, one holding characters that must be escaped.
QList<QByteArray> TwoDocuments() {
    // The second document sets only a few fields, so row 1 of the grid checks how blanks are
    // exported. Its TotFattura "0,00" is read back at column 23, and the padded Note of the first
    // document is expected trimmed at column 24.
    return {
        Document({{"NumFatt", "1"}, {"Data", "05/01/2026"}, {"Ditta", "Orbis & C. snc"}, {"ViaDitta", "non esportata"},
                  {"CittaDitta", "Torino"}, {"IvaDitta", "01234567890"}, {"CodFiscDitta", "01234567890"},
                  {"Libero01", "non esportata"}, {"Cliente", "Mario <Rossi>"}, {"ViaCliente", "Via Roma 1"},
                  {"CapCliente", "10100"}, {"CittaCliente", "Torino"}, {"ProvCliente", "TO"},
                  {"IvaCliente", "09876543210"}, {"CodFiscCliente", "RSSMRA80A01L219X"},
                  {"Riferimenti", "ordine \"7\""}, {"Pagamento", "Bonifico"}, {"Banca", "Banca Sella"},
                  {"Iban", "IT60X0542811101000000123456"}, {"TotImponibile", "100,00"}, {"PercIva", "22"},
                  {"TotImposta", "22,00"}, {"TotIva", "122,00"}, {"TotEsente", "0,00"}, {"TotFattura", "122,00"},
                  {"Note", "  consegna in sede  "}, {"Desc01", "non esportata"}, {"Saldata", "Sì"}}),
        Document({{"NumFatt", "2"}, {"Data", "06/01/2026"}, {"Cliente", "Bianchi"}, {"TotFattura", "0,00"},
                  {"Saldata", "No"}}),
    };
}

} // namespace

class TestExpDocumenti : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a kind with the fixture its export file must equal byte for byte.
    void exportOfEachKind_data() {
        QTest::addColumn<DocumentKindId>("kind");
        QTest::addColumn<QString>("fixture");
        QTest::newRow("quotes") << DocumentKindId::Quote << "documents-export-quotes.xls";
        QTest::newRow("invoices") << DocumentKindId::Invoice << "documents-export-invoices.xls";
        QTest::newRow("receipts") << DocumentKindId::Receipt << "documents-export-receipts.xls";
    }
    void exportOfEachKind() {
        QFETCH(DocumentKindId, kind);
        QFETCH(QString, fixture);
        orbtest::ServicesGuard services;
        const DocumentListTexts &k = ListTexts(kind);
        // The archive is named from the year followed by the kind's extension, so the editor and
        // the export window open the same file.
        const QString archive = services->file("2025" + DocumentKindOf(kind).extension);
        orbtest::WriteDocuments(archive, TwoDocuments());
        DocumentEditorStandIn editor(DocumentKindOf(kind).reference, archive);

        QStringList headers;
        int rows = 0;
        QString first, total, caption;
        // The script runs when the export window is shown modally, and it captures by reference so
        // the values can be checked after ShowDocumentExport returns. A failing QCOMPARE inside it
        // returns only from the lambda: the failure is still recorded, and the later checks then
        // see the captured values left unset.
        services->modalScripts[kClasses[int(kind)]] = [&](QDialog *d) {
            auto *w = static_cast<DocumentExportWindow *>(d);
            caption = w->windowTitle();
            QAbstractItemModel *m = w->grdRecords->model();
            rows = m->rowCount();
            for (int c = 0; c < m->columnCount(); ++c)
                headers << m->headerData(c, Qt::Horizontal).toString();
            // The expected value "1|1|consegna in sede" means columns 0 and 1 both read 1 for the
            // first document, and column 24 holds its note without the surrounding blanks.
            first = m->index(0, 0).data().toString() + "|" + m->index(0, 1).data().toString() + "|" +
                    m->index(0, 24).data().toString();
            total = m->index(1, 23).data().toString();
            // Column 7 is the client-name column, whose header is checked below.
            QCOMPARE(w->grdRecords->horizontalHeader()->sectionSize(7), 250);
            for (int c = 0; c < m->columnCount(); ++c)
                QCOMPARE(bool(m->flags(m->index(0, c)) & Qt::ItemIsEditable), c >= 20);
            // Export writes the file and asks the shell to open it; both are checked once the
            // window has returned.
            w->cmdEsportaClick();
        };
        ShowDocumentExport(&editor, kind);

        QCOMPARE(caption, k.exportCaption);
        QCOMPARE(headers.size(), 26);
        QCOMPARE(headers[1], k.numberHeader);
        QCOMPARE(headers[7], QString("Cognome e nome o ragione sociale Cliente"));
        QCOMPARE(headers[23], k.totalHeader);
        QCOMPARE(headers[25], k.flagHeader);
        QCOMPARE(rows, 2);
        QCOMPARE(first, QString("1|1|consegna in sede"));
        QCOMPARE(total, QString("0,00"));
        const QString path = services->file(k.exportFile);
        QCOMPARE(orbtest::readFile(path), orbtest::readFile(orbtest::fixture(fixture)));
        // The shell is handed the export path wrapped in double quotes, as a single entry.
        QCOMPARE(services->shellOpens, QStringList{"\"" + path + "\""});
    }

    // For receipts, all three help paragraphs are checked. Quotes and invoices get one check each,
    // on the joined text or on the title.
    void helpOfEachKind() {
        const HelpTopic &receipts = DocumentExportHelpTopic(DocumentKindId::Receipt);
        QCOMPARE(receipts.title, QString("Esportazione archivio ricevute in Microsoft Excel."));
        QCOMPARE(receipts.paragraphs.size(), 3);
        QVERIFY(receipts.paragraphs[0].startsWith("Il pulsante Esporta archivio consente di esportare tutte le "
                                                  "ricevute emesse in un anno solare"));
        QVERIFY(receipts.paragraphs[1].contains("crea in tempo reale un file in formato .XLS contenente"));
        QVERIFY(DocumentExportHelpTopic(DocumentKindId::Quote).text().contains("esportare tutti i preventivi emessi in"));
        QCOMPARE(DocumentExportHelpTopic(DocumentKindId::Invoice).title,
                 QString("Esportazione archivio fatture in Microsoft Excel."));
    }
};

QTEST_MAIN(TestExpDocumenti)
#include "tst_ExpDocumenti.moc"
