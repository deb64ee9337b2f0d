// Piles written as card lists for the table tests (scores, wins and moves): a pile line
// with the face flag of each card, and setters for the pile lines.
#pragma once

#include <string>
#include <vector>

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/util1.h"
#include "tests/support/test_cards.h"

namespace kel::testing {

// A pile written as its cards, bottom first; a negative id is that card face down, 0 the
// empty cell "000".
using Cards = std::vector<int>;

inline std::string PileText(const Cards& cards) {
    std::string line;
    for (const int c : cards) {
        const int id = c < 0 ? -c : c;
        line += IntToStrZero(id, 3);
        if (id > 0) SetCardTail(MasterCardList, id, c < 0 ? "0" : "1");
    }
    return line;
}

// The piles of the table, written with their face flags; a base of the table fixtures, so
// that a table of cases can reach them through the fixture's name.
struct TablePiles {
    static void Stock(const Cards& c) { PileLists.StockAreaPiles[0] = PileText(c); }
    static void Waste(const Cards& c) { PileLists.StockAreaPiles[1] = PileText(c); }
    static void Discard(const Cards& c) { PileLists.StockAreaPiles[2] = PileText(c); }
    static void Fnd(int i, const Cards& c) { PileLists.FoundationPiles[i] = PileText(c); }
    static void Tab(int i, const Cards& c) { PileLists.TableauPiles[i] = PileText(c); }
    static void Res(int i, const Cards& c) { PileLists.ReservePiles[i] = PileText(c); }
};

} // namespace kel::testing
