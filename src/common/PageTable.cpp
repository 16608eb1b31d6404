/*
 * Describes printed pages in fixed units: boxes and texts are listed as values, then painted on a
 * Canvas scaled by a unit factor. BeginPage sets the fill to opaque black, the same color
 * PaintPageBoxes restores after each filled box, so whatever is drawn later starts from that fill.
 */
#include "common/PageTable.h"

namespace orb {

FontStyle PageFont(double size, PageStyle style) {
    FontStyle f;
    f.family = QStringLiteral("Tahoma");
    f.size = size;
    f.bold = style == PageStyle::Bold;
    f.italic = style == PageStyle::Italic;
    return f;
}

PageBox OutlineBox(double left, double top, double right, double bottom) {
    // An invalid QColor means no fill, so this box is only outlined; SolidBox fills with black and
    // draws no outline.
    return {QRectF(QPointF(left, top), QPointF(right, bottom)), QColor(), true};
}

PageBox SolidBox(double left, double top, double right, double bottom) {
    return {QRectF(QPointF(left, top), QPointF(right, bottom)), QColor(Qt::black), false};
}

PageBox PageFrameBox() { return OutlineBox(10, 10, 189, 274); }

PageBox NumberBox() { return {QRectF(QPointF(94, 12), QPointF(187, 26)), QColor(0xFF, 0xDA, 0xB9), true}; }

double PagePoint(double v, double unit) {
    // Through memory: GCC 12 -O2 (GNU mode) pairs these products in vector registers and
    // skipped the narrowing, leaving some places unrounded.
    volatile float p = float(v * unit);
    return p;
}

QRectF PageRect(const QRectF &units, double unit, PagePrecision precision) {
    if (precision == PagePrecision::Single)
        return QRectF(QPointF(PagePoint(units.left(), unit), PagePoint(units.top(), unit)),
                      QPointF(PagePoint(units.right(), unit), PagePoint(units.bottom(), unit)));
    // Double precision keeps the full products.
    return QRectF(QPointF(units.left() * unit, units.top() * unit), QPointF(units.right() * unit, units.bottom() * unit));
}

void BeginPage(Canvas &canvas) { canvas.setFillColor(QColor::fromRgba(0xFF000000)); }

void PaintPageBoxes(Canvas &canvas, double unit, const QList<PageBox> &boxes, PagePrecision precision) {
    for (const PageBox &box : boxes) {
        const QRectF r = PageRect(box.rect, unit, precision);
        if (box.fill.isValid()) {
            canvas.setFillColor(box.fill);
            canvas.drawRect(r, true);
            canvas.setFillColor(Qt::black);
        }
        if (box.outline)
            canvas.drawRect(r, false);
    }
}

void PaintPageTexts(Canvas &canvas, double unit, const QList<PageText> &texts) {
    const QPointF pageEnd(canvas.pageWidth(), canvas.pageHeight());
    for (const PageText &t : texts) {
        canvas.setFont(PageFont(t.size, t.style));
        // Each text is laid out from its scaled position to the page's bottom-right corner,
        // aligned to the leading edge.
        canvas.drawText(QRectF(t.pos * unit, pageEnd), t.text, TextAlign::Leading, false);
    }
}

} // namespace orb
