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

    // ---- drag image, card flight, selections (drag_image.h, card_flight.h, selections.h) ----
    void DrawDraggedCards(int x, int y, int final, int show) override;
    void RedrawDragShadow() override;
    void CopyCardAreaToWindow(int x, int y) override;
    void DrawFaceOnDragImage(int bitmapIndex, int y, int width, int height) override;
    void DrawBackOnDragImage(int y, int width, int height) override;
    void AnimateCardFlight(int card, int fromX, int fromY, int toX, int toY, int final, int fast,
                           int shadowDrop, int compose) override;
    void SetDemoFlightPace(bool on) override;
    void RedrawSelectedCards(PaintCanvas canvas, bool onWindow) override;
    void InvertCardSelection(PaintCanvas canvas, bool onWindow, int left, int top, int right,
                             int bottom) override;
    void InvertCardRectWithCorners(int left, int top, int right, int bottom) override;
    void MarkSelectedCards() override;
    void UnmarkSelectedCards() override;
    void DrawFoundationHighlights(int index) override;

    // ---- row tableaus of layout kinds 8 and 9 (row_tableaus.h) ----
    int FannedCardX(int cellIndex, int row) override;
    void FannedRowCardAt(int& x, int& y, int& card, int position, int row) override;
    bool FindCardInFannedRow(int row, int card, int& x, int& y) override;

    // ---- piles, markers and depth (pile_painting.h, pile_markers.h) ----
    void DrawPile(const std::string& pileName, int pileIndex, PaintCanvas canvas) override;
    void RedrawPileByName(const std::string& pileName, int x, int y, PaintCanvas canvas,
                          int flag) override;
    void RedrawPileAfterMove(const std::string& lineNow, const std::string& lineBefore, int x,
                             PaintCanvas canvas, const std::string& pileName) override;
    void DrawEmptyPileMarker(int kind, int x, int y, PaintCanvas canvas, int pileIndex) override;
    // Without force and on the canvas only, as the move code asks for it.
    void ShiftPileForDepth(PaintCanvas canvas, int kind, int index, int lineLength) override;

    // ---- the whole table and the sum captions (paint_table.h, addition_captions.h) ----
    void PaintTable(PaintCanvas canvas, bool animated) override;
    void DrawSumScoreOverlay() override;
    void DrawStockCountOverlay() override;
    void DrawBuildDirection() override;

    // ---- the special games' captions (game_overlays.h) ----
    void DrawPokerPanelText(PaintCanvas canvas, const std::string& name, const std::string& points,
                            const std::string& total, const std::string& caption) override;
    void DrawFoundationHint(int foundationIndex, int y, const std::string& text) override;
    void DrawCribbageTotals(const std::array<int, 4>& rows,
                            const std::array<int, 4>& columns) override;
    void DrawJokerValueBox(int foundationIndex, int y, int suit, int value) override;

    // ---- the tutor's hint arrow (tutor_arrow.h) ----
    void DrawTutorArrow(bool solid, int fromX, int fromY, int toX, int toY) override;

    // ---- the celebration of a won game (winning_animations.h) ----
    // The preferences choose the animation and its time; the arguments are not used.
    void PlayWinningAnimation(int mode, int flag) override;
};

} // namespace kel
