// The whole-table repaint: every pile of the current game in a fixed order, ending with
// the special game's overlay; at the start of a game it can deal the cards with an
// animation, each card flying from a deal source to its place while the back buffer
// receives its final picture.
#pragma once

#include <QImage>

#include <string>

#include "render/pile_painting.h"

namespace kel {

// Where the animated deal takes its cards from, first match: the stock, the waste, the
// first reserve holding at most one card, the third stock-area pile, the first
// foundation, the first tableau pile (in special games 46 and 74 a point left of the
// table).
DealSource ChooseDealSource();

// "6" when the stock holds 44 cards or more, "5" from 36, "4" from 28, "3" from 20, "2"
// from 12, "1" from 4, else "0".
std::string StockHeightLevel();

// Whether some tableau pile (or else some reserve) of the game holds cards.
bool CardsOnTable();

// Repaints every pile of the current game on the canvas; with dealAnimation the canvas
// is the window and the cards fly one by one. Nothing happens without a game in progress.
void PaintTable(QImage& canvas, bool dealAnimation);

} // namespace kel
