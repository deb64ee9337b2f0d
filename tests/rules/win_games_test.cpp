// Whole games won through the table input only: Klondike, FreeCell, Canfield, Double or
// Quits (its one foundation doubling round the deck, the Kings last) and Osmosis (its
// foundations taking only the ranks the one to their left holds) deals replayed
// from recorded winning lines (fixtures/wins/GGG-DEAL.txt, one table-driver command a
// line), opened and ended by the game flow. The last move wins, the game end reports the
// win, the records of a counted game arrive in their order, and the score is the
// standard one of a cleared table.
//
// The lines were found by the search in win_solver.h; set KEL_FIND_WINS=1 to search
// again and rewrite them.
#include "core/rule_params.h"
#include "tests/rules/game_flow_support.h"
#include "tests/rules/win_fixtures.h"
#include "tests/rules/win_solver.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace kel::testing {
namespace {

namespace fs = std::filesystem;

fs::path WinsFolder() {
    return fs::path(__FILE__).parent_path() / "fixtures" / "wins";
}

std::vector<WinFixture> WinFixtures() {
    return WinFixturesIn(WinsFolder());
}

class WonGameTest : public GameFlowTest, public ::testing::WithParamInterface<WinFixture> {};

TEST_P(WonGameTest, IsWonThroughTheTableInputAndRecordedAsACountedWin) {
    const WinFixture& fixture = GetParam();
    const std::vector<std::string> line = ReadLine(fixture.file.string());
    ASSERT_FALSE(line.empty()) << fixture.file;
    ASSERT_TRUE(Open(fixture.game, fixture.deal));
    ASSERT_EQ(GetStateFlag(GameInProgress), 1);

    for (std::size_t i = 0; i < line.size(); ++i) {
        ASSERT_EQ(GetStateFlag(GameInProgress), 1) << "the game ended before move " << i + 1;
        const std::string before = PositionKey();
        clock.Advance(3);
        ASSERT_TRUE(PlayCommand(line[i])) << line[i];
        ASSERT_NE(PositionKey(), before) << "refused: " << line[i] << " (move " << i + 1 << ")";
    }

    // The last move ended the game as won, by itself.
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_EQ(GetStateFlag(ClockRunning), 0);
    EXPECT_TRUE(IsGameWon());
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
    const long long seconds = 3LL * static_cast<long long>(line.size());
    const std::string score = std::to_string(-52 + 5 * 52 + 5 * GameRules[RuleScoreBonusUnits]);
    const std::string player = "Ann";
    const std::string game = std::to_string(fixture.game);
    const std::string code = "1";
    EXPECT_EQ(GetCfg(CfgScore), score);
    ASSERT_EQ(records.Names(), (std::vector<std::string>{"EnsureStatFiles", "AppendStatisticsLog",
                                                         "AppendProgressRecord", "RecordGameResult",
                                                         "UpdateSingleGameValues", "EnterHiScore",
                                                         "ShowGameWonDialog"}));
    EXPECT_EQ(records.calls[1].text.substr(0, records.calls[1].text.find(" at=")),
              "AppendStatisticsLog won=1 seconds=" + std::to_string(seconds));
    EXPECT_EQ(records.calls[3].text, "RecordGameResult won=1");
    EXPECT_EQ(records.calls[4].text, "UpdateSingleGameValues game=" + game + " player=" + player +
                                         " code=" + code + " won=1 reset=0 single=0");
    EXPECT_EQ(records.calls[5].text, "EnterHiScore game=1 number=" + game + " player=" + player +
                                         " code=" + code + " score=" + score +
                                         " seconds=" + std::to_string(seconds));
    EXPECT_TRUE(std::all_of(records.calls.begin(), records.calls.end(),
                            [](const auto& c) { return c.counted; }));
    EXPECT_EQ(painter.animations, 1);
    EXPECT_FALSE(records.inProgressAtDialog);
}

INSTANTIATE_TEST_SUITE_P(Recorded, WonGameTest, ::testing::ValuesIn(WinFixtures()),
                         [](const auto& info) {
                             return "Game" + std::to_string(info.param.game) + "Deal" +
                                    info.param.deal;
                         });

TEST(WonGameFixtures, CoverKlondikeFreeCellAndCanfield) {
    std::vector<int> games;
    for (const WinFixture& fixture : WinFixtures())
        games.push_back(fixture.game);
    const auto has = [&](int game) {
        return std::find(games.begin(), games.end(), game) != games.end();
    };
    EXPECT_TRUE(has(0)) << "no Klondike line";
    EXPECT_TRUE(has(1)) << "no FreeCell line";
    EXPECT_TRUE(has(11)) << "no Canfield line";
}

// Searches deals of each game for a winning line and writes the fixtures anew. Only when
// asked (KEL_FIND_WINS set), since a search may take a while.
TEST_F(GameFlowTest, FindWinningLines) {
    if (std::getenv("KEL_FIND_WINS") == nullptr) GTEST_SKIP() << "set KEL_FIND_WINS=1 to search";
    const char* only = std::getenv("KEL_FIND_WINS_GAME");
    for (int game : {0, 1, 11, 311, 164}) {
        if (only != nullptr && std::atoi(only) != game) continue;
        bool found = false;
        const int firstDeal = std::getenv("KEL_FIND_WINS_FIRST") != nullptr
                                  ? std::atoi(std::getenv("KEL_FIND_WINS_FIRST"))
                                  : 1;
        for (int deal = firstDeal; deal < firstDeal + 300 && !found; ++deal) {
            const std::string number = IntToStrZero(deal, 13);
            SetStateFlag(GameInProgress, 0); // the last deal is dropped unrecorded
            ASSERT_TRUE(Open(game, number));

            WinSolver solver;
            solver.NodeBudget = std::getenv("KEL_FIND_WINS_BUDGET") != nullptr
                                    ? std::atoll(std::getenv("KEL_FIND_WINS_BUDGET"))
                                    : 20000;
            if (game == 11) {
                // The reserve fills an empty tableau pile at once. Where the engine leaves
                // that to the player, the line makes the fill itself, so that it is the same
                // game; lines found where the engine fills by itself hold no such drags.
                solver.FollowUp = [] {
                    const int reserve = table::HeadlessPileCards("Appogg01");
                    if (reserve == 0) return std::string();
                    for (int i = 1; i <= GameRules[RuleTableauCount]; ++i) {
                        const std::string pile = PileName(TableauPrefix, i);
                        if (table::HeadlessPileCards(pile) == 0)
                            return "drag Appogg01 " + std::to_string(reserve - 1) + " " + pile;
                    }
                    return std::string();
                };
            }
            found = solver.Solve();
            std::cerr << "game " << game << " deal " << number << ": "
                      << (found ? "won in " + std::to_string(solver.Line.size()) + " moves"
                                : "no line")
                      << " (" << solver.Nodes << " positions)\n";
            if (found) {
                const fs::path file =
                    WinsFolder() / (IntToStrZero(game, 3) + "-" + number + ".txt");
                ASSERT_TRUE(WriteLine(file.string(), solver.Line));
            }
            InstallGameFlowHooks();
        }
        EXPECT_TRUE(found) << "game " << game;
    }
}

} // namespace
} // namespace kel::testing
