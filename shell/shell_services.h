// Services of the application shell that the boxes and the engine call: the window
// refresh after a modal box or dialog.
#pragma once

namespace kel {

// Paints at once whatever is pending on the program's top-level windows (the main
// window, the card counter, the fast search), e.g. after a dialog closed over them.
void UpdateAllWindows();

} // namespace kel
