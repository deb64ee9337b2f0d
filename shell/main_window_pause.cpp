// The running game as a whole: the pause, which hides the table behind the pause screen
// (a green-to-black gradient, a still picture and a picture that swings above it) and stops
// the clock until a click or key ends it, and quitting a game without starting another.
#include "shell/main_window.h"

#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/image_files.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/shell_service.h"
#include "core/util1.h"
#include "render/card_images.h"
#include "render/globals.h"
#include "render/table_surfaces.h"
#include "rules/game_flow.h"
#include "rules/tutor.h"
#include "shell/demo_window.h"
#include "shell/table_view.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace kel {

namespace {

// The table green: the top of the pause screen and the see-through colour of its pictures.
const QColor PauseGreen(0, 128, 0);
// The upper picture moves this many pixels a step, a step every this many milliseconds.
constexpr int SwingStep = 3;
constexpr int SwingStepMs = 80;
// The pictures keep these distances from the edges and from each other.
constexpr int PictureMinLeft = 5;
constexpr int PictureMinTop = 100;
constexpr int PictureGap = 15;
constexpr int PicturesExtraHeight = 45;

QImage PausePicture(const char* name) {
    QImage picture = LoadResourceBitmap(name);
    if (!picture.isNull()) MakeColourTransparent(picture, PauseGreen.rgb());
    return picture;
}

// The window rectangle rect of the back buffer copied onto the window and painted at once.
// Only the screen-sized part that the table's flip shows.
void ShowBackBufferRect(TableView& table, const QRect& wanted) {
    QImage& canvas = table.Canvas();
    if (canvas.isNull() || TableBackBuffer.isNull()) return;
    const QRect rect = wanted & QRect(0, 0, TableScreenWidth(), TableScreenHeight());
    if (rect.isEmpty()) return;
    CopyImageRect(canvas, rect.x(), rect.y(), TableBackBuffer,
                  rect.translated(0, TableScrollPosition()));
    table.repaint(rect);
}

// Copies rect of source (window coordinates; the back buffer and the background are
// shifted by the scroll position) onto the back buffer at (x, y).
void CopyToBackBuffer(const QImage& source, const QRect& rect, int x, int y) {
    const int scroll = TableScrollPosition();
    CopyImageRect(TableBackBuffer, x, y + scroll, source, rect.translated(0, scroll));
}

// The bare table and the back buffer as they were before the pause screen took their
// place: the parts the table's own repaint does not reach (beyond the screen's width)
// come back from here.
struct TableBeforePause {
    QImage Background;
    QImage BackBuffer;
};
TableBeforePause& SavedTable() {
    static TableBeforePause saved;
    return saved;
}

void DrawOnBackBuffer(const QImage& picture, int x, int y) {
    if (picture.isNull() || TableBackBuffer.isNull()) return;
    QPainter p(&TableBackBuffer);
    p.drawImage(x, y + TableScrollPosition(), picture);
}

} // namespace

void TfrmMain::PauseGame(bool pause) {
    if (!pause) {
        if (!paused_) return;
        paused_ = false;
        mnuPause->setChecked(false);
        UpdateAllWindows();
        RefreshClock();
        {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            TableBeforePause& saved = SavedTable();
            if (!saved.Background.isNull()) TableBackground = saved.Background;
            if (!saved.BackBuffer.isNull()) TableBackBuffer = saved.BackBuffer;
            saved = TableBeforePause{};
            RelayoutAndRedrawTable();
            // The paused time does not count: the clock starts again where it stopped.
            ResumeGameClock();
            SetMessageFilter(MessageFilter::Saved);
            // A demo the player had showing goes on; none is started behind his back, and
            // one still running is not started twice.
            if (frmDemo && frmDemo->isVisible() && MainGame.TutorState == TutorIdle)
                QTimer::singleShot(0, frmDemo, [] {
                    if (frmDemo) frmDemo->tbPlay->click();
                });
            QApplication::restoreOverrideCursor();
        }
        return;
    }
    if (paused_) return;
    paused_ = true;
    mnuPause->setChecked(true);
    UpdateAllWindows();
    RefreshClock();
    PauseGameClock();
    SetMessageFilter(MessageFilter::ResumeOnInputWhilePaused);

    // The pause screen covers the window from the table's left edge.
    if (scrBarTableSide) scrBarTableSide->setValue(0);
    // The pause screen hides the table: a gradient (plain green on few colours).
    const int width = imgSfondo->width();
    const int height = imgSfondo->height();
    const int scroll = TableScrollPosition();
    if (!TableBackground.isNull()) {
        SavedTable() = {TableBackground.copy(), TableBackBuffer.copy()};
        if (Shell().DisplayColorCount() > 256) {
            GradientFillVertical(TableBackground, QRect(0, scroll, width + 1, height + 1),
                                 PauseGreen, Qt::black);
        } else {
            QPainter p(&TableBackground);
            p.fillRect(TableBackground.rect(), PauseGreen);
        }
        BlitBackground(TableBackBuffer);
        ShowBackBufferRect(*imgSfondo, imgSfondo->rect());
    }

    const QImage upper = PausePicture("BMP_PAUSE_1");
    const QImage lower = PausePicture("BMP_PAUSE_2");
    const int w1 = upper.width(), h1 = upper.height();
    const int w2 = lower.width(), h2 = lower.height();
    const int x1 = std::max(PictureMinLeft, (width - w1) / 2);
    const int y1 = std::max(PictureMinTop, (height - h1 - PicturesExtraHeight - h2) / 2);
    DrawOnBackBuffer(upper, x1, y1);
    const int x2 = std::max(PictureMinLeft, (width - w2) / 2);
    const int y2 = y1 + h1 + PictureGap;
    DrawOnBackBuffer(lower, x2, y2);

    // The upper picture swings between x1 - d and x1 + d; only that area is repainted.
    const int d = x1 - x2 + 2;
    const QRect area(QPoint(x1 - d, y1), QPoint(x1 + w1 + d, y2 + h2));
    int p = x1;
    bool right = true;
    while (mnuPause->isChecked() && paused_ && !closed_) {
        QRect uncovered;
        const QRect old(p, y1, w1, h1);
        if (right) {
            uncovered = QRect(p, y1, SwingStep, h1);
            p += SwingStep;
            if (p > x1 + d) {
                p -= SwingStep;
                right = false;
            }
        } else {
            uncovered = QRect(p + w1 - SwingStep, y1, SwingStep, h1);
            p -= SwingStep;
            if (p < x1 - d) {
                p += SwingStep;
                right = true;
            }
        }
        CopyToBackBuffer(TableBackBuffer, old, p, y1);
        CopyToBackBuffer(TableBackground, uncovered, uncovered.x(), uncovered.y());
        ShowBackBufferRect(*imgSfondo, area);
        // The input filter ends the pause from in here.
        DelayProcessMessages(SwingStepMs);
    }
    UpdateAllWindows();
}

void TfrmMain::QuitGame() {
    // A game that ends won hands over to the game-won road.
    if (EndGame()) return;
    Shell().HideCribbagePanel();
    // The table is left empty: no card of the ended game comes back with a repaint.
    ClearTable(true, true);
    // Nor do the ended game's score and time stay in their panels.
    lblScore->setText(QString());
    lblTempo->setText(QStringLiteral("0:00:00"));
    // The commands that act on the ended game have nothing left to act on.
    SetUndoRedoEnabled(false);
    SetRestartEnabled(false);
    SetSaveEnabled(false);
    mnuOpenClick();
}

} // namespace kel
