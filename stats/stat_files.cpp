#include "stats/stat_files.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/message_service.h"
#include "core/private_profile.h"
#include "core/qt_text.h"
#include "core/shell_service.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "stats/hi_scores.h"
#include "stats/overall_score.h"
#include "stats/player_names.h"
#include "stats/progression.h"
#include "stats/single_game_values.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

namespace kel {

namespace {

constexpr const char* ClearedScoresText = "\r\n[Clear scores]\r\nCleared=Y\r\n";
constexpr const char* ClearSeriesQuestion =
    "Are you sure you want to clear all the Series statistics?";

void CreateWithHeader(const std::string& name, const char* header) {
    const std::string path = ResolveDataFile(name);
    if (!FileExists(path)) ReplaceFileAtomically(path, header);
}

// The lines of a text file without their line ends; a missing last line end is fine.
LineList ReadLines(const std::string& fileName) {
    LineList lines;
    if (!ReadTextFileLines(fileName, lines)) throw FileOpenError(fileName);
    return lines;
}

// The text at a 1-based column, shorter or empty when the line ends earlier.
std::string ColumnText(const std::string& line, int column, int width) {
    const size_t at = size_t(column - 1);
    return at < line.size() ? line.substr(at, size_t(width)) : std::string();
}

bool LogLineMatches(const std::string& line, bool gameMatters, long long gameNumber,
                    bool playerMatters, const std::string& player) {
    if (gameMatters) {
        long long number = 0;
        if (!IsDigitsOnly(ColumnText(line, StatLogGameColumn, StatLogGameWidth)) ||
            !ParseStatNumber(ColumnText(line, StatLogGameColumn, StatLogGameWidth), number) ||
            number != gameNumber)
            return false;
    }
    if (playerMatters &&
        TrimRightSpaces(ColumnText(line, StatLogPlayerColumn, StatLogPlayerWidth)) != player)
        return false;
    return true;
}

void ZeroPlayerRecord(const std::string& statPath, const std::string& section,
                      const std::string& player) {
    WriteIniValue(statPath, section, player, ZeroStatRecord);
    long long number = 0;
    if (ParseStatNumber(section, number)) UpdateSingleGameValues(int(number), player, false, true);
}

// Only the sections of games: a damaged header line must not turn into a new section.
bool IsGameSection(const std::string& name) {
    return !name.empty() && IsDigitsOnly(name);
}

bool RenameProgressFile(const std::string& folder, const std::string& oldName,
                        const std::string& newName) {
    // An old name that is no file-name part names no progression file of ours.
    if (!IsValidFileName(oldName)) return true;
    const std::string oldFile = ResolveFileInFolder(folder, "stat_prg_" + oldName + ".dat");
    if (!FileExists(oldFile)) return true;
    const std::string wanted = WithTrailingSeparator(ToSlashSeparators(folder)) +
                               ProgressFilePrefix + newName + ProgressFileSuffix;
    const std::string existing =
        ResolveFileInFolder(folder, ProgressFilePrefix + newName + ProgressFileSuffix);
    // A file of the new name that is not the old file itself is never overwritten.
    const bool taken = FileExists(existing) && QFileInfo(ToQ(existing)).canonicalFilePath() !=
                                                   QFileInfo(ToQ(oldFile)).canonicalFilePath();
    if (taken || !QFile::rename(ToQ(oldFile), ToQ(wanted))) {
        ShowInfo("Error in renaming the file: " + oldFile + "\r" + "to:" + " " + wanted);
        return false;
    }
    return true;
}

} // namespace

bool ReplaceFileAtomically(const std::string& fileName, const std::string& bytes) {
    return WriteFileSafely(fileName, bytes);
}

void SetStatFileReplaceStep(FileReplaceStep step) {
    SetFileReplaceStep(step);
}

bool EnsureStatFiles() {
    CreateWithHeader(StatFileName, StatFileHeader);
    CreateWithHeader(HiScoreFileName, StatFileHeader);
    CreateWithHeader(SeriesHiScoreFileName, StatFileHeader);
    CreateWithHeader(OverallScoreFileName, OverallScoreFileHeader);
    const std::string progressName = ProgressFileName();
    if (!progressName.empty()) {
        const std::string progressPath = ResolveDataFile(progressName);
        if (!FileExists(progressPath)) {
            CreateEmptyFile(progressPath);
            // An empty file left by a failed rebuild would look complete and lose the
            // games of the log for good; without it the next call tries again.
            if (!RebuildProgressFile()) RemoveFile(progressPath);
        }
    }
    return true;
}

void DeleteStatistics(const std::string& folder, const std::string& gameNumber,
                      const std::string& player, bool allGames, bool allPlayers) {
    const HourglassGuard hourglass;
    const std::string name = TrimRightSpaces(player);
    // Without a name there is no player's record to clear, and an empty key must not be
    // written.
    if (!allPlayers && name.empty()) return;
    long long game = -1;
    const bool gameKnown = ParseStatNumber(gameNumber, game);
    // The game's section as the writers name it, whatever the caller's digits.
    const std::string section = gameKnown ? StatSectionName(int(game)) : gameNumber;
    const std::string statPath = ResolveFileInFolder(folder, StatFileName);
    if (FileExists(statPath)) {
        if (allGames && allPlayers) {
            // A fresh file takes the old one's place in one step, never leaving none.
            ReplaceFileAtomically(statPath, StatFileHeader);
            DeleteFileQuiet(ResolveFileInFolder(folder, SingleGameValuesFileName));
            EnsureStatFiles();
        } else if (!allGames && !allPlayers) {
            ZeroPlayerRecord(statPath, section, name);
        } else if (allGames) {
            LineList sections;
            ReadIniSectionNames(statPath, sections);
            for (const std::string& gameSection : sections) {
                if (IsGameSection(gameSection)) ZeroPlayerRecord(statPath, gameSection, name);
            }
        } else {
            LineList keys;
            ReadIniKeys(statPath, section, keys);
            for (const std::string& key : keys) {
                // Only real key=value lines: a damaged line is left as it is.
                std::string value;
                if (!key.empty() && ReadIniValue(statPath, section, "", key, value))
                    ZeroPlayerRecord(statPath, section, key);
            }
        }
    }

    const std::string logPath = ResolveFileInFolder(folder, StatLogFileName);
    if (!FileExists(logPath)) return;
    if (allGames && allPlayers) {
        DeleteFileQuiet(logPath);
        return;
    }
    if (!allGames && !gameKnown) return; // no line can be of that game
    std::string kept;
    bool removed = false;
    for (const std::string& line : ReadLines(logPath)) {
        if (LogLineMatches(line, !allGames, game, !allPlayers, name)) {
            removed = true;
            continue;
        }
        kept += line + "\r\n";
    }
    // The log is replaced in one step: a failure keeps the whole old log.
    if (removed) ReplaceFileAtomically(logPath, kept);
}

void DeleteProgressFiles() {
    const std::string prefs = ResolveDataFile(GetCfg(CfgPreferencesFileName));
    for (int i = 1; i <= 20; ++i) {
        const std::string player =
            TrimRightSpaces(ProfileReadString(prefs, "Users", "User" + IntToStrZero(i, 3), ""));
        if (player.empty()) continue;
        const std::string fileName = ProgressFileName(player);
        if (!fileName.empty()) DeleteFileQuiet(ResolveDataFile(fileName));
    }
}

void ClearHiScores(const std::string& folder, const std::string& gameNumber,
                   const std::string& player, const std::string& scoringSystem, bool allGames,
                   bool allPlayers) {
    const std::string scores = ResolveFileInFolder(folder, HiScoreFileName);
    if (!FileExists(scores)) return;
    if (allGames && allPlayers) {
        // Marked as cleared, so that no placeholder table comes back; a fresh file takes
        // the old one's place in one step.
        if (ReplaceFileAtomically(scores, std::string(StatFileHeader) + ClearedScoresText))
            DeleteFileQuiet(ResolveFileInFolder(folder, OverallScoreFileName));
        return;
    }
    const std::string name = TrimRightSpaces(player);
    if (!allPlayers && name.empty()) return;
    if (!allGames) {
        DeletePlayerHiScores(gameNumber, name, scoringSystem, allPlayers);
        return;
    }
    // Custom games are not visited: only the catalogue's.
    for (const std::string& line : MainGame.GameList) {
        int number = -1;
        if (line.size() < std::size_t(gamesdat::kGameNumberCol + gamesdat::kGameNumberWidth - 1) ||
            !gamesdat::ParseFieldInt(
                line.substr(gamesdat::kGameNumberCol - 1, gamesdat::kGameNumberWidth), number))
            continue;
        DeletePlayerHiScores(IntToStrZero(number, 4), name, scoringSystem, false);
    }
}

bool ClearSeriesScores(bool ask) {
    if (ask && !Messages().ConfirmYesNo(ClearSeriesQuestion)) return false;
    ReplaceFileAtomically(ResolveDataFile(SeriesHiScoreFileName),
                          std::string(StatFileHeader) + ClearedScoresText);
    return true;
}

bool KeepLastLogRecords(int keep, int count) {
    const std::string logPath = ResolveDataFile(StatLogFileName);
    if (!FileExists(logPath)) return true;
    std::string kept;
    const LineList lines = ReadLines(logPath);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (keep + int(i) + 1 > count) kept += lines[i] + "\r\n";
    // The new log replaces the old one in one step: a failure keeps the whole old log.
    if (!ReplaceFileAtomically(logPath, kept)) return false;
    const std::string progressName = ProgressFileName();
    if (!progressName.empty()) DeleteFileQuiet(ResolveDataFile(progressName));
    return true;
}

void ClearWholeLog() {
    DeleteFileQuiet(ResolveDataFile(StatLogFileName));
    const std::string progressName = ProgressFileName();
    if (!progressName.empty()) DeleteFileQuiet(ResolveDataFile(progressName));
}

bool RenamePlayerInStats(const std::string& folder, const std::string& oldName,
                         const std::string& newName, ColumnReplaceProgress* progress) {
    const std::string oldText = TrimRightSpaces(oldName);
    const std::string newText = TrimRightSpaces(newName);
    if (oldText.empty() || !IsValidPlayerName(newText)) return false;
    if (oldText == newText) return true;

    struct ColumnRename {
        const char* file;
        int column;
        std::string from;
        std::string to;
    };
    const std::string oldPadded = PadRight(oldText, StatLogPlayerWidth);
    const std::string newPadded = PadRight(newText, StatLogPlayerWidth);
    // Each text is a whole field (a key with its "=", a bracketed section name, a padded
    // column), so a name that only begins with the old one is left alone.
    const ColumnRename renames[] = {
        {StatFileName, 1, oldText + "=", newText + "="},
        {OverallScoreFileName, 1, "[" + oldText + "]", "[" + newText + "]"},
        {SingleGameValuesFileName, 1, "[" + oldText + "]", "[" + newText + "]"},
        {StatLogFileName, StatLogPlayerColumn, oldPadded, newPadded},
        {HiScoreFileName, 39, oldPadded, newPadded},
        {SeriesHiScoreFileName, 39, oldPadded, newPadded},
    };
    bool ok = true;
    for (const ColumnRename& rename : renames) {
        const std::string path = ResolveFileInFolder(folder, rename.file);
        if (!FileExists(path)) continue;
        if (!ReplaceColumnTextInFile(path, rename.column, rename.from, progress, rename.to))
            ok = false;
    }
    return RenameProgressFile(folder, oldText, newText) && ok;
}

} // namespace kel
