// The advanced preferences that the Customize dialog keeps a working copy of: loaded
// when it opens, edited in the advanced options dialog, written by its OK into the
// preferences file, the settings record and the game object; Cancel drops them.
#pragma once

#include <string>

namespace kel {

struct AdvancedOptions {
    bool ConfirmQuit = false;
    bool ConfirmQuitGame = true;
    bool ConfirmEnterHiScores = true;
    bool TipsStartUp = false;
    int UndoEnabled = 0; // 0 unlimited, 1 one step, 2 disabled
    bool ConfirmSaveAndExit = false;
    int ConfirmSaveAndExitType = 0; // 0 abandon the game, 1 finish it later
    int AutoPlayAllGames = 1;       // 1 all games, 2 each game, 3 off at the start
    std::string AutoplayGames;      // "Y"/"N" per built-in game at position number + 1
    std::string AutoplayCustom;     // 5-character groups: number in 4 digits, then Y or N
    bool DisableStatistics = false;
    bool MoveCardsDragAndDrop = true;
    int HighlightsFoundationsMark = 0;
    int HighlightsFoundationsColor = 0;
    int Cursor = 10;
};

// The first part of the working copy, as the Customize dialog's loading reads it from the
// preferences file, the settings record and the game object: every field but the mark,
// the colour and the pointer.
void LoadAdvancedOptionsFirstPart(AdvancedOptions& options);
// The rest: the mark, the colour and the pointer (settings position 172).
void LoadAdvancedOptionsRest(AdvancedOptions& options);

// The Customize dialog's OK for the switches, undo, hold-and-exit, statistics, moving and
// autoplay fields: their keys, the game object's words and the settings record.
void WriteAdvancedOptions(const AdvancedOptions& options);
// The same for the mark, the colour and the pointer (keys, position 172, HighlightMark).
void WriteAdvancedMarkAndPointer(const AdvancedOptions& options);

// An integer key of [Preference] read as the Customize dialog does: a missing key, or one
// that is not a number, gives the default.
int ReadPreferenceNumber(const char* key, int defaultValue);

} // namespace kel
