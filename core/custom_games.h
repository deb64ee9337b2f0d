// The records of GAM_CUST.DAT, the player's variants of built-in games: reading the
// file into records, and the custom rule string that overrides seven rule groups of
// the base game. The rules wizard writes the file; the engine only reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// One custom game as its record stores it. Fields cut off by a short line are
// shorter or empty; a record missing its second line has an empty rule string.
struct CustomGameRecord {
    std::string NumberText;   // record line 0, columns 1-4, as stored
    int Number = 0;           // its value; 0 when it is not a number (matches no game)
    std::string Name;         // columns 5-54, as stored (padded with blanks)
    std::string BaseGameText; // columns 55-58, as stored
    int BaseGame = -1;        // its value; -1 when it is not a number
    std::string RuleLine;     // record line 1, whole
};

// Every record of GAM_CUST.DAT in file order; false, with no records, when the file
// does not exist or cannot be read.
bool ReadCustomGameRecords(std::vector<CustomGameRecord>& records);

// Overrides the rule groups that the custom rule string sets, as a game of its base
// game's parameters: [24] cards per stock click and [16] passes, the empty-pile rule,
// direction and suit rule of the first [375] tableau piles, and direction and suit
// rule of the first [374] foundations. A field that is not a number leaves its
// parameters as they are; when positions 1-3 are not a number, [16] stays too.
void ApplyCustomRuleString(const std::string& ruleLine, std::array<std::int16_t, 504>& rules);

// The wizard's direction code as a rule code: 0 (up) becomes 1, 1 (down) becomes 0,
// any other value stands.
int MapWizardDirection(int wizardValue);
// The wizard's suit rule as a rule code: 1 becomes 3 (alternate colours), 3 becomes 1
// (same colour), 4 becomes 21 (any suit but the same), any other value stands.
int MapWizardSuitRule(int wizardValue);

} // namespace kel
