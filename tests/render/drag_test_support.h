// The table of the drag, flight and selection tests: patterned back buffer and bare
// table, an offscreen window that shows the back buffer from the scroll position, small
// one-colour card faces, and the real painter installed (it composes the drag image).
#pragma once

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "paint_test_support.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"

#include <memory>

namespace kel::testing {

// A picture whose pixels tell where they came from: seed in blue, position in red/green.
inline QImage PatternImage(int w, int h, int seed) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + seed) % 256, seed));
    return image;
}

class DragTableTest : public PaintTest {
protected:
    static constexpr int Side = 300;
    static constexpr QRgb PictureColour = 0xfffa0000; // the lifted cards
    static constexpr QRgb Black = 0xff000000;

    void SetUp() override {
        PaintTest::SetUp();
        CreateTableSurfaces(Side, Side);
        TableBackground = PatternImage(Side + 30, Side + 30, 11);
        TableBackBuffer = PatternImage(Side + 30, Side + 30, 22);
        window = std::make_unique<OffscreenTableWindow>(Side, Side);
        SetMainTableWindow(window.get());
        ShowBackBuffer();
        CardWidth = 20;
        CardHeight = 30;
        for (int i = 0; i < CardBitmapCount; ++i) {
            CardBitmaps[static_cast<std::size_t>(i)] = QImage(20, 30, QImage::Format_RGB32);
            CardBitmaps[static_cast<std::size_t>(i)].fill(qRgb(250, 2 * i, 100));
        }
        CardBackBitmap = QImage(20, 30, QImage::Format_RGB32);
        CardBackBitmap.fill(qRgb(0, 0, 200));
        DragImage = QImage(20, 30, QImage::Format_RGB32);
        DragImage.fill(PictureColour);
        SetCfg(CfgCardShadows, "N");
        ShadowWidth = 0;
        LiftAt(50, 60, CardHeight);
        SetPainterService(&painter);
    }
    void TearDown() override {
        SetPainterService(nullptr);
        SetMainTableWindow(nullptr);
        PaintTest::TearDown();
    }

    // The window shows the back buffer from the scroll position, as after a flip.
    void ShowBackBuffer() {
        CopyImageRect(Window(), 0, 0, TableBackBuffer, QRect(0, shell.scroll, Side, Side));
    }

    // Cards of that height were lifted from (x, y): the picture was last drawn there.
    void LiftAt(int x, int y, int height) {
        DragHeight = height;
        DragRect = {x, y, x + CardWidth, y + height};
        DragBitmapRect = {0, 0, CardWidth, height};
        MainGame.DragStartX = static_cast<std::int16_t>(x);
        MainGame.DragStartY = static_cast<std::int16_t>(y);
    }

    void ShadowsOn() {
        SetCfg(CfgCardShadows, "Y");
        ShadowWidth = 9;
    }

    // Window pixels that differ from the back buffer under them, except inside the
    // rectangles given.
    int WindowDifferences(std::initializer_list<QRect> except = {}) {
        int differences = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                bool skip = false;
                for (const QRect& r : except)
                    skip = skip || r.contains(x, y);
                if (!skip && Px(Window(), x, y) != Px(TableBackBuffer, x, y + shell.scroll))
                    ++differences;
            }
        return differences;
    }

    QImage& Window() { return window->Canvas(); }

    std::unique_ptr<OffscreenTableWindow> window;
    TablePainter painter;
};

} // namespace kel::testing
