// Card backs, drawn from the recipes of backs.txt: a white margin round a framed
// pattern, with an optional motif in the middle.
#include "card_art.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace kel::art {

namespace {

QPainterPath StarPath(QPointF c, double outer, double inner, int points = 5) {
    QPainterPath star;
    for (int k = 0; k < points * 2; ++k) {
        const double a = -M_PI / 2 + k * M_PI / points;
        const double r = k % 2 ? inner : outer;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        k ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    return star;
}

void DrawPattern(QPainter& p, const BackRecipe& r, const QRectF& area) {
    const QColor bg = r.Colour("bg", QColor(29, 61, 143));
    const QColor fg = r.Colour("fg", QColor(255, 255, 255));
    const QColor accent = r.Colour("accent", fg);
    const double s = std::max(3.0, area.width() * r.Number("scale", 0.12));
    const double lw = std::max(1.0, area.width() / 60);
    p.fillRect(area, bg);
    const QString kind = r.kind;
    if (kind == "lattice") {
        p.setPen(QPen(fg, lw));
        for (double d = -area.height(); d < area.width() + area.height(); d += s) {
            p.drawLine(QPointF(area.left() + d, area.top()),
                       QPointF(area.left() + d + area.height(), area.bottom()));
            p.drawLine(QPointF(area.left() + d, area.bottom()),
                       QPointF(area.left() + d + area.height(), area.top()));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(accent);
        for (double y = area.top(); y <= area.bottom() + s; y += s)
            for (double x = area.left() + s / 2; x <= area.right() + s; x += s)
                p.drawEllipse(QPointF(x, y + s / 2), lw * 0.9, lw * 0.9);
    } else if (kind == "plaid") {
        QColor band = fg;
        band.setAlpha(110);
        QColor thin = accent;
        for (double x = area.left(); x < area.right(); x += s * 2) {
            p.fillRect(QRectF(x, area.top(), s * 0.8, area.height()), band);
            p.fillRect(QRectF(x + s * 1.3, area.top(), lw, area.height()), thin);
        }
        for (double y = area.top(); y < area.bottom(); y += s * 2) {
            p.fillRect(QRectF(area.left(), y, area.width(), s * 0.8), band);
            p.fillRect(QRectF(area.left(), y + s * 1.3, area.width(), lw), thin);
        }
    } else if (kind == "dots") {
        p.setPen(Qt::NoPen);
        int row = 0;
        for (double y = area.top() + s / 2; y < area.bottom() + s; y += s * 0.87, ++row)
            for (double x = area.left() + (row % 2 ? s / 2 : 0); x < area.right() + s; x += s) {
                p.setBrush((row + int(x / s)) % 5 == 0 ? accent : fg);
                p.drawEllipse(QPointF(x, y), s * 0.28, s * 0.28);
            }
    } else if (kind == "stars") {
        QLinearGradient sky(area.topLeft(), area.bottomLeft());
        sky.setColorAt(0, bg.darker(160));
        sky.setColorAt(1, bg);
        p.fillRect(area, sky);
        p.setPen(Qt::NoPen);
        int row = 0;
        for (double y = area.top() + s / 2; y < area.bottom(); y += s, ++row)
            for (double x = area.left() + (row % 2 ? s / 2 : s / 4); x < area.right(); x += s) {
                p.setBrush((row + int(x)) % 3 ? fg : accent);
                p.drawPath(StarPath(QPointF(x, y), s * 0.3, s * 0.13));
            }
    } else if (kind == "waves") {
        p.setBrush(Qt::NoBrush);
        int i = 0;
        for (double y = area.top(); y < area.bottom() + s; y += s / 2, ++i) {
            QPainterPath wave;
            wave.moveTo(area.left() - s, y);
            for (double x = area.left() - s; x < area.right() + s; x += s)
                wave.cubicTo(x + s / 3, y - s / 3, x + 2 * s / 3, y + s / 3, x + s, y);
            p.setPen(QPen(i % 3 == 2 ? accent : fg, lw * 1.3));
            p.drawPath(wave);
        }
    } else if (kind == "checker") {
        p.setPen(Qt::NoPen);
        int row = 0;
        for (double y = area.top(); y < area.bottom() + s; y += s / 2, ++row)
            for (double x = area.left() + (row % 2 ? s / 2 : 0); x < area.right() + s; x += s) {
                QPainterPath d;
                d.moveTo(x, y - s / 2);
                d.lineTo(x + s / 2, y);
                d.lineTo(x, y + s / 2);
                d.lineTo(x - s / 2, y);
                d.closeSubpath();
                p.setBrush(row % 4 < 2 ? fg : accent);
                p.drawPath(d);
            }
    } else if (kind == "rays") {
        const QPointF c = area.center();
        const double R = std::hypot(area.width(), area.height());
        p.setPen(Qt::NoPen);
        p.setBrush(fg);
        for (int i = 0; i < 24; i += 2) {
            QPainterPath ray;
            ray.moveTo(c);
            ray.lineTo(c + QPointF(std::cos(i * M_PI / 12), std::sin(i * M_PI / 12)) * R);
            ray.lineTo(c +
                       QPointF(std::cos((i + 1) * M_PI / 12), std::sin((i + 1) * M_PI / 12)) * R);
            ray.closeSubpath();
            p.drawPath(ray);
        }
    } else if (kind == "rings") {
        p.setBrush(Qt::NoBrush);
        const QPointF c = area.center();
        int i = 0;
        for (double rr = s / 2; rr < area.height(); rr += s / 2, ++i) {
            p.setPen(QPen(i % 2 ? accent : fg, lw * 1.5));
            p.drawEllipse(c, rr, rr);
        }
    } else if (kind == "landscape") {
        // A small scene: sky, far and near ground, with sea, lake, clouds or peaks.
        const QString scene = r.Text("scene", "hills");
        QLinearGradient sky(area.topLeft(), area.bottomLeft());
        sky.setColorAt(0, bg.darker(130));
        sky.setColorAt(1, bg.lighter(150));
        p.fillRect(area, sky);
        const double W = area.width(), H = area.height();
        auto pt = [&](double u, double v) {
            return QPointF(area.left() + u * W, area.top() + v * H);
        };
        p.setPen(Qt::NoPen);
        if (scene == "clouds") {
            p.setBrush(QColor(255, 255, 255, 230));
            for (auto [u, v, k] :
                 {std::tuple{0.3, 0.25, 1.0}, {0.7, 0.45, 0.8}, {0.35, 0.72, 1.1}}) {
                for (int i = -2; i <= 2; ++i)
                    p.drawEllipse(pt(u + i * 0.09 * k, v - (i == 0 ? 0.03 : 0)),
                                  W * 0.12 * k * (i == 0 ? 1.3 : 1), H * 0.06 * k);
            }
        } else {
            QPainterPath far;
            far.moveTo(pt(0, 0.62));
            if (scene == "mountains") {
                far.lineTo(pt(0.2, 0.3));
                far.lineTo(pt(0.38, 0.52));
                far.lineTo(pt(0.62, 0.22));
                far.lineTo(pt(0.85, 0.5));
                far.lineTo(pt(1, 0.38));
            } else {
                far.cubicTo(pt(0.3, 0.42), pt(0.6, 0.5), pt(1, 0.45));
            }
            far.lineTo(pt(1, 1));
            far.lineTo(pt(0, 1));
            far.closeSubpath();
            p.setBrush(fg);
            p.drawPath(far);
            if (scene == "mountains") {
                p.setBrush(QColor(250, 250, 250));
                QPainterPath snow;
                snow.moveTo(pt(0.62, 0.22));
                snow.lineTo(pt(0.55, 0.31));
                snow.lineTo(pt(0.62, 0.29));
                snow.lineTo(pt(0.69, 0.31));
                snow.closeSubpath();
                p.drawPath(snow);
            }
            if (scene == "sea" || scene == "lake") {
                p.setBrush(accent);
                p.drawRect(QRectF(pt(0, scene == "sea" ? 0.6 : 0.7), pt(1, 1)));
                p.setPen(QPen(accent.lighter(140), lw));
                for (double v = 0.75; v < 1; v += 0.08)
                    p.drawLine(pt(0.15 + v / 4, v), pt(0.45 + v / 4, v));
                p.setPen(Qt::NoPen);
            } else {
                QPainterPath near;
                near.moveTo(pt(0, 0.82));
                near.cubicTo(pt(0.35, 0.66), pt(0.7, 0.9), pt(1, 0.74));
                near.lineTo(pt(1, 1));
                near.lineTo(pt(0, 1));
                near.closeSubpath();
                p.setBrush(accent);
                p.drawPath(near);
            }
            p.setBrush(QColor(255, 236, 150));
            p.drawEllipse(pt(0.78, 0.16), W * 0.08, W * 0.08);
        }
    }
}

void DrawMotif(QPainter& p, const BackRecipe& r, const QRectF& area) {
    const QString motif = r.Text("motif", "none");
    if (motif == "none") return;
    const QColor ink = r.Colour("motifcolour", r.Colour("accent", Qt::white));
    const QColor ground = r.Colour("medallion", r.Colour("bg"));
    const QPointF c = area.center();
    const double s = area.width() * 0.36;
    p.setPen(QPen(ink, std::max(1.0, s * 0.06)));
    p.setBrush(ground);
    p.drawEllipse(c, s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    if (motif == "star") {
        p.drawPath(StarPath(c, s * 0.75, s * 0.32));
    } else if (motif == "sun") {
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            p.drawPath(
                StarPath(c + QPointF(std::cos(a), std::sin(a)) * s * 0.62, s * 0.14, s * 0.06, 3));
        }
        p.drawEllipse(c, s * 0.42, s * 0.42);
    } else if (motif == "flower" || motif == "rose") {
        const int petals = motif == "rose" ? 8 : 6;
        for (int i = 0; i < petals; ++i) {
            const double a = i * 2 * M_PI / petals;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * s * 0.42, s * 0.26, s * 0.26);
        }
        p.setBrush(r.Colour("fg", Qt::yellow));
        p.drawEllipse(c, s * 0.25, s * 0.25);
    } else if (motif == "snowflake") {
        p.setPen(QPen(ink, std::max(1.0, s * 0.1), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            const QPointF d(std::cos(i * M_PI / 3), std::sin(i * M_PI / 3));
            const QPointF e = c + d * s * 0.75;
            p.drawLine(c, e);
            const QPointF m = c + d * s * 0.45;
            const QPointF n1(std::cos(i * M_PI / 3 + 0.7), std::sin(i * M_PI / 3 + 0.7));
            const QPointF n2(std::cos(i * M_PI / 3 - 0.7), std::sin(i * M_PI / 3 - 0.7));
            p.drawLine(m, m + n1 * s * 0.22);
            p.drawLine(m, m + n2 * s * 0.22);
        }
    } else if (motif == "fish") {
        p.drawEllipse(c + QPointF(-s * 0.1, 0), s * 0.48, s * 0.28);
        QPainterPath tail;
        tail.moveTo(c + QPointF(s * 0.3, 0));
        tail.lineTo(c + QPointF(s * 0.72, -s * 0.3));
        tail.lineTo(c + QPointF(s * 0.72, s * 0.3));
        tail.closeSubpath();
        p.drawPath(tail);
        p.setBrush(ground);
        p.drawEllipse(c + QPointF(-s * 0.35, -s * 0.06), s * 0.06, s * 0.06);
    } else if (motif == "bird") {
        // An eagle from the front: spread wings ending in fingered feathers, a fanned
        // tail and a head turned to one side with its hooked beak.
        auto at = [&](double x, double y) { return c + QPointF(x * s, y * s); };
        QPainterPath eagle;
        for (int side : {-1, 1}) {
            QPainterPath wing;
            wing.moveTo(at(0.08 * side, -0.12));
            wing.cubicTo(at(0.35 * side, -0.45), at(0.6 * side, -0.42), at(0.78 * side, -0.3));
            for (int f = 0; f < 4; ++f) {
                const double y = -0.3 + f * 0.11;
                wing.lineTo(at((0.8 - f * 0.07) * side, y + 0.08));
                wing.lineTo(at((0.7 - f * 0.08) * side, y + 0.08));
            }
            wing.cubicTo(at(0.45 * side, 0.12), at(0.25 * side, 0.1), at(0.1 * side, 0.12));
            wing.closeSubpath();
            eagle = eagle.united(wing);
        }
        // United part by part: the wings of both sides run in opposite directions, so a
        // fill rule alone would punch holes where the parts overlap.
        QPainterPath body, head;
        body.addEllipse(at(0, 0.02), s * 0.16, s * 0.3);
        head.addEllipse(at(0.02, -0.38), s * 0.13, s * 0.12);
        eagle = eagle.united(body).united(head);
        QPainterPath tail;
        tail.moveTo(at(-0.1, 0.25));
        tail.lineTo(at(-0.2, 0.62));
        tail.lineTo(at(0.2, 0.62));
        tail.lineTo(at(0.1, 0.25));
        tail.closeSubpath();
        eagle = eagle.united(tail);
        p.drawPath(eagle);
        p.setBrush(QColor(240, 190, 60));
        QPainterPath beak;
        beak.moveTo(at(0.12, -0.42));
        beak.quadTo(at(0.3, -0.42), at(0.26, -0.3));
        beak.lineTo(at(0.12, -0.34));
        beak.closeSubpath();
        p.drawPath(beak);
        p.setBrush(ground);
        p.drawEllipse(at(0.06, -0.41), s * 0.03, s * 0.03);
    } else if (motif == "horseshoe") {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ink, s * 0.2, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(c.x() - s * 0.45, c.y() - s * 0.5, s * 0.9, s * 0.9), -20 * 16, 220 * 16);
    } else if (motif == "paw") {
        p.drawEllipse(c + QPointF(0, s * 0.2), s * 0.3, s * 0.25);
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(
                c + QPointF((i - 1.5) * s * 0.24, -s * 0.22 - (i == 1 || i == 2) * s * 0.12),
                s * 0.11, s * 0.13);
    } else if (motif == "flame") {
        QPainterPath f;
        f.moveTo(c + QPointF(0, -s * 0.75));
        f.cubicTo(c + QPointF(s * 0.55, -s * 0.2), c + QPointF(s * 0.5, s * 0.6),
                  c + QPointF(0, s * 0.6));
        f.cubicTo(c + QPointF(-s * 0.5, s * 0.6), c + QPointF(-s * 0.5, -s * 0.1),
                  c + QPointF(0, -s * 0.75));
        p.drawPath(f);
    } else if (motif == "penguin") {
        p.drawEllipse(c + QPointF(0, s * 0.1), s * 0.38, s * 0.55);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, s * 0.22), s * 0.24, s * 0.4);
        p.setBrush(QColor(240, 160, 40));
        p.drawEllipse(c + QPointF(0, -s * 0.18), s * 0.08, s * 0.05);
    } else if (motif == "suits") {
        DrawSuit(p, Suit::Hearts, c + QPointF(0, -s * 0.42), s * 0.42, ink);
        DrawSuit(p, Suit::Spades, c + QPointF(0, s * 0.42), s * 0.42, ink);
        DrawSuit(p, Suit::Diamonds, c + QPointF(-s * 0.42, 0), s * 0.42, ink);
        DrawSuit(p, Suit::Clubs, c + QPointF(s * 0.42, 0), s * 0.42, ink);
    }
}

} // namespace

QImage CardBack(const BackRecipe& recipe, QSize size) {
    const bool mini = size.width() <= 25;
    QImage img = BlankCard(size, Qt::white, mini ? Magenta : TableGreen);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    // A narrow margin: a face-down fan shows only the top 3 to 6 rows of each back, and
    // those must reach the pattern, or a column of backs looks like blank strips.
    const double m = mini ? 2 : std::max(2.0, std::round(w * 0.03));
    const QRectF area(m, m, w - 2 * m, h - 2 * m);
    const double radius = mini ? 1 : w * 0.045;
    QPainterPath clip;
    clip.addRoundedRect(area, radius, radius);
    p.save();
    p.setClipPath(clip);
    DrawPattern(p, recipe, area);
    if (!mini) DrawMotif(p, recipe, area);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(recipe.Colour("frame", recipe.Colour("bg")).darker(130), mini ? 1 : 1.2));
    p.drawRoundedRect(area, radius, radius);
    return img;
}

} // namespace kel::art
