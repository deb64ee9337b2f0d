// The table as text: every pile as a snapshot line of 4-character cells (the card's
// three-digit id and its face flag), and the whole table as 71 such lines. Undo and redo
// store their steps in this form and a saved game writes it verbatim.
#pragma once

#include <string>
#include <string_view>

#include "core/util1.h"

namespace kel {

inline constexpr int SnapshotCellWidth = 4;
inline constexpr int SnapshotLineCount = 71; // 3 stock area + 16 + 40 + 12

// One pile line as a snapshot line: each cell followed by its card's face flag ("1" up,
// "0" down, from the master card list); an empty cell "000" is written "0000".
std::string SnapshotLine(std::string_view pileLine);
// The same line written into text in place of what it held, keeping its storage.
void WriteSnapshotLine(std::string& text, std::string_view pileLine);

// True in the games that keep the current selection in the first foundation line
// (special games 3, 4 and 67, or a selection total): that line is stored empty.
bool SelectionLineStoredEmpty();

// Makes target the 71 snapshot lines of the current table: the stock area, the
// foundations, the tableau, the reserves, each in pile order. The lines target holds
// already are written over in place, so a list snapshotted again allocates nothing.
void SnapshotPiles(LineList& target);

// Empties line of list and appends the card of every whole 4-character group of text
// with its face flag; "0000" appends the empty cell and sets no flag.
void RestorePileLine(LineList& list, int line, std::string_view text);

} // namespace kel
