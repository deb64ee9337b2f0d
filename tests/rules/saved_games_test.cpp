// Saved games: a real catalogue game played a few moves, saved and loaded back with its
// piles, faces, history, score and clock; the save dialog and its overwrite question; the
// header fields; the upgrade of older files; the restart; and damaged files of every kind
// refused before the running game is touched.
#include "tests/rules/saved_game_support.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <random>

#include "core/data_folder.h"
#include "core/deal_number.h"
#include "core/game_clock.h"
#include "core/preferences.h"
#include "core/string_table.h"
#include "core/wide_text.h"
#include "rules/load_game.h"
#include "tests/rules/catalogue_games.h"
#include "tests/rules/table_text.h"

namespace kel::testing {
namespace {

using table::DragCardTo;

constexpr const char* Deal = "0000000004711";

// The state a saved game must bring back.
struct GameState {
    std::string table;
    UndoListSet undo;
    std::string log;
    std::string score;
    int dealPass = 0;
    long long seconds = 0;
    std::string game;
    std::string deal;
    bool operator==(const GameState&) const = default;
};

GameState Capture() {
    GameState s;
    s.table = TableSnapshotText();
    s.undo = UndoLists;
    MoveLogGet(UndoSide, s.log);
    s.score = GetCfg(CfgScore);
    s.dealPass = MainGame.DealPass;
    s.seconds = ElapsedSeconds();
    s.game = GetCfg(CfgGameNumber);
    s.deal = GetCfg(CfgDealNumber);
    return s;
}

class SavedGamesTest : public SavedGameTest {
protected:
    // Klondike played a few moves: stock clicks and a drag, an hour and a minute on; the
    // first two steps carry a counted step and a one-time action in the move log.
    void PlayAFewMoves(bool open = true) {
        if (open) {
            ASSERT_TRUE(Open(0, Deal));
        }
        ClickStock();
        ClickStock();
        DragCardTo("Fila07", 6, "Fila03");
        ClickStock();
        const std::size_t steps = UndoLists[0].size() / 3;
        ASSERT_GE(steps, 3u);
        std::string log = "002,004,";
        for (std::size_t i = 2; i < steps; ++i)
            log += ",";
        MoveLog[0] = log;
        clock.Advance(3661);
    }
};

TEST_F(SavedGamesTest, ASavedGameLoadsBackAsItWas) {
    PlayAFewMoves();
    const std::string path = SavePath("game.gam");
    ASSERT_TRUE(SaveAs(path));
    const GameState saved = Capture();
    EXPECT_EQ(saved.seconds, 3661);

    // The file: header, player line, ten empty lines, the position, the history.
    const LineList lines = ReadLines(path);
    ASSERT_GT(lines.size(), 88u);
    EXPECT_EQ(lines[0].substr(0, 12), "[S-0920]0000");
    EXPECT_EQ(lines[0].substr(75, 6), "003661");
    EXPECT_EQ(lines[1].substr(0, 3), "Ann");
    EXPECT_EQ(lines[1].substr(50, 13), Deal);
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(lines[83], UndoStockMarker);
    EXPECT_EQ(lines[lines.size() - 2], UndoLogMarker);
    EXPECT_EQ(lines.back(), saved.log);
    EXPECT_EQ(GetCfg(CfgBookmarkPath), "");
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::DirSave, ""),
              saveFolder.path().toStdString() + "/");

    // Played on, then loaded: everything as saved, the redo side empty, the clock going on
    // from the saved time.
    ClickStock();
    UndoRedo(UndoSide);
    ASSERT_FALSE(RedoLists[0].empty());
    clock.Advance(500);
    dialogs.openAnswers.push_back(path);
    ASSERT_TRUE(LoadGame(LoadChosenFile));
    EXPECT_EQ(Capture(), saved);
    EXPECT_TRUE(RedoLists[0].empty());
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(GetStateFlag(ClockRunning), 1);
    EXPECT_EQ(GameClockText(), "1:01:01");
    EXPECT_EQ(MainGame.FillState, 2);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path))); // a load leaves the file
    EXPECT_EQ(dialogs.saveName, path);                        // a later save proposes it
    EXPECT_EQ(messages.questions, std::vector<std::string>{QuitGameQuestion});
    clock.Advance(9);
    EXPECT_EQ(ElapsedSeconds(), 3670);
}

TEST_F(SavedGamesTest, AFolderAndANameBeyondLatin1AreKeptAsTheyAre) {
    PlayAFewMoves();
    // "Documents" in Russian, and a name of Polish letters and a snowman.
    const QString folder =
        saveFolder.path() +
        QStringLiteral("/\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B");
    const QString file = folder + QStringLiteral("/\u0141\u00F3d\u017A \u2603.gam");
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = FromQtText(file); // as the save dialog gives it
    ASSERT_TRUE(SaveAs(path));
    EXPECT_TRUE(messages.infos.empty());
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
    // The next dialog starts in that very folder.
    EXPECT_EQ(ToQtText(ReadPreference(prefsection::Preference, pref::DirSave, "")), folder + "/");
    const GameState saved = Capture();
    ClickStock();
    dialogs.openAnswers.push_back(path);
    ASSERT_TRUE(LoadGame(LoadChosenFile));
    EXPECT_EQ(Capture(), saved);
}

TEST_F(SavedGamesTest, TheSaveDialogProposesTheGameAndAsksBeforeReplacing) {
    ASSERT_TRUE(Open(0, Deal));
    const std::string path = SavePath("Klondike.gam");
    WriteLines(path, {"old"});
    using Answer = ShellService::YesNoCancel;
    struct Case {
        std::vector<Answer> answers;
        bool written;
        int dialogsShown;
    };
    for (const Case& c : {Case{{Answer::Cancel}, false, 1}, Case{{Answer::No}, false, 2},
                          Case{{Answer::No, Answer::Yes}, true, 2}, Case{{Answer::Yes}, true, 1}}) {
        WriteLines(path, {"old"});
        dialogs.saveName.clear();
        dialogs.dialogs.clear();
        dialogs.warningAnswers.assign(c.answers.begin(), c.answers.end());
        dialogs.saveAnswers = {path, path};
        const std::string folder =
            ReadPreference(prefsection::Preference, pref::DirSave, PersonalFolder());
        EXPECT_EQ(SaveGame(SaveToChosenFile), c.written);
        EXPECT_EQ(ReadLines(path).size() > 1, c.written);
        int shown = 0;
        for (const std::string& d : dialogs.dialogs)
            shown += d.rfind("save ", 0) == 0 ? 1 : 0;
        EXPECT_EQ(shown, c.dialogsShown);
        EXPECT_EQ(dialogs.dialogs[0], "save Save game Klondike.gam in " + folder);
        EXPECT_EQ(dialogs.dialogs[1],
                  "warning " + path + "\rThis file already exists.\rReplace existing file?");
    }
    // A cancelled dialog writes nothing.
    dialogs.saveAnswers.clear();
    EXPECT_FALSE(SaveGame(SaveToChosenFile));
}

TEST_F(SavedGamesTest, HeaderNumbersKeepTheirSignAndWidth) {
    ASSERT_TRUE(Open(0, Deal));
    SetCfg(CfgScore, "-15");
    MainGame.DealPass = 3;
    MainGame.SpecialState1 = 12;
    MainGame.SpecialState2 = -7;
    MainGame.TurnDownCount = 4;
    const LineList lines = SavedGameLines();
    EXPECT_EQ(lines[0].substr(81, 2), "01");
    EXPECT_EQ(lines[0].substr(83, 6), "-00015");
    EXPECT_EQ(lines[0].substr(89, 6), "000003");
    EXPECT_EQ(lines[0].substr(95, 8), "0012-007");

    const std::string path = SavePath("signs.gam");
    WriteLines(path, lines);
    SavedGameFile file;
    std::string error;
    ASSERT_TRUE(ReadSavedGameFile(path, file, error)) << error;
    EXPECT_EQ(file.Score, -15);
    EXPECT_EQ(file.DealPass, 3);
    EXPECT_EQ(file.SpecialState1, 12);
    EXPECT_EQ(file.SpecialState2, -7);
    EXPECT_EQ(file.TurnDownCount, 4);
    EXPECT_EQ(file.ScoringCode, "01");

    // Unreadable fields: the special states both 0, the clock at zero, a base kept.
    LineList damaged = lines;
    damaged[0].replace(75, 6, "******");
    damaged[0].replace(99, 4, "ab12");
    damaged[1].replace(66, 2, "x1");
    WriteLines(path, damaged);
    ASSERT_TRUE(ReadSavedGameFile(path, file, error)) << error;
    EXPECT_EQ(file.ElapsedSeconds, 0);
    EXPECT_EQ(file.SpecialState1, 0);
    EXPECT_EQ(file.SpecialState2, 0);
    EXPECT_FALSE(file.FoundationBases[0].has_value());
    EXPECT_TRUE(file.FoundationBases[1].has_value());
}

TEST_F(SavedGamesTest, TheMissesOfAMemoryGameStayCountedAfterALoad) {
    ASSERT_TRUE(Open(0, Deal));
    ClickStock();
    MainGame.TurnDownCount = 3;
    const std::string path = SavePath("misses.gam");
    ASSERT_TRUE(SaveAs(path));
    dialogs.openAnswers.push_back(path);
    ASSERT_TRUE(LoadGame(LoadChosenFile));
    EXPECT_EQ(MainGame.TurnDownCount, 3);
}

TEST_F(SavedGamesTest, OlderVersionsGetTheLaterRowsOfTheFormatHistory) {
    struct Case {
        std::string version;
        std::size_t added;
        std::string secondLineEnd;
    };
    for (const Case& c : {Case{"0300", 27, "00000000"}, Case{"0301", 18, "x"},
                          Case{"0519", 16, "x"}, Case{"0530", 2, "x"}, Case{"0920", 0, "x"}}) {
        LineList lines(100, "l");
        lines[1] = "x";
        UpgradeSavedGameLines(lines, c.version);
        EXPECT_EQ(lines.size(), 100 + c.added) << c.version;
        EXPECT_EQ(lines[1].substr(lines[1].size() - c.secondLineEnd.size()), c.secondLineEnd);
    }
    // "0530": the two reserve lines go in at 81 and 82, reserve steps grow from 10 to 12.
    LineList lines(90, "l");
    UpgradeSavedGameLines(lines, "0530");
    EXPECT_EQ(lines[81], "");
    EXPECT_EQ(lines[82], "");
    EXPECT_EQ(lines[83], "l");
    UndoListSet undo;
    undo[3] = LineList(20, "r");
    RegroupUndoHistory(undo, "0530");
    ASSERT_EQ(undo[3].size(), 24u);
    EXPECT_EQ(undo[3][10], "");
    EXPECT_EQ(undo[3][11], "");
    EXPECT_EQ(undo[3][12], "r");
}

TEST_F(SavedGamesTest, AFileOfVersion0530LoadsAsTheSameGame) {
    PlayAFewMoves();
    const std::string path = SavePath("current.gam");
    ASSERT_TRUE(SaveAs(path));
    const GameState saved = Capture();

    // The same game as the older version wrote it: ten reserves, in the position and in
    // every step of the history.
    LineList lines = ReadLines(path);
    lines[0].replace(3, 4, "0530");
    lines.erase(lines.begin() + 81, lines.begin() + 83);
    LineList old;
    bool reserves = false;
    int run = 0;
    for (const std::string& line : lines) {
        if (line.rfind("[UNDO", 0) == 0)
            reserves = line == UndoReservesMarker;
        else if (reserves && ++run % 12 > 10)
            continue;
        else if (reserves && run % 12 == 0)
            continue;
        old.push_back(line);
    }
    WriteLines(path, old);
    dialogs.openAnswers.push_back(path);
    ASSERT_TRUE(LoadGame(LoadChosenFile));
    EXPECT_EQ(Capture(), saved);
}

// ---- damaged files ----

TEST_F(SavedGamesTest, DamagedFilesAreRefusedAndTheRunningGameGoesOn) {
    ASSERT_TRUE(Open(2, Deal));
    const std::string spider = SavePath("spider.gam");
    ASSERT_TRUE(SaveAs(spider));
    const LineList spiderLines = ReadLines(spider);
    PlayAFewMoves();
    const std::string good = SavePath("good.gam");
    ASSERT_TRUE(SaveAs(good));
    const LineList lines = ReadLines(good);
    const auto firstOf = [&lines](const char* marker) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == marker) return i;
        return lines.size();
    };
    const std::size_t stockAt = firstOf(UndoStockMarker);
    const std::size_t foundationsAt = firstOf(UndoFoundationsMarker);
    ClickStock();
    const GameState running = Capture();
    const std::size_t recorded = records.calls.size();

    struct Case {
        const char* what;
        std::function<void(LineList&)> damage;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"empty", [](LineList& l) { l.clear(); }, "The file is empty."},
        {"not a saved game", [](LineList& l) { l[0][1] = 'R'; }, "The file is not a saved game."},
        {"newer version", [](LineList& l) { l[0].replace(3, 4, "0921"); },
         "The file was saved by a newer version of the program."},
        {"game letters", [](LineList& l) { l[0].replace(8, 4, "00a0"); },
         "The file is not a saved game."},
        {"unknown game", [](LineList& l) { l[0].replace(8, 4, "7777"); },
         "The game 7777 does not exist."},
        {"short", [](LineList& l) { l.resize(50); }, "The file is too short."},
        {"cut before the log", [](LineList& l) { l.resize(l.size() - 2); },
         "The file is too short."},
        {"no position",
         [stockAt](LineList& l) { l.erase(l.begin() + 40, l.begin() + stockAt - 2); },
         "The file is too short."},
        {"cell letters", [](LineList& l) { l[31] = "04a1" + l[31]; }, "does not hold cards."},
        {"card above 212", [](LineList& l) { l[31] += "2131"; }, "does not hold cards."},
        {"face flag", [](LineList& l) { l[31] += "0452"; }, "does not hold cards."},
        {"half a cell", [](LineList& l) { l[31] += "04"; }, "does not hold cards."},
        {"bad history line", [stockAt](LineList& l) { l[stockAt + 1] += "x"; },
         "does not hold cards."},
        {"partial step", [foundationsAt](LineList& l) { l.erase(l.begin() + foundationsAt + 1); },
         "The undo history is incomplete."},
        {"move log", [](LineList& l) { l.back() = "00x,"; }, "The move history is damaged."},
        {"move log cut", [](LineList& l) { l.back() = ",00"; }, "The move history is damaged."},
        {"deal number", [](LineList& l) { l[1].replace(50, 13, "abcdefghijklm"); },
         "The deal number is damaged."},
        // Tables that cannot be tables of their game: each card of the game's deck lies
        // on the table exactly once, in the position and in every step of the history,
        // and no pile is longer than the deck.
        {"one card 52 times",
         [](LineList& l) {
             for (std::size_t i = SavedPositionFirstLine; i < SavedPositionFirstLine + 71; ++i)
                 for (std::size_t at = 0; at + 4 <= l[i].size(); at += 4)
                     l[i].replace(at, 4, "0011");
         },
         "Card 001 is on the table more than once."},
        {"no cards",
         [](LineList& l) {
             for (std::size_t i = SavedPositionFirstLine; i < SavedPositionFirstLine + 71; ++i)
                 l[i].clear();
         },
         "Card 001 is missing from the table."},
        {"Spider's cards under FreeCell's number",
         [&spiderLines](LineList& l) {
             l = spiderLines;
             l[0].replace(8, 4, "0001");
         },
         "is not a card of this game."},
        {"a card of a second deck", [](LineList& l) { l[31] = "0531" + l[31]; },
         "Card 053 is not a card of this game."},
        {"a pile of 2000 places",
         [](LineList& l) {
             for (int i = 0; i < 2000; ++i)
                 l[31] += "0000";
         },
         "A pile holds more cards than the game's deck."},
        {"a card twice in the history",
         [stockAt](LineList& l) { l[stockAt + 1] += l[stockAt + 1].substr(0, 4); },
         "Step 1 of the undo history: Card "},
    };
    const std::string path = SavePath("bad.gam");
    for (const Case& c : cases) {
        LineList damaged = lines;
        c.damage(damaged);
        WriteLines(path, damaged);
        messages.infos.clear();
        messages.questions.clear();
        dialogs.openAnswers.push_back(path);
        EXPECT_FALSE(LoadGame(LoadChosenFile)) << c.what;
        ASSERT_EQ(messages.infos.size(), 1u) << c.what;
        EXPECT_EQ(messages.infos[0].rfind(BadSavedGameText + path + "\r", 0), 0u) << c.what;
        EXPECT_NE(messages.infos[0].find(c.reason), std::string::npos)
            << c.what << ": " << messages.infos[0];
        EXPECT_TRUE(messages.questions.empty()) << c.what; // not even asked to quit
        EXPECT_EQ(Capture(), running) << c.what;
        EXPECT_EQ(GetStateFlag(GameInProgress), 1) << c.what;
        EXPECT_EQ(records.calls.size(), recorded) << c.what; // nothing recorded as lost
        EXPECT_TRUE(QFile::exists(QString::fromStdString(path)))
            << c.what; // the player's file stays
    }

    // A file that is not there.
    messages.infos.clear();
    dialogs.openAnswers.push_back(SavePath("missing.gam"));
    EXPECT_FALSE(LoadGame(LoadChosenFile));
    EXPECT_EQ(messages.infos, std::vector<std::string>{FileNotFoundText + SavePath("missing.gam")});
    EXPECT_EQ(Capture(), running);
}

// The tables players really reach: every catalogue game dealt and played with random
// drags between its piles, stock clicks, undos and redos saves into a file the reader
// takes back. One test per game, so that the catalogue is played side by side.
class SavedPlayTest : public SavedGameTest, public ::testing::WithParamInterface<int> {
protected:
    static void SaveAndReadBack(const std::string& path, int step) {
        ASSERT_TRUE(WriteSavedGameFile(path)) << "step " << step;
        SavedGameFile file;
        std::string error;
        ASSERT_TRUE(ReadSavedGameFile(path, file, error)) << "step " << step << ": " << error;
    }
};

TEST_P(SavedPlayTest, EveryTableOfPlayReadsBack) {
    const int game = GetParam();
    std::mt19937 random(20240301u + unsigned(game));
    const std::string path = SavePath("played.gam");
    for (const char* deal : {"0000000004711", "2718281828459"}) {
        SCOPED_TRACE(std::string("deal ") + deal);
        EndGame();
        ASSERT_TRUE(Open(game, deal));
        std::vector<std::string> piles = {"Mazzo_Vis"};
        for (const auto& [prefix, count] :
             {std::pair{FoundationPrefix, GameRules[RuleFoundationCount]},
              std::pair{TableauPrefix, GameRules[RuleTableauCount]},
              std::pair{ReservePrefix, GameRules[RuleReserveCount]}})
            for (int n = 1; n <= count; ++n)
                piles.push_back(PileName(prefix, n));
        for (int step = 0; step < 150 && GetStateFlag(GameInProgress) != 0; ++step) {
            const std::string& from = piles[random() % piles.size()];
            const int cards = table::HeadlessPileCards(from);
            switch (random() % 8) {
            case 0:
                UndoRedo(UndoSide);
                break;
            case 1:
                UndoRedo(RedoSide);
                break;
            case 2:
                ClickStock();
                break;
            default:
                if (cards > 0)
                    table::DragCardTo(from, int(random() % unsigned(cards)),
                                      piles[random() % piles.size()]);
            }
            if (step % 25 == 24) SaveAndReadBack(path, step);
        }
        if (GetStateFlag(GameInProgress) != 0) SaveAndReadBack(path, 150);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SavedPlayTest, ::testing::ValuesIn(CatalogueGameNumbers()),
                         CatalogueGameTestName);

TEST_F(SavedGamesTest, AGameTheScreenCannotShowIsRefusedBeforeTheRunningGameEnds) {
    ASSERT_TRUE(Open(2, Deal)); // Spider needs a wide screen
    const std::string path = SavePath("spider.gam");
    ASSERT_TRUE(SaveAs(path));
    ASSERT_TRUE(Open(0, Deal));
    ClickStock();
    const GameState running = Capture();
    const std::size_t recorded = records.calls.size();
    dialogs.screenWidth = 640;
    WritePreference(prefsection::Preference, pref::DirSave, "elsewhere/");
    dialogs.openAnswers.push_back(path);
    EXPECT_FALSE(LoadGame(LoadChosenFile));
    ASSERT_EQ(messages.infos.size(), 1u);
    EXPECT_NE(messages.infos[0].find("You can't play: Spider"), std::string::npos);
    EXPECT_EQ(Capture(), running);
    EXPECT_EQ(records.calls.size(), recorded);
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::DirSave, ""),
              saveFolder.path().toStdString() + "/");
}

TEST_F(SavedGamesTest, KeepingTheRunningGameOrCancellingStopsTheLoad) {
    ASSERT_TRUE(Open(0, Deal));
    const std::string path = SavePath("game.gam");
    ASSERT_TRUE(SaveAs(path));
    ClickStock();
    const GameState running = Capture();
    messages.answers = {false};
    dialogs.openAnswers.push_back(path);
    EXPECT_FALSE(LoadGame(LoadChosenFile));
    EXPECT_EQ(Capture(), running);
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);

    // A cancelled open dialog changes nothing either.
    EXPECT_FALSE(LoadGame(LoadChosenFile));
    EXPECT_EQ(dialogs.dialogs.back(), "open Open game in " + saveFolder.path().toStdString() + "/");
    EXPECT_EQ(Capture(), running);

    // While the winning animation plays nothing happens.
    SetStateFlag(WinAnimationPlaying, 1);
    dialogs.openAnswers = {path};
    EXPECT_FALSE(LoadGame(LoadChosenFile));
    EXPECT_EQ(dialogs.openAnswers.size(), 1u);
    SetStateFlag(WinAnimationPlaying, 0);
}

TEST_F(SavedGamesTest, LoadingAnotherGameResetsTheSessionCountersAndTheSameOneDoesNot) {
    ASSERT_TRUE(Open(0, Deal));
    const std::string path = SavePath("klondike.gam");
    ASSERT_TRUE(SaveAs(path));
    ASSERT_TRUE(Open(1, Deal));
    SetCfg(CfgSessionGamesWon, "0003");
    dialogs.openAnswers.push_back(path);
    ASSERT_TRUE(LoadGame(LoadChosenFile));
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0000");
    EXPECT_EQ(GetCfg(CfgGameNumber), "0000");
    EXPECT_EQ(GetCfg(CfgGameName), "Klondike");
    SetCfg(CfgSessionGamesWon, "0003");
    dialogs.openAnswers.push_back(path);
    ASSERT_TRUE(LoadGame(LoadChosenFile));
    EXPECT_EQ(GetCfg(CfgSessionGamesWon), "0003");
}

// ---- restart ----

TEST_F(SavedGamesTest, ARestartPutsTheFirstPositionBackWithTheClockAtZero) {
    ASSERT_TRUE(Open(0, Deal));
    const GameState dealt = Capture();
    PlayAFewMoves(false);
    const GameState played = Capture();
    MainGame.DealPass = 2;

    // Asked first; a cancel changes nothing.
    messages.answers = {false};
    EXPECT_FALSE(LoadGame(RestartGame));
    EXPECT_EQ(messages.questions.back(), std::string(RestartQuestion) + Deal);
    EXPECT_EQ(Capture().table, played.table);

    const std::size_t recorded = records.calls.size();
    EXPECT_TRUE(LoadGame(RestartGame));
    EXPECT_EQ(Capture(), dealt);
    EXPECT_TRUE(UndoLists[0].empty());
    EXPECT_EQ(MoveLog[0], "");
    EXPECT_EQ(MainGame.DealPass, 1);
    EXPECT_EQ(dialogs.clockText, "0:00:00");
    EXPECT_EQ(GetStateFlag(GameInProgress), 1);
    EXPECT_EQ(MainGame.FillState, 0);
    EXPECT_EQ(GetStateCounter(RankCallCounter), 0);
    EXPECT_GT(records.calls.size(), recorded); // the abandoned game was ended

    // Before any move the table stays as it is.
    EXPECT_TRUE(LoadGame(RestartGame));
    EXPECT_EQ(Capture(), dealt);
}

TEST_F(SavedGamesTest, ARestartPlaysAgainstTheTargetsOfTheDeal) {
    ASSERT_NO_FATAL_FAILURE(StartTargetsDeal());
    const std::array<int, 4> dealt = SpecialValues();
    ASSERT_NE(dealt, (std::array<int, 4>{0, 0, 0, 0}));
    ClickStock();
    ASSERT_TRUE(LoadGame(RestartGame));
    EXPECT_EQ(SpecialValues(), dealt);
}

} // namespace
} // namespace kel::testing
