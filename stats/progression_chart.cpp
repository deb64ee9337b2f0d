#include "stats/progression_chart.h"

#include "core/cfg_record.h"
#include "core/data_folder.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/qt_text.h"
#include "core/util1.h"
#include "core/wide_text.h"
#include "stats/progression.h"
#include "stats/stat_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace kel {

namespace {

constexpr int YearCodeBase = 33;
constexpr int MonthCodeBase = 50;
constexpr int WonCodeAbove = 100; // the code of "d"
constexpr int TwoDigitYearPivot = 90;
const QColor CompactLineColour(32, 159, 223);
const QColor ZoomLineColour(255, 204, 102);
constexpr double ChartMargin = 4;

// The year and month of the month characters; false when they are not a valid month.
bool DecodeMonth(const std::string& chars, int& year, int& month) {
    if (chars.size() < 2) return false;
    const int c3 = static_cast<unsigned char>(chars[0]);
    const int c4 = static_cast<unsigned char>(chars[1]);
    const int y = c3 - YearCodeBase;
    year = y > TwoDigitYearPivot ? 1900 + y : 2000 + y;
    month = c4 - MonthCodeBase;
    if (month > MonthCodeBase) month -= MonthCodeBase;
    return month >= 1 && month <= 12 && QDate(year, month, 1).isValid();
}

std::string MonthKeyOf(int year, int month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d", year, month);
    return text;
}

std::string LabelOfKey(const std::string& key) {
    if (key.size() != 6) return std::string();
    const QDate date(std::stoi(key.substr(0, 4)), std::stoi(key.substr(4, 2)), 1);
    if (!date.isValid()) return std::string();
    return FromQ(QLocale().monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
                 QString::asprintf("%02d", date.year() % 100));
}

bool InWindow(const std::string& key, const std::string& startKey, const std::string& endKey) {
    return startKey.empty() || (key >= startKey && key <= endKey);
}

// The whole records of the player's progression file. A missing file is first built from
// the log, as for the current player, and the current player is then put back.
std::vector<std::string> PlayerProgressRecords(const std::string& player) {
    const std::string name = ProgressFileName(player);
    if (name.empty()) return {};
    std::string path = ResolveDataFile(name);
    if (!QFile::exists(ToQ(path))) {
        const std::string former = GetCfg(CfgPlayerName);
        SetCfg(CfgPlayerName, player);
        EnsureStatFiles();
        SetCfg(CfgPlayerName, former);
        path = ResolveDataFile(name);
    }
    return ReadProgressRecords(path);
}

void CountRecord(const std::string& record, long long& won, long long& lost) {
    if (MonthCharsWon(record.substr(2, 2)))
        ++won;
    else
        ++lost;
}

} // namespace

std::string MonthLabel(const std::string& monthChars) {
    int year = 0;
    int month = 0;
    if (!DecodeMonth(monthChars, year, month)) return std::string();
    return LabelOfKey(MonthKeyOf(year, month));
}

std::string MonthKey(const std::string& monthChars) {
    int year = 0;
    int month = 0;
    if (!DecodeMonth(monthChars, year, month)) return std::string();
    return MonthKeyOf(year, month);
}

bool MonthCharsWon(const std::string& monthChars) {
    return monthChars.size() >= 2 && static_cast<unsigned char>(monthChars[1]) > WonCodeAbove;
}

std::string PercentText(long long won, long long lost) {
    if (won <= 0 || won + lost <= 0) return "000.0";
    char text[32];
    std::snprintf(text, sizeof text, "%05.1f", double(won) * 100.0 / double(won + lost));
    return text;
}

Progression ReadGameProgression(int limit, const std::string& gameName,
                                const std::string& playerName, const std::string& startKey,
                                const std::string& endKey) {
    Progression result;
    const std::vector<std::string> records = PlayerProgressRecords(playerName);
    const std::string gameCode =
        EncodeProgressGame(IntToStrZero(MainGame.GameNumberFromName(gameName), 4));
    if (gameCode.empty()) return result;
    std::vector<const std::string*> kept;
    for (const std::string& record : records) {
        if (record.compare(0, 2, gameCode) != 0) continue;
        if (!startKey.empty() && !InWindow(MonthKey(record.substr(2, 2)), startKey, endKey))
            continue;
        kept.push_back(&record);
    }
    const std::size_t n = kept.size();
    const std::size_t step = limit > 0 && n > std::size_t(limit) ? n / std::size_t(limit) : 1;
    long long won = 0;
    long long lost = 0;
    std::size_t sampling = step;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        CountRecord(*kept[i], won, lost);
        if (sampling == step) {
            sampling = 0;
            result.Labels.push_back(MonthLabel(kept[i]->substr(2, 2)));
            result.Percents.push_back(PercentText(won, lost));
        }
        ++sampling;
    }
    if (n > 0) {
        CountRecord(*kept[n - 1], won, lost);
        result.Labels.push_back(MonthLabel(kept[n - 1]->substr(2, 2)));
        result.Percents.push_back(PercentText(won, lost));
        result.FirstMonth = kept[0]->substr(2, 2);
        result.LastMonth = kept[n - 1]->substr(2, 2);
    }
    return result;
}

Progression ReadTotalProgression(int limit, const std::string& playerName,
                                 const std::string& startKey, const std::string& endKey) {
    Progression result;
    const std::vector<std::string> records = PlayerProgressRecords(playerName);
    const std::size_t count = records.size();
    const std::size_t step =
        limit > 0 && std::size_t(limit) < count ? count / std::size_t(limit) : 1;
    long long won = 0;
    long long lost = 0;
    std::size_t sampling = step;
    bool lastWasPoint = false;
    for (const std::string& record : records) {
        CountRecord(record, won, lost);
        lastWasPoint = false;
        if (sampling == step) {
            sampling = 0;
            lastWasPoint = true;
            const std::string month = record.substr(2, 2);
            if (result.FirstMonth.empty()) result.FirstMonth = month;
            result.LastMonth = month;
            if (InWindow(MonthKey(month), startKey, endKey)) {
                result.Labels.push_back(MonthLabel(month));
                result.Percents.push_back(PercentText(won, lost));
            }
        }
        ++sampling;
    }
    if (count > 0 && !lastWasPoint && !result.Percents.empty()) {
        const std::string month = records.back().substr(2, 2);
        if (InWindow(MonthKey(month), startKey, endKey)) {
            result.Labels.push_back(MonthLabel(month));
            result.Percents.push_back(PercentText(won, lost));
        }
        result.LastMonth = month;
    }
    return result;
}

ProgressionChartModel BuildProgressionChartModel(const Progression& progression) {
    ProgressionChartModel model;
    const std::size_t count = progression.Percents.size();
    std::string lastPlaced;
    bool anyPlaced = false;
    double largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double value = std::atof(progression.Percents[i].c_str());
        largest = std::max(largest, value);
        std::string label;
        if (i == 0 || i == count - 1 || i == count / 2) {
            const std::string& candidate = progression.Labels[i];
            if (!anyPlaced || candidate != lastPlaced) {
                label = candidate;
                lastPlaced = candidate;
                anyPlaced = true;
            }
        }
        model.Values.push_back(value);
        model.Labels.push_back(label);
    }
    if (count == 1) {
        // A line needs two points.
        model.Values.push_back(model.Values.front());
        model.Labels.emplace_back();
    }
    model.AxisFixed = largest == 0;
    model.AxisFormat = largest >= 10 ? "###" : "0.0";
    return model;
}

// ---- the chart ----

namespace {

bool WholeNumbers(const std::string& axisFormat) {
    return axisFormat == "###";
}

// The left axis's step: whole numbers for the whole-number format, tenths otherwise, so
// that no two labels read alike.
double SmallestStep(const std::string& axisFormat) {
    return WholeNumbers(axisFormat) ? 1.0 : 0.1;
}

} // namespace

ProgressionChart::ProgressionChart(QWidget* parent)
    : QWidget(parent), axisY_(EvenAxis(0, 100, 5)), lineColor_(CompactLineColour) {
    axisY_.Decimals = 1;
}

void ProgressionChart::SetLineColor(const QColor& color) {
    lineColor_ = color;
    update();
}

void ProgressionChart::SetModel(const ProgressionChartModel& model) {
    model_ = model;
    if (model.AxisFixed || model.Values.empty()) {
        axisY_ = EvenAxis(0, 100, 5);
    } else {
        const auto [lo, hi] = std::minmax_element(model.Values.begin(), model.Values.end());
        double minimum = *lo;
        double maximum = *hi;
        if (maximum - minimum < 1) {
            minimum -= 1;
            maximum += 1;
        }
        // Round ticks, never beyond the percentages' 0-100.
        axisY_ = RoundAxis(std::max(0.0, minimum), std::min(100.0, maximum),
                           SmallestStep(model.AxisFormat));
        axisY_.Minimum = std::max(axisY_.Minimum, 0.0);
        axisY_.Maximum = std::min(axisY_.Maximum, 100.0);
        std::erase_if(axisY_.Ticks, [](double tick) { return tick < 0 || tick > 100; });
    }
    axisY_.Decimals = WholeNumbers(model.AxisFormat) ? 0 : 1;
    ApplyBottomAxis();
}

void ProgressionChart::SetBottomAxisAutomatic(bool automatic) {
    bottomAutomatic_ = automatic;
    ApplyBottomAxis();
}

void ProgressionChart::SetBottomAxisRange(double minimum, double maximum) {
    // The minimum never passes the maximum on the way.
    if (minimum > bottomMin_) {
        bottomMax_ = maximum;
        bottomMin_ = minimum;
    } else {
        bottomMin_ = minimum;
        bottomMax_ = maximum;
    }
    ApplyBottomAxis();
}

void ProgressionChart::ApplyBottomAxis() {
    if (bottomAutomatic_) {
        shownFirst_ = 0;
        shownLast_ = model_.Values.size() > 1 ? double(model_.Values.size() - 1) : 1.0;
    } else {
        shownFirst_ = bottomMin_;
        shownLast_ = bottomMax_;
    }
    update();
}

void ProgressionChart::SetBottomAxisLinesVisible(bool visible) {
    bottomLines_ = visible;
    update();
}

void ProgressionChart::ZoomPercent(int percent) {
    if (percent <= 0) return;
    const double factor = double(percent) / 100.0;
    const auto zoomed = [factor](double& from, double& to) {
        const double middle = (from + to) / 2;
        const double half = (to - from) / 2 / factor;
        from = middle - half;
        to = middle + half;
    };
    zoomed(shownFirst_, shownLast_);
    double bottom = axisY_.Minimum;
    double top = axisY_.Maximum;
    zoomed(bottom, top);
    // Round ticks again, inside the new range.
    const ChartAxis round = RoundAxis(bottom, top, SmallestStep(model_.AxisFormat));
    axisY_.Minimum = bottom;
    axisY_.Maximum = top;
    axisY_.Ticks.clear();
    std::copy_if(round.Ticks.begin(), round.Ticks.end(), std::back_inserter(axisY_.Ticks),
                 [&](double tick) { return tick >= bottom && tick <= top; });
    update();
}

std::vector<std::pair<double, QString>> ProgressionChart::BottomLabels() const {
    std::vector<std::pair<double, QString>> labels;
    for (std::size_t i = 0; i < model_.Labels.size(); ++i) {
        if (model_.Labels[i].empty() || double(i) < shownFirst_ || double(i) > shownLast_) continue;
        labels.emplace_back(double(i), ToQ(model_.Labels[i]));
    }
    return labels;
}

void ProgressionChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PaintChartBackground(painter, rect());
    painter.setFont(ChartLabelFont(font()));
    const QFontMetricsF metrics(painter.font());
    const auto labels = BottomLabels();
    // Room on the right for a month's label centred on the last point.
    double widestLabel = 0;
    for (const auto& label : labels)
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(label.second));
    ChartPlot plot;
    plot.Area = QRectF(
        QPointF(ChartMargin + LeftAxisRoom(axisY_, metrics), ChartMargin + metrics.height() / 2),
        QPointF(width() - std::max(ChartMargin, widestLabel / 2 + 2),
                height() - ChartMargin - metrics.height() - 2));
    plot.Left = shownFirst_;
    plot.Right = shownLast_;
    plot.Bottom = axisY_.Minimum;
    plot.Top = axisY_.Maximum;
    if (plot.Area.width() < 2 || plot.Area.height() < 2) return;

    PaintValueAxis(painter, plot, axisY_, AxisSide::Left);
    if (bottomLines_) {
        std::vector<double> at;
        for (const auto& label : labels)
            at.push_back(label.first);
        PaintBottomLines(painter, plot, at, true);
    }
    painter.setPen(ChartTextColor());
    for (const auto& [point, text] : labels) {
        const double x = plot.X(point);
        const double textWidth = metrics.horizontalAdvance(text) + 2;
        painter.drawText(
            QRectF(x - textWidth / 2, plot.Area.bottom() + 2, textWidth, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, text);
    }

    if (model_.Values.size() < 2) return;
    QPolygonF line;
    for (std::size_t i = 0; i < model_.Values.size(); ++i)
        line << QPointF(plot.X(double(i)), plot.Y(model_.Values[i]));
    painter.setClipRect(plot.Area.adjusted(-1, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lineColor_, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(line);
}

void FillProgressionChart(bool compact, ProgressionChart& chart, bool allGames,
                          const std::string& gameName, const std::string& playerName,
                          std::string& firstKey, std::string& lastKey, const std::string& startKey,
                          const std::string& endKey) {
    firstKey.clear();
    lastKey.clear();
    const int limit = compact ? CompactProgressionLimit : FullProgressionLimit;
    const Progression progression =
        allGames ? ReadTotalProgression(limit, playerName, startKey, endKey)
                 : ReadGameProgression(limit, gameName, playerName, startKey, endKey);
    chart.SetModel(BuildProgressionChartModel(progression));
    firstKey = MonthKey(progression.FirstMonth);
    lastKey = MonthKey(progression.LastMonth);
}

std::vector<std::string> ProgressionMonths(const std::string& firstKey,
                                           const std::string& lastKey) {
    std::vector<std::string> months;
    if (firstKey.size() != 6 || lastKey.size() != 6 || firstKey > lastKey) return months;
    int year = std::stoi(firstKey.substr(0, 4));
    int month = std::stoi(firstKey.substr(4, 2));
    for (std::string key = MonthKeyOf(year, month); key <= lastKey; key = MonthKeyOf(year, month)) {
        months.push_back(key);
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return months;
}

// ---- the zoom window ----

TfrmStatisProgression::TfrmStatisProgression(QWidget* owner) : C_TAdvancedForm(owner) {
    setWindowTitle("Progression % Won - Zoom");
    setSizeGripEnabled(true);
    resize(640, 420);

    GraphProgressionGame = new ProgressionChart(this);
    GraphProgressionGame->setObjectName("GraphProgressionGame");
    GraphProgressionGame->SetLineColor(ZoomLineColour);
    GraphProgressionGame->SetBottomAxisRange(0, ZoomVisiblePoints);
    GraphProgressionGame->SetBottomAxisLinesVisible(false);

    auto* date = new QGroupBox("Date  ", this);
    lblStart = new QLabel("Start:", date);
    cboStart = new QComboBox(date);
    cboStart->setObjectName("cboStart");
    lblEnd = new QLabel("End:", date);
    cboEnd = new QComboBox(date);
    cboEnd->setObjectName("cboEnd");
    chkAllValues = new QCheckBox("All Values", date);
    chkAllValues->setObjectName("chkAllValues");
    chkAllValues->setChecked(true);
    auto* dateLayout = new QGridLayout(date);
    dateLayout->addWidget(lblStart, 0, 0);
    dateLayout->addWidget(cboStart, 0, 1);
    dateLayout->addWidget(lblEnd, 1, 0);
    dateLayout->addWidget(cboEnd, 1, 1);
    dateLayout->addWidget(chkAllValues, 2, 0, 1, 2);

    auto* scroll = new QGroupBox("Scroll ", this);
    chkFitToScreen = new QCheckBox("Fit to Screen", scroll);
    chkFitToScreen->setObjectName("chkFitToScreen");
    chkFitToScreen->setChecked(true);
    sbScrollbar = new QScrollBar(Qt::Horizontal, scroll);
    sbScrollbar->setObjectName("sbScrollbar");
    sbScrollbar->setRange(0, ZoomScrollMax);
    auto* scrollLayout = new QVBoxLayout(scroll);
    scrollLayout->addWidget(new QLabel("Horiz. Scroll", scroll));
    scrollLayout->addWidget(chkFitToScreen);
    scrollLayout->addWidget(sbScrollbar);

    auto* zoom = new QGroupBox("Zoom ", this);
    auto* btnZoomMin = new QPushButton("-", zoom);
    btnZoomMin->setObjectName("btnZoomMin");
    auto* btnZoomPlus = new QPushButton("+", zoom);
    btnZoomPlus->setObjectName("btnZoomPlus");
    auto* zoomLayout = new QHBoxLayout(zoom);
    zoomLayout->addWidget(btnZoomMin);
    zoomLayout->addWidget(btnZoomPlus);

    auto* btnOK = new QPushButton("OK", this);
    btnOK->setObjectName("btnOK");
    btnOK->setDefault(true);

    auto* side = new QVBoxLayout;
    side->addWidget(date);
    side->addWidget(scroll);
    side->addWidget(zoom);
    side->addStretch();
    side->addWidget(btnOK);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(GraphProgressionGame, 1);
    layout->addLayout(side);

    connect(cboStart, &QComboBox::currentIndexChanged, this, [this] { cboStartChange(); });
    connect(cboEnd, &QComboBox::currentIndexChanged, this, [this] { cboStartChange(); });
    connect(chkAllValues, &QCheckBox::clicked, this, [this] { chkAllValuesClick(); });
    connect(chkFitToScreen, &QCheckBox::clicked, this, [this] { chkFitToScreenClick(); });
    connect(sbScrollbar, &QScrollBar::valueChanged, this, [this] { sbScrollbarChange(); });
    connect(btnZoomPlus, &QPushButton::clicked, this,
            [this] { GraphProgressionGame->ZoomPercent(102); });
    connect(btnZoomMin, &QPushButton::clicked, this,
            [this] { GraphProgressionGame->ZoomPercent(98); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmStatisProgression::Prepare(const std::string& gameName, const std::string& playerName,
                                    bool allGames) {
    gameName_ = gameName;
    playerName_ = playerName;
    allGames_ = allGames;
    FillProgressionChart(true, *GraphProgressionGame, allGames, gameName, playerName, firstKey_,
                         lastKey_);
}

void TfrmStatisProgression::showEvent(QShowEvent* event) {
    C_TAdvancedForm::showEvent(event);
    loading_ = true;
    FillProgressionMonths();
    chkAllValuesClick();
    chkFitToScreenClick();
    loading_ = false;
}

void TfrmStatisProgression::FillProgressionMonths() {
    const bool wasLoading = loading_;
    loading_ = true; // the lists' own change signals refill nothing meanwhile
    months_.clear();
    cboStart->clear();
    cboEnd->clear();
    cboStart->addItem("First");
    cboEnd->addItem("Last");
    months_ = ProgressionMonths(firstKey_, lastKey_);
    for (const std::string& key : months_) {
        const QString label = ToQ(LabelOfKey(key));
        cboStart->addItem(label);
        cboEnd->addItem(label);
    }
    cboStart->setCurrentIndex(0);
    cboEnd->setCurrentIndex(0);
    loading_ = wasLoading;
}

void TfrmStatisProgression::cboStartChange() {
    if (loading_) return;
    std::string startKey;
    std::string endKey;
    // Without any month the window stays open: the chart is empty in any case.
    if (!months_.empty()) {
        startKey = months_.front();
        endKey = months_.back();
        if (!chkAllValues->isChecked()) {
            const int start = cboStart->currentIndex();
            const int end = cboEnd->currentIndex();
            if (start > 0 && start <= int(months_.size()))
                startKey = months_[std::size_t(start - 1)];
            if (end > 0 && end <= int(months_.size())) endKey = months_[std::size_t(end - 1)];
        }
        if (startKey > endKey) {
            ShowInfo(StartAfterEndText);
            return;
        }
    }
    std::string firstKey;
    std::string lastKey;
    FillProgressionChart(chkFitToScreen->isChecked(), *GraphProgressionGame, allGames_, gameName_,
                         playerName_, firstKey, lastKey, startKey, endKey);
}

void TfrmStatisProgression::chkAllValuesClick() {
    const bool enabled = !chkAllValues->isChecked();
    lblStart->setEnabled(enabled);
    cboStart->setEnabled(enabled);
    lblEnd->setEnabled(enabled);
    cboEnd->setEnabled(enabled);
    cboStartChange();
}

void TfrmStatisProgression::chkFitToScreenClick() {
    const bool fit = chkFitToScreen->isChecked();
    sbScrollbar->setEnabled(!fit);
    GraphProgressionGame->SetBottomAxisAutomatic(fit);
    cboStartChange();
}

void TfrmStatisProgression::sbScrollbarChange() {
    const int position = sbScrollbar->value();
    GraphProgressionGame->SetBottomAxisRange(position, position + ZoomVisiblePoints);
}

void ShowProgressionZoom(QWidget* owner, const std::string& gameName, const std::string& playerName,
                         bool allGames) {
    TfrmStatisProgression form(owner);
    form.Prepare(gameName, playerName, allGames);
    form.exec();
}

} // namespace kel
