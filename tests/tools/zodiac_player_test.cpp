// The zodiac player of the win figures: it wins a deal of Zodiac the same every time,
// turns the whole stock before it lays a card from it, and refuses the games its model
// does not fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/win_detection.h"
#include "tests/tools/player_test_support.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/zodiac_player.h"

namespace kel::testing {
namespace {

constexpr int Zodiac = 605;
constexpr int Klondike = 0;     // one deck, piles down in alternate colours
constexpr int FortyThieves = 3; // two decks, a waste, foundations all up
constexpr int FreeCell = 1;     // cells, no stock
constexpr int ZodiacStock = 72;

// The moves of a trace, one a line, as the table driver's script names them.
std::vector<std::string> TracedMoves(const std::string& trace) {
    std::vector<std::string> moves;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t open = line.find(" [");
        if (line.rfind("  ", 0) != 0 || open == std::string::npos) continue;
        moves.push_back(line.substr(open + 2, line.size() - open - 3));
    }
    return moves;
}

class ZodiacPlayerTest : public CatalogueTest {};

// Every move it makes goes through the table input, so the win is the table's own. The
// stock's cards are face down: the player learns them by turning the stock through once
// before it lays the first of them anywhere, and lays them all before any goes home.
TEST_F(ZodiacPlayerTest, WinsADealTheSameEveryTime) {
    std::vector<std::string> traces;
    for (int time = 0; time < 2; ++time) {
        table::PlayerTable table(table::PlayZodiacGame);
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(Zodiac, "0000000000007", &trace, r));
        EXPECT_TRUE(r.won) << trace.str();
        EXPECT_EQ(r.why, "won");
        EXPECT_TRUE(IsGameWon());
        traces.push_back(trace.str());
    }
    EXPECT_EQ(traces[0], traces[1]);

    const std::vector<std::string> moves = TracedMoves(traces[0]);
    ASSERT_GT(moves.size(), static_cast<std::size_t>(ZodiacStock));
    for (int m = 0; m < ZodiacStock; ++m)
        EXPECT_EQ(moves[static_cast<std::size_t>(m)], "stock") << m;
    std::size_t firstHome = moves.size();
    std::size_t lastStock = 0;
    bool intoCell = false;
    bool outOfCell = false;
    for (std::size_t m = 0; m < moves.size(); ++m) {
        const std::string& move = moves[m];
        if (move == "stock") lastStock = m;
        if (firstHome == moves.size() && move.find(" Dest") != std::string::npos) firstHome = m;
        intoCell = intoCell || (move.rfind("drag Mazzo_Vis ", 0) == 0 &&
                                move.find(" Appogg") != std::string::npos);
        outOfCell = outOfCell || move.rfind("drag Appogg", 0) == 0;
    }
    EXPECT_LT(lastStock, firstHome);
    // The cells take cards from the waste and give cards to the piles and home.
    EXPECT_TRUE(intoCell) << traces[0];
    EXPECT_TRUE(outOfCell) << traces[0];
}

TEST_F(ZodiacPlayerTest, RefusesTheGamesItsModelDoesNotFit) {
    for (const int game : {Klondike, FortyThieves, FreeCell})
        ExpectRefused(table::PlayZodiacGame, table::ZodiacPlayerFits, game);
    ASSERT_TRUE(table::SetUpHeadlessGame(Zodiac, "0000000000003"));
    EXPECT_TRUE(table::ZodiacPlayerFits());
}

} // namespace
} // namespace kel::testing
