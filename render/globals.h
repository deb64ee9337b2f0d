// The global state of the rendering subsystem: the pictures the table is drawn with.
// ResetRenderGlobals() returns all of it to the state of a fresh start for tests.
#pragma once

#include <QImage>

#include <array>

namespace kel {

// === card images ===
// === end card images ===

// === background and back buffer ===
// === end background and back buffer ===

// === layout ===
// === end layout ===

void ResetRenderGlobals();

} // namespace kel
