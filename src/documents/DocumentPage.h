#pragma once
// The printed page of a quote, invoice or receipt: one fixed portrait page laid out in page
// units (PageUnit), drawn from the editor's controls as they stand on screen. Every box is
// drawn before any text so that no fill ever covers a text; the box and text painters below
// therefore come in two groups, run in the order of PaintDocumentPage.
//
// Texts are drawn on one line each, never wrapped or shortened: a value too long for its
// place runs on and is cut at its rectangle (page right for most of them).

#include "common/PageTable.h"

#include <QImage>
#include <QString>

namespace orb {

class Canvas;
class PageTexts;

// What the printed page says differently for each kind of document.
struct DocumentPageKind {
    QString titleWord;    // before the number in the title box, ends with a blank
    QString totalHeading; // heading of the document total in the totals strip
    double totalHeadingX; // its x in page units, which shifts with the word's length
};

DocumentPageKind QuotePageKind();   // "PREVENTIVO N. ", "TOTALE PREVENTIVO"
DocumentPageKind InvoicePageKind(); // "FATTURA N. ", "TOTALE FATTURA"
DocumentPageKind ReceiptPageKind(); // "RICEVUTA N. ", "TOTALE RICEVUTA"

// --- Boxes, in drawing order. `u` is the page unit in device pixels.

// The logo's top-left 297 x 184 pixels stretched over (12, 12)-(90, 60).
void PaintLogo(Canvas &canvas, double u, const QImage &logo);
// The frame round the page; leaves the font at "Courier New" 12 bold.
void PaintPageFrame(Canvas &canvas, double u);
// The peach title box with its border.
void PaintTitleBox(Canvas &canvas, double u);
// The payment box's border beside the issuer block.
void PaintPaymentBox(Canvas &canvas, double u);
// The thin rule closing the head of the page, above the note line.
void PaintHeadRule(Canvas &canvas, double u);
// The row table's grid: a heading cell and a body per column.
void PaintRowTableGrid(Canvas &canvas, double u);
// The totals strip's twelve cells, the document total's two filled orange and peach.
void PaintTotalsCells(Canvas &canvas, double u);
// The computer block's three rows of two cells.
void PaintComputerBoxes(Canvas &canvas, double u);

// --- Texts, in drawing order. Each sets the fonts it draws with.

// The issuing company's six lines under the logo.
void PaintIssuerBlock(Canvas &canvas, double u, const PageTexts &texts);
// Kind, number and date in the title box.
void PaintTitleTexts(Canvas &canvas, double u, const PageTexts &texts, const DocumentPageKind &kind);
// "Spettabile" and the customer; the tax code and the VAT number only when given, each on
// its own line whether or not the other is there.
void PaintCustomerBlock(Canvas &canvas, double u, const PageTexts &texts);
void PaintReferences(Canvas &canvas, double u, const PageTexts &texts);
// Payment terms, bank and IBAN inside the payment box.
void PaintPaymentTexts(Canvas &canvas, double u, const PageTexts &texts);
// The note line under the rule.
void PaintNotes(Canvas &canvas, double u, const PageTexts &texts);
// The column headings and the thirty row lines, empty rows left blank in their place.
void PaintRowTexts(Canvas &canvas, double u, const PageTexts &texts);
// The six totals headings and values, amounts ending at their cell's right, the VAT rate
// centred in its cell.
void PaintTotalsTexts(Canvas &canvas, double u, const PageTexts &texts, const DocumentPageKind &kind);
// The computer block's headings and values.
void PaintComputerTexts(Canvas &canvas, double u, const PageTexts &texts);
// The three fixed notes at the foot: euro, personal data, CONAI and SIAE.
void PaintFooterNotes(Canvas &canvas, double u);

// One whole copy on a canvas just begun: black solid fill, every box, every text, then
// endDocument(). `u` is PageUnit() of the printer, computed once for all copies.
void PaintDocumentPage(Canvas &canvas, double u, const PageTexts &texts, const QImage &logo,
                       const DocumentPageKind &kind);

} // namespace orb
