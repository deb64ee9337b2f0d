// The stock actions of the move executor: dealing to the waste, turning the waste over,
// redealing, and the deals from the stock onto tableau piles and reserves, each checked
// on the pile lines, the face flags, the undo steps and the move log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/wait_service.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/tutor.h"
#include "tests/core/test_painter.h"
#include "tests/core/test_services.h"
#include "tests/rules/stock_table.h"

namespace kel::testing {
namespace {

// The stock's pressed and released markers and the card counter, as the actions use them.
class StockShell : public ShellService {
public:
    void DrawEmptyStockPressed() override { ++pressed; }
    void DrawEmptyStockReleased() override { ++released; }
    bool CardCounterVisible() override { return counterVisible; }
    void UpdateCardCounter(int card, int pileKind, int flag, int mode) override {
        counter.push_back({card, pileKind, flag, mode});
    }
    int pressed = 0;
    int released = 0;
    bool counterVisible = false;
    std::vector<std::vector<int>> counter;
};

std::string UndoLog() {
    std::string log;
    MoveLogGet(UndoSide, log);
    return log;
}

class NamedActionsTest : public StockTableTest {
protected:
    void SetUp() override {
        SetUpStockGame(4, 2);
        SetShellService(&shell);
    }
    void TearDown() override {
        StockTableTest::TearDown();
        SetShellService(nullptr);
    }

    // A press on the empty stock followed by its release, as the table input makes them.
    bool PressAndRelease(const PileAddress& destination) {
        MoveCard(0, destination);
        const bool released = MoveCard(0, destination);
        MainGame.StockDealPending = 0;
        return released;
    }

    StockShell shell;
};

// ---- Dealing from the stock to the waste ----

TEST_F(NamedActionsTest, ClickDealsItsCardsFaceUpOntoTheWasteTopCardFirst) {
    GameRules[RuleCardsPerStockClick] = 3;
    StockLine() = Pile({-1, -2, -3, -4, -5});
    ASSERT_TRUE(MoveCard(0, ActionStockToWaste));
    EXPECT_EQ(Faces(StockLine()), (std::vector<int>{-1, -2}));
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(UndoStepCount(), 1);
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(Faces(StockLine()), (std::vector<int>{-1, -2, -3, -4, -5}));
    EXPECT_TRUE(WasteLine().empty());
}

TEST_F(NamedActionsTest, ClickDealsOnlyTheCardsLeftAndTellsTheCounter) {
    GameRules[RuleCardsPerStockClick] = 3;
    shell.counterVisible = true;
    StockLine() = Pile({-7, -8});
    ASSERT_TRUE(MoveCard(0, ActionStockToWaste));
    EXPECT_TRUE(StockLine().empty());
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{8, 7}));
    EXPECT_EQ(shell.counter,
              (std::vector<std::vector<int>>{{8, PileKindWaste, 1, 1}, {7, PileKindWaste, 1, 1}}));
}

TEST_F(NamedActionsTest, OtherStockDestinationsDealToTheDiscardLine) {
    shell.counterVisible = true;
    StockLine() = Pile({-7, -8});
    ASSERT_TRUE(MoveCard(0, ActionStockToDiscard));
    EXPECT_EQ(Faces(PileLists.StockAreaPiles[2]), (std::vector<int>{8}));
    EXPECT_TRUE(WasteLine().empty());
    EXPECT_EQ(shell.counter, (std::vector<std::vector<int>>{{8, PileKindStock, 0, 2},
                                                            {8, PileKindDiscard, 1, 1}}));
}

TEST_F(NamedActionsTest, TutorHintShowsTheStockAndChangesNothing) {
    StockLine() = Pile({-1, -2});
    EXPECT_TRUE(MoveCard(0, ActionStockToWaste, MoveMode::Show));
    EXPECT_EQ(LastTutorMove().kind, TutorMove::Kind::Stock);
    EXPECT_EQ(LastTutorMove().targetIndex, 0);
    EXPECT_EQ(PileCellCount(StockLine()), 2);
    EXPECT_EQ(UndoStepCount(), 0);
    EXPECT_EQ(MainGame.PlayerHasMoved, 0); // only the tutor acted
}

TEST_F(NamedActionsTest, SecondRowRuleRefusesTheClickBeforeAnythingChanges) {
    // Four clicks in a row left a gap in the second row while the waste could fill it:
    // the fifth is refused.
    GameRules[RuleScoringScheme] = 60;
    GameRules[RuleTableauCount] = 13;
    for (int p = 1; p < 13; ++p)
        PileLists.TableauPiles[static_cast<std::size_t>(p)] = Pile({20 + p});
    StockLine() = Pile({-1, -2, -3, -4, -5, -6});
    for (int click = 0; click < 4; ++click)
        ASSERT_TRUE(MoveCard(0, ActionStockToWaste)) << click;
    MainGame.FillState = 0;
    const int steps = UndoStepCount();
    EXPECT_FALSE(MoveCard(0, ActionStockToWaste));
    EXPECT_EQ(PileCellCount(StockLine()), 2);
    EXPECT_EQ(UndoStepCount(), steps);
    EXPECT_EQ(MainGame.FillState, 0);
}

// ---- Turning the waste over ----

TEST_F(NamedActionsTest, PressDrawsThePressedStockAndReleaseTurnsAndDealsInOneStep) {
    GameRules[RuleCardsPerStockClick] = 3;
    WasteLine() = Pile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_TRUE(MoveCard(0, ActionStockToWaste));
    EXPECT_EQ(shell.pressed, 1);
    EXPECT_EQ(MainGame.StockDealPending, 1);
    EXPECT_EQ(UndoStepCount(), 0);
    EXPECT_EQ(PileCellCount(WasteLine()), 10);

    EXPECT_TRUE(MoveCard(0, ActionStockToWaste));
    // The waste's bottom card lies on top of the stock and is dealt first.
    EXPECT_EQ(Faces(StockLine()), (std::vector<int>{10, 9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(MainGame.DealPass, 2);
    EXPECT_EQ(UndoStepCount(), 1);

    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_TRUE(StockLine().empty());
    EXPECT_EQ(PileCellCount(WasteLine()), 10);
    UndoRedo(RedoSide);
    EXPECT_EQ(MainGame.DealPass, 2);
}

TEST_F(NamedActionsTest, UndoTakesThePassBackWhenTheTurnedStockWasDealtEmpty) {
    GameRules[RuleCardsPerStockClick] = 3;
    WasteLine() = Pile({1, 2, 3});
    ASSERT_TRUE(PressAndRelease(ActionStockToWaste));
    EXPECT_TRUE(StockLine().empty());
    EXPECT_EQ(MainGame.DealPass, 2);
    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{1, 2, 3}));
}

TEST_F(NamedActionsTest, TurnedCardsTakeTheStocksFace) {
    struct Case {
        int stockFaceDown;
        std::vector<int> stock;
    };
    for (const Case& c : {Case{0, {3, 2}}, Case{1, {-3, -2}}}) {
        SCOPED_TRACE(c.stockFaceDown);
        SetUp();
        GameRules[RuleStockFaceDown] = static_cast<std::int16_t>(c.stockFaceDown);
        WasteLine() = Pile({1, 2, 3});
        ASSERT_TRUE(PressAndRelease(ActionStockToWaste));
        EXPECT_EQ(Faces(StockLine()), c.stock);
        EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{1}));
    }
}

// A waste whose cards are out of play lies face down on every repaint; the card a click
// lays there must not show its face on the way, with or without the flight.
TEST_F(NamedActionsTest, CardDealtOntoAFaceDownWasteShowsOnlyItsBack) {
    struct Case {
        int wasteOutOfPlay;
        const char* animate;
        bool faceShown;
    };
    const std::string savedAnimate = GetCfg(CfgCardsAnimate);
    for (const Case& c :
         {Case{0, "N", true}, Case{0, "Y", true}, Case{1, "N", false}, Case{1, "Y", false}}) {
        SCOPED_TRACE(std::string(c.animate) + std::to_string(c.wasteOutOfPlay));
        SetUp();
        RecordingTablePainter painter;
        SetPainterService(&painter);
        SetCfg(CfgCardsAnimate, c.animate);
        GameRules[RuleWasteNotToFoundation] = static_cast<std::int16_t>(c.wasteOutOfPlay);
        GameRules[RuleStockFaceDown] = 0;
        StockLine() = Pile({6, 7});
        ASSERT_TRUE(MoveCard(0, ActionStockToWaste));
        SetPainterService(nullptr);
        EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{7}));

        bool faceShown = false;
        for (const std::string& call : painter.CallsOf("DrawCardFace"))
            faceShown |= call.rfind("DrawCardFace 7 ", 0) == 0;
        for (const std::string& call : painter.CallsOf("AnimateCardFlight"))
            faceShown |= call.rfind("AnimateCardFlight 7 ", 0) == 0;
        EXPECT_EQ(faceShown, c.faceShown);
        if (!c.faceShown && std::string(c.animate) == "N") {
            const std::string back = "DrawCardBack " + std::to_string(MainGame.GetStockPileX(1)) +
                                     " " + std::to_string(MainGame.GetStockPileY(1)) + " ";
            int backs = 0;
            for (const std::string& call : painter.CallsOf("DrawCardBack"))
                backs += call.rfind(back, 0) == 0 ? 1 : 0;
            EXPECT_EQ(backs, 2); // the window and the back buffer
        }
    }
    SetCfg(CfgCardsAnimate, savedAnimate);
}

TEST_F(NamedActionsTest, NothingToDoReturnsFalseAndStoresNothing) {
    struct Case {
        const char* name;
        std::vector<int> waste;
        int redealKind;
        int passes;
        int dealPass;
        PileAddress destination;
    };
    const Case cases[] = {
        {"one card in the waste", {4}, 0, -1, 1, ActionStockToWaste},
        {"passes used up", {4, 5}, 0, 3, 3, ActionStockToWaste},
        {"redeal kind with passes used up", {4, 5}, 2, 3, 3, ActionStockToWaste},
        {"no turnover to the discard line", {4, 5}, 0, -1, 1, ActionStockToDiscard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        WasteLine() = Pile(c.waste);
        GameRules[RuleRedealKind] = static_cast<std::int16_t>(c.redealKind);
        GameRules[RuleDealsAllowed] = static_cast<std::int16_t>(c.passes);
        MainGame.DealPass = static_cast<std::int16_t>(c.dealPass);
        MainGame.StockDealPending = 1;
        EXPECT_FALSE(MoveCard(0, c.destination));
        EXPECT_EQ(UndoStepCount(), 0);
        EXPECT_EQ(PileCellCount(WasteLine()), static_cast<int>(c.waste.size()));
        EXPECT_EQ(MainGame.DealPass, c.dealPass);
        EXPECT_EQ(MainGame.PlayerHasMoved, -1);
    }
}

TEST_F(NamedActionsTest, ThreePassesAllowTwoTurnovers) {
    GameRules[RuleDealsAllowed] = 3;
    WasteLine() = Pile({1, 2});
    for (int turn = 0; turn < 2; ++turn) {
        while (!StockLine().empty())
            ASSERT_TRUE(MoveCard(0, ActionStockToWaste));
        ASSERT_TRUE(PressAndRelease(ActionStockToWaste));
    }
    EXPECT_EQ(MainGame.DealPass, 3);
    while (!StockLine().empty())
        ASSERT_TRUE(MoveCard(0, ActionStockToWaste));
    MainGame.StockDealPending = 1;
    EXPECT_FALSE(MoveCard(0, ActionStockToWaste));
    EXPECT_EQ(MainGame.DealPass, 3);
}

// ---- Redeal ----

TEST_F(NamedActionsTest, RedealKindSixRedealsAtTheReleaseEvenWithCardsInTheStock) {
    GameRules[RuleRedealKind] = 6;
    StockLine() = Pile({-20, -21});
    WasteLine() = Pile({1, 2});
    EXPECT_TRUE(MoveCard(0, ActionStockRedeal));
    // The press deals nothing: the click is the redeal at the release.
    EXPECT_EQ(PileCellCount(StockLine()), 2);
    EXPECT_EQ(UndoStepCount(), 0);
    EXPECT_EQ(MainGame.StockDealPending, 1);

    EXPECT_TRUE(MoveCard(0, ActionStockRedeal));
    EXPECT_EQ(UndoStepCount(), 1);
    EXPECT_EQ(MainGame.DealPass, 2);
    EXPECT_EQ(PileCellCount(StockLine()) + PileCellCount(WasteLine()), 4);
    EXPECT_EQ(UndoLog(), "003,");
    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(Faces(StockLine()), (std::vector<int>{-20, -21}));
}

// ---- The first tableau pile's code 12 ----

TEST_F(NamedActionsTest, TableauFirstCodeDealsARowThenTheWasteInOneStep) {
    GameRules[RuleTableauStockDeal] = 12;
    GameRules[RuleTableauStockDeal + 1] = 1;
    GameRules[RuleTableauStockDeal + 2] = 0; // this pile gets nothing
    GameRules[RuleTableauStockDeal + 3] = 1;
    StockLine() = Pile({-1, -2, -3, -4, -5, -6});
    ASSERT_TRUE(MoveCard(0, ActionStockToWaste));
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{6}));
    EXPECT_EQ(Faces(TableauLine(2)), (std::vector<int>{5}));
    EXPECT_TRUE(TableauLine(3).empty());
    EXPECT_EQ(Faces(TableauLine(4)), (std::vector<int>{4}));
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{3}));
    EXPECT_EQ(UndoStepCount(), 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(PileCellCount(StockLine()), 6);
    EXPECT_TRUE(TableauLine(1).empty());
}

// ---- Special code 28 ----

TEST_F(NamedActionsTest, CountingGameCountsEveryClickAndUndoTakesOneBack) {
    GameRules[RuleScoringScheme] = 28;
    StockLine() = Pile({-1, -2, -3, -4});
    for (int click = 0; click < 3; ++click)
        ASSERT_TRUE(MoveCard(0, ActionStockToWaste));
    EXPECT_EQ(GetStateCounter(RankCallCounter), 3);
    EXPECT_EQ(MoveLogCountCode(UndoSide, MoveCodeCounted), 3);
    UndoRedo(UndoSide);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 2);
}

// ---- Deals onto tableau piles and reserves ----

TEST_F(NamedActionsTest, AddTableausFollowsEachPilesDealCode) {
    GameRules[RuleTableauStockDeal] = 1;
    GameRules[RuleTableauStockDeal + 1] = 6;  // face down
    GameRules[RuleTableauStockDeal + 2] = 7;  // only onto cards
    GameRules[RuleTableauStockDeal + 3] = 17; // out of range: nothing
    TableauLine(2) = Pile({30});
    StockLine() = Pile({-1, -2, -3, -4});
    ASSERT_TRUE(MoveCard(1, ActionAddTableaus));
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{4}));
    EXPECT_EQ(Faces(TableauLine(2)), (std::vector<int>{30, -3}));
    EXPECT_TRUE(TableauLine(3).empty());
    EXPECT_TRUE(TableauLine(4).empty());
    EXPECT_EQ(Faces(StockLine()), (std::vector<int>{-1, -2}));
    EXPECT_EQ(UndoStepCount(), 1);
    EXPECT_EQ(MainGame.MultiCardDeal, 0);
}

TEST_F(NamedActionsTest, OtherTableauActionsPlaceCodeSixFaceUp) {
    GameRules[RuleTableauStockDeal + 1] = 6;
    StockLine() = Pile({-1, -2});
    ASSERT_TRUE(MoveCard(1, ActionAddTableau(1)));
    EXPECT_EQ(Faces(TableauLine(2)), (std::vector<int>{2}));
    ASSERT_TRUE(MoveCard(1, ActionAddTableausLast));
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{1}));
}

TEST_F(NamedActionsTest, DealStopsWhenTheStockRunsOut) {
    GameRules[RuleTableauStockDeal] = GameRules[RuleTableauStockDeal + 1] =
        GameRules[RuleTableauStockDeal + 2] = GameRules[RuleTableauStockDeal + 3] = 1;
    StockLine() = Pile({-1, -2});
    ASSERT_TRUE(MoveCard(1, ActionAddTableaus));
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{2}));
    EXPECT_EQ(Faces(TableauLine(2)), (std::vector<int>{1}));
    EXPECT_TRUE(TableauLine(3).empty());
    EXPECT_TRUE(StockLine().empty());
}

TEST_F(NamedActionsTest, DealFromAnEmptyStockReturnsFalse) {
    for (const PileAddress action :
         {ActionAddTableaus, ActionAddReserves, ActionFillTableaus, ActionAddTableau(0)}) {
        SCOPED_TRACE(action.Name());
        EXPECT_FALSE(MoveCard(1, action));
        EXPECT_EQ(UndoStepCount(), 0);
    }
}

TEST_F(NamedActionsTest, FillTableausFillsOnlyTheEmptyPilesWithinTheMovesStep) {
    TableauLine(1) = Pile({30});
    TableauLine(3) = Pile({31});
    StockLine() = Pile({-1, -2, -3});
    ASSERT_TRUE(MoveCard(1, ActionFillTableaus));
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{30}));
    EXPECT_EQ(Faces(TableauLine(2)), (std::vector<int>{3}));
    EXPECT_EQ(Faces(TableauLine(3)), (std::vector<int>{31}));
    EXPECT_EQ(Faces(TableauLine(4)), (std::vector<int>{2}));
    EXPECT_EQ(UndoStepCount(), 0);
}

TEST_F(NamedActionsTest, FaceDownReservesTurnUpWhenTheStockRunsOut) {
    GameRules[RuleReserveStockDeal] = 5;
    GameRules[RuleReserveStockDeal + 1] = 5;
    GameRules[RuleDealsAllowed] = 3;
    StockLine() = Pile({-1, -2, -3});
    ASSERT_TRUE(MoveCard(1, ActionAddReserves));
    EXPECT_EQ(Faces(ReserveLine(1)), (std::vector<int>{-3}));
    EXPECT_EQ(Faces(ReserveLine(2)), (std::vector<int>{-2}));
    ASSERT_TRUE(MoveCard(1, ActionAddReserves));
    EXPECT_TRUE(StockLine().empty());
    EXPECT_EQ(Faces(ReserveLine(1)), (std::vector<int>{3, 1}));
    EXPECT_EQ(Faces(ReserveLine(2)), (std::vector<int>{2}));
    EXPECT_GE(waits.Now, 2000u); // one second per reserve turned
}

TEST_F(NamedActionsTest, FaceDownReservesAreDealtOnlyWhilePassesRemain) {
    GameRules[RuleReserveStockDeal] = 5;
    GameRules[RuleDealsAllowed] = 2;
    MainGame.DealPass = 2;
    StockLine() = Pile({-1});
    EXPECT_TRUE(MoveCard(1, ActionAddReserves));
    EXPECT_TRUE(ReserveLine(1).empty());
    EXPECT_EQ(PileCellCount(StockLine()), 1);
}

TEST_F(NamedActionsTest, ReserveRoundsShrinkWithThePass) {
    GameRules[RuleReserveCount] = 4;
    GameRules[RuleRedealKind] = 18;
    for (int r = RuleReserveStockDeal; r < RuleReserveStockDeal + 4; ++r)
        GameRules[r] = 1;
    struct Case {
        int pass;
        int reservesDealt;
    };
    for (const Case c : {Case{1, 3}, Case{2, 2}, Case{3, 1}, Case{4, 4}}) {
        SCOPED_TRACE(c.pass);
        for (int r = 1; r <= 4; ++r)
            ReserveLine(r).clear();
        for (int t = 1; t <= 4; ++t)
            TableauLine(t) = Pile({40 + t});
        MainGame.DealPass = static_cast<std::int16_t>(c.pass);
        StockLine() = Pile({-1, -2, -3, -4, -5});
        ASSERT_TRUE(MoveCard(1, ActionAddReserves));
        int dealt = 0;
        for (int r = 1; r <= 4; ++r)
            dealt += PileCellCount(ReserveLine(r));
        EXPECT_EQ(dealt, c.reservesDealt);
        EXPECT_TRUE(ReserveLine(c.reservesDealt).size() == 3);
    }
}

TEST_F(NamedActionsTest, ReserveDealWithAGapInTheTableauIsRefusedAndChangesNothing) {
    GameRules[RuleRedealKind] = 18;
    GameRules[RuleReserveStockDeal] = GameRules[RuleReserveStockDeal + 1] = 1;
    TableauLine(1) = Pile({41});
    ReserveLine(2) = Pile({42});
    StockLine() = Pile({-1, -2});
    // A move, undone: the redo side must survive the refused deal.
    MoveCard(41, PileAddress::Tableau(1));
    UndoRedo(UndoSide);
    ASSERT_EQ(UndoStepCount(), 0);
    const std::string log = UndoLog();
    const auto redoSteps = RedoLists[0].size();
    const int fillState = MainGame.FillState = 0;

    EXPECT_FALSE(MoveCard(1, ActionAddReserves));
    EXPECT_EQ(messages.service.Texts(),
              (std::vector<std::string>{"Fill in any gaps in the tableau before dealing."}));
    EXPECT_EQ(UndoStepCount(), 0);
    EXPECT_EQ(UndoLog(), log);
    EXPECT_EQ(RedoLists[0].size(), redoSteps);
    EXPECT_EQ(MainGame.FillState, fillState);
    EXPECT_EQ(MainGame.MultiCardDeal, 0);
    EXPECT_EQ(PileCellCount(StockLine()), 2);
    EXPECT_EQ(Faces(ReserveLine(2)), (std::vector<int>{42}));
}

// ---- Undo bookkeeping ----

TEST_F(NamedActionsTest, KeepingOneStepKeepsTheOldestTableAndEveryCode) {
    MoveLogAppend(UndoSide, "004");
    UndoLists[0] = {"a", "b", "c"};
    const int before = UndoStepCount();
    for (const char* entry : {"003", "", "002003"}) {
        PushUndoState(UndoSide, false);
        MoveLogDropLastEntry(UndoSide);
        MoveLogAppend(UndoSide, entry);
    }
    UndoLists[0][3] = "oldest";
    KeepOneUndoStepSince(before);
    EXPECT_EQ(UndoStepCount(), 2);
    EXPECT_EQ(UndoLists[0][3], "oldest");
    EXPECT_EQ(UndoLog(), "004,003002,");
}

} // namespace
} // namespace kel::testing
