// A finished game's records cut off by a kill: the note left beside them lets the next
// start finish the statistics from the log exactly once, take back a log line cut short,
// and have a progression file that missed the game rebuilt.
#include "stats/records_journal.h"

#include "core/ini_engine.h"
#include "stats/progression.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"
#include "stats/stats_record_service.h"
#include "tests/stats/stat_test_folder.h"

namespace kel::testing {
namespace {

// Each test builds by hand the files a kill would leave, calling the writers in their real order
// (note, log line, progression, statistics) and stopping at the chosen point.
// ReconcileUnfinishedRecords then stands for the next start.
class RecordsJournalTest : public StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        game.Won = true;
        game.Seconds = 60;
        game.Date = QDate(2024, 3, 1);
        game.Time = QTime(10, 0, 0);
        game.GameNumber = 12;
        game.Player = "Player 1";
        game.ScoringCode = 1;
        game.Score = 52;
        EnsureStatFiles();
    }
    std::string Stats() const {
        std::string value;
        ReadIniValue(Path(StatFileName), "0012", "<none>", "Player 1", value);
        return value;
    }
    std::string Log() const { return Read(StatLogFileName); }
    bool Noted() const { return Exists(RecordsJournalFileName); }
    // A failed ASSERT here returns from this helper only; the calling test is marked failed but
    // runs on.
    void AppendLog() {
        ASSERT_TRUE(AppendStatisticsLog(game.Won, game.Seconds, game.Date, game.Time));
    }

    FinishedGame game;
    // One game won with score 52: the first count is 1 and the 52 of game.Score stands in the
    // twelve-digit field.
    const std::string oneWin =
        "000001 000000 000001 000000 000001 000000 000000000052 000000000000";
};

TEST_F(RecordsJournalTest, AFinishedGameLeavesNoNote) {
    StatsRecordService records;
    records.RecordFinishedGame(game);
    EXPECT_FALSE(Noted());
    EXPECT_EQ(Stats(), oneWin);
    // With no note left, another start must not count the logged game again.
    ReconcileUnfinishedRecords();
    EXPECT_EQ(Stats(), oneWin);
}

TEST_F(RecordsJournalTest, AKillAfterTheLogLineIsFinishedFromTheLogOnce) {
    ASSERT_TRUE(WriteRecordsJournal(game));
    AppendLog();
    const std::string log = Log();
    EXPECT_EQ(Stats(), "<none>"); // killed here: the log is one game ahead
    ReconcileUnfinishedRecords();
    EXPECT_EQ(Stats(), oneWin);
    EXPECT_EQ(Log(), log);
    EXPECT_FALSE(Noted());
    ReconcileUnfinishedRecords();
    EXPECT_EQ(Stats(), oneWin);
    EXPECT_TRUE(messages_.texts.empty());
}

TEST_F(RecordsJournalTest, AKillAfterTheStatisticsCountsTheGameOnce) {
    ASSERT_TRUE(WriteRecordsJournal(game));
    AppendLog();
    // The statistics already hold the game but the note is still there, so reconciling must drop
    // the note without adding a second win.
    ASSERT_TRUE(RecordGameResult(true));
    ReconcileUnfinishedRecords();
    EXPECT_EQ(Stats(), oneWin);
    EXPECT_FALSE(Noted());
}

TEST_F(RecordsJournalTest, AKillBeforeTheLogChangesNothing) {
    AppendLog(); // an earlier game, logged and counted
    ASSERT_TRUE(RecordGameResult(true));
    const std::string log = Log();
    // Written after the earlier game was fully recorded: the log has not grown since the note, so
    // nothing is pending.
    ASSERT_TRUE(WriteRecordsJournal(game));
    ReconcileUnfinishedRecords();
    EXPECT_EQ(Stats(), oneWin);
    EXPECT_EQ(Log(), log);
    EXPECT_FALSE(Noted());
}

TEST_F(RecordsJournalTest, ALogLineCutShortIsTakenBack) {
    AppendLog();
    ASSERT_TRUE(RecordGameResult(true));
    const std::string log = Log();
    ASSERT_TRUE(WriteRecordsJournal(game));
    const std::string line = FormatStatLogLine(game.Won, game.Seconds, game.Date, game.Time);
    // At most the first 60 characters of the second line reach the log; reconciling must cut it
    // back to exactly the bytes held before.
    Write(StatLogFileName, log + line.substr(0, 60));
    ReconcileUnfinishedRecords();
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(Stats(), oneWin);
    EXPECT_FALSE(Noted());
}

TEST_F(RecordsJournalTest, AProgressionFileThatMissedTheGameIsRebuiltFromTheLog) {
    AppendLog();
    ASSERT_TRUE(AppendProgressRecord(true, game.Date));
    ASSERT_TRUE(RecordGameResult(true));
    const std::string progress = ProgressFileName();
    ASSERT_TRUE(Exists(progress));
    ASSERT_TRUE(WriteRecordsJournal(game));
    AppendLog(); // killed before the progression record
    ReconcileUnfinishedRecords();
    // The outdated file, holding only the first game, is removed rather than extended, while the
    // statistics go from one win to two.
    EXPECT_FALSE(Exists(progress));
    EXPECT_EQ(ParseStatRecord(Stats()).GamesWon, 2);
    // Rebuilt from the log when next needed, with both games.
    ASSERT_TRUE(RebuildProgressFile());
    EXPECT_EQ(Read(progress).size(), 2u * ProgressRecordLength);
}

TEST_F(RecordsJournalTest, ADamagedNoteIsDroppedWithoutAChange) {
    AppendLog();
    const std::string log = Log();
    // The logged game is deliberately left uncounted, so a damaged note wrongly acted upon would
    // show up as a statistics entry.
    for (const std::string& note : DamagedCopies(std::string("[Pending records]\r\nLog=0\r\n"))) {
        Write(RecordsJournalFileName, note);
        ReconcileUnfinishedRecords();
        EXPECT_FALSE(Noted());
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(Stats(), "<none>");
    }
}

} // namespace
} // namespace kel::testing
