#pragma once
// The one-page printouts (job sheet, quote, invoice, receipt) as tables of boxes and texts
// in page units (PageUnit), painted in table order on a Canvas.

#include "platform/Canvas.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace orb {

enum class PageStyle { Regular, Bold, Italic };

// The printouts' font: Tahoma, size in 1/96 inch.
FontStyle PageFont(double size, PageStyle style);

// A rectangle, filled with `fill` when it is valid, then outlined in black when `outline`.
struct PageBox {
    QRectF rect;
    QColor fill;
    bool outline = true;
    bool operator==(const PageBox &) const = default;
};

// A text on one line, its top-left corner at `pos`.
struct PageText {
    QPointF pos;
    double size = 12;
    PageStyle style = PageStyle::Regular;
    QString text;
    bool operator==(const PageText &) const = default;
};

// An outlined box; a black box with no outline (rules and signature lines).
PageBox OutlineBox(double left, double top, double right, double bottom);
PageBox SolidBox(double left, double top, double right, double bottom);

// The boxes every one-page printout shares: the page frame (10, 10)-(189, 274) and the
// number box (94, 12)-(187, 26), filled peach.
PageBox PageFrameBox();
PageBox NumberBox();

// How places in units become device pixels: the document page holds them in single
// precision, as its rectangles did; the job sheet keeps the full product.
enum class PagePrecision { Double, Single };

// Device pixels of a place given in page units: the product rounded to single precision.
double PagePoint(double v, double unit);

// Units to device pixels.
QRectF PageRect(const QRectF &units, double unit, PagePrecision precision = PagePrecision::Double);

// Black fill for the start of a page: texts and outlines are black.
void BeginPage(Canvas &canvas);
// Boxes in order; the fill colour is black again after each.
void PaintPageBoxes(Canvas &canvas, double unit, const QList<PageBox> &boxes,
                    PagePrecision precision = PagePrecision::Double);
// Texts in order, each left- and top-aligned in a rectangle from its position to the page's
// right and bottom edges, never wrapped.
void PaintPageTexts(Canvas &canvas, double unit, const QList<PageText> &texts);

} // namespace orb
