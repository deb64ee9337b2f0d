// The records of GAM_CUST.DAT, the player's variants of built-in games: reading the
// file into records and telling a damaged record from a sound one, the custom rule
// string that overrides seven rule groups of the base game, the rule groups a variant
// of a game may change, the name rule and the numbering of new variants, and adding
// and removing records.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// What NextCustomGameNumber gives when every number from 8000 to 9999 is taken.
inline constexpr int NoFreeCustomGameNumber = 10000;
// The longest name a record holds.
inline constexpr int MaxCustomGameNameLength = 50;
inline constexpr int MinCustomGameNameLength = 3;

// The refusals of the rules wizard's name and numbering.
inline constexpr const char* ShortGameNameText = "Please enter at least 3 characters.";
inline constexpr const char* GameNameExistsText = "This game name already exists.";
inline constexpr const char* GameNameCharactersText =
    "A game name cannot contain any of the following characters:\r\\ / : * ? \" < > |";
inline constexpr const char* GameNameLatin1Text =
    "The game name holds characters that the game files cannot store (they take only the "
    "Western European Latin-1 characters).";
inline constexpr const char* NoCustomGameNumberText =
    "No more customized games can be created: the numbers from 8000 to 9999 are all in "
    "use.\rPlease delete a customized game you no longer play first.";

// One custom game as its record stores it. Fields cut off by a short line are
// shorter or empty; a record missing its second line has an empty rule string.
struct CustomGameRecord {
    std::string NumberText;   // record line 0, columns 1-4, as stored
    int Number = 0;           // its value; 0 when it is not a number (matches no game)
    std::string Name;         // columns 5-54, as stored (padded with blanks)
    std::string BaseGameText; // columns 55-58, as stored
    int BaseGame = -1;        // its value; -1 when it is not a number
    std::string RuleLine;     // record line 1, whole
    bool HasRuleLine = false; // false when the file ends before record line 1
};

// Every record of GAM_CUST.DAT in file order; false, with no records, when the file
// does not exist or cannot be read.
bool ReadCustomGameRecords(std::vector<CustomGameRecord>& records);

// Why the record at index cannot be played, as the end of a sentence ("its base game
// 0999 does not exist"); empty when it can. A record is sound when its number is one
// of 8000 to 9999 that no earlier record uses, it has a name, its base game is a game
// of the catalogue and its rule line is there.
std::string CustomGameRecordFault(const std::vector<CustomGameRecord>& records, std::size_t index);
// The player's sentence for the first record of that number that cannot be played;
// empty when that record is sound, or there is none.
std::string CustomGameFaultText(int number);
// The sound records in file order. Each damaged one is told to the player once in a
// session; the rest load as if it were not there. False when the file does not exist.
bool ReadSoundCustomGames(std::vector<CustomGameRecord>& records);
// Forgets which damaged records were told (a new session, a test).
void ForgetReportedCustomGames();

// The lowest number from 8000 up that no record of the file uses (a damaged record
// holds its number too); 8000 without the file; NoFreeCustomGameNumber when all of
// 8000 to 9999 are taken.
int NextCustomGameNumber();

// The seven choices of the rules wizard, in its own codes; -1 in a direction or suit
// field and 0 in EmptyPiles keep the base game's rules.
struct CustomRuleCodes {
    int CardsPerClick = 1;
    int Passes = 1; // -1 unlimited, 0 no redeal, n + 1 for n redeals
    int EmptyPiles = 0;
    int TableauDirection = -1;
    int TableauSuit = -1;
    int FoundationDirection = -1;
    int FoundationSuit = -1;
};
// The 17-character rule string; a number too wide for its field is written as that
// many asterisks (and so keeps the base game's rule when loaded).
std::string BuildCustomRuleString(const CustomRuleCodes& codes);

// Why a typed name cannot name a new game, as the message to show; empty when it can.
// The name is taken without the blanks at its ends. It needs at least 3 characters,
// only Latin-1 ones, none that a file name cannot hold (the game's comments file is
// named after it) and no control character, and may be the name of no built-in or
// customized game (letter case ignored).
std::string CustomGameNameRefusal(const QString& typed);
// The typed name as a record stores it: without the blanks at its ends, in Latin-1.
std::string CustomGameNameFromTyped(const QString& typed);

// Appends the record of a new game (number, name, base game, rule string) to the file,
// creating it with its header line when it is missing. A damaged last record is
// completed with empty lines first, so the new record starts where a reader looks for
// it. The file is replaced in one step; false, after telling the player, when it could
// not be written (the old file stays as it was).
bool AppendCustomGameRecord(int number, const std::string& name, int baseGame,
                            const std::string& ruleString);
// Removes the first record of that number (its 30 lines, or what is left of them) and
// replaces the file in one step. True when there was nothing to remove or the record is
// gone; false, after telling the player, when the file could not be written.
bool RemoveCustomGameRecord(int number);

// Which rule groups of a game a variant may change (the rules wizard's seven fields).
struct GameRuleFlags {
    bool Stock = true;
    bool Redeal = true;
    bool TableauSpaces = true;
    bool TableauDirection = true;
    bool TableauSuit = true;
    bool FoundationDirection = true;
    bool FoundationSuit = true;
};
// The groups for the game; a custom game answers for its base game, and one that
// cannot be played allows none. Read from the catalogue's switches [490..496] and the
// game's own rules.
GameRuleFlags GetGameRuleFlags(int gameNumber);

// Overrides the rule groups that the custom rule string sets, as a game of its base
// game's parameters: RuleCardsPerStockClick and RuleDealsAllowed (passes), the
// empty-pile rule, direction and suit rule of the first RuleTableauCount tableau piles,
// and direction and suit rule of the first RuleFoundationCount foundations. A field that is not a
// number, and a negative direction or suit code (a group the wizard could not change), leaves its
// parameters as they are; when positions 1-3 are not a number, RuleDealsAllowed stays too.
void ApplyCustomRuleString(const std::string& ruleLine, std::array<std::int16_t, 504>& rules);

// The wizard's direction code as a rule code: 0 (up) becomes 1, 1 (down) becomes 0,
// any other value stands.
int MapWizardDirection(int wizardValue);
// The wizard's suit rule as a rule code: 1 becomes 3 (alternate colours), 3 becomes 1
// (same colour), 4 becomes 21 (any suit but the same), any other value stands.
int MapWizardSuitRule(int wizardValue);

} // namespace kel
