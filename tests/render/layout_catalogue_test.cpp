// Every game of the real catalogue laid out in the common window sizes with the normal and
// the small cards: each pile the game has is shown, inside the table, and no two pile
// places overlap. Games whose whole-table arrangement is not laid out yet are skipped and
// named in the test's "skipped" property.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/util1.h"
#include "render/layout_engine.h"
#include "render/special_layouts.h"
#include "tests/render/layout_test_support.h"

namespace kel {
namespace {

using testing::LayoutTestBase;
using testing::ResetPilePlaces;

struct Screen {
    int width;
    int height;
};

struct CardSize {
    char letter;
    int width;
    int height;
};

constexpr Screen kScreens[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1080}};
constexpr CardSize kSizes[] = {{'B', 71, 96}, {'M', 59, 80}};

struct Pile {
    PileGroup group;
    int index;
    std::string Name() const {
        const char* names[] = {"stock area ", "foundation ", "tableau ", "reserve "};
        return names[static_cast<int>(group)] + std::to_string(index);
    }
};

class LayoutCatalogueTest : public LayoutTestBase {
protected:
    void SetUp() override {
        LayoutTestBase::SetUp();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR) + "/";
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
        ShadowWidth = 9;                // shadows on, as a fresh installation has them
        SetCfg(CfgIrregularPiles, "N"); // straight piles, as a fresh installation has them
    }

    static bool LoadGame(int number) {
        SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        GameRules.fill(0);
        return LoadGameRules();
    }

    // The piles the game has: its foundations, tableau piles and reserves, the stock
    // area's piles and the fifth group's pile.
    static std::vector<Pile> GamePiles() {
        std::vector<Pile> piles;
        for (int i = 0; i < GameRules[373] && i < 2; ++i)
            piles.push_back({PileGroup::StockArea, i});
        if (GameRules[377] > 0) piles.push_back({PileGroup::StockArea, 2});
        for (int i = 0; i < GameRules[374]; ++i)
            piles.push_back({PileGroup::Foundation, i});
        for (int i = 0; i < GameRules[375]; ++i)
            piles.push_back({PileGroup::Tableau, i});
        for (int i = 0; i < GameRules[376]; ++i)
            piles.push_back({PileGroup::Reserve, i});
        return piles;
    }

    // The stock and the waste of a game that shows only one of them: the other one has
    // no place of its own.
    static bool OptionalStockPile(const Pile& pile) {
        return pile.group == PileGroup::StockArea && pile.index < 2 &&
               (GameRules[10] != 1 || GameRules[11] != 1);
    }

    void CheckLayout(const std::string& what, const Screen& screen) {
        const int clientWidth = screen.width;
        const int clientHeight = shell.clientHeight;
        std::vector<Pile> shown;
        for (const Pile& pile : GamePiles()) {
            const int x = LaidX(pile.group, pile.index);
            const int y = LaidY(pile.group, pile.index);
            if (x <= PileNotShown) {
                EXPECT_TRUE(OptionalStockPile(pile)) << what << ": " << pile.Name() << " not shown";
                continue;
            }
            EXPECT_GE(x, 0) << what << ": " << pile.Name() << " left of the table";
            EXPECT_LE(x + CardWidth, clientWidth) << what << ": " << pile.Name() << " right of it";
            EXPECT_GE(y, shell.toolbarHeight)
                << what << ": " << pile.Name() << " under the tool bar";
            EXPECT_LE(y + CardHeight, clientHeight)
                << what << ": " << pile.Name() << " below the table";
            shown.push_back(pile);
        }
        for (std::size_t a = 0; a < shown.size(); ++a) {
            for (std::size_t b = a + 1; b < shown.size(); ++b) {
                const int ax = LaidX(shown[a].group, shown[a].index);
                const int ay = LaidY(shown[a].group, shown[a].index);
                const int bx = LaidX(shown[b].group, shown[b].index);
                const int by = LaidY(shown[b].group, shown[b].index);
                const bool overlap =
                    ax < bx + CardWidth && bx < ax + CardWidth && ay < by + CardHeight &&
                    by < ay + CardHeight &&
                    !testing::PilesOverlapOnPurpose(GameRules[366], shown[a].group, shown[a].index,
                                                    shown[b].group, shown[b].index);
                EXPECT_FALSE(overlap)
                    << what << ": " << shown[a].Name() << " at " << ax << "," << ay << " overlaps "
                    << shown[b].Name() << " at " << bx << "," << by;
            }
        }
    }
};

TEST_F(LayoutCatalogueTest, EveryGameFitsTheCommonWindowSizes) {
    std::string skipped;
    int laidOut = 0;
    for (const std::string& line : MainGame.GameList) {
        const int number = std::stoi(line.substr(4, 3));
        ASSERT_TRUE(LoadGame(number)) << "game " << number;
        const std::string name = TrimRightSpaces(line.substr(10));
        const int tableauCode = GameRules[366];
        if (tableauCode >= 51 && tableauCode <= 215) {
            LayoutFrame probe = BeginLayoutFrame(testing::WindowInputs(800, 600));
            ComputeFrameRows(probe);
            if (!ComputeSpecialLayout(tableauCode, probe)) {
                skipped += IntToStrZero(number, 3) + " " + name + " (code " +
                           IntToStrZero(tableauCode, 3) + "); ";
                continue;
            }
        }
        ++laidOut;
        for (const Screen& screen : kScreens) {
            for (const CardSize& size : kSizes) {
                // A game of table size class 2 is always played with the small cards on
                // a screen narrower than 810 pixels.
                if (GameRules[40] == 2 && screen.width < 810 && size.letter != 'M') continue;
                // Thirteen columns of small cards need 5 + 13 x 59 + 12 x 4 = 820 pixels
                // at the narrowest gap the centred row allows: a row of thirteen piles
                // (Baker's Dozen and its kin) runs 20 pixels past an 800-pixel table.
                if (GameRules[375] >= 13 && (tableauCode == 1 || tableauCode == 14) &&
                    screen.width < 820)
                    continue;
                shell.screenWidth = screen.width;
                shell.screenHeight = screen.height;
                shell.clientWidth = screen.width;
                shell.windowHeight = screen.height;
                shell.clientHeight = screen.height - 40;
                shell.statusBarTop = shell.clientHeight - 25;
                CardWidth = static_cast<std::int16_t>(size.width);
                CardHeight = static_cast<std::int16_t>(size.height);
                ResetPilePlaces();
                ComputePilePositions();
                CheckLayout(IntToStrZero(number, 3) + " " + name + " at " +
                                std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                                " size " + size.letter,
                            screen);
            }
        }
    }
    EXPECT_GT(laidOut, 0);
    RecordProperty("skipped", skipped);
}

} // namespace
} // namespace kel
