// The press player of the win figures: it plays the games the tutor cannot through the
// table input only, wins a position that can be won, stops on a blocked one, plays a
// deal the same every time, waits for the games on the clock, and chooses without looking
// at cards it has not seen.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/press_player.h"

namespace kel::testing {
namespace {

constexpr int Pyramid = 500;
constexpr int Concentration = 195;
constexpr int Montana = 512;
constexpr int TenToRemember = 205;
constexpr int CribbageSquares = 551; // won only with 61 points or more

// The card of one deck with that rank (1 Ace .. 13 King) and suit.
CardId CardOf(int rank, int suit) {
    for (CardId id = 1; id <= 52; ++id)
        if (CardRank(id) == rank && CardSuit(id) == suit) return id;
    return 0;
}

std::string Cells(const std::vector<CardId>& cards) {
    std::string line;
    for (const CardId card : cards)
        line += IntToStrZero(card, 3);
    return line;
}

class PressPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
    }

    // A Pyramid whose rows are empty but for the bottom row's cards and whose stock holds
    // the given cards; every other card lies on the discard pile, out of play.
    void RigPyramid(const std::vector<CardId>& bottom, const std::vector<CardId>& stock) {
        ASSERT_TRUE(table::SetUpHeadlessGame(Pyramid, "0000000000007"));
        std::vector<CardId> out;
        for (CardId id = 1; id <= 52; ++id)
            if (std::find(bottom.begin(), bottom.end(), id) == bottom.end() &&
                std::find(stock.begin(), stock.end(), id) == stock.end())
                out.push_back(id);
        for (int row = 0; row < 6; ++row)
            PileLists.TableauPiles[static_cast<std::size_t>(row)] =
                Cells(std::vector<CardId>(static_cast<std::size_t>(row) + 1, 0));
        std::vector<CardId> last = bottom;
        last.resize(7, 0);
        PileLists.TableauPiles[6] = Cells(last);
        PileLists.StockAreaPiles[0] = Cells(stock);
        PileLists.StockAreaPiles[1].clear();
        PileLists.StockAreaPiles[2] = Cells(out);
    }
};

TEST_F(PressPlayerTest, WinsARiggedPyramidWithPairsAKingAndTheStock) {
    table::PressTable table;
    // A King alone, 6 + 7 in the row, and the Queen of the row with the stock's Ace.
    RigPyramid({CardOf(6, 0), CardOf(13, 1), CardOf(7, 2), CardOf(12, 3)}, {CardOf(1, 0)});
    ASSERT_FALSE(IsGameWon());
    std::ostringstream trace;
    const table::PlayerDealResult r = table::PlayPressGame(7, &trace);
    EXPECT_TRUE(r.won) << trace.str();
    EXPECT_EQ(r.why, "won");
    EXPECT_TRUE(IsGameWon());
    // The King, the pair of the row and the Queen with the Ace: no press wasted.
    EXPECT_LE(r.moves, 4) << trace.str();
}

TEST_F(PressPlayerTest, StopsOnABlockedPosition) {
    table::PressTable table;
    // Two sixes and a Queen: no pair adds up to 13, and no stock is left to turn.
    RigPyramid({CardOf(6, 0), CardOf(6, 1), CardOf(12, 2)}, {});
    MainGame.DealPass = 3;
    const table::PlayerDealResult r = table::PlayPressGame(1, nullptr);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.why, "no-move");
    EXPECT_EQ(r.moves, 0);
}

// A game whose cards never leave the table (Montana shuffles its rows into order) ends
// all the same: the player never comes back to a position, and the moves are limited.
TEST_F(PressPlayerTest, EveryDealEndsAndPlaysTheSameTwice) {
    for (const int game : {Pyramid, Montana, Concentration}) {
        SCOPED_TRACE(game);
        std::vector<std::pair<std::string, table::PlayerDealResult>> runs;
        for (int time = 0; time < 2; ++time) {
            table::PressTable table;
            std::ostringstream trace;
            table::PlayerDealResult r;
            ASSERT_TRUE(table.Play(game, "0000000000042", &trace, r));
            EXPECT_NE(r.why, "");
            EXPECT_LE(r.moves, table::PlayerMoveLimit);
            runs.emplace_back(trace.str(), r);
        }
        EXPECT_EQ(runs[0].first, runs[1].first);
        EXPECT_EQ(runs[0].second.won, runs[1].second.won);
        EXPECT_EQ(runs[0].second.moves, runs[1].second.moves);
    }
}

// A perfect memory wins Concentration: every pair it has seen both cards of is taken.
TEST_F(PressPlayerTest, WinsConcentrationWithItsMemory) {
    table::PressTable table;
    int won = 0;
    for (const char* deal : {"0000000000001", "0000000000002", "0000000000003"}) {
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(Concentration, deal, nullptr, r));
        won += r.won ? 1 : 0;
    }
    EXPECT_GE(won, 2);
}

// Ten to Remember shows its ten cards, turns them down ten seconds in and only then lays
// out their twins: the player waits for the clock, then puts every twin under the place it
// remembers for it.
TEST_F(PressPlayerTest, WaitsForTheClockAndPlacesTwinsFromMemory) {
    table::PressTable table;
    std::ostringstream trace;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(TenToRemember, "0000000000001", &trace, r));
    EXPECT_TRUE(r.won) << trace.str();
    EXPECT_EQ(r.moves, 11) << trace.str(); // the wait and ten twins
    EXPECT_NE(trace.str().find("  1 [wait]\n"), std::string::npos) << trace.str();
}

// Cribbage Squares ends when its grid is full and scored, and is won only with 61 points
// or more: a full grid that scores less is a lost deal, though every place holds a card.
TEST_F(PressPlayerTest, CountsAFullTableThatMissesItsTargetScoreAsLost) {
    struct Case {
        const char* deal;
        bool won;
    };
    for (const Case c : {Case{"0000000000001", false}, Case{"0000000000002", false},
                         Case{"0380113140384", true}, Case{"0609764829366", true}}) {
        table::PressTable table;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(CribbageSquares, c.deal, nullptr, r));
        EXPECT_EQ(r.won, c.won) << c.deal;
        EXPECT_EQ(r.why, c.won ? "won" : "ended") << c.deal;
    }
}

// The cards face down are not looked at: two deals that differ only in which face-down
// cards lie where are begun with the same press.
TEST_F(PressPlayerTest, DoesNotLookAtCardsItHasNotSeen) {
    std::vector<std::string> firsts;
    for (int swap = 0; swap < 2; ++swap) {
        table::PressTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(Concentration, "0000000000005"));
        if (swap == 1) {
            // Every row reversed: the same face-down backs, other cards beneath them.
            for (int row = 0; row < 4; ++row) {
                std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(row)];
                std::vector<CardId> cards;
                for (int i = PileCellCount(line); i-- > 0;)
                    cards.push_back(PileCellCard(line, i));
                line = Cells(cards);
            }
        }
        std::ostringstream trace;
        table::PlayPressGame(5, &trace);
        std::istringstream lines(trace.str());
        std::string first;
        std::getline(lines, first);
        firsts.push_back(first);
    }
    ASSERT_FALSE(firsts[0].empty());
    EXPECT_EQ(firsts[0], firsts[1]);
}

} // namespace
} // namespace kel::testing
