// The question asked when the program closes over an unfinished game: hold the game to
// play it later, exit and post a loss, or stay.
#pragma once

#include "shell/advanced_form.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace kel {

inline constexpr const char* HoldAndExitUnfinishedText = "The current game is unfinished.";
inline constexpr const char* HoldAndExitQuestionText =
    "Do you want to exit or \"hold\" this game to play it later?";
inline constexpr const char* HoldAndExitNoteText =
    "If you \"hold\" the current game you can exit without affecting statistics.";
inline constexpr int HoldAndExitHelpTopic = 1025;

class TfrmHoldAndExit : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmHoldAndExit(QWidget* owner = nullptr);

    // True when the player chose to stay: the main window is not closed.
    bool Cancelled = false;

    QLabel* lblUnfinished = nullptr;
    QLabel* lblQuestion = nullptr;
    QGroupBox* grpNote = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnHelp = nullptr;

    void FormCreate();
    // Holds the game, then closes; the program's close goes on.
    void btnSaveClick();
    // Closes; the program's close goes on and the game's result is posted.
    void btnOKClick();
    // Closes with Cancelled set; the program stays open.
    void btnCancelClick();
    void btnHelpClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace kel
