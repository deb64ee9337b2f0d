#include "core/main_game.h"

#include "core/catalogue_files.h"
#include "core/custom_games.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/message_boxes.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/scramble.h"
#include "core/shell_service.h"
#include "core/util1.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kel {

namespace {

using namespace gamesdat;

// Below this width the games marked for wider screens are refused.
constexpr int kNarrowScreenLimit = 650;

char CharAt(const std::string& text, int col) {
    const auto i = static_cast<std::size_t>(col - 1);
    return i < text.size() ? text[i] : '\0';
}

// Letter case folded the Latin-1 way, so names with accented letters match too.
std::string LowerLatin1(const std::string& s) {
    std::string out = s;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
            ch = static_cast<char>(c + 32);
    }
    return out;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return LowerLatin1(a) < LowerLatin1(b);
}

// The game number in columns 5-7 of a catalogue line; -1 when it is not a number.
int LineGameNumber(const std::string& line) {
    int number = -1;
    if (!ParseFieldInt(Field(line, kGameNumberCol, kGameNumberWidth), number)) return -1;
    return number;
}

std::string LineGameName(const std::string& line) {
    return TrimRightSpaces(Field(line, kGameNameCol, kGameNameWidth));
}

std::int16_t Clamp16(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

} // namespace

// ---- position accessors ----

namespace {
template <std::size_t N> int Read(const std::array<std::int16_t, N>& a, int i) {
    return (i >= 0 && static_cast<std::size_t>(i) < N) ? a[static_cast<std::size_t>(i)] : 0;
}
template <std::size_t N> void Write(std::array<std::int16_t, N>& a, int i, int value) {
    if (i >= 0 && static_cast<std::size_t>(i) < N) a[static_cast<std::size_t>(i)] = Clamp16(value);
}
} // namespace

int TMainGame::GetStockPileX(int i) const {
    return Read(StockPileX, i);
}
int TMainGame::GetStockPileY(int i) const {
    return Read(StockPileY, i) - ScrollOffset;
}
void TMainGame::SetStockPileX(int i, int value) {
    Write(StockPileX, i, value);
}
void TMainGame::SetStockPileY(int i, int value) {
    Write(StockPileY, i, value);
}
int TMainGame::GetFoundationX(int i) const {
    return Read(FoundationX, i);
}
int TMainGame::GetFoundationY(int i) const {
    return Read(FoundationY, i) - ScrollOffset;
}
void TMainGame::SetFoundationX(int i, int value) {
    Write(FoundationX, i, value);
}
void TMainGame::SetFoundationY(int i, int value) {
    Write(FoundationY, i, value);
}
int TMainGame::GetReserveX(int i) const {
    return Read(ReserveX, i);
}
int TMainGame::GetReserveY(int i) const {
    return Read(ReserveY, i) - ScrollOffset;
}
void TMainGame::SetReserveX(int i, int value) {
    Write(ReserveX, i, value);
}
void TMainGame::SetReserveY(int i, int value) {
    Write(ReserveY, i, value);
}

// ---- catalogue ----

std::string IncompleteGamesFileText(const std::string& path) {
    return "The file is incomplete or damaged:\r" + path +
           "\rCopy the whole file into the directory that above is specified"
           "\ror reinstall the program.";
}

namespace {

// What one pass over GAMES.DAT learns of its shape, beside the catalogue lines it takes.
// Every game is played from its column of the rule matrix and the chooser reads the list
// sections: a file cut short anywhere before its last section would deal games from
// missing rules (every parameter 0), so it must be refused whole before anything is
// played or recorded on it.
struct GamesFileShape {
    std::array<bool, 5> seen{}; // the five sections, in kSections order
    int matrixLines = 0;
    bool numbering = true;    // line r of the matrix carries parameter r
    std::size_t shortest = 0; // the shortest of its parameter lines
    static constexpr std::array<std::string_view, 5> kSections = {
        kCatalogueSection, kRuleMatrixSection, kSelectedGamesSection, kOriginalGamesSection,
        kChildrenGamesSection};

    void MatrixLine(std::string_view line) {
        ++matrixLines;
        if (matrixLines > kRuleMatrixLineCount) return;
        int parameter = -1;
        if (!ParseFieldInt(line.substr(0, kParameterNumberWidth), parameter) ||
            parameter != matrixLines)
            numbering = false;
        shortest = matrixLines == 1 ? line.size() : std::min(shortest, line.size());
    }
    bool Whole(std::size_t games) const {
        for (bool section : seen)
            if (!section) return false;
        return games > 0 && numbering && matrixLines >= kRuleMatrixLineCount &&
               shortest >= RuleValueOffset(static_cast<int>(games) - 1) + kValueWidth;
    }
};

} // namespace

bool TMainGame::LoadGameList(CatalogueFault* fault) {
    GameList.clear();
    if (fault != nullptr) *fault = CatalogueFault::None;
    // A section runs from the line after a line that begins with its header up to the
    // next line that begins with "[", as GetSectionLines takes it.
    GamesFileShape shape;
    int section = -1;
    const bool read = ForEachTextFileLine(GamesFilePath(), [&](std::string_view line) {
        if (!line.empty() && line[0] == '[') {
            section = -1;
            for (std::size_t s = 0; s < shape.kSections.size(); ++s) {
                if (line.substr(0, shape.kSections[s].size()) != shape.kSections[s]) continue;
                section = static_cast<int>(s);
                shape.seen[s] = true;
            }
            return;
        }
        if (section == 0) {
            std::string text = ShiftScramble(std::string(line));
            if (CharAt(text, kSkipFlagCol) != kSkipFlag) GameList.push_back(std::move(text));
        } else if (section == 1) {
            shape.MatrixLine(line);
        }
    });
    if (read && shape.Whole(GameList.size())) return true;
    GameList.clear();
    if (fault != nullptr) *fault = read ? CatalogueFault::Incomplete : CatalogueFault::Unreadable;
    return false;
}

int TMainGame::FindCatalogueLine(int number) const {
    if (number >= 0 && static_cast<std::size_t>(number) < GameList.size() &&
        LineGameNumber(GameList[static_cast<std::size_t>(number)]) == number)
        return number;
    if (number < 0) return -1;
    for (std::size_t i = 0; i < GameList.size(); ++i)
        if (LineGameNumber(GameList[i]) == number) return static_cast<int>(i);
    return -1;
}

int TMainGame::GameNumberFromName(const std::string& name) const {
    const std::string wanted = LowerLatin1(TrimRightSpaces(name));
    for (const std::string& line : GameList) {
        if (LowerLatin1(LineGameName(line)) == wanted) return LineGameNumber(line);
    }
    return CustomGameNumberFromName(name);
}

int TMainGame::CustomGameNumberFromName(const std::string& name) const {
    std::vector<CustomGameRecord> records;
    if (!ReadCustomGameRecords(records)) return -1;
    const std::string wanted = LowerLatin1(TrimRightSpaces(name));
    for (const CustomGameRecord& record : records) {
        if (LowerLatin1(TrimRightSpaces(record.Name)) == wanted) return record.Number;
    }
    return -1;
}

void TMainGame::GameNameFromNumber(int number, std::string& name) const {
    if (number >= kFirstCustomGameNumber) {
        CustomGameNameFromNumber(number, name);
        return;
    }
    const int index = FindCatalogueLine(number);
    name = index < 0 ? std::string() : LineGameName(GameList[static_cast<std::size_t>(index)]);
}

void TMainGame::CustomGameNameFromNumber(int number, std::string& name) const {
    name.clear();
    std::vector<CustomGameRecord> records;
    if (!ReadCustomGameRecords(records)) return;
    for (const CustomGameRecord& record : records) {
        if (record.Number == number) {
            name = TrimRightSpaces(record.Name);
            return;
        }
    }
}

int TMainGame::GameTypeFromNumber(int number) const {
    if (number >= kFirstCustomGameNumber) return kCustomGameFamilyCode;
    const int index = FindCatalogueLine(number);
    if (index < 0) return -1;
    int code = -1;
    const std::string& line = GameList[static_cast<std::size_t>(index)];
    if (!ParseFieldInt(Field(line, kFamilyCodeCol, kFamilyCodeWidth), code)) return -1;
    return code;
}

int TMainGame::CatalogueIndexOfGame(int number) const {
    if (number >= kFirstCustomGameNumber) return -1;
    return FindCatalogueLine(number);
}

bool TMainGame::LoadCustomGames(LineList& names, LineList& numbers, LineList& baseGames,
                                LineList& rules) const {
    names.clear();
    numbers.clear();
    baseGames.clear();
    rules.clear();
    std::vector<CustomGameRecord> records;
    if (!ReadSoundCustomGames(records)) return false;
    std::stable_sort(records.begin(), records.end(),
                     [](const CustomGameRecord& a, const CustomGameRecord& b) {
                         return LessIgnoringCase(a.Name, b.Name);
                     });
    for (const CustomGameRecord& record : records) {
        names.push_back(record.Name);
        numbers.push_back(record.NumberText);
        baseGames.push_back(record.BaseGameText);
        rules.push_back(record.RuleLine.substr(0, 7));
    }
    return true;
}

void TMainGame::ListAllGameNames(LineList& list) const {
    list.clear();
    for (const std::string& line : GameList)
        list.push_back(Field(line, kGameNameCol, kGameNameWidth));
    std::vector<CustomGameRecord> records;
    if (ReadSoundCustomGames(records)) {
        for (const CustomGameRecord& record : records)
            list.push_back(TrimRightSpaces(record.Name));
    }
    std::stable_sort(list.begin(), list.end(), LessIgnoringCase);
}

void TMainGame::FillGameNamesList(LineList& items, int number, int& selectedIndex) const {
    ListAllGameNames(items);
    selectedIndex = -1;
    if (number < 0) return;
    std::string name;
    GameNameFromNumber(number, name);
    if (name.empty()) return;
    selectedIndex = IndexOfTrimmed(items, name);
}

bool TMainGame::FindCustomGame(int number, int& baseGame, std::string& ruleLine) const {
    baseGame = -1;
    std::vector<CustomGameRecord> records;
    if (!ReadCustomGameRecords(records)) return false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CustomGameRecord& record = records[i];
        if (record.Number != number) continue;
        // A damaged record (no base game to build on, its rules cut off) counts as no
        // record at all: the game would be played by rules it does not have.
        if (!CustomGameRecordFault(records, i).empty()) return false;
        baseGame = record.BaseGame;
        ruleLine = record.RuleLine;
        return true;
    }
    return false;
}

bool TMainGame::CheckScreenForGame(int number) const {
    if (Shell().ScreenWidth() >= kNarrowScreenLimit) return true;
    int catalogueNumber = number;
    if (number >= kFirstCustomGameNumber) {
        std::string rules;
        if (!FindCustomGame(number, catalogueNumber, rules)) return true;
    }
    const int index = FindCatalogueLine(catalogueNumber);
    if (index < 0) return true;
    if (CharAt(GameList[static_cast<std::size_t>(index)], kWideScreenCol) != kFlagOn) return true;
    std::string name;
    GameNameFromNumber(number, name);
    ShowInfo("Your video card's display is 640x480 pixels.\rYou can't play: " + name + "\r" +
             "Please set your screen resolution to 800x600 pixels or higher.");
    return false;
}

// ---- piles ----

int TMainGame::TopCardOfPile(const std::string& pileName) const {
    const LineList* list = nullptr;
    int line = -1;
    if (pileName == StockPileName) {
        list = &PileLists.StockAreaPiles;
        line = 0;
    } else if (pileName == WastePileName) {
        list = &PileLists.StockAreaPiles;
        line = 1;
    } else if (pileName.starts_with(FoundationPrefix)) {
        list = &PileLists.FoundationPiles;
        line = PileNumberFromName(pileName, FoundationPrefix) - 1;
    } else if (pileName.starts_with(TableauPrefix)) {
        list = &PileLists.TableauPiles;
        line = PileNumberFromName(pileName, TableauPrefix) - 1;
    } else if (pileName.starts_with(ReservePrefix)) {
        list = &PileLists.ReservePiles;
        line = PileNumberFromName(pileName, ReservePrefix) - 1;
    }
    if (!list || line < 0 || static_cast<std::size_t>(line) >= list->size()) return 0;
    return PileTopCard((*list)[static_cast<std::size_t>(line)]);
}

bool TMainGame::FindTableauPileOfCard(int cardId) const {
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        const std::string& line = TableauPile(i);
        if (line.empty()) continue;
        if (PileTopCard(line) == cardId) return true;
    }
    return false;
}

} // namespace kel
