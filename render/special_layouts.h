// The special layout codes: each names one fixed arrangement of the whole table, made for
// particular games, chosen by the tableau descriptor's code.
#pragma once

#include "render/layout_engine.h"

namespace kel {

// Lays out the whole table by special code; false when the code has no arrangement here,
// and then nothing is written and the generic codes place the piles.
bool ComputeSpecialLayout(int code, const LayoutFrame& frame);

} // namespace kel
