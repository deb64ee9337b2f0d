#include "stats/hi_scores.h"

#include "core/cfg_record.h"
#include "core/clock_service.h"
#include "core/data_folder.h"
#include "core/file_writes.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/player_name_rule.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/text_lines.h"
#include "core/wide_text.h"
#include "stats/hi_score_ui.h"
#include "stats/overall_score.h"
#include "stats/series.h"
#include "stats/stat_files.h"
#include "stats/stat_records.h"

#include <QFile>

#include <algorithm>
#include <set>

namespace kel {

namespace {

// The game-definition rows that size the placeholder table.
constexpr int MaxScoreRow = RuleFullScore;
constexpr int CardCountRow = RuleCardCount;

// Columns of an entry (1-based) and their widths.
constexpr int ScoreColumn = 1;
constexpr int TimeColumn = 8;
constexpr int PlayerColumn = 33;
constexpr int PlayerWidth = 30;
constexpr int FieldWidth = 6;
// What an empty entry ranks as.
constexpr int EmptyScore = -999999;
constexpr int EmptyTime = 999999;
// The widest values a six-character field holds.
constexpr int MaxField = 999999;
constexpr int MinField = -99999;

// The old key lines that the upgrade widens: key, "=" and an 83-character record.
constexpr int OldHiScoreLineLength = 89;

// The people of a new table, there to be beaten; the "* " marks them as nobody's.
constexpr const char* PlaceholderNames[HiScoreTableSize] = {
    "Alma",  "Bruno", "Clara", "Dario", "Elena", "Fabio", "Greta", "Hugo",   "Irene", "Jonas",
    "Katia", "Leo",   "Marta", "Nico",  "Olga",  "Paolo", "Rita",  "Sandro", "Tina",  "Ugo"};

// The field at column (1-based) of an entry, as far as the entry reaches.
std::string FieldAt(const std::string& value, int column, int width) {
    if (value.size() < std::size_t(column)) return std::string();
    return value.substr(std::size_t(column - 1), std::size_t(width));
}

// Leading blanks, an optional sign and digits up to the end: anything else is not a number.
bool ParseField(const std::string& text, int& number) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    if (at == text.size()) return false;
    long long value = 0;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
        if (value > 99999999) return false;
    }
    number = int(negative ? -value : value);
    return true;
}

std::string DateText(const QDate& date) {
    return FromQ(date.toString(QStringLiteral("yyyyMMdd")));
}

std::string TimeText(const QTime& time) {
    const std::string separator(1, TimeSeparator());
    return FromQ(time.toString(QStringLiteral("hh"))) + separator +
           FromQ(time.toString(QStringLiteral("mm"))) + separator +
           FromQ(time.toString(QStringLiteral("ss")));
}

// An 83-character record from its fields.
std::string MakeRecord(int score, int seconds, const QDate& date, const QTime& time,
                       const std::string& player, const std::string& dealColumn, bool won) {
    // A value wider than its field would be written as asterisks and read back as no
    // number at all; the field's widest value is the truthful one.
    score = std::clamp(score, MinField, MaxField);
    seconds = std::clamp(seconds, 0, MaxField);
    return IntToStrZero(score, FieldWidth) + " " + IntToStrZero(seconds, FieldWidth) + " " +
           PadRight(DateText(date), 8) + " " + PadRight(TimeText(time), 8) + " " +
           PadRight(player, PlayerWidth) + " " + PadRight(dealColumn, 15) + " " +
           (won ? "Won " : "Lost");
}

// Every value of a written table is 83 characters, a blank and "x".
std::string NormalisedValue(const std::string& value) {
    return PadRight(value, HiScoreRecordLength) + " x";
}

LineList TableKeys(const std::string& scoringSystem) {
    LineList keys;
    for (int rank = 1; rank <= HiScoreTableSize; ++rank)
        keys.push_back(HiScoreKey(scoringSystem, rank));
    return keys;
}

// A file that is missing gets its header first, so that no table is written into a
// file without one.
void EnsureHiScoreFile(bool gameTable) {
    const std::string path = HiScoreFilePath(gameTable);
    if (FileExists(path)) return;
    WriteFileSafely(path, StatFileHeader);
}

// The 20 values of a table as stored (missing keys: empty).
void ReadTable(bool gameTable, const std::string& section, const std::string& scoringSystem,
               LineList& values) {
    const LineList keys = TableKeys(scoringSystem);
    ReadIniSectionValues(HiScoreFilePath(gameTable), section, keys, values, LineList(keys.size()));
}

// Writes one system's table into its section. A section may hold the tables of other
// scoring systems: they are written back with it, never overwritten by this one.
bool WriteTable(bool gameTable, const std::string& section, const std::string& scoringSystem,
                const LineList& values) {
    const std::string path = HiScoreFilePath(gameTable);
    EnsureHiScoreFile(gameTable);
    LineList keys = TableKeys(scoringSystem);
    LineList lines;
    for (const std::string& value : values)
        lines.push_back(NormalisedValue(value));
    lines.resize(keys.size(), EmptyHiScoreValue());
    LineList stored;
    ReadIniKeys(path, section, stored);
    const std::string ownPrefix = scoringSystem + "-";
    for (const std::string& key : stored) {
        if (key.empty() || key.compare(0, ownPrefix.size(), ownPrefix) == 0) continue;
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        std::string value;
        if (!ReadIniValue(path, section, std::string(), key, value)) continue;
        keys.push_back(key);
        lines.push_back(value);
    }
    return ReplaceIniSection(path, section, keys, lines);
}

// The score and time an entry ranks by; a field that is not a number takes the value
// of the entry above it (carried in score and time).
void RankValues(const std::string& value, int& score, int& time) {
    if (IsEmptyHiScore(value)) {
        score = EmptyScore;
        time = EmptyTime;
        return;
    }
    int parsed = 0;
    if (ParseField(FieldAt(value, ScoreColumn, FieldWidth), parsed)) score = parsed;
    if (ParseField(FieldAt(value, TimeColumn, FieldWidth), parsed)) time = parsed;
}

// The entry's player name, trailing blanks removed.
std::string PlayerOf(const std::string& value) {
    return TrimRightSpaces(FieldAt(value, PlayerColumn, PlayerWidth));
}

bool ScoresCleared() {
    std::string cleared;
    ReadIniValue(HiScoreFilePath(true), HiScoreClearSection, "N", HiScoreClearKey, cleared);
    return cleared == "Y";
}

QDateTime NowForPlaceholders() {
    return Clock().Now();
}

// Writes the whole text over the file in one rename; false after telling the player.
bool ReplaceWholeFile(const std::string& path, const std::string& text) {
    return WriteFileSafely(path, text);
}

void UpgradeOldPreference(const char* key) {
    if (ReadPreference(prefsection::Preference, key, std::string()) != "S") return;
    if (FindMirroredPreference(key))
        WriteMirroredPreference(key, "Y");
    else
        WritePreference(prefsection::Preference, key, "Y");
}

} // namespace

std::string HiScoreFilePath(bool gameTable) {
    return ResolveDataFile(gameTable ? HiScoreFileName : SeriesHiScoreFileName);
}

std::string HiScoreSectionName(int number) {
    return IntToStrZero(number, 4);
}

std::string HiScoreKey(const std::string& scoringSystem, int rank) {
    return scoringSystem + "-" + IntToStrZero(rank, 2);
}

std::string EmptyHiScoreValue() {
    return Spaces(HiScoreValueLength - 1) + "x";
}

std::string HiScoreValue(int score, int seconds, const QDate& date, const QTime& time,
                         const std::string& player, const std::string& dealColumn, bool won) {
    return NormalisedValue(MakeRecord(score, seconds, date, time, player, dealColumn, won));
}

bool IsEmptyHiScore(const std::string& value) {
    return TrimRightSpaces(value.substr(0, std::min<std::size_t>(value.size(), FieldWidth)))
        .empty();
}

bool ReadHiScores(bool gameTable, int number, const std::string& scoringSystem, LineList& values) {
    const std::string section = HiScoreSectionName(number);
    ReadTable(gameTable, section, scoringSystem, values);
    if (!gameTable) {
        BuildDefaultSeriesHiScores(values.empty() ? std::string() : values[0], values, number);
        return true;
    }
    const LineList stored = values;
    CreateDefaultHiScores(values.empty() ? std::string() : values[0], values, number);
    if (MainGame.StatisticsDisabled == 0) {
        // A complete, well-formed section is left alone; anything missing, short or
        // garbled is written back whole.
        bool complete = values.size() == stored.size();
        for (std::size_t i = 0; complete && i < values.size(); ++i)
            complete = values[i] == stored[i] && values[i] == NormalisedValue(values[i]);
        if (!complete) WriteTable(true, section, scoringSystem, values);
    }
    return true;
}

bool CreateDefaultHiScores(const std::string& firstValue, LineList& values, int gameNumber) {
    if (!GameCountsForRecords() || !IsEmptyHiScore(firstValue) || ScoresCleared()) return false;
    int game = gameNumber;
    if (game >= gamesdat::kFirstCustomGameNumber) {
        int baseGame = -1;
        std::string ruleLine;
        // A custom game without its record has no base game to size the table by.
        if (!MainGame.FindCustomGame(game, baseGame, ruleLine) || baseGame < 0) return false;
        game = baseGame;
    }
    if (game < 0) return false;
    const std::vector<int> rows = ReadGameRuleRows(game, {CardCountRow, MaxScoreRow});
    int cardCount = rows.size() > 0 ? rows[0] : 0;
    const int maxScore = rows.size() > 1 ? rows[1] : -1;
    int top = 52;
    if (maxScore != -1) {
        cardCount = 52;
        if (maxScore < 92) top = maxScore / 2;
    }
    // A game the catalogue cannot size gets no made-up table.
    if (cardCount <= 0) return false;
    int step = cardCount == 52 ? -3 : -6;
    if (top < 30) step = -2;

    const QDateTime now = NowForPlaceholders();
    values.assign(HiScoreTableSize, std::string());
    int score = cardCount * top / 52;
    for (int i = 0; i < HiScoreTableSize; ++i) {
        if (i > 0) score += i < 13 ? step : step + 1;
        score = std::max(score, 1);
        values[std::size_t(i)] = NormalisedValue(
            MakeRecord(score, score * 5, now.date(), now.time(),
                       std::string("* ") + PlaceholderNames[i], "000000000000000", true));
    }
    return true;
}

int EnterHiScore(bool gameTable, int number, const std::string& player,
                 const std::string& scoringSystem, int score, int elapsedSeconds, const QDate& date,
                 const QTime& time, bool seriesWon, bool seriesAllGames, bool* overallWritten) {
    if (overallWritten) *overallWritten = true;
    EnsureHiScoreFile(gameTable);
    if (!GameCountsForRecords()) return -1;
    // The name goes into a fixed column of the table's lines: a name the records refuse
    // could break them.
    if (!AcceptPlayerName(player)) return -1;
    const std::string section = HiScoreSectionName(number);
    LineList values;
    ReadTable(gameTable, section, scoringSystem, values);

    const std::string record =
        gameTable ? MakeRecord(score, elapsedSeconds, date, time, player, GetCfg(CfgDealNumber),
                               GetStateFlag(GameWonFlag) != 0)
                  : MakeRecord(score, elapsedSeconds, date, time, player,
                               seriesAllGames ? "Y" : "N", seriesWon);

    bool placeholders = false;
    if (gameTable) {
        placeholders = CreateDefaultHiScores(values[0], values, number);
    } else {
        const LineList before = values;
        BuildDefaultSeriesHiScores(values.empty() ? std::string() : values[0], values, number);
        placeholders = values != before;
    }
    values.resize(HiScoreTableSize);

    // Ranked by the fields as stored, so a result compares with what the player sees.
    int rank = -1;
    int aboveScore = 0;
    int aboveTime = 0;
    const int newScore = std::clamp(score, MinField, MaxField);
    const int newTime = std::clamp(elapsedSeconds, 0, MaxField);
    for (int i = 0; i < HiScoreTableSize; ++i) {
        int entryScore = aboveScore;
        int entryTime = aboveTime;
        RankValues(values[std::size_t(i)], entryScore, entryTime);
        if (entryScore < newScore || (entryScore == newScore && entryTime > newTime)) {
            rank = i;
            break;
        }
        aboveScore = entryScore;
        aboveTime = entryTime;
    }
    if (rank >= 0) {
        values.insert(values.begin() + rank, record);
        values.resize(HiScoreTableSize);
    }
    if ((rank >= 0 || placeholders) && !WriteTable(gameTable, section, scoringSystem, values)) {
        // A rank that is not in the file is not congratulated.
        rank = HiScoreNotWritten;
    }

    if (gameTable) {
        const bool written = UpdateOverallGameScore(number, player, score, elapsedSeconds, false);
        if (overallWritten) *overallWritten = written;
    }

    if (rank >= 0 && GetCfg(CfgConfirmEnterHiScores) != "N") {
        if (gameTable) {
            ShowHiScoresForm(false, rank,
                             "Congratulations! Your score has made the \"" +
                                 TrimRightSpaces(TrimLeftSpaces(GetCfg(CfgGameName))) +
                                 "\" Hi-Scores list!",
                             number);
        } else {
            const std::string name = GetSeriesName(number);
            ShowSeriesHiScores(false, rank,
                               "Your score has made the \"" +
                                   TrimRightSpaces(TrimLeftSpaces(name)) +
                                   "\" Series Hi-Scores list!",
                               number);
        }
    }
    return rank;
}

bool ClearGameHiScores(int gameNumber, const std::string& scoringSystem) {
    WriteTable(true, HiScoreSectionName(gameNumber), scoringSystem,
               LineList(HiScoreTableSize, EmptyHiScoreValue()));
    return true;
}

void ClearGameHiScoresOfEverySystem(int gameNumber) {
    const std::string section = HiScoreSectionName(gameNumber);
    LineList keys;
    ReadIniKeys(HiScoreFilePath(true), section, keys);
    // A table's keys are "SS-RR": the system's code, "-" and the rank.
    std::set<std::string> systems;
    for (const std::string& key : keys)
        if (key.size() == 5 && key[2] == '-') systems.insert(key.substr(0, 2));
    const std::string current = TrimRightSpaces(GetCfg(CfgScoringSystem));
    if (!current.empty()) systems.insert(current);
    for (const std::string& system : systems)
        ClearGameHiScores(gameNumber, system);
}

void DeletePlayerHiScores(const std::string& gameNumber, const std::string& player,
                          const std::string& scoringSystem, bool allPlayers) {
    int game = 0;
    if (gameNumber.size() != 4 || !IsDigitsOnly(gameNumber) || !ParseField(gameNumber, game))
        return;
    if (!allPlayers && player.empty()) return;
    EnsureHiScoreFile(true);
    LineList values;
    ReadTable(true, gameNumber, scoringSystem, values);
    bool named = false;
    for (const std::string& value : values)
        named = named || !PlayerOf(value).empty();
    int deleted = 0;
    for (std::size_t i = 0; i < values.size();) {
        const std::string name = PlayerOf(values[i]);
        if (!allPlayers && name != player) {
            ++i;
            continue;
        }
        if (!name.empty()) ResetOverallGameScore(game, name);
        values.erase(values.begin() + std::ptrdiff_t(i));
        ++deleted;
    }
    if (!named || deleted == 0) return;
    values.resize(HiScoreTableSize, EmptyHiScoreValue());
    WriteTable(true, gameNumber, scoringSystem, values);
}

void UpgradeHiScoreFile() {
    const std::string path = HiScoreFilePath(true);
    if (!FileExists(path)) return;
    std::string version;
    ReadIniValue(path, HiScoreVersionSection, "0000", HiScoreVersionKey, version);
    if (version < HiScoreVersion) {
        QFile old(ToQ(path));
        if (!old.open(QIODevice::ReadOnly)) throw FileOpenError(path);
        std::string text = std::string("[") + HiScoreVersionSection + "]\r\n" + HiScoreVersionKey +
                           "=" + HiScoreVersion + "\r\n\r\n";
        TextLineReader lines(old);
        for (std::string line; lines.Next(line);) {
            if (line.rfind("[Version]", 0) == 0 || line.rfind("Version=", 0) == 0) continue;
            if (!line.empty() && line[0] == '0') line = PadRight(line, OldHiScoreLineLength) + " x";
            text += line + "\r\n";
        }
        old.close();
        if (!ReplaceWholeFile(path, text)) return;
    }
    UpgradeOldPreference(pref::CardsAnimate);
    UpgradeOldPreference(pref::ConfirmQuit);
}

void DisableEnterHiScoreDialog() {
    const std::string text = std::string("The enter Hi-Scores dialog box will not open again.") +
                             "\r" + "If you want, you can change this option in the " +
                             "\"Customize\"" + " dialog box.";
    if (!HiScoreDialogs().ConfirmOkCancel(text)) return;
    WritePreference(prefsection::Preference, pref::ConfirmEnterHiScores, "N");
    SetCfg(CfgConfirmEnterHiScores, "N");
}

} // namespace kel
