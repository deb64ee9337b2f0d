// The generic layout codes: each pile group (tableau, stock area, foundations, reserves,
// fifth group) placed by its own descriptor, one group after the other, so that later
// groups can stand relative to earlier ones.
#pragma once

#include "render/layout_engine.h"

namespace kel {

// One generic pass: tableau, stock area (when it has piles), foundations, the late
// tableau code 020, reserves (when there are any) and the fifth group (when it has a
// pile). A code that a group's table does not hold places only that group's first row.
void PlaceGenericGroups(LayoutFrame& frame);

// The groups one by one, in the order PlaceGenericGroups runs them.
void PlaceTableau(LayoutFrame& frame);
void PlaceStockArea(LayoutFrame& frame);
void PlaceFoundations(LayoutFrame& frame);
void PlaceLateTableau(LayoutFrame& frame);
void PlaceReserves(LayoutFrame& frame);
void PlaceFifthGroup(LayoutFrame& frame);

} // namespace kel
