#include "stats/statistics_dialog.h"

#include "core/cfg_record.h"
#include "core/chance_bands.h"
#include "core/data_folder.h"
#include "core/game_end.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/preferences.h"
#include "core/qt_text.h"
#include "core/shell_service.h"
#include "core/wide_text.h"
#include "rules/game_flow.h"
#include "shell/pie_chart.h"
#include "shell/sort_grid.h"
#include "stats/clear_values_dialogs.h"
#include "stats/dialog_windows.h"
#include "stats/hi_score_ui.h"
#include "stats/log_viewer.h"
#include "stats/players_ranking.h"
#include "stats/progression_chart.h"
#include "stats/session_dialogs.h"
#include "stats/stat_files.h"
#include "stats/stat_records.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kel {

namespace {

// The hourglass for the time a block of work runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

constexpr int PieDepth = 12;
constexpr int GameListVisibleItems = 18;
constexpr int SmallScreenHeight = 500;
constexpr int FirstCustomGame = 8000;
constexpr int StatisticsHelpContext = 4008;
constexpr int ListColumnCount = 5;
const char* const ListHeadings[] = {"Game", "Won", "Lost", "%Won", "%Av"};
const char* const ListChoices[] = {"All games",    "Won",           "Not Won",
                                   "Over Average", "Under Average", "Not Played"};

long long FieldNumber(const std::string& text, std::size_t at, std::size_t width) {
    if (text.size() < at + width) return 0;
    long long value = 0;
    return ParseStatNumber(text.substr(at, width), value) ? value : 0;
}

// A cell text that stays empty for 0.
QString CountCell(long long value) {
    return value == 0 ? QString() : QString::number(value);
}

QString PercentCell(double value) {
    return value == 0 ? QString() : ToQ(FormatPercentValue(value));
}

// The picture that stands in for a pie when there is nothing to show.
QPixmap NoValuesPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF top(4, 4, size.width() - 8, size.height() - 8 - PieDepth);
    p.setPen(QColor(160, 160, 160));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(top.left(), top.center().y(), top.width(), PieDepth));
    p.drawEllipse(top.translated(0, PieDepth));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(top.left() + 1, top.center().y(), top.width() - 2, PieDepth));
    p.setPen(QColor(160, 160, 160));
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(top);
    p.setPen(QColor(120, 120, 120));
    p.drawText(top, Qt::AlignCenter, "No values");
    return picture;
}

// Shows a summary on one set of labels, the pie and its no-values picture.
void ApplySummary(long long won, long long lost, QLabel* wonLabel, QLabel* lostLabel, QLabel* total,
                  QLabel* percentWon, QLabel* percentLost, C_TPieChart* pie, QLabel* image) {
    WonLostControls controls;
    controls.Won = wonLabel;
    controls.Lost = lostLabel;
    controls.Total = total;
    controls.PercentWon = percentWon;
    controls.PercentLost = percentLost;
    controls.Pie = pie;
    controls.NoValues = image;
    controls.NoValuesPicture = image->pixmap();
    WonLostSummary(won, lost, controls);
}

void SetBold(QLabel* label, bool bold) {
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
}

QLabel* NamedLabel(const QString& name, QWidget* parent, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Fills a tab's won / lost box: the counts and their percentages beside the pie, and the
// picture that stands in for the pie while there is nothing to show. The controls carry
// the tab's name ("Game" or "Total") in their own.
WonLostControls FillWonLostBox(QGroupBox* box, const QString& tab) {
    WonLostControls c;
    c.Won = NamedLabel("lbl" + tab + "TotWon", box);
    c.Lost = NamedLabel("lbl" + tab + "TotLost", box);
    c.Total = NamedLabel("lbl" + tab + "TotTotal", box);
    c.PercentWon = NamedLabel("lbl" + tab + "TotPercWon", box);
    c.PercentLost = NamedLabel("lbl" + tab + "TotPercLost", box);
    c.Pie = new C_TPieChart(box);
    c.Pie->setMinimumSize(135, 75);
    StyleWonLostPie(c.Pie);
    c.Pie->setObjectName("pie" + tab + "WonLost");
    c.NoValues = NamedLabel("img" + tab + "WonLost", box);
    c.NoValues->setPixmap(NoValuesPicture(QSize(135, 75)));
    c.NoValues->setAlignment(Qt::AlignCenter);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel("Won:", box), 0, 0);
    grid->addWidget(c.Won, 0, 1, Qt::AlignRight);
    grid->addWidget(c.PercentWon, 0, 2);
    grid->addWidget(new QLabel("Lost:", box), 1, 0);
    grid->addWidget(c.Lost, 1, 1, Qt::AlignRight);
    grid->addWidget(c.PercentLost, 1, 2);
    grid->addWidget(new QLabel("Total:", box), 2, 0);
    grid->addWidget(c.Total, 2, 1, Qt::AlignRight);
    grid->addWidget(c.Pie, 0, 3, 4, 1);
    grid->addWidget(c.NoValues, 0, 3, 4, 1);
    grid->setColumnMinimumWidth(2, 60);
    grid->setRowStretch(3, 1);
    return c;
}

// Fills a tab's progression box with its one chart.
ProgressionChart* FillProgressionBox(QGroupBox* box, const QString& name) {
    auto* chart = new ProgressionChart(box);
    chart->setObjectName(name);
    chart->setMinimumHeight(170);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(chart);
    return chart;
}

} // namespace

QColor StatWonColor() {
    return WonColor;
}
QColor StatWonSideColor() {
    return WonSideColor;
}
QColor StatLostColor() {
    return LostColor;
}
QColor StatLostSideColor() {
    return LostSideColor;
}
QColor StatYoursColor() {
    return YoursColor;
}
QColor StatReferenceColor() {
    return ReferenceColor;
}

float ReferencePercent(long long referenceWon, long long referencePlayed) {
    // A damaged sample (more won than played, negative counts) has no reference.
    if (referencePlayed <= 0 || referenceWon < 0 || referenceWon > referencePlayed) return 0.0f;
    return PercentWon(referenceWon, referencePlayed - referenceWon);
}

// ---- the comparison chart ----

namespace {
// Pixels around the plot, and the bars' border shade.
constexpr double ComparisonMargin = 4;
constexpr int ComparisonBorderShade = 140;
// Horizontal bars fill half the plot's height together, centred.
constexpr double HorizontalBarsShare = 0.5;
} // namespace

ComparisonChart::ComparisonChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(150, 120);
}

void ComparisonChart::SetBars(const std::vector<StatBar>& bars) {
    bars_ = bars;
    update();
}

void ComparisonChart::SetAutomaticRange(bool on) {
    automaticRange_ = on;
    update();
}

void ComparisonChart::SetHorizontal(bool on) {
    horizontal_ = on;
    update();
}

ChartAxis ComparisonChart::ValueAxis() const {
    double largest = 0;
    for (const StatBar& bar : bars_)
        largest = std::max(largest, bar.Value);
    if (automaticRange_ || horizontal_) return CountAxis(largest);
    return EvenAxis(0, largest > 100 ? largest : 100, 5);
}

void ComparisonChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintChartBackground(painter, rect());
    painter.setFont(ChartLabelFont(font()));
    const QFontMetricsF metrics(painter.font());
    const ChartAxis axis = ValueAxis();
    ChartPlot plot;
    const double halfLabel = metrics.height() / 2;
    if (horizontal_) {
        // Room at the sides for the first and last labels, centred on their ticks.
        const double side =
            ComparisonMargin + 2 + metrics.horizontalAdvance(axis.Label(axis.Maximum)) / 2;
        plot.Area =
            QRectF(QPointF(side, ComparisonMargin),
                   QPointF(width() - side, height() - ComparisonMargin - 2 - metrics.height()));
        plot.Left = axis.Minimum;
        plot.Right = axis.Maximum;
    } else {
        plot.Area = QRectF(
            QPointF(ComparisonMargin + LeftAxisRoom(axis, metrics), ComparisonMargin + halfLabel),
            QPointF(width() - ComparisonMargin, height() - ComparisonMargin - halfLabel));
        plot.Bottom = axis.Minimum;
        plot.Top = axis.Maximum;
    }
    if (plot.Area.width() < 2 || plot.Area.height() < 2) return;
    PaintValueAxis(painter, plot, axis, horizontal_ ? AxisSide::Bottom : AxisSide::Left,
                   horizontal_ ? Qt::DotLine : Qt::SolidLine);
    const double count = double(std::max<std::size_t>(bars_.size(), 1));
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const StatBar& bar = bars_[i];
        QRectF shape;
        if (horizontal_) {
            // The first bar lowest.
            const double thickness = plot.Area.height() * HorizontalBarsShare / count;
            const double bottom =
                plot.Area.center().y() + thickness * count / 2 - thickness * double(i);
            shape =
                QRectF(QPointF(plot.X(0), bottom - thickness), QPointF(plot.X(bar.Value), bottom));
        } else {
            const double thickness = plot.Area.width() / count;
            const double left = plot.Area.left() + thickness * double(i);
            shape = QRectF(QPointF(left, plot.Y(bar.Value)), QPointF(left + thickness, plot.Y(0)));
        }
        PaintBar(painter, shape, bar.Color, ComparisonBorderShade);
    }
}

// ---- the dialog ----

TfrmStatistics::TfrmStatistics(QWidget* owner) : C_TAdvancedForm(owner) {
    setWindowTitle("Statistics");
    setProperty("HelpContext", StatisticsHelpContext);

    TabbedNotebook1 = new QTabWidget(this);
    TabbedNotebook1->setObjectName("TabbedNotebook1");
    auto* gamePage = new QWidget;
    auto* totalPage = new QWidget;
    auto* listPage = new QWidget;
    TabbedNotebook1->addTab(gamePage, "Game");
    TabbedNotebook1->addTab(totalPage, "Total");
    TabbedNotebook1->addTab(listPage, "List");
    BuildGameTab(gamePage);
    BuildTotalTab(totalPage);
    BuildListTab(listPage);

    auto* btnOK = NamedButton("btnOK", "OK", this);
    btnOK->setDefault(true);
    auto* btnHiScore = NamedButton("btnHiScore", "  &Hi-Scores...", this);
    auto* btnPlayers = NamedButton("btnPlayers", "Pla&yers...", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHiScore);
    buttons->addWidget(btnPlayers);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabbedNotebook1);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHiScore, &QPushButton::clicked, this, [this] { btnHiScoreClick(); });
    connect(btnPlayers, &QPushButton::clicked, this, [this] { btnPlayersClick(); });
    connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
            [this] { TabbedNotebook1Change(); });

    // Opening: the files, the players, the game and player choices.
    EnsureStatFiles();
    shownGame_ = -1;
    createdGame_ = CurrentGameNumber();
    createdPlayer_ = GetCfg(CfgPlayerName);
    players_ = ReadPlayers();

    LineList names;
    int selected = -1;
    MainGame.FillGameNamesList(names, createdGame_, selected);
    {
        const QSignalBlocker block(cboGames);
        for (const std::string& name : names)
            cboGames->addItem(ToQ(TrimRightSpaces(name)));
        cboGames->setCurrentIndex(selected);
    }
    {
        const QSignalBlocker block(cboPlayers);
        for (const std::string& name : players_)
            cboPlayers->addItem(ToQ(name));
        const auto it = std::find(players_.begin(), players_.end(), createdPlayer_);
        cboPlayers->setCurrentIndex(it == players_.end() ? -1 : int(it - players_.begin()));
    }
}

TfrmStatistics::~TfrmStatistics() {
    // Only a dialog the player saw has a choice to keep; a hidden instance that served
    // another command leaves the stored choice alone.
    if (shownOnce_)
        WritePreference(prefsection::Preference, ShowStatProgressionKey,
                        chkProgression->isChecked() ? "Y" : "N");
}

void TfrmStatistics::BuildGameTab(QWidget* page) {
    cboPlayers = new QComboBox(page);
    cboPlayers->setObjectName("cboPlayers");
    cboGames = new QComboBox(page);
    cboGames->setObjectName("cboGames");
    cboGames->setMaxVisibleItems(GameListVisibleItems);
    cboGames->setMinimumContentsLength(24);
    auto* playerLabel = new QLabel("&Player:", page);
    playerLabel->setBuddy(cboPlayers);
    auto* gameLabel = new QLabel("&Game:", page);
    gameLabel->setBuddy(cboGames);
    auto* choices = new QHBoxLayout;
    choices->addWidget(playerLabel);
    choices->addWidget(cboPlayers, 1);
    choices->addSpacing(12);
    choices->addWidget(gameLabel);
    choices->addWidget(cboGames, 2);

    auto* wonLost = new QGroupBox("Won / Lost ", page);
    const WonLostControls game = FillWonLostBox(wonLost, "Game");
    lblGameTotWon = game.Won;
    lblGameTotLost = game.Lost;
    lblGameTotTotal = game.Total;
    lblGameTotPercWon = game.PercentWon;
    lblGameTotPercLost = game.PercentLost;
    pieGameWonLost = game.Pie;
    imgGameWonLost = game.NoValues;

    auto* chance = new QGroupBox("Chance of Winning ", page);
    lblWonChanceOfWinning = NamedLabel("lblWonChanceOfWinning", chance);
    lblGameChanceOfWinning = NamedLabel("lblGameChanceOfWinning", chance);
    lblAverageGame = NamedLabel("lblAverageGame", chance);
    lblAverageGameYours = NamedLabel("lblAverageGameYours", chance);
    GraphSer = new ComparisonChart(chance);
    GraphSer->setObjectName("GraphSer");
    auto* chanceGrid = new QGridLayout(chance);
    chanceGrid->addWidget(lblWonChanceOfWinning, 0, 0);
    chanceGrid->addWidget(lblGameChanceOfWinning, 0, 1);
    chanceGrid->addWidget(new QLabel("Average:", chance), 1, 0);
    chanceGrid->addWidget(lblAverageGame, 1, 1);
    chanceGrid->addWidget(new QLabel("Yours:", chance), 2, 0);
    chanceGrid->addWidget(lblAverageGameYours, 2, 1);
    chanceGrid->setRowStretch(3, 1);
    chanceGrid->addWidget(GraphSer, 0, 2, 4, 1);
    chanceGrid->setColumnStretch(1, 1);

    auto* progression = new QGroupBox("Progression % Won ", page);
    GraphProgressionGame = FillProgressionBox(progression, "GraphProgressionGame");

    btnProgWonZoom = NamedButton("btnProgWonZoom", "Zoom...", page);
    auto* btnSequences = NamedButton("btnSequences", "Se&quences...", page);
    auto* btnSession = NamedButton("btnSession", "&Session...", page);
    auto* btnListPlayed = NamedButton("btnListPlayed", "List played...", page);
    chkProgression = new QCheckBox("Show Progression", page);
    chkProgression->setObjectName("chkProgression");
    chkProgression->setChecked(true);
    auto* row = new QHBoxLayout;
    row->addWidget(chkProgression);
    row->addStretch();
    row->addWidget(btnProgWonZoom);
    row->addWidget(btnSequences);
    row->addWidget(btnSession);
    row->addWidget(btnListPlayed);

    auto* upper = new QHBoxLayout;
    upper->addWidget(wonLost, 1);
    upper->addWidget(chance, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(choices);
    layout->addLayout(upper);
    layout->addWidget(progression, 1);
    layout->addLayout(row);

    connect(cboGames, &QComboBox::currentIndexChanged, this, [this] { cboGamesChange(); });
    connect(cboPlayers, &QComboBox::currentIndexChanged, this, [this] { cboPlayersChange(); });
    connect(chkProgression, &QCheckBox::clicked, this, [this] { chkProgressionClick(); });
    connect(btnProgWonZoom, &QPushButton::clicked, this, [this] { btnProgWonZoomClick(); });
    connect(btnSequences, &QPushButton::clicked, this, [this] { btnSequencesClick(); });
    connect(btnSession, &QPushButton::clicked, this, [this] { btnSessionClick(); });
    connect(btnListPlayed, &QPushButton::clicked, this, [this] { btnListPlayedClick(); });
}

void TfrmStatistics::BuildTotalTab(QWidget* page) {
    auto* wonLost = new QGroupBox("Total played Games - Won / Lost ", page);
    const WonLostControls total = FillWonLostBox(wonLost, "Total");
    lblTotalTotWon = total.Won;
    lblTotalTotLost = total.Lost;
    lblTotalTotTotal = total.Total;
    lblTotalTotPercWon = total.PercentWon;
    lblTotalTotPercLost = total.PercentLost;
    pieTotalWonLost = total.Pie;
    imgTotalWonLost = total.NoValues;

    auto* chance = new QGroupBox("Total played Games - Chance of Winning ", page);
    lblAverageTotalAverage = NamedLabel("lblAverageTotalAverage", chance);
    lblAverageTotalYours = NamedLabel("lblAverageTotalYours", chance);
    Chart1 = new ComparisonChart(chance);
    Chart1->setObjectName("Chart1");
    auto* chanceGrid = new QGridLayout(chance);
    chanceGrid->addWidget(new QLabel("Average:", chance), 0, 0);
    chanceGrid->addWidget(lblAverageTotalAverage, 0, 1);
    chanceGrid->addWidget(new QLabel("Yours:", chance), 1, 0);
    chanceGrid->addWidget(lblAverageTotalYours, 1, 1);
    chanceGrid->setRowStretch(2, 1);
    chanceGrid->addWidget(Chart1, 0, 2, 3, 1);
    chanceGrid->setColumnStretch(1, 1);

    auto* progression = new QGroupBox("Total played Games - Progression % Won ", page);
    GraphProgressionTotal = FillProgressionBox(progression, "GraphProgressionTotal");

    auto* btnLog = NamedButton("btnLog", "&Log...", page);
    btnProgTotalZoom = NamedButton("btnProgTotalZoom", "Zoom...", page);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(btnProgTotalZoom);
    row->addWidget(btnLog);

    auto* upper = new QHBoxLayout;
    upper->addWidget(wonLost, 1);
    upper->addWidget(chance, 1);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(upper);
    layout->addWidget(progression, 1);
    layout->addLayout(row);

    connect(btnLog, &QPushButton::clicked, this, [this] { btnLogClick(); });
    connect(btnProgTotalZoom, &QPushButton::clicked, this, [this] { btnProgTotalZoomClick(); });
}

void TfrmStatistics::BuildListTab(QWidget* page) {
    lblTotGames = NamedLabel("lblTotGames", page);
    stgGames = new TSortGrid(page);
    stgGames->setObjectName("stgGames");
    stgGames->SetColCount(5);
    stgGames->SetRowCount(2);
    stgGames->SetCellsAlignment("LRRRRRRR");
    stgGames->SortOptions.SortStyle = TSortStyle::ssAutomatic;
    stgGames->SortOptions.SortDirection = TSortDirection::sdAscending;
    stgGames->SortOptions.SortCaseSensitive = false;
    stgGames->setMinimumSize(330, 260);
    stgGames->viewport()->installEventFilter(this);

    auto* show = new QGroupBox("Show: ", page);
    rgbType = new QButtonGroup(this);
    rgbType->setObjectName("rgbType");
    auto* showLayout = new QVBoxLayout(show);
    for (int i = 0; i < int(std::size(ListChoices)); ++i) {
        auto* radio = new QRadioButton(ListChoices[i], show);
        rgbType->addButton(radio, i);
        showLayout->addWidget(radio);
    }
    rgbType->button(0)->setChecked(true);
    showLayout->addStretch();

    btnPlay = NamedButton("btnPlay", "&Play this game", page);
    auto* btnTotWon = NamedButton("btnTotWon", "% Won...", page);
    auto* btnTotAverage = NamedButton("btnTotAverage", "% Average...", page);

    auto* count = new QHBoxLayout;
    count->addWidget(new QLabel("Tot. solitaires:", page));
    count->addWidget(lblTotGames);
    count->addStretch();
    auto* left = new QVBoxLayout;
    left->addLayout(count);
    left->addWidget(stgGames, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(show);
    right->addStretch();
    right->addWidget(btnPlay);
    right->addWidget(btnTotWon);
    right->addWidget(btnTotAverage);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    connect(rgbType, &QButtonGroup::idClicked, this, [this] { rgbTypeClick(); });
    connect(btnPlay, &QPushButton::clicked, this, [this] { btnPlayClick(); });
    connect(btnTotWon, &QPushButton::clicked, this, [this] { btnTotWonClick(); });
    connect(btnTotAverage, &QPushButton::clicked, this, [this] { btnTotAverageClick(); });
}

std::string TfrmStatistics::ChosenPlayer() const {
    return FromQ(cboPlayers->currentText());
}

std::string TfrmStatistics::ChosenGameName() const {
    return FromQ(cboGames->currentText());
}

int TfrmStatistics::ChosenGameNumber() const {
    return MainGame.GameNumberFromName(ChosenGameName());
}

void TfrmStatistics::EnsureReferencePairs() {
    if (referencePairs_.empty())
        ListGameRulePairs(ReferenceWonRow, ReferencePlayedRow, referencePairs_);
}

void TfrmStatistics::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    chkProgression->setChecked(
        ReadPreference(prefsection::Preference, ShowStatProgressionKey, "Y") == "Y");
    chkProgressionClick();
    ShowGameStatistics();
}

void TfrmStatistics::done(int result) {
    Painter().RedrawSelectedCards(PaintCanvas::BackBuffer, false);
    Painter().RedrawSelectedCards(PaintCanvas::Window, true);
    C_TAdvancedForm::done(result);
    Shell().UpdateAllWindows();
}

void TfrmStatistics::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* clear = menu.addAction("Clear values...");
    clear->setObjectName("mnuClearstatistics");
    if (menu.exec(event->globalPos()) == clear) mnuClearstatisticsClick();
}

void TfrmStatistics::ShowGameStatistics() {
    const WaitCursor wait;
    shownGame_ = ChosenGameNumber();
    const std::string player = ChosenPlayer();
    const StatRecord record = ReadGameStatistics(shownGame_, player).Record;
    ApplySummary(record.GamesWon, record.GamesLost, lblGameTotWon, lblGameTotLost, lblGameTotTotal,
                 lblGameTotPercWon, lblGameTotPercLost, pieGameWonLost, imgGameWonLost);

    long long referenceWon = 0;
    long long referencePlayed = 0;
    if (shownGame_ >= 0 && shownGame_ < FirstCustomGame) {
        const std::vector<int> rows =
            ReadGameRuleRows(shownGame_, {ReferenceWonRow, ReferencePlayedRow});
        referenceWon = rows[0];
        referencePlayed = rows[1];
    }
    const float reference = ReferencePercent(referenceWon, referencePlayed);
    const float yours = PercentWon(record.GamesWon, record.GamesLost);
    GraphSer->SetBars({{yours, StatYoursColor()}, {double(int(reference)), StatReferenceColor()}});
    lblAverageGameYours->setText(ToQ(FormatPercentValue(yours) + " %"));
    // A built-in game whose sample was never won has no figure to compare with: its
    // chooser and game information show none either, and "0 %" would read as unwinnable.
    const bool unwonSample =
        referencePlayed > 0 && !ShowsChanceFigure(int(referenceWon), int(referencePlayed));
    lblAverageGame->setText(unwonSample ? QString() : ToQ(FormatPercentValue(reference) + " %"));
    SetBold(lblAverageGameYours, !unwonSample && yours > reference);
    if (unwonSample) {
        lblWonChanceOfWinning->setText(QString());
        lblGameChanceOfWinning->setText(QString());
    } else if (referencePlayed > 0) {
        lblWonChanceOfWinning->setText("Won:");
        lblGameChanceOfWinning->setText(ToQ("About " + std::to_string(referenceWon) + " in " +
                                            std::to_string(referencePlayed)));
    } else {
        lblWonChanceOfWinning->setText(QString());
        lblGameChanceOfWinning->setText(CustomizedGameText);
    }
    update();
    if (chkProgression->isChecked()) {
        std::string firstKey;
        std::string lastKey;
        FillProgressionChart(true, *GraphProgressionGame, false, ChosenGameName(), player, firstKey,
                             lastKey);
    }
}

void TfrmStatistics::ShowTotalStatistics() {
    const WaitCursor wait;
    const std::string player = ChosenPlayer();
    EnsureStatFiles();
    EnsureReferencePairs();
    long long totalWon = 0;
    long long totalLost = 0;
    double yoursSum = 0;
    double referenceSum = 0;
    const LineList& games = MainGame.GameList;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const int number = int(FieldNumber(games[i], 4, 3));
        const StatRecord r = ReadGameStatistics(number, player, false).Record;
        totalWon += r.GamesWon;
        totalLost += r.GamesLost;
        yoursSum += PercentWon(r.GamesWon, r.GamesLost);
        if (i < referencePairs_.size())
            referenceSum += ReferencePercent(FieldNumber(referencePairs_[i], 0, 10),
                                             FieldNumber(referencePairs_[i], 10, 10));
    }
    ApplySummary(totalWon, totalLost, lblTotalTotWon, lblTotalTotLost, lblTotalTotTotal,
                 lblTotalTotPercWon, lblTotalTotPercLost, pieTotalWonLost, imgTotalWonLost);
    // An empty catalogue has no average to take.
    const double count = games.empty() ? 1.0 : double(games.size());
    const double yours = yoursSum / count;
    const double reference = referenceSum / count;
    lblAverageTotalYours->setText(ToQ(FormatPercentValue(yours) + " %"));
    lblAverageTotalAverage->setText(ToQ(FormatPercentValue(reference) + " %"));
    SetBold(lblAverageTotalYours, yours > reference);
    Chart1->SetBars({{yours, StatYoursColor()}, {reference, StatReferenceColor()}});
    if (chkProgression->isChecked()) {
        std::string firstKey;
        std::string lastKey;
        FillProgressionChart(true, *GraphProgressionTotal, true, std::string(), player, firstKey,
                             lastKey);
    }
    totalFilled_ = true;
}

void TfrmStatistics::FillGamesListGrid() {
    {
        // The grid keeps what it showed when the store cannot be read.
        QFile store(ToQ(ResolveDataFile(StatFileName)));
        if (!store.open(QIODevice::ReadOnly)) return;
    }
    const WaitCursor wait;
    const std::string player = ChosenPlayer();
    for (int c = 0; c < ListColumnCount; ++c)
        stgGames->SetCells(c, 0, ListHeadings[c]);
    EnsureReferencePairs();
    LineList names;
    MainGame.ListAllGameNames(names);
    const auto filter = GameListFilter(std::max(rgbType->checkedId(), 0));

    std::vector<std::vector<QString>> rows;
    for (const std::string& stored : names) {
        const std::string name = TrimRightSpaces(stored);
        const int number = MainGame.GameNumberFromName(name);
        // Custom games have no reference and are never listed.
        if (number < 0 || number >= FirstCustomGame) continue;
        const StatRecord r = ReadGameStatistics(number, player, false).Record;
        double reference = 0;
        const int index = MainGame.CatalogueIndexOfGame(number);
        if (index >= 0 && std::size_t(index) < referencePairs_.size())
            reference = ReferencePercent(FieldNumber(referencePairs_[std::size_t(index)], 0, 10),
                                         FieldNumber(referencePairs_[std::size_t(index)], 10, 10));
        const double yours = PercentWon(r.GamesWon, r.GamesLost);
        bool listed = false;
        switch (filter) {
        case GameListFilter::AllGames:
            listed = true;
            break;
        case GameListFilter::Won:
            listed = r.GamesWon > 0;
            break;
        case GameListFilter::NotWon:
            listed = r.GamesWon == 0 && r.GamesLost > 0;
            break;
        case GameListFilter::OverAverage:
            listed = yours >= reference;
            break;
        case GameListFilter::UnderAverage:
            listed = yours < reference;
            break;
        case GameListFilter::NotPlayed:
            listed = r.GamesWon == 0 && r.GamesLost == 0;
            break;
        }
        if (!listed) continue;
        rows.push_back({ToQ(name), CountCell(r.GamesWon), CountCell(r.GamesLost),
                        PercentCell(yours), PercentCell(reference)});
    }
    stgGames->SetRowCount(rows.empty() ? 2 : int(rows.size()) + 1);
    for (int c = 0; c < stgGames->ColCount(); ++c)
        stgGames->SetCells(c, 1, QString());
    for (std::size_t k = 0; k < rows.size(); ++k)
        for (int c = 0; c < int(rows[k].size()); ++c)
            stgGames->SetCells(c, int(k) + 1, rows[k][std::size_t(c)]);
    FitListColumns();
    stgGames->ShowCell(0, 1);
    lblTotGames->setText(QString::number(rows.size()));
    listFilled_ = true;
    btnPlay->setEnabled(!stgGames->Cells(0, 1).trimmed().isEmpty());
}

void TfrmStatistics::FitListColumns() {
    // The counts and percentages keep their whole texts; the game names have the rest of
    // the grid's width, and scroll sideways only where a name needs more.
    int numbers = 0;
    for (int c = 1; c < stgGames->ColCount(); ++c) {
        stgGames->AutoSizeColumn(c);
        numbers += stgGames->ColWidths(c);
    }
    stgGames->AutoSizeColumn(0);
    const int room = stgGames->viewport()->width() - numbers;
    if (room > stgGames->ColWidths(0)) stgGames->SetColWidths(0, room);
}

bool TfrmStatistics::eventFilter(QObject* watched, QEvent* event) {
    if (watched == stgGames->viewport() && event->type() == QEvent::Resize && listFilled_)
        FitListColumns();
    return C_TAdvancedForm::eventFilter(watched, event);
}

void TfrmStatistics::cboGamesChange() {
    ShowGameStatistics();
}

void TfrmStatistics::cboPlayersChange() {
    totalFilled_ = false;
    listFilled_ = false;
    referencePairs_.clear();
    ShowGameStatistics();
}

void TfrmStatistics::TabbedNotebook1Change() {
    const int page = TabbedNotebook1->currentIndex();
    if (page == 1 && !totalFilled_) ShowTotalStatistics();
    if (page == 2 && !listFilled_) FillGamesListGrid();
}

void TfrmStatistics::rgbTypeClick() {
    FillGamesListGrid();
}

void TfrmStatistics::chkProgressionClick() {
    const bool on = chkProgression->isChecked();
    GraphProgressionGame->setVisible(on);
    GraphProgressionTotal->setVisible(on);
    btnProgWonZoom->setEnabled(on);
    btnProgTotalZoom->setEnabled(on);
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        int top = (area.height() - height()) / 2;
        if (area.height() < SmallScreenHeight) top -= 5;
        move(area.left() + (area.width() - width()) / 2, area.top() + top);
    }
}

void TfrmStatistics::btnProgWonZoomClick() {
    ShowProgressionZoom(this, ChosenGameName(), ChosenPlayer(), false);
}

void TfrmStatistics::btnProgTotalZoomClick() {
    ShowProgressionZoom(this, std::string(), ChosenPlayer(), true);
}

void TfrmStatistics::btnSessionClick() {
    ShowSessionDialog(this, ChosenGameNumber(), ChosenPlayer());
}

void TfrmStatistics::btnSequencesClick() {
    ShowSequencesDialog(this, ChosenGameNumber(), ChosenPlayer());
}

void TfrmStatistics::btnTotWonClick() {
    ShowPercentWonDialog(this);
}

void TfrmStatistics::btnTotAverageClick() {
    EnsureReferencePairs();
    ShowPercentAverageDialog(this, ChosenPlayer(), referencePairs_);
}

void TfrmStatistics::btnListPlayedClick() {
    if (fnShowLogStatistics(ChosenGameName(), ChosenPlayer(), this)) accept();
}

void TfrmStatistics::btnLogClick() {
    const bool started = fnShowLogStatistics(std::string(), std::string(), this);
    Shell().UpdateAllWindows();
    if (started) accept();
}

bool TfrmStatistics::fnShowLogStatistics(const std::string& gameName, const std::string& playerName,
                                         QWidget* ownerForm) {
    std::vector<std::string> games;
    for (int i = 0; i < cboGames->count(); ++i)
        games.push_back(FromQ(cboGames->itemText(i)));
    return ShowLogViewer(this, players_, games, gameName, playerName, ownerForm);
}

void TfrmStatistics::btnPlayersClick() {
    ShowPlayersRanking(this, createdGame_, cboGames->currentIndex(), players_);
}

void TfrmStatistics::btnHiScoreClick() {
    ShowHiScoresForm(true, 0, std::string(), shownGame_);
}

void TfrmStatistics::mnuClearstatisticsClick() {
    ShowClearValuesForm(this);
    repaint();
    ShowGameStatistics();
}

void TfrmStatistics::btnPlayClick() {
    const int row = stgGames->Row();
    if (row < 1) return;
    const std::string name = TrimRightSpaces(FromQ(stgGames->Cells(0, row)));
    if (name.empty()) return;
    const int number = MainGame.GameNumberFromName(name);
    if (number < 0) return;
    const HiddenGameWindows hidden = HideChooserAndGameWon();
    HideKeepingModal();
    Shell().InvalidateTable();
    if (AskQuitGame()) {
        if (!EndGame())
            OpenGameByNumber(number, name, GetCfg(CfgPlayerName), true, StartWithNewDeal);
        CloseChooserAndGameWon(hidden);
        accept();
        return;
    }
    ShowChooserAndGameWonAgain(hidden);
    ShowKeepingModal();
}

namespace {

// The statistics are off: the player is told so and nothing opens.
bool RefusedWhileDisabled() {
    if (MainGame.StatisticsDisabled != 1) return false;
    ShowInfo(StatisticsDisabledText);
    return true;
}

} // namespace

void ShowStatisticsDialog(QWidget* parent) {
    if (RefusedWhileDisabled()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmStatistics dialog(parent);
    QApplication::restoreOverrideCursor();
    dialog.exec();
}

void ShowStatisticsDialogFor(QWidget* owner, int gameNumber, const std::string& player) {
    if (RefusedWhileDisabled()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmStatistics dialog(owner);
    if (gameNumber >= 0) {
        std::string name;
        MainGame.GameNameFromNumber(gameNumber, name);
        for (int i = 0; i < dialog.cboGames->count(); ++i)
            if (TrimRightSpaces(FromQ(dialog.cboGames->itemText(i))) == name) {
                dialog.cboGames->setCurrentIndex(i);
                break;
            }
    }
    const int playerIndex = dialog.cboPlayers->findText(ToQ(player), Qt::MatchExactly);
    if (playerIndex >= 0) dialog.cboPlayers->setCurrentIndex(playerIndex);
    QApplication::restoreOverrideCursor();
    dialog.exec();
}

bool ShowStatisticsLog(QWidget* parent) {
    if (RefusedWhileDisabled()) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmStatistics dialog(parent);
    // The dialog stays hidden; lying over the main window, it centres the log viewer there
    // instead of in the screen's corner.
    if (parent) dialog.setGeometry(parent->window()->geometry());
    QApplication::restoreOverrideCursor();
    return dialog.fnShowLogStatistics(std::string(), std::string(), &dialog);
}

} // namespace kel
