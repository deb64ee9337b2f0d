// Held games: holding a real catalogue game writes the next free "Stat_e" file and records
// nothing; a full set of 99 asks the player; the next start resumes the lowest-numbered
// held game, deletes it and continues a series; empty and broken held files never block
// a start.
#include "tests/rules/saved_game_support.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "core/file_writes.h"
#include "core/held_games.h"
#include "stats/held_games.h"
#include "stats/series.h"

namespace kel::testing {
namespace {

// The series window as the resumption shows it.
struct CountingSeriesViews : SeriesViews {
    void ShowSeriesWindow(bool show) override { seriesShown += show ? 1 : 0; }
    int seriesShown = 0;
};

class HeldGamesTest : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        SetSeriesViews(&views);
    }
    void TearDown() override {
        SetFileFaults({});
        SetSeriesViews(nullptr);
        SavedGameTest::TearDown();
    }
    std::string InData(const std::string& name) const { return DataFolderPath + name; }
    CountingSeriesViews views;
    static bool Exists(const std::string& path) {
        return QFile::exists(QString::fromStdString(path));
    }
    // The files of the data folder, sorted.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const QString& name :
             QDir(QString::fromStdString(DataFolderPath)).entryList(QDir::Files, QDir::Name))
            names.push_back(name.toStdString());
        return names;
    }
    // A held game of Klondike deal n, played one stock click, written as Stat_e<nn>.dat;
    // its table is returned.
    std::string HoldGame(const std::string& deal) {
        EXPECT_TRUE(Open(0, deal));
        ClickStock();
        const std::string table = Table();
        EXPECT_TRUE(WriteSavedGameFile(InData("held.tmp")));
        return table;
    }
};

TEST_F(HeldGamesTest, HoldingWritesTheNextFreeFileAndRecordsNothing) {
    WriteLines(InData("Stat_e01.dat"), {"x"});
    WriteLines(InData("stat_E02.dat"), {"x"}); // found whatever its letter case
    ASSERT_TRUE(Open(0, "0000000004711"));
    ClickStock();
    const std::string table = Table();
    records.calls.clear();
    bool cancelled = true;
    EXPECT_FALSE(HoldAndEndGame(&cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_TRUE(records.calls.empty()); // neither won nor lost: no log line, no record
    const std::string held = InData("Stat_e03.dat");
    ASSERT_TRUE(Exists(held));
    EXPECT_EQ(ReadLines(held)[0].substr(0, 12), "[S-0920]0000");

    // Resumed at the next start: the game, as it was held.
    std::remove(InData("Stat_e01.dat").c_str());
    std::remove(InData("stat_E02.dat").c_str());
    PileLists = PileListSet{};
    EXPECT_TRUE(ResumeHeldGames(true));
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_FALSE(Exists(held));
}

TEST_F(HeldGamesTest, WithAllNinetyNineTakenThePlayerDecides) {
    for (int n = 1; n <= 99; ++n)
        WriteLines(HeldGameFileName(n), {"x"});
    ASSERT_TRUE(Open(0, "0000000004711"));
    records.calls.clear();

    messages.answers = {false};
    bool cancelled = false;
    EXPECT_FALSE(HoldAndEndGame(&cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(messages.questions.back(), HoldFailedQuestion);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1); // still running

    messages.answers = {true};
    EXPECT_FALSE(HoldAndEndGame(&cancelled));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_TRUE(records.calls.empty());
    std::string name;
    EXPECT_FALSE(NextHeldGameFile(name));
}

TEST_F(HeldGamesTest, TheLowestHeldGameIsResumedAndTheOthersWait) {
    const std::string first = HoldGame("0000000000011");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(InData("held.tmp")),
                              QString::fromStdString(InData("Stat_e01.dat"))));
    EndGame();
    HoldGame("0000000000033");
    ASSERT_TRUE(QFile::rename(QString::fromStdString(InData("held.tmp")),
                              QString::fromStdString(InData("Stat_e03.dat"))));
    EndGame();
    messages.questions.clear();

    EXPECT_TRUE(ResumeHeldGames(false)); // only tells
    EXPECT_TRUE(Exists(InData("Stat_e01.dat")));
    EXPECT_TRUE(ResumeHeldGames(true));
    EXPECT_EQ(Table(), first);
    EXPECT_EQ(GetCfg(CfgDealNumber), "0000000000011");
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Stat_e03.dat"}));
    EXPECT_EQ(views.seriesShown, 0);
}

TEST_F(HeldGamesTest, ASeriesFileGoesOnlyWhenNoNameOfTheHeldPatternIsLeft) {
    // Names that merely hold the pattern somewhere are no held games: the series goes.
    for (const char* other : {"xStat_e01.dat", "Stat_e01.dat.bak", "Stat_e01.txt", "Stat_.dat"})
        WriteLines(InData(other), {"x"});
    WriteLines(InData("Series_e01.dat"), {"series"});
    EXPECT_FALSE(ResumeHeldGames(true));
    EXPECT_FALSE(Exists(InData("Series_e01.dat")));

    // A name of the pattern in any letter case keeps it, though no game could be resumed.
    WriteLines(InData("STAT_E.DAT"), {"x"});
    WriteLines(InData("Series_e01.dat"), {"series"});
    EXPECT_FALSE(ResumeHeldGames(true));
    EXPECT_TRUE(Exists(InData("Series_e01.dat")));
}

TEST_F(HeldGamesTest, ASeriesContinuesWithItsHeldGameAndEndsWithoutOne) {
    // No held game: the leftover series file goes, and the chooser opens.
    WriteLines(InData("Series_e01.dat"), {"series"});
    EXPECT_FALSE(ResumeHeldGames(false));
    EXPECT_TRUE(Exists(InData("Series_e01.dat")));
    EXPECT_FALSE(ResumeHeldGames(true));
    EXPECT_FALSE(Exists(InData("Series_e01.dat")));

    // A held game with a series file: the series is shown with it.
    HoldGame("0000000000011");
    EndGame();
    ASSERT_TRUE(QFile::rename(QString::fromStdString(InData("held.tmp")),
                              QString::fromStdString(InData("Stat_e01.dat"))));
    WriteLines(InData("Series_e01.dat"),
               {"[Series]", "Number=4", "Player=Ann", "NumGames=003", "Played=001", "", "[Games]",
                "001=001", "002=028", "003=030", "", "[Scores]", "001=", "002=", "003="});
    records.seriesNumber = 4;
    EXPECT_TRUE(ResumeHeldGames(true));
    EXPECT_EQ(MainGame.SeriesNumber, 4);
    EXPECT_EQ(views.seriesShown, 1);
    EXPECT_TRUE(Exists(InData("Series_e01.dat")));
}

TEST_F(HeldGamesTest, EmptyAndBrokenHeldFilesNeverBlockAStart) {
    const std::string table = HoldGame("0000000000011");
    EndGame();
    ASSERT_TRUE(QFile::rename(QString::fromStdString(InData("held.tmp")),
                              QString::fromStdString(InData("Stat_e02.dat"))));
    // An empty file (a hold that was never written) is not resumed: the next one is.
    WriteLines(InData("Stat_e01.dat"), {});
    EXPECT_TRUE(ResumeHeldGames(true));
    EXPECT_EQ(Table(), table);
    EXPECT_TRUE(messages.infos.empty());
    EXPECT_TRUE(DataFiles().empty());
    EndGame();

    // A broken one is set aside with a message, and the chooser opens; the next start
    // finds nothing in its way.
    LineList broken = {"[S-0920]0000", "Ann"};
    WriteLines(InData("Stat_e01.dat"), broken);
    PileLists = PileListSet{};
    const std::string before = Table();
    EXPECT_FALSE(ResumeHeldGames(true));
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_EQ(messages.infos[0].rfind(BadSavedGameText, 0), 0u);
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"Stat_e01.dat.bad"}));
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_FALSE(ResumeHeldGames(true));
    EXPECT_EQ(messages.infos.size(), 1u);

    // So is one the screen cannot show.
    ASSERT_TRUE(Open(2, "0000000000011")); // Spider needs a wide screen
    HoldAndEndGame();
    ASSERT_TRUE(Exists(InData("Stat_e01.dat")));
    dialogs.screenWidth = 640;
    EXPECT_FALSE(ResumeHeldGames(true));
    EXPECT_FALSE(Exists(InData("Stat_e01.dat")));
    EXPECT_TRUE(Exists(InData("Stat_e01.dat.bad")));
}

// In a data folder where nothing can be removed or renamed the resumed held file is
// emptied instead, and an empty held file is never resumed: the game is not resumed twice.
TEST_F(HeldGamesTest, AHeldGameInAReadOnlyFolderIsResumedOnce) {
    const std::string table = HoldGame("0000000000011");
    EndGame();
    ASSERT_TRUE(QFile::rename(QString::fromStdString(InData("held.tmp")),
                              QString::fromStdString(InData("Stat_e01.dat"))));
    SetFileFaults({-1, true});
    PileLists = PileListSet{};
    EXPECT_TRUE(ResumeHeldGames(true));
    EXPECT_EQ(Table(), table);
    EXPECT_TRUE(messages.infos.empty());
    ASSERT_TRUE(Exists(InData("Stat_e01.dat")));
    EXPECT_EQ(QFileInfo(QString::fromStdString(InData("Stat_e01.dat"))).size(), 0);

    EndGame();
    EXPECT_FALSE(ResumeHeldGames(true)); // the next start opens the chooser
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);

    // A broken one that can be neither set aside nor removed is refused, and the player
    // hears that it stays.
    WriteLines(InData("Stat_e02.dat"), {"[S-0920]0000", "Ann"});
    EXPECT_FALSE(ResumeHeldGames(true));
    ASSERT_EQ(messages.infos.size(), 2u);
    EXPECT_EQ(messages.infos[0].rfind(BadSavedGameText, 0), 0u);
    EXPECT_NE(messages.infos[1].find("can be neither renamed nor removed"), std::string::npos);
    EXPECT_TRUE(Exists(InData("Stat_e02.dat")));
}

// A held game whose table is not a table of its game (here: no cards at all) is set
// aside with a message rather than resumed as a game in progress.
TEST_F(HeldGamesTest, AnEmptyHeldTableIsSetAsideNotResumed) {
    HoldGame("0000000000011");
    EndGame();
    LineList lines = ReadLines(InData("held.tmp"));
    for (std::size_t i = SavedPositionFirstLine; i < SavedPositionFirstLine + 71; ++i)
        lines[i].clear();
    WriteLines(InData("Stat_e01.dat"), lines);
    EXPECT_FALSE(ResumeHeldGames(true));
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_NE(messages.infos[0].find("is missing from the table"), std::string::npos);
    EXPECT_TRUE(Exists(InData("Stat_e01.dat.bad")));
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
}

// The player of a held game comes in by the name rule: a name the records cannot hold
// leaves the game to the current player, with a message that says why.
TEST_F(HeldGamesTest, AHeldGameOfANameTheRecordsCannotHoldGoesOnForTheCurrentPlayer) {
    const std::string table = HoldGame("0000000000011");
    EndGame();
    LineList lines = ReadLines(InData("held.tmp"));
    lines[1].replace(0, 30, PadRight("\xC5\x81ukasz", 30)); // "Łukasz" in UTF-8
    WriteLines(InData("Stat_e01.dat"), lines);
    SetCfg(CfgPlayerName, "Bob");
    EXPECT_TRUE(ResumeHeldGames(true));
    EXPECT_EQ(Table(), table);
    EXPECT_EQ(GetCfg(CfgPlayerName), "Bob");
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_NE(messages.infos[0].find("Latin-1"), std::string::npos) << messages.infos[0];
    EXPECT_NE(messages.infos[0].find("\"Bob\""), std::string::npos) << messages.infos[0];
}

} // namespace
} // namespace kel::testing
