// The game chooser "Open a game": five stacked trees of games (all by name, by group, a
// selection, the favorites, the recent games), the description of the selected game, the
// player whose won and lost marks are shown, and the commands on the selected game. It
// never starts a game itself: OK records the chosen game and the main window opens it.
// One chooser lives from start-up to shut-down; its trees stay filled between openings.
// A tree is made the first time it is needed: the chooser shows one at a time, and most
// openings never look at the others.
#pragma once

#include "core/string_table.h"
#include "shell/advanced_form.h"
#include "shell/game_groups.h"
#include "shell/layout_preview.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kel {

// The texts of the chooser.
inline constexpr const char* OpenGameCaption = "Open a game";
inline constexpr int OpenGameHelpContext = 4015;
inline constexpr const char* SelectAGameText = "Select a game";
inline constexpr const char* HowToCustomizeText =
    "To customize a game:\rselect the game you want to customize,\rthen choose the "
    "\"Rules Wizard...\" option from the Tools menu (or press Ctrl+R).";

// The tree kinds, as stored in Game_TreeType.
enum ChooserTree {
    AllGamesTree = 0,
    GameGroupsTree = 1,
    SelectedTree = 2,
    FavoritesTree = 3,
    RecentsTree = 4
};

// Dialogs of the subsystems above the shell that the chooser opens. The program installs
// them at start-up; a command whose operation is missing stays disabled.
struct ChooserOperations {
    // The statistics dialog for the game (-1 none) and the player chosen in the chooser.
    std::function<void(int gameNumber, const std::string& player)> ShowStatistics;
    // The players dialog (TfrmPlayers), shown modally.
    std::function<void()> ShowPlayers;
    // Asks and deletes a custom game (it refreshes the chooser's trees itself).
    std::function<void(int gameNumber, const std::string& name)> DeleteCustomGame;
    // Loads a saved game chosen by the player; unset, the chooser uses the engine's loader.
    std::function<void()> LoadSavedGame;
    // The player names for cboPlayers; unset, the names of [Users] sorted by name.
    std::function<std::vector<std::string>()> ListPlayers;
};

class TfrmOpenGame;

// One of the chooser's trees, made when it is first asked for: using it (calling through
// it, or taking it as a QTreeWidget*) makes it. TfrmOpenGame::MadeTree looks without
// making.
class ChooserTreeSlot {
public:
    ChooserTreeSlot(TfrmOpenGame* owner, int kind) : owner_(owner), kind_(kind) {}
    ChooserTreeSlot(const ChooserTreeSlot&) = default;
    ChooserTreeSlot& operator=(const ChooserTreeSlot&) = delete;

    QTreeWidget* Get() const;
    QTreeWidget* operator->() const { return Get(); }
    operator QTreeWidget*() const { return Get(); }

private:
    TfrmOpenGame* owner_;
    int kind_;
};

class TfrmOpenGame : public C_TAdvancedForm {
    Q_OBJECT
public:
    // FormCreate: builds the window, reads its preferences, the catalogue and the images.
    explicit TfrmOpenGame(QWidget* owner = nullptr);
    // The same, left for Build() (the first showing builds it).
    struct BuiltWhenShown {};
    TfrmOpenGame(QWidget* owner, BuiltWhenShown);
    ~TfrmOpenGame() override;

    // Builds a chooser made to be built when shown; it becomes frmOpenGame.
    void Build();
    bool Built() const { return built_; }
    void setVisible(bool visible) override;

    void SetOperations(const ChooserOperations& operations);
    const ChooserOperations& Operations() const { return operations_; }

    // ---- components ----
    QLabel* Label1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* tbAllGames = nullptr;
    QToolButton* tbGameGroups = nullptr;
    QToolButton* tbSelected = nullptr;
    QToolButton* tbFavorites = nullptr;
    QToolButton* tbRecents = nullptr;
    QFrame* pnlSelectAGame = nullptr;
    ChooserTreeSlot trvAllGames{this, AllGamesTree};
    ChooserTreeSlot trvGameGroups{this, GameGroupsTree};
    ChooserTreeSlot trvSelected{this, SelectedTree};
    ChooserTreeSlot trvFavorites{this, FavoritesTree};
    ChooserTreeSlot trvRecents{this, RecentsTree};
    QCheckBox* chkWonLost = nullptr;
    QLabel* lblPlayers = nullptr;
    QComboBox* cboPlayers = nullptr;
    QToolBar* tbStatRul = nullptr;
    QToolButton* tbStatistics = nullptr;
    QToolButton* tbRules = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnCancel = nullptr;
    QCheckBox* chkPreview = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* mnuRightClickRules = nullptr;
    QAction* mnuRightClickStatistics = nullptr;
    QAction* mnuRightClickFavorites = nullptr;
    QAction* mnuRightClickPlayers = nullptr;
    QAction* mnuRightClickDeleteCustomGame = nullptr;
    // The description area.
    QFrame* pnlPreview = nullptr;
    QFrame* ScrollBox1 = nullptr;
    QLabel* imgShareware = nullptr;
    QFrame* pnlDescGame = nullptr;
    QLabel* lblGameName = nullptr;
    QLabel* imgGame = nullptr;
    QLabel* lblDecks = nullptr;
    QLabel* imgGameTime = nullptr;
    QLabel* lblGameTime = nullptr;
    QLabel* imgDifficult = nullptr;
    QLabel* lblDiffRules = nullptr;
    QLabel* imgSkill = nullptr;
    QLabel* lblSkill = nullptr;
    QLabel* imgWinning = nullptr;
    QLabel* lblDiffWin = nullptr;
    QLabel* lblRedeal = nullptr;

    // ---- state ----
    ChooserGroups Groups;  // ChooserCatalogue, ChooserCustomList and the fills
    LayoutPreview Preview; // PreviewPieces and the drawing of a game's preview
    int PendingGroupId = 0;
    bool OkFlag = false;
    int ChosenNumber = -1;
    std::string ChosenName;

    // ---- operations used by other parts ----
    struct Selection {
        int Id = -1;
        std::string Text;
        int TreeKind = -1;
        int ParentId = -1;
        int AbsoluteIndex = -1;
    };
    Selection GetChooserSelection() const;
    void FocusVisibleTree();
    void ShowOnlyTree(QTreeWidget* tree);
    // The tree of that kind (ChooserTreeSlot), made now when it was not; nullptr for no kind.
    QTreeWidget* Tree(int kind);
    // The tree of that kind when it has been made, else nullptr.
    QTreeWidget* MadeTree(int kind) const;
    // The player chosen in cboPlayers (empty when none).
    std::string ChosenPlayer() const;

    void ExpandChooserNode(QTreeWidgetItem* node, int selectGame);
    void RefreshCustomGamesNode();
    void FillFavoritesBranch(QTreeWidgetItem* parent);
    void RefreshFavoritesTree();

    // Marks.
    bool WonLostShown() const;
    void SetGameNodeIcon(int gameNumber, int slot, QTreeWidgetItem* node);
    void UpdateChooserGameStatus(int gameNumber);
    void chkWonLostClick();

    // Description.
    void ShowSelectedGameInfo(bool hourglass);
    void DrawPreviewIfEnabled(int gameNumber);

    // Players.
    void FillChooserPlayers();
    void cboPlayersChange();

    // ---- event handlers ----
    void FormShow();
    void FormClose();
    void trvGamesChange(QTreeWidgetItem* node);
    void trvGamesExpanding(QTreeWidgetItem* node);
    void trvGamesDblClick();
    void trvGamesKeyDown(int key);
    void tbAllGamesClick();
    void tbGameGroupsClick();
    void tbSelectedClick();
    void tbFavoritesClick();
    void tbRecentsClick();
    void btnOKClick();
    void btnOpenClick();
    void btnCancelClick();
    void tbStatisticsClick();
    void tbRulesClick();
    void PopupMenu1Popup();
    void mnuRightClickFavoritesClick();
    void mnuRightClickPlayersClick();
    void mnuRightClickDeleteCustomGameClick();

    // Closing by OK, Cancel, the close button or a loaded game runs FormClose.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateComponents();
    void CreateDescriptionPanel();
    void LoadButtonImages();
    // Makes the tree of the kind, set up and hidden, in its place among the controls.
    QTreeWidget* MakeTree(int kind);
    void ConnectTree(QTreeWidget* tree);
    // The first visible tree; nullptr when none is.
    QTreeWidget* VisibleTree() const;
    // At every showing: the current game chosen in the visible list when the list holds
    // it; a visible list with nothing chosen (or none) gives way to all the games, with
    // the current game chosen.
    void ShowCurrentGame();
    // Runs a tree button: the fill step, then the common steps.
    void RunTreeButton(QTreeWidget* tree, const std::function<void()>& fill);
    bool TreesEnabled() const;
    void SetGameCommandsEnabled(bool on);
    void ShowRating(QLabel* picture, QLabel* label, int rating, int value);
    // The backdrop and the preview's background, made once the chooser is first needed.
    void MakeShownPictures();

    bool built_ = false;
    // Whether the trees take choices: not until the first showing, so that no fill or
    // selection before it runs the change handler. A tree made later follows it.
    bool treesEnabled_ = false;
    ChooserOperations operations_;
    // The player whose won and lost marks the trees show.
    std::string marksPlayer_;
    QImage previewBackground_;
    // By kind; nullptr while a tree is not made.
    std::vector<QTreeWidget*> trees_ = std::vector<QTreeWidget*>(RecentsTree + 1, nullptr);
};

// The one chooser, while it exists.
extern TfrmOpenGame* frmOpenGame;

// Creates frmOpenGame (start-up, after the main window). While the start-up has asked for
// it, the chooser is made but built only when first shown: it is frmOpenGame from then on,
// and a session that resumes a held game and never opens it does not pay for it.
TfrmOpenGame* CreateOpenGameForm(QWidget* owner);
void SetChooserBuiltWhenShown(bool later);
// Frees it (shut-down).
void DestroyOpenGameForm();

// The main window's "Open a game" operation: shows the chooser modally; true, with the
// chosen game, its name and the player picked, when the player pressed OK (the OK flag is
// cleared again). The chooser is created on first use when start-up did not make it.
bool ChooseGame(int& number, std::string& name, std::string& player);

// For the engine's shell service: the marks switch, all marks anew, one game's marks.
bool ChooserWonLostMarksShown();
void RefreshChooserMarks();
void UpdateChooserGameStatus(int gameNumber);
// Selects the game's node in each tree of the chooser that holds one (nothing while there
// is no chooser).
void SelectGameInChooser(int gameNumber);

} // namespace kel
