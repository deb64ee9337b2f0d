// The outward interface of the table layout and painting, as the engine calls it: the
// engine changes the pile lines and asks this service to show the change. The render
// subsystem installs the real painter; until then, and in tests, a null painter draws
// nothing and computes places from the layout globals.
#pragma once

#include <cstdint>

namespace kel {

// The surfaces the engine asks to paint on.
enum class PaintCanvas {
    Window,     // the main window's table
    BackBuffer, // the off-screen picture of the whole table (TableBackBuffer)
};

class PainterService {
public:
    virtual ~PainterService() = default;
    // Paints the deck's card back at (x, y), CardWidth wide and height high, with rounded
    // corners; nothing when x or y is below -9999.
    virtual void DrawCardBack(int x, int y, int height, int flag, PaintCanvas canvas) = 0;
    // The x of cell cellIndex (0-based) of the horizontally fanned tableau row.
    virtual int FannedCardX(int cellIndex, int row) = 0;
};

PainterService& Painter();
// Installs the service (not owned); nullptr puts the null painter back.
void SetPainterService(PainterService* service);

} // namespace kel
