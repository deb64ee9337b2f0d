#include "rules/tutor.h"

namespace kel {

// The tutor shows nothing yet and vetoes no move.

bool ShowDragHint(CardId /*card*/, int /*targetKind*/, int /*targetIndex*/,
                  const TableRect& /*target*/, const TableRect& /*source*/) {
    return false;
}

bool TutorMoveAllowed(CardId /*card*/, int /*targetKind*/, int /*targetIndex*/) {
    return true;
}

} // namespace kel
