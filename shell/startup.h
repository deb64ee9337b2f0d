// The program's life from the process entry to the end of the message loop: the global
// objects made and freed, InitializeProgram (resource library, preferences, card list,
// game catalogue, program-folder tidying), the splash window, the long-lived windows,
// and the one-time work of the first activation that the shell can do.
#pragma once

#include <functional>
#include <string>

class QApplication;

namespace kel {

class TfrmMain;

// The program folder's files start-up needs.
inline constexpr const char* ResourceLibraryFileName = "KEL.RGF";
inline constexpr const char* GamesFileName = "GAMES.DAT";
// A resource library that cannot be loaded ends the program with this code.
inline constexpr int ResourceLibraryExitCode = 1;
// The text before the library's path in its message.
inline constexpr const char* CannotLoadLibraryText = "Can't find/load ";

// The version marker of the program folder, "KELV1100.DAT", and its one line.
std::string VersionMarkerFileName();
std::string VersionMarkerLine();

// Makes the objects that live as long as the program: the game object, the data folder
// (created when missing), the empty work pictures and lists, the blank settings record.
void CreateGlobalObjects();

// Loads the resource library, the preferences (with the default players and the launch
// counter), the card list and the game catalogue, and tidies the program folder; window
// (may be null) gets its menu pictures, pointer, tool bars, panels and autoplay state.
// False when the library or GAMES.DAT is missing: the player was told and the program
// asked to end with a non-zero code (Messages().ExitProgram).
bool InitializeProgram(TfrmMain* window);

// Frees what CreateGlobalObjects and InitializeProgram made and unloads the resource
// library. Safe to run more than once.
void FreeGlobalObjects();

// Writes the version marker into the program folder when it is missing; an existing one
// is never rewritten. False when it had to be written and could not be.
bool WriteVersionMarker();
// Deletes the files older versions left in the program folder (a file that cannot be
// deleted stays, silently).
void RemoveObsoleteFiles();

// ---- the first activation ----
// The operations of the subsystems above the shell that the first activation runs;
// installed by the program's entry. An unset one is skipped.
struct FirstActivationHooks {
    // Brings an older hi-score file and old preference values up to date.
    std::function<void()> UpgradeHiScoreFile;
    // Resumes a held game (and a held series); true when one was resumed.
    std::function<bool()> ResumeHeldGames;
    // The once-per-installation check of the stored player names.
    std::function<void()> CheckPlayerNames;
};
void SetFirstActivationHooks(const FirstActivationHooks& hooks);

// The first activation's one-time work after the caption: the hi-score upgrade, the
// newsletter prompt, the tip of the day, the player-name check, then a held game resumed
// or else the game chooser (while the chooser is not installed the current game, or the
// catalogue's first, is opened instead), and last the card counter as it was left.
void RunFirstActivationWork(TfrmMain& window);

// Opens the current game with a new deal, or the catalogue's first game when there is
// no current game; false when nothing was opened.
bool OpenDefaultGame();

// ---- the main block ----
// Runs start-up, the message loop and shut-down; windowCreated runs right after the main
// window is made (the entry installs the window's services there); longLivedWindows runs
// once the program is initialised (the entry creates the windows that live as long as
// the program there). The process's exit code.
int RunProgram(QApplication& app, const std::function<void(TfrmMain&)>& windowCreated,
               const std::function<void(TfrmMain&)>& longLivedWindows = {});

} // namespace kel
