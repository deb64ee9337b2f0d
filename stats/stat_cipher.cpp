#include "stats/stat_cipher.h"
#include "stats/series_widgets.h"

#include "core/ini_engine.h"
#include "core/random_service.h"
#include "core/scramble.h"
#include "core/text_lines.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

namespace kel {

namespace {

// The fillers only hide the digits; they need no reproducible stream, and drawing them
// from the deals' generator would shift the deals a test or a replay expects.
class SystemRandom final : public RandomService {
public:
    int Random(int range) override {
        return range <= 1 ? 0 : int(QRandomGenerator::global()->bounded(range));
    }
};

SystemRandom systemRandom;
RandomService* cipherRandom = &systemRandom;

} // namespace

std::string EncipherStatValue(const std::string& plain) {
    return AddKeyEncode(plain, StatCipherKey);
}

std::string DecipherStatValue(const std::string& stored) {
    return SubKeyDecode(stored, StatCipherKey);
}

std::string MissingStatValue() {
    return EncipherStatValue(std::string(30, '0'));
}

std::string MissingStatCheckValue() {
    return EncipherStatValue(StatCipherTag + std::string(30, '0'));
}

char StatRandomDigit(int range) {
    const int digit = range <= 1 ? 0 : cipherRandom->Random(range);
    return char('0' + std::clamp(digit, 0, 9));
}

void SetStatCipherRandom(RandomService* service) {
    cipherRandom = service ? service : &systemRandom;
}

std::string PairsAmongFillers(int value, int firstPair) {
    const std::string digits = IntToStrZero(std::clamp(value, 0, 999999), 6);
    std::string plain(10, '0');
    for (char& c : plain)
        c = FillerDigit();
    for (int pair = 0; pair < 3; ++pair) {
        plain[std::size_t(firstPair - 1 + 3 * pair)] = digits[std::size_t(2 * pair)];
        plain[std::size_t(firstPair + 3 * pair)] = digits[std::size_t(2 * pair + 1)];
    }
    return plain;
}

bool ParseStatDigits(const std::string& text, long long& value) {
    if (text.empty() || text.size() > 18 || !IsDigitsOnly(text)) return false;
    value = std::stoll(text);
    return true;
}

bool ReadStatSection(const std::string& path, const std::string& section, LineList& keys,
                     LineList& values) {
    keys.clear();
    values.clear();
    if (!FileExists(path)) return false;
    QFile file(Latin1Text(path));
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(path);
    const std::string header = "[" + section + "]";
    bool inside = false;
    bool found = false;
    TextLineReader lines(file);
    for (std::string line; lines.Next(line);) {
        if (!inside) {
            inside = line == header;
            found = found || inside;
            continue;
        }
        if (!line.empty() && line[0] == '[') break;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        keys.push_back(TrimRightSpaces(line.substr(0, eq)));
        values.push_back(TrimRightSpaces(TrimLeftSpaces(line.substr(eq + 1))));
    }
    return found;
}

std::string StatSectionValue(const LineList& keys, const LineList& values, const std::string& key,
                             const std::string& fallback) {
    // The first line of a key counts, as the INI engine reads it.
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return fallback;
    const std::size_t at = std::size_t(it - keys.begin());
    return at < values.size() ? values[at] : fallback;
}

bool WriteStatSectionValues(const std::string& path, const std::string& section,
                            const std::vector<std::pair<std::string, std::string>>& updates) {
    LineList keys;
    LineList values;
    const bool exists = ReadStatSection(path, section, keys, values);
    // A key written twice by a damaged file keeps only its first line.
    LineList uniqueKeys;
    LineList uniqueValues;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].empty() ||
            std::find(uniqueKeys.begin(), uniqueKeys.end(), keys[i]) != uniqueKeys.end())
            continue;
        uniqueKeys.push_back(keys[i]);
        uniqueValues.push_back(values[i]);
    }
    LineList newKeys;
    LineList newValues;
    for (const auto& [key, value] : updates) {
        const auto it = std::find(uniqueKeys.begin(), uniqueKeys.end(), key);
        if (it != uniqueKeys.end()) {
            uniqueValues[std::size_t(it - uniqueKeys.begin())] = value;
        } else {
            newKeys.push_back(key);
            newValues.push_back(value);
        }
    }
    if (!exists) return AppendIniSection(path, section, newKeys, newValues);
    uniqueKeys.insert(uniqueKeys.end(), newKeys.begin(), newKeys.end());
    uniqueValues.insert(uniqueValues.end(), newValues.begin(), newValues.end());
    return RewriteIniSection(path, section, uniqueKeys, uniqueValues);
}

} // namespace kel
