// The windows that live as long as the program and the operations that tie the shell to
// the records subsystem above it: the game chooser with its statistics dialog, and the
// main window's "Open a game" and "Game statistics" commands. The program's entry runs
// it once start-up has loaded the catalogue and the preferences.
#pragma once

namespace kel {

class TfrmMain;

void CreateLongLivedWindows(TfrmMain& window);

// The Customize dialog's commands and the random appearance's list rebuild, installed as
// soon as the main window exists: start-up already draws a random appearance.
void InstallCustomization(TfrmMain& window);

} // namespace kel
