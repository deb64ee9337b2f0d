// The thieves player: a player for the win figures of Forty Thieves and its kin, the games
// whose stock turns one card at a time onto a waste, whose foundations build up in suit
// from the Ace and whose tableau piles are built down, a card at a time or in runs as the
// game has it, with no reserves (Forty Nine, Interchange). The search player finds its
// moves through the table input and looks far too little ahead for games this long; this
// player keeps its own small model of such a table (the piles as it has seen them, face
// down cards and all, the waste, the stock's count and the foundations) and looks past
// thousands of positions before each move.
//
// It knows only the cards it has seen: a move that turns a card up, and a stock click,
// end a line, judged by the position before the unseen card. It makes the line to the
// best position it found, one move at a time through the table input; the table it then
// reads is the truth and the model only chooses. Positions are judged by the cards on the
// foundations, the face-down cards left, the empty piles, the cards in order in suit, the
// cards lying on one the foundations want next, and the waste: a card the stock turns
// onto it in a single pass stays there until every card on it has been played, so a line
// that plays the waste's top card is worth more than one that buries it. Where no line
// leads to a better position it clicks the stock. Once the stock is out and every card
// in play has been seen, the search is a solver with a far larger budget. Every choice
// between equals is drawn from the deal number, so a deal always plays the same.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kel_table/table_moves.h"

namespace kel::table {

// The most positions looked past before one move, and, once every card in play has been
// seen, before the search gives up looking for a win.
inline constexpr long long ThievesMoveNodes = 20000;
inline constexpr long long ThievesSolveNodes = 300000;

// Where the deal leaves cards face down: the deals of the unseen cards sampled before
// each move, the positions looked past in each, and what a sampled win is worth.
inline constexpr int ThievesSamples = 4;
inline constexpr long long ThievesSampleNodes = 1500;
inline constexpr long long ThievesWonValue = 1000000000;

// What a position is worth to the thieves player.
inline constexpr long long ThievesCardOutValue = 1000; // a card on a foundation
inline constexpr long long ThievesFaceDownValue = 150; // a face-down card left
inline constexpr long long ThievesEmptyValue = 100;    // an empty pile
inline constexpr long long ThievesSuitValue = 40;      // a card on the next rank of its suit
inline constexpr long long ThievesOrderValue = 10;     // ... on one it is built on otherwise
inline constexpr long long ThievesBuriedValue = 20;    // a card on one a foundation takes next
                                                       // (half for the rank after it, ...)
inline constexpr long long ThievesWasteValue = 25;     // a card in a single pass's waste
inline constexpr long long ThievesStockValue = 5;      // a stock click, worth less than waiting

// Whether the game on the table is one the thieves player can play: a stock turned one
// card at a time onto a waste, foundations up in suit from the Ace, tableau piles built
// down with spaces any card (or a King) fills, no reserves.
bool ThievesPlayerFits();

// Plays the game on the table to its end; every choice between equals is drawn from seed.
// With a trace, tells each search and move. A game the player does not fit is refused,
// unplayed.
PlayerDealResult PlayThievesGame(unsigned long long seed, std::ostream* trace);

// "thieves GAME DEAL [DEAL ...] [--trace]": the thieves player plays the deals; per deal
// "DEAL won Y|N moves N stop WHY", then the totals.
int RunThieves(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace kel::table
