#include "core/globals.h"

namespace kel {

std::string ProgramFolderPath;

// === settings record and state banks ===
// === end settings record and state banks ===

// === data folder and preferences ===
// === end data folder and preferences ===

// === resource library ===
// === end resource library ===

// === game object and catalogue ===
std::array<std::int16_t, 504> GameRules{};
// === end game object and catalogue ===

// === cards and pile lists ===
// === end cards and pile lists ===

void ResetCoreGlobals() {
    ProgramFolderPath.clear();
    // === reset: settings record and state banks ===
    // === reset: data folder and preferences ===
    // === reset: resource library ===
    // === reset: game object and catalogue ===
    GameRules.fill(0);
    // === reset: cards and pile lists ===
}

} // namespace kel
