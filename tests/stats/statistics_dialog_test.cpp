// The statistics dialog: the won/lost summary and the reference chance on the Game tab,
// the sums over all games on the Total tab (computed once per player), the filters of
// the List tab, the stored "Show Progression" choice and the refusal while statistics
// are off.
#include "stats/statistics_dialog.h"

#include "core/preferences.h"
#include "shell/sort_grid.h"
#include "stats/progression_chart.h"
#include "stats/stat_records.h"
#include "tests/shell/test_application.h"
#include "tests/stats/reference_catalogue.h"
#include "tests/stats/stat_test_folder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace kel {
namespace {

TEST(WonLostSummaryTest, CountsSharesAndPie) {
    struct Case {
        long long won, lost;
        const char* percentWon;
        const char* percentLost;
        int pie;
        bool noValues;
    };
    const std::vector<Case> cases = {
        {0, 0, "", "", 0, true},
        {2, 1, "(66.7%)", "(33.3%)", 66, false},
        {1, 0, "(100%)", "(0%)", 100, false},
        {0, 3, "(0%)", "(100%)", 0, false},
        {1, 7, "(12.5%)", "(87.5%)", 12, false},
    };
    QLocale::setDefault(QLocale::c());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.won) + "/" + std::to_string(c.lost));
        const WonLostSummaryTexts s = WonLostSummary(c.won, c.lost);
        EXPECT_EQ(s.Won, std::to_string(c.won));
        EXPECT_EQ(s.Lost, std::to_string(c.lost));
        EXPECT_EQ(s.Total, std::to_string(c.won + c.lost));
        EXPECT_EQ(s.PercentWon, c.percentWon);
        EXPECT_EQ(s.PercentLost, c.percentLost);
        EXPECT_EQ(s.PieValue, c.pie);
        EXPECT_EQ(s.NoValues, c.noValues);
    }
}

TEST(WonLostSummaryTest, ReferenceChanceAndPercentFormat) {
    QLocale::setDefault(QLocale::c());
    EXPECT_FLOAT_EQ(ReferencePercent(30, 100), 30.0f);
    EXPECT_FLOAT_EQ(ReferencePercent(1, 3), 33.3f);
    EXPECT_FLOAT_EQ(ReferencePercent(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(ReferencePercent(5, 0), 0.0f); // no sample
    EXPECT_FLOAT_EQ(ReferencePercent(7, 3), 0.0f); // damaged: more won than played
    EXPECT_EQ(FormatPercentValue(30), "30");
    EXPECT_EQ(FormatPercentValue(33.3f), "33.3");
    EXPECT_EQ(FormatPercentValue(0), "0");
    EXPECT_EQ(FormatPercentValue(66.66), "66.7");
    EXPECT_EQ(FormatPercentValue(100), "100");
    EXPECT_EQ(FormatPercentValue(11.1), "11.1");
}

// Synthetic catalogue: FreeCell 0 (reference 1 in 3), Klondike 1 (30 in 100), Spider 3,
// Decoy Four 4, Canfield 4 (no reference), Yukon 5 (1 in 5).
class StatisticsDialogTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        testing::TestApplication();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(programDir_.isValid());
        ProgramFolderPath = programDir_.path().toStdString() + "/";
        testing::WriteReferenceCatalogue(ProgramFolderPath);
        ASSERT_TRUE(MainGame.LoadGameList());
        Write("Cfg.dat", "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\n");
        // Klondike: won twice, lost once.
        SetCfg(CfgGameNumber, "0001");
        SetCfg(CfgGameName, "Klondike");
        RecordGameResult(true);
        RecordGameResult(true);
        RecordGameResult(false);
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        StatFolderTest::TearDown();
    }
    std::unique_ptr<TfrmStatistics> OpenDialog() {
        auto dialog = std::make_unique<TfrmStatistics>();
        dialog->show();
        return dialog;
    }
    static QString Text(const TfrmStatistics& d, const char* name) {
        const auto* label = d.findChild<QLabel*>(name);
        return label ? label->text() : QString("<no %1>").arg(name);
    }
    static std::vector<double> BarValues(const ComparisonChart* chart) {
        std::vector<double> values;
        for (const auto& bar : chart->Bars())
            values.push_back(bar.Value);
        return values;
    }
    static std::vector<QString> ListedGames(const TfrmStatistics& d) {
        std::vector<QString> names;
        for (int r = 1; r < d.stgGames->RowCount(); ++r)
            if (!d.stgGames->Cells(0, r).isEmpty()) names.push_back(d.stgGames->Cells(0, r));
        return names;
    }

    QTemporaryDir programDir_;
};

TEST_F(StatisticsDialogTest, GameTabShowsTwoWonOneLostAgainstTheReference) {
    auto d = OpenDialog();
    EXPECT_EQ(d->cboGames->currentText(), "Klondike");
    EXPECT_EQ(d->cboPlayers->currentText(), "Player 1");
    EXPECT_EQ(d->ShownGame(), 1);
    EXPECT_EQ(Text(*d, "lblGameTotWon"), "2");
    EXPECT_EQ(Text(*d, "lblGameTotLost"), "1");
    EXPECT_EQ(Text(*d, "lblGameTotTotal"), "3");
    EXPECT_EQ(Text(*d, "lblGameTotPercWon"), "(66.7%)");
    EXPECT_EQ(Text(*d, "lblGameTotPercLost"), "(33.3%)");
    EXPECT_EQ(d->pieGameWonLost->Value(), 66);
    EXPECT_TRUE(d->pieGameWonLost->isVisible());
    EXPECT_FALSE(d->imgGameWonLost->isVisible());
    EXPECT_EQ(Text(*d, "lblWonChanceOfWinning"), "Won:");
    EXPECT_EQ(Text(*d, "lblGameChanceOfWinning"), "About 30 in 100");
    EXPECT_EQ(Text(*d, "lblAverageGame"), "30 %");
    EXPECT_EQ(Text(*d, "lblAverageGameYours"), "66.7 %");
    EXPECT_TRUE(d->lblAverageGameYours->font().bold());
    ASSERT_EQ(d->GraphSer->Bars().size(), 2u);
    EXPECT_NEAR(d->GraphSer->Bars()[0].Value, 66.7, 1e-4);
    EXPECT_EQ(d->GraphSer->Bars()[0].Color, StatYoursColor());
    EXPECT_EQ(d->GraphSer->Bars()[1].Value, 30);
    EXPECT_EQ(d->GraphSer->Bars()[1].Color, StatReferenceColor());
}

TEST_F(StatisticsDialogTest, AGameNeverPlayedShowsNoValuesAndATruncatedReferenceBar) {
    auto d = OpenDialog();
    d->cboGames->setCurrentText("FreeCell");
    EXPECT_EQ(Text(*d, "lblGameTotWon"), "0");
    EXPECT_EQ(Text(*d, "lblGameTotTotal"), "0");
    EXPECT_EQ(Text(*d, "lblGameTotPercWon"), "");
    EXPECT_EQ(Text(*d, "lblGameTotPercLost"), "");
    EXPECT_FALSE(d->pieGameWonLost->isVisible());
    EXPECT_TRUE(d->imgGameWonLost->isVisible());
    EXPECT_EQ(Text(*d, "lblGameChanceOfWinning"), "About 1 in 3");
    EXPECT_EQ(Text(*d, "lblAverageGame"), "33.3 %");
    EXPECT_EQ(Text(*d, "lblAverageGameYours"), "0 %");
    EXPECT_FALSE(d->lblAverageGameYours->font().bold());
    EXPECT_EQ(BarValues(d->GraphSer), (std::vector<double>{0, 33}));

    d->cboGames->setCurrentText("Spider"); // no reference sample
    EXPECT_EQ(Text(*d, "lblWonChanceOfWinning"), "");
    EXPECT_EQ(Text(*d, "lblGameChanceOfWinning"), CustomizedGameText);
    EXPECT_EQ(Text(*d, "lblAverageGame"), "0 %");
}

// A built-in game whose sample was never won has no figure to compare with: no "About 0
// in P", no average, and the player's share is not set off in bold against nothing.
TEST_F(StatisticsDialogTest, AnUnwonSampleShowsNoReferenceFigure) {
    testing::WriteGamesFile(ProgramFolderPath, [](int p, int c, std::string value) {
        if (p != ReferenceWonRow && p != ReferencePlayedRow) return value;
        std::string text = c == 1 ? (p == ReferenceWonRow ? "0" : "2000") : "0";
        text.resize(value.size(), ' ');
        return text;
    });
    ASSERT_TRUE(MainGame.LoadGameList());
    auto d = OpenDialog();
    EXPECT_EQ(d->cboGames->currentText(), "Klondike");
    EXPECT_EQ(Text(*d, "lblWonChanceOfWinning"), "");
    EXPECT_EQ(Text(*d, "lblGameChanceOfWinning"), "");
    EXPECT_EQ(Text(*d, "lblAverageGame"), "");
    EXPECT_EQ(Text(*d, "lblAverageGameYours"), "66.7 %");
    EXPECT_FALSE(d->lblAverageGameYours->font().bold());
    EXPECT_EQ(BarValues(d->GraphSer), (std::vector<double>{66.7f, 0}));
}

TEST_F(StatisticsDialogTest, TotalTabSumsEveryGameOncePerPlayer) {
    auto d = OpenDialog();
    EXPECT_FALSE(d->TotalTabFilled());
    d->TabbedNotebook1->setCurrentIndex(1);
    EXPECT_TRUE(d->TotalTabFilled());
    EXPECT_EQ(Text(*d, "lblTotalTotWon"), "2");
    EXPECT_EQ(Text(*d, "lblTotalTotLost"), "1");
    EXPECT_EQ(Text(*d, "lblTotalTotPercWon"), "(66.7%)");
    EXPECT_EQ(Text(*d, "lblTotalTotPercLost"), "(33.3%)");
    // Six catalogue lines: yours 66.7 / 6, reference (33.3 + 30 + 20) / 6, not truncated.
    EXPECT_EQ(Text(*d, "lblAverageTotalYours"), "11.1 %");
    EXPECT_EQ(Text(*d, "lblAverageTotalAverage"), "13.9 %");
    EXPECT_FALSE(d->lblAverageTotalYours->font().bold());
    const std::vector<double> bars = BarValues(d->Chart1);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[0], 66.7 / 6.0, 1e-4);
    EXPECT_NEAR(bars[1], (33.3 + 30.0 + 20.0) / 6.0, 1e-4);

    // A new game recorded now is not seen until the player changes.
    RecordGameResult(true);
    d->TabbedNotebook1->setCurrentIndex(0);
    d->TabbedNotebook1->setCurrentIndex(1);
    EXPECT_EQ(Text(*d, "lblTotalTotWon"), "2");
    d->cboPlayers->setCurrentText("Player 2");
    EXPECT_FALSE(d->TotalTabFilled());
    d->cboPlayers->setCurrentText("Player 1");
    d->TabbedNotebook1->setCurrentIndex(0);
    d->TabbedNotebook1->setCurrentIndex(1);
    EXPECT_EQ(Text(*d, "lblTotalTotWon"), "3");
}

TEST_F(StatisticsDialogTest, ListTabFiltersTheGamesByResult) {
    auto d = OpenDialog();
    d->TabbedNotebook1->setCurrentIndex(2);
    ASSERT_TRUE(d->ListTabFilled());
    EXPECT_EQ(d->stgGames->Cells(0, 0), "Game");
    EXPECT_EQ(d->stgGames->Cells(4, 0), "%Av");
    struct Case {
        GameListFilter filter;
        std::vector<QString> games;
    };
    const std::vector<Case> cases = {
        {GameListFilter::AllGames,
         {"Canfield", "Decoy Four", "FreeCell", "Klondike", "Spider", "Yukon"}},
        {GameListFilter::Won, {"Klondike"}},
        {GameListFilter::NotWon, {}},
        {GameListFilter::OverAverage, {"Canfield", "Decoy Four", "Klondike", "Spider"}},
        {GameListFilter::UnderAverage, {"FreeCell", "Yukon"}},
        {GameListFilter::NotPlayed, {"Canfield", "Decoy Four", "FreeCell", "Spider", "Yukon"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.filter));
        d->rgbType->button(int(c.filter))->setChecked(true);
        d->rgbTypeClick();
        EXPECT_EQ(ListedGames(*d), c.games);
        EXPECT_EQ(d->lblTotGames->text(), QString::number(c.games.size()));
        EXPECT_EQ(d->stgGames->RowCount(), c.games.empty() ? 2 : int(c.games.size()) + 1);
        EXPECT_EQ(d->btnPlay->isEnabled(), !c.games.empty());
    }
    d->rgbType->button(int(GameListFilter::Won))->setChecked(true);
    d->rgbTypeClick();
    const std::vector<QString> row = {d->stgGames->Cells(0, 1), d->stgGames->Cells(1, 1),
                                      d->stgGames->Cells(2, 1), d->stgGames->Cells(3, 1),
                                      d->stgGames->Cells(4, 1)};
    EXPECT_EQ(row, (std::vector<QString>{"Klondike", "2", "1", "66.7", "30"}));
}

TEST_F(StatisticsDialogTest, ShowProgressionChoiceIsStoredAndRestored) {
    {
        auto d = OpenDialog();
        EXPECT_TRUE(d->chkProgression->isChecked());
        EXPECT_TRUE(d->GraphProgressionGame->isVisible());
        d->chkProgression->setChecked(false);
        d->chkProgressionClick();
        EXPECT_FALSE(d->GraphProgressionGame->isVisible());
        EXPECT_FALSE(d->btnProgWonZoom->isEnabled());
    }
    EXPECT_EQ(ReadPreference(prefsection::Preference, ShowStatProgressionKey, "?"), "N");
    {
        // A hidden instance serving another command keeps the stored choice.
        TfrmStatistics hidden;
    }
    EXPECT_EQ(ReadPreference(prefsection::Preference, ShowStatProgressionKey, "?"), "N");
    auto d = OpenDialog();
    EXPECT_FALSE(d->chkProgression->isChecked());
    EXPECT_FALSE(d->btnProgWonZoom->isEnabled());
}

TEST_F(StatisticsDialogTest, TheCommandIsRefusedWhileStatisticsAreOff) {
    MainGame.StatisticsDisabled = 1;
    ShowStatisticsDialog(nullptr);
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], StatisticsDisabledText);
}

} // namespace
} // namespace kel
