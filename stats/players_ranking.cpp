#include "stats/players_ranking.h"

#include "core/globals.h"
#include "core/main_game.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "shell/help_viewer.h"
#include "stats/dialog_windows.h"
#include "stats/series_widgets.h"
#include "stats/stat_records.h"
#include "stats/statistics_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace kel {

namespace {

const QColor RankColors[RankedBars] = {QColor(204, 255, 204), QColor(255, 219, 157),
                                       QColor(222, 255, 255), QColor(255, 204, 255),
                                       QColor(255, 255, 153)};

// The bars fill this share of the plot's width together; their border is darker.
constexpr double RankingBarsShare = 0.8;
constexpr int RankingBorderShade = 150;
constexpr double RankingMargin = 6;

struct RankingKey {
    long long Value;
    std::string Name;
};

} // namespace

long long RankingValueOf(RankingValue kind, long long won, long long lost, long long totalScore) {
    const long long played = won + lost;
    switch (kind) {
    case RankingValue::PercentWon:
        // A whole percent, halves up.
        return played == 0 ? 0 : (won * 200 + played) / (2 * played);
    case RankingValue::GamesWon:
        return won;
    case RankingValue::AverageScore:
        return played == 0 ? 0 : totalScore / played;
    }
    return 0;
}

std::vector<RankedPlayer> RankPlayers(int gameNumber, const std::vector<std::string>& players,
                                      RankingValue kind) {
    // Ascending by insertion: a key goes before the first greater one, so equal values
    // keep the list's order, and walking down from the greatest puts the later first.
    std::vector<RankingKey> keys;
    for (const std::string& player : players) {
        const StatRecord r = ReadGameStatistics(gameNumber, player).Record;
        const RankingKey key{RankingValueOf(kind, r.GamesWon, r.GamesLost, r.TotalScore), player};
        auto at = keys.begin();
        while (at != keys.end() && at->Value <= key.Value)
            ++at;
        keys.insert(at, key);
    }
    std::vector<RankedPlayer> ranked;
    for (auto it = keys.rbegin(); it != keys.rend() && int(ranked.size()) < RankedBars; ++it)
        ranked.push_back({it->Value, it->Name.substr(0, 10), RankColors[ranked.size()]});
    return ranked;
}

RankingChart::RankingChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 260);
    SetBars({});
}

void RankingChart::SetBars(const std::vector<RankedPlayer>& bars) {
    bars_ = bars;
    long long low = 0;
    long long high = 1;
    for (const RankedPlayer& bar : bars) {
        low = std::min(low, bar.Value);
        high = std::max(high, bar.Value);
    }
    // Room above the bars for their values.
    axis_ = CountAxis(double(high) * 1.15, double(low));
    update();
}

void RankingChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintChartBackground(painter, rect());
    // The ranking has room for its axis labels and values in the dialog's own font.
    const QFontMetricsF metrics(font());
    std::vector<LegendEntry> legend;
    bool anyNegative = false;
    for (const RankedPlayer& bar : bars_) {
        legend.push_back({Latin1Text(bar.Label), bar.Color});
        anyNegative = anyNegative || bar.Value < 0;
    }
    const QSizeF legendSize = LegendSize(legend, metrics);
    const double margin = RankingMargin;
    const double halfLabel = metrics.height() / 2;
    ChartPlot plot;
    // Below a negative bar, room for its value.
    plot.Area =
        QRectF(QPointF(margin + LeftAxisRoom(axis_, metrics), margin + halfLabel),
               QPointF(width() - margin - (legend.empty() ? 0.0 : legendSize.width() + 2 * margin),
                       height() - margin - (anyNegative ? metrics.height() + 2 : halfLabel)));
    plot.Bottom = axis_.Minimum;
    plot.Top = axis_.Maximum;
    if (plot.Area.width() < 2 || plot.Area.height() < 2) return;
    PaintValueAxis(painter, plot, axis_, AxisSide::Left);

    // The bars fill the middle of the plot's width together, best on the left.
    const double groupWidth = plot.Area.width() * RankingBarsShare;
    const double barWidth = bars_.empty() ? 0.0 : groupWidth / double(bars_.size());
    const double groupLeft = plot.Area.center().x() - groupWidth / 2;
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const RankedPlayer& bar = bars_[i];
        const double left = groupLeft + barWidth * double(i);
        const double end = plot.Y(double(bar.Value));
        const double zero = plot.Y(0);
        PaintBar(painter,
                 QRectF(QPointF(left, std::min(end, zero)),
                        QPointF(left + barWidth, std::max(end, zero))),
                 bar.Color, RankingBorderShade);
        // The value outside the bar's end: above it, or below a negative bar.
        const double textHeight = metrics.height();
        const QRectF text(left - barWidth, bar.Value < 0 ? end + 1 : end - 1 - textHeight,
                          barWidth * 3, textHeight);
        painter.setPen(Qt::black);
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, QString::number(bar.Value));
    }
    if (!legend.empty())
        PaintLegend(painter,
                    QPointF(width() - margin - legendSize.width(),
                            plot.Area.center().y() - legendSize.height() / 2),
                    legend);
}

TfrmStatisOperat::TfrmStatisOperat(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmStatisOperat"));
    setWindowTitle(QStringLiteral("Players' statistics"));
    setProperty(HelpContextProperty, PlayersRankingHelpContext);

    grafPlayer = new RankingChart(this);
    grafPlayer->setObjectName(QStringLiteral("grafPlayer"));
    lsbGames = new QListWidget(this);
    lsbGames->setObjectName(QStringLiteral("lsbGames"));
    lsbGames->setMinimumWidth(180);
    auto* gameLabel = new QLabel(QStringLiteral("&Game:"), this);
    gameLabel->setBuddy(lsbGames);
    auto* kinds = new QGroupBox(QStringLiteral("Series values "), this);
    rgbTypeVal = new QButtonGroup(this);
    rgbTypeVal->setObjectName(QStringLiteral("rgbTypeVal"));
    auto* kindsLayout = new QVBoxLayout(kinds);
    const char* const captions[] = {"% Games &won", "&Num. Games Won", "&Average score"};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(QString::fromLatin1(captions[i]), kinds);
        rgbTypeVal->addButton(radio, i);
        kindsLayout->addWidget(radio);
    }
    rgbTypeVal->button(0)->setChecked(true);
    auto* btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(gameLabel);
    right->addWidget(lsbGames, 1);
    right->addWidget(kinds);
    right->addWidget(btnOK);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grafPlayer, 1);
    layout->addLayout(right);

    connect(lsbGames, &QListWidget::currentRowChanged, this, [this] {
        if (isVisible()) ShowPlayersStatistics();
    });
    connect(rgbTypeVal, &QButtonGroup::idClicked, this, [this] { ShowPlayersStatistics(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmStatisOperat::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    CenterOnScreen(this);
    ShowPlayersStatistics();
}

void TfrmStatisOperat::ShowPlayersStatistics() {
    repaint();
    const HourglassGuard hourglass;
    const QListWidgetItem* item = lsbGames->currentItem();
    const int number =
        item ? MainGame.GameNumberFromName(TrimRightSpaces(Latin1Bytes(item->text()))) : -1;
    const auto kind = RankingValue(std::max(rgbTypeVal->checkedId(), 0));
    grafPlayer->SetBars(number >= 0 ? RankPlayers(number, Players, kind)
                                    : std::vector<RankedPlayer>());
}

void TfrmStatisOperat::done(int result) {
    C_TAdvancedForm::done(result);
    repaint();
    Shell().UpdateAllWindows();
}

void ShowPlayersRanking(QWidget* owner, int createdGame, int gameIndex,
                        const std::vector<std::string>& players) {
    std::optional<TfrmStatisOperat> dialog;
    {
        const HourglassGuard hourglass;
        dialog.emplace(owner);
        LineList names;
        int selected = -1;
        MainGame.FillGameNamesList(names, createdGame, selected);
        for (const std::string& name : names)
            dialog->lsbGames->addItem(Latin1Text(TrimRightSpaces(name)));
        dialog->lsbGames->setCurrentRow(selected);
        dialog->Players = players;
        if (gameIndex >= 0 && gameIndex < dialog->lsbGames->count())
            dialog->lsbGames->setCurrentRow(gameIndex);
        if (dialog->lsbGames->currentItem())
            dialog->lsbGames->scrollToItem(dialog->lsbGames->currentItem());
    }
    dialog->exec();
}

} // namespace kel
