// The table's vertical scroll bar and the placing of the status bar: when a table that
// outgrows the main window may scroll, how far, the scroll offset and the scrolled pile
// places kept in step with the bar, and the relayout and repaint that follow a change of
// the window or the bar. The widgets belong to the shell; this is the logic it runs.
#pragma once

namespace kel {

// The scroll bar's small and large changes and its range when reset.
inline constexpr int TableScrollSmallChange = 30;
inline constexpr int TableScrollLargeChange = 90;
inline constexpr int TableScrollResetMax = 100;

// The bar's position becomes the table's scroll offset; the scrolled home places of the
// stock area, the foundations and the poker panel follow. copyFirst shows the back
// buffer from the new position first (returnResult: through the copy that reports).
void ScrollTable(bool returnResult, bool copyFirst);

// Whether the game and the "VertScrollBar" setting allow the table to scroll.
bool TableScrollAllowed();

// Fits the scroll bar to TableBottom: hides it once the table fits (or scrolling is not
// allowed), shows or enlarges it with the table bitmaps when the table outgrows them.
// A call made while one is running (from the relayout or resize it starts) returns at
// once, so the update cannot recurse without end.
void UpdateTableScrollBar();

// For a new game: position 0, range reset, the bar hidden and the table bitmaps back at
// their normal size.
void ResetTableScrollBar();

// The bar at the right edge of the client area, between the tool bar and the status bar.
void PlaceTableScrollBar();
// The status bar across the bottom of the client area.
void PlaceBottomPanel();

// After a change of the window's size: the panels placed, the table bitmaps back at the
// screen size + 30, the scroll bar fitted and placed, the table laid out and repainted.
void ResizeTable();

// Lays the piles out again for the window as it is now (the pile lines stay), rebuilds
// the bare table, repaints every pile on the back buffer and shows it.
void RelayoutAndRedrawTable();

} // namespace kel
