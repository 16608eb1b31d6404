#pragma once
// The income chart on screen: one series of points shown as 3-D bars or a 3-D pie, and its
// printout in landscape, one job per copy.

#include "reports/ChartDrawing.h"
#include "reports/ChartModel.h"

#include <QWidget>

namespace orb {

class ChartStats : public QWidget {
    Q_OBJECT
public:
    explicit ChartStats(QWidget *parent = nullptr);

    const ChartModel &model() const { return m_model; }
    // Replaces the points (the fixed texts stay).
    void setPoints(const QVector<ChartPoint> &points);
    void clearPoints();

    const ChartView &view() const { return m_view; }
    // Bar kind, 3-D view on, orthogonal projection on.
    void showBars();
    // Through the bar kind to the pie, 3-D view on; the projection is left as it is.
    void showPie();

    // The scene as painted at the widget's present size.
    ChartScene scene() const;

    // Asks, takes the copies and prints the chart as shown, one landscape job per copy.
    // Nothing is printed when a prompt is declined.
    void print(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartModel m_model = ChartModel::Empty();
    ChartView m_view;
};

} // namespace orb
