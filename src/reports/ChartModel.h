#pragma once
// What the income chart shows, apart from any widget: twelve monthly points with their
// labels, values in whole euros and colours, and the chart's fixed texts.

#include "platform/Canvas.h"

#include <QColor>
#include <QString>
#include <QVector>
#include <array>

namespace orb {

struct ChartPoint {
    QString label;
    double value = 0;
    QColor color;
    bool outlined = false; // white and near-white points need an edge to be seen on paper
    bool operator==(const ChartPoint &o) const = default;
};

struct ChartText {
    QString text;
    FontStyle font;
    QColor color;
};

using MonthlySums = std::array<double, 12>;

struct ChartModel {
    ChartText title;
    ChartText foot;
    QString legendTitle;
    QVector<ChartPoint> points; // in the order added, never sorted

    // The fixed texts and no points (the chart as the window is shown).
    static ChartModel Empty();
    // Twelve points, January to December, each month rounded to whole euros.
    static ChartModel FromMonthlySums(const MonthlySums &sums);
};

// The month's text once the sum is rounded to whole euros: the sum goes through its text of
// up to 15 significant digits, as the month labels hold it, and is then rounded with halves
// away from zero (1234,50 -> "1235", 1234,49 -> "1234").
QString RoundedMonthText(double sum);
double RoundedMonthValue(double sum);

// Month names and colours of the twelve points, January first.
QString MonthLabel(int month);          // 1..12
QColor MonthColor(int month);           // 1..12
// True for colours so light that a bar or slice of them vanishes on white.
bool IsNearWhite(const QColor &color);

enum class ChartKind { Bar, Pie };

// The chart's one series kind and its three-dimensional settings, kept for the whole run.
// The drawing is always the straight (orthogonal) 3-D view; the flag only records the setting.
struct ChartView {
    ChartKind kind = ChartKind::Bar;
    bool threeD = true;
    bool orthogonal = true;
    bool operator==(const ChartView &o) const = default;
};

} // namespace orb
