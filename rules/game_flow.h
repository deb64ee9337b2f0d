// Opening and starting a game: the one road by which the menus and dialogs open a game
// (the running one ended first, the game and player switched, the table set up), the
// start of play (the per-game state reset, the table emptied, the deal, the clock, the
// painting, the opening autoplay), the per-game autoplay choice, the empty table, the
// special-game values a restart needs, and the hooks that tie the game end and the
// clock into the table input and the move executor.
#pragma once

#include <string>

namespace kel {

// The texts of this module.
inline constexpr const char* NowPlayText = "Now play: ";
// The tree values a game opened from outside the chooser's trees is remembered with.
inline constexpr int LastGameTreeNum = -30;
inline constexpr int LastGameTreePos = -1;
inline constexpr int LastGameTreeType = -1;

// The start modes: a new random deal number, or the deal number at settings position 153.
inline constexpr int StartWithStoredDeal = 1;
inline constexpr int StartWithNewDeal = 2;

// Opens a game: the running game is ended when the player agrees (AskQuitGame), the game
// and player become current, the table is set up for another game, its autoplay choice
// applied, and the game started with StartGame(true, true, mode, false). False when the
// same game is already being played for the same player, or when the player kept the
// running game; true otherwise, also when the running game was won by ending it (then
// nothing new starts: the winning sequence takes over).
bool OpenGameByNumber(int number, const std::string& name, const std::string& player,
                      bool saveAsLast, int mode);

// Starts play of the current game. newDeal: deal a new position (false keeps the pile
// lists as a loaded game or a restart left them, and the special-game values too);
// animate: the animated deal; mode: StartWithNewDeal or StartWithStoredDeal; keepTable:
// the caller prepares and paints the table. Always true.
bool StartGame(bool newDeal, bool animate, int mode, bool keepTable);

// The five [Preference] keys of the last game, written to the preferences file given.
void SaveLastGame(const std::string& preferencesFile, int number, const std::string& name,
                  int treeNum, int treePos, int treeType);

// clearPiles: every pile, the undo history and its move log emptied. Always: the redo
// history and its log emptied, the tutor's move history cleared, no game in progress.
// repaint: the bare table prepared and shown.
void ClearTable(bool repaint, bool clearPiles);

// The per-game autoplay choice of the preferences file ([Autoplay]): true unless the
// game's character is "N". Apply and Write act only while autoplay is chosen per game
// (AutoPlayAllGames 2) and the autoplay command is enabled.
bool ReadGameAutoplay(int number);
void ApplyGameAutoplay(int number);
void WriteGameAutoplay(int number);

// Puts back the special-game values (SpecialState1/2, TargetSum1/2) the deal of the
// current game and deal number left, for a restart from the first position: those kept
// from the deal when it was dealt in this session, else those of the same deal dealt
// again aside (the table, the rules and the settings stay as they are).
void RestoreDealtSpecialState();

// Installs the build-rule checker the deal asks and ties the tutor into the core's undo
// and redo. Start-up and the tests call it once.
void InstallGameFlowHooks();

} // namespace kel
