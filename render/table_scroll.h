// The table's scroll bars and the placing of the status bar. The vertical bar: when a table
// that outgrows the main window scrolls, how far, the scroll offset and the scrolled pile
// places kept in step with it (window y = table y - ScrollOffset). The sideways bar: shown
// while the table is wider than the window; the window shows the table from its position,
// so the engine's x never changes with it. Also the relayout and repaint that follow a
// change of the window or the bars. The widgets belong to the shell; this is their logic.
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

// Whether the "VertScrollBar" setting lets the table scroll up and down. Every game may:
// a table of any kind can outgrow a small window.
bool TableScrollAllowed();

// The part of the table the window shows, in window pixels: the client width less a shown
// vertical bar, and the window y below the last visible row (the status bar's top when it
// is shown, else the client height, less a shown sideways bar).
int VisibleTableWidth();
int VisibleTableBottom();

// Fits both bars to the painted table: the vertical one to TableBottom (hidden once the
// table fits or the setting is off, shown or enlarged with the table bitmaps when the
// table outgrows them) and the sideways one to TableRight (shown while a card lies right
// of the visible width, the bitmaps widened when a card lies beyond them). A call made
// while one is running (from the relayout or resize it starts) returns at once, so the
// update cannot recurse without end.
void UpdateTableScrollBar();

// For a new game: both bars at the start and hidden, the vertical range reset and the
// table bitmaps back at their normal size.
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
