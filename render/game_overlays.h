// The captions the special games draw over their table: the poker panel and the rank
// hints of the stepped foundations, the cribbage captions and totals, pile numbers,
// completed piles, the suit marks of the foundations, the joker's value, the suit
// selector, the arrow and the partial score. Each goes on the window and on the back
// buffer, so the next flip keeps it.
#pragma once

#include <array>
#include <string>

#include "core/painter_service.h"

namespace kel {

// The poker panel bitmap centred on the waste's column and tableau pile 11's row; sets
// the panel words of the game object (PokerPanelX -1 when the picture is missing).
void DrawPokerPanel(PaintCanvas canvas);
// The three lines of the poker panel.
void DrawPokerPanelLines(PaintCanvas canvas, const std::string& name, const std::string& points,
                         const std::string& total, const std::string& caption);
// The rank hint over foundation index in a box 21 pixels wide at y; empty: erased.
void DrawFoundationHintBox(int foundationIndex, int y, const std::string& text);
// The hand totals of the cribbage square right of its rows and below its columns.
void DrawCribbageTotals(const std::array<int, 4>& rows, const std::array<int, 4>& columns);
// A 24-pixel box with the number centred.
void DrawValueBox(int x, int y, int value);
// "Crib", "Hand" and "Starter" left of their piles (code 76).
void DrawCribbageCaptions(PaintCanvas canvas);
// The number of every tableau pile over it (kind 4); code 56 adds "13" over the reserve.
void DrawPileNumbers(int pileKind);
// "Completed" over every pile of thirteen cards, the card count over the others.
void DrawCompletedOverlay();
// The rank and suit a foundation has to end on, over it (-1: every foundation).
void DrawSuitOverlay(int foundationIndex);
// The value the joker stands for over foundation index, or the box erased (value
// outside 1..13).
void DrawJokerValueBox(int foundationIndex, int y, int suit, int value);
// Where the joker box puts its parts: the text's width, the suit picture's left edge
// (from the box's left) and the box's width, the same for every value, so that erasing
// one value's box takes the widest away.
struct JokerBoxLayout {
    int textWidth = 0;
    int pictureLeft = 0;
    int boxWidth = 0;
};
JokerBoxLayout JokerBoxLayoutFor(int value);
// "Suit " and the suit's picture over foundations 3 and 4 (code 65).
void DrawSuitSelector(PaintCanvas canvas, int suit);
// A white arrow from (x1, y) to (x2, y) with its head at x2.
void DrawArrow(int x1, int y, int x2, int fourth);
// The partial score of the nine-count game and the hint to click on the discard.
void DrawPartialScore(const std::string& cards);

// The captions the move executor redraws after a move (codes 42 and 68) join its hooks.
void InstallGameOverlayMoveHooks();

} // namespace kel
