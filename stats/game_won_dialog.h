// The game-won dialog: after a won game outside a series it shows the player's totals
// for that game (or, with statistics off, the game's name alone) and offers what to do
// next on a large tool bar. One instance, made at its first use and kept.
#pragma once

#include "shell/advanced_form.h"

#include <QPixmap>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QToolButton;

namespace kel {

class C_TPieChart;

// The pages of Notebook1.
inline constexpr int GameWonDefaultPage = 0;     // "Default": the totals
inline constexpr int GameWonDisableStatPage = 1; // "Disable Stat": no figures
inline constexpr int GameWonHelpContext = 1021;

class TfrmGameWon : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmGameWon(QWidget* owner = nullptr);

    // Shows the dialog and returns when it has closed; the dialog may hide and come back
    // meanwhile (while a chooser it opened is up) without ending the showing.
    void ShowModal();

    // Fills the totals of the current game and player (settings positions 189 and 77).
    void ShowGameWonTotals();
    // The no-values picture the won/lost summaries show in place of an empty pie.
    QPixmap NoValuesPicture() const;

    // The handlers of the buttons.
    void tbCancelClick();
    void tbNewGameClick();
    void tbRestartClick();
    void tbRandomGameClick();
    void tbOpenAGameClick();
    void tbSelectGameClick();
    void tbStatisticsClick();

    QLabel* imgGraphNoValues;
    QStackedWidget* Notebook1;
    QGroupBox* grbGame;
    QLabel* lblTotVin;
    QLabel* lblTotPer;
    QLabel* lblTotNumPar;
    QLabel* lblGraphTotWon;
    QLabel* lblGraphTotLost;
    QLabel* lblGraphTotTotal;
    QLabel* lblGraphTotPercWon;
    QLabel* lblGraphTotPercLost;
    QLabel* lblGraphTotPercTotal; // the fixed "(100%)" under the total
    C_TPieChart* pieGameWonLost;
    QLabel* imgGraphTot;
    QGroupBox* grbGame2;
    QLabel* imgGraphTot2;
    QPushButton* tbCancel;
    QFrame* coolBarToolBarLarge;
    QToolBar* toolBarLarge;
    QToolButton* tbNew_Large;
    QToolButton* tbOpen_Large;
    QToolButton* tbRestart_Large;
    QToolButton* tbRandom_Large;
    QToolButton* tbSelect_Large;
    QToolButton* tbStats_Large;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    // Hides the dialog and paints what it covered at once.
    void HideAndRepaint();
};

// The one dialog: nullptr before its first use.
TfrmGameWon* GameWonForm();
// The dialog, made now when it does not exist yet (the statistics dialog needs its
// no-values picture).
TfrmGameWon& EnsureGameWonForm();
// Shows it modally (the game end, after a won game).
void ShowGameWonForm();
// Frees it (the end of the program).
void FreeGameWonForm();

} // namespace kel
