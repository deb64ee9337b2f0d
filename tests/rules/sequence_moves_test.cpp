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
    InstallTable({{P::Tab, 0, row.pile}}, {{RuleSequenceRule, row.sequenceRule},
                                           {RuleTableauSuitRule, row.pileCode},
                                           {RuleTableauDirection, 0},
                                           {RuleFoundationBase, 1},
                                           {RuleTableauEmptyRule, -1}});
    EXPECT_EQ(IsOrderedSequence(row.head, 0), row.ordered);
}

const std::vector<OrderRow> kOrderRows = {
    {"SameSuitRun", 10, 3, {Card("9H"), Card("8H"), Card("7H")}, Card("9H"), true},
    {"SameSuitBrokenWhateverPileCode",
     10,
     3,
     {Card("9H"), Card("8H"), Card("7S")},
     Card("9H"),
     false},
    {"SameColourRun", 11, 0, {Card("9H"), Card("8D"), Card("7H")}, Card("9H"), true},
    {"SameColourBroken", 11, 0, {Card("9H"), Card("8S"), Card("7H")}, Card("9H"), false},
    {"PileCodeAlternate", 1, 3, {Card("9H"), Card("8S"), Card("7D")}, Card("9H"), true},
    {"PileCodeAlternateBroken", 1, 3, {Card("9H"), Card("8S"), Card("7C")}, Card("9H"), false},
    {"OnlyTheRunFromHeadIsTested", 10, 0, {Card("2C"), Card("8H"), Card("7H")}, Card("8H"), true},
    {"RuleZeroTestsNothing", 0, 0, {Card("9H"), Card("3S")}, Card("9H"), true},
    {"Rule12TestsNothing", 12, 0, {Card("9H"), Card("3S")}, Card("9H"), true},
    {"SingleCardOrdered", 10, 0, {Card("9H"), Card("3S")}, Card("3S"), true},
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
    rules.push_back({RuleSequenceMoveLimit, row.limit});
    InstallTable(row.piles, rules);
    EXPECT_EQ(CanMoveSequence(row.head, row.toEmpty), row.allowed);
    EXPECT_TRUE(messages.service.Texts().empty());
}

// Tableau pile 0 holds a five-card run (9 of hearts down to 5) on a Queen; pile 1 a card;
// the other piles of the counts are empty.
const std::vector<CardId> kFive = {Card("QC"), Card("9H"), Card("8S"),
                                   Card("7H"), Card("6S"), Card("5H")};
const PileText kPile0 = {P::Tab, 0, kFive};
const PileText kPile1 = {P::Tab, 1, {Card("KD")}};
// Two tableau piles with cards and one empty, two empty reserves.
const std::vector<RuleValue> kOneEmptyTwoCells = {{RuleTableauCount, 3}, {RuleReserveCount, 2}};
// No empty tableau pile, two empty reserves.
const std::vector<RuleValue> kNoEmptyTwoCells = {{RuleTableauCount, 2}, {RuleReserveCount, 2}};

const std::vector<LimitRow> kLimitRows = {
    {"CountThreeMovesThree", 3, {kPile0}, {}, Card("7H"), false, true},
    {"CountThreeRefusesFour", 3, {kPile0}, {}, Card("8S"), false, false},
    {"CountZeroStillMovesNothingLonger", 0, {kPile0}, {}, Card("6S"), false, false},
    {"AnyRun", -1, {kPile0}, {}, Card("9H"), false, true},
    {"FreeCell5FourOntoCards", -5, {kPile0, kPile1}, kOneEmptyTwoCells, Card("8S"), false, true},
    {"FreeCell5NotFiveOntoCards",
     -5,
     {kPile0, kPile1},
     kOneEmptyTwoCells,
     Card("9H"),
     false,
     false},
    {"FreeCell5ThreeOntoEmpty", -5, {kPile0, kPile1}, kOneEmptyTwoCells, Card("7H"), true, true},
    {"FreeCell5NotFourOntoEmpty", -5, {kPile0, kPile1}, kOneEmptyTwoCells, Card("8S"), true, false},
    {"FreeCell5NoEmptyPileThree", -5, {kPile0, kPile1}, kNoEmptyTwoCells, Card("7H"), false, true},
    {"FreeCell5NoEmptyPileNotFour",
     -5,
     {kPile0, kPile1},
     kNoEmptyTwoCells,
     Card("8S"),
     false,
     false},
    {"FreeCell6Three", -6, {kPile0, kPile1}, kOneEmptyTwoCells, Card("7H"), false, true},
    {"FreeCell6NotFour", -6, {kPile0, kPile1}, kOneEmptyTwoCells, Card("8S"), false, false},
    {"FreeCell6NoEmptyPileThree", -6, {kPile0, kPile1}, kNoEmptyTwoCells, Card("7H"), false, true},
    {"OtherNegativeNoEmptyPileSingleCard",
     -7,
     {kPile0, kPile1},
     {{RuleTableauCount, 2}},
     Card("5H"),
     false,
     true},
    {"OtherNegativeNoEmptyPileNoRun",
     -7,
     {kPile0, kPile1},
     {{RuleTableauCount, 2}},
     Card("6S"),
     false,
     false},
    {"OtherNegativeTwoEmptyPilesRunOfTwo",
     -7,
     {kPile0, kPile1},
     {{RuleTableauCount, 4}},
     Card("6S"),
     false,
     true},
    {"OtherNegativeTwoEmptyPilesNotThree",
     -7,
     {kPile0, kPile1},
     {{RuleTableauCount, 4}},
     Card("7H"),
     false,
     false},
    {"KingLedRun", -12, {{P::Tab, 0, {Card("KH"), Card("QS")}}}, {}, Card("KH"), false, true},
    {"OtherRunNotKingLed", -12, {kPile0}, {}, Card("9H"), false, false},
    {"WholePileMoves", -13, {kPile0}, {}, Card("QC"), false, true},
    {"RunFromMiddleStays", -13, {kPile0}, {}, Card("9H"), false, false},
    {"SingleReserveCardMovesUnderWholePileLimit",
     -13,
     {{P::Res, 0, {Card("3D")}}},
     {},
     Card("3D"),
     false,
     true},
    {"LowestRealCardAboveBlanks", -16, {{P::Tab, 0, {0, 0, 12, 13}}}, {}, 12, false, true},
    {"MiddleCardStays", -16, {{P::Tab, 0, {11, 12, 13}}}, {}, 12, false, false},
    {"CardOffTableauRefused", -16, {{P::Res, 0, {12, 13}}}, {}, 12, false, false},
    {"CoveredRowCardStays",
     -18,
     {{P::Tab, 2, {Card("5H")}}, {P::Tab, 14, {Card("6S")}}},
     {{RuleTableauCount, 36}},
     Card("5H"),
     false,
     false},
    {"UncoveredRowCardMoves",
     -18,
     {{P::Tab, 2, {Card("5H")}}, {P::Tab, 15, {Card("6S")}}},
     {{RuleTableauCount, 36}},
     Card("5H"),
     false,
     true},
    {"AnyRunUnderMinus19", -19, {kPile0}, {}, Card("QC"), false, true},
    {"FreeInRowsLimit",
     -15,
     {{P::Tab, 12, {Card("5H")}}, {P::Tab, 11, {Card("6S")}}},
     {{RuleTableauCount, 40}},
     Card("5H"),
     false,
     false},
};

INSTANTIATE_TEST_SUITE_P(Limits, RunLimit, ::testing::ValuesIn(kLimitRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceMoves, CanMoveSequenceMarksTheRunsTopCard) {
    InstallTable({kPile0}, {{RuleSequenceMoveLimit, -1}});
    CanMoveSequence(Card("8S"), false);
    EXPECT_EQ(MainGame.DragAux, Card("5H"));
}

// ---- The one-time Draw ([14] = -17) ----

TEST_F(SequenceMoves, DrawSingleCardMovesWithoutDrawing) {
    InstallTable({kPile0}, {{RuleSequenceMoveLimit, -17}});
    EXPECT_TRUE(CanMoveSequence(Card("5H"), false));
    EXPECT_TRUE(messages.service.Texts().empty());
}

TEST_F(SequenceMoves, DrawBeforeLastRedealIsRefusedWithMessage) {
    InstallTable({kPile0}, {{RuleSequenceMoveLimit, -17}});
    MainGame.DealPass = 1;
    EXPECT_FALSE(CanMoveSequence(Card("8S"), false));
    EXPECT_EQ(messages.service.Texts(),
              std::vector<std::string>{"The Draw is allowed after the last Redeal."});
    EXPECT_EQ(PileLists.TableauPiles[0], "038009047007045005");
}

TEST_F(SequenceMoves, DrawPutsTheCardOnTopOnceOnly) {
    InstallTable({kPile0}, {{RuleSequenceMoveLimit, -17}});
    MainGame.DealPass = 3;
    EXPECT_FALSE(CanMoveSequence(Card("8S"), false));
    EXPECT_TRUE(messages.service.Texts().empty());
    EXPECT_EQ(PileLists.TableauPiles[0], "038009007045005047");
    EXPECT_EQ(MainGame.SpecialState1, 1);
    EXPECT_TRUE(MoveLogLastEntryHasCode(1, 4));

    EXPECT_FALSE(CanMoveSequence(Card("9H"), false));
    EXPECT_EQ(messages.service.Texts(), std::vector<std::string>{"Only one Draw is permitted."});
    EXPECT_EQ(PileLists.TableauPiles[0], "038009007045005047");
}

TEST_F(SequenceMoves, DrawRefusedSilentlyWhenTheTutorAsks) {
    InstallTable({kPile0}, {{RuleSequenceMoveLimit, -17}});
    MainGame.DealPass = 3;
    for (const MoveMode mode : {MoveMode::Show, MoveMode::Demo}) {
        EXPECT_FALSE(CanMoveSequence(Card("8S"), false, mode));
        EXPECT_TRUE(messages.service.Texts().empty());
        EXPECT_EQ(MainGame.SpecialState1, 0);
    }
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
    InstallTable(row.piles, {{RuleTableauCount, 40}, {RuleReserveCount, 12}});
    EXPECT_EQ(IsCardFreeInRows(row.card), row.free);
}

const CardId kX = Card("5H");
const std::vector<FreeRow> kFreeRows = {
    {"LeftHalfCoveredFromRowStart", {{P::Tab, 12, {kX}}, {P::Tab, 10, {Card("AS")}}}, kX, false},
    {"LeftHalfCoveredByNeighbour", {{P::Tab, 12, {kX}}, {P::Tab, 11, {Card("AS")}}}, kX, false},
    {"LeftHalfOpenTowardsMiddle", {{P::Tab, 12, {kX}}, {P::Tab, 13, {Card("AS")}}}, kX, true},
    {"RightHalfCoveredTowardsRowEnd", {{P::Tab, 17, {kX}}, {P::Tab, 19, {Card("AS")}}}, kX, false},
    {"RightHalfOpenTowardsMiddle", {{P::Tab, 17, {kX}}, {P::Tab, 16, {Card("AS")}}}, kX, true},
    {"OtherRowDoesNotCover", {{P::Tab, 12, {kX}}, {P::Tab, 9, {Card("AS")}}}, kX, true},
    {"ReserveSixCoveredByLaterReserve", {{P::Res, 6, {kX}}, {P::Res, 9, {Card("AS")}}}, kX, false},
    {"ReserveSixOpenTowardsFive", {{P::Res, 6, {kX}}, {P::Res, 5, {Card("AS")}}}, kX, true},
    {"ReserveTwoCoveredByEarlierReserve",
     {{P::Res, 2, {kX}}, {P::Res, 0, {Card("AS")}}},
     kX,
     false},
    {"WasteCardFree", {{P::Waste, 0, {kX}}, {P::Res, 0, {Card("AS")}}}, kX, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, FreeInRows, ::testing::ValuesIn(kFreeRows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kel::testing
