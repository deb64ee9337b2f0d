#include "tools/helpgen/help_sources.h"

#include "core/chance_bands.h"
#include "core/games_dat_format.h"
#include "core/rule_params.h"
#include "core/rule_texts_file.h"
#include "core/scramble.h"
#include "core/text_lines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace kel::helpgen {

namespace {

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string Trim(const std::string& text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    while (end > start && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.substr(start, end - start);
}

// Printable single-byte text: no control characters, no DEL, no C1 range.
bool IsPrintableText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c >= 32 && c != 127 && !(c >= 128 && c < 160);
    });
}

bool ParseContextList(const std::string& text, std::vector<int>& contexts) {
    contexts.clear();
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        if (word.size() > 6 ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        contexts.push_back(std::stoi(word));
    }
    return !contexts.empty();
}

// ---- the rules pages of the games ----

// The group names of the chooser's "Game Type" tree, by the records' family codes.
const std::map<int, std::string>& FamilyNames() {
    static const std::map<int, std::string> names = {
        {2, "Canfield type"},        {3, "Forty Thieves type"},
        {4, "FreeCell type"},        {5, "Klondike type"},
        {6, "Pairing games type"},   {7, "Simple games type"},
        {8, "Spider type"},          {9, "One-Deck games type"},
        {10, "Two-Deck games type"}, {11, "Fan games type"},
        {12, "Baker's Dozen type"},  {13, "Row games type"},
        {14, "Puzzle games type"},   {15, "Adding games type"},
        {16, "Memory games type"},   {17, "Beleaguered Castle type"},
        {18, "Queen of Italy type"}, {19, "Yukon type"},
        {20, "Mathematical games"},  {21, "Sir Tommy type"},
        {22, "Non-Builders games"},  {23, "Stripped Deck games type"},
        {24, "Four Seasons type"},   {25, "Faerie Queen type"},
        {26, "Flower Garden type"},  {27, "Sly Fox type"},
    };
    return names;
}

std::string FamilyName(int family) {
    const auto found = FamilyNames().find(family);
    return found == FamilyNames().end() ? std::string() : found->second;
}

// The words of the four ratings, as the game chooser shows them.
const std::array<std::vector<std::string>, 4>& RatingWords() {
    static const std::array<std::vector<std::string>, 4> words = {{
        {"Long", "Medium", "Quick"},
        {"Easy", "Medium", "Hard"},
        {"Difficult", "Mostly skill", "Moderate", "Mostly chance", "Chance only"},
        {"Very high", "High", "Medium", "Low", "Very low"},
    }};
    return words;
}

std::string RatingWord(int rating, int value) {
    const std::vector<std::string>& words = RatingWords()[static_cast<std::size_t>(rating)];
    return value >= 0 && value < static_cast<int>(words.size())
               ? words[static_cast<std::size_t>(value)]
               : std::string();
}

// At most one decimal, none when it is zero ("75", "33.3").
std::string PercentText(double value) {
    const long long tenths = std::llround(value * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    return text;
}

std::string RedealsText(int passes) {
    if (passes == -1) return "Unlimited";
    if (passes <= 1) return "0";
    return std::to_string(passes - 1);
}

int RulesContext(const gamesdat::GameRecord& game) {
    return game.number + RulesHelpContextBase;
}

HelpTopic RulesTopic(const gamesdat::GameRecord& game,
                     const std::vector<gamesdat::GameRecord>& games) {
    using namespace gamesdat;
    HelpTopic topic;
    topic.Contexts = {RulesContext(game)};
    topic.Window = HelpWindowRules;
    topic.Title = game.name;
    // The rules text is the player's reading as written: taken whole, never as markup.
    topic.Body.push_back("\\" + game.rules);
    topic.Body.push_back("");
    topic.Body.push_back("= About the game");
    const std::string family = FamilyName(game.family);
    if (!family.empty()) topic.Body.push_back("- Type: " + family);
    topic.Body.push_back("- Decks: " + std::to_string(game.values[RuleCardCount] / 52));
    topic.Body.push_back("- Redeals: " + RedealsText(game.values[RuleDealsAllowed]));
    const std::pair<const char*, int> ratings[] = {
        {"Game time", kGameTimeLine},
        {"Difficulty level", kDifficultyLine},
        {"Skill level", kSkillLine},
        {"Chance of winning", kChanceOfWinningLine},
    };
    for (int i = 0; i < 4; ++i) {
        std::string word = RatingWord(i, game.values[static_cast<std::size_t>(ratings[i].second)]);
        if (word.empty()) continue;
        const int won = game.values[kGamesWonLine];
        const int played = game.values[kGamesPlayedLine];
        if (ratings[i].second == kChanceOfWinningLine && ShowsChanceFigure(won, played))
            word += " (" + std::to_string(won) + " in " + std::to_string(played) + "  -  " +
                    PercentText(won * 100.0 / played) + "%)";
        topic.Body.push_back(std::string("- ") + ratings[i].first + ": " + word);
    }

    std::vector<const GameRecord*> similar;
    for (const GameRecord& other : games)
        if (other.family == game.family && other.number != game.number) similar.push_back(&other);
    std::sort(similar.begin(), similar.end(),
              [](const GameRecord* a, const GameRecord* b) { return a->name < b->name; });
    for (const GameRecord* other : similar)
        topic.Similar.push_back(RulesContext(*other));
    return topic;
}

HelpTopic ContentsTopic(const std::vector<gamesdat::GameRecord>& games,
                        const std::vector<TopicPage>& pages) {
    HelpTopic topic;
    topic.Contexts = {ContentsTopicContext};
    topic.Window = HelpWindowProc;
    topic.Title = "Contents";
    topic.Body.push_back("Choose a game to read its rules, or a command or dialog box to read "
                         "how it works.");

    // Games by family, the families in alphabetical order and the unknown ones last.
    std::map<std::string, std::vector<const gamesdat::GameRecord*>> byFamily;
    for (const gamesdat::GameRecord& game : games) {
        std::string family = FamilyName(game.family);
        byFamily[family.empty() ? "~Other games" : family].push_back(&game);
    }
    for (auto& [family, members] : byFamily) {
        std::sort(members.begin(), members.end(),
                  [](const auto* a, const auto* b) { return a->name < b->name; });
        topic.Body.push_back("");
        topic.Body.push_back("= Rules: " + (family.front() == '~' ? family.substr(1) : family));
        for (const gamesdat::GameRecord* game : members)
            topic.Body.push_back("- [[" + std::to_string(RulesContext(*game)) + "]]");
    }

    // The pages by their groups, the groups in the order they first appear.
    std::vector<std::string> groups;
    for (const TopicPage& page : pages)
        if (!page.ContentsGroup.empty() &&
            std::find(groups.begin(), groups.end(), page.ContentsGroup) == groups.end())
            groups.push_back(page.ContentsGroup);
    for (const std::string& group : groups) {
        topic.Body.push_back("");
        topic.Body.push_back("= " + group);
        for (const TopicPage& page : pages)
            if (page.ContentsGroup == group)
                topic.Body.push_back("- [[" + std::to_string(page.Topic.Contexts.front()) + "]]");
    }
    return topic;
}

// ---- the rule file ----

bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsRuleTextKey(const std::string& key, bool& displayOverride) {
    if (key.size() != 8 || !IsDigits(key.substr(0, 4))) return false;
    if (std::string("FTRSW").find(key[4]) == std::string::npos) return false;
    displayOverride = key[5] == 'D';
    return displayOverride ? IsDigits(key.substr(6, 2)) : IsDigits(key.substr(5, 3));
}

} // namespace

// ---- topic pages ----

bool ParseTopicPages(const std::string& fileName, const std::string& text,
                     std::vector<TopicPage>& pages, std::string& error) {
    const std::vector<std::string> lines = SplitTextLines(text);
    TopicPage* page = nullptr;
    bool inHeader = false;
    const std::size_t firstPage = pages.size();
    auto fail = [&](std::size_t index, const std::string& message) {
        error = fileName + ":" + std::to_string(index + 1) + ": " + message;
        return false;
    };
    auto finish = [&](std::size_t index) {
        if (page && page->Topic.Title.empty()) return fail(index, "the topic has no 'title:'");
        return true;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.empty() && line.front() == '#') continue;
        if (line.rfind("context:", 0) == 0) {
            if (!finish(i)) return false;
            pages.push_back(TopicPage{});
            page = &pages.back();
            page->FileName = fileName;
            page->Topic.Window = HelpWindowProc;
            inHeader = true;
        }
        if (!page) {
            if (!Trim(line).empty()) return fail(i, "text before the first 'context:' line");
            continue;
        }
        if (inHeader) {
            if (Trim(line).empty()) {
                inHeader = false;
                continue;
            }
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) return fail(i, "a header line needs 'key: value'");
            const std::string key = line.substr(0, colon);
            const std::string value = Trim(line.substr(colon + 1));
            if (!IsPrintableText(value)) return fail(i, "only printable characters, please");
            if (key == "context") {
                if (!ParseContextList(value, page->Topic.Contexts))
                    return fail(i, "'context:' takes one or more numbers");
            } else if (key == "window") {
                if (!IsHelpWindowName(value))
                    return fail(i, "the window is 'proc', 'refer' or 'rules'");
                page->Topic.Window = value;
            } else if (key == "title") {
                page->Topic.Title = value;
            } else if (key == "contents") {
                page->ContentsGroup = value;
            } else {
                return fail(i, "unknown header '" + key + "'");
            }
            continue;
        }
        if (!line.empty() && line.front() == '@')
            return fail(i, "a body line may not begin with '@'");
        if (!IsPrintableText(line)) return fail(i, "only printable characters, please");
        page->Topic.Body.push_back(line);
    }
    if (!finish(lines.empty() ? 0 : lines.size() - 1)) return false;
    for (std::size_t p = firstPage; p < pages.size(); ++p)
        while (!pages[p].Topic.Body.empty() && Trim(pages[p].Topic.Body.back()).empty())
            pages[p].Topic.Body.pop_back();
    return true;
}

bool LoadTopicPages(const std::string& folder, std::vector<TopicPage>& pages, std::string& error) {
    pages.clear();
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.is_regular_file() && item.path().extension() == ".txt")
            files.push_back(item.path().string());
    if (ec) {
        error = "cannot read the folder " + folder;
        return false;
    }
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
        return FileNameOf(a) < FileNameOf(b);
    });
    for (const std::string& path : files) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            error = "cannot read " + path;
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (!ParseTopicPages(FileNameOf(path), text.str(), pages, error)) return false;
    }
    return true;
}

bool BuildHelpFile(const std::vector<gamesdat::GameRecord>& games,
                   const std::vector<TopicPage>& pages, HelpFile& file, std::string& error) {
    file = HelpFile{};
    file.ContentsContext = ContentsTopicContext;
    std::map<int, std::string> owners; // context -> what holds it, for messages
    auto claim = [&](const HelpTopic& topic, const std::string& owner) {
        for (int context : topic.Contexts) {
            const auto [it, inserted] = owners.emplace(context, owner);
            if (!inserted) {
                error = "context " + std::to_string(context) + " of " + owner +
                        " is already taken by " + it->second;
                return false;
            }
        }
        return true;
    };

    file.Topics.push_back(ContentsTopic(games, pages));
    if (!claim(file.Topics.back(), "the contents")) return false;
    for (const TopicPage& page : pages) {
        file.Topics.push_back(page.Topic);
        if (!claim(page.Topic, page.FileName + " (" + page.Topic.Title + ")")) return false;
    }
    for (const gamesdat::GameRecord& game : games) {
        file.Topics.push_back(RulesTopic(game, games));
        if (!claim(file.Topics.back(), game.fileName + " (the rules of " + game.name + ")"))
            return false;
    }

    // Every link and every similar game must lead to a topic.
    for (const HelpTopic& topic : file.Topics) {
        for (const std::string& line : topic.Body) {
            if (!line.empty() && line.front() == '\\') continue;
            for (const HelpSpan& span : SplitHelpLine(line))
                if (span.Context >= 0 && !owners.count(span.Context)) {
                    error = "the topic \"" + topic.Title + "\" links to context " +
                            std::to_string(span.Context) + ", which no topic has";
                    return false;
                }
        }
        for (int context : topic.Similar)
            if (!owners.count(context)) {
                error = "the topic \"" + topic.Title + "\" lists the similar game of context " +
                        std::to_string(context) + ", which no topic has";
                return false;
            }
    }
    return true;
}

// ---- the rule file ----

bool ParseRuleTexts(const std::string& fileName, const std::string& text,
                    std::vector<RuleTextEntry>& entries, std::string& error) {
    entries.clear();
    std::set<std::string> keys;
    const std::vector<std::string> lines = SplitTextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        auto fail = [&](const std::string& message) {
            error = fileName + ":" + std::to_string(i + 1) + ": " + message;
            return false;
        };
        if (line.empty() || line.front() == '#' || line == "[Main]") continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) return fail("a line needs 'KEY=text'");
        const std::string key = Trim(line.substr(0, equals));
        const std::string value = Trim(line.substr(equals + 1));
        bool displayOverride = false;
        if (!IsRuleTextKey(key, displayOverride))
            return fail("'" + key +
                        "' is no key: 4-digit game number, F T R S or W, then the "
                        "3-digit pile number, 000, or D and a 2-digit pile number");
        if (value.empty()) return fail("the text of " + key + " is empty");
        if (!IsPrintableText(value)) return fail("only printable characters, please");
        if (displayOverride) {
            const std::size_t comma = value.find(',');
            if (comma == std::string::npos || value.size() - comma - 1 != 2)
                return fail("a display override is a kind name, a comma and a 2-character code");
        }
        if (!keys.insert(key).second) return fail(key + " comes twice");
        entries.emplace_back(key, value);
    }
    return true;
}

bool CheckRuleTextGames(const std::vector<RuleTextEntry>& entries,
                        const std::vector<gamesdat::GameRecord>& games, std::string& error) {
    std::set<int> numbers;
    for (const gamesdat::GameRecord& game : games)
        numbers.insert(game.number);
    for (const RuleTextEntry& entry : entries)
        if (!numbers.count(std::stoi(entry.first.substr(0, 4)))) {
            error = "the rule text " + entry.first + " names a game the catalogue does not hold";
            return false;
        }
    return true;
}

bool BuildRuleTextsFile(const std::vector<RuleTextEntry>& entries, std::string& text,
                        std::string& error) {
    const std::string key = RuleTextsKey();
    text = "[" + std::string(RuleTextsSection) + "]\r\n";
    for (const auto& [plainKey, plainValue] : entries) {
        const std::string codedKey = AddKeyEncode(plainKey, key);
        const std::string codedValue = AddKeyEncode(plainValue, key);
        // The file's reader ends a line at every LF (a CR before it is dropped) and trims
        // blanks at a value's end: an enciphered form holding an LF, or ending in a CR or
        // a blank, would be read back cut short.
        if (codedKey.find('\n') != std::string::npos || codedKey.back() == '\r') {
            // The key is fixed by the game number and the text's letter: only another
            // number mends it.
            error = "the rule text key " + plainKey +
                    " cannot be stored (its enciphered form would break the line); give the "
                    "game another number";
            return false;
        }
        if (codedValue.find('\n') != std::string::npos || codedValue.back() == '\r' ||
            codedValue.back() == ' ') {
            error = "the rule text " + plainKey +
                    " cannot be stored as written (its enciphered form would break the "
                    "line); reword it slightly";
            return false;
        }
        text += codedKey + "=" + codedValue + "\r\n";
    }
    return true;
}

} // namespace kel::helpgen
