// The drawing the statistics charts share (the comparison bars, the players' ranking and
// the progression line, each a plain widget painting itself): value axes with round
// ticks, the plot rectangle that turns values into pixels, grid lines and axis labels,
// bars with a darker border, and a legend of coloured boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QFontMetricsF;
class QPainter;

namespace kel {

// A value axis: its range, the values where it has a tick, a label and a grid line, and
// the decimals of its labels.
struct ChartAxis {
    double Minimum = 0;
    double Maximum = 100;
    std::vector<double> Ticks;
    int Decimals = 0;

    QString Label(double value) const;
    std::vector<QString> Labels() const;
};

// Counts from lowest (0 or below) up to largest: ticks at a round whole step (1, 2 or 5
// times a power of ten) counted from 0, at most five steps, reaching at least one step.
ChartAxis CountAxis(double largest, double lowest = 0);
// minimum to maximum with count ticks spread evenly, both ends included.
ChartAxis EvenAxis(double minimum, double maximum, int count);
// minimum to maximum widened outwards to the round step (1, 2 or 5 times a power of ten)
// nearest to a quarter of the range, about five ticks; the step is never below
// smallestStep, so that labels of few decimals never repeat.
ChartAxis RoundAxis(double minimum, double maximum, double smallestStep = 0);

// The rectangle the data is drawn in and the values at its edges.
struct ChartPlot {
    QRectF Area;
    double Left = 0;
    double Right = 1;
    double Bottom = 0;
    double Top = 1;

    double X(double value) const;
    double Y(double value) const;
};

// The small font of the axis labels, from the widget's font.
QFont ChartLabelFont(const QFont& base);
// The colour of the axis labels and of the values written on a chart.
QColor ChartTextColor();
// Paints the chart's background over bounds.
void PaintChartBackground(QPainter& painter, const QRect& bounds);

// The width the labels of a left value axis need beside the plot, tick marks included.
double LeftAxisRoom(const ChartAxis& axis, const QFontMetricsF& metrics);
enum class AxisSide { Left, Bottom };
// Paints a value axis on the side of the plot: grid lines across the plot at its ticks,
// its line along the plot's edge, and its labels outside, in the painter's font.
void PaintValueAxis(QPainter& painter, const ChartPlot& plot, const ChartAxis& axis, AxisSide side,
                    Qt::PenStyle gridStyle = Qt::SolidLine);
// Paints the plot's bottom edge and, when grid, a grid line at each of the positions.
void PaintBottomLines(QPainter& painter, const ChartPlot& plot, const std::vector<double>& at,
                      bool grid);

// A bar filled with its colour and bordered a shade darker (QColor::darker's factor).
void PaintBar(QPainter& painter, const QRectF& bar, const QColor& color, int darkerFactor);

struct LegendEntry {
    QString Text;
    QColor Color;
};
// A legend: one row per entry, a coloured box and its text, from top to bottom.
QSizeF LegendSize(const std::vector<LegendEntry>& entries, const QFontMetricsF& metrics);
void PaintLegend(QPainter& painter, const QPointF& topLeft,
                 const std::vector<LegendEntry>& entries);

} // namespace kel
