#include "render/special_captions.h"

#include <cstddef>
#include <string>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/special_overlays.h"
#include "render/addition_captions.h"
#include "render/table_painter.h"
#include "rules/special_predicates.h"

namespace kel {

namespace {

constexpr int CountBoxWidth = 40;
constexpr int CountBoxGap = 10;
constexpr int BlockMoves = 20;
constexpr int WideDirectionBox = 59;
constexpr int NarrowDirectionBox = 30;
constexpr int DirectionBoxRise = 19;
constexpr int FirstReversiblePile = 2;
constexpr int LastReversiblePile = 9;

} // namespace

void DrawStockCountOverlay() {
    bool atBoundary = false;
    const int count = StockStepCount(atBoundary);
    const int x = MainGame.GetStockPileX(1) + CardWidth / 2 - CountBoxWidth / 2;
    const int y = MainGame.GetStockPileY(1) + CardHeight + CountBoxGap;
    DrawCaptionBox(std::to_string(BlockMoves - count) + "/" + std::to_string(BlockMoves), x, y,
                   CountBoxWidth, OverlayTextHeight());
}

void DrawBuildDirection() {
    const bool wide = CardWidth >= WideDirectionBox;
    const int w = wide ? WideDirectionBox : NarrowDirectionBox;
    const std::string text = wide ? "Ascending" : "Asc.";
    const int h = OverlayTextHeight();
    for (int i = FirstReversiblePile; i <= LastReversiblePile; ++i) {
        const std::size_t p = static_cast<std::size_t>(i);
        const int y = TableauY[p] - MainGame.ScrollOffset - DirectionBoxRise;
        const int x = TableauX[p] + (CardWidth - w) / 2;
        if (BuildDirectionOf(i - FirstReversiblePile) == 2)
            DrawCaptionBox(text, x, y, w, h);
        else
            EraseCaptionBox(x, y, w, h);
    }
}

void TablePainter::DrawStockCountOverlay() {
    kel::DrawStockCountOverlay();
}

void TablePainter::DrawBuildDirection() {
    kel::DrawBuildDirection();
}

} // namespace kel
