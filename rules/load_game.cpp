#include "rules/load_game.h"

#include <QFileInfo>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/held_games.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/player_name_rule.h"
#include "core/preferences.h"
#include "core/rule_params.h"
#include "core/saved_games.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/string_table.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/game_flow.h"

namespace kel {

namespace {
constexpr int TableauCount = 40;
// The tableau empty-pile rule that takes the rank below the first foundation's base.
constexpr int RankBelowFirstBaseRule = 91;
constexpr int PileLineCounts[4] = {3, 16, 40, 12};

std::string FolderOf(const std::string& path) {
    const QByteArray folder =
        QFileInfo(QString::fromLatin1(path.data(), static_cast<qsizetype>(path.size())))
            .absolutePath()
            .toLatin1();
    return WithTrailingSeparator(
        std::string(folder.constData(), static_cast<std::size_t>(folder.size())));
}

void RememberSaveFolder(const std::string& path) {
    WritePreference(prefsection::Preference, pref::DirSave, FolderOf(path));
}

// The counters that follow the undo history, once the game has started.
void CountersFromHistory() {
    MainGame.FillState = UndoLists[0].empty() ? std::int16_t{0} : std::int16_t{2};
    SetStateCounter(RankCallCounter, MoveLogCountCode(UndoSide, MoveCodeCounted));
    if (HasOneTimeAction())
        MainGame.SpecialState1 = MoveLogCountCode(UndoSide, MoveCodeOneTime) > 0 ? 1 : 0;
}

// The common end of a load or a restart: the game started on the restored piles.
void StartRestoredGame(int game, bool gameChanged, bool animate) {
    {
        const HourglassGuard hourglass;
        if (gameChanged) ResetSessionCounters();
        ApplyGameAutoplay(game);
    }
    StartGame(false, animate, StartWithStoredDeal, false);
    CountersFromHistory();
}

bool Restart() {
    if (GetStateFlag(GameInProgress) != 0 && GetStateFlag(GameWonFlag) == 0 &&
        !Messages().Confirm(RestartQuestion + GetCfg(CfgDealNumber))) {
        Shell().UpdateAllWindows();
        return false;
    }
    {
        const HourglassGuard hourglass;
        Shell().UpdateAllWindows();
        Painter().BlitBackground(PaintCanvas::Window);
        if (EndGame()) return false;

        // The first step of the history is the position before the first move.
        bool whole = true;
        for (int l = 0; l < 4; ++l)
            whole = whole && UndoLists[static_cast<std::size_t>(l)].size() >=
                                 static_cast<std::size_t>(PileLineCounts[l]);
        if (whole) {
            LineList* lists[4] = {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                  &PileLists.TableauPiles, &PileLists.ReservePiles};
            for (int l = 0; l < 4; ++l)
                for (int line = 0; line < PileLineCounts[l]; ++line)
                    RestorePileLine(
                        *lists[l], line,
                        UndoLists[static_cast<std::size_t>(l)][static_cast<std::size_t>(line)]);
        }
        UndoLists = UndoListSet{};
        MoveLogClear(UndoSide);
        ResetGameClock();
        MainGame.DealPass = 1;
        // The targets and the chosen suit the deal left belong to the first position.
        RestoreDealtSpecialState();
        UpdateScore();
        PlaySoundIfEnabled("Restart", GetCfg(CfgSoundRestart) == "Y");
    }
    StartRestoredGame(CurrentGameNumber(), false, true);
    return true;
}

bool LoadFile(int mode, const std::string& fileName) {
    ShellService& shell = Shell();
    std::string path = fileName;
    if (mode == LoadChosenFile) {
        const std::string folder =
            ReadPreference(prefsection::Preference, pref::DirSave, PersonalFolder());
        path = shell.AskOpenFileName(LanguageText(OpenGameTitleText), folder);
        shell.UpdateAllWindows();
        if (path.empty()) return false;
        if (!FileExists(path)) {
            ShowInfo(FileNotFoundText + path);
            return false;
        }
        shell.SetSaveDialogFileName(path);
    }

    // Everything that can refuse the file is asked before the running game is ended.
    SavedGameFile file;
    std::string error;
    if (!ReadSavedGameFile(path, file, error)) {
        ShowInfo(BadSavedGameMessage(path, error));
        if (mode == LoadHeldGame && FileExists(path)) SetHeldGameAside(path);
        return false;
    }
    if (!MainGame.CheckScreenForGame(file.GameNumber)) {
        if (mode == LoadChosenFile) RememberSaveFolder(path);
        // A held game this screen cannot show would stop every start at this message.
        if (mode == LoadHeldGame) SetHeldGameAside(path);
        return false;
    }
    if (!AskQuitGame()) {
        shell.UpdateAllWindows();
        return false;
    }
    if (EndGame()) return false; // the winning sequence takes over

    if (!file.ScoringCode.empty()) SetCfg(CfgScoringSystem, file.ScoringCode);
    SetCfg(CfgScore, std::to_string(file.Score));
    MainGame.DealPass = file.DealPass;
    const bool gameChanged = file.GameNumber != CurrentGameNumber();
    if (gameChanged) MainGame.StartupGameState = 0;
    SetCfg(CfgGameNumber, IntToStrZero(file.GameNumber, CfgGameNumber.Len));
    std::string name;
    MainGame.GameNameFromNumber(file.GameNumber, name);
    SetCfg(CfgGameName, name);
    SetCfg(CfgShowTime, ReadPreference(prefsection::Preference, pref::ShowTime, "Y"));
    // The file's player takes the game over only under a name the records can hold; a
    // damaged or hostile name leaves it to the current player.
    if (!file.Player.empty() && !IsValidPlayerName(file.Player))
        ShowInfo(PlayerNameRefusal(file.Player) + "\r" + "The game goes on for the player \"" +
                 GetCfg(CfgPlayerName) + "\".");
    else if (!file.Player.empty())
        SetCfg(CfgPlayerName, file.Player);
    SetCfg(CfgDealNumber, file.DealNumber);

    ApplySavedPosition(file);
    StartGameClockAt(file.ElapsedSeconds);
    // A game loaded with none on the table before (a held game resumed at start-up) turns
    // the game commands on, as opening a game does; the setup then switches those the
    // game's rules forbid.
    if (!shell.NewGameCommandEnabled()) EnableGameMenus(true);
    Painter().SelectCardSet();
    LoadStoredGameRules();
    Painter().SetupGame();

    // The targets the deal set are not in the file: they come from the deal number.
    // The special states are the file's, as they stood when it was saved.
    RestoreDealtSpecialState();
    MainGame.SpecialState1 = file.SpecialState1;
    MainGame.SpecialState2 = file.SpecialState2;

    ApplySavedFoundationBases(file);
    const auto below = static_cast<std::int16_t>(PrevRankCircular(Rule(RuleFoundationBase)));
    for (int i = 0; i < TableauCount; ++i) {
        std::int16_t& rule = GameRules[static_cast<std::size_t>(RuleTableauEmptyRule + i)];
        if (rule == RankBelowFirstBaseRule) rule = below;
    }

    if (mode == LoadChosenFile) RememberSaveFolder(path);
    if (mode == LoadHeldGame) RetireResumedHeldGame(path);

    StartRestoredGame(file.GameNumber, gameChanged, false);
    // The misses of the Memory games count against the score of the game as it was.
    if (file.TurnDownCount != 0) {
        MainGame.TurnDownCount = file.TurnDownCount;
        UpdateScore();
    }
    return true;
}
} // namespace

bool LoadGame(int mode, const std::string& fileName) {
    if (GetStateFlag(WinAnimationPlaying) != 0) return false;
    if (mode == RestartGame) return Restart();
    if (mode != LoadChosenFile && mode != LoadHeldGame) return false;
    return LoadFile(mode, fileName);
}

} // namespace kel
