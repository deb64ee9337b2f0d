// Every game of the real catalogue set up, dealt and painted as the program does it, in a
// main window of the common sizes with a tool bar and a status bar as tall as the real
// ones: every card of the deal, the whole fan or row of its pile included, lies on the
// visible table or where the scroll bars reach, and the piles' places do not cover one
// another. A card the player cannot reach makes the game unplayable in that window.
#include "paint_test_support.h"
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/rule_params.h"
#include "render/globals.h"
#include "render/layout_engine.h"
#include "render/table_scroll.h"
#include "render/table_surfaces.h"
#include "tests/render/layout_test_support.h"
#include "tests/rules/catalogue_games.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace kel::testing {
namespace {

// A main window: the screen it is on and the window's own size. A maximised window fills
// the screen above a 40-pixel task bar; its title bar and menu take 50 pixels of it.
struct WindowSize {
    int screenWidth;
    int screenHeight;
    int width;  // outer width
    int height; // outer height
    std::string Name() const {
        std::ostringstream s;
        s << width << "x" << height << " on " << screenWidth << "x" << screenHeight;
        return s.str();
    }
};

constexpr int TaskBarHeight = 40;
constexpr int TitleAndMenuHeight = 50;
constexpr int FrameWidth = 8;

WindowSize Maximised(int screenWidth, int screenHeight) {
    return {screenWidth, screenHeight, screenWidth, screenHeight - TaskBarHeight};
}

// The main window as the layout and the scroll bars see it, the bars kept as the real
// window keeps them (a position never beyond the maximum).
class WindowShell : public ShellService {
public:
    explicit WindowShell(const WindowSize& size)
        : size_(size),
          clientWidth_(size.width == size.screenWidth ? size.width : size.width - FrameWidth),
          clientHeight_(size.height - TitleAndMenuHeight) {}

    int ScreenWidth() override { return size_.screenWidth; }
    int ScreenHeight() override { return size_.screenHeight; }
    int TableClientWidth() override { return clientWidth_; }
    int TableClientHeight() override { return clientHeight_; }
    int MainWindowHeight() override { return size_.height; }
    int ToolbarHeight() override { return RealToolbarHeight; }
    bool StatusBarVisible() override { return true; }
    int StatusBarTop() override { return clientHeight_ - RealStatusBarHeight; }
    int StatusBarHeight() override { return RealStatusBarHeight; }

    int TableScrollBarWidth() override { return RealScrollBarThickness; }
    int TableScrollPosition() override { return position_; }
    int TableScrollMax() override { return max_; }
    bool TableScrollBarVisible() override { return visible_; }
    void ScrollTableTo(int position) override { position_ = std::clamp(position, 0, max_); }
    void SetTableScrollMax(int max) override {
        max_ = std::max(0, max);
        position_ = std::min(position_, max_);
    }
    void SetTableScrollBarVisible(bool visible) override { visible_ = visible; }
    int TableSideScrollMax() override { return sideMax_; }
    void SetTableSideScrollMax(int max) override { sideMax_ = std::max(0, max); }
    int TableSideScrollBarHeight() override { return RealScrollBarThickness; }
    void UpdateTableScrollBar() override { kel::UpdateTableScrollBar(); }
    void ResetTableScrollBar() override { kel::ResetTableScrollBar(); }

    // The part of the table the player can bring into view: right and bottom edges in
    // table pixels (the left and top edges are 0 and the tool bar's bottom).
    int ReachRight() { return clientWidth_ - (visible_ ? RealScrollBarThickness : 0) + sideMax_; }
    int ReachBottom() {
        return StatusBarTop() - (sideMax_ > 0 ? RealScrollBarThickness : 0) + (visible_ ? max_ : 0);
    }

private:
    WindowSize size_;
    int clientWidth_;
    int clientHeight_;
    int position_ = 0;
    int max_ = 0;
    bool visible_ = false;
    int sideMax_ = 0;
};

// A stock-area pile or a foundation shows its depth: drawn up to this much up and left of
// its place, it still lies on the table with the rest of its card in view.
constexpr int DepthEdgeAllowance = 15;

struct Pile {
    PileGroup group;
    int index;
    std::string Name() const {
        const char* names[] = {"stock area ", "foundation ", "tableau ", "reserve "};
        return names[static_cast<int>(group)] + std::to_string(index);
    }
};

// The piles the game shows: its stock-area piles, foundations, tableau piles and reserves.
std::vector<Pile> ShownPiles() {
    std::vector<Pile> piles;
    for (int i = 0; i < 3; ++i)
        piles.push_back({PileGroup::StockArea, i});
    for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
        piles.push_back({PileGroup::Foundation, i});
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        piles.push_back({PileGroup::Tableau, i});
    for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
        piles.push_back({PileGroup::Reserve, i});
    std::erase_if(piles, [](const Pile& p) { return LaidX(p.group, p.index) <= PileNotShown; });
    return piles;
}

class LayoutCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }

    // Deals the game in the window and returns what went wrong, one line each.
    std::vector<std::string> DealAndCheck(RealTable& table, int number, const WindowSize& size) {
        WindowShell shell(size);
        SetShellService(&shell);
        CreateTableSurfaces(size.screenWidth, size.screenHeight);
        PrepareTableBackground(TableBackBuffer);
        ResetTableScrollBar();
        table.StartGame(number);
        const std::vector<PaintedCard> painted = PaintDealtTable(TableBackBuffer);
        std::vector<std::string> faults;
        if (painted.empty()) faults.push_back("nothing painted");
        const int reachRight = shell.ReachRight();
        const int reachBottom = shell.ReachBottom();
        for (const PaintedCard& card : painted) {
            const int right = card.x + CardWidth;
            const int bottom = card.y + CardHeight;
            const int depth = card.pileKind == PileKindTableau || card.pileKind == PileKindReserve
                                  ? 0
                                  : DepthEdgeAllowance;
            std::string where;
            if (card.x + depth < 0) where += " left of the table";
            if (card.y + depth < RealToolbarHeight) where += " under the tool bar";
            if (right > reachRight)
                where += " right of the reach (" + std::to_string(reachRight) + ")";
            if (bottom > reachBottom)
                where += " below the reach (" + std::to_string(reachBottom) + ")";
            if (right > TableBackBuffer.width() || bottom > TableBackBuffer.height())
                where += " outside the back buffer";
            // The window shows what a flip copies: the bitmaps less their margin.
            if (right > TableScreenWidth() || bottom > TableScreenHeight())
                where += " beyond what the window is shown";
            if (!where.empty())
                faults.push_back("card " + std::to_string(card.id) + " at " +
                                 std::to_string(card.x) + "," + std::to_string(card.y) + where);
        }
        const std::vector<Pile> piles = ShownPiles();
        for (std::size_t a = 0; a < piles.size(); ++a) {
            for (std::size_t b = a + 1; b < piles.size(); ++b) {
                const int ax = LaidX(piles[a].group, piles[a].index);
                const int ay = LaidY(piles[a].group, piles[a].index);
                const int bx = LaidX(piles[b].group, piles[b].index);
                const int by = LaidY(piles[b].group, piles[b].index);
                const bool overlap = ax < bx + CardWidth && bx < ax + CardWidth &&
                                     ay < by + CardHeight && by < ay + CardHeight;
                if (overlap &&
                    !PilesOverlapOnPurpose(GameRules[RuleTableauLayoutCode], piles[a].group,
                                           piles[a].index, piles[b].group, piles[b].index))
                    faults.push_back(piles[a].Name() + " at " + std::to_string(ax) + "," +
                                     std::to_string(ay) + " covers " + piles[b].Name() + " at " +
                                     std::to_string(bx) + "," + std::to_string(by));
            }
        }
        SetShellService(&table.shell);
        return faults;
    }
};

const WindowSize kWindows[] = {
    Maximised(800, 600),
    Maximised(1024, 768),
    Maximised(1280, 1024),
    Maximised(1920, 1080),
    // Windows smaller than their screen keep the player's card size: 800x600, and the
    // smallest window the program is made for.
    {1920, 1080, 800, 600},
    {1280, 1024, 640, 480},
};

class LayoutCatalogueGameTest : public LayoutCatalogueTest,
                                public ::testing::WithParamInterface<int> {};

// One test a game, so that the games run side by side.
TEST_P(LayoutCatalogueGameTest, EveryCardOfEveryDealIsWithinReach) {
    InstalledMessages messages;
    const std::string program = KEL_PROGRAM_DIR;
    RealTable table(program, 1024, 768, program + "/KEL.RGF", program + "/plus/keladd.rgf");
    ASSERT_TRUE(table.catalogueLoaded);
    SetCfg(CfgVertScrollBar, "Y"); // as a new player's preferences have it
    const int number = GetParam();
    std::string name;
    MainGame.GameNameFromNumber(number, name);
    // The player's own choice is the normal cards; the game setup makes them smaller where
    // the game's table size asks for it on that screen.
    for (const WindowSize& size : kWindows) {
        for (const std::string& fault : DealAndCheck(table, number, size))
            ADD_FAILURE() << number << " " << TrimRightSpaces(name) << ", window " << size.Name()
                          << ", cards " << GetCfg(CfgCardSize) << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LayoutCatalogueGameTest,
                         ::testing::ValuesIn(CatalogueGameNumbers()), CatalogueGameTestName);

} // namespace
} // namespace kel::testing
