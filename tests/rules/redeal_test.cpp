// The redeal kinds on a small table: the cards after one redeal, the pass count, the
// one undo step that takes the redeal back, and the kinds' refusal messages.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/special_deal_steps.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "rules/redeal.h"
#include "tests/rules/play_support.h"
#include "tests/rules/stock_table.h"

namespace kel::testing {
namespace {

std::vector<CardId> Range(int first, int last) {
    std::vector<CardId> cards;
    for (int i = first; i <= last; ++i)
        cards.push_back(i);
    return cards;
}

TEST(InterleaveCardsTest, MixesFromTheMiddleInStepsOfTwoAndFive) {
    EXPECT_EQ(InterleaveCards(Range(1, 10)), (std::vector<CardId>{6, 9, 1, 4, 2, 7, 3, 10, 5, 8}));
    EXPECT_EQ(InterleaveCards(Range(1, 13)),
              (std::vector<CardId>{7, 10, 1, 4, 12, 2, 11, 3, 5, 9, 6, 8, 13}));
    EXPECT_EQ(InterleaveCards({42}), (std::vector<CardId>{42}));
    EXPECT_TRUE(InterleaveCards({}).empty());
}

TEST(RearrangeStockForDealTest, PicksFromTheMiddleInStepsOfFiveAndThree) {
    ResetCoreGlobals();
    BuildMasterCardList();
    for (const auto& [cards, picked] :
         {std::pair{Range(1, 10), std::vector<int>{6, 10, 1, 5, 2, 8, 3, 4, 7, 9}},
          std::pair{Range(1, 13), std::vector<int>{7, 13, 1, 8, 12, 2, 6, 3, 10, 4, 5, 9, 11}}}) {
        std::vector<int> down;
        for (const CardId c : cards)
            down.push_back(-c);
        PileLists.StockAreaPiles[0] = kel::testing::Pile(down);
        RearrangeStockForDeal();
        std::vector<int> expected;
        for (const int c : picked)
            expected.push_back(-c);
        EXPECT_EQ(Faces(PileLists.StockAreaPiles[0]), expected);
    }
    ResetCoreGlobals();
}

class RedealTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(0);
        ClearTable();
        MoveLogClear(UndoSide);
        MoveLogClear(RedoSide);
        UndoLists = {};
        RedoLists = {};
        GameRules[RuleTableauLayoutKind] = 0;
        GameRules[RuleStockPileIndex] = 0;
        GameRules[RuleStockImageMode] = 0;
        GameRules[RuleDealsAllowed] = -1;
        GameRules[RuleStockAreaCount] = 2;
        GameRules[RuleFoundationCount] = 4;
        GameRules[RuleTableauCount] = 2;
        GameRules[RuleReserveCount] = 0;
        GameRules[RuleTableauDealCountA] = GameRules[RuleTableauDealCountB] = 1;
        MainGame.DealPass = 1;
        SetStateCounter(RankCallCounter, 0);
    }

    // What the stock click does before it hands over: one undo step and the pass raised.
    static void ClickRedeal() {
        PushUndoState(UndoSide, false);
        ++MainGame.DealPass;
        Redeal(MoveMode::Make);
    }

    static std::string& Line(const std::string& pile) { return *PileLineByName(pile); }
    static std::string UndoLog() {
        std::string log;
        MoveLogGet(UndoSide, log);
        return log;
    }
};

using PileMap = std::map<std::string, std::vector<int>>;

struct KindCase {
    const char* name;
    int kind;
    std::function<void()> rules; // rule values beyond the fixture's
    PileMap before;              // piles set before the redeal (negative: face down)
    PileMap after;               // the piles after it; every other pile is empty
    int passAfter;               // DealPass after the redeal (the caller raised 1 to 2)
    std::string log;             // the undo side's move log after the redeal
    int passAfterUndo;           // DealPass after one undo
};

const std::vector<std::string> AllPiles = {
    "Mazzo",    "Mazzo_Vis", "Fila01",   "Fila02",   "Fila03",   "Fila04",   "Fila05",
    "Fila06",   "Fila07",    "Fila08",   "Dest01",   "Dest02",   "Appogg01", "Appogg02",
    "Appogg03", "Appogg04",  "Appogg05", "Appogg06", "Appogg07", "Appogg08"};

TEST_F(RedealTest, EachKindLaysOutTheCardsAndOneUndoTakesItBack) {
    const std::vector<KindCase> cases = {
        {"kind 2 deals one card per pile in turn",
         2,
         [] { GameRules[RuleTableauCount] = 3; },
         {{"Fila01", {-1, -2, 3}}, {"Fila03", {4, 5}}},
         {{"Fila01", {1, 5}}, {"Fila02", {3, 4}}, {"Fila03", {2}}},
         2,
         "003,",
         1},
        {"kinds 3 and 17 deal as kind 2",
         17,
         [] { GameRules[RuleTableauCount] = 3; },
         {{"Fila01", {1, 2, 3}}, {"Fila03", {4, 5}}},
         {{"Fila01", {1, 5}}, {"Fila02", {3, 4}}, {"Fila03", {2}}},
         2,
         "003,",
         1},
        {"an unknown kind deals as kind 2",
         33,
         [] { GameRules[RuleTableauCount] = 3; },
         {{"Fila01", {1, 2, 3}}, {"Fila03", {4, 5}}},
         {{"Fila01", {1, 5}}, {"Fila02", {3, 4}}, {"Fila03", {2}}},
         2,
         "003,",
         1},
        {"kind 1 fills pile 1 to its count first",
         1,
         [] { GameRules[RuleTableauDealCountA] = 4; },
         {{"Fila01", {1, 2, 3}}, {"Fila02", {4, 5}}},
         {{"Fila01", {-1, -3, -2, 5}}, {"Fila02", {4}}},
         2,
         "003,",
         1},
        {"kind 4 stacks the tableau on the stock face down",
         4,
         [] {},
         {{"Fila01", {1, 2}}, {"Fila02", {3}}},
         {{"Mazzo", {-3, -2, -1}}},
         2,
         "003,",
         1},
        {"kind 5 in the single-stock-pile game keeps them face up on the waste",
         5,
         [] {
             GameRules[RuleStockAreaCount] = 1;
             GameRules[RuleStockImageMode] = 1;
         },
         {{"Fila01", {1, 2}}, {"Fila02", {-3}}},
         {{"Mazzo_Vis", {3, 2, 1}}},
         2,
         "003,",
         1},
        {"kind 6 mixes in the waste and sends the ace up",
         6,
         [] { GameRules[RuleTableauDealCountA] = GameRules[RuleTableauDealCountB] = 2; },
         {{"Fila01", {2, 3}}, {"Fila02", {4}}, {"Mazzo_Vis", {1, 20}}, {"Mazzo", {-30}}},
         {{"Fila01", {2, 3}}, {"Fila02", {20, 4}}, {"Dest01", {1}}, {"Mazzo", {-30}}},
         2,
         "003,",
         1},
        {"kind 7 turns each pile's bottom card up on top",
         7,
         [] {},
         {{"Fila01", {-1, 2, 3}}, {"Fila02", {4}}},
         {{"Fila01", {2, 3, 1}}, {"Fila02", {4}}},
         2,
         "003,",
         1},
        {"kind 8 keeps each row's run from a 2 and a gap",
         8,
         [] { GameRules[RuleTableauDealCountA] = GameRules[RuleTableauDealCountB] = 4; },
         {{"Fila01", {2, 3, 5}}, {"Fila02", {4, 6}}},
         {{"Fila01", {2, 3, 0, 6}}, {"Fila02", {0, 5, 4}}},
         2,
         "003,",
         1},
        {"kind 9 deals the bottom cards back through the waste",
         9,
         [] {
             GameRules[RuleTableauCount] = 4;
             GameRules[RuleTableauDealCountA + 1] = GameRules[RuleTableauDealCountA + 2] =
                 GameRules[RuleTableauDealCountA + 3] = 1;
         },
         {{"Fila01", {1}}, {"Fila02", {14}}, {"Fila03", {15}}, {"Fila04", {16}}},
         {{"Fila01", {1}}, {"Fila02", {16}}, {"Fila03", {14}}, {"Fila04", {15}}},
         2,
         "003,",
         1},
        {"kind 10 rebuilds the stock from tableau and reserves",
         10,
         [] {
             GameRules[RuleTableauCount] = 1;
             GameRules[RuleReserveCount] = 1;
         },
         {{"Fila01", {1, 2}}, {"Appogg01", {30, 31}}},
         {{"Mazzo", {-31, -2, -1, -30}}},
         2,
         "003,",
         1},
        {"kind 11 gathers in sweeps, the first card on top",
         11,
         [] {},
         {{"Fila01", {1, 2, 3}}, {"Fila02", {20}}},
         {{"Mazzo", {1, 2, 3, 20}}},
         2,
         "003,",
         1},
        {"kind 12 deals the sweeps back in their order",
         12,
         [] { GameRules[RuleTableauDealCountA] = GameRules[RuleTableauDealCountB] = 2; },
         {{"Fila01", {1, 2, 3}}, {"Fila02", {20}}},
         {{"Fila01", {20, 3}}, {"Fila02", {2, 1}}},
         2,
         "003,",
         1},
        {"kind 13 redeals the pass's pile over the others",
         13,
         [] { GameRules[RuleTableauCount] = 3; },
         {{"Fila01", {1, 2, 3}}, {"Fila02", {4}}},
         {{"Fila01", {3, 1}}, {"Fila02", {4, 2}}},
         2,
         "003,",
         1},
        {"kind 13 passes over an empty pile and counts it",
         13,
         [] {
             GameRules[RuleTableauCount] = 3;
             MainGame.DealPass = 2;
         },
         {{"Fila01", {1}}, {"Fila03", {5, 6, 7}}},
         {{"Fila01", {1, 5}}, {"Fila02", {6}}, {"Fila03", {7}}},
         4,
         "003,",
         3},
        {"kind 14 gathers by height, the highest card on top",
         14,
         [] {},
         {{"Fila01", {1, 2, 3}}, {"Fila02", {20}}},
         {{"Mazzo", {1, 20, 2, 3}}},
         2,
         "003,",
         1},
        {"kind 15 counts the cards out; its step is unmarked, but undo empties the stock",
         15,
         [] { GameRules[RuleReserveCount] = 1; },
         {{"Fila01", {3, 5, 1}}},
         {{"Mazzo", {-1}}, {"Fila01", {5}}, {"Fila02", {3}}},
         2,
         ",",
         1},
        {"kind 16 gathers the tableau and the waste face down, rearranges the stock and "
         "deals from it to the waste",
         16,
         [] { GameRules[RuleCardsPerStockClick] = 1; },
         {{"Fila01", {1, 2}}, {"Fila02", {3}}, {"Mazzo_Vis", {4, 5}}},
         {{"Mazzo", {-3, -2, -1, -5}}, {"Mazzo_Vis", {4}}},
         2,
         "003,",
         1},
        {"kind 18 gathers the reserves onto the stock",
         18,
         [] { GameRules[RuleReserveCount] = 2; },
         {{"Appogg01", {30, 31}}, {"Appogg02", {40}}},
         {{"Mazzo", {-31, -30, -40}}},
         2,
         "003,",
         1},
        {"kind 19 moves from pile 1 on an odd count and stops at one pile",
         19,
         [] { GameRules[RuleTableauCount] = 8; },
         {{"Fila01", {1}}, {"Fila02", {14, 15}}},
         {{"Fila02", {14, 15, 1}}},
         2,
         "003002,",
         1},
        {"kind 20 draws the waste's bottom cards to the reserves",
         20,
         [] { GameRules[RuleReserveCount] = 8; },
         {{"Mazzo_Vis", {1, 2, 3, 4, 5}}},
         {{"Appogg01", {1}},
          {"Appogg02", {2}},
          {"Appogg03", {3}},
          {"Appogg04", {4}},
          {"Appogg05", {5}}},
         2,
         "004,",
         2},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        GameRules[RuleRedealKind] = static_cast<std::int16_t>(c.kind);
        c.rules();
        for (const auto& [pile, cards] : c.before)
            Line(pile) = kel::testing::Pile(cards);
        const std::string table = Table();

        ClickRedeal();
        for (const std::string& pile : AllPiles) {
            const auto it = c.after.find(pile);
            EXPECT_EQ(Faces(Line(pile)), it == c.after.end() ? std::vector<int>{} : it->second)
                << pile;
        }
        EXPECT_EQ(MainGame.DealPass, c.passAfter);
        EXPECT_EQ(UndoLog(), c.log);
        EXPECT_EQ(UndoSteps(), 1);
        EXPECT_TRUE(messages.texts.empty());

        UndoRedo(UndoSide);
        EXPECT_EQ(Table(), table);
        EXPECT_EQ(MainGame.DealPass, c.passAfterUndo);
        EXPECT_EQ(UndoSteps(), 0);
    }
}

TEST_F(RedealTest, KindNineteenRunsDownwardsOnAnEvenCountAndUndoTurnsItBack) {
    GameRules[RuleRedealKind] = 19;
    GameRules[RuleTableauCount] = 8;
    SetStateCounter(RankCallCounter, 1);
    Line("Fila01") = kel::testing::Pile({1});
    Line("Fila02") = kel::testing::Pile({14});
    Line("Fila03") = kel::testing::Pile({27});
    ClickRedeal();
    // 3 onto 2, then the new top of 2 onto 1.
    EXPECT_EQ(Faces(Line("Fila01")), (std::vector<int>{1, 27}));
    EXPECT_EQ(Faces(Line("Fila02")), (std::vector<int>{14}));
    EXPECT_TRUE(Line("Fila03").empty());
    EXPECT_EQ(GetStateCounter(RankCallCounter), 2);
    UndoRedo(UndoSide);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 1);
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(Faces(Line("Fila03")), (std::vector<int>{27}));
}

TEST_F(RedealTest, KindNineteenWithOnePileLeftCancelsItsStepOnly) {
    GameRules[RuleRedealKind] = 19;
    GameRules[RuleTableauCount] = 8;
    Line("Fila01") = kel::testing::Pile({1, 2});
    // An earlier step with its own code: the cancelled redeal must leave it alone.
    PushUndoState(UndoSide, false);
    MoveLogSetLastEntry(MoveCodeCounted);
    const std::string table = Table();
    ClickRedeal();
    EXPECT_EQ(messages.texts,
              (std::vector<std::string>{"Only one pile left.  There are no more redeals."}));
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(UndoLog(), "002,");
    EXPECT_EQ(GetStateCounter(RankCallCounter), 0);
}

TEST_F(RedealTest, KindNineteenSaysSoWhenNoPairCanMove) {
    GameRules[RuleRedealKind] = 19;
    GameRules[RuleTableauCount] = 8;
    Line("Fila01") = kel::testing::Pile({1});
    Line("Fila03") = kel::testing::Pile({3});
    const std::string table = Table();
    ClickRedeal();
    EXPECT_EQ(messages.texts, (std::vector<std::string>{"No cards available to move."}));
    EXPECT_EQ(Table(), table);
}

TEST_F(RedealTest, KindTwentyDrawsOncePerGameUntilUndone) {
    GameRules[RuleRedealKind] = 20;
    GameRules[RuleReserveCount] = 8;
    Line("Mazzo_Vis") = kel::testing::Pile({1, 2, 3});
    ClickRedeal();
    EXPECT_EQ(Faces(Line("Mazzo_Vis")), std::vector<int>{});
    Line("Mazzo_Vis") = kel::testing::Pile({7});
    ClickRedeal();
    EXPECT_EQ(Faces(Line("Mazzo_Vis")), (std::vector<int>{7}));
    EXPECT_EQ(Faces(Line("Appogg01")), (std::vector<int>{1}));
    UndoRedo(UndoSide);
    UndoRedo(UndoSide);
    EXPECT_EQ(MoveLogCountCode(UndoSide, MoveCodeOneTime), 0);
    ClickRedeal();
    EXPECT_EQ(Faces(Line("Appogg01")), (std::vector<int>{1}));
}

TEST_F(RedealTest, KindSixLeavesTheCardsWithoutAPlaceOnTheWaste) {
    GameRules[RuleRedealKind] = 6;
    GameRules[RuleFoundationCount] = 0;
    GameRules[RuleTableauDealCountA] = GameRules[RuleTableauDealCountB] = 1;
    Line("Fila01") = kel::testing::Pile({2, 3});
    Line("Fila02") = kel::testing::Pile({4});
    ClickRedeal();
    // Two places for three cards: the third stays in play on the waste.
    EXPECT_EQ(Faces(Line("Fila01")), (std::vector<int>{2}));
    EXPECT_EQ(Faces(Line("Fila02")), (std::vector<int>{3}));
    EXPECT_EQ(Faces(Line("Mazzo_Vis")), (std::vector<int>{4}));
}

// Every card a redeal gathers flies off the table and every card it deals back flies to its
// place; the flash marks the cards a rotation brings up; the whole table is painted
// afresh afterwards, whatever the kind.
class FlightRecorder final : public table::HeadlessPainter {
public:
    void AnimateCardFlight(int card, int fromX, int fromY, int toX, int toY, int, int, int,
                           int) override {
        flights.push_back({card, fromX, fromY, toX, toY});
    }
    void PaintTable(PaintCanvas canvas, bool) override {
        if (canvas == PaintCanvas::BackBuffer) ++paints;
    }
    struct Flight {
        int card, fromX, fromY, toX, toY;
    };
    std::vector<Flight> flights;
    int paints = 0;
};

TEST_F(RedealTest, EveryKindShowsItsFlightsAndPaintsTheTableAfresh) {
    struct Case {
        int kind;
        PileMap before;
        int flights;
    };
    const Case cases[] = {
        {2, {{"Fila01", {1, 2, 3}}, {"Fila02", {4, 5}}}, 10}, // five out, five back
        {4, {{"Fila01", {1, 2, 3}}, {"Fila02", {4, 5}}}, 5},  // five onto the stock
        {7, {{"Fila01", {1, 2, 3}}, {"Fila02", {4, 5}}}, 4},  // two cards flash, up and back
        {13, {{"Fila01", {1, 2, 3}}, {"Fila02", {4, 5}}}, 4}, // two cards rise and land
        {16, {{"Fila01", {1, 2}}, {"Mazzo_Vis", {4, 5}}}, 5}, // four out, one dealt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        SetUp();
        FlightRecorder recorder;
        SetPainterService(&recorder);
        GameRules[RuleRedealKind] = static_cast<std::int16_t>(c.kind);
        GameRules[RuleCardsPerStockClick] = 1;
        for (const auto& [pile, cards] : c.before)
            Line(pile) = kel::testing::Pile(cards);
        ClickRedeal();
        EXPECT_EQ(static_cast<int>(recorder.flights.size()), c.flights);
        EXPECT_EQ(recorder.paints, 1);
        SetPainterService(&painter);
    }
}

TEST_F(RedealTest, GatheredCardsLeaveFromTheirPlacesAndDealtCardsLandOnTheirPiles) {
    FlightRecorder recorder;
    SetPainterService(&recorder);
    GameRules[RuleRedealKind] = 2;
    Line("Fila01") = kel::testing::Pile({1, 2});
    const int stockX = MainGame.GetStockPileX(0);
    const int stockY = MainGame.GetStockPileY(0);
    const int topX = CardLeftInPile("Fila01", 0, 0, false);
    const int topY = CardTopInPile("Fila01", 0, 0, false);
    ClickRedeal();
    ASSERT_EQ(recorder.flights.size(), 4u);
    // The top card leaves first, from its own place, for the stock.
    EXPECT_EQ(recorder.flights[0].card, 2);
    EXPECT_EQ(recorder.flights[0].fromX, topX);
    EXPECT_EQ(recorder.flights[0].fromY, topY);
    EXPECT_EQ(recorder.flights[0].toX, stockX);
    EXPECT_EQ(recorder.flights[0].toY, stockY);
    // The cards dealt back start at the stock and end where their piles show them.
    for (int k = 2; k < 4; ++k) {
        EXPECT_EQ(recorder.flights[k].fromX, stockX);
        EXPECT_EQ(recorder.flights[k].fromY, stockY);
    }
    EXPECT_EQ(recorder.flights[2].toX, CardLeftInPile("Fila01", 0, 0, false));
    EXPECT_EQ(recorder.flights[3].toX, CardLeftInPile("Fila02", 1, 0, false));
    SetPainterService(&painter);
}

} // namespace
} // namespace kel::testing
