// Pictures of the resource library shown in image controls.
#pragma once

#include <string>

class QLabel;

namespace kel {

// Puts the bitmap of that name from the resource library into the control and repaints
// it; a missing bitmap leaves the control empty.
void LoadResImage(QLabel* control, const std::string& name);

} // namespace kel
