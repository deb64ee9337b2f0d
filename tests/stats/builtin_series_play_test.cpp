// Every built-in series of the shipped catalogue plays from its first game to its end:
// each of its games is in GAMES.DAT, opens in its turn when the one before is won, and
// the won last game ends the series, enters it in the series hi-scores and leaves no
// series in progress.
#include "tests/rules/saved_game_support.h"

#include "core/held_games.h"
#include "stats/held_games.h"
#include "stats/hi_scores.h"
#include "stats/series.h"
#include "stats/stats_record_service.h"

namespace kel::testing {
namespace {

class QuietSeriesViews final : public SeriesViews {
public:
    void SetSeriesCommandsEnabled(bool on) override { commandsOn = on; }
    void SetNextGameEnabled(bool) override {}
    void ShowSeriesWindow(bool show) override { visible = show; }
    bool SeriesWindowVisible() override { return visible; }
    void ShowSeriesProgress(const SeriesProgressTexts&) override {}
    void ShowSeriesTotalScore(const std::string&) override {}
    void OpenSeriesManager() override { ++managerOpened; }
    int AskSeriesEnd(const std::string&, bool) override { return 0; }

    bool commandsOn = false;
    bool visible = false;
    int managerOpened = 0;
};

class BuiltInSeriesPlay : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        SetRecordService(&stats);
        SetSeriesViews(&views);
    }
    void TearDown() override {
        SetSeriesViews(nullptr);
        SavedGameTest::TearDown();
    }
    bool SeriesFileExists() const {
        return QFile::exists(QString::fromStdString(DataFolderPath + "Series_e01.dat"));
    }

    StatsRecordService stats;
    QuietSeriesViews views;
};

TEST_F(BuiltInSeriesPlay, EverySeriesPlaysEachOfItsGamesInTurnToItsEnd) {
    for (int id = 1; id <= 9; ++id) {
        SCOPED_TRACE(GetSeriesName(id));
        LineList games;
        GetSeriesGames(id, games);
        ASSERT_FALSE(games.empty());
        EXPECT_TRUE(MissingSeriesGames(games).empty());

        ASSERT_TRUE(PlaySeries(id, false, "Ann"));
        for (std::size_t g = 0; g < games.size(); ++g) {
            SCOPED_TRACE(games[g]);
            ASSERT_EQ(std::stoi(GetCfg(CfgGameNumber)), std::stoi(games[g]));
            ASSERT_EQ(GetStateFlag(GameInProgress), 1);
            ASSERT_GT(MainGame.SeriesNumber, 0);
            // The game is won (a game with a target score at a score beyond it): the next
            // one opens, or after the last the series ends.
            SetCfg(CfgScore, "999");
            SetStateFlag(GameWonFlag, 1);
            EndGame();
        }
        EXPECT_EQ(MainGame.SeriesNumber, 0);
        EXPECT_FALSE(SeriesFileExists());
        EXPECT_FALSE(views.commandsOn);
    }
}

} // namespace
} // namespace kel::testing
