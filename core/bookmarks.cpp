#include "core/bookmarks.h"

#include <string>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/rule_params.h"
#include "core/saved_games.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"

namespace kel {

bool InsertBookmark() {
    if (!Messages().Confirm(InsertBookmarkQuestion)) return false;
    return SaveGame(SaveBookmark);
}

bool GoToBookmark() {
    if (!Messages().Confirm(GoToBookmarkQuestion)) return false;
    const std::string path = TrimRightSpaces(GetCfg(CfgBookmarkPath));
    if (path.empty() || !FileExists(path)) {
        ShowInfo(FileNotFoundText + path);
        return false;
    }
    const HourglassGuard hourglass;
    SavedGameFile file;
    std::string error;
    if (!ReadSavedGameFile(path, file, error)) {
        ShowInfo(BadSavedGameMessage(path, error));
        return false;
    }
    if (file.GameNumber != CurrentGameNumber()) {
        ShowInfo(OtherGameBookmarkText);
        return false;
    }
    if (!file.ScoringCode.empty()) SetCfg(CfgScoringSystem, file.ScoringCode);
    SetCfg(CfgScore, std::to_string(file.Score));
    MainGame.DealPass = file.DealPass;
    ApplySavedPosition(file);
    ApplySavedFoundationBases(file);
    // The counters that follow the history go back with it, as after a load: otherwise
    // the counted deals and the one-time action would stay as they were after the
    // bookmark, and the next undo would take them further still.
    MainGame.SpecialState1 = file.SpecialState1;
    MainGame.SpecialState2 = file.SpecialState2;
    MainGame.FillState = UndoLists[0].empty() ? std::int16_t{0} : std::int16_t{2};
    SetStateCounter(RankCallCounter, MoveLogCountCode(UndoSide, MoveCodeCounted));
    if (HasOneTimeAction())
        MainGame.SpecialState1 = MoveLogCountCode(UndoSide, MoveCodeOneTime) > 0 ? 1 : 0;
    Shell().RelayoutAndRedrawTable();
    UpdateScore();
    return true;
}

} // namespace kel
