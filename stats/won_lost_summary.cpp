#include "stats/won_lost_summary.h"

#include "shell/pie_chart.h"
#include "stats/stat_records.h"

#include <QLabel>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

constexpr int PieMaximum = 100;
constexpr int PieDepth = 12;

void SetText(QLabel* label, const std::string& text) {
    if (label) label->setText(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

} // namespace

std::string FormatPercentValue(double value) {
    const double rounded = std::round(value * 10.0) / 10.0;
    const QLocale locale;
    QString text = locale.toString(rounded, 'f', 1);
    const QString zeroTail = locale.decimalPoint() + QLatin1Char('0');
    if (text.endsWith(zeroTail)) text.chop(zeroTail.size());
    text.remove(locale.groupSeparator());
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

WonLostSummaryTexts WonLostSummary(long long won, long long lost) {
    WonLostSummaryTexts s;
    s.WonPercent = PercentWon(won, lost);
    s.LostPercent = won + lost == 0 ? 0.0f : 100.0f - s.WonPercent;
    s.Won = std::to_string(won);
    s.Lost = std::to_string(lost);
    s.Total = std::to_string(won + lost);
    s.NoValues = s.WonPercent == 0 && s.LostPercent == 0;
    if (!s.NoValues) {
        s.PercentWon = "(" + FormatPercentValue(s.WonPercent) + "%)";
        s.PercentLost = "(" + FormatPercentValue(s.LostPercent) + "%)";
    }
    s.PieValue = std::clamp(int(s.WonPercent), 0, PieMaximum);
    return s;
}

void StyleWonLostPie(C_TPieChart* pie) {
    if (!pie) return;
    pie->SetMaximum(PieMaximum);
    pie->SetDepth(PieDepth);
    pie->SetUsedColor(WonColor);
    pie->SetUsedShadowColor(WonSideColor);
    pie->SetFreeColor(LostColor);
    pie->SetFreeShadowColor(LostSideColor);
    pie->SetLineColor(Qt::gray);
}

void WonLostSummary(long long won, long long lost, const WonLostControls& controls) {
    const WonLostSummaryTexts s = WonLostSummary(won, lost);
    SetText(controls.Won, s.Won);
    SetText(controls.Lost, s.Lost);
    SetText(controls.Total, s.Total);
    SetText(controls.PercentWon, s.PercentWon);
    SetText(controls.PercentLost, s.PercentLost);
    if (controls.Pie) {
        StyleWonLostPie(controls.Pie);
        controls.Pie->SetValue(s.PieValue);
        controls.Pie->setVisible(!(s.NoValues && controls.NoValues));
    }
    if (controls.NoValues) {
        controls.NoValues->setPixmap(controls.NoValuesPicture);
        controls.NoValues->setVisible(s.NoValues);
    }
}

} // namespace kel
