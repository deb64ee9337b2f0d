#include "render/addition_captions.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cstdint>
#include <string>

#include "core/addition_games.h"
#include "core/card_positions.h"
#include "core/cards.h"
#include "core/deal_number.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "render/globals.h"
#include "render/pile_markers.h"
#include "render/row_tableaus.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "rules/special_predicates.h"

namespace kel {

namespace {

constexpr int SumBoxWidth = 58;
constexpr int SumBoxHeight = 18;
constexpr int PlusBoxWidth = 14;
constexpr int ColumnBoxWidth = 28;
constexpr int ColumnBoxHeight = 18;
constexpr int GridColumns = 13;
constexpr int GridRows = 4;

QFont CaptionFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

int TextWidth(const QString& text) {
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter painter(&probe);
    painter.setFont(CaptionFont());
    return painter.fontMetrics().horizontalAdvance(text);
}

// The two surfaces every caption goes on.
template <typename Paint> void OnWindowAndBackBuffer(Paint paint) {
    paint(CanvasImage(PaintCanvas::Window));
    paint(TableBackBuffer);
}

} // namespace

void DrawDottedFrame(int x1, int y1, int x2, int y2) {
    OnWindowAndBackBuffer([&](QImage& surface) {
        if (surface.isNull()) return;
        const int shift = ScrollShiftFor(surface);
        QPainter painter(&surface);
        painter.fillRect(QRect(x1, y1 + shift, x2 - x1, y2 - y1), Qt::white);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(x1 + 1, y2 - 1 + shift, x2 - 1, y2 - 1 + shift);
        painter.drawLine(x2 - 1, y2 - 1 + shift, x2 - 1, y1 + shift);
        painter.end();
        ShowWindowRect(surface, QRect(x1, y1 + shift, x2 - x1, y2 - y1));
    });
}

namespace {

// The text centred in the box.
void DrawCaptionText(const std::string& text, int boxX, int boxY, int boxWidth, int boxHeight) {
    const QString caption = QString::fromLatin1(text.c_str());
    OnWindowAndBackBuffer([&](QImage& surface) {
        if (surface.isNull()) return;
        const int shift = ScrollShiftFor(surface);
        QPainter painter(&surface);
        painter.setFont(CaptionFont());
        painter.setPen(Qt::black);
        const QFontMetrics metrics = painter.fontMetrics();
        const int x = boxX + (boxWidth - metrics.horizontalAdvance(caption)) / 2;
        const int y = boxY + (boxHeight - metrics.height()) / 2 + shift;
        painter.drawText(x, y + metrics.ascent(), caption);
        painter.end();
        ShowWindowRect(surface, QRect(boxX, boxY + shift, boxWidth, boxHeight));
    });
}

} // namespace

void DrawCaptionBox(const std::string& text, int x, int y, int width, int height) {
    DrawDottedFrame(x, y, x + width, y + height);
    DrawCaptionText(text, x, y, width, height);
}

void EraseCaptionBox(int x, int y, int width, int height) {
    OnWindowAndBackBuffer(
        [&](QImage& surface) { CopyBackgroundRect(surface, x, y, width, height); });
}

void DrawTargetSumCaption() {
    const std::string text =
        "Select the 5 cards whose sum is: " + std::to_string(TargetDigitsTotal());
    const int width = TextWidth(QString::fromLatin1(text.c_str())) + 20;
    const int height = OverlayTextHeight();
    const int firstX = MainGame.GetFoundationX(0);
    const int y = MainGame.GetFoundationY(0) - 30;
    const int x = firstX + (MainGame.GetFoundationX(4) + CardWidth - firstX - width) / 2;
    DrawCaptionBox(text, x, y, width, height);
}

void DrawRowSumCaptions() {
    const int sums[GridRows] = {MainGame.SpecialState1, MainGame.SpecialState2, MainGame.TargetSum1,
                                MainGame.TargetSum2};
    for (int r = 0; r < GridRows; ++r) {
        const int x = TableauX[3] + CardWidth + 20;
        const int y = TableauScrolledY(4 * r) + (CardHeight - SumBoxHeight) / 2;
        DrawCaptionBox("Sum = " + std::to_string(sums[r]), x, y, SumBoxWidth, SumBoxHeight);
    }
    for (int p : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14})
        DrawPlusBox("+", p);
    for (int k = 0; k < 3; ++k) {
        const int below = TableauScrolledY(4 * k + 4);
        const int above = TableauScrolledY(4 * k);
        const int y = below - (below - above - CardHeight) / 2;
        DrawDottedFrame(TableauX[0], y, TableauX[3] + CardWidth, y + 2);
    }
}

void DrawPlusBox(const std::string& text, int pile) {
    if (pile < 0 || pile >= TableauLineCount) return;
    const int height = OverlayTextHeight();
    const int gap = (TableauX[1] - TableauX[0] - CardWidth - PlusBoxWidth) / 2;
    const int x = TableauX[static_cast<std::size_t>(pile)] + CardWidth + gap;
    const int y = TableauScrolledY(pile) + (CardHeight - height) / 2;
    DrawCaptionBox(text, x, y, PlusBoxWidth, height);
}

void DrawSumScoreOverlay() {
    for (int c = 0; c < GridColumns; ++c) {
        int sum = 0;
        for (int r = 0; r < GridRows; ++r) {
            const CardId card = PileCellCard(TableauPile(r), c);
            // An empty entry keeps the column from counting.
            sum += card > 0 ? CardRank(card) : 100;
        }
        const int x = FannedCardX(c, 0) + (CardWidth - ColumnBoxWidth) / 2;
        const int y = TableauScrolledY(3) + CardHeight + 20;
        if (sum == 30) {
            DrawCaptionBox("30", x, y, ColumnBoxWidth, ColumnBoxHeight);
        } else {
            EraseCaptionBox(x, y, ColumnBoxWidth, ColumnBoxHeight);
        }
    }
}

void TablePainter::DrawSumScoreOverlay() {
    kel::DrawSumScoreOverlay();
}

} // namespace kel
