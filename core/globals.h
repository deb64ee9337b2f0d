// The global state of the core subsystem: the objects the whole program shares.
// Every global the engine keeps is declared here; ResetCoreGlobals() returns all of
// it to the state of a fresh start, so tests begin from a known table.
#pragma once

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
// === end game object and catalogue ===

// === cards and pile lists ===
// === end cards and pile lists ===

void ResetCoreGlobals();

} // namespace kel
