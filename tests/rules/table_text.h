// The whole table as one text: every pile line as snapshot cells with their face flags,
// each ended by "|"; for tests that compare a table before and after, or remember one.
#pragma once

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

// The number of cards the current game deals: its deck, less the Queens and Kings that
// deal kind 16 takes out first, or the ranks a stripped deck leaves out (the Twos to
// Sixes, and with stripped deck 2 the Kings too).
inline int CardsInPlay() {
    if (GameRules[49] == 1) return GameRules[378] / 13 * 8;
    if (GameRules[49] == 2) return GameRules[378] / 13 * 7;
    return GameRules[36] == 16 ? GameRules[378] / 13 * 11 : GameRules[378];
}

} // namespace kel::testing
