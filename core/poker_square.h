// The poker squares: the grid of five rows and five columns scored as poker hands, its
// score panel, and the rank hints above the foundations of the stepped-foundation games.
// Only the calls the score refresh makes exist so far, and they do nothing yet.
#pragma once

#include <optional>

#include "core/cards.h"
#include "core/painter_service.h"

namespace kel {

// Scores the whole grid and shows it; the hands that hold card are animated (-1: none).
// Without a canvas the panel is written on the main window only.
void ScorePokerSquare(std::optional<PaintCanvas> canvas, CardId card);
// The hints above the foundations of the stepped-foundation games.
void DrawPairsOverlay();

} // namespace kel
