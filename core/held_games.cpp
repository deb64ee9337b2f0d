#include "core/held_games.h"

#include <QFile>

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/message_service.h"
#include "core/saved_games.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/util1.h"

namespace kel {

namespace {
QString FromLatin1(const std::string& s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
} // namespace

std::string HeldGameFileName(int number) {
    return ResolveDataFile(HeldGamePrefix + IntToStrZero(number, 2) + HeldGameExtension);
}

bool NextHeldGameFile(std::string& name) {
    for (int n = FirstHeldGameNumber; n <= LastHeldGameNumber; ++n) {
        const std::string candidate = HeldGameFileName(n);
        if (FileExists(candidate)) continue;
        QFile file(FromLatin1(candidate));
        // Created exclusively: a name someone took in the meantime is passed over.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) continue;
        file.close();
        name = candidate;
        return true;
    }
    return false;
}

bool HoldAndEndGame(bool* cancelled) {
    if (cancelled != nullptr) *cancelled = false;
    if (!SaveGame(SaveHeldGame)) {
        // Closing would silently lose the game: the player decides.
        if (!Messages().Confirm(HoldFailedQuestion)) {
            Shell().UpdateAllWindows();
            if (cancelled != nullptr) *cancelled = true;
            return false;
        }
    }
    SetStateFlag(GameInProgress, 0);
    // The game stays alive in its file; the bookmark of this session does not.
    const std::string bookmark = TrimRightSpaces(GetCfg(CfgBookmarkPath));
    if (!bookmark.empty()) {
        DeleteFileQuiet(bookmark);
        SetCfg(CfgBookmarkPath, "");
        Shell().SetGoToBookmarkEnabled(false);
    }
    StopGameClock();
    return EndGame();
}

std::string SetHeldGameAside(const std::string& path) {
    const std::string aside = path + SetAsideSuffix;
    QFile::remove(FromLatin1(aside));
    if (QFile::rename(FromLatin1(path), FromLatin1(aside))) return aside;
    DeleteFileQuiet(path); // it must not block the next start
    return std::string();
}

} // namespace kel
