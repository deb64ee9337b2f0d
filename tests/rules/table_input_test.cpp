// The table input's dispatcher of a press, the drag, the release and the double click,
// in drag-and-drop and in point-and-click mode, on a Klondike table.
#include "rules/table_input.h"

#include "core/cfg_record.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::ClickAt;
using table::DragCardTo;
using table::PointOnCard;

class TableInputTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(0);
    }
    static void Point(const std::string& pile, int index, int& x, int& y) {
        PointOnCard(pile, index, x, y);
    }
};

TEST_F(TableInputTest, WithoutAGameOnlyCtrlRightPressOpensThePopupMenu) {
    SetStateFlag(GameInProgress, 0);
    const std::string before = Table();
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    TableMouseDown(MouseRight, false, x, y);
    EXPECT_FALSE(shell.Has("popup " + std::to_string(x) + " " + std::to_string(y)));
    TableMouseDown(MouseRight, true, x, y);
    EXPECT_TRUE(shell.Has("popup " + std::to_string(x) + " " + std::to_string(y)));
    EXPECT_EQ(MainGame.DragCard, 0);
    EXPECT_EQ(Table(), before);
}

TEST_F(TableInputTest, CtrlRightPressOnNoPileOpensThePopupMenu) {
    TableMouseDown(MouseRight, true, 1000, 700);
    EXPECT_TRUE(shell.Has("popup 1000 700"));
}

TEST_F(TableInputTest, PressWhileDraggingAndSwallowedPressAreIgnored) {
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    ASSERT_EQ(MainGame.DragCard, 1);
    MainGame.DragFlag = 1;
    Point("Fila06", 5, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    EXPECT_EQ(MainGame.DragCard, 1);
    EXPECT_EQ(MainGame.DragFlag, 1);
    MainGame.DragCard = 0;

    SetStateFlag(SwallowNextClick, 1);
    TableMouseDown(MouseLeft, false, x, y);
    EXPECT_EQ(MainGame.DragCard, 0);
    EXPECT_EQ(GetStateFlag(SwallowNextClick), 0);
    TableMouseDown(MouseLeft, false, x, y);
    EXPECT_EQ(MainGame.DragCard, 8);
}

TEST_F(TableInputTest, PressOnAFaceDownTopCardTurnsItUpExceptInGame76) {
    SetPile("Fila01", PileCells("[8D]"));
    int x = 0, y = 0;
    Point("Fila01", 0, x, y);
    GameRules[RuleScoringScheme] = 76;
    ClickAt(MouseLeft, x, y);
    EXPECT_EQ(Pile("Fila01"), PileCells("[8D]"));
    GameRules[RuleScoringScheme] = 0;
    ClickAt(MouseLeft, x, y);
    EXPECT_EQ(Pile("Fila01"), PileCells("8D"));
    EXPECT_EQ(MainGame.DragCard, 0);
}

TEST_F(TableInputTest, PressAndReleaseWithoutMovingPutsTheCardBackAndStillRunsTheTail) {
    const std::string before = Table();
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    EXPECT_EQ(MainGame.DragCard, 1);
    EXPECT_EQ(MainGame.DragFlag, 0);
    EXPECT_EQ(GetStateCounter(LastMouseMoveTick), -1);
    TableMouseUp(x, y);
    EXPECT_EQ(MainGame.DragCard, 0);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoSteps(), 0);
    EXPECT_TRUE(shell.Has("hint 0 " + std::to_string(x) + " " + std::to_string(y)));
}

TEST_F(TableInputTest, MiddlePressBeepsCtrlRightPressShowsACoveredCardWholeUntilTheRelease) {
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    TableMouseDown(MouseMiddle, false, x, y);
    EXPECT_EQ(beepCount, 1);

    SetPile("Fila01", PileCells("9S 8D"));
    Point("Fila01", 0, x, y);
    SetCfg(CfgShowPartialHiddenCard, "N");
    TableMouseDown(MouseRight, true, x, y);
    EXPECT_EQ(beepCount, 2);
    EXPECT_EQ(RevealedCardX, 0);

    SetCfg(CfgShowPartialHiddenCard, "Y");
    TableMouseDown(MouseRight, true, x, y);
    EXPECT_EQ(beepCount, 2);
    const int left = CardLeftInPile("Fila01", 0, 1, false);
    const int top = CardTopInPile("Fila01", 0, 1, false);
    EXPECT_EQ(RevealedCardX, left);
    EXPECT_EQ(RevealedCardY, top);
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ(painter.calls.back(),
              "face 48 " + std::to_string(left) + " " + std::to_string(top) + " window");
    TableMouseUp(x, y);
    EXPECT_EQ(painter.calls.back(), "cover " + std::to_string(left) + " " + std::to_string(top));
    EXPECT_EQ(RevealedCardX, 0);
    EXPECT_EQ(RevealedCardY, 0);
}

TEST_F(TableInputTest, ColumnReversalIsRefusedWhileTheStockHoldsCards) {
    GameRules[RuleTableauDirection + 39 + 3] = 149;
    int x = 0, y = 0;
    Point("Fila03", 2, x, y);
    TableMouseDown(MouseLeft, true, x, y);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], ReverseColumnStockText);
    EXPECT_EQ(MainGame.DragCard, 0);
    // Pile 2 is outside the reversible range: an ordinary press.
    GameRules[RuleTableauDirection + 39 + 2] = 149;
    Point("Fila02", 1, x, y);
    TableMouseDown(MouseLeft, true, x, y);
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(MainGame.DragCard, 41);
}

TEST_F(TableInputTest, MouseMoveDuringADragMovesThePictureAndScrollsNearTheEdges) {
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    TableMouseMove(300, 698);
    EXPECT_EQ(MainGame.DragFlag, 1);
    EXPECT_EQ(DragRect.left, 300 - GrabOffsetX);
    EXPECT_EQ(LastDragX, 300);
    EXPECT_TRUE(shell.Has("scroll 90"));
    TableMouseMove(300, 20);
    EXPECT_TRUE(shell.Has("scroll 0"));
}

// A table wider than the window: a drag near the window's side edges scrolls it sideways,
// as near the top and bottom edges up and down. The pointer's x is the table's; the edges
// are the window's, the sideways position on from the table's left edge.
TEST_F(TableInputTest, ADragNearTheSideEdgesOfAWideTableScrollsSideways) {
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    TableMouseDown(MouseLeft, false, x, y);
    TableMouseMove(1022, 400); // the client area is 1024 wide; the table fits it
    EXPECT_FALSE(shell.Has("side 90"));
    shell.sideMax = 300;
    TableMouseMove(1021, 400);
    EXPECT_TRUE(shell.Has("side 90"));
    TableMouseMove(90 + 500, 400); // in the middle of the window: no scroll
    EXPECT_EQ(shell.side, 90);
    TableMouseMove(90 + 2, 400);
    EXPECT_TRUE(shell.Has("side 0"));
    shell.side = 250;
    TableMouseMove(250 + 1022, 400);
    EXPECT_EQ(shell.side, 300) << "not beyond the bar's range";
}

TEST_F(TableInputTest, LeavingThePressedEmptyStockCancelsTheDeal) {
    MainGame.StockDealPending = 1;
    TableMouseMove(MainGame.GetStockPileX(0) + 5, MainGame.GetStockPileY(0) + 5);
    EXPECT_EQ(MainGame.StockDealPending, 1);
    TableMouseMove(900, 700);
    EXPECT_EQ(MainGame.StockDealPending, 0);
    EXPECT_TRUE(shell.Has("stock released"));
}

TEST_F(TableInputTest, DoubleClickOnTheStockLetsBothPressesDeal) {
    SetStateFlag(SwallowNextClick, 1);
    MainGame.ClickX = static_cast<std::int16_t>(MainGame.GetStockPileX(0) + 1);
    MainGame.ClickY = static_cast<std::int16_t>(MainGame.GetStockPileY(0) + 1);
    TableDoubleClick(true, true);
    EXPECT_EQ(GetStateFlag(SwallowNextClick), 0);
}

TEST_F(TableInputTest, SpaceKeyIsAStockClick) {
    SpaceKeyStockClick();
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("6C"));
    EXPECT_EQ(MainGame.DragCard, 0);
}

class PointAndClickTest : public TableInputTest {
protected:
    void SetUp() override {
        TableInputTest::SetUp();
        MainGame.ClickToMoveMode = 1;
    }
};

TEST_F(PointAndClickTest, ChooseThenClickTheTargetMoves) {
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    ClickAt(MouseLeft, x, y);
    EXPECT_EQ(MainGame.SelectedCard, 1);
    EXPECT_EQ(MainGame.ClickCount, 1);
    EXPECT_EQ(MainGame.DragCard, 0);
    ASSERT_FALSE(painter.calls.empty());
    EXPECT_EQ(painter.calls.back().rfind("invert ", 0), 0u);
    Point("Dest01", -1, x, y); // the empty foundation
    ClickAt(MouseLeft, x, y);
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
    EXPECT_EQ(MainGame.SelectedCard, 0);
    EXPECT_EQ(MainGame.ClickCount, 0);
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(PointAndClickTest, SecondClickOnTheChosenCardUnchoosesIt) {
    int x = 0, y = 0;
    Point("Fila07", 6, x, y);
    ClickAt(MouseLeft, x, y);
    ClickAt(MouseLeft, x, y);
    EXPECT_EQ(MainGame.SelectedCard, 0);
    EXPECT_EQ(MainGame.ClickCount, 0);
    // Marked at the first click, the mark inverted back at the second.
    EXPECT_EQ(std::count_if(painter.calls.begin(), painter.calls.end(),
                            [](const std::string& c) { return c.rfind("invert ", 0) == 0; }),
              2);
}

TEST_F(PointAndClickTest, IllegalTargetUnchoosesAndChangesNothing) {
    const std::string before = Table();
    int x = 0, y = 0;
    Point("Fila01", 0, x, y);
    ClickAt(MouseLeft, x, y);
    ASSERT_EQ(MainGame.SelectedCard, 21);
    Point("Fila02", 1, x, y);
    ClickAt(MouseLeft, x, y);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(MainGame.SelectedCard, 0);
    EXPECT_EQ(MainGame.ClickCount, 0);
    EXPECT_EQ(UndoSteps(), 0);
}

} // namespace
} // namespace kel::testing
