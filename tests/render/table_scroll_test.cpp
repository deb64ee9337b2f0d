// The table's scroll bar: shown and enlarged when a table that may scroll outgrows the
// window, its range following TableBottom, hidden when the table fits or the option is
// off, the scroll offset and the scrolled places following the bar, hit tests following
// the offset in a real game, the placing of the bar and the status bar, and the guard
// against the update that starts a repaint that asks for the update again.
#include "render/table_scroll.h"

#include "../core/test_services.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "render/globals.h"
#include "render/table_surfaces.h"
#include "table_paint_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kel::testing {
namespace {

// The main window with a model of its scroll bar: position, range, visibility and place.
class ScrollBarShell : public ShellService {
public:
    int ScreenWidth() override { return 1024; }
    int ScreenHeight() override { return 768; }
    int TableClientWidth() override { return clientWidth; }
    int TableClientHeight() override { return clientHeight; }
    int MainWindowHeight() override { return clientHeight + 60; }
    int ToolbarHeight() override { return toolbar; }
    bool StatusBarVisible() override { return statusVisible; }
    int StatusBarTop() override { return clientHeight - statusHeight; }
    int StatusBarHeight() override { return statusHeight; }
    int TableScrollBarWidth() override { return barWidth; }
    int TableScrollPosition() override { return position; }
    int TableScrollMax() override { return max; }
    bool TableScrollBarVisible() override { return visible; }
    // Moving the bar fires its change event, which scrolls the table.
    void ScrollTableTo(int p) override {
        position = std::clamp(p, 0, max);
        ScrollTable(false, true);
    }
    void SetTableScrollMax(int m) override {
        max = m;
        position = std::min(position, max);
    }
    void SetTableScrollBarVisible(bool v) override { visible = v; }
    int TableSideScrollMax() override { return sideMax; }
    void SetTableSideScrollMax(int m) override { sideMax = m; }
    int TableSideScrollBarHeight() override { return sideHeight; }
    void MoveTableScrollBar(int l, int t) override {
        left = l;
        top = t;
        moves.push_back(std::to_string(l) + "," + std::to_string(t));
    }
    void SetTableScrollBarHeight(int h) override { height = h; }
    void PlaceStatusBar(int l, int t, int w) override {
        status = std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(w);
    }
    // The engine's request reaches the table's own update, as the main window passes it.
    void UpdateTableScrollBar() override {
        ++updateRequests;
        kel::UpdateTableScrollBar();
    }

    int clientWidth = 1000;
    int clientHeight = 600;
    int toolbar = 30;
    bool statusVisible = false;
    int statusHeight = 20;
    int barWidth = 16;
    int sideMax = 0;
    int sideHeight = 16;
    int position = 0;
    int max = TableScrollResetMax;
    bool visible = false;
    int left = 0;
    int top = 0;
    int height = 0;
    std::string status;
    std::vector<std::string> moves;
    int updateRequests = 0;
};

// The whole-table repaint as the scroll bar sees it: TableBottom found anew, then the
// scroll bar fitted to it. A growing table adds to TableBottom at every repaint.
class RepaintingPainter : public PainterService {
public:
    void DrawCardBack(int, int, int, int, PaintCanvas) override {}
    int FannedCardX(int, int) override { return 0; }
    void PaintTable(PaintCanvas, bool) override {
        ++paints;
        maxDepth = std::max(maxDepth, ++depth);
        if (paintDealt)
            PaintDealtTable(TableBackBuffer);
        else
            MainGame.TableBottom = static_cast<std::int16_t>(MainGame.TableBottom + growth);
        Shell().UpdateTableScrollBar();
        --depth;
    }
    bool paintDealt = false;
    int growth = 0;
    int paints = 0;
    int depth = 0;    // repaints running now
    int maxDepth = 0; // most repaints ever running at once
};

class TableScrollTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ResetRenderGlobals();
        SetShellService(&shell);
        SetPainterService(&painter);
        CreateTableSurfaces(1024, 768);
        CardWidth = 71;
        CardHeight = 96;
        SetCfg(CfgVertScrollBar, "Y");
        GameRules[RuleTableauLayoutKind] = 1;
    }
    void TearDown() override {
        SetPainterService(nullptr);
        SetShellService(nullptr);
        ResetRenderGlobals();
        ResetCoreGlobals();
    }

    static constexpr int NormalHeight = 768 + 30;
    InstalledMessages messages;
    ScrollBarShell shell;
    RepaintingPainter painter;
};

TEST_F(TableScrollTest, ATallTableShowsTheBarWithItsRangeFromTableBottom) {
    MainGame.TableBottom = 650; // 50 pixels below the client area
    UpdateTableScrollBar();
    EXPECT_TRUE(shell.visible);
    // 100 + (2 x 96 + 50) - 30.
    EXPECT_EQ(shell.max, 312);
    EXPECT_EQ(TableBackBuffer.height(), NormalHeight + 242);
    EXPECT_EQ(TableBackground.height(), NormalHeight + 242);
    // Shown out of sight first, then placed at the right edge below the tool bar.
    ASSERT_EQ(shell.moves.size(), 2u);
    EXPECT_EQ(shell.moves[0], "-1000,-1000");
    EXPECT_EQ(shell.left, 1000 - 16);
    EXPECT_EQ(shell.top, 31);
    EXPECT_EQ(shell.height, 600 - 31);
    EXPECT_EQ(painter.paints, 1);

    // Still within the enlarged bitmaps: nothing more.
    UpdateTableScrollBar();
    EXPECT_EQ(shell.max, 312);
    EXPECT_EQ(painter.paints, 1);

    // Beyond them: the range and the bitmaps grow by another 2 x 96 + (900 - 600).
    MainGame.TableBottom = 900;
    UpdateTableScrollBar();
    EXPECT_EQ(shell.max, 312 + 492 - 30);
    EXPECT_EQ(TableBackBuffer.height(), NormalHeight + 242 + 492);

    // The table fits again: the bar goes, back at the top, and the bitmaps shrink.
    shell.position = 200;
    MainGame.TableBottom = 500;
    UpdateTableScrollBar();
    EXPECT_FALSE(shell.visible);
    EXPECT_EQ(shell.position, 0);
    EXPECT_EQ(shell.max, TableScrollResetMax);
    EXPECT_EQ(MainGame.ScrollOffset, 0);
    EXPECT_EQ(TableBackBuffer.height(), NormalHeight);
}

// A table of any kind can outgrow a small window: only the option keeps the bar away.
TEST_F(TableScrollTest, EveryGameScrollsWhenTheOptionAllowsIt) {
    struct Case {
        const char* name;
        const char* option;
        int tableauKind;
        bool shown;
    };
    const Case cases[] = {
        {"vertical fans", "Y", 1, true}, {"row tableau", "Y", 8, true},
        {"grid", "Y", 12, true},         {"horizontal fans", "Y", 2, true},
        {"squared piles", "Y", 4, true}, {"rows of cards", "Y", 9, true},
        {"option off", "N", 1, false},   {"option unset", "", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.visible = false;
        shell.max = TableScrollResetMax;
        SetCfg(CfgVertScrollBar, c.option);
        GameRules[RuleTableauLayoutKind] = static_cast<std::int16_t>(c.tableauKind);
        MainGame.TableBottom = 2000;
        UpdateTableScrollBar();
        EXPECT_EQ(shell.visible, c.shown);
    }
}

// The status bar covers the bottom of the client area: a card under it needs the bar,
// though it lies within the client height.
TEST_F(TableScrollTest, ACardUnderTheStatusBarNeedsTheBar) {
    shell.statusVisible = true;
    MainGame.TableBottom = 590; // below the status bar's top (580), above the client's bottom
    UpdateTableScrollBar();
    ASSERT_TRUE(shell.visible);
    // The bar reaches the card's bottom edge above the status bar.
    EXPECT_GE(VisibleTableBottom() + shell.max, 590);
    MainGame.TableBottom = 580;
    UpdateTableScrollBar();
    EXPECT_FALSE(shell.visible);
}

// A table wider than the window: the sideways bar reaches the rightmost card and a margin
// after it, the bitmaps widen to hold a card painted beyond them, the vertical bar narrows
// the window's view, and the bar goes once the table fits.
TEST_F(TableScrollTest, AWideTableShowsTheSidewaysBar) {
    const int normalWidth = 1024 + 30;
    // A table a little wider than the window: within the bitmaps, but beyond what a flip
    // shows (the screen's width); the bitmaps widen so that the window shows all it reaches.
    MainGame.TableRight = 1030; // the client area is 1000 wide
    UpdateTableScrollBar();
    EXPECT_EQ(shell.sideMax, 40);
    EXPECT_GE(TableScreenWidth(), VisibleTableWidth() + shell.sideMax);

    MainGame.TableRight = 1200;
    UpdateTableScrollBar();
    EXPECT_EQ(shell.sideMax, 1200 + 10 - 1000);
    EXPECT_FALSE(shell.visible);
    // The card beyond the bitmaps was cut off there: wider bitmaps, and a repaint.
    EXPECT_EQ(TableBackBuffer.width(), 1210 + 30);
    EXPECT_EQ(TableBackground.width(), 1210 + 30);
    EXPECT_EQ(painter.paints, 2);
    // The bar takes its height from the bottom of the table in view.
    EXPECT_EQ(VisibleTableBottom(), 600 - 16);

    MainGame.TableBottom = 2000;
    UpdateTableScrollBar();
    ASSERT_TRUE(shell.visible);
    EXPECT_EQ(VisibleTableWidth(), 1000 - 16);
    EXPECT_EQ(shell.sideMax, 1210 - (1000 - 16));

    MainGame.TableRight = 900;
    MainGame.TableBottom = 300;
    UpdateTableScrollBar();
    EXPECT_FALSE(shell.visible);
    EXPECT_EQ(shell.sideMax, 0);
    EXPECT_EQ(VisibleTableBottom(), 600);
    // A card that ends within the window, however close to its edge, needs no bar.
    MainGame.TableRight = 1000;
    UpdateTableScrollBar();
    EXPECT_EQ(shell.sideMax, 0);

    // A new game starts with bitmaps of the screen's size again.
    MainGame.TableRight = 1500;
    UpdateTableScrollBar();
    ASSERT_GT(TableBackBuffer.width(), normalWidth);
    ResetTableScrollBar();
    EXPECT_EQ(shell.sideMax, 0);
    EXPECT_EQ(TableBackBuffer.width(), normalWidth);
    EXPECT_EQ(TableBackground.width(), normalWidth);
}

TEST_F(TableScrollTest, SwitchingTheOptionOffHidesAVisibleBarWhateverTheHeight) {
    MainGame.TableBottom = 2000;
    UpdateTableScrollBar();
    ASSERT_TRUE(shell.visible);
    shell.ScrollTableTo(300);
    SetCfg(CfgVertScrollBar, "N");
    UpdateTableScrollBar();
    EXPECT_FALSE(shell.visible);
    EXPECT_EQ(shell.position, 0);
    EXPECT_EQ(MainGame.ScrollOffset, 0);
    EXPECT_EQ(TableBackBuffer.height(), NormalHeight);
}

TEST_F(TableScrollTest, TheScrolledPlacesFollowTheBar) {
    shell.max = 500;
    MainGame.StockBaseY = {100, 110, 120};
    MainGame.FoundationBaseY[0] = 200;
    MainGame.FoundationBaseY[15] = 215;
    MainGame.PokerPanelBaseY = 300;
    shell.ScrollTableTo(120);
    EXPECT_EQ(MainGame.ScrollOffset, 120);
    EXPECT_EQ(MainGame.StockHomeY[0], -20);
    EXPECT_EQ(MainGame.StockHomeY[2], 0);
    EXPECT_EQ(MainGame.FoundationHomeY[0], 80);
    EXPECT_EQ(MainGame.FoundationHomeY[15], 95);
    EXPECT_EQ(MainGame.PokerPanelY, 180);
}

TEST_F(TableScrollTest, ANewGameStartsWithTheBarHiddenAndTheBitmapsNormal) {
    MainGame.TableBottom = 1200;
    UpdateTableScrollBar();
    shell.ScrollTableTo(250);
    ASSERT_TRUE(shell.visible);
    ResetTableScrollBar();
    EXPECT_FALSE(shell.visible);
    EXPECT_EQ(shell.position, 0);
    EXPECT_EQ(shell.max, TableScrollResetMax);
    EXPECT_EQ(MainGame.ScrollOffset, 0);
    EXPECT_EQ(TableBackBuffer.height(), NormalHeight);
    EXPECT_EQ(TableBackground.height(), NormalHeight);

    // The same tall table in the next game gets the first range again, not a wider one.
    UpdateTableScrollBar();
    EXPECT_EQ(shell.max, TableScrollResetMax + 2 * 96 + 600 - 30);
}

TEST_F(TableScrollTest, TheBarAndTheStatusBarArePlacedInTheClientArea) {
    struct Case {
        bool statusVisible;
        int toolbar;
        int barHeight;
    };
    for (const Case& c : {Case{false, 30, 569}, Case{true, 30, 549}, Case{true, 0, 579}}) {
        shell.statusVisible = c.statusVisible;
        shell.toolbar = c.toolbar;
        PlaceTableScrollBar();
        EXPECT_EQ(shell.left, 984);
        EXPECT_EQ(shell.top, c.toolbar + 1);
        EXPECT_EQ(shell.height, c.barHeight);
    }
    PlaceBottomPanel();
    EXPECT_EQ(shell.status, "0,580,1000");
}

TEST_F(TableScrollTest, AnUpdateAskedForByItsOwnRepaintDoesNotRecurse) {
    // Every repaint finds the table 500 pixels taller and asks for the update again: left
    // to itself the update would enlarge the bitmaps and repaint without end.
    painter.growth = 500;
    MainGame.TableBottom = 700;
    UpdateTableScrollBar();
    EXPECT_TRUE(shell.visible);
    EXPECT_GE(shell.updateRequests, 1);
    EXPECT_LE(painter.paints, 3);
    // The request from inside the repaint was answered without a repaint inside it.
    EXPECT_EQ(painter.maxDepth, 1);
    // The next move's update carries on from where the table now is.
    const int paints = painter.paints;
    UpdateTableScrollBar();
    EXPECT_LE(painter.paints, paints + 3);

    // A resize runs the same update inside its own repaint.
    ResizeTable();
    EXPECT_LE(painter.paints, paints + 9);
    EXPECT_EQ(painter.maxDepth, 1);
}

TEST_F(TableScrollTest, ARepaintThatShowsTheBarLaysTheTableOutOnceMore) {
    // The bar appears during a relayout's repaint: the relayout runs a second round for
    // the narrower client area, and no more.
    MainGame.TableBottom = 650;
    RelayoutAndRedrawTable();
    EXPECT_TRUE(shell.visible);
    EXPECT_EQ(painter.paints, 2);
    EXPECT_EQ(painter.maxDepth, 1);
}

// A real game on a window too low for its table.
class ScrolledGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = std::make_unique<RealTable>(KEL_PROGRAM_DIR, 1024, 768,
                                            std::string(KEL_PROGRAM_DIR) + "/KEL.RGF");
        ASSERT_TRUE(table->catalogueLoaded);
        table->StartGame(0); // Klondike: vertical fans, which may scroll
        SetShellService(&shell);
        SetPainterService(&painter);
        painter.paintDealt = true;
        SetCfg(CfgVertScrollBar, "Y");
        shell.clientWidth = 1024;
        shell.clientHeight = 700;
    }
    void TearDown() override {
        SetPainterService(nullptr);
        table.reset();
    }

    // The top card of the tableau pile whose top card lies lowest, and its window place.
    CardId LowestTopCard(int& x, int& y) const {
        CardId lowest = 0;
        y = -1;
        for (int i = 0; i < GameRules[RuleTableauCount]; ++i) {
            const std::string name = PileName(TableauPrefix, i + 1);
            const CardId top = PileTopCard(PileLists.TableauPiles[static_cast<std::size_t>(i)]);
            const int cy = CardTopInPile(name, i, 0, false);
            if (top > 0 && cy > y) {
                lowest = top;
                y = cy;
                x = CardLeftInPile(name, i, 0, false);
            }
        }
        return lowest;
    }

    CardId CardAt(int x, int y) const {
        CardId card = 0;
        int l = 0;
        int t = 0;
        int r = 0;
        int b = 0;
        std::string pile;
        TableHitTest(x, y, card, l, t, r, b, false, pile);
        return card;
    }

    InstalledMessages messages;
    std::unique_ptr<RealTable> table;
    ScrollBarShell shell;
    RepaintingPainter painter;
};

TEST_F(ScrolledGameTest, TheRangeFollowsTableBottomAndHitTestsFollowTheOffset) {
    ResetTableScrollBar();
    RelayoutAndRedrawTable();
    ASSERT_FALSE(shell.visible) << "the table fits a 700-pixel client area";
    const int bottom = MainGame.TableBottom;
    ASSERT_GT(bottom, 200);

    // The window shrinks to 100 pixels less than the table.
    shell.clientHeight = bottom - 100;
    UpdateTableScrollBar();
    ASSERT_TRUE(shell.visible);
    EXPECT_EQ(shell.max, TableScrollResetMax + 2 * CardHeight + 100 - TableScrollSmallChange);
    EXPECT_EQ(TableBackBuffer.height(), 768 + 30 + 2 * CardHeight + 100);

    int x = 0;
    int y = 0;
    const CardId card = LowestTopCard(x, y);
    ASSERT_GT(card, 0);
    EXPECT_EQ(CardAt(x + 5, y + 5), card);

    // Scrolled 60 pixels down, the card lies 60 pixels higher in the window.
    shell.ScrollTableTo(60);
    EXPECT_EQ(MainGame.ScrollOffset, 60);
    EXPECT_EQ(CardAt(x + 5, y - 60 + 5), card);
    EXPECT_NE(CardAt(x + 5, y + CardHeight - 3), card);
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    ASSERT_TRUE(FindCardPosition(card, l, t, r, b));
    EXPECT_EQ(t, y - 60);
    // The window shows the back buffer from the new position.
    const QImage& window = table->window.Canvas();
    EXPECT_EQ(window.pixel(x + 10, y - 60 + 10), TableBackBuffer.pixel(x + 10, y + 10));
}

} // namespace
} // namespace kel::testing
