// The games made for the whole-table layouts (numbers 604 to 799), dealt and painted in the
// window sizes players use: 800 x 600, 1280 x 1024 and 1920 x 1080, with a tool bar and a
// status bar of the real window's heights. Every pile the game has and every dealt card,
// fans included, lies inside the visible table, between the tool bar and the status bar;
// each table is written as a PNG file (layouts-WxH-NNN-name.png) into the build's
// "screens" folder, or into the folder KEL_SHOTS_DIR names, for a person to look at.
#include "layout_test_support.h"
#include "paint_test_support.h"
#include "special_layout_screens_support.h"
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "render/layout_engine.h"
#include "render/table_surfaces.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kel::testing {
namespace {

constexpr int kFirstGame = 604;
constexpr int kLastGame = 799;
constexpr int kToolbarHeight = 50;
constexpr int kStatusBarHeight = 25;

// The main window's table: the client area below the title bar and the menu, the tool
// bar at its top and the status bar at its bottom.
class WindowShell final : public TableShell {
public:
    int ToolbarHeight() override { return kToolbarHeight; }
    bool StatusBarVisible() override { return true; }
    int StatusBarTop() override { return TableClientHeight() - kStatusBarHeight; }
};

struct Screen {
    int width;
    int height;
};

std::vector<int> LayoutGames() {
    std::vector<int> games;
    for (const int number : RealTable::CatalogueGames())
        if (number >= kFirstGame && number <= kLastGame) games.push_back(number);
    return games;
}

QString ShotName(const QString& folder, const Screen& screen, int number) {
    std::string name;
    MainGame.GameNameFromNumber(number, name);
    for (char& c : name)
        if (c == ' ' || c == '\'') c = '-';
    return folder + "/layouts-" + QString::number(screen.width) + "x" +
           QString::number(screen.height) + "-" + QString::number(number) + "-" +
           QString::fromLatin1(name.c_str()).toLower() + ".png";
}

TEST(LayoutGamesScreensTest, EveryPileAndDealtCardLiesInsideTheVisibleTable) {
    EnsureGuiApplication();
    InstalledMessages messages;
    const std::string program = KEL_PROGRAM_DIR;
    const char* shots = std::getenv("KEL_SHOTS_DIR");
    const QString folder = shots && *shots ? QString::fromLocal8Bit(shots)
                                           : QString::fromStdString(program) + "/../screens";
    ASSERT_TRUE(QDir().mkpath(folder));
    int painted = 0;
    for (const Screen& screen : {Screen{800, 600}, Screen{1280, 1024}, Screen{1920, 1080}}) {
        RealTable table(program, screen.width, screen.height, program + "/KEL.RGF",
                        program + "/plus/keladd.rgf");
        ASSERT_TRUE(table.catalogueLoaded);
        WindowShell shell;
        shell.screenWidth = screen.width;
        shell.screenHeight = screen.height;
        SetShellService(&shell);
        SetCfg(CfgIrregularPiles, "N"); // straight piles, as a fresh installation has them
        const int top = shell.ToolbarHeight();
        const int bottom = shell.StatusBarTop();
        for (const int number : LayoutGames()) {
            SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                         ", game " + std::to_string(number));
            MainGame.StartupGameState = 2;
            table.StartGame(number);
            for (const ShownPilePlace& pile : ShownGamePiles()) {
                EXPECT_GE(pile.x, 0) << ShownPileLabel(pile);
                EXPECT_LE(pile.x + CardWidth, screen.width) << ShownPileLabel(pile);
                EXPECT_GE(pile.y, top) << ShownPileLabel(pile);
                EXPECT_LE(pile.y + CardHeight, bottom) << ShownPileLabel(pile);
            }
            for (const PaintedCard& card : PaintDealtTable(TableBackBuffer)) {
                EXPECT_GE(card.x, 0) << card.id;
                EXPECT_LE(card.x + CardWidth, screen.width) << card.id;
                EXPECT_GE(card.y, top) << card.id;
                EXPECT_LE(card.y + CardHeight, bottom) << card.id;
            }
            FlipTableToScreen();
            EXPECT_TRUE(table.window.Canvas().save(ShotName(folder, screen, number), "PNG"));
            ++painted;
        }
        SetShellService(&table.shell);
    }
    RecordProperty("painted", painted);
}

} // namespace
} // namespace kel::testing
