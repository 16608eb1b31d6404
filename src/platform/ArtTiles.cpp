/*
 * Draws the launcher's tile pictures and caption bars. drawTileArt paints each TileKind in a fixed
 * 120 x 96 design space, built from small shape helpers (figure, paper sheet, carton, gear).
 * TileArt fits that drawing onto a rounded card whose fill and border follow ArtState,
 * TileDrawingArt fits it alone into the target rectangle, and CaptionBarArt draws white text on
 * the shared blue bar. Each returned ArtFn captures its arguments by value and brackets its
 * drawing with save and restore, so the caller's painter settings come back unchanged.
 */
#include "platform/ArtTiles.h"

namespace orb {
using namespace art;
namespace {

// ---------------------------------------------------------------- tiles

void person(QPainter &q, qreal cx, qreal top, qreal s, const QBrush &brush, const QPen &outline = Qt::NoPen) {
    // A figure whose head and shoulders scale by s around the centre line cx, with top as the top
    // of the head; the torso is a rounded rectangle running from top+23s to top+69s.
    QPainterPath torso;
    torso.addRoundedRect(QRectF(cx - 18 * s, top + 23 * s, 36 * s, 46 * s), 16 * s, 16 * s);
    QPainterPath cut;
    // Intersecting with this rectangle keeps only top+20s to top+53s of the torso, so the rounded
    // bottom corners are cut off and the figure ends flat; with s = 1 and top = 16 the torso spans
    // 39 to 69.
    cut.addRect(QRectF(cx - 20 * s, top + 20 * s, 40 * s, 33 * s));
    fill(q, torso.intersected(cut), brush, outline);
    // The head spans top to top+20s, leaving a 3s gap above the torso.
    fill(q, circle(cx, top + 10 * s, 10 * s), brush, outline);
}

// firstY is an absolute design-space y, not an offset from r, so the caller must choose it inside
// the sheet; rows are 8 units apart and every third row (i % 3 == 2) is 45% wide instead of 70%.
// For Contratti, 5 rows from 30 put the last row at 62 to 65, inside a sheet ending at 88.
void document(QPainter &q, const QRectF &r, int lines, qreal firstY) {
    fill(q, roundRect(r.x(), r.y(), r.width(), r.height(), 3), Paper, QPen(Line, 1.2));
    for (int i = 0; i < lines; ++i) {
        const qreal w = (i % 3 == 2) ? r.width() * 0.45 : r.width() * 0.7;
        fill(q, roundRect(r.x() + r.width() * 0.15, firstY + i * 8, w, 3, 1.5), QColor(0xD5, 0xDC, 0xE6));
    }
}

void box(QPainter &q, qreal x, qreal y, qreal w, qreal h) {
    const QRectF b(x, y, w, h);
    fill(q, roundRect(x, y, w, h, 1.5), vertical(b, QColor(0xE6, 0xB3, 0x74), QColor(0xC6, 0x87, 0x43)),
         QPen(QColor(0xA5, 0x6B, 0x2E), 1));
    QPainterPath tape;
    // The tape strip is centred (0.41 to 0.59 of the width) and runs down 42% of the height; the
    // translucent label sits in the lower right.
    tape.addRect(QRectF(x + w * 0.41, y, w * 0.18, h * 0.42));
    fill(q, tape, QColor(0xF4, 0xDA, 0xB0));
    fill(q, roundRect(x + w * 0.62, y + h * 0.62, w * 0.26, h * 0.2, 1), QColor(255, 255, 255, 210));
}

void gear(QPainter &q, QPointF c, qreal r, const QColor &color) {
    QPainterPath g;
    // Eight teeth, one every 45 degrees, each reaching from 0.7r to 1.3r along its rotated axis;
    // with r = 11 the tips end 14.3 units from the centre.
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 45);
        g.addPolygon(t.map(QPolygonF(QRectF(-r * 0.22, -r * 1.3, r * 0.44, r * 0.6))));
    }
    g.addEllipse(c, r, r);
    // The teeth overlap the disc, and under the path's odd-even fill those overlaps would show as
    // holes, so simplified() first merges them into one outline before the 0.4r hub hole is cut
    // out.
    g = g.simplified().subtracted(circle(c.x(), c.y(), r * 0.4));
    fill(q, g, color);
}

// Every case draws in the 120 x 96 space set up by inBox; later fills cover earlier ones, so the
// order of calls sets what lies in front. Pen and font changes made here are undone by inBox's
// restore.
void drawTileArt(QPainter &q, TileKind kind) {
    switch (kind) {
    case TileKind::Clienti:
        q.save();
        q.setClipRect(QRectF(0, 0, 120, 90));
        // The two smaller side figures go first so the larger centre figure, with its white
        // outline, overlaps them.
        person(q, 34, 22, 0.82, BlueLight);
        person(q, 86, 22, 0.82, BlueLight);
        person(q, 60, 16, 1.0, vertical(QRectF(40, 16, 40, 54), Blue.lighter(120), Blue), QPen(Qt::white, 2.5));
        q.restore();
        // an address card
        fill(q, roundRect(30, 74, 60, 4, 2), QColor(0xC9, 0xD6, 0xEA));
        break;
    case TileKind::Computer: {
        fill(q, roundRect(10, 12, 72, 50, 4), vertical(QRectF(10, 12, 72, 50), Slate.lighter(125), Slate));
        const QRectF scr(14.5, 16.5, 63, 40);
        fill(q, roundRect(scr.x(), scr.y(), scr.width(), scr.height(), 2), vertical(scr, QColor(0x6C, 0xC4, 0xFA), Blue));
        // A translucent white wedge over the left part of the screen.
        fill(q, svg("M14.5 16.5h36l-22 40h-14z"), QColor(255, 255, 255, 40));
        fill(q, svg("M40 62h12l2.5 9h-17z"), Grey);
        fill(q, roundRect(32, 70.5, 28, 4, 2), GreyDark);
        const QRectF tower(88, 16, 24, 62);
        fill(q, roundRect(tower.x(), tower.y(), tower.width(), tower.height(), 3),
             vertical(tower, QColor(0x5E, 0x6E, 0x84), QColor(0x37, 0x44, 0x57)));
        fill(q, roundRect(92, 22, 16, 3, 1), QColor(0x8A, 0x98, 0xAC));
        fill(q, roundRect(92, 28, 16, 3, 1), QColor(0x8A, 0x98, 0xAC));
        fill(q, circle(100, 66, 2.8), Green, QPen(QColor(0x2C, 0x80, 0x4D), 0.8));
        fill(q, roundRect(12, 80, 70, 10, 2), QColor(0xE3, 0xE8, 0xEF), QPen(Grey, 1));
        // Nine keys 7.2 apart from x = 16: the last spans 73.6 to 78.6, inside the keyboard's 12
        // to 82.
        for (int i = 0; i < 9; ++i)
            fill(q, roundRect(16 + i * 7.2, 83, 5, 4, 0.8), QColor(0xB4, 0xBE, 0xCC));
        fill(q, roundRect(90, 81, 10, 11, 5), QColor(0xE3, 0xE8, 0xEF), QPen(Grey, 1));
        break;
    }
    case TileKind::Contratti: {
        document(q, QRectF(24, 6, 58, 82), 5, 30);
        fill(q, roundRect(32, 15, 42, 5, 2.5), Blue);
        // A squiggle drawn with relative curves, standing for a signature near the foot of the
        // sheet.
        stroke(q, svg("M34 75c3-7 6-8 7-3s3 4 6-2 4-3 5 1 3 2 6-1"), Blue.darker(120), 1.6);
        // pen
        q.save();
        // The pen is built upright around its own origin, nib pointing down, then rotated 40
        // degrees about (92, 48).
        q.translate(92, 48);
        q.rotate(40);
        fill(q, roundRect(-3.5, -30, 7, 34, 2), vertical(QRectF(-3.5, -30, 7, 34), Slate.lighter(140), Slate));
        fill(q, svg("M-3.5 4h7L0 12z"), QColor(0xE8, 0xD4, 0xB0));
        fill(q, svg("M-1.2 9.2h2.4L0 12z"), GreyDark);
        fill(q, roundRect(-3.5, -22, 7, 2.5, 0.5), Orange);
        q.restore();
        // seal
        fill(q, svg("M74 74l-5 15 6-3 4 5 3-15zM88 74l5 15-6-3-4 5-3-15z"), OrangeDark);
        fill(q, circle(81, 70, 10), vertical(QRectF(71, 60, 20, 20), Orange.lighter(115), OrangeDark), QPen(Qt::white, 1.5));
        stroke(q, svg("M76.5 70.5l3 3 5.5-6"), Qt::white, 2);
        break;
    }
    case TileKind::Magazzino: {
        // A pallet plank along y 86 to 91 with three feet below it.
        fill(q, roundRect(8, 86, 104, 5, 1), QColor(0x8B, 0x5A, 0x2B));
        fill(q, roundRect(12, 91, 8, 3, 0.5), QColor(0x8B, 0x5A, 0x2B));
        fill(q, roundRect(56, 91, 8, 3, 0.5), QColor(0x8B, 0x5A, 0x2B));
        fill(q, roundRect(100, 91, 8, 3, 0.5), QColor(0x8B, 0x5A, 0x2B));
        // Three rows of cartons, 3, 2 and 1: the bottom row spans y 56 to 86 and so rests on the
        // plank.
        box(q, 12, 56, 30, 30);
        box(q, 45, 56, 30, 30);
        box(q, 78, 56, 30, 30);
        box(q, 28, 24, 30, 31);
        box(q, 61, 24, 30, 31);
        box(q, 45, 2, 28, 21);
        break;
    }
    case TileKind::Inventario: {
        const QRectF board(22, 10, 58, 82);
        fill(q, roundRect(board.x(), board.y(), board.width(), board.height(), 5),
             vertical(board, QColor(0xC9, 0x8E, 0x4E), QColor(0xA8, 0x6E, 0x33)));
        fill(q, roundRect(27.5, 18, 47, 68, 2), Paper);
        fill(q, roundRect(38, 5, 26, 12, 3.5), vertical(QRectF(38, 5, 26, 12), Grey, GreyDark));
        fill(q, circle(51, 9.5, 2.2), QColor(0xE9, 0xEE, 0xF4));
        // Four checkbox rows 14 units apart from y = 28; the fourth stays unticked and has a
        // shorter line (14 instead of 22).
        for (int i = 0; i < 4; ++i) {
            const qreal y = 28 + i * 14;
            fill(q, roundRect(33, y, 9, 9, 1.5), Paper, QPen(Grey, 1.1));
            if (i < 3)
                stroke(q, svg("M34.5 32.5l2.5 2.5 5-6").translated(0, y - 28), Green, 2);
            fill(q, roundRect(46, y + 3, i == 3 ? 14 : 22, 3, 1.5), QColor(0xCF, 0xD7, 0xE2));
        }
        // The lens is centred at (88, 68) with radius 13; the handle starts at (97.5, 77.5), about
        // 13.4 from the centre, just past the rim.
        fill(q, circle(88, 68, 13), QColor(0xD6, 0xE6, 0xFA, 200), QPen(Slate, 4.5));
        stroke(q, svg("M97.5 77.5L108 88"), Slate, 7);
        fill(q, svg("M82 62a8 8 0 0 1 8-3"), Qt::NoBrush, QPen(QColor(255, 255, 255, 200), 2, Qt::SolidLine, Qt::RoundCap));
        break;
    }
    case TileKind::Lavoro: {
        fill(q, roundRect(16, 10, 76, 52, 4), vertical(QRectF(16, 10, 76, 52), Slate.lighter(125), Slate));
        const QRectF scr(21, 15, 66, 42);
        fill(q, roundRect(scr.x(), scr.y(), scr.width(), scr.height(), 2), vertical(scr, QColor(0x6C, 0xC4, 0xFA), Blue));
        fill(q, svg("M6 62h96l6 8c0 2-1 3-3 3H3c-2 0-3-1-3-3z"), vertical(QRectF(0, 62, 108, 11), QColor(0xC4, 0xCD, 0xD9), QColor(0x97, 0xA3, 0xB4)));
        fill(q, roundRect(44, 63, 20, 2.5, 1), QColor(0x7F, 0x8B, 0x9C));
        gear(q, QPointF(54, 36), 11, Orange);
        // wrench across the corner
        QPainterPath wrench;
        // Shaft and head are built in local coordinates with the head circle at (0, -2), radius
        // 10.
        wrench.addRoundedRect(QRectF(-4, 0, 8, 40), 4, 4);
        wrench.addEllipse(QPointF(0, -2), 10, 10);
        // The slot runs from -15 to -2 while the head's top edge is at -12, so it opens through
        // the top of the head and forms the jaws.
        wrench = wrench.simplified().subtracted(roundRect(-3.6, -15, 7.2, 13, 1.5));
        q.save();
        q.translate(96, 46);
        q.rotate(40);
        // The gradient is defined across the local x axis, so after the 40 degree rotation the
        // shine still runs along the wrench.
        QLinearGradient steel(QPointF(-10, 0), QPointF(10, 0));
        steel.setColorAt(0, QColor(0x9C, 0xA6, 0xB3));
        steel.setColorAt(0.5, QColor(0xEE, 0xF1, 0xF5));
        steel.setColorAt(1, QColor(0x7B, 0x86, 0x95));
        fill(q, wrench, steel, QPen(QColor(0x5E, 0x69, 0x78), 1));
        q.restore();
        break;
    }
    case TileKind::Preventivi: {
        document(q, QRectF(14, 6, 56, 80), 6, 26);
        fill(q, roundRect(22, 14, 30, 5, 2.5), Blue);
        const QRectF calc(60, 34, 44, 56);
        fill(q, roundRect(calc.x(), calc.y(), calc.width(), calc.height(), 5), vertical(calc, Slate.lighter(130), Slate));
        fill(q, roundRect(65.5, 40, 33, 12, 2), QColor(0xCF, 0xEB, 0xD4));
        fill(q, roundRect(82, 44, 13, 4, 1), QColor(0x5E, 0x8C, 0x66));
        // A 3 x 3 grid of keys from x 66 to 98 and y 57 to 85.5, inside the calculator body; only
        // the bottom-right key (r = 2, c = 2) is orange.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const bool eq = r == 2 && c == 2;
                fill(q, roundRect(66 + c * 11.5, 57 + r * 10.5, 9, 7.5, 1.5), eq ? Orange : QColor(0xE6, 0xEB, 0xF1));
            }
        break;
    }
    case TileKind::Ricevute: {
        // The receipt's top and right edge end at (76, 86); the loop adds six teeth, each 50/6
        // wide, alternating between y 81 and 86. For i = 0 the points are (71.83, 81) and (67.67,
        // 86); for i = 5 they end at (26, 86), and closeSubpath returns to (26, 8).
        QPainterPath slip = svg("M26 8h50v78");
        for (int i = 0; i < 6; ++i) {
            const qreal x = 76 - i * (50.0 / 6);
            slip.lineTo(x - 50.0 / 12, 81);
            slip.lineTo(x - 50.0 / 6, 86);
        }
        slip.closeSubpath();
        fill(q, slip, Paper, QPen(Line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        fill(q, roundRect(36, 16, 30, 5, 2.5), Blue);
        for (int i = 0; i < 4; ++i) {
            fill(q, roundRect(33, 29 + i * 9, 20, 3, 1.5), QColor(0xD5, 0xDC, 0xE6));
            fill(q, roundRect(60, 29 + i * 9, 9, 3, 1.5), QColor(0xD5, 0xDC, 0xE6));
        }
        stroke(q, svg("M33 67h36"), Grey, 1);
        fill(q, roundRect(33, 71, 14, 4, 2), Slate);
        fill(q, roundRect(56, 71, 13, 4, 2), Slate);
        // coins
        for (int i = 0; i < 3; ++i) {
            // Coins stack upward at y 84, 78 and 72, lowest first so each one drawn later overlaps
            // the one below; each is a side band plus a top ellipse 15 x 5 centred at y - 2.
            const qreal y = 84 - i * 6;
            fill(q, svg("M80 0h30v4a15 5 0 0 1-30 0z").translated(0, y - 2), QColor(0xD9, 0xA5, 0x2A));
            QPainterPath top;
            top.addEllipse(QPointF(95, y - 2), 15, 5);
            fill(q, top, QColor(0xF5, 0xCB, 0x4E), QPen(QColor(0xC2, 0x8E, 0x1C), 0.8));
        }
        // The euro sign goes in y 67.5 to 76.5, over the top coin's face (centred at y 70); its
        // 7-pixel size is in design units and scales with inBox.
        q.setPen(QColor(0xB7, 0x80, 0x12));
        q.setFont(artFont(QStringLiteral("Verdana"), 7, true));
        q.drawText(QRectF(80, 67.5, 30, 9), Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    case TileKind::Fatture: {
        const QRectF doc(22, 6, 62, 84);
        fill(q, roundRect(doc.x(), doc.y(), doc.width(), doc.height(), 3), Paper, QPen(Line, 1.2));
        q.save();
        // Clipping to the sheet's rounded outline lets the square header band take on the sheet's
        // rounded top corners.
        q.setClipPath(roundRect(doc.x(), doc.y(), doc.width(), doc.height(), 3));
        fill(q, roundRect(doc.x(), doc.y(), doc.width(), 15, 0), vertical(QRectF(22, 6, 62, 15), Blue.lighter(115), Blue));
        q.restore();
        fill(q, roundRect(28, 10.5, 22, 5, 2.5), QColor(255, 255, 255, 210));
        for (int i = 0; i < 5; ++i) {
            const qreal y = 30 + i * 8;
            fill(q, roundRect(28, y, 30, 3, 1.5), QColor(0xD5, 0xDC, 0xE6));
            fill(q, roundRect(66, y, 12, 3, 1.5), QColor(0xD5, 0xDC, 0xE6));
        }
        fill(q, roundRect(54, 74, 25, 9, 2), BluePale, QPen(Blue, 1));
        // A translucent stamp overlapping the sheet's right edge, with the euro sign centred in
        // its 30 x 30 box.
        fill(q, circle(90, 64, 15), QColor(255, 255, 255, 220), QPen(Green, 2.5));
        q.setPen(Green);
        q.setFont(artFont(QStringLiteral("Verdana"), 15, true));
        q.drawText(QRectF(75, 49, 30, 30), Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    case TileKind::Statistiche: {
        stroke(q, svg("M14 10v78h96"), GreyDark, 2.2);
        // Heights and colours are parallel arrays indexed by bar.
        const qreal heights[] = {26, 40, 33, 54, 68};
        const QColor colours[] = {BlueLight, Blue, Green, Orange, Blue};
        QPolygonF trend;
        for (int i = 0; i < 5; ++i) {
            // Bars are 12 wide every 17.5 from x = 22 and stand on y = 87; the fill runs 2 units
            // lower, to 89, into the axis line at 88. The fifth bar (height 68) spans x 92 to 104,
            // top at 19.
            const QRectF bar(22 + i * 17.5, 87 - heights[i], 12, heights[i]);
            fill(q, roundRect(bar.x(), bar.y(), bar.width(), bar.height() + 2, 2),
                 vertical(bar, colours[i].lighter(120), colours[i].darker(110)));
            // Each trend point sits 9 units above its bar's top centre, e.g. (98, 10) for the
            // fifth bar.
            trend << QPointF(bar.center().x(), bar.top() - 9);
        }
        q.setPen(QPen(Slate, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        q.setBrush(Qt::NoBrush);
        q.drawPolyline(trend);
        for (const QPointF &pt : trend)
            fill(q, circle(pt.x(), pt.y(), 2.8), Qt::white, QPen(Slate, 1.8));
        break;
    }
    }
}

} // namespace

ArtFn CaptionBarArt(const QString &text, ArtState state) {
    // Sizes follow the height: for the designed 36-unit height, corner radius 7.2, side insets 9
    // (box width 162 at 180 wide) and a 14.4-pixel font that fitted shrinks if the text is wider
    // than the box.
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        drawBlueBar(p, r, h * 0.2, state);
        const QRectF box = r.adjusted(h * 0.25, 0, -h * 0.25, 0);
        QFont f = artFont(QStringLiteral("Verdana"), h * 0.4, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, h * 0.02);
        p.setFont(fitted(f, text, box.width()));
        drawShadowedText(p, box, Qt::AlignCenter | Qt::TextSingleLine, text, Qt::white);
        p.restore();
    };
}

ArtFn TileArt(TileKind tile, ArtState state) {
    // m, the smaller side, sets the corner radius so the card stays round on wide or tall
    // rectangles.
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal m = std::min(r.width(), r.height());
        // The card is inset 1.5 on three sides and 3.5 at the bottom to leave room for the shadow,
        // which is the same shape shifted 1 right and 2.5 down.
        const QRectF card = r.adjusted(1.5, 1.5, -1.5, -3.5);
        const qreal rad = m * 0.1;
        fill(p, roundRect(card.x() + 1, card.y() + 2.5, card.width(), card.height(), rad), QColor(0x1B, 0x3A, 0x6B, 40));
        QColor top = Qt::white, bottom(0xE8, 0xF0, 0xFB), border(0xC2, 0xD1, 0xE8);
        // Hover only darkens the bottom and border; Pressed also tints the top, so the card looks
        // pushed in.
        if (state == ArtState::Hover) {
            bottom = QColor(0xDC, 0xEA, 0xFC);
            border = QColor(0x5A, 0x93, 0xE0);
        } else if (state == ArtState::Pressed) {
            top = QColor(0xE4, 0xEC, 0xF8);
            bottom = QColor(0xD2, 0xE0, 0xF4);
            border = QColor(0x2F, 0x6F, 0xC4);
        }
        fill(p, roundRect(card.x(), card.y(), card.width(), card.height(), rad), vertical(card, top, bottom),
             QPen(border, 1.2));
        // The drawing area is inset 12% on the sides and top and 10% at the bottom. On a 100 x 100
        // rectangle the card is 97 x 95, the area about 73.7 x 74.1, and inBox scales by
        // min(73.7/120, 74.1/96), about 0.61.
        const QRectF art = card.adjusted(card.width() * 0.12, card.height() * 0.12, -card.width() * 0.12,
                                         -card.height() * 0.1);
        inBox(p, art, 120, 96, [&](QPainter &q) { drawTileArt(q, tile); });
        p.restore();
    };
}

ArtFn TileDrawingArt(TileKind tile) {
    // The same drawing as TileArt with no card or insets, fitted and centred directly in r.
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        inBox(p, r, 120, 96, [&](QPainter &q) { drawTileArt(q, tile); });
        p.restore();
    };
}

} // namespace orb
