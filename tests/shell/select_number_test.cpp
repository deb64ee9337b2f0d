#include "shell/select_number.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/preferences.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/globals.h"
#include "shell/sort_grid.h"
#include "test_application.h"
#include "tests/core/test_services.h"
#include "tools/kel_table/headless_table.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kel {
namespace {

// ---- the deal number ----

TEST(SelectNumberCheck, PadsValidNumbersAndRefusesTheRest) {
    struct Row {
        const char* Text;
        TDealNumberCheck Result;
        const char* Padded;
    };
    const Row rows[] = {
        {"123", TDealNumberCheck::dnOk, "0000000000123"},
        {"1234567890123", TDealNumberCheck::dnOk, "1234567890123"},
        {"0000000000007", TDealNumberCheck::dnOk, "0000000000007"},
        {"99912345678901", TDealNumberCheck::dnOk, "9912345678901"},
        {"", TDealNumberCheck::dnEmpty, ""},
        {"0", TDealNumberCheck::dnZero, ""},
        {"00", TDealNumberCheck::dnZero, ""},
        {"0000000000000", TDealNumberCheck::dnZero, ""},
        {"12a4", TDealNumberCheck::dnNotDigits, ""},
        {"12 4", TDealNumberCheck::dnNotDigits, ""},
        {" 123", TDealNumberCheck::dnNotDigits, ""},
        {"-5", TDealNumberCheck::dnNotDigits, ""},
    };
    for (const Row& row : rows) {
        std::string padded = "junk";
        EXPECT_EQ(CheckDealNumber(row.Text, padded), row.Result) << row.Text;
        EXPECT_EQ(padded, row.Padded) << row.Text;
    }
}

// ---- the log ----

// A log line with the fields where the dialog reads them.
std::string LogLine(const std::string& date, const std::string& game, const std::string& player,
                    bool won, const std::string& deal, const std::string& time = "10:00:00") {
    std::string line = PadRight(date, 9) + PadRight(time, 8) + Spaces(13) + PadRight(game, 50) +
                       " " + PadRight(player, 30) + " " + (won ? "Won " : "Lost") + Spaces(11) +
                       PadRight(deal, 15) + Spaces(5);
    return line;
}

TEST(SelectNumberLog, LostGamesListEachNeverWonDealOnceNewestFirst) {
    const LineList log = {
        LogLine("20240101", "Klondike", "Anna", false, "0000000000001"),
        LogLine("20240102", "Klondike", "Bert", true, "0000000000001"), // won by another
        LogLine("20240103", "Klondike", "Anna", false, "0000000000002"),
        LogLine("20240104", "Klondike", "Bert", false, "0000000000002"),
        LogLine("20240105", "Klondike", "Anna", false, "0000000000002"), // lost three times
        LogLine("20240106", "Spider", "Anna", false, "0000000000003"),   // another game
        LogLine("20240107", "Klondike", "Carl", false, "0000000000004"),
        LogLine("20249999", "Klondike", "Dora", false, "0000000000005"), // bad date
    };
    const auto rows = LostGameRows(log, "Klondike");
    ASSERT_EQ(rows.size(), 3u);
    // Newest first by the kept entry's date; the kept entry of deal 2 is Anna's first.
    EXPECT_EQ(rows[0][0], "0000000000005");
    EXPECT_TRUE(rows[0][2].isEmpty());
    EXPECT_EQ(rows[1][0], "0000000000004");
    EXPECT_EQ(rows[2][0], "0000000000002");
    EXPECT_EQ(rows[2][1], "Lost");
    EXPECT_EQ(rows[2][3].trimmed(), "Anna");
    EXPECT_FALSE(rows[2][2].isEmpty());

    EXPECT_TRUE(LostGameRows(log, "KLONDIKE").empty());
    EXPECT_TRUE(LostGameRows({}, "Klondike").empty());
}

TEST(SelectNumberLog, PreviousGamesShowTheNewestFirstUpToTheGrid) {
    LineList log;
    for (int i = 1; i <= 250; ++i)
        log.push_back(LogLine("20240101", "Klondike", "Anna", i % 2 == 0, IntToStrZero(i, 13)));
    const auto rows = PreviousGameRows(log, PreviousGamesRows - 1);
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front()[0], "0000000000250");
    EXPECT_EQ(rows.front()[2], "Won");
    EXPECT_EQ(rows.back()[0], "0000000000151");
    EXPECT_EQ(rows.back()[2], "Lost");
    EXPECT_EQ(rows.front()[1].trimmed(), "Klondike");

    // A short, damaged line gives blank fields, never a crash.
    const auto shortRows = PreviousGameRows({"2024"}, 100);
    ASSERT_EQ(shortRows.size(), 1u);
    EXPECT_TRUE(shortRows[0][0].isEmpty());
    EXPECT_TRUE(shortRows[0][3].isEmpty());
}

// ---- the dialog ----

class SelectNumberDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::TestApplication();
        ResetCoreGlobals();
        ResetRenderGlobals();
        ASSERT_TRUE(dataFolder.isValid());
        DataFolderPath = dataFolder.path().toStdString() + "/";
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList());
        SetMessageService(&messages);
        MainGame.GameNameFromNumber(0, gameName);
        SetCfg(CfgGameNumber, "0000");
        SetCfg(CfgDealNumber, "0000000000042");
    }
    void TearDown() override {
        SetMessageService(nullptr);
        ResetCoreGlobals();
        ResetRenderGlobals();
    }

    void WriteLog(const LineList& lines) {
        QFile file(QString::fromStdString(DataFolderPath + "Stat_log.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& line : lines)
            file.write((line + "\r\n").c_str());
    }

    // A dialog whose play step only records what it was asked.
    std::unique_ptr<TfrmSelectGameNumber> Dialog() {
        auto dialog = std::make_unique<TfrmSelectGameNumber>();
        dialog->PlayDeal = [this](const std::string& deal, const std::string& game) {
            played.push_back(deal + "|" + TrimRightSpaces(game));
            return true;
        };
        return dialog;
    }

    QTemporaryDir dataFolder;
    testing::RecordingMessageService messages;
    std::string gameName;
    std::vector<std::string> played;
};

TEST_F(SelectNumberDialogTest, OpensWithRecentNumbersAndTheCurrentGame) {
    WritePreference(prefsection::GameNumbers, RecentGameKey(1), "0000000000777");
    WritePreference(prefsection::GameNumbers, RecentGameKey(3), "0000000000888");
    auto dialog = Dialog();
    EXPECT_EQ(dialog->windowTitle(), "Select a game number");
    ASSERT_EQ(dialog->cboNumbers->count(), 2);
    EXPECT_EQ(dialog->cboNumbers->itemText(0), "0000000000777");
    EXPECT_EQ(dialog->cboNumbers->itemText(1), "0000000000888");
    EXPECT_EQ(dialog->cboNumbers->currentText(), "0000000000042");
    EXPECT_EQ(dialog->cboGames->currentText().trimmed().toStdString(), gameName);
    EXPECT_EQ(dialog->cboGamesLost->currentText().trimmed().toStdString(), gameName);
    EXPECT_EQ(dialog->cboGames->count(), static_cast<int>(MainGame.GameList.size()));
}

// The game lists start on the current game; a blank field (no game chosen yet) starts on
// game 1, and a field that holds no game number (none open, or damaged) on no game at
// all rather than game 0.
TEST_F(SelectNumberDialogTest, GameListsStartOnTheCurrentGameOrNone) {
    std::string gameOne;
    MainGame.GameNameFromNumber(1, gameOne);
    const struct {
        const char* field;
        std::string shown;
    } cases[] = {{"0000", gameName}, {"0001", gameOne}, {"", gameOne}, {"-001", ""}, {"ab", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        SetCfg(CfgGameNumber, c.field);
        auto dialog = Dialog();
        EXPECT_EQ(TrimRightSpaces(dialog->cboGames->currentText().toStdString()), c.shown);
        EXPECT_EQ(TrimRightSpaces(dialog->cboGamesLost->currentText().toStdString()), c.shown);
        EXPECT_EQ(dialog->cboGames->currentIndex() < 0, c.shown.empty());
    }
}

TEST_F(SelectNumberDialogTest, NoRecentNumbersShowsOnlyTheCurrentDeal) {
    auto dialog = Dialog();
    EXPECT_EQ(dialog->cboNumbers->count(), 0);
    EXPECT_EQ(dialog->cboNumbers->currentText(), "0000000000042");
}

TEST_F(SelectNumberDialogTest, TypedNumbersPlayOrAreRefused) {
    struct Row {
        const char* Text;
        const char* Played;  // nullptr: nothing starts
        const char* Message; // nullptr: no box
    };
    const Row rows[] = {
        {"123", "0000000000123", nullptr},
        {"4711471147114", "4711471147114", nullptr},
        {"12a", nullptr, NumbersOnlyText},
        {"1 2", nullptr, NumbersOnlyText},
        {"0", nullptr, nullptr},
        {"0000000000000", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        played.clear();
        messages.boxes.clear();
        auto dialog = Dialog();
        dialog->cboNumbers->setEditText(QString::fromLatin1(row.Text));
        dialog->btnOk->click();
        if (row.Played)
            EXPECT_EQ(played, std::vector<std::string>{row.Played + ("|" + gameName)}) << row.Text;
        else
            EXPECT_TRUE(played.empty()) << row.Text;
        if (row.Message)
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{row.Message}) << row.Text;
        else
            EXPECT_TRUE(messages.boxes.empty()) << row.Text;
    }
}

TEST_F(SelectNumberDialogTest, GridTabsWithoutSelectionAskForACorrectNumber) {
    for (int tab : {1, 2}) {
        messages.boxes.clear();
        auto dialog = Dialog();
        dialog->TabbedNotebook1->setCurrentIndex(tab);
        dialog->btnOk->click();
        EXPECT_TRUE(played.empty());
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{SelectCorrectNumberText}) << tab;
        // A missing log leaves the header and one empty row.
        TSortGrid* grid = tab == 1 ? dialog->stgPrevious : dialog->stgLostGames;
        EXPECT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->Cells(0, 0), "Game number");
    }
}

TEST_F(SelectNumberDialogTest, PreviousAndLostTabsPlayTheSelectedRow) {
    std::string otherName;
    MainGame.GameNameFromNumber(1, otherName);
    WriteLog({LogLine("20240101", gameName, "Anna", false, "0000000000011"),
              LogLine("20240102", otherName, "Anna", true, "0000000000022")});

    auto dialog = Dialog();
    dialog->TabbedNotebook1->setCurrentIndex(1);
    EXPECT_EQ(dialog->stgPrevious->RowCount(), 3);
    EXPECT_EQ(dialog->stgPrevious->Cells(4, 0), "Player");
    EXPECT_EQ(dialog->stgPrevious->Cells(0, 1), "0000000000022");
    dialog->stgPrevious->selectRow(1); // the second data row
    dialog->btnOk->click();
    EXPECT_EQ(played, std::vector<std::string>{"0000000000011|" + gameName});

    played.clear();
    auto lost = Dialog();
    lost->TabbedNotebook1->setCurrentIndex(2);
    EXPECT_EQ(lost->stgLostGames->Cells(0, 1), "0000000000011");
    EXPECT_EQ(lost->stgLostGames->Cells(1, 0), "W/L");
    lost->stgLostGames->selectRow(0);
    lost->btnOk->click();
    EXPECT_EQ(played, std::vector<std::string>{"0000000000011|" + gameName});
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(SelectNumberDialogTest, AGameMissingFromTheCatalogueIsRefused) {
    WriteLog({LogLine("20240101", "No Such Patience", "Anna", false, "0000000000011")});
    auto dialog = Dialog();
    dialog->TabbedNotebook1->setCurrentIndex(1);
    dialog->stgPrevious->selectRow(0);
    dialog->btnOk->click();
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{SelectCorrectNumberText});
}

TEST_F(SelectNumberDialogTest, TheChosenDealStartsOnTheTable) {
    FakeWaitService waits(1000, 1);
    SetWaitService(&waits);
    ASSERT_TRUE(table::SetUpHeadlessGame(0, "0000000000123"));
    const LineList wanted = PileLists.TableauPiles;
    ASSERT_TRUE(table::SetUpHeadlessGame(0, "0000000000001"));
    ASSERT_NE(PileLists.TableauPiles, wanted);
    SetStateFlag(GameInProgress, 0);

    auto dialog = std::make_unique<TfrmSelectGameNumber>();
    dialog->cboNumbers->setEditText(QStringLiteral("123"));
    dialog->btnOk->click();
    EXPECT_EQ(TrimRightSpaces(GetCfg(CfgDealNumber)), "0000000000123");
    EXPECT_EQ(PileLists.TableauPiles, wanted);
    EXPECT_EQ(ReadPreferenceInt(prefsection::Preference, pref::Game, -1), 0);
    SetWaitService(nullptr);
}

// Written to the temporary folder as select_number.png, to be looked at.
TEST_F(SelectNumberDialogTest, Screenshot) {
    WritePreference(prefsection::GameNumbers, RecentGameKey(1), "0000000000777");
    auto dialog = Dialog();
    dialog->show();
    const QImage shot = dialog->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(QDir::tempPath() + "/select_number.png"));
}

} // namespace
} // namespace kel
