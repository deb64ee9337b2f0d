// The whole table as one text: every pile line as snapshot cells with their face flags,
// each ended by "|"; for tests that compare a table before and after, or remember one.
#pragma once

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/snapshot.h"

namespace kel::testing {

inline std::string TableSnapshotText() {
    LineList lines;
    SnapshotPiles(lines);
    std::string text;
    for (const std::string& line : lines)
        text += line + "|";
    return text;
}

// The number of cards the current game deals: its deck and its jokers, less the cards
// that the deal kinds which thin the deck first set aside.
inline int CardsInPlay() {
    // The stripped packs keep the Aces and the 7 to the King (32 a deck), or without the
    // Kings (28 a deck).
    const int deck = GameRules[49] == 1   ? GameRules[378] / 52 * 32
                     : GameRules[49] == 2 ? GameRules[378] / 52 * 28
                                          : GameRules[378];
    switch (GameRules[36]) {
    case 9: // one card of one suit per pile, the last card taken out again
        return GameRules[375] - 1;
    case 10: // one pile but the last taken out at random; every pile is dealt alike
        return deck - GameRules[382];
    case 11: // one card of each rank up to the tableau count
        return std::min<int>(GameRules[375], 13);
    case 12: // the twins of the memory games
        return GameRules[375] == 3 ? 12 : GameRules[375] == 4 ? 24 : 40;
    case 14: // Ace to 9 of one suit
        return 9;
    case 16: // no Queens and Kings
        return deck / 13 * 11;
    case 18: // sixteen cards below the Jack
        return 16;
    case 19: // ten cards for the target digits
        return 10;
    case 22: // no Aces
        return deck / 13 * 12;
    default:
        // The jokers of the joker games come on top of the deck.
        return deck + (GameRules[46] == 1 ? GameRules[381] : 0);
    }
}

} // namespace kel::testing
