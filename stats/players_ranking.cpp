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
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QGraphicsLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <optional>

namespace kel {

namespace {

const QColor RankColors[RankedBars] = {QColor(204, 255, 204), QColor(255, 219, 157),
                                       QColor(222, 255, 255), QColor(255, 204, 255),
                                       QColor(255, 255, 153)};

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

RankingChart::RankingChart(QWidget* parent) : QChartView(parent) {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(360, 260);
}

void RankingChart::SetBars(const std::vector<RankedPlayer>& bars) {
    bars_ = bars;
    QChart* c = chart();
    c->removeAllSeries();
    for (QAbstractAxis* axis : c->axes())
        c->removeAxis(axis);
    auto* series = new QBarSeries;
    series->setBarWidth(0.8);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    long long low = 0;
    long long high = 1;
    for (const RankedPlayer& bar : bars) {
        auto* set = new QBarSet(Latin1Text(bar.Label));
        set->append(double(bar.Value));
        set->setColor(bar.Color);
        set->setBorderColor(bar.Color.darker(150));
        set->setLabelColor(Qt::black);
        series->append(set);
        low = std::min(low, bar.Value);
        high = std::max(high, bar.Value);
    }
    c->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(QStringLiteral(" "));
    categories->setVisible(false);
    c->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // Room above the bars for their values.
    SetCountAxisRange(values, double(high) * 1.15, double(low));
    values->setLabelFormat("%.0f");
    c->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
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
