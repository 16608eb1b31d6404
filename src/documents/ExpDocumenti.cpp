/*
 * Builds and opens the spreadsheet export window of each document kind. Design turns the kind's
 * list texts into the window's name, caption, title, file, sheet and twenty-five preview columns.
 * DocumentExportWindow answers the base ExportWindow's questions with the kind's archive path, the
 * shared record layout and cell texts, and the kind's help topic. One satellite entry per kind
 * opens its window class modally, and ShowDocumentExport opens the satellite registered under the
 * kind's winEsporta name with the kind's tag.
 */
#include "documents/ExpDocumenti.h"

#include "common/Controls.h"
#include "common/Registry.h"
#include "documents/DocumentRecord.h"
#include "documents/DocumentSatellites.h"
#include "documents/ExpDocumentiHelp.h"

namespace orb {
namespace {

// Each column has separate grid and file headers and widths. They differ only for the customer
// name header, the postal code (100 in the grid, 70 in the file) and the total, whose file width
// comes from the kind.
ExportWindowOptions Design(DocumentKindId kind) {
    const DocumentListTexts &k = ListTexts(kind);
    ExportWindowOptions s;
    s.name = k.exportName;
    s.caption = k.exportCaption;
    // Drops the caption's first character, so a caption " Esporta" gives the title "Esporta".
    s.title = k.exportCaption.mid(1);
    s.fileName = k.exportFile;
    s.sheetName = k.sheetName;
    // Text alignment is to the left unless `right` is given, which only the six amount columns do.
    auto col = [](const char *name, const QString &grid, int gridWidth, const QString &file, int fileWidth,
                  bool right = false) { return PreviewColumn{QLatin1String(name), grid, gridWidth, file, fileWidth, right}; };
    // Kept once because both the issuer's and the customer's city columns use it.
    const QString citta = QStringLiteral("Città");
    // In the order of DocumentExportCells.
    s.columns = {
        col("colNumFatt", k.numberHeader, 160, k.numberHeader, 160),
        col("colData", QStringLiteral("Data emissione"), 120, QStringLiteral("Data emissione"), 120),
        col("colDitta", QStringLiteral("Ditta emittente"), 250, QStringLiteral("Ditta emittente"), 250),
        col("colCittaDitta", citta, 250, citta, 250),
        col("colIvaDitta", QStringLiteral("Partita IVA"), 150, QStringLiteral("Partita IVA"), 150),
        col("colCodFiscDitta", QStringLiteral("Codice fiscale"), 150, QStringLiteral("Codice fiscale"), 150),
        col("colCliente", QStringLiteral("Cognome e nome o ragione sociale Cliente"), 250,
            QStringLiteral("Cognome e nome Cliente"), 250),
        col("colViaCliente", QStringLiteral("Via e numero civico"), 250, QStringLiteral("Via e numero civico"), 250),
        col("colCapCliente", QStringLiteral("CAP"), 100, QStringLiteral("CAP"), 70),
        col("colCittaCliente", citta, 250, citta, 250),
        col("colProvCliente", QStringLiteral("Prov."), 50, QStringLiteral("Prov."), 50),
        col("colIvaCliente", QStringLiteral("Partita IVA Cliente"), 150, QStringLiteral("Partita IVA Cliente"), 150),
        col("colCodFiscCliente", QStringLiteral("Codice fiscale Cliente"), 150,
            QStringLiteral("Codice fiscale Cliente"), 150),
        col("colRiferimenti", QStringLiteral("Riferimenti"), 250, QStringLiteral("Riferimenti"), 250),
        col("colPagamento", QStringLiteral("Pagamento"), 250, QStringLiteral("Pagamento"), 250),
        col("colBanca", QStringLiteral("Banca d'appoggio"), 250, QStringLiteral("Banca d'appoggio"), 250),
        col("colIban", QStringLiteral("IBAN"), 250, QStringLiteral("IBAN"), 250),
        col("colTotImponibile", QStringLiteral("Totale imponibile"), 150, QStringLiteral("Totale imponibile"), 150,
            true),
        col("colPercIva", QStringLiteral("% IVA"), 100, QStringLiteral("% IVA"), 100, true),
        col("colTotImposta", QStringLiteral("Totale imposta"), 150, QStringLiteral("Totale imposta"), 150, true),
        col("colTotIva", QStringLiteral("Totale IVA inclusa"), 150, QStringLiteral("Totale IVA inclusa"), 150, true),
        col("colTotEsente", QStringLiteral("Totale esente"), 150, QStringLiteral("Totale esente"), 150, true),
        col("colTotFattura", k.totalHeader, 150, k.totalHeader, k.totalExportWidth, true),
        col("colNote", QStringLiteral("Note"), 350, QStringLiteral("Note"), 350),
        col("colSaldata", k.flagHeader, 100, k.flagHeader, 100),
    };
    // From the tax (the twentieth) to the paid flag the grid takes typing, which a later export
    // writes and the archive never sees.
    for (qsizetype c = 19; c < s.columns.size(); ++c)
        s.columns[c].editable = true;
    // The loop starts at index 19, so it covers the last six columns. A column inserted before
    // them shifts which columns become editable.
    return s;
}

} // namespace

// Design runs before the base constructor receives the options, and m_kind keeps the kind for the
// overrides below.
DocumentExportWindow::DocumentExportWindow(QWidget *owner, DocumentKindId kind)
    : ExportWindow(owner, Design(kind)), m_kind(kind) {}

QString DocumentExportWindow::archivePath() const {
    // The archive exported is the one named by the lblFile control of the window registered under
    // the kind's reference. Whatever file that window shows at the moment is what gets read.
    return TrimmedText(registeredWindow(DocumentKindOf(m_kind).reference), QStringLiteral("lblFile"));
}

// Quotes, invoices and receipts share one record layout; only the texts from Design tell them
// apart.
const RecordLayout &DocumentExportWindow::layout() const { return DocumentLayout(); }

// These cell texts must stay in the same order as the columns built in Design.
const QVector<RecordText> &DocumentExportWindow::cellTexts() const { return DocumentExportCells(); }

const HelpTopic &DocumentExportWindow::helpTopic() const { return DocumentExportHelpTopic(m_kind); }

namespace {
// The editors' command; nothing is passed.
const DocumentSatelliteEntry kOpenQuotes(QStringLiteral("TfrmExpPreventivi"), [](QWidget *editor, const QString &) {
    // The editor becomes the window's owner, and the tag argument is ignored.
    ModalSatellite<TfrmExpPreventivi>(editor);
});
const DocumentSatelliteEntry kOpenInvoices(QStringLiteral("TfrmExpFatture"), [](QWidget *editor, const QString &) {
    ModalSatellite<TfrmExpFatture>(editor);
});
const DocumentSatelliteEntry kOpenReceipts(QStringLiteral("TfrmExpRicevute"), [](QWidget *editor, const QString &) {
    ModalSatellite<TfrmExpRicevute>(editor);
});
} // namespace

// Looks the kind up again only to get its satellite name and tag. The entries above then pick the
// window class.
void ShowDocumentExport(QWidget *editor, DocumentKindId kind) {
    const DocumentKind &k = DocumentKindOf(kind);
    OpenDocumentSatellite(k.winEsporta, editor, k.tag);
}

} // namespace orb
