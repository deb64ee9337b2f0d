// The save and open dialogs of the saved games (".gam" files) and the warning that asks
// before a file is replaced. The dialogs are Qt's own, not the desktop's, so that they look
// alike everywhere and tests can answer them. The save dialog keeps its file name between
// uses, so that a later save proposes the name last saved or opened.
#pragma once

#include <string>

class QWidget;

namespace kel {

// The filter of both dialogs.
inline constexpr const char* SavedGameFilter = "Saved games (*.gam);;All files (*)";

// The save dialog with its title and initial folder, proposing fileName (a bare name or a
// whole path); the chosen path, empty when cancelled. A name typed without an extension
// gets ".gam". The replace question is left to the caller.
std::string AskSaveGameFileName(QWidget* owner, const std::string& title,
                                const std::string& fileName, const std::string& folder);
// The open dialog with its title and initial folder; the chosen path, empty when
// cancelled. A typed name that does not exist is returned too: the caller reports it.
std::string AskOpenGameFileName(QWidget* owner, const std::string& title,
                                const std::string& folder);

// The save dialog's file name, kept between saves; cleared when another game is opened.
const std::string& SaveDialogFileName();
void SetSaveDialogFileName(const std::string& name);

// The warning box with Yes, No and Cancel (Yes the default); CR breaks the lines.
enum class YesNoCancelAnswer { Yes, No, Cancel };
YesNoCancelAnswer AskWarningYesNoCancel(QWidget* owner, const std::string& text);

} // namespace kel
