// Screenshots of games in play: Klondike, FreeCell, Spider and Canfield dealt on the real
// layout, played for a while through the table input (drags of the top cards and clicks
// on the stock, as a player would), then painted and saved as PNG files into the build's
// "screens" folder for a person to look at, on screens from 800 x 600 to 1920 x 1080.
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/snapshot.h"
#include "core/wait_service.h"
#include "render/card_set_choice.h"
#include "render/globals.h"
#include "render/paint_table.h"
#include "render/table_background.h"
#include "render/table_surfaces.h"
#include "rules/build_rules.h"
#include "rules/drop_card.h"
#include "tools/kel_table/headless_table.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kel::testing {
namespace {

std::string TableText() {
    std::string text;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            text += SnapshotLine(line) + "|";
    return text;
}

// The piles a card can be dragged from, with the index of their top card.
std::vector<std::string> SourcePiles() {
    std::vector<std::string> piles{std::string(WastePileName)};
    for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
        piles.push_back(PileName(ReservePrefix, i + 1));
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        piles.push_back(PileName(TableauPrefix, i + 1));
    return piles;
}

std::vector<std::string> TargetPiles() {
    std::vector<std::string> piles;
    for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
        piles.push_back(PileName(FoundationPrefix, i + 1));
    for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
        piles.push_back(PileName(TableauPrefix, i + 1));
    return piles;
}

// One step of play through the mouse: the first top card that some pile takes (a
// foundation first) is dragged there; with none, a click on the stock.
bool PlayOneStep() {
    DragHeight = CardHeight;
    for (const std::string& from : SourcePiles()) {
        const std::string* line = PileLineByName(from);
        if (!line || PileCellCount(*line) == 0) continue;
        const CardId card = PileTopCard(*line);
        if (IsCardFaceDown(card)) continue;
        for (const std::string& to : TargetPiles()) {
            if (to == from) continue;
            const std::string* target = PileLineByName(to);
            // A lone card is not moved onto an empty pile: the game would only go round.
            if (PileCellCount(*line) == 1 && target && PileCellCount(*target) == 0 &&
                to.rfind(TableauPrefix, 0) == 0)
                continue;
            if (!CanDropOnPile(card, PileAddress::FromName(to))) continue;
            const std::string before = TableText();
            table::DragCardTo(from, -1, to);
            if (TableText() != before) return true;
        }
    }
    if (GameRules[RuleStockDealCount] <= 0) return false;
    int x = 0;
    int y = 0;
    table::PointOnCard(std::string(StockPileName), -1, x, y);
    const std::string before = TableText();
    table::ClickAt(MouseLeft, x, y);
    return TableText() != before;
}

// A screen and the card size the player chose on it; the game setup may still make the
// cards smaller for a game that would not fit.
struct Screen {
    int width, height;
    const char* cardSize;
};

class MidgameScreensTest : public ::testing::TestWithParam<Screen> {};

TEST_P(MidgameScreensTest, GamesInPlayArePaintedAndSaved) {
    const Screen screen = GetParam();
    InstalledMessages messages;
    FakeWaitService waits(1000, 1);
    SetWaitService(&waits);
    const std::string program = KEL_PROGRAM_DIR;
    RealTable table(program, screen.width, screen.height, program + "/KEL.RGF",
                    program + "/plus/keladd.rgf");
    ASSERT_TRUE(table.catalogueLoaded);
    SetCfg(CfgCardSize, screen.cardSize);
    SelectCardSet();
    InstallBuildRuleChecker();
    const QString folder = QString::fromStdString(program) + "/../screens";
    ASSERT_TRUE(QDir().mkpath(folder));
    SetCfg(CfgCardsAnimate, "N");
    const QString suffix =
        QString("-%1x%2-%3.png").arg(screen.width).arg(screen.height).arg(screen.cardSize);
    for (const auto& [number, name] :
         {std::pair{0, "000-klondike-in-play"}, std::pair{1, "001-freecell-in-play"},
          std::pair{2, "002-spider-in-play"}, std::pair{11, "011-canfield-in-play"}}) {
        SCOPED_TRACE("game " + std::to_string(number));
        table.StartGame(number, "0000000000007");
        PrepareTableBackground(TableBackBuffer);
        PaintTable(TableBackBuffer, false);
        const std::string dealt = TableText();
        int steps = 0;
        while (steps < 40 && PlayOneStep())
            ++steps;
        EXPECT_GT(steps, 3);
        EXPECT_NE(TableText(), dealt);
        // The whole table again, as the window's repaint does it.
        PrepareTableBackground(TableBackBuffer);
        PaintTable(TableBackBuffer, false);
        FlipTableToScreen();
        EXPECT_TRUE(table.window.Canvas().save(folder + "/" + name + suffix, "PNG"));
    }
    SetWaitService(nullptr);
    EXPECT_TRUE(messages.service.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MidgameScreensTest,
                         ::testing::Values(Screen{800, 600, "B"}, Screen{1024, 768, "B"},
                                           Screen{1920, 1080, "B"}, Screen{1920, 1080, "X"}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + info.param.cardSize;
                         });

} // namespace
} // namespace kel::testing
