#include "stats/hi_score_dialogs.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/shell_service.h"
#include "shell/help_viewer.h"
#include "shell/sort_grid.h"
#include "stats/clear_values_dialogs.h"
#include "stats/dialog_windows.h"
#include "stats/hi_scores.h"
#include "stats/record_pictures.h"
#include "stats/series.h"
#include "stats/series_widgets.h"
#include "stats/stat_records.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace kel {

namespace {

constexpr int MaxBuiltInSeries = 1000;

// The characters of an entry from column first (1-based), as far as it reaches.
std::string Columns(const std::string& entry, int first, int width) {
    if (entry.size() < std::size_t(first)) return std::string();
    return entry.substr(std::size_t(first - 1), std::size_t(width));
}

// Score, time and date of an entry as the table shows them; empty for an empty entry.
struct EntryCells {
    QString Player;
    QString Result;
    QString Score;
    QString Time;
    QString Date;
};

EntryCells CellsOf(const std::string& entry) {
    EntryCells cells;
    cells.Player = Latin1Text(Columns(entry, 33, 30));
    cells.Result = Latin1Text(Columns(entry, 80, 4));
    if (IsEmptyHiScore(entry)) return cells;
    long long value = 0;
    if (ParseStatNumber(Columns(entry, 1, 6), value)) cells.Score = QString::number(value);
    if (ParseStatNumber(Columns(entry, 8, 6), value))
        cells.Time = Latin1Text(SecondsToHMS(value, 1));
    const QDate date =
        QDate::fromString(Latin1Text(Columns(entry, 15, 8)), QStringLiteral("yyyyMMdd"));
    if (date.isValid()) cells.Date = QLocale().toString(date, QLocale::ShortFormat);
    return cells;
}

// The twenty rows: the rank, then the cells the dialog makes of each entry.
template <typename RowCells>
void FillRows(TSortGrid* grid, const LineList& table, RowCells&& rowCells) {
    for (int r = 1; r <= HiScoreTableSize; ++r) {
        const std::string entry =
            r <= int(table.size()) ? table[std::size_t(r - 1)] : std::string();
        grid->SetCells(0, r, Latin1Text(IntToStrZero(r, 2)));
        const std::vector<QString> cells = rowCells(entry, CellsOf(entry));
        for (std::size_t c = 0; c < cells.size(); ++c)
            grid->SetCells(int(c) + 1, r, cells[c]);
    }
}

void SetHeadings(TSortGrid* grid, const std::vector<const char*>& headings,
                 const std::vector<int>& widths) {
    for (int c = 0; c < int(headings.size()); ++c) {
        grid->SetCells(c, 0, QString::fromLatin1(headings[std::size_t(c)]));
        grid->SetColWidths(c, widths[std::size_t(c)]);
    }
}

// The list's item whose text (trailing blanks removed) is name; -1 when none.
int FindListItem(const QListWidget* list, const std::string& name) {
    for (int i = 0; i < list->count(); ++i)
        if (TrimRightSpaces(Latin1Bytes(list->item(i)->text())) == name) return i;
    return -1;
}

} // namespace

// ---- what both dialogs share ----

HiScoreDialogBase::HiScoreDialogBase(QWidget* owner, const char* listCaption)
    : C_TAdvancedForm(owner) {
    List = new QListWidget(this);
    List->setMinimumWidth(190);
    auto* listLabel = new QLabel(QString::fromLatin1(listCaption), this);
    listLabel->setBuddy(List);

    slScores = new TSortGrid(this);
    slScores->setObjectName(QStringLiteral("slScores"));
    slScores->SetColCount(7);
    slScores->SetRowCount(HiScoreTableSize + 1);
    slScores->setSelectionBehavior(QAbstractItemView::SelectRows);
    slScores->setSelectionMode(QAbstractItemView::SingleSelection);
    slScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    slScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    slScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    slScores->verticalHeader()->setDefaultSectionSize(18);
    slScores->setMinimumSize(540, 21 * 18 + 6);

    auto* picture = new QFrame(this);
    picture->setObjectName(QStringLiteral("pnlPicture"));
    picture->setAutoFillBackground(true);
    QPalette white = picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture->setPalette(white);
    picture->setFrameShape(QFrame::StyledPanel);
    imgScore = new QLabel(picture);
    imgScore->setObjectName(QStringLiteral("imgScore"));
    imgScore->setPixmap(HiScorePicture(false));
    imgNewScore = new QLabel(picture);
    imgNewScore->setObjectName(QStringLiteral("imgNewScore"));
    imgNewScore->setPixmap(HiScorePicture(true));
    auto* pictures = new QVBoxLayout(picture);
    pictures->addWidget(imgScore, 0, Qt::AlignCenter);
    pictures->addWidget(imgNewScore, 0, Qt::AlignCenter);
    picture->setFixedSize(112, 112);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    PopupMenu = new QMenu(this);
    mnuDontShow = PopupMenu->addAction(QStringLiteral("&Don't show Hi-Scores dialog box again..."));
    mnuDontShow->setObjectName(QStringLiteral("mnuDontShow"));
    mnuSepDontShow = PopupMenu->addSeparator();
    mnuSepDontShow->setObjectName(QStringLiteral("mnuSepDontShow"));
    mnuClearScores = PopupMenu->addAction(QStringLiteral("Clear values..."));
    mnuClearScores->setObjectName(QStringLiteral("mnuClearScores"));
    connect(mnuDontShow, &QAction::triggered, this, [this] { mnuDontShowClick(); });
    connect(mnuClearScores, &QAction::triggered, this, [this] { mnuClearScoresClick(); });

    auto* left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(List, 1);
    left->addWidget(picture, 0, Qt::AlignHCenter);
    auto* right = new QVBoxLayout;
    right->addWidget(slScores, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // A click or a key in the list shows that table.
    connect(List, &QListWidget::itemClicked, this, [this] { FillHiScoreGrid(); });
    connect(List, &QListWidget::currentRowChanged, this, [this] {
        if (isVisible()) FillHiScoreGrid();
    });
    SetNewEntryMode(false);
}

void HiScoreDialogBase::SetNewEntryMode(bool newEntry) {
    newEntry_ = newEntry;
    imgScore->setVisible(!newEntry);
    imgNewScore->setVisible(newEntry);
    mnuDontShow->setVisible(newEntry);
    mnuSepDontShow->setVisible(newEntry);
}

void HiScoreDialogBase::SelectRank(int rank) {
    const int row = rank + 1;
    if (row < 1 || row >= slScores->RowCount()) {
        slScores->clearSelection();
        return;
    }
    slScores->setCurrentCell(row - 1, 0);
    slScores->selectRow(row - 1);
}

bool HiScoreDialogBase::ApplyCaption(const std::string& standard) {
    if (!OneTimeMessage.empty()) {
        setWindowTitle(Latin1Text(OneTimeMessage));
        OneTimeMessage.clear();
        return false;
    }
    setWindowTitle(Latin1Text(standard));
    return true;
}

void HiScoreDialogBase::mnuDontShowClick() {
    DisableEnterHiScoreDialog();
}

void HiScoreDialogBase::mnuClearScoresClick() {
    ShowClearValuesForm(this);
    FillHiScoreGrid();
}

void HiScoreDialogBase::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    if (shown_) return;
    shown_ = true;
    FormShow();
    SelectRank(InitialRank);
    // The columns keep their proportions across the grid's whole width.
    slScores->StretchColumnsToFit();
}

void HiScoreDialogBase::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu->exec(event->globalPos());
}

void HiScoreDialogBase::done(int result) {
    C_TAdvancedForm::done(result);
    repaint();
    Shell().UpdateAllWindows();
}

// ---- the game table ----

TfrmHiScore::TfrmHiScore(QWidget* owner) : HiScoreDialogBase(owner, "&Game:") {
    setObjectName(QStringLiteral("frmHiScore"));
    setWindowTitle(QStringLiteral("Hi-Scores"));
    setProperty(HelpContextProperty, HiScoreHelpContext);
    lsbGames = List;
    lsbGames->setObjectName(QStringLiteral("lsbGames"));
    slScores->SetCellsAlignment(QStringLiteral("LLRLLLL"));
    SetHeadings(slScores, {"N.", "Player", "Score", "Time", "W/L", "Date", "Game number"},
                {17, 105, 39, 43, 28, 61, 85});
    GameNumber = CurrentGameNumber();
}

void TfrmHiScore::FormShow() {
    LineList names;
    int selected = -1;
    MainGame.FillGameNamesList(names, GameNumber, selected);
    const QSignalBlocker block(lsbGames);
    lsbGames->clear();
    for (const std::string& name : names)
        lsbGames->addItem(Latin1Text(TrimRightSpaces(name)));
    lsbGames->setCurrentRow(selected);
    if (selected >= 0) lsbGames->scrollToItem(lsbGames->item(selected));
    FillHiScoreGrid();
}

void TfrmHiScore::FillHiScoreGrid() {
    const QListWidgetItem* item = lsbGames->currentItem();
    if (!item || lsbGames->currentRow() < 0) return;
    const HourglassGuard hourglass;
    const std::string name = TrimRightSpaces(Latin1Bytes(item->text()));
    if (ApplyCaption("Hi-Scores [" + name + "]")) SelectRank(0);
    slScores->setCurrentCell(std::max(slScores->currentRow(), 0), 0);
    const int number = MainGame.GameNumberFromName(name);
    LineList table;
    if (number >= 0) ReadHiScores(true, number, GetCfg(CfgScoringSystem), table);
    FillRows(slScores, table, [](const std::string& entry, const EntryCells& cells) {
        return std::vector<QString>{cells.Player, cells.Score, cells.Time,
                                    cells.Result, cells.Date,  Latin1Text(Columns(entry, 64, 13))};
    });
    // The columns keep the widths the first showing spread over the grid, and grow where
    // another game's longer time or date would be cut.
    slScores->WidenColumnsToText();
}

// ---- the series table ----

TfrmSeriesHiScore::TfrmSeriesHiScore(QWidget* owner) : HiScoreDialogBase(owner, "&Series:") {
    setObjectName(QStringLiteral("frmSeriesHiScore"));
    setWindowTitle(QStringLiteral("Series Hi-Scores"));
    setProperty(HelpContextProperty, SeriesHiScoreHelpContext);
    lsbSeries = List;
    lsbSeries->setObjectName(QStringLiteral("lsbSeries"));
    slScores->SetCellsColor(3);
    SetHeadings(slScores, {"N.", "Player", "Score", "Max", "Time", "W/L", "Date"},
                {17, 105, 39, 25, 51, 28, 64});
    SeriesId = GetSeriesInProgressNumber();
}

void TfrmSeriesHiScore::FormShow() {
    // The player's series and the built-in ones, by name (letter case ignored).
    LineList entries;
    LineList ids;
    LineList names;
    ListSeries(ids, names);
    for (std::size_t i = 0; i < ids.size() && i < names.size(); ++i)
        entries.push_back(PadRight(names[i], 50) + IntToStrZero(std::atoi(ids[i].c_str()), 4));
    for (int id = 1; id <= MaxBuiltInSeries; ++id) {
        const std::string name = GetSeriesName(id);
        if (name.empty()) break;
        entries.push_back(PadRight(name, 50) + IntToStrZero(id, 4));
    }
    std::stable_sort(
        entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
            return QString::compare(Latin1Text(a), Latin1Text(b), Qt::CaseInsensitive) < 0;
        });
    const QSignalBlocker block(lsbSeries);
    lsbSeries->clear();
    ids_.clear();
    for (const std::string& entry : entries) {
        lsbSeries->addItem(Latin1Text(TrimRightSpaces(entry.substr(0, 50))));
        ids_.push_back(std::atoi(entry.substr(50).c_str()));
    }
    if (lsbSeries->count() > 0) lsbSeries->setCurrentRow(0);
    if (SeriesId > 0) {
        const int at = FindListItem(lsbSeries, GetSeriesName(SeriesId));
        if (at >= 0) lsbSeries->setCurrentRow(at);
    }
    if (lsbSeries->currentItem()) lsbSeries->scrollToItem(lsbSeries->currentItem());
    FillHiScoreGrid();
}

void TfrmSeriesHiScore::FillHiScoreGrid() {
    const int row = lsbSeries->currentRow();
    if (row < 0 || row >= int(ids_.size())) return;
    const HourglassGuard hourglass;
    if (ApplyCaption("Series Hi-Scores [" +
                     TrimRightSpaces(Latin1Bytes(lsbSeries->item(row)->text())) + "]"))
        SelectRank(0);
    LineList table;
    ReadHiScores(false, ids_[std::size_t(row)], GetCfg(CfgScoringSystem), table);
    // "Max": a series whose games all reached their maximum score.
    FillRows(slScores, table, [](const std::string& entry, const EntryCells& cells) {
        return std::vector<QString>{
            cells.Player,
            cells.Score,
            Columns(entry, 64, 1) == "Y" ? QStringLiteral("Yes") : QString(),
            cells.Time,
            cells.Result,
            cells.Date};
    });
    // The columns keep the widths the first showing spread over the grid, and grow where
    // another game's longer time or date would be cut.
    slScores->WidenColumnsToText();
}

// ---- the dialogs behind the records ----

namespace {

// Made under the hourglass over the active dialog; choose gives the dialog the opener's
// game or series.
template <typename Dialog, typename Choose>
void ShowTable(bool newEntry, int rank, const std::string& message, Choose&& choose) {
    std::optional<Dialog> dialog;
    {
        const HourglassGuard hourglass;
        dialog.emplace(RecordsDialogOwner());
    }
    choose(*dialog);
    dialog->OneTimeMessage = message;
    dialog->SetNewEntryMode(newEntry);
    dialog->InitialRank = rank;
    dialog->exec();
}

} // namespace

void HiScoreDialogUi::ShowGameTable(bool newEntry, int rank, const std::string& message,
                                    int gameNumber) {
    ShowTable<TfrmHiScore>(newEntry, rank, message, [gameNumber](TfrmHiScore& dialog) {
        if (gameNumber >= 0) dialog.GameNumber = gameNumber;
    });
}

void HiScoreDialogUi::ShowSeriesTable(bool newEntry, int rank, const std::string& message,
                                      int seriesId) {
    ShowTable<TfrmSeriesHiScore>(newEntry, rank, message, [seriesId](TfrmSeriesHiScore& dialog) {
        if (seriesId >= 0) dialog.SeriesId = seriesId;
    });
}

bool HiScoreDialogUi::ConfirmOkCancel(const std::string& text) {
    QString shown = Latin1Text(text);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), shown,
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    return box.exec() == QMessageBox::Ok;
}

void InstallHiScoreDialogs() {
    static HiScoreDialogUi dialogs;
    SetHiScoreUi(&dialogs);
}

} // namespace kel
