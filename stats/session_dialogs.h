// The four small statistics dialogs the statistics dialog opens: the session of a game
// and player, the streaks, how many built-in games the current player won, played
// without winning or never played (% Won), and how many the player won more or less
// often than the game's reference chance (% Average).
#pragma once

#include "core/util1.h"
#include "shell/advanced_form.h"

#include <string>
#include <vector>

class QGroupBox;
class QLabel;

namespace kel {

class C_TPieChart;
class ComparisonChart;
struct StatBar;

inline constexpr int SessionDialogsHelpContext = 2005;

class TfrmStatSession : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatSession(int gameNumber, const std::string& player, QWidget* owner = nullptr);
    QLabel* lblGraphSesWon = nullptr;
    QLabel* lblGraphSesLost = nullptr;
    QLabel* lblGraphSesTotal = nullptr;
    QLabel* lblGraphSesPercWon = nullptr;
    QLabel* lblGraphSesPercLost = nullptr;
    C_TPieChart* pieWonLost = nullptr;
    void FormShow();

private:
    int game_;
    std::string player_;
};

class TfrmStatSequences : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatSequences(int gameNumber, const std::string& player, QWidget* owner = nullptr);
    QLabel* lblGraphSerWon = nullptr;
    QLabel* lblGraphSerLost = nullptr;
    QLabel* lblSerCur = nullptr;
    QLabel* lblGraphSerPercWon = nullptr;
    QLabel* lblGraphSerPercLost = nullptr;
    ComparisonChart* GraphSer = nullptr;
    void FormShow();

private:
    int game_;
    std::string player_;
};

// The three counts of a totals dialog with their shares: "(30%)", empty for a share of 0.
struct TotalCounts {
    int First = 0;
    int Second = 0;
    int NotPlayed = 0;
    std::string FirstPercent;
    std::string SecondPercent;
    std::string NotPlayedPercent;
};
// Shares of three counts as the totals dialogs show them.
TotalCounts TotalShares(int first, int second, int notPlayed);
// % Won: the catalogue's games won, played and never won, never played by the current
// player.
TotalCounts CountGamesWon();
// % Average: the catalogue's games the player won at least as often as the reference
// (pairs: row 501 and row 502 of each catalogue line, 10 characters each), less often,
// or never played. False when the statistics store cannot be read.
bool CountGamesOverAverage(const std::string& player, const LineList& pairs, TotalCounts& counts);

class TfrmStatTotWon : public C_TAdvancedForm {
    Q_OBJECT
public:
    explicit TfrmStatTotWon(QWidget* owner = nullptr);
    ComparisonChart* GraphSer = nullptr;
    QLabel* lblTotGamesWon = nullptr;
    QLabel* lblTotGamesWonPerc = nullptr;
    QLabel* lblTotGamesLost = nullptr;
    QLabel* lblTotGamesLostPerc = nullptr;
    QLabel* lblTotGamesNotPlayed = nullptr;
    QLabel* lblTotGamesNotPlayedPerc = nullptr;
    QLabel* lblTotGamesTotal = nullptr;
    void ShowTotWon();
};

class TfrmStatTotAverage : public C_TAdvancedForm {
    Q_OBJECT
public:
    TfrmStatTotAverage(const std::string& player, const LineList& pairs, QWidget* owner = nullptr);
    ComparisonChart* GraphSer = nullptr;
    QLabel* lblTotAverageOver = nullptr;
    QLabel* lblTotAverageOverPerc = nullptr;
    QLabel* lblTotAverageUnder = nullptr;
    QLabel* lblTotAverageUnderPerc = nullptr;
    QLabel* lblTotAverageNotPlayed = nullptr;
    QLabel* lblTotAverageNotPlayedPerc = nullptr;
    QLabel* lblTotAverageTotal = nullptr;
    void ShowTotAverage();

private:
    std::string player_;
    LineList pairs_;
};

// The openers the statistics dialog's buttons use: each dialog made, shown modally, freed.
void ShowSessionDialog(QWidget* owner, int gameNumber, const std::string& player);
void ShowSequencesDialog(QWidget* owner, int gameNumber, const std::string& player);
void ShowPercentWonDialog(QWidget* owner);
void ShowPercentAverageDialog(QWidget* owner, const std::string& player, const LineList& pairs);

} // namespace kel
