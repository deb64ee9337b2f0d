// The outward interface of the table layout and painting, as the engine calls it: the
// engine changes the pile lines and asks this service to show the change. The render
// subsystem installs the real painter; until then, and in tests, a null painter draws
// nothing and computes places from the layout globals.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

// The surfaces the engine asks to paint on.
enum class PaintCanvas {
    Window,     // the main window's table
    BackBuffer, // the off-screen picture of the whole table (TableBackBuffer)
};

class PainterService {
public:
    virtual ~PainterService() = default;
    // Whether anything drawn reaches a screen or a picture. A painter that draws nothing
    // (the legal-move query's) says no, so that work done only to be painted is skipped.
    virtual bool Paints() const { return true; }
    // Paints the deck's card back at (x, y), CardWidth wide and height high, with rounded
    // corners; nothing when x or y is below -9999.
    virtual void DrawCardBack(int x, int y, int height, int flag, PaintCanvas canvas) = 0;
    // The x of cell cellIndex (0-based) of the horizontally fanned tableau row.
    virtual int FannedCardX(int cellIndex, int row) = 0;
    // Rebuilds the bare table picture from the background preferences onto the canvas.
    virtual void PrepareTableBackground(PaintCanvas /*canvas*/) {}
    // Prepares the game of settings position 62 for play: its rules, card size and every
    // pile's place. The default loads the rules (GameRules cleared first) and lays the
    // piles out with the stand-in layout, so that a game plays without a window.
    virtual void SetupGame();
    // Chooses the card set and card size for the game about to be shown (a loaded game).
    virtual void SelectCardSet() {}
    // The winning animation chosen in the preferences; returns when it is over or when
    // WinAnimationPlaying was cleared by a press or key.
    virtual void PlayWinningAnimation(int /*mode*/, int /*flag*/) {}
    // Paints every pile with its markers and overlays; animated deals the cards one by one.
    virtual void PaintTable(PaintCanvas /*canvas*/, bool /*animated*/) {}
    // Draws the cards of the selection line again with their mark, on the canvas and,
    // with onWindow, on the main window too.
    virtual void RedrawSelectedCards(PaintCanvas /*canvas*/, bool /*onWindow*/) {}
    // Inverts a selected card's rectangle on the canvas (onWindow) or on the back buffer,
    // keeping its corners in the table's colours; inverting again removes the mark.
    virtual void InvertCardSelection(PaintCanvas /*canvas*/, bool /*onWindow*/, int /*left*/,
                                     int /*top*/, int /*right*/, int /*bottom*/) {}
    // The selected cards drawn marked (last selected first), or plainly again with the
    // selection line emptied.
    virtual void MarkSelectedCards() {}
    virtual void UnmarkSelectedCards() {}

    // ---- piles and cards around a drag ----
    // The top card of the named pile at its place, or its empty-pile marker.
    virtual void DrawPile(const std::string& /*pileName*/, int /*pileIndex*/,
                          PaintCanvas /*canvas*/) {}
    // The whole named pile card by card (x, y: 0, 0 or the pile's top position).
    virtual void RedrawPileByName(const std::string& /*pileName*/, int /*x*/, int /*y*/,
                                  PaintCanvas /*canvas*/, int /*flag*/) {}
    // Erases what the pile covered with lineBefore and no longer covers with lineNow, and
    // redraws what lies there.
    virtual void RedrawPileAfterMove(const std::string& /*lineNow*/,
                                     const std::string& /*lineBefore*/, int /*x*/,
                                     PaintCanvas /*canvas*/, const std::string& /*pileName*/) {}
    // Tableau pile index's column afresh, on the window and the back buffer.
    virtual void RedrawTableauColumn(int /*index*/) {}
    // The whole bare table onto the canvas.
    virtual void BlitBackground(PaintCanvas /*canvas*/) {}
    // The back buffer to the main window from the current scroll position.
    virtual void FlipTableToScreen() {}
    // The bare table under the four rounded corners of the card rectangle, on the window
    // and the back buffer.
    virtual void RestoreBackgroundRect(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
    // The bare table over a rectangle of the back buffer (back-buffer pixels, unscrolled).
    virtual void CopyBackgroundToBackBuffer(int /*left*/, int /*top*/, int /*right*/,
                                            int /*bottom*/) {}
    // kind 1 the stock (pileIndex -1), 2 the waste, 6 an empty tableau pile.
    virtual void DrawEmptyPileMarker(int /*kind*/, int /*x*/, int /*y*/, PaintCanvas /*canvas*/,
                                     int /*pileIndex*/) {}
    // The highlight mark on foundation index (-1: all).
    virtual void DrawFoundationHighlights(int /*index*/) {}
    // Recomputes the depth offset of a stock-area (kind 0) or foundation (kind 5) pile for
    // its line length and moves its stored place accordingly.
    virtual void ShiftPileForDepth(PaintCanvas /*canvas*/, int /*kind*/, int /*index*/,
                                   int /*lineLength*/) {}
    // The face of a card with rounded corners; pileKind 4 for tableau piles.
    virtual void DrawCardFace(int /*card*/, int /*x*/, int /*y*/, bool /*selected*/,
                              PaintCanvas /*canvas*/, int /*pileIndex*/, int /*pileKind*/) {}
    // Copies the face bitmapIndex (DeckLocalCard) into the drag image at (0, y).
    virtual void DrawFaceOnDragImage(int /*bitmapIndex*/, int /*y*/, int /*width*/,
                                     int /*height*/) {}
    // Copies the card back into the drag image at (0, y), for a card lifted face down.
    virtual void DrawBackOnDragImage(int /*y*/, int /*width*/, int /*height*/) {}
    // The lifted picture at (x, y); final and show 1 put it down for good on the window
    // and the back buffer.
    virtual void DrawDraggedCards(int /*x*/, int /*y*/, int /*final*/, int /*show*/) {}
    // Flies the card's picture (-1: a card back) from one place to another and returns
    // when it has arrived; the pile lines are not touched.
    virtual void AnimateCardFlight(int /*card*/, int /*fromX*/, int /*fromY*/, int /*toX*/,
                                   int /*toY*/, int /*final*/, int /*fast*/, int /*shadowDrop*/,
                                   int /*compose*/) {}
    // While on, the flights go at the pace of the tutor's demonstration (the demonstration
    // sets it for the moves it makes).
    virtual void SetDemoFlightPace(bool /*on*/) {}
    // The lifted picture drawn again at its place without its shadow, before a flight.
    virtual void RedrawDragShadow() {}
    // Inverts the card rectangle on the window and the back buffer (the point-and-click
    // mark); inverting again removes it.
    virtual void InvertCardRectWithCorners(int /*left*/, int /*top*/, int /*right*/,
                                           int /*bottom*/) {}
    // Copies the card-sized area at (x, y) from the back buffer to the window, covering a
    // card that was shown whole over the cards on it.
    virtual void CopyCardAreaToWindow(int /*x*/, int /*y*/) {}

    // The tutor's arrow on the window from (fromX, fromY) to (toX, toY), its head at the
    // end: solid, the yellow arrow itself; otherwise its dotted grey shadow.
    virtual void DrawTutorArrow(bool /*solid*/, int /*fromX*/, int /*fromY*/, int /*toX*/,
                                int /*toY*/) {}

    // The column sums of the four-row grid of the sum-of-30 game, each in its box; drawn
    // after the score of that game.
    virtual void DrawSumScoreOverlay() {}
    // The count of the moves of the game counted in blocks of twenty, in its box below the
    // waste.
    virtual void DrawStockCountOverlay() {}
    // The "Ascending" marks over the reversible columns that build up.
    virtual void DrawBuildDirection() {}

    // ---- the special games' own captions ----
    // The three lines of the poker panel, on the canvas and the back buffer; an empty name
    // or points text leaves its line alone.
    virtual void DrawPokerPanelText(PaintCanvas /*canvas*/, const std::string& /*name*/,
                                    const std::string& /*points*/, const std::string& /*total*/,
                                    const std::string& /*caption*/) {}
    // The rank hint over foundation index at y (window), in its framed box; an empty text
    // erases the box.
    virtual void DrawFoundationHint(int /*foundationIndex*/, int /*y*/,
                                    const std::string& /*text*/) {}
    // The eight hand totals of the cribbage square beside and below the grid.
    virtual void DrawCribbageTotals(const std::array<int, 4>& /*rows*/,
                                    const std::array<int, 4>& /*columns*/) {}
    // The labels over the foundations of the joker games (suit rules 72 and 75): the
    // value the first joker stands for in a box over foundation index, or the box erased
    // (value outside 1..13). suit is the picture drawn beside the value.
    virtual void DrawJokerValueBox(int /*foundationIndex*/, int /*y*/, int /*suit*/,
                                   int /*value*/) {}

    // ---- horizontally fanned rows (tableau layout kinds 8 and 9) ----
    // The place and card of the row cell at a character position of the row's line; the
    // neutral answer sets nothing.
    virtual void FannedRowCardAt(int& /*x*/, int& /*y*/, int& /*card*/, int /*position*/,
                                 int /*row*/) {}
    // The place of a card in a fanned row; false (x = -1) when it is not there.
    virtual bool FindCardInFannedRow(int /*row*/, int /*card*/, int& x, int& /*y*/) {
        x = -1;
        return false;
    }
};

PainterService& Painter();
// Installs the service (not owned); nullptr puts the null painter back.
void SetPainterService(PainterService* service);

} // namespace kel
