#include "stats/chart_drawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

const QColor GridColour(224, 224, 224);
const QColor DottedGridColour(110, 110, 110);
const QColor AxisLineColour(150, 150, 150);
const QColor TextColour(64, 64, 64);
constexpr int LabelPointSize = 7;
constexpr double LabelGap = 4;  // between an axis label and the plot
constexpr double LegendGap = 6; // between a legend box and its text

// Ticks at every step from minimum to maximum; computed from the count of steps, so that
// the last tick is the maximum however the steps add up.
std::vector<double> StepTicks(double minimum, double maximum, double step) {
    std::vector<double> ticks;
    const long long steps = std::llround((maximum - minimum) / step);
    for (long long i = 0; i <= steps; ++i)
        ticks.push_back(i == steps ? maximum : minimum + double(i) * step);
    return ticks;
}

// A pixel line's coordinate: the middle of the pixel, so that one-pixel lines stay sharp.
double PixelMiddle(double at) {
    return std::floor(at) + 0.5;
}

} // namespace

QString ChartAxis::Label(double value) const {
    // No "-0" from a value a hair below zero.
    const double half = 0.5 * std::pow(10.0, -Decimals);
    return QString::number(std::fabs(value) < half ? 0.0 : value, 'f', Decimals);
}

std::vector<QString> ChartAxis::Labels() const {
    std::vector<QString> labels;
    for (double tick : Ticks)
        labels.push_back(Label(tick));
    return labels;
}

ChartAxis CountAxis(double largest, double lowest) {
    const double span = largest - lowest;
    double step = 1;
    while (span / step > 5) {
        if (span / (step * 2) <= 5)
            step *= 2;
        else if (span / (step * 5) <= 5)
            step *= 5;
        else
            step *= 10;
    }
    ChartAxis axis;
    axis.Minimum = std::floor(lowest / step) * step;
    axis.Maximum = std::max(step, std::ceil(largest / step) * step);
    axis.Ticks = StepTicks(axis.Minimum, axis.Maximum, step);
    axis.Decimals = 0;
    return axis;
}

ChartAxis EvenAxis(double minimum, double maximum, int count) {
    ChartAxis axis;
    axis.Minimum = minimum;
    axis.Maximum = maximum;
    count = std::max(count, 2);
    for (int i = 0; i < count; ++i)
        axis.Ticks.push_back(i == count - 1 ? maximum
                                            : minimum + (maximum - minimum) * i / (count - 1));
    return axis;
}

ChartAxis RoundAxis(double minimum, double maximum, double smallestStep) {
    if (maximum <= minimum) {
        minimum -= 1;
        maximum += 1;
    }
    const double rough = (maximum - minimum) / 4;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    const double residual = rough / magnitude;
    const double nice = residual < 1.5 ? 1 : residual < 3 ? 2 : residual < 7 ? 5 : 10;
    const double step = std::max(nice * magnitude, smallestStep);
    ChartAxis axis;
    axis.Minimum = std::floor(minimum / step) * step;
    axis.Maximum = std::ceil(maximum / step) * step;
    axis.Ticks = StepTicks(axis.Minimum, axis.Maximum, step);
    return axis;
}

double ChartPlot::X(double value) const {
    if (Right == Left) return Area.left();
    return Area.left() + (value - Left) / (Right - Left) * Area.width();
}

double ChartPlot::Y(double value) const {
    if (Top == Bottom) return Area.bottom();
    return Area.bottom() - (value - Bottom) / (Top - Bottom) * Area.height();
}

QFont ChartLabelFont(const QFont& base) {
    QFont font = base;
    font.setPointSize(LabelPointSize);
    return font;
}

QColor ChartTextColor() {
    return TextColour;
}

void PaintChartBackground(QPainter& painter, const QRect& bounds) {
    painter.fillRect(bounds, Qt::white);
}

double LeftAxisRoom(const ChartAxis& axis, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const QString& label : axis.Labels())
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest + LabelGap;
}

void PaintValueAxis(QPainter& painter, const ChartPlot& plot, const ChartAxis& axis, AxisSide side,
                    Qt::PenStyle gridStyle) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetricsF metrics(painter.font());
    const QRectF& area = plot.Area;
    QPen grid(gridStyle == Qt::SolidLine ? GridColour : DottedGridColour, 0, gridStyle);
    const auto outside = [](double value, double from, double to) {
        const double slack = std::fabs(to - from) * 1e-9;
        return value < std::min(from, to) - slack || value > std::max(from, to) + slack;
    };
    for (double tick : axis.Ticks) {
        const QString label = axis.Label(tick);
        if (side == AxisSide::Left) {
            if (outside(tick, plot.Bottom, plot.Top)) continue;
            const double y = PixelMiddle(plot.Y(tick));
            painter.setPen(grid);
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            painter.setPen(TextColour);
            painter.drawText(
                QRectF(0, y - metrics.height() / 2, area.left() - LabelGap, metrics.height()),
                Qt::AlignRight | Qt::AlignVCenter, label);
        } else {
            if (outside(tick, plot.Left, plot.Right)) continue;
            const double x = PixelMiddle(plot.X(tick));
            painter.setPen(grid);
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
            const double width = metrics.horizontalAdvance(label) + 2;
            painter.setPen(TextColour);
            painter.drawText(
                QRectF(x - width / 2, area.bottom() + LabelGap / 2, width, metrics.height()),
                Qt::AlignHCenter | Qt::AlignTop, label);
        }
    }
    painter.setPen(AxisLineColour);
    if (side == AxisSide::Left) {
        const double x = PixelMiddle(area.left());
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    } else {
        const double y = PixelMiddle(area.bottom());
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.restore();
}

void PaintBottomLines(QPainter& painter, const ChartPlot& plot, const std::vector<double>& at,
                      bool grid) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF& area = plot.Area;
    if (grid) {
        painter.setPen(QPen(GridColour, 0));
        for (double value : at) {
            const double x = PixelMiddle(plot.X(value));
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
    }
    painter.setPen(AxisLineColour);
    const double y = PixelMiddle(area.bottom());
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.restore();
}

void PaintBar(QPainter& painter, const QRectF& bar, const QColor& color, int darkerFactor) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Whole pixels, so that bars side by side share their border line; a bar of no
    // height still shows its border.
    const QRect pixels(QPoint(int(std::lround(bar.left())), int(std::lround(bar.top()))),
                       QPoint(int(std::lround(bar.right())), int(std::lround(bar.bottom()))));
    painter.fillRect(pixels, color);
    painter.setPen(QPen(color.darker(darkerFactor), 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(pixels);
    painter.restore();
}

QSizeF LegendSize(const std::vector<LegendEntry>& entries, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry.Text));
    const double row = metrics.height() + 4;
    return QSizeF(metrics.height() * 0.7 + LegendGap + widest, row * double(entries.size()));
}

void PaintLegend(QPainter& painter, const QPointF& topLeft,
                 const std::vector<LegendEntry>& entries) {
    const QFontMetricsF metrics(painter.font());
    const double row = metrics.height() + 4;
    const double box = std::round(metrics.height() * 0.7);
    QPointF at = topLeft;
    for (const LegendEntry& entry : entries) {
        PaintBar(painter, QRectF(at.x(), at.y() + (row - box) / 2, box, box), entry.Color, 150);
        painter.setPen(TextColour);
        painter.drawText(QRectF(at.x() + box + LegendGap, at.y(), 1000, row),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.Text);
        at.ry() += row;
    }
}

} // namespace kel
