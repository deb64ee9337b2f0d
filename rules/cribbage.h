// The two cribbage games: the cribbage square (special code 77), sixteen cards on a 4 x 4
// grid whose rows and columns are scored as hands with the starter, and the hand-by-hand
// game (code 76), whose stock click deals a hand, and whose two cards laid away show the
// starter and score the hand and the crib.
#pragma once

#include <array>
#include <string>

#include "core/cribbage_scoring.h"
#include "core/move_mode.h"

namespace kel {

// The eight hands of the full grid with the starter: rows 1 to 4, then columns 1 to 4;
// his heels is counted in row 1 only. False while a grid pile is empty.
bool CribbageSquareHands(std::array<CribbageScores, 8>& hands);
// Code 77, once every grid pile holds a card: turns the starter, scores the square,
// shows its window and ends the game.
void ScoreCribbageSquare(MoveMode mode);

// "6" .. "0": the deals left in the stock of the hand-by-hand game.
std::string CribbageDealsRemaining();
// Clears the table of the last hand and deals the next (eight cards, or four at the end).
void CribbageDealHand();
// Turns the starter and the crib and scores both into the score panel and the score.
void CribbageShowHand(MoveMode mode);
// The click on the stock: hides the score panel and, once two cards are laid away, deals
// the next hand (or shows the last one and ends the game).
void CribbageLayAwayPrompt(MoveMode mode);

} // namespace kel
