// Runs lifted and moved in one drag: the sequence rule, the run-move limits with the
// free-cell formulas and the one-time Draw, and the free-card test of covering rows.
#include "tests/rules/rule_table.h"

#include "core/undo_redo.h"
#include "rules/sequence_moves.h"

namespace kel::testing {
namespace {

using P = Pile;

class SequenceMoves : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        CardHeight = 96;
        DragHeight = 96;
    }
    void TearDown() override { ResetCoreGlobals(); }
    InstalledMessages messages;
};

// ---- IsOrderedSequence ----

struct OrderRow {
    const char* name;
    int sequenceRule; // [2]
    int pileCode;     // [215] of pile 0
    std::vector<CardId> pile;
    CardId head;
    bool ordered;
};

class OrderedSequence : public SequenceMoves, public ::testing::WithParamInterface<OrderRow> {};

TEST_P(OrderedSequence, Verdict) {
    const OrderRow& row = GetParam();
    // Pile 0 builds down from base Ace without wrapping.
    InstallTable({{P::Tab, 0, row.pile}},
                 {{2, row.sequenceRule}, {215, row.pileCode}, {175, 0}, {55, 1}, {135, -1}});
    EXPECT_EQ(IsOrderedSequence(row.head, 0), row.ordered);
}

const std::vector<OrderRow> kOrderRows = {
    {"SameSuitRun", 10, 3, {Card(9, H), Card(8, H), Card(7, H)}, Card(9, H), true},
    {"SameSuitBrokenWhateverPileCode",
     10,
     3,
     {Card(9, H), Card(8, H), Card(7, S)},
     Card(9, H),
     false},
    {"SameColourRun", 11, 0, {Card(9, H), Card(8, D), Card(7, H)}, Card(9, H), true},
    {"SameColourBroken", 11, 0, {Card(9, H), Card(8, S), Card(7, H)}, Card(9, H), false},
    {"PileCodeAlternate", 1, 3, {Card(9, H), Card(8, S), Card(7, D)}, Card(9, H), true},
    {"PileCodeAlternateBroken", 1, 3, {Card(9, H), Card(8, S), Card(7, C)}, Card(9, H), false},
    {"OnlyTheRunFromHeadIsTested", 10, 0, {Card(2, C), Card(8, H), Card(7, H)}, Card(8, H), true},
    {"RuleZeroTestsNothing", 0, 0, {Card(9, H), Card(3, S)}, Card(9, H), true},
    {"Rule12TestsNothing", 12, 0, {Card(9, H), Card(3, S)}, Card(9, H), true},
    {"SingleCardOrdered", 10, 0, {Card(9, H), Card(3, S)}, Card(3, S), true},
};

INSTANTIATE_TEST_SUITE_P(Runs, OrderedSequence, ::testing::ValuesIn(kOrderRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- CanMoveSequence ----

struct LimitRow {
    const char* name;
    int limit; // [14]
    std::vector<PileText> piles;
    std::vector<RuleValue> rules;
    CardId head;
    bool toEmpty;
    bool allowed;
};

class RunLimit : public SequenceMoves, public ::testing::WithParamInterface<LimitRow> {};

TEST_P(RunLimit, Verdict) {
    const LimitRow& row = GetParam();
    std::vector<RuleValue> rules = row.rules;
    rules.push_back({14, row.limit});
    InstallTable(row.piles, rules);
    EXPECT_EQ(CanMoveSequence(row.head, row.toEmpty), row.allowed);
    EXPECT_TRUE(messages.service.Texts().empty());
}

// Tableau pile 0 holds a five-card run (9 of hearts down to 5) on a Queen; pile 1 a card;
// the other piles of the counts are empty.
const std::vector<CardId> kFive = {Card(12, C), Card(9, H), Card(8, S),
                                   Card(7, H),  Card(6, S), Card(5, H)};
const PileText kPile0 = {P::Tab, 0, kFive};
const PileText kPile1 = {P::Tab, 1, {Card(13, D)}};
// Two tableau piles with cards and one empty, two empty reserves.
const std::vector<RuleValue> kOneEmptyTwoCells = {{375, 3}, {376, 2}};
// No empty tableau pile, two empty reserves.
const std::vector<RuleValue> kNoEmptyTwoCells = {{375, 2}, {376, 2}};

const std::vector<LimitRow> kLimitRows = {
    {"CountThreeMovesThree", 3, {kPile0}, {}, Card(7, H), false, true},
    {"CountThreeRefusesFour", 3, {kPile0}, {}, Card(8, S), false, false},
    {"CountZeroStillMovesNothingLonger", 0, {kPile0}, {}, Card(6, S), false, false},
    {"AnyRun", -1, {kPile0}, {}, Card(9, H), false, true},
    {"FreeCell5FourOntoCards", -5, {kPile0, kPile1}, kOneEmptyTwoCells, Card(8, S), false, true},
    {"FreeCell5NotFiveOntoCards",
     -5,
     {kPile0, kPile1},
     kOneEmptyTwoCells,
     Card(9, H),
     false,
     false},
    {"FreeCell5ThreeOntoEmpty", -5, {kPile0, kPile1}, kOneEmptyTwoCells, Card(7, H), true, true},
    {"FreeCell5NotFourOntoEmpty", -5, {kPile0, kPile1}, kOneEmptyTwoCells, Card(8, S), true, false},
    {"FreeCell5NoEmptyPileThree", -5, {kPile0, kPile1}, kNoEmptyTwoCells, Card(7, H), false, true},
    {"FreeCell5NoEmptyPileNotFour",
     -5,
     {kPile0, kPile1},
     kNoEmptyTwoCells,
     Card(8, S),
     false,
     false},
    {"FreeCell6Three", -6, {kPile0, kPile1}, kOneEmptyTwoCells, Card(7, H), false, true},
    {"FreeCell6NotFour", -6, {kPile0, kPile1}, kOneEmptyTwoCells, Card(8, S), false, false},
    {"FreeCell6NoEmptyPileThree", -6, {kPile0, kPile1}, kNoEmptyTwoCells, Card(7, H), false, true},
    {"OtherNegativeNoEmptyPileSingleCard",
     -7,
     {kPile0, kPile1},
     {{375, 2}},
     Card(5, H),
     false,
     true},
    {"OtherNegativeNoEmptyPileNoRun", -7, {kPile0, kPile1}, {{375, 2}}, Card(6, S), false, false},
    {"OtherNegativeTwoEmptyPilesRunOfTwo",
     -7,
     {kPile0, kPile1},
     {{375, 4}},
     Card(6, S),
     false,
     true},
    {"OtherNegativeTwoEmptyPilesNotThree",
     -7,
     {kPile0, kPile1},
     {{375, 4}},
     Card(7, H),
     false,
     false},
    {"KingLedRun", -12, {{P::Tab, 0, {Card(13, H), Card(12, S)}}}, {}, Card(13, H), false, true},
    {"OtherRunNotKingLed", -12, {kPile0}, {}, Card(9, H), false, false},
    {"WholePileMoves", -13, {kPile0}, {}, Card(12, C), false, true},
    {"RunFromMiddleStays", -13, {kPile0}, {}, Card(9, H), false, false},
    {"SingleReserveCardMovesUnderWholePileLimit",
     -13,
     {{P::Res, 0, {Card(3, D)}}},
     {},
     Card(3, D),
     false,
     true},
    {"LowestRealCardAboveBlanks", -16, {{P::Tab, 0, {0, 0, 12, 13}}}, {}, 12, false, true},
    {"MiddleCardStays", -16, {{P::Tab, 0, {11, 12, 13}}}, {}, 12, false, false},
    {"CardOffTableauRefused", -16, {{P::Res, 0, {12, 13}}}, {}, 12, false, false},
    {"CoveredRowCardStays",
     -18,
     {{P::Tab, 2, {Card(5, H)}}, {P::Tab, 14, {Card(6, S)}}},
     {{375, 36}},
     Card(5, H),
     false,
     false},
    {"UncoveredRowCardMoves",
     -18,
     {{P::Tab, 2, {Card(5, H)}}, {P::Tab, 15, {Card(6, S)}}},
     {{375, 36}},
     Card(5, H),
     false,
     true},
    {"AnyRunUnderMinus19", -19, {kPile0}, {}, Card(12, C), false, true},
    {"FreeInRowsLimit",
     -15,
     {{P::Tab, 12, {Card(5, H)}}, {P::Tab, 11, {Card(6, S)}}},
     {{375, 40}},
     Card(5, H),
     false,
     false},
};

INSTANTIATE_TEST_SUITE_P(Limits, RunLimit, ::testing::ValuesIn(kLimitRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceMoves, CanMoveSequenceMarksTheRunsTopCard) {
    InstallTable({kPile0}, {{14, -1}});
    CanMoveSequence(Card(8, S), false);
    EXPECT_EQ(MainGame.DragAux, Card(5, H));
}

// ---- The one-time Draw ([14] = -17) ----

TEST_F(SequenceMoves, DrawSingleCardMovesWithoutDrawing) {
    InstallTable({kPile0}, {{14, -17}});
    EXPECT_TRUE(CanMoveSequence(Card(5, H), false));
    EXPECT_TRUE(messages.service.Texts().empty());
}

TEST_F(SequenceMoves, DrawBeforeLastRedealIsRefusedWithMessage) {
    InstallTable({kPile0}, {{14, -17}});
    MainGame.DealPass = 1;
    EXPECT_FALSE(CanMoveSequence(Card(8, S), false));
    EXPECT_EQ(messages.service.Texts(),
              std::vector<std::string>{"The Draw is allowed after the last Redeal."});
    EXPECT_EQ(PileLists.TableauPiles[0], "038009047007045005");
}

TEST_F(SequenceMoves, DrawPutsTheCardOnTopOnceOnly) {
    InstallTable({kPile0}, {{14, -17}});
    MainGame.DealPass = 3;
    EXPECT_FALSE(CanMoveSequence(Card(8, S), false));
    EXPECT_TRUE(messages.service.Texts().empty());
    EXPECT_EQ(PileLists.TableauPiles[0], "038009007045005047");
    EXPECT_EQ(MainGame.SpecialState1, 1);
    EXPECT_TRUE(MoveLogLastEntryHasCode(1, 4));

    EXPECT_FALSE(CanMoveSequence(Card(9, H), false));
    EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{"Only one Draw is permitted."});
    EXPECT_EQ(PileLists.TableauPiles[0], "038009007045005047");
}

TEST_F(SequenceMoves, DrawRefusedSilentlyWhileTutorSearches) {
    InstallTable({kPile0}, {{14, -17}});
    MainGame.DealPass = 3;
    MainGame.TutorState = 1;
    EXPECT_FALSE(CanMoveSequence(Card(8, S), false));
    EXPECT_TRUE(messages.service.Texts().empty());
    EXPECT_EQ(MainGame.SpecialState1, 0);
}

// ---- IsCardFreeInRows ----

struct FreeRow {
    const char* name;
    std::vector<PileText> piles;
    CardId card;
    bool free;
};

class FreeInRows : public SequenceMoves, public ::testing::WithParamInterface<FreeRow> {};

TEST_P(FreeInRows, Verdict) {
    const FreeRow& row = GetParam();
    InstallTable(row.piles, {{375, 40}, {376, 12}});
    EXPECT_EQ(IsCardFreeInRows(row.card), row.free);
}

const CardId kX = Card(5, H);
const std::vector<FreeRow> kFreeRows = {
    {"LeftHalfCoveredFromRowStart", {{P::Tab, 12, {kX}}, {P::Tab, 10, {Card(1, S)}}}, kX, false},
    {"LeftHalfCoveredByNeighbour", {{P::Tab, 12, {kX}}, {P::Tab, 11, {Card(1, S)}}}, kX, false},
    {"LeftHalfOpenTowardsMiddle", {{P::Tab, 12, {kX}}, {P::Tab, 13, {Card(1, S)}}}, kX, true},
    {"RightHalfCoveredTowardsRowEnd", {{P::Tab, 17, {kX}}, {P::Tab, 19, {Card(1, S)}}}, kX, false},
    {"RightHalfOpenTowardsMiddle", {{P::Tab, 17, {kX}}, {P::Tab, 16, {Card(1, S)}}}, kX, true},
    {"OtherRowDoesNotCover", {{P::Tab, 12, {kX}}, {P::Tab, 9, {Card(1, S)}}}, kX, true},
    {"ReserveSixCoveredByLaterReserve", {{P::Res, 6, {kX}}, {P::Res, 9, {Card(1, S)}}}, kX, false},
    {"ReserveSixOpenTowardsFive", {{P::Res, 6, {kX}}, {P::Res, 5, {Card(1, S)}}}, kX, true},
    {"ReserveTwoCoveredByEarlierReserve",
     {{P::Res, 2, {kX}}, {P::Res, 0, {Card(1, S)}}},
     kX,
     false},
    {"WasteCardFree", {{P::Waste, 0, {kX}}, {P::Res, 0, {Card(1, S)}}}, kX, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, FreeInRows, ::testing::ValuesIn(kFreeRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kel::testing
