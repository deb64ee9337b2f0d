// The serpent player: a player for the win figures of Serpent of the Nile, where a serpent
// of top cards, each a grid neighbour of the one before and a rank next to it, is chosen
// by clicks from the first column of the rows of seven to the last and leaves the table.
// The press and search players try runs of a few presses and find no serpent. This player
// keeps its own small model of the table (the piles' cards, the waste, the stock's count)
// and searches it: every serpent the top cards allow, and the gather-and-deal-back of the
// middle columns on a click of the empty stock where the game has one, with the positions
// that discard the most cards looked past first. Since every serpent takes one card of
// the first column and one of the last, a position in which these two columns hold
// different counts, or the rest too few cards to link them, is lost, and the search says
// so at once. It knows only the cards it has seen: a card it has not seen is in its model
// a card that links with none. It makes the line to a win, or else to the best position it
// found, one serpent at a time through the table input; the table it then reads is the
// truth. Every choice between equals is drawn from the deal number.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// The most positions looked past in one search.
inline constexpr long long SerpentSearchNodes = 200000;
// The most serpents of one position told apart (serpents that take the same cards are
// one).
inline constexpr int SerpentsMost = 4000;
// Where the player knows which cards it has not seen but not where they lie: the most
// orders of them searched, and the positions looked past in each.
inline constexpr int SerpentOrdersMost = 24;
inline constexpr long long SerpentOrderNodes = 30000;

// What a position is worth to the serpent player.
inline constexpr long long SerpentCardValue = 1000;    // a card discarded
inline constexpr long long SerpentChoiceValue = 10;    // a serpent the position offers
inline constexpr int SerpentChoicesCounted = 8;        // ... counted up to this many
inline constexpr long long SerpentLostValue = 1000000; // a position that cannot be won

// Whether the game on the table is one the serpent player can play: the selection of
// serpents (special game 33) on rows of seven tableau piles.
bool SerpentPlayerFits();

// Plays the game on the table to its end; a game the player does not fit is refused,
// unplayed. With a trace, tells each search and move.
PlayerDealResult PlaySerpentGame(unsigned long long seed, std::ostream* trace);

// "serpent GAME DEAL [DEAL ...] [--trace]": the serpent player plays the deals; per deal
// "DEAL won Y|N moves N stop WHY", then the totals.
int RunSerpent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
