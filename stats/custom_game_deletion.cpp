#include "stats/custom_game_deletion.h"

#include "core/cfg_record.h"
#include "core/custom_games.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "shell/comments.h"
#include "shell/fast_search.h"
#include "shell/favorites.h"
#include "shell/main_window.h"
#include "shell/open_game.h"
#include "shell/recent_games.h"
#include "stats/hi_scores.h"
#include "stats/stat_files.h"

namespace kel {

namespace {

bool IsCurrentGame(int gameNumber) {
    return CurrentGameNumber() == gameNumber;
}

} // namespace

std::string DeleteCustomGameQuestion(bool currentGame, int mode, const std::string& name) {
    if (currentGame && mode == DeleteFromChooser)
        return "You are now playing " + name + ".\rAre you sure you want to delete this game?\r" +
               DeleteStatisticsNote;
    return "Are you sure you want to delete this customized game\r" + name + "?\r" +
           DeleteStatisticsNote;
}

bool DeleteCustomGame(int gameNumber, int mode, const std::string& name) {
    const bool current = IsCurrentGame(gameNumber);
    if (!Messages().ConfirmYesNo(DeleteCustomGameQuestion(current, mode, name))) return false;
    if (current && frmMain) frmMain->CloseGame();

    const HourglassGuard hourglass;
    // The record goes first: while it stays, the game must keep everything else.
    if (!RemoveCustomGameRecord(gameNumber)) return false;
    RemoveGameFromFavorites(gameNumber, name);
    const std::string autoplayKey = CustomGameAutoplayKey(gameNumber);
    if (!ReadPreference(prefsection::Autoplay, autoplayKey, "").empty())
        ProfileDeleteKey(PreferencesFilePath(), prefsection::Autoplay, autoplayKey);

    DeleteStatistics(DataFolderPath, IntToStrZero(gameNumber, 4), std::string(), false, true);
    ClearGameHiScoresOfEverySystem(gameNumber);
    ResetSessionCounters();
    // A later game of the same name must not find these comments.
    const std::string comments = CommentFilePath(TrimRightSpaces(name));
    if (!comments.empty()) DeleteFileQuiet(comments);

    RemoveFromLastPlayed(gameNumber);
    if (frmFastSearch && frmFastSearch->isVisible()) RefreshFastSearchList();
    if (frmOpenGame) {
        frmOpenGame->RefreshCustomGamesNode();
        frmOpenGame->RefreshFavoritesTree();
    }
    BuildFavoritesMenu();
    return true;
}

} // namespace kel
