// The reel player of the win figures: it wins a deal of Virginia Reel the same every time,
// dealing only with every space of the parade filled, chooses without looking at the
// stock, and refuses a game its model does not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/win_detection.h"
#include "tests/tools/player_test_support.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/reel_player.h"

namespace kel::testing {
namespace {

constexpr int VirginiaReel = 301;
constexpr int RoyalParade = 300; // the same parade; the stock deals at any time
constexpr int Klondike = 0;
constexpr int FortyThieves = 3;
constexpr int ParadePiles = 24;

class ReelPlayerTest : public CatalogueTest {};

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Every move it makes goes through the table input, so the win is the table's own. The
// stock refuses to deal while a space is open (the refusal would be a message box, which
// fails the test): the player fills every space first and deals all nine times.
TEST_F(ReelPlayerTest, WinsADealTheSameEveryTime) {
    std::vector<std::string> traces;
    for (int time = 0; time < 2; ++time) {
        table::PlayerTable table(table::PlayReelGame);
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(VirginiaReel, "0000000000001", &trace, r));
        EXPECT_TRUE(r.won) << trace.str();
        EXPECT_EQ(r.why, "won");
        EXPECT_TRUE(IsGameWon());
        for (int i = 0; i < ParadePiles; ++i)
            EXPECT_EQ(PileCellCount(PileLists.TableauPiles[static_cast<std::size_t>(i)]), 4) << i;
        EXPECT_EQ(Count(trace.str(), "[stock]"), 9U) << trace.str();
        // The Aces are put away, from the parade and from the depots.
        EXPECT_NE(trace.str().find("Fila02 0 Fila25]"), std::string::npos) << trace.str();
        EXPECT_NE(trace.str().find("[drag Appogg06 0 Fila25]"), std::string::npos) << trace.str();
        traces.push_back(trace.str());
    }
    EXPECT_EQ(traces[0], traces[1]);
}

// The stock's face-down cards change places: the player plays the same until its first
// deal shows them, whatever lies under the backs.
TEST_F(ReelPlayerTest, ChoosesAlikeWhateverTheStockHolds) {
    std::vector<std::string> firsts;
    for (std::size_t shift = 0; shift < 3; ++shift) {
        table::PlayerTable table(table::PlayReelGame);
        ASSERT_TRUE(table::SetUpHeadlessGame(VirginiaReel, "0000000000001"));
        std::string& stock = PileLists.StockAreaPiles[0];
        std::vector<std::string> cells;
        for (int i = 0; i < PileCellCount(stock); ++i)
            cells.push_back(stock.substr(static_cast<std::size_t>(i) * CellWidth, CellWidth));
        ASSERT_EQ(cells.size(), 72U);
        std::rotate(cells.begin(), cells.begin() + static_cast<long>(shift * 7), cells.end());
        stock.clear();
        for (const std::string& cell : cells)
            stock += cell;
        std::ostringstream trace;
        table::PlayReelGame(1, &trace);
        const std::string text = trace.str();
        firsts.push_back(text.substr(0, text.find("[stock]")));
    }
    ASSERT_NE(firsts[0].find("  1 ["), std::string::npos) << firsts[0];
    EXPECT_EQ(firsts[0], firsts[1]);
    EXPECT_EQ(firsts[0], firsts[2]);
}

// Klondike and Forty Thieves have foundations and no parade: the player plays nothing
// there, and says so. Virginia Reel and Royal Parade fit.
TEST_F(ReelPlayerTest, RefusesTheGamesItsModelDoesNotFit) {
    for (const int game : {Klondike, FortyThieves})
        ExpectRefused(table::PlayReelGame, table::ReelPlayerFits, game);
    for (const int game : {VirginiaReel, RoyalParade}) {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, "0000000000003"));
        EXPECT_TRUE(table::ReelPlayerFits()) << game;
    }
}

} // namespace
} // namespace kel::testing
