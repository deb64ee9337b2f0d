#include "stats/single_game_values.h"

#include "core/data_folder.h"
#include "core/games_dat_format.h"
#include "core/ini_engine.h"
#include "core/message_boxes.h"
#include "core/record_service.h"
#include "core/scramble.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "stats/stat_cipher.h"
#include "stats/stat_files.h"

#include <algorithm>

namespace kel {

namespace {

constexpr int FirstCustomGame = gamesdat::kFirstCustomGameNumber;
constexpr int MaxCount = 999999;

std::string StorePath() {
    return ResolveDataFile(SingleGameValuesFileName);
}

std::string Key(const char* prefix, int gameNumber) {
    return prefix + IntToStrZero(gameNumber, 4);
}

// A count among fillers, then the check of the key and those ten characters: a value
// copied to another game's key fails it.
std::string CountPlain(const std::string& key, int count, int firstPair) {
    const std::string plain = PairsAmongFillers(std::min(count, MaxCount), firstPair);
    return plain + IntToStrZero(StringChecksum(key + plain), 6);
}

// A count (mode 1 won, mode 2 lost) and its check; false when either is no number or
// the check fails.
bool ReadCount(const std::string& key, const std::string& plain, int mode, long long& count) {
    long long check = 0;
    count = 0;
    if (!ParseStatDigits(PickChars(plain, mode), count) || plain.size() < 16 ||
        !ParseStatDigits(plain.substr(10, 6), check))
        return false;
    if (count == 0 && check == 0) return true;
    return StringChecksum(key + plain.substr(0, 10)) == check;
}

// The deciphered values of a game and whether they pass their checks.
struct StoredCounts {
    std::string PlainWon;
    std::string PlainLost;
    long long Won = 0;
    long long Lost = 0;
    bool Valid = false;
    // Whether the store holds either key of the game.
    bool Stored = false;
};

StoredCounts ReadStored(int gameNumber, const std::string& player) {
    LineList keys;
    LineList values;
    ReadStatSection(StorePath(), player, keys, values);
    StoredCounts counts;
    const std::string wonKey = Key("GW-", gameNumber);
    const std::string lostKey = Key("GL-", gameNumber);
    counts.Stored = std::find(keys.begin(), keys.end(), wonKey) != keys.end() ||
                    std::find(keys.begin(), keys.end(), lostKey) != keys.end();
    counts.PlainWon = DecipherStatValue(StatSectionValue(keys, values, wonKey, MissingStatValue()));
    counts.PlainLost =
        DecipherStatValue(StatSectionValue(keys, values, lostKey, MissingStatValue()));
    counts.Valid = ReadCount(wonKey, counts.PlainWon, 1, counts.Won) &&
                   ReadCount(lostKey, counts.PlainLost, 2, counts.Lost);
    return counts;
}

} // namespace

std::string SingleGameWonPlain(int gameNumber, int won) {
    return CountPlain(Key("GW-", gameNumber), won, 2);
}

std::string SingleGameLostPlain(int gameNumber, int lost) {
    return CountPlain(Key("GL-", gameNumber), lost, 3);
}

bool UpdateSingleGameValues(int gameNumber, const std::string& player, bool won, bool reset) {
    if (gameNumber < 0 || gameNumber >= FirstCustomGame) return true;
    if (!reset && !GameCountsForSingleGameValues(gameNumber)) return true;
    if (TrimRightSpaces(player).empty()) return true;
    const std::string path = StorePath();
    if (!FileExists(path)) {
        // Nothing stored reads as zeros already: clearing has nothing to write.
        if (reset) return true;
        CreateEmptyFile(path);
    }
    const StoredCounts stored = ReadStored(gameNumber, player);
    if (!stored.Valid) {
        ResetInternetSingleGameValues();
        return true;
    }
    if (reset && !stored.Stored) return true;
    long long wonCount = stored.Won;
    long long lostCount = stored.Lost;
    if (reset) {
        wonCount = 0;
        lostCount = 0;
    } else if (won) {
        ++wonCount;
    } else {
        ++lostCount;
    }
    // Both keys in one write, so a result is never half counted.
    return WriteStatSectionValues(
        path, player,
        {{Key("GW-", gameNumber), EncipherStatValue(SingleGameWonPlain(
                                      gameNumber, int(std::min<long long>(wonCount, MaxCount))))},
         {Key("GL-", gameNumber),
          EncipherStatValue(
              SingleGameLostPlain(gameNumber, int(std::min<long long>(lostCount, MaxCount))))}});
}

SingleGameValues ReadSingleGameValues(int gameNumber, const std::string& player) {
    SingleGameValues values;
    if (gameNumber < 0 || gameNumber >= FirstCustomGame) return values;
    const StoredCounts stored = ReadStored(gameNumber, player);
    values.PlainWon = stored.PlainWon;
    values.PlainLost = stored.PlainLost;
    if (!stored.Valid) {
        ResetInternetSingleGameValues();
        return values;
    }
    values.Won = int(stored.Won);
    values.Lost = int(stored.Lost);
    return values;
}

std::string BuildSingleGameScore(int gameNumber, const SingleGameValues& values) {
    long long check = 0;
    if (values.PlainWon.size() < 16 || values.PlainLost.size() < 16 ||
        !ParseStatDigits(values.PlainWon.substr(10, 6), check) ||
        !ParseStatDigits(values.PlainLost.substr(10, 6), check)) {
        ResetInternetSingleGameValues();
        return std::string();
    }
    const std::string g = IntToStrZero(std::clamp(gameNumber, 0, 9999), 4);
    std::string code;
    code += '0';
    code += g[3];
    code += '1';
    code += StatRandomDigit(2);
    code += "10";
    code += StatRandomDigit(9);
    code += '0';
    code += StatRandomDigit(9);
    code += '3';
    code += StatRandomDigit(5);
    code += g[0];
    code += StatRandomDigit(9);
    code += g.substr(1, 2);
    code += StatRandomDigit(3);
    code += g[3];
    code += StatRandomDigit(9);
    code += values.PlainWon.substr(0, 10);
    code += values.PlainLost.substr(0, 10);
    code += IntToStrZero(StringChecksum(code), 8);
    return EncipherStatValue(code);
}

bool ResetInternetSingleGameValues() {
    DeleteFileQuiet(StorePath());
    ShowInfo(CorruptSingleGameValuesText);
    Shell().UpdateAllWindows();
    const HourglassGuard hourglass;
    BusyWait(2000);
    return true;
}

} // namespace kel
