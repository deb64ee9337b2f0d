// The series windows on real widgets: the manager's tree, its first opening and its
// editor (new, edit, delete, the editor's refusals); the series window's first place and
// the place it keeps; the situation dialog of a new series; the end-of-series question.
#include <algorithm>

#include "core/games_dat_format.h"
#include "core/preferences.h"
#include "core/state_banks.h"
#include "shell/sort_grid.h"
#include "stats/series.h"
#include "stats/series_manager.h"
#include "stats/series_window.h"
#include "tests/shell/test_application.h"
#include "tests/stats/modal_script.h"
#include "tests/stats/stat_test_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace kel::testing {
namespace {

class SeriesWindowsTest : public StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        TestApplication();
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList());
        WritePreference(prefsection::Users, UserKey(1), "Player 1");
    }
    static int NodeId(const QTreeWidgetItem* node) { return node->data(0, Qt::UserRole).toInt(); }
    static std::vector<std::string> Children(const QTreeWidgetItem* node) {
        std::vector<std::string> texts;
        for (int i = 0; i < node->childCount(); ++i)
            texts.push_back(node->child(i)->text(0).toStdString());
        return texts;
    }
    using Names = std::vector<std::string>;
};

TEST_F(SeriesWindowsTest, TheManagerFirstOpensOnTheCustomizedGroup) {
    TfrmSeriesManager manager;
    QTreeWidgetItem* customized = manager.trvSeries->topLevelItem(0);
    QTreeWidgetItem* all = manager.trvSeries->topLevelItem(1);
    EXPECT_EQ(manager.trvSeries->currentItem(), customized);
    EXPECT_EQ(manager.SelectedId(), CustomizedNodeId);
    EXPECT_FALSE(manager.btnPlay->isEnabled());
    EXPECT_FALSE(manager.tbStatistics->isEnabled());
    EXPECT_FALSE(manager.tbEdit->isEnabled());
    EXPECT_EQ(Children(customized), Names{"(Add a new Series)"});
    EXPECT_TRUE(all->isExpanded());
    EXPECT_EQ(Children(all), (Names{"Adding games", "Ancient games", "Canfield variations",
                                    "For Children", "Freecell variations", "Klondike variations",
                                    "Napoleon's games", "Memory games", "World Tour"}));
    EXPECT_EQ(manager.cboPlayers->currentText(), "Player 1");

    // A built-in series picked in the tree shows its games.
    manager.show();
    ClickItem(manager.trvSeries, manager.trvSeries->indexFromItem(all->child(6)));
    ASSERT_EQ(manager.trvSeries->currentItem(), all->child(6));
    EXPECT_TRUE(manager.btnPlay->isEnabled());
    EXPECT_FALSE(manager.tbDelete->isEnabled());
    EXPECT_EQ(manager.memGames->toPlainText(),
              "Imperial Guard\nRetreat from Moscow\nLittle Napoleon\nNapoleon's Square");

    // In a collection without two of its games, those are shown as missing.
    auto& lines = MainGame.GameList;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& line) {
                                   const std::string number = line.substr(
                                       gamesdat::kGameNumberCol - 1, gamesdat::kGameNumberWidth);
                                   return number == "240" || number == "014";
                               }),
                lines.end());
    ClickItem(manager.trvSeries, manager.trvSeries->indexFromItem(all->child(5)));
    ClickItem(manager.trvSeries, manager.trvSeries->indexFromItem(all->child(6)));
    EXPECT_EQ(manager.memGames->toPlainText(),
              "Game 240 (not in this collection)\nGame 014 (not in this collection)\n"
              "Little Napoleon\nNapoleon's Square");
    // Play refuses it while the manager is still up.
    manager.btnPlay->click();
    EXPECT_EQ(manager.PlayId, 0);
    EXPECT_TRUE(manager.isVisible());
    EXPECT_EQ(messages_.texts,
              (std::vector<std::string>{"The Series \"Napoleon's games\" cannot be played yet: the "
                                        "game numbers 240, 014 are not in this collection."}));
}

TEST_F(SeriesWindowsTest, MakingEditingAndDeletingAPlayersSeries) {
    TfrmSeriesManager manager;
    ModalScript script;
    // The editor refuses an empty name and an empty list, then takes two games.
    script.Then<TfrmSeriesAdd>([](TfrmSeriesAdd& editor) {
        EXPECT_TRUE(editor.pnlMiddle->isVisible());
        editor.btnOK->click();
        editor.edtname->setText("Mine");
        editor.btnOK->click();
        for (const char* game : {"FreeCell", "Klondike"}) {
            const auto items = editor.lbAll->findItems(game, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            editor.lbAll->clearSelection();
            items[0]->setSelected(true);
            editor.btnAdd->click();
        }
        editor.btnAdd->click(); // Klondike again: a game may come twice
        EXPECT_EQ(editor.lbAll->findItems("Klondike", Qt::MatchExactly).size(), 1);
        editor.btnOK->click();
    });
    manager.SelectSeriesNode(AddSeriesNodeId);
    manager.PlaySelectedSeries(); // Play on "(Add a new Series)" runs New
    EXPECT_EQ(messages_.texts, (std::vector<std::string>{"Please enter at least 1 character.",
                                                         "You haven't selected any game."}));
    EXPECT_EQ(manager.SelectedId(), 5000);
    EXPECT_EQ(Children(manager.trvSeries->topLevelItem(0)), Names{"Mine"});
    EXPECT_EQ(manager.memGames->toPlainText(), "FreeCell\nKlondike\nKlondike");
    EXPECT_TRUE(manager.tbEdit->isEnabled());

    // Edit keeps the games; OK with the name unchanged is refused as a name in use.
    messages_.texts.clear();
    script.Then<TfrmSeriesAdd>([](TfrmSeriesAdd& editor) {
        EXPECT_FALSE(editor.pnlMiddle->isVisible());
        EXPECT_EQ(editor.windowTitle(), "Edit Series");
        EXPECT_EQ(editor.edtname->text(), "Mine");
        editor.btnOK->click();
        editor.edtname->setText("Ours");
        editor.btnOK->click();
    });
    manager.EditSeries(false);
    EXPECT_EQ(messages_.texts, (std::vector<std::string>{"This Series name already exists."}));
    EXPECT_EQ(GetSeriesName(5000), "Ours");
    LineList games;
    GetSeriesGames(5000, games);
    EXPECT_EQ(games, (LineList{"0001", "0000", "0000"}));
    EXPECT_EQ(manager.SelectedId(), 5000);

    // Delete asks, then the group shows the placeholder again.
    manager.tbDelete->click();
    EXPECT_EQ(Children(manager.trvSeries->topLevelItem(0)), Names{"(Add a new Series)"});
    EXPECT_EQ(GetSeriesName(5000), "");
}

TEST_F(SeriesWindowsTest, TheManagerReopensOnTheSeriesLastStarted) {
    WritePreferenceInt(prefsection::Preference, pref::SeriesNum, 6);
    WritePreferenceInt(prefsection::Preference, pref::SeriesTreeNum, AllSeriesNodeId);
    WritePreference(prefsection::Preference, pref::SeriesRandom, "Y");
    TfrmSeriesManager manager;
    EXPECT_EQ(manager.SelectedId(), 6);
    EXPECT_TRUE(manager.chkRandom->isChecked());
    manager.chkRandom->setChecked(false);
    manager.btnCancel->click();
    EXPECT_EQ(ReadPreference(prefsection::Preference, pref::SeriesRandom, ""), "N");
}

TEST_F(SeriesWindowsTest, TheSeriesWindowFirstSitsInsideTheMainWindowThenKeepsItsPlace) {
    QWidget owner;
    owner.resize(800, 600);
    InstallSeriesWindows(&owner);
    TfrmSeriesDisplay* display = SeriesDisplayForm();
    ASSERT_NE(display, nullptr);
    display->show();
    EXPECT_EQ(display->pos(), QPoint(800 - display->width() - 20, 600 - display->height() - 20));
    display->move(40, 50);
    display->hide();
    EXPECT_EQ(ReadPreferenceInt(prefsection::Settings, pref::SeriesFormLeft, 0), 40);
    EXPECT_EQ(ReadPreferenceInt(prefsection::Settings, pref::SeriesFormTop, 0), 50);
    // Only the first showing of a run reads the stored place.
    WritePreferenceInt(prefsection::Settings, pref::SeriesFormLeft, 7);
    display->show();
    EXPECT_EQ(display->pos(), QPoint(40, 50));

    // The views fill it.
    SeriesWindows().ShowSeriesProgress(
        {"Series: Mine", "2/3  ", "FreeCell", "Klondike", "", "Won "});
    EXPECT_EQ(display->windowTitle(), "Series: Mine");
    EXPECT_EQ(display->lblCurrentGame->text(), "Klondike");
    EXPECT_EQ(display->lblWLPrevious->text(), "Won ");
    SeriesWindows().SetNextGameEnabled(false);
    EXPECT_FALSE(display->tbNext->isEnabled());
    FreeSeriesWindows();
    EXPECT_EQ(SeriesDisplayForm(), nullptr);
}

TEST_F(SeriesWindowsTest, TheSituationOfANewSeries) {
    int first = 0;
    ASSERT_TRUE(StartSeries(6, false, first));
    SetStateFlag(GameInProgress, 1);
    SetCfg(CfgScore, "12");
    TfrmSeriesSituation situation;
    EXPECT_EQ(situation.windowTitle(), "Series situation: Freecell variations");
    ASSERT_EQ(situation.stgLog->RowCount(), 4);
    EXPECT_EQ(situation.stgLog->Cells(1, 0), "Game");
    EXPECT_EQ(situation.stgLog->Cells(0, 3), "03");
    EXPECT_EQ(situation.stgLog->Cells(1, 3), "Eight Off");
    EXPECT_EQ(situation.stgLog->Cells(2, 1), "12"); // the running game's score
    EXPECT_EQ(situation.stgLog->Cells(5, 1), "");
    EXPECT_EQ(situation.stgLog->Row(), 1);
    EXPECT_EQ(situation.lblStart->text(), "1");
    EXPECT_EQ(situation.lblTo->text(), "3");
    EXPECT_EQ(situation.lblTotScore->text(), "12");
    EXPECT_FALSE(situation.tbStatistics->isEnabled()); // no hi-score dialog here
}

TEST_F(SeriesWindowsTest, TheEndQuestionOffersNoNextGameOnTheLastOne) {
    InstallSeriesWindows(nullptr);
    ModalScript script;
    script.Then<TfrmSeriesEnd>([](TfrmSeriesEnd& end) {
        EXPECT_EQ(end.windowTitle(), "Series in progress: Mine");
        EXPECT_FALSE(end.btnNext->isEnabled());
        end.btnEnd->click();
    });
    EXPECT_EQ(SeriesWindows().AskSeriesEnd("Series in progress: Mine", false), 2);
    script.Then<TfrmSeriesEnd>([](TfrmSeriesEnd& end) {
        EXPECT_TRUE(end.btnNext->isEnabled());
        end.btnNext->click();
    });
    EXPECT_EQ(SeriesWindows().AskSeriesEnd("Series in progress: Mine", true), 1);
    script.Then<TfrmSeriesEnd>([](TfrmSeriesEnd& end) { end.btnCancel->click(); });
    EXPECT_EQ(SeriesWindows().AskSeriesEnd("Series in progress: Mine", true), 0);
    FreeSeriesWindows();
}

} // namespace
} // namespace kel::testing
