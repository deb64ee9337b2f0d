#include "render/splash_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kel {

namespace {

enum class Suit { Spades, Hearts, Clubs };
enum class Rank { King, Queen, Ace };

// A suit mark of height h centred on (0, 0), drawn as shapes: the icon and the splash need
// no font (a font with the suit signs is looked for among all the fonts of the system).
QPainterPath SuitMark(Suit suit, double h) {
    QPainterPath path;
    const double w = h * 0.9;
    if (suit == Suit::Hearts) {
        path.moveTo(0, h * 0.5);
        path.cubicTo(-w * 0.2, h * 0.22, -w * 0.5, h * 0.05, -w * 0.5, -h * 0.2);
        path.cubicTo(-w * 0.5, -h * 0.62, -w * 0.02, -h * 0.62, 0, -h * 0.28);
        path.cubicTo(w * 0.02, -h * 0.62, w * 0.5, -h * 0.62, w * 0.5, -h * 0.2);
        path.cubicTo(w * 0.5, h * 0.05, w * 0.2, h * 0.22, 0, h * 0.5);
        return path;
    }
    if (suit == Suit::Spades) {
        path.moveTo(0, -h * 0.5);
        path.cubicTo(-w * 0.2, -h * 0.25, -w * 0.5, -h * 0.12, -w * 0.5, h * 0.1);
        path.cubicTo(-w * 0.5, h * 0.42, -w * 0.1, h * 0.42, -w * 0.04, h * 0.2);
        path.lineTo(-w * 0.18, h * 0.5);
        path.lineTo(w * 0.18, h * 0.5);
        path.lineTo(w * 0.04, h * 0.2);
        path.cubicTo(w * 0.1, h * 0.42, w * 0.5, h * 0.42, w * 0.5, h * 0.1);
        path.cubicTo(w * 0.5, -h * 0.12, w * 0.2, -h * 0.25, 0, -h * 0.5);
        return path;
    }
    const double r = h * 0.22;
    path.addEllipse(QPointF(0, -h * 0.26), r, r);
    path.addEllipse(QPointF(-h * 0.24, h * 0.08), r, r);
    path.addEllipse(QPointF(h * 0.24, h * 0.08), r, r);
    path.moveTo(-w * 0.06, 0);
    path.lineTo(-w * 0.18, h * 0.5);
    path.lineTo(w * 0.18, h * 0.5);
    path.lineTo(w * 0.06, 0);
    path.closeSubpath();
    path.setFillRule(Qt::WindingFill);
    return path;
}

// A rank letter of height h with its top left at (0, 0), drawn as strokes.
QPainterPath RankMark(Rank rank, double h) {
    QPainterPath path;
    const double w = h * 0.7;
    switch (rank) {
    case Rank::King:
        path.moveTo(0, 0);
        path.lineTo(0, h);
        path.moveTo(w, 0);
        path.lineTo(0, h * 0.55);
        path.moveTo(w * 0.3, h * 0.38);
        path.lineTo(w, h);
        break;
    case Rank::Queen:
        path.addEllipse(QRectF(0, 0, w, h * 0.92));
        path.moveTo(w * 0.55, h * 0.7);
        path.lineTo(w * 1.05, h);
        break;
    case Rank::Ace:
        path.moveTo(0, h);
        path.lineTo(w * 0.5, 0);
        path.lineTo(w, h);
        path.moveTo(w * 0.22, h * 0.62);
        path.lineTo(w * 0.78, h * 0.62);
        break;
    }
    return path;
}

// One card of the fan: white with a thin border, the rank and a suit mark in the corner
// and the suit in the middle.
void DrawCard(QPainter& p, const QPointF& centre, double angle, Rank rank, Suit suit,
              const QColor& ink) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF card(-36, -50, 72, 100);
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 6, 6);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RankMark(rank, 12).translated(card.left() + 7, card.top() + 6));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(SuitMark(suit, 11).translated(card.left() + 11, card.top() + 28));
    p.drawPath(SuitMark(suit, 30));
    p.restore();
}

// The three cards of the icon and the splash, fanned around centre.
void DrawFan(QPainter& p, const QPointF& centre) {
    const QColor red(200, 20, 30);
    const QColor black(20, 20, 20);
    DrawCard(p, centre + QPointF(-30, 8), -18, Rank::King, Suit::Spades, black);
    DrawCard(p, centre, 0, Rank::Queen, Suit::Hearts, red);
    DrawCard(p, centre + QPointF(30, 8), 18, Rank::Ace, Suit::Clubs, black);
}

} // namespace

void DrawCardFan(QPainter& p, const QPointF& centre) {
    DrawFan(p, centre);
}

QImage DrawSplashPicture(const QString& versionText) {
    constexpr int SplashWidth = SplashPictureWidth;
    constexpr int SplashHeight = SplashPictureHeight;
    QImage picture(SplashWidth, SplashHeight, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient felt(0, 0, 0, SplashHeight);
    felt.setColorAt(0.0, QColor(0, 110, 40));
    felt.setColorAt(1.0, QColor(0, 60, 20));
    p.fillRect(picture.rect(), felt);
    p.setPen(QPen(QColor(220, 190, 90), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, SplashWidth - 9, SplashHeight - 9));

    DrawFan(p, QPointF(108, 150));

    QFont title(QStringLiteral("Serif"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 30, 10));
    const QRectF titleBox(190, 70, 230, 60);
    p.drawText(titleBox.translated(2, 2), Qt::AlignCenter, QStringLiteral("Kelvaron"));
    p.setPen(QColor(250, 225, 120));
    p.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Kelvaron"));

    QFont small(QStringLiteral("Sans Serif"));
    small.setPixelSize(14);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRectF(190, 130, 230, 24), Qt::AlignCenter, QStringLiteral("Patience card games"));
    p.drawText(QRectF(190, 154, 230, 24), Qt::AlignCenter,
               QStringLiteral("Version ") + versionText);
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(200, 230, 200));
    p.drawText(QRectF(0, SplashHeight - 36, SplashWidth, 20), Qt::AlignCenter,
               QStringLiteral("Loading..."));
    return picture;
}

} // namespace kel
