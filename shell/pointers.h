// The program's mouse pointers: six normal shapes (10 to 15) and their forms while
// cards are dragged (20 to 25), loaded once from the resource library (PNG pictures
// whose text key "HotSpot" holds "x,y"), and 30, the system's hand. The "Cursor"
// preference picks the table's pointer; its value 10 means the system's arrow.
#pragma once

#include <QCursor>

#include <optional>
#include <string>
#include <vector>

namespace kel {

// The pointer number the "Cursor" preference gives the system's standard arrow.
inline constexpr int StandardPointerNumber = 10;
// The system's hand over the hyperlink labels.
inline constexpr int HandPointerNumber = 30;

struct PointerShape {
    int Number;
    const char* Picture;
};

// The twelve shapes of the resource library, by number.
const std::vector<PointerShape>& PointerShapes();

// The hot spot stored with a pointer picture ("x,y" in its text key "HotSpot"); the
// top-left corner when the key is missing or unreadable, clamped into the picture.
QPoint PointerHotSpot(const QImage& picture);

// Installs the twelve shapes of the resource library, each read from it when first asked
// for; a shape the library lacks is not installed. Needs the GUI application.
void InstallPointerShapes();
// Forgets the installed shapes (the global objects are freed).
void FreePointerShapes();
// The installed pointer of that number: 30 the system's hand; nothing for a number
// that is not installed.
std::optional<QCursor> InstalledPointer(int number);

// The table's pointer for a pointer number: the system's arrow for 10, else the
// installed pointer of that number (the arrow when it is missing).
QCursor TablePointer(int number);

} // namespace kel
