// The catalogue as a player meets it, game by game: on a 1280 x 1024 screen every pile the
// game plays with lies on the visible table, every pile under the pointer has a status
// text that says how to play on it, and the game's rules page is in the help file under
// its own name. (Dealing each card exactly once is the catalogue deal test's.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/help_file.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "render/fan_steps.h"
#include "render/game_setup.h"
#include "render/layout_engine.h"
#include "shell/status_hints.h"
#include "tests/rules/catalogue_games.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {
namespace {

// A maximised main window on a 1280 x 1024 screen: the title and menu bars above the
// client area, the tool bar at its top and the status bar at its bottom.
constexpr int ScreenW = 1280;
constexpr int ScreenH = 1024;
constexpr int ClientW = 1280;
constexpr int WindowH = 1000;
constexpr int ClientH = 950;
constexpr int ToolbarH = 40;
constexpr int StatusTop = 928;

class LargeScreenShell final : public ShellService {
public:
    int ScreenWidth() override { return ScreenW; }
    int ScreenHeight() override { return ScreenH; }
    int TableClientWidth() override { return ClientW; }
    int TableClientHeight() override { return ClientH; }
    int MainWindowHeight() override { return WindowH; }
    int ToolbarHeight() override { return ToolbarH; }
    bool StatusBarVisible() override { return true; }
    int StatusBarTop() override { return StatusTop; }
};

class CatalogueCheck : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList());
        SetShellService(&shell);
    }
    void TearDown() override {
        SetShellService(nullptr);
        ResetCoreGlobals();
    }
    // Deals the game and lays its table out as the program does on the large screen.
    void Deal(int game, const std::string& deal = "0000000031337") {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, deal));
        SetCfg(CfgCardSize, "B");
        CardWidth = 71;
        CardHeight = 96;
        ComputeFanSteps();
        HideAllPiles();
        ComputePilePositions();
    }
    LargeScreenShell shell;
};

struct PlacedPile {
    std::string name;
    int x;
    int y;
    int cards;
};

// Every pile of the game's counts with its place and its cards after the deal.
std::vector<PlacedPile> GamePiles() {
    std::vector<PlacedPile> piles;
    const auto add = [&](const std::string& name, int x, int y) {
        const std::string* line = PileLineByName(name);
        piles.push_back({name, x, y, line != nullptr ? PileCellCount(*line) : 0});
    };
    const std::string stockArea[3] = {std::string(StockPileName), std::string(WastePileName),
                                      std::string(DiscardPileName)};
    for (int i = 0; i < 3; ++i)
        if (i < GameRules[RuleStockAreaCount] || (i == 2 && GameRules[RuleFifthGroupCount] > 0))
            add(stockArea[i], MainGame.GetStockPileX(i), MainGame.GetStockPileY(i));
    for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
        add(PileName(FoundationPrefix, i + 1), MainGame.GetFoundationX(i),
            MainGame.GetFoundationY(i));
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        add(PileName(TableauPrefix, i + 1), TableauX[static_cast<std::size_t>(i)],
            TableauY[static_cast<std::size_t>(i)]);
    for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
        add(PileName(ReservePrefix, i + 1), MainGame.GetReserveX(i), MainGame.GetReserveY(i));
    return piles;
}

bool Shown(const PlacedPile& p) {
    return p.x > PileNotShown;
}

bool IsNotBlank(const std::string& text) {
    return text.find_first_not_of(' ') != std::string::npos;
}

TEST_P(CatalogueCheck, EveryPileInPlayLiesOnTheTableOfALargeScreen) {
    const int game = GetParam();
    Deal(game);
    const bool rows =
        GameRules[RuleTableauLayoutKind] == 8 || GameRules[RuleTableauLayoutKind] == 9;
    for (const PlacedPile& p : GamePiles()) {
        SCOPED_TRACE("game " + std::to_string(game) + " " + p.name);
        const bool tableauOrReserve = p.name.rfind(TableauPrefix, 0) == 0 ||
                                      p.name.rfind(ReservePrefix, 0) == 0;
        // A pile that holds cards, and every tableau pile and reserve, is on the table
        // (a tableau of rows lies in the places of its first pile).
        if (p.cards > 0 || (tableauOrReserve && !rows)) {
            EXPECT_TRUE(Shown(p));
        }
        if (!Shown(p)) continue;
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + CardWidth, ClientW);
        EXPECT_GE(p.y, ToolbarH);
        EXPECT_LE(p.y + CardHeight, StatusTop);
    }
}

TEST_P(CatalogueCheck, EveryPileOnTheTableSaysHowToPlayOnIt) {
    const int game = GetParam();
    // The status bar tells the rules only while a game is in progress: a deal that is
    // won as it is dealt (a Ninety-One whose top cards already add up to 91) shows none,
    // so the next deal that leaves the game to play is taken.
    for (const char* deal : {"0000000031337", "0000000000977", "0000000123456"}) {
        Deal(game, deal);
        if (GetStateFlag(GameInProgress) != 0) break;
    }
    ASSERT_NE(GetStateFlag(GameInProgress), 0);
    for (const PlacedPile& p : GamePiles()) {
        if (!Shown(p)) continue;
        const bool builds = p.name.rfind(TableauPrefix, 0) == 0 ||
                            p.name.rfind(FoundationPrefix, 0) == 0 ||
                            p.name.rfind(ReservePrefix, 0) == 0 || p.name == WastePileName;
        if (!builds) continue;
        SCOPED_TRACE("game " + std::to_string(game) + " " + p.name);
        const StatusHint hint = ComposeStatusHint(p.name);
        EXPECT_TRUE(hint.OnPile);
        EXPECT_TRUE(IsNotBlank(hint.Rule)) << "'" << hint.Rule << "'";
    }
}

TEST(CatalogueRulesPages, EveryGameHasItsRulesPageUnderItsName) {
    ResetCoreGlobals();
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    ASSERT_TRUE(MainGame.LoadGameList());
    HelpFile help;
    ASSERT_TRUE(LoadHelpFile(ProgramFolderPath + HelpFileName, help));
    ASSERT_FALSE(MainGame.GameList.empty());
    for (const std::string& line : MainGame.GameList) {
        const int number = std::stoi(line.substr(4, 3));
        std::string name = line.substr(10, 50);
        name.erase(name.find_last_not_of(' ') + 1);
        SCOPED_TRACE("game " + std::to_string(number) + " " + name);
        const HelpTopic* topic = help.Find(RulesHelpContextBase + number);
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->Window, HelpWindowRules);
        EXPECT_EQ(topic->Title, name);
        int words = 0;
        for (const std::string& body : topic->Body)
            words += IsNotBlank(body) ? 1 : 0;
        EXPECT_GT(words, 0);
    }
    ResetCoreGlobals();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueCheck, ::testing::ValuesIn(CatalogueGameNumbers()),
                         CatalogueGameTestName);

} // namespace
} // namespace kel::testing
