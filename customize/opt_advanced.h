// The advanced options dialog, opened by the Customize dialog's Advanced button: undo,
// confirmations, foundation highlights, autoplay per game, hold and exit, statistics,
// the store folder, card movement and the mouse pointer. It edits the Customize
// dialog's working copy; only the Clear values button and a change of the store folder
// (kel_fold.dat, then the program ends) take effect at once.
#pragma once

#include "customize/advanced_options.h"
#include "shell/advanced_form.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace kel {

class C_TColorComboBox;

// One game of the autoplay list: its text as listed, its number, its tick.
struct AutoplayListItem {
    std::string Text;
    int Number = -1;
    bool Ticked = true;
};

// The games whose RuleAutoplayAllowed is not 0 (catalogue names as stored, custom games by
// their base game, names trimmed), sorted by text, each ticked as the working copy says.
std::vector<AutoplayListItem> AutoplayGameItems(const AdvancedOptions& options);
// The flags OK hands back: 325 "Y" with each listed built-in game's flag at position
// number + 1 (the string grown with "Y" when it is too short), and one group per
// listed custom game (4-digit number and flag).
void AutoplayFlagsFromItems(const std::vector<AutoplayListItem>& items, std::string& gameFlags,
                            std::string& customFlags);

inline constexpr const char* ValidFolderText = "Please select a valid folder.";

class TfrmOptionsAdvanced : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmOptionsAdvanced(QWidget* owner = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QButtonGroup* rgUndoOptions = nullptr;
    QCheckBox* chkConfirmOnExit = nullptr;
    QCheckBox* chkConfirmQuitGame = nullptr;
    QCheckBox* chkConfirmEnterHiScores = nullptr;
    QCheckBox* chkShowTipsOfTheDay = nullptr;
    QComboBox* cboMarkFoundation = nullptr;
    QLabel* lblColor = nullptr;
    C_TColorComboBox* cboColorFoundation = nullptr;
    QLabel* imgPreviewFoundation = nullptr;
    QRadioButton* rbAutoPlayAll = nullptr;
    QRadioButton* rbAutoplayEachGame = nullptr;
    QRadioButton* rbAutoplayOffAtBeginning = nullptr;
    QListWidget* lbAutoplayGames = nullptr;
    QRadioButton* rbSaveAndExitSignal = nullptr;
    QRadioButton* rbSaveAndExitNone = nullptr;
    QComboBox* cboSaveAndExitNone = nullptr;
    QCheckBox* chkDisableStatistics = nullptr;
    QPushButton* btnClearValues = nullptr;
    QRadioButton* chkFolderDefault = nullptr;
    QRadioButton* chkFolderOther = nullptr;
    QGroupBox* grbFolder = nullptr;
    QStackedWidget* nbkFolder = nullptr;
    QLineEdit* memDataFolder = nullptr;
    QLineEdit* edtFolderOther = nullptr;
    QPushButton* btnBrowseFolder = nullptr;
    QButtonGroup* rbMoveCardsDragAndDrop = nullptr;
    QListWidget* lvCursors = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btncancel = nullptr;

    bool InitialDefaultFolder = true;
    std::string InitialOtherFolder;
    bool Confirmed = false;
    std::string AutoplayGameFlags;
    std::string AutoplayCustomFlags;
    int ChosenCursor = 0;
    // kel_fold.dat was rewritten: the program is to end.
    bool DataFolderChanged = false;
    // The folder picker; by default TfrmBrowseFolders. Answers the chosen folder, nothing
    // when cancelled.
    std::function<std::optional<std::string>(const std::string& start)> BrowseFolder;

    // Fills the controls from the working copy and lists the autoplay games (the opener).
    void LoadOptions(const AdvancedOptions& options);
    // Copies the controls back into the working copy (the opener, after OK).
    void StoreOptions(AdvancedOptions& options) const;

    void FormCreate();
    void FormShow();
    void btnOKClick();
    void DrawPreview();
    void SelectCursorItem();
    void chkFolderDefaultClick();
    void chkFolderOtherClick();
    void btnBrowseFolderClick();
    void cboMarkFoundationChange();
    void rbAutoPlayAllClick();
    void rbAutoplayEachGameClick();
    void btnClearValuesClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Keeps the dialog within the width of its screen.
    void FitToScreen();
    // Brings the store-folder page to the front, the other-folder box focused.
    void ShowFolderPage();
    std::vector<AutoplayListItem> autoplayItems_;
};

} // namespace kel
