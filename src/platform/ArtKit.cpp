/*
 * Turns compact path text into painter paths and supplies the small drawing helpers the icon code
 * is built from. svg() runs a PathReader over the text, circle and roundRect make simple paths,
 * and the remaining helpers set the pen, brush, font or gradient on a painter and draw. The
 * helpers leave that painter state set, so a caller that needs its own state back saves and
 * restores around them, as drawBlueBar does for its clip.
 */
#include "platform/ArtKit.h"

#include <QFontMetricsF>

#include <cctype>
#include <cmath>
#include <string>

namespace orb::art {
namespace {

// ---------------------------------------------------------------- path text

// Paths written in the compact M/L/H/V/C/S/Q/A/Z notation, absolute or relative.
class PathReader {
public:
    // Holds only a cursor into the caller's text, which must stay alive and end in a null
    // character while read() runs.
    explicit PathReader(const char *d) : m_d(d) {}

    QPainterPath read() {
        QPainterPath path;
        char cmd = 0;
        QPointF cur, start, lastCtrl;
        char lastCmd = 0;
        while (true) {
            skipBlanks();
            if (!*m_d)
                break;
            // A letter starts a new command, and bare numbers repeat the last one, except that
            // pairs after a move are lines: "M7.5 8L12 3.5 16.5 8" reads a move and two lines.
            if (std::isalpha(static_cast<unsigned char>(*m_d)))
                cmd = *m_d++;
            else if (cmd == 'M')
                cmd = 'L';
            else if (cmd == 'm')
                cmd = 'l';
            const bool rel = std::islower(static_cast<unsigned char>(cmd));
            // Lower-case commands are relative to the current point, upper-case ones to the
            // origin.
            const QPointF base = rel ? cur : QPointF();
            switch (std::toupper(static_cast<unsigned char>(cmd))) {
            case 'M':
                cur = base + point();
                start = cur;
                path.moveTo(cur);
                break;
            case 'L':
                cur = base + point();
                path.lineTo(cur);
                break;
            case 'H':
                cur.setX((rel ? cur.x() : 0) + number());
                path.lineTo(cur);
                break;
            case 'V':
                cur.setY((rel ? cur.y() : 0) + number());
                path.lineTo(cur);
                break;
            case 'C': {
                const QPointF c1 = base + point(), c2 = base + point(), e = base + point();
                path.cubicTo(c1, c2, e);
                lastCtrl = c2;
                cur = e;
                break;
            }
            case 'S': {
                // S mirrors the previous curve's second control point through the current point
                // only after C or S; otherwise the first control point is the current point.
                const QPointF c1 = (lastCmd == 'C' || lastCmd == 'S') ? 2 * cur - lastCtrl : cur;
                const QPointF c2 = base + point(), e = base + point();
                path.cubicTo(c1, c2, e);
                lastCtrl = c2;
                cur = e;
                break;
            }
            case 'Q': {
                const QPointF c = base + point(), e = base + point();
                path.quadTo(c, e);
                cur = e;
                break;
            }
            case 'A': {
                const qreal rx = number(), ry = number();
                number(); // rotation: not used by these drawings
                const bool large = number() != 0, sweep = number() != 0;
                const QPointF e = base + point();
                arc(path, cur, e, rx, ry, large, sweep);
                cur = e;
                break;
            }
            case 'Z':
                path.closeSubpath();
                // After Z the current point returns to the subpath's start, so a following
                // relative command measures from there.
                cur = start;
                break;
            default:
                return path; // unknown command: stop
            }
            // Kept in upper case so the S test matches relative and absolute curves alike.
            lastCmd = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        }
        return path;
    }

private:
    void skipBlanks() {
        while (*m_d == ' ' || *m_d == ',' || *m_d == '\n')
            ++m_d;
    }
    qreal number() {
        skipBlanks();
        const char *s = m_d;
        if (*m_d == '-' || *m_d == '+')
            ++m_d;
        bool dot = false;
        // A second dot ends the number, so compact text like "-.8.4" yields -0.8 and then 0.4; a
        // sign also ends it, as in "1-1".
        while (std::isdigit(static_cast<unsigned char>(*m_d)) || (*m_d == '.' && !dot)) {
            if (*m_d == '.')
                dot = true;
            ++m_d;
        }
        return std::strtod(std::string(s, m_d).c_str(), nullptr);
    }
    QPointF point() {
        const qreal x = number();
        return {x, number()};
    }
    // Elliptic arc from the end points (axis-aligned ellipse).
    static void arc(QPainterPath &path, QPointF p1, QPointF p2, qreal rx, qreal ry, bool large, bool sweep) {
        rx = std::abs(rx);
        ry = std::abs(ry);
        // A zero radius or equal end points give a straight line.
        if (rx == 0 || ry == 0 || p1 == p2) {
            path.lineTo(p2);
            return;
        }
        const qreal x1 = (p1.x() - p2.x()) / 2, y1 = (p1.y() - p2.y()) / 2;
        const qreal lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // If the radii are too small to reach both ends, both are scaled up by the same factor, so
        // the ellipse just reaches them.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const qreal num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const qreal den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        qreal coef = std::sqrt(std::max<qreal>(0, num / den));
        // The sign picks which of the two possible centres is used: one when the large-arc and
        // sweep flags differ, the other when they match.
        if (large == sweep)
            coef = -coef;
        const qreal cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
        // Example from "V5.5a1 1 0 0 1 1-1" at (4.5,5.5): x1 = -0.5, y1 = 0.5, coef = 1, centre
        // (5.5,5.5); a1 = π, a2 = -π/2, da = -3π/2 raised to π/2 by the sweep, so arcTo starts at
        // -180 degrees and sweeps -90, a quarter turn to (5.5,4.5).
        const qreal cx = cx1 + (p1.x() + p2.x()) / 2, cy = cy1 + (p1.y() + p2.y()) / 2;
        const qreal a1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        const qreal a2 = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
        qreal da = a2 - a1;
        // Makes da run the way the sweep flag asks, adding or removing one full turn.
        if (sweep && da < 0)
            da += 2 * M_PI;
        else if (!sweep && da > 0)
            da -= 2 * M_PI;
        // Screen angles grow clockwise; the painter path's grow counter-clockwise.
        path.arcTo(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), -qRadiansToDegrees(a1), -qRadiansToDegrees(da));
    }
    const char *m_d;
};

struct ButtonColours {
    QColor top, bottom, border;
};

// Top, bottom and border colours for drawBlueBar; Normal, and any value outside the three named,
// takes the last return.
ButtonColours buttonColours(ArtState s) {
    switch (s) {
    case ArtState::Hover:
        return {QColor(0x55, 0x96, 0xE8), QColor(0x2A, 0x62, 0xB8), QColor(0x1A, 0x47, 0x8E)};
    case ArtState::Pressed:
        return {QColor(0x1D, 0x4A, 0x8F), QColor(0x2F, 0x6C, 0xC3), QColor(0x14, 0x36, 0x6C)};
    case ArtState::Normal:
        break;
    }
    return {QColor(0x3F, 0x81, 0xDA), QColor(0x1E, 0x50, 0xA0), QColor(0x17, 0x3E, 0x7E)};
}

} // namespace

// The text is parsed again on every call; nothing is cached.
QPainterPath svg(const char *d) { return PathReader(d).read(); }

QPainterPath circle(qreal cx, qreal cy, qreal r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

// The same corner radius is used across and down.
QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

// ---------------------------------------------------------------- painter helpers

void smooth(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The gradient runs from r's top edge to its bottom in painter coordinates, so it must be given
// the rectangle of the shape it fills.
QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void fill(QPainter &p, const QPainterPath &path, const QBrush &brush, const QPen &pen) {
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPath(path);
}

// No brush, so open paths are not closed and filled; caps and joins are round.
void stroke(QPainter &p, const QPainterPath &path, const QColor &color, qreal width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QFont artFont(const QString &family, qreal pixels, bool bold) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    // Rounded to whole pixels and never below 1.
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    return f;
}

QFont fitted(QFont f, const QString &text, qreal width) {
    // Shrinks one pixel at a time and stops at 6 even if the text is still wider than width.
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void drawBlueBar(QPainter &p, const QRectF &r, qreal radius, ArtState state) {
    const ButtonColours c = buttonColours(state);
    // Inset by half a unit so the 1-wide border, centred on the outline, stays inside r.
    const QRectF b = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = roundRect(b.x(), b.y(), b.width(), b.height(), radius);
    fill(p, shape, vertical(b, c.top, c.bottom), QPen(c.border, 1));
    // a soft gloss on the upper half
    p.save();
    // The gloss is clipped to the bar so its corners never show outside it; the restore removes
    // the clip again.
    p.setClipPath(shape);
    // Covers the upper 48% of the height, inset one unit, and fades from more to less opaque
    // white.
    const QRectF gloss(b.x() + 1, b.y() + 1, b.width() - 2, b.height() * 0.48);
    fill(p, roundRect(gloss.x(), gloss.y(), gloss.width(), gloss.height(), radius * 0.8),
         vertical(gloss, QColor(255, 255, 255, 70), QColor(255, 255, 255, 12)));
    p.restore();
}

void drawShadowedText(QPainter &p, const QRectF &r, int flags, const QString &text, const QColor &color) {
    // The shadow is drawn one unit lower first, then the text over it; the pen stays set to color
    // afterwards.
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(r.translated(0, 1), flags, text);
    p.setPen(color);
    p.drawText(r, flags, text);
}

} // namespace orb::art
