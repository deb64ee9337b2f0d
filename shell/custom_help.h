// The rules summary of a customized game (TfrmCustomHelp): the game it comes from, and
// the cards dealt per stock click, the redeals and what fills a tableau space, each
// beside the same value of the base game; a button opens the base game's own rules.
#pragma once

#include "core/shell_service.h"
#include "shell/advanced_form.h"

class QFrame;
class QLabel;
class QPushButton;

namespace kel {

class TfrmCustomHelp : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmCustomHelp(QWidget* owner = nullptr);

    // Fills the dialog: caption, names, the three rows and the base game's number.
    void Fill(const CustomGameHelp& help);
    int BaseGameNumber() const { return baseGameNumber_; }

    QLabel* Label9 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblGameFrom = nullptr;
    QLabel* lblName1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* pnlCardShuffeled1 = nullptr;
    QLabel* pnlRedeals1 = nullptr;
    QLabel* pnlTableauFirstCard1 = nullptr;
    QLabel* lblName2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* pnlCardShuffeled2 = nullptr;
    QLabel* pnlRedeals2 = nullptr;
    QLabel* pnlTableauFirstCard2 = nullptr;
    QFrame* Panel1 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblGameFrom2 = nullptr;
    QPushButton* btnHelpStandard = nullptr;
    QPushButton* btnOK = nullptr;

    void btnOKClick();
    void btnHelpStandardClick();
    void FormClose();
    void done(int result) override;

private:
    int baseGameNumber_ = -1;
};

// The shell's summary of a customized game: the dialog above, shown modally.
void ShowCustomGameHelpDialog(QWidget* owner, const CustomGameHelp& help);

} // namespace kel
