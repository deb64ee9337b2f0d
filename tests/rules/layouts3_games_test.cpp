// Games whose stock click does an unusual redeal (counting out, unwinding one pile,
// passing a top card along the line, mixing and dealing round) and the pyramid whose
// emptied places are patched from the stock: each is dealt as the game flow deals it and
// played through the table input, and what the click or the discard leaves is checked
// card by card.
#include "tests/rules/game_flow_support.h"
#include "tests/rules/win_solver.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/pile_lists.h"
#include "core/undo_redo.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {
namespace {

constexpr int Headcount = 815;
constexpr int Spindle = 816;
constexpr int DealersTurn = 817;
constexpr int BucketBrigade = 818;
constexpr int PatchedPyramid = 819;
constexpr int SuitCall = 833;

std::vector<CardId> Cards(const std::string& line) {
    std::vector<CardId> cards;
    for (int i = 0; i < PileCellCount(line); ++i)
        if (const CardId id = PileCellCard(line, i); id > 0) cards.push_back(id);
    return cards;
}

std::vector<CardId> Pile(int i) {
    return Cards(PileLists.TableauPiles[static_cast<std::size_t>(i)]);
}

// Every card on the table once: no card lost or doubled by a redeal.
std::multiset<CardId> AllCards() {
    std::multiset<CardId> all;
    const auto add = [&all](const auto& lines) {
        for (const std::string& line : lines)
            for (const CardId id : Cards(line))
                all.insert(id);
    };
    add(PileLists.TableauPiles);
    add(PileLists.StockAreaPiles);
    add(PileLists.FoundationPiles);
    add(PileLists.ReservePiles);
    return all;
}

void ExpectWholeDeck(const char* when) {
    SCOPED_TRACE(when);
    const std::multiset<CardId> all = AllCards();
    EXPECT_EQ(all.size(), 52u);
    EXPECT_EQ(std::set<CardId>(all.begin(), all.end()).size(), 52u);
}

class Layouts3Games : public GameFlowTest {
protected:
    void Deal(int game, const std::string& deal) {
        ASSERT_TRUE(Open(game, deal));
        table::LayOutHeadlessTable();
    }
    static int UndoStepCount() {
        return static_cast<int>(UndoLists[0].size()) / StockAreaLineCount;
    }
    static int StockCards() { return static_cast<int>(Cards(PileLists.StockAreaPiles[0]).size()); }
};

// The counted deal and the counted redeal: no pile holds a card of its own count, the
// reserve no King, and the stock only cards that were hits; the redeal comes once the
// stock is dealt out and keeps every card.
void ExpectCounted() {
    for (int i = 0; i < 12; ++i)
        for (const CardId id : Pile(i))
            EXPECT_NE(CardRank(id), i + 1) << "pile " << i + 1;
    for (const CardId id : Cards(PileLists.ReservePiles[0]))
        EXPECT_NE(CardRank(id), 13);
}

class HeadcountDeals : public Layouts3Games, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeadcountDeals, DealAndRedealByCounting) {
    Deal(Headcount, GetParam());
    ExpectCounted();
    ExpectWholeDeck("dealt");
    const int hits = StockCards();
    for (int i = 0; i < hits; ++i)
        ASSERT_TRUE(PlayCommand("stock"));
    ASSERT_EQ(StockCards(), 0);
    const std::vector<CardId> waste = Cards(PileLists.StockAreaPiles[1]);
    ASSERT_TRUE(PlayCommand("stock"));
    EXPECT_EQ(MainGame.DealPass, 2);
    ExpectCounted();
    ExpectWholeDeck("redealt");
    EXPECT_EQ(Cards(PileLists.StockAreaPiles[1]), waste) << "the waste stays as it is";
}

INSTANTIATE_TEST_SUITE_P(SpreadDeals, HeadcountDeals,
                         ::testing::Values("0000000000977", "0000000031337", "0002000000000"));

// Each click unwinds the next pile: its top card stays, the cards under it go from its
// bottom card up onto the piles in turn from the first.
TEST_F(Layouts3Games, SpindleUnwindsOnePilePerClick) {
    Deal(Spindle, "0000000000977");
    std::vector<std::vector<CardId>> before(8);
    for (int i = 0; i < 8; ++i)
        before[static_cast<std::size_t>(i)] = Pile(i);
    const std::size_t n = before[0].size();
    ASSERT_GE(n, 2u);
    ASSERT_LE(n, 8u);
    ASSERT_TRUE(PlayCommand("stock"));
    // Card k of the pile (bottom first) goes onto pile k; the top card stays, at the bottom.
    EXPECT_EQ(Pile(0), (std::vector<CardId>{before[0].back(), before[0][0]}));
    for (std::size_t i = 1; i < 8; ++i) {
        std::vector<CardId> expected = before[i];
        if (i + 1 < n) expected.push_back(before[0][i]);
        EXPECT_EQ(Pile(static_cast<int>(i)), expected) << "pile " << i + 1;
    }

    // The second click unwinds the second pile, now of eight cards.
    const std::vector<CardId> second = Pile(1);
    ASSERT_TRUE(PlayCommand("stock"));
    EXPECT_EQ(Pile(1).front(), second.back());
    ExpectWholeDeck("after two unwinds");
    EXPECT_EQ(MainGame.DealPass, 3);
}

// The piles are gathered, mixed and dealt round one card a pile: their heights differ by
// one at most, and only twice.
TEST_F(Layouts3Games, DealersTurnDealsRoundEvenly) {
    Deal(DealersTurn, "0000000000977");
    for (int redeal = 1; redeal <= 3; ++redeal) {
        SCOPED_TRACE(redeal);
        const std::string table = Table();
        ASSERT_TRUE(PlayCommand("stock"));
        if (redeal == 3) {
            EXPECT_EQ(Table(), table) << "no third redeal";
            continue;
        }
        std::size_t lowest = 52;
        std::size_t highest = 0;
        for (int i = 0; i < 10; ++i) {
            lowest = std::min(lowest, Pile(i).size());
            highest = std::max(highest, Pile(i).size());
        }
        EXPECT_LE(highest - lowest, 1u);
        ExpectWholeDeck("redealt");
    }
}

// The first click passes the first pile's top card along onto the last pile; the next
// passes the last pile's top card back onto the first.
TEST_F(Layouts3Games, BucketBrigadePassesTopCardsTurnAbout) {
    Deal(BucketBrigade, "0000000000977");
    const std::vector<CardId> first = Pile(0);
    const std::vector<CardId> last = Pile(7);
    std::vector<std::vector<CardId>> middle(8);
    for (int i = 1; i < 7; ++i)
        middle[static_cast<std::size_t>(i)] = Pile(i);
    ASSERT_TRUE(PlayCommand("stock"));
    EXPECT_EQ(Pile(0), std::vector<CardId>(first.begin(), first.end() - 1));
    std::vector<CardId> grown = last;
    grown.push_back(first.back());
    EXPECT_EQ(Pile(7), grown);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(Pile(i), middle[static_cast<std::size_t>(i)]) << "pile " << i + 1;
    ASSERT_TRUE(PlayCommand("stock"));
    EXPECT_EQ(Pile(0), first);
    EXPECT_EQ(Pile(7), last);
}

// A discarded pair leaves two places that the stock's top cards patch at once.
TEST_F(Layouts3Games, PatchedPyramidFillsEmptiedPlacesFromTheStock) {
    Deal(PatchedPyramid, "0000000000977");
    const std::vector<CardId> row = Pile(3);
    const std::vector<CardId> stock = Cards(PileLists.StockAreaPiles[0]);
    ASSERT_EQ(row.size(), 4u);
    // This deal's bottom row ends in an 8 and a 5.
    ASSERT_EQ(CardRank(row[2]) + CardRank(row[3]), 13);
    for (const int index : {2, 3}) {
        int x = 0;
        int y = 0;
        table::PointOnCard("Fila04", index, x, y);
        table::ClickAt(MouseLeft, x, y);
    }
    const std::vector<CardId> patched = Pile(3);
    ASSERT_EQ(patched.size(), 4u);
    EXPECT_EQ(std::vector<CardId>(patched.begin(), patched.begin() + 2),
              std::vector<CardId>(row.begin(), row.begin() + 2));
    EXPECT_EQ(patched[2], stock[stock.size() - 1]);
    EXPECT_EQ(patched[3], stock[stock.size() - 2]);
    EXPECT_EQ(StockCards(), static_cast<int>(stock.size()) - 2);
    ExpectWholeDeck("patched");
}

// The top cards of a suit are covered only once every one of them is chosen; a card of
// another suit does not join the choice. The covering is one step: undo takes it back
// whole and redo makes it again.
TEST_F(Layouts3Games, SuitCallCoversTheChosenSuitOnceCompleteAsOneStep) {
    Deal(SuitCall, "0000000000977");
    std::vector<CardId> tops;
    for (int i = 0; i < 4; ++i)
        tops.push_back(Pile(i).back());
    // This deal shows two cards of one suit on the first two piles, the others differ.
    ASSERT_EQ(CardSuit(tops[0]), CardSuit(tops[1]));
    ASSERT_NE(CardSuit(tops[2]), CardSuit(tops[0]));
    ASSERT_NE(CardSuit(tops[3]), CardSuit(tops[0]));
    const std::vector<CardId> stock = Cards(PileLists.StockAreaPiles[0]);
    ASSERT_TRUE(PlayCommand("click Fila01"));
    ASSERT_TRUE(PlayCommand("click Fila03"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Pile(i).size(), 1u) << "nothing covered before the suit is complete";
    ASSERT_TRUE(PlayCommand("click Fila02"));
    EXPECT_EQ(Pile(0), (std::vector<CardId>{tops[0], stock[stock.size() - 1]}));
    EXPECT_EQ(Pile(1), (std::vector<CardId>{tops[1], stock[stock.size() - 2]}));
    EXPECT_EQ(Pile(2).size(), 1u);
    EXPECT_EQ(Pile(3).size(), 1u);
    EXPECT_EQ(StockCards(), 46);

    EXPECT_EQ(UndoStepCount(), 1);
    UndoRedo(UndoSide);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Pile(i), (std::vector<CardId>{tops[static_cast<std::size_t>(i)]})) << i;
    EXPECT_EQ(StockCards(), 48);
    UndoRedo(RedoSide);
    EXPECT_EQ(Pile(0), (std::vector<CardId>{tops[0], stock[stock.size() - 1]}));
    EXPECT_EQ(Pile(1), (std::vector<CardId>{tops[1], stock[stock.size() - 2]}));
    EXPECT_EQ(StockCards(), 46);
}

} // namespace
} // namespace kel::testing
