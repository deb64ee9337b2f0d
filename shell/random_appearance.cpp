#include "shell/random_appearance.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/preferences.h"
#include "core/private_profile.h"
#include "core/random_service.h"
#include "core/util1.h"
#include "render/card_images.h"
#include "render/card_set_choice.h"
#include "render/card_sets.h"
#include "render/globals.h"
#include "render/table_background.h"

#include <QDate>
#include <QDateTime>

#include <cstdlib>
#include <optional>

namespace kel {

namespace {

// The custom and add-on items of the lists.
constexpr int CustomItemNumber = -102;
constexpr int AddOnItemNumber = -103;

std::string ListsPath() {
    return ResolveDataFile(RandomListsFileName);
}

std::optional<int> WholeNumber(const std::string& text) {
    const std::string trimmed = TrimLeftSpaces(TrimRightSpaces(text));
    if (trimmed.empty()) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(trimmed.c_str(), &end, 10);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

std::string DefaultValueOf(const std::string& section) {
    if (section == RandomDecksSection) return "y 011";
    if (section == RandomCardsSection) return "y 001";
    return "y 0";
}

int NumberOfValue(const std::string& value) {
    return value.size() > 2 ? WholeNumber(value.substr(2)).value_or(0) : 0;
}

// Decks and card sets are numbered from 1; a number that names none of them would deal
// blank cards, so it stands for the section's default.
bool UsableNumber(const std::string& section, const std::optional<int>& number) {
    if (!number) return false;
    if (section == RandomBackgroundsSection) return true;
    return *number >= 1 || *number == CustomItemNumber || *number == AddOnItemNumber;
}

void WriteName(const char* key, const std::string& value) {
    WritePreference(prefsection::Preference, key, value);
}

void DrawBackground() {
    const RandomListDraw draw = DrawRandomListEntry(RandomBackgroundsSection, ' ');
    SetCfg(CfgStandardBackground, "N");
    SetCfg(CfgBackgroundPicture, "0");
    SetCfg(CfgPlainBackgroundColor, "0");
    SetCfg(CfgCustomBackground, "N");
    SetCfg(CfgAddOnBackground, "N");
    WriteName(pref::CustomizedBackground, std::string());
    WriteName(pref::AdditionalBackground, std::string());
    const int number = draw.Number;
    if (number == CustomItemNumber) {
        SetCfg(CfgCustomBackground, "Y");
        WriteName(pref::CustomizedBackground, DisplayTextToKey(draw.Key));
    } else if (number == AddOnItemNumber) {
        SetCfg(CfgAddOnBackground, "Y");
        WriteName(pref::AdditionalBackground, ReadAddOnCatalogue(draw.Key, "Backgrounds"));
    } else if (number <= 0) {
        SetCfg(CfgStandardBackground, "Y");
    } else if (number == 1) {
        // The player's own colour, while there is one.
        const int colour = ReadPreferenceInt(prefsection::Preference, pref::BackgroundCol, 0);
        if (colour != 0)
            SetCfg(CfgBackgroundColor, std::to_string(colour));
        else
            SetCfg(CfgStandardBackground, "Y");
    } else if (number > 1000) {
        SetCfg(CfgPlainBackgroundColor, std::to_string(number));
    } else {
        SetCfg(CfgBackgroundPicture, std::to_string(number));
    }
}

void DrawDeck() {
    const RandomListDraw draw = DrawRandomListEntry(RandomDecksSection, ' ');
    SetCfg(CfgCustomDeck, "N");
    SetCfg(CfgAddOnDeck, "N");
    WriteName(pref::CustomizedDeck, std::string());
    WriteName(pref::AdditionalDeck, std::string());
    if (draw.Number == CustomItemNumber) {
        SetCfg(CfgCustomDeck, "Y");
        WriteName(pref::CustomizedDeck, draw.Key);
    } else if (draw.Number == AddOnItemNumber) {
        SetCfg(CfgAddOnDeck, "Y");
        WriteName(pref::AdditionalDeck, ReadAddOnCatalogue(draw.Key, "Decks"));
    } else {
        SetCfg(CfgDeck, IntToStrZero(draw.Number, 3));
    }
    LoadDeckImage();
}

void DrawCardSet() {
    const RandomListDraw draw = DrawRandomListEntry(RandomCardsSection, CurrentCardSizeLetter());
    SetCfg(CfgCustomCardSet, "N");
    SetCfg(CfgAddOnCardSet, "N");
    WriteName(pref::CustomizedCardsSet, std::string());
    WriteName(pref::AdditionalCardsSet, std::string());
    if (draw.Number == CustomItemNumber) {
        SetCfg(CfgCustomCardSet, "Y");
        WriteName(pref::CustomizedCardsSet, draw.Key);
    } else if (draw.Number == AddOnItemNumber) {
        SetCfg(CfgAddOnCardSet, "Y");
        WriteName(pref::AdditionalCardsSet, ReadAddOnCatalogue(draw.Key, "Cards"));
    } else {
        SetCfg(CfgCardSet, IntToStrZero(draw.Number, 3));
    }
    SelectCardSet();
}

} // namespace

QDate PlusDateFromText(const std::string& text) {
    const QDate fallBack(2000, 1, 1);
    if (text.size() < 8 || !IsDigitsOnly(text.substr(0, 8))) return fallBack;
    const QDate date(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)),
                     std::stoi(text.substr(6, 2)));
    return date.isValid() ? date : fallBack;
}

bool RandomListsReadable() {
    for (const char* section : {RandomCardsSection, RandomDecksSection, RandomBackgroundsSection}) {
        LineList lines;
        ProfileReadSectionValues(ListsPath(), section, lines);
        if (lines.empty()) return false;
        for (const std::string& line : lines) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos || equals == 0) return false;
            const std::string value = line.substr(equals + 1);
            if (value.size() < 3 || (value[0] != 'y' && value[0] != 'n' && value[0] != ' ') ||
                !WholeNumber(value.substr(2)))
                return false;
        }
    }
    return true;
}

bool RandomListsNeedRebuild() {
    // Lists that are gone or damaged would leave every draw to the section's default.
    bool rebuild = !FileExists(ResolveDataFile(RandomListsMarkerName)) || !RandomListsReadable();
    const std::string library = AddOnFilePath(ExtraLargeLibraryName);
    if (FileExists(library)) {
        const QDate stored = PlusDateFromText(
            ReadPreference(prefsection::Parameters, pref::PlusDate, std::string()));
        const QDate libraryDay = AddOnFileDate(library).date();
        if (libraryDay > stored) {
            rebuild = true;
            WritePreference(prefsection::Parameters, pref::PlusDate,
                            libraryDay.toString(QStringLiteral("yyyyMMdd")).toStdString());
        }
    }
    return rebuild;
}

RandomListDraw DrawRandomListEntry(const std::string& section, char cardSizeLetter) {
    LineList lines;
    ProfileReadSectionValues(ListsPath(), section, lines);
    LineList candidates;
    for (const std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string value = line.substr(equals + 1);
        if (!value.empty() && value[0] == 'n') continue;
        if (section == RandomCardsSection && (value.size() < 2 || value[1] != cardSizeLetter))
            continue;
        candidates.push_back(line);
    }
    RandomListDraw draw;
    if (candidates.empty()) {
        draw.Value = DefaultValueOf(section);
    } else {
        const std::string& line =
            candidates[static_cast<std::size_t>(Random(static_cast<int>(candidates.size())))];
        const std::size_t equals = line.find('=');
        draw.Key = line.substr(0, equals);
        draw.Value = line.substr(equals + 1);
    }
    const std::optional<int> number =
        draw.Value.size() > 2 ? WholeNumber(draw.Value.substr(2)) : std::nullopt;
    draw.Number = UsableNumber(section, number) ? *number : NumberOfValue(DefaultValueOf(section));
    return draw;
}

void ApplyRandomAppearance(const std::function<void()>& rebuildLists) {
    if (RandomListsNeedRebuild() && rebuildLists) rebuildLists();
    if (GetCfg(CfgRandomBackground) == "Y") DrawBackground();
    if (GetCfg(CfgRandomDeck) == "Y") DrawDeck();
    if (GetCfg(CfgRandomCardSet) == "Y") DrawCardSet();
    PrepareTableBackground(TableBackground);
}

} // namespace kel
