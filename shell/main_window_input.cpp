// The table's input on the main window: the mouse, the keys Space and M, the wheel and
// the scroll bar routed to the engine's table input; the one-second timer (clock, the
// delayed pile-size hint, the timed special games, the end of a tutor hint); the pause;
// the pressed and released look of an empty stock; and the application's input filters,
// one event filter whose mode stands in for the message handler of the moment.
#include "shell/main_window.h"

#include "core/cfg_record.h"
#include "core/game_clock.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/card_images.h"
#include "render/card_painting.h"
#include "render/globals.h"
#include "render/table_scroll.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"
#include "rules/table_input.h"
#include "rules/timed_games.h"
#include "rules/tutor.h"
#include "shell/fast_search.h"
#include "shell/pointers.h"
#include "shell/table_view.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace kel {

namespace {

// The wheel moves the table's scroll bar this far per step.
constexpr int WheelScrollStep = 60;
// The pointer must rest this long before the pile-size hint shows.
constexpr std::uint32_t PileSizeHintDelayMs = 500;
// A tutor hint goes by itself on this tick.
constexpr int HintLifetimeTicks = 3;
// The rule parameters that say where the stock is drawn.

int EngineButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return MouseRight;
    case Qt::MiddleButton:
        return MouseMiddle;
    default:
        return MouseLeft;
    }
}

int CursorPreference() {
    bool ok = false;
    const int number = QString::fromLatin1(GetCfg(CfgCursorStyle)).toInt(&ok);
    return ok ? number : StandardPointerNumber;
}

void HidePanelNow(QWidget* panel) {
    if (!panel || !panel->isVisible()) return;
    panel->hide();
    if (QWidget* parent = panel->parentWidget()) parent->repaint(panel->geometry());
}

bool IsButtonPress(const QMouseEvent* e, bool middleCounts) {
    const Qt::MouseButton b = e->button();
    return b == Qt::LeftButton || b == Qt::RightButton || (middleCounts && b == Qt::MiddleButton);
}

// The event filter that plays the part of the application's message handler: in the
// mode the window has installed it swallows the presses and keys that mode counts.
class InputFilter final : public QObject {
public:
    explicit InputFilter(TfrmMain& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // The scroll bar passes a typed Space to the table, the hint panels hide under
        // the pointer: both only in the normal mode.
        if (window_.CurrentMessageFilter() == TfrmMain::MessageFilter::Saved) {
            if (watched == window_.scrBarMain && e->type() == QEvent::KeyPress) {
                const auto* key = static_cast<QKeyEvent*>(e);
                if (key->key() == Qt::Key_Space) {
                    window_.scrBarMainKeyPress(QLatin1Char(' '));
                    return true;
                }
            }
            if ((watched == window_.pnlPilesSize || watched == window_.pnlShowRedeals) &&
                e->type() == QEvent::MouseMove)
                window_.pnlPilesSizeMouseMove();
            return false;
        }
        switch (window_.CurrentMessageFilter()) {
        case TfrmMain::MessageFilter::BlockInputDuringAnimation:
            if (Counts(e, false, true)) {
                window_.StopWinAnimation();
                return true;
            }
            return SwallowShortcut(e);
        case TfrmMain::MessageFilter::SwallowInputMessages:
            return Counts(e, true, true) || SwallowShortcut(e);
        case TfrmMain::MessageFilter::ResumeOnInputWhilePaused:
            if (Counts(e, false, false)) {
                window_.PauseGame(false);
                return true;
            }
            return SwallowShortcut(e);
        case TfrmMain::MessageFilter::Saved:
            break;
        }
        return false;
    }

private:
    // Whether the event is one the filter counts. releases: button releases and double
    // clicks count too (the middle double click never does); altKeys: keys with Alt held
    // (the system keys) count.
    static bool Counts(QEvent* e, bool releases, bool altKeys) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            return IsButtonPress(static_cast<QMouseEvent*>(e), true);
        case QEvent::MouseButtonRelease:
            return releases && IsButtonPress(static_cast<QMouseEvent*>(e), true);
        case QEvent::MouseButtonDblClick:
            return releases && IsButtonPress(static_cast<QMouseEvent*>(e), false);
        case QEvent::NonClientAreaMouseButtonPress:
            return static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
            return releases && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        case QEvent::KeyPress:
            return altKeys || !(static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier);
        default:
            return false;
        }
    }

    // A key reaches the menu shortcuts before the windows see it: while a filter is on,
    // the shortcut is claimed here so that the key press itself comes to the filter.
    static bool SwallowShortcut(QEvent* e) {
        if (e->type() != QEvent::ShortcutOverride) return false;
        e->accept();
        return true;
    }

    TfrmMain& window_;
};

// Draws a stock marker on the window at the empty stock's place; true when it did.
void DrawEmptyStockMarker(const std::string& marker) {
    int pile = -1;
    if (Rule(RuleStockPileIndex) == 1 && StockPile().empty())
        pile = 0;
    else if (Rule(RuleStockImageMode) == 1 && WastePile().empty())
        pile = 1;
    if (pile < 0) return;
    QImage& window = CanvasImage(PaintCanvas::Window);
    if (window.isNull()) return;
    LoadPileMarkerBitmap(MarkerBitmap, marker);
    const int x = MainGame.GetStockPileX(pile);
    const int y = MainGame.GetStockPileY(pile);
    BlitMarkerBitmap(MarkerBitmap, x, y, window);
    ShowWindowRect(window, QRect(x, y, MarkerBitmap.width(), MarkerBitmap.height()));
}

} // namespace

void TfrmMain::ConnectTableInput() {
    if (inputFilterObject_) return;
    auto* filter = new InputFilter(*this);
    inputFilterObject_ = filter;
    qApp->installEventFilter(filter);

    if (imgSfondo) {
        connect(imgSfondo, &TableView::MouseDown, this,
                [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y) {
                    imgSfondoMouseDown(button, modifiers, x, y);
                });
        connect(imgSfondo, &TableView::MouseMove, this,
                [this](Qt::KeyboardModifiers, int x, int y) { imgSfondoMouseMove(x, y); });
        connect(imgSfondo, &TableView::MouseUp, this,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                    imgSfondoMouseUp(x, y);
                });
        connect(imgSfondo, &TableView::DoubleClick, this, [this] { imgSfondoDblClick(); });
    }
    connect(this, &TfrmMain::FormKeyPressed, this, [this](const QString& text) {
        for (const QChar key : text)
            FormKeyPress(key);
    });
    connect(this, &TfrmMain::FormMouseWheel, this, [this](int steps) {
        bool handled = false;
        for (int i = 0; i < std::abs(steps); ++i) {
            if (steps > 0)
                FormMouseWheelDown(handled);
            else
                FormMouseWheelUp(handled);
        }
    });
    if (scrBarMain) {
        connect(scrBarMain, &QScrollBar::valueChanged, this, [this] { scrBarMainChange(); });
        scrBarMain->installEventFilter(filter);
    }
    if (scrBarTableSide) {
        connect(scrBarTableSide, &QScrollBar::valueChanged, this,
                [this] { scrBarTableSideChange(); });
        scrBarTableSide->installEventFilter(filter);
    }
    for (QFrame* panel : {pnlPilesSize, pnlShowRedeals}) {
        if (!panel) continue;
        panel->setMouseTracking(true);
        panel->installEventFilter(filter);
    }
    if (Timer1) connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TfrmMain::imgSfondoMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x,
                                  int y) {
    HideFastSearchOnTableClick();
    if (MainGame.TutorState != 0) StopTutorDemo(true);
    TableMouseDown(EngineButton(button), (shift & Qt::ControlModifier) != 0, x, y);
}

void TfrmMain::imgSfondoMouseMove(int x, int y) {
    // While the tutor shows a hint or plays the demo, the mouse over the table neither
    // drags nor asks for the status line's hints.
    if (MainGame.TutorState != 0) return;
    TableMouseMove(x, y);
}

void TfrmMain::imgSfondoMouseUp(int x, int y) {
    const QCursor pointer = TablePointer(CursorPreference());
    if (imgSfondo)
        imgSfondo->setCursor(pointer);
    else
        setCursor(pointer);
    TableMouseUp(x, y);
}

void TfrmMain::imgSfondoDblClick() {
    TableDoubleClick(true, true);
}

void TfrmMain::FormKeyPress(QChar key) {
    if (MainGame.TutorState != 0) StopTutorDemo(true);
    if (pnlPilesSize && pnlPilesSize->isVisible()) {
        HidePanelNow(pnlPilesSize);
        HidePanelNow(pnlShowRedeals);
    }
    if (key == QLatin1Char(' ')) {
        SpaceKeyStockClick();
    } else if (key == QLatin1Char('m') || key == QLatin1Char('M')) {
        if (Rule(RuleTutorAllowed) == 1) mnuTutorSuggestMoveClick();
    }
}

void TfrmMain::scrBarMainKeyPress(QChar key) {
    if (key == QLatin1Char(' ')) FormKeyPress(key);
}

// The wheel scrolls the table up and down; a table that only is too wide scrolls sideways.
void TfrmMain::FormMouseWheelDown(bool& handled) {
    QScrollBar* bar = scrBarMain && scrBarMain->isVisible() ? scrBarMain : nullptr;
    if (!bar && scrBarTableSide && scrBarTableSide->isVisible()) bar = scrBarTableSide;
    if (!bar) return;
    bar->setValue(bar->value() + WheelScrollStep);
    handled = true;
}

void TfrmMain::FormMouseWheelUp(bool& handled) {
    QScrollBar* bar = scrBarMain && scrBarMain->isVisible() ? scrBarMain : nullptr;
    if (!bar && scrBarTableSide && scrBarTableSide->isVisible()) bar = scrBarTableSide;
    if (!bar) return;
    bar->setValue(bar->value() - WheelScrollStep);
    handled = true;
}

void TfrmMain::scrBarMainChange() {
    if (!scrBarMain) return;
    // The offset and every window y kept from it (the stock area's and the foundations'
    // home places) follow the bar together: a stock painted after scrolling lands where
    // the stock is, not where it was before.
    ScrollTable(false, true);
}

void TfrmMain::scrBarTableSideChange() {
    if (!scrBarTableSide || !imgSfondo) return;
    // A hint shown beside the pointer would stay behind at its old place.
    HidePanelNow(pnlPilesSize);
    HidePanelNow(pnlShowRedeals);
    imgSfondo->SetSideOffset(scrBarTableSide->value());
}

void TfrmMain::pnlPilesSizeMouseMove() {
    HidePanelNow(pnlPilesSize);
    HidePanelNow(pnlShowRedeals);
}

void TfrmMain::Timer1Timer() {
    if (GetStateFlag(ClockRunning) == 0) return;

    // The clock counts whole seconds from the start time, so a game across midnight or
    // longer than a day shows its true length.
    UpdateGameClock();
    if (lblTempo) lblTempo->setText(QString::fromLatin1(GameClockText()));

    const std::int32_t lastMove = GetStateCounter(LastMouseMoveTick);
    if (GetCfg(CfgShowPilesSize) == "Y" && lastMove != -1 &&
        !(pnlPilesSize && pnlPilesSize->isVisible())) {
        // The tick counter wraps: the distance is taken modulo 2^32.
        const std::uint32_t rested = Waits().TickCount() - static_cast<std::uint32_t>(lastMove);
        if (rested >= PileSizeHintDelayMs) {
            SetStateCounter(LastMouseMoveTick, -1);
            Shell().UpdateStatusHint(1, MainGame.HoverX, MainGame.HoverY);
        }
    }

    RunTimedSpecialSteps();

    if (MainGame.TutorState == 1 || MainGame.TutorState == 2) {
        ++MainGame.HintTicks;
        if (MainGame.HintTicks >= HintLifetimeTicks) {
            MainGame.HintTicks = 0;
            StopTutorDemo(false);
        }
    }
}

void TfrmMain::mnuPauseClick() {
    // The pause state, not the check mark: a click on the menu item has already turned
    // the mark over by the time this runs.
    PauseGame(!paused_);
}

void TfrmMain::SetMessageFilter(MessageFilter filter) {
    messageFilter_ = filter;
}

bool TfrmMain::StopWinAnimation() {
    if (GetStateFlag(WinAnimationPlaying) == 0) return false;
    SetStateFlag(WinAnimationPlaying, 0);
    return true;
}

void TfrmMain::DrawEmptyStockPressed() {
    DrawEmptyStockMarker("StockDown");
    MainGame.StockDealPending = 1;
}

void TfrmMain::DrawEmptyStockReleased() {
    DrawEmptyStockMarker("StockUp");
    BusyWait(50);
}

} // namespace kel
