#include "stats/held_games.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "core/data_folder.h"
#include "core/globals.h"
#include "core/held_games.h"
#include "core/main_game.h"
#include "core/record_service.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "rules/load_game.h"
#include "stats/series.h"

namespace kel {

namespace {
constexpr int FirstResumedNumber = 0;

QString FromLatin1(const std::string& s) {
    return ToQtText(s); // paths may hold any character (wide_text.h)
}

// Whether any file of the data folder matches "Stat_e*.dat" (letter case ignored). The
// names are compared here: a wildcard filter of QDir compiles a regular expression, whose
// engine would stay in memory for the whole session after this one look at start-up.
bool AnyHeldGamePattern() {
    const QLatin1String prefix(HeldGamePrefix);
    const QLatin1String extension(HeldGameExtension);
    QDirIterator files(FromLatin1(DataFolderPath), QDir::Files);
    while (files.hasNext()) {
        const QString name = files.nextFileInfo().fileName();
        if (name.size() >= prefix.size() + extension.size() &&
            name.startsWith(prefix, Qt::CaseInsensitive) &&
            name.endsWith(extension, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
} // namespace

bool ResumeHeldGames(bool resume) {
    if (!AnyHeldGamePattern()) {
        // A series cannot continue without its held game.
        if (resume) DeleteFileQuiet(ResolveDataFile(SeriesInProgressFileName));
        return false;
    }
    bool resumed = false;
    for (int n = FirstResumedNumber; n <= LastHeldGameNumber; ++n) {
        const std::string path = HeldGameFileName(n);
        if (!FileExists(path)) continue;
        if (!resume) return true;
        // An empty held file is what a hold that never got written leaves: nothing to
        // resume, and nothing worth keeping.
        if (QFileInfo(FromLatin1(path)).size() == 0) {
            DeleteFileQuiet(path);
            continue;
        }
        // A held game that fails to load is set aside by the load: the chooser opens.
        if (!LoadGame(LoadHeldGame, path)) return false;
        resumed = true;
        break;
    }
    if (!resumed) return false;
    if (FileExists(ResolveDataFile(SeriesInProgressFileName))) {
        MainGame.SeriesNumber = static_cast<std::int16_t>(Records().GetSeriesInProgressNumber());
        ResumeSeriesInProgress();
    }
    return true;
}

} // namespace kel
