#include "render/table_painter.h"

#include "core/globals.h"
#include "render/card_painting.h"
#include "render/game_setup.h"
#include "render/table_background.h"
#include "render/table_surfaces.h"
#include "render/winning_animations.h"

namespace kel {

void TablePainter::SetupGame() {
    kel::SetupGame();
}

void TablePainter::PrepareTableBackground(PaintCanvas canvas) {
    kel::PrepareTableBackground(CanvasImage(canvas));
}

void TablePainter::DrawCardBack(int x, int y, int height, int flag, PaintCanvas canvas) {
    kel::DrawCardBack(x, y, height, CanvasImage(canvas), flag != 0);
}

void TablePainter::DrawCardFace(int card, int x, int y, bool onDepthEdge, PaintCanvas canvas,
                                int pileIndex, int pileKind) {
    kel::DrawCardFace(card, x, y, pileKind, pileIndex, CanvasImage(canvas), onDepthEdge);
}

void TablePainter::BlitBackground(PaintCanvas canvas) {
    kel::BlitBackground(CanvasImage(canvas));
}

void TablePainter::FlipTableToScreen() {
    kel::FlipTableToScreen();
}

void TablePainter::RestoreBackgroundRect(int left, int top, int right, int bottom) {
    RestoreBackgroundCornersOnTable(left, top, right, bottom);
}

void TablePainter::CopyBackgroundToBackBuffer(int left, int top, int right, int bottom) {
    kel::CopyBackgroundToBackBuffer(left, top, right, bottom);
}

void TablePainter::RedrawTableauColumn(int index) {
    RestoreTableauBaseCorners(index);
}

void TablePainter::PlayWinningAnimation(int /*mode*/, int /*flag*/) {
    kel::PlayWinningAnimation(std::string(), 0);
}

} // namespace kel
