/*
 * Paints the printed page of a quote, invoice or receipt onto a Canvas. Box painters draw the
 * fixed frame, title, payment, row, totals and computer boxes. Text painters then read the
 * editor's values by control name from a PageTexts, trim them and place them in page units that
 * the Layout helper converts with u, the same way the boxes are converted. The three kinds differ
 * only by the DocumentPageKind passed in: the title word, the total's heading and that heading's
 * x. PaintDocumentPage runs the whole sequence, from BeginPage to endDocument.
 */
#include "documents/DocumentPage.h"

#include "common/CompanyLogo.h"
#include "common/PageTable.h"
#include "common/PageTexts.h"
#include "common/Text.h"
#include "platform/Canvas.h"
#include "platform/LogoArt.h"

#include <QRectF>

namespace orb {
namespace {

// Opaque ARGB fills of the totals' last column: orange behind the heading row, peach behind the
// value row.
const QColor kOrange(0xFFFFA500);
const QColor kPeach(0xFFFFDAB9);

// The document page's boxes, its places in single precision.
void paintBoxes(Canvas &canvas, double u, const QList<PageBox> &boxes) {
    PaintPageBoxes(canvas, u, boxes, PagePrecision::Single);
}

// Texts placed in page units, converted as the page's boxes are.
class Layout {
public:
    // Holds a reference to the canvas, so it must not outlive it; each painter builds its own for
    // its call.
    Layout(Canvas &canvas, double u) : m_canvas(canvas), m_u(u) {}

    double at(double v) const { return PagePoint(v, m_u); }
    // A text from (x, y) towards page right and page bottom.
    void text(double x, double y, const QString &text) {
        // The rectangle reaches the page's bottom-right corner, so such a text is bounded only by
        // the page edges.
        m_canvas.drawText(QRectF(QPointF(at(x), at(y)), QPointF(m_canvas.pageWidth(), m_canvas.pageHeight())), text,
                          TextAlign::Leading, false);
    }
    // A text placed by its right side or its middle within x .. x2.
    void text(double x, double y, double x2, const QString &text, TextAlign align) {
        // Here the right edge is x2, converted like x, and a trailing or centred text aligns
        // against it; the bottom is still the page's.
        m_canvas.drawText(QRectF(QPointF(at(x), at(y)), QPointF(at(x2), m_canvas.pageHeight())), text, align, false);
    }
    void font(const FontStyle &f) { m_canvas.setFont(f); }

private:
    Canvas &m_canvas;
    double m_u;
};

// Values are trimmed, so leading or trailing spaces from the editor never shift a right-aligned or
// centred value.
QString value(const PageTexts &texts, const QString &control) { return Trim(texts.text(control)); }
// Lets the painters pass control names as literals.
QString value(const PageTexts &texts, const char *control) { return value(texts, QString::fromLatin1(control)); }

QString rowControl(const char *prefix, int row) {
    // Two-digit, zero-padded row number: rowControl("txtQuant", 7) gives txtQuant07.
    return QLatin1String(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

} // namespace

DocumentPageKind QuotePageKind() {
    // The third value is the x of the total's heading inside its cell, which runs from 153 to 187;
    // it differs per kind because the headings differ in length.
    return {QStringLiteral("PREVENTIVO N. "), QStringLiteral("TOTALE PREVENTIVO"), 157.5};
}

DocumentPageKind InvoicePageKind() { return {QStringLiteral("FATTURA N. "), QStringLiteral("TOTALE FATTURA"), 159.4}; }

DocumentPageKind ReceiptPageKind() {
    return {QStringLiteral("RICEVUTA N. "), QStringLiteral("TOTALE RICEVUTA"), 159.2};
}

// ---------------------------------------------------------------- boxes

void PaintLogo(Canvas &canvas, double u, const QImage &logo) {
    // A null image paints nothing, and the logo's place then stays empty.
    if (!logo.isNull()) {
        // The page always takes the logo holder's share of the picture, whatever its size; a
        // smaller picture gives only its own pixels, over the matching share of the logo's
        // place, and the rest stays blank.
        const int sw = qMin(kLogoSize.width(), logo.width());
        const int sh = qMin(kLogoSize.height(), logo.height());
        const QRectF dest = PageRect(CompanyLogoRect(), u, PagePrecision::Single);
        // Worked case: a picture half as wide as kLogoSize and at least as tall fills the left
        // half of the logo's place. A picture larger than kLogoSize is cropped to its top-left
        // kLogoSize part and never scaled down.
        const QRectF target(dest.topLeft(),
                            QSizeF(dest.width() * sw / kLogoSize.width(), dest.height() * sh / kLogoSize.height()));
        canvas.drawImage(target, logo, QRectF(0, 0, sw, sh));
    }
}

void PaintPageFrame(Canvas &canvas, double u) {
    canvas.setFont(CourierNew(12, true));
    paintBoxes(canvas, u, {PageFrameBox()});
}

void PaintTitleBox(Canvas &canvas, double u) { paintBoxes(canvas, u, {NumberBox()}); }

// Outline around the payment texts, which PaintPaymentTexts places from x 96, at y 69 to 82.
void PaintPaymentBox(Canvas &canvas, double u) { paintBoxes(canvas, u, {OutlineBox(94, 67, 187, 87)}); }

// A solid box only 0.1 unit tall, drawn as the rule under the head.
void PaintHeadRule(Canvas &canvas, double u) { paintBoxes(canvas, u, {SolidBox(12, 89, 187, 89.1)}); }

void PaintRowTableGrid(Canvas &canvas, double u) {
    // Seven sides give six columns; each gets a heading cell from 95 to 100 and a body from 100 to
    // 222, which holds the thirty rows that PaintRowTexts puts 4 units apart starting at 102.
    const double sides[] = {12, 24, 55.5, 138, 155.5, 167, 187};
    QList<PageBox> boxes;
    for (int c = 0; c < 6; ++c) {
        boxes.append(OutlineBox(sides[c], 95, sides[c + 1], 100));
        boxes.append(OutlineBox(sides[c], 100, sides[c + 1], 222));
    }
    paintBoxes(canvas, u, boxes);
}

void PaintTotalsCells(Canvas &canvas, double u) {
    const double sides[] = {12, 44, 57, 89, 121, 153, 187};
    const struct {
        double top, bottom;
        QColor total;
    } rows[] = {{224, 229, kOrange}, {229, 236, kPeach}};
    QList<PageBox> boxes;
    for (const auto &row : rows) {
        for (int c = 0; c < 5; ++c)
            boxes.append(OutlineBox(sides[c], row.top, sides[c + 1], row.bottom));
        // Filled, then outlined so the border shows over the colour.
        boxes.append({QRectF(QPointF(sides[5], row.top), QPointF(sides[6], row.bottom)), row.total, true});
    }
    paintBoxes(canvas, u, boxes);
}

void PaintComputerBoxes(Canvas &canvas, double u) {
    QList<PageBox> boxes;
    for (double top : {238.0, 245.0, 252.0}) {
        // Each 7-unit row is outlined whole, then a second box from 99.5 splits it into the two
        // cells whose texts start at 13 and 100.5.
        boxes.append(OutlineBox(12, top, 187, top + 7));
        boxes.append(OutlineBox(99.5, top, 187, top + 7));
    }
    paintBoxes(canvas, u, boxes);
}

// ---------------------------------------------------------------- texts

void PaintIssuerBlock(Canvas &canvas, double u, const PageTexts &texts) {
    Layout page(canvas, u);
    // Every line keeps its place when its values are empty.
    page.font(CourierNew(12, true));
    page.text(12, 64, value(texts, "txtDitta"));
    page.text(12, 68, value(texts, "txtViaDitta"));
    // The two spaces are added even around an empty part, so an empty city leaves two spaces
    // between postcode and province.
    page.text(12, 72,
              value(texts, "txtCapDitta") + QLatin1Char(' ') + value(texts, "txtCittaDitta") + QLatin1Char(' ') +
                  value(texts, "txtProvDitta"));
    page.text(12, 76,
              QStringLiteral("P.I. ") + value(texts, "txtIvaDitta") + QStringLiteral("  C.F. ") +
                  value(texts, "txtCodFiscDitta"));
    page.font(CourierNew(12, false));
    page.text(12, 80, value(texts, "txtLibero01"));
    page.text(12, 84, value(texts, "txtLibero02"));
}

void PaintTitleTexts(Canvas &canvas, double u, const PageTexts &texts, const DocumentPageKind &kind) {
    Layout page(canvas, u);
    page.font(CourierNew(12, true));
    // titleWord ends in a space, so FATTURA N. and number 12 print as FATTURA N. 12.
    page.text(96, 15, kind.titleWord + value(texts, "txtNumFatt"));
    page.text(96, 20, QStringLiteral("Data emissione: ") + value(texts, "txtData"));
}

void PaintCustomerBlock(Canvas &canvas, double u, const PageTexts &texts) {
    Layout page(canvas, u);
    page.font(CourierNew(12, false));
    page.text(94, 29, QStringLiteral("Spettabile"));
    page.font(CourierNew(12, true));
    page.text(94, 33, value(texts, "txtCliente"));
    page.text(94, 37, value(texts, "txtViaCliente"));
    page.text(94, 41,
              value(texts, "txtCapCliente") + QLatin1Char(' ') + value(texts, "txtCittaCliente") + QLatin1Char(' ') +
                  value(texts, "txtProvCliente"));
    page.font(CourierNew(12, false));
    // A missing tax code or VAT number leaves its line empty; nothing moves up.
    const QString codFisc = value(texts, "txtCodFiscCliente");
    if (!codFisc.isEmpty())
        page.text(94, 47, QStringLiteral("Codice fiscale: ") + codFisc);
    const QString iva = value(texts, "txtIvaCliente");
    if (!iva.isEmpty()) // the label as long as the tax code's, so both values line up
        page.text(94, 51, QStringLiteral("Partita IVA:    ") + iva);
}

void PaintReferences(Canvas &canvas, double u, const PageTexts &texts) {
    Layout page(canvas, u);
    page.font(CourierNew(12, true));
    page.text(94, 57, QStringLiteral("Riferimenti:"));
    page.font(CourierNew(12, false));
    page.text(94, 61, value(texts, "txtRiferimenti"));
}

void PaintPaymentTexts(Canvas &canvas, double u, const PageTexts &texts) {
    Layout page(canvas, u);
    page.font(CourierNew(10, true));
    page.text(96, 69, QStringLiteral("Pagamento:"));
    page.font(CourierNew(10, false));
    page.text(96, 72, value(texts, "txtPagamento"));
    page.font(CourierNew(10, true));
    page.text(96, 76, QStringLiteral("Banca d'appoggio:"));
    page.font(CourierNew(10, false));
    page.text(96, 79, value(texts, "txtBanca"));
    // The label prints even when the IBAN is empty.
    page.text(96, 82, QStringLiteral("IBAN: ") + value(texts, "txtIban"));
}

void PaintNotes(Canvas &canvas, double u, const PageTexts &texts) {
    Layout page(canvas, u);
    page.font(CourierNew(10, true));
    page.text(12, 90.5, QStringLiteral("Note:"));
    page.font(CourierNew(10, false));
    // On the label's line, in the gap between the head rule at 89 and the row table at 95.
    page.text(24, 90.5, value(texts, "txtNote"));
}

void PaintRowTexts(Canvas &canvas, double u, const PageTexts &texts) {
    Layout page(canvas, u);
    page.font(CourierNew(10, true));
    page.text(13, 96, QStringLiteral("Quant."));
    page.text(30, 96, QStringLiteral("Codice art."));
    page.text(87.2, 96, QStringLiteral("Descrizione"));
    page.text(141.5, 96, QStringLiteral("Prezzo"));
    page.text(157, 96, QStringLiteral("% Sc."));
    page.text(169.2, 96, QStringLiteral("Imp. tot."));

    page.font(CourierNew(9, true));
    // All thirty rows, whichever row page is on screen; an empty row stays a blank line.
    // The price's and discount's rectangles reach into their neighbours on purpose: they
    // only bound what a too long value may cover.
    for (int row = 1; row <= 30; ++row) {
        // Row 1 sits at 102 and row 30 at 218, inside the table body that ends at 222.
        const double y = 102 + 4 * (row - 1);
        page.text(10, y, 25, value(texts, rowControl("txtQuant", row)), TextAlign::Center);
        page.text(25, y, value(texts, rowControl("txtCodice", row)));
        page.text(56.8, y, value(texts, rowControl("txtDesc", row)));
        // Right-aligned at 154.2, just inside the price column's side at 155.5; the amount
        // likewise ends at 185, inside 187.
        page.text(64, y, 154.2, value(texts, rowControl("txtPrezzo", row)), TextAlign::Trailing);
        page.text(140, y, 182, value(texts, rowControl("txtPercSconto", row)), TextAlign::Center);
        page.text(156, y, 185, value(texts, rowControl("txtImporto", row)), TextAlign::Trailing);
    }
}

void PaintTotalsTexts(Canvas &canvas, double u, const PageTexts &texts, const DocumentPageKind &kind) {
    Layout page(canvas, u);
    page.font(CourierNew(9, true));
    page.text(15.3, 225.5, QStringLiteral("TOTALE IMPONIBILE"));
    page.text(46, 225.5, QStringLiteral("% IVA"));
    page.text(62.2, 225.5, QStringLiteral("TOTALE IMPOSTA"));
    page.text(91.5, 225.5, QStringLiteral("TOTALE IVA INCLUSA"));
    page.text(127, 225.5, QStringLiteral("TOTALE ESENTE"));
    // Only this heading moves per kind; the other five sit at fixed places.
    page.text(kind.totalHeadingX, 225.5, kind.totalHeading);

    // Values as the editor shows them: no currency, no percent sign, nothing completed.
    page.font(CourierNew(12, true));
    // Each value ends or centres within its own cell: TotImponibile ends at 42 inside the cell
    // from 12 to 44, and the percentage centres between 44 and 57.
    page.text(12, 231, 42, value(texts, "txtTotImponibile"), TextAlign::Trailing);
    page.text(44, 231, 57, value(texts, "txtPercIva"), TextAlign::Center);
    page.text(57, 231, 87, value(texts, "txtTotImposta"), TextAlign::Trailing);
    page.text(89, 231, 119, value(texts, "txtTotIva"), TextAlign::Trailing);
    page.text(121, 231, 151, value(texts, "txtTotEsente"), TextAlign::Trailing);
    page.text(153, 231, 185, value(texts, "txtTotFattura"), TextAlign::Trailing);
}

void PaintComputerTexts(Canvas &canvas, double u, const PageTexts &texts) {
    Layout page(canvas, u);
    // Six cells, two per computer box row, each a bold heading with its regular value 2 units to
    // the right and 3 units below.
    const struct {
        double x, y;
        const char *heading;
        const char *control;
    } cells[] = {
        {13, 238.5, "CODICE ARTICOLO:", "memCodice"},
        {100.5, 238.5, "MARCA E MODELLO:", "memMarca"},
        {13, 245.5, "SISTEMA OPERATIVO:", "memOS"},
        {100.5, 245.5, "PROCESSORE:", "memProcessore"},
        {13, 252.5, "RAM:", "memRAM"},
        {100.5, 252.5, "DISCO RIGIDO:", "memDisco"},
    };
    for (const auto &cell : cells) {
        page.font(PageFont(8, PageStyle::Bold));
        page.text(cell.x, cell.y, QString::fromUtf8(cell.heading));
        page.font(PageFont(8, PageStyle::Regular));
        // These values come from mem controls, not from the txt edits that the other blocks read.
        page.text(cell.x + 2, cell.y + 3, value(texts, cell.control));
    }
}

void PaintFooterNotes(Canvas &canvas, double u) {
    Layout page(canvas, u);
    page.font(PageFont(10, PageStyle::Italic));
    page.text(12, 261, QStringLiteral("Tutti gli importi sono espressi in euro e decimali di euro."));
    page.font(PageFont(8, PageStyle::Italic));
    page.text(12, 266,
              QStringLiteral("I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente "
                             "per l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di "
                             "pubblicità."));
    page.font(PageFont(8, PageStyle::Bold));
    page.text(12, 270.6, QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."));
}

void PaintDocumentPage(Canvas &canvas, double u, const PageTexts &texts, const QImage &logo,
                       const DocumentPageKind &kind) {
    // One call paints a whole one-page document, from BeginPage to endDocument.
    BeginPage(canvas);
    // Every box before any text, so that no fill covers a text.
    PaintLogo(canvas, u, logo);
    // The logo comes before the frame and boxes, so any box over the logo's place draws on top of
    // it.
    PaintPageFrame(canvas, u);
    PaintTitleBox(canvas, u);
    PaintPaymentBox(canvas, u);
    PaintHeadRule(canvas, u);
    PaintRowTableGrid(canvas, u);
    PaintTotalsCells(canvas, u);
    PaintComputerBoxes(canvas, u);
    // Each text painter sets its fonts before its first text, so none depends on the font the one
    // before it left.
    PaintIssuerBlock(canvas, u, texts);
    PaintTitleTexts(canvas, u, texts, kind);
    PaintCustomerBlock(canvas, u, texts);
    PaintReferences(canvas, u, texts);
    PaintPaymentTexts(canvas, u, texts);
    PaintNotes(canvas, u, texts);
    PaintRowTexts(canvas, u, texts);
    PaintTotalsTexts(canvas, u, texts, kind);
    PaintComputerTexts(canvas, u, texts);
    PaintFooterNotes(canvas, u);
    canvas.endDocument();
}

} // namespace orb
