// The progression chart: how a player's share of won games developed, as a line of
// cumulative percentages over the games played, labelled with months. The readers thin
// the player's progression records (one game or all games, optionally a month window)
// out to a fixed number of points; a small model holds what the chart shows so that it
// can be read without drawing; the chart widget and the resizable zoom window show it.
#pragma once

#include "shell/advanced_form.h"
#include "stats/chart_drawing.h"

#include <QColor>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollBar;

namespace kel {

// The point limits of the compact (statistics dialog) and the full (zoom) chart.
inline constexpr int CompactProgressionLimit = 30;
inline constexpr int FullProgressionLimit = 150;
// The points the zoom window shows at once when it does not fit them to the screen.
inline constexpr int ZoomVisiblePoints = 25;
inline constexpr int ZoomScrollMax = 175;
inline constexpr const char* StartAfterEndText = "Start Date is more recent than End Date.";

// ---- decoding of a record's month characters (3-4) ----
// "mmm yy" of the first day of the month (the locale's short month name); empty when the
// characters do not form a valid date.
std::string MonthLabel(const std::string& monthChars);
// "yyyymm"; empty when the characters are empty or not a valid month.
std::string MonthKey(const std::string& monthChars);
// Whether the month characters say the game was won.
bool MonthCharsWon(const std::string& monthChars);
// won * 100 / (won + lost) as "000.0"; "000.0" when nothing was won.
std::string PercentText(long long won, long long lost);

// A progression: month labels and percent texts, one per point, and the month
// characters of the first and last record used (empty when none).
struct Progression {
    std::vector<std::string> Labels;
    std::vector<std::string> Percents;
    std::string FirstMonth;
    std::string LastMonth;
};

// The records of one game (by name) of the player, percentages from the first record
// inside the window [startKey, endKey] ("yyyymm", both empty for no window).
Progression ReadGameProgression(int limit, const std::string& gameName,
                                const std::string& playerName, const std::string& startKey,
                                const std::string& endKey);
// All records of the player, percentages from the first record of the file; the window
// only drops points.
Progression ReadTotalProgression(int limit, const std::string& playerName,
                                 const std::string& startKey, const std::string& endKey);

// What a progression chart shows.
struct ProgressionChartModel {
    std::vector<double> Values;
    std::vector<std::string> Labels; // empty where a point carries no label
    bool AxisFixed = true;           // left axis fixed to 0-100, else scaled from the data
    std::string AxisFormat = "0.0";  // "###" or "0.0"
};

// The model of a progression: labels at the first, middle and last points (each only
// when it differs from the label placed before), a single point doubled.
ProgressionChartModel BuildProgressionChartModel(const Progression& progression);

// A line chart of one progression, without legend, marks or point symbols: the values
// against a percentage axis on the left, the points' month labels below.
class ProgressionChart : public QWidget {
    Q_OBJECT
public:
    explicit ProgressionChart(QWidget* parent = nullptr);
    void SetModel(const ProgressionChartModel& model);
    const ProgressionChartModel& Model() const { return model_; }
    // The bottom axis: automatic (all points), or the manual range [minimum, maximum].
    void SetBottomAxisAutomatic(bool automatic);
    bool BottomAxisAutomatic() const { return bottomAutomatic_; }
    void SetBottomAxisRange(double minimum, double maximum);
    double BottomAxisMinimum() const { return bottomMin_; }
    double BottomAxisMaximum() const { return bottomMax_; }
    void SetLineColor(const QColor& color);
    QColor LineColor() const { return lineColor_; }
    // The bottom axis's line and grid (the zoom window hides them).
    void SetBottomAxisLinesVisible(bool visible);
    // Zooms both axes about the middle by a percentage (102 in, 98 out).
    void ZoomPercent(int percent);

    // What is shown: the left axis (range, ticks and the labels in the model's format),
    // the points from ShownFirst() to ShownLast() along the bottom, and the month labels
    // of the points among them with their positions.
    const ChartAxis& LeftAxis() const { return axisY_; }
    double ShownFirst() const { return shownFirst_; }
    double ShownLast() const { return shownLast_; }
    std::vector<std::pair<double, QString>> BottomLabels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ApplyBottomAxis();

    ProgressionChartModel model_;
    ChartAxis axisY_;
    QColor lineColor_;
    bool bottomAutomatic_ = true;
    bool bottomLines_ = true;
    double bottomMin_ = 0;
    double bottomMax_ = ZoomVisiblePoints;
    double shownFirst_ = 0;
    double shownLast_ = 1;
};

// Fills the chart: limit 30 (compact) or 150; one game or all games of the player; the
// month window startKey-endKey (both empty for none). firstKey and lastKey receive the
// month keys of the first and last record used.
void FillProgressionChart(bool compact, ProgressionChart& chart, bool allGames,
                          const std::string& gameName, const std::string& playerName,
                          std::string& firstKey, std::string& lastKey,
                          const std::string& startKey = std::string(),
                          const std::string& endKey = std::string());

// The month keys from firstKey to lastKey inclusive; empty unless both are known.
std::vector<std::string> ProgressionMonths(const std::string& firstKey, const std::string& lastKey);

// The zoom window: a larger chart, a month window, more points and horizontal scrolling.
class TfrmStatisProgression : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmStatisProgression(QWidget* owner = nullptr);
    // Fills the chart compact and without window for the game (or all games) and player,
    // and remembers the choice and the month keys it returned.
    void Prepare(const std::string& gameName, const std::string& playerName, bool allGames);

    ProgressionChart* GraphProgressionGame = nullptr;
    QComboBox* cboStart = nullptr;
    QComboBox* cboEnd = nullptr;
    QLabel* lblStart = nullptr;
    QLabel* lblEnd = nullptr;
    QCheckBox* chkAllValues = nullptr;
    QCheckBox* chkFitToScreen = nullptr;
    QScrollBar* sbScrollbar = nullptr;

    const std::vector<std::string>& Months() const { return months_; }

    void FillProgressionMonths();
    void cboStartChange();
    void chkAllValuesClick();
    void chkFitToScreenClick();
    void sbScrollbarChange();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::vector<std::string> months_;
    bool loading_ = false;
    std::string firstKey_;
    std::string lastKey_;
    std::string gameName_;
    std::string playerName_;
    bool allGames_ = false;
};

// Opens the zoom window modally for the game (or all games) and player.
void ShowProgressionZoom(QWidget* owner, const std::string& gameName, const std::string& playerName,
                         bool allGames);

} // namespace kel
