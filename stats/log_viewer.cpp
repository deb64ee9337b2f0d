#include "stats/log_viewer.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/string_table.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "rules/game_flow.h"
#include "shell/help_viewer.h"
#include "stats/clear_values_dialogs.h"
#include "stats/dialog_windows.h"
#include "stats/log_grid.h"
#include "stats/series_widgets.h"
#include "stats/stat_log.h"
#include "stats/stat_records.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>

namespace kel {

namespace {

constexpr int GameListVisibleItems = 23;
constexpr int GameColumn = 3;
constexpr int DealColumn = 7;
// Log line columns (1-based) the viewer reads beyond those of the log's own header.
constexpr int StartColumn = 10;
constexpr int SecondsColumn = 19;
constexpr int GameNameColumn = 31;
constexpr int GameNameWidth = 50;
constexpr int ScoreColumn = 121;
constexpr int ScoreWidth = 6;
constexpr int LogColumnCount = 8;
// Room beside a cell's text: the grid draws it 2 pixels in from the left, 3 from the right.
constexpr int CellPadding = 8;

// The length of the log's first line without its line end; the device is read from its
// start and left anywhere.
long long FirstLineLength(QIODevice& file) {
    TextLineReader lines(file);
    std::string_view first;
    lines.Next(first);
    return qint64(first.size());
}

// The characters at column (1-based) as far as the line reaches, without the blanks that
// end them.
std::string_view FieldTrimmed(std::string_view line, int column, int width) {
    if (line.size() < std::size_t(column)) return {};
    std::string_view field = line.substr(std::size_t(column - 1), std::size_t(width));
    const std::size_t last = field.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : field.substr(0, last + 1);
}

// The widest text of a field over the lines, each distinct text measured once.
int WidestField(const std::vector<std::string>& lines, int column, int width,
                const QFontMetrics& metrics) {
    std::unordered_set<std::string_view> seen;
    int widest = 0;
    for (const std::string& line : lines) {
        std::string_view text = FieldTrimmed(line, column, width);
        const std::size_t first = text.find_first_not_of(' ');
        text = first == std::string_view::npos ? std::string_view() : text.substr(first);
        if (!seen.insert(text).second) continue;
        widest = std::max(widest, metrics.horizontalAdvance(
                                      QString::fromLatin1(text.data(), qsizetype(text.size()))));
    }
    return widest;
}

// The widest of the texts.
int WidestText(const QFontMetrics& metrics, std::initializer_list<QString> texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

bool Matches(std::string_view line, const std::string& game, const std::string& player) {
    if (!game.empty() && FieldTrimmed(line, GameNameColumn, GameNameWidth) != game) return false;
    if (!player.empty() && FieldTrimmed(line, StatLogPlayerColumn, StatLogPlayerWidth) != player)
        return false;
    return true;
}

} // namespace

LogRecords LoadLogRecords(const LogQuery& query, const std::function<void(long long)>& progress) {
    LogRecords records;
    // The log's name as this reader spells it; the data folder finds it in any case.
    const std::string path = ResolveDataFile("STAT_LOG.DAT");
    QFile file(Latin1Text(path));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return records;
    records.Exists = true;
    const long long firstLength = FirstLineLength(file);
    records.Estimate = file.size() / (firstLength + 2);
    file.seek(0);
    bool landedInLine = false;
    if (query.Fast && records.Estimate > LogFastThreshold) {
        // The older lines are passed over unread: every line is taken to be as long as
        // the first, so the skip is one seek; the rest of a line it lands in goes too.
        const long long skip = records.Estimate - LogFastReadLines;
        landedInLine = skip > 0 && file.seek(skip * (firstLength + 2) - 1);
    }
    const std::string game = TrimRightSpaces(query.Game);
    const std::string player = TrimRightSpaces(query.Player);
    // Every line taken, or in the fast mode the last ones kept.
    std::deque<std::string> kept;
    if (!query.Fast) records.Lines.reserve(std::size_t(std::max(records.Estimate, 0LL)));
    long long read = 0;
    const auto take = [&](std::string_view line) {
        ++read;
        if (progress && read % 1000 == 0) progress(read);
        if (!Matches(line, game, player)) return;
        if (!query.Fast) {
            records.Lines.emplace_back(line);
            return;
        }
        kept.emplace_back(line);
        if (kept.size() > std::size_t(LogFastKeptLines)) kept.pop_front();
    };
    TextLineReader lines(file);
    std::string_view line;
    if (landedInLine) lines.Next(line);
    while (lines.Next(line))
        take(line);
    if (progress) progress(read);
    if (query.Fast)
        records.Lines.assign(std::make_move_iterator(kept.begin()),
                             std::make_move_iterator(kept.end()));
    return records;
}

QString LogLineCell(const std::string& line, int column, const QLocale& locale) {
    switch (column) {
    case 0: {
        // "yyyymmdd": eight digits of a real date, read without the date parser.
        const std::string text = Field(line, StatLogDateColumn, 8);
        if (text.size() != 8 || !IsDigitsOnly(text)) return {};
        const auto number = [&](int from, int count) {
            return std::stoi(text.substr(from, count));
        };
        const QDate date(number(0, 4), number(4, 2), number(6, 2));
        return date.isValid() ? locale.toString(date, QLocale::ShortFormat) : QString();
    }
    case 1:
        return Latin1Text(Field(line, StartColumn, 5));
    case 2: {
        long long seconds = 0;
        const std::string secondsText = Field(line, SecondsColumn, 6);
        if (secondsText.size() == 6 && IsDigitsOnly(secondsText) &&
            ParseStatNumber(secondsText, seconds))
            return Latin1Text(SecondsToHMS(seconds, 1));
        return {};
    }
    case 3:
        return Latin1Text(TrimRightSpaces(Field(line, GameNameColumn, GameNameWidth)));
    case 4:
        // A line cut short before its result shows no result.
        if (line.size() < std::size_t(StatLogResultColumn + 3)) return {};
        return Latin1Text(
            LanguageText(Field(line, StatLogResultColumn, 4) == "Won " ? LogWonText : LogLostText));
    case 5:
        return Latin1Text(TrimLeftSpaces(TrimRightSpaces(Field(line, ScoreColumn, ScoreWidth))));
    case 6:
        return Latin1Text(TrimRightSpaces(Field(line, StatLogPlayerColumn, StatLogPlayerWidth)));
    case 7:
        return Latin1Text(TrimRightSpaces(Field(line, StatLogDealColumn, StatLogDealWidth)));
    default:
        return {};
    }
}

std::vector<QString> LogLineCells(const std::string& line) {
    const QLocale locale;
    std::vector<QString> cells(8);
    for (int c = 0; c < 8; ++c)
        cells[std::size_t(c)] = LogLineCell(line, c, locale);
    return cells;
}

TfrmStatisLog::TfrmStatisLog(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmStatisLog"));
    setWindowTitle(QStringLiteral("Log statistics"));
    setProperty(HelpContextProperty, LogViewerHelpContext);

    cboPlayers = new QComboBox(this);
    cboPlayers->setObjectName(QStringLiteral("cboPlayers"));
    cboGames = new QComboBox(this);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    cboGames->setMaxVisibleItems(GameListVisibleItems);
    cboGames->setMinimumContentsLength(22);
    cboBrowse = new QComboBox(this);
    cboBrowse->setObjectName(QStringLiteral("cboBrowse"));
    cboBrowse->addItems({QStringLiteral("Last records (fast)"), QStringLiteral("All records")});
    auto* playerLabel = new QLabel(QStringLiteral("&Player:"), this);
    playerLabel->setBuddy(cboPlayers);
    auto* gameLabel = new QLabel(QStringLiteral("&Game:"), this);
    gameLabel->setBuddy(cboGames);
    lblBrowse = new QLabel(QStringLiteral("&Browse:"), this);
    lblBrowse->setObjectName(QStringLiteral("lblBrowse"));
    lblBrowse->setBuddy(cboBrowse);

    stgLog = new TLogGrid(this);
    stgLog->setObjectName(QStringLiteral("stgLog"));
    stgLog->SetCellsAlignment(QStringLiteral("LLLLLRLL"));
    stgLog->SortOptions.SortStyle = TSortStyle::ssAutomatic;
    stgLog->SortOptions.SortDirection = TSortDirection::sdAscending;
    stgLog->SortOptions.SortCaseSensitive = false;
    stgLog->setMinimumSize(540, 300);
    const int headings[] = {LogDateHeadingText,  LogStartHeadingText,  LogTimeHeadingText,
                            LogGameHeadingText,  LogResultHeadingText, LogScoreHeadingText,
                            LogPlayerHeadingText};
    for (int c = 0; c < 7; ++c)
        stgLog->SetHeading(c, Latin1Text(LanguageText(headings[c])));
    stgLog->SetHeading(DealColumn, QStringLiteral("Game number"));
    // The columns fit their texts once the lines are read (FitColumns).
    stgLog->viewport()->installEventFilter(this);

    lblRecCount2 = new QLabel(QStringLiteral("Records showed:"), this);
    lblRecCount2->setObjectName(QStringLiteral("lblRecCount2"));
    lblRecCount = new QLabel(this);
    lblRecCount->setObjectName(QStringLiteral("lblRecCount"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setVisible(false);
    btnPlay = new QPushButton(QStringLiteral("Play the &selected game"), this);
    btnPlay->setObjectName(QStringLiteral("btnPlay"));
    btnPlay->setAutoDefault(false);
    btnOK = new QPushButton(QStringLiteral("Close"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(playerLabel);
    top->addWidget(cboPlayers, 1);
    top->addSpacing(8);
    top->addWidget(gameLabel);
    top->addWidget(cboGames, 2);
    top->addSpacing(8);
    top->addWidget(lblBrowse);
    top->addWidget(cboBrowse);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblRecCount2);
    bottom->addWidget(lblRecCount);
    bottom->addWidget(ProgressBar1, 1);
    bottom->addStretch();
    bottom->addWidget(btnPlay);
    bottom->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(stgLog, 1);
    layout->addLayout(bottom);
    resize(720, 460);

    connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] {
        if (shown_) LoadLogStatistics();
    });
    const auto reload = [this] {
        if (!shown_) return;
        repaint();
        LoadLogStatistics();
    };
    connect(cboGames, &QComboBox::currentIndexChanged, this, reload);
    connect(cboBrowse, &QComboBox::currentIndexChanged, this, reload);
    connect(stgLog, &TLogGrid::currentCellChanged, this, [this] { stgLogSelectCell(); });
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmStatisLog::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    if (shown_) return;
    FormShow();
}

void TfrmStatisLog::FormShow() {
    if (!PresetPlayer.empty()) {
        const int at = cboPlayers->findText(Latin1Text(PresetPlayer), Qt::MatchExactly);
        if (at >= 0) cboPlayers->setCurrentIndex(at);
        PresetPlayer.clear();
    }
    if (!PresetGame.empty()) {
        const int at = cboGames->findText(Latin1Text(PresetGame), Qt::MatchExactly);
        if (at >= 0) cboGames->setCurrentIndex(at);
        PresetGame.clear();
    }
    shown_ = true;
    LoadLogStatistics();
    stgLogSelectCell();
    repaint();
}

void TfrmStatisLog::LoadLogStatistics() {
    const HourglassGuard hourglass;
    LogQuery query;
    query.Fast = cboBrowse->currentIndex() == 0;
    if (cboGames->currentIndex() > 0) query.Game = Latin1Bytes(cboGames->currentText());
    if (cboPlayers->currentIndex() > 0) query.Player = Latin1Bytes(cboPlayers->currentText());

    lblRecCount->setVisible(false);
    lblRecCount2->setVisible(false);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    long long expected = 1;
    const auto showProgress = [this, &expected](long long done) {
        const int percent = int(std::min<long long>(100, done * 100 / std::max(1LL, 2 * expected)));
        if (percent == ProgressBar1->value()) return;
        ProgressBar1->setValue(percent);
        ProgressBar1->repaint();
    };
    // The estimate comes with the reading; the bar goes by it from the first step on.
    {
        const std::string path = ResolveDataFile("STAT_LOG.DAT");
        QFile file(Latin1Text(path));
        if (file.open(QIODevice::ReadOnly)) {
            const long long first = FirstLineLength(file);
            const long long estimate = file.size() / (first + 2);
            expected = query.Fast && estimate > LogFastThreshold ? LogFastReadLines + 1 : estimate;
        }
    }
    LogRecords records = LoadLogRecords(query, showProgress);
    const bool small = records.Estimate <= LogFastThreshold;
    lblBrowse->setVisible(!small);
    cboBrowse->setVisible(!small);

    // The grid draws its cells from the lines, newest first; a blank line fills no row, so
    // as many rows stay empty at the end.
    const int taken = int(records.Lines.size());
    std::vector<std::string> shown;
    shown.reserve(records.Lines.size());
    for (int i = taken - 1; i >= 0; --i) {
        std::string& line = records.Lines[std::size_t(i)];
        if (line.find_first_not_of(' ') != std::string::npos) shown.push_back(std::move(line));
    }
    const int emptyRows = std::max(taken, 1) - int(shown.size());
    MeasureColumns(shown);
    stgLog->SetLines(std::move(shown), emptyRows);
    FitColumns();
    if (taken > 0) stgLog->setCurrentCell(0, 0);
    ProgressBar1->setValue(100);
    ProgressBar1->setVisible(false);
    lblRecCount->setText(QString::number(taken));
    lblRecCount->setVisible(true);
    lblRecCount2->setVisible(true);
    stgLogSelectCell();
}

void TfrmStatisLog::MeasureColumns(const std::vector<std::string>& lines) {
    const QFontMetrics metrics(stgLog->font());
    const QLocale locale;
    // The dates of the year's last week in every month: the widest month name in the
    // locale's short form and two-digit days.
    int date = 0;
    for (int month = 1; month <= 12; ++month)
        date = std::max(date, metrics.horizontalAdvance(
                                  locale.toString(QDate(2088, month, 28), QLocale::ShortFormat)));
    const QString separator = QString(QLatin1Char(TimeSeparator()));
    const QString won = Latin1Text(LanguageText(LogWonText));
    const QString lost = Latin1Text(LanguageText(LogLostText));
    contentWidths_ = {
        date,
        metrics.horizontalAdvance(QStringLiteral("00") + separator + QStringLiteral("00")),
        metrics.horizontalAdvance(Latin1Text(SecondsToHMS(99 * 3600 + 59 * 60 + 59, 1))),
        WidestField(lines, GameNameColumn, GameNameWidth, metrics),
        WidestText(metrics, {won, lost}),
        std::max(WidestField(lines, ScoreColumn, ScoreWidth, metrics),
                 metrics.horizontalAdvance(QStringLiteral("-99999"))),
        WidestField(lines, StatLogPlayerColumn, StatLogPlayerWidth, metrics),
        std::max(WidestField(lines, StatLogDealColumn, StatLogDealWidth, metrics),
                 metrics.horizontalAdvance(QString(StatLogDealWidth, QLatin1Char('0'))))};
}

void TfrmStatisLog::FitColumns() {
    if (contentWidths_.size() != std::size_t(LogColumnCount)) return;
    QHeaderView* header = stgLog->horizontalHeader();
    int total = 0;
    std::vector<int> widths(static_cast<std::size_t>(LogColumnCount));
    for (int c = 0; c < LogColumnCount; ++c) {
        widths[std::size_t(c)] =
            std::max(contentWidths_[std::size_t(c)] + CellPadding, header->sectionSizeHint(c));
        total += widths[std::size_t(c)];
    }
    // What the grid shows beyond the texts goes to the game names, so that no part of the
    // grid stands empty.
    const int room = stgLog->viewport()->width();
    if (total < room) widths[std::size_t(GameColumn)] += room - total;
    for (int c = 0; c < LogColumnCount; ++c)
        stgLog->SetColWidths(c, widths[std::size_t(c)]);
}

bool TfrmStatisLog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stgLog->viewport() && event->type() == QEvent::Resize) FitColumns();
    return C_TAdvancedForm::eventFilter(watched, event);
}

void TfrmStatisLog::stgLogSelectCell() {
    if (!isVisible()) return;
    const int row = std::max(stgLog->Row(), 1);
    btnPlay->setEnabled(!stgLog->Cells(GameColumn, row).trimmed().isEmpty());
}

void TfrmStatisLog::btnPlayClick() {
    const int row = std::max(stgLog->Row(), 1);
    const std::string name = TrimRightSpaces(Latin1Bytes(stgLog->Cells(GameColumn, row)));
    const std::string deal =
        TrimLeftSpaces(TrimRightSpaces(Latin1Bytes(stgLog->Cells(DealColumn, row))));
    if (name.empty()) return;
    PlayRequested = true;
    const HiddenGameWindows hidden = HideChooserAndGameWon();
    const bool ownerShown = OwnerForm && OwnerForm->isVisible();
    if (ownerShown) kel::HideKeepingModal(OwnerForm);
    HideKeepingModal();
    Shell().InvalidateTable();
    if (AskQuitGame()) {
        if (!EndGame()) {
            SetCfg(CfgDealNumber, PadRight(deal, StatLogDealWidth));
            const int number = MainGame.GameNumberFromName(name);
            if (number >= 0)
                OpenGameByNumber(number, name, GetCfg(CfgPlayerName), true, StartWithStoredDeal);
        }
        CloseChooserAndGameWon(hidden);
        accept();
        return;
    }
    ShowChooserAndGameWonAgain(hidden);
    if (ownerShown) kel::ShowKeepingModal(OwnerForm);
    ShowKeepingModal();
    PlayRequested = false;
}

void TfrmStatisLog::mnuClearstatisticsClick() {
    ShowClearValuesForm(this);
    repaint();
    LoadLogStatistics();
}

void TfrmStatisLog::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* clear = menu.addAction(QStringLiteral("Clear values..."));
    clear->setObjectName(QStringLiteral("mnuClearstatistics"));
    if (menu.exec(event->globalPos()) == clear) mnuClearstatisticsClick();
}

void TfrmStatisLog::done(int result) {
    C_TAdvancedForm::done(result);
    repaint();
    Shell().UpdateAllWindows();
}

bool ShowLogViewer(QWidget* owner, const std::vector<std::string>& players,
                   const std::vector<std::string>& games, const std::string& presetGame,
                   const std::string& presetPlayer, QWidget* ownerForm) {
    std::optional<TfrmStatisLog> window;
    {
        const HourglassGuard hourglass;
        window.emplace(owner);
        window->cboPlayers->addItem(QString::fromLatin1(AllPlayersText));
        for (const std::string& player : players)
            window->cboPlayers->addItem(Latin1Text(player));
        window->cboPlayers->setCurrentIndex(0);
        window->cboGames->addItem(QString::fromLatin1(AllGamesText));
        for (const std::string& game : games)
            window->cboGames->addItem(Latin1Text(TrimRightSpaces(game)));
        window->cboGames->setCurrentIndex(0);
        window->PresetGame = presetGame;
        window->PresetPlayer = presetPlayer;
        window->OwnerForm = ownerForm;
    }
    window->exec();
    const bool played = window->PlayRequested;
    window.reset();
#ifdef __GLIBC__
    // A long log took much memory while it was shown: the heap gives it back now.
    malloc_trim(0);
#endif
    return played;
}

} // namespace kel
