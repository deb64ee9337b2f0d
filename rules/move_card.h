// The move executor: the one routine that carries out a change of the table once its
// caller has decided the change is allowed. A destination names a pile (the card, or the
// run it heads, goes there) or an action (a stock click, a deal onto the tableau or the
// reserves, the discard of a selection, the close-up of a row). Every call that passes
// the first-move check stores its undo step, draws the change, plays the destination's
// sound, refreshes the score and, where the destination can end a game, records the win
// test in state flag GameWonFlag for the caller to act on.
#pragma once

#include <string_view>

namespace kel {

// Carries out the move of card (a CardId 1..212; for the named actions only a mark of
// the caller) to destination. True when a move or action was carried out; false when
// the first-move restriction refused it (nothing changed, no undo step), or when the
// destination names nothing. Re-entrant: actions call it for their own cards.
//
// Pile destinations: "Dest"n and "Dest_Autoplay"n (foundation n), "Fila"n (tableau pile
// n; the run the card heads when DragHeight exceeds CardHeight), "Appogg"n (reserve n),
// "Waste" (the discard line "Mazzo_Waste"), "Stock02" (onto the waste); n with or without
// a leading zero. A number outside the piles names nothing.
bool MoveCard(int card, std::string_view destination);

// ---- Routines of later parts of the rules ----
// The special games, the tutor and the game end hook into a move here; the modules that
// own them install these. An unset one does nothing.
struct MoveCardHooks {
    // Tableau layout kind 12: closes the holes after a card left the grid.
    void (*ClearHoles)() = nullptr;
    // [32] = 1: puts foundation index (0-based) back in order after a card joined it.
    void (*ReorderPile)(int foundationIndex) = nullptr;
    // Special code 68: the suit mark of foundation index once it holds a card.
    void (*DrawSuitOverlay)(int foundationIndex) = nullptr;
    // A completed run on tableau pile index (0-based) leaves the table.
    void (*RemoveCompletedRun)(int tableauIndex) = nullptr;
    // Special code 29: the rule that follows a card landing on tableau pile index.
    void (*SpecialWasteRule)(int tableauIndex) = nullptr;
    // Tableau suit rule 69: a card from the waste follows the move.
    void (*SpecialDealFromWaste)() = nullptr;
    // Special code 40: the pile index is redrawn after the move.
    void (*RedrawFilaAfterSpecialMove)(int tableauIndex) = nullptr;
    // Special code 42: the overlay of the completed piles.
    void (*DrawCompletedOverlay)() = nullptr;
    // Special code 69: four cards of a rank leave the table.
    void (*DiscardFourOfAKind)() = nullptr;
    // Special codes 9 and 59 score with the card moved; 77 once the waste is empty.
    void (*ScorePokerSquare)(int card) = nullptr;
    void (*ScoreCribbageSquare)() = nullptr;
    // Special code 30: a jack or king on a foundation deals its own cards.
    void (*SpecialFoundationDeal)(int card) = nullptr;
    // Special code 76: the hand is shown and scored.
    void (*CribbageShowHand)() = nullptr;
    // Ends the running game (special code 76 once the stock is spent).
    void (*EndGame)() = nullptr;
    // After a move while the tutor is active: its move history in the trimming form
    // (clear false).
    void (*UpdateTutorMoveHistory)(bool clear) = nullptr;
    // While the tutor is active: the hint that the card at (x, y) should be turned up.
    void (*ShowTurnUpHint)(int card, int x, int y) = nullptr;
};
void SetMoveCardHooks(const MoveCardHooks& hooks);
// Ends the running game through the installed game end when the last move set
// GameWonFlag (the special games' clicks end a won game this way).
void EndGameIfWon();
const MoveCardHooks& GetMoveCardHooks();

} // namespace kel
