// The automatic fill of empty tableau piles: Canfield's reserve refilling its tableau
// through the table input, every fill rule on small positions, the undo that takes a
// move and its fill back together, and the top-card test of the same module.
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game_rules.h"
#include "core/rule_params.h"
#include "rules/move_card.h"
#include "rules/tableau_fill.h"

namespace kel::testing {
namespace {

using table::DragCardTo;

// Canfield with its own rules (fill rule 1: the reserve refills the tableau), on small
// positions laid over deal 1.
class CanfieldFill : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(11);
        ASSERT_EQ(GameRules[RuleFillRuleCode], 1);
    }
};

TEST_F(CanfieldFill, AnEmptiedPileTakesTheReserveTopAtOnceAndOneUndoTakesBothBack) {
    ClearTable();
    SetPile("Dest01", "0401");
    SetPile("Fila01", "0091"); // 9H for the 10C
    SetPile("Fila02", "0191");
    SetPile("Fila03", "0361");
    SetPile("Fila04", "0521");
    SetPile("Appogg01", "0121 0011");
    SetPile("Mazzo", "0420 0430");
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila03");
    EXPECT_EQ(Pile("Fila03"), "0361 0091");
    EXPECT_EQ(Pile("Fila01"), "0011");
    EXPECT_EQ(Pile("Appogg01"), "0121");
    EXPECT_EQ(UndoSteps(), 1);
    const std::string after = Table();

    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);
    UndoRedo(RedoSide);
    EXPECT_EQ(Table(), after);
}

// The headless painter that notes every card flight: the card and whether the flight
// first composes that card's own picture.
class FlightRecorder final : public table::HeadlessPainter {
public:
    void AnimateCardFlight(int card, int, int, int, int, int, int, int, int compose) override {
        flights.emplace_back(card, compose);
    }
    std::vector<std::pair<int, int>> flights;
};

// A filled card is taken from its pile: its flight shows its own picture, not the one the
// player last dragged, and leaves it on the emptied pile.
TEST_F(CanfieldFill, TheFilledCardFliesWithItsOwnPicture) {
    ClearTable();
    SetPile("Dest01", "0401");
    SetPile("Fila01", "0091");
    SetPile("Fila02", "0191");
    SetPile("Fila03", "0361");
    SetPile("Fila04", "0521");
    SetPile("Appogg01", "0121 0011");
    SetPile("Mazzo", "0420 0430");
    FlightRecorder recorder;
    SetPainterService(&recorder);
    DragCardTo("Fila01", 0, "Fila03");
    SetPainterService(&painter);
    EXPECT_EQ(Pile("Fila01"), "0011");
    const auto fill = std::find_if(recorder.flights.begin(), recorder.flights.end(),
                                   [](const auto& flight) { return flight.first == 1; });
    ASSERT_NE(fill, recorder.flights.end());
    EXPECT_EQ(fill->second, 1);
}

TEST_F(CanfieldFill, WithTheReserveGoneAPileStaysEmptyForTheWasteCard) {
    ClearTable();
    SetPile("Fila01", "0091");
    SetPile("Fila02", "0191");
    SetPile("Fila03", "0361");
    SetPile("Fila04", "0521");
    SetPile("Mazzo", "0420 0430");
    SetPile("Mazzo_Vis", "0151 0241"); // the waste's top card is JD
    DragCardTo("Fila01", 0, "Fila03");
    EXPECT_EQ(Pile("Fila01"), "");
    EXPECT_EQ(Pile("Mazzo_Vis"), "0151 0241");
    EXPECT_EQ(UndoSteps(), 1);

    // The player fills the space from the waste.
    DragCardTo("Mazzo_Vis", 1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), "0241");
    EXPECT_EQ(Pile("Mazzo_Vis"), "0151");
}

TEST_F(CanfieldFill, KeepsTheCodeOfTheMovesLogEntry) {
    ClearTable();
    SetPile("Fila01", "0091");
    SetPile("Fila03", "0361");
    SetPile("Appogg01", "0011");
    DragHeight = CardHeight;
    ASSERT_TRUE(MoveCard(9, PileAddress::Tableau(2)));
    MoveLogSetLastEntry(MoveCodeCounted);
    ASSERT_TRUE(AutoFillEmptyTableaus());
    EXPECT_EQ(Pile("Fila01"), "0011");
    EXPECT_EQ(UndoSteps(), 1);
    std::string log;
    MoveLogGet(UndoSide, log);
    EXPECT_EQ(log, "002,");
}

TEST_F(CanfieldFill, FirstMoveRuleHoldsTheFillBackUntilAMoveIsMade) {
    GameRules[RuleFoundationOnlyMoves] = 1;
    ClearTable();
    SetPile("Dest01", "0401");
    SetPile("Fila01", "0411"); // 2S for the AS
    SetPile("Fila03", "0231");
    SetPile("Fila04", "0521");
    SetPile("Appogg01", "0050 0061");
    EXPECT_FALSE(AutoFillEmptyTableaus());
    EXPECT_EQ(Pile("Fila02"), "");

    // The first move may only go to a foundation; once it is made the spaces are filled.
    DragCardTo("Fila01", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), "0401 0411");
    EXPECT_EQ(Pile("Fila01"), "0061");
    EXPECT_EQ(Pile("Fila02"), "0051");
}

TEST_F(CanfieldFill, TellsTheFreeTopCardsOfTableauAndReserve) {
    SetPile("Fila02", "0241 0191");
    SetPile("Appogg01", "0050 0061");
    SetPile("Dest01", "0401");
    const std::vector<std::pair<int, bool>> cases = {
        {19, true}, {24, false}, {6, true}, {5, false}, {40, false}, {0, false}, {-1, false},
    };
    for (const auto& [card, top] : cases)
        EXPECT_EQ(IsCardOnTableauTop(card), top) << card;
}

// ---- every fill rule on a small position ----

using Piles = std::vector<std::pair<std::string, std::string>>;

struct FillCase {
    const char* name;
    int code;
    std::vector<std::pair<int, int>> rules; // further rule parameters
    Piles table;                            // the position before the fill
    bool placed;
    Piles expected;                 // the piles that the fill changes or must leave alone
    bool tableauDropLogged = false; // the move log holds a "001"
};

// The thirteen cards of a full foundation.
const char* const FullFoundation =
    "0271 0281 0291 0301 0311 0321 0331 0341 0351 0361 0371 0381 0391";

const std::vector<FillCase>& FillCases() {
    static const std::vector<FillCase> cases = {
        {"NoRule", 0, {}, {{"Mazzo", "0410"}}, false, {{"Fila01", ""}, {"Mazzo", "0410"}}},
        {"UnknownRule", 22, {}, {{"Mazzo", "0410"}}, false, {{"Fila01", ""}}},
        {"ReserveOneCardAPileWhileItLasts",
         1,
         {},
         {{"Fila02", "0101"}, {"Appogg01", "0110 0121"}},
         true,
         {{"Fila01", "0121"},
          {"Fila02", "0101"},
          {"Fila03", "0111"},
          {"Fila04", ""},
          {"Appogg01", ""}}},
        {"ReserveEmptyFillsNothing", 1, {}, {{"Mazzo", "0410"}}, false, {{"Fila01", ""}}},
        {"WasteFirst",
         2,
         {{RuleTableauCount, 2}},
         {{"Mazzo", "0410"}, {"Mazzo_Vis", "0211 0221"}},
         true,
         {{"Fila01", "0221"}, {"Fila02", "0211"}, {"Mazzo", "0410"}}},
        {"EmptyWasteTakesTheStockOutsideTheBlock",
         2,
         {{RuleTableauCount, 10}, {RuleTableauGridRows, 2}, {RuleTableauGridCols, 4}},
         {{"Mazzo", "0410 0420 0430"}},
         true,
         {{"Fila01", ""},
          {"Fila08", ""},
          {"Fila09", "0431"},
          {"Fila10", "0421"},
          {"Mazzo", "0410"}}},
        {"StockAndWasteEmpty", 2, {}, {}, false, {{"Fila01", ""}}},
        {"StockFirst",
         3,
         {{RuleTableauCount, 3}},
         {{"Mazzo", "0410"}, {"Mazzo_Vis", "0211 0221"}},
         true,
         {{"Fila01", "0411"}, {"Fila02", "0221"}, {"Fila03", "0211"}, {"Mazzo", ""}}},
        {"LikeTwoBeforeATableauDrop",
         4,
         {{RuleTableauCount, 1}},
         {{"Mazzo_Vis", "0211"}},
         true,
         {{"Fila01", "0211"}}},
        {"NothingAfterATableauDrop",
         4,
         {{RuleTableauCount, 1}},
         {{"Mazzo_Vis", "0211"}},
         false,
         {{"Fila01", ""}, {"Mazzo_Vis", "0211"}},
         true},
        {"TwoWasteCardsOnTheFirstPile",
         5,
         {{RuleTableauCount, 3}},
         {{"Mazzo_Vis", "0211 0221"}},
         true,
         {{"Fila01", "0221 0211"}, {"Fila02", ""}, {"Fila03", ""}}},
        {"ChosenPilesFromTheWaste",
         6,
         {{RuleTableauCount, 8}},
         {{"Mazzo_Vis", "0211 0221 0231"}},
         true,
         {{"Fila01", "0231"}, {"Fila02", ""}, {"Fila07", "0221"}, {"Fila08", "0211"}}},
        {"PilesElevenOnFromTheStock",
         7,
         {{RuleTableauCount, 12}},
         {{"Mazzo", "0410 0420 0430"}},
         true,
         {{"Fila10", ""}, {"Fila11", "0431"}, {"Fila12", "0421"}, {"Mazzo", "0410"}}},
        {"TableauAndReservesOutsideTheBlock",
         8,
         {{RuleTableauCount, 3},
          {RuleReserveCount, 3},
          {RuleTableauGridRows, 1},
          {RuleTableauGridCols, 2}},
         {{"Mazzo", "0410 0420"}},
         true,
         {{"Fila01", ""},
          {"Fila02", ""},
          {"Fila03", "0421"},
          {"Appogg01", ""},
          {"Appogg02", ""},
          {"Appogg03", "0411"}}},
        {"FourStockCardsOnAPile",
         9,
         {{RuleTableauCount, 2}},
         {{"Mazzo", "0410 0420 0430 0440 0450"}},
         true,
         {{"Fila01", "0451 0441 0431 0421"}, {"Fila02", "0411"}, {"Mazzo", ""}}},
        {"WaitsForTheReserves",
         10,
         {{RuleTableauCount, 1}, {RuleReserveCount, 2}},
         {{"Mazzo", "0410"}, {"Appogg02", "0051"}},
         false,
         {{"Fila01", ""}}},
        {"ReservesGone",
         10,
         {{RuleTableauCount, 1}, {RuleReserveCount, 2}},
         {{"Mazzo", "0410"}},
         true,
         {{"Fila01", "0411"}}},
        {"PilesTwentyFiveToThirtyTwo",
         11,
         {{RuleTableauCount, 26}},
         {{"Mazzo", "0410"}, {"Mazzo_Vis", "0211"}},
         true,
         {{"Fila24", ""}, {"Fila25", "0211"}, {"Fila26", "0411"}}},
        {"FourCardsWasteElseStock",
         12,
         {{RuleTableauCount, 1}},
         {{"Mazzo", "0410 0420 0430"}, {"Mazzo_Vis", "0211 0221"}},
         true,
         {{"Fila01", "0221 0211 0431 0421"}, {"Mazzo", "0410"}, {"Mazzo_Vis", ""}}},
        {"ReservesOnlyFromTheStock",
         13,
         {{RuleTableauCount, 2}, {RuleReserveCount, 2}},
         {{"Mazzo", "0410 0420 0430"}},
         true,
         {{"Fila01", ""}, {"Appogg01", "0431"}, {"Appogg02", "0421"}, {"Mazzo", "0410"}}},
        {"MarkedPilesGetAStockCard",
         15,
         {{RuleTableauCount, 4}},
         {{"Dest01", "0011 0021"},
          {"Fila01", "0051 0011"},
          {"Fila02", "0021"},
          {"Fila03", "0301"},
          {"Mazzo", "0410 0420"}},
         true,
         {{"Fila01", "0051 0011 0421"},
          {"Fila02", "0021 0411"},
          {"Fila03", "0301"},
          {"Fila04", ""},
          {"Dest01", ""}}},
        {"MarksNotMatchingTheTops",
         15,
         {{RuleTableauCount, 4}},
         {{"Dest01", "0011"}, {"Fila01", "0011"}, {"Fila02", "0021"}, {"Mazzo", "0410"}},
         false,
         {{"Fila01", "0011"}, {"Fila02", "0021"}, {"Dest01", "0011"}}},
        {"EmptyCellsFromTheStock",
         16,
         {{RuleTableauCount, 1}},
         {{"Fila01", "0011 0000 0021 0000"}, {"Mazzo", "0410 0420 0430"}},
         true,
         {{"Fila01", "0011 0431 0021 0421"}, {"Mazzo", "0410"}}},
        {"AllButTheLowestSpaceWhilePileSixHoldsCards",
         17,
         {{RuleTableauCount, 6}},
         {{"Fila01", "0051"},
          {"Fila02", "0061"},
          {"Fila04", "0071"},
          {"Fila06", "0081"},
          {"Mazzo", "0410 0420"}},
         true,
         {{"Fila03", ""}, {"Fila05", "0421"}, {"Mazzo", "0410"}}},
        {"PileSixStaysOpen",
         17,
         {{RuleTableauCount, 6}},
         {{"Fila01", "0051"}, {"Fila02", "0061"}, {"Fila04", "0071"}, {"Mazzo", "0410 0420"}},
         true,
         {{"Fila03", "0421"}, {"Fila05", "0411"}, {"Fila06", ""}}},
        {"ThreeDownOneUp",
         18,
         {{RuleTableauCount, 1}},
         {{"Mazzo", "0410 0420 0430"}, {"Mazzo_Vis", "0211"}},
         true,
         {{"Fila01", "0210 0430 0420 0411"}, {"Mazzo", ""}}},
        {"PilesFifteenToTwentySix",
         19,
         {{RuleTableauCount, 16}},
         {{"Mazzo", "0410 0420 0430"}},
         true,
         {{"Fila14", ""}, {"Fila15", "0431"}, {"Fila16", "0421"}}},
        {"PilesSeventeenToTwentyFive",
         20,
         {{RuleTableauCount, 18}},
         {{"Mazzo", "0410 0420 0430"}},
         true,
         {{"Fila16", ""}, {"Fila17", "0431"}, {"Fila18", "0421"}}},
        {"NotUnderAFullFoundation",
         21,
         {{RuleTableauCount, 3}},
         {{"Mazzo", "0410 0420 0430"}, {"Dest03", FullFoundation}},
         true,
         {{"Fila01", "0431"}, {"Fila02", "0421"}, {"Fila03", ""}, {"Mazzo", "0410"}}},
    };
    return cases;
}

class FillRuleTest : public PlayTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillRuleTest, FillsThePilesOfItsRuleFromItsSourceWithoutAnUndoStep) {
    const FillCase& c = GetParam();
    Start(11);
    ClearTable();
    GameRules[RuleFillRuleCode] = static_cast<std::int16_t>(c.code);
    for (const auto& [index, value] : c.rules)
        GameRules[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(value);
    MainGame.FillState = 1;
    for (const auto& [pile, cells] : c.table)
        SetPile(pile, cells);
    if (c.tableauDropLogged) {
        PushUndoState(UndoSide, false);
        MoveLogSetLastEntry(MoveCodeTableauDrop);
    }
    const int steps = UndoSteps();

    EXPECT_EQ(AutoFillEmptyTableaus(), c.placed);
    for (const auto& [pile, cells] : c.expected)
        EXPECT_EQ(Pile(pile), cells) << pile;
    // A fill belongs to the move that caused it; only the covering after a choice of
    // cards (code 15), which no move stored, is a step of its own.
    EXPECT_EQ(UndoSteps(), steps + (c.code == 15 && c.placed ? 1 : 0));
    EXPECT_EQ(MainGame.MultiCardDeal, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, FillRuleTest, ::testing::ValuesIn(FillCases()),
                         [](const auto& info) {
                             return "Code" + std::to_string(info.param.code) + info.param.name;
                         });

// Code 14 takes a middle-row card for the outer rows: from the facing pile, else the
// nearest one below it, else the highest one of the row.
class MiddleRowFill : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(11);
        ClearTable();
        GameRules[RuleFillRuleCode] = 14;
        GameRules[RuleTableauCount] = 16;
        MainGame.FillState = 1;
        for (int n = 1; n <= 16; ++n)
            SetPile(PileName(TableauPrefix, n), Cell(n));
        SetPile("Fila02", "");
    }
};

TEST_F(MiddleRowFill, TakesTheNearestCardCountingDownFromTheFacingPile) {
    SetPile("Fila10", "");
    EXPECT_TRUE(AutoFillEmptyTableaus());
    EXPECT_EQ(Pile("Fila02"), "0091");
    EXPECT_EQ(Pile("Fila09"), "");
}

TEST_F(MiddleRowFill, ElseTheHighestOfTheMiddleRow) {
    SetPile("Fila09", "");
    SetPile("Fila10", "");
    SetPile("Fila16", "");
    EXPECT_TRUE(AutoFillEmptyTableaus());
    EXPECT_EQ(Pile("Fila02"), "0151");
    EXPECT_EQ(Pile("Fila15"), "");
}

TEST_F(MiddleRowFill, NothingWhenTheMiddleRowIsEmpty) {
    for (int n = 9; n <= 16; ++n)
        SetPile(PileName(TableauPrefix, n), "");
    EXPECT_FALSE(AutoFillEmptyTableaus());
    EXPECT_EQ(Pile("Fila02"), "");
}

} // namespace
} // namespace kel::testing
