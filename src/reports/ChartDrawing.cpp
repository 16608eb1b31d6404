/*
 * Lays out a bar or pie chart of labelled values as a flat list of shapes, then paints that list,
 * so one layout serves screen, image and print. LayoutChart has layoutFrame place the title, foot
 * and legend and return what is left, and then layoutBars or layoutPie fills it. Builder appends
 * each shape with its role and point index, and ChartScene::find selects shapes by role.
 * PaintScene draws them in list order, so later shapes cover earlier ones. Text is measured on a
 * 1×1 image and drawn with deviceFont, so sizes agree between layout and painting.
 */
#include "reports/ChartDrawing.h"

#include "common/Numbers.h"
#include "platform/Canvas.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orb {
namespace {

// Gap, in logical units, between the area's edge and the title, foot and legend.
constexpr double kMargin = 8;
const QColor kGrid = QColor::fromRgba(0xFFC0C0C0);    // silver
const QColor kTicks = QColor::fromRgba(0xFF808080);   // dark grey
const QColor kFrame = QColor::fromRgba(0xFF808080);
// Used as the outline of points flagged outlined, in bars, slices and legend swatches.
const QColor kEdge = QColor::fromRgba(0xFF505050);    // edge of near-white points
const QColor kBackWall = QColor::fromRgba(0xFFF4F4F4);
const QColor kSideWall = QColor::fromRgba(0xFFE6E6E6);
const QColor kFloor = QColor::fromRgba(0xFFD8D8D8);
const QColor kMarkFill = QColor::fromRgba(0xFFFFFFE1);

// Every chart font is this family at size 11; only the legend title is bold.
FontStyle plainVerdana(double size, bool bold = false) {
    FontStyle f;
    f.family = QStringLiteral("Verdana");
    f.size = size;
    f.bold = bold;
    return f;
}

const FontStyle kLabelFont = plainVerdana(11);
const FontStyle kMarkFont = plainVerdana(11);
const FontStyle kLegendFont = plainVerdana(11);
const FontStyle kLegendTitleFont = plainVerdana(11, true);

// A font whose size is `font.size` units of the painter's coordinates whatever the device's
// resolution, so the same layout paints alike on screen and on a scaled picture.
QFont deviceFont(const FontStyle &font, const QPaintDevice *device) {
    QFont f = qfontFor(font, 96);
    const int dpi = device ? device->logicalDpiY() : 96;
    // The point size makes the font `size` logical units high: at 96 dpi, 11 gives 8.25 pt, which
    // is 11 px; at 192 dpi it gives 4.125 pt, still 11 logical units. A missing device or a
    // non-positive dpi counts as 96.
    f.setPointSizeF(font.size * 0.75 * 96.0 / (dpi > 0 ? dpi : 96));
    return f;
}

const QImage &metricsImage() {
    // Measuring on this static image keeps the layout independent of any screen and of the target
    // device.
    static const QImage image(1, 1, QImage::Format_RGB32);
    return image;
}

QFontMetricsF metrics(const FontStyle &font) {
    // Widths and heights come through deviceFont on the measuring image, the same conversion
    // PaintScene applies per device.
    return QFontMetricsF(deviceFont(font, &metricsImage()), &metricsImage());
}

double textWidth(const FontStyle &font, const QString &text) { return metrics(font).horizontalAdvance(text); }
double textHeight(const FontStyle &font) { return metrics(font).height(); }

QString valueText(double v) { return NumberToText(v); }

// Outline of a point: a dark edge for near-white colours, a deeper shade of its own otherwise.
QColor edgeOf(const ChartPoint &p) { return p.outlined ? kEdge : p.color.darker(140); }

// Appends shapes to the scene in painting order. Each shape carries a role and the index of its
// point, or -1 for shapes that belong to no point.
class Builder {
public:
    explicit Builder(ChartScene &scene) : m_scene(scene) {}

    void polygon(ChartRole role, int point, const QPolygonF &poly, const QColor &fill, const QColor &pen,
                 double penWidth = 1) {
        ChartShape &s = add(ChartShape::Kind::Polygon, role, point);
        s.polygon = poly;
        s.fill = fill;
        s.pen = pen;
        s.penWidth = penWidth;
    }
    void rect(ChartRole role, int point, const QRectF &r, const QColor &fill, const QColor &pen) {
        // A rectangle is stored as a closed polygon, so PaintScene handles it like any other
        // polygon.
        polygon(role, point, QPolygonF(r), fill, pen);
    }
    void line(ChartRole role, int point, QPointF a, QPointF b, const QColor &pen) {
        ChartShape &s = add(ChartShape::Kind::Line, role, point);
        // A line keeps its two ends as a two-point polygon; PaintScene draws from point 0 to point
        // 1.
        s.polygon = QPolygonF({a, b});
        s.pen = pen;
    }
    void text(ChartRole role, int point, const QRectF &r, const QString &t, const FontStyle &font,
              const QColor &color, int align) {
        ChartShape &s = add(ChartShape::Kind::Text, role, point);
        s.rect = r;
        s.text = t;
        s.font = font;
        // A text shape's colour is held in fill; PaintScene sets it as the pen.
        s.fill = color;
        s.align = align;
    }
    // A value mark: a framed box with a leader line from `anchor` on the point; the line
    // meets the box's nearest horizontal edge, or its middle when the anchor is beside it.
    void mark(int point, const QString &t, QPointF anchor, QRectF box) {
        // With the anchor at y = 50 and the box spanning 20 to 40, y clamps to 40, so the line
        // ends at the box's bottom edge. With the anchor at y = 30, y stays equal to it, so the
        // line runs to the box's centre instead.
        const double y = std::clamp(anchor.y(), box.top(), box.bottom());
        line(ChartRole::MarkLine, point, anchor, QPointF(box.center().x(), y == anchor.y() ? box.center().y() : y),
             kFrame);
        // The box is added after the line and the text after the box, so the leader's end is
        // hidden under the box and the text lies on top.
        rect(ChartRole::Mark, point, box, kMarkFill, kFrame);
        text(ChartRole::Mark, point, box, t, kMarkFont, Qt::black, Qt::AlignCenter);
    }

private:
    ChartShape &add(ChartShape::Kind kind, ChartRole role, int point) {
        // The returned reference is only good until the next add, which may reallocate; each
        // caller finishes filling the shape first.
        ChartShape &s = m_scene.shapes.emplace_back();
        s.kind = kind;
        s.role = role;
        s.point = point;
        return s;
    }

    ChartScene &m_scene;
};

QRectF markBox(const QString &t) {
    // Mark box size: text width plus 8 and line height plus 2, at the origin for the caller to
    // move.
    const double w = textWidth(kMarkFont, t) + 8, h = textHeight(kMarkFont) + 2;
    return QRectF(0, 0, w, h);
}

// A round step (1, 2 or 5 times a power of ten, at least 1 as the values are whole euros)
// giving about `ticks` intervals over `range`.
double niceStep(double range, int ticks) {
    // With range 730 and 5 ticks, raw is 146, p is 100 and f is 1.46, which rounds up to 2, so the
    // step is 200.
    const double raw = range / std::max(1, ticks);
    // Written as a negation so that a NaN raw also falls back to step 1.
    if (!(raw > 1))
        return 1;
    const double p = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / p;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * p;
}

// Title, legend and foot; returns what is left for the plot.
QRectF layoutFrame(Builder &b, const ChartModel &m, const QRectF &area) {
    const double left = area.left() + kMargin, width = area.width() - 2 * kMargin;
    double top = area.top() + kMargin;
    const double th = textHeight(m.title.font);
    b.text(ChartRole::Title, -1, QRectF(left, top, width, th), m.title.text, m.title.font, m.title.color,
           Qt::AlignHCenter | Qt::AlignTop);
    // The remaining area starts 4 units below the title.
    top += th + 4;

    double bottom = area.bottom() - kMargin;
    const double fh = textHeight(m.foot.font);
    b.text(ChartRole::Foot, -1, QRectF(left, bottom - fh, width, fh), m.foot.text, m.foot.font, m.foot.color,
           Qt::AlignHCenter | Qt::AlignTop);
    // The foot sits at the bottom; the area above ends 6 units over it.
    bottom -= fh + 6;

    // Legend: its title on the left, the points in as many columns as fit.
    const int n = int(m.points.size());
    const double lh = textHeight(kLegendFont) + 2, swatch = textHeight(kLegendFont) * 0.7, pad = 5;
    // Each line: swatch, month, and its value right-aligned, so the figures are on paper even
    // where marks of thin slices would crowd.
    double labelW = 0, valueW = 0;
    for (const ChartPoint &p : m.points) {
        labelW = std::max(labelW, textWidth(kLegendFont, p.label));
        valueW = std::max(valueW, textWidth(kLegendFont, valueText(p.value)));
    }
    // Item width: swatch, 5 gap, widest label, 8 gap, widest value and 14 of spacing before the
    // next column.
    const double itemW = swatch + 5 + labelW + 8 + valueW + 14;
    const double titleW = textWidth(kLegendTitleFont, m.legendTitle) + 12;
    // As many columns as fit beside the legend title, at least 1 and at most n; 0 only when there
    // are no points.
    int cols = n == 0 ? 0 : std::clamp(int((width - titleW - 2 * pad) / itemW), 1, n);
    // Rows stay at least 1, so an empty legend still has height for its title.
    const int rows = cols == 0 ? 1 : (n + cols - 1) / cols;
    // With 12 points and room for 10 columns, rows = ceil(12/10) = 2 and cols becomes ceil(12/2) =
    // 6.
    if (cols > 0)
        cols = (n + rows - 1) / rows; // rows filled evenly: 6 and 6, not 10 and 2
    const double legW = std::min(width, titleW + cols * itemW + 2 * pad), legH = rows * lh + 2 * pad;
    const QRectF leg(area.center().x() - legW / 2, bottom - legH, legW, legH);
    // A grey copy offset by 3,3 and drawn first forms the shadow. Its colour is invalid as a pen,
    // so PaintScene draws it without an outline.
    b.rect(ChartRole::Legend, -1, leg.translated(3, 3), QColor::fromRgba(0xFFA0A0A0), QColor());
    b.rect(ChartRole::Legend, -1, leg, Qt::white, Qt::black);
    b.text(ChartRole::LegendTitle, -1, QRectF(leg.left() + pad, leg.top(), titleW, legH), m.legendTitle,
           kLegendTitleFont, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < n; ++i) {
        // Points fill the legend row by row: point i goes to column i % cols and row i / cols.
        const double x = leg.left() + pad + titleW + (i % cols) * itemW, y = leg.top() + pad + (i / cols) * lh;
        const ChartPoint &p = m.points[i];
        b.rect(ChartRole::LegendSwatch, i, QRectF(x, y + (lh - swatch) / 2, swatch, swatch), p.color,
               p.outlined ? kEdge : Qt::black);
        b.text(ChartRole::LegendText, i, QRectF(x + swatch + 5, y, labelW + 6, lh), p.label, kLegendFont, Qt::black,
               Qt::AlignLeft | Qt::AlignVCenter);
        b.text(ChartRole::LegendValue, i, QRectF(x + swatch + 5 + labelW + 8, y, valueW, lh), valueText(p.value),
               kLegendFont, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    }
    bottom = leg.top() - 6;
    // The plot runs from below the title to 6 units above the legend, with its height never
    // negative.
    return QRectF(left, top, width, std::max(0.0, bottom - top));
}

void layoutBars(Builder &b, const ChartModel &m, const ChartView &v, const QRectF &r) {
    const int n = int(m.points.size());
    const double lh = textHeight(kLabelFont), markH = textHeight(kMarkFont) + 2;
    // 3D depth is 4% of the plot height, kept between 3 and 24; a flat view has none.
    const double d = v.threeD ? std::clamp(r.height() * 0.04, 3.0, 24.0) : 0;

    // Month labels take two staggered lines when they do not fit side by side.
    double labelW = 0;
    for (const ChartPoint &p : m.points)
        labelW = std::max(labelW, textWidth(kLabelFont, p.label));

    // lo and hi start at 0, so the scale always includes the zero line.
    double lo = 0, hi = 0;
    for (const ChartPoint &p : m.points) {
        lo = std::min(lo, p.value);
        hi = std::max(hi, p.value);
    }
    // An infinite value makes hi − lo non-finite, and the bars are not laid out.
    if (!std::isfinite(hi - lo))
        return;
    // An all-zero or empty year gives lo 0 and hi 10.
    if (hi == lo)
        hi = lo + 10; // an empty or all-zero year still gets a scale

    // Leaves room above the highest bar for its mark and for the 3D depth.
    const double top = r.top() + markH + 8 + d;
    double bottom = r.bottom() - lh - 6;
    // The scale's labels decide the left edge, so the scale comes first.
    const double step = niceStep(hi - lo, int((bottom - top) / (lh * 2.2)));
    // The axis extends to whole steps: lo 0, hi 730 and step 200 give an axis from 0 to 800 with 4
    // ticks.
    const double axisLo = std::floor(lo / step) * step, axisHi = std::ceil(hi / step) * step;
    // Rounding keeps a quotient such as 3.9999 from losing a tick.
    const int ticks = int(std::lround((axisHi - axisLo) / step));
    auto tick = [&](int k) { return axisLo + k * step; };
    double tickW = 0;
    for (int k = 0; k <= ticks; ++k)
        tickW = std::max(tickW, textWidth(kLabelFont, valueText(tick(k))));
    // The left edge clears the widest scale label plus 12; the right leaves d + 4 for the bars'
    // depth.
    const double left = r.left() + tickW + 12, right = r.right() - d - 4;
    const double slot = n > 0 ? (right - left) / n : right - left;
    // When the widest label plus 4 exceeds a slot, labels alternate over two lines, and the plot
    // gives up one more line at the bottom.
    const bool stagger = n > 0 && labelW + 4 > slot;
    if (stagger)
        bottom -= lh;
    // Too small an area draws no plot, axis or bars.
    if (bottom <= top || right <= left)
        return;
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    // Maps axisLo to the plot's bottom and axisHi to its top.
    auto y = [&](double value) { return bottom - (value - axisLo) / (axisHi - axisLo) * plot.height(); };
    // Offset from the front plane to the back wall: d right and d up.
    const QPointF back(d, -d);

    // Walls: back, left and floor.
    b.rect(ChartRole::Wall, -1, plot.translated(back), kBackWall, kFrame);
    // The side wall and floor are drawn only in 3D.
    if (d > 0) {
        b.polygon(ChartRole::Wall, -1,
                  QPolygonF({plot.topLeft(), plot.topLeft() + back, plot.bottomLeft() + back, plot.bottomLeft()}),
                  kSideWall, kFrame);
        b.polygon(ChartRole::Wall, -1,
                  QPolygonF({plot.bottomLeft(), plot.bottomLeft() + back, plot.bottomRight() + back,
                             plot.bottomRight()}),
                  kFloor, kFrame);
    }
    // Grid and scale.
    for (int k = 0; k <= ticks; ++k) {
        const double t = tick(k), yt = y(t);
        // Grid lines lie on the back wall; in 3D a short diagonal joins each one to the axis
        // across the side wall.
        b.line(ChartRole::Grid, -1, QPointF(left, yt) + back, QPointF(right, yt) + back, kGrid);
        if (d > 0)
            b.line(ChartRole::Grid, -1, QPointF(left, yt), QPointF(left, yt) + back, kGrid);
        b.line(ChartRole::Tick, -1, QPointF(left - 5, yt), QPointF(left, yt), kTicks);
        // Three minor ticks at quarter steps between majors, none above the last.
        if (k < ticks)
            for (int minor = 1; minor < 4; ++minor) {
                const double ym = y(t + step * minor / 4);
                b.line(ChartRole::Tick, -1, QPointF(left - 3, ym), QPointF(left, ym), kTicks);
            }
        // Scale labels are right-aligned in the column left of the axis, centred on their tick.
        b.text(ChartRole::AxisLabel, -1, QRectF(r.left(), yt - lh / 2, tickW + 4, lh), valueText(t), kLabelFont,
               Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    }
    b.line(ChartRole::Axis, -1, plot.topLeft(), plot.bottomLeft(), Qt::black);
    b.line(ChartRole::Axis, -1, plot.bottomLeft(), plot.bottomRight(), Qt::black);

    // Bars, left to right so each front covers its left neighbour's side.
    const double bw = std::max(2.0, slot * 0.7);
    // The zero line, which always lies within the axis because lo ≤ 0 ≤ hi. Each bar runs between
    // it and its value, up or down.
    const double y0 = y(std::clamp(0.0, axisLo, axisHi));
    QVector<std::pair<QPointF, QString>> marks;
    for (int i = 0; i < n; ++i) {
        const ChartPoint &p = m.points[i];
        // A bar is 70% of its slot, at least 2 units wide, centred in the slot.
        const double x = left + i * slot + (slot - bw) / 2;
        const double yv = y(p.value), yTop = std::min(yv, y0), yBot = std::max(yv, y0);
        const QColor edge = edgeOf(p);
        b.rect(ChartRole::BarFront, i, QRectF(x, yTop, bw, yBot - yTop), p.color, edge);
        if (d > 0) {
            // The top face is shaded slightly darker (112) and the right side darker still (135),
            // so the faces read as lit from the front.
            b.polygon(ChartRole::BarTop, i,
                      QPolygonF({QPointF(x, yTop), QPointF(x + bw, yTop), QPointF(x + bw, yTop) + back,
                                 QPointF(x, yTop) + back}),
                      p.color.darker(112), edge);
            b.polygon(ChartRole::BarSide, i,
                      QPolygonF({QPointF(x + bw, yTop), QPointF(x + bw, yTop) + back, QPointF(x + bw, yBot) + back,
                                 QPointF(x + bw, yBot)}),
                      p.color.darker(135), edge);
        }
        const double lx = x + bw / 2;
        // With staggered labels, odd-indexed points drop one line.
        const double ly = bottom + 4 + (stagger && i % 2 ? lh : 0);
        // The label box is two slots wide and centred on the bar, so long labels may spread past
        // their own slot.
        b.text(ChartRole::AxisLabel, i, QRectF(lx - slot, ly, 2 * slot, lh), p.label, kLabelFont, Qt::black,
               Qt::AlignHCenter | Qt::AlignTop);
        // In 3D the anchor moves half the depth right and up, to the middle of the bar's top face.
        marks.append({QPointF(lx + d / 2, yTop - d / 2), valueText(p.value)});
    }
    // Marks last, over everything.
    for (int i = 0; i < marks.size(); ++i) {
        const auto &[anchor, t] = marks[i];
        QRectF box = markBox(t);
        // The box is centred above the anchor: half the depth, 6 units and half its own height
        // higher.
        box.moveCenter(QPointF(anchor.x(), anchor.y() - d / 2 - 6 - box.height() / 2));
        b.mark(i, t, anchor, box);
    }
}

// Point of the ellipse at `deg` degrees, counter-clockwise from three o'clock.
QPointF onEllipse(QPointF c, double rx, double ry, double deg) {
    const double a = qDegreesToRadians(deg);
    // y is subtracted because screen y grows downward, so growing angles turn counter-clockwise on
    // screen.
    return QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a));
}

void arc(QPolygonF &poly, QPointF c, double rx, double ry, double from, double to) {
    // One segment per 2 degrees, at least one: a 90° span gives 45 steps and 46 points.
    const int steps = std::max(1, int(std::ceil(std::abs(to - from) / 2)));
    for (int k = 0; k <= steps; ++k)
        poly << onEllipse(c, rx, ry, from + (to - from) * k / steps);
}

void layoutPie(Builder &b, const ChartModel &m, const ChartView &v, const QRectF &r) {
    const int n = int(m.points.size());
    double total = 0, markW = 0;
    for (const ChartPoint &p : m.points) {
        // The total uses absolute values, so a negative value still gets a slice of its size.
        total += std::abs(p.value);
        markW = std::max(markW, markBox(valueText(p.value)).width());
    }
    if (!std::isfinite(total))
        return;
    const double markH = textHeight(kMarkFont) + 2;
    const double tilt = v.threeD ? 0.55 : 1.0, depthRatio = v.threeD ? 0.12 : 0;
    // rx is bounded by the width, leaving room for marks on both sides, and by the height: the top
    // ellipse (2·ry) plus the wall (depth) equals rx·(2·tilt + depthRatio). In 3D a 400-high plot
    // with 16-high marks gives (400 − 64) / 1.22 ≈ 275.
    const double rx = std::min(r.width() / 2 - markW - 18, (r.height() - 2 * (markH + 16)) / (2 * tilt + depthRatio));
    // A radius under 4 draws no pie.
    if (rx < 4)
        return;
    const double ry = rx * tilt, depth = rx * depthRatio;
    // The centre is raised by half the depth, so the top and the wall together are centred
    // vertically.
    const QPointF c(r.center().x(), r.top() + (r.height() - depth) / 2);
    const QPointF down(0, depth);

    if (total == 0) {
        // A year without income: the bare disc, no slices and no marks.
        const QColor face = QColor::fromRgba(0xFFF0F0F0);
        if (depth > 0) {
            QPolygonF side;
            // The wall is the lower half of the top ellipse, from 180° to 360°, followed back
            // along the same half shifted down by the depth.
            arc(side, c, rx, ry, 180, 360);
            arc(side, c + down, rx, ry, 360, 180);
            b.polygon(ChartRole::EmptyPie, -1, side, face.darker(125), kFrame);
        }
        QPolygonF top;
        arc(top, c, rx, ry, 0, 360);
        b.polygon(ChartRole::EmptyPie, -1, top, face, kFrame);
        return;
    }

    // Slices clockwise from twelve o'clock; the walls first (only the front half shows),
    // then the faces over them.
    QVector<std::pair<double, double>> spans; // [from, to] with from > to, clockwise
    // Slices start at 90° (twelve o'clock) and subtract their span, running clockwise. Values 30
    // and 10 give spans (90, −180) and (−180, −270).
    double a = 90;
    for (const ChartPoint &p : m.points) {
        const double span = std::abs(p.value) / total * 360;
        spans.append({a, a - span});
        a -= span;
    }
    if (depth > 0)
        for (int i = 0; i < n; ++i) {
            const auto [from, to] = spans[i];
            // Zero-value slices are skipped here and in the two loops below.
            if (from == to)
                continue;
            // The wall shows where the angle lies in [180°, 360°] modulo 360. k walks every turn
            // the span touches, and s and e are the overlap with that turn's front half. For the
            // span (90, −180), k = −1 gives s = −180 and e = 0, the whole front half, and k = 0
            // gives nothing.
            for (int k = int(std::floor(to / 360)) - 1; k <= int(std::ceil(from / 360)); ++k) {
                const double s = std::max(to, 180.0 + 360 * k), e = std::min(from, 360.0 + 360 * k);
                if (e <= s)
                    continue;
                QPolygonF side;
                arc(side, c, rx, ry, s, e);
                arc(side, c + down, rx, ry, e, s);
                b.polygon(ChartRole::SliceSide, i, side, m.points[i].color.darker(130), edgeOf(m.points[i]));
            }
        }
    for (int i = 0; i < n; ++i) {
        const auto [from, to] = spans[i];
        if (from == to)
            continue;
        // Each face is a fan from the centre along its arc, drawn after all walls so it covers
        // their upper edges.
        QPolygonF face({c});
        arc(face, c, rx, ry, from, to);
        b.polygon(ChartRole::SliceTop, i, face, m.points[i].color, edgeOf(m.points[i]));
    }
    QVector<QRectF> placed;
    for (int i = 0; i < n; ++i) {
        const auto [from, to] = spans[i];
        if (from == to)
            continue;
        const double mid = (from + to) / 2;
        const double cs = std::cos(qDegreesToRadians(mid)), sn = std::sin(qDegreesToRadians(mid));
        // Marks on the lower half are measured from the wall's bottom edge, below the face's rim.
        const QPointF lift = sn < 0 ? down : QPointF();
        const QPointF edge = onEllipse(c, rx, ry, mid) + lift;
        // The mark's reference point lies 12 units beyond the rim along the slice's middle angle.
        const QPointF out = onEllipse(c, rx + 12, ry + 12, mid) + lift;
        const QString t = valueText(m.points[i].value);
        QRectF box = markBox(t);
        box.moveCenter(out);
        // On the right half the box extends right of that point; on the left half it extends left.
        box.moveLeft(cs >= 0 ? out.x() : out.x() - box.width());
        // Near the top or bottom (|cos| < 0.3, within about 17° of vertical) the box is centred
        // horizontally and sits wholly above or below the point.
        if (std::abs(cs) < 0.3)
            box.moveCenter(QPointF(out.x(), sn > 0 ? out.y() - box.height() / 2 : out.y() + box.height() / 2));
        // Marks of thin neighbouring slices would pile up: each steps away from the pie's
        // middle line until it is clear; one that finds no room inside the plot is left out
        // (its value stays in the legend).
        const double away = sn >= 0 ? -1 : 1;
        bool clear = false;
        // Up to six tries: the box must lie inside the plot and keep 2 units from every mark
        // already placed. Otherwise it moves its own height plus 2 upward on the upper half and
        // downward on the lower. Earlier slices claim their places first.
        for (int step = 0; step < 6 && !clear; ++step) {
            clear = r.contains(box) && std::none_of(placed.begin(), placed.end(), [&](const QRectF &o) {
                        return o.adjusted(-2, -2, 2, 2).intersects(box);
                    });
            if (!clear)
                box.translate(0, away * (box.height() + 2));
        }
        if (!clear)
            continue;
        placed.append(box);
        b.mark(i, t, edge, box);
    }
}

} // namespace

QVector<ChartShape> ChartScene::find(ChartRole role, int point) const {
    QVector<ChartShape> out;
    // A negative point matches shapes of every point, including the -1 ones.
    for (const ChartShape &s : shapes)
        if (s.role == role && (point < 0 || s.point == point))
            out.append(s);
    return out;
}

ChartScene LayoutChart(const ChartModel &model, const ChartView &view, const QRectF &area) {
    ChartScene scene;
    // The area is kept for PaintScene's clipping and background fill.
    scene.area = area;
    Builder b(scene);
    const QRectF plot = layoutFrame(b, model, area);
    if (view.kind == ChartKind::Bar)
        layoutBars(b, model, view, plot);
    else
        layoutPie(b, model, view, plot);
    return scene;
}

void PaintScene(QPainter &p, const ChartScene &scene) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The clip keeps text drawn without clipping, and anything else overflowing, inside the
    // chart's area.
    p.setClipRect(scene.area);
    p.fillRect(scene.area, scene.background);
    for (const ChartShape &s : scene.shapes) {
        switch (s.kind) {
        case ChartShape::Kind::Polygon:
            // Invalid colours mean no outline or no fill; the legend's shadow, for instance, has
            // no pen.
            p.setPen(s.pen.isValid() ? QPen(s.pen, s.penWidth) : QPen(Qt::NoPen));
            p.setBrush(s.fill.isValid() ? QBrush(s.fill) : QBrush(Qt::NoBrush));
            p.drawPolygon(s.polygon);
            break;
        case ChartShape::Kind::Line:
            p.setPen(QPen(s.pen, s.penWidth));
            // value() yields a default point if the polygon has fewer than two points.
            p.drawLine(s.polygon.value(0), s.polygon.value(1));
            break;
        case ChartShape::Kind::Text:
            // The font is converted for the painter's device, so text has the logical size it was
            // measured at.
            p.setFont(deviceFont(s.font, p.device()));
            p.setPen(s.fill);
            // Text may run past its box, for instance a label wider than its slot; only the area's
            // clip bounds it.
            p.drawText(s.rect, s.align | Qt::TextDontClip, s.text);
            break;
        }
    }
    p.restore();
}

void PaintChart(QPainter &painter, const QRectF &area, const ChartModel &model, const ChartView &view) {
    PaintScene(painter, LayoutChart(model, view, area));
}

QImage RenderChart(const ChartModel &model, const ChartView &view, const QSizeF &logicalSize, double scale) {
    // The image is made in device pixels, logical size times scale. The painter is scaled so the
    // layout stays in logical units.
    QImage image((logicalSize * scale).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(scale, scale);
    PaintChart(p, QRectF(QPointF(0, 0), logicalSize), model, view);
    return image;
}

void PrintChartPage(Canvas &canvas, const ChartModel &model, const ChartView &view) {
    const double dpi = canvas.dpi();
    // A half-inch margin in device pixels at the printer's resolution.
    const double margin = dpi / 2; // half an inch, device pixels
    const QRectF target(margin, margin, canvas.pageWidth() - 2 * margin, canvas.pageHeight() - 2 * margin);
    if (target.width() > 0 && target.height() > 0) {
        // Renders at the printer's resolution but no finer than kChartPrintDpi; the canvas then
        // stretches the image over the target.
        const double renderDpi = std::min(dpi, double(kChartPrintDpi));
        // Device pixels become 96-per-inch logical units: a 4000-pixel-wide target at 600 dpi is
        // 640 units.
        const QSizeF logical = target.size() * (96.0 / dpi);
        // A scale of renderDpi / 96 gives the image renderDpi pixels per inch of page.
        const QImage image = RenderChart(model, view, logical, renderDpi / 96.0);
        canvas.drawImage(target, image, QRectF(image.rect()));
    }
    // The document is ended even when the margins leave no room for a chart, so the print job is
    // always closed.
    canvas.endDocument();
}

} // namespace orb
