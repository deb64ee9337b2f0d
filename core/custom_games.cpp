#include "core/custom_games.h"

#include "core/catalogue_files.h"
#include "core/file_writes.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/ini_engine.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/util1.h"

#include <algorithm>
#include <set>

namespace kel {

namespace {

using namespace gamesdat;

bool FieldInt(const std::string& text, int col, int width, int& value) {
    return ParseFieldInt(Field(text, col, width), value);
}

// Pile counts taken from a damaged file must not reach beyond the pile ranges.
int ClampedCount(int count, int most) {
    return std::clamp(count, 0, most);
}

std::set<std::string> reportedFaults;

// The damaged record as the player knows it: by its name when it has one.
std::string RecordTitle(const CustomGameRecord& record, std::size_t index) {
    const std::string name = TrimRightSpaces(record.Name);
    if (!name.empty()) return "\"" + name + "\"";
    return "number " + std::to_string(index + 1);
}

std::string FaultSentence(const CustomGameRecord& record, std::size_t index,
                          const std::string& fault) {
    return "The customized game " + RecordTitle(record, index) + " of " + kCustomGamesFileName +
           " cannot be played: " + fault + ".";
}

// Writes the lines (CR LF after each) in place of the file in one step; false, after
// telling the player, when that failed.
bool WriteCustomGamesFile(const LineList& lines) {
    const std::string path = CustomGamesFilePath();
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return WriteFileSafely(path, bytes);
}

// Characters a game name may not hold: it names the game's comments file.
bool IsForbiddenNameChar(QChar c) {
    const char16_t u = c.unicode();
    return u < 32 || (u >= 127 && u < 160) ||
           std::u16string_view(u"\\/:*?\"<>|").find(u) != std::u16string_view::npos;
}

bool AllEqual(const std::vector<int>& v, std::size_t first, std::size_t count) {
    for (std::size_t i = first + 1; i < first + count; ++i)
        if (v[i] != v[first]) return false;
    return true;
}

bool IsWizardSuitRule(int rule) {
    return rule == build_rule::InSuit || rule == build_rule::SameColour ||
           rule == build_rule::AnySuit || rule == build_rule::AlternateColours ||
           rule == build_rule::DifferentSuit;
}

// A field's switch of [490..496]: Never, Always, any other value (ByTest) leaves it to test.
bool Switched(int switchValue, bool test) {
    if (switchValue == wizard_switch::Never) return false;
    if (switchValue == wizard_switch::Always) return true;
    return test;
}

} // namespace

bool ReadCustomGameRecords(std::vector<CustomGameRecord>& records) {
    records.clear();
    LineList lines;
    if (!ReadTextFileLines(CustomGamesFilePath(), lines)) return false;
    for (std::size_t first = kCustomRecordFirstLine; first < lines.size();
         first += kCustomRecordLines) {
        const std::string& head = lines[first];
        CustomGameRecord record;
        record.NumberText = Field(head, kCustomNumberCol, kCustomNumberWidth);
        if (!ParseFieldInt(record.NumberText, record.Number)) record.Number = 0;
        record.Name = Field(head, kCustomNameCol, kCustomNameWidth);
        record.BaseGameText = Field(head, kCustomBaseGameCol, kCustomBaseGameWidth);
        if (!ParseFieldInt(record.BaseGameText, record.BaseGame)) record.BaseGame = -1;
        record.HasRuleLine = first + 1 < lines.size();
        if (record.HasRuleLine) record.RuleLine = lines[first + 1];
        records.push_back(std::move(record));
    }
    return true;
}

std::string CustomGameRecordFault(const std::vector<CustomGameRecord>& records, std::size_t index) {
    const CustomGameRecord& record = records[index];
    if (record.NumberText.size() != static_cast<std::size_t>(kCustomNumberWidth) ||
        !IsDigitsOnly(record.NumberText) || record.Number < kFirstCustomGameNumber ||
        record.Number > kLastCustomGameNumber)
        return "its number \"" + record.NumberText + "\" is not one of 8000 to 9999";
    for (std::size_t i = 0; i < index; ++i)
        if (records[i].Number == record.Number)
            return "its number " + record.NumberText + " belongs to another game of the file";
    if (TrimRightSpaces(record.Name).empty()) return "it has no name";
    if (record.BaseGame < 0)
        return "the number of its base game \"" + record.BaseGameText + "\" cannot be read";
    if (MainGame.CatalogueIndexOfGame(record.BaseGame) < 0)
        return "its base game " + record.BaseGameText + " does not exist";
    if (!record.HasRuleLine || TrimRightSpaces(record.RuleLine).empty())
        return "its record is cut short (the rules are missing)";
    return std::string();
}

std::string CustomGameFaultText(int number) {
    std::vector<CustomGameRecord> records;
    if (!ReadCustomGameRecords(records)) return std::string();
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].Number != number) continue;
        const std::string fault = CustomGameRecordFault(records, i);
        return fault.empty() ? fault : FaultSentence(records[i], i, fault);
    }
    return std::string();
}

bool ReadSoundCustomGames(std::vector<CustomGameRecord>& records) {
    std::vector<CustomGameRecord> all;
    records.clear();
    if (!ReadCustomGameRecords(all)) return false;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string fault = CustomGameRecordFault(all, i);
        if (fault.empty()) {
            records.push_back(all[i]);
            continue;
        }
        const std::string text = FaultSentence(all[i], i, fault);
        if (reportedFaults.insert(text).second) ShowInfo(text);
    }
    return true;
}

void ForgetReportedCustomGames() {
    reportedFaults.clear();
}

int NextCustomGameNumber() {
    std::vector<CustomGameRecord> records;
    ReadCustomGameRecords(records);
    std::set<int> used;
    for (const CustomGameRecord& record : records)
        used.insert(record.Number);
    for (int n = kFirstCustomGameNumber; n <= kLastCustomGameNumber; ++n)
        if (!used.count(n)) return n;
    return NoFreeCustomGameNumber;
}

std::string BuildCustomRuleString(const CustomRuleCodes& codes) {
    return IntToStrZero(codes.CardsPerClick, kRsCardsPerClickWidth) +
           IntToStrZero(codes.Passes, kRsPassesWidth) +
           IntToStrZero(codes.EmptyPiles, kRsEmptyTableauWidth) +
           IntToStrZero(codes.TableauDirection, kRsTableauDirectionWidth) +
           IntToStrZero(codes.TableauSuit, kRsTableauSuitWidth) +
           IntToStrZero(codes.FoundationDirection, kRsFoundationDirectionWidth) +
           IntToStrZero(codes.FoundationSuit, kRsFoundationSuitWidth);
}

std::string CustomGameNameFromTyped(const QString& typed) {
    const QByteArray bytes = typed.trimmed().toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

std::string CustomGameNameRefusal(const QString& typed) {
    const QString name = typed.trimmed();
    if (name.size() < MinCustomGameNameLength) return ShortGameNameText;
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0xFF; }))
        return GameNameLatin1Text;
    if (std::any_of(name.begin(), name.end(), IsForbiddenNameChar)) return GameNameCharactersText;
    if (MainGame.GameNumberFromName(CustomGameNameFromTyped(name)) >= 0) return GameNameExistsText;
    return std::string();
}

bool AppendCustomGameRecord(int number, const std::string& name, int baseGame,
                            const std::string& ruleString) {
    LineList lines;
    if (!ReadTextFileLines(CustomGamesFilePath(), lines) || lines.empty())
        lines.assign(1, kCustomGamesVersionTag);
    // A record cut short would otherwise swallow the first lines of the new one.
    while ((lines.size() - kCustomRecordFirstLine) % kCustomRecordLines != 0)
        lines.emplace_back();
    const std::size_t first = lines.size();
    lines.resize(first + kCustomRecordLines);
    lines[first] = IntToStrZero(number, kCustomNumberWidth) +
                   PadRight(name.substr(0, kCustomNameWidth), kCustomNameWidth) +
                   IntToStrZero(baseGame, kCustomBaseGameWidth);
    lines[first + 1] = ruleString;
    return WriteCustomGamesFile(lines);
}

bool RemoveCustomGameRecord(int number) {
    LineList lines;
    if (!ReadTextFileLines(CustomGamesFilePath(), lines)) return true;
    for (std::size_t first = kCustomRecordFirstLine; first < lines.size();
         first += kCustomRecordLines) {
        int value = 0;
        if (!ParseFieldInt(Field(lines[first], kCustomNumberCol, kCustomNumberWidth), value) ||
            value != number)
            continue;
        const std::size_t end = std::min(lines.size(), first + kCustomRecordLines);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first),
                    lines.begin() + static_cast<std::ptrdiff_t>(end));
        return WriteCustomGamesFile(lines);
    }
    return true;
}

GameRuleFlags GetGameRuleFlags(int gameNumber) {
    int examined = gameNumber;
    if (gameNumber >= kFirstCustomGameNumber) {
        std::string ruleLine;
        if (!MainGame.FindCustomGame(gameNumber, examined, ruleLine)) {
            GameRuleFlags none;
            none.Stock = none.Redeal = none.TableauSpaces = none.TableauDirection =
                none.TableauSuit = none.FoundationDirection = none.FoundationSuit = false;
            return none;
        }
    }
    // The rows read, in this order; v(p) finds a parameter's value among them.
    static const std::vector<int> rows = {
        RuleStockPileIndex,          RuleStockImageMode,          RuleSelectionTotal,
        RuleFoundationDirection,     RuleFoundationDirection + 1, RuleFoundationDirection + 2,
        RuleFoundationDirection + 3, RuleFoundationDirection + 4, RuleFoundationSuitRule,
        RuleFoundationSuitRule + 1,  RuleFoundationSuitRule + 2,  RuleFoundationSuitRule + 3,
        RuleFoundationSuitRule + 4,  RuleTableauDirection,        RuleTableauDirection + 1,
        RuleTableauDirection + 2,    RuleTableauDirection + 3,    RuleTableauDirection + 4,
        RuleTableauSuitRule,         RuleTableauSuitRule + 1,     RuleTableauSuitRule + 2,
        RuleTableauSuitRule + 3,     RuleTableauSuitRule + 4,     RuleTableauStockDeal,
        RuleTableauStockDeal + 1,    RuleStockAreaCount,          RuleFoundationCount,
        RuleFifthGroupCount,         kFirstWizardSwitchLine,      kFirstWizardSwitchLine + 1,
        kFirstWizardSwitchLine + 2,  kFirstWizardSwitchLine + 3,  kFirstWizardSwitchLine + 4,
        kFirstWizardSwitchLine + 5,  kFirstWizardSwitchLine + 6};
    const std::vector<int> values = ReadGameRuleRows(examined, rows);
    auto at = [](int p) {
        return static_cast<std::size_t>(std::find(rows.begin(), rows.end(), p) - rows.begin());
    };
    auto v = [&](int p) { return values[at(p)]; };

    const bool stockTest = v(RuleTableauStockDeal) == 0 && v(RuleTableauStockDeal + 1) == 0 &&
                           v(RuleStockPileIndex) != 0 &&
                           (v(RuleStockImageMode) != 0 || v(RuleFifthGroupCount) != 0) &&
                           v(RuleStockAreaCount) != 0;
    const bool tableTest =
        v(RuleSelectionTotal) == 0 && v(RuleTableauSuitRule) != build_rule::TakesNothing;
    const bool noFoundations = v(RuleFoundationCount) == 0;

    GameRuleFlags flags;
    flags.Stock = Switched(v(kFirstWizardSwitchLine), stockTest);
    flags.Redeal = Switched(v(kFirstWizardSwitchLine + 1), stockTest);
    flags.TableauSpaces = Switched(v(kFirstWizardSwitchLine + 2), tableTest);
    flags.TableauDirection = Switched(v(kFirstWizardSwitchLine + 3), tableTest) &&
                             AllEqual(values, at(RuleTableauDirection), 5);
    flags.TableauSuit = Switched(v(kFirstWizardSwitchLine + 4), tableTest) &&
                        AllEqual(values, at(RuleTableauSuitRule), 5) &&
                        IsWizardSuitRule(v(RuleTableauSuitRule));
    // With more than four foundations the fifth must follow the first four too.
    const bool fifthFollows = v(RuleFoundationCount) <= 4;
    flags.FoundationDirection =
        !noFoundations &&
        Switched(v(kFirstWizardSwitchLine + 5),
                 v(RuleFoundationSuitRule) != build_rule::TakesNothing) &&
        AllEqual(values, at(RuleFoundationDirection), 4) &&
        (v(RuleFoundationDirection + 4) == v(RuleFoundationDirection) || fifthFollows);
    flags.FoundationSuit =
        !noFoundations &&
        Switched(v(kFirstWizardSwitchLine + 6),
                 v(RuleSelectionTotal) == 0 &&
                     v(RuleFoundationSuitRule) != build_rule::TakesNothing) &&
        AllEqual(values, at(RuleFoundationSuitRule), 4) &&
        (v(RuleFoundationSuitRule + 4) == v(RuleFoundationSuitRule) || fifthFollows) &&
        IsWizardSuitRule(v(RuleFoundationSuitRule));
    return flags;
}

// The wizard's directions: 0 up, 1 down.
int MapWizardDirection(int wizardValue) {
    if (wizardValue == 0) return build_direction::Up;
    if (wizardValue == 1) return build_direction::Down;
    return wizardValue;
}

int MapWizardSuitRule(int wizardValue) {
    // The wizard's suit rules: 1 alternate colours, 3 same colour, 4 any suit but the same.
    switch (wizardValue) {
    case 1:
        return build_rule::AlternateColours;
    case 3:
        return build_rule::SameColour;
    case 4:
        return build_rule::DifferentSuit;
    default:
        return wizardValue;
    }
}

void ApplyCustomRuleString(const std::string& ruleLine, std::array<std::int16_t, 504>& rules) {
    const int tableaus = ClampedCount(rules[RuleTableauCount], 40);
    const int foundations = ClampedCount(rules[RuleFoundationCount], 16);
    auto setRange = [&rules](int first, int count, int value) {
        for (int i = 0; i < count; ++i)
            rules[static_cast<std::size_t>(first + i)] = static_cast<std::int16_t>(value);
    };

    // Cards per click and passes: the passes count only once the cards could be read.
    int cards = 0;
    int passes = 0;
    if (FieldInt(ruleLine, kRsCardsPerClickCol, kRsCardsPerClickWidth, cards)) {
        rules[RuleCardsPerStockClick] = static_cast<std::int16_t>(cards);
        if (FieldInt(ruleLine, kRsPassesCol, kRsPassesWidth, passes))
            rules[RuleDealsAllowed] = static_cast<std::int16_t>(passes);
    }

    const std::string empty = Field(ruleLine, kRsEmptyTableauCol, kRsEmptyTableauWidth);
    if (empty == "1")
        setRange(RuleTableauEmptyRule, tableaus, pile_start::RankBelowBase);
    else if (empty == "2")
        setRange(RuleTableauEmptyRule, tableaus, pile_start::AnyCard);
    else if (empty == "3")
        setRange(RuleTableauEmptyRule, tableaus, pile_start::None);

    // The wizard writes -1 for a group the game does not let it change: that group keeps
    // the base game's rules, like a field that is no number.
    int value = 0;
    auto code = [&ruleLine, &value](int col, int width) {
        return FieldInt(ruleLine, col, width, value) && value >= 0;
    };
    if (code(kRsTableauDirectionCol, kRsTableauDirectionWidth))
        setRange(RuleTableauDirection, tableaus, MapWizardDirection(value));
    if (code(kRsTableauSuitCol, kRsTableauSuitWidth))
        setRange(RuleTableauSuitRule, tableaus, MapWizardSuitRule(value));
    if (code(kRsFoundationDirectionCol, kRsFoundationDirectionWidth))
        setRange(RuleFoundationDirection, foundations, MapWizardDirection(value));
    if (code(kRsFoundationSuitCol, kRsFoundationSuitWidth))
        setRange(RuleFoundationSuitRule, foundations, MapWizardSuitRule(value));
}

} // namespace kel
