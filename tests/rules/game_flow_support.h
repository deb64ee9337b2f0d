// Shared by the game-flow, game-end and won-games tests: recording stand-ins for the
// record writers, the shell and the messages, a fake wall clock, and a fixture that
// opens real catalogue games through the game flow on the headless table, with a
// preferences file of its own in a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/random_service.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "rules/game_flow.h"
#include "rules/move_card.h"
#include "rules/table_input.h"
#include "tests/rules/table_text.h"
#include "tests/support/pristine_state.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {

// Every call of the record writers and the series, in order, each with whether the
// counting rule let the game count at that moment (as the real writers decide).
class RecordingRecords final : public RecordService {
public:
    struct Call {
        std::string text;
        bool counted;
    };

    void EnsureStatFiles() override { Log("EnsureStatFiles"); }
    void AppendStatisticsLog(bool won, long long seconds, const QDate& date,
                             const QTime& time) override {
        Log("AppendStatisticsLog won=" + Flag(won) + " seconds=" + std::to_string(seconds) +
            " at=" + date.toString(Qt::ISODate).toStdString() + " " +
            time.toString("hh:mm:ss").toStdString());
    }
    void AppendProgressRecord(bool won, const QDate& date) override {
        Log("AppendProgressRecord won=" + Flag(won) +
            " date=" + date.toString(Qt::ISODate).toStdString());
    }
    void RecordGameResult(bool won) override { Log("RecordGameResult won=" + Flag(won)); }
    void UpdateSingleGameValues(int game, const std::string& player, int scoringCode, bool won,
                                bool reset) override {
        Log("UpdateSingleGameValues game=" + std::to_string(game) + " player=" + player +
            " code=" + std::to_string(scoringCode) + " won=" + Flag(won) + " reset=" + Flag(reset) +
            " single=" + Flag(GameCountsForSingleGameValues(game)));
    }
    int EnterHiScore(bool isGame, int number, const std::string& player, int scoringCode,
                     long long score, long long seconds, const QDate&, const QTime&, bool,
                     bool) override {
        Log("EnterHiScore game=" + Flag(isGame) + " number=" + std::to_string(number) +
            " player=" + player + " code=" + std::to_string(scoringCode) +
            " score=" + std::to_string(score) + " seconds=" + std::to_string(seconds));
        return -1;
    }
    void ShowGameWonDialog() override {
        Log("ShowGameWonDialog");
        // The dialog is modal: a new game can only be started after it closed.
        inProgressAtDialog = GetStateFlag(GameInProgress) != 0;
    }
    int GetSeriesInProgressNumber() override { return seriesNumber; }
    std::string GetSeriesName(int number) override {
        return number == seriesNumber ? seriesName : std::string();
    }
    void RecordSeriesResult(int game, bool won, long long seconds) override {
        Log("RecordSeriesResult game=" + std::to_string(game) + " won=" + Flag(won) +
            " seconds=" + std::to_string(seconds));
    }
    void PlayNextSeriesGame(bool skip) override { Log("PlayNextSeriesGame skip=" + Flag(skip)); }
    void QuitSeries(bool ask, bool openManager) override {
        Log("QuitSeries ask=" + Flag(ask) + " manager=" + Flag(openManager));
    }
    int AskSeriesEnd(const std::string& caption) override {
        Log("AskSeriesEnd " + caption);
        return seriesAnswer;
    }

    // The texts alone, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Call& call : calls)
            texts.push_back(call.text);
        return texts;
    }
    // The word each call starts with, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Call& call : calls)
            names.push_back(call.text.substr(0, call.text.find(' ')));
        return names;
    }

    std::vector<Call> calls;
    int seriesNumber = 0;
    std::string seriesName;
    int seriesAnswer = 0;
    bool inProgressAtDialog = false;

private:
    static std::string Flag(bool b) { return b ? "1" : "0"; }
    void Log(const std::string& text) { calls.push_back({text, GameCountsForRecords()}); }
};

// Information boxes recorded; confirmation questions recorded and answered from a script
// (unscripted: OK).
class FlowMessages final : public MessageService {
public:
    void Info(const std::string& text) override { infos.push_back(text); }
    bool Confirm(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return true;
        const bool ok = answers.front();
        answers.pop_front();
        return ok;
    }
    std::vector<std::string> infos;
    std::vector<std::string> questions;
    std::deque<bool> answers;
};

// The shell as the game flow sees it: an autoplay command whose tool buttons follow its
// check mark, and a record of what was switched and shown.
class FlowShell final : public ShellService {
public:
    void ShowMemoryGameEnd(const MemoryEndFigures& figures) override {
        memoryEnds.push_back(figures);
    }
    std::vector<MemoryEndFigures> memoryEnds;
    bool AutoPlayCommandEnabled() override { return autoplayEnabled; }
    bool AutoPlayCommandChecked() override { return autoplayChecked; }
    bool AutoPlayButtonDown() override { return autoplayChecked; }
    void SetAutoPlayCommandChecked(bool checked) override { autoplayChecked = checked; }
    void ClickAutoPlayCommand() override {
        autoplayChecked = !autoplayChecked;
        Note(std::string("autoplay ") + (autoplayChecked ? "on" : "off"));
    }
    bool AutoPlayCommandOn() override { return autoplayEnabled && autoplayChecked; }

    void SetInputFilter(InputFilter filter) override {
        Note(filter == InputFilter::None                        ? "filter none"
             : filter == InputFilter::BlockInputDuringAnimation ? "filter block"
                                                                : "filter swallow");
    }
    void SetPauseEnabled(bool on) override { pauseEnabled = on; }
    void SetQuitGameEnabled(bool on) override { quitEnabled = on; }
    void SetInsertBookmarkEnabled(bool on) override { insertBookmarkEnabled = on; }
    void SetGoToBookmarkEnabled(bool on) override { goToBookmarkEnabled = on; }
    void ShowClock(const std::string& text) override { clockText = text; }
    void RunClockTimer() override { ++timerRuns; }
    void UpdateMainCaption() override { Note("caption " + GetCfg(CfgPlayerName)); }
    bool ChooserWonLostMarksShown() override { return chooserMarks; }
    void RefreshChooserMarks() override { Note("chooser marks"); }
    void UpdateChooserGameStatus(int game) override {
        Note("chooser status " + std::to_string(game));
    }
    void RemoveFastSearchNode(const std::string& name) override { Note("lost list -" + name); }
    bool DemoWindowVisible() override { return demoVisible; }
    void HideDemoWindow() override {
        demoVisible = false;
        Note("demo hidden");
    }
    void CloseMainWindow() override { Note("close main window"); }
    void ClearSaveFileName() override { Note("save name cleared"); }
    void HideCribbagePanel() override { Note("cribbage panel hidden"); }
    void RememberDealNumber() override { Note("remember deal " + GetCfg(CfgDealNumber)); }
    void AddToLastPlayed(int game) override { Note("last played " + std::to_string(game)); }
    void SetScoreText(const std::string& text) override { scoreText = text; }

    bool Has(const std::string& note) const {
        return std::find(notes.begin(), notes.end(), note) != notes.end();
    }
    int Count(const std::string& note) const {
        return static_cast<int>(std::count(notes.begin(), notes.end(), note));
    }

    bool autoplayEnabled = false;
    bool autoplayChecked = false;
    bool pauseEnabled = false;
    bool quitEnabled = false;
    bool insertBookmarkEnabled = false;
    bool goToBookmarkEnabled = true;
    bool chooserMarks = false;
    bool demoVisible = false;
    std::string clockText;
    std::string scoreText;
    int timerRuns = 0;
    std::vector<std::string> notes;

private:
    void Note(const std::string& note) { notes.push_back(note); }
};

// The headless painter, which also reports the table painted as the real one does, and
// records the whole-table paintings and the winning animation.
class FlowPainter final : public table::HeadlessPainter {
public:
    void PaintTable(PaintCanvas canvas, bool animated) override {
        paints.push_back(std::string(canvas == PaintCanvas::Window ? "window" : "buffer") +
                         (animated ? " animated" : ""));
        if (reportsPainted) MainGame.TablePainted = 1;
    }
    void PlayWinningAnimation(int, int) override {
        ++animations;
        if (closeDuringAnimation) MainGame.ClosingProgram = 1;
    }
    void SetupGame() override {
        ++setups;
        PainterService::SetupGame();
    }
    std::vector<std::string> paints;
    bool reportsPainted = true;
    bool closeDuringAnimation = false;
    int animations = 0;
    int setups = 0;
};

// A fresh program with the catalogue loaded, an empty data folder, every outward service
// recorded, the clock at 1 March 2024, 10:00:00 and the game flow's hooks installed.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreGlobals();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
        ASSERT_TRUE(dataFolder.isValid());
        DataFolderPath = dataFolder.path().toStdString() + "/";
        SetCfg(CfgGameNumber, "-001");
        SetCfg(CfgPlayerName, "Ann");
        SetCfg(CfgScoringSystem, "01");
        SetCfg(CfgUndoPolicy, "0");
        SetCfg(CfgSoundsEnabled, "N");
        SetCfg(CfgConfirmQuitGame, "Y");
        SetRecordService(&records);
        SetMessageService(&messages);
        SetShellService(&shell);
        SetPainterService(&painter);
        SetWaitService(&waits);
        SetClockService(&clock);
        SetRandomService(&randoms);
        InstallGameFlowHooks();
    }
    void TearDown() override {
        RemoveGameFlowHooks();
        SetRandomService(nullptr);
        SetClockService(nullptr);
        SetWaitService(nullptr);
        SetPainterService(nullptr);
        SetShellService(nullptr);
        SetMessageService(nullptr);
        SetRecordService(nullptr);
        ResetCoreGlobals();
    }

    // Opens a catalogue game with the deal number given (a replayed deal).
    bool Open(int game, const std::string& deal = "0000000000001",
              const std::string& player = "Ann") {
        std::string name;
        MainGame.GameNameFromNumber(game, name);
        SetCfg(CfgDealNumber, deal);
        return OpenGameByNumber(game, name, player, false, StartWithStoredDeal);
    }

    // The whole table with its face flags.
    static std::string Table() { return TableSnapshotText(); }

    // Opens game 0 with the deal that keeps four group totals as its targets (two special
    // states and two target sums), with cards left for it, and deals it.
    void StartTargetsDeal() {
        ASSERT_TRUE(Open(0, "0000000031415"));
        GameRules[RuleDealKind] = 18;
        GameRules[RuleStockDealCount] = 0;
        StartGame(true, false, StartWithStoredDeal, false);
    }
    // The special values of the game now: two special states and two target sums.
    static std::array<int, 4> SpecialValues() {
        return {MainGame.SpecialState1, MainGame.SpecialState2, MainGame.TargetSum1,
                MainGame.TargetSum2};
    }

    QTemporaryDir dataFolder;
    RecordingRecords records;
    FlowMessages messages;
    FlowShell shell;
    FlowPainter painter;
    FakeWaitService waits;
    FakeClockService clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0))};
    ScriptedRandomService randoms;
};

} // namespace kel::testing
