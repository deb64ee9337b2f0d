// The pile layout engine: turns the game's five layout descriptors, its pile counts, the
// card size and the main window's size into the table position of every pile (the frame
// of standard rows and margins, the generic or special arrangement, the reserve-overlap
// retry, the fix-ups and the home copies).
#pragma once

#include <string>

namespace kel {

// A pile whose x is at or below this value is not shown.
inline constexpr int PileNotShown = -10000;

// Four characters: the row digit (the standard row a pile group starts in) and the
// three-digit layout code ("000" to "999").
using LayoutDescriptor = std::string;

// The descriptor of a group from its two rule entries: the first character of the digit
// entry's decimal text, then the code entry zero-padded to three places.
LayoutDescriptor MakeLayoutDescriptor(int digitEntry, int codeEntry);
// Character 1 of the descriptor ('0' when it is empty).
char RowDigitOf(const LayoutDescriptor& descriptor);
// Characters 2 to 4 of the descriptor ("" when it is shorter).
std::string LayoutCodeOf(const LayoutDescriptor& descriptor);
// The code as a number; -1 when characters 2 to 4 are not three digits.
int LayoutCodeNumber(const LayoutDescriptor& descriptor);

// What the layout is given, in the order the engine takes it.
struct LayoutInputs {
    LayoutDescriptor StockAreaDescriptor = "0000";
    int StockAreaCount = 0;
    LayoutDescriptor FoundationDescriptor = "0000";
    int FoundationCount = 0;
    LayoutDescriptor TableauDescriptor = "0000";
    int TableauCount = 0;
    LayoutDescriptor ReserveDescriptor = "0000";
    int ReserveCount = 0;
    LayoutDescriptor FifthDescriptor = "0000";
    int FifthGroupCount = 0;
    int ClientWidth = 0;  // the client area's width less a shown vertical scroll bar
    int WindowHeight = 0; // the main window's outer height
    int BottomLimit = 0;  // top of the shown status bar, else the client height - 1
    int TopLimit = 0;     // height of the shown tool bar
    int ClientHeight = 0; // the client area's height (the bottom row keeps clear of the frame)
};

// The frame one layout pass works in: the inputs, the screen, the standard rows and the
// margins. The generic codes may change StockGap, LeftMargin and TableauGap for the codes
// that follow them in the same pass.
struct LayoutFrame {
    LayoutInputs In;
    // The pile counts, limited to the piles that exist.
    int StockAreaCount = 0;
    int FoundationCount = 0;
    int TableauCount = 0;
    int ReserveCount = 0;
    int FifthGroupCount = 0;

    int ScreenWidth = 0;
    int ScreenHeight = 0;
    bool SmallWindow = false;
    bool SmallScreen = false;
    int TableWidth = 0;
    int RowGap = 0;
    int Row1 = 0;
    int Row2 = 0;
    int Row3 = 0;
    int Row4 = 0;
    int BottomRow = 0;
    int MidRow = 0;
    int Centre3Row1 = 0;
    int Centre3Row2 = 0;
    int Centre3Row3 = 0;
    int Centre4Row1 = 0;
    int Centre4Row2 = 0;
    int Centre4Row3 = 0;
    int Centre4Row4 = 0;
    int LeftMargin = 0;
    int MinLeftX = 0;
    int StockGap = 0;
    int TableauStartX = 0;
    int TableauGap = 0; // g: chosen by the tableau code, 0 when it chooses none

    // The y of the row a digit names: '1' to '4' Row1 to Row4, '5' BottomRow, '6' MidRow.
    // A '0', or any character that names no row, gives Row1 when zeroIsRow1, else 0.
    int RowOfDigit(char digit, bool zeroIsRow1) const;
};

// Start of a layout: the screen size, the small-window and small-screen tests, the table
// width, StockGap and MinLeftX; TableauStartX is 0.
LayoutFrame BeginLayoutFrame(const LayoutInputs& inputs);
// Start of a pass: the rows and the left margin, from the frame's inputs and card size.
void ComputeFrameRows(LayoutFrame& frame);

// Lays the current game out: writes TableauX/TableauY, the stock-area, foundation and
// reserve positions of MainGame, the home copies and ScrollOffset. Reads CardWidth,
// CardHeight, ShadowWidth, GameRules, the screen size and the scroll position.
void ComputeLayout(const LayoutInputs& inputs);

// Gathers the inputs from the main window (through the shell service) and from
// GameRules, and lays the table out.
void ComputePilePositions();
// The same layout for a table of the given client size with no tool bar and no status
// bar: the table without a window (the table driver, the end-to-end tests).
void ComputePilePositionsForClient(int width, int height);

// ---- layout arithmetic: fractions are cut off toward zero ----

// Trunc(a / b); 0 when b is 0 (a quotient by a count that may be 0 is guarded here).
inline int TruncDiv(int a, int b) {
    return b == 0 ? 0 : a / b;
}
// Trunc(v x num / den), exact for fractions such as 1.5 (3 / 2) or 0.85 (85 / 100).
inline int TruncMul(int v, int num, int den) {
    return den == 0 ? 0 : static_cast<int>(static_cast<long long>(v) * num / den);
}

// ---- pile positions as the layout reads and writes them ----

enum class PileGroup { StockArea, Foundation, Tableau, Reserve };

// The x and unscrolled y of pile i of a group; PileNotShown for an index outside it, so
// that a pile placed relative to a missing one is not shown either.
int LaidX(PileGroup group, int i);
int LaidY(PileGroup group, int i);
// Stores a position (signed 16-bit); an index outside the group stores nothing.
void SetLaidX(PileGroup group, int i, int x);
void SetLaidY(PileGroup group, int i, int y);
void SetLaid(PileGroup group, int i, int x, int y);

} // namespace kel
