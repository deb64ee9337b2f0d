#include "rules/game_flow.h"

#include <algorithm>

#include "core/cfg_record.h"
#include "core/deal_cards.h"
#include "core/deal_number.h"
#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_jitter.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "core/win_detection.h"
#include "rules/auto_moves.h"
#include "rules/build_rules.h"
#include "rules/special_moves.h"
#include "rules/table_input.h"
#include "rules/tableau_fill.h"
#include "rules/tutor.h"

namespace kel {

namespace {
constexpr int FirstCustomGame = 8000;
// The start value of the two counters of the games that ask for one.
constexpr std::int16_t StartCounterValue = 1111;
// How many rounds of messages the start waits for the painter to report the table
// painted before it takes the painting as done (a painter that paints at once and
// reports nothing must not hold the game).
constexpr int PaintWaitRounds = 100;
// The pause before the opening autoplay, so that the player sees the dealt table.
constexpr int OpeningAutoplayPauseMs = 800;
// The Kings' pile of the game with a pile per rank: the thirteenth.
constexpr int KingsPileIndex = 12;

void RememberDealtSpecialState() {
    DealtSpecialState.GameNumber = CurrentGameNumber();
    DealtSpecialState.DealNumber = CurrentDealNumber();
    DealtSpecialState.SpecialState1 = MainGame.SpecialState1;
    DealtSpecialState.SpecialState2 = MainGame.SpecialState2;
    DealtSpecialState.TargetSum1 = MainGame.TargetSum1;
    DealtSpecialState.TargetSum2 = MainGame.TargetSum2;
}

void SetSpecialStartCounters() {
    const std::int16_t start = CurrentSpecialGame().startCounters ? StartCounterValue : 0;
    MainGame.SpecialState1 = start;
    MainGame.SpecialState2 = start;
}

// Two-players mode: the player whose turn it is becomes current, and is announced.
void NextTwoPlayersTurn() {
    const char* key =
        MainGame.TwoPlayersTurn == 1 ? pref::TwoPlayersModePlayer1 : pref::TwoPlayersModePlayer2;
    const std::string name = ReadPreference(prefsection::Preference, key, std::string());
    SetCfg(CfgPlayerName, name);
    Shell().UpdateMainCaption();
    MainGame.TwoPlayersTurn = static_cast<std::int16_t>(MainGame.TwoPlayersTurn + 1);
    if (MainGame.TwoPlayersTurn == 3) MainGame.TwoPlayersTurn = 1;
    if (!name.empty()) ShowInfo(NowPlayText + name);
}

// The table painted on the back buffer and shown, or dealt card by card on the window
// while input is swallowed; then the painter's report that the table is painted.
void PaintNewTable(bool animate) {
    ShellService& shell = Shell();
    PainterService& painter = Painter();
    shell.ResetTableScrollBar();
    if (GetCfg(CfgDealAnimation) == "N" || !animate) {
        painter.PaintTable(PaintCanvas::BackBuffer, false);
        painter.FlipTableToScreen();
    } else {
        painter.FlipTableToScreen();
        shell.SetInputFilter(ShellService::InputFilter::SwallowInputMessages);
        painter.PaintTable(PaintCanvas::Window, true);
        shell.SetInputFilter(ShellService::InputFilter::None);
    }
    for (int round = 0; MainGame.TablePainted == 0 && round < PaintWaitRounds; ++round)
        Waits().ProcessMessages();
    MainGame.TablePainted = 1;
}

// The spaces the deal left are filled by the game's fill rule before the player moves:
// with autoplay on, between the opening moves to the foundations; otherwise at once, as
// part of the deal. (Left to the first release, the fill would ride on the player's first
// move, or on a refused one where no undo takes it back.)
void OpeningAutoplay() {
    if (!Shell().AutoPlayCommandOn()) {
        AutoFillEmptyTableaus(MoveMode::Make);
        return;
    }
    BusyWait(OpeningAutoplayPauseMs);
    AutoPlayToFoundations(false, MoveMode::Make);
    do {
        AutoFillEmptyTableaus(MoveMode::Make);
    } while (AutoPlayToFoundations(false, MoveMode::Make));
}
} // namespace

void ClearTable(bool repaint, bool clearPiles) {
    if (clearPiles) {
        PileLists = PileListSet{};
        UndoLists = UndoListSet{};
        MoveLogClear(UndoSide);
    }
    RedoLists = UndoListSet{};
    MoveLogClear(RedoSide);
    UpdateTutorMoveHistory(true);
    SetStateFlag(GameInProgress, 0);
    if (repaint) {
        Painter().PrepareTableBackground(PaintCanvas::BackBuffer);
        Painter().FlipTableToScreen();
    }
}

bool StartGame(bool newDeal, bool animate, int mode, bool keepTable) {
    ShellService& shell = Shell();
    if (PlaysCribbage()) shell.HideCribbagePanel();
    if (MainGame.TwoPlayersTurn > 0) NextTwoPlayersTurn();

    const HourglassGuard hourglass;
    shell.UpdateAllWindows();
    shell.UpdateMainCaption();

    // "Off at the beginning": every game starts with autoplay off.
    if (MainGame.AutoPlayAllGames == 3 && shell.AutoPlayCommandEnabled()) {
        shell.SetAutoPlayCommandChecked(true);
        shell.ClickAutoPlayCommand();
    }

    MainGame.TablePainted = 0;
    MainGame.FillState = 0;
    MainGame.StockDealPending = 0;
    ForgetPendingChoice();
    MainGame.TurnDownCount = 0;
    MainGame.TutorMoveDone = 0;
    MainGame.DemoMoveNumber = 0;
    MainGame.SelectedCard = 0;
    MainGame.ClickCount = 0;
    MainGame.PlayerHasMoved = -1;
    SetStateCounter(RankCallCounter, 0);

    ClearTable(false, newDeal);
    MainGame.TutorState = 0;
    MainGame.MultiCardDeal = 0;
    RandomPattern();
    SetCfg(CfgUndoStepUsed, "0");
    SetCfg(CfgRedoStepUsed, "0");
    MainGame.NewRandomDeal = 0;

    if (newDeal) {
        SetSpecialStartCounters();
        if (Rule(RuleCardCount) == 0) {
            // A game whose rules cannot be loaded has been reported; its table stays empty.
            LoadStoredGameRules();
            Painter().SetupGame();
        } else {
            BackupPileRules(true);
        }
        ResetGameClock();
        MainGame.DealPass = 1;
        SetCfg(CfgScore, "0");
        if (mode == StartWithNewDeal) {
            MainGame.NewRandomDeal = 1;
            NewDealNumber();
        }
        DealCards();
        // A card the deal turns up on the pile of its own rank (a King on the Kings' pile)
        // goes under at once and the next card is turned, as after every turn of the game.
        if (CurrentSpecialGame().chainsAfterDeal) SpecialChainMove(KingsPileIndex);
        RememberDealtSpecialState();
    }

    shell.RememberDealNumber();
    shell.AddToLastPlayed(CurrentGameNumber());
    SetStateFlag(GameInProgress, 1);
    SetStateFlag(GameWonFlag, 0);
    if (shell.CardCounterVisible()) shell.LayoutCardCounter();

    if (!keepTable) {
        if (GetCfg(CfgRandomBackground) == "Y" || GetCfg(CfgRandomCardSet) == "Y" ||
            GetCfg(CfgRandomDeck) == "Y")
            shell.ApplyRandomAppearance();
        Painter().PrepareTableBackground(PaintCanvas::BackBuffer);
    }

    UpdateScore();
    shell.SetScoreText(GetCfg(CfgScore));
    RefreshClock();

    if (!keepTable) PaintNewTable(animate);
    // The grid of columns of 30 is scored only on a painted table (its sums are drawn
    // with the score): scored before the painting the deal would show 0, and the first
    // undo back to the deal another score.
    if (CurrentSpecialGame().score == ScoreKind::ColumnsOf30) {
        UpdateScore();
        shell.SetScoreText(GetCfg(CfgScore));
    }

    // A loaded game arrives with its clock already running from its own start.
    if (GetStateFlag(ClockRunning) == 0) StartGameClock();

    if (shell.CardCounterVisible()) shell.ShowCardCounter();
    OpeningAutoplay();

    shell.SetPauseEnabled(true);
    shell.SetQuitGameEnabled(true);
    shell.SetInsertBookmarkEnabled(Rule(RuleSnapshotOff) != 1);
    // Quitting a game switches off the commands that act on the game on the table; every
    // game that starts after it, the same game as well as another, a new deal or a loaded
    // one, has them back: saving where the game's rules keep its positions, undo and redo
    // where they are offered, restarting unless a series keeps it off.
    shell.SetUndoRedoEnabled(UndoRedoOffered());
    shell.SetSaveEnabled(Rule(RuleSnapshotOff) != 1);
    if (MainGame.SeriesNumber <= 0) shell.SetRestartEnabled(true);

    MainGame.ClickToMoveMode = PlaysToDiscard() ? std::int16_t{0} : MainGame.MoveInputMode;

    if (CurrentSpecialGame().testsWinAtStart) {
        SetStateFlag(GameWonFlag, IsGameWon() ? 1 : 0);
        if (GetStateFlag(GameWonFlag) != 0) EndGame();
    }
    return true;
}

bool OpenGameByNumber(int number, const std::string& name, const std::string& player,
                      bool saveAsLast, int mode) {
    const HourglassGuard hourglass;
    const std::string newPlayer = TrimRightSpaces(player);
    const bool otherGame = number != CurrentGameNumber();
    const bool otherPlayer = newPlayer != GetCfg(CfgPlayerName);
    if (!otherGame && !otherPlayer && GetStateFlag(GameInProgress) != 0) return false;

    if (!AskQuitGame()) return false;
    // A game won by ending it hands over to its winning sequence; nothing new starts.
    if (EndGame()) return true;

    ShellService& shell = Shell();
    if (otherGame || otherPlayer) ResetSessionCounters();
    if (otherPlayer) {
        SetCfg(CfgPlayerName, newPlayer);
        WritePreference(prefsection::Preference, pref::UserDefault, newPlayer);
        shell.UpdateMainCaption();
        if (shell.ChooserWonLostMarksShown()) shell.RefreshChooserMarks();
    }
    if (otherGame || MainGame.StartupGameState == 2) MainGame.StartupGameState = 0;
    SetCfg(CfgGameNumber, IntToStrZero(number, CfgGameNumber.Len));
    SetCfg(CfgGameName, name);
    // The first game chosen with none on the table (a fresh start) turns the game commands
    // on before the setup, so that the setup then switches off those its rules forbid.
    const bool firstGame = !shell.NewGameCommandEnabled();
    if (firstGame) EnableGameMenus(true);
    if (otherGame || firstGame) {
        LoadStoredGameRules();
        Painter().SetupGame();
    }
    if (otherGame) ApplyGameAutoplay(number);
    shell.ClearSaveFileName();

    StartGame(true, true, mode, false);
    if (saveAsLast)
        SaveLastGame(PreferencesFilePath(), number, name, LastGameTreeNum, LastGameTreePos,
                     LastGameTreeType);
    return true;
}

void SaveLastGame(const std::string& preferencesFile, int number, const std::string& name,
                  int treeNum, int treePos, int treeType) {
    const std::string section = prefsection::Preference;
    ProfileWriteInt(preferencesFile, section, pref::Game, number);
    ProfileWriteString(preferencesFile, section, pref::GameName, name);
    ProfileWriteInt(preferencesFile, section, pref::GameTreeNum, treeNum);
    ProfileWriteInt(preferencesFile, section, pref::GameTreePos, treePos);
    ProfileWriteInt(preferencesFile, section, pref::GameTreeType, treeType);
}

// ---- the per-game autoplay choice ----

bool ReadGameAutoplay(int number) {
    if (number >= FirstCustomGame) {
        const std::string value =
            ReadPreference(prefsection::Autoplay, CustomGameAutoplayKey(number), "Y");
        return value.empty() || value[0] != 'N';
    }
    const std::string games =
        ReadPreference(prefsection::Autoplay, pref::AutoplayGames, std::string());
    return number < 0 || static_cast<std::size_t>(number) >= games.size() ||
           games[static_cast<std::size_t>(number)] != 'N';
}

namespace {
bool PerGameAutoplay() {
    return MainGame.AutoPlayAllGames == 2 && Shell().AutoPlayCommandEnabled();
}
} // namespace

void ApplyGameAutoplay(int number) {
    if (!PerGameAutoplay()) return;
    ShellService& shell = Shell();
    const bool wanted = ReadGameAutoplay(number);
    const bool down = shell.AutoPlayButtonDown();
    // The command toggles, so its mark is first set to the opposite of the wanted state.
    if (!wanted && down) {
        shell.SetAutoPlayCommandChecked(true);
        shell.ClickAutoPlayCommand();
    } else if (wanted && !down) {
        shell.SetAutoPlayCommandChecked(false);
        shell.ClickAutoPlayCommand();
    }
}

void WriteGameAutoplay(int number) {
    if (!PerGameAutoplay() || number < 0) return;
    const char ch = Shell().AutoPlayButtonDown() ? 'Y' : 'N';
    if (number >= FirstCustomGame) {
        WritePreference(prefsection::Autoplay, CustomGameAutoplayKey(number), std::string(1, ch));
        return;
    }
    std::string games = ReadPreference(prefsection::Autoplay, pref::AutoplayGames, std::string());
    const auto position = static_cast<std::size_t>(number);
    if (games.size() <= position + 1) {
        // Room for this game and a few after it, every game not chosen yet on.
        games.resize(position + 10, 'Y');
    }
    games[position] = ch;
    WritePreference(prefsection::Autoplay, pref::AutoplayGames, games);
}

// ---- the special-game values of the deal ----

void RestoreDealtSpecialState() {
    const int game = CurrentGameNumber();
    const std::string deal = CurrentDealNumber();
    if (DealtSpecialState.GameNumber != game || DealtSpecialState.DealNumber != deal) {
        // Not dealt in this session (a loaded game): the deal is made again aside, since
        // a deal number always gives the same deal, and only its values are kept.
        const auto rules = GameRules;
        const PileListSet piles = PileLists;
        const LineList master = MasterCardList;
        const auto record = CfgRecord;
        const auto counters = StateCounterBank;
        const TMainGame gameObject = MainGame;
        BackupPileRules(true);
        PileLists = PileListSet{};
        BuildMasterCardList();
        SetSpecialStartCounters();
        DealCards();
        // A card the deal turns up on the pile of its own rank (a King on the Kings' pile)
        // goes under at once and the next card is turned, as after every turn of the game.
        if (CurrentSpecialGame().chainsAfterDeal) SpecialChainMove(KingsPileIndex);
        RememberDealtSpecialState();
        GameRules = rules;
        PileLists = piles;
        MasterCardList = master;
        CfgRecord = record;
        StateCounterBank = counters;
        MainGame = gameObject;
    }
    MainGame.SpecialState1 = DealtSpecialState.SpecialState1;
    MainGame.SpecialState2 = DealtSpecialState.SpecialState2;
    MainGame.TargetSum1 = DealtSpecialState.TargetSum1;
    MainGame.TargetSum2 = DealtSpecialState.TargetSum2;
}

void InstallGameFlowHooks() {
    InstallBuildRuleChecker();
    InstallTutorHooks();
}

} // namespace kel
