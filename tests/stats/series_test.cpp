// The series engine: the built-in and the player's series (Series.dat), the series in
// progress (Series_e01.dat) written, recorded game by game and ended with its hi-score
// entry, played through the real game flow and record writers on catalogue games; the
// end-of-series question, the placeholder tables, a held series resumed, and damaged
// files reported and set aside.
#include "tests/rules/saved_game_support.h"

#include <algorithm>

#include "core/games_dat_format.h"
#include "core/held_games.h"
#include "core/ini_engine.h"
#include "stats/held_games.h"
#include "stats/hi_scores.h"
#include "stats/series.h"
#include "stats/stats_record_service.h"
#include "tests/core/test_files.h"
#include "tests/stats/stat_test_folder.h"

namespace kel::testing {
namespace {

// What the engine showed, in order.
class RecordingSeriesViews final : public SeriesViews {
public:
    void SetSeriesCommandsEnabled(bool on) override {
        commandsOn = on;
        Note(on ? "commands on" : "commands off");
    }
    void SetNextGameEnabled(bool on) override { nextOn = on; }
    void ShowSeriesWindow(bool show) override {
        visible = show;
        Note(show ? "window shown" : "window hidden");
    }
    bool SeriesWindowVisible() override { return visible; }
    void ShowSeriesProgress(const SeriesProgressTexts& t) override {
        progress = t.Caption + "|" + t.Count + "|" + t.Previous + "|" + t.PreviousResult + "|" +
                   t.Current + "|" + t.Next;
    }
    void ShowSeriesTotalScore(const std::string& text) override { total = text; }
    void OpenSeriesManager() override { Note("manager"); }
    int AskSeriesEnd(const std::string& caption, bool nextGameEnabled) override {
        Note("ask " + caption + (nextGameEnabled ? " next" : " no next"));
        return answer;
    }
    bool Has(const std::string& note) const {
        return std::find(notes.begin(), notes.end(), note) != notes.end();
    }

    bool commandsOn = false;
    bool nextOn = false;
    bool visible = false;
    std::string progress;
    std::string total;
    int answer = 0;
    std::vector<std::string> notes;

private:
    void Note(const std::string& note) { notes.push_back(note); }
};

class SeriesTest : public SavedGameTest {
protected:
    void SetUp() override {
        SavedGameTest::SetUp();
        SetRecordService(&stats);
        SetSeriesViews(&views);
        SetCfg(CfgConfirmEnterHiScores, "Y");
    }
    void TearDown() override {
        SetSeriesViews(nullptr);
        SavedGameTest::TearDown();
    }
    std::string Data(const std::string& name) const { return DataFolderPath + name; }
    bool Exists(const std::string& name) const {
        return QFile::exists(QString::fromStdString(Data(name)));
    }
    LineList Progress() const { return ReadLines(Data("Series_e01.dat")); }
    std::string ScoreLine(int position) const {
        const LineList lines = Progress();
        const auto at = std::find(lines.begin(), lines.end(), "[Scores]");
        return at == lines.end() ? std::string() : *(at + position);
    }
    // Ends the running game after seconds with the score shown, won or lost.
    void EndWith(bool won, const std::string& score, int seconds) {
        clock.Advance(seconds);
        SetCfg(CfgScore, score);
        SetStateFlag(GameWonFlag, won ? 1 : 0);
        EndGame();
    }
    // The player's entry in the table of the series (scoring system 01), as stored.
    std::string SeriesHiScore(int id, const std::string& player) const {
        for (int rank = 1; rank <= 20; ++rank) {
            std::string value;
            ReadIniValue(Data("Series_scr.dat"), IntToStrZero(id, 4), "",
                         "01-" + IntToStrZero(rank, 2), value);
            if (value.size() >= 62 && TrimRightSpaces(value.substr(32, 30)) == player) return value;
        }
        return std::string();
    }

    StatsRecordService stats;
    RecordingSeriesViews views;
};

TEST_F(SeriesTest, BuiltInSeriesHoldTheirGamesInPlayingOrder) {
    const struct {
        int id;
        const char* name;
        LineList games;
    } cases[] = {
        {1, "Adding games", {"159", "008", "005", "127"}},
        {2, "Memory games", {"201", "204", "202", "195", "205"}},
        {3, "World Tour", {"148", "105", "210", "059", "113", "237"}},
        {4, "Napoleon's games", {"240", "014", "103", "065"}},
        {5, "Klondike variations", {"000", "176", "206", "094"}},
        {6, "Freecell variations", {"001", "028", "030"}},
        {7, "Canfield variations", {"011", "114", "032", "143"}},
        {8, "Ancient games", {"177", "074", "062", "215", "239", "050"}},
        {9, "For Children", {"165", "207", "209", "085", "171"}},
        {0, "", {}},
        {10, "", {}},
        {5000, "", {}}, // no Series.dat
    };
    for (const auto& c : cases) {
        LineList games = {"stale"};
        GetSeriesGames(c.id, games);
        EXPECT_EQ(games, c.games) << c.id;
        EXPECT_EQ(GetSeriesName(c.id), c.name) << c.id;
    }
    EXPECT_EQ(NextFreeSeriesId(), 5000);
}

TEST_F(SeriesTest, PlayerSeriesAreStoredInBlocksOfTenLinesAndListedByName) {
    EXPECT_EQ(SaveSeries(-1, "Zeta", {1, 28}), 5000);
    EXPECT_EQ(SaveSeries(-1, "alpha", {0}), 5001);
    EXPECT_EQ(SaveSeries(-1, "Zeta", {30}), 5002);
    const std::string zeta = "Zeta" + std::string(46, ' ');
    EXPECT_EQ(ReadBytes(Data("Series.dat")).substr(0, 10 + 56 + 2 + 10),
              "[R-0530]\r\n5000" + zeta + "\r\n\r\n00010028\r\n");
    EXPECT_EQ(ReadLines(Data("Series.dat")).size(), 31u);

    LineList ids;
    LineList names;
    ListSeries(ids, names);
    EXPECT_EQ(ids, (LineList{"5001", "5000", "5002"})); // by name, equal names by id
    EXPECT_EQ(names, (LineList{"alpha", "Zeta", "Zeta"}));
    LineList games;
    GetSeriesGames(5000, games);
    EXPECT_EQ(games, (LineList{"0001", "0028"}));
    EXPECT_EQ(GetSeriesName(5001), "alpha");

    // A rename keeps the id and the games' place.
    EXPECT_EQ(SaveSeries(5001, "Beta", {0, 0}), 5001);
    EXPECT_EQ(GetSeriesName(5001), "Beta");
    GetSeriesGames(5001, games);
    EXPECT_EQ(games, (LineList{"0000", "0000"}));

    // Deleting removes exactly its ten lines; the others keep their ids, and the freed id
    // is the next one given.
    DeleteSeries(5000);
    EXPECT_EQ(ReadLines(Data("Series.dat")).size(), 21u);
    EXPECT_EQ(GetSeriesName(5002), "Zeta");
    EXPECT_EQ(GetSeriesName(5000), "");
    EXPECT_EQ(NextFreeSeriesId(), 5000);
    EXPECT_TRUE(messages.infos.empty());
}

TEST_F(SeriesTest, NoFreeSeriesIdIsRefusedWithAMessage) {
    std::string text = "[R-0530]\r\n";
    for (int id = 5000; id <= 9999; ++id)
        text += std::to_string(id) + "S\r\n\r\n0000\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    WriteBytes(Data("Series.dat"), text);
    EXPECT_EQ(NextFreeSeriesId(), 10000);
    EXPECT_EQ(SaveSeries(-1, "One more", {0}), -1);
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_NE(messages.infos[0].find("No more Series can be created"), std::string::npos);
    EXPECT_EQ(ReadBytes(Data("Series.dat")), text);
}

TEST_F(SeriesTest, ANewSeriesKeepsEveryOldOneWhateverTheFileEndsWith) {
    const std::string block = "5000Mine\r\n\r\n00010028\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const std::string ends[] = {
        "[R-0530]\r\n" + block + "\r\n",            // one extra blank line
        "[R-0530]\r\n" + block + "\r\n\r\n   \r\n", // several, one of blanks
        "[R-0530]\r\n5000Mine\r\n\r\n00010028\r\n", // the last block cut short
        "[R-0530]\r\n5000Mine\r\n\r\n00010028",     // and without its line end
    };
    for (const std::string& text : ends) {
        WriteBytes(Data("Series.dat"), text);
        messages.infos.clear();
        EXPECT_EQ(SaveSeries(-1, "Next", {30}), 5001);
        EXPECT_EQ(SaveSeries(-1, "Third", {1}), 5002);
        EXPECT_TRUE(messages.infos.empty()) << text;
        EXPECT_FALSE(Exists("Series.dat.bad"));
        LineList ids;
        LineList names;
        ListSeries(ids, names);
        EXPECT_EQ(ids, (LineList{"5000", "5001", "5002"})) << text;
        LineList games;
        GetSeriesGames(5000, games);
        EXPECT_EQ(games, (LineList{"0001", "0028"}));
        GetSeriesGames(5001, games);
        EXPECT_EQ(games, (LineList{"0030"}));
        EXPECT_EQ(ReadLines(Data("Series.dat")).size(), 31u);
        std::remove(Data("Series.dat").c_str());
    }
}

TEST_F(SeriesTest, ADamagedSeriesFileIsReportedAndSetAside) {
    const std::string block = "5000Mine\r\n\r\n00010028\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    const std::string damaged[] = {
        "",
        "[R-0531]\r\n" + block,
        "[R-0530]\r\nx000Mine\r\n",
        "[R-0530]\r\n4999Mine\r\n",
        "[R-0530]\r\n" + block + block, // the same id twice
        "[R-0530]\r\n5000Mine\r\n\r\n0001002\r\n",
        "[R-0530]\r\n5000Mine\r\n\r\n00a1\r\n",
        "[R-0530]\r\n5000Mine\r\nstray\r\n0001\r\n",
    };
    for (const std::string& text : damaged) {
        WriteBytes(Data("Series.dat"), text);
        messages.infos.clear();
        LineList ids;
        LineList names;
        ListSeries(ids, names);
        EXPECT_TRUE(ids.empty());
        ASSERT_EQ(messages.infos.size(), 1u) << text;
        EXPECT_NE(messages.infos[0].find("\"Series.dat\" is damaged"), std::string::npos);
        EXPECT_FALSE(Exists("Series.dat"));
        EXPECT_EQ(ReadBytes(Data("Series.dat.bad")), text);
        // The player's series start afresh.
        EXPECT_EQ(SaveSeries(-1, "New", {1}), 5000);
        std::remove(Data("Series.dat").c_str());
    }

    // Any cut or garbled copy of a good file reads as the file or is set aside.
    const std::string good =
        "[R-0530]\r\n" + block + "5001Other\r\n\r\n0030\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    for (const std::string& copy : DamagedCopies(good)) {
        WriteBytes(Data("Series.dat"), copy);
        messages.infos.clear();
        LineList ids;
        LineList names;
        ListSeries(ids, names);
        LineList games;
        GetSeriesGames(5000, games);
        NextFreeSeriesId();
        EXPECT_EQ(Exists("Series.dat"), messages.infos.empty());
        for (const std::string& game : games)
            EXPECT_EQ(game.size(), 4u);
        std::remove(Data("Series.dat").c_str());
    }
}

TEST_F(SeriesTest, StartingWritesTheSeriesInProgress) {
    int first = 0;
    ASSERT_TRUE(StartSeries(6, false, first));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(ReadBytes(Data("Series_e01.dat")),
              "[Series]\r\nNumber=6\r\nPlayer=Ann\r\nNumGames=003\r\nPlayed=001\r\n\r\n"
              "[Games]\r\n001=001\r\n002=028\r\n003=030\r\n\r\n"
              "[Scores]\r\n001=\r\n002=\r\n003=\r\n");
    EXPECT_EQ(GetSeriesInProgressNumber(), 6);

    // In random order each game is drawn from those left.
    randoms.Values = {2, 0, 0};
    ASSERT_TRUE(StartSeries(6, true, first));
    EXPECT_EQ(first, 30);
    const LineList lines = Progress();
    EXPECT_EQ(LineList(lines.begin() + 7, lines.begin() + 10),
              (LineList{"001=030", "002=001", "003=028"}));
    EXPECT_EQ(randoms.RangesAsked, (std::deque<int>{3, 2, 1}));

    // A player's series keeps its 4-digit numbers.
    ASSERT_EQ(SaveSeries(-1, "Mine", {0, 8000}), 5000);
    ASSERT_TRUE(StartSeries(5000, false, first));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(Progress()[7], "001=0000");
    EXPECT_EQ(Progress()[8], "002=8000");
}

TEST_F(SeriesTest, ARecordedResultCompletesItsScoreLine) {
    int first = 0;
    ASSERT_TRUE(StartSeries(5, false, first));
    MainGame.SeriesNumber = 1;
    SetCfg(CfgScore, "52");
    RecordSeriesResult(0, true, 95);
    EXPECT_EQ(ScoreLine(1), "001=000095 Won  01 " + PadRight("52", 6) + "  N");
    EXPECT_EQ(ScoreLine(1).size(), 28u);
    EXPECT_EQ(Progress()[4], "Played=002");
    EXPECT_EQ(MainGame.SeriesNumber, 2);

    // The game's maximum score (Klondike: four times its 52 cards).
    SetCfg(CfgScore, "208");
    RecordSeriesResult(176, false, 1234567);
    EXPECT_EQ(ScoreLine(2), "002=999999 Lost 01 " + PadRight("208", 6) + "  Y");
    // A game the catalogue does not hold gets no maximum flag.
    SetCfg(CfgScore, "-17");
    RecordSeriesResult(8000, false, 3);
    EXPECT_EQ(ScoreLine(3), "003=000003 Lost 01 " + PadRight("-17", 6) + " ");

    // A "Played=" that is no number counts as 0: only the counter moves on.
    WriteBytes(
        Data("Series_e01.dat"),
        "[Series]\r\nNumber=5\r\nPlayed=x\r\n\r\n[Games]\r\n001=000\r\n\r\n[Scores]\r\n001=\r\n");
    RecordSeriesResult(0, true, 1);
    EXPECT_EQ(Progress()[2], "Played=001");
    EXPECT_EQ(ScoreLine(1), "001=");
}

TEST_F(SeriesTest, ASeriesPlayedGameByGameToItsEnd) {
    ASSERT_TRUE(PlaySeries(6, false, "Bob"));
    EXPECT_EQ(GetCfg(CfgGameNumber), "0001");
    EXPECT_EQ(GetCfg(CfgPlayerName), "Bob"); // the player chosen becomes current
    EXPECT_EQ(MainGame.SeriesNumber, 1);
    EXPECT_TRUE(views.visible);
    EXPECT_TRUE(views.commandsOn);
    EXPECT_TRUE(views.nextOn);
    EXPECT_EQ(views.progress, "Series: Freecell variations|1/3  |||FreeCell|Baker's Game");

    // A won game is recorded and the next one opens at once, without the game-won dialog.
    EndWith(true, "100", 60);
    EXPECT_EQ(GetCfg(CfgGameNumber), "0028");
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(ScoreLine(1), "001=000060 Won  01 " + PadRight("100", 6) + "  N");
    EXPECT_EQ(views.progress,
              "Series: Freecell variations|2/3  |FreeCell|Won |Baker's Game|Eight Off");
    SetCfg(CfgScore, "7");
    UpdateSeriesStatus();
    EXPECT_EQ(views.total, "107 ");

    // "&Next game" gives the running game up after the plain question; on the last game
    // there is no next one.
    clock.Advance(30);
    SetCfg(CfgScore, "7");
    messages.questions.clear();
    PlayNextSeriesGame(true);
    EXPECT_EQ(messages.questions, (std::vector<std::string>{"Quit this game?"}));
    EXPECT_EQ(GetCfg(CfgGameNumber), "0030");
    EXPECT_EQ(ScoreLine(2), "002=000030 Lost 01 " + PadRight("7", 6) + "  N");
    EXPECT_FALSE(views.nextOn);

    // Quitting asks, records the running game as lost and enters the totals.
    messages.questions.clear();
    clock.Advance(10);
    SetCfg(CfgScore, "3");
    QuitSeries(true, true);
    EXPECT_EQ(messages.questions, (std::vector<std::string>{"Quit this Series?"}));
    EXPECT_EQ(ScoreLine(3), ""); // the file is gone
    EXPECT_FALSE(Exists("Series_e01.dat"));
    EXPECT_EQ(MainGame.SeriesNumber, 0);
    EXPECT_FALSE(views.visible);
    EXPECT_FALSE(views.commandsOn);
    EXPECT_TRUE(views.Has("manager"));
    const std::string entry = SeriesHiScore(6, "Bob");
    ASSERT_GE(entry.size(), 83u) << entry;
    EXPECT_EQ(entry.substr(0, 13), "000110 000100"); // 100 + 7 + 3 points in 60 + 30 + 10 s
    EXPECT_EQ(entry.substr(32, 30), PadRight("Bob", 30));
    EXPECT_EQ(entry.substr(63, 15), "N" + std::string(14, ' '));
    EXPECT_EQ(entry.substr(79, 4), "Lost");
}

TEST_F(SeriesTest, ALostGameCountsOnceInTheTotal) {
    ASSERT_TRUE(PlaySeries(6, false, "Ann"));
    EndWith(false, "9", 5);
    // Recorded, and the player has not moved on yet: its score is in the total only.
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_EQ(views.total, "9 ");
    EXPECT_TRUE(views.nextOn);
    messages.questions.clear();
    PlayNextSeriesGame(true); // nothing running: no question, the next game opens
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_EQ(GetCfg(CfgGameNumber), "0028");
    EXPECT_EQ(views.total, std::to_string(9 + std::stoll(GetCfg(CfgScore))) + " ");
}

TEST_F(SeriesTest, WinningTheLastGameEndsTheSeriesAtOnce) {
    ASSERT_EQ(SaveSeries(-1, "Just one", {1}), 5000);
    ASSERT_TRUE(PlaySeries(5000, false, "Ann"));
    EXPECT_FALSE(views.nextOn);
    EndWith(true, "208", 100); // FreeCell's maximum
    EXPECT_FALSE(Exists("Series_e01.dat"));
    EXPECT_EQ(MainGame.SeriesNumber, 0);
    EXPECT_TRUE(views.Has("manager"));
    EXPECT_FALSE(views.visible);
    const std::string entry = SeriesHiScore(5000, "Ann");
    ASSERT_GE(entry.size(), 83u);
    EXPECT_EQ(entry.substr(0, 13), "000208 000100");
    EXPECT_EQ(entry.substr(63, 1), "Y");
    EXPECT_EQ(entry.substr(79, 4), "Won ");
    // The congratulation names the series.
    EXPECT_EQ(messages.infos.back(), "Your score has made the \"Just one\" Series Hi-Scores list!");
}

TEST_F(SeriesTest, ASeriesWhoseGamesAreMissingIsRefused) {
    ASSERT_TRUE(Open(0));
    // A collection without four of the series' games, whatever the shipped one holds.
    auto& lines = MainGame.GameList;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) {
                                   const std::string number = line.substr(
                                       gamesdat::kGameNumberCol - 1, gamesdat::kGameNumberWidth);
                                   return number == "240" || number == "014" || number == "210" ||
                                          number == "237";
                               }),
                lines.end());
    std::string name;
    MainGame.GameNameFromNumber(240, name);
    ASSERT_TRUE(name.empty());
    EXPECT_FALSE(PlaySeries(4, false, "Ann"));
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_EQ(messages.infos[0], "The Series \"Napoleon's games\" cannot be played yet: the "
                                 "game numbers 240, 014 are not in this collection.");
    EXPECT_FALSE(Exists("Series_e01.dat"));
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(MainGame.SeriesNumber, 0);

    EXPECT_FALSE(PlaySeries(3, false, "Ann"));
    EXPECT_NE(messages.infos.back().find("the game numbers 210, 237 are"), std::string::npos);
    EXPECT_EQ(MissingSeriesGames({"000", "0240", "8000"}), (std::vector<int>{240, 8000}));
    EXPECT_EQ(SeriesGameName(240), "Game 240 (not in this collection)");
}

TEST_F(SeriesTest, TheEndOfSeriesQuestionDecidesWhetherTheGameIsLeft) {
    ASSERT_TRUE(PlaySeries(6, false, "Ann"));
    // Cancel: back to the game.
    views.answer = 0;
    EXPECT_FALSE(AskQuitGame());
    EXPECT_TRUE(views.Has("ask Series in progress: Freecell variations next"));
    EXPECT_EQ(GetCfg(CfgGameNumber), "0001");
    // Next game: the following game opens, and the caller does not go on.
    views.answer = 1;
    EXPECT_FALSE(AskQuitGame());
    EXPECT_EQ(GetCfg(CfgGameNumber), "0028");
    EXPECT_EQ(ScoreLine(1).substr(11, 5), "Lost ");
    // Quit series: ended without opening the manager; the caller goes on.
    views.answer = 2;
    EXPECT_TRUE(AskQuitGame());
    EXPECT_FALSE(Exists("Series_e01.dat"));
    EXPECT_FALSE(views.Has("manager"));
    EXPECT_EQ(MainGame.SeriesNumber, 0);
}

TEST_F(SeriesTest, PlaceholderTablesOfASeries) {
    MainGame.PlayerHasMoved = 1;
    LineList table(20);
    ASSERT_TRUE(BuildDefaultSeriesHiScores("", table, 3)); // six games
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table[0].substr(0, 13), "000312 001560");
    EXPECT_EQ(table[0].substr(14, 8), "20240301");
    EXPECT_EQ(table[0].substr(23, 8), "10:00:00");
    EXPECT_EQ(table[0].substr(32, 2), "* ");
    EXPECT_EQ(table[0].substr(63), "000000000000000 Won  x");
    EXPECT_EQ(table[12].substr(0, 6), "000072");
    EXPECT_EQ(table[13].substr(0, 6), "000067");
    EXPECT_EQ(table[19].substr(0, 6), "000037");

    ASSERT_TRUE(BuildDefaultSeriesHiScores("      ", table, 1)); // four games
    EXPECT_EQ(table[10].substr(0, 6), "000008");
    EXPECT_EQ(table[11].substr(0, 6), "000001");
    EXPECT_EQ(table[19].substr(0, 6), "000001");

    // Not over a real entry, not for a series without games, not after a clearing, not
    // while the game does not count.
    EXPECT_FALSE(BuildDefaultSeriesHiScores("000010 rest", table, 1));
    EXPECT_FALSE(BuildDefaultSeriesHiScores("", table, 77));
    MainGame.PlayerHasMoved = 0;
    EXPECT_FALSE(BuildDefaultSeriesHiScores("", table, 1));
    MainGame.PlayerHasMoved = 1;
    WriteBytes(Data("Series_scr.dat"),
               "[Version]\r\nVersion=0300\r\n[Clear scores]\r\nCleared=Y\r\n");
    EXPECT_FALSE(BuildDefaultSeriesHiScores("", table, 1));
}

TEST_F(SeriesTest, AHeldSeriesResumesWithItsGame) {
    ASSERT_TRUE(PlaySeries(6, false, "Ann"));
    EndWith(true, "40", 20);
    ASSERT_EQ(GetCfg(CfgGameNumber), "0028");
    bool cancelled = true;
    HoldAndEndGame(&cancelled);
    ASSERT_FALSE(cancelled);
    ASSERT_TRUE(Exists("Stat_e01.dat"));

    // The next start: no series until the held game is resumed.
    MainGame.SeriesNumber = 0;
    views = RecordingSeriesViews();
    SetCfg(CfgGameNumber, "-001");
    ASSERT_TRUE(ResumeHeldGames(true));
    EXPECT_EQ(GetCfg(CfgGameNumber), "0028");
    EXPECT_EQ(MainGame.SeriesNumber, 6);
    EXPECT_TRUE(views.visible);
    EXPECT_TRUE(views.commandsOn);
    EXPECT_EQ(views.progress,
              "Series: Freecell variations|2/3  |FreeCell|Won |Baker's Game|Eight Off");

    // Without a held game the series cannot go on: its file goes.
    EndGame();
    MainGame.SeriesNumber = 0;
    EXPECT_FALSE(ResumeHeldGames(true));
    EXPECT_FALSE(Exists("Series_e01.dat"));
}

TEST_F(SeriesTest, ADamagedSeriesInProgressIsReportedAndSetAside) {
    const std::string damaged[] = {
        "",
        "[Serie]\r\nNumber=6\r\n[Games]\r\n001=001\r\n",
        "[Series]\r\nNumber=x\r\n\r\n[Games]\r\n001=001\r\n",
        "[Series]\r\nNumber=12\r\n\r\n[Games]\r\n001=001\r\n",
        "[Series]\r\nNumber=6\r\nNumGames=001\r\n\r\n[Scores]\r\n001=\r\n",
    };
    for (const std::string& text : damaged) {
        WriteBytes(Data("Series_e01.dat"), text);
        MainGame.SeriesNumber = 6;
        views.visible = true;
        messages.infos.clear();
        EXPECT_EQ(GetSeriesInProgressNumber(), -1) << text;
        ASSERT_EQ(messages.infos.size(), 1u);
        EXPECT_NE(messages.infos[0].find("\"Series_e01.dat\" is damaged"), std::string::npos);
        EXPECT_EQ(ReadBytes(Data("Series_e01.dat.bad")), text);
        EXPECT_FALSE(Exists("Series_e01.dat"));
        EXPECT_EQ(MainGame.SeriesNumber, 0);
        EXPECT_FALSE(views.visible);
    }

    // Every cut or garbled copy of a series in progress: the readers never crash, and a
    // file they keep still names a series.
    int first = 0;
    ASSERT_TRUE(StartSeries(6, false, first));
    SetCfg(CfgScore, "12");
    RecordSeriesResult(1, true, 50);
    const std::string good = ReadBytes(Data("Series_e01.dat"));
    for (const std::string& copy : DamagedCopies(good, 300)) {
        WriteBytes(Data("Series_e01.dat"), copy);
        MainGame.SeriesNumber = 2;
        UpdateSeriesProgress();
        SeriesSituation situation;
        ReadSeriesSituation(situation);
        RecordSeriesResult(28, false, 5);
        if (Exists("Series_e01.dat")) {
            EXPECT_GT(GetSeriesInProgressNumber(), 0);
        }
        std::remove(Data("Series_e01.dat").c_str());
    }
}

TEST_F(SeriesTest, TheSituationListsEveryGameAndTheRecordedResults) {
    ASSERT_TRUE(PlaySeries(6, false, "Ann"));
    SeriesSituation situation;
    ASSERT_TRUE(ReadSeriesSituation(situation));
    EXPECT_EQ(situation.Name, "Freecell variations");
    EXPECT_EQ(situation.Played, 1);
    ASSERT_EQ(situation.Rows.size(), 3u);
    EXPECT_EQ(situation.Rows[2].Game, "Eight Off");
    EXPECT_TRUE(situation.Rows[0].Score.empty());

    EndWith(true, "208", 3725);
    ASSERT_TRUE(ReadSeriesSituation(situation));
    EXPECT_EQ(situation.Played, 2);
    EXPECT_EQ(situation.Rows[0].Score, "208");
    EXPECT_EQ(situation.Rows[0].Max, "Yes");
    EXPECT_EQ(situation.Rows[0].Time, "1:02:05");
    EXPECT_EQ(situation.Rows[0].Result, "Won ");
    EXPECT_EQ(situation.RecordedScore, 208);
}

} // namespace
} // namespace kel::testing
