// The real painter of the table behind the engine's painter service: it draws on the
// back buffer and on the installed table window (table_window.h). Its methods are
// defined beside the routines they serve, one source file per concern (the cards and
// corners, the background, the game setup here; the piles, markers, drags and flights
// in their own files).
#pragma once

#include "core/painter_service.h"

namespace kel {

class TablePainter : public PainterService {
public:
    // ---- game setup (game_setup.h) ----
    void SetupGame() override;

    // ---- background (table_background.h) ----
    void PrepareTableBackground(PaintCanvas canvas) override;

    // ---- cards, corners and the surfaces (card_painting.h, table_surfaces.h) ----
    // flag non-zero: the card lies on a pile drawn with a depth edge.
    void DrawCardBack(int x, int y, int height, int flag, PaintCanvas canvas) override;
    // onDepthEdge: the card lies on a stock-area pile or foundation drawn with a depth
    // edge, so its bottom-right corner shows silver.
    void DrawCardFace(int card, int x, int y, bool onDepthEdge, PaintCanvas canvas, int pileIndex,
                      int pileKind) override;
    void BlitBackground(PaintCanvas canvas) override;
    void FlipTableToScreen() override;
    void RestoreBackgroundRect(int left, int top, int right, int bottom) override;
    void CopyBackgroundToBackBuffer(int left, int top, int right, int bottom) override;
    // The corners of the tableau pile's base card place from the bare table.
    void RedrawTableauColumn(int index) override;

    // ---- fanned rows (until their painter exists: the plain arithmetic of the places) ----
    int FannedCardX(int cellIndex, int row) override;
};

} // namespace kel
