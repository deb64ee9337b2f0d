// The move executor: the one routine that carries out a change of the table once its
// caller has decided the change is allowed. A destination names a pile (the card, or the
// run it heads, goes there) or an action (a stock click, a deal onto the tableau or the
// reserves, the discard of a selection, the close-up of a row). Every call that passes
// the first-move check stores its undo step, draws the change, plays the destination's
// sound, refreshes the score and, where the destination can end a game, records the win
// test in state flag GameWonFlag for the caller to act on.
#pragma once

#include "core/move_mode.h"
#include "core/pile_address.h"

namespace kel {

// Carries out the move of card (a CardId 1..212; for the named actions only a mark of
// the caller) to destination. True when a move or action was carried out; false when
// the first-move restriction refused it (nothing changed, no undo step), or when the
// destination names nothing. Re-entrant: actions call it for their own cards. mode says
// who asks: while the tutor's hint searches, the stock and deal actions only show
// themselves, and no call clears the redo side.
//
// Pile destinations: a foundation (an autoplay foundation plays autoplay's sound), a tableau
// pile (the run the card heads when DragHeight exceeds CardHeight), a reserve, the discard
// line "Mazzo_Waste", the waste. An index outside the game's lines, and the stock, name
// nothing. The other destinations are the actions of the stock click, the stock deals and
// the selection games.
bool MoveCard(int card, const PileAddress& destination, MoveMode mode = MoveMode::Make);

// Ends the running game when the last move set GameWonFlag (the special games' clicks
// end a won game this way).
void EndGameIfWon();

// ---- Overlays the painter draws after a move ----
// The painter sits above the rules: it installs these. An unset one does nothing.
struct MoveCardHooks {
    // Special code 68: the suit mark of foundation index once it holds a card.
    void (*DrawSuitOverlay)(int foundationIndex) = nullptr;
    // Special code 42: the overlay of the completed piles.
    void (*DrawCompletedOverlay)() = nullptr;
};
void SetMoveCardHooks(const MoveCardHooks& hooks);
const MoveCardHooks& GetMoveCardHooks();

} // namespace kel
