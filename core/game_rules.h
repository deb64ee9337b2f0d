// The rule parameters of a game: loading the current game's column of the GAMES.DAT
// rule matrix into GameRules (with a custom game's overrides), the backup of the
// parameters every deal rewrites, single parameters of any game read from the file,
// the enabling of the game commands and the display of a game's rules.
#pragma once

#include "core/rule_params.h"
#include "core/util1.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kel {

// What ReadGameRuleRows gives for a row below 0.
inline constexpr int NoRuleRow = -99;

// Fills GameRules for the current game (settings position 62) over what the caller
// left in it: the base game's column for a custom game, then the custom rule string;
// then saves the pile rules (BackupPileRules(false)). False, after telling the player,
// when the game cannot be loaded: a custom game without a record, a game missing from
// the catalogue, an unreadable GAMES.DAT or a damaged value of the game; GameRules is
// then left as it was.
bool LoadGameRules();

// Clears every rule and loads those of the game the settings record names: the game
// flow does this whenever it opens a game, before the painter lays its table out.
bool LoadStoredGameRules();

// false: copies the RuleTableauEmptyRule and RuleFoundationBase ranges into the backup; true:
// copies them back.
void BackupPileRules(bool restore);

// The value of each row (parameter number) for a built-in game, read from the file; a
// row below 0 gives -99. A value the file does not hold (no such row, no such game, a
// damaged field) reads 0, as a parameter missing from the file does.
std::vector<int> ReadGameRuleRows(int gameNumber, const std::vector<int>& rows);

// One line per line of GameList, in the same order: the game's value of rowA and of
// rowB, each IntToStrZero(value, 10).
void ListGameRulePairs(int rowA, int rowB, LineList& list);

// Shows the rules of a game: the help topic of a built-in game, the summary dialog of
// a custom game; -1 stands for the current game. name is the custom game's name for
// the dialog (empty: the current game's name).
void ShowGameRules(std::int16_t gameNumber, const std::string& name);

// Enables or disables the game commands; the tutor's commands only when the game
// allows the tutor.
void EnableGameMenus(bool enabled);

} // namespace kel
