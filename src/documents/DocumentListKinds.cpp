/*
 * Gathers, per kind, the texts of the search, pending-list and export windows, then adds two parts
 * derived from them: the document's list-line recipe and its pending flag encoded as bytes.
 * ListTexts builds the three sets once, on its first call. The other functions answer questions
 * about a record's bytes with those prebuilt parts, so lists of many records reuse one line recipe
 * and one encoded flag. The export uses one cell list shared by all kinds.
 */
#include "documents/DocumentListKinds.h"

#include "documents/DocumentListLine.h"
#include "documents/DocumentRecord.h"
#include "platform/Ansi.h"

namespace orb {
namespace {

DocumentListTexts Quote() {
    DocumentListTexts k;
    k.linePrefix = kQuoteLinePrefix;
    k.searchName = QStringLiteral("frmTrovaPreventivi");
    k.searchCaption = QStringLiteral(" Trova preventivi in archivio");
    k.numberCaption = QStringLiteral("PREVENTIVO N.");
    k.searchPrintTitle = QStringLiteral("Riepilogo preventivi emessi");
    k.pendingName = QStringLiteral("frmSospesePre");
    k.pendingCaption = QStringLiteral("Riepilogo preventivi in sospeso");
    k.pendingFlag = QStringLiteral("Sì");
    k.exportName = QStringLiteral("frmExpPreventivi");
    k.exportCaption = QStringLiteral(" Esporta archivio preventivi in Microsoft Excel");
    k.exportFile = QStringLiteral("Preventivi.xls");
    k.sheetName = QStringLiteral("Riepilogo annuale preventivi");
    k.numberHeader = QStringLiteral("Preventivo n.");
    k.totalHeader = QStringLiteral("TOTALE PREVENTIVO");
    k.totalExportWidth = 180;
    k.flagHeader = QStringLiteral("In sospeso");
    k.helpTitle = QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.");
    k.helpDocuments = QStringLiteral("tutti i preventivi emessi");
    return k;
}

DocumentListTexts Invoice() {
    DocumentListTexts k;
    k.linePrefix = kInvoiceLinePrefix;
    k.searchName = QStringLiteral("frmTrovaFatture");
    k.searchCaption = QStringLiteral(" Trova fatture in archivio");
    k.numberCaption = QStringLiteral("FATTURA N.");
    k.searchPrintTitle = QStringLiteral("Riepilogo fatture emesse");
    k.pendingName = QStringLiteral("frmSospese");
    k.pendingCaption = QStringLiteral("Riepilogo fatture non saldate");
    k.pendingFlag = QStringLiteral("No");
    k.exportName = QStringLiteral("frmExpFatture");
    k.exportCaption = QStringLiteral(" Esporta archivio fatture in Microsoft Excel");
    k.exportFile = QStringLiteral("Fatture.xls");
    k.sheetName = QStringLiteral("Riepilogo annuale fatture");
    k.numberHeader = QStringLiteral("Fattura n.");
    k.totalHeader = QStringLiteral("TOTALE FATTURA");
    k.totalExportWidth = 150;
    k.flagHeader = QStringLiteral("Saldata");
    k.helpTitle = QStringLiteral("Esportazione archivio fatture in Microsoft Excel.");
    k.helpDocuments = QStringLiteral("tutte le fatture emesse");
    return k;
}

DocumentListTexts Receipt() {
    // Starts from the invoice's texts and overrides the ones that differ, so a receipt inherits
    // pendingFlag No, totalExportWidth 150 and flagHeader Saldata; changing these in Invoice()
    // changes receipts as well.
    DocumentListTexts k = Invoice();
    k.linePrefix = kReceiptLinePrefix;
    k.searchName = QStringLiteral("frmTrovaRicevute");
    k.searchCaption = QStringLiteral(" Trova ricevute in archivio");
    k.numberCaption = QStringLiteral("RICEVUTA N.");
    k.searchPrintTitle = QStringLiteral("Riepilogo ricevute emesse");
    k.pendingName = QStringLiteral("frmSospeseRic");
    k.pendingCaption = QStringLiteral("Riepilogo ricevute non saldate");
    k.exportName = QStringLiteral("frmExpRicevute");
    k.exportCaption = QStringLiteral(" Esporta archivio ricevute in Microsoft Excel");
    k.exportFile = QStringLiteral("Ricevute.xls");
    k.sheetName = QStringLiteral("Riepilogo annuale ricevute");
    k.numberHeader = QStringLiteral("Ricevuta n.");
    k.totalHeader = QStringLiteral("TOTALE RICEVUTA");
    k.helpTitle = QStringLiteral("Esportazione archivio ricevute in Microsoft Excel.");
    k.helpDocuments = QStringLiteral("tutte le ricevute emesse");
    return k;
}

// The derived parts are made only after a kind's texts are final; if Invoice() built the line
// itself, Receipt() would inherit the Fatt. n. line along with the other copied texts.
DocumentListTexts WithLine(DocumentListTexts k) {
    k.line = MakeDocumentLineText(k.linePrefix);
    // Encoded once here so that IsPendingDocument compares ready bytes for each record; Sì is not
    // plain ASCII, so its bytes depend on this encoding.
    k.pendingBytes = AnsiEncode(k.pendingFlag);
    return k;
}

} // namespace

const DocumentListTexts &ListTexts(DocumentKindId kind) {
    static const DocumentListTexts quote = WithLine(Quote()), invoice = WithLine(Invoice()),
                                   receipt = WithLine(Receipt());
    // Receipt falls out of the switch to the final return, so every path returns a value; an
    // integer cast to DocumentKindId outside the three enumerators also yields the receipt texts.
    switch (kind) {
    case DocumentKindId::Quote:
        return quote;
    case DocumentKindId::Invoice:
        return invoice;
    case DocumentKindId::Receipt:
        break;
    }
    return receipt;
}

const RecordText &DocumentLineText(DocumentKindId kind) { return ListTexts(kind).line; }

QString DocumentLine(const RecordView &record, DocumentKindId kind) { return DocumentLineText(kind).text(record); }

bool IsPendingDocument(const RecordView &record, DocumentKindId kind) {
    return record.equals(DocumentField::Saldata, ListTexts(kind).pendingBytes);
}

const QVector<RecordText> &DocumentExportCells() {
    using namespace DocumentField;
    // Built once. The list's order is the column order: NumFatt is first, TotFattura twenty-third
    // and Saldata twenty-fifth, the columns that numberHeader, totalHeader and flagHeader name, so
    // inserting a field moves those columns. It is one list for all three kinds.
    static const QVector<RecordText> cells =
        FieldCells({NumFatt, Data, Ditta, CittaDitta, IvaDitta, CodFiscDitta, Cliente, ViaCliente, CapCliente,
                    CittaCliente, ProvCliente, IvaCliente, CodFiscCliente, Riferimenti, Pagamento, Banca, Iban,
                    TotImponibile, PercIva, TotImposta, TotIva, TotEsente, TotFattura, Note, Saldata});
    return cells;
}

} // namespace orb
