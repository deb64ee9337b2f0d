#include "stats/about_game.h"

#include "core/cfg_record.h"
#include "core/chance_bands.h"
#include "core/game_rules.h"
#include "core/games_dat_format.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/util1.h"
#include "shell/help_viewer.h"
#include "stats/hi_scores.h"
#include "stats/stat_records.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <optional>

namespace kel {

namespace {

std::string Columns(const std::string& text, int first, int last) {
    const auto start = static_cast<std::size_t>(first - 1);
    if (start >= text.size()) return {};
    return text.substr(start, static_cast<std::size_t>(last - first + 1));
}

// Score, time and date of a hi-score entry, as far as they can be read: a field that
// cannot be read leaves it and the fields after it empty.
struct BestEntry {
    std::string Score;
    std::string Time;
    std::string Date;
};

BestEntry ReadBestEntry(const std::string& entry) {
    BestEntry best;
    long long score = 0;
    if (!ParseStatNumber(Columns(entry, 1, 6), score)) return best;
    if (score != 0) best.Score = std::to_string(score);
    long long seconds = 0;
    if (!ParseStatNumber(Columns(entry, 8, 13), seconds)) return best;
    best.Time = SecondsToHMS(seconds, 1);
    long long year = 0, month = 0, day = 0;
    if (!ParseStatNumber(Columns(entry, 15, 18), year) ||
        !ParseStatNumber(Columns(entry, 19, 20), month) ||
        !ParseStatNumber(Columns(entry, 21, 22), day))
        return best;
    const QDate date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    if (date.isValid()) best.Date = QLocale().toString(date, QLocale::ShortFormat).toStdString();
    return best;
}

std::string PlayerOf(const std::string& entry) {
    return Columns(entry, 33, 62);
}

QLabel* Value(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLabel* Caption(QWidget* parent, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// One row of a group: a count with its caption and share on the left, a value with its
// caption on the right; a row without a count leaves the left empty.
struct GroupRow {
    const char* CountCaption;
    QLabel* Count;
    QLabel* Share;
    const char* ValueCaption;
    QLabel* Value;
};

void AddRows(QGridLayout* grid, QWidget* parent, int firstRow,
             std::initializer_list<GroupRow> rows) {
    int row = firstRow;
    for (const GroupRow& each : rows) {
        if (each.Count) {
            auto* counts = new QHBoxLayout();
            counts->addWidget(each.Count);
            if (each.Share) counts->addWidget(each.Share);
            counts->addStretch(1);
            grid->addWidget(Caption(parent, each.CountCaption), row, 0);
            grid->addLayout(counts, row, 1);
        }
        grid->addWidget(Caption(parent, each.ValueCaption), row, 2);
        grid->addWidget(each.Value, row, 3);
        ++row;
    }
}

} // namespace

void WonLostPercentTexts(long long won, long long lost, std::string& wonText,
                         std::string& lostText) {
    wonText.clear();
    lostText.clear();
    const long long total = won + lost;
    if (total <= 0) return;
    // Halves go up; the lost share is what is left, so the two always make 100.
    const long long wonShare = (won * 200 + total) / (2 * total);
    wonText = "(" + std::to_string(wonShare) + "%)";
    lostText = "(" + std::to_string(100 - wonShare) + "%)";
}

TfrmAboutGame::TfrmAboutGame(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmAboutGame"));
    setWindowTitle(QString::fromLatin1(AboutGameCaption));
    setProperty(HelpContextProperty, AboutGameHelpContext);
    auto* layout = new QVBoxLayout(this);

    auto* player = new QGroupBox(this);
    auto* playerGrid = new QGridLayout(player);
    auto* playerHead = new QHBoxLayout();
    playerHead->addWidget(Caption(player, "Current player:   "));
    lblCurrentPlayer = Value(player, "lblCurrentPlayer");
    playerHead->addWidget(lblCurrentPlayer);
    playerHead->addStretch(1);
    playerGrid->addLayout(playerHead, 0, 0, 1, 4);
    lblCUGamesWon = Value(player, "lblCUGamesWon");
    lblCUGamesWonPercWon = Value(player, "lblCUGamesWonPercWon");
    lblCUGamesLosses = Value(player, "lblCUGamesLosses");
    lblCUGamesLossesPercLost = Value(player, "lblCUGamesLossesPercLost");
    lblCUTotalPlayed = Value(player, "lblCUTotalPlayed");
    lblCUPoints = Value(player, "lblCUPoints");
    lblCUTime = Value(player, "lblCUTime");
    lblCUDate = Value(player, "lblCUDate");
    AddRows(playerGrid, player, 1,
            {{"Won:", lblCUGamesWon, lblCUGamesWonPercWon, "Best score:", lblCUPoints},
             {"Lost:", lblCUGamesLosses, lblCUGamesLossesPercLost, "Best time:", lblCUTime},
             {"Total:", lblCUTotalPlayed, nullptr, "Date:", lblCUDate}});
    layout->addWidget(player);

    auto* global = new QGroupBox(QStringLiteral("Global "), this);
    auto* globalGrid = new QGridLayout(global);
    lblGloGamesWon = Value(global, "lblGloGamesWon");
    lblGloGamesWonPercWon = Value(global, "lblGloGamesWonPercWon");
    lblGloGamesLosses = Value(global, "lblGloGamesLosses");
    lclGloGamesLossesPercLost = Value(global, "lclGloGamesLossesPercLost");
    lblGloTotalPlayed = Value(global, "lblGloTotalPlayed");
    lblPoints = Value(global, "lblPoints");
    lblTime = Value(global, "lblTime");
    lblDate = Value(global, "lblDate");
    lblPlayerHiScores = Value(global, "lblPlayerHiScores");
    AddRows(globalGrid, global, 0,
            {{"Won:", lblGloGamesWon, lblGloGamesWonPercWon, "Best score:", lblPoints},
             {"Lost:", lblGloGamesLosses, lclGloGamesLossesPercLost, "Best time:", lblTime},
             {"Total:", lblGloTotalPlayed, nullptr, "Date:", lblDate},
             {nullptr, nullptr, nullptr, "Player:", lblPlayerHiScores}});
    layout->addWidget(global);

    auto* chance = new QHBoxLayout();
    chance->addWidget(Caption(this, "Chance of winning:"));
    lblChanceWin = Value(this, "lblChanceWin");
    chance->addWidget(lblChanceWin);
    chance->addStretch(1);
    layout->addLayout(chance);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    btnCancel = new QPushButton(QStringLiteral("Close"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setDefault(true);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmAboutGame::btnOKClick);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    FormCreate();
}

void TfrmAboutGame::FormCreate() {
    const std::string player = TrimRightSpaces(GetCfg(CfgPlayerName));
    lblCurrentPlayer->setText(Latin1(player + " "));
    for (QLabel* count : {lblCUGamesWon, lblCUGamesLosses, lblCUTotalPlayed, lblGloGamesWon,
                          lblGloGamesLosses, lblGloTotalPlayed})
        count->setText(QStringLiteral("0"));
    const int game = CurrentGameNumber();
    if (game < 0) return;

    std::string name;
    MainGame.GameNameFromNumber(game, name);
    setWindowTitle(Latin1(name));
    LineList table;
    ReadHiScores(true, game, GetCfg(CfgScoringSystem), table);

    // The player's best: the first used entry that is the player's.
    for (const std::string& entry : table) {
        if (IsEmptyHiScore(entry) || TrimRightSpaces(PlayerOf(entry)) != player) continue;
        const BestEntry best = ReadBestEntry(entry);
        lblCUPoints->setText(Latin1(best.Score));
        lblCUTime->setText(Latin1(best.Time));
        lblCUDate->setText(Latin1(best.Date));
        break;
    }
    const GameStatistics own = ReadGameStatistics(game, player);
    const long long won = own.Record.GamesWon;
    const long long lost = own.Record.GamesLost;
    lblCUGamesWon->setText(QString::number(won));
    lblCUGamesLosses->setText(QString::number(lost));
    lblCUTotalPlayed->setText(QString::number(won + lost));
    std::string wonShare, lostShare;
    WonLostPercentTexts(won, lost, wonShare, lostShare);
    lblCUGamesWonPercWon->setText(Latin1(wonShare));
    lblCUGamesLossesPercLost->setText(Latin1(lostShare));

    // The global best is the table's first entry.
    if (!table.empty() && !IsEmptyHiScore(table.front())) {
        const BestEntry best = ReadBestEntry(table.front());
        lblPoints->setText(Latin1(best.Score));
        lblTime->setText(Latin1(best.Time));
        lblDate->setText(Latin1(best.Date));
        lblPlayerHiScores->setText(Latin1(PlayerOf(table.front())));
    }
    long long allWon = 0;
    long long allLost = 0;
    for (const std::string& each : ReadPlayers()) {
        const GameStatistics stats = ReadGameStatistics(game, TrimRightSpaces(each), false);
        allWon += stats.Record.GamesWon;
        allLost += stats.Record.GamesLost;
    }
    lblGloGamesWon->setText(QString::number(allWon));
    lblGloGamesLosses->setText(QString::number(allLost));
    lblGloTotalPlayed->setText(QString::number(allWon + allLost));
    WonLostPercentTexts(allWon, allLost, wonShare, lostShare);
    lblGloGamesWonPercWon->setText(Latin1(wonShare));
    lclGloGamesLossesPercLost->setText(Latin1(lostShare));

    const std::vector<int> chance =
        ReadGameRuleRows(game, {gamesdat::kGamesWonLine, gamesdat::kGamesPlayedLine});
    if (ShowsChanceFigure(chance[0], chance[1]))
        lblChanceWin->setText(
            Latin1("about " + std::to_string(chance[0]) + " in " + std::to_string(chance[1])));
}

void TfrmAboutGame::btnOKClick() {
    accept();
}

void ShowGameInformation(QWidget* owner) {
    std::optional<TfrmAboutGame> dialog;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        dialog.emplace(owner);
        QApplication::restoreOverrideCursor();
    }
    dialog->exec();
}

} // namespace kel
