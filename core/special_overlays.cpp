#include "core/special_overlays.h"

namespace kel {

void DrawPileLabels() {}

} // namespace kel
