#include "core/scoring.h"

namespace kel {

void UpdateScore() {
    // The formulas of the scoring schemes are not in yet: the stored score stands.
}

} // namespace kel
