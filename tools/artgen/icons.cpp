/*
 * Paints the small pictures of a card game's interface with QPainter and returns them as QImage
 * values. A glyph name picks a branch in DrawGlyph, which places shapes by fractions of a box and
 * takes pens and fills from Ink, so one drawing serves both the classic and the shaded style.
 * Icons lie on a ground of IconKey, the mask colour, and are drawn without anti-aliasing so the
 * ground keeps that exact value; greying comes last and skips it. Pointers use real transparency
 * instead and carry their hot spot as image text. No state is kept between calls, so they can come
 * in any order.
 */
#include "icons.h"

#include "card_art.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kel::art {

namespace {

// The style switch for a glyph. Drawing code asks it for outlines and body fills and so needs few
// style tests of its own; details set with a plain colour look the same in both styles.
struct Ink {
    bool classic;
    QPen Line(double width = 1.0) const {
        return QPen(classic ? QColor(0, 0, 0) : QColor(50, 60, 80), width, Qt::SolidLine,
                    Qt::RoundCap, Qt::RoundJoin);
    }
    // The gradient runs across r in painter coordinates, from a 150% lighter tone at the top left
    // to c itself at the bottom right. Passing the whole glyph box shades several parts as one
    // body, while passing a part's own rectangle gives it the full range. The classic style
    // ignores r and fills flat.
    QBrush Fill(const QColor& c, const QRectF& r) const {
        if (classic) return c;
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c);
        return g;
    }
};

// The palette shared by the glyphs in both styles. A change here reaches each glyph that uses the
// colour; Blue, for instance, is also the back of a face-down MiniCard.
const QColor Blue(40, 100, 200), Red(200, 40, 40), Green(40, 150, 60), Yellow(240, 200, 40),
    Paper(250, 250, 245), Brown(170, 120, 50), Grey(140, 140, 150);

// Ten corners 36 degrees apart, the even ones at the outer radius and the odd ones at the inner.
// The angle starts at -90 degrees, which is straight up because y grows downwards, so a point is
// on top. The closer inner is to outer, the blunter the points.
QPainterPath Star(QPointF c, double outer, double inner) {
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * (k % 2 ? inner : outer);
        k ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    return star;
}

// The two ends must differ, because their distance is a divisor. Pen and brush are left changed,
// so a caller that goes on drawing has to set its own.
void Arrow(QPainter& p, const Ink& ink, QPointF from, QPointF to, const QColor& c, double w) {
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap));
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    // The shaft stops where the head begins, 1.8 widths short of the tip, so its flat end cannot
    // show beside the point. For "arrow_right", with the tip at 0.88 and a width of 0.16, the head
    // takes 0.288 and the shaft ends at 0.592 of the box.
    const QPointF base = to - u * w * 1.8;
    p.drawLine(from, base);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(base + n * w * 1.5);
    head.lineTo(base - n * w * 1.5);
    head.closeSubpath();
    p.setPen(ink.classic ? ink.Line(0.8) : Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// Measures are fractions of the box width, even the vertical ones, so the arrow keeps its shape
// and expects a box that is about square. The right-hand version mirrors the left one: each x
// fraction becomes one minus itself, such as 0.8 and 0.2.
void CurvedArrow(QPainter& p, const Ink& ink, QRectF box, bool left, const QColor& c) {
    const double w = box.width();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, w * 0.14, Qt::SolidLine, Qt::FlatCap));
    QPainterPath arc;
    const QPointF a = box.topLeft() + QPointF(left ? w * 0.8 : w * 0.2, w * 0.85);
    const QPointF b = box.topLeft() + QPointF(left ? w * 0.32 : w * 0.68, w * 0.35);
    arc.moveTo(a);
    // The first control point lies straight above the start and the second level with the end. The
    // stroke therefore leaves vertically and arrives horizontally, in line with the head, whose
    // tip lies a further 0.24 widths on.
    arc.cubicTo(a + QPointF(0, -w * 0.45), b + QPointF(left ? w * 0.3 : -w * 0.3, 0), b);
    p.drawPath(arc);
    QPainterPath head;
    const double s = w * 0.24;
    head.moveTo(b + QPointF(left ? -s : s, 0));
    head.lineTo(b + QPointF(left ? s * 0.4 : -s * 0.4, -s));
    head.lineTo(b + QPointF(left ? s * 0.4 : -s * 0.4, s));
    head.closeSubpath();
    p.setPen(ink.classic ? ink.Line(0.8) : Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// A closed folder is just the back with its tab. An open one gets a lighter, slanted front painted
// over it afterwards, so the back has to be drawn first; the front reuses the outline pen set for
// the back.
void Folder(QPainter& p, const Ink& ink, QRectF b, bool open) {
    const double w = b.width(), h = b.height();
    QPainterPath back;
    back.moveTo(b.left() + w * 0.05, b.top() + h * 0.2);
    back.lineTo(b.left() + w * 0.4, b.top() + h * 0.2);
    back.lineTo(b.left() + w * 0.5, b.top() + h * 0.3);
    back.lineTo(b.left() + w * 0.95, b.top() + h * 0.3);
    back.lineTo(b.left() + w * 0.95, b.top() + h * 0.88);
    back.lineTo(b.left() + w * 0.05, b.top() + h * 0.88);
    back.closeSubpath();
    p.setPen(ink.Line(0.9));
    p.setBrush(ink.Fill(QColor(220, 170, 50), b));
    p.drawPath(back);
    if (open) {
        QPainterPath front;
        front.moveTo(b.left() + w * 0.05, b.top() + h * 0.88);
        front.lineTo(b.left() + w * 0.22, b.top() + h * 0.45);
        front.lineTo(b.left() + w * 1.0, b.top() + h * 0.45);
        front.lineTo(b.left() + w * 0.85, b.top() + h * 0.88);
        front.closeSubpath();
        p.setBrush(ink.Fill(QColor(250, 215, 110), b));
        p.drawPath(front);
    }
}

// The mark is a heart in the given colour. An invalid QColor() means a blank face, and a face-down
// card ignores the mark altogether. The corner radius is a fixed 1.2 units and does not grow with
// the card.
void MiniCard(QPainter& p, const Ink& ink, QRectF r, const QColor& mark, bool faceDown = false) {
    p.setPen(ink.Line(0.8));
    p.setBrush(faceDown ? QBrush(Blue) : QBrush(Paper));
    p.drawRoundedRect(r, 1.2, 1.2);
    if (!faceDown && mark.isValid())
        DrawSuit(p, Suit::Hearts, r.center(), std::min(r.width(), r.height()) * 0.55, mark);
}

// Turns a finished icon into its disabled look by rewriting the pixels in place. It needs a 32-bit
// image with no painter at work on it.
void Greyed(QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // Ground pixels must keep the exact mask colour, or they would no longer be recognised
            // as ground and would show as a grey square.
            if (c == IconKey) continue;
            // Squeezes the grey range 0..255 into 150..245, so the picture turns pale and loses
            // contrast: black becomes 150 and white 245. The palette's Blue has a grey value of
            // 95, giving 150 + 95 * 95 / 255 = 185 in integer arithmetic.
            const int g = 150 + qGray(c) * 95 / 255;
            img.setPixel(x, y, qRgb(g, g, g));
        }
}

// Branches test the name in turn and the first match draws. A name that matches none draws
// nothing, which leaves the caller's ground untouched. Pen and brush carry over from one shape to
// the next within a branch, so the order of the set calls matters; only branches that change the
// transform save and restore the painter.
void DrawGlyph(QPainter& p, const QString& g, QRectF b, const Ink& ink) {
    const double w = b.width(), h = b.height();
    // Maps the unit square onto the box, with (0, 0) at the top left and v growing downwards. In a
    // 16-pixel icon the box starts at 0.5 and is 14.5 wide, so at(0.5, 0.5) is (7.75, 7.75).
    auto at = [&](double u, double v) { return QPointF(b.left() + u * w, b.top() + v * h); };
    auto rect = [&](double u0, double v0, double u1, double v1) {
        return QRectF(at(u0, v0), at(u1, v1));
    };
    // Fine detail lines scale with the glyph but never use a base width under one pixel.
    const double lw = std::max(1.0, w / 16);
    if (g == "new") {
        MiniCard(p, ink, rect(0.2, 0.1, 0.75, 0.92), Red);
        p.setPen(Qt::NoPen);
        p.setBrush(Yellow);
        p.drawPath(Star(at(0.78, 0.24), w * 0.22, w * 0.09));
    } else if (g == "open") {
        Folder(p, ink, b, true);
    } else if (g == "restart") {
        p.setPen(QPen(Green, w * 0.13, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // ring runs from 60 to 350 degrees and leaves a gap at the upper right, which the arrow
        // head then points into.
        p.drawArc(rect(0.18, 0.18, 0.82, 0.82), 60 * 16, 290 * 16);
        Arrow(p, ink, at(0.42, 0.2), at(0.72, 0.2), Green, w * 0.13);
    } else if (g == "save") {
        p.setPen(ink.Line(0.9));
        p.setBrush(ink.Fill(Blue, b));
        p.drawRect(rect(0.12, 0.12, 0.88, 0.88));
        p.setBrush(Paper);
        p.drawRect(rect(0.26, 0.12, 0.74, 0.42));
        p.setBrush(Grey);
        p.drawRect(rect(0.3, 0.6, 0.7, 0.88));
    } else if (g == "exit") {
        p.setPen(ink.Line(0.9));
        p.setBrush(ink.Fill(Brown, b));
        p.drawRect(rect(0.1, 0.08, 0.5, 0.92));
        Arrow(p, ink, at(0.4, 0.5), at(0.95, 0.5), Red, w * 0.13);
    } else if (g == "undo" || g == "redo") {
        CurvedArrow(p, ink, b, g == "undo", Blue);
    } else if (g == "autoplay") {
        MiniCard(p, ink, rect(0.1, 0.15, 0.55, 0.85), Red);
        QPainterPath bolt;
        bolt.moveTo(at(0.7, 0.05));
        bolt.lineTo(at(0.5, 0.5));
        bolt.lineTo(at(0.68, 0.5));
        bolt.lineTo(at(0.55, 0.95));
        bolt.lineTo(at(0.92, 0.4));
        bolt.lineTo(at(0.74, 0.4));
        bolt.lineTo(at(0.88, 0.05));
        bolt.closeSubpath();
        p.setPen(ink.Line(0.7));
        p.setBrush(Yellow);
        p.drawPath(bolt);
    } else if (g == "stat") {
        p.setPen(ink.Line(0.8));
        const QColor bars[3] = {Red, Green, Blue};
        // Top edges, not heights: v grows downwards and the bars share a base at 0.9, so the
        // smallest value, 0.2, gives the tallest bar.
        const double tops[3] = {0.5, 0.2, 0.35};
        for (int i = 0; i < 3; ++i) {
            const QRectF r = rect(0.12 + i * 0.27, tops[i], 0.34 + i * 0.27, 0.9);
            p.setBrush(ink.Fill(bars[i], r));
            p.drawRect(r);
        }
    } else if (g == "rules") {
        p.setPen(ink.Line(0.9));
        p.setBrush(ink.Fill(QColor(120, 40, 40), b));
        p.drawRect(rect(0.15, 0.1, 0.85, 0.9));
        p.setBrush(Paper);
        p.drawRect(rect(0.28, 0.1, 0.85, 0.82));
        p.setPen(QPen(Grey, lw * 0.8));
        // Draws four lines, at 0.28, 0.43, 0.58 and 0.73. The next would be at 0.88, well past the
        // limit, so the rounding of the repeated addition cannot change the count.
        for (double v = 0.28; v < 0.75; v += 0.15)
            p.drawLine(at(0.38, v), at(0.76, v));
    } else if (g == "restore") {
        p.setPen(ink.Line(0.9));
        // The second window is drawn up and to the right of the first and covers part of it. Each
        // gets a blue strip over the top 22% of its height as a title bar.
        for (int i = 0; i < 2; ++i) {
            const QRectF r = rect(0.1 + i * 0.25, 0.35 - i * 0.25, 0.65 + i * 0.25, 0.9 - i * 0.25);
            p.setBrush(Paper);
            p.drawRect(r);
            p.setBrush(Blue);
            p.drawRect(QRectF(r.topLeft(), QSizeF(r.width(), r.height() * 0.22)));
        }
    } else if (g == "select") {
        p.setPen(QPen(Blue, w * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.38, 0.12), at(0.3, 0.88));
        p.drawLine(at(0.7, 0.12), at(0.62, 0.88));
        p.drawLine(at(0.12, 0.36), at(0.88, 0.36));
        p.drawLine(at(0.1, 0.64), at(0.86, 0.64));
    } else if (g == "bookmark") {
        QPainterPath ribbon;
        ribbon.moveTo(at(0.28, 0.08));
        ribbon.lineTo(at(0.72, 0.08));
        ribbon.lineTo(at(0.72, 0.92));
        ribbon.lineTo(at(0.5, 0.7));
        ribbon.lineTo(at(0.28, 0.92));
        ribbon.closeSubpath();
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Red, b));
        p.drawPath(ribbon);
    } else if (g == "pause") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Blue, b));
        p.drawRect(rect(0.2, 0.15, 0.42, 0.85));
        p.drawRect(rect(0.58, 0.15, 0.8, 0.85));
    } else if (g == "series") {
        // Back to front, each card a step right and down over the one before. Only the last gets a
        // heart, since the middle of the others is largely covered.
        for (int i = 0; i < 3; ++i)
            MiniCard(p, ink,
                     rect(0.08 + i * 0.16, 0.08 + i * 0.12, 0.58 + i * 0.16, 0.68 + i * 0.12),
                     i == 2 ? Red : QColor());
    } else if (g == "favorites") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Yellow, b));
        p.drawPath(Star(b.center(), w * 0.46, w * 0.19));
    } else if (g == "customize") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(QColor(220, 190, 140), b));
        p.drawEllipse(rect(0.08, 0.15, 0.92, 0.85));
        const QColor dabs[4] = {Red, Blue, Green, Yellow};
        // Odd dabs sit higher than even ones, so the row of four zigzags across the palette.
        for (int i = 0; i < 4; ++i) {
            p.setBrush(dabs[i]);
            p.drawEllipse(at(0.28 + i * 0.15, i % 2 ? 0.36 : 0.5), w * 0.07, w * 0.07);
        }
    } else if (g == "ruleswizard") {
        p.setPen(QPen(QColor(60, 40, 30), w * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.15, 0.88), at(0.6, 0.42));
        p.setPen(Qt::NoPen);
        p.setBrush(Yellow);
        p.drawPath(Star(at(0.7, 0.3), w * 0.26, w * 0.1));
    } else if (g == "cardcounter") {
        p.setPen(ink.Line(0.7));
        p.setBrush(Paper);
        p.drawRect(rect(0.08, 0.1, 0.92, 0.9));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                // The remainder test puts blue on diagonals: columns 0 and 3 in the first row, 2
                // in the second and 1 in the third, four blue cells out of twelve.
                p.setBrush((r + c) % 3 == 0 ? Blue : Red);
                p.drawRect(QRectF(at(0.16 + c * 0.19, 0.2 + r * 0.23), QSizeF(w * 0.12, h * 0.15)));
            }
    } else if (g == "web") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(QColor(60, 140, 220), b));
        p.drawEllipse(rect(0.1, 0.1, 0.9, 0.9));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(220, 240, 255), lw * 0.8));
        p.drawEllipse(rect(0.32, 0.1, 0.68, 0.9));
        p.drawLine(at(0.1, 0.5), at(0.9, 0.5));
    } else if (g == "random") {
        p.setPen(ink.Line(0.9));
        p.setBrush(ink.Fill(Paper, b));
        p.drawRoundedRect(rect(0.12, 0.12, 0.88, 0.88), w * 0.12, w * 0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(Red);
        for (auto [u, v] : {std::pair{0.32, 0.32}, {0.5, 0.5}, {0.68, 0.68}})
            p.drawEllipse(at(u, v), w * 0.07, w * 0.07);
    } else if (g == "paste") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Brown, b));
        p.drawRect(rect(0.15, 0.15, 0.75, 0.92));
        p.setBrush(Paper);
        p.drawRect(rect(0.42, 0.35, 0.9, 0.95));
        p.setBrush(Grey);
        p.drawRect(rect(0.32, 0.08, 0.58, 0.2));
    } else if (g == "arrow_right" || g == "arrow_left") {
        const bool right = g == "arrow_right";
        Arrow(p, ink, at(right ? 0.12 : 0.88, 0.5), at(right ? 0.88 : 0.12, 0.5), Green, w * 0.16);
    } else if (g == "arrow_left_all") {
        // The second arrow starts at 0.6, to the right of the first one's tip at 0.45, so the two
        // overlap and read as one double-headed arrow. The later one lies on top.
        Arrow(p, ink, at(0.95, 0.5), at(0.45, 0.5), Green, w * 0.14);
        Arrow(p, ink, at(0.6, 0.5), at(0.08, 0.5), Green, w * 0.14);
    } else if (g == "play" || g == "next") {
        QPainterPath tri;
        tri.moveTo(at(0.22, 0.15));
        // For "next" the tip is pulled back from 0.85 to 0.7 to make room for the bar at 0.72. The
        // bar reuses the pen and the gradient of the triangle.
        tri.lineTo(at(g == "next" ? 0.7 : 0.85, 0.5));
        tri.lineTo(at(0.22, 0.85));
        tri.closeSubpath();
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Green, b));
        p.drawPath(tri);
        if (g == "next") p.drawRect(rect(0.72, 0.15, 0.86, 0.85));
    } else if (g == "stop") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Red, b));
        p.drawRect(rect(0.2, 0.2, 0.8, 0.8));
    } else if (g == "info") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Blue, b));
        p.drawEllipse(rect(0.06, 0.06, 0.94, 0.94));
        p.setPen(QPen(Qt::white, w * 0.13, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at(0.5, 0.42), at(0.5, 0.78));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(at(0.5, 0.26), w * 0.08, w * 0.08);
    } else if (g == "plus") {
        p.setPen(QPen(Green, w * 0.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at(0.5, 0.15), at(0.5, 0.85));
        p.drawLine(at(0.15, 0.5), at(0.85, 0.5));
    } else if (g == "edit") {
        // The pencil is built upright around the origin, body above and tip below, and turned by
        // 45 degrees about the glyph's centre. Positive angles turn clockwise on screen, so the
        // tip ends up at the lower left. The restore keeps the turn from reaching later drawing.
        p.save();
        p.translate(b.center());
        p.rotate(45);
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Yellow, b));
        p.drawRect(QRectF(-w * 0.1, -h * 0.42, w * 0.2, h * 0.64));
        QPainterPath tip;
        tip.moveTo(-w * 0.1, h * 0.22);
        tip.lineTo(w * 0.1, h * 0.22);
        tip.lineTo(0, h * 0.42);
        tip.closeSubpath();
        p.setBrush(QColor(240, 210, 170));
        p.drawPath(tip);
        p.restore();
    } else if (g == "delete") {
        p.setPen(QPen(Red, w * 0.18, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.2, 0.2), at(0.8, 0.8));
        p.drawLine(at(0.8, 0.2), at(0.2, 0.8));
    } else if (g == "comment") {
        QPainterPath bubble;
        bubble.addRoundedRect(rect(0.06, 0.1, 0.94, 0.68), w * 0.15, w * 0.15);
        QPainterPath tail;
        tail.moveTo(at(0.25, 0.6));
        tail.lineTo(at(0.2, 0.92));
        tail.lineTo(at(0.45, 0.64));
        tail.closeSubpath();
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Yellow, b));
        // Uniting the shapes before drawing gives a single outline, with no line across the join.
        // For that the tail has to start inside the bubble: its upper corners are at 0.6 and 0.64,
        // the bubble's lower edge at 0.68.
        p.drawPath(bubble.united(tail));
    } else if (g == "sound") {
        QPainterPath speaker;
        speaker.moveTo(at(0.1, 0.38));
        speaker.lineTo(at(0.3, 0.38));
        speaker.lineTo(at(0.55, 0.15));
        speaker.lineTo(at(0.55, 0.85));
        speaker.lineTo(at(0.3, 0.62));
        speaker.lineTo(at(0.1, 0.62));
        speaker.closeSubpath();
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Grey, b));
        p.drawPath(speaker);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Blue, lw));
        // Both waves span 50 degrees either side of three o'clock, so they open to the right, away
        // from the speaker.
        p.drawArc(rect(0.45, 0.3, 0.75, 0.7), -50 * 16, 100 * 16);
        p.drawArc(rect(0.45, 0.15, 0.92, 0.85), -50 * 16, 100 * 16);
    } else if (g.startsWith("folder")) {
        // The name holds both the state and the mark. The mark is what follows the first
        // underscore, with "open" cut out: "folder_staropen" is an open folder with the mark
        // "star", and "folder_open" leaves an empty mark. An underscore between the two would stay
        // in the mark and match no branch below, so the folder would be plain.
        const bool open = g.contains("open");
        Folder(p, ink, b, open);
        // A mark on the folder tells the group apart.
        const QString mark = g.section('_', 1).remove("open");
        const QPointF m = at(0.66, 0.64);
        p.setPen(Qt::NoPen);
        if (mark == "star") {
            p.setBrush(Yellow.darker(110));
            p.drawPath(Star(m, w * 0.24, w * 0.1));
        } else if (mark == "cards") {
            MiniCard(p, ink, QRectF(m - QPointF(w * 0.16, h * 0.22), QSizeF(w * 0.32, h * 0.42)),
                     Red);
        } else if (mark == "new") {
            p.setBrush(Red);
            p.drawPath(Star(m, w * 0.22, w * 0.12));
        } else if (mark == "gear") {
            p.setBrush(Grey.darker(130));
            // An inner radius of 0.15 against an outer 0.22 gives stubby points that pass for gear
            // teeth. The dot drawn next has the colour of the open folder's front, so it looks
            // like a hole there.
            p.drawPath(Star(m, w * 0.22, w * 0.15));
            p.setBrush(QColor(250, 215, 110));
            p.drawEllipse(m, w * 0.07, w * 0.07);
        } else if (mark == "dots") {
            p.setBrush(Blue);
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(at(0.45 + i * 0.18, 0.66), w * 0.06, w * 0.06);
        } else if (mark == "check") {
            p.setPen(QPen(Green, w * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({at(0.48, 0.62), at(0.6, 0.76), at(0.86, 0.44)}));
        }
    } else if (g == "card") {
        MiniCard(p, ink, rect(0.2, 0.06, 0.8, 0.94), Red);
    } else if (g == "picture") {
        p.setPen(ink.Line(0.8));
        p.setBrush(QColor(150, 200, 250));
        p.drawRect(rect(0.08, 0.15, 0.92, 0.85));
        QPainterPath hill;
        hill.moveTo(at(0.08, 0.85));
        hill.lineTo(at(0.38, 0.45));
        hill.lineTo(at(0.6, 0.7));
        hill.lineTo(at(0.75, 0.55));
        hill.lineTo(at(0.92, 0.85));
        hill.closeSubpath();
        p.setBrush(Green);
        p.drawPath(hill);
    } else if (g == "hint") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Yellow, b));
        p.drawEllipse(rect(0.22, 0.06, 0.78, 0.66));
        p.setBrush(Grey);
        p.drawRect(rect(0.36, 0.66, 0.64, 0.9));
    } else if (g == "pile_stock") {
        // The first card is the farther one and peeps out at the upper right. The mark colour is
        // left invalid because a face-down card does not use it.
        MiniCard(p, ink, rect(0.3, 0.06, 0.86, 0.84), QColor(), true);
        MiniCard(p, ink, rect(0.16, 0.14, 0.72, 0.94), QColor(), true);
    } else if (g == "pile_waste") {
        MiniCard(p, ink, rect(0.1, 0.1, 0.6, 0.9), QColor());
        MiniCard(p, ink, rect(0.4, 0.1, 0.9, 0.9), Red);
    } else if (g == "pile_foundation") {
        MiniCard(p, ink, rect(0.18, 0.06, 0.82, 0.94), QColor());
        DrawStrokeText(p, "A", at(0.32, 0.24), h * 0.5, Red, 0.16);
    } else if (g == "pile_tableau") {
        // Each card covers the one before except for a strip 0.2 of the box high, like a fanned
        // column; the heart goes on the last card, the only one fully in view.
        for (int i = 0; i < 3; ++i)
            MiniCard(p, ink, rect(0.22, 0.04 + i * 0.2, 0.78, 0.56 + i * 0.2),
                     i == 2 ? Red : QColor());
    } else if (g == "pile_reserve") {
        p.setPen(QPen(Grey, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect(0.06, 0.1, 0.56, 0.9));
        MiniCard(p, ink, rect(0.4, 0.1, 0.94, 0.9), Red);
    } else if (g == "clock") {
        p.setPen(ink.Line(0.8));
        p.setBrush(ink.Fill(Paper, b));
        p.drawEllipse(rect(0.08, 0.08, 0.92, 0.92));
        p.setPen(QPen(Blue, w * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.5, 0.5), at(0.5, 0.22));
        p.drawLine(at(0.5, 0.5), at(0.72, 0.6));
    } else if (g == "bold") {
        // A heavy "B": a stem and two bowls, the lower one wider.
        QPainterPath letter;
        // Each moveTo starts a new open stroke, so stem and bowls are separate lines of one path
        // and the brush stays off to keep the bowls hollow. The pen is at least 2 pixels wide,
        // which keeps the letter heavy at small sizes.
        letter.moveTo(at(0.3, 0.12));
        letter.lineTo(at(0.3, 0.88));
        letter.moveTo(at(0.3, 0.12));
        letter.lineTo(at(0.52, 0.12));
        letter.cubicTo(at(0.74, 0.12), at(0.74, 0.48), at(0.52, 0.48));
        letter.lineTo(at(0.3, 0.48));
        letter.moveTo(at(0.52, 0.48));
        letter.cubicTo(at(0.8, 0.48), at(0.8, 0.88), at(0.55, 0.88));
        letter.lineTo(at(0.3, 0.88));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(20, 20, 20), std::max(2.0, w * 0.16), Qt::SolidLine, Qt::FlatCap,
                      Qt::MiterJoin));
        p.drawPath(letter);
    } else if (g == "italic") {
        // The letter leans: a shear about the glyph's centre.
        p.save();
        // Qt applies the last transform first: the centre moves to the origin, the shear acts, and
        // the centre moves back. The shear adds -0.3 * y to x, so points above the centre go right
        // and those below go left.
        p.translate(b.center());
        p.shear(-0.3, 0);
        p.translate(-b.center());
        DrawStrokeText(p, "I", at(0.42, 0.12), h * 0.76, QColor(20, 20, 20), 0.14);
        p.restore();
    } else if (g == "underline") {
        DrawStrokeText(p, "U", at(0.28, 0.08), h * 0.66, QColor(20, 20, 20), 0.14);
        p.setPen(QPen(QColor(20, 20, 20), std::max(1.0, h * 0.08), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(at(0.2, 0.88), at(0.8, 0.88));
    } else if (g.startsWith("suit_")) {
        // The suit letter is the character right after "suit_", in either case. The name must have
        // one, because at(5) does no range handling of its own.
        const char letter = g.at(5).toUpper().toLatin1();
        const Suit s = SuitFromLetter(letter);
        DrawSuit(p, s, b.center(), std::min(w, h) * 0.95,
                 IsRedSuit(s) ? QColor(200, 16, 46) : QColor(20, 20, 20));
    }
}

// Gives a code its card colour from a fixed table, so the same code has the same colour on each
// run. Codes that differ by a multiple of the table's 27 entries share one.
QColor FamilyColour(int code) {
    static const QColor colours[] = {
        {200, 40, 40},  {40, 100, 200},  {40, 150, 60},  {200, 130, 30},  {140, 60, 170},
        {30, 150, 150}, {180, 60, 110},  {90, 90, 90},   {120, 90, 40},   {60, 60, 160},
        {160, 160, 40}, {200, 80, 60},   {40, 120, 100}, {100, 40, 120},  {220, 100, 150},
        {80, 140, 200}, {150, 100, 60},  {60, 160, 90},  {170, 50, 50},   {50, 80, 130},
        {200, 160, 60}, {110, 110, 180}, {30, 110, 40},  {180, 110, 170}, {90, 150, 40},
        {210, 90, 20},  {70, 70, 70}};
    const int n = int(std::size(colours));
    // In C++ the remainder of a negative number is zero or negative. Adding n and reducing again
    // brings it into 0..n-1, so code -1 gives entry 26 instead of reading before the table.
    return colours[((code % n) + n) % n];
}

} // namespace

// The style is read at both ends: a "classic" prefix selects the flat look and a "disabled" suffix
// greys the result, so the two can be combined. An unknown glyph gives an image of pure mask
// colour.
QImage Icon(const QString& glyph, QSize size, const QString& style) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(IconKey);
    {
        // The painter lives in its own block so that it has finished with the image before Greyed
        // rewrites the pixels.
        QPainter p(&img);
        const bool classic = style.startsWith("classic");
        // Anti-aliasing would blend into the mask colour and leave a pink fringe once
        // the mask is taken out; the classic style is drawn hard-edged anyway.
        p.setRenderHint(QPainter::Antialiasing, false);
        // The box starts half a pixel in and ends one pixel short of the image's width and height,
        // for example from 0.5 to 15 in a 16-pixel icon. This leaves room for the outlines of
        // shapes that reach the edge.
        const QRectF box(0.5, 0.5, size.width() - 1.5, size.height() - 1.5);
        DrawGlyph(p, glyph, box, Ink{classic});
    }
    if (style.endsWith("disabled")) Greyed(img);
    return img;
}

// The colour and the sign both come from the code: the colour repeats every 27 codes and the sign
// every 4, so a pair first recurs after 108. Codes 0 and 800 have colours of their own. Like Icon,
// this paints without anti-aliasing on the mask colour.
QImage FamilyIcon(int code, const QString& state, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(IconKey);
    QPainter p(&img);
    const double w = size.width(), h = size.height();
    const Ink ink{false};
    const QColor c = code == 0     ? QColor(220, 170, 40)
                     : code == 800 ? QColor(90, 90, 110)
                                   : FamilyColour(code);
    // Two cards: a back in the family colour behind a face with the family's sign.
    p.setPen(ink.Line(0.8));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(w * 0.06, h * 0.06, w * 0.5, h * 0.7), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRoundedRect(QRectF(w * 0.34, h * 0.2, w * 0.56, h * 0.74), 1.5, 1.5);
    // The centre of the front card: 0.34 + 0.56 / 2 = 0.62 across and 0.2 + 0.74 / 2 = 0.57 down.
    // If that card moves, this point has to move with it. The signs are sized by width alone, so
    // they keep their shape in an oblong icon.
    const QPointF m(w * 0.62, h * 0.57);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Remainder 3 takes the default branch and gets a diamond. So does a negative code that is not
    // a multiple of 4, since its remainder is negative.
    switch (code % 4) {
    case 0:
        p.drawEllipse(m, w * 0.14, w * 0.14);
        break;
    case 1:
        p.drawRect(QRectF(m - QPointF(w * 0.13, w * 0.13), QSizeF(w * 0.26, w * 0.26)));
        break;
    case 2:
        p.drawPath(Star(m, w * 0.2, w * 0.09));
        break;
    default: {
        QPainterPath d;
        d.moveTo(m + QPointF(0, -w * 0.18));
        d.lineTo(m + QPointF(w * 0.14, 0));
        d.lineTo(m + QPointF(0, w * 0.18));
        d.lineTo(m + QPointF(-w * 0.14, 0));
        d.closeSubpath();
        p.drawPath(d);
    }
    }
    // The state badge in the bottom-right corner.
    if (state == "win") {
        p.setPen(QPen(QColor(20, 150, 40), w * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF(
            {QPointF(w * 0.5, h * 0.72), QPointF(w * 0.66, h * 0.88), QPointF(w * 0.94, h * 0.5)}));
    } else if (state == "nowin") {
        p.setPen(QPen(QColor(210, 30, 30), w * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.58, h * 0.6), QPointF(w * 0.9, h * 0.92));
        p.drawLine(QPointF(w * 0.9, h * 0.6), QPointF(w * 0.58, h * 0.92));
    } else if (state == "noplayed") {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QPointF(w * 0.76, h * 0.76), w * 0.17, w * 0.17);
    }
    return img;
}

// Draws a row of steps segments, of which the first level are coloured and the rest grey. A level
// of zero or less colours none, and one above steps colours the whole row. The number of steps
// must be positive, as it is a divisor.
QImage RatingGauge(int level, int steps, bool goodIsHigh, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const double gap = 2;
    // There is a gap before each segment and one after the last, hence steps + 1. With a width of
    // 62 and 5 steps, a segment is (62 - 12) / 5 = 10 wide; they start at 2, 14, 26, 38 and 50,
    // and the last ends at 60.
    const double segW = (size.width() - gap * (steps + 1)) / steps;
    for (int i = 0; i < steps; ++i) {
        const QRectF r(gap + i * (segW + gap), 2, segW, size.height() - 4);
        QColor c(210, 210, 210);
        // The colour depends on the segment's place, not on the level. With five steps and
        // goodIsHigh, t falls from 1 to 0 along the row, so the hue goes from red (0) to green
        // (0.33); otherwise it runs the other way. A single step would divide by zero, so it takes
        // t = 0, green.
        if (i < level) {
            // Green for the easy end of the scale, red for the hard end.
            const double t = steps > 1 ? double(goodIsHigh ? steps - 1 - i : i) / (steps - 1) : 0;
            c = QColor::fromHsvF((1 - t) * 0.33, 0.8, 0.85);
        }
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(c);
        // The one-pixel outline adds a pixel at the right and bottom, so the rectangle is drawn
        // one smaller to keep the gaps even.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    return img;
}

// Rank 0 stands for an empty cell: a dotted frame on white with no text, returned early so that
// RankText is not asked for it.
QImage CounterCell(int rank, bool faceUp, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offset puts the one-pixel frame exactly on the outermost pixels; on whole
    // coordinates, anti-aliasing would spread it over two rows.
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    if (rank == 0) {
        p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
        p.drawRect(r);
        return img;
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(faceUp ? QColor(255, 255, 240) : QColor(40, 90, 180));
    p.drawRect(r);
    const QString t = RankText(rank);
    const double th = size.height() * 0.6;
    // Rank 10 is narrowed to 70% to fit the cell. The same factor must go into both the measured
    // width and the drawing call, or the text would be off centre.
    const double squeeze = rank == 10 ? 0.7 : 1.0;
    const double tw = StrokeTextWidth(t) * th * squeeze;
    DrawStrokeText(p, t, QPointF((size.width() - tw) / 2, (size.height() - th) / 2), th,
                   faceUp ? QColor(20, 20, 20) : QColor(255, 255, 255), 0.15, squeeze);
    return img;
}

// Picks a picture by name, in part by exact match and in part by prefix, so one branch can serve
// several variants told apart by the rest of the name.
QImage NamedPicture(const QString& what, QSize size) {
    const double w = size.width(), h = size.height();
    // A new QImage has undefined pixels, so each branch fills it before anything else; a new
    // branch has to do the same.
    QImage img(size, QImage::Format_RGB32);
    if (what.startsWith("BMP_PAUSE")) {
        img.fill(QColor(0, 128, 0));
        QPainter p(&img);
        if (what.endsWith('1')) {
            // A big pause sign in a ring.
            p.setPen(QPen(QColor(255, 255, 255), w * 0.06));
            p.setBrush(QColor(0, 90, 0));
            p.drawEllipse(QRectF(w * 0.06, h * 0.06, w * 0.88, h * 0.88));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255));
            p.drawRect(QRectF(w * 0.33, h * 0.28, w * 0.12, h * 0.44));
            p.drawRect(QRectF(w * 0.55, h * 0.28, w * 0.12, h * 0.44));
        } else {
            // "PAUSE" in our lettering between suit signs.
            const double th = h * 0.6;
            const double tw = StrokeTextWidth("PAUSE") * th;
            DrawStrokeText(p, "PAUSE", QPointF((w - tw) / 2, (h - th) / 2), th,
                           QColor(255, 255, 255), 0.14);
            DrawSuit(p, Suit::Hearts, QPointF(h * 0.5, h / 2), h * 0.5, QColor(230, 60, 60));
            DrawSuit(p, Suit::Spades, QPointF(w - h * 0.5, h / 2), h * 0.5, QColor(255, 255, 255));
        }
        return img;
    }
    if (what == "BMP_NEWSLETTER") {
        // An envelope beside "NEWS" in our lettering, on white.
        img.fill(QColor(255, 255, 255));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The envelope is sized from the image height, and the lettering takes the width that
        // remains to its right.
        const QRectF envelope(4, h * 0.14, h * 1.3, h * 0.72);
        p.setPen(QPen(QColor(0, 90, 0), 2));
        p.setBrush(QColor(255, 250, 225));
        p.drawRect(envelope);
        p.drawPolyline(QPolygonF({envelope.topLeft(),
                                  QPointF(envelope.center().x(), envelope.center().y() + 2),
                                  envelope.topRight()}));
        DrawSuit(p, Suit::Hearts, QPointF(envelope.center().x(), envelope.bottom() - h * 0.16),
                 h * 0.22, QColor(210, 40, 40));
        const double th = h * 0.5;
        const double left = envelope.right() + 8;
        // The limit only affects placing: if the word is wider than the room, the centring offset
        // becomes zero and the text starts at left, not on top of the envelope. The letters
        // themselves are not narrowed.
        const double tw = std::min(StrokeTextWidth("NEWS") * th, w - left - 4);
        DrawStrokeText(p, "NEWS", QPointF(left + (w - left - 4 - tw) / 2, (h - th) / 2), th,
                       QColor(0, 110, 0), 0.14);
        return img;
    }
    if (what == "Panel_pk") {
        img.fill(QColor(0, 128, 0));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // A white card in a gold frame: the panel's three lines are written in black on
        // white, each wiping the rest of its width.
        p.setPen(QPen(QColor(224, 176, 48), 2));
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
        return img;
    }
    if (what.startsWith("ANIMATED_")) {
        // The card-animation preview: frames side by side, each a small table with a
        // pile on the left and one on the right; the top card moves from the left pile to
        // the right one, gliding along an arc in twelve frames or jumping in two.
        img.fill(QColor(0, 128, 0));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        CardSetStyle plain;
        const QSize card(45, 61);
        const QImage under = CardFace(plain, card, 'S', 9);
        const QImage target = CardFace(plain, card, 'C', 9);
        const QImage moving = CardFace(plain, card, 'H', 8);
        // The image width sets the number of frames, 120 pixels each: 1440 gives twelve and 240
        // gives two. Any remainder on the right stays bare table, as does an image narrower than
        // one frame.
        const int frames = static_cast<int>(w) / 120;
        const QPointF from(12, 30), to(63, 30);
        for (int f = 0; f < frames; ++f) {
            const double x0 = f * 120.0;
            p.drawImage(QPointF(x0 + from.x(), from.y() - 4), under);
            p.drawImage(QPointF(x0 + to.x(), to.y() - 4), target);
            // Runs from 0 in the first frame to 1 in the last; a lone frame shows the card already
            // moved. In frame 5 of twelve, t = 5/11, so the card is about 23 pixels along and
            // lifted by about 21.8. With two frames t is only 0 or 1, where the sine is
            // practically zero, so there is no arc.
            const double t = frames > 1 ? double(f) / (frames - 1) : 1.0;
            const double lift = std::sin(t * M_PI) * 22;
            const QPointF at(x0 + from.x() + (to.x() - from.x()) * t,
                             from.y() + 14 + (to.y() + 14 - from.y() - 14) * t - lift);
            // A card at rest casts no shadow. Testing against 1 instead of 0 also ignores the tiny
            // remainder the sine leaves at t = 1.
            if (lift > 1) p.fillRect(QRectF(at + QPointF(5, 5), card), QColor(0, 70, 0));
            p.drawImage(at, moving);
        }
        return img;
    }
    if (what.startsWith("CARD_")) {
        // Effect previews of the Customize dialog: cards on a small table.
        img.fill(QColor(0, 128, 0));
        QPainter p(&img);
        CardSetStyle plain;
        const QSize card(59, 80);
        // Both variants place the card identically, so the shadow is the only difference between
        // the two previews. It is painted first so that the card covers most of it.
        if (what == "CARD_WITH_SHADOW" || what == "CARD_WITHOUT_SHADOW") {
            const QPointF at(w * 0.25, h * 0.12);
            if (what == "CARD_WITH_SHADOW")
                p.fillRect(QRectF(at + QPointF(7, 7), card), QColor(0, 70, 0));
            p.drawImage(at, CardFace(plain, card, 'H', 7));
        } else {
            const bool irregular = what.endsWith("YES");
            // Three piles of three cards, drawn from the top down so that each lower card overlaps
            // the one above and leaves a 16-pixel strip in view. The rank 3 + pile + i * 3 runs
            // from 3 to 11 without repeats.
            for (int pile = 0; pile < 3; ++pile)
                for (int i = 0; i < 3; ++i) {
                    const int jitter = irregular ? ((pile * 7 + i * 5) % 5) - 2 : 0;
                    p.drawImage(
                        QPointF(6 + pile * 38 + jitter, 6 + i * 16),
                        CardFace(plain, QSize(35, 48), "HSDC"[(pile + i) % 4], 3 + pile + i * 3)
                            .scaled(35, 48));
                }
        }
        return img;
    }
    // An unknown name gives a plain image in the mask colour, not a null one.
    img.fill(IconKey);
    return img;
}

// Draws a mouse pointer on a transparent ground, where anti-aliased edges do no harm because
// nothing is keyed out by colour. A name starting with "arrow" gives the arrow, one starting with
// "left" the left hand, and any other the right hand.
QImage Pointer(const QString& shape, bool dragging, QSize size) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Shapes are laid out on a 32-unit grid and s is the size of one unit in pixels. It comes from
    // the width alone, so the image is expected to be square.
    const double s = size.width() / 32.0;
    QPoint hot(1, 1);
    // A name ending in 2 selects the yellow variant of the same shape.
    const QColor fill = shape.endsWith('2') ? QColor(255, 230, 120) : QColor(255, 255, 255);
    QPen outline(QColor(0, 0, 0), 1.2 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (shape.startsWith("arrow")) {
        QPainterPath arrow;
        arrow.moveTo(1 * s, 1 * s);
        arrow.lineTo(1 * s, 22 * s);
        arrow.lineTo(6.5 * s, 17 * s);
        arrow.lineTo(10.5 * s, 26 * s);
        arrow.lineTo(14 * s, 24.5 * s);
        arrow.lineTo(10 * s, 16 * s);
        arrow.lineTo(17 * s, 16 * s);
        arrow.closeSubpath();
        p.setPen(outline);
        p.setBrush(fill);
        p.drawPath(arrow);
        hot = QPoint(1, 1);
    } else {
        // A pointing hand; the left hand is the right one mirrored.
        const bool left = shape.startsWith("left");
        // Together the two calls map x to width - x, so the path below is written once, for the
        // right hand.
        if (left) {
            p.translate(size.width(), 0);
            p.scale(-1, 1);
        }
        QPainterPath hand;
        hand.addRoundedRect(QRectF(8 * s, 1 * s, 5 * s, 16 * s), 2.5 * s, 2.5 * s); // finger
        for (int i = 0; i < 3; ++i)
            hand.addRoundedRect(QRectF((13 + i * 4.2) * s, (9 + i * 0.8) * s, 4.4 * s, 10 * s),
                                2.2 * s, 2.2 * s);
        hand.addRoundedRect(QRectF(7 * s, 13 * s, 20 * s, 14 * s), 5 * s, 5 * s); // palm
        QPainterPath thumb;
        thumb.addRoundedRect(QRectF(2 * s, 14 * s, 9 * s, 4.5 * s), 2.2 * s, 2.2 * s);
        hand = hand.united(thumb.translated(0, 0));
        p.setPen(outline);
        p.setBrush(fill);
        p.drawPath(hand.simplified());
        // The hot spot is the fingertip: the finger spans 8 to 13 units, so its middle is at 10.5.
        // It is in image pixels, which the painter's mirroring does not touch, so the left hand
        // needs its own sum. At 32 pixels the right hand gives (10, 1) and the left 31 - 10 = 21,
        // also at 1.
        hot = QPoint(left ? size.width() - 1 - int(10.5 * s) : int(10.5 * s), int(1 * s));
    }
    if (dragging) {
        // While a card is carried, a small card rides under the pointer.
        p.resetTransform();
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.setBrush(QColor(255, 255, 255));
        const QRectF card(18 * s, 18 * s, 11 * s, 13 * s);
        p.drawRoundedRect(card, 1.5 * s, 1.5 * s);
        DrawSuit(p, Suit::Hearts, card.center(), 7 * s, QColor(200, 16, 46));
    }
    // Setting text changes the image object, so the painter has to let go of it first.
    p.end();
    // The hot spot travels with the picture as a text entry of the form "x,y", for example "21,1",
    // so the key and the format must stay in step with whatever reads them.
    img.setText("HotSpot", QString("%1,%2").arg(hot.x()).arg(hot.y()));
    return img;
}

} // namespace kel::art
