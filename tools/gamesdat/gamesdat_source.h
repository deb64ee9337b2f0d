// The readable source of the game catalogue: the table of known rule parameters
// (data/games/parameters.txt) and one record file per game (data/games/NNN-name.txt).
// Reading checks every record against the table and against the shape of a game
// (pile counts, dealt cards, per-pile entries), so that a bad record stops the build
// with a message that names the file, the game and the parameter.
#pragma once

#include "core/rule_codes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kel::gamesdat {

// The rule parameters a record may set: 1..kLastParameter (parameter 0 is never stored).
inline constexpr int kLastParameter = 502;

// The per-pile ranges of parameters and the count that says how many of their piles a
// game has. A pile in play that the record leaves out takes the table's default; the
// entries beyond the count stay 0.
struct PileRange {
    int first;
    int size;
    int countParameter;
};
inline constexpr PileRange kPileRanges[] = {
    {55, 16, 374},  {71, 16, 374},  {87, 16, 374},  {103, 16, 374}, {135, 40, 375},
    {175, 40, 375}, {215, 40, 375}, {255, 40, 375}, {295, 40, 375}, {382, 40, 375},
    {422, 40, 375}, {335, 12, 376}, {347, 12, 376}, {463, 12, 376}, {475, 12, 376},
};

// One line of the parameter table: the numbers first..last share a name (a range holds
// one entry per pile), a default and a set of accepted values.
struct ParameterEntry {
    int first = 0;
    int last = 0;
    std::string name;     // empty for a parameter without a name
    int defaultValue = 0; // the value of a parameter (each pile's, in a range) left out
    std::vector<std::pair<int, int>> ranges;
    const CodeList* codes = nullptr; // the names its values may be written by, if any
};

class ParameterTable {
public:
    // Reads the table; false with a message in error when a line is malformed.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, std::string& error);

    // The entry that covers the parameter number, or nullptr.
    const ParameterEntry* EntryOf(int parameter) const;
    // The entry with that name (case-insensitive), or nullptr.
    const ParameterEntry* EntryNamed(const std::string& name) const;
    // The value a record that leaves the parameter out gets (for a per-pile entry, a
    // pile in play): the table's default, 0 for a number the table does not list.
    int DefaultOf(int parameter) const;
    // A value as a record writes it: a number, or a name of the parameter's code list
    // (case-insensitive). False when it is neither.
    bool ValueOf(int parameter, const std::string& word, int& value) const;
    // Whether the value is accepted for the parameter (any 16-bit value when the table
    // does not list it).
    bool Accepts(int parameter, int value) const;
    // "0..8", "0,1,10..12" ...: the accepted values as the table writes them.
    std::string RangeText(int parameter) const;
    // "TableauDirection[3]", "StockDealCount" or "[20]": how messages name a parameter.
    std::string DisplayName(int parameter) const;

private:
    std::vector<ParameterEntry> entries_;
};

// Lists a game may belong to: [SectS] selected, [SectO] original, [SectK] for children.
enum GameListMask : unsigned { kListSelected = 1, kListOriginal = 2, kListChildren = 4 };

struct GameRecord {
    std::string fileName; // the record's file name, for messages
    int number = -1;
    std::string name;
    int family = 0;
    bool wideScreen = false; // needs a screen wider than 640 pixels
    bool newGame = false;    // member of the "New games" group
    unsigned lists = 0;      // GameListMask bits
    std::array<std::int16_t, kLastParameter + 1> values{};
    std::string rules; // the one-paragraph rules text
    // The published descriptions a classic game follows ("title, author or publisher"),
    // so that a reader can check the record against them.
    std::vector<std::string> sources;
};

// Parses one record; false with a message naming the file and the parameter. What the
// record does not set takes the table's default.
bool ParseGameRecord(const std::string& fileName, const std::string& text,
                     const ParameterTable& table, GameRecord& record, std::string& error);

// The word of the chance of winning against the record's figure: with a sample, the word
// must be the band of its share won (core/chance_bands.h). False with a message naming
// both values.
bool CheckChanceBand(const GameRecord& record, std::string& error);

// The checks that need the whole record: pile counts, dealt cards against the deck,
// per-pile entries beyond the pile counts. False with a message.
bool CheckGameShape(const GameRecord& record, const ParameterTable& table, std::string& error);

// Reads every record file of the folder (names beginning with digits and "-", ending
// ".txt"), in file-name order, checks each one and the catalogue as a whole (numbers
// unique and ascending, below 8000). False with the first message.
bool LoadGameSources(const std::string& folder, const ParameterTable& table,
                     std::vector<GameRecord>& games, std::string& error);

// The record files LoadGameSources would read, sorted by name (full paths).
std::vector<std::string> GameSourceFiles(const std::string& folder);

} // namespace kel::gamesdat
