#include "stats/overall_score.h"

#include "core/data_folder.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/scramble.h"
#include "core/shell_service.h"
#include "core/wide_text.h"
#include "stats/overall_score_dialogs.h"
#include "stats/stat_cipher.h"
#include "stats/stat_files.h"

#include <QFile>

#include <algorithm>
#include <cctype>

namespace kel {

namespace {

OverallChangeNotice changeNotice = nullptr;

constexpr int FirstCustomGame = gamesdat::kFirstCustomGameNumber;
constexpr long long MaxTotal = 999999999999LL;
constexpr int MaxGameValue = 999999;
constexpr int MaxScoreRow = RuleFullScore;
constexpr int CardCountRow = RuleCardCount;

std::string StorePath() {
    return ResolveDataFile(OverallScoreFileName);
}

std::string GameKey(const char* prefix, int gameNumber) {
    return prefix + IntToStrZero(gameNumber, 4);
}

// A game's value among fillers, then the check of those ten characters.
std::string GameValuePlain(int value, int firstPair) {
    const std::string plain = PairsAmongFillers(std::min(value, MaxGameValue), firstPair);
    return plain + IntToStrZero(StringChecksum(plain), 6);
}

// A total's 12 digits, each followed by a filler, between lead and tail fillers.
std::string TotalPlain(long long total, int lead, int tail) {
    const std::string digits = IntToStrZero(std::clamp(total, 0LL, MaxTotal), 12);
    std::string plain;
    for (int i = 0; i < lead; ++i)
        plain += FillerDigit();
    for (char digit : digits) {
        plain += digit;
        plain += FillerDigit();
    }
    for (int i = 0; i < tail; ++i)
        plain += FillerDigit();
    return plain;
}

// The checked totals of a section, deciphered.
struct Totals {
    std::string PlainT01;
    std::string PlainT02;
    long long Score = 0;
    long long Time = 0;
};

bool ReadTotals(const LineList& keys, const LineList& values, Totals& totals) {
    totals.PlainT01 = DecipherStatValue(StatSectionValue(keys, values, "T01", MissingStatValue()));
    totals.PlainT02 = DecipherStatValue(StatSectionValue(keys, values, "T02", MissingStatValue()));
    const std::string plainT03 =
        DecipherStatValue(StatSectionValue(keys, values, "T03", MissingStatCheckValue()));
    long long check = 0;
    if (!ParseStatDigits(PickChars(totals.PlainT01, 3), totals.Score) ||
        !ParseStatDigits(PickChars(totals.PlainT02, 4), totals.Time) || plainT03.size() < 12 ||
        !ParseStatDigits(plainT03.substr(4, 8), check))
        return false;
    if (check == 0 && totals.Score == 0 && totals.Time == 0) return true;
    return StringChecksum(StatCipherTag + totals.PlainT01 + totals.PlainT02) == check;
}

// A game's score (mode 1) or time (mode 2) value, checked.
bool ReadGameValue(const LineList& keys, const LineList& values, const std::string& key, int mode,
                   long long& value) {
    const std::string plain =
        DecipherStatValue(StatSectionValue(keys, values, key, MissingStatValue()));
    long long check = 0;
    if (!ParseStatDigits(PickChars(plain, mode), value) || plain.size() < 16 ||
        !ParseStatDigits(plain.substr(10, 6), check))
        return false;
    if (value == 0 && check == 0) return true;
    return StringChecksum(plain.substr(0, 10)) == check;
}

bool StoreCarriesVersion() {
    QFile file(ToQtText(StorePath()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.readAll().contains(QByteArray(OverallVersionKey) + "=" + OverallVersion);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void DefaultChangeNotice(const std::string& player, long long storedTotal, long long sum) {
    ShowOverallChangeData(player, storedTotal, sum);
}

} // namespace

std::string OverallTotalScorePlain(long long totalScore) {
    return TotalPlain(totalScore, 2, 2);
}

std::string OverallTotalTimePlain(long long totalTime) {
    return TotalPlain(totalTime, 1, 3);
}

std::string OverallTotalsCheckPlain(const std::string& plainT01, const std::string& plainT02) {
    return StatCipherTag + IntToStrZero(StringChecksum(StatCipherTag + plainT01 + plainT02), 8);
}

std::string OverallGameScorePlain(int score) {
    return GameValuePlain(score, 2);
}

std::string OverallGameTimePlain(int seconds) {
    return GameValuePlain(seconds, 3);
}

OverallTotalsCode EncodeOverallTotals(long long totalScore, long long totalTime) {
    const std::string t01 = OverallTotalScorePlain(totalScore);
    const std::string t02 = OverallTotalTimePlain(totalTime);
    return {EncipherStatValue(t01), EncipherStatValue(t02),
            EncipherStatValue(OverallTotalsCheckPlain(t01, t02))};
}

std::string OverallPublishedCode(long long totalScore, long long totalTime) {
    const OverallTotalsCode code = EncodeOverallTotals(totalScore, totalTime);
    return code.T01.substr(0, 28) + code.T02.substr(0, 28) + code.T03.substr(0, 12);
}

bool UpdateOverallGameScore(int gameNumber, const std::string& player, int score,
                            int elapsedSeconds, bool forced) {
    if (gameNumber < 0 || gameNumber >= FirstCustomGame || score < 0) return true;
    // Clearing a player's hi-scores must take the game out of the overall score too,
    // whoever moved the cards of the game now on the table.
    if (!forced && !GameCountsForRecords()) return true;
    if (TrimRightSpaces(player).empty()) return true;
    EnsureStatFiles();
    const std::string path = StorePath();
    LineList keys;
    LineList values;
    ReadStatSection(path, player, keys, values);
    Totals totals;
    long long storedScore = 0;
    long long storedTime = 0;
    const std::string scoreKey = GameKey("GS-", gameNumber);
    const std::string timeKey = GameKey("GT-", gameNumber);
    if (!ReadTotals(keys, values, totals) ||
        !ReadGameValue(keys, values, scoreKey, 1, storedScore) ||
        !ReadGameValue(keys, values, timeKey, 2, storedTime)) {
        ResetCorruptOverallScores();
        return true;
    }
    score = std::min(score, MaxGameValue);
    elapsedSeconds = std::clamp(elapsedSeconds, 0, MaxGameValue);
    const bool better =
        score > 0 && (storedScore < score || (storedScore == score && storedTime > elapsedSeconds));
    if (!forced && !better) return true;
    const long long newScore = std::clamp(totals.Score - storedScore + score, 0LL, MaxTotal);
    const long long newTime = std::clamp(totals.Time - storedTime + elapsedSeconds, 0LL, MaxTotal);
    const OverallTotalsCode code = EncodeOverallTotals(newScore, newTime);
    // All five keys in one write: totals and game values never disagree in the file.
    return WriteStatSectionValues(
        path, player,
        {{"T01", code.T01},
         {"T02", code.T02},
         {"T03", code.T03},
         {scoreKey, EncipherStatValue(OverallGameScorePlain(score))},
         {timeKey, EncipherStatValue(OverallGameTimePlain(elapsedSeconds))}});
}

void ResetOverallGameScore(int gameNumber, const std::string& player) {
    const std::string path = StorePath();
    if (!FileExists(path)) return;
    LineList sections;
    ReadIniSectionNames(path, sections);
    const std::string wanted = Lower(player);
    for (const std::string& section : sections) {
        if (Lower(section) != wanted) continue;
        UpdateOverallGameScore(gameNumber, section, 0, 0, true);
        return;
    }
}

bool ReadOverallScores(std::vector<OverallPlayer>& players) {
    players.clear();
    const std::string path = StorePath();
    if (!FileExists(path)) return false;
    LineList sections;
    ReadIniSectionNames(path, sections);
    std::vector<OverallPlayer> read;
    for (const std::string& section : sections) {
        LineList keys;
        LineList values;
        ReadStatSection(path, section, keys, values);
        Totals totals;
        if (!ReadTotals(keys, values, totals)) {
            ResetCorruptOverallScores();
            return true;
        }
        OverallPlayer player;
        player.Name = section;
        player.Score = totals.Score;
        player.Time = totals.Time;
        read.push_back(player);
    }
    for (OverallPlayer& player : read) {
        OverallGameValues games;
        if (!ReadOverallGameValues(player.Name, games)) {
            players.clear();
            return true;
        }
        if ((games.TotalScore != player.Score || games.TotalTime != player.Time) &&
            !StoreCarriesVersion()) {
            (changeNotice ? changeNotice : &DefaultChangeNotice)(player.Name, player.Score,
                                                                 games.TotalScore);
            WriteIniValue(path, StatVersionSection, OverallVersionKey, OverallVersion);
        }
        player.Score = games.TotalScore;
        player.Time = games.TotalTime;
        player.Code = OverallPublishedCode(player.Score, player.Time);
        // Best first; a player equal in both goes after the ones already placed.
        auto at = players.begin();
        while (at != players.end() &&
               (at->Score > player.Score || (at->Score == player.Score && at->Time <= player.Time)))
            ++at;
        players.insert(at, player);
    }
    return true;
}

bool ReadOverallGameValues(const std::string& player, OverallGameValues& values) {
    values = OverallGameValues();
    LineList keys;
    LineList stored;
    ReadStatSection(StorePath(), player, keys, stored);
    LineList rulePairs;
    ListGameRulePairs(MaxScoreRow, CardCountRow, rulePairs);
    const LineList& games = MainGame.GameList;
    LineList lines;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const std::string& line = games[i];
        int number = -1;
        if (line.size() < std::size_t(gamesdat::kCatalogueLineWidth) ||
            !gamesdat::ParseFieldInt(
                line.substr(gamesdat::kGameNumberCol - 1, gamesdat::kGameNumberWidth), number))
            continue;
        long long score = 0;
        long long time = 0;
        if (!ReadGameValue(keys, stored, GameKey("GS-", number), 1, score) ||
            !ReadGameValue(keys, stored, GameKey("GT-", number), 2, time)) {
            ResetCorruptOverallScores();
            return false;
        }
        const std::string name =
            PadRight(line.substr(gamesdat::kGameNameCol - 1, gamesdat::kGameNameWidth), 50);
        const std::string pair =
            i < rulePairs.size() ? PadRight(rulePairs[i], 20) : std::string(20, ' ');
        lines.push_back(name + IntToStrZero(score, 6) + IntToStrZero(time, 6) + pair);
        values.TotalScore += score;
        values.TotalTime += time;
    }
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return Lower(a.substr(0, 50)) < Lower(b.substr(0, 50));
    });
    values.Lines = lines;
    return true;
}

bool ResetCorruptOverallScores() {
    DeleteFileQuiet(StorePath());
    ShowInfo(CorruptOverallScoresText);
    Shell().UpdateAllWindows();
    const HourglassGuard hourglass;
    BusyWait(2000);
    return true;
}

void SetOverallChangeNotice(OverallChangeNotice notice) {
    changeNotice = notice;
}

} // namespace kel
