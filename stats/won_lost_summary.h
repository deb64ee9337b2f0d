// The won/lost summary the records windows share: two counts, their total and their
// shares in labels, and a pie of the share won (or, with no games at all, the no-values
// picture in its place); and the colours every statistics window draws with.
#pragma once

#include <QColor>
#include <QPixmap>

#include <string>

class QLabel;

namespace kel {

class C_TPieChart;

// The statistics colours.
inline const QColor WonColor{153, 255, 102};
inline const QColor WonSideColor{91, 183, 0};
inline const QColor LostColor{255, 121, 75};
inline const QColor LostSideColor{177, 54, 1};
inline const QColor YoursColor{255, 255, 153};
inline const QColor ReferenceColor{0, 131, 215};

// The controls one summary fills. noValues (with its picture) may be absent.
struct WonLostControls {
    QLabel* Won = nullptr;
    QLabel* Lost = nullptr;
    QLabel* Total = nullptr;
    QLabel* PercentWon = nullptr;
    QLabel* PercentLost = nullptr;
    C_TPieChart* Pie = nullptr;
    QLabel* NoValues = nullptr;
    QPixmap NoValuesPicture;
};

// A percentage as the pattern "##0.#" shows it: at least one integer digit, one decimal
// only when it is not 0 (the locale's decimal separator): "66.7", "100", "0".
std::string FormatPercentValue(double value);

// The texts and the pie value of the won/lost summary of w games won and l lost.
struct WonLostSummaryTexts {
    float WonPercent = 0;
    float LostPercent = 0;
    std::string Won;
    std::string Lost;
    std::string Total;
    std::string PercentWon;  // "(66.7%)"; empty when both shares are 0
    std::string PercentLost; // "(33.3%)"
    int PieValue = 0;        // the won share truncated
    bool NoValues = true;    // both shares 0: the no-values picture instead of the pie
};
WonLostSummaryTexts WonLostSummary(long long won, long long lost);

// The pie of a summary: maximum 100, side 12 pixels high, won and lost colours, grey
// outline.
void StyleWonLostPie(C_TPieChart* pie);
// Fills the summary for games won and lost: the counts, "(66.7%)" and "(33.3%)" (both
// empty when there are no games), the pie at the share won truncated to a whole number,
// or the no-values picture instead of the pie when there are no games.
void WonLostSummary(long long won, long long lost, const WonLostControls& controls);

} // namespace kel
