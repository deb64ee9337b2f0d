// The mouse on the table: the one dispatcher of a press (popup menu, automatic move,
// column reversal, selection, stock, special actions, turning a card up, showing a card
// whole, lifting a card or a run), the drag that follows the mouse, the release that
// hands the lifted cards to the drop road, and the double click. In point-and-click mode
// the same operations choose a card with one click and move it with the next.
#pragma once

#include <string>

#include "core/cards.h"
#include "core/globals.h"
#include "core/move_mode.h"
#include "core/pile_address.h"

namespace kel {

// Mouse buttons as the table receives them.
inline constexpr int MouseLeft = 0;
inline constexpr int MouseRight = 1;
inline constexpr int MouseMiddle = 2;

inline constexpr const char* ReverseColumnStockText =
    "The stock must be exhausted before you can reverse the column building order from "
    "\"descending\" to \"ascending\" and back to \"descending\".";

// What a press on a card of a tableau pile does before anything is lifted: the game's
// own action (Special), a card picked out of a row of cells (Cell), a guess (Guess), a
// pile of the block that lifts only when nothing lies below it (Block), or the plain
// press that lifts the card or the run it heads, or turns a face-down top card up.
enum class TableauPress { Special, Cell, Guess, Block, Plain };
TableauPress TableauPressKind(int button, int tableauIndex);
// Whether a left press on card, the face-down top card of tableau pile tableauIndex
// (0-based), turns it face up. The tutor shows such a turn only where this holds.
bool PressTurnsCardUp(int tableauIndex, CardId card);

// A press at table point (x, y); ctrl: the Ctrl key is held. mode: the player's press
// (the table's mouse) makes what it finds; the tutor presses to show (hint) or to show and
// make (demo) what the press would do.
void TableMouseDown(int button, bool ctrl, int x, int y, MoveMode mode = MoveMode::Make);
// What the hit test finds at a table point (TableHitTest, empty places not reported).
struct TableHit {
    CardId card = 0;
    TableRect rect;
    PileAddress pile;
};
TableHit HitAt(int x, int y);
// The same left press without Ctrl where the caller has asked the hit test at (x, y) on
// the table as it lies: a search presses one point again and again on a table put back.
void TableMouseDownOn(int x, int y, const TableHit& hit);
// The mouse moved to (x, y).
void TableMouseMove(int x, int y);
// The button was released at (x, y).
void TableMouseUp(int x, int y);
// The same release where the caller knows that target is the one pile the drop's search
// would list for the dragged cards: the search is skipped and the cards offered to it.
void TableMouseUpOnto(int x, int y, const PileAddress& target);
// Forgets a press of a game played by choosing cards that still waits for its release
// (a new game, or a test starting afresh).
void ForgetPendingChoice();
// A double click at the point of the last press (both flags true from the table image).
void TableDoubleClick(bool doubleClick, bool runFlag);
// A right press without Ctrl: the automatic move, when the preferences ask for one.
void RightClickAutoMove(const PileAddress& pile, CardId card, const TableRect& cardRect);
// The Space key: a left press one pixel inside the stock's top-left corner and a release.
void SpaceKeyStockClick();
// Covers again a card that a right press with Ctrl showed whole; nothing when none is.
void RestoreMarkedRect();

} // namespace kel
