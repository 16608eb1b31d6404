/*
 * Draws the program's icons with QPainter from vector shapes. glyph() builds a one-ink line
 * drawing on a 24 x 24 grid for each IconKind, and drawGlyph, drawBadge and drawDisc place it in a
 * box, on a shaded square or on a shaded disc; the other draw functions paint multicoloured
 * pictures for a few kinds. The three public factories return closures that copy their arguments
 * and paint only when called with a painter and a rectangle, each between save and restore with
 * smoothing on, so no painter state reaches the caller. Shapes are rebuilt from path text on every
 * paint.
 */
#include "platform/ArtIcons.h"

#include <QFontMetricsF>
#include <QRadialGradient>

namespace orb {
using namespace art;
namespace {

// ---------------------------------------------------------------- glyphs

// A line icon on a 24 x 24 grid: strokes and solid parts in one ink.
struct Glyph {
    // Open and closed outlines, all stroked with one round-capped pen of the glyph's width in the
    // ink.
    QPainterPath strokes;
    // Filled shapes such as dots; an empty path draws nothing, so most kinds leave it unset.
    QPainterPath solids;
    // Pen width in the 24-unit grid; kinds with fine detail lower it (Globe 1.7) and bold marks
    // raise it (Plus 2.8).
    qreal width = 2.0;
    qreal rotation = 0; // degrees about the centre
};

// Builds the shape for one kind afresh on each call. Kinds sharing a case (Attach and Attachment,
// Web and Globe, Help and Question, SmallDelete and SmallExit) get identical glyphs, and a kind
// with no case returns an empty Glyph that draws nothing.
Glyph glyph(IconKind kind) {
    Glyph g;
    switch (kind) {
    case IconKind::New:
        // The first subpath runs from (6,3) to (14,3), (19,8), down to (19,21), across to (6,21)
        // and closes at z; the later ones are separate strokes: v7 from (12,11) ends at (12,18)
        // and h7 from (8.5,14.5) ends at (15.5,14.5), crossing at (12,14.5).
        g.strokes = svg("M6 3h8l5 5v13H6zM14 3v5h5M12 11v7M8.5 14.5h7");
        break;
    case IconKind::Duplicate:
        g.strokes = svg("M4.5 15.5V5.5a1 1 0 0 1 1-1h10");
        g.strokes.addPath(roundRect(8.5, 8.5, 11.5, 12.5, 1.5));
        break;
    case IconKind::Attach:
    case IconKind::Attachment:
        g.strokes = svg("M15.5 7v9.5a3.5 3.5 0 0 1-7 0V5.8a2.3 2.3 0 0 1 4.6 0v10.2a1.1 1.1 0 0 1-2.2 0V8");
        // The path is written upright; drawGlyph turns it 35 degrees about (12,12).
        g.rotation = 35;
        break;
    case IconKind::Save:
        g.strokes = svg("M4 3h12.5L21 7.5V20a1 1 0 0 1-1 1H4a1 1 0 0 1-1-1V4a1 1 0 0 1 1-1zM7.5 3v5h8V3M7 21v-7h10v7");
        break;
    case IconKind::Find:
        g.strokes = circle(10.5, 10.5, 6.5);
        g.strokes.addPath(svg("M15.5 15.5L20.5 20.5"));
        g.width = 2.3;
        break;
    case IconKind::Print:
        g.strokes = svg("M7 9V3h10v6M6.5 17.5H4a1 1 0 0 1-1-1v-5.5a2 2 0 0 1 2-2h14a2 2 0 0 1 2 2v5.5a1 1 0 0 1-1 1h-2.5"
                        "M7 14h10v7H7z");
        g.solids = circle(17.6, 12, 1.1);
        break;
    case IconKind::Export:
        g.strokes = svg("M4 14v5a1 1 0 0 0 1 1h14a1 1 0 0 0 1-1v-5M12 3.5v11M7.5 8L12 3.5 16.5 8");
        break;
    case IconKind::Import:
        g.strokes = svg("M4 14v5a1 1 0 0 0 1 1h14a1 1 0 0 0 1-1v-5M12 3.5v11M7.5 10L12 14.5 16.5 10");
        break;
    case IconKind::ListAvailable:
        g.strokes = svg("M10.5 6h10M10.5 12h10M10.5 18h10M3 6l1.6 1.6L7.5 4.6M3 12l1.6 1.6 2.9-3M3 18l1.6 1.6 2.9-3");
        break;
    case IconKind::ListOrder:
        g.strokes = svg("M3 5.5h12M3 10.5h7M3 15.5h4.5M17 14v2.6l1.8 1.3");
        g.strokes.addPath(circle(17, 16.5, 5));
        break;
    case IconKind::Web:
    case IconKind::Globe: {
        g.strokes = circle(12, 12, 9);
        QPainterPath m;
        // A narrow ellipse, 4 across and 9 high about the centre, gives the curved lines inside
        // the outer circle of radius 9.
        m.addEllipse(QPointF(12, 12), 4, 9);
        g.strokes.addPath(m);
        g.strokes.addPath(svg("M3 12h18M4.6 7.5h14.8M4.6 16.5h14.8"));
        g.width = 1.7;
        break;
    }
    case IconKind::Help:
    case IconKind::Question:
        g.strokes = circle(12, 12, 9.5);
        g.strokes.addPath(svg("M9.2 9.4a2.9 2.9 0 1 1 4.1 2.6c-.8.4-1.3 1-1.3 1.9v.5"));
        g.solids = circle(12, 17.3, 1.2);
        break;
    case IconKind::Info:
        g.strokes = circle(12, 12, 9.5);
        g.strokes.addPath(svg("M12 11v6"));
        g.solids = circle(12, 7.7, 1.2);
        break;
    case IconKind::Copyright:
        g.strokes = circle(12, 12, 9.5);
        g.strokes.addPath(svg("M15 9.2A4.2 4.2 0 1 0 15 14.8"));
        break;
    case IconKind::Exit:
        g.strokes = svg("M13.5 4H6a1 1 0 0 0-1 1v14a1 1 0 0 0 1 1h7.5M10 12h11M17.5 8.5L21 12l-3.5 3.5");
        break;
    case IconKind::Delete:
        g.strokes = svg("M4 6.5h16M9.5 6.5V4h5v2.5M6 6.5l1 14h10l1-14M10 10.5v6M14 10.5v6");
        break;
    case IconKind::Calculate:
        g.strokes = roundRect(5, 2.5, 14, 19, 2);
        g.strokes.addPath(svg("M8.5 6h7v3h-7z"));
        // Nine dots in three rows: x at 9, 12 and 15, y at 12.8, 15.7 and 18.6, each of radius
        // 0.95.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.solids.addPath(circle(9 + c * 3, 12.8 + r * 2.9, 0.95));
        break;
    case IconKind::Logo:
        g.strokes = roundRect(3, 4, 18, 16, 2);
        g.strokes.addPath(svg("M3.5 17.5l5-5 4 4 2.5-2.5 5.5 5.5"));
        g.solids = circle(15.5, 9, 1.8);
        break;
    case IconKind::Numbering:
        g.strokes = svg("M9.5 3.5L7.5 20.5M16.5 3.5l-2 17M4.5 9h16M3.5 15h16");
        break;
    case IconKind::Today:
        g.strokes = roundRect(3, 4.5, 18, 16.5, 2);
        g.strokes.addPath(svg("M3 9.5h18M8 2.5v4M16 2.5v4"));
        g.solids = roundRect(7, 12.5, 4.5, 4.5, 0.8);
        break;
    case IconKind::Plus:
        g.strokes = svg("M12 5v14M5 12h14");
        g.width = 2.8;
        break;
    case IconKind::Minus:
        g.strokes = svg("M5 12h14");
        g.width = 2.8;
        break;
    case IconKind::Customer:
        g.strokes = circle(12, 8, 4);
        g.strokes.addPath(svg("M4 21v-1a6 6 0 0 1 6-6h4a6 6 0 0 1 6 6v1"));
        break;
    case IconKind::Computer:
        g.strokes = roundRect(2.5, 3.5, 19, 13, 1.5);
        g.strokes.addPath(svg("M8.5 20.5h7M12 16.5v4"));
        break;
    case IconKind::Envelope:
        g.strokes = roundRect(3, 5.5, 18, 13, 1.5);
        g.strokes.addPath(svg("M3.5 6.5l8.5 6.5 8.5-6.5"));
        break;
    case IconKind::Pdf:
        g.strokes = svg("M6 3h8l5 5v13H6zM14 3v5h5M9 12.5h6M9 16h6");
        break;
    case IconKind::Padlock:
        g.strokes = svg("M7.5 10.5V8a4.5 4.5 0 0 1 9 0v2.5");
        g.strokes.addPath(roundRect(5, 10.5, 14, 10.5, 2));
        g.strokes.addPath(svg("M12 15v2.5"));
        break;
    case IconKind::Key:
        g.strokes = circle(7, 12, 4);
        g.strokes.addPath(svg("M11 12h10.5M18.5 12v3.5M15.5 12v2.5"));
        break;
    case IconKind::SmallDelete:
    case IconKind::SmallExit:
        g.strokes = svg("M6.5 6.5l11 11M17.5 6.5l-11 11");
        g.width = 2.6;
        break;
    case IconKind::Technician:
        g.strokes = circle(10, 7.5, 3.8);
        g.strokes.addPath(svg("M3 21v-.5A5.5 5.5 0 0 1 8.5 15h3M15 21l5.5-5.5M19.5 12.8a2.4 2.4 0 0 0 3 3"));
        break;
    case IconKind::TaxCode:
        g.strokes = roundRect(2, 5, 20, 14, 2);
        g.strokes.addPath(circle(8, 10.5, 2.2));
        g.strokes.addPath(svg("M4.8 16.2a3.2 3.2 0 0 1 6.4 0M14 10h5M14 13.5h4"));
        g.width = 1.8;
        break;
    case IconKind::VatNumber:
        g.strokes = svg("M6 3h8l5 5v13H6zM14 3v5h5M15 11l-6 6.5");
        g.strokes.addPath(circle(9.6, 11.6, 1.3));
        g.strokes.addPath(circle(14.4, 16.9, 1.3));
        g.width = 1.8;
        break;
    case IconKind::PaymentCard:
        g.strokes = roundRect(2, 5, 20, 14, 2);
        g.strokes.addPath(svg("M5.5 15h4.5M14.5 15h3"));
        g.solids = QPainterPath();
        // The filled band runs the full card width, from y 8.3 to 10.9.
        g.solids.addRect(QRectF(2, 8.3, 20, 2.6));
        break;
    case IconKind::Iban:
        g.strokes = svg("M3 9.5L12 4l9 5.5zM6 12v5.5M10 12v5.5M14 12v5.5M18 12v5.5M3 20.5h18");
        break;
    case IconKind::Chip:
        g.strokes = roundRect(6, 6, 12, 12, 1.5);
        g.strokes.addPath(svg("M9 2.5V6M15 2.5V6M9 18v3.5M15 18v3.5M2.5 9H6M2.5 15H6M18 9h3.5M18 15h3.5"));
        g.solids = roundRect(9.5, 9.5, 5, 5, 0.8);
        break;
    case IconKind::Plug:
        g.strokes = svg("M9 2.5v5M15 2.5v5M6 7.5h12v3.5a6 6 0 0 1-12 0zM12 17v4.5");
        break;
    case IconKind::Keyboard:
        g.strokes = roundRect(2, 6, 20, 12, 2);
        g.strokes.addPath(svg("M7.5 14.5h9"));
        // Five dots on the row y = 10, from x 5.7 to 18.3 in steps of 3.15.
        for (int c = 0; c < 5; ++c)
            g.solids.addPath(circle(5.7 + c * 3.15, 10, 0.9));
        g.width = 1.8;
        break;
    case IconKind::Check:
        g.strokes = circle(12, 12, 9.5);
        g.strokes.addPath(svg("M7.5 12.3l3 3 6-6.3"));
        break;
    }
    return g;
}

// Maps the glyph into r through the 24 x 24 grid given to inBox. A rotation is applied about the
// grid centre by moving there, turning and moving back, so a rotated glyph stays centred. Strokes
// are drawn before solids, so solids lie on top.
void drawGlyph(QPainter &p, IconKind kind, const QRectF &r, const QColor &ink) {
    const Glyph g = glyph(kind);
    inBox(p, r, 24, 24, [&](QPainter &q) {
        if (g.rotation != 0) {
            q.translate(12, 12);
            q.rotate(g.rotation);
            q.translate(-12, -12);
        }
        stroke(q, g.strokes, ink, g.width);
        fill(q, g.solids, ink);
    });
}

// Picks the badge background by kind group; kinds not named share the default return.
QColor badgeColor(IconKind kind) {
    switch (kind) {
    case IconKind::Find:
    case IconKind::Web:
    case IconKind::Globe:
        return QColor(0x1C, 0x9A, 0xA8);
    case IconKind::Print:
    case IconKind::Export:
    case IconKind::Import:
    case IconKind::ListAvailable:
    case IconKind::ListOrder:
        return QColor(0x5B, 0x5F, 0xC7);
    case IconKind::Delete:
    case IconKind::Exit:
    case IconKind::SmallDelete:
    case IconKind::SmallExit:
        return QColor(0xD0, 0x45, 0x3A);
    case IconKind::Calculate:
    case IconKind::Numbering:
    case IconKind::Today:
    case IconKind::Plus:
    case IconKind::Minus:
    case IconKind::PaymentCard:
        return QColor(0xE0, 0x7F, 0x16);
    case IconKind::Help:
    case IconKind::Question:
    case IconKind::Check:
    case IconKind::TaxCode:
        return QColor(0x2E, 0x9D, 0x5B);
    case IconKind::VatNumber:
        return QColor(0x7B, 0x4F, 0xC2);
    case IconKind::Customer:
    case IconKind::Computer:
    case IconKind::Logo:
    case IconKind::Chip:
    case IconKind::Plug:
    case IconKind::Keyboard:
    case IconKind::Technician:
    case IconKind::Copyright:
        return QColor(0x3D, 0x6A, 0x9E);
    case IconKind::Iban:
        return QColor(0x2B, 0x57, 0x97);
    default:
        return QColor(0x3A, 0x7B, 0xD5);
    }
}

// A coloured rounded square with the white glyph.
void drawBadge(QPainter &p, IconKind kind, const QRectF &r) {
    // Works on the largest centred square of r, so a wide rectangle gets a square badge in its
    // middle.
    const qreal side = std::min(r.width(), r.height());
    const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    const QColor c = badgeColor(kind);
    // Example for side 32: the body is inset 1.28 on each side (29.44 square) with corners of
    // radius 7.04, and the glyph box is inset 6.08 more, 17.28 square.
    const QRectF body = sq.adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04);
    const qreal rad = side * 0.22;
    fill(p, roundRect(body.x(), body.y(), body.width(), body.height(), rad),
         vertical(body, c.lighter(125), c.darker(118)), QPen(c.darker(140), std::max(0.6, side * 0.02)));
    drawGlyph(p, kind, body.adjusted(side * 0.19, side * 0.19, -side * 0.19, -side * 0.19), Qt::white);
}

// A round button-like disc with the white glyph (info, help, delete).
void drawDisc(QPainter &p, const QRectF &r, const QColor &c, IconKind kind, qreal glyphScale = 0.72) {
    // Uses the largest centred square; the radius leaves at least 0.5 (or 3% of the side, if
    // larger) inside it for the border pen.
    const qreal side = std::min(r.width(), r.height());
    const QPointF ctr = r.center();
    const qreal rad = side / 2 - std::max(0.5, side * 0.03);
    // The gradient's centre sits up and to the left of the disc centre, with a radius 1.5 times
    // the disc's, so the lighter stop lands in the upper left.
    QRadialGradient g(ctr - QPointF(rad * 0.35, rad * 0.45), rad * 1.5);
    g.setColorAt(0, c.lighter(140));
    g.setColorAt(1, c.darker(115));
    fill(p, circle(ctr.x(), ctr.y(), rad), g, QPen(c.darker(145), std::max(0.6, side * 0.03)));
    const qreal gs = side * glyphScale;
    p.save();
    // The glyph's own ring is replaced by the disc.
    Glyph gl = glyph(kind);
    inBox(p, QRectF(ctr.x() - gs / 2, ctr.y() - gs / 2, gs, gs), 24, 24, [&](QPainter &q) {
        QPainterPath strokes;
        for (const QPolygonF &poly : gl.strokes.toSubpathPolygons()) {
            const QRectF b = poly.boundingRect();
            if (b.width() > 18 && b.height() > 18)
                continue; // the outer circle
            strokes.addPolygon(poly);
        }
        // A quarter thicker than in the glyph: a width of 2.0 becomes 2.5.
        stroke(q, strokes, Qt::white, gl.width * 1.25);
        fill(q, gl.solids, Qt::white);
    });
    p.restore();
}

// ---------------------------------------------------------------- coloured pictures

void drawPadlock(QPainter &p, const QRectF &r) {
    // Designed on a 24 x 22 grid. The shackle is stroked first with flat ends at y 11, and the
    // body, starting at y 9.5, is painted over them so the ends disappear under it.
    inBox(p, r, 24, 22, [](QPainter &q) {
        QLinearGradient metal(QPointF(6, 0), QPointF(18, 0));
        metal.setColorAt(0, QColor(0x8A, 0x95, 0xA3));
        metal.setColorAt(0.5, QColor(0xD8, 0xDE, 0xE6));
        metal.setColorAt(1, QColor(0x7A, 0x85, 0x94));
        q.setPen(QPen(QBrush(metal), 2.6, Qt::SolidLine, Qt::FlatCap));
        q.setBrush(Qt::NoBrush);
        q.drawPath(svg("M7.3 11V7.3a4.7 4.7 0 0 1 9.4 0V11"));
        const QRectF body(3.5, 9.5, 17, 11.8);
        fill(q, roundRect(body.x(), body.y(), body.width(), body.height(), 2.2),
             vertical(body, QColor(0xF9, 0xD8, 0x62), QColor(0xD3, 0x98, 0x1A)), QPen(QColor(0xA8, 0x76, 0x0E), 0.8));
        // A translucent white strip near the top of the body, drawn over its gradient.
        fill(q, roundRect(4.5, 10.4, 15, 2.2, 1), QColor(255, 255, 255, 80));
        QPainterPath hole = circle(12, 14.6, 1.7);
        // The circle and the slot overlap. QPainterPath fills by the odd-even rule by default, so
        // simplified() merges them into one outline; without it the shared area would be left
        // empty.
        hole.addRoundedRect(QRectF(11.25, 15, 1.5, 3.6), 0.6, 0.6);
        fill(q, hole.simplified(), QColor(0x5A, 0x43, 0x10));
    });
}

void drawKey(QPainter &p, const QRectF &r) {
    // A rectangle wider than tall gets the key laid on its side: the painter turns -90 degrees
    // about r's centre and the box swaps width and height, e.g. r of 100 x 40 becomes a 40 x 100
    // box that, once turned, covers r.
    const bool across = r.width() > r.height();
    p.save();
    QRectF box = r;
    if (across) {
        p.translate(r.center());
        p.rotate(-90);
        p.translate(-r.center());
        box = QRectF(r.center().x() - r.height() / 2, r.center().y() - r.width() / 2, r.height(), r.width());
    }
    // The key is designed upright on a 24 x 50 grid.
    inBox(p, box, 24, 50, [](QPainter &q) {
        QPainterPath key;
        key.addEllipse(QPointF(12, 10), 9, 9);
        key.addRoundedRect(QRectF(10, 17, 4, 30), 1, 1);
        key.addRect(QRectF(12, 35, 6.5, 3.2));
        key.addRect(QRectF(12, 40.5, 5.1, 3.2));
        // Bow, shaft and two bits become one outline, so the pen traces only the outer edge and no
        // overlap is left empty by the odd-even rule; subtracting the hole then cuts through the
        // bow.
        key = key.simplified();
        QPainterPath hole = circle(12, 7.5, 2.8);
        QLinearGradient gold(QPointF(3, 0), QPointF(21, 0));
        gold.setColorAt(0, QColor(0xE0, 0xA8, 0x2A));
        gold.setColorAt(0.45, QColor(0xFB, 0xDF, 0x74));
        gold.setColorAt(1, QColor(0xC8, 0x8C, 0x14));
        fill(q, key.subtracted(hole), gold, QPen(QColor(0xA0, 0x6E, 0x0C), 0.8));
        // a collar and the bow's inner line
        fill(q, roundRect(8.4, 19.2, 7.2, 2.4, 1), QColor(0xC8, 0x8C, 0x14), QPen(QColor(0xA0, 0x6E, 0x0C), 0.6));
        // A translucent ring inside the bow, radius 6.2 against the bow's 9.
        stroke(q, circle(12, 10, 6.2), QColor(255, 255, 255, 90), 0.9);
    });
    p.restore();
}

void drawEnvelope(QPainter &p, const QRectF &r) {
    // Designed on a 30 x 21 grid.
    inBox(p, r, 30, 21, [](QPainter &q) {
        const QRectF b(1, 1, 28, 19);
        const QColor edge(0x4E, 0x6E, 0x9E);
        fill(q, roundRect(b.x(), b.y(), b.width(), b.height(), 2), vertical(b, Qt::white, QColor(0xE6, 0xEC, 0xF5)),
             QPen(edge, 1.2));
        stroke(q, svg("M3 18.3l9-7.3M27 18.3l-9-7.3"), QColor(0x9A, 0xB0, 0xCF), 1);
        // fill with no brush only strokes the open line from (2,2.6) down to (15,12.6) and up to
        // (28,2.6), leaving the triangle it would close unfilled.
        fill(q, svg("M2 2.6L15 12.6 28 2.6"), Qt::NoBrush, QPen(edge, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    });
}

void drawPdf(QPainter &p, const QRectF &r) {
    inBox(p, r, 24, 24, [](QPainter &q) {
        fill(q, svg("M5 1.5h10.5l4.5 4.5v16.5H5z"), Qt::white, QPen(QColor(0x8C, 0x96, 0xA3), 0.9));
        // Drawn after the page and with the same border, so it lies over the page's corner.
        fill(q, svg("M15.5 1.5V6H20z"), QColor(0xDA, 0xDF, 0xE6), QPen(QColor(0x8C, 0x96, 0xA3), 0.9));
        stroke(q, svg("M8 20h9"), QColor(0xC3, 0xCC, 0xD8), 1);
        // The band starts at x 2, left of the page's edge at 5, so it sticks out past it.
        const QRectF band(2, 9.5, 16.5, 8);
        fill(q, roundRect(band.x(), band.y(), band.width(), band.height(), 1.4),
             vertical(band, QColor(0xE8, 0x4B, 0x3A), QColor(0xC0, 0x2B, 0x1E)));
        q.setPen(Qt::white);
        QFont f(QStringLiteral("Verdana"));
        f.setStyleHint(QFont::SansSerif);
        // The size 6 is in the same grid units as the shapes, fitting the text into the 8-unit
        // band.
        f.setPixelSize(6);
        f.setBold(true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
        q.setFont(f);
        q.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
    });
}

void drawPaperclipPage(QPainter &p, const QRectF &r) {
    inBox(p, r, 24, 24, [](QPainter &q) {
        // The page spans x 3.5 to 17.5 and y 3 to 22, with its fold drawn over the corner next.
        const QRectF page(3.5, 3, 14, 19);
        fill(q, svg("M3.5 3h10l4 4v15h-14z"), vertical(page, Qt::white, QColor(0xEE, 0xF2, 0xF7)),
             QPen(QColor(0x8C, 0x96, 0xA3), 0.8));
        fill(q, svg("M13.5 3v4h4z"), QColor(0xDA, 0xDF, 0xE6), QPen(QColor(0x8C, 0x96, 0xA3), 0.8));
        stroke(q, svg("M6.5 11h8M6.5 14h8M6.5 17h5"), QColor(0xB5, 0xC0, 0xCE), 1);
        q.save();
        // Read bottom up: the clip, taken from the Attach glyph's 24-unit path, is moved so its
        // centre (12,12) is at the origin, shrunk to 72%, turned 28 degrees and placed at
        // (16.5,8.5) over the page's upper right.
        q.translate(16.5, 8.5);
        q.rotate(28);
        q.scale(0.72, 0.72);
        q.translate(-12, -12);
        const QPainterPath clip = svg("M15.5 7v9.5a3.5 3.5 0 0 1-7 0V5.8a2.3 2.3 0 0 1 4.6 0v10.2a1.1 1.1 0 0 1-2.2 0V8");
        // Stroked twice, a wide dark line and then a narrow light one on it, leaving a dark edge
        // of 0.85 units on each side before the 72% scale.
        stroke(q, clip, QColor(0x1F, 0x4F, 0x9E), 3.2);
        stroke(q, clip, QColor(0x6F, 0xA8, 0xF0), 1.5);
        q.restore();
    });
}

// Same layout as drawBadge with a fixed colour, a 5% inset and the SmallExit cross inset 14% more;
// at side 32 the square is 28.8 wide.
void drawCrossSquare(QPainter &p, const QRectF &r) {
    const qreal side = std::min(r.width(), r.height());
    const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    const QRectF b = sq.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05);
    const QColor c(0xD0, 0x45, 0x3A);
    fill(p, roundRect(b.x(), b.y(), b.width(), b.height(), side * 0.2), vertical(b, c.lighter(125), c.darker(115)),
         QPen(c.darker(145), std::max(0.6, side * 0.04)));
    drawGlyph(p, IconKind::SmallExit, b.adjusted(side * 0.14, side * 0.14, -side * 0.14, -side * 0.14), Qt::white);
}

void drawGlobe(QPainter &p, const QRectF &r) {
    inBox(p, r, 24, 24, [](QPainter &q) {
        // The light stop is placed up and left of the ball's centre, at (8.5,7.5) with radius 16,
        // so the shading darkens toward the lower right.
        QRadialGradient g(QPointF(8.5, 7.5), 16);
        g.setColorAt(0, QColor(0x8F, 0xD0, 0xFF));
        g.setColorAt(0.6, QColor(0x2E, 0x7F, 0xD8));
        g.setColorAt(1, QColor(0x17, 0x4C, 0x9C));
        const QPainterPath ball = circle(12, 12, 10.8);
        fill(q, ball, g, QPen(QColor(0x13, 0x40, 0x85), 0.7));
        q.save();
        // Continents and grid are clipped to the ball so nothing shows past its rim; restore
        // removes the clip before the final highlight.
        q.setClipPath(ball);
        // continents, loosely
        fill(q, svg("M5 7.5c1.5-1.8 3.8-2.4 5.2-1.4.9.7.3 1.9-.7 2.4-1 .5-.6 1.7.4 2.2 1.3.6 1 2.4-.3 3.2"
                    "-1.2.7-1.1 2.3-.2 3.6-1.7-.3-3.4-1.6-4.4-3.6-.8-1.8-.7-4.2 0-6.4z"
                    "M14.2 4.6c2 .3 3.9 1.4 5.1 3.1-.8.6-2 .4-2.6 1.3-.5.8.4 1.8 1.4 1.9 1 .1 2 .9 2.1 2.2"
                    "-.2 2-1.1 3.8-2.5 5.1-.4-1.2-.2-2.6-1.1-3.5-.9-.9-2.4-.9-2.8-2.2-.4-1.2.7-2.2.5-3.4"
                    "-.2-1.3-1.6-2-1.4-3.2.2-.6.7-1.1 1.3-1.3z"),
             QColor(0x5C, 0xC2, 0x7A, 230));
        QPen grid(QColor(255, 255, 255, 150), 0.7);
        q.setPen(grid);
        q.setBrush(Qt::NoBrush);
        // One narrow ellipse, the vertical axis, the horizontal axis and two lines at y 7 and 17
        // make up the grid.
        q.drawEllipse(QPointF(12, 12), 4.6, 10.8);
        q.drawLine(QPointF(12, 1), QPointF(12, 23));
        q.drawLine(QPointF(1, 12), QPointF(23, 12));
        q.drawLine(QPointF(2.5, 7), QPointF(21.5, 7));
        q.drawLine(QPointF(2.5, 17), QPointF(21.5, 17));
        q.restore();
        fill(q, svg("M5.5 6.5a9 9 0 0 1 7-3.5 7 7 0 0 0-5.2 4.2z"), QColor(255, 255, 255, 110));
    });
}

void drawCopyright(QPainter &p, const QRectF &r) {
    drawDisc(p, r, QColor(0x5E, 0x6B, 0x7D), IconKind::Copyright, 0.78);
}

// A person, shown from the waist up, for the technician picture.
void drawTechnician(QPainter &p, const QRectF &r) {
    // Designed on a 103 x 87 grid and painted back to front: monitor, gear, body, neck, head,
    // hair, cap, face, wrench, then the hand over the wrench.
    inBox(p, r, 103, 87, [](QPainter &q) {
        // monitor behind, on the right
        fill(q, roundRect(52, 14, 46, 34, 3), Slate);
        const QRectF scr(55.5, 17.5, 39, 27);
        fill(q, roundRect(scr.x(), scr.y(), scr.width(), scr.height(), 1.5), vertical(scr, BlueLight, Blue));
        fill(q, svg("M55.5 17.5h24l-12 27h-12z"), QColor(255, 255, 255, 40));
        fill(q, svg("M71 48h6l2 7h-10z"), Grey);
        fill(q, roundRect(64, 55, 20, 3, 1.5), GreyDark);
        // small gear on the screen
        QPainterPath gear;
        // Eight teeth, each a 3.2 x 4 rectangle from 8.2 to 4.2 units above the centre, turned by
        // i times 45 degrees about (75,31). They reach into the disc of radius 6 and are merged
        // with it, then a hole of radius 2.4 is cut.
        for (int i = 0; i < 8; ++i) {
            QTransform t;
            t.translate(75, 31);
            t.rotate(i * 45);
            gear.addPolygon(t.map(QPolygonF(QRectF(-1.6, -8.2, 3.2, 4))));
        }
        gear.addEllipse(QPointF(75, 31), 6, 6);
        gear = gear.simplified().subtracted(circle(75, 31, 2.4));
        fill(q, gear, Orange);
        // the person
        const QColor skin(0xF1, 0xC2, 0x96), hair(0x4A, 0x35, 0x28), shirt(0x2B, 0x5C, 0xA8);
        fill(q, svg("M6 87v-8c0-11 8-18 20-18h8c12 0 20 7 20 18v8z"), vertical(QRectF(6, 61, 48, 26), shirt.lighter(115), shirt));
        fill(q, svg("M24 61l6 9 6-9z"), Qt::white);
        fill(q, roundRect(26.5, 52, 7, 10, 2), skin.darker(106));
        fill(q, circle(30, 41, 13), skin);
        fill(q, svg("M17 41c0-9 6-14 13-14s13 5 13 14c-1-5-5-8-13-8s-12 3-13 8z"), hair);
        // cap
        fill(q, svg("M16.5 36c1-8 7-12 13.5-12s12.5 4 13.5 12z"), vertical(QRectF(16, 24, 28, 12), Orange, OrangeDark));
        fill(q, svg("M29 36h20c0 2-1.5 3-3.5 3H29z"), OrangeDark);
        // eyes and smile
        fill(q, circle(25.5, 43, 1.3), GreyDark);
        fill(q, circle(34.5, 43, 1.3), GreyDark);
        stroke(q, svg("M26 48.5c2.5 2 5.5 2 8 0"), GreyDark, 1.2);
        // wrench held up
        QPainterPath wrench;
        // The handle runs from (0,0) down to 26 and the round head has radius 6.2 at (0,-1); the
        // merged shape then has a slot cut from y -9 to -0.5, opening the top of the head.
        wrench.addRoundedRect(QRectF(-2.6, 0, 5.2, 26), 2.6, 2.6);
        wrench.addEllipse(QPointF(0, -1), 6.2, 6.2);
        wrench = wrench.simplified().subtracted(roundRect(-2.3, -9, 4.6, 8.5, 1));
        q.save();
        // Puts the wrench's origin at (54,56) and tilts it 35 degrees; restore returns to the
        // picture grid before the hand is drawn.
        q.translate(54, 56);
        q.rotate(35);
        QLinearGradient steel(QPointF(-6, 0), QPointF(6, 0));
        steel.setColorAt(0, QColor(0x9C, 0xA6, 0xB3));
        steel.setColorAt(0.5, QColor(0xE4, 0xE9, 0xEF));
        steel.setColorAt(1, QColor(0x83, 0x8E, 0x9C));
        fill(q, wrench, steel, QPen(QColor(0x5E, 0x69, 0x78), 0.8));
        q.restore();
        // The hand (x 44 to 55, y 70 to 79) is painted last, over the tilted handle, which passes
        // through that area.
        fill(q, roundRect(44, 70, 11, 9, 4.5), skin);
    });
}

// ---------------------------------------------------------------- button text

// Left-aligned text in the font's own size; a text a little too long is narrowed rather
// than made smaller, so that a column of buttons keeps one text height.
void drawNarrowedText(QPainter &p, const QRectF &r, const QString &text, QFont f, const QColor &color) {
    // If the text fits at its natural width it is drawn unchanged.
    const qreal advance = QFontMetricsF(f).horizontalAdvance(text);
    if (advance <= r.width()) {
        p.setFont(f);
        drawShadowedText(p, r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text, color);
        return;
    }
    // Otherwise the text is squeezed across. Example with r 100 wide: text 110 wide gives 0.91 and
    // is kept; text 150 wide gives 0.67, below 0.82, so the font is first reduced a pixel at a
    // time until the text is at most 100 / 0.82 ≈ 122 wide (or the size reaches 6), and the
    // squeeze is worked out again, e.g. 100 / 120 ≈ 0.83.
    qreal squeeze = r.width() / advance;
    if (squeeze < 0.82) {
        f = fitted(f, text, r.width() / 0.82);
        // The min with 1 keeps a smaller font that now fits from being stretched wider.
        squeeze = std::min<qreal>(1, r.width() / QFontMetricsF(f).horizontalAdvance(text));
    }
    p.setFont(f);
    p.save();
    // The origin moves to r's left edge first, so x is scaled from there, and the rectangle is
    // widened by 1 / squeeze so that after scaling it spans exactly r; y is not scaled.
    p.translate(r.left(), 0);
    p.scale(squeeze, 1);
    const QRectF wide(0, r.top(), r.width() / squeeze, r.height());
    drawShadowedText(p, wide, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text, color);
    p.restore();
}

} // namespace

ArtFn CommandButtonArt(IconKind icon, const QString &caption, ArtState state) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        drawBlueBar(p, r, h * 0.22, state);
        const qreal side = h * 0.6;
        const QRectF iconBox(r.x() + h * 0.3, r.center().y() - side / 2, side, side);
        drawGlyph(p, icon, iconBox, Qt::white);
        const qreal textLeft = iconBox.right() + h * 0.28;
        const QRectF textBox(textLeft, r.y(), r.right() - h * 0.18 - textLeft, h);
        drawNarrowedText(p, textBox, caption, artFont(QStringLiteral("Verdana"), h * 0.35, true), Qt::white);
        p.restore();
    };
}

// Draws into the largest centred square of r.
ArtFn NavArrowArt(NavArrow arrow, ArtState state) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal side = std::min(r.width(), r.height());
        const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        drawBlueBar(p, sq, side * 0.22, state);
        inBox(p, sq, 24, 24, [&](QPainter &q) {
            QPainterPath shape;
            // First and Previous point left, Next and Last right. First and Last add a bar on the
            // pointing side and shift the triangle 1.5 away from it: First's triangle moves from x
            // 7.5–15.5 to 9–17, leaving room for the bar at 5.5–7.7.
            const bool back = arrow == NavArrow::First || arrow == NavArrow::Previous;
            const bool end = arrow == NavArrow::First || arrow == NavArrow::Last;
            const qreal shift = end ? 1.5 : 0;
            if (back)
                shape = svg("M15.5 6.5v11L7.5 12z").translated(shift, 0);
            else
                shape = svg("M8.5 6.5v11l8-5.5z").translated(-shift, 0);
            QPainterPath bar;
            if (end)
                bar.addRoundedRect(QRectF(back ? 5.5 : 16.5, 6.5, 2.2, 11), 0.8, 0.8);
            // The round-joined white pen of width 1.2 softens the triangle's corners and grows it
            // by 0.6 on each side.
            fill(q, shape, Qt::white, QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // For Previous and Next the bar path is empty and draws nothing.
            fill(q, bar, Qt::white);
        });
        p.restore();
    };
}

// Kinds with a picture of their own go to it, and Help is drawn with the Question glyph; every
// other kind, Attach included, falls to drawBadge.
ArtFn IconArt(IconKind icon) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        switch (icon) {
        case IconKind::Info: drawDisc(p, r, QColor(0x2F, 0x78, 0xD6), IconKind::Info); break;
        case IconKind::Question:
        case IconKind::Help: drawDisc(p, r, QColor(0x2E, 0x9D, 0x5B), IconKind::Question); break;
        case IconKind::Copyright: drawCopyright(p, r); break;
        case IconKind::Globe:
        case IconKind::Web: drawGlobe(p, r); break;
        case IconKind::Envelope: drawEnvelope(p, r); break;
        case IconKind::Pdf: drawPdf(p, r); break;
        case IconKind::Padlock: drawPadlock(p, r); break;
        case IconKind::Key: drawKey(p, r); break;
        case IconKind::Attachment: drawPaperclipPage(p, r); break;
        case IconKind::SmallDelete: drawDisc(p, r, QColor(0xD9, 0x3B, 0x30), IconKind::SmallDelete, 0.8); break;
        case IconKind::SmallExit: drawCrossSquare(p, r); break;
        case IconKind::Technician: drawTechnician(p, r); break;
        default: drawBadge(p, icon, r); break;
        }
        p.restore();
    };
}

} // namespace orb
