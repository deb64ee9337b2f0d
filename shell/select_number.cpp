#include "shell/select_number.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/shell_service.h"
#include "core/string_table.h"
#include "core/text_lines.h"
#include "core/util1.h"
#include "rules/game_flow.h"
#include "shell/help_viewer.h"
#include "shell/shell_services.h"
#include "shell/sort_grid.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kel {

namespace {

constexpr int DealDigits = 13;

std::string Trim(const std::string& s) {
    return TrimLeftSpaces(TrimRightSpaces(s));
}

std::string FromLatin1(const QString& s) {
    return s.toLatin1().toStdString();
}

bool WonLine(const std::string& line) {
    return Field(line, 113, 4) == "Won ";
}

} // namespace

TDealNumberCheck CheckDealNumber(const std::string& text, std::string& padded) {
    padded.clear();
    if (text.empty()) return TDealNumberCheck::dnEmpty;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return TDealNumberCheck::dnNotDigits;
    std::string number = text;
    if (static_cast<int>(number.size()) < DealDigits)
        number.insert(0, DealDigits - number.size(), '0');
    number = number.substr(number.size() - DealDigits);
    if (number.find_first_not_of('0') == std::string::npos) return TDealNumberCheck::dnZero;
    padded = number;
    return TDealNumberCheck::dnOk;
}

void ReadSelectLog(const std::string& fileName, LineList& lines) {
    // A log not yet written is a log without lines.
    ReadTextFileLines(fileName, lines);
}

QString LogShortDate(const std::string& yyyymmdd) {
    if (yyyymmdd.size() != 8 ||
        !std::all_of(yyyymmdd.begin(), yyyymmdd.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return QString();
    const QDate date(std::stoi(yyyymmdd.substr(0, 4)), std::stoi(yyyymmdd.substr(4, 2)),
                     std::stoi(yyyymmdd.substr(6, 2)));
    if (!date.isValid()) return QString();
    return QLocale().toString(date, QLocale::ShortFormat);
}

std::string ResultText(bool won) {
    const std::string text = LanguageText(won ? WonResultText : LostResultText);
    if (!text.empty()) return text;
    return won ? "Won" : "Lost";
}

std::vector<std::array<QString, 5>> PreviousGameRows(const LineList& log, int maxRows) {
    std::vector<std::array<QString, 5>> rows;
    for (auto it = log.rbegin(); it != log.rend() && static_cast<int>(rows.size()) < maxRows;
         ++it) {
        const std::string& line = *it;
        rows.push_back({Latin1(Trim(Field(line, 128, DealDigits))), Latin1(Field(line, 31, 50)),
                        Latin1(ResultText(WonLine(line))), LogShortDate(Field(line, 1, 8)),
                        Latin1(Field(line, 82, 30))});
    }
    return rows;
}

std::vector<std::array<QString, 4>> LostGameRows(const LineList& log, const std::string& game) {
    const std::string wanted = TrimRightSpaces(game);
    // deal (13) + "01" won / "02" lost + player (30) + date (8) + time (8): sorted as text,
    // the entries of a deal stand together and a won one comes first.
    LineList entries;
    for (const std::string& line : log) {
        if (TrimRightSpaces(Field(line, 31, 50)) != wanted) continue;
        entries.push_back(PadRight(Field(line, 128, DealDigits), DealDigits) +
                          (WonLine(line) ? "01" : "02") + PadRight(Field(line, 82, 30), 30) +
                          PadRight(Field(line, 1, 8), 8) + PadRight(Field(line, 10, 8), 8));
    }
    std::sort(entries.begin(), entries.end());

    // A deal won by anybody goes; of a deal only lost, the first entry stays.
    LineList kept;
    std::string lastDeal;
    bool haveLast = false;
    for (std::size_t i = 0; i < entries.size();) {
        const std::string deal = entries[i].substr(0, DealDigits);
        if (entries[i].compare(DealDigits, 2, "01") == 0) {
            while (i < entries.size() && entries[i].compare(0, DealDigits, deal) == 0)
                ++i;
            continue;
        }
        if (!(haveLast && deal == lastDeal)) {
            kept.push_back(entries[i]);
            lastDeal = deal;
            haveLast = true;
        }
        ++i;
    }

    // Ordered by date and time, oldest first; listed newest first.
    constexpr int dateAt = DealDigits + 2 + 30;
    for (std::string& entry : kept)
        entry = entry.substr(dateAt, 16) + entry.substr(0, dateAt);
    std::sort(kept.begin(), kept.end());

    std::vector<std::array<QString, 4>> rows;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        const std::string& entry = *it;
        const bool won = entry.compare(16 + DealDigits, 2, "01") == 0;
        rows.push_back({Latin1(entry.substr(16, DealDigits)), Latin1(ResultText(won)),
                        LogShortDate(entry.substr(0, 8)),
                        Latin1(entry.substr(16 + DealDigits + 2, 30))});
    }
    return rows;
}

bool PlaySelectedDeal(const std::string& deal, const std::string& gameName) {
    const int number = MainGame.GameNumberFromName(gameName);
    if (number < 0) return false;
    if (!AskQuitGame()) return false;
    if (EndGame()) return false;
    SetCfg(CfgDealNumber, deal);
    return OpenGameByNumber(number, TrimRightSpaces(gameName), GetCfg(CfgPlayerName), true,
                            StartWithStoredDeal);
}

// ---- the dialog ----

TfrmSelectGameNumber::TfrmSelectGameNumber(QWidget* owner) : C_TAdvancedForm(owner) {
    setObjectName(QStringLiteral("frmSelectGameNumber"));
    setWindowTitle(QString::fromLatin1(SelectNumberCaption));

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));

    // "Select a game"
    auto* pageSelect = new QWidget;
    grpSelect =
        new QGroupBox(QStringLiteral("Select a game and a game number to play: "), pageSelect);
    lblNumbers = new QLabel(QStringLiteral("Ga&me number:"), grpSelect);
    cboNumbers = new QComboBox(grpSelect);
    cboNumbers->setObjectName(QStringLiteral("cboNumbers"));
    cboNumbers->setEditable(true);
    cboNumbers->setInsertPolicy(QComboBox::NoInsert);
    cboNumbers->lineEdit()->setMaxLength(DealDigits);
    lblNumbers->setBuddy(cboNumbers);
    lblGames = new QLabel(QStringLiteral("G&ame:"), grpSelect);
    cboGames = new QComboBox(grpSelect);
    cboGames->setObjectName(QStringLiteral("cboGames"));
    lblGames->setBuddy(cboGames);
    auto* grpLayout = new QVBoxLayout(grpSelect);
    grpLayout->addWidget(lblNumbers);
    grpLayout->addWidget(cboNumbers);
    grpLayout->addSpacing(8);
    grpLayout->addWidget(lblGames);
    grpLayout->addWidget(cboGames);
    grpLayout->addStretch();
    auto* selectLayout = new QVBoxLayout(pageSelect);
    selectLayout->addWidget(grpSelect);
    TabbedNotebook1->addTab(pageSelect, QStringLiteral("&Select a game"));

    // "Previous games"
    auto* pagePrevious = new QWidget;
    lblPrevious = new QLabel(QStringLiteral("  &Select a previous played game:"), pagePrevious);
    stgPrevious = new TSortGrid(pagePrevious);
    stgPrevious->setObjectName(QStringLiteral("stgPrevious"));
    stgPrevious->SetColCount(5);
    stgPrevious->SetRowCount(PreviousGamesRows);
    stgPrevious->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgPrevious->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblPrevious->setBuddy(stgPrevious);
    auto* previousLayout = new QVBoxLayout(pagePrevious);
    previousLayout->addWidget(lblPrevious);
    previousLayout->addWidget(stgPrevious);
    TabbedNotebook1->addTab(pagePrevious, QStringLiteral("&Previous games"));

    // "Lost games"
    auto* pageLost = new QWidget;
    lblLost = new QLabel(QStringLiteral("&Select a previous lost game:"), pageLost);
    cboGamesLost = new QComboBox(pageLost);
    cboGamesLost->setObjectName(QStringLiteral("cboGamesLost"));
    lblLost->setBuddy(cboGamesLost);
    stgLostGames = new TSortGrid(pageLost);
    stgLostGames->setObjectName(QStringLiteral("stgLostGames"));
    stgLostGames->SetColCount(4);
    stgLostGames->SetRowCount(2);
    stgLostGames->setSelectionBehavior(QAbstractItemView::SelectRows);
    stgLostGames->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* lostLayout = new QVBoxLayout(pageLost);
    lostLayout->addWidget(lblLost);
    lostLayout->addWidget(cboGamesLost);
    lostLayout->addWidget(stgLostGames);
    TabbedNotebook1->addTab(pageLost, QStringLiteral("&Lost games"));

    btnOk = new QPushButton(QStringLiteral("Play &this game"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnViewLog = new QPushButton(QStringLiteral("L&og..."), this);
    btnViewLog->setObjectName(QStringLiteral("btnViewLog"));
    btnViewLog->setEnabled(false);
    btnAnnulla = new QPushButton(QStringLiteral("Cancel"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnViewLog);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook1);
    layout->addLayout(buttons);
    resize(520, 380);

    // F1 opens the topic of the control, else of the tab it lies on.
    const std::pair<QWidget*, int> topics[] = {
        {cboNumbers, 5001},   {cboGames, 5002},   {cboGamesLost, 5002}, {pageSelect, 5003},
        {pagePrevious, 5004}, {pageLost, 5005},   {stgPrevious, 5006},  {stgLostGames, 5007},
        {btnOk, 5008},        {btnViewLog, 5010}, {btnAnnulla, 5900}};
    for (const auto& [control, topic] : topics)
        control->setProperty(HelpContextProperty, topic);
    setProperty(HelpContextProperty, 5003);

    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            &TfrmSelectGameNumber::TabbedNotebook1Change);
    connect(cboGamesLost, &QComboBox::activated, this, [this](int) { cboGamesLostChange(); });
    connect(btnOk, &QPushButton::clicked, this, &TfrmSelectGameNumber::btnOkClick);
    connect(btnViewLog, &QPushButton::clicked, this, &TfrmSelectGameNumber::btnViewLogClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QWidget::close);

    FormCreate();
}

void TfrmSelectGameNumber::SetViewLog(std::function<bool()> viewLog) {
    viewLog_ = std::move(viewLog);
    btnViewLog->setEnabled(static_cast<bool>(viewLog_));
}

void TfrmSelectGameNumber::FormCreate() {
    LoadRecentDealNumbers();
    FillSelectGameLists();
}

void TfrmSelectGameNumber::LoadRecentDealNumbers() {
    for (int i = 1; i <= 20; ++i) {
        const std::string value = ReadPreference(prefsection::GameNumbers, RecentGameKey(i), "");
        if (!value.empty()) cboNumbers->addItem(Latin1(value));
    }
    cboNumbers->setEditText(Latin1(Trim(GetCfg(CfgDealNumber))));
}

void TfrmSelectGameNumber::FillSelectGameLists() {
    // A blank field (no game chosen yet) selects game 1.
    const int number = GetCfg(CfgGameNumber).empty() ? 1 : CurrentGameNumber();
    LineList items;
    int selected = -1;
    MainGame.FillGameNamesList(items, number, selected);
    for (QComboBox* combo : {cboGames, cboGamesLost}) {
        combo->clear();
        for (const std::string& item : items)
            combo->addItem(Latin1(item));
        combo->setCurrentIndex(selected);
    }
}

void TfrmSelectGameNumber::TabbedNotebook1Change(int index) {
    if (QWidget* page = TabbedNotebook1->widget(index))
        setProperty(HelpContextProperty, page->property(HelpContextProperty));
    if (index == 1) FillPreviousGames();
    if (index == 2 && stgLostGames->Cells(0, 1).trimmed().isEmpty()) FillLostGames();
}

void TfrmSelectGameNumber::FillPreviousGames() {
    if (!stgPrevious->Cells(0, 1).isEmpty()) return;
    const HourglassGuard hourglass;
    LineList log;
    ReadSelectLog(ResolveDataFile(SelectLogFileName), log);
    const QStringList header = {QStringLiteral("Game number"), QStringLiteral("Game"),
                                QStringLiteral("W/L"), QStringLiteral("Date"),
                                QStringLiteral("Player")};
    for (int c = 0; c < 5; ++c) {
        stgPrevious->SetCells(c, 0, header[c]);
        stgPrevious->SetCells(c, 1, QString());
    }
    const int lines = static_cast<int>(log.size());
    if (lines == 0)
        stgPrevious->SetRowCount(2);
    else if (lines < stgPrevious->RowCount())
        stgPrevious->SetRowCount(lines + 1);
    const auto rows = PreviousGameRows(log, stgPrevious->RowCount() - 1);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 5; ++c)
            stgPrevious->SetCells(c, r + 1, rows[r][c]);
    // A column grows to its longest text: a deal number shows its 13 digits.
    stgPrevious->WidenColumnsToText();
}

void TfrmSelectGameNumber::FillLostGames() {
    const HourglassGuard hourglass;
    LineList log;
    ReadSelectLog(ResolveDataFile(SelectLogFileName), log);
    const auto rows = LostGameRows(log, FromLatin1(cboGamesLost->currentText()));
    // Clearing leaves the grid its two rows: the rows of the deals come after.
    stgLostGames->ClearGrid();
    stgLostGames->SetRowCount(std::max(2, static_cast<int>(rows.size()) + 1));
    const QStringList header = {QStringLiteral("Game number"), QStringLiteral("W/L"),
                                QStringLiteral("Date"), QStringLiteral("Player")};
    for (int c = 0; c < 4; ++c)
        stgLostGames->SetCells(c, 0, header[c]);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 4; ++c)
            stgLostGames->SetCells(c, r + 1, rows[r][c]);
    stgLostGames->WidenColumnsToText();
}

void TfrmSelectGameNumber::cboGamesLostChange() {
    repaint();
    FillLostGames();
}

void TfrmSelectGameNumber::btnOkClick() {
    std::string deal;
    std::string game;
    const int tab = TabbedNotebook1->currentIndex();
    if (tab == 0) {
        deal = FromLatin1(cboNumbers->currentText());
        game = FromLatin1(cboGames->currentText());
    } else {
        TSortGrid* grid = tab == 1 ? stgPrevious : stgLostGames;
        const int row = grid->Row();
        deal = row > 0 ? FromLatin1(grid->Cells(0, row)) : std::string();
        game = tab == 1 ? (row > 0 ? FromLatin1(grid->Cells(1, row)) : std::string())
                        : FromLatin1(cboGamesLost->currentText());
        if (Trim(deal).empty() || Trim(game).empty()) {
            ShowInfo(SelectCorrectNumberText);
            return;
        }
    }
    std::string padded;
    switch (CheckDealNumber(deal, padded)) {
    case TDealNumberCheck::dnNotDigits:
        ShowInfo(NumbersOnlyText);
        return;
    case TDealNumberCheck::dnEmpty:
    case TDealNumberCheck::dnZero:
        return;
    case TDealNumberCheck::dnOk:
        break;
    }
    // A game the catalogue no longer holds (a deleted custom game in the log) cannot be
    // opened: say so and keep the dialog, rather than open a game that is not there.
    if (MainGame.GameNumberFromName(game) < 0) {
        ShowInfo(SelectCorrectNumberText);
        return;
    }
    hide();
    repaint();
    if (PlayDeal) PlayDeal(padded, game);
    close();
}

void TfrmSelectGameNumber::btnViewLogClick() {
    if (!viewLog_) return;
    if (viewLog_()) {
        hide();
        close();
    }
}

void TfrmSelectGameNumber::closeEvent(QCloseEvent* e) {
    hide();
    UpdateAllWindows();
    C_TAdvancedForm::closeEvent(e);
}

} // namespace kel
