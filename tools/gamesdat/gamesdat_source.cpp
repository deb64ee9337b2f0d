#include "tools/gamesdat/gamesdat_source.h"

#include "core/chance_bands.h"
#include "core/games_dat_format.h"
#include "core/text_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace kel::gamesdat {

namespace {

std::string Trim(const std::string& s) {
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r'))
        --b;
    return s.substr(a, b - a);
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ParseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == ',' || c == '\r') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// Parses "3", "-1..13", "52,104" into ranges.
bool ParseRanges(const std::string& text, std::vector<std::pair<int, int>>& ranges) {
    ranges.clear();
    std::stringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        item = Trim(item);
        const std::size_t dots = item.find("..");
        int low = 0;
        int high = 0;
        if (dots == std::string::npos) {
            if (!ParseInt(item, low)) return false;
            high = low;
        } else if (!ParseInt(item.substr(0, dots), low) || !ParseInt(item.substr(dots + 2), high) ||
                   high < low) {
            return false;
        }
        ranges.emplace_back(low, high);
    }
    return !ranges.empty();
}

// "N*v" repeats v N times; a plain token is one value (a number or a name).
bool ExpandWords(const std::string& text, std::vector<std::string>& words, std::string& bad) {
    words.clear();
    for (const std::string& word : SplitWords(text)) {
        const std::size_t star = word.find('*');
        int count = 1;
        std::string value = word;
        if (star != std::string::npos) {
            value = word.substr(star + 1);
            if (!ParseInt(word.substr(0, star), count) || count < 1 || count > 40 ||
                value.empty()) {
                bad = word;
                return false;
            }
        }
        for (int k = 0; k < count; ++k)
            words.push_back(value);
    }
    if (words.empty()) {
        bad = "(no value)";
        return false;
    }
    return true;
}

const CodeList* CodeListNamed(const std::string& name) {
    for (const CodeList& list : kCodeLists) {
        if (Lower(list.name) == Lower(name)) return &list;
    }
    return nullptr;
}

std::string GameLabel(const GameRecord& record) {
    std::string label = record.fileName;
    if (record.number >= 0) {
        label += " (game " + std::to_string(record.number);
        if (!record.name.empty()) label += " " + record.name;
        label += ")";
    }
    return label;
}

// A number, or a name of the entry's code list.
bool ValueOfEntry(const ParameterEntry& entry, const std::string& word, int& value) {
    if (ParseInt(word, value)) return true;
    if (entry.codes == nullptr) return false;
    const std::string wanted = Lower(word);
    for (const CodeName& code : entry.codes->codes) {
        if (Lower(code.name) == wanted) {
            value = code.value;
            return true;
        }
    }
    return false;
}

// Gives every parameter the record leaves out its default: the single parameters first,
// since the pile counts among them decide which per-pile entries are in play. The
// ratings are set by their own line and have none.
void FillDefaults(const ParameterTable& table, const std::set<int>& setParameters,
                  GameRecord& record) {
    std::set<int> perPile;
    for (const PileRange& range : kPileRanges) {
        for (int i = 0; i < range.size; ++i)
            perPile.insert(range.first + i);
    }
    for (int parameter = 1; parameter <= kLastParameter; ++parameter) {
        if (setParameters.count(parameter) || perPile.count(parameter) ||
            (parameter >= kGameTimeLine && parameter <= kGamesPlayedLine))
            continue;
        record.values[parameter] = static_cast<std::int16_t>(table.DefaultOf(parameter));
    }
    for (const PileRange& range : kPileRanges) {
        const int inPlay = record.values[range.countParameter];
        for (int i = 0; i < range.size; ++i) {
            const int parameter = range.first + i;
            if (setParameters.count(parameter)) continue;
            record.values[parameter] =
                static_cast<std::int16_t>(i < inPlay ? table.DefaultOf(parameter) : 0);
        }
    }
}

} // namespace

// ---------------------------------------------------------------- ParameterTable

bool ParameterTable::Load(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadWholeFile(path, text)) {
        error = "cannot read the parameter table " + path;
        return false;
    }
    if (!Parse(text, error)) {
        error = FileNameOf(path) + ": " + error;
        return false;
    }
    return true;
}

bool ParameterTable::Parse(const std::string& text, std::string& error) {
    entries_.clear();
    int lineNumber = 0;
    for (const std::string& raw : SplitTextLines(text)) {
        ++lineNumber;
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string numbers;
        std::string name;
        std::string defaultText;
        std::string ranges;
        std::string codes;
        std::string extra;
        fields >> numbers >> name >> defaultText >> ranges >> codes >> extra;
        ParameterEntry entry;
        const std::size_t dash = numbers.find('-');
        bool ok = !name.empty() && extra.empty();
        if (dash == std::string::npos) {
            ok = ok && ParseInt(numbers, entry.first);
            entry.last = entry.first;
        } else {
            ok = ok && ParseInt(numbers.substr(0, dash), entry.first) &&
                 ParseInt(numbers.substr(dash + 1), entry.last);
        }
        ok = ok && entry.first >= 1 && entry.last <= kLastParameter && entry.first <= entry.last;
        ok = ok && ParseRanges(ranges, entry.ranges);
        if (!ok) {
            error = "line " + std::to_string(lineNumber) +
                    " is not 'NUMBER[-LAST] NAME DEFAULT RANGES [CODES]'";
            return false;
        }
        if (!codes.empty()) {
            entry.codes = CodeListNamed(codes);
            if (entry.codes == nullptr) {
                error = "line " + std::to_string(lineNumber) + ": no code list named " + codes;
                return false;
            }
        }
        // The default may be written by name, as a record would write it.
        if (!ValueOfEntry(entry, defaultText, entry.defaultValue)) {
            error = "line " + std::to_string(lineNumber) + " is not 'NUMBER[-LAST] NAME DEFAULT " +
                    "RANGES [CODES]' (the default " + defaultText + " is no value)";
            return false;
        }
        const bool defaultAccepted =
            std::any_of(entry.ranges.begin(), entry.ranges.end(), [&](const auto& range) {
                return entry.defaultValue >= range.first && entry.defaultValue <= range.second;
            });
        if (!defaultAccepted) {
            error = "line " + std::to_string(lineNumber) + ": the default " + defaultText +
                    " is not among the accepted values";
            return false;
        }
        for (const ParameterEntry& other : entries_) {
            if (entry.first <= other.last && other.first <= entry.last) {
                error = "line " + std::to_string(lineNumber) + " repeats parameter " +
                        std::to_string(std::max(entry.first, other.first));
                return false;
            }
        }
        entry.name = name == "-" ? std::string() : name;
        if (!entry.name.empty() && EntryNamed(entry.name) != nullptr) {
            error = "line " + std::to_string(lineNumber) + " repeats the name " + entry.name;
            return false;
        }
        entries_.push_back(entry);
    }
    return true;
}

const ParameterEntry* ParameterTable::EntryOf(int parameter) const {
    for (const ParameterEntry& entry : entries_) {
        if (parameter >= entry.first && parameter <= entry.last) return &entry;
    }
    return nullptr;
}

const ParameterEntry* ParameterTable::EntryNamed(const std::string& name) const {
    const std::string wanted = Lower(name);
    for (const ParameterEntry& entry : entries_) {
        if (!entry.name.empty() && Lower(entry.name) == wanted) return &entry;
    }
    return nullptr;
}

bool ParameterTable::ValueOf(int parameter, const std::string& word, int& value) const {
    const ParameterEntry* entry = EntryOf(parameter);
    if (entry == nullptr) return ParseInt(word, value);
    return ValueOfEntry(*entry, word, value);
}

int ParameterTable::DefaultOf(int parameter) const {
    const ParameterEntry* entry = EntryOf(parameter);
    return entry != nullptr ? entry->defaultValue : 0;
}

bool ParameterTable::Accepts(int parameter, int value) const {
    if (value < INT16_MIN || value > INT16_MAX) return false;
    const ParameterEntry* entry = EntryOf(parameter);
    if (entry == nullptr) return true;
    for (const auto& [low, high] : entry->ranges) {
        if (value >= low && value <= high) return true;
    }
    return false;
}

std::string ParameterTable::RangeText(int parameter) const {
    const ParameterEntry* entry = EntryOf(parameter);
    if (entry == nullptr) return "-32768..32767";
    std::string text;
    for (const auto& [low, high] : entry->ranges) {
        if (!text.empty()) text += ",";
        text += std::to_string(low);
        if (high != low) text += ".." + std::to_string(high);
    }
    return text;
}

std::string ParameterTable::DisplayName(int parameter) const {
    const ParameterEntry* entry = EntryOf(parameter);
    if (entry == nullptr || entry->name.empty()) return "[" + std::to_string(parameter) + "]";
    if (entry->first == entry->last) return entry->name;
    return entry->name + "[" + std::to_string(parameter - entry->first) + "]";
}

// ---------------------------------------------------------------- records

namespace {

const char* const kChanceWords[] = {"very high", "high", "medium", "low", "very low"};

std::string ChanceWordText(int band) {
    if (band < kChanceVeryHigh || band > kChanceVeryLow) return std::to_string(band);
    return std::to_string(band) + " (" + kChanceWords[band] + ")";
}

} // namespace

bool CheckChanceBand(const GameRecord& record, std::string& error) {
    const int chance = record.values[kChanceOfWinningLine];
    const int won = record.values[kGamesWonLine];
    const int played = record.values[kGamesPlayedLine];
    const int band = ChanceBand(won, played);
    // A record without a sample (0 0) says its word by itself.
    if (band == kNoChanceBand || chance == band) return true;
    char share[32];
    std::snprintf(share, sizeof share, "%.1f", won * 100.0 / played);
    std::string shareText = share;
    if (shareText.size() > 2 && shareText.compare(shareText.size() - 2, 2, ".0") == 0)
        shareText.resize(shareText.size() - 2);
    error = "ratings: the chance of winning is " + ChanceWordText(chance) + ", but " +
            std::to_string(won) + " won in " + std::to_string(played) + " (" + shareText +
            "%) is " + ChanceWordText(band);
    return false;
}

bool ParseGameRecord(const std::string& fileName, const std::string& text,
                     const ParameterTable& table, GameRecord& record, std::string& error) {
    record = GameRecord();
    record.fileName = fileName;
    std::set<int> setParameters;
    std::set<std::string> seenKeys;
    bool inRules = false;
    int lineNumber = 0;
    int ratingsLine = 0;
    auto fail = [&](const std::string& message) {
        error = GameLabel(record) + ", line " + std::to_string(lineNumber) + ": " + message;
        return false;
    };

    for (const std::string& raw : SplitTextLines(text)) {
        ++lineNumber;
        if (inRules) {
            const std::string more = Trim(raw);
            if (!more.empty()) record.rules += (record.rules.empty() ? "" : " ") + more;
            continue;
        }
        const std::string trimmed = Trim(raw);
        if (trimmed.empty() || trimmed[0] == '#') continue;

        const std::size_t colon = trimmed.find(':');
        const std::size_t equals = trimmed.find('=');
        if (colon != std::string::npos && (equals == std::string::npos || colon < equals)) {
            const std::string key = Lower(Trim(trimmed.substr(0, colon)));
            const std::string value = Trim(trimmed.substr(colon + 1));
            if (!seenKeys.insert(key).second) return fail("'" + key + ":' is given twice");
            if (key == "number") {
                if (!ParseInt(value, record.number) || record.number < 0 ||
                    record.number >= kFirstCustomGameNumber)
                    return fail("the game number must be 0.." +
                                std::to_string(kFirstCustomGameNumber - 1));
            } else if (key == "name") {
                if (value.empty() || static_cast<int>(value.size()) > kGameNameWidth)
                    return fail("the name must have 1.." + std::to_string(kGameNameWidth) +
                                " characters");
                for (unsigned char c : value) {
                    // The catalogue is scrambled by a shift that undoes itself only on
                    // the codes 32..127.
                    if (c < 32 || c > 126)
                        return fail("the name may hold only plain printable characters");
                }
                record.name = value;
            } else if (key == "family") {
                if (!ParseInt(value, record.family) || record.family < 1 || record.family > 999)
                    return fail("the family code must be 1..999");
            } else if (key == "flags") {
                for (const std::string& word : SplitWords(value)) {
                    if (Lower(word) == "wide")
                        record.wideScreen = true;
                    else if (Lower(word) == "new")
                        record.newGame = true;
                    else
                        return fail("unknown flag '" + word + "' (wide, new)");
                }
            } else if (key == "ratings") {
                ratingsLine = lineNumber;
                const std::vector<std::string> words = SplitWords(value);
                if (words.size() != 4 && words.size() != 6)
                    return fail("ratings needs 4 or 6 numbers: time difficulty skill chance "
                                "[won played]");
                for (std::size_t k = 0; k < words.size(); ++k) {
                    const int parameter = kGameTimeLine + static_cast<int>(k);
                    int v = 0;
                    if (!ParseInt(words[k], v))
                        return fail("rating '" + words[k] + "' is not a number");
                    if (!table.Accepts(parameter, v))
                        return fail("rating " + std::to_string(k + 1) + " (parameter " +
                                    std::to_string(parameter) + ") = " + std::to_string(v) +
                                    " is out of range " + table.RangeText(parameter));
                    record.values[parameter] = static_cast<std::int16_t>(v);
                }
                if (words.size() == 6 &&
                    record.values[kGamesWonLine] > record.values[kGamesPlayedLine])
                    return fail("ratings: more games won than played");
            } else if (key == "lists") {
                for (const std::string& word : SplitWords(value)) {
                    if (word == "S" || word == "s")
                        record.lists |= kListSelected;
                    else if (word == "O" || word == "o")
                        record.lists |= kListOriginal;
                    else if (word == "K" || word == "k")
                        record.lists |= kListChildren;
                    else
                        return fail("unknown list '" + word + "' (S, O, K)");
                }
            } else if (key == "sources") {
                std::string part;
                for (std::size_t at = 0; at <= value.size(); ++at) {
                    if (at == value.size() || value[at] == ';') {
                        if (Trim(part).empty())
                            return fail("sources: every description needs a title and its "
                                        "author or publisher, separated by ';'");
                        record.sources.push_back(Trim(part));
                        part.clear();
                    } else {
                        part += value[at];
                    }
                }
            } else if (key == "rules") {
                record.rules = value;
                inRules = true;
            } else {
                return fail("unknown key '" + key + ":'");
            }
            continue;
        }

        if (equals == std::string::npos)
            return fail("neither 'key: value' nor 'Parameter = value'");
        const std::string left = Trim(trimmed.substr(0, equals));
        std::string right = trimmed.substr(equals + 1);
        right = Trim(right.substr(0, right.find('#')));

        // Where the values start and how many the name may take.
        int start = 0;
        int last = 0;
        std::string shownName = left;
        if (!left.empty() && left[0] == '[') {
            if (left.back() != ']' || !ParseInt(left.substr(1, left.size() - 2), start) ||
                start < 1 || start > kLastParameter)
                return fail("unknown parameter '" + left + "' (numbers run 1.." +
                            std::to_string(kLastParameter) + ")");
            if (start >= kGameTimeLine && start <= kGamesPlayedLine)
                return fail("parameter " + left + " is a rating: set it with 'ratings:'");
            const ParameterEntry* entry = table.EntryOf(start);
            // A parameter with a name is written by its name, so that a record reads
            // alike everywhere and one written before the names came (when a parameter
            // left out meant 0, not its default) cannot slip in unchanged.
            if (entry != nullptr && !entry->name.empty())
                return fail("parameter " + left + " has a name: write " + table.DisplayName(start));
            last = entry != nullptr ? entry->last : start;
        } else {
            std::string name = left;
            int index = 0;
            const std::size_t bracket = left.find('[');
            if (bracket != std::string::npos) {
                name = Trim(left.substr(0, bracket));
                if (left.back() != ']' ||
                    !ParseInt(left.substr(bracket + 1, left.size() - bracket - 2), index) ||
                    index < 0)
                    return fail("bad pile index in '" + left + "'");
            }
            const ParameterEntry* entry = table.EntryNamed(name);
            if (entry == nullptr) return fail("unknown parameter '" + name + "'");
            if (index > entry->last - entry->first)
                return fail("'" + left + "': " + entry->name + " has only " +
                            std::to_string(entry->last - entry->first + 1) + " entries");
            start = entry->first + index;
            last = entry->last;
        }
        if (start >= kGameTimeLine && start <= kGamesPlayedLine)
            return fail("parameter " + left + " is a rating: set it with 'ratings:'");

        std::vector<std::string> words;
        std::string bad;
        if (!ExpandWords(right, words, bad))
            return fail("parameter " + shownName + ": '" + bad + "' is not a value");
        if (start + static_cast<int>(words.size()) - 1 > last)
            return fail("parameter " + shownName + ": " + std::to_string(words.size()) +
                        " values, room for " + std::to_string(last - start + 1));
        for (std::size_t k = 0; k < words.size(); ++k) {
            const int parameter = start + static_cast<int>(k);
            int value = 0;
            if (!table.ValueOf(parameter, words[k], value)) {
                const ParameterEntry* entry = table.EntryOf(parameter);
                return fail(
                    "parameter " + table.DisplayName(parameter) + ": '" + words[k] + "' is " +
                    (entry != nullptr && entry->codes != nullptr
                         ? "neither a number nor a " + std::string(entry->codes->name) + " name"
                         : "not a number"));
            }
            if (!setParameters.insert(parameter).second)
                return fail("parameter " + table.DisplayName(parameter) + " is set twice");
            if (!table.Accepts(parameter, value))
                return fail("parameter " + table.DisplayName(parameter) + " = " +
                            std::to_string(value) + " is out of range " +
                            table.RangeText(parameter));
            record.values[parameter] = static_cast<std::int16_t>(value);
        }
    }

    FillDefaults(table, setParameters, record);

    lineNumber = 0;
    if (record.number < 0) return fail("'number:' is missing");
    if (record.name.empty()) return fail("'name:' is missing");
    if (record.family == 0) return fail("'family:' is missing");
    if (!seenKeys.count("ratings")) return fail("'ratings:' is missing");
    if (record.rules.empty()) return fail("'rules:' is missing or empty");
    std::string bandError;
    if (!CheckChanceBand(record, bandError)) {
        lineNumber = ratingsLine;
        return fail(bandError);
    }
    for (unsigned char c : record.rules) {
        if (c < 32 || c > 126)
            return fail("the rules text may hold only plain printable characters");
    }
    return CheckGameShape(record, table, error);
}

bool CheckGameShape(const GameRecord& record, const ParameterTable& table, std::string& error) {
    const auto& v = record.values;
    auto fail = [&](const std::string& message) {
        error = GameLabel(record) + ": " + message;
        return false;
    };
    struct Count {
        int parameter;
        int limit;
    };
    for (const Count& c : {Count{374, 16}, Count{375, 40}, Count{376, 12}}) {
        if (v[c.parameter] < 0 || v[c.parameter] > c.limit)
            return fail("parameter " + table.DisplayName(c.parameter) + " = " +
                        std::to_string(v[c.parameter]) + " is above " + std::to_string(c.limit));
    }

    // Per-pile entries beyond the pile count would be read by nothing but the rules
    // wizard's overrides; a value there is a slip in the record.
    for (const PileRange& range : kPileRanges) {
        for (int i = v[range.countParameter]; i < range.size; ++i) {
            const int parameter = range.first + i;
            if (v[parameter] != 0)
                return fail("parameter " + table.DisplayName(parameter) + " = " +
                            std::to_string(v[parameter]) + " lies beyond the pile count " +
                            table.DisplayName(range.countParameter) + " = " +
                            std::to_string(v[range.countParameter]));
        }
    }

    // Face-up counts may not exceed the cards dealt to the pile.
    for (int i = 0; i < v[375]; ++i) {
        const int total = v[382 + i];
        const int up = v[422 + i];
        const int cards = total > 1000 ? 1 : total;
        if (up > cards)
            return fail("parameter " + table.DisplayName(422 + i) + " = " + std::to_string(up) +
                        " turns up more cards than " + table.DisplayName(382 + i) + " = " +
                        std::to_string(total) + " deals");
    }
    for (int r = 0; r < v[376]; ++r) {
        if (v[475 + r] > v[463 + r])
            return fail("parameter " + table.DisplayName(475 + r) + " = " +
                        std::to_string(v[475 + r]) + " turns up more cards than " +
                        table.DisplayName(463 + r) + " = " + std::to_string(v[463 + r]) + " deals");
    }

    // Cards dealt against the deck. Deal kinds that thin the deck before the deal are
    // checked by their own rules, not by this count.
    const int dealKind = v[36];
    const bool thinnedDeck = dealKind == 9 || dealKind == 11 || dealKind == 12 || dealKind == 14 ||
                             dealKind == 16 || dealKind == 21 || dealKind == 22;
    if (!thinnedDeck) {
        int dealt = v[379] + v[380] + v[462];
        for (int i = 0; i < v[375]; ++i)
            dealt += v[382 + i] > 1000 ? 1 : v[382 + i];
        for (int r = 0; r < v[376]; ++r)
            dealt += v[463 + r];
        for (int f = 0; f < v[374]; ++f) {
            const int code = v[103 + f];
            if (code != 0 && (code < 92 || code > 98 || code == 93 || code == 94 || code == 95))
                ++dealt;
        }
        if (v[103] == 97) dealt += std::min<int>(8, v[374]);
        if (v[13] == 1) ++dealt;
        if (v[359] != 0) ++dealt;
        switch (v[1]) {
        case 1:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            ++dealt;
            break;
        case 2:
            dealt += v[374];
            break;
        default:
            break;
        }
        const int deck = v[378] + (v[46] == 1 ? v[381] : 0);
        if (dealt > deck)
            return fail("the deal needs " + std::to_string(dealt) + " cards, the deck holds " +
                        std::to_string(deck) + " (CardCount)");
    }
    return true;
}

std::vector<std::string> GameSourceFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        if (!item.is_regular_file()) continue;
        const std::string name = item.path().filename().string();
        std::size_t digits = 0;
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
            ++digits;
        if (digits == 0 || digits >= name.size() || name[digits] != '-') continue;
        if (name.size() < 4 || name.substr(name.size() - 4) != ".txt") continue;
        files.push_back(item.path().string());
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return FileNameOf(a) < FileNameOf(b);
    });
    return files;
}

bool LoadGameSources(const std::string& folder, const ParameterTable& table,
                     std::vector<GameRecord>& games, std::string& error) {
    games.clear();
    const std::vector<std::string> files = GameSourceFiles(folder);
    if (files.empty()) {
        error = "no game records (NNN-name.txt) in " + folder;
        return false;
    }
    std::map<std::string, std::string> names; // lower-cased name -> file
    for (const std::string& path : files) {
        const std::string fileName = FileNameOf(path);
        std::string text;
        if (!ReadWholeFile(path, text)) {
            error = fileName + ": cannot be read";
            return false;
        }
        GameRecord record;
        if (!ParseGameRecord(fileName, text, table, record, error)) return false;
        int fileNumber = -1;
        ParseInt(fileName.substr(0, fileName.find('-')), fileNumber);
        if (fileNumber != record.number) {
            error = GameLabel(record) + ": the file name says game " + std::to_string(fileNumber) +
                    ", the record says " + std::to_string(record.number);
            return false;
        }
        if (!games.empty() && record.number <= games.back().number) {
            error = GameLabel(record) + ": game numbers must be unique and ascending (after " +
                    GameLabel(games.back()) + ")";
            return false;
        }
        const auto [it, fresh] = names.emplace(Lower(record.name), fileName);
        if (!fresh) {
            error = GameLabel(record) + ": the name is already used by " + it->second;
            return false;
        }
        games.push_back(record);
    }
    return true;
}

} // namespace kel::gamesdat
