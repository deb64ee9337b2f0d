// The win test: the plain test and every special goal, each on a small table.
#include "core/win_detection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "tests/core/score_table.h"

namespace kel::testing {
namespace {

using ST = ScoreTableTest;

struct WinCase {
    const char* name; // the code and what the row shows
    int scheme;
    std::function<void()> table; // rules and piles beyond the fixture's
    bool won;
};

// n cells of one kind: a card (face up) or the empty cell 0.
Cards Repeat(int card, int n) {
    return Cards(static_cast<std::size_t>(n), card);
}

// The four rows of the sum grid, 13 cells each, gaps everywhere but in column
// 1, which holds the given cells from row 1 down.
void SumGridColumnOne(const Cards& column) {
    for (int row = 0; row < 4; ++row) {
        Cards line = Repeat(0, 13);
        line[0] = column[static_cast<std::size_t>(row)];
        ST::Tab(row, line);
    }
}

const std::vector<WinCase>& WinCases() {
    static const std::vector<WinCase> cases = {
        // The plain test.
        {"Plain_EmptyTableWins", 0, [] {}, true},
        {"Plain_FoundationsAndDiscardNeverPreventAWin", 0,
         [] {
             ST::Fnd(0, {Card("AH")});
             ST::Discard({Card("2H")});
         },
         true},
        {"Plain_StockHoldsACard", 0, [] { ST::Stock({Card("AH")}); }, false},
        {"Plain_WasteHoldsACard", 0, [] { ST::Waste({Card("AH")}); }, false},
        {"Plain_TableauHoldsACard", 0, [] { ST::Tab(6, {Card("AH")}); }, false},
        {"Plain_ReserveHoldsACard", 0, [] { ST::Res(1, {Card("AH")}); }, false},
        {"Plain_PilesBeyondTheGamesCountsIgnored", 0,
         [] {
             ST::Tab(7, {Card("AH")});
             ST::Res(2, {Card("2H")});
         },
         true},
        {"Plain_GapsAreCardsInOtherGames", 0,
         [] {
             ST::Tab(0, {0, 0});
         },
         false},
        {"4_RowsOfGapsWin", 4,
         [] {
             ST::Tab(0, {0, 0, 0});
         },
         true},
        {"67_RowsOfGapsWin", 67,
         [] {
             ST::Tab(3, {0, 0});
         },
         true},
        {"4_ACardLeftInARow", 4,
         [] {
             ST::Tab(0, {0, Card("AH"), 0});
         },
         false},
        {"3_PlainTestForCodesWithoutAGoal", 3, [] { ST::Tab(0, {Card("AH")}); }, false},
        // 9, 59, 77: every pile holds a cell.
        {"9_EveryPileHoldsACell", 9,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, {0});
             ST::Tab(1, {Card("5H")});
         },
         true},
        {"59_AnEmptyPile", 59,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, {Card("5H")});
         },
         false},
        {"77_NoPilesWinsAtOnce", 77, [] { GameRules[RuleTableauCount] = 0; }, true},
        // 21, 22, 70: stock empty, pile 1 down to four cells.
        {"21_FourCellsOnPileOne", 21,
         [] {
             ST::Tab(0, {1, 2, 3, 4});
         },
         true},
        {"22_FiveCellsOnPileOne", 22,
         [] {
             ST::Tab(0, {1, 2, 3, 4, 5});
         },
         false},
        {"70_StockNotEmpty", 70, [] { ST::Stock({1}); }, false},
        // 27: one cell on every pile, stock and waste empty.
        {"27_OneCellEachAGapCounting", 27,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, {0});
             ST::Tab(1, {Card("9C")});
         },
         true},
        {"27_TwoCellsOnAPile", 27,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {1, 2});
         },
         false},
        {"27_WasteNotEmpty", 27,
         [] {
             GameRules[RuleTableauCount] = 0;
             ST::Waste({1});
         },
         false},
        {"27_NoPilesNeedOnlyStockAndWasteEmpty", 27, [] { GameRules[RuleTableauCount] = 0; }, true},
        // 31: an ace alone on every pile, stock empty.
        {"31_AnAceOnEveryPile", 31,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, {Card("AH")});
             ST::Tab(1, {Card("AS") + 52});
             ST::Waste({Card("5H")});
         },
         true},
        {"31_ATwoOnAPile", 31,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("2H")});
         },
         false},
        {"31_NoPilesNeedOnlyTheStockEmpty", 31, [] { GameRules[RuleTableauCount] = 0; }, true},
        // 32: rows built up in suit from the 2, each ending in a gap.
        {"32_SingleGapRow", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {0});
         },
         true},
        {"32_RowFromTheTwoEndingInAGap", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("2H"), Card("3H"), Card("4H"), 0});
         },
         true},
        {"32_RowWithoutItsFinalGap", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("2H"), Card("3H"), Card("4H")});
         },
         false},
        {"32_EmptyRowFails", 32, [] { GameRules[RuleTableauCount] = 1; }, false},
        {"32_GapInsideTheRun", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("2H"), 0, 0});
         },
         false},
        {"32_WrongSuitInTheRun", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("2H"), Card("3C"), 0});
         },
         false},
        {"32_TwoCellsDecidedByTheGapAlone", 32,
         [] {
             GameRules[RuleTableauCount] = 1;
             ST::Tab(0, {Card("9C"), 0});
         },
         true},
        // 34 ... 47: the target score.
        {"34_TargetReached", 34,
         [] {
             GameRules[RuleTargetScore] = 100;
             SetCfg(CfgScore, "100");
             ST::Tab(0, {1});
         },
         true},
        {"35_TargetNotReached", 35,
         [] {
             GameRules[RuleTargetScore] = 100;
             SetCfg(CfgScore, "95");
         },
         false},
        {"37_NegativeTarget", 37,
         [] {
             GameRules[RuleTargetScore] = -10;
             SetCfg(CfgScore, "-4");
         },
         true},
        {"47_TargetOverAnEmptyTable", 47,
         [] {
             GameRules[RuleTargetScore] = 200;
             SetCfg(CfgScore, "-52");
         },
         false},
        // 41: foundations after the first empty.
        {"41_FoundationsAfterTheFirstEmpty", 41,
         [] {
             ST::Fnd(0, {1, 2});
             ST::Tab(0, {3});
         },
         true},
        {"41_SecondFoundationHoldsACard", 41, [] { ST::Fnd(1, {1}); }, false},
        {"41_OneFoundationWinsAtOnce", 41,
         [] {
             GameRules[RuleFoundationCount] = 1;
             ST::Fnd(1, {1});
         },
         true},
        // 43: one pile of 9 down to the ace.
        {"43_AnyOnePileWins", 43,
         [] {
             ST::Tab(0, {Card("5H")});
             ST::Tab(3, {Card("9H"), Card("8C"), Card("7H"), Card("6C"), Card("5H"), Card("4C"),
                         Card("3H"), Card("2C"), Card("AH")});
         },
         true},
        {"43_TenthCardSpoilsTheRun", 43,
         [] {
             ST::Tab(3, {Card("9H"), Card("8C"), Card("7H"), Card("6C"), Card("5H"), Card("4C"),
                         Card("3H"), Card("2C"), Card("AH"), Card("AC")});
         },
         false},
        // 45: exactly four piles left.
        {"45_FourPilesLeft", 45,
         [] {
             for (int p : {0, 2, 4, 6})
                 ST::Tab(p, {1});
         },
         true},
        {"45_FivePilesLeft", 45,
         [] {
             for (int p : {0, 1, 2, 4, 6})
                 ST::Tab(p, {1});
         },
         false},
        // 46: the score of the suit runs against the target; an empty grid scores
        // -32.
        {"46_TargetAtTheEmptyGridsScore", 46, [] { GameRules[RuleTargetScore] = -32; }, true},
        {"46_TargetAbove", 46, [] { GameRules[RuleTargetScore] = 0; }, false},
        // 48: one card on pile 1, its gaps not counted, stock empty.
        {"48_OneCardAmongGaps", 48,
         [] {
             ST::Tab(0, {0, Card("AH"), 0});
         },
         true},
        {"48_TwoCards", 48,
         [] {
             ST::Tab(0, {1, 2});
         },
         false},
        {"48_StockNotEmpty", 48,
         [] {
             ST::Tab(0, {1});
             ST::Stock({2});
         },
         false},
        // 49, 63: piles 1 to 24, whatever the count, hold four cells each.
        {"49_TwentyFourPilesOfFour", 49,
         [] {
             GameRules[RuleTableauCount] = 2;
             for (int p = 0; p < 24; ++p)
                 ST::Tab(p, {0, 0, 0, Card("AH")});
         },
         true},
        {"63_OnePileOfThree", 63,
         [] {
             for (int p = 0; p < 24; ++p)
                 ST::Tab(p, {1, 2, 3, 4});
             ST::Tab(23, {1, 2, 3});
         },
         false},
        // 52: eight cells on reserve 1, everything else empty.
        {"52_EightOnTheFirstReserve", 52, [] { ST::Res(0, Repeat(Card("4H"), 8)); }, true},
        {"52_SevenOnTheFirstReserve", 52, [] { ST::Res(0, Repeat(Card("4H"), 7)); }, false},
        {"52_WasteNotEmpty", 52,
         [] {
             ST::Res(0, Repeat(Card("4H"), 8));
             ST::Waste({1});
         },
         false},
        {"55_StockEmpty", 55, [] { ST::Tab(0, {1}); }, true},
        {"55_StockNotEmpty", 55, [] { ST::Stock({1}); }, false},
        {"57_GroupTotalsNotReached", 57, [] { MainGame.SpecialState1 = 10; }, false},
        {"58_FoundationTotalNotReached", 58, [] {}, false},
        // 62: piles 1 to 9, whatever the count.
        {"62_NinthPileHoldsACard", 62, [] { ST::Tab(8, {1}); }, false},
        {"62_TenthPileDoesNotMatter", 62, [] { ST::Tab(9, {1}); }, true},
        {"64_PilesOneToThreeEmpty", 64, [] { ST::Tab(3, {1}); }, true},
        {"64_ThirdPileHoldsACard", 64, [] { ST::Tab(2, {1}); }, false},
        {"65_StockAndWasteEmpty", 65, [] { ST::Tab(0, {1}); }, true},
        {"65_WasteNotEmpty", 65, [] { ST::Waste({1}); }, false},
        // 72: five cells on every pile.
        {"72_FiveOnEveryPile", 72,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, Repeat(1, 5));
             ST::Tab(1, Repeat(0, 5));
         },
         true},
        {"72_SixOnAPile", 72,
         [] {
             GameRules[RuleTableauCount] = 2;
             ST::Tab(0, Repeat(1, 5));
             ST::Tab(1, Repeat(1, 6));
         },
         false},
        // 73: ten cells on every foundation, king, queen, jack on every pile.
        {"73_CourtRowsComplete", 73,
         [] {
             GameRules[RuleFoundationCount] = 2;
             GameRules[RuleTableauCount] = 2;
             ST::Fnd(0, Repeat(1, 10));
             ST::Fnd(1, Repeat(2, 10));
             ST::Tab(0, {Card("KH"), Card("QC"), Card("JH")});
             ST::Tab(1, {Card("KS"), Card("QS"), Card("JS")});
         },
         true},
        {"73_AFoundationOfNine", 73,
         [] {
             GameRules[RuleFoundationCount] = 1;
             GameRules[RuleTableauCount] = 1;
             ST::Fnd(0, Repeat(1, 9));
             ST::Tab(0, {Card("KH"), Card("QC"), Card("JH")});
         },
         false},
        {"73_ATenOnARow", 73,
         [] {
             GameRules[RuleFoundationCount] = 1;
             GameRules[RuleTableauCount] = 1;
             ST::Fnd(0, Repeat(1, 10));
             ST::Tab(0, {Card("KH"), Card("QC"), Card("JH"), Card("10C")});
         },
         false},
        // 74: columns of four adding up to 30, gaps only above the cards.
        {"74_GapAboveTheCards", 74,
         [] {
             SumGridColumnOne({0, Card("10H"), 23, 36});
         },
         true},
        {"74_GapBelowTheCards", 74,
         [] {
             SumGridColumnOne({Card("10H"), 23, 36, 0});
         },
         false},
        {"74_AllGaps", 74,
         [] {
             SumGridColumnOne({0, 0, 0, 0});
         },
         true},
        {"74_ColumnAddingUpTo31", 74,
         [] {
             SumGridColumnOne({Card("10H"), 23, 36, Card("AS")});
         },
         false},
        // 78: stock, waste, tableau and reserves empty.
        {"78_OnlyFoundationsHoldCards", 78, [] { ST::Fnd(0, {1}); }, true},
        {"78_ReserveHoldsACard", 78, [] { ST::Res(0, {1}); }, false},
        // 79: the king-down runs complete.
        {"79_RunsComplete", 79,
         [] {
             ST::Tab(2, {Card("KH"), Card("QS")});
         },
         true},
        {"79_FirstPileNotEmpty", 79, [] { ST::Tab(0, {Card("KH")}); }, false},
    };
    return cases;
}

class WinDetectionTest : public ScoreTableTest {};

TEST_F(WinDetectionTest, EveryCodeJudgesItsTable) {
    for (const WinCase& c : WinCases()) {
        SCOPED_TRACE(c.name);
        ResetTable();
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.scheme);
        c.table();
        EXPECT_EQ(IsGameWon(), c.won);
    }
}

TEST_F(WinDetectionTest, PlainTestIgnoresTheSpecialGoal) {
    // A code-55 table whose stock is spent wins by its own goal, not by the plain
    // test.
    GameRules[RuleScoringScheme] = 55;
    Tab(0, {1});
    EXPECT_TRUE(IsGameWon());
    EXPECT_FALSE(IsPlainGameWon());
}

} // namespace
} // namespace kel::testing
