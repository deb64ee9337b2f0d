#include "rules/selection_games.h"

namespace kel {

// The selection rules are not played yet: a selection press changes nothing.
void SelectionPress(int /*button*/, const std::string& /*pileName*/, CardId /*card*/, int /*left*/,
                    int /*top*/, int /*right*/, int /*bottom*/) {}

} // namespace kel
