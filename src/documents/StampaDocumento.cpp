/*
 * Lays out and paints the print window of quotes, invoices and receipts. DocumentPrintDesignOf
 * holds the per-kind texts, rectangles and page kind. DocumentPrintWindow re-lays the shared
 * CopiesPrintWindow controls to a smaller fixed size from that design. formShow loads the company
 * logo, and paintCopy draws each copy from the owner editor's current texts. ShowDocumentPrint
 * picks the subclass for a kind, and the three satellite entries route the editors' print commands
 * to it by class name.
 */
#include "documents/StampaDocumento.h"

#include "common/CompanyLogo.h"
#include "common/PageTexts.h"
#include "common/PageUnit.h"
#include "documents/DocumentSatellites.h"
#include "platform/Artwork.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orb {

// Fields follow DocumentPrintDesign's order: class, name, caption, title, title size, title rect,
// info01Y, info03Y, decoration name and rect, page kind.
DocumentPrintDesign DocumentPrintDesignOf(DocumentKindId kind) {
    switch (kind) {
    case DocumentKindId::Quote:
        return {QStringLiteral("TfrmStampaPre"), QStringLiteral("frmStampaPre"), QStringLiteral("Stampa preventivo"),
                QStringLiteral("STAMPA PREVENTIVO"), 18, {30, 28, 224, 26}, 54, 94,
                QStringLiteral("imgFattura"), {70, 156, 65, 45}, QuotePageKind()};
    case DocumentKindId::Invoice:
        return {QStringLiteral("TfrmStampaFat"), QStringLiteral("frmStampaFat"), QStringLiteral("Stampa fattura"),
                QStringLiteral("STAMPA FATTURA"), 20, {30, 26, 211, 29}, 56, 92,
                QStringLiteral("imgLogo02"), {54, 146, 77, 61}, InvoicePageKind()};
    case DocumentKindId::Receipt:
        // Receipt breaks out to the final return, which gives every path a return value.
        break;
    }
    return {QStringLiteral("TfrmStampaRic"), QStringLiteral("frmStampaRic"), QStringLiteral("Stampa ricevuta"),
            QStringLiteral("STAMPA RICEVUTA"), 20, {30, 26, 223, 29}, 56, 92,
            QStringLiteral("imgFattura"), {70, 156, 65, 45}, ReceiptPageKind()};
}

namespace {

// Only invoices use the Fatture tile; quotes and receipts share the Preventivi one.
Artwork DecorationArt(DocumentKindId kind) {
    return TileArt(kind == DocumentKindId::Invoice ? TileKind::Fatture : TileKind::Preventivi);
}

// A missing child is skipped silently rather than failing.
void Place(QWidget *window, const QString &name, QRect r) {
    if (auto *w = window->findChild<QWidget *>(name))
        w->setGeometry(r);
}

} // namespace

// DocumentPrintDesignOf returns by value and is called four times here, building a fresh design
// each time; m_design is set only after the base is constructed.
DocumentPrintWindow::DocumentPrintWindow(QWidget *owner, DocumentKindId kind)
    : CopiesPrintWindow(owner, {DocumentPrintDesignOf(kind).name, DocumentPrintDesignOf(kind).caption,
                                DocumentPrintDesignOf(kind).title, QColor(0x5F, 0x9E, 0xA0),
                                DecorationArt(kind)}),
      m_editor(owner), m_design(DocumentPrintDesignOf(kind)) {
    // The shared window is laid out for the job sheet; the documents' window is smaller.
    setFixedSize(364, 287);
    Place(this, QStringLiteral("shpSfondo"), {18, 18, 326, 215});
    // The picture is renamed to the design's name; for invoices it becomes imgLogo02, so any later
    // lookup by "imgFattura" no longer finds it.
    if (auto *picture = findChild<QWidget *>(QStringLiteral("imgFattura"))) {
        picture->setObjectName(m_design.decorationName);
        picture->setGeometry(m_design.decorationRect);
    }
    Place(this, QStringLiteral("imgLogo01"), {280, 31, 51, 81});
    lblTitolo->setGeometry(m_design.titleRect);
    lblTitolo->setFont(ScreenFont(Verdana(m_design.titleSize, true)));
    if (auto *bar = findChild<Shape *>(QStringLiteral("shpSepara"))) {
        bar->setGeometry(26, 120, 311, 4);
        bar->setFill(QColor(0x70, 0x80, 0x90), QColor(0x70, 0x80, 0x90));
    }
    lblInfo01->setGeometry(30, m_design.info01Y, 250, 20);
    lblInfo02->setGeometry(30, 74, 250, 20);
    lblInfo03->setGeometry(30, m_design.info03Y, 250, 20);
    // Same font for all three info labels; only their vertical positions differ by kind.
    for (QLabel *info : {lblInfo01, lblInfo02, lblInfo03})
        info->setFont(ScreenFont(Verdana(12)));
    titCopie->setGeometry(146, 144, 190, 18);
    titCopie->setFont(ScreenFont(Verdana(12)));
    if (auto *frame = findChild<Shape *>(QStringLiteral("shpCopie"))) {
        frame->setGeometry(146, 162, 135, 39);
        frame->setFill(QColor(0x5F, 0x9E, 0xA0), Qt::white);
    }
    txtCopie->setGeometry(156, 171, 115, 22);
    btnAnnulla->setGeometry(18, 243, 137, 28);
    btnStampa->setGeometry(208, 243, 137, 28);
    // Tab order runs Annulla, Stampa, then the copies field.
    setTabOrder(btnAnnulla, btnStampa);
    setTabOrder(btnStampa, txtCopie);
}

void DocumentPrintWindow::formShow() {
    CopiesPrintWindow::formShow();
    // The logo is reloaded on every show, so a change made between prints is picked up.
    m_logo = LoadCompanyLogo();
}

void DocumentPrintWindow::paintCopy(Canvas &canvas) {
    // Covers a copy painted when the load in formShow gave a null image.
    if (m_logo.isNull())
        m_logo = LoadCompanyLogo();
    if (!m_unit)
        m_unit = PageUnit(canvas);
    // The editor's texts are read at paint time, so every copy shows the controls as they stand
    // then.
    PaintDocumentPage(canvas, *m_unit, WindowPageTexts(m_editor), m_logo, m_design.page);
}

// No default branch: each of the three kinds is handled, and any other value shows nothing.
void ShowDocumentPrint(QWidget *editor, DocumentKindId kind) {
    switch (kind) {
    case DocumentKindId::Quote:
        ModalSatellite<TfrmStampaPre>(editor);
        return;
    case DocumentKindId::Invoice:
        ModalSatellite<TfrmStampaFat>(editor);
        return;
    case DocumentKindId::Receipt:
        ModalSatellite<TfrmStampaRic>(editor);
        return;
    }
}

namespace {

// The registered class names match the DocumentPrintDesign windowClass values; the editor's tag is
// ignored.
const DocumentSatelliteEntry kQuote(QStringLiteral("TfrmStampaPre"),
                                    [](QWidget *editor, const QString &) { ShowDocumentPrint(editor, DocumentKindId::Quote); });
const DocumentSatelliteEntry kInvoice(QStringLiteral("TfrmStampaFat"),
                                      [](QWidget *editor, const QString &) { ShowDocumentPrint(editor, DocumentKindId::Invoice); });
const DocumentSatelliteEntry kReceipt(QStringLiteral("TfrmStampaRic"),
                                      [](QWidget *editor, const QString &) { ShowDocumentPrint(editor, DocumentKindId::Receipt); });

} // namespace

} // namespace orb
