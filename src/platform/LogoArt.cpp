#include "platform/LogoArt.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace orb {
namespace {

const QColor EuroBlue(0x1F, 0x4E, 0xA8);
const QColor EuroBlueLight(0x4A, 0x86, 0xD8);

// The euro sign in a box of 1000 x 1000 (large, so that joining the ring and the bars keeps
// the curves smooth): an open ring and two bars that cross it on the left.
QPainterPath euroPath() {
    QPainterPath ring;
    const QRectF outer(140, 60, 800, 880);
    const QRectF inner(290, 200, 580, 600);
    // The ring opens on the right between 45 and -45 degrees.
    ring.arcMoveTo(outer, 45);
    ring.arcTo(outer, 45, 270);
    QPainterPath probe;
    probe.arcMoveTo(inner, -45);
    ring.lineTo(probe.currentPosition());
    ring.arcTo(inner, -45, -270);
    ring.closeSubpath();

    QPainterPath bars;
    bars.addPolygon(QPolygonF({{20, 370}, {660, 370}, {620, 450}, {20, 450}}));
    bars.closeSubpath();
    bars.addPolygon(QPolygonF({{20, 550}, {580, 550}, {540, 630}, {20, 630}}));
    bars.closeSubpath();
    return ring.united(bars);
}

// The euro path fitted into `r` with its proportions kept.
QPainterPath euroIn(const QRectF &r) {
    const qreal side = qMin(r.width(), r.height());
    QTransform t;
    t.translate(r.center().x() - side / 2, r.center().y() - side / 2);
    t.scale(side / 1000, side / 1000);
    return t.map(euroPath());
}

} // namespace

QImage BuiltInLogo() {
    QImage img(kLogoSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(0, 0, kLogoSize.width(), kLogoSize.height());
    const QPainterPath euro = euroIn(area.adjusted(20, 14, -20, -14));
    QLinearGradient g(0, 14, 0, kLogoSize.height() - 14);
    g.setColorAt(0, EuroBlueLight);
    g.setColorAt(1, EuroBlue);
    p.setPen(Qt::NoPen);
    p.fillPath(euro, g);
    p.end();
    return img;
}

std::function<void(QPainter &, const QRectF &)> EuroIconArt() {
    return [](QPainter &p, const QRectF &r) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), r.width() * 0.18, r.height() * 0.18);
        p.fillPath(euroIn(r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12)),
                   EuroBlue);
        p.restore();
    };
}

std::function<void(QPainter &, const QRectF &)> EraserIconArt() {
    return [](QPainter &p, const QRectF &r) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(r.topLeft());
        p.scale(r.width() / 22.0, r.height() / 22.0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(0.5, 0.5, 21, 21), 4, 4);
        // A slanted block: the rubber end pink, the sleeve blue, a line of dust below.
        QPainterPath rubber;
        rubber.addPolygon(QPolygonF({{3, 13}, {9, 7}, {13, 11}, {7, 17}}));
        rubber.closeSubpath();
        QPainterPath sleeve;
        sleeve.addPolygon(QPolygonF({{9, 7}, {14, 2}, {20, 8}, {13, 11}}));
        sleeve.closeSubpath();
        p.fillPath(rubber, QColor(0xF2, 0x8B, 0xA8));
        p.fillPath(sleeve, EuroBlue);
        QPen pen(QColor(0x33, 0x33, 0x33));
        pen.setWidthF(1.0);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(rubber.united(sleeve));
        p.drawLine(QPointF(9, 19), QPointF(19, 19));
        p.restore();
    };
}

} // namespace orb
