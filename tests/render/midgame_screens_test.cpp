// Screenshots of games in play: Klondike, FreeCell, Spider and Canfield dealt on the real
// layout, played for a while through the table input (drags of the top cards and clicks
// on the stock, as a player would), then painted and saved as PNG files into the build's
// "screens" folder for a person to look at.
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/snapshot.h"
#include "core/wait_service.h"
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
    for (int i = 0; i < GameRules[376]; ++i)
        piles.push_back(PileName(ReservePrefix, i + 1));
    for (int i = 0; i < GameRules[375]; ++i)
        piles.push_back(PileName(TableauPrefix, i + 1));
    return piles;
}

std::vector<std::string> TargetPiles() {
    std::vector<std::string> piles;
    for (int i = 0; i < GameRules[374]; ++i)
        piles.push_back(PileName(FoundationPrefix, i + 1));
    for (int i = 0; i < GameRules[375]; ++i)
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
            if (!CanDropOnPile(card, to)) continue;
            const std::string before = TableText();
            table::DragCardTo(from, -1, to);
            if (TableText() != before) return true;
        }
    }
    if (GameRules[379] <= 0) return false;
    int x = 0;
    int y = 0;
    table::PointOnCard(std::string(StockPileName), -1, x, y);
    const std::string before = TableText();
    table::ClickAt(MouseLeft, x, y);
    return TableText() != before;
}

TEST(MidgameScreensTest, GamesInPlayArePaintedAndSaved) {
    InstalledMessages messages;
    FakeWaitService waits(1000, 1);
    SetWaitService(&waits);
    const std::string program = KEL_PROGRAM_DIR;
    RealTable table(program, 1024, 768, program + "/KEL.RGF", program + "/plus/keladd.rgf");
    ASSERT_TRUE(table.catalogueLoaded);
    InstallBuildRuleChecker();
    const QString folder = QString::fromStdString(program) + "/../screens";
    ASSERT_TRUE(QDir().mkpath(folder));
    SetCfg(CfgCardsAnimate, "N");
    for (const auto& [number, file] :
         {std::pair{0, "000-klondike-in-play.png"}, std::pair{1, "001-freecell-in-play.png"},
          std::pair{2, "002-spider-in-play.png"}, std::pair{11, "011-canfield-in-play.png"}}) {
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
        EXPECT_TRUE(table.window.Canvas().save(folder + "/" + file, "PNG"));
    }
    SetWaitService(nullptr);
    EXPECT_TRUE(messages.service.boxes.empty());
}

} // namespace
} // namespace kel::testing
