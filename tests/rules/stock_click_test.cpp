// The stock click: what one press on the stock does by the game's stock rules, that a
// click which moves cards leaves exactly one undo step, and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/wait_service.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/stock_click.h"
#include "tests/core/test_services.h"
#include "tests/rules/stock_table.h"

namespace kel::testing {
namespace {

// n face-down cards from id first up.
std::string FaceDownRun(int first, int n) {
    std::vector<int> cards;
    for (int i = 0; i < n; ++i)
        cards.push_back(-(first + i));
    return Pile(cards);
}

// Every pile line with the face of each card.
std::vector<std::vector<int>> Table() {
    std::vector<std::vector<int>> table;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            table.push_back(Faces(line));
    return table;
}

class StockClickTest : public StockTableTest {
protected:
    void SetUp() override { SetUpStockGame(8, 4); }
    void TearDown() override { StockTableTest::TearDown(); }

public:
    void FillTableau() {
        for (int p = 1; p <= GameRules[RuleTableauCount]; ++p)
            TableauLine(p) = Pile({100 + p});
    }
};

TEST_F(StockClickTest, ThreeCardsPerClickGoFaceUpOntoTheWaste) {
    GameRules[RuleStockImageMode] = 1;
    GameRules[RuleCardsPerStockClick] = 3;
    StockLine() = FaceDownRun(1, 10);
    StockClick(MoveMode::Make);
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{10, 9, 8}));
    EXPECT_EQ(PileCellCount(StockLine()), 7);
    EXPECT_EQ(UndoStepCount(), 1);
}

// Every kind of click that moves cards, on a table that lets it move some: one undo step,
// and that one step gives back the whole table as it was.
TEST_F(StockClickTest, EveryClickLeavesExactlyOneUndoStep) {
    struct Case {
        const char* name;
        std::function<void(StockClickTest&)> setUp;
    };
    const std::vector<Case> cases = {
        {"three to the waste",
         [](StockClickTest& t) {
             GameRules[RuleStockImageMode] = 1;
             GameRules[RuleCardsPerStockClick] = 3;
             t.StockLine() = FaceDownRun(1, 10);
         }},
        {"turnover at the release",
         [](StockClickTest& t) {
             GameRules[RuleStockImageMode] = 1;
             GameRules[RuleCardsPerStockClick] = 3;
             t.WasteLine() = Pile({1, 2, 3, 4});
             MainGame.StockDealPending = 1;
         }},
        {"top-up with the waste turned midway",
         [](StockClickTest& t) {
             GameRules[RuleStockImageMode] = 1;
             GameRules[RuleTableauStockDeal] = GameRules[RuleTableauStockDeal + 1] =
                 GameRules[RuleTableauStockDeal + 2] = 9;
             GameRules[RuleTableauCount] = 3;
             t.StockLine() = FaceDownRun(1, 4);
             t.WasteLine() = Pile({20, 21, 22, 23, 24, 25});
         }},
        {"row and face-down reserves",
         [](StockClickTest& t) {
             GameRules[RuleTableauStockDeal] = 1;
             for (int i = RuleTableauStockDeal + 1; i < RuleTableauStockDeal + 8; ++i)
                 GameRules[i] = 1;
             GameRules[RuleReserveStockDeal] = 5;
             GameRules[RuleReserveStockDeal + 1] = 5;
             t.StockLine() = FaceDownRun(1, 20);
         }},
        {"alternating reserves",
         [](StockClickTest& t) {
             GameRules[RuleReserveStockDeal] = GameRules[RuleReserveStockDeal + 1] = 4;
             t.StockLine() = FaceDownRun(1, 20);
         }},
        {"four cards to each pile of kind 8",
         [](StockClickTest& t) {
             GameRules[RuleTableauStockDeal] = 8;
             GameRules[RuleTableauStockDeal + 2] = 8;
             t.StockLine() = FaceDownRun(1, 20);
         }},
        {"a group of eight piles",
         [](StockClickTest& t) {
             GameRules[RuleTableauStockDeal] = 10;
             GameRules[RuleTableauCount] = 16;
             for (int i = RuleTableauStockDeal + 8; i < RuleTableauStockDeal + 16; ++i)
                 GameRules[i] = 1;
             SetStateCounter(RankCallCounter, 1);
             t.StockLine() = FaceDownRun(1, 20);
         }},
        {"one card to every pile",
         [](StockClickTest& t) {
             for (int i = RuleTableauStockDeal; i < RuleTableauStockDeal + 8; ++i)
                 GameRules[i] = 11;
             t.StockLine() = FaceDownRun(1, 20);
         }},
        {"two cards to the first two piles",
         [](StockClickTest& t) {
             GameRules[RuleTableauStockDeal] = GameRules[RuleTableauStockDeal + 1] = 13;
             t.StockLine() = FaceDownRun(1, 20);
         }},
        {"last cards to piles and reserves",
         [](StockClickTest& t) {
             for (int i = RuleTableauStockDeal; i < RuleTableauStockDeal + 8; ++i)
                 GameRules[i] = 14;
             for (int i = RuleReserveStockDeal; i < RuleReserveStockDeal + 4; ++i)
                 GameRules[i] = 2;
             t.StockLine() = FaceDownRun(1, 7);
         }},
        {"rows counted on the steps",
         [](StockClickTest& t) {
             GameRules[RuleStockImageMode] = 1;
             GameRules[RuleTableauStockDeal] = 15;
             for (int i = RuleTableauStockDeal + 1; i < RuleTableauStockDeal + 8; ++i)
                 GameRules[i] = 1;
             t.StockLine() = FaceDownRun(1, 20);
         }},
        {"to the discard line",
         [](StockClickTest& t) {
             GameRules[RuleFifthLayoutCode] = 1;
             t.StockLine() = FaceDownRun(1, 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.setUp(*this);
        const auto before = Table();
        const int pass = MainGame.DealPass;
        const int counter = GetStateCounter(RankCallCounter);
        StockClick(MoveMode::Make);
        MainGame.StockDealPending = 0;
        ASSERT_NE(Table(), before);
        EXPECT_EQ(UndoStepCount(), 1);
        UndoRedo(UndoSide);
        EXPECT_EQ(Table(), before);
        EXPECT_EQ(MainGame.DealPass, pass);
        EXPECT_EQ(GetStateCounter(RankCallCounter), counter);
    }
}

TEST_F(StockClickTest, TopUpFillsEveryPileToThreeAndTurnsTheWasteWhenTheStockRunsOut) {
    GameRules[RuleStockImageMode] = 1;
    GameRules[RuleTableauStockDeal] = GameRules[RuleTableauStockDeal + 1] =
        GameRules[RuleTableauStockDeal + 2] = 9;
    GameRules[RuleTableauCount] = 3;
    TableauLine(1) = Pile({30, 31});
    StockLine() = FaceDownRun(1, 4);
    WasteLine() = Pile({20, 21, 22, 23, 24, 25});
    StockClick(MoveMode::Make);
    for (int p = 1; p <= 3; ++p)
        EXPECT_EQ(PileCellCount(TableauLine(p)), 3) << p;
    EXPECT_EQ(MainGame.DealPass, 2);
    // The stock ran out after four cards; the waste turned over gave the other three, and
    // the turnover dealt its card to the waste. No further turn followed.
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{30, 31, 4}));
    EXPECT_EQ(PileCellCount(StockLine()) + PileCellCount(WasteLine()), 3);
    EXPECT_EQ(UndoStepCount(), 1);
}

// Groups of eight: the first click of a game deals piles 1 to 8, the next 9 to 16; a
// click with no group left deals nothing and does not count.
TEST_F(StockClickTest, EachClickDealsTheNextGroupOfEightPiles) {
    GameRules[RuleTableauStockDeal] = 10;
    GameRules[RuleTableauCount] = 16;
    for (int i = RuleTableauStockDeal + 1; i < RuleTableauStockDeal + 16; ++i)
        GameRules[i] = 3;
    StockLine() = FaceDownRun(1, 20);
    for (int group = 0; group < 2; ++group) {
        StockClick(MoveMode::Make);
        EXPECT_EQ(GetStateCounter(RankCallCounter), group + 1);
        for (int p = 1; p <= 16; ++p)
            EXPECT_EQ(PileCellCount(TableauLine(p)), p <= 8 * (group + 1) ? 1 : 0) << p;
    }
    StockClick(MoveMode::Make);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 2);
    EXPECT_EQ(PileCellCount(StockLine()), 4);
    EXPECT_EQ(UndoStepCount(), 2);
}

TEST_F(StockClickTest, WasteOnlyWhileEmptyWaitsForAnEmptyWaste) {
    GameRules[RuleStockImageMode] = 1;
    GameRules[RuleWasteOnlyWhenEmpty] = 1;
    StockLine() = FaceDownRun(1, 4);
    WasteLine() = Pile({30});
    StockClick(MoveMode::Make);
    EXPECT_EQ(PileCellCount(StockLine()), 4);
    EXPECT_EQ(UndoStepCount(), 0);
    WasteLine().clear();
    StockClick(MoveMode::Make);
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{4}));
}

TEST_F(StockClickTest, RefusalsShowTheirMessageAndDealNothing) {
    struct Case {
        const char* name;
        std::function<void(StockClickTest&)> setUp;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"row with a gap in the tableau",
         [](StockClickTest& t) {
             GameRules[RuleTableauStockDeal] = 2;
             t.FillTableau();
             t.TableauLine(5).clear();
         },
         "Fill in any gaps in the tableau before dealing."},
        {"game 49 with a gap before the last pile",
         [](StockClickTest& t) {
             GameRules[RuleScoringScheme] = 49;
             GameRules[RuleReserveStockDeal] = 1;
             t.FillTableau();
             t.TableauLine(7).clear();
         },
         "You must fill any space(s) on the foundations before dealing new cards to the "
         "reserve."},
        {"game 51 with a gap",
         [](StockClickTest& t) {
             GameRules[RuleScoringScheme] = 51;
             GameRules[RuleReserveStockDeal] = 1;
             t.FillTableau();
             t.TableauLine(1).clear();
         },
         "You must fill any space on the tableau before dealing."},
        {"reserve rounds with a gap",
         [](StockClickTest& t) {
             GameRules[RuleRedealKind] = 18;
             GameRules[RuleReserveStockDeal] = GameRules[RuleReserveStockDeal + 1] =
                 GameRules[RuleReserveStockDeal + 2] = 1;
             t.FillTableau();
             t.TableauLine(2).clear();
             t.ReserveLine(3) = Pile({60});
         },
         "Fill in any gaps in the tableau before dealing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        messages.service.boxes.clear();
        c.setUp(*this);
        StockLine() = FaceDownRun(1, 10);
        // A move undone: a refused click must leave its redo step alone.
        PushUndoState(RedoSide, false);
        const auto before = Table();
        StockClick(MoveMode::Make);
        EXPECT_EQ(messages.service.Texts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(Table(), before);
        EXPECT_EQ(UndoStepCount(), 0);
        EXPECT_EQ(RedoLists[0].size(), 3u);
        EXPECT_EQ(MainGame.PlayerHasMoved, -1);
    }
}

TEST_F(StockClickTest, Game49DealsWhenOnlyTheLastPileIsEmpty) {
    GameRules[RuleScoringScheme] = 49;
    GameRules[RuleReserveStockDeal] = GameRules[RuleReserveStockDeal + 1] = 1;
    FillTableau();
    TableauLine(8).clear();
    StockLine() = FaceDownRun(1, 10);
    StockClick(MoveMode::Make);
    EXPECT_TRUE(messages.service.boxes.empty());
    EXPECT_EQ(PileCellCount(ReserveLine(1)), 1);
}

TEST_F(StockClickTest, AlternatingReservesTakeThreeCardsPerClickAndUndoLowersTheCounter) {
    GameRules[RuleReserveStockDeal] = GameRules[RuleReserveStockDeal + 1] = 4;
    StockLine() = FaceDownRun(1, 20);
    StockClick(MoveMode::Make);
    EXPECT_EQ(Faces(ReserveLine(1)), (std::vector<int>{20, 19, 18}));
    EXPECT_TRUE(ReserveLine(2).empty());
    StockClick(MoveMode::Make);
    EXPECT_EQ(Faces(ReserveLine(2)), (std::vector<int>{17, 16, 15}));
    StockClick(MoveMode::Make);
    EXPECT_EQ(PileCellCount(ReserveLine(1)), 6);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 3);
    EXPECT_EQ(UndoStepCount(), 3);
    EXPECT_EQ(MoveLogCountCode(UndoSide, MoveCodeCounted), 3);
    UndoRedo(UndoSide);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 2);
    EXPECT_EQ(PileCellCount(ReserveLine(1)), 3);
}

TEST_F(StockClickTest, LastStockCardsGoOneToAPileThenToTheFourReserves) {
    for (int i = RuleTableauStockDeal; i < RuleTableauStockDeal + 8; ++i)
        GameRules[i] = 14;
    for (int i = RuleReserveStockDeal; i < RuleReserveStockDeal + 4; ++i)
        GameRules[i] = 2; // a reserve code with no stock-click kind of its own
    StockLine() = FaceDownRun(1, 7);
    StockClick(MoveMode::Make);
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{7}));
    EXPECT_EQ(Faces(TableauLine(2)), (std::vector<int>{6}));
    EXPECT_EQ(Faces(TableauLine(3)), (std::vector<int>{5}));
    EXPECT_TRUE(TableauLine(4).empty());
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(Faces(ReserveLine(r)), (std::vector<int>{5 - r})) << r;
    EXPECT_TRUE(StockLine().empty());
}

TEST_F(StockClickTest, MoreStockCardsThanPilesDealARow) {
    GameRules[RuleTableauStockDeal] = 14;
    for (int i = RuleTableauStockDeal; i < RuleTableauStockDeal + 8; ++i)
        GameRules[i] = 14;
    StockLine() = FaceDownRun(1, 9);
    StockClick(MoveMode::Make);
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(PileCellCount(TableauLine(p)), 1) << p;
    EXPECT_EQ(PileCellCount(StockLine()), 1);
}

TEST_F(StockClickTest, ThreeRowsAreDealtBeforeTheStockTurnsToTheWaste) {
    GameRules[RuleStockImageMode] = 1;
    GameRules[RuleTableauStockDeal] = 15;
    for (int i = RuleTableauStockDeal + 1; i < RuleTableauStockDeal + 8; ++i)
        GameRules[i] = 1;
    StockLine() = FaceDownRun(1, 40);
    for (int click = 0; click < 3; ++click)
        StockClick(MoveMode::Make);
    EXPECT_EQ(PileCellCount(TableauLine(1)), 3);
    EXPECT_TRUE(WasteLine().empty());
    StockClick(MoveMode::Make);
    EXPECT_EQ(PileCellCount(TableauLine(1)), 3);
    EXPECT_EQ(PileCellCount(WasteLine()), 1);
    EXPECT_EQ(UndoStepCount(), 4);
}

TEST_F(StockClickTest, KindEightDealsFourCardsToEachOfItsPiles) {
    GameRules[RuleTableauStockDeal] = 8;
    GameRules[RuleTableauStockDeal + 3] = 8;
    StockLine() = FaceDownRun(1, 6);
    StockClick(MoveMode::Make);
    EXPECT_EQ(Faces(TableauLine(1)), (std::vector<int>{6, 5, 4, 3}));
    EXPECT_EQ(Faces(TableauLine(4)), (std::vector<int>{2, 1}));
    EXPECT_TRUE(TableauLine(2).empty());
}

// Reserve kind 3 deals a row to the reserves twice per click, each row its own undo step;
// with eight cards left the click deals them to the tableau instead, as one step.
TEST_F(StockClickTest, TwoReserveRowsAreTwoUndoSteps) {
    // The other reserves take a card of every row (code 2: no kind of their own).
    GameRules[RuleReserveStockDeal] = 3;
    GameRules[RuleReserveStockDeal + 1] = GameRules[RuleReserveStockDeal + 2] =
        GameRules[RuleReserveStockDeal + 3] = 2;
    StockLine() = FaceDownRun(1, 16);
    const auto before = Table();
    StockClick(MoveMode::Make);
    EXPECT_EQ(UndoStepCount(), 2);
    EXPECT_EQ(PileCellCount(ReserveLine(1)), 2);
    EXPECT_EQ(PileCellCount(StockLine()), 8);
    UndoRedo(UndoSide);
    EXPECT_EQ(PileCellCount(ReserveLine(1)), 1);
    EXPECT_EQ(PileCellCount(StockLine()), 12);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), before);

    UndoRedo(RedoSide);
    UndoRedo(RedoSide);
    StockClick(MoveMode::Make); // the last eight cards: one to every tableau pile, one step
    EXPECT_EQ(UndoStepCount(), 3);
    EXPECT_TRUE(StockLine().empty());
    EXPECT_EQ(PileCellCount(TableauLine(8)), 1);
}

// Game 73 redeals on its own, without counting a pass against a limit; the redeal is still
// a step of its own, so undoing it leaves the move before it and the pass count as they
// were (a redeal without a step would fold into the previous move's step and take the
// pass count below its start).
TEST_F(StockClickTest, Game73RedealUndoneLeavesTheMoveBeforeIt) {
    GameRules[RuleScoringScheme] = 73;
    GameRules[RuleRedealKind] = 2;
    WasteLine() = Pile({1, 2, 3});
    TableauLine(1) = Pile({30});
    PushUndoState(UndoSide, false); // a move made before: pile 2 took its card
    TableauLine(2) = Pile({31});
    const auto afterMove = Table();
    StockClick(MoveMode::Make);
    EXPECT_EQ(UndoStepCount(), 2);
    UndoRedo(UndoSide);
    EXPECT_EQ(Table(), afterMove);
    EXPECT_EQ(MainGame.DealPass, 1);
    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.DealPass, 1);
}

TEST_F(StockClickTest, RedealWithoutPassLimitIsOneStepThatUndoTakesBack) {
    GameRules[RuleScoringScheme] = 73;
    GameRules[RuleRedealKind] = 2;
    WasteLine() = Pile({1, 2, 3});
    StockClick(MoveMode::Make);
    EXPECT_EQ(PileCellCount(StockLine()), 3);
    EXPECT_EQ(UndoStepCount(), 1);
    EXPECT_EQ(MainGame.DealPass, 2);
    UndoRedo(UndoSide);
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(Faces(WasteLine()), (std::vector<int>{1, 2, 3}));
}

TEST_F(StockClickTest, GamesWonByAStockClickEndAtOnce) {
    struct Case {
        int game;
        bool ends;
    };
    for (const Case c : {Case{2, true}, Case{15, true}, Case{3, false}}) {
        SCOPED_TRACE(c.game);
        SetUp();
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.game);
        GameRules[RuleFifthLayoutCode] = 1;
        StockLine() = FaceDownRun(1, 1);
        StockClick(MoveMode::Make);
        // The game end takes the game out of play and clears the win it recorded.
        EXPECT_EQ(GetStateFlag(GameInProgress), c.ends ? 0 : 1);
        EXPECT_EQ(GetStateFlag(GameWonFlag), c.ends ? 0 : 1);
    }
}

} // namespace
} // namespace kel::testing
