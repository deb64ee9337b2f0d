#include "render/card_corners.h"

#include "render/globals.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

enum class Take { Nothing, Source, BackBuffer, Silver };
using CornerPlan = std::array<Take, 4>;

QRgb ReadPixel(const QImage& image, QPoint p, bool& ok) {
    ok = image.valid(p);
    return ok ? image.pixel(p) : 0;
}

void WritePixel(QImage& image, QPoint p, QRgb colour) {
    if (image.valid(p)) image.setPixel(p, colour);
}

void CopyCorners(const QImage& source, QRect sourceRect, QImage& target, int miniatureWidth,
                 QRect targetRect, const CornerPlan& plan) {
    if (target.isNull()) return;
    MakeCornerWritable(target);
    // The rectangles are window rectangles. The back buffer and the bare table hold the
    // whole table: their pixel under a window point is that point moved down by the scroll.
    const int scroll = TableScrollPosition();
    const auto holdsTable = [](const QImage& surface) {
        return IsBackBuffer(surface) || &surface == &TableBackground;
    };
    const QRect bufferRect = sourceRect.translated(0, scroll);
    if (holdsTable(target)) targetRect.translate(0, scroll);
    if (holdsTable(source)) sourceRect.translate(0, scroll);
    const bool single = targetRect.width() == miniatureWidth;
    for (int c = 0; c < 4; ++c) {
        if (plan[static_cast<std::size_t>(c)] == Take::Nothing) continue;
        const auto corner = static_cast<CardCorner>(c);
        std::array<QPoint, 3> to{};
        std::array<QPoint, 3> from{};
        const int n = CornerGroupPixels(targetRect, single, corner, to);
        const Take take = plan[static_cast<std::size_t>(c)];
        if (take == Take::Silver) {
            for (int i = 0; i < n; ++i)
                WritePixel(target, to[static_cast<std::size_t>(i)], DepthEdgeCornerColour);
            continue;
        }
        const QImage& image = take == Take::Source ? source : TableBackBuffer;
        CornerGroupPixels(take == Take::Source ? sourceRect : bufferRect, single, corner, from);
        for (int i = 0; i < n; ++i) {
            bool ok = false;
            const QRgb colour = ReadPixel(image, from[static_cast<std::size_t>(i)], ok);
            if (ok) WritePixel(target, to[static_cast<std::size_t>(i)], colour);
        }
    }
    ShowWindowRect(target, targetRect);
}

void SavePair(const QImage& surface, QRect rect, int miniatureWidth, CardCorner first,
              CardCorner second, CornerPixels& pixels) {
    rect.translate(0, ScrollShiftFor(surface));
    const bool single = rect.width() == miniatureWidth;
    std::size_t k = 0;
    for (CardCorner corner : {first, second}) {
        std::array<QPoint, 3> points{};
        const int n = CornerGroupPixels(rect, single, corner, points);
        for (int i = 0; i < 3; ++i, ++k) {
            bool ok = false;
            pixels[k] = i < n ? ReadPixel(surface, points[static_cast<std::size_t>(i)], ok) : 0;
        }
    }
}

void PutPair(QImage& surface, QRect rect, int miniatureWidth, CardCorner first, CardCorner second,
             const CornerPixels& pixels) {
    MakeCornerWritable(surface);
    rect.translate(0, ScrollShiftFor(surface));
    const bool single = rect.width() == miniatureWidth;
    std::size_t k = 0;
    for (CardCorner corner : {first, second}) {
        std::array<QPoint, 3> points{};
        const int n = CornerGroupPixels(rect, single, corner, points);
        for (int i = 0; i < 3; ++i, ++k)
            if (i < n) WritePixel(surface, points[static_cast<std::size_t>(i)], pixels[k]);
    }
}

} // namespace

int CornerGroupPixels(const QRect& rect, bool singlePixel, CardCorner corner,
                      std::array<QPoint, 3>& pixels) {
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width(); // exclusive
    const int b = rect.top() + rect.height(); // exclusive
    switch (corner) {
    case CardCorner::TopLeft:
        pixels = {QPoint(l, t), QPoint(l + 1, t), QPoint(l, t + 1)};
        break;
    case CardCorner::TopRight:
        pixels = {QPoint(r - 1, t), QPoint(r - 2, t), QPoint(r - 1, t + 1)};
        break;
    case CardCorner::BottomLeft:
        pixels = {QPoint(l, b - 1), QPoint(l + 1, b - 1), QPoint(l, b - 2)};
        break;
    case CardCorner::BottomRight:
        pixels = {QPoint(r - 1, b - 1), QPoint(r - 2, b - 1), QPoint(r - 1, b - 2)};
        break;
    }
    return singlePixel ? 1 : 3;
}

void MakeCornerWritable(QImage& picture) {
    const QImage::Format format = picture.format();
    if (picture.isNull() || format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
        format == QImage::Format_ARGB32_Premultiplied)
        return;
    picture = picture.convertToFormat(QImage::Format_RGB32);
}

void RestoreCardCorners(const QImage& source, QRect sourceRect, QImage& target, int miniatureWidth,
                        QRect targetRect) {
    CopyCorners(source, sourceRect, target, miniatureWidth, targetRect,
                {Take::Source, Take::Source, Take::Source, Take::Source});
}

void CopyTopCorners(const QImage& source, QRect sourceRect, QImage& target, int miniatureWidth,
                    QRect targetRect) {
    CopyCorners(source, sourceRect, target, miniatureWidth, targetRect,
                {Take::Source, Take::Source, Take::Nothing, Take::Nothing});
}

void CopyBottomCorners(const QImage& source, QRect sourceRect, QImage& target, int miniatureWidth,
                       QRect targetRect) {
    CopyCorners(source, sourceRect, target, miniatureWidth, targetRect,
                {Take::Nothing, Take::Nothing, Take::Source, Take::Source});
}

void CopyBottomCornersOnEdge(const QImage& source, QRect sourceRect, QImage& target,
                             int miniatureWidth, QRect targetRect) {
    CopyCorners(source, sourceRect, target, miniatureWidth, targetRect,
                {Take::Nothing, Take::Nothing, Take::Source, Take::Silver});
}

void CopyBottomRightCorner(const QImage& source, QRect sourceRect, QImage& target,
                           int miniatureWidth, QRect targetRect) {
    CopyCorners(source, sourceRect, target, miniatureWidth, targetRect,
                {Take::Nothing, Take::Nothing, Take::Nothing, Take::Source});
}

void CopyCornersRightFromBuffer(const QImage& source, QRect sourceRect, QImage& target,
                                int miniatureWidth, QRect targetRect) {
    CopyCorners(source, sourceRect, target, miniatureWidth, targetRect,
                {Take::Source, Take::BackBuffer, Take::Source, Take::BackBuffer});
}

void CopyCornersLeftFromBuffer(const QImage& source, QRect sourceRect, QImage& target,
                               int miniatureWidth, QRect targetRect) {
    CopyCorners(source, sourceRect, target, miniatureWidth, targetRect,
                {Take::BackBuffer, Take::Source, Take::BackBuffer, Take::Source});
}

void PaintCardCorners(QRgb colour, QImage& canvas, QRect rect, int miniatureWidth) {
    if (canvas.isNull()) return;
    MakeCornerWritable(canvas);
    const bool single = rect.width() == miniatureWidth;
    rect.translate(0, ScrollShiftFor(canvas));
    for (int c = 0; c < 4; ++c) {
        std::array<QPoint, 3> points{};
        const int n = CornerGroupPixels(rect, single, static_cast<CardCorner>(c), points);
        for (int i = 0; i < n; ++i)
            WritePixel(canvas, points[static_cast<std::size_t>(i)], colour);
    }
    ShowWindowRect(canvas, rect);
}

void SaveTopCorners(const QImage& surface, QRect rect, int miniatureWidth, CornerPixels& pixels) {
    SavePair(surface, rect, miniatureWidth, CardCorner::TopLeft, CardCorner::TopRight, pixels);
}

void PutTopCorners(QImage& surface, QRect rect, int miniatureWidth, const CornerPixels& pixels) {
    PutPair(surface, rect, miniatureWidth, CardCorner::TopLeft, CardCorner::TopRight, pixels);
}

void SaveBottomCorners(const QImage& surface, QRect rect, int miniatureWidth,
                       CornerPixels& pixels) {
    SavePair(surface, rect, miniatureWidth, CardCorner::BottomLeft, CardCorner::BottomRight,
             pixels);
}

void PutBottomCorners(QImage& surface, QRect rect, int miniatureWidth, const CornerPixels& pixels) {
    PutPair(surface, rect, miniatureWidth, CardCorner::BottomLeft, CardCorner::BottomRight, pixels);
}

} // namespace kel
