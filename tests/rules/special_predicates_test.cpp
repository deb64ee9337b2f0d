// The shared placement predicates, each on a small table laid out by hand.
#include "rules/special_predicates.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "tests/support/test_cards.h"

namespace kel {
namespace {

enum Suit { H = 0, D = 1, C = 2, S = 3 };

std::string Line(std::initializer_list<CardId> cards) {
    std::string text;
    for (CardId id : cards)
        AppendCardCell(text, id);
    return text;
}

class SpecialPredicates : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        GameRules[RuleFoundationCount] = 4;
        GameRules[RuleTableauCount] = 8;
        GameRules[RuleReserveCount] = 10;
    }
    void TearDown() override { ResetCoreGlobals(); }

    static void Fnd(int k, std::initializer_list<CardId> c) {
        PileLists.FoundationPiles[static_cast<std::size_t>(k)] = Line(c);
    }
    static void Tab(int k, std::initializer_list<CardId> c) {
        PileLists.TableauPiles[static_cast<std::size_t>(k)] = Line(c);
    }
    static void Res(int k, std::initializer_list<CardId> c) {
        PileLists.ReservePiles[static_cast<std::size_t>(k)] = Line(c);
    }
    static void Waste(std::initializer_list<CardId> c) { PileLists.StockAreaPiles[1] = Line(c); }
};

// ---- Suits on the foundations ----

TEST_F(SpecialPredicates, SuitsDistinctCardReplacesItsOwnSlot) {
    Fnd(2, {Card("AH")});
    EXPECT_TRUE(FoundationSuitsDistinct(0, 1, 2, 3, Card("2H"), 2));
    // As a fifth suit (any other slot) the heart is counted twice.
    EXPECT_FALSE(FoundationSuitsDistinct(0, 1, 2, 3, Card("2H"), -1));
    EXPECT_FALSE(FoundationSuitsDistinct(0, 1, 2, 3, Card("2H"), 0));
}

TEST_F(SpecialPredicates, SuitsDistinctReadsTopCards) {
    Fnd(0, {Card("AH"), Card("5S")});
    EXPECT_TRUE(FoundationSuitsDistinct(0, 1, 2, 3, Card("AH", 2), -1));
    EXPECT_FALSE(FoundationSuitsDistinct(0, 1, 2, 3, Card("AS", 2), -1));
}

TEST_F(SpecialPredicates, SuitsDistinctIgnoresJokers) {
    Fnd(0, {Card("Joker")});
    Fnd(1, {Card("AH")});
    EXPECT_TRUE(FoundationSuitsDistinct(0, 1, 2, 3, Card("Joker"), -1));
    EXPECT_TRUE(FoundationSuitsDistinct(0, 1, 2, 3, Card("AS"), -1));
    Fnd(2, {Card("AH", 2)});
    EXPECT_FALSE(FoundationSuitsDistinct(0, 1, 2, 3, Card("Joker"), -1));
}

TEST_F(SpecialPredicates, SuitsDistinctOfSecondGroupAddsTheCard) {
    Fnd(6, {Card("3C")});
    EXPECT_FALSE(FoundationSuitsDistinct(4, 5, 6, 7, Card("AC"), 5));
    EXPECT_TRUE(FoundationSuitsDistinct(4, 5, 6, 7, Card("AD"), 5));
}

TEST_F(SpecialPredicates, LineSuitsDistinctReadsFirstFourCards) {
    const std::string line = Line({Card("5H"), 0, Card("6D"), Card("7C"), Card("8S")});
    // The "000" place holds no card; the spade is the fifth cell and not read.
    EXPECT_TRUE(LineSuitsDistinct(line, Card("2S")));
    EXPECT_FALSE(LineSuitsDistinct(line, Card("2D")));
    EXPECT_TRUE(LineSuitsDistinct("", Card("2D")));
}

TEST_F(SpecialPredicates, SuitStartedAtMostOnce) {
    Fnd(0, {Card("AH")});
    EXPECT_TRUE(SuitStartedAtMostOnce(Card("2H")));
    Fnd(3, {Card("AH", 2), Card("2S")});
    EXPECT_FALSE(SuitStartedAtMostOnce(Card("2H")));
    EXPECT_TRUE(SuitStartedAtMostOnce(Card("2S")));
}

TEST_F(SpecialPredicates, DistinctSuitsWithinCountsBottomsAndCard) {
    Fnd(0, {Card("AH")});
    Fnd(1, {Card("AD"), Card("2C")});
    EXPECT_TRUE(DistinctSuitsWithin(Card("9H"), 2));
    EXPECT_FALSE(DistinctSuitsWithin(Card("9S"), 2));
    EXPECT_TRUE(DistinctSuitsWithin(Card("9S"), 3));
}

// ---- Colours on the foundations ----

TEST_F(SpecialPredicates, ColoursAlternateFromFirstStarted) {
    Fnd(1, {Card("AH")});
    EXPECT_TRUE(FoundationColoursAlternate(Card("AS"), 0));
    EXPECT_FALSE(FoundationColoursAlternate(Card("AD"), 0));
    EXPECT_TRUE(FoundationColoursAlternate(Card("AC"), 2));
    EXPECT_FALSE(FoundationColoursAlternate(Card("AH", 2), 2));
    EXPECT_TRUE(FoundationColoursAlternate(Card("AD"), 3));
    EXPECT_FALSE(FoundationColoursAlternate(Card("AS"), 3));
}

TEST_F(SpecialPredicates, ColoursAlternateFreeOnEmptyRow) {
    EXPECT_TRUE(FoundationColoursAlternate(Card("AS"), 2));
    EXPECT_TRUE(FoundationColoursAlternate(Card("AH"), 2));
}

TEST_F(SpecialPredicates, ColourPairFollowsPartnerAndOpposesOpponents) {
    // Foundations 0 and 1 start with Aces, 2 and 3 with Kings.
    EXPECT_TRUE(CheckFoundationColourPair(0, Card("AH")));
    EXPECT_FALSE(CheckFoundationColourPair(0, Card("KH")));
    EXPECT_FALSE(CheckFoundationColourPair(2, Card("AH")));
    Fnd(0, {Card("AH")});
    EXPECT_TRUE(CheckFoundationColourPair(1, Card("AD")));
    EXPECT_FALSE(CheckFoundationColourPair(1, Card("AS")));
    // The Kings' side must take the other colour, in a suit not yet on top.
    EXPECT_FALSE(CheckFoundationColourPair(2, Card("KD")));
    EXPECT_TRUE(CheckFoundationColourPair(2, Card("KS")));
    Fnd(3, {Card("KS")});
    EXPECT_FALSE(CheckFoundationColourPair(2, Card("KS", 2)));
    EXPECT_TRUE(CheckFoundationColourPair(2, Card("KC")));
}

// ---- Grids and rows ----

struct AdjacentCase {
    int a, b, w;
    bool expected;
};
class GridCellsAdjacentTable : public ::testing::TestWithParam<AdjacentCase> {};
TEST_P(GridCellsAdjacentTable, Verdict) {
    const AdjacentCase& c = GetParam();
    EXPECT_EQ(GridCellsAdjacent(c.a, c.b, c.w), c.expected) << c.a << " " << c.b << " " << c.w;
}
INSTANTIATE_TEST_SUITE_P(Cells, GridCellsAdjacentTable,
                         ::testing::Values(AdjacentCase{4, 5, 3, true},  // one row
                                           AdjacentCase{2, 3, 3, false}, // row end, next row
                                           AdjacentCase{5, 2, 3, true},  // one column
                                           AdjacentCase{1, 7, 3, false}, // column, two apart
                                           AdjacentCase{0, 4, 3, false}, // diagonal
                                           AdjacentCase{4, 4, 3, false}, // the same cell
                                           AdjacentCase{0, 1, 0, false}));

TEST_F(SpecialPredicates, WasteTargetRotationOverTwelve) {
    GameRules[RuleWasteDealCount] = 15;
    Waste({Card("AH"), Card("2H")});
    EXPECT_TRUE(IsWasteTargetPile(true, 1));
    EXPECT_FALSE(IsWasteTargetPile(true, 13));
    GameRules[RuleWasteDealCount] = 2;
    EXPECT_TRUE(IsWasteTargetPile(true, 0));
}

TEST_F(SpecialPredicates, WasteTargetAfterLastFullestPile) {
    EXPECT_TRUE(IsWasteTargetPile(false, 0));
    EXPECT_FALSE(IsWasteTargetPile(false, 1));
    Tab(0, {Card("AH"), Card("2H"), Card("3H")});
    Tab(1, {Card("AS"), Card("2S"), Card("3S")});
    EXPECT_TRUE(IsWasteTargetPile(false, 2));
    EXPECT_FALSE(IsWasteTargetPile(false, 0));
    Tab(7, {Card("4S"), Card("5S"), Card("6S"), Card("7S")});
    EXPECT_TRUE(IsWasteTargetPile(false, 0));
}

TEST_F(SpecialPredicates, WasteRowRuleHeadOpensFirstGap) {
    Tab(0, {Card("KH")});
    Tab(1, {Card("KS")});
    Tab(2, {Card("KD")});
    Waste({Card("KC"), Card("5C")});
    // A King goes only to the first empty pile, another card only onto the last started.
    EXPECT_TRUE(WasteRowRule(Card("KC"), 3, 13));
    EXPECT_FALSE(WasteRowRule(Card("KC"), 4, 13));
    EXPECT_TRUE(WasteRowRule(Card("5C"), 2, 13));
    EXPECT_FALSE(WasteRowRule(Card("5C"), 1, 13));
    EXPECT_FALSE(WasteRowRule(Card("5C"), 3, 13));
}

TEST_F(SpecialPredicates, WasteRowRuleRefusesTableauCards) {
    Tab(0, {Card("KH"), Card("5C")});
    EXPECT_FALSE(WasteRowRule(Card("5C"), 0, 13));
    EXPECT_FALSE(WasteRowRule(Card("6C"), 0, 13)); // on no pile
}

TEST_F(SpecialPredicates, WasteRowRuleLastPileOfRow) {
    for (int k = 0; k < 8; ++k)
        Tab(k, {Card(13, k % 4, 1 + k / 4)});
    Waste({Card("KH", 3), Card("5C")});
    EXPECT_TRUE(WasteRowRule(Card("5C"), 7, 13));
    EXPECT_FALSE(WasteRowRule(Card("KH", 3), 3, 13)); // no gap for a King
}

TEST_F(SpecialPredicates, SlotEmptyRule) {
    Waste({Card("5C")});
    Tab(1, {Card("6C")});
    EXPECT_TRUE(SlotEmptyRule(Card("5C"), 0));
    EXPECT_FALSE(SlotEmptyRule(Card("5C"), 1));
    EXPECT_FALSE(SlotEmptyRule(Card("6C"), 0));
}

TEST_F(SpecialPredicates, ReserveSlotFreeByRows) {
    Res(4, {Card("AH")});
    EXPECT_FALSE(ReserveSlotFree(2));
    EXPECT_TRUE(ReserveSlotFree(4));
    EXPECT_TRUE(ReserveSlotFree(5));
    Res(9, {Card("2H")});
    EXPECT_FALSE(ReserveSlotFree(6));
    EXPECT_TRUE(ReserveSlotFree(9));
    Res(11, {Card("3H")});
    EXPECT_TRUE(ReserveSlotFree(10));
}

// ---- Rules of particular games ----

TEST_F(SpecialPredicates, Game30OnlyInItsGame) {
    Fnd(0, {Card("9H")});
    EXPECT_FALSE(Game30BaseRule(Card("8H"), Card("9H"), 0));
    GameRules[RuleScoringScheme] = 30;
    EXPECT_TRUE(Game30BaseRule(Card("8H"), Card("9H"), 0));
    EXPECT_FALSE(Game30BaseRule(Card("8S"), Card("9H"), 0));
    EXPECT_FALSE(Game30BaseRule(Card("QH"), Card("KH"), 0));
    EXPECT_FALSE(Game30BaseRule(Card("AH"), Card("2H"), 0));
}

TEST_F(SpecialPredicates, Game30JackNeedsItsAceOnTop) {
    GameRules[RuleScoringScheme] = 30;
    GameRules[RuleFoundationBase + 1] = 11;
    EXPECT_FALSE(Game30BaseRule(Card("JS"), -1, 1));
    Tab(3, {Card("AS"), Card("4D")});
    EXPECT_FALSE(Game30BaseRule(Card("JS"), -1, 1));
    Waste({Card("AS")});
    EXPECT_TRUE(Game30BaseRule(Card("JS"), -1, 1));
    Tab(5, {Card("AC")});
    EXPECT_TRUE(Game30BaseRule(Card("JC"), -1, 1));
    Fnd(1, {Card("JD")});
    EXPECT_FALSE(Game30BaseRule(Card("JC"), -1, 1));
    EXPECT_FALSE(Game30BaseRule(Card("KC"), -1, 2)); // base 0 is no King
}

TEST_F(SpecialPredicates, FollowLeftWithBase) {
    GameRules[RuleFoundationBase] = 4;
    EXPECT_TRUE(FollowLeftFoundationRule(Card("4H"), 0, true));
    EXPECT_FALSE(FollowLeftFoundationRule(Card("5H"), 0, true));
    Fnd(0, {Card("4H")});
    GameRules[RuleFoundationBase + 1] = 4;
    EXPECT_TRUE(FollowLeftFoundationRule(Card("4C"), 1, true));
    GameRules[RuleFoundationBase + 1] = 5;
    EXPECT_FALSE(FollowLeftFoundationRule(Card("5C"), 1, true)); // no 5 on the left
}

TEST_F(SpecialPredicates, FollowLeftStartedKeepsSuitAndRankOnLeft) {
    Fnd(0, {Card("4H"), Card("6H")});
    Fnd(1, {Card("4S")});
    EXPECT_TRUE(FollowLeftFoundationRule(Card("6S"), 1, false));
    EXPECT_FALSE(FollowLeftFoundationRule(Card("5S"), 1, false));
    EXPECT_FALSE(FollowLeftFoundationRule(Card("6C"), 1, false));
}

TEST_F(SpecialPredicates, FollowLeftWithoutBaseFirstFoundationTakesAny) {
    EXPECT_TRUE(FollowLeftFoundationRule(Card("9D"), 0, false));
    EXPECT_FALSE(FollowLeftFoundationRule(Card("9D"), 1, false)); // left empty
    Fnd(0, {Card("9D")});
    Fnd(2, {Card("3C")});
    EXPECT_FALSE(FollowLeftFoundationRule(Card("9C"), 1, false)); // clubs started
    EXPECT_TRUE(FollowLeftFoundationRule(Card("9S"), 1, false));
}

// ---- The 5 by 5 grid ----

class GridNeighbour : public SpecialPredicates {
protected:
    // The newest undo step of the tableau, with the listed cells holding a card.
    static void Snapshot(std::initializer_list<int> held) {
        UndoLists[2].assign(40, std::string());
        for (int k : held)
            UndoLists[2][static_cast<std::size_t>(k)] = Cell("AH");
    }
};

TEST_F(GridNeighbour, FirstCardAnywhereThenNextToIt) {
    GameRules[RuleTableauCount] = 25;
    EXPECT_TRUE(GridNeighbourCheck(12));
    EXPECT_EQ(MainGame.SpecialState1, 12);

    Tab(12, {Card("5H")});
    Snapshot({});
    for (int cell : {7, 11, 13, 17})
        EXPECT_TRUE(GridNeighbourCheck(cell)) << cell;
    for (int cell : {0, 6, 8, 24})
        EXPECT_FALSE(GridNeighbourCheck(cell)) << cell;
    EXPECT_FALSE(GridNeighbourCheck(12)); // not empty
}

TEST_F(GridNeighbour, SurroundedCellLeavesAnyEmptyCell) {
    GameRules[RuleTableauCount] = 25;
    MainGame.SpecialState1 = 12;
    for (int cell : {7, 11, 12, 13, 17})
        Tab(cell, {Card("AC")});
    Snapshot({7, 11, 13, 17});
    EXPECT_TRUE(GridNeighbourCheck(0));
    EXPECT_EQ(MainGame.SpecialState1, 0);
}

TEST_F(GridNeighbour, CornerHasTwoNeighbours) {
    GameRules[RuleTableauCount] = 25;
    MainGame.SpecialState1 = 4;
    Tab(4, {Card("AC")});
    Snapshot({});
    EXPECT_TRUE(GridNeighbourCheck(3));
    EXPECT_TRUE(GridNeighbourCheck(9));
    EXPECT_FALSE(GridNeighbourCheck(5)); // the next row's first cell is no neighbour
}

TEST_F(GridNeighbour, EmptyGridStartsAgain) {
    GameRules[RuleTableauCount] = 25;
    MainGame.SpecialState1 = 7;
    EXPECT_TRUE(GridNeighbourCheck(20));
    EXPECT_EQ(MainGame.SpecialState1, 20);
}

// ---- Direction digits and small helpers ----

TEST_F(SpecialPredicates, BuildDirectionDigits) {
    MainGame.SpecialState1 = 1212;
    MainGame.SpecialState2 = 2211;
    const int expected[] = {1, 2, 1, 2, 2, 2, 1, 1};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(BuildDirectionOf(k), expected[k]) << k;
    EXPECT_EQ(BuildDirectionOf(-1), 1);
    EXPECT_EQ(BuildDirectionOf(8), 0);
    MainGame.SpecialState1 = 12; // "0012"
    EXPECT_EQ(BuildDirectionOf(0), 0);
    EXPECT_EQ(BuildDirectionOf(3), 2);
}

class DpiShell : public ShellService {
public:
    int MainWindowPixelsPerInch() override { return 120; }
};

TEST(SpecialHelpers, OverlayTextHeightByPixelsPerInch) {
    EXPECT_EQ(OverlayTextHeight(), 16);
    DpiShell shell;
    SetShellService(&shell);
    EXPECT_EQ(OverlayTextHeight(), 17);
    SetShellService(nullptr);
}

TEST(SpecialHelpers, NineCountValue) {
    EXPECT_EQ(NineCountValue(9), 9);
    EXPECT_EQ(NineCountValue(1), 1);
    for (int v : {10, 11, 12, 13})
        EXPECT_EQ(NineCountValue(v), 0) << v;
}

} // namespace
} // namespace kel
