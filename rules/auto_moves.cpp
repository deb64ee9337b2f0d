#include "rules/auto_moves.h"

namespace kel {

// The automatic moves are not played yet: every call leaves the table as it is.

bool AutoMoveCard(bool /*doubleClick*/, bool /*rightClick*/, bool /*checkRun*/, bool /*toReserves*/,
                  const std::string& /*pileName*/, CardId /*card*/, int /*left*/, int /*top*/,
                  int /*right*/, int /*bottom*/) {
    return false;
}

bool TryMoveToAnyPile(CardId /*card*/, int /*left*/, int /*top*/, int /*right*/, int /*bottom*/,
                      bool /*toFoundations*/, bool /*toReserves*/, bool /*toTableau*/,
                      bool /*autoplay*/, bool /*single*/, bool /*tutorCheck*/) {
    return false;
}

bool AutoPlayToFoundations(bool /*ask*/) {
    return false;
}

} // namespace kel
