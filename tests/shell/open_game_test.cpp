// The game chooser as a window: the marks that follow the player's records, the OK that
// hands the chosen game to the main window and remembers it, Cancel that writes nothing,
// the first opening that restores the remembered group, and a picture of it all with the
// build's own catalogue and library (chooser.png in the temporary folder, to be looked at).
#include "shell/open_game.h"

#include "chooser_support.h"
#include "core/custom_games.h"
#include "core/resource_library.h"
#include "shell/family_icons.h"
#include "shell/help_viewer.h"
#include "shell/measured_rows.h"
#include "shell/recent_games.h"
#include "startup_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace kel {
namespace {

// The records behind the marks: a play state per player and game.
class PlayStates {
public:
    PlayStates() {
        SetGamePlayStateReader([this](int number) {
            const auto found = states.find({TrimRightSpaces(GetCfg(CfgPlayerName)), number});
            return found == states.end() ? 0 : found->second;
        });
    }
    ~PlayStates() { SetGamePlayStateReader({}); }
    std::map<std::pair<std::string, int>, int> states;
};

class OpenGameTest : public ::testing::Test {
protected:
    OpenGameTest() {
        form = CreateOpenGameForm(nullptr);
        form->setAttribute(Qt::WA_DontShowOnScreen);
    }
    ~OpenGameTest() override { DestroyOpenGameForm(); }

    // Shows the chooser modally and runs step inside its modal loop; the dialog is closed
    // afterwards whatever step did. Returns what ChooseGame answered.
    bool RunModal(const std::function<void()>& step, int& number, std::string& name,
                  std::string& player) {
        QTimer::singleShot(0, form, [this, step] {
            step();
            if (form->isVisible()) form->reject();
        });
        return ChooseGame(number, name, player);
    }

    testing::ChooserFolders folders;
    testing::InstalledMessages messages;
    PlayStates records;
    TfrmOpenGame* form = nullptr;
};

TEST_F(OpenGameTest, GameIconsFollowThePlayStateTheResultAndThePlayer) {
    records.states = {{{"Anna", 0}, 1}, {{"Anna", 2}, 2}, {{"Carl", 2}, 1}};
    form->Groups.FillAllGamesTree(form->trvAllGames, nullptr, -1);
    QTreeWidgetItem* freeCell = FindNodeById(form->trvAllGames, 0);
    QTreeWidgetItem* klondike = FindNodeById(form->trvAllGames, 2);
    QTreeWidgetItem* bakers = FindNodeById(form->trvAllGames, 1);
    EXPECT_EQ(NodeImage(freeCell), 14) << "marks off: the plain picture";

    form->chkWonLost->setChecked(true);
    form->chkWonLostClick();
    EXPECT_EQ(NodeImage(freeCell), 44); // won
    EXPECT_EQ(NodeImage(klondike), 66); // played, never won
    EXPECT_EQ(NodeImage(bakers), 90);   // never played

    // A group filled later is marked as it is filled.
    QTreeWidgetItem* group = FindNodeById(form->trvGameGroups, -202030);
    form->ExpandChooserNode(group, -1);
    EXPECT_EQ(NodeImage(FindNodeById(form->trvGameGroups, 2)), 66);

    // A recorded result re-marks that game in every tree, and only that game.
    records.states[{"Anna", 2}] = 1;
    records.states[{"Anna", 1}] = 2;
    UpdateChooserGameStatus(2);
    EXPECT_EQ(NodeImage(klondike), 45);
    EXPECT_EQ(NodeImage(FindNodeById(form->trvGameGroups, 2)), 45);
    EXPECT_EQ(NodeImage(bakers), 90) << "another game keeps its mark until it is refreshed";

    // Another player: every tree is marked for that player at once.
    form->FillChooserPlayers();
    ASSERT_EQ(form->cboPlayers->count(), 3);
    form->cboPlayers->setCurrentIndex(form->cboPlayers->findText("Carl"));
    form->cboPlayersChange();
    EXPECT_EQ(TrimRightSpaces(GetCfg(CfgPlayerName)), "Carl");
    EXPECT_EQ(NodeImage(freeCell), 90);
    EXPECT_EQ(NodeImage(klondike), 45);

    // The marks switched off: plain pictures whatever the records say.
    form->chkWonLost->setChecked(false);
    form->chkWonLostClick();
    EXPECT_EQ(NodeImage(klondike), 15);
    UpdateChooserGameStatus(2);
    EXPECT_EQ(NodeImage(klondike), 15);
}

TEST_F(OpenGameTest, OkHandsOverTheChosenGameAndPlayerAndRemembersIt) {
    folders.WritePref("Preference", "Game_TreeType", "0");
    int number = -1;
    std::string name, player;
    const bool chosen = RunModal(
        [this] {
            QTreeWidgetItem* klondike = FindNodeById(form->trvAllGames, 2);
            ASSERT_NE(klondike, nullptr) << "the first opening fills the tree";
            form->trvAllGames->setCurrentItem(klondike);
            EXPECT_EQ(form->lblGameName->text().toStdString(), "Klondike");
            EXPECT_EQ(form->lblDecks->text().toStdString(), "2");
            EXPECT_EQ(form->lblRedeal->text().toStdString(), "Unlimited");
            EXPECT_EQ(form->lblDiffWin->text().toStdString(), "High (3 in 4  -  75%)");
            form->cboPlayers->setCurrentIndex(form->cboPlayers->findText("bert"));
            form->chkWonLost->setChecked(true);
            form->btnOKClick();
        },
        number, name, player);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(name, "Klondike");
    EXPECT_EQ(player, "bert");
    EXPECT_FALSE(form->OkFlag) << "the flag is cleared once read";
    EXPECT_EQ(folders.ReadPref("Preference", "Game"), "2");
    EXPECT_EQ(folders.ReadPref("Preference", "Game_Name"), "Klondike");
    EXPECT_EQ(folders.ReadPref("Preference", "Game_TreeNum"), "-1");
    EXPECT_EQ(folders.ReadPref("Preference", "Game_TreePos"), "4");
    EXPECT_EQ(folders.ReadPref("Preference", "Game_TreeType"), "0");
    EXPECT_EQ(folders.ReadPref("Preference", "Open_Show_Won_Lost"), "Y");
    EXPECT_TRUE(messages.service.boxes.empty());
}

// The chance of winning shows its figure beside the word only where the sample was won
// at least once; a sample never won leaves the word alone, as the game information and
// the statistics show no figure for it either.
TEST_F(OpenGameTest, AnUnwonSampleShowsTheChanceWordAlone) {
    folders.WritePref("Preference", "Game_TreeType", "0");
    int number = -1;
    std::string name, player;
    RunModal(
        [this] {
            const struct {
                int game;
                const char* text;
            } cases[] = {{2, "High (3 in 4  -  75%)"}, {4, "High"}, {0, "High (3 in 4  -  75%)"}};
            for (const auto& c : cases) {
                SCOPED_TRACE(c.game);
                QTreeWidgetItem* node = FindNodeById(form->trvAllGames, c.game);
                ASSERT_NE(node, nullptr);
                form->trvAllGames->setCurrentItem(node);
                EXPECT_EQ(form->lblDiffWin->text().toStdString(), c.text);
            }
        },
        number, name, player);
}

TEST_F(OpenGameTest, OkOnAGroupAsksForAGameAndStaysOpen) {
    folders.WritePref("Preference", "Game_TreeType", "1");
    int number = -1;
    std::string name, player;
    bool stayed = false;
    bool commandsOff = false;
    const bool chosen = RunModal(
        [&] {
            form->trvGameGroups->setCurrentItem(FindNodeById(form->trvGameGroups, GameTypeGroupId));
            commandsOff = !form->btnOK->isEnabled() && !form->pnlDescGame->isVisibleTo(form);
            form->btnOKClick();
            stayed = form->isVisible();
            form->tbRulesClick();
        },
        number, name, player);
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(commandsOff) << "a group greys out OK and hides the description";
    EXPECT_EQ(messages.service.Texts(), (std::vector<std::string>{"Open a game", "Select a game"}));
    EXPECT_EQ(folders.ReadPref("Preference", "Game"), "<none>");
}

TEST_F(OpenGameTest, CancelWritesNothingAndLeavesNoChoice) {
    folders.WritePref("Preference", "Game_TreeType", "2");
    int number = -1;
    std::string name, player;
    const bool chosen = RunModal(
        [this] {
            EXPECT_FALSE(form->trvSelected->isHidden());
            form->trvSelected->setCurrentItem(FindNodeById(form->trvSelected, 0));
            form->chkWonLost->setChecked(true);
            form->btnCancelClick();
        },
        number, name, player);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(number, -1);
    EXPECT_EQ(folders.ReadPref("Preference", "Open_Show_Won_Lost"), "<none>");
    EXPECT_EQ(folders.ReadPref("Preference", "Game"), "<none>");
}

TEST_F(OpenGameTest, FirstOpeningRestoresTheRememberedGroupOnlyOnce) {
    DestroyOpenGameForm();
    folders.WritePref("Preference", "Game_TreeType", "1");
    folders.WritePref("Preference", "Game_TreeNum", "-202030");
    SetCfg(CfgGameNumber, "0005");
    form = CreateOpenGameForm(nullptr);
    form->setAttribute(Qt::WA_DontShowOnScreen);
    int number = -1;
    std::string name, player;
    RunModal(
        [this] {
            EXPECT_EQ(form->GetChooserSelection().Id, 5);
            EXPECT_EQ(form->GetChooserSelection().ParentId, -202030);
            EXPECT_EQ(form->PendingGroupId, -1);
            EXPECT_EQ(NodeId(FindNodeById(form->trvGameGroups, FreeCellGroupId)->child(0)),
                      PlaceholderNodeId)
                << "with a selection the FreeCell group is not opened";
        },
        number, name, player);
}

TEST_F(OpenGameTest, GroupsButtonWithoutSelectionOpensTheFreeCellGroup) {
    folders.WritePref("Preference", "Game_TreeType", "7");
    int number = -1;
    std::string name, player;
    RunModal(
        [this] {
            // An unknown tree type (a game started elsewhere stores -1) opens on all the
            // games, with a game chosen: without a current game the first.
            EXPECT_FALSE(form->trvAllGames->isHidden());
            for (int kind = 1; kind < 5; ++kind) {
                const QTreeWidget* other = form->MadeTree(kind);
                EXPECT_TRUE(!other || other->isHidden()) << kind;
            }
            EXPECT_EQ(form->GetChooserSelection().Text, "alpha Klondike");
            EXPECT_TRUE(form->btnOK->isEnabled());
            form->tbGameGroupsClick();
            EXPECT_EQ(form->GetChooserSelection().Id, 1);
            EXPECT_EQ(form->GetChooserSelection().ParentId, FreeCellGroupId);
            form->tbFavoritesClick();
            EXPECT_EQ(form->GetChooserSelection().Id, -1);
            QTreeWidgetItem* hint = form->trvFavorites->topLevelItem(0);
            ASSERT_NE(hint, nullptr);
            EXPECT_EQ(NodeId(hint), AddFavoriteHintNodeId);
            EXPECT_EQ(hint->text(0).toStdString(), "(Double click to add a game)");
        },
        number, name, player);
}

// The ids of a tree's top-level nodes, in order.
std::vector<int> TopLevelIds(const QTreeWidget& tree) {
    std::vector<int> ids;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        ids.push_back(NodeId(tree.topLevelItem(i)));
    return ids;
}

// Only the list the chooser opens on is made; each other is made as its button is first
// pressed, and then shows what it showed when all five were made at once: the same games
// in the same order, the current game chosen where it is listed.
TEST_F(OpenGameTest, AListIsMadeWhenItsButtonIsFirstPressedAndFillsAsBefore) {
    folders.WritePref("Preference", "Game_TreeType", "0");
    folders.WritePref("Last Played Games", "Game001", "0005");
    folders.WritePref("Last Played Games", "Game002", "0002");
    SetCfg(CfgGameNumber, "0002"); // Klondike
    int number = -1;
    std::string name, player;
    RunModal(
        [this] {
            ASSERT_NE(form->MadeTree(AllGamesTree), nullptr);
            for (int kind = GameGroupsTree; kind <= RecentsTree; ++kind)
                EXPECT_EQ(form->MadeTree(kind), nullptr) << kind;
            EXPECT_EQ(form->GetChooserSelection().Id, 2);

            // The popular games: the games of the list, Klondike chosen among them.
            form->tbSelected->click();
            QTreeWidget* selected = form->MadeTree(SelectedTree);
            ASSERT_NE(selected, nullptr);
            EXPECT_TRUE(selected->isVisible());
            EXPECT_FALSE(form->MadeTree(AllGamesTree)->isVisible());
            QTreeWidget reference;
            form->Groups.FillSectionGroup(gamesdat::kSelectedGamesSection, &reference, -1, nullptr);
            EXPECT_EQ(TopLevelIds(*selected), TopLevelIds(reference));
            EXPECT_EQ(form->GetChooserSelection().Id, 2);
            EXPECT_EQ(form->lblGameName->text().toStdString(), "Klondike");

            // The groups: the designed tree, the FreeCell group opened on its first game.
            form->tbGameGroups->click();
            QTreeWidget* groups = form->MadeTree(GameGroupsTree);
            ASSERT_NE(groups, nullptr);
            EXPECT_TRUE(groups->isVisible());
            EXPECT_TRUE(groups->rootIsDecorated());
            EXPECT_EQ(groups->property(HelpContextProperty).toInt(), 5935);
            EXPECT_EQ(FindNodeById(groups, NewGamesGroupId)->text(0).toStdString(),
                      "New games (vers.11.0)");
            EXPECT_EQ(form->GetChooserSelection().Id, 1);
            EXPECT_EQ(form->GetChooserSelection().ParentId, FreeCellGroupId);

            form->tbFavorites->click();
            ASSERT_NE(form->MadeTree(FavoritesTree), nullptr);
            EXPECT_EQ(TopLevelIds(*form->MadeTree(FavoritesTree)),
                      std::vector<int>{AddFavoriteHintNodeId});

            // The recent games in name order, the current one chosen.
            form->tbRecents->click();
            ASSERT_NE(form->MadeTree(RecentsTree), nullptr);
            EXPECT_EQ(TopLevelIds(*form->MadeTree(RecentsTree)), (std::vector<int>{2, 5}));
            EXPECT_EQ(form->GetChooserSelection().Id, 2);

            // Back on all the games, as the player left them.
            form->tbAllGames->click();
            EXPECT_TRUE(form->MadeTree(AllGamesTree)->isVisible());
            EXPECT_EQ(form->GetChooserSelection().Id, 2);
            EXPECT_EQ(TopLevelIds(*form->MadeTree(AllGamesTree)),
                      (std::vector<int>{5, 3, 1, 0, 2, 4}));
        },
        number, name, player);
}

// However late a tree is made, the tab key reaches it where it stands: after the tree
// buttons, the trees in their order, then the controls below them.
TEST_F(OpenGameTest, TreesMadeLateTakeTheirPlaceInTheTabOrder) {
    for (int kind : {RecentsTree, SelectedTree, AllGamesTree, FavoritesTree, GameGroupsTree})
        form->Tree(kind);
    const std::vector<QWidget*> wanted = {form->tbRecents,   form->chkWonLost,  form->MadeTree(0),
                                          form->MadeTree(1), form->MadeTree(2), form->MadeTree(3),
                                          form->MadeTree(4)};
    std::vector<QWidget*> order;
    QWidget* widget = form;
    do {
        if (std::find(wanted.begin(), wanted.end(), widget) != wanted.end())
            order.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form);
    EXPECT_EQ(order, (std::vector<QWidget*>{form->tbRecents, form->MadeTree(0), form->MadeTree(1),
                                            form->MadeTree(2), form->MadeTree(3), form->MadeTree(4),
                                            form->chkWonLost}));
}

// What changes the lists from outside (the favorites organised, a game played, the rules
// wizard's selection of a catalogue game) makes no tree: a tree made later is filled from
// the files. A custom game saved or deleted fills the groups tree's custom games at once,
// as ever, and the wizard's selection of it finds it there.
TEST_F(OpenGameTest, ChangesFromOutsideMakeNoTreeButACustomGameFillsItsGroup) {
    form->RefreshFavoritesTree();
    AddToLastPlayed(3);
    SelectGameInChooser(2);
    for (int kind = AllGamesTree; kind <= RecentsTree; ++kind)
        EXPECT_EQ(form->MadeTree(kind), nullptr) << kind;

    ASSERT_TRUE(AppendCustomGameRecord(8000, "My Klondike", 2, "001"));
    form->RefreshCustomGamesNode();
    SelectGameInChooser(8000);
    QTreeWidget* groups = form->MadeTree(GameGroupsTree);
    ASSERT_NE(groups, nullptr);
    QTreeWidgetItem* custom = FindNodeById(groups, CustomGamesGroupId);
    ASSERT_EQ(custom->childCount(), 1);
    EXPECT_EQ(custom->child(0)->text(0).toStdString(), "My Klondike");
    EXPECT_EQ(groups->currentItem(), custom->child(0));
    ASSERT_EQ(form->Groups.ChooserCustomList.size(), 1u);
    EXPECT_EQ(form->Groups.ChooserCustomList[0].substr(0, 8), "80000002");
    for (int kind : {AllGamesTree, SelectedTree, FavoritesTree, RecentsTree})
        EXPECT_EQ(form->MadeTree(kind), nullptr) << kind;

    form->tbRecentsClick();
    EXPECT_EQ(TopLevelIds(*form->MadeTree(RecentsTree)), std::vector<int>{3});
}

// The width a list's rows ask for (QTreeView keeps the call protected).
int ColumnWidth(const QAbstractItemView& view) {
    return view.sizeHintForColumn(0);
}

// The width a list of the same rows gets with the plain delegate, as the chooser's lists
// had it: the rows' texts and pictures copied into a tree set up the same way.
int PlainColumnWidth(const QTreeWidget& tree) {
    QTreeWidget plain;
    plain.setFont(tree.font());
    plain.setHeaderHidden(true);
    plain.setIndentation(tree.indentation());
    plain.setIconSize(tree.iconSize());
    plain.setRootIsDecorated(tree.rootIsDecorated());
    plain.setUniformRowHeights(true);
    plain.setTextElideMode(Qt::ElideNone);
    plain.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    plain.header()->setStretchLastSection(false);
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        plain.addTopLevelItem(tree.topLevelItem(i)->clone());
    return ColumnWidth(plain);
}

// A list of the chooser measures each of its rows once, however often the header, the
// scrolling and the current row ask; a row that changes is measured again; the column
// keeps the width the plain delegate gives.
TEST_F(OpenGameTest, ListsMeasureEachRowOnceAndKeepTheirWidths) {
    folders.WritePref("Preference", "Game_TreeType", "0");
    int number = -1;
    std::string name, player;
    RunModal(
        [this] {
            QTreeWidget* tree = form->trvAllGames;
            const auto* rows = dynamic_cast<const MeasuredRowsDelegate*>(tree->itemDelegate());
            ASSERT_NE(rows, nullptr);
            const int count = tree->topLevelItemCount();
            ASSERT_EQ(count, 6);
            EXPECT_LE(rows->Measures(), count) << "the opening measures each row once";
            const int opened = rows->Measures();
            for (int i = 0; i < count; ++i) {
                tree->setCurrentItem(tree->topLevelItem(i));
                tree->scrollToItem(tree->topLevelItem(i));
                EXPECT_EQ(ColumnWidth(*tree), PlainColumnWidth(*tree)) << i;
            }
            form->tbGameGroupsClick();
            form->tbAllGamesClick();
            EXPECT_EQ(rows->Measures(), opened) << "nothing is measured twice";
            EXPECT_EQ(tree->header()->sectionSize(0), PlainColumnWidth(*tree));

            // A longer name widens the column as before, once measured again.
            tree->topLevelItem(2)->setText(0, QStringLiteral("Klondike by threes, a longer name"));
            EXPECT_EQ(ColumnWidth(*tree), PlainColumnWidth(*tree));
            EXPECT_EQ(rows->Measures(), opened + 1);
            // The marks give every row a new picture: each is measured again (the first row
            // as often as the tree asks between its changes).
            form->chkWonLost->setChecked(true);
            form->chkWonLostClick();
            EXPECT_EQ(ColumnWidth(*tree), PlainColumnWidth(*tree));
            const int marked = rows->Measures();
            EXPECT_GE(marked, opened + 1 + count);
            ColumnWidth(*tree);
            EXPECT_EQ(rows->Measures(), marked) << "and kept again";
            // Rows removed and made again are new rows.
            tree->clear();
            ASSERT_EQ(tree->topLevelItemCount(), 0);
            EXPECT_EQ(ColumnWidth(*tree), PlainColumnWidth(*tree));
        },
        number, name, player);
}

// Without Tahoma the chooser is written in the fall-back font from the start: its controls
// take it as they are made, and no list is laid out again for a change of font.
TEST_F(OpenGameTest, FallBackFontIsTakenAsTheControlsAreMade) {
    DestroyOpenGameForm();
    const std::uint8_t fontState = FontState;
    FontState = 11; // Tahoma missing
    struct FontChanges : QObject {
        int trees = 0;
        bool eventFilter(QObject* watched, QEvent* e) override {
            if (e->type() == QEvent::FontChange && qobject_cast<QTreeWidget*>(watched)) ++trees;
            return false;
        }
    } changes;
    qApp->installEventFilter(&changes);
    form = CreateOpenGameForm(nullptr);
    form->setAttribute(Qt::WA_DontShowOnScreen);
    int number = -1;
    std::string name, player;
    RunModal(
        [this] {
            const QString fallBack = QStringLiteral("MS Sans Serif");
            EXPECT_EQ(form->font().family(), fallBack);
            EXPECT_EQ(form->font().pointSize(), 8);
            for (QWidget* control : std::initializer_list<QWidget*>{
                     form->trvAllGames, form->trvGameGroups, form->chkWonLost, form->cboPlayers,
                     form->btnOK, form->lblDecks, form->Label1})
                EXPECT_EQ(control->font().family(), fallBack) << control->metaObject()->className();
            EXPECT_TRUE(form->lblGameName->font().bold());
            EXPECT_EQ(form->lblGameName->font().family(), QStringLiteral("Verdana"));
        },
        number, name, player);
    qApp->removeEventFilter(&changes);
    FontState = fontState;
    EXPECT_EQ(changes.trees, 0);
}

// The chooser with the build's GAMES.DAT and KEL.RGF, the groups tree open on a family
// with the marks on, written to chooser.png.
TEST(OpenGameScreenshot, RealCatalogueAndPictures) {
    testing::TestApplication();
    ResetCoreGlobals();
    testing::InstalledMessages messages;
    testing::StartupFolders folders;
    folders.LinkProgramFile("GAMES.DAT");
    folders.LinkProgramFile("KEL.RGF");
    ProgramFolderPath = folders.ProgramPath("");
    DataFolderPath = folders.DataPath("");
    QDir().mkpath(QString::fromStdString(DataFolderPath));
    SetCfg(CfgPreferencesFileName, CfgDefaultFileName);
    SetCfg(CfgPlayerName, "Player 1");
    SetCfg(CfgGameNumber, "0001");
    ProfileWriteString(DataFolderPath + "Cfg.dat", "Users", "User001", "Player 1");
    ProfileWriteString(DataFolderPath + "Cfg.dat", "Users", "User002", "Player 2");
    ProfileWriteString(DataFolderPath + "Cfg.dat", "Preference", "Game_TreeType", "1");
    ProfileWriteString(DataFolderPath + "Cfg.dat", "Preference", "Open_Show_Won_Lost", "Y");
    ASSERT_TRUE(MainGame.LoadGameList());
    ResourceHandle library = LoadResourceLibrary(folders.ProgramPath("KEL.RGF"));
    ASSERT_FALSE(library.IsNull());
    SetResourceLibrary(library);
    ResetChooserImages();
    PlayStates records;
    records.states = {{{"Player 1", 1}, 1}, {{"Player 1", 2}, 2}, {{"Player 1", 30}, 1}};

    TfrmOpenGame* form = CreateOpenGameForm(nullptr);
    form->show();
    QApplication::processEvents();
    form->trvGameGroups->expandItem(FindNodeById(form->trvGameGroups, GameTypeGroupId));
    form->trvGameGroups->expandItem(FindNodeById(form->trvGameGroups, -202030));
    form->trvGameGroups->setCurrentItem(FindNodeById(form->trvGameGroups, 1));
    QApplication::processEvents();
    const QImage shot = form->grab().toImage();
    const QString path = QDir::tempPath() + "/chooser.png";
    EXPECT_TRUE(shot.save(path)) << path.toStdString();

    EXPECT_EQ(form->lblGameName->text().toStdString(), "FreeCell");
    EXPECT_FALSE(form->lblGameTime->text().isEmpty());
    EXPECT_EQ(NodeImage(FindNodeById(form->trvGameGroups, 1)), 44) << "won FreeCell";
    for (const QIcon& icon : ChooserImages())
        EXPECT_FALSE(icon.isNull()) << "every tree picture is in the library";
    form->hide();
    DestroyOpenGameForm();
    ResetChooserImages();
    SetResourceLibrary(ResourceHandle());
}

} // namespace
} // namespace kel
