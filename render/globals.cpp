#include "render/globals.h"

#include "render/card_flight.h"
#include "render/card_images.h"
#include "render/table_surfaces.h"

namespace kel {

// === card images ===
std::array<QImage, CardBitmapCount> CardBitmaps;
QImage CardBackBitmap;
QImage JQKPositionMarker;
QImage ShadowBitmap1;
QImage ShadowBitmap2;
QImage DepthBorder1;
QImage DepthBorder2;
QImage MarkerBitmap;
QImage DragImage;
QRect CardRectangle;
// === end card images ===

// === background and back buffer ===
QImage TableBackBuffer;
QImage TableBackground;
// === end background and back buffer ===

// === layout ===
// === end layout ===

void ResetRenderGlobals() {
    // === reset: card images ===
    CardBitmaps.fill(QImage());
    CardBackBitmap = JQKPositionMarker = QImage();
    ShadowBitmap1 = ShadowBitmap2 = DepthBorder1 = DepthBorder2 = QImage();
    MarkerBitmap = DragImage = QImage();
    CardRectangle = QRect();
    ForgetDecodedPictures();
    // === reset: background and back buffer ===
    TableBackBuffer = QImage();
    TableBackground = QImage();
    ResetPaintProgress();
    SetDemoFlightPace(false);
    // === reset: layout ===
}

} // namespace kel
