// The global state of the core subsystem: the objects the whole program shares.
// Every global the engine keeps is declared here; ResetCoreGlobals() returns all of
// it to the state of a fresh start, so tests begin from a known table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kel {

// Program folder (KEL.RGF, GAMES.DAT ...) with a trailing separator.
extern std::string ProgramFolderPath;

// === settings record and state banks ===
// === end settings record and state banks ===

// === data folder and preferences ===
// === end data folder and preferences ===

// === resource library ===
// === end resource library ===

// === game object and catalogue ===
// The rule parameters of the game being played, indexed 0..503.
extern std::array<std::int16_t, 504> GameRules;
// === end game object and catalogue ===

// === cards and pile lists ===
// === end cards and pile lists ===

void ResetCoreGlobals();

} // namespace kel
