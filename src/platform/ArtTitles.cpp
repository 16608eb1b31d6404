/*
 * Draws the program's mark, a monitor inside a tilted orbit, and the title, bar, banner, poster
 * and logo pictures around it. drawMark is shared by ProgramLogoArt, TitleArt, PosterArt and
 * CompanyLogoArt; DialogTitleArt pairs an icon from IconArt with a title, and BannerArt places a
 * caller-supplied emblem on a plate. Every returned ArtFn captures its arguments by value, calls
 * smooth and brackets its drawing with save and restore. Text sizes follow the target height, and
 * fitted shrinks each font until its text fits the width it is given.
 */
#include "platform/ArtTitles.h"

#include "platform/ArtIcons.h"

#include <QFontMetricsF>
#include <QRadialGradient>

namespace orb {
using namespace art;
namespace {

// ---------------------------------------------------------------- the mark

void drawMark(QPainter &p, const QRectF &r) {
    // The mark is designed in a 100 x 100 box that inBox fits into r.
    inBox(p, r, 100, 100, [](QPainter &q) {
        QTransform orbit;
        // The orbit is an ellipse 94 x 34 centred at (50, 53) and tilted 16 degrees; setTransform
        // with combine = true stacks it on inBox's scaling instead of replacing it.
        orbit.translate(50, 53);
        orbit.rotate(-16);
        const QRectF ell(-47, -17, 94, 34);
        QLinearGradient og(QPointF(-47, 0), QPointF(47, 0));
        og.setColorAt(0, QColor(0xF7, 0xB0, 0x3C));
        og.setColorAt(1, QColor(0xE3, 0x5D, 0x0E));
        const QPen orbitPen(QBrush(og), 5.5, Qt::SolidLine, Qt::RoundCap);
        QPainterPath back;
        // The ring is split in two: the half from 0 to 180 degrees is drawn before the monitor and
        // the half from 180 to 360 after it, so the monitor appears to sit inside the ring.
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
        // The orbit transform stays set until the restore below, so the satellite is placed and
        // drawn in the tilted frame as well.
        q.setTransform(orbit, true);
        q.setPen(orbitPen);
        q.setBrush(Qt::NoBrush);
        q.drawPath(front);
        // a small satellite riding the orbit
        QPointF sat;
        {
            QPainterPath tmp;
            // arcMoveTo at 300 degrees gives the point on the ellipse in the front half's lower
            // right; only its position is used.
            tmp.arcMoveTo(ell, 300);
            sat = tmp.currentPosition();
        }
        // Offsetting the gradient's centre up and left puts the highlight on that side of the
        // satellite.
        QRadialGradient sg(sat - QPointF(1.5, 1.5), 6);
        sg.setColorAt(0, QColor(0xFF, 0xF4, 0xC8));
        sg.setColorAt(1, QColor(0xF2, 0x9D, 0x38));
        fill(q, circle(sat.x(), sat.y(), 5.2), sg, QPen(Qt::white, 1.4));
        q.restore();
    });
}

} // namespace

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
        // The mark is drawn only when the width is at least four times the height; it takes 1.1h
        // and the text starts 1.25h in. With h = 60 and width 400 the mark box is 66 x 60 and the
        // text area is 325 wide.
        if (r.width() >= h * 4) {
            drawMark(p, QRectF(r.left(), r.top(), h * 1.1, h));
            left += h * 1.25;
        }
        const QRectF area(left, r.top(), r.right() - left, h);
        // A subtitle shrinks the title from 0.78h to 0.56h and its box from the full height to the
        // top 0.66h; the subtitle takes a 0.22h font in a band starting at 0.64h.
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
        // The icon is a square of side 0.8h, 0.1h from the left and centred vertically.
        const QRectF iconBox(r.left() + h * 0.1, r.center().y() - side / 2, side, side);
        IconArt(icon)(p, iconBox);
        // smooth is applied again after the icon so the title's render hints do not depend on what
        // the icon's drawing leaves on the painter.
        smooth(p);
        const qreal left = iconBox.right() + h * 0.25;
        const QRectF textBox(left, r.top(), r.right() - left - h * 0.1, h);
        const QFont f = fitted(artFont(QStringLiteral("Verdana"), h * 0.3, true), text, textBox.width());
        p.setFont(f);
        p.setPen(Navy);
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        // an accent line under the title
        const QFontMetricsF fm(f);
        // The underline sits half a font height below the vertical centre plus 0.06h, and is as
        // long as the text's advance, capped at the box width.
        const qreal y = r.center().y() + fm.height() / 2 + h * 0.06;
        const qreal w = std::min(textBox.width(), fm.horizontalAdvance(text));
        QLinearGradient g(QPointF(left, 0), QPointF(left + w, 0));
        g.setColorAt(0, Orange);
        g.setColorAt(1, QColor(0xF2, 0x9D, 0x38, 0));
        // The line fades from orange to transparent and is at least 1.5 thick: for h = 40, 0.035h
        // is 1.4, so 1.5 is used.
        p.fillRect(QRectF(left, y, w, std::max(1.5, h * 0.035)), g);
        p.restore();
    };
}

ArtFn BarArt(const QString &text, const QColor &color) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        // The shape is inset half a unit on every side.
        const QRectF b = r.adjusted(0.5, 0.5, -0.5, -0.5);
        // A horizontal gradient, darker at both ends and lighter in the middle.
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0, color.darker(115));
        g.setColorAt(0.5, color.lighter(118));
        g.setColorAt(1, color.darker(115));
        fill(p, roundRect(b.x(), b.y(), b.width(), b.height(), h * 0.3), g);
        p.save();
        // The white gloss over the top 45% is clipped to the bar's rounded shape so it does not
        // spill past the corners.
        p.setClipPath(roundRect(b.x(), b.y(), b.width(), b.height(), h * 0.3));
        p.fillRect(QRectF(b.x(), b.y(), b.width(), b.height() * 0.45), QColor(255, 255, 255, 40));
        p.restore();
        // The text is inset 0.6h on each side, with a 0.55h bold font before fitting.
        const QRectF box = r.adjusted(h * 0.6, 0, -h * 0.6, 0);
        p.setFont(fitted(artFont(QStringLiteral("Verdana"), h * 0.55, true), text, box.width()));
        drawShadowedText(p, box, Qt::AlignCenter | Qt::TextSingleLine, text, Qt::white);
        p.restore();
    };
}

ArtFn BannerArt(const ArtFn &emblem, const QString &text) {
    return [=](QPainter &p, const QRectF &r) {
        p.save();
        smooth(p);
        const qreal h = r.height();
        const QRectF b = r.adjusted(0.5, 0.5, -0.5, -0.5);
        const QPainterPath band = roundRect(b.x(), b.y(), b.width(), b.height(), h * 0.2);
        QLinearGradient g(b.topLeft(), b.topRight());
        g.setColorAt(0, Navy);
        g.setColorAt(0.6, Blue);
        g.setColorAt(1, Blue.lighter(125));
        fill(p, band, g, QPen(Navy.darker(115), 1));
        p.save();
        p.setClipPath(band);
        p.fillRect(QRectF(b.x(), b.y(), b.width(), b.height() * 0.45), QColor(255, 255, 255, 30));
        // the orbit of the mark, faint, at the right end
        p.setBrush(Qt::NoBrush);
        // Three ellipses centred 1.6h from the right end, each wider and taller and more
        // transparent than the last (alpha 60, 45, 30).
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(QColor(255, 255, 255, 60 - i * 15), h * 0.05));
            p.drawEllipse(QPointF(b.right() - h * 1.6, b.center().y() + h * 0.15), h * (1.3 + i * 0.55),
                          h * (0.42 + i * 0.16));
        }
        p.setPen(QPen(Orange, h * 0.06, Qt::SolidLine, Qt::RoundCap));
        // drawArc angles are in sixteenths of a degree: the orange arc starts at 200 degrees and
        // spans 110.
        p.drawArc(QRectF(b.right() - h * 3.2, b.top() + h * 0.12, h * 3.2, h * 0.9), 200 * 16, 110 * 16);
        // The clip to the band ends here, so the plate, emblem and text are not clipped.
        p.restore();
        const QRectF plate(b.left() + h * 0.16, b.top() + h * 0.12, h * 1.3, h * 0.76);
        fill(p, roundRect(plate.x(), plate.y(), plate.width(), plate.height(), h * 0.14), QColor(255, 255, 255, 235));
        // The emblem is drawn inside the white plate with a small inset, then smooth is reapplied
        // for the text.
        emblem(p, plate.adjusted(h * 0.06, h * 0.05, -h * 0.06, -h * 0.05));
        smooth(p);
        // The text box starts 0.35h past the plate and ends 1.85h before the right edge, keeping
        // the text off the orbit decoration.
        const QRectF box(plate.right() + h * 0.35, b.top(), b.right() - plate.right() - h * 2.2, h);
        QFont f = artFont(QStringLiteral("Verdana"), h * 0.42, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, h * 0.03);
        p.setFont(fitted(f, text, box.width()));
        drawShadowedText(p, box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text, Qt::white);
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
        // IntersectClip keeps any clip already set and limits drawing to the rounded frame, so
        // lines that run past the bottom are cut off; the outer restore removes it.
        p.setClipPath(frame, Qt::IntersectClip);
        // soft orbit lines in the background
        p.setPen(QPen(QColor(0x2F, 0x6F, 0xC4, 28), h * 0.012));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.3), r.width() * (0.3 + i * 0.12), h * (0.12 + i * 0.05));
        const qreal markSide = h * 0.36;
        drawMark(p, QRectF(r.center().x() - markSide / 2, r.top() + h * 0.06, markSide, markSide));
        // The title starts at 0.45h with a 0.12h font fitted to 90% of the width: for h = 500 that
        // is y 225 and 60 pixels before fitting.
        qreal y = r.top() + h * 0.45;
        QFont tf = fitted(artFont(QStringLiteral("Verdana"), h * 0.12, true), title, r.width() * 0.9);
        p.setFont(tf);
        p.setPen(Navy);
        const qreal th = QFontMetricsF(tf).height();
        p.drawText(QRectF(r.x(), y, r.width(), th), Qt::AlignCenter | Qt::TextSingleLine, title);
        y += th + h * 0.03;
        // A centred orange rule 30% of the width, at least 1.5 thick.
        p.fillRect(QRectF(r.center().x() - r.width() * 0.15, y, r.width() * 0.3, std::max(1.5, h * 0.006)), Orange);
        y += h * 0.04;
        p.setPen(QColor(0x3E, 0x4A, 0x5C));
        for (const QString &line : lines) {
            QFont lf = fitted(artFont(QStringLiteral("Verdana"), h * 0.045, false), line, r.width() * 0.9);
            p.setFont(lf);
            // Each line gets its own fitted font and advances y by 1.2 times that font's height;
            // nothing stops y at the bottom, so overflow is only hidden by the clip.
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
        // The mark takes a square of side 0.62h at the top centre; the fixed name below uses a
        // 0.2h font fitted to 90% of the width, in a band from 0.68h to 0.98h.
        drawMark(p, QRectF(r.center().x() - side / 2, r.top() + h * 0.04, side, side));
        const QString name = QStringLiteral("Orbisan");
        QFont f = fitted(artFont(QStringLiteral("Verdana"), h * 0.2, true), name, r.width() * 0.9);
        p.setFont(f);
        p.setPen(Navy);
        p.drawText(QRectF(r.x(), r.top() + h * 0.68, r.width(), h * 0.3), Qt::AlignCenter | Qt::TextSingleLine, name);
        p.restore();
    };
}

} // namespace orb
