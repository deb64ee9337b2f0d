#include "render/globals.h"

namespace kel {

// === card images ===
// === end card images ===

// === background and back buffer ===
// === end background and back buffer ===

// === layout ===
// === end layout ===

void ResetRenderGlobals() {
    // === reset: card images ===
    // === reset: background and back buffer ===
    // === reset: layout ===
}

} // namespace kel
