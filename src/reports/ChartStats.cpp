/*
 * Widget around the chart drawing: it keeps a model and a view, follows each change with update(),
 * and on every paint lays the scene out again at its current size, so a resize needs no extra
 * handling. Printing uses the same model and view as the screen.
 */
#include "reports/ChartStats.h"

#include "common/Printing.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

#include <QPainter>

namespace orb {

ChartStats::ChartStats(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ChartStats"));
    // Qt then skips clearing the widget before paintEvent, so the painted scene has to cover the
    // whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartStats::setPoints(const QVector<ChartPoint> &points) {
    m_model.points = points;
    update();
}

void ChartStats::clearPoints() { setPoints({}); }

void ChartStats::showBars() {
    m_view.kind = ChartKind::Bar;
    m_view.threeD = true;
    m_view.orthogonal = true;
    update();
}

void ChartStats::showPie() {
    m_view.kind = ChartKind::Bar;
    m_view.threeD = true;
    m_view.kind = ChartKind::Pie;
    update();
}

ChartScene ChartStats::scene() const { return LayoutChart(m_model, m_view, QRectF(rect())); }

void ChartStats::print(QWidget *parent) {
    if (!services().question(QStringLiteral("Si vuole stampare il presente grafico statistico?"), parent))
        return;
    const std::optional<int> copies = CopiesPrompt(parent);
    if (!copies)
        return;
    // Zero copies runs no job; each copy opens its own landscape job, which PrintChartPage
    // finishes.
    for (int copy = 0; copy < *copies; ++copy) {
        std::unique_ptr<Canvas> canvas = services().beginPrintJob(PageOrientation::Landscape);
        PrintChartPage(*canvas, m_model, m_view);
    }
}

void ChartStats::paintEvent(QPaintEvent *) {
    QPainter p(this);
    PaintScene(p, scene());
}

} // namespace orb
