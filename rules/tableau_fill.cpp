#include "rules/tableau_fill.h"

namespace kel {

// No fill rule is played yet: nothing is placed.
bool AutoFillEmptyTableaus() {
    return false;
}

} // namespace kel
