#include "stats/record_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace kel {

namespace {

constexpr double Pi = 3.14159265358979323846;

QPixmap Blank(int width, int height) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    return picture;
}

void DrawCup(QPainter& p, const QRectF& area) {
    const double w = area.width();
    const double h = area.height();
    const double x = area.left();
    const double y = area.top();
    QLinearGradient gold(x, 0, x + w, 0);
    gold.setColorAt(0.0, QColor(176, 120, 10));
    gold.setColorAt(0.45, QColor(255, 222, 90));
    gold.setColorAt(1.0, QColor(160, 104, 6));
    p.setPen(QPen(QColor(110, 70, 0), 1.2));
    p.setBrush(gold);
    // The handles, then the bowl over them.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(190, 140, 20), w * 0.06));
    p.drawArc(QRectF(x + w * 0.02, y + h * 0.08, w * 0.32, h * 0.34), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + w * 0.66, y + h * 0.08, w * 0.32, h * 0.34), -90 * 16, 180 * 16);
    p.setPen(QPen(QColor(110, 70, 0), 1.2));
    p.setBrush(gold);
    QPainterPath bowl;
    bowl.moveTo(x + w * 0.18, y + h * 0.05);
    bowl.lineTo(x + w * 0.82, y + h * 0.05);
    bowl.cubicTo(x + w * 0.82, y + h * 0.45, x + w * 0.62, y + h * 0.58, x + w * 0.54, y + h * 0.6);
    bowl.lineTo(x + w * 0.54, y + h * 0.74);
    bowl.lineTo(x + w * 0.46, y + h * 0.74);
    bowl.lineTo(x + w * 0.46, y + h * 0.6);
    bowl.cubicTo(x + w * 0.38, y + h * 0.58, x + w * 0.18, y + h * 0.45, x + w * 0.18,
                 y + h * 0.05);
    p.drawPath(bowl);
    p.drawRect(QRectF(x + w * 0.3, y + h * 0.74, w * 0.4, h * 0.08));
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(x + w * 0.24, y + h * 0.82, w * 0.52, h * 0.14));
    p.setPen(QColor(255, 240, 200));
    p.drawLine(QPointF(x + w * 0.3, y + h * 0.1), QPointF(x + w * 0.34, y + h * 0.4));
}

QPainterPath Star(const QPointF& centre, double outer, double inner, int points) {
    QPainterPath star;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -Pi / 2 + i * Pi / points;
        const QPointF at(centre.x() + radius * std::cos(angle),
                         centre.y() + radius * std::sin(angle));
        if (i == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

} // namespace

QPixmap HiScorePicture(bool newEntry) {
    QPixmap picture = Blank(96, 96);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    DrawCup(p, QRectF(14, 14, 68, 78));
    if (newEntry) {
        p.setPen(QPen(QColor(170, 20, 20), 1.5));
        p.setBrush(QColor(230, 40, 40));
        p.drawPath(Star(QPointF(70, 25), 24, 15, 10));
        QFont font = p.font();
        font.setBold(true);
        font.setPixelSize(10);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(46, 15, 48, 20), Qt::AlignCenter, QStringLiteral("New!"));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawPath(Star(QPointF(48, 30), 9, 4, 5));
    }
    return picture;
}

QPixmap ClearValuesPicture() {
    QPixmap picture = Blank(64, 64);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet of figures with an eraser across it.
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 6, 40, 50));
    p.setPen(QColor(80, 120, 200));
    for (int line = 0; line < 6; ++line)
        p.drawLine(QPointF(11, 14 + line * 7), QPointF(40, 14 + line * 7));
    p.translate(40, 40);
    p.rotate(-35);
    p.setPen(QPen(QColor(90, 40, 40), 1.2));
    p.setBrush(QColor(235, 110, 120));
    p.drawRoundedRect(QRectF(-18, -8, 24, 16), 3, 3);
    p.setBrush(QColor(80, 110, 200));
    p.drawRoundedRect(QRectF(6, -8, 14, 16), 3, 3);
    return picture;
}

QPixmap WorldPicture() {
    QPixmap picture = Blank(64, 64);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF globe(4, 4, 56, 56);
    QRadialGradient sea(QPointF(24, 22), 40);
    sea.setColorAt(0, QColor(120, 190, 255));
    sea.setColorAt(1, QColor(20, 80, 170));
    p.setPen(QPen(QColor(10, 50, 120), 1.2));
    p.setBrush(sea);
    p.drawEllipse(globe);
    p.setClipRegion(QRegion(globe.toRect(), QRegion::Ellipse));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 160, 70));
    QPainterPath land;
    land.moveTo(14, 18);
    land.cubicTo(24, 8, 36, 14, 30, 24);
    land.cubicTo(26, 32, 34, 40, 26, 48);
    land.cubicTo(18, 44, 10, 32, 14, 18);
    p.drawPath(land);
    p.drawEllipse(QRectF(38, 30, 16, 20));
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(20, 4, 24, 56));
    p.drawLine(QPointF(4, 32), QPointF(60, 32));
    return picture;
}

} // namespace kel
