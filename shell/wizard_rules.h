// The rules wizard: a new game, a customized game, made from the current game by changing
// up to seven of its rules (building on the foundations and on the tableau, what fills
// an empty tableau pile, the cards one stock click deals and the redeals). Six pages lead
// the player through the groups the game allows to change, then ask for a name; the new
// game is appended to GAM_CUST.DAT under the next free number, listed under "Customized
// games", and started at once when the player agrees to quit the running game.
#pragma once

#include "core/custom_games.h"
#include "shell/advanced_form.h"

#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace kel {

class UpDownButton;

// The texts of the wizard ("Numbers only are required." is the one of the select-number
// dialog, NumbersOnlyText).
inline constexpr const char* WizardCaptionText = "Rules Wizard [";
inline constexpr const char* CannotBeCustomizedText = "can't be customized.";
inline constexpr const char* TooManyRedealsText = "The number of redeals can be at most 998.";
inline constexpr const char* StartNewGameQuestion = "Do you want to start the new game";
inline constexpr const char* QuitCurrentGameQuestion = "now and quit the current game?";

// The page captions; navigation goes by them.
inline constexpr const char* WizardStartPage = "Start";
inline constexpr const char* WizardFoundationsPage = "Foundations";
inline constexpr const char* WizardTableauPage = "Tableau";
inline constexpr const char* WizardStockPage = "Stock";
inline constexpr const char* WizardRedealPage = "Redeal";
inline constexpr const char* WizardFinishPage = "Finish";

// The most redeals a game can have: with the first deal they must fit the three
// characters of the rule string.
inline constexpr int MaxWizardRedeals = 998;

class TfrmWizardRules : public C_TAdvancedForm {
    Q_OBJECT
public:
    // FormCreate: builds the pages and loads them from the current game.
    explicit TfrmWizardRules(QWidget* owner = nullptr);

    // ---- components ----
    QStackedWidget* Notebook1 = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* imgInfo = nullptr;
    QLabel* imgPanelLeft = nullptr;
    // Foundations
    QRadioButton* rb_Found_Up = nullptr;
    QRadioButton* rb_Found_Down = nullptr;
    QRadioButton* rb_Found_UpOrDown = nullptr;
    QRadioButton* rb_Found_Suit = nullptr;
    QRadioButton* rb_Found_Regardl = nullptr;
    QRadioButton* rb_Found_Alternating = nullptr;
    QRadioButton* rb_Found_AnyButOwn = nullptr;
    QRadioButton* rb_Found_Color = nullptr;
    // Tableau
    QRadioButton* rb_Tabl_Up = nullptr;
    QRadioButton* rb_Tabl_Down = nullptr;
    QRadioButton* rb_Tabl_UpOrDown = nullptr;
    QRadioButton* rb_Tabl_Suit = nullptr;
    QRadioButton* rb_Tabl_Regardl = nullptr;
    QRadioButton* rb_Tabl_Alternating = nullptr;
    QRadioButton* rb_Tabl_AnyButOwn = nullptr;
    QRadioButton* rb_Tabl_Color = nullptr;
    QRadioButton* rb_Tabl_Spaces_Any = nullptr;
    QRadioButton* rb_Tabl_Spaces_King = nullptr;
    QRadioButton* rb_Tabl_Spaces_None = nullptr;
    // Stock
    QLabel* lblCardsShuffeled = nullptr;
    QLineEdit* edtCardsShuffeled = nullptr;
    UpDownButton* spnCardsShuffeled = nullptr;
    // Redeal
    QRadioButton* rb_Redeal_Unlimited = nullptr;
    QRadioButton* rb_Redeal_Specified = nullptr;
    QRadioButton* rb_Redeal_None = nullptr;
    QLineEdit* edtRedealsNumber = nullptr;
    UpDownButton* spnRedealsNumber = nullptr;
    QLabel* lblTotDeals = nullptr;
    // Finish
    QLineEdit* edtName = nullptr;
    QLabel* lblGameName = nullptr;

    // The caption of the page shown.
    std::string ActivePage() const;
    // Whether none of the seven groups can be changed for this game.
    bool NothingToCustomize() const { return nothingToCustomize_; }

    // Sets every control from the current game's rules and disables the groups the game
    // does not allow to change.
    void LoadWizardControls();
    // The seven codes from the controls; false when a number field holds anything but
    // digits (told, and the field focused, when withMessages).
    bool ReadWizardValues(bool withMessages, CustomRuleCodes& codes);
    void UpdateTotalDealsLabel();

    // ---- event handlers ----
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void Notebook1PageChanged();
    void edtCardsShuffeledChange();
    void edtRedealsNumberChange();
    void rb_Redeal_UnlimitedClick();
    void rb_Redeal_SpecifiedClick();
    void rb_Redeal_NoneClick();
    // The finish step; true when the new game was saved.
    bool btnOKClick();
    void FormClose();

    // Closing by Finish, Cancel or the close button runs FormClose.
    void done(int result) override;

private:
    void CreatePages();
    QWidget* AddPage(const char* caption, const char* heading);
    // A page's question line, with the arrow before it.
    void AddQuestion(QWidget* page, const char* text);
    void ShowPage(int index);
    void SetRedealNumberEnabled(bool on);
    // Shows the message and puts the focus on the field.
    void Refuse(const std::string& text, QWidget* field);

    std::vector<std::string> pageCaptions_;
    QButtonGroup* foundationDirection_ = nullptr;
    QButtonGroup* foundationSuit_ = nullptr;
    QButtonGroup* tableauDirection_ = nullptr;
    QButtonGroup* tableauSuit_ = nullptr;
    QButtonGroup* tableauSpaces_ = nullptr;
    QButtonGroup* redeals_ = nullptr;
    bool nothingToCustomize_ = false;
    bool closed_ = false;
    int gameNumber_ = -1;
    std::string gameName_;
};

// Tools "&Rules Wizard...": the wizard for the current game, shown modally.
void ShowRulesWizard(QWidget* owner);

} // namespace kel
