// The global state of the core subsystem: the objects the whole program shares.
// Every global the engine keeps is declared here; ResetCoreGlobals() returns all of
// it to the state of a fresh start, so tests begin from a known table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/cards.h"
#include "core/util1.h"

namespace kel {

// Program folder (KEL.RGF, GAMES.DAT ...) with a trailing separator.
extern std::string ProgramFolderPath;

// === settings record and state banks ===
// The settings record (cfg_record.h): three strings holding positions 1-249, 251-499
// and 501-999; created as 250 blanks each, the third grows as far as a field reaches.
extern std::array<std::string, 3> CfgRecord;
// The state banks (state_banks.h), larger than the highest index in use.
constexpr int StateBankSize = 32;
extern std::array<std::uint8_t, StateBankSize> StateFlagBank;
extern std::array<double, StateBankSize> StateTimeBank;
extern std::array<std::int32_t, StateBankSize> StateCounterBank;
// The user's decimal and time separators for number and time texts (util1.h).
extern char LocaleDecimalSeparator;
extern char LocaleTimeSeparator;
// === end settings record and state banks ===

// === data folder and preferences ===
// The folder of every user file (preferences, statistics, custom games ...), with a
// trailing "/"; set once at start-up from kel_fold.dat.
extern std::string DataFolderPath;
// === end data folder and preferences ===

// === resource library ===
// The loaded resource library KEL.RGF (resource_library.h); null before start-up
// loads it and after the global objects are freed.
class ResourceHandle;
extern ResourceHandle ResourceLibrary;
// Whether Tahoma is installed, decided by the first form built: 10 yes, 11 no, any
// other value not yet tested (advanced_form.h).
extern std::uint8_t FontState;
// === end resource library ===

// === game object and catalogue ===
// The rule parameters of the game being played, indexed 0..503.
extern std::array<std::int16_t, 504> GameRules;
// The one game object with the catalogue GameList (main_game.h).
class TMainGame;
extern TMainGame MainGame;
// The parameters the deal rewrites, as loaded: the RuleTableauEmptyRule and
// RuleFoundationBase ranges (BackupPileRules).
extern std::array<std::int16_t, 40> TableauEmptyRuleBackup;
extern std::array<std::int16_t, 16> FoundationBaseBackup;
// === end game object and catalogue ===

// === cards and pile lists ===
// One 20-character line per card, line id - 1 for card id: name, suit digit, the
// three-digit id and, as character 20, the face flag ("1" up, "0" down).
extern MasterCardLines MasterCardList;
// The whole position: every pile is one line of three-digit cells, bottom card first.
struct PileListSet {
    LineList StockAreaPiles = LineList(3);   // "Mazzo", "Mazzo_Vis", "Mazzo_Waste"
    LineList FoundationPiles = LineList(16); // "Dest"01..16
    LineList TableauPiles = LineList(40);    // "Fila"01..40
    LineList ReservePiles = LineList(12);    // "Appogg"01..12
};
extern PileListSet PileLists;
// A copy of the position taken by SavePileLists and put back by RestorePileLists.
extern PileListSet PileBackup;
// Written by the layout: x and unscrolled y of tableau pile i ("Fila" i + 1), -10000 when
// the pile is not shown; the card size in pixels.
extern std::array<std::int16_t, 42> TableauX;
extern std::array<std::int16_t, 42> TableauY;
extern std::int16_t CardWidth;
extern std::int16_t CardHeight;
// The width of the card shadows: 9 while "Cards_Shadowed" is on, else 0.
extern std::int16_t ShadowWidth;
// === end cards and pile lists ===

// === card positions and lifting ===
// A rectangle in table pixels with 32-bit bounds (inclusive).
struct TableRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Height() const { return bottom - top; }
    int Width() const { return right - left; }
};
// The window rectangle of the dragged card or run, set by SetDragRects.
extern TableRect DragRect;
// The height of the lifted cards: CardHeight for one card, more for a run.
extern int DragHeight;
// (0, 0, CardWidth, DragHeight): the part of the drag image the lifted cards fill.
extern TableRect DragBitmapRect;
// === end card positions and lifting ===

// === undo and redo ===
// A history side: four lists (stock area, foundations, tableau, reserves); every stored
// step appends 3, 16, 40 and 12 snapshot lines to them, the newest step last.
using UndoListSet = std::array<LineList, 4>;
extern UndoListSet UndoLists;
extern UndoListSet RedoLists;
// The move log (undo_redo.h): [0] the undo side, [1] the redo side; one entry per stored
// step, oldest first, each entry zero or more three-digit codes followed by ",".
extern std::array<std::string, 2> MoveLog;
// === end undo and redo ===

// === table input ===
// The press point minus the top-left corner of the lifted card.
extern int GrabOffsetX;
extern int GrabOffsetY;
// The last mouse point of a drag.
extern int LastDragX;
extern int LastDragY;
// The top-left corner of a card shown whole by a right press with Ctrl; 0 when none.
extern int RevealedCardX;
extern int RevealedCardY;
// === end table input ===

// === tutor ===
// The moves the tutor has shown (or the demo has made), oldest first: 13-character
// records of the card, its pile then and the target (rules/tutor.h).
extern std::string TutorHistory;
// === end tutor ===

// === game flow and clock ===
// The playing time of the current game in whole seconds, as the clock shows it: counted
// from GameStartTime while ClockRunning is set, and kept as it stood when the clock
// stopped (game_clock.h). Kept as a number, never read back from the clock's text.
extern long long GameClockSeconds;
// The special-game values a deal leaves (the targets and the chosen suit that the rules
// read), with the game and deal number they belong to, so that a restart of that deal
// plays against them again (game_flow.h).
struct DealtSpecialValues {
    int GameNumber = -1;
    std::string DealNumber;
    std::int16_t SpecialState1 = 0;
    std::int16_t SpecialState2 = 0;
    std::int16_t TargetSum1 = 0;
    std::int16_t TargetSum2 = 0;
};
extern DealtSpecialValues DealtSpecialState;
// === end game flow and clock ===

void ResetCoreGlobals();

} // namespace kel
