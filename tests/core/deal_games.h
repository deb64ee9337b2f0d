// The kinds of game the deal tests and the deal benchmark set up in GameRules, and the
// random deal numbers they deal; free of GoogleTest so the benchmark can include it.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/globals.h"

namespace kel::testing {

// A random thirteen-digit deal number.
inline std::string SomeDealNumber(std::mt19937_64& gen) {
    std::string number;
    for (int i = 0; i < 13; ++i)
        number.push_back(static_cast<char>('0' + gen() % 10));
    return number;
}

// One deck, a face-down stock of 24, seven piles of 1 to 7 cards with the top card up.
inline void SetUpKlondikeLike() {
    GameRules[378] = 52;
    GameRules[374] = 4;
    GameRules[379] = 24;
    GameRules[7] = 1;
    GameRules[375] = 7;
    for (int i = 0; i < 7; ++i) {
        GameRules[382 + i] = static_cast<std::int16_t>(i + 1);
        GameRules[422 + i] = 1;
    }
}

// One deck, four free cells, eight piles of 7 and 6 cards all face up, no stock.
inline void SetUpFreeCellLike() {
    GameRules[378] = 52;
    GameRules[374] = 4;
    GameRules[376] = 4;
    GameRules[375] = 8;
    for (int i = 0; i < 8; ++i) {
        GameRules[382 + i] = static_cast<std::int16_t>(i < 4 ? 7 : 6);
        GameRules[422 + i] = GameRules[382 + i];
    }
}

// Two decks: aces as starters, the rest by rule; waste, discard line, reserves and piles.
inline void SetUpReserveGame() {
    GameRules[378] = 104;
    GameRules[374] = 8;
    for (int f = 0; f < 8; ++f) {
        GameRules[103 + f] = 93;
        GameRules[55 + f] = 1;
    }
    GameRules[376] = 2;
    GameRules[463] = 13;
    GameRules[464] = 11;
    GameRules[475] = 1;
    GameRules[476] = -1;
    GameRules[380] = 3;
    GameRules[462] = 2;
    GameRules[379] = 20;
    GameRules[7] = 1;
    GameRules[375] = 10;
    for (int i = 0; i < 10; ++i) {
        GameRules[382 + i] = 4;
        GameRules[422 + i] = 2;
    }
}

} // namespace kel::testing
