// The search for a winning Canfield line on the engine's table, and the fixture it
// writes for the won-games test. The search runs only when asked (KEL_FIND_CANFIELD set;
// KEL_FIND_CANFIELD_FIRST the first deal, KEL_FIND_CANFIELD_BUDGET the positions per
// deal), since it may take a while; the test that always runs checks the search on one
// small position.
#include "tests/rules/canfield_search.h"
#include "tests/rules/game_flow_support.h"
#include "tests/rules/win_solver.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace kel::testing {
namespace {

namespace fs = std::filesystem;

constexpr int CanfieldGame = 11;

long long EnvNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoll(text) : fallback;
}

class CanfieldSearchTest : public GameFlowTest {
protected:
    // Replays line through the table input on a fresh deal; true when the last command
    // won the game.
    bool Replays(const std::string& deal, const std::vector<std::string>& line) {
        SetStateFlag(GameInProgress, 0);
        InstallGameFlowHooks();
        if (!Open(CanfieldGame, deal)) return false;
        for (const std::string& command : line) {
            if (GetStateFlag(GameInProgress) == 0) return false;
            const std::string before = PositionKey();
            if (!PlayCommand(command) || PositionKey() == before) return false;
        }
        return GetStateFlag(GameInProgress) == 0 && IsGameWon();
    }
};

TEST_F(CanfieldSearchTest, FindsTheLastMovesOfANearlyWonGameAndTheyReplay) {
    ASSERT_TRUE(Open(CanfieldGame));
    // Everything home but the kings and a queen; the queen lies on the reserve, one king
    // in the waste under the stock's last card.
    PileLists = PileListSet{};
    std::string spades;
    std::string hearts;
    std::string diamonds;
    std::string clubs;
    for (int rank = 1; rank <= 12; ++rank) {
        hearts += IntToStrZero(rank, 3);
        diamonds += IntToStrZero(13 + rank, 3);
        clubs += IntToStrZero(26 + rank, 3);
        if (rank <= 11) spades += IntToStrZero(39 + rank, 3);
    }
    PileLists.FoundationPiles[0] = spades;
    PileLists.FoundationPiles[1] = hearts;
    PileLists.FoundationPiles[2] = diamonds;
    PileLists.FoundationPiles[3] = clubs;
    PileLists.ReservePiles[0] = "051";   // QS
    PileLists.TableauPiles[0] = "013";   // KH
    PileLists.StockAreaPiles[0] = "052"; // KS
    PileLists.StockAreaPiles[1] = "026"; // KD
    PileLists.TableauPiles[1] = "039";   // KC
    for (CardId card : {51, 13, 26, 39})
        SetCardTail(MasterCardList, card, "1");
    SetCardTail(MasterCardList, 52, "0");

    EngineWinSearch search;
    search.NodeBudget = 1000;
    const std::string before = Table();
    ASSERT_TRUE(search.Solve());
    EXPECT_EQ(Table(), before);
    ASSERT_FALSE(search.Line.empty());
    EXPECT_EQ(search.Line.front(), "drag Appogg01 0 Dest01");
    EXPECT_NE(std::find(search.Line.begin(), search.Line.end(), "stock"), search.Line.end());
}

TEST_F(CanfieldSearchTest, FindWinningDeal) {
    if (std::getenv("KEL_FIND_CANFIELD") == nullptr)
        GTEST_SKIP() << "set KEL_FIND_CANFIELD=1 to search";
    const long long first = EnvNumber("KEL_FIND_CANFIELD_FIRST", 1);
    const long long budget = EnvNumber("KEL_FIND_CANFIELD_BUDGET", 200000);
    bool found = false;
    for (long long deal = first; deal < first + 2000 && !found; ++deal) {
        const std::string number = IntToStrZero(deal, 13);
        SetStateFlag(GameInProgress, 0); // the last deal is dropped unrecorded
        InstallGameFlowHooks();
        ASSERT_TRUE(Open(CanfieldGame, number));
            EngineWinSearch search;
        search.NodeBudget = budget;
        const bool won = search.Solve();
        std::cerr << "deal " << number << ": "
                  << (won ? "won in " + std::to_string(search.Line.size()) + " moves" : "no line")
                  << " (" << search.Nodes << " positions)\n";
        if (!won) continue;
        ASSERT_TRUE(Replays(number, search.Line)) << "the line does not replay: deal " << number;
        const fs::path file = fs::path(__FILE__).parent_path() / "fixtures" / "wins" /
                              (IntToStrZero(CanfieldGame, 3) + "-" + number + ".txt");
        ASSERT_TRUE(WriteLine(file.string(), search.Line));
        found = true;
    }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace kel::testing
