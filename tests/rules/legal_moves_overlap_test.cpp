// The legal-move query where fanned piles of a row reach over their neighbours: a press
// lifts the card the hit test finds at its point, which may be another pile's, and the
// query offers exactly the moves those presses carry out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/card_positions.h"
#include "rules/legal_moves.h"
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"
#include "tools/kel_table/table_moves.h"

namespace kel::testing {
namespace {

class LegalMovesOverlapTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(144); // Free Fan: rows of fans spread sideways
        ClearTable();
        UndoLists = UndoListSet{};
        RedoLists = UndoListSet{};
    }

    // The positions the table input reaches from here by any press, run or drag.
    static std::set<std::string> TriedPositions() {
        const table::View before = table::Look();
        std::set<std::string> tried;
        table::TableMoves tries;
        for (const table::Tried& t : tries.TryAll(before, {}))
            if (t.after.text != before.text) tried.insert(t.after.text);
        return tried;
    }

    // The positions the query's moves lead to, each applied and taken back; every run
    // must move the card it names.
    static std::set<std::string> FoundPositions() {
        const table::View before = table::Look();
        std::set<std::string> found;
        for (const auto& move : LegalMoves()) {
            const table::KeptTable kept = table::KeptTable::Now();
            const int pile = FindCardPile(move.card);
            EXPECT_TRUE(ApplyMove(move).moved) << move.Text();
            if (move.kind == MoveKind::Run) {
                EXPECT_NE(FindCardPile(move.card), pile)
                    << "the named card stayed: " << move.Text();
            }
            if (table::Look().text != before.text) found.insert(table::Look().text);
            kept.Restore();
        }
        return found;
    }
};

// The card of the pile at the point of a press, as the table input finds it.
CardId CardHitAt(const std::string& pile, int index) {
    int x = 0;
    int y = 0;
    table::PointOnCard(pile, index, x, y);
    CardId hit = 0;
    TableRect rect;
    PileAddress at;
    TableHitTest(x, y, hit, rect.left, rect.top, rect.right, rect.bottom, false, at);
    return hit;
}

std::string Cells(int first, int last) {
    std::string cells;
    for (int id = first; id <= last; ++id)
        cells += Cell(id);
    return cells;
}

TEST_F(LegalMovesOverlapTest, ACardCoveredAtItsOwnPlaceIsReachedWhereThePressFindsIt) {
    // The first pile's long fan reaches over the second pile's top card; the second
    // pile's fan, topped by an Ace, reaches under the third pile's cards, where a press
    // finds the Ace.
    SetPile("Fila01", Cells(2, 13) + Cells(15, 22));
    SetPile("Fila02", Cells(23, 26) + Cells(28, 33) + Cell("AH"));
    SetPile("Fila03", Cells(34, 38));
    ASSERT_EQ(CardHitAt("Fila02", 10), 22) << "the first fan must cover the Ace";
    ASSERT_EQ(CardHitAt("Fila03", 3), 1) << "a press on the third pile must find the Ace";

    const std::set<std::string> tried = TriedPositions();
    EXPECT_EQ(FoundPositions(), tried);
    // The Ace reaches the first foundation (the three empty stock-area lines come first).
    EXPECT_TRUE(std::any_of(tried.begin(), tried.end(), [](const std::string& text) {
        return text.rfind("|||0011|", 0) == 0;
    }));
}

// A run dragged to the waste's place can land on a pile whose cards lie under that
// place; the move is that pile's, and a waste that takes no card is named by no move.
class LegalMovesWasteTest : public PlayTest {};

TEST_F(LegalMovesWasteTest, NoMoveNamesAWasteThatTookNothing) {
    Start(0, "0079190237580"); // Klondike
    std::uint64_t draw = 88172645463325252ULL;
    bool runsSeen = false;
    for (int position = 0; position < 150; ++position) {
        const std::vector<kel::Move> moves = LegalMoves();
        if (moves.empty()) break;
        for (const kel::Move& move : moves)
            if (move.kind == MoveKind::Run) {
                EXPECT_NE(move.to.kind, AddressKind::Waste) << move.Text();
                runsSeen = true;
            }
        draw ^= draw << 13;
        draw ^= draw >> 7;
        draw ^= draw << 17;
        ApplyMove(moves[draw % moves.size()]);
    }
    EXPECT_TRUE(runsSeen);
}

} // namespace
} // namespace kel::testing
