#include "core/game_end.h"

#include "core/private_profile.h"

#include <charconv>

#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/game_clock.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/memory_games.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"

namespace kel {

namespace {

// A settings field as a whole number (blanks around it allowed); fallback when it is none.
long long FieldNumber(CfgField field, long long fallback) {
    const std::string text = TrimLeftSpaces(GetCfg(field));
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value
                                                                                     : fallback;
}

// The score of settings position 122; a text that is no number reads 0.
long long CurrentScore() {
    return FieldNumber(CfgScore, 0);
}

int ScoringCode() {
    return static_cast<int>(FieldNumber(CfgScoringSystem, 0));
}

bool GameRunningAndNotWon() {
    return GetStateFlag(GameInProgress) != 0 && GetStateFlag(GameWonFlag) == 0;
}

// The records of the ended game, in the order the statistics expect them.
void RecordResult(bool won, long long seconds, const QDate& date, const QTime& time) {
    FinishedGame game;
    game.Won = won;
    game.Seconds = seconds;
    game.Date = date;
    game.Time = time;
    game.GameNumber = CurrentGameNumber();
    game.Player = GetCfg(CfgPlayerName);
    game.ScoringCode = ScoringCode();
    game.Score = CurrentScore();
    Records().RecordFinishedGame(game);
}
} // namespace

void RemoveGameFromLostList(int gameNumber) {
    if (MainGame.FastSearchType != 4) return;
    std::string name;
    MainGame.GameNameFromNumber(gameNumber, name);
    Shell().RemoveFastSearchNode(name);
}

namespace {
int gameEndHolds = 0;
// How many times a game in progress was to end while held, counted over the whole run.
long long gameEndAsks = 0;
} // namespace

GameEndHold::GameEndHold() : asksBefore_(gameEndAsks) {
    ++gameEndHolds;
}

bool GameEndHold::EndAsked() const {
    return gameEndAsks > asksBefore_;
}

GameEndHold::~GameEndHold() {
    --gameEndHolds;
}

bool WonAtItsEnd() {
    const int target = Rule(RuleTargetScore);
    if (target != 0) return CurrentScore() >= target;
    return GetStateFlag(GameWonFlag) != 0;
}

bool EndGame() {
    if (gameEndHolds > 0) {
        if (GetStateFlag(GameInProgress) != 0) ++gameEndAsks;
        return false;
    }
    ShellService& shell = Shell();
    if (shell.DemoWindowVisible()) {
        shell.HideDemoWindow();
        shell.UpdateAllWindows();
    }
    bool won = false;
    if (GetStateFlag(GameInProgress) == 0) return false;

    shell.SetHourglassCursor(true);
    shell.HidePileInfoPanels();
    Records().EnsureStatFiles();

    won = WonAtItsEnd();
    SetStateFlag(GameWonFlag, won ? 1 : 0);
    const QDateTime now = Clock().Now();
    const QDate date = now.date();
    const QTime time = now.time();

    StopGameClock();
    const long long seconds = ElapsedSeconds();

    shell.SetPauseEnabled(false);
    shell.SetQuitGameEnabled(false);
    shell.SetInsertBookmarkEnabled(false);
    const std::string bookmark = TrimRightSpaces(GetCfg(CfgBookmarkPath));
    if (!bookmark.empty()) {
        DeleteFileQuiet(bookmark); // a file that stays behind is harmless
        SetCfg(CfgBookmarkPath, "");
    }
    shell.SetGoToBookmarkEnabled(false);

    ShowMemoryGameEnd(won);
    // The game whose tops must add up to 91 tells the player why it is won, once, at its
    // end: the win test itself is asked after every move and must not speak.
    if (won && CurrentSpecialGame().win == WinRule::TopsTotal91) {
        Messages().Plain("Game won", "Your sequence is equal to 91.\rThe game is won.");
        shell.UpdateAllWindows();
    }

    const int game = CurrentGameNumber();
    RecordResult(won, seconds, date, time);
    if (won) RemoveGameFromLostList(game);
    if (shell.ChooserWonLostMarksShown()) shell.UpdateChooserGameStatus(game);
    // A game's end is when the preferences held since the last one go to the disk.
    FlushProfileWrites();

    MainGame.DragCard = 0;
    MainGame.DragAux = 0;
    RefreshClock();

    SetStateFlag(GameWonFlag, 0);
    SetStateFlag(GameInProgress, 0);
    SetStateFlag(AutoPlayStopRequested, 1);
    shell.UpdateStatusHint(0, -1, -1);
    MainGame.ClosingProgram = 0;

    if (won) {
        shell.SetHourglassCursor(false);
        DelayProcessMessages(200);
        shell.SetInputFilter(ShellService::InputFilter::BlockInputDuringAnimation);
        PlaySoundIfEnabled("Won", GetCfg(CfgSoundGameWon) == "Y");
        Painter().PlayWinningAnimation(0, 0);
    }

    shell.SetHourglassCursor(false);
    if (MainGame.ClosingProgram == 1) {
        // The player closed the main window while the animation ran; the close put the
        // normal message handling back already.
        shell.CloseMainWindow();
        return won;
    }
    if (won && GetStateFlag(GameInProgress) == 0) {
        shell.SetInputFilter(ShellService::InputFilter::None);
        if (MainGame.SeriesNumber == 0) Records().ShowGameWonDialog();
    }
    shell.SetInputFilter(ShellService::InputFilter::None);

    if (MainGame.SeriesNumber > 0) {
        Records().RecordSeriesResult(game, won, seconds);
        if (won) Records().PlayNextSeriesGame(false);
    }
    return won;
}

bool AskQuitGame(const std::string& message) {
    if (GetStateFlag(WinAnimationPlaying) != 0) return false;
    if (MainGame.SeriesNumber <= 0) {
        if (GetCfg(CfgConfirmQuitGame) != "N" && GameRunningAndNotWon()) {
            const bool ok = Messages().Confirm(message.empty() ? QuitGameQuestion : message);
            Shell().UpdateAllWindows();
            return ok;
        }
        return true;
    }
    if (!GameRunningAndNotWon()) return true;
    RecordService& records = Records();
    const std::string caption =
        SeriesInProgressCaption + records.GetSeriesName(records.GetSeriesInProgressNumber());
    const int answer = records.AskSeriesEnd(caption);
    Shell().UpdateAllWindows();
    switch (answer) {
    case 1:
        records.PlayNextSeriesGame(true);
        return false;
    case 2:
        records.QuitSeries(false, false);
        return true;
    default:
        return false;
    }
}

} // namespace kel
