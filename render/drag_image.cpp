#include "render/drag_image.h"

#include <algorithm>

#include "core/cfg_record.h"
#include "core/main_game.h"
#include "render/card_corners.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

QRect ToQRect(const TableRect& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The back buffer's pixels under a window rectangle, copied onto the window's picture;
// the caller has the window show them.
bool CopyBufferToWindowPicture(const QRect& windowRect) {
    if (windowRect.width() <= 0 || windowRect.height() <= 0) return false;
    CopyImageRect(CanvasImage(PaintCanvas::Window), windowRect.left(), windowRect.top(),
                  TableBackBuffer, windowRect.translated(0, TableScrollPosition()));
    return true;
}

// The same, shown at once.
void CopyBufferToWindow(const QRect& windowRect) {
    if (CopyBufferToWindowPicture(windowRect))
        ShowWindowRect(CanvasImage(PaintCanvas::Window), windowRect);
}

// The rectangles one step of a dragged picture changed on the window, shown together:
// the strips it uncovered, its new place and its shadow lie side by side, so one
// rectangle around them all costs the window one small repaint instead of one per
// piece (the window shows the picture as it is, so the few pixels the rectangle adds
// look the same). A piece far from the rest (a jump) is shown on its own.
class ShownArea {
public:
    explicit ShownArea(QImage& window) : window_(window) {}
    ~ShownArea() { ShowWindowRect(window_, bounds_); }
    ShownArea(const ShownArea&) = delete;
    ShownArea& operator=(const ShownArea&) = delete;

    void Add(const QRect& rect) {
        if (rect.isEmpty()) return;
        if (bounds_.isEmpty() || bounds_.adjusted(-1, -1, 1, 1).intersects(rect)) {
            bounds_ = bounds_.united(rect);
        } else {
            ShowWindowRect(window_, bounds_);
            bounds_ = rect;
        }
    }

private:
    QImage& window_;
    QRect bounds_;
};

// The two shadow strips around r: below it and to its right.
void ShadowStrips(const TableRect& r, QRect& below, QRect& right) {
    const int w = ShadowWidth;
    below = ToQRect({r.left + w - 1, r.bottom, r.right + w, r.bottom + w});
    right = ToQRect({r.right, r.top + w - 2, r.right + w, r.bottom + w});
}

void SetPixelChecked(QImage& canvas, int x, int y, QRgb colour) {
    if (canvas.valid(x, y)) canvas.setPixel(x, y, colour);
}

// Draws the opaque pixels of a picture whose transparent colour is already transparent.
void DrawOpaquePixels(QImage& canvas, int x, int y, const QImage& picture) {
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px) {
            const QRgb pixel = picture.pixel(px, py);
            if (qAlpha(pixel) != 0) SetPixelChecked(canvas, x + px, y + py, pixel | 0xff000000u);
        }
}

// The two pixels that darken the card's own rounded bottom-right corner.
void DarkenBottomRightCorner(QImage& canvas, const TableRect& r, int shift) {
    SetPixelChecked(canvas, r.right - 1, r.bottom - 2 + shift, qRgb(0, 0, 0));
    SetPixelChecked(canvas, r.right - 2, r.bottom - 1 + shift, qRgb(0, 0, 0));
}

bool CardShadowsOn() {
    return GetCfg(CfgCardShadows) != "N";
}

} // namespace

bool DrawDraggedCards(int x, int y, bool commit, bool fixCorners) {
    if (x == MainGame.DragStartX && y == MainGame.DragStartY) return false;
    const bool shadows = CardShadowsOn();
    const TableRect next{x, y, x + CardWidth, y + DragHeight};
    const TableRect old = DragRect;

    // The two strips of the old place that the new one leaves uncovered, by direction.
    TableRect a;
    TableRect b;
    if (x >= old.left && y >= old.top) {
        a = {old.left, old.top, old.right + 1, y};
        b = {old.left, old.top, x, old.bottom};
    } else if (x <= old.left && y >= old.top) {
        a = {old.left, old.top, old.right + 1, y};
        b = {next.right, old.top, old.right + 2, old.bottom};
    } else if (x <= old.left && y <= old.top) {
        a = {old.left, next.bottom, old.right + 1, old.bottom};
        b = {next.right, old.top, old.right + 2, old.bottom};
    } else {
        a = {old.left, next.bottom, old.right + 1, old.bottom};
        b = {old.left, old.top, x, old.bottom};
    }
    // Each strip is copied one pixel wider and higher. A jump far away would stretch a
    // strip over the table between the two places, which the window already shows
    // right; only the old place needs its pixels back.
    const QRect oldArea(old.left, old.top, old.right + 3 - old.left, old.bottom + 1 - old.top);
    const QRect stripA =
        QRect(a.left, a.top, a.right - a.left + 1, a.bottom - a.top + 1).intersected(oldArea);
    const QRect stripB =
        QRect(b.left, b.top, b.right - b.left + 1, b.bottom - b.top + 1).intersected(oldArea);
    QImage& window = CanvasImage(PaintCanvas::Window);
    ShownArea shown(window);
    if (CopyBufferToWindowPicture(stripA)) shown.Add(stripA);
    if (CopyBufferToWindowPicture(stripB)) shown.Add(stripB);

    if (shadows) {
        QRect below;
        QRect right;
        ShadowStrips(old, below, right);
        if (CopyBufferToWindowPicture(below)) shown.Add(below);
        if (CopyBufferToWindowPicture(right)) shown.Add(right);
    }

    const QRect place = ToQRect(next);
    const QRect picture(0, 0, CardWidth, DragHeight);
    if (fixCorners)
        RestoreCardCorners(TableBackBuffer, place, DragImage, MiniatureCardWidth, picture);

    CopyImageRect(window, x, y, DragImage, picture);
    shown.Add(place);
    DragRect = next;

    if (commit) {
        CopyImageRect(TableBackBuffer, x, y + TableScrollPosition(), DragImage, picture);
    } else if (shadows && !window.isNull()) {
        if (DragRect.Height() <= CardHeight)
            DrawShadowBitmaps(window, DragRect);
        else
            DrawDitheredShadow(window, DragRect);
        QRect below;
        QRect right;
        ShadowStrips(DragRect, below, right);
        shown.Add(below.united(right));
    }

    MainGame.DragStartX = static_cast<std::int16_t>(x);
    MainGame.DragStartY = static_cast<std::int16_t>(y);
    return true;
}

void DrawShadowBitmaps(QImage& canvas, const TableRect& r) {
    if (canvas.isNull()) return;
    const int shift = ScrollShiftFor(canvas);
    DrawOpaquePixels(canvas, r.right, r.top + ShadowWidth - 2 + shift, ShadowBitmap1);
    DrawOpaquePixels(canvas, r.left + ShadowWidth - 1, r.bottom + shift, ShadowBitmap2);
    DarkenBottomRightCorner(canvas, r, shift);
}

void DrawDitheredShadow(QImage& canvas, const TableRect& r) {
    if (canvas.isNull()) return;
    const int shift = ScrollShiftFor(canvas);
    const QRgb black = qRgb(0, 0, 0);
    // Right band: seven columns, the start row alternating, the last column shorter.
    for (int c = 0; c <= 6; ++c) {
        int start = r.top + 7 + (c % 2);
        if (c == 6) start += 2;
        for (int y = start; y <= r.bottom; y += 2)
            SetPixelChecked(canvas, r.right + c, y + shift, black);
    }
    // Bottom band: seven rows, the start column alternating, the last rows shorter.
    for (int row = 0; row <= 6; ++row) {
        int start = r.left + 8 + (row % 2);
        if (row == 6) start += 2;
        const int end = row >= 5 ? r.right + 4 : r.right + 6;
        for (int x = start; x <= end; x += 2)
            SetPixelChecked(canvas, x, r.bottom + row + shift, black);
    }
    DarkenBottomRightCorner(canvas, r, shift);
}

void EraseDragShadow() {
    if (ShadowWidth <= 0) return;
    QRect below;
    QRect right;
    ShadowStrips(DragRect, below, right);
    CopyBufferToWindow(below);
    CopyBufferToWindow(right);
}

void RedrawDragShadow() {
    const int lift = ShadowWidth - 2;
    DrawDraggedCards(DragRect.left - lift, DragRect.top - lift, false, true);
    GrabOffsetY += lift;
    GrabOffsetX += lift;
}

void CopyCardAreaToWindow(int x, int y) {
    CopyBufferToWindow(QRect(x, y, CardWidth, CardHeight));
}

namespace {

// Copies one card picture into the drag image at (0, y), growing the image to hold it.
void PutPictureOnDragImage(const QImage& picture, int y, int width, int height) {
    if (picture.isNull() || width <= 0 || height <= 0) return;
    const int needWidth = std::max(width, static_cast<int>(CardWidth));
    const int needHeight = std::max(y + height, DragBitmapRect.Height());
    if (DragImage.isNull() || DragImage.width() < needWidth || DragImage.height() < needHeight) {
        QImage grown(std::max(needWidth, DragImage.width()),
                     std::max(needHeight, DragImage.height()), QImage::Format_RGB32);
        grown.fill(Qt::black);
        if (!DragImage.isNull()) CopyImageRect(grown, 0, 0, DragImage, DragImage.rect());
        DragImage = grown;
    }
    // A card laid lower in a run shows the card above it through its rounded top corners,
    // as on the table; the face's own corner pixels would fly and land with the run.
    const QRect place(0, y, width, height);
    CornerPixels above{};
    if (y > 0) SaveTopCorners(DragImage, place, MiniatureCardWidth, above);
    CopyImageRect(DragImage, 0, y, picture, QRect(0, 0, width, height));
    if (y > 0) PutTopCorners(DragImage, place, MiniatureCardWidth, above);
}

} // namespace

void DrawFaceOnDragImage(int bitmapIndex, int y, int width, int height) {
    if (bitmapIndex < 0 || bitmapIndex >= CardBitmapCount) return;
    PutPictureOnDragImage(CardBitmaps[static_cast<std::size_t>(bitmapIndex)], y, width, height);
}

void DrawBackOnDragImage(int y, int width, int height) {
    PutPictureOnDragImage(CardBackBitmap, y, width, height);
}

// ---- the painter service ----

void TablePainter::DrawDraggedCards(int x, int y, int final, int show) {
    kel::DrawDraggedCards(x, y, final != 0, show != 0);
}

void TablePainter::RedrawDragShadow() {
    kel::RedrawDragShadow();
}

void TablePainter::CopyCardAreaToWindow(int x, int y) {
    kel::CopyCardAreaToWindow(x, y);
}

void TablePainter::DrawFaceOnDragImage(int bitmapIndex, int y, int width, int height) {
    kel::DrawFaceOnDragImage(bitmapIndex, y, width, height);
}

void TablePainter::DrawBackOnDragImage(int y, int width, int height) {
    kel::DrawBackOnDragImage(y, width, height);
}

} // namespace kel
