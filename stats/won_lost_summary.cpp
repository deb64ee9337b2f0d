#include "stats/won_lost_summary.h"

#include "shell/pie_chart.h"
#include "stats/stat_records.h"

#include <QLabel>

#include <cmath>

namespace kel {

namespace {

constexpr int PieMaximum = 100;
constexpr int PieDepth = 12;

void SetText(QLabel* label, const QString& text) {
    if (label) label->setText(text);
}

} // namespace

QString FormatPercent(double percent) {
    const double rounded = std::round(percent * 10.0) / 10.0;
    QString text = QString::number(rounded, 'f', 1);
    if (text.endsWith(QStringLiteral(".0"))) text.chop(2);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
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
    const double wonPercent = PercentWon(won, lost);
    const double lostPercent = won + lost == 0 ? 0.0 : 100.0 - wonPercent;
    SetText(controls.Won, QString::number(won));
    SetText(controls.Lost, QString::number(lost));
    SetText(controls.Total, QString::number(won + lost));
    const bool noValues = wonPercent == 0.0 && lostPercent == 0.0;
    SetText(controls.PercentWon,
            noValues ? QString() : QStringLiteral("(%1%)").arg(FormatPercent(wonPercent)));
    SetText(controls.PercentLost,
            noValues ? QString() : QStringLiteral("(%1%)").arg(FormatPercent(lostPercent)));
    if (controls.Pie) {
        StyleWonLostPie(controls.Pie);
        controls.Pie->SetValue(int(wonPercent));
        controls.Pie->setVisible(!(noValues && controls.NoValues));
    }
    if (controls.NoValues) {
        controls.NoValues->setPixmap(controls.NoValuesPicture);
        controls.NoValues->setVisible(noValues);
    }
}

} // namespace kel
