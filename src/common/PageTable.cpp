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

PageBox PageFrameBox() { return {QRectF(QPointF(10, 10), QPointF(189, 274)), QColor(), true}; }

PageBox NumberBox() { return {QRectF(QPointF(94, 12), QPointF(187, 26)), QColor(0xFF, 0xDA, 0xB9), true}; }

QRectF PageRect(const QRectF &units, double unit) {
    return QRectF(QPointF(units.left() * unit, units.top() * unit), QPointF(units.right() * unit, units.bottom() * unit));
}

void BeginPage(Canvas &canvas) { canvas.setFillColor(QColor::fromRgba(0xFF000000)); }

void PaintPageBoxes(Canvas &canvas, double unit, const QList<PageBox> &boxes) {
    for (const PageBox &box : boxes) {
        const QRectF r = PageRect(box.rect, unit);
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
        canvas.drawText(QRectF(t.pos * unit, pageEnd), t.text, TextAlign::Leading, false);
    }
}

} // namespace orb
