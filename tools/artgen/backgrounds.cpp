// Table backgrounds from the recipes of backgrounds.txt. Tiles wrap seamlessly: every
// noise and pattern repeats with the tile's own width and height.
#include "backgrounds.h"
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kel::art {

namespace {

// Value noise on a lattice that repeats every `period` cells, smooth between cells.
class TileNoise {
public:
    TileNoise(int period, quint32 seed) : period_(std::max(1, period)) {
        QRandomGenerator rng(seed);
        values_.resize(period_ * period_);
        for (double& v : values_)
            v = rng.generateDouble();
    }
    // u, v in 0..1 over the tile.
    double At(double u, double v) const {
        const double x = u * period_, y = v * period_;
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = Smooth(x - x0), fy = Smooth(y - y0);
        const double a = Cell(x0, y0), b = Cell(x0 + 1, y0);
        const double c = Cell(x0, y0 + 1), d = Cell(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }

private:
    static double Smooth(double t) { return t * t * (3 - 2 * t); }
    double Cell(int x, int y) const {
        x = ((x % period_) + period_) % period_;
        y = ((y % period_) + period_) % period_;
        return values_[y * period_ + x];
    }
    int period_;
    std::vector<double> values_;
};

// Fractal sum of octaves, 0..1.
class Turbulence {
public:
    Turbulence(int basePeriod, int octaves, quint32 seed) {
        for (int i = 0; i < octaves; ++i)
            layers_.emplace_back(basePeriod << i, seed + 977 * i);
    }
    double At(double u, double v) const {
        double sum = 0, weight = 0, amp = 1;
        for (const TileNoise& n : layers_) {
            sum += n.At(u, v) * amp;
            weight += amp;
            amp *= 0.5;
        }
        return sum / weight;
    }

private:
    std::vector<TileNoise> layers_;
};

QColor Mix(const QColor& a, const QColor& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Three-colour ramp: c1 at 0, c2 at 0.5, c3 at 1.
QColor Ramp(const QColor& c1, const QColor& c2, const QColor& c3, double t) {
    return t < 0.5 ? Mix(c1, c2, t * 2) : Mix(c2, c3, (t - 0.5) * 2);
}

template <typename F> void PerPixel(QImage& img, F colourAt) {
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = colourAt(double(x) / w, double(y) / h).rgb();
    }
}

} // namespace

QImage Background(const BackgroundRecipe& r, QSize size) {
    QImage img(size, QImage::Format_RGB32);
    const QColor c1 = r.Colour("c1", QColor(0, 100, 0));
    const QColor c2 = r.Colour("c2", c1.lighter(130));
    const QColor c3 = r.Colour("c3", c2.lighter(130));
    const int scale = int(r.Number("scale", 4));
    const quint32 seed = quint32(r.Number("seed", 1));
    const double w = size.width(), h = size.height();
    const QString kind = r.kind;
    if (kind == "plasma") {
        // Soft interference bands: two waves across the tile bent by the noise, so the
        // colours flow into each other without hard edges.
        const Turbulence t(scale, 4, seed);
        const Turbulence bend(scale, 3, seed + 31);
        PerPixel(img, [&](double u, double v) {
            const double n = t.At(u, v), b = bend.At(u, v);
            const double wave = 0.5 + 0.25 * std::sin(2 * M_PI * (u + v) + n * 9) +
                                0.25 * std::sin(2 * M_PI * (u - 2 * v) + b * 7);
            return Ramp(c1, c2, c3, 0.1 + wave * 0.8);
        });
    } else if (kind == "fractal") {
        // Noise looked up through noise (domain warping): curling filaments, lit along
        // their ridges.
        const Turbulence t(scale, 6, seed);
        const Turbulence warpX(scale, 4, seed + 101);
        const Turbulence warpY(scale, 4, seed + 202);
        PerPixel(img, [&](double u, double v) {
            const double qx = warpX.At(u, v), qy = warpY.At(u, v);
            const double n = t.At(u + 1.6 * qx, v + 1.6 * qy);
            const double ridge = 1 - std::abs(std::sin(2 * M_PI * n * 3));
            return Ramp(
                c1, c2, c3,
                std::clamp(0.15 + 0.55 * (n - 0.2) * 2 + 0.35 * std::pow(ridge, 6), 0.0, 1.0));
        });
    } else if (kind == "clouds" || kind == "stone") {
        const Turbulence t(scale, kind == "stone" ? 5 : 4, seed);
        PerPixel(img, [&](double u, double v) {
            double n = t.At(u, v);
            if (kind == "stone") n = std::pow(n, 1.3);
            return Ramp(c1, c2, c3, (n - 0.25) * 2);
        });
    } else if (kind == "marble") {
        const Turbulence t(scale, 4, seed);
        PerPixel(img, [&](double u, double v) {
            const double vein = std::abs(std::sin(2 * M_PI * (u + v) + t.At(u, v) * 9));
            return Ramp(c3, c2, c1, std::pow(vein, 0.35));
        });
    } else if (kind == "wood") {
        const Turbulence t(scale, 3, seed);
        const TileNoise fine(32, seed + 5);
        PerPixel(img, [&](double u, double v) {
            // Grain running along the tile's height, wrapping in both directions.
            const double rings = std::sin(2 * M_PI * (u * 6 + t.At(u, v) * 2.5));
            return Ramp(c1, c2, c3, 0.5 + rings * 0.35 + (fine.At(u, v) - 0.5) * 0.3);
        });
    } else if (kind == "metal") {
        const TileNoise streak(int(w), seed);
        const Turbulence t(scale, 3, seed + 1);
        PerPixel(img, [&](double u, double v) {
            return Ramp(c1, c2, c3, streak.At(0.0, v) * 0.5 + t.At(u, v) * 0.5);
        });
    } else if (kind == "weave") {
        const Turbulence t(scale * 2, 2, seed);
        const int cells = int(r.Number("cells", 8));
        PerPixel(img, [&](double u, double v) {
            const int cx = int(u * cells * 2), cy = int(v * cells * 2);
            const bool over = (cx / 2 + cy / 2) % 2 == 0;
            const double f = over ? std::sin(M_PI * std::fmod(u * cells * 2, 1.0))
                                  : std::sin(M_PI * std::fmod(v * cells * 2, 1.0));
            return Ramp(c1, c2, c3, f * 0.8 + t.At(u, v) * 0.3);
        });
    } else {
        // Drawn patterns on a plain or lightly mottled ground.
        const Turbulence t(scale, 3, seed);
        PerPixel(img, [&](double u, double v) { return Mix(c1, c2, (t.At(u, v) - 0.3) * 0.6); });
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const int n = int(r.Number("count", 4));
        const double cw = w / n, chh = h / n;
        const double lw = std::max(1.0, r.Number("line", 2));
        // Draws a shape at a point and at its wrapped copies so edges join up.
        auto wrapped = [&](auto draw) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    p.save();
                    p.translate(dx * w, dy * h);
                    draw();
                    p.restore();
                }
        };
        if (kind == "bricks") {
            p.setPen(QPen(c3, lw));
            for (int row = 0; row < n; ++row) {
                p.drawLine(QPointF(0, row * chh), QPointF(w, row * chh));
                for (int col = 0; col < n / 2; ++col) {
                    const double x = col * cw * 2 + (row % 2 ? cw : 0);
                    p.drawLine(QPointF(x, row * chh), QPointF(x, (row + 1) * chh));
                }
            }
        } else if (kind == "parquet") {
            p.setPen(QPen(c3, lw));
            for (int row = 0; row < n; ++row)
                for (int col = 0; col < n; ++col) {
                    const QRectF cell(col * cw, row * chh, cw, chh);
                    p.drawRect(cell);
                    const bool across = (row + col) % 2 == 0;
                    for (int k = 1; k < 3; ++k) {
                        if (across)
                            p.drawLine(QPointF(cell.left(), cell.top() + k * chh / 3),
                                       QPointF(cell.right(), cell.top() + k * chh / 3));
                        else
                            p.drawLine(QPointF(cell.left() + k * cw / 3, cell.top()),
                                       QPointF(cell.left() + k * cw / 3, cell.bottom()));
                    }
                }
        } else if (kind == "checks") {
            p.setPen(Qt::NoPen);
            QColor check = c3;
            check.setAlpha(120);
            p.setBrush(check);
            for (int row = 0; row < n; ++row)
                for (int col = 0; col < n; ++col)
                    if ((row + col) % 2 == 0) p.drawRect(QRectF(col * cw, row * chh, cw, chh));
        } else if (kind == "stripes") {
            p.setPen(QPen(c3, lw));
            for (int i = -n; i < 2 * n; ++i)
                p.drawLine(QPointF(i * cw, 0), QPointF(i * cw + w, h));
        } else if (kind == "zigzag") {
            p.setPen(QPen(c3, lw, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            for (int row = 0; row <= n; ++row) {
                QPolygonF zig;
                for (int col = 0; col <= n * 2; ++col)
                    zig << QPointF(col * cw / 2, row * chh + (col % 2 ? chh / 3 : 0));
                p.drawPolyline(zig);
            }
        } else if (kind == "labyrinth") {
            QRandomGenerator rng(seed);
            p.setPen(QPen(c3, lw, Qt::SolidLine, Qt::SquareCap));
            for (int row = 0; row < n; ++row)
                for (int col = 0; col < n; ++col) {
                    const QPointF a(col * cw, row * chh);
                    if (rng.bounded(2))
                        p.drawLine(a, a + QPointF(cw, chh));
                    else
                        p.drawLine(a + QPointF(cw, 0), a + QPointF(0, chh));
                }
        } else if (kind == "bubbles" || kind == "spheres" || kind == "stars" || kind == "letters" ||
                   kind == "dots") {
            QRandomGenerator rng(seed);
            const int count = n * n;
            for (int i = 0; i < count; ++i) {
                const QPointF at(rng.bounded(w), rng.bounded(h));
                const double rad = (0.3 + rng.generateDouble() * 0.7) * cw * 0.3;
                wrapped([&] {
                    if (kind == "bubbles") {
                        p.setPen(QPen(c3, lw));
                        p.setBrush(QColor(255, 255, 255, 30));
                        p.drawEllipse(at, rad, rad);
                        p.setPen(Qt::NoPen);
                        p.setBrush(QColor(255, 255, 255, 120));
                        p.drawEllipse(at + QPointF(-rad * 0.4, -rad * 0.4), rad * 0.2, rad * 0.2);
                    } else if (kind == "spheres") {
                        QRadialGradient g(at + QPointF(-rad * 0.3, -rad * 0.3), rad * 1.2);
                        g.setColorAt(0, c3.lighter(160));
                        g.setColorAt(1, c3.darker(150));
                        p.setPen(Qt::NoPen);
                        p.setBrush(g);
                        p.drawEllipse(at, rad, rad);
                    } else if (kind == "stars") {
                        p.setPen(Qt::NoPen);
                        p.setBrush(i % 7 == 0 ? c3 : c3.darker(140));
                        const double sr = i % 7 == 0 ? 1.8 : 0.8;
                        p.drawEllipse(at, sr, sr);
                    } else if (kind == "dots") {
                        p.setPen(Qt::NoPen);
                        p.setBrush(c3);
                        p.drawEllipse(at, lw, lw);
                    } else { // letters: capitals strewn at slants, as from a type case
                        const QString letter(QChar('A' + int(i * 7 % 26)));
                        const double height = rad * 1.6;
                        p.save();
                        p.translate(at);
                        p.rotate((i * 37) % 60 - 30);
                        QColor ink = c3;
                        ink.setAlpha(110 + (i * 53) % 120);
                        DrawStrokeText(p, letter, QPointF(-height * 0.3, -height / 2), height, ink,
                                       0.12);
                        p.restore();
                    }
                });
            }
        } else if (kind == "waves") {
            p.setPen(QPen(c3, lw));
            p.setBrush(Qt::NoBrush);
            for (int row = 0; row <= n; ++row) {
                QPainterPath wave;
                const double y = row * chh;
                wave.moveTo(0, y);
                for (int col = 0; col < n; ++col)
                    wave.cubicTo(col * cw + cw / 3, y - chh / 3, col * cw + 2 * cw / 3, y + chh / 3,
                                 (col + 1) * cw, y);
                p.drawPath(wave);
            }
        } else if (kind == "scene") {
            // A full picture (not tiled): sky, sun and rolling hills.
            QLinearGradient sky(0, 0, 0, h);
            sky.setColorAt(0, c1);
            sky.setColorAt(0.65, c2);
            p.fillRect(QRectF(0, 0, w, h), sky);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 180));
            p.drawEllipse(QPointF(w * 0.78, h * 0.22), h * 0.08, h * 0.08);
            for (int layer = 0; layer < 3; ++layer) {
                QPainterPath hill;
                const double base = h * (0.62 + layer * 0.12);
                hill.moveTo(0, base);
                for (int k = 0; k < 4; ++k)
                    hill.cubicTo(w * (k + 0.3) / 4, base - h * 0.08 * ((k + layer) % 2 ? 1 : -0.5),
                                 w * (k + 0.7) / 4, base + h * 0.05, w * (k + 1) / 4, base);
                hill.lineTo(w, h);
                hill.lineTo(0, h);
                hill.closeSubpath();
                p.setBrush(Mix(c3, c3.darker(200), layer / 2.0));
                p.drawPath(hill);
            }
        }
    }
    return img;
}

} // namespace kel::art
