#include "core/sequence_selection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/globals.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"

namespace kel {

namespace {

constexpr int SequenceColumns = 7;

// Ranks that follow one another in a run of the sequence game.
bool RanksLink(int a, int b) {
    return a == b || a == b + 1 || a + 1 == b || (a == 1 && b == 13) || (a == 13 && b == 1);
}

} // namespace

bool AreGridNeighbours(int a, int b) {
    if (a == b) return false;
    const auto rowOf = [](int x) { return x / 5 + 1; };
    const auto columnOf = [](int x) {
        const int c = (x + 1) % 5;
        return c == 0 ? 5 : c;
    };
    return std::abs(columnOf(a) - columnOf(b)) <= 1 && std::abs(rowOf(a) - rowOf(b)) <= 1;
}

bool AreGridNeighbours7(CardId a, CardId b) {
    const int pa = FindCardPile(a);
    const int pb = FindCardPile(b);
    if (pa < 1 || pa > TableauLineCount || pb < 1 || pb > TableauLineCount) return false;
    const int ia = pa - 1;
    const int ib = pb - 1;
    const int n = TableauPilesInPlay();
    const bool lastColumn = ia % SequenceColumns == SequenceColumns - 1;
    const bool firstColumn = ia % SequenceColumns == 0;
    const auto is = [ib, n](int index) { return index >= 0 && index < n && index == ib; };
    if (!lastColumn && (is(ia + 1) || is(ia + 8) || is(ia - 6))) return true;
    if (!firstColumn && (is(ia - 1) || is(ia + 6) || is(ia - 8))) return true;
    return is(ia + 7) || is(ia - 7);
}

int CountRowEnds(CardId card, int& starts, int& ends) {
    const int pile = FindCardPile(card);
    if (pile == 1 || pile == 8 || pile == 15 || pile == 22) ++starts;
    if (pile == 7 || pile == 14 || pile == 21 || pile == 28) ++ends;
    return pile;
}

bool SpecialSequenceCheck(bool& complete) {
    complete = false;
    // The selected cards are looked up on the tableau, not in the selection line itself.
    std::string selection = std::move(FoundationPile(0));
    FoundationPile(0).clear();
    bool accepted = true;
    const int count = PileCellCount(selection);
    if (count > 0) {
        // Every card is looked up twice or more, on a table that stands still meanwhile.
        const CardPileIndex piles;
        int starts = 0;
        int ends = 0;
        const int first = CountRowEnds(PileCellCard(selection, 0), starts, ends);
        accepted = starts == 1 && (first == 1 || first == 8 || first == 15 || first == 22);
        for (int i = 1; i < count && accepted; ++i) {
            const CardId before = PileCellCard(selection, i - 1);
            const CardId card = PileCellCard(selection, i);
            CountRowEnds(card, starts, ends);
            accepted =
                RanksLink(CardRank(before), CardRank(card)) && AreGridNeighbours7(before, card);
        }
        if (accepted && (starts != 1 || ends >= 2)) accepted = false;
        if (accepted) complete = starts == 1 && ends == 1;
    }
    FoundationPile(0) = std::move(selection);
    return accepted;
}

} // namespace kel
