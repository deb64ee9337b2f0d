#include "shapes.h"

#include <QPainter>
#include <QPen>

namespace kel::art {

Suit SuitFromLetter(char letter) {
    switch (letter) {
    case 'D':
        return Suit::Diamonds;
    case 'C':
        return Suit::Clubs;
    case 'S':
        return Suit::Spades;
    default:
        return Suit::Hearts;
    }
}

bool IsRedSuit(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

namespace {

QPainterPath HeartPath() {
    QPainterPath p;
    p.moveTo(0, 0.46);
    p.cubicTo(-0.12, 0.30, -0.5, 0.08, -0.5, -0.17);
    p.cubicTo(-0.5, -0.44, -0.1, -0.52, 0, -0.22);
    p.cubicTo(0.1, -0.52, 0.5, -0.44, 0.5, -0.17);
    p.cubicTo(0.5, 0.08, 0.12, 0.30, 0, 0.46);
    p.closeSubpath();
    return p;
}

QPainterPath DiamondPath() {
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.quadTo(0.16, -0.22, 0.40, 0);
    p.quadTo(0.16, 0.22, 0, 0.5);
    p.quadTo(-0.16, 0.22, -0.40, 0);
    p.quadTo(-0.16, -0.22, 0, -0.5);
    p.closeSubpath();
    return p;
}

QPainterPath StemPath(double top) {
    QPainterPath p;
    p.moveTo(-0.035, top);
    p.quadTo(-0.03, 0.36, -0.2, 0.5);
    p.lineTo(0.2, 0.5);
    p.quadTo(0.03, 0.36, 0.035, top);
    p.closeSubpath();
    return p;
}

QPainterPath SpadePath() {
    QPainterPath body;
    body.moveTo(0, -0.5);
    body.cubicTo(0.12, -0.30, 0.5, -0.10, 0.5, 0.13);
    body.cubicTo(0.5, 0.36, 0.16, 0.42, 0.02, 0.22);
    body.lineTo(-0.02, 0.22);
    body.cubicTo(-0.16, 0.42, -0.5, 0.36, -0.5, 0.13);
    body.cubicTo(-0.5, -0.10, -0.12, -0.30, 0, -0.5);
    body.closeSubpath();
    return body.united(StemPath(0.15));
}

QPainterPath ClubPath() {
    QPainterPath p;
    const double r = 0.215;
    p.addEllipse(QPointF(0, -0.26), r, r);
    p.addEllipse(QPointF(-0.265, 0.09), r, r);
    p.addEllipse(QPointF(0.265, 0.09), r, r);
    QPainterPath centre;
    centre.addEllipse(QPointF(0, 0.02), 0.13, 0.15);
    p = p.united(centre);
    return p.united(StemPath(0.1));
}

// One glyph of the stroke lettering, drawn in a box `width` wide and 1 high.
struct Glyph {
    double width;
    QPainterPath path;
};

Glyph MakeGlyph(QChar c) {
    QPainterPath p;
    double w = 0.62;
    switch (c.unicode()) {
    case 'A':
        p.moveTo(0.02, 1);
        p.lineTo(0.31, 0);
        p.lineTo(0.60, 1);
        p.moveTo(0.12, 0.66);
        p.lineTo(0.50, 0.66);
        break;
    case '2':
        p.moveTo(0.05, 0.24);
        p.cubicTo(0.08, -0.06, 0.57, -0.06, 0.57, 0.26);
        p.cubicTo(0.57, 0.48, 0.22, 0.62, 0.03, 1.0);
        p.lineTo(0.60, 1.0);
        break;
    case '3':
        p.moveTo(0.05, 0.14);
        p.cubicTo(0.18, -0.05, 0.56, -0.04, 0.55, 0.24);
        p.cubicTo(0.54, 0.42, 0.40, 0.47, 0.22, 0.47);
        p.cubicTo(0.46, 0.47, 0.60, 0.56, 0.60, 0.73);
        p.cubicTo(0.60, 1.04, 0.13, 1.06, 0.02, 0.84);
        break;
    case '4':
        p.moveTo(0.46, 1);
        p.lineTo(0.46, 0);
        p.lineTo(0.02, 0.70);
        p.lineTo(0.62, 0.70);
        break;
    case '5':
        p.moveTo(0.56, 0);
        p.lineTo(0.12, 0);
        p.lineTo(0.07, 0.45);
        p.cubicTo(0.30, 0.33, 0.61, 0.38, 0.61, 0.69);
        p.cubicTo(0.61, 1.04, 0.13, 1.06, 0.02, 0.86);
        break;
    case '6':
        p.moveTo(0.53, 0.05);
        p.cubicTo(0.25, -0.08, 0.03, 0.15, 0.03, 0.62);
        p.addEllipse(QPointF(0.32, 0.70), 0.29, 0.30);
        break;
    case '7':
        p.moveTo(0.02, 0);
        p.lineTo(0.60, 0);
        p.lineTo(0.20, 1);
        break;
    case '8':
        p.addEllipse(QPointF(0.31, 0.25), 0.23, 0.23);
        p.addEllipse(QPointF(0.31, 0.73), 0.28, 0.27);
        break;
    case '9':
        p.moveTo(0.09, 0.95);
        p.cubicTo(0.37, 1.08, 0.59, 0.85, 0.59, 0.38);
        p.addEllipse(QPointF(0.30, 0.30), 0.29, 0.30);
        break;
    case '0':
    case 'O':
        p.addEllipse(QPointF(0.31, 0.5), 0.29, 0.5);
        break;
    case '1':
        w = 0.36;
        p.moveTo(0.02, 0.2);
        p.lineTo(0.28, 0);
        p.lineTo(0.28, 1);
        break;
    case 'T': // ten: a narrow one and an oval nought sharing one box
        w = 0.86;
        p.moveTo(0.0, 0.2);
        p.lineTo(0.2, 0);
        p.lineTo(0.2, 1);
        p.addEllipse(QPointF(0.62, 0.5), 0.24, 0.5);
        break;
    case 'J':
        w = 0.56;
        p.moveTo(0.18, 0);
        p.lineTo(0.52, 0);
        p.moveTo(0.46, 0);
        p.lineTo(0.46, 0.72);
        p.cubicTo(0.46, 1.06, 0.04, 1.06, 0.02, 0.74);
        break;
    case 'Q':
        p.addEllipse(QPointF(0.31, 0.48), 0.29, 0.48);
        p.moveTo(0.36, 0.74);
        p.lineTo(0.64, 1.04);
        break;
    case 'K':
        p.moveTo(0.05, 0);
        p.lineTo(0.05, 1);
        p.moveTo(0.58, 0);
        p.lineTo(0.05, 0.62);
        p.moveTo(0.24, 0.40);
        p.lineTo(0.62, 1);
        break;
    case 'E':
        w = 0.54;
        p.moveTo(0.52, 0);
        p.lineTo(0.05, 0);
        p.lineTo(0.05, 1);
        p.lineTo(0.52, 1);
        p.moveTo(0.05, 0.5);
        p.lineTo(0.44, 0.5);
        break;
    case 'R':
        p.moveTo(0.05, 1);
        p.lineTo(0.05, 0);
        p.lineTo(0.32, 0);
        p.cubicTo(0.64, 0, 0.64, 0.52, 0.32, 0.52);
        p.lineTo(0.05, 0.52);
        p.moveTo(0.30, 0.52);
        p.lineTo(0.60, 1);
        break;
    case 'P':
        p.moveTo(0.05, 1);
        p.lineTo(0.05, 0);
        p.lineTo(0.32, 0);
        p.cubicTo(0.64, 0, 0.64, 0.54, 0.32, 0.54);
        p.lineTo(0.05, 0.54);
        break;
    case 'U':
        p.moveTo(0.05, 0);
        p.lineTo(0.05, 0.68);
        p.cubicTo(0.05, 1.08, 0.57, 1.08, 0.57, 0.68);
        p.lineTo(0.57, 0);
        break;
    case 'S':
        p.moveTo(0.55, 0.14);
        p.cubicTo(0.42, -0.06, 0.05, -0.02, 0.06, 0.24);
        p.cubicTo(0.07, 0.50, 0.58, 0.46, 0.58, 0.74);
        p.cubicTo(0.58, 1.04, 0.14, 1.06, 0.03, 0.84);
        break;
    case 'I':
        w = 0.2;
        p.moveTo(0.08, 0);
        p.lineTo(0.08, 1);
        break;
    case 'N':
        p.moveTo(0.05, 1);
        p.lineTo(0.05, 0);
        p.lineTo(0.57, 1);
        p.lineTo(0.57, 0);
        break;
    case 'W':
        w = 0.84;
        p.moveTo(0.02, 0);
        p.lineTo(0.22, 1);
        p.lineTo(0.42, 0.3);
        p.lineTo(0.62, 1);
        p.lineTo(0.82, 0);
        break;
    case '?':
        p.moveTo(0.05, 0.22);
        p.cubicTo(0.1, -0.06, 0.57, -0.06, 0.57, 0.24);
        p.cubicTo(0.57, 0.46, 0.31, 0.46, 0.31, 0.72);
        p.moveTo(0.31, 0.94);
        p.lineTo(0.31, 0.98);
        break;
    default:
        w = 0.4;
        break;
    }
    return {w, p};
}

constexpr double kGlyphGap = 0.16;

} // namespace

QPainterPath SuitPath(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return HeartPath();
    case Suit::Diamonds:
        return DiamondPath();
    case Suit::Clubs:
        return ClubPath();
    case Suit::Spades:
        return SpadePath();
    }
    return {};
}

void DrawSuit(QPainter& p, Suit suit, QPointF centre, double height, const QColor& colour,
              bool upsideDown) {
    static const QPainterPath paths[4] = {HeartPath(), DiamondPath(), ClubPath(), SpadePath()};
    p.save();
    p.translate(centre);
    if (upsideDown) p.rotate(180);
    p.scale(height, height);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(paths[static_cast<int>(suit)]);
    p.restore();
}

QPainterPath StrokeText(const QString& text) {
    QPainterPath all;
    double x = 0;
    for (QChar c : text) {
        const Glyph g = MakeGlyph(c);
        all.addPath(g.path.translated(x, 0));
        x += g.width + kGlyphGap;
    }
    return all;
}

double StrokeTextWidth(const QString& text) {
    double x = 0;
    for (QChar c : text)
        x += MakeGlyph(c).width + kGlyphGap;
    return text.isEmpty() ? 0 : x - kGlyphGap;
}

void DrawStrokeText(QPainter& p, const QString& text, QPointF topLeft, double height,
                    const QColor& colour, double weight, double squeeze) {
    p.save();
    // The stroke is centred on the glyph outline: inset the box by half a pen so the
    // letters keep within the height asked for.
    const double pen = weight * height;
    const double inner = height - pen;
    p.translate(topLeft + QPointF(pen / 2, pen / 2));
    p.scale(inner * squeeze, inner);
    QPen stroke(colour, pen / inner);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    p.drawPath(StrokeText(text));
    p.restore();
}

QString RankText(int rank) {
    static const char* texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? QString::fromLatin1(texts[rank - 1]) : QString();
}

} // namespace kel::art
