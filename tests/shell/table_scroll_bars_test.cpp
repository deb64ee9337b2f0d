// The table's scroll bars on the real main window after a real start-up, offscreen: the
// bars are as tall and wide as the layout tests take them to be; a table too low for the
// window scrolls with the stock area's home places following the bar, so a click on the
// stock of a scrolled table paints the stock and the waste where they are; a table too
// wide for the window scrolls sideways, the window showing and the mouse reaching the
// table's own x. The table is laid out again whenever its size changes, also when the
// window keeps its size (the first switch to full screen takes the menu away).
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "render/globals.h"
#include "render/table_scroll.h"
#include "rules/game_flow.h"
#include "shell/main_window.h"
#include "shell/table_view.h"
#include "started_window.h"
#include "table_repaint_support.h"
#include "tests/render/layout_test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace kel {
namespace {

using testing::Click;
using testing::Difference;
using testing::LookingWaits;
using testing::RepaintedTable;
using testing::StockPoint;
using testing::Text;

constexpr int Klondike = 0;

QImage TableWindowCanvasCopy() {
    return testing::TableWindowCanvas().copy();
}

class TableScrollBarsTest : public testing::StartedWindowTest<LookingWaits> {
protected:
    void Play(int game, int deal) {
        std::string name;
        MainGame.GameNameFromNumber(game, name);
        OpenGameByNumber(game, name, GetCfg(CfgPlayerName), false, StartWithNewDeal);
        window->mnuAutoPlay->setChecked(false);
        SetCfg(CfgDealNumber, IntToStrZero(deal, 13));
        StartGame(true, false, StartWithStoredDeal, false);
    }

    // The window at a new size, laid out again as a resize by the player does it.
    void ResizeWindow(int width, int height) {
        window->resize(width, height);
        QApplication::processEvents();
        window->ResizeTable();
        QApplication::processEvents();
    }
};

TEST_F(TableScrollBarsTest, TheBarsAreAsLargeAsTheLayoutTestsTakeThem) {
    EXPECT_EQ(window->ToolbarHeight(), testing::RealToolbarHeight);
    EXPECT_EQ(window->GetStatusBarHeight(), testing::RealStatusBarHeight);
    EXPECT_LE(window->scrBarMain->sizeHint().width(), testing::RealScrollBarThickness);
    EXPECT_LE(window->scrBarTableSide->sizeHint().height(), testing::RealScrollBarThickness);
}

TEST_F(TableScrollBarsTest, AClickOnTheStockOfAScrolledTablePaintsItWhereItIs) {
    Play(Klondike, 1);
    // Too low for the fans of the deal.
    ResizeWindow(700, 300);
    ASSERT_TRUE(window->scrBarMain->isVisible());

    window->scrBarMain->setValue(60);
    ASSERT_EQ(MainGame.ScrollOffset, 60);
    // The home places' window y follow the bar with the offset.
    EXPECT_EQ(MainGame.StockHomeY[0], MainGame.StockBaseY[0] - 60);
    EXPECT_EQ(MainGame.StockHomeY[1], MainGame.StockBaseY[1] - 60);
    EXPECT_EQ(MainGame.FoundationHomeY[0], MainGame.FoundationBaseY[0] - 60);

    const std::size_t waste = PileLists.StockAreaPiles[1].size();
    Click(StockPoint(), Qt::LeftButton);
    ASSERT_GT(PileLists.StockAreaPiles[1].size(), waste) << "the stock dealt to the waste";
    // The back buffer holds the table as a whole repaint paints it: the stock and the
    // waste at their places, nothing of them over the tableau.
    EXPECT_EQ(Text(Difference(TableBackBuffer, RepaintedTable())), "nothing");
}

TEST_F(TableScrollBarsTest, AWideTableScrollsSidewaysAndTheMouseKeepsTheTablesX) {
    Play(Klondike, 1);
    ResizeWindow(400, 600);
    QScrollBar* side = window->scrBarTableSide;
    ASSERT_TRUE(side->isVisible());
    // The bar reaches the last pile's right edge.
    const int lastRight = TableauX[6] + CardWidth;
    EXPECT_GE(VisibleTableWidth() + side->maximum(), lastRight);
    // It lies above the status bar, and the vertical bar (when shown) ends above it.
    EXPECT_EQ(side->geometry().bottom() + 1, window->GetStatusBarTop());

    side->setValue(side->maximum());
    TableView& table = *window->imgSfondo;
    EXPECT_EQ(table.SideOffset(), side->maximum());
    QApplication::processEvents();

    // The widget shows the table from the offset on.
    const QImage shown = table.grab().toImage();
    const QPoint inView(VisibleTableWidth() / 2, window->ToolbarHeight() + 40);
    EXPECT_EQ(shown.pixel(inView) & RGB_MASK,
              table.Canvas().pixel(inView + QPoint(side->maximum(), 0)) & RGB_MASK);

    // The mouse over the widget reaches the table input at the table's x.
    int movedX = -1;
    const auto connection = QObject::connect(
        &table, &TableView::MouseMove, [&](Qt::KeyboardModifiers, int x, int) { movedX = x; });
    QMouseEvent move(QEvent::MouseMove, QPointF(inView), table.mapToGlobal(QPointF(inView)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&table, &move);
    QObject::disconnect(connection);
    EXPECT_EQ(movedX, inView.x() + side->maximum());

    // A window wide enough again hides the bar and shows the table from its left edge.
    ResizeWindow(1000, 600);
    EXPECT_FALSE(side->isVisible());
    EXPECT_EQ(table.SideOffset(), 0);
}

TEST_F(TableScrollBarsTest, TheFirstFullScreenLaysTheTableOutForItsNewSize) {
    Play(Klondike, 1);
    const QSize before = window->imgSfondo->size();
    window->mnuFullScreenClick();
    QApplication::processEvents();
    ASSERT_TRUE(window->IsFullScreen());
    ASSERT_NE(window->imgSfondo->size(), before);
    // The whole table shows the back buffer: no band of the bare picture where the menu
    // and the status bar were.
    const QRect table = window->imgSfondo->rect();
    EXPECT_EQ(Text(Difference(TableWindowCanvasCopy().copy(table), TableBackBuffer.copy(table))),
              "nothing");
    window->mnuFullScreenClick();
    QApplication::processEvents();
    EXPECT_FALSE(window->IsFullScreen());
    EXPECT_EQ(Text(Difference(TableWindowCanvasCopy().copy(window->imgSfondo->rect()),
                              TableBackBuffer.copy(window->imgSfondo->rect()))),
              "nothing");
}

// A press lifts the card (drawn up and left, with its shadow); a release without a move
// lays it back on its pile: the window shows the table as the back buffer holds it, with
// no edge of the lifted picture left beside the card.
TEST_F(TableScrollBarsTest, ACardClickedWithoutAMoveLiesBackOnItsPile) {
    Play(Klondike, 1);
    ASSERT_GT(ShadowWidth, 2);
    // The top card of the first pile: a click on it moves nothing.
    const std::string name = PileName(TableauPrefix, 1);
    const QRect top(CardLeftInPile(name, 0, 0, false), CardTopInPile(name, 0, 0, false), CardWidth,
                    CardHeight);
    const std::string before = PileLists.TableauPiles[0];
    Click(top.center(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(PileLists.TableauPiles[0], before);
    EXPECT_EQ(Text(Difference(TableWindowCanvasCopy(), TableBackBuffer)), "nothing");
    EXPECT_EQ(Text(Difference(TableBackBuffer, RepaintedTable())), "nothing");
}

} // namespace
} // namespace kel
