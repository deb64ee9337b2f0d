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
    SetPile("Dest01", PileCells("AS"));
    SetPile("Fila01", PileCells("9H")); // for the 10C
    SetPile("Fila02", PileCells("6D"));
    SetPile("Fila03", PileCells("10C"));
    SetPile("Fila04", PileCells("KS"));
    SetPile("Appogg01", PileCells("QH AH"));
    SetPile("Mazzo", PileCells("[3S] [4S]"));
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila03");
    EXPECT_EQ(Pile("Fila03"), PileCells("10C 9H"));
    EXPECT_EQ(Pile("Fila01"), PileCells("AH"));
    EXPECT_EQ(Pile("Appogg01"), PileCells("QH"));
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
    SetPile("Dest01", PileCells("AS"));
    SetPile("Fila01", PileCells("9H"));
    SetPile("Fila02", PileCells("6D"));
    SetPile("Fila03", PileCells("10C"));
    SetPile("Fila04", PileCells("KS"));
    SetPile("Appogg01", PileCells("QH AH"));
    SetPile("Mazzo", PileCells("[3S] [4S]"));
    FlightRecorder recorder;
    SetPainterService(&recorder);
    DragCardTo("Fila01", 0, "Fila03");
    SetPainterService(&painter);
    EXPECT_EQ(Pile("Fila01"), PileCells("AH"));
    const auto fill = std::find_if(recorder.flights.begin(), recorder.flights.end(),
                                   [](const auto& flight) { return flight.first == 1; });
    ASSERT_NE(fill, recorder.flights.end());
    EXPECT_EQ(fill->second, 1);
}

TEST_F(CanfieldFill, WithTheReserveGoneAPileStaysEmptyForTheWasteCard) {
    ClearTable();
    SetPile("Fila01", PileCells("9H"));
    SetPile("Fila02", PileCells("6D"));
    SetPile("Fila03", PileCells("10C"));
    SetPile("Fila04", PileCells("KS"));
    SetPile("Mazzo", PileCells("[3S] [4S]"));
    SetPile("Mazzo_Vis", PileCells("2D JD")); // the waste's top card is JD
    DragCardTo("Fila01", 0, "Fila03");
    EXPECT_EQ(Pile("Fila01"), "");
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("2D JD"));
    EXPECT_EQ(UndoSteps(), 1);

    // The player fills the space from the waste.
    DragCardTo("Mazzo_Vis", 1, "Fila01");
    EXPECT_EQ(Pile("Fila01"), PileCells("JD"));
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("2D"));
}

TEST_F(CanfieldFill, KeepsTheCodeOfTheMovesLogEntry) {
    ClearTable();
    SetPile("Fila01", PileCells("9H"));
    SetPile("Fila03", PileCells("10C"));
    SetPile("Appogg01", PileCells("AH"));
    DragHeight = CardHeight;
    ASSERT_TRUE(MoveCard(9, PileAddress::Tableau(2)));
    MoveLogSetLastEntry(MoveCodeCounted);
    ASSERT_TRUE(AutoFillEmptyTableaus(MoveMode::Make));
    EXPECT_EQ(Pile("Fila01"), PileCells("AH"));
    EXPECT_EQ(UndoSteps(), 1);
    std::string log;
    MoveLogGet(UndoSide, log);
    EXPECT_EQ(log, "002,");
}

TEST_F(CanfieldFill, FirstMoveRuleHoldsTheFillBackUntilAMoveIsMade) {
    GameRules[RuleFoundationOnlyMoves] = 1;
    ClearTable();
    SetPile("Dest01", PileCells("AS"));
    SetPile("Fila01", PileCells("2S")); // for the AS
    SetPile("Fila03", PileCells("10D"));
    SetPile("Fila04", PileCells("KS"));
    SetPile("Appogg01", PileCells("[5H] 6H"));
    EXPECT_FALSE(AutoFillEmptyTableaus(MoveMode::Make));
    EXPECT_EQ(Pile("Fila02"), "");

    // The first move may only go to a foundation; once it is made the spaces are filled.
    DragCardTo("Fila01", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AS 2S"));
    EXPECT_EQ(Pile("Fila01"), PileCells("6H"));
    EXPECT_EQ(Pile("Fila02"), PileCells("5H"));
}

TEST_F(CanfieldFill, TellsTheFreeTopCardsOfTableauAndReserve) {
    SetPile("Fila02", PileCells("JD 6D"));
    SetPile("Appogg01", PileCells("[5H] 6H"));
    SetPile("Dest01", PileCells("AS"));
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
const std::string FullFoundation = PileCells("AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC");

const std::vector<FillCase>& FillCases() {
    static const std::vector<FillCase> cases = {
        {"NoRule",
         0,
         {},
         {{"Mazzo", PileCells("[2S]")}},
         false,
         {{"Fila01", ""}, {"Mazzo", PileCells("[2S]")}}},
        {"UnknownRule", 22, {}, {{"Mazzo", PileCells("[2S]")}}, false, {{"Fila01", ""}}},
        {"ReserveOneCardAPileWhileItLasts",
         1,
         {},
         {{"Fila02", PileCells("10H")}, {"Appogg01", PileCells("[JH] QH")}},
         true,
         {{"Fila01", PileCells("QH")},
          {"Fila02", PileCells("10H")},
          {"Fila03", PileCells("JH")},
          {"Fila04", ""},
          {"Appogg01", ""}}},
        {"ReserveEmptyFillsNothing",
         1,
         {},
         {{"Mazzo", PileCells("[2S]")}},
         false,
         {{"Fila01", ""}}},
        {"WasteFirst",
         2,
         {{RuleTableauCount, 2}},
         {{"Mazzo", PileCells("[2S]")}, {"Mazzo_Vis", PileCells("8D 9D")}},
         true,
         {{"Fila01", PileCells("9D")}, {"Fila02", PileCells("8D")}, {"Mazzo", PileCells("[2S]")}}},
        {"EmptyWasteTakesTheStockOutsideTheBlock",
         2,
         {{RuleTableauCount, 10}, {RuleTableauGridRows, 2}, {RuleTableauGridCols, 4}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}},
         true,
         {{"Fila01", ""},
          {"Fila08", ""},
          {"Fila09", PileCells("4S")},
          {"Fila10", PileCells("3S")},
          {"Mazzo", PileCells("[2S]")}}},
        {"StockAndWasteEmpty", 2, {}, {}, false, {{"Fila01", ""}}},
        {"StockFirst",
         3,
         {{RuleTableauCount, 3}},
         {{"Mazzo", PileCells("[2S]")}, {"Mazzo_Vis", PileCells("8D 9D")}},
         true,
         {{"Fila01", PileCells("2S")},
          {"Fila02", PileCells("9D")},
          {"Fila03", PileCells("8D")},
          {"Mazzo", ""}}},
        {"LikeTwoBeforeATableauDrop",
         4,
         {{RuleTableauCount, 1}},
         {{"Mazzo_Vis", PileCells("8D")}},
         true,
         {{"Fila01", PileCells("8D")}}},
        {"NothingAfterATableauDrop",
         4,
         {{RuleTableauCount, 1}},
         {{"Mazzo_Vis", PileCells("8D")}},
         false,
         {{"Fila01", ""}, {"Mazzo_Vis", PileCells("8D")}},
         true},
        {"TwoWasteCardsOnTheFirstPile",
         5,
         {{RuleTableauCount, 3}},
         {{"Mazzo_Vis", PileCells("8D 9D")}},
         true,
         {{"Fila01", PileCells("9D 8D")}, {"Fila02", ""}, {"Fila03", ""}}},
        {"ChosenPilesFromTheWaste",
         6,
         {{RuleTableauCount, 8}},
         {{"Mazzo_Vis", PileCells("8D 9D 10D")}},
         true,
         {{"Fila01", PileCells("10D")},
          {"Fila02", ""},
          {"Fila07", PileCells("9D")},
          {"Fila08", PileCells("8D")}}},
        {"PilesElevenOnFromTheStock",
         7,
         {{RuleTableauCount, 12}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}},
         true,
         {{"Fila10", ""},
          {"Fila11", PileCells("4S")},
          {"Fila12", PileCells("3S")},
          {"Mazzo", PileCells("[2S]")}}},
        {"TableauAndReservesOutsideTheBlock",
         8,
         {{RuleTableauCount, 3},
          {RuleReserveCount, 3},
          {RuleTableauGridRows, 1},
          {RuleTableauGridCols, 2}},
         {{"Mazzo", PileCells("[2S] [3S]")}},
         true,
         {{"Fila01", ""},
          {"Fila02", ""},
          {"Fila03", PileCells("3S")},
          {"Appogg01", ""},
          {"Appogg02", ""},
          {"Appogg03", PileCells("2S")}}},
        {"FourStockCardsOnAPile",
         9,
         {{RuleTableauCount, 2}},
         {{"Mazzo", PileCells("[2S] [3S] [4S] [5S] [6S]")}},
         true,
         {{"Fila01", PileCells("6S 5S 4S 3S")}, {"Fila02", PileCells("2S")}, {"Mazzo", ""}}},
        {"WaitsForTheReserves",
         10,
         {{RuleTableauCount, 1}, {RuleReserveCount, 2}},
         {{"Mazzo", PileCells("[2S]")}, {"Appogg02", PileCells("5H")}},
         false,
         {{"Fila01", ""}}},
        {"ReservesGone",
         10,
         {{RuleTableauCount, 1}, {RuleReserveCount, 2}},
         {{"Mazzo", PileCells("[2S]")}},
         true,
         {{"Fila01", PileCells("2S")}}},
        {"PilesTwentyFiveToThirtyTwo",
         11,
         {{RuleTableauCount, 26}},
         {{"Mazzo", PileCells("[2S]")}, {"Mazzo_Vis", PileCells("8D")}},
         true,
         {{"Fila24", ""}, {"Fila25", PileCells("8D")}, {"Fila26", PileCells("2S")}}},
        {"FourCardsWasteElseStock",
         12,
         {{RuleTableauCount, 1}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}, {"Mazzo_Vis", PileCells("8D 9D")}},
         true,
         {{"Fila01", PileCells("9D 8D 4S 3S")}, {"Mazzo", PileCells("[2S]")}, {"Mazzo_Vis", ""}}},
        {"ReservesOnlyFromTheStock",
         13,
         {{RuleTableauCount, 2}, {RuleReserveCount, 2}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}},
         true,
         {{"Fila01", ""},
          {"Appogg01", PileCells("4S")},
          {"Appogg02", PileCells("3S")},
          {"Mazzo", PileCells("[2S]")}}},
        {"MarkedPilesGetAStockCard",
         15,
         {{RuleTableauCount, 4}},
         {{"Dest01", PileCells("AH 2H")},
          {"Fila01", PileCells("5H AH")},
          {"Fila02", PileCells("2H")},
          {"Fila03", PileCells("4C")},
          {"Mazzo", PileCells("[2S] [3S]")}},
         true,
         {{"Fila01", PileCells("5H AH 3S")},
          {"Fila02", PileCells("2H 2S")},
          {"Fila03", PileCells("4C")},
          {"Fila04", ""},
          {"Dest01", ""}}},
        {"MarksNotMatchingTheTops",
         15,
         {{RuleTableauCount, 4}},
         {{"Dest01", PileCells("AH")},
          {"Fila01", PileCells("AH")},
          {"Fila02", PileCells("2H")},
          {"Mazzo", PileCells("[2S]")}},
         false,
         {{"Fila01", PileCells("AH")}, {"Fila02", PileCells("2H")}, {"Dest01", PileCells("AH")}}},
        {"EmptyCellsFromTheStock",
         16,
         {{RuleTableauCount, 1}},
         {{"Fila01", PileCells("AH -- 2H --")}, {"Mazzo", PileCells("[2S] [3S] [4S]")}},
         true,
         {{"Fila01", PileCells("AH 4S 2H 3S")}, {"Mazzo", PileCells("[2S]")}}},
        {"AllButTheLowestSpaceWhilePileSixHoldsCards",
         17,
         {{RuleTableauCount, 6}},
         {{"Fila01", PileCells("5H")},
          {"Fila02", PileCells("6H")},
          {"Fila04", PileCells("7H")},
          {"Fila06", PileCells("8H")},
          {"Mazzo", PileCells("[2S] [3S]")}},
         true,
         {{"Fila03", ""}, {"Fila05", PileCells("3S")}, {"Mazzo", PileCells("[2S]")}}},
        {"PileSixStaysOpen",
         17,
         {{RuleTableauCount, 6}},
         {{"Fila01", PileCells("5H")},
          {"Fila02", PileCells("6H")},
          {"Fila04", PileCells("7H")},
          {"Mazzo", PileCells("[2S] [3S]")}},
         true,
         {{"Fila03", PileCells("3S")}, {"Fila05", PileCells("2S")}, {"Fila06", ""}}},
        {"ThreeDownOneUp",
         18,
         {{RuleTableauCount, 1}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}, {"Mazzo_Vis", PileCells("8D")}},
         true,
         {{"Fila01", PileCells("[8D] [4S] [3S] 2S")}, {"Mazzo", ""}}},
        {"PilesFifteenToTwentySix",
         19,
         {{RuleTableauCount, 16}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}},
         true,
         {{"Fila14", ""}, {"Fila15", PileCells("4S")}, {"Fila16", PileCells("3S")}}},
        {"PilesSeventeenToTwentyFive",
         20,
         {{RuleTableauCount, 18}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}},
         true,
         {{"Fila16", ""}, {"Fila17", PileCells("4S")}, {"Fila18", PileCells("3S")}}},
        {"NotUnderAFullFoundation",
         21,
         {{RuleTableauCount, 3}},
         {{"Mazzo", PileCells("[2S] [3S] [4S]")}, {"Dest03", FullFoundation}},
         true,
         {{"Fila01", PileCells("4S")},
          {"Fila02", PileCells("3S")},
          {"Fila03", ""},
          {"Mazzo", PileCells("[2S]")}}},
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

    EXPECT_EQ(AutoFillEmptyTableaus(MoveMode::Make), c.placed);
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
    EXPECT_TRUE(AutoFillEmptyTableaus(MoveMode::Make));
    EXPECT_EQ(Pile("Fila02"), PileCells("9H"));
    EXPECT_EQ(Pile("Fila09"), "");
}

TEST_F(MiddleRowFill, ElseTheHighestOfTheMiddleRow) {
    SetPile("Fila09", "");
    SetPile("Fila10", "");
    SetPile("Fila16", "");
    EXPECT_TRUE(AutoFillEmptyTableaus(MoveMode::Make));
    EXPECT_EQ(Pile("Fila02"), PileCells("2D"));
    EXPECT_EQ(Pile("Fila15"), "");
}

TEST_F(MiddleRowFill, NothingWhenTheMiddleRowIsEmpty) {
    for (int n = 9; n <= 16; ++n)
        SetPile(PileName(TableauPrefix, n), "");
    EXPECT_FALSE(AutoFillEmptyTableaus(MoveMode::Make));
    EXPECT_EQ(Pile("Fila02"), "");
}

} // namespace
} // namespace kel::testing
