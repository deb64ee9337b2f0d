// The main window's ways into the Customize dialog: Tools "C&ustomize..." and the table
// popup's "Change card set", "Change deck" and "Change background" open it on a page
// and play its winning-animation preview; the random appearance has it write the
// random lists without showing it.
#pragma once

namespace kel {

class TfrmMain;

// Shows the dialog modally on the page (0 General ... 5 Sounds). A winning-animation
// preview asked for in the dialog plays on the table with the dialog's card speed, and
// the dialog comes back as the player left it. When the advanced options changed the
// data folder, the main window is closed afterwards, so that the program ends.
void ShowCustomizeDialog(TfrmMain& window, int page);

// Writes Rnd_cfg.dat and Rnd_read.dat anew from a Customize dialog that is created and
// loaded but never shown.
void RebuildRandomLists(TfrmMain* owner);

// Installs both into the main window's operations (the Customize command and the popup's
// three commands become available).
void InstallCustomizeOperations(TfrmMain& window);

} // namespace kel
