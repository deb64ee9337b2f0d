// The end of a game: which games count, the records in their order, a target score that
// decides, the winning sequence, series, the bookmark, and the clock that gave the
// playing time (across midnight, over a day, around a pause); and the quit question.
#include "tests/rules/game_flow_support.h"

#include <QFile>

#include "core/resource_library.h"
#include "core/rule_params.h"
#include "core/sounds.h"
#include "rules/move_card.h"
#include "tests/core/test_services.h"

namespace kel::testing {
namespace {

using table::DragCardTo;

const std::vector<std::string> LostGameRecords{"EnsureStatFiles",        "AppendStatisticsLog",
                                               "AppendProgressRecord",   "RecordGameResult",
                                               "UpdateSingleGameValues", "EnterHiScore"};

class GameEndTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        ASSERT_TRUE(Open(0));
    }
    // Whether every record call so far saw a counted game.
    bool AllCounted() const {
        return std::all_of(records.calls.begin(), records.calls.end(),
                           [](const auto& c) { return c.counted; });
    }
    bool NoneCounted() const {
        return std::none_of(records.calls.begin(), records.calls.end(),
                            [](const auto& c) { return c.counted; });
    }
};

TEST_F(GameEndTest, WithoutAGameInProgressOnlyTheDemoWindowCloses) {
    SetStateFlag(GameInProgress, 0);
    shell.demoVisible = true;
    EXPECT_FALSE(EndGame());
    EXPECT_FALSE(shell.demoVisible);
    EXPECT_TRUE(records.calls.empty());
    EXPECT_EQ(GetStateFlag(ClockRunning), 1);
}

TEST_F(GameEndTest, AGameAbandonedBeforeTheFirstMoveCountsAsLost) {
    clock.Advance(42);
    EXPECT_FALSE(EndGame());
    EXPECT_EQ(records.Names(), LostGameRecords);
    EXPECT_TRUE(AllCounted());
    EXPECT_EQ(records.calls[1].text, "AppendStatisticsLog won=0 seconds=42 at=2024-03-01 10:00:42");
    EXPECT_EQ(records.calls[2].text, "AppendProgressRecord won=0 date=2024-03-01");
    EXPECT_EQ(records.calls[4].text,
              "UpdateSingleGameValues game=0 player=Ann code=1 won=0 reset=0 single=0");
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_EQ(GetStateFlag(ClockRunning), 0);
    EXPECT_EQ(GetStateFlag(AutoPlayStopRequested), 1);
    EXPECT_FALSE(shell.pauseEnabled || shell.quitEnabled || shell.insertBookmarkEnabled ||
                 shell.goToBookmarkEnabled);
    EXPECT_EQ(painter.animations, 0);
    // A second end finds no game and records nothing more.
    EXPECT_FALSE(EndGame());
    EXPECT_EQ(records.calls.size(), LostGameRecords.size());
}

TEST_F(GameEndTest, AGameAbandonedAfterAMoveIsRecordedAsLost) {
    DragCardTo("Fila07", 6, "Dest01");
    ASSERT_EQ(MainGame.PlayerHasMoved, 1);
    EXPECT_FALSE(EndGame());
    EXPECT_EQ(records.Names(), LostGameRecords);
    EXPECT_TRUE(AllCounted());
    EXPECT_EQ(records.calls[3].text, "RecordGameResult won=0");
}

TEST_F(GameEndTest, AGameOnlyTheTutorMovedIsNotCountedUntilThePlayerMoves) {
    // The demonstration moves the ace.
    ASSERT_TRUE(MoveCard(1, PileAddress::Foundation(0), MoveMode::Demo));
    ASSERT_EQ(MainGame.PlayerHasMoved, 0);
    EXPECT_FALSE(EndGame());
    EXPECT_EQ(records.Names(), LostGameRecords); // called, and each writer skips it
    EXPECT_TRUE(NoneCounted());

    records.calls.clear();
    ASSERT_TRUE(Open(0, "0000000000001"));
    ASSERT_TRUE(MoveCard(1, PileAddress::Foundation(0), MoveMode::Demo));
    DragCardTo("Fila06", 5, "Fila05"); // 8H onto... whatever lands, one own move
    table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    ASSERT_EQ(MainGame.PlayerHasMoved, 1);
    EndGame();
    EXPECT_TRUE(AllCounted());
}

TEST_F(GameEndTest, StatisticsSwitchedOffCountNothing) {
    MainGame.StatisticsDisabled = 1;
    DragCardTo("Fila07", 6, "Dest01");
    EndGame();
    EXPECT_TRUE(NoneCounted());
}

struct TargetCase {
    const char* name;
    int target;
    const char* score;
    int winFlag; // what the win test had found
    bool won;
};

class TargetScoreTest : public GameEndTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetScoreTest, DecidesWonOrLost) {
    const TargetCase& c = GetParam();
    GameRules[RuleTargetScore] = static_cast<std::int16_t>(c.target);
    SetCfg(CfgScore, c.score);
    SetStateFlag(GameWonFlag, c.winFlag);
    EXPECT_EQ(EndGame(), c.won);
    EXPECT_EQ(records.calls[3].text, std::string("RecordGameResult won=") + (c.won ? "1" : "0"));
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetScoreTest,
                         ::testing::Values(TargetCase{"ClearedBelowTarget", 500, "480", 1, false},
                                           TargetCase{"ReachedWithCardsLeft", 500, "500", 0, true},
                                           TargetCase{"AboveTarget", 500, "731", 0, true},
                                           TargetCase{"NoTargetWinTestDecides", 0, "0", 1, true},
                                           TargetCase{"NoTargetNotWon", 0, "900", 0, false},
                                           TargetCase{"UnreadableScore", 500, "x", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameEndTest, AWonGameIsRecordedThenCelebratedAndShown) {
    InstalledSounds sounds;
    SetResourceLibrary(LoadResourceLibrary(KEL_PROGRAM_DIR "/KEL.RGF"));
    SetCfg(CfgSoundsEnabled, "Y");
    SetCfg(CfgSoundGameWon, "Y");
    SetCfg(CfgScore, "208");
    MainGame.FastSearchType = 4;
    shell.chooserMarks = true;
    clock.Advance(3600 + 120 + 3);
    SetStateFlag(GameWonFlag, 1);
    EXPECT_TRUE(EndGame());
    EXPECT_EQ(
        records.Texts(),
        (std::vector<std::string>{
            "EnsureStatFiles", "AppendStatisticsLog won=1 seconds=3723 at=2024-03-01 11:02:03",
            "AppendProgressRecord won=1 date=2024-03-01", "RecordGameResult won=1",
            "UpdateSingleGameValues game=0 player=Ann code=1 won=1 reset=0 single=0",
            "EnterHiScore game=1 number=0 player=Ann code=1 score=208 seconds=3723",
            "ShowGameWonDialog"}));
    EXPECT_TRUE(shell.Has("lost list -Klondike"));
    EXPECT_TRUE(shell.Has("chooser status 0"));
    EXPECT_EQ(painter.animations, 1);
    ASSERT_EQ(sounds.service.requests.size(), 1u);
    EXPECT_EQ(sounds.service.requests[0].name, "Won");
    const auto block = std::find(shell.notes.begin(), shell.notes.end(), "filter block");
    ASSERT_NE(block, shell.notes.end());
    EXPECT_EQ(shell.notes.back(), "filter none");
    EXPECT_EQ(shell.clockText, "1:02:03");
    EXPECT_EQ(GetStateFlag(GameWonFlag), 0);
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
}

TEST_F(GameEndTest, TheLostListIsLeftAloneWhileTheFastSearchShowsAnotherList) {
    MainGame.FastSearchType = 2;
    SetStateFlag(GameWonFlag, 1);
    EXPECT_TRUE(EndGame());
    EXPECT_FALSE(shell.Has("lost list -Klondike"));
}

TEST_F(GameEndTest, ClosingTheWindowDuringTheAnimationClosesItInsteadOfTheDialogs) {
    painter.closeDuringAnimation = true;
    MainGame.SeriesNumber = 2;
    SetStateFlag(GameWonFlag, 1);
    EXPECT_TRUE(EndGame());
    EXPECT_TRUE(shell.Has("close main window"));
    const std::vector<std::string> names = records.Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "RecordSeriesResult"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ShowGameWonDialog"), 0);
}

TEST_F(GameEndTest, InASeriesTheSeriesTakesOverInsteadOfTheGameWonDialog) {
    MainGame.SeriesNumber = 3;
    clock.Advance(61);
    SetStateFlag(GameWonFlag, 1);
    EXPECT_TRUE(EndGame());
    EXPECT_EQ(records.Names(), (std::vector<std::string>{
                                   "EnsureStatFiles", "AppendStatisticsLog", "AppendProgressRecord",
                                   "RecordGameResult", "UpdateSingleGameValues", "EnterHiScore",
                                   "RecordSeriesResult", "PlayNextSeriesGame"}));
    EXPECT_EQ(records.calls[6].text, "RecordSeriesResult game=0 won=1 seconds=61");
    EXPECT_EQ(records.calls[7].text, "PlayNextSeriesGame skip=0");

    records.calls.clear();
    ASSERT_TRUE(Open(0, "0000000000002"));
    EXPECT_FALSE(EndGame());
    EXPECT_EQ(records.Names().back(), "RecordSeriesResult"); // a lost one goes on nowhere
}

TEST_F(GameEndTest, TheBookmarkFileIsDeletedAndForgotten) {
    const std::string bookmark = DataFolderPath + "~so1234.tmp";
    QFile file(QString::fromStdString(bookmark));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SetCfg(CfgBookmarkPath, bookmark);
    shell.goToBookmarkEnabled = true;
    EndGame();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bookmark)));
    EXPECT_EQ(GetCfg(CfgBookmarkPath), "");
    EXPECT_FALSE(shell.goToBookmarkEnabled);
}

TEST_F(GameEndTest, TheMemoryGamesShowTheirOwnEnd) {
    GameRules[RuleScoringScheme] = 37;
    SetStateFlag(GameWonFlag, 1);
    EndGame();
    GameRules[RuleScoringScheme] = 40;
    ASSERT_TRUE(Open(0, "0000000000002"));
    GameRules[RuleScoringScheme] = 40;
    EndGame();
    ASSERT_EQ(shell.memoryEnds.size(), 1u);
    EXPECT_TRUE(shell.memoryEnds[0].won);
    EXPECT_EQ(shell.memoryEnds[0].page, MemoryEndPage::Pairs);
}

// ---- the clock ----

TEST_F(GameFlowTest, TheClockRunsOnAcrossMidnight) {
    clock.Moment = QDateTime(QDate(2024, 3, 1), QTime(23, 59, 30));
    ASSERT_TRUE(Open(0));
    clock.Advance(45);
    RefreshClock();
    EXPECT_EQ(shell.clockText, "0:00:45");
    clock.Advance(45);
    EndGame();
    EXPECT_EQ(records.calls[1].text, "AppendStatisticsLog won=0 seconds=90 at=2024-03-02 00:01:00");
    EXPECT_EQ(ElapsedSeconds(), 90);
}

TEST_F(GameFlowTest, AGameOfMoreThanADayKeepsItsHours) {
    ASSERT_TRUE(Open(0));
    clock.Advance(25 * 3600 + 7);
    RefreshClock();
    EXPECT_EQ(shell.clockText, "25:00:07");
    EndGame();
    EXPECT_EQ(ElapsedSeconds(), 25 * 3600 + 7);
}

TEST_F(GameFlowTest, APauseIsNotPlayingTime) {
    ASSERT_TRUE(Open(0));
    clock.Advance(100);
    PauseGameClock();
    EXPECT_EQ(GetStateFlag(ClockRunning), 0);
    clock.Advance(3600); // across midnight or not, the pause does not count
    RefreshClock();
    EXPECT_EQ(shell.clockText, "0:01:40");
    ResumeGameClock();
    EXPECT_EQ(GetStateFlag(ClockRunning), 1);
    clock.Advance(20);
    EXPECT_EQ(ElapsedSeconds(), 120);
    // A second end of the pause, or one with no pause begun, changes nothing.
    ResumeGameClock();
    EXPECT_EQ(ElapsedSeconds(), 120);
}

TEST_F(GameFlowTest, APauseOfAnEndedGameDoesNotStartItsClockAgain) {
    ASSERT_TRUE(Open(0));
    clock.Advance(10);
    PauseGameClock();
    EndGame();
    ResumeGameClock();
    EXPECT_EQ(GetStateFlag(ClockRunning), 0);
    EXPECT_EQ(ElapsedSeconds(), 10);
}

TEST_F(GameFlowTest, AClockSetBackNeverCountsBackwards) {
    ASSERT_TRUE(Open(0));
    clock.Advance(-300);
    EXPECT_EQ(ElapsedSeconds(), 0);
}

TEST(GameClockText, ShowsHoursWithoutLeadingZeroAndTheUsersSeparator) {
    ResetCoreGlobals();
    EXPECT_EQ(ClockTextOf(0), "0:00:00");
    EXPECT_EQ(ClockTextOf(3723), "1:02:03");
    EXPECT_EQ(ClockTextOf(100 * 3600 + 59), "100:00:59");
    SetLocaleSeparators('.', '.');
    EXPECT_EQ(ClockTextOf(61), "0.01.01");
    ResetCoreGlobals();
}

// ---- the quit question ----

TEST_F(GameEndTest, TheQuitQuestionAsksOnlyAboutARunningUnwonGame) {
    EXPECT_TRUE(AskQuitGame());
    messages.answers = {false};
    EXPECT_FALSE(AskQuitGame("Start a new game?"));
    EXPECT_EQ(messages.questions,
              (std::vector<std::string>{"Quit this game?", "Start a new game?"}));

    SetCfg(CfgConfirmQuitGame, "N");
    EXPECT_TRUE(AskQuitGame());
    SetCfg(CfgConfirmQuitGame, "Y");
    SetStateFlag(GameWonFlag, 1);
    EXPECT_TRUE(AskQuitGame());
    SetStateFlag(GameWonFlag, 0);
    SetStateFlag(GameInProgress, 0);
    EXPECT_TRUE(AskQuitGame());
    EXPECT_EQ(messages.questions.size(), 2u);
}

TEST_F(GameEndTest, DuringTheWinningAnimationNothingMayBeQuit) {
    SetStateFlag(WinAnimationPlaying, 1);
    SetCfg(CfgConfirmQuitGame, "N");
    EXPECT_FALSE(AskQuitGame());
    EXPECT_TRUE(messages.questions.empty());
}

struct SeriesAnswer {
    const char* name;
    int answer;
    bool quit;
    const char* followUp; // the series call the answer makes, empty when none
};

class SeriesQuitTest : public GameEndTest, public ::testing::WithParamInterface<SeriesAnswer> {};

TEST_P(SeriesQuitTest, TheSeriesEndQuestionDecides) {
    MainGame.SeriesNumber = 4;
    records.seriesNumber = 4;
    records.seriesName = "Grand Tour";
    records.seriesAnswer = GetParam().answer;
    EXPECT_EQ(AskQuitGame(), GetParam().quit);
    std::vector<std::string> expected{"AskSeriesEnd Series in progress: Grand Tour"};
    if (*GetParam().followUp != '\0') expected.push_back(GetParam().followUp);
    EXPECT_EQ(records.Texts(), expected);
    EXPECT_TRUE(messages.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SeriesQuitTest,
    ::testing::Values(SeriesAnswer{"Cancel", 0, false, ""},
                      SeriesAnswer{"NextGame", 1, false, "PlayNextSeriesGame skip=1"},
                      SeriesAnswer{"QuitSeries", 2, true, "QuitSeries ask=0 manager=0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameEndTest, InASeriesAWonOrEndedGameIsLeftWithoutAQuestion) {
    MainGame.SeriesNumber = 4;
    SetStateFlag(GameWonFlag, 1);
    EXPECT_TRUE(AskQuitGame());
    SetStateFlag(GameWonFlag, 0);
    SetStateFlag(GameInProgress, 0);
    EXPECT_TRUE(AskQuitGame());
    EXPECT_TRUE(records.calls.empty());
}

} // namespace
} // namespace kel::testing
