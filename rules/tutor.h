// The tutor: the hint that shows one legal move, the demonstration that plays moves, and
// the filter that keeps the automatic moves from repeating what the tutor has shown. It
// keeps no search tree of its own: it asks the ordinary move machinery (autoplay, the
// tableau fill, the automatic move of a card, presses on the stock), telling each step
// whether a found move is only shown (hint) or shown, described and made (demo).
#pragma once

#include <string>

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_address.h"

namespace kel {

// TutorState values.
inline constexpr int TutorIdle = 0;
inline constexpr int TutorHinting = 1;
inline constexpr int TutorDemoRunning = 3;

// The texts the tutor shows.
inline constexpr const char* NoOtherMovesText = "No other moves.";
inline constexpr const char* DemoMoveCardText = "Move a card";
inline constexpr const char* DemoMoveGroupText = "Move a group of cards";
inline constexpr const char* DemoTurnUpText = "Click to turn up a card(s)";
inline constexpr const char* DemoRedealText = "Click to redeal";
inline constexpr const char* DemoEndText = "End of the Game Demo";

// A record of TutorHistory is this long; the history keeps at most this many records.
inline constexpr int TutorRecordLength = 13;
inline constexpr int TutorHistoryRecords = 30;

// Searches one move. demo false: the move is shown as a hint (TutorState becomes 1);
// true: the move is carried out (the demo loop has set TutorState 3), its cards flying at
// the demonstration's pace. True when a move was shown
// or made; without one, "No other moves." (hint) or the demo window's "End of the Game
// Demo", and the history is emptied.
bool TutorFindMove(bool demo);

// Removes a shown hint (or, with force, ends a demo as well): the demo window hides,
// TutorState and DragCard become 0 and the table is shown again from the back buffer
// (which takes the arrow away). Without force a running demo is left alone.
void StopTutorDemo(bool force);

// Shows a found move of card to the pile with an arrow from the source rectangle to the
// target rectangle; false when the move is not worth showing.
bool ShowDragHint(CardId card, const PileAddress& pile, const TableRect& target,
                  const TableRect& source);
// Shows that a press on the stock-area line would act (-1 means line 0).
void ShowStockHint(int line);
// Shows that the face-down card at (x, y) should be turned up.
void ShowTurnUpHint(int card, int x, int y);
// Whether an automatic move of card to the target pile may be made after the tutor
// recorded a move: after a hint, the hinted card may go only to the hinted target.
bool TutorMoveAllowed(CardId card, const PileAddress& pile);
// clear: TutorHistory is emptied; otherwise, unless the demo runs, only its last record
// stays.
void UpdateTutorMoveHistory(bool clear);

// The move the tutor showed (or made) last: a card to a target pile, a press on the stock
// area, or a face-down card to turn up. The demo's trace and the tests read it to play the
// same move as the player would.
struct TutorMove {
    enum class Kind { None, Card, Stock, TurnUp };
    Kind kind = Kind::None;
    CardId card = 0;
    int targetKind = 0;  // of a card's move: the pile kind (4 tableau, 5 foundation ...)
    int targetIndex = 0; // 0-based; for a press on the stock area, its line
    TableRect source;    // where the arrow starts (a card's move)
    TableRect target;    // where it ends; a face-down card's place for a turn
};
const TutorMove& LastTutorMove();
// Forgets it, as a new process knows no move (for the tests' fresh start).
void ForgetLastTutorMove();

// ---- the pieces of the search, open for the tests ----
// Appends the record of a move (card, its pile now, the target; a reserve target is
// always index 0), dropping the oldest record beyond the limit.
void RecordTutorMove(CardId card, int targetKind, int targetIndex);
// The 13-character record of the move of card from its pile now to the target.
std::string TutorMoveRecord(CardId card, int targetKind, int targetIndex);
// Whether the history holds the record at a record boundary.
bool TutorHistoryHasRecord(const std::string& record);
// Whether the move or its reverse was recorded (never for target kind 3).
bool TutorMoveAlreadyShown(CardId card, int targetKind, int targetIndex);
// Whether the move is worth showing: not a whole pile to an empty pile that its own pile,
// emptied, would take back, not a card off a pile it is built on while some tableau top is
// unbuilt, the one target of the suit rules 17 to 19 for a card from the stock or waste,
// and nothing shown before.
bool IsTutorMoveUseful(CardId card, int targetKind, int targetIndex);
// Whether every face-up top card of a tableau pile of two or more cards lies on the card
// below it by that pile's build rules.
bool AllTableauTopsBuilt();

// Tells the core's undo and redo to update the tutor's move history (the core sits below
// the tutor). Start-up, the table driver and the tests call it once.
void InstallTutorHooks();

} // namespace kel
