#include "core/poker_square.h"

namespace kel {

void ScorePokerSquare(std::optional<PaintCanvas> /*canvas*/, CardId /*card*/) {
    // The grid is not scored yet: the stored score stands.
}

void DrawPairsOverlay() {}

} // namespace kel
