#include "stats/custom_game_deletion.h"

#include "core/cfg_record.h"
#include "core/custom_games.h"
#include "core/file_writes.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "shell/comments.h"
#include "shell/favorites.h"
#include "shell/recent_games.h"
#include "stats/hi_scores.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"
#include "tests/core/catalogue_test_support.h"
#include "tests/stats/stat_test_folder.h"

#include <QDate>
#include <QTime>

#include <deque>

#include <gtest/gtest.h>

namespace kel {
namespace {

// The information boxes and the Yes/No questions, answered as scripted (Yes when none).
class DeletionMessages : public testing::CollectedMessages {
public:
    bool ConfirmYesNo(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    std::vector<std::string> questions;
    std::deque<bool> answers;
};

std::string Record(const std::string& number, const std::string& name) {
    std::string text = number + PadRight(name, 50) + "0001\r\n003-0110100100000\r\n";
    for (int i = 2; i < 30; ++i)
        text += "\r\n";
    return text;
}

const std::string kTwoGames = "[R-0301]\r\n" + Record("8000", "My Game") + Record("8001", "Other");

class CustomGameDeletionTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        ASSERT_TRUE(programDir.isValid());
        ProgramFolderPath = programDir.path().toStdString() + "/";
        testing::WriteGamesFile(ProgramFolderPath);
        ASSERT_TRUE(MainGame.LoadGameList());
        SetMessageService(&messages);
        Write(gamesdat::kCustomGamesFileName, kTwoGames);
        for (int game : {8000, 8001}) {
            Play(game, "Anna", true);
            Play(game, "Bert", false);
        }
        // The game twice among the favorites, at the top and in a folder.
        const std::vector<std::string> favorites = {
            FavoriteValue(FavoriteTopLevelKind, 8000, "My Game"),
            FavoriteValue(FavoriteTopLevelKind, -11, "Folder"),
            FavoriteValue(FavoriteInFolderKind, 8000, "My Game"),
            FavoriteValue(FavoriteInFolderKind, 8001, "Other")};
        for (std::size_t i = 0; i < favorites.size(); ++i)
            WritePreference(prefsection::FavoriteGames, FavoriteGameKey(int(i)), favorites[i]);
        WritePreference(prefsection::Autoplay, CustomGameAutoplayKey(8000), "N");
        WritePreference(prefsection::Autoplay, CustomGameAutoplayKey(8001), "N");
        AddToLastPlayed(8001);
        AddToLastPlayed(8000);
        Write("Comments_My Game.rtf", "{\\rtf1 Hard one.}");
        SetCfg(CfgGameNumber, "0003");
        messages.texts.clear(); // the congratulations of the hi-scores
    }
    void TearDown() override {
        SetMessageService(nullptr);
        StatFolderTest::TearDown();
    }

    // A counted game of that custom game: its statistics, log line and hi-scores in two
    // scoring systems.
    void Play(int game, const std::string& player, bool won) {
        SetCfg(CfgGameNumber, IntToStrZero(game, 4));
        std::string name;
        MainGame.GameNameFromNumber(game, name);
        SetCfg(CfgGameName, name);
        SetCfg(CfgPlayerName, player);
        ASSERT_TRUE(RecordGameResult(won));
        ASSERT_TRUE(AppendStatisticsLog(won, 90, QDate(2024, 3, 1), QTime(10, 0, 0)));
        for (const char* system : {"01", "02"})
            EnterHiScore(true, game, player, system, 500, 90, QDate(2024, 3, 1), QTime(10, 0, 0),
                         false, false);
    }
    std::string StatValue(const std::string& section, const std::string& player) {
        std::string value;
        ReadIniValue(Path(StatFileName), section, "", player, value);
        return value;
    }
    bool HiScoresName(int game, const std::string& system, const std::string& player) {
        LineList values;
        ReadHiScores(true, game, system, values);
        for (const std::string& value : values)
            if (value.find(player) != std::string::npos) return true;
        return false;
    }
    bool LogNames(const std::string& gameName) {
        return Read(StatLogFileName).find(PadRight(gameName, 50)) != std::string::npos;
    }

    QTemporaryDir programDir;
    DeletionMessages messages;
};

TEST_F(CustomGameDeletionTest, TheQuestionNamesTheGameBeingPlayed) {
    const std::string note = "\rNote: the statistics for this game will also be deleted.";
    EXPECT_EQ(DeleteCustomGameQuestion(true, DeleteFromChooser, "My Game"),
              "You are now playing My Game.\rAre you sure you want to delete this game?" + note);
    const std::string other =
        "Are you sure you want to delete this customized game\rMy Game?" + note;
    EXPECT_EQ(DeleteCustomGameQuestion(false, DeleteFromChooser, "My Game"), other);
    EXPECT_EQ(DeleteCustomGameQuestion(true, DeleteFromRulesWizard, "My Game"), other);

    SetCfg(CfgGameNumber, "8000");
    messages.answers = {false};
    EXPECT_FALSE(DeleteCustomGame(8000, DeleteFromChooser, "My Game"));
    ASSERT_EQ(messages.questions.size(), 1u);
    EXPECT_EQ(messages.questions[0].rfind("You are now playing My Game.", 0), 0u);
}

TEST_F(CustomGameDeletionTest, NoChangesNothing) {
    const std::vector<std::string> files = {
        gamesdat::kCustomGamesFileName, StatFileName, StatLogFileName, HiScoreFileName, "Cfg.dat",
        "Comments_My Game.rtf"};
    std::vector<std::string> before;
    for (const std::string& file : files)
        before.push_back(Read(file));
    messages.answers = {false};
    EXPECT_FALSE(DeleteCustomGame(8000, DeleteFromChooser, "My Game"));
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(Read(files[i]), before[i]) << files[i];
}

TEST_F(CustomGameDeletionTest, YesDeletesEverythingThatRefersToTheGame) {
    ASSERT_TRUE(HiScoresName(8000, "02", "Bert"));
    ASSERT_TRUE(LogNames("My Game"));
    EXPECT_TRUE(DeleteCustomGame(8000, DeleteFromChooser, "My Game"));
    EXPECT_TRUE(messages.texts.empty());

    // The record, and only it.
    EXPECT_EQ(Read(gamesdat::kCustomGamesFileName), "[R-0301]\r\n" + Record("8001", "Other"));
    // Statistics of every player zeroed, the log lines gone; the other game keeps its own.
    for (const char* player : {"Anna", "Bert"}) {
        EXPECT_EQ(StatValue("8000", player), ZeroStatRecord) << player;
        EXPECT_NE(StatValue("8001", player), ZeroStatRecord) << player;
    }
    EXPECT_FALSE(LogNames("My Game"));
    EXPECT_TRUE(LogNames("Other"));
    // Hi-scores of both scoring systems.
    for (const char* system : {"01", "02"}) {
        EXPECT_FALSE(HiScoresName(8000, system, "Anna")) << system;
        EXPECT_FALSE(HiScoresName(8000, system, "Bert")) << system;
        EXPECT_TRUE(HiScoresName(8001, system, "Anna")) << system;
    }
    // Favorites without gaps, the folder and the other game kept.
    const std::vector<FavoriteEntry> favorites = ReadFavorites();
    ASSERT_EQ(favorites.size(), 2u);
    EXPECT_EQ(favorites[0].Caption, "Folder");
    EXPECT_EQ(favorites[1].Id, 8001);
    EXPECT_EQ(ReadPreference(prefsection::FavoriteGames, FavoriteGameKey(2), ""), "");
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, CustomGameAutoplayKey(8000), ""), "");
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, CustomGameAutoplayKey(8001), ""), "N");
    EXPECT_FALSE(Exists("Comments_My Game.rtf"));
    EXPECT_EQ(ReadRecentList(prefsection::LastPlayedGames)[0], "8001");
    EXPECT_EQ(ReadRecentList(prefsection::LastPlayedGames)[1], "");
}

TEST_F(CustomGameDeletionTest, TheNextNewGameTakesTheNumberWithNothingOfTheOld) {
    ASSERT_TRUE(DeleteCustomGame(8000, DeleteFromChooser, "My Game"));
    EXPECT_EQ(NextCustomGameNumber(), 8000);
    ASSERT_TRUE(AppendCustomGameRecord(8000, "Brand New", 1, "001"));
    std::string name;
    MainGame.GameNameFromNumber(8000, name);
    EXPECT_EQ(name, "Brand New");
    for (const char* system : {"01", "02"})
        EXPECT_FALSE(HiScoresName(8000, system, "Anna")) << system;
    SetCfg(CfgGameNumber, "8000");
    SetCfg(CfgPlayerName, "Anna");
    const GameStatistics fresh = ReadGameStatistics(8000, "Anna");
    EXPECT_EQ(fresh.Record.GamesWon + fresh.Record.GamesLost, 0);
    EXPECT_EQ(fresh.SessionWon + fresh.SessionLost, 0);
    EXPECT_EQ(GamePlayState(8000), 0);
}

TEST_F(CustomGameDeletionTest, ARecordThatCannotBeRemovedKeepsEverythingElse) {
    const std::string stats = Read(StatFileName);
    FileFaults faults;
    faults.DiskSpaceLeft = 0;
    SetFileFaults(faults);
    EXPECT_FALSE(DeleteCustomGame(8000, DeleteFromChooser, "My Game"));
    SetFileFaults(FileFaults{});
    EXPECT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(Read(gamesdat::kCustomGamesFileName), kTwoGames);
    EXPECT_EQ(Read(StatFileName), stats);
    EXPECT_TRUE(Exists("Comments_My Game.rtf"));
}

} // namespace
} // namespace kel
