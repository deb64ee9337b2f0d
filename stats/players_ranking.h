// The players' ranking: for one game a value per player (share of games won, games won,
// or average score), the players ranked by it and the five best drawn as coloured bars.
#pragma once

#include "shell/advanced_form.h"
#include "stats/chart_drawing.h"

#include <QColor>

#include <string>
#include <vector>

class QButtonGroup;
class QListWidget;

namespace kel {

inline constexpr int PlayersRankingHelpContext = 1007;
inline constexpr int RankedBars = 5;

enum class RankingValue { PercentWon, GamesWon, AverageScore };

// One bar: the value, the label (the first 10 characters of the name) and its colour.
struct RankedPlayer {
    long long Value = 0;
    std::string Label;
    QColor Color;
};
// The value of the kind from a player's won and lost counts and accumulated score.
long long RankingValueOf(RankingValue kind, long long won, long long lost, long long totalScore);
// The five best players of the list in the game, best first; among equal values the
// player later in the list ranks higher.
std::vector<RankedPlayer> RankPlayers(int gameNumber, const std::vector<std::string>& players,
                                      RankingValue kind);

// The ranked players as bars side by side, best first, each with its value written at
// its end, against a value axis of counts on the left, and a legend of the players on the
// right.
class RankingChart : public QWidget {
    Q_OBJECT
public:
    explicit RankingChart(QWidget* parent = nullptr);
    void SetBars(const std::vector<RankedPlayer>& bars);
    const std::vector<RankedPlayer>& Bars() const { return bars_; }
    // Whole-number ticks from the lowest bar (or 0) to above the highest, with room
    // there for the values.
    const ChartAxis& ValueAxis() const { return axis_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<RankedPlayer> bars_;
    ChartAxis axis_;
};

class TfrmStatisOperat : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmStatisOperat(QWidget* owner = nullptr);
    QListWidget* lsbGames = nullptr;
    QButtonGroup* rgbTypeVal = nullptr;
    RankingChart* grafPlayer = nullptr;
    std::vector<std::string> Players;

    void ShowPlayersStatistics();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};

// The statistics dialog's "Pla&yers...": the ranking on the game at gameIndex of the
// sorted list of all game names (the statistics dialog's list), over its players.
void ShowPlayersRanking(QWidget* owner, int createdGame, int gameIndex,
                        const std::vector<std::string>& players);

} // namespace kel
