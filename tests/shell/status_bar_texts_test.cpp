// The rule texts of the rule file in the status bar of the real main window, offscreen:
// each of them, suit pictures included, fits the rule panel of a window 800 pixels wide,
// so none is cut short; a text too long for a narrower window ends in "..." at the
// panel's edge.
#include "shell/main_window.h"
#include "shell/status_bar_panels.h"
#include "shell/status_hints.h"
#include "started_window.h"
#include "table_repaint_support.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTextStream>

#include <string>
#include <utility>
#include <vector>

namespace kel {
namespace {

using testing::LookingWaits;

// The rule texts of data/help/kelr.ini: key and text, without the display overrides
// (keys with "D" after the pile kind), which name a kind and a count.
std::vector<std::pair<std::string, QString>> RuleFileTexts() {
    std::vector<std::pair<std::string, QString>> texts;
    QFile file(QStringLiteral(KEL_TEST_SOURCE_DIR "/../../data/help/kelr.ini"));
    if (!file.open(QIODevice::ReadOnly)) return texts;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Latin1);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1Char('#')) || equals != 8) continue;
        const QString key = line.left(equals);
        if (key.at(5) == QLatin1Char('D')) continue;
        texts.emplace_back(key.toStdString(), line.mid(equals + 1));
    }
    return texts;
}

class StatusBarTextsTest : public testing::StartedWindowTest<LookingWaits> {
protected:
    // The status bar of a window of that width, laid out as the window lays it out.
    StatusBarPanels& BarOfAWindow(int width) {
        window->resize(width, 600);
        QApplication::processEvents();
        window->PlaceBottomPanel();
        return *window->sbStatusBar;
    }
};

TEST_F(StatusBarTextsTest, EveryRuleTextFitsTheStatusBarOfAnEightHundredPixelWindow) {
    const auto texts = RuleFileTexts();
    ASSERT_GT(texts.size(), 40u);
    StatusBarPanels& bar = BarOfAWindow(800);
    ASSERT_EQ(bar.width(), window->imgSfondo->width());
    // Drawn from 3 pixels into the panel's frame of one pixel.
    const int room = bar.PanelRect(StatusBarPanels::RulePanel).width() - 2 - 3;
    const QFontMetrics metrics(bar.font());
    for (const auto& [key, text] : texts)
        EXPECT_LE(StatusTextWidth(metrics, text), room) << key << ": " << text.toStdString();
}

TEST_F(StatusBarTextsTest, ATextTooLongForThePanelEndsInAnEllipsisAtItsEdge) {
    StatusBarPanels& bar = BarOfAWindow(640);
    const QRect panel = bar.PanelRect(StatusBarPanels::RulePanel).adjusted(1, 1, -1, -1);
    const QString text =
        QStringLiteral("Build down by [h] and [s] ") + QString(200, QLatin1Char('x'));
    QImage drawn(bar.width() + 400, bar.height(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    painter.setFont(bar.font());
    painter.setPen(Qt::black);
    DrawStatusText(painter, text, panel, panel.top());
    painter.end();
    // Unclipped, the ink still stops at the panel's right edge, and reaches close to it.
    bool nearTheEdge = false;
    bool beyond = false;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = panel.right() - 12; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == qRgb(255, 255, 255)) continue;
            (x > panel.right() ? beyond : nearTheEdge) = true;
        }
    EXPECT_TRUE(nearTheEdge);
    EXPECT_FALSE(beyond);
}

} // namespace
} // namespace kel
