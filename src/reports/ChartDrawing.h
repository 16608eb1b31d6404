#pragma once
// The income chart drawn with QPainter: 3-D bars with axes, grid and value marks, or a 3-D
// pie, with title, legend and foot. The layout is computed first as a list of shapes in
// logical units (1/96 inch), so it can be checked without pixels and painted at any scale:
// on the widget at 1:1, on the printed page at the page's resolution.

#include "reports/ChartModel.h"

#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

class QPainter;

namespace orb {

class Canvas;

enum class ChartRole {
    Wall, Grid, Axis, Tick, AxisLabel, Title, Foot, Legend, LegendTitle, LegendSwatch, LegendText, LegendValue,
    BarFront, BarTop, BarSide, SliceTop, SliceSide, EmptyPie, Mark, MarkLine,
};

struct ChartShape {
    enum class Kind { Polygon, Line, Text };
    Kind kind = Kind::Polygon;
    ChartRole role = ChartRole::Wall;
    int point = -1;        // index of the point it belongs to, -1 for the frame
    QPolygonF polygon;     // a line is its first two points
    QColor fill;           // polygon fill or text colour; invalid: no fill
    QColor pen;            // outline or line colour; invalid: no outline
    double penWidth = 1;
    QRectF rect;           // text box
    QString text;
    FontStyle font;
    int align = 0;         // Qt::Alignment flags of a text
};

struct ChartScene {
    QRectF area;
    QColor background = Qt::white;
    QVector<ChartShape> shapes; // in painting order
    // The shapes of one role (and point, unless -1).
    QVector<ChartShape> find(ChartRole role, int point = -1) const;
};

ChartScene LayoutChart(const ChartModel &model, const ChartView &view, const QRectF &area);
void PaintScene(QPainter &painter, const ChartScene &scene);
// Layout and painting in one; `area` is in the painter's current coordinates.
void PaintChart(QPainter &painter, const QRectF &area, const ChartModel &model, const ChartView &view);

// The chart laid out on `logicalSize` (1/96 inch) and painted `scale` pixels per unit.
QImage RenderChart(const ChartModel &model, const ChartView &view, const QSizeF &logicalSize, double scale);

// One printed page in landscape with the chart filling it inside a margin, ending the job.
void PrintChartPage(Canvas &canvas, const ChartModel &model, const ChartView &view);

// Resolution of the picture put on the printed page: enough for paper, without a
// page-sized picture at the printer's 1200 dpi (half a gigabyte).
constexpr int kChartPrintDpi = 300;

} // namespace orb
