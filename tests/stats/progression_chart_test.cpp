// The progression chart: decoding of the month characters, the sampling of one game and
// of all games, the month window, the chart model's labels and axis, and the zoom
// window's month lists, its refusal of a start after the end and its scrolling.
#include "stats/progression_chart.h"

#include "core/data_folder.h"
#include "stats/progression.h"
#include "tests/core/catalogue_test_support.h"
#include "tests/shell/test_application.h"
#include "tests/stats/stat_test_folder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QScrollBar>

namespace kel {
namespace {

// Synthetic catalogue numbers: FreeCell 0, Klondike 1, Spider 3.
std::string Record(const std::string& game, bool won, const std::string& yymm) {
    return EncodeProgressGame(game) + EncodeProgressMonth(won, yymm);
}

class ProgressionChartTest : public testing::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        testing::TestApplication();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(programDir_.isValid());
        ProgramFolderPath = programDir_.path().toStdString() + "/";
        testing::WriteGamesFile(ProgramFolderPath);
        ASSERT_TRUE(MainGame.LoadGameList());
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        StatFolderTest::TearDown();
    }
    void WriteRecords(const std::vector<std::string>& records,
                      const std::string& player = "Player 1") {
        std::string bytes;
        for (const auto& r : records)
            bytes += r;
        Write(ProgressFileName(player), bytes);
    }
    // n records of a game, won exactly at the positions where won(i) is true, in May 2002.
    static std::vector<std::string> Many(const std::string& game, int n,
                                         const std::function<bool(int)>& won) {
        std::vector<std::string> records;
        for (int i = 0; i < n; ++i)
            records.push_back(Record(game, won(i), "0205"));
        return records;
    }

    QTemporaryDir programDir_;
};

TEST_F(ProgressionChartTest, MonthCharactersDecodeToLabelsAndKeys) {
    struct Case {
        std::string yymm;
        bool won;
        std::string label;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"0205", true, "May 02", "200205"},  {"0212", false, "Dec 02", "200212"},
        {"9901", true, "Jan 99", "199901"},  {"9101", false, "Jan 91", "199101"},
        {"9012", false, "Dec 90", "209012"}, {"0001", true, "Jan 00", "200001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yymm);
        const std::string chars = EncodeProgressMonth(c.won, c.yymm);
        EXPECT_EQ(MonthLabel(chars), c.label);
        EXPECT_EQ(MonthKey(chars), c.key);
        EXPECT_EQ(MonthCharsWon(chars), c.won);
    }
    EXPECT_EQ(MonthLabel(""), "");
    EXPECT_EQ(MonthKey(""), "");
    EXPECT_EQ(MonthKey(std::string("\x21\x40")), ""); // month 14: no date
}

TEST(ProgressionTextTest, PercentTextsHaveThreeDigitsAndOneDecimal) {
    EXPECT_EQ(PercentText(0, 0), "000.0");
    EXPECT_EQ(PercentText(0, 5), "000.0");
    EXPECT_EQ(PercentText(1, 0), "100.0");
    EXPECT_EQ(PercentText(1, 1), "050.0");
    EXPECT_EQ(PercentText(2, 1), "066.7");
    EXPECT_EQ(PercentText(1, 11), "008.3");
}

TEST(ProgressionTextTest, MonthsRunFromFirstToLastAcrossTheYearEnd) {
    EXPECT_EQ(ProgressionMonths("200411", "200502"),
              (std::vector<std::string>{"200411", "200412", "200501", "200502"}));
    EXPECT_EQ(ProgressionMonths("200503", "200503"), (std::vector<std::string>{"200503"}));
    EXPECT_TRUE(ProgressionMonths("", "200503").empty());
    EXPECT_TRUE(ProgressionMonths("200503", "200501").empty());
}

TEST_F(ProgressionChartTest, OneGameWonThenLostGivesTwoPointsAndOneLabel) {
    WriteRecords({Record("0001", true, "0205"), Record("0003", false, "0205"),
                  Record("0001", false, "0205")});
    const Progression p = ReadGameProgression(30, "Klondike", "Player 1", "", "");
    EXPECT_EQ(p.Percents, (std::vector<std::string>{"100.0", "050.0"}));
    EXPECT_EQ(MonthKey(p.FirstMonth), "200205");
    EXPECT_EQ(MonthKey(p.LastMonth), "200205");
    const ProgressionChartModel m = BuildProgressionChartModel(p);
    EXPECT_EQ(m.Values, (std::vector<double>{100.0, 50.0}));
    EXPECT_EQ(m.Labels, (std::vector<std::string>{"May 02", ""}));
    EXPECT_EQ(m.AxisFormat, "###");
    EXPECT_FALSE(m.AxisFixed);
}

TEST_F(ProgressionChartTest, ASingleRecordIsDrawnAsTwoEqualPoints) {
    WriteRecords({Record("0001", false, "0311")});
    const ProgressionChartModel m =
        BuildProgressionChartModel(ReadGameProgression(30, "Klondike", "Player 1", "", ""));
    EXPECT_EQ(m.Values, (std::vector<double>{0.0, 0.0}));
    EXPECT_EQ(m.Labels, (std::vector<std::string>{"Nov 03", ""}));
    EXPECT_TRUE(m.AxisFixed);
    EXPECT_EQ(m.AxisFormat, "0.0");
}

TEST_F(ProgressionChartTest, APlayerWithoutRecordsGetsAnEmptyChartFrom0To100) {
    ProgressionChart chart;
    std::string first = "x";
    std::string last = "x";
    FillProgressionChart(true, chart, false, "Klondike", "Player 2", first, last);
    EXPECT_TRUE(chart.Model().Values.empty());
    EXPECT_TRUE(chart.Model().AxisFixed);
    EXPECT_EQ(chart.Model().AxisFormat, "0.0");
    EXPECT_EQ(chart.LeftAxis().Minimum, 0);
    EXPECT_EQ(chart.LeftAxis().Maximum, 100);
    EXPECT_EQ(chart.LeftAxis().Labels().front(), "0.0");
    EXPECT_EQ(first, "");
    EXPECT_EQ(last, "");
}

TEST_F(ProgressionChartTest, SeventyFiveRecordsOfOneGameAreSampledEverySecond) {
    // Won at every third record: the cumulative share after record k is known.
    const auto won = [](int i) { return i % 3 == 0; };
    WriteRecords(Many("0001", 75, won));
    const Progression p = ReadGameProgression(30, "Klondike", "Player 1", "", "");
    ASSERT_EQ(p.Percents.size(), 38u); // after records 1, 3, ..., 73 and after 75
    auto shareAfter = [&](int count) {
        long long w = 0;
        for (int i = 0; i < count; ++i)
            w += won(i) ? 1 : 0;
        return PercentText(w, count - w);
    };
    for (std::size_t k = 0; k < 37; ++k)
        EXPECT_EQ(p.Percents[k], shareAfter(int(2 * k + 1))) << "point " << k;
    EXPECT_EQ(p.Percents.back(), shareAfter(75));
}

TEST_F(ProgressionChartTest, AllGamesAddAClosingPointOnlyWhenTheLastRecordWasNoSample) {
    struct Case {
        int records;
        std::size_t points;
    };
    for (const Case c : {Case{75, 38}, Case{76, 39}, Case{30, 30}, Case{0, 0}}) {
        SCOPED_TRACE(c.records);
        WriteRecords(Many("0003", c.records, [](int i) { return i % 2 == 0; }));
        const Progression p = ReadTotalProgression(30, "Player 1", "", "");
        EXPECT_EQ(p.Percents.size(), c.points);
        if (c.records > 0) {
            EXPECT_EQ(p.Percents.back(), PercentText((c.records + 1) / 2, c.records / 2));
        }
    }
}

TEST_F(ProgressionChartTest, AMonthWindowKeepsTheTotalShareButRestartsTheGameShare) {
    // Won in January, lost in February and March 2005.
    WriteRecords({Record("0001", true, "0501"), Record("0001", false, "0502"),
                  Record("0001", false, "0503")});
    const Progression total = ReadTotalProgression(30, "Player 1", "200502", "200503");
    EXPECT_EQ(total.Percents, (std::vector<std::string>{"050.0", "033.3"}));
    EXPECT_EQ(total.Labels, (std::vector<std::string>{"Feb 05", "Mar 05"}));
    const Progression game = ReadGameProgression(30, "Klondike", "Player 1", "200502", "200503");
    EXPECT_EQ(game.Percents, (std::vector<std::string>{"000.0", "000.0"}));
    EXPECT_EQ(MonthKey(game.FirstMonth), "200502");
}

TEST_F(ProgressionChartTest, LabelsStandAtTheFirstMiddleAndLastPointWhenTheyChange) {
    Progression p;
    p.Labels = {"Jan 05", "Jan 05", "Feb 05", "Feb 05", "Mar 05"};
    p.Percents = {"100.0", "050.0", "033.3", "025.0", "040.0"};
    const ProgressionChartModel m = BuildProgressionChartModel(p);
    EXPECT_EQ(m.Labels, (std::vector<std::string>{"Jan 05", "", "Feb 05", "", "Mar 05"}));
    p.Labels = {"Jan 05", "Jan 05", "Jan 05"};
    p.Percents = {"005.0", "004.0", "003.0"};
    const ProgressionChartModel same = BuildProgressionChartModel(p);
    EXPECT_EQ(same.Labels, (std::vector<std::string>{"Jan 05", "", ""}));
    EXPECT_EQ(same.AxisFormat, "0.0");
}

TEST_F(ProgressionChartTest, AMissingFileIsBuiltFromTheLogForThatPlayer) {
    // No file and no log: the reader builds an empty file for the player and reads nothing,
    // and the current player stays who it was.
    const Progression p = ReadTotalProgression(30, "Player 2", "", "");
    EXPECT_TRUE(p.Percents.empty());
    EXPECT_EQ(GetCfg(CfgPlayerName), "Player 1");
}

TEST_F(ProgressionChartTest, ZoomWindowListsTheMonthsAndRefusesAStartAfterTheEnd) {
    WriteRecords({Record("0001", true, "0501"), Record("0001", false, "0502"),
                  Record("0001", true, "0503")});
    TfrmStatisProgression zoom;
    zoom.Prepare("Klondike", "Player 1", false);
    zoom.show();
    EXPECT_EQ(zoom.Months(), (std::vector<std::string>{"200501", "200502", "200503"}));
    ASSERT_EQ(zoom.cboStart->count(), 4);
    EXPECT_EQ(zoom.cboStart->itemText(0), "First");
    EXPECT_EQ(zoom.cboEnd->itemText(0), "Last");
    EXPECT_EQ(zoom.cboStart->itemText(3), "Mar 05");
    EXPECT_FALSE(zoom.cboStart->isEnabled());

    zoom.chkAllValues->setChecked(false);
    zoom.chkAllValuesClick();
    EXPECT_TRUE(zoom.cboStart->isEnabled());
    zoom.cboEnd->setCurrentIndex(2); // Feb 05
    EXPECT_EQ(zoom.GraphProgressionGame->Model().Values, (std::vector<double>{100.0, 50.0}));
    zoom.cboStart->setCurrentIndex(3); // Mar 05, after the end
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts[0], StartAfterEndText);
    EXPECT_EQ(zoom.GraphProgressionGame->Model().Values, (std::vector<double>{100.0, 50.0}));
    zoom.cboEnd->setCurrentIndex(0); // Last
    EXPECT_EQ(zoom.GraphProgressionGame->Model().Values, (std::vector<double>{100.0, 100.0}));
}

TEST_F(ProgressionChartTest, UnfittedZoomShowsTwentyFivePointsFromTheScrollPosition) {
    WriteRecords(Many("0001", 150, [](int i) { return i % 2 == 0; }));
    TfrmStatisProgression zoom;
    zoom.Prepare("Klondike", "Player 1", false);
    zoom.show();
    EXPECT_EQ(zoom.GraphProgressionGame->Model().Values.size(), 31u); // step 5, and the last
    EXPECT_TRUE(zoom.GraphProgressionGame->BottomAxisAutomatic());
    EXPECT_FALSE(zoom.sbScrollbar->isEnabled());

    zoom.chkFitToScreen->setChecked(false);
    zoom.chkFitToScreenClick();
    EXPECT_TRUE(zoom.sbScrollbar->isEnabled());
    EXPECT_FALSE(zoom.GraphProgressionGame->BottomAxisAutomatic());
    EXPECT_EQ(zoom.GraphProgressionGame->Model().Values.size(), 150u);
    EXPECT_EQ(zoom.GraphProgressionGame->BottomAxisMinimum(), 0);
    EXPECT_EQ(zoom.GraphProgressionGame->BottomAxisMaximum(), 25);
    zoom.sbScrollbar->setValue(40);
    EXPECT_EQ(zoom.GraphProgressionGame->BottomAxisMinimum(), 40);
    EXPECT_EQ(zoom.GraphProgressionGame->BottomAxisMaximum(), 65);
    EXPECT_EQ(zoom.GraphProgressionGame->ShownFirst(), 40);
    EXPECT_EQ(zoom.GraphProgressionGame->ShownLast(), 65);
    zoom.sbScrollbar->setValue(10);
    EXPECT_EQ(zoom.GraphProgressionGame->BottomAxisMinimum(), 10);
    EXPECT_EQ(zoom.GraphProgressionGame->BottomAxisMaximum(), 35);
}

} // namespace
} // namespace kel
