// The advanced options: the working copy they edit for the Customize dialog, the autoplay
// flags per game, the pointer, the highlight controls, and the store folder, which only
// an absolute folder that takes files may become.
#include "customize/opt_advanced.h"

#include "core/data_folder.h"
#include "customize/customize_dialog.h"
#include "customize_support.h"
#include "shell/color_combo_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <unistd.h>

namespace kel {
namespace {

class AdvancedOptionsTest : public testing::CustomizeTest {
protected:
    std::string ChoiceFile() { return FileText(ProgramPath("kel_fold.dat")); }
    void WriteChoiceFile(const std::string& line) {
        WriteFile(ProgramPath("kel_fold.dat"), QByteArray::fromStdString(line + "\r\n"));
    }
    // The dialog on the other folder, its box holding text.
    std::unique_ptr<TfrmOptionsAdvanced> OtherFolder(const std::string& text) {
        auto dialog = std::make_unique<TfrmOptionsAdvanced>();
        dialog->chkFolderOther->setChecked(true);
        dialog->chkFolderOtherClick();
        dialog->edtFolderOther->setText(QString::fromStdString(text));
        return dialog;
    }
};

TEST_F(AdvancedOptionsTest, AutoplayFlagsKeepEveryListedGamesTick) {
    std::vector<AutoplayListItem> items = {{"Klondike", 1, true},
                                           {"Big one", 400, false},
                                           {"Mine", 8123, false},
                                           {"Other", 8200, true}};
    std::string games, custom;
    AutoplayFlagsFromItems(items, games, custom);
    EXPECT_EQ(games.size(), 410u) << "grown to the number + 10";
    EXPECT_EQ(games[400], 'N');
    EXPECT_EQ(games[1], 'Y');
    EXPECT_EQ(games.find('N'), 400u) << "games the list does not show keep Y";
    EXPECT_EQ(custom, "8123N8200Y");

    // What the list shows: the working copy's flags.
    AdvancedOptions options;
    options.AutoplayGames = std::string(20, 'Y');
    options.AutoplayGames[2] = 'N';
    for (const AutoplayListItem& item : AutoplayGameItems(options)) {
        if (item.Number == 2) EXPECT_FALSE(item.Ticked);
    }
}

TEST_F(AdvancedOptionsTest, ConfirmedOptionsReachTheFileTheRecordAndTheGame) {
    TfrmCustomize customize;
    TfrmOptionsAdvanced dialog;
    dialog.LoadOptions(customize.Advanced);
    dialog.rgUndoOptions->button(2)->setChecked(true);
    dialog.chkDisableStatistics->setChecked(true);
    dialog.rbAutoplayEachGame->setChecked(true);
    dialog.rbMoveCardsDragAndDrop->button(1)->setChecked(true);
    dialog.cboMarkFoundation->setCurrentIndex(0);
    EXPECT_FALSE(dialog.cboColorFoundation->isEnabled()) << "no mark, no colour";
    EXPECT_FALSE(dialog.lblColor->isEnabled());
    dialog.lvCursors->clearSelection();
    dialog.btnOKClick();
    ASSERT_TRUE(dialog.Confirmed);
    EXPECT_EQ(dialog.ChosenCursor, 0) << "no pointer selected";
    dialog.StoreOptions(customize.Advanced);
    customize.Advanced.AutoplayCustom = "8123N";
    customize.btnOKClick();
    EXPECT_EQ(Preference(pref::UndoEnabled), "2");
    EXPECT_EQ(GetCfg(CfgUndoPolicy), "2");
    EXPECT_EQ(Preference(pref::DisableStatistics), "Y");
    EXPECT_EQ(MainGame.StatisticsDisabled, 1);
    EXPECT_EQ(Preference(pref::MoveCardsDragAndDrop), "N");
    EXPECT_EQ(MainGame.MoveInputMode, 1);
    EXPECT_EQ(Preference(pref::AutoPlayAllGames), "2");
    EXPECT_EQ(Preference(pref::Cursor), "0");
    EXPECT_EQ(ReadPreference(prefsection::Autoplay, "Cust_8123", ""), "N");
}

TEST_F(AdvancedOptionsTest, AnUnchangedFolderWritesNothingAndEndsNothing) {
    WriteChoiceFile(DefaultDataFolderMarker);
    TfrmOptionsAdvanced dialog;
    EXPECT_TRUE(dialog.chkFolderDefault->isChecked());
    dialog.btnOKClick();
    EXPECT_TRUE(dialog.Confirmed);
    EXPECT_FALSE(dialog.DataFolderChanged);
    EXPECT_TRUE(messages.questions.empty());
    EXPECT_EQ(ChoiceFile(), std::string(DefaultDataFolderMarker) + "\r\n");
}

TEST_F(AdvancedOptionsTest, TheStoreFolderMustBeAnAbsoluteFolderThatTakesFiles) {
    WriteChoiceFile(DefaultDataFolderMarker);
    const std::string file = DataPath("afile.txt");
    WriteFile(file, "x");
    struct Case {
        std::string folder;
        const char* why;
    };
    std::vector<Case> cases = {
        {"", "empty"},
        {"/", "what a cancelled browse leaves"},
        {"relative/folder/", "not a full path"},
        {file + "/", "a file, not a folder"},
        {"/proc/kelvaron/", "cannot be created"},
    };
    // A folder the player may not write in; the super-user writes anywhere but in /proc.
    QDir().mkpath(QString::fromStdString(DataPath("locked")));
    QFile::setPermissions(QString::fromStdString(DataPath("locked")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    cases.push_back(
        {geteuid() == 0 ? std::string("/proc/self/") : DataPath("locked/"), "read-only"});
    for (const Case& c : cases) {
        messages.boxes.clear();
        auto dialog = OtherFolder(c.folder);
        dialog->btnOKClick();
        EXPECT_FALSE(dialog->Confirmed) << c.why;
        EXPECT_FALSE(dialog->DataFolderChanged) << c.why;
        ASSERT_EQ(messages.boxes.size(), 1u) << c.why;
        EXPECT_EQ(messages.boxes[0].text.rfind(ValidFolderText, 0), 0u) << c.why;
        EXPECT_EQ(dialog->PageControl1->currentIndex(), 6) << "the Store Folder page";
        EXPECT_TRUE(messages.questions.empty()) << c.why;
    }
    EXPECT_EQ(ChoiceFile(), std::string(DefaultDataFolderMarker) + "\r\n");
    QFile::setPermissions(QString::fromStdString(DataPath("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(AdvancedOptionsTest, AWritableFolderIsConfirmedTwiceThenNamedInTheChoiceFile) {
    WriteChoiceFile(DefaultDataFolderMarker);
    const std::string folder = root.path().toStdString() + "/elsewhere/new/";
    // No to either question keeps everything as it was.
    for (std::deque<bool> answers : {std::deque<bool>{false}, std::deque<bool>{true, false}}) {
        messages.answers = answers;
        auto dialog = OtherFolder(folder);
        dialog->btnOKClick();
        EXPECT_FALSE(dialog->Confirmed);
        EXPECT_EQ(ChoiceFile(), std::string(DefaultDataFolderMarker) + "\r\n");
    }
    messages.questions.clear();
    auto dialog = OtherFolder(folder);
    dialog->btnOKClick();
    EXPECT_TRUE(dialog->Confirmed);
    EXPECT_TRUE(dialog->DataFolderChanged);
    EXPECT_EQ(messages.questions,
              (std::vector<std::string>{
                  "warn: Confirm change folder to " + folder,
                  "confirm: To activate the new Store folder, you should exit now.\r\r"
                  "Note: if you want to use your previous data files,\r"
                  "you should move them manually from the old folder to the new one."}));
    EXPECT_EQ(ChoiceFile(), folder + "\r\n");
    EXPECT_FALSE(QDir(QString::fromStdString(folder)).exists()) << "created at the next start";

    // Back to the default folder from another one.
    WriteChoiceFile(DataFolderPath);
    TfrmOptionsAdvanced back;
    EXPECT_TRUE(back.chkFolderOther->isChecked());
    EXPECT_EQ(back.edtFolderOther->text().toStdString(), DataFolderPath);
    back.chkFolderDefault->setChecked(true);
    back.btnOKClick();
    EXPECT_TRUE(back.DataFolderChanged);
    EXPECT_EQ(ChoiceFile(), std::string(DefaultDataFolderMarker) + "\r\n");
}

TEST_F(AdvancedOptionsTest, ABrowseLeavesAFolderWithItsSeparator) {
    auto dialog = OtherFolder("");
    dialog->BrowseFolder = [](const std::string&) { return std::optional<std::string>(); };
    dialog->btnBrowseFolderClick();
    EXPECT_EQ(dialog->edtFolderOther->text(), "/") << "cancelled with an empty box";
    dialog->BrowseFolder = [](const std::string&) { return std::optional<std::string>("/srv"); };
    dialog->btnBrowseFolderClick();
    EXPECT_EQ(dialog->edtFolderOther->text(), "/srv/");
}

TEST_F(AdvancedOptionsTest, AChangedFolderEndsTheProgramAndTheCustomizeDialogStoresNothing) {
    WriteChoiceFile(DefaultDataFolderMarker);
    const std::string folder = root.path().toStdString() + "/moved/";
    TfrmCustomize customize;
    customize.chkShowTime->setChecked(!customize.chkShowTime->isChecked());
    customize.Advanced.ConfirmQuit = true;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmOptionsAdvanced*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        dialog->chkFolderOther->setChecked(true);
        dialog->chkFolderOtherClick();
        dialog->edtFolderOther->setText(QString::fromStdString(folder));
        dialog->chkConfirmOnExit->setChecked(false);
        dialog->btnOKClick();
    });
    customize.btnAdvancedClick();
    ASSERT_TRUE(seen);
    EXPECT_EQ(ChoiceFile(), folder + "\r\n");
    EXPECT_TRUE(customize.ProgramEndRequested);
    EXPECT_EQ(customize.result(), QDialog::Rejected);
    EXPECT_TRUE(customize.Advanced.ConfirmQuit) << "the advanced options are not taken over";
    EXPECT_EQ(Preference(pref::ShowTime), "(missing)") << "nothing stored";
}

} // namespace
} // namespace kel
