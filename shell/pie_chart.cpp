#include "shell/pie_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kel {

namespace {

constexpr int DefaultWidth = 135;
constexpr int DefaultHeight = 75;
// The raw values at and above which the side shows the used shade: from 54 the used part
// of the side is wide enough to be seen, from 99 the whole gauge reads as used.
constexpr int UsedSideFrom = 54;
constexpr int AllUsedFrom = 99;

} // namespace

C_TPieChart::C_TPieChart(QWidget* owner) : QFrame(owner) {
    setFrameShape(QFrame::NoFrame);
    resize(DefaultWidth, DefaultHeight);
}

void C_TPieChart::SetValue(int value) {
    if (value < 0) return;
    value_ = value;
    update();
}

void C_TPieChart::SetMaximum(int maximum) {
    if (maximum < 1) return;
    maximum_ = maximum;
    update();
}

void C_TPieChart::SetDepth(int depth) {
    if (depth < 0) return;
    depth_ = depth;
    update();
}

void C_TPieChart::SetUsedColor(const QColor& color) {
    usedColor_ = color;
    update();
}

void C_TPieChart::SetUsedShadowColor(const QColor& color) {
    usedShadowColor_ = color;
    update();
}

void C_TPieChart::SetFreeColor(const QColor& color) {
    freeColor_ = color;
    update();
}

void C_TPieChart::SetFreeShadowColor(const QColor& color) {
    freeShadowColor_ = color;
    update();
}

void C_TPieChart::SetLineColor(const QColor& color) {
    lineColor_ = color;
    update();
}

QString C_TPieChart::About() const {
    return QStringLiteral("C_TPieChart: a 3-D pie gauge of a value against a maximum");
}

void C_TPieChart::SetName(const QString& name) {
    if (QObject* owner = parent()) {
        const QObjectList siblings = owner->children();
        for (const QObject* other : siblings)
            if (other != this && !name.isEmpty() && other->objectName() == name)
                throw std::invalid_argument(
                    QStringLiteral("A component named %1 already exists.").arg(name).toStdString());
    }
    setObjectName(name);
}

QImage C_TPieChart::PaintedImage() const {
    return PaintImage(size(), palette().color(backgroundRole()));
}

QImage C_TPieChart::PaintImage(const QSize& size, const QColor& background) const {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(background);
    const int w = size.width();
    const int h = size.height();
    // The side may take at most the height that leaves a top of two pixels.
    const int depth = std::clamp(depth_, 0, std::max(0, h - 2));
    const int topHeight = h - depth;
    if (w < 2 || topHeight < 2) return image;

    // The slice sweeps clockwise from the left end of the centre line; the edge point is
    // where the used slice ends on the rim of the top.
    const int sweep =
        std::clamp<int>(int(std::lround(double(value_) / double(maximum_) * 360.0)), 0, 360);
    const double angle = double(270 - sweep) * std::numbers::pi / 180.0;
    const int cy = topHeight / 2;
    const int edgeX = int(std::sin(angle) * w / 2.0) + w / 2;
    const int edgeY = int(std::cos(angle) * topHeight / 2.0) + cy;
    const bool edgeBelowCentre = edgeY > cy;

    const QRectF top(0.5, 0.5, w - 1.0, topHeight - 1.0);
    const QRectF bottom = top.translated(0, depth);
    const double centreY = top.center().y();

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(lineColor_, 1.0);

    // The side band: what the lower disc shows below the top.
    QPainterPath lower;
    lower.addEllipse(bottom);
    lower.addRect(QRectF(top.left(), centreY, top.width(), depth));
    QPainterPath upper;
    upper.addEllipse(top);
    const QPainterPath band = lower.simplified().subtracted(upper);
    p.setPen(Qt::NoPen);
    p.fillPath(band, value_ >= AllUsedFrom ? usedShadowColor_ : freeShadowColor_);
    if (value_ < AllUsedFrom && edgeBelowCentre && value_ >= UsedSideFrom) {
        QPainterPath right;
        right.addRect(QRectF(edgeX, 0, w - edgeX, h));
        p.fillPath(band.intersected(right), usedShadowColor_);
    }
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(bottom);

    // The top: the used slice, then the free slice over the rest.
    if (sweep == 0 || sweep >= 360 || value_ >= AllUsedFrom) {
        p.setBrush(sweep > 0 || value_ >= AllUsedFrom ? usedColor_ : freeColor_);
        p.drawEllipse(top);
    } else {
        p.setBrush(usedColor_);
        p.drawPie(top, 180 * 16, -sweep * 16);
        p.setBrush(freeColor_);
        p.drawPie(top, (180 - sweep) * 16, -(360 - sweep) * 16);
    }

    // The edges of the side: both ends, and where the used part meets the free part.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(lineColor_, 0));
    if (depth > 0) {
        p.drawLine(QPoint(0, cy), QPoint(0, cy + depth));
        p.drawLine(QPoint(w - 1, cy), QPoint(w - 1, cy + depth));
        if (edgeBelowCentre && value_ < AllUsedFrom)
            p.drawLine(QPoint(edgeX, edgeY), QPoint(edgeX, edgeY + depth));
    }
    return image;
}

void C_TPieChart::paintEvent(QPaintEvent* /*event*/) {
    // Painted whole off screen first, so the gauge never flickers while it changes.
    QPainter p(this);
    p.drawImage(0, 0, PaintedImage());
}

} // namespace kel
