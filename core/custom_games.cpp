#include "core/custom_games.h"

#include "core/catalogue_files.h"
#include "core/games_dat_format.h"
#include "core/util1.h"

#include <algorithm>

namespace kel {

namespace {

using namespace gamesdat;

// Characters col .. col + width - 1 (1-based) of text; whatever of them exists.
std::string Field(const std::string& text, int col, int width) {
    const auto start = static_cast<std::size_t>(col - 1);
    if (start >= text.size()) return std::string();
    return text.substr(start, static_cast<std::size_t>(width));
}

bool FieldInt(const std::string& text, int col, int width, int& value) {
    return ParseFieldInt(Field(text, col, width), value);
}

// Pile counts taken from a damaged file must not reach beyond the pile ranges.
int ClampedCount(int count, int most) {
    return std::clamp(count, 0, most);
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
        if (first + 1 < lines.size()) record.RuleLine = lines[first + 1];
        records.push_back(std::move(record));
    }
    return true;
}

int MapWizardDirection(int wizardValue) {
    if (wizardValue == 0) return 1;
    if (wizardValue == 1) return 0;
    return wizardValue;
}

int MapWizardSuitRule(int wizardValue) {
    switch (wizardValue) {
    case 1:
        return 3;
    case 3:
        return 1;
    case 4:
        return 21;
    default:
        return wizardValue;
    }
}

void ApplyCustomRuleString(const std::string& ruleLine, std::array<std::int16_t, 504>& rules) {
    const int tableaus = ClampedCount(rules[375], 40);
    const int foundations = ClampedCount(rules[374], 16);
    auto setRange = [&rules](int first, int count, int value) {
        for (int i = 0; i < count; ++i)
            rules[static_cast<std::size_t>(first + i)] = static_cast<std::int16_t>(value);
    };

    // Cards per click and passes: the passes count only once the cards could be read.
    int cards = 0;
    int passes = 0;
    if (FieldInt(ruleLine, kRsCardsPerClickCol, kRsCardsPerClickWidth, cards)) {
        rules[24] = static_cast<std::int16_t>(cards);
        if (FieldInt(ruleLine, kRsPassesCol, kRsPassesWidth, passes))
            rules[16] = static_cast<std::int16_t>(passes);
    }

    const std::string empty = Field(ruleLine, kRsEmptyTableauCol, kRsEmptyTableauWidth);
    if (empty == "1")
        setRange(135, tableaus, 91);
    else if (empty == "2")
        setRange(135, tableaus, -1);
    else if (empty == "3")
        setRange(135, tableaus, 0);

    int value = 0;
    if (FieldInt(ruleLine, kRsTableauDirectionCol, kRsTableauDirectionWidth, value))
        setRange(175, tableaus, MapWizardDirection(value));
    if (FieldInt(ruleLine, kRsTableauSuitCol, kRsTableauSuitWidth, value))
        setRange(215, tableaus, MapWizardSuitRule(value));
    if (FieldInt(ruleLine, kRsFoundationDirectionCol, kRsFoundationDirectionWidth, value))
        setRange(71, foundations, MapWizardDirection(value));
    if (FieldInt(ruleLine, kRsFoundationSuitCol, kRsFoundationSuitWidth, value))
        setRange(87, foundations, MapWizardSuitRule(value));
}

} // namespace kel
