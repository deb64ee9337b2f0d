// Undo and redo over whole positions: every move first stores the table as one step of
// the undo history; undo and redo swap steps between the two histories and the table.
// Beside each step the move log keeps three-digit codes for the counters the table does
// not show. Also the player's undo policy and the switching of the main window's undo,
// redo, restart, save and autoplay commands.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/move_mode.h"
#include "core/util1.h"

namespace kel {

// The sides: PushUndoState and UndoRedo take 1 for undo and 0 for redo; the move log
// takes 1 for undo and any other value for redo.
inline constexpr int UndoSide = 1;
inline constexpr int RedoSide = 0;

// The move log codes.
inline constexpr int MoveCodeTableauDrop = 1; // game 23: a card went onto a tableau pile
inline constexpr int MoveCodeCounted = 2;     // a counted step (state counter 0)
inline constexpr int MoveCodeRedeal = 3;      // a redeal (DealPass)
inline constexpr int MoveCodeOneTime = 4;     // a one-time action used (SpecialState1)
inline constexpr int MoveCodeMemoryMiss = 5;  // a memory game's miss (TurnDownCount)

// The undo policy (settings position 137).
inline constexpr const char* UndoPolicyUnlimited = "0";
inline constexpr const char* UndoPolicyOneStep = "1";
inline constexpr const char* UndoPolicyNone = "2";

// ---- Steps ----
// side 1: marks the one-step undo as unused and stores the table as the newest undo
// step with an empty move log entry. side 0 with clearRedo: marks the one-step redo as
// unused and empties the redo history and its log. side 0 without: marks the redo unused
// and stores the table as the newest redo step with an empty entry.
void PushUndoState(int side, bool clearRedo);
// The tail of every successful move: the redo side is emptied, except for a move the
// tutor's hint only shows (mode Show).
void ClearRedoAfterMove(MoveMode mode);
// Takes the last line of source off it and restores it into line of the pile list.
void PopUndoSnapshot(LineList& pileList, int line, LineList& source);
// side 1 undoes the newest step, side 0 redoes; a refusal beeps and changes nothing.
void UndoRedo(int side);

// How DropNewestUndoSteps treats the move log.
enum class UndoStepDrop {
    // The n newest steps were stored by the nested moves of one compound action: they
    // fold into the step below them, and the newest log entry survives as its entry.
    Fold,
    // The n newest steps belong to actions that did not happen: each goes with its own
    // log entry, so the codes of the steps that did happen stay where they are.
    Cancel,
};
// Cuts each of the four undo lists back to the given number of lines (a list already that
// short stays as it is), as taking back a tried move does.
void CutUndoListsBack(const std::array<std::size_t, 4>& lines);
// Removes the n newest steps from the undo lists; folds or cancels as told.
void DropNewestUndoSteps(int n, UndoStepDrop how = UndoStepDrop::Fold);
// The same fold under the name its callers use when they think of the steps kept below.
void DropUndoStepsBelowNewest(int n);

// ---- Move log ----
void MoveLogAppend(int side, const std::string& entry);
// Undo side only: the newest entry becomes the one code (three digits).
void MoveLogSetLastEntry(int code);
// Removes the newest entry; a side with one entry becomes empty.
void MoveLogDropLastEntry(int side);
// Removes the entry before the newest; the newest stays.
void MoveLogDropPreviousEntry(int side);
// The newest entry without its ","; empty for an empty side.
void MoveLogLastEntry(int side, std::string& entry);
bool MoveLogLastEntryHasCode(int side, int code);
// How many whole codes of all entries of the side equal code.
int MoveLogCountCode(int side, int code);
void MoveLogGet(int side, std::string& text);
void MoveLogSet(int side, const std::string& text);
void MoveLogClear(int side);
int MoveLogLength(int side);

// ---- Commands of the main window ----
// Whether the game's Undo and Redo are offered: its rules keep positions and the player has
// not switched undo off.
bool UndoRedoOffered();
void SetUndoRedoEnabled(bool on);
void SetRestartEnabled(bool on);
void SetSaveEnabled(bool on);
void SetAutoplayEnabled(bool on);

// ---- Parts of the program above this module ----
// Undo and redo tell the tutor, which lives above this module, through this handler:
// its move history is emptied (clear true), so that a hint may again show what was
// taken back. The tutor installs it; unset, nothing happens.
struct UndoRedoHandlers {
    void (*UpdateTutorMoveHistory)(bool clear) = nullptr;
};
void SetUndoRedoHandlers(const UndoRedoHandlers& handlers);

} // namespace kel
