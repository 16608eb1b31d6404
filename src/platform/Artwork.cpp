#include "platform/Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace orb {
namespace {

// ---------------------------------------------------------------- palette

const QColor Navy(0x1B, 0x3A, 0x6B);
const QColor Blue(0x2F, 0x6F, 0xC4);
const QColor BlueLight(0x8D, 0xB8, 0xEC);
const QColor BluePale(0xD6, 0xE6, 0xFA);
const QColor Orange(0xF2, 0x9D, 0x38);
const QColor OrangeDark(0xD9, 0x7B, 0x12);
const QColor Green(0x3F, 0xAE, 0x6A);
const QColor Grey(0x8E, 0x9A, 0xAD);
const QColor GreyDark(0x4B, 0x56, 0x68);
const QColor Slate(0x33, 0x46, 0x5F);
const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Line(0xC3, 0xCC, 0xD8);

// ---------------------------------------------------------------- path text

// Paths written in the compact M/L/H/V/C/S/Q/A/Z notation, absolute or relative.
class PathReader {
public:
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
            if (std::isalpha(static_cast<unsigned char>(*m_d)))
                cmd = *m_d++;
            else if (cmd == 'M')
                cmd = 'L';
            else if (cmd == 'm')
                cmd = 'l';
            const bool rel = std::islower(static_cast<unsigned char>(cmd));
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
                cur = start;
                break;
            default:
                return path; // unknown command: stop
            }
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
        if (rx == 0 || ry == 0 || p1 == p2) {
            path.lineTo(p2);
            return;
        }
        const qreal x1 = (p1.x() - p2.x()) / 2, y1 = (p1.y() - p2.y()) / 2;
        const qreal lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const qreal num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const qreal den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        qreal coef = std::sqrt(std::max<qreal>(0, num / den));
        if (large == sweep)
            coef = -coef;
        const qreal cx1 = coef * rx * y1 / ry, cy1 = -coef * ry * x1 / rx;
        const qreal cx = cx1 + (p1.x() + p2.x()) / 2, cy = cy1 + (p1.y() + p2.y()) / 2;
        const qreal a1 = std::atan2((y1 - cy1) / ry, (x1 - cx1) / rx);
        const qreal a2 = std::atan2((-y1 - cy1) / ry, (-x1 - cx1) / rx);
        qreal da = a2 - a1;
        if (sweep && da < 0)
            da += 2 * M_PI;
        else if (!sweep && da > 0)
            da -= 2 * M_PI;
        // Screen angles grow clockwise; the painter path's grow counter-clockwise.
        path.arcTo(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), -qRadiansToDegrees(a1), -qRadiansToDegrees(da));
    }
    const char *m_d;
};

QPainterPath svg(const char *d) { return PathReader(d).read(); }

QPainterPath circle(qreal cx, qreal cy, qreal r) {
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), r, r);
    return p;
}

QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

// ---------------------------------------------------------------- painter helpers

// Runs `draw` in a design space of w x h units, fitted and centred in `r`.
template <class F>
void inBox(QPainter &p, const QRectF &r, qreal w, qreal h, F draw) {
    const qreal s = std::min(r.width() / w, r.height() / h);
    p.save();
    p.translate(r.center().x() - w * s / 2, r.center().y() - h * s / 2);
    p.scale(s, s);
    draw(p);
    p.restore();
}

void smooth(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QLinearGradient vertical(const QRectF &r, const QColor &top, const QColor &bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void fill(QPainter &p, const QPainterPath &path, const QBrush &brush, const QPen &pen = Qt::NoPen) {
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPath(path);
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &color, qreal width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QFont artFont(const QString &family, qreal pixels, bool bold) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, qRound(pixels)));
    f.setBold(bold);
    return f;
}

// The font made smaller, if need be, until `text` fits in `width`.
QFont fitted(QFont f, const QString &text, qreal width) {
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// ---------------------------------------------------------------- glyphs

// A line icon on a 24 x 24 grid: strokes and solid parts in one ink.
struct Glyph {
    QPainterPath strokes;
    QPainterPath solids;
    qreal width = 2.0;
    qreal rotation = 0; // degrees about the centre
};

Glyph glyph(IconKind kind) {
    Glyph g;
    switch (kind) {
    case IconKind::New:
        g.strokes = svg("M6 3h8l5 5v13H6zM14 3v5h5M12 11v7M8.5 14.5h7");
        break;
    case IconKind::Duplicate:
        g.strokes = svg("M4.5 15.5V5.5a1 1 0 0 1 1-1h10");
        g.strokes.addPath(roundRect(8.5, 8.5, 11.5, 12.5, 1.5));
        break;
    case IconKind::Attach:
    case IconKind::Attachment:
        g.strokes = svg("M15.5 7v9.5a3.5 3.5 0 0 1-7 0V5.8a2.3 2.3 0 0 1 4.6 0v10.2a1.1 1.1 0 0 1-2.2 0V8");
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
    const qreal side = std::min(r.width(), r.height());
    const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    const QColor c = badgeColor(kind);
    const QRectF body = sq.adjusted(side * 0.04, side * 0.04, -side * 0.04, -side * 0.04);
    const qreal rad = side * 0.22;
    fill(p, roundRect(body.x(), body.y(), body.width(), body.height(), rad),
         vertical(body, c.lighter(125), c.darker(118)), QPen(c.darker(140), std::max(0.6, side * 0.02)));
    drawGlyph(p, kind, body.adjusted(side * 0.19, side * 0.19, -side * 0.19, -side * 0.19), Qt::white);
}

// A round button-like disc with the white glyph (info, help, delete).
void drawDisc(QPainter &p, const QRectF &r, const QColor &c, IconKind kind, qreal glyphScale = 0.72) {
    const qreal side = std::min(r.width(), r.height());
    const QPointF ctr = r.center();
    const qreal rad = side / 2 - std::max(0.5, side * 0.03);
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
        stroke(q, strokes, Qt::white, gl.width * 1.25);
        fill(q, gl.solids, Qt::white);
    });
    p.restore();
}

// ---------------------------------------------------------------- coloured pictures

void drawPadlock(QPainter &p, const QRectF &r) {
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
        fill(q, roundRect(4.5, 10.4, 15, 2.2, 1), QColor(255, 255, 255, 80));
        QPainterPath hole = circle(12, 14.6, 1.7);
        hole.addRoundedRect(QRectF(11.25, 15, 1.5, 3.6), 0.6, 0.6);
        fill(q, hole.simplified(), QColor(0x5A, 0x43, 0x10));
    });
}

void drawKey(QPainter &p, const QRectF &r) {
    const bool across = r.width() > r.height();
    p.save();
    QRectF box = r;
    if (across) {
        p.translate(r.center());
        p.rotate(-90);
        p.translate(-r.center());
        box = QRectF(r.center().x() - r.height() / 2, r.center().y() - r.width() / 2, r.height(), r.width());
    }
    inBox(p, box, 24, 50, [](QPainter &q) {
        QPainterPath key;
        key.addEllipse(QPointF(12, 10), 9, 9);
        key.addRoundedRect(QRectF(10, 17, 4, 30), 1, 1);
        key.addRect(QRectF(12, 35, 6.5, 3.2));
        key.addRect(QRectF(12, 40.5, 5.1, 3.2));
        key = key.simplified();
        QPainterPath hole = circle(12, 7.5, 2.8);
        QLinearGradient gold(QPointF(3, 0), QPointF(21, 0));
        gold.setColorAt(0, QColor(0xE0, 0xA8, 0x2A));
        gold.setColorAt(0.45, QColor(0xFB, 0xDF, 0x74));
        gold.setColorAt(1, QColor(0xC8, 0x8C, 0x14));
        fill(q, key.subtracted(hole), gold, QPen(QColor(0xA0, 0x6E, 0x0C), 0.8));
        // a collar and the bow's inner line
        fill(q, roundRect(8.4, 19.2, 7.2, 2.4, 1), QColor(0xC8, 0x8C, 0x14), QPen(QColor(0xA0, 0x6E, 0x0C), 0.6));
        stroke(q, circle(12, 10, 6.2), QColor(255, 255, 255, 90), 0.9);
    });
    p.restore();
}

void drawEnvelope(QPainter &p, const QRectF &r) {
    inBox(p, r, 30, 21, [](QPainter &q) {
        const QRectF b(1, 1, 28, 19);
        const QColor edge(0x4E, 0x6E, 0x9E);
        fill(q, roundRect(b.x(), b.y(), b.width(), b.height(), 2), vertical(b, Qt::white, QColor(0xE6, 0xEC, 0xF5)),
             QPen(edge, 1.2));
        stroke(q, svg("M3 18.3l9-7.3M27 18.3l-9-7.3"), QColor(0x9A, 0xB0, 0xCF), 1);
        fill(q, svg("M2 2.6L15 12.6 28 2.6"), Qt::NoBrush, QPen(edge, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    });
}

void drawPdf(QPainter &p, const QRectF &r) {
    inBox(p, r, 24, 24, [](QPainter &q) {
        fill(q, svg("M5 1.5h10.5l4.5 4.5v16.5H5z"), Qt::white, QPen(QColor(0x8C, 0x96, 0xA3), 0.9));
        fill(q, svg("M15.5 1.5V6H20z"), QColor(0xDA, 0xDF, 0xE6), QPen(QColor(0x8C, 0x96, 0xA3), 0.9));
        stroke(q, svg("M8 20h9"), QColor(0xC3, 0xCC, 0xD8), 1);
        const QRectF band(2, 9.5, 16.5, 8);
        fill(q, roundRect(band.x(), band.y(), band.width(), band.height(), 1.4),
             vertical(band, QColor(0xE8, 0x4B, 0x3A), QColor(0xC0, 0x2B, 0x1E)));
        q.setPen(Qt::white);
        QFont f(QStringLiteral("Verdana"));
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(6);
        f.setBold(true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
        q.setFont(f);
        q.drawText(band, Qt::AlignCenter, QStringLiteral("PDF"));
    });
}

void drawPaperclipPage(QPainter &p, const QRectF &r) {
    inBox(p, r, 24, 24, [](QPainter &q) {
        const QRectF page(3.5, 3, 14, 19);
        fill(q, svg("M3.5 3h10l4 4v15h-14z"), vertical(page, Qt::white, QColor(0xEE, 0xF2, 0xF7)),
             QPen(QColor(0x8C, 0x96, 0xA3), 0.8));
        fill(q, svg("M13.5 3v4h4z"), QColor(0xDA, 0xDF, 0xE6), QPen(QColor(0x8C, 0x96, 0xA3), 0.8));
        stroke(q, svg("M6.5 11h8M6.5 14h8M6.5 17h5"), QColor(0xB5, 0xC0, 0xCE), 1);
        q.save();
        q.translate(16.5, 8.5);
        q.rotate(28);
        q.scale(0.72, 0.72);
        q.translate(-12, -12);
        const QPainterPath clip = svg("M15.5 7v9.5a3.5 3.5 0 0 1-7 0V5.8a2.3 2.3 0 0 1 4.6 0v10.2a1.1 1.1 0 0 1-2.2 0V8");
        stroke(q, clip, QColor(0x1F, 0x4F, 0x9E), 3.2);
        stroke(q, clip, QColor(0x6F, 0xA8, 0xF0), 1.5);
        q.restore();
    });
}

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
        QRadialGradient g(QPointF(8.5, 7.5), 16);
        g.setColorAt(0, QColor(0x8F, 0xD0, 0xFF));
        g.setColorAt(0.6, QColor(0x2E, 0x7F, 0xD8));
        g.setColorAt(1, QColor(0x17, 0x4C, 0x9C));
        const QPainterPath ball = circle(12, 12, 10.8);
        fill(q, ball, g, QPen(QColor(0x13, 0x40, 0x85), 0.7));
        q.save();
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
        wrench.addRoundedRect(QRectF(-2.6, 0, 5.2, 26), 2.6, 2.6);
        wrench.addEllipse(QPointF(0, -1), 6.2, 6.2);
        wrench = wrench.simplified().subtracted(roundRect(-2.3, -9, 4.6, 8.5, 1));
        q.save();
        q.translate(54, 56);
        q.rotate(35);
        QLinearGradient steel(QPointF(-6, 0), QPointF(6, 0));
        steel.setColorAt(0, QColor(0x9C, 0xA6, 0xB3));
        steel.setColorAt(0.5, QColor(0xE4, 0xE9, 0xEF));
        steel.setColorAt(1, QColor(0x83, 0x8E, 0x9C));
        fill(q, wrench, steel, QPen(QColor(0x5E, 0x69, 0x78), 0.8));
        q.restore();
        fill(q, roundRect(44, 70, 11, 9, 4.5), skin);
    });
}

// ---------------------------------------------------------------- the mark

void drawMark(QPainter &p, const QRectF &r) {
    inBox(p, r, 100, 100, [](QPainter &q) {
        QTransform orbit;
        orbit.translate(50, 53);
        orbit.rotate(-16);
        const QRectF ell(-47, -17, 94, 34);
        QLinearGradient og(QPointF(-47, 0), QPointF(47, 0));
        og.setColorAt(0, QColor(0xF7, 0xB0, 0x3C));
        og.setColorAt(1, QColor(0xE3, 0x5D, 0x0E));
        const QPen orbitPen(QBrush(og), 5.5, Qt::SolidLine, Qt::RoundCap);
        QPainterPath back;
        back.arcMoveTo(ell, 0);
        back.arcTo(ell, 0, 180);
        QPainterPath front;
        front.arcMoveTo(ell, 180);
        front.arcTo(ell, 180, 180);
        q.save();
        q.setTransform(orbit, true);
        q.setPen(orbitPen);
        q.setBrush(Qt::NoBrush);
        q.drawPath(back);
        q.restore();
        // monitor
        const QRectF body(23, 20, 54, 40);
        fill(q, roundRect(body.x(), body.y(), body.width(), body.height(), 5),
             vertical(body, QColor(0x3E, 0x54, 0x72), QColor(0x22, 0x31, 0x47)));
        const QRectF scr(27.5, 24.5, 45, 29);
        fill(q, roundRect(scr.x(), scr.y(), scr.width(), scr.height(), 2.5),
             vertical(scr, QColor(0x6C, 0xC4, 0xFA), QColor(0x1D, 0x66, 0xC9)));
        fill(q, svg("M27.5 27a2.5 2.5 0 0 1 2.5-2.5h26l-17 29H30a2.5 2.5 0 0 1-2.5-2.5z"), QColor(255, 255, 255, 45));
        fill(q, svg("M45 60h10l2.5 9h-15z"), vertical(QRectF(42, 60, 16, 9), QColor(0x9A, 0xA6, 0xB5), QColor(0x6F, 0x7C, 0x8D)));
        fill(q, roundRect(35, 68.5, 30, 4.5, 2.2), QColor(0x4B, 0x56, 0x68));
        q.save();
        q.setTransform(orbit, true);
        q.setPen(orbitPen);
        q.setBrush(Qt::NoBrush);
        q.drawPath(front);
        // a small satellite riding the orbit
        QPointF sat;
        {
            QPainterPath tmp;
            tmp.arcMoveTo(ell, 300);
            sat = tmp.currentPosition();
        }
        QRadialGradient sg(sat - QPointF(1.5, 1.5), 6);
        sg.setColorAt(0, QColor(0xFF, 0xF4, 0xC8));
        sg.setColorAt(1, QColor(0xF2, 0x9D, 0x38));
        fill(q, circle(sat.x(), sat.y(), 5.2), sg, QPen(Qt::white, 1.4));
        q.restore();
    });
}

// ---------------------------------------------------------------- buttons and bars

struct ButtonColours {
    QColor top, bottom, border;
};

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

void drawBlueBar(QPainter &p, const QRectF &r, qreal radius, ArtState state) {
    const ButtonColours c = buttonColours(state);
    const QRectF b = r.adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = roundRect(b.x(), b.y(), b.width(), b.height(), radius);
    fill(p, shape, vertical(b, c.top, c.bottom), QPen(c.border, 1));
    // a soft gloss on the upper half
    p.save();
    p.setClipPath(shape);
    const QRectF gloss(b.x() + 1, b.y() + 1, b.width() - 2, b.height() * 0.48);
    fill(p, roundRect(gloss.x(), gloss.y(), gloss.width(), gloss.height(), radius * 0.8),
         vertical(gloss, QColor(255, 255, 255, 70), QColor(255, 255, 255, 12)));
    p.restore();
}

void drawShadowedText(QPainter &p, const QRectF &r, int flags, const QString &text, const QColor &color) {
    p.setPen(QColor(0, 0, 0, 70));
    p.drawText(r.translated(0, 1), flags, text);
    p.setPen(color);
    p.drawText(r, flags, text);
}

// Left-aligned text in the font's own size; a text a little too long is narrowed rather
// than made smaller, so that a column of buttons keeps one text height.
void drawNarrowedText(QPainter &p, const QRectF &r, const QString &text, QFont f, const QColor &color) {
    const qreal advance = QFontMetricsF(f).horizontalAdvance(text);
    if (advance <= r.width()) {
        p.setFont(f);
        drawShadowedText(p, r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text, color);
        return;
    }
    qreal squeeze = r.width() / advance;
    if (squeeze < 0.82) {
        f = fitted(f, text, r.width() / 0.82);
        squeeze = std::min<qreal>(1, r.width() / QFontMetricsF(f).horizontalAdvance(text));
    }
    p.setFont(f);
    p.save();
    p.translate(r.left(), 0);
    p.scale(squeeze, 1);
    const QRectF wide(0, r.top(), r.width() / squeeze, r.height());
    drawShadowedText(p, wide, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text, color);
    p.restore();
}

// ---------------------------------------------------------------- tiles

void person(QPainter &q, qreal cx, qreal top, qreal s, const QBrush &brush, const QPen &outline = Qt::NoPen) {
    QPainterPath torso;
    torso.addRoundedRect(QRectF(cx - 18 * s, top + 23 * s, 36 * s, 46 * s), 16 * s, 16 * s);
    QPainterPath cut;
    cut.addRect(QRectF(cx - 20 * s, top + 20 * s, 40 * s, 33 * s));
    fill(q, torso.intersected(cut), brush, outline);
    fill(q, circle(cx, top + 10 * s, 10 * s), brush, outline);
}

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
    tape.addRect(QRectF(x + w * 0.41, y, w * 0.18, h * 0.42));
    fill(q, tape, QColor(0xF4, 0xDA, 0xB0));
    fill(q, roundRect(x + w * 0.62, y + h * 0.62, w * 0.26, h * 0.2, 1), QColor(255, 255, 255, 210));
}

void gear(QPainter &q, QPointF c, qreal r, const QColor &color) {
    QPainterPath g;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 45);
        g.addPolygon(t.map(QPolygonF(QRectF(-r * 0.22, -r * 1.3, r * 0.44, r * 0.6))));
    }
    g.addEllipse(c, r, r);
    g = g.simplified().subtracted(circle(c.x(), c.y(), r * 0.4));
    fill(q, g, color);
}

void drawTileArt(QPainter &q, TileKind kind) {
    switch (kind) {
    case TileKind::Clienti:
        q.save();
        q.setClipRect(QRectF(0, 0, 120, 90));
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
        for (int i = 0; i < 9; ++i)
            fill(q, roundRect(16 + i * 7.2, 83, 5, 4, 0.8), QColor(0xB4, 0xBE, 0xCC));
        fill(q, roundRect(90, 81, 10, 11, 5), QColor(0xE3, 0xE8, 0xEF), QPen(Grey, 1));
        break;
    }
    case TileKind::Contratti: {
        document(q, QRectF(24, 6, 58, 82), 5, 30);
        fill(q, roundRect(32, 15, 42, 5, 2.5), Blue);
        stroke(q, svg("M34 75c3-7 6-8 7-3s3 4 6-2 4-3 5 1 3 2 6-1"), Blue.darker(120), 1.6);
        // pen
        q.save();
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
        fill(q, roundRect(8, 86, 104, 5, 1), QColor(0x8B, 0x5A, 0x2B));
        fill(q, roundRect(12, 91, 8, 3, 0.5), QColor(0x8B, 0x5A, 0x2B));
        fill(q, roundRect(56, 91, 8, 3, 0.5), QColor(0x8B, 0x5A, 0x2B));
        fill(q, roundRect(100, 91, 8, 3, 0.5), QColor(0x8B, 0x5A, 0x2B));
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
        for (int i = 0; i < 4; ++i) {
            const qreal y = 28 + i * 14;
            fill(q, roundRect(33, y, 9, 9, 1.5), Paper, QPen(Grey, 1.1));
            if (i < 3)
                stroke(q, svg("M34.5 32.5l2.5 2.5 5-6").translated(0, y - 28), Green, 2);
            fill(q, roundRect(46, y + 3, i == 3 ? 14 : 22, 3, 1.5), QColor(0xCF, 0xD7, 0xE2));
        }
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
        wrench.addRoundedRect(QRectF(-4, 0, 8, 40), 4, 4);
        wrench.addEllipse(QPointF(0, -2), 10, 10);
        wrench = wrench.simplified().subtracted(roundRect(-3.6, -15, 7.2, 13, 1.5));
        q.save();
        q.translate(96, 46);
        q.rotate(40);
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
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const bool eq = r == 2 && c == 2;
                fill(q, roundRect(66 + c * 11.5, 57 + r * 10.5, 9, 7.5, 1.5), eq ? Orange : QColor(0xE6, 0xEB, 0xF1));
            }
        break;
    }
    case TileKind::Ricevute: {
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
            const qreal y = 84 - i * 6;
            fill(q, svg("M80 0h30v4a15 5 0 0 1-30 0z").translated(0, y - 2), QColor(0xD9, 0xA5, 0x2A));
            QPainterPath top;
            top.addEllipse(QPointF(95, y - 2), 15, 5);
            fill(q, top, QColor(0xF5, 0xCB, 0x4E), QPen(QColor(0xC2, 0x8E, 0x1C), 0.8));
        }
        q.setPen(QColor(0xB7, 0x80, 0x12));
        q.setFont(artFont(QStringLiteral("Verdana"), 7, true));
        q.drawText(QRectF(80, 67.5, 30, 9), Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    case TileKind::Fatture: {
        const QRectF doc(22, 6, 62, 84);
        fill(q, roundRect(doc.x(), doc.y(), doc.width(), doc.height(), 3), Paper, QPen(Line, 1.2));
        q.save();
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
        fill(q, circle(90, 64, 15), QColor(255, 255, 255, 220), QPen(Green, 2.5));
        q.setPen(Green);
        q.setFont(artFont(QStringLiteral("Verdana"), 15, true));
        q.drawText(QRectF(75, 49, 30, 30), Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    case TileKind::Statistiche: {
        stroke(q, svg("M14 10v78h96"), GreyDark, 2.2);
        const qreal heights[] = {26, 40, 33, 54, 68};
        const QColor colours[] = {BlueLight, Blue, Green, Orange, Blue};
        QPolygonF trend;
        for (int i = 0; i < 5; ++i) {
            const QRectF bar(22 + i * 17.5, 87 - heights[i], 12, heights[i]);
            fill(q, roundRect(bar.x(), bar.y(), bar.width(), bar.height() + 2, 2),
                 vertical(bar, colours[i].lighter(120), colours[i].darker(110)));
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

// ---------------------------------------------------------------- public drawings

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

ArtFn NavArrowArt(NavArrow arrow, ArtState state) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal side = std::min(r.width(), r.height());
        const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        drawBlueBar(p, sq, side * 0.22, state);
        inBox(p, sq, 24, 24, [&](QPainter &q) {
            QPainterPath shape;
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
            fill(q, shape, Qt::white, QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            fill(q, bar, Qt::white);
        });
        p.restore();
    };
}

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

ArtFn ProgramLogoArt() {
    return [](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        drawMark(p, r);
        p.restore();
    };
}

ArtFn TitleArt(const QString &text, const QString &subtitle) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        qreal left = r.left();
        if (r.width() >= h * 4) {
            drawMark(p, QRectF(r.left(), r.top(), h * 1.1, h));
            left += h * 1.25;
        }
        const QRectF area(left, r.top(), r.right() - left, h);
        const qreal titleShare = subtitle.isEmpty() ? 0.78 : 0.56;
        QFont tf = fitted(artFont(QStringLiteral("Verdana"), h * titleShare, true), text, area.width());
        QLinearGradient ink(area.topLeft(), area.bottomLeft());
        ink.setColorAt(0, QColor(0x2A, 0x62, 0xB8));
        ink.setColorAt(1, Navy);
        p.setFont(tf);
        const QRectF titleBox(area.x(), area.y(), area.width(), subtitle.isEmpty() ? h : h * 0.66);
        p.setPen(QPen(QBrush(ink), 1));
        p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        if (!subtitle.isEmpty()) {
            p.setFont(fitted(artFont(QStringLiteral("Verdana"), h * 0.22, false), subtitle, area.width()));
            p.setPen(QColor(0x5A, 0x67, 0x78));
            p.drawText(QRectF(area.x(), area.y() + h * 0.64, area.width(), h * 0.34),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, subtitle);
        }
        p.restore();
    };
}

ArtFn DialogTitleArt(IconKind icon, const QString &text) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        const qreal side = h * 0.8;
        const QRectF iconBox(r.left() + h * 0.1, r.center().y() - side / 2, side, side);
        IconArt(icon)(p, iconBox);
        smooth(p);
        const qreal left = iconBox.right() + h * 0.25;
        const QRectF textBox(left, r.top(), r.right() - left - h * 0.1, h);
        const QFont f = fitted(artFont(QStringLiteral("Verdana"), h * 0.3, true), text, textBox.width());
        p.setFont(f);
        p.setPen(Navy);
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        // an accent line under the title
        const QFontMetricsF fm(f);
        const qreal y = r.center().y() + fm.height() / 2 + h * 0.06;
        const qreal w = std::min(textBox.width(), fm.horizontalAdvance(text));
        QLinearGradient g(QPointF(left, 0), QPointF(left + w, 0));
        g.setColorAt(0, Orange);
        g.setColorAt(1, QColor(0xF2, 0x9D, 0x38, 0));
        p.fillRect(QRectF(left, y, w, std::max(1.5, h * 0.035)), g);
        p.restore();
    };
}

ArtFn CaptionBarArt(const QString &text, ArtState state) {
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

ArtFn BarArt(const QString &text, const QColor &color) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        const QRectF b = r.adjusted(0.5, 0.5, -0.5, -0.5);
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0, color.darker(115));
        g.setColorAt(0.5, color.lighter(118));
        g.setColorAt(1, color.darker(115));
        fill(p, roundRect(b.x(), b.y(), b.width(), b.height(), h * 0.3), g);
        p.save();
        p.setClipPath(roundRect(b.x(), b.y(), b.width(), b.height(), h * 0.3));
        p.fillRect(QRectF(b.x(), b.y(), b.width(), b.height() * 0.45), QColor(255, 255, 255, 40));
        p.restore();
        const QRectF box = r.adjusted(h * 0.6, 0, -h * 0.6, 0);
        p.setFont(fitted(artFont(QStringLiteral("Verdana"), h * 0.55, true), text, box.width()));
        drawShadowedText(p, box, Qt::AlignCenter | Qt::TextSingleLine, text, Qt::white);
        p.restore();
    };
}

ArtFn TileArt(TileKind tile, ArtState state) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal m = std::min(r.width(), r.height());
        const QRectF card = r.adjusted(1.5, 1.5, -1.5, -3.5);
        const qreal rad = m * 0.1;
        fill(p, roundRect(card.x() + 1, card.y() + 2.5, card.width(), card.height(), rad), QColor(0x1B, 0x3A, 0x6B, 40));
        QColor top = Qt::white, bottom(0xE8, 0xF0, 0xFB), border(0xC2, 0xD1, 0xE8);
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
        const QRectF art = card.adjusted(card.width() * 0.12, card.height() * 0.12, -card.width() * 0.12,
                                         -card.height() * 0.1);
        inBox(p, art, 120, 96, [&](QPainter &q) { drawTileArt(q, tile); });
        p.restore();
    };
}

ArtFn PosterArt(const QString &title, const QStringList &lines) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        const QPainterPath frame = roundRect(r.x(), r.y(), r.width(), r.height(), h * 0.03);
        fill(p, frame, vertical(r, Qt::white, QColor(0xE3, 0xEC, 0xF8)));
        p.setClipPath(frame, Qt::IntersectClip);
        // soft orbit lines in the background
        p.setPen(QPen(QColor(0x2F, 0x6F, 0xC4, 28), h * 0.012));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.3), r.width() * (0.3 + i * 0.12), h * (0.12 + i * 0.05));
        const qreal markSide = h * 0.36;
        drawMark(p, QRectF(r.center().x() - markSide / 2, r.top() + h * 0.06, markSide, markSide));
        qreal y = r.top() + h * 0.45;
        QFont tf = fitted(artFont(QStringLiteral("Verdana"), h * 0.12, true), title, r.width() * 0.9);
        p.setFont(tf);
        p.setPen(Navy);
        const qreal th = QFontMetricsF(tf).height();
        p.drawText(QRectF(r.x(), y, r.width(), th), Qt::AlignCenter | Qt::TextSingleLine, title);
        y += th + h * 0.03;
        p.fillRect(QRectF(r.center().x() - r.width() * 0.15, y, r.width() * 0.3, std::max(1.5, h * 0.006)), Orange);
        y += h * 0.04;
        p.setPen(QColor(0x3E, 0x4A, 0x5C));
        for (const QString &line : lines) {
            QFont lf = fitted(artFont(QStringLiteral("Verdana"), h * 0.045, false), line, r.width() * 0.9);
            p.setFont(lf);
            const qreal lh = QFontMetricsF(lf).height() * 1.2;
            p.drawText(QRectF(r.x(), y, r.width(), lh), Qt::AlignCenter | Qt::TextSingleLine, line);
            y += lh;
        }
        p.restore();
    };
}

ArtFn CompanyLogoArt() {
    return [](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        const qreal side = h * 0.62;
        drawMark(p, QRectF(r.center().x() - side / 2, r.top() + h * 0.04, side, side));
        const QString name = QStringLiteral("Orbisan");
        QFont f = fitted(artFont(QStringLiteral("Verdana"), h * 0.2, true), name, r.width() * 0.9);
        p.setFont(f);
        p.setPen(Navy);
        p.drawText(QRectF(r.x(), r.top() + h * 0.68, r.width(), h * 0.3), Qt::AlignCenter | Qt::TextSingleLine, name);
        p.restore();
    };
}

QImage ArtImage(const ArtFn &art, const QSize &size, qreal devicePixelRatio) {
    QImage img(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(devicePixelRatio);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);
    art(p, QRectF(QPointF(0, 0), QSizeF(size)));
    p.end();
    return img;
}

} // namespace orb
