#include "render/game_overlays.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdint>

#include "core/addition_games.h"
#include "core/card_positions.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/image_files.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/qt_text.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "render/addition_captions.h"
#include "render/card_images.h"
#include "render/globals.h"
#include "render/pile_markers.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "rules/move_card.h"
#include "rules/special_moves.h"
#include "rules/special_predicates.h"
#include "rules/stock_click.h"

namespace kel {

namespace {

constexpr int HintBoxWidth = 21;
constexpr int ValueBoxWidth = 24;
constexpr int CaptionBoxWidth = 39;
constexpr int PileNumberWidth = 18;
constexpr int CompletedWidth = 65;
constexpr int CountWidth = 54;
constexpr int SuitBoxWidth = 25;
constexpr int JokerBoxWidth = 59;
constexpr int SelectorWidth = 39;

QFont CaptionFont(bool bold = false) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

int TextWidth(const std::string& text, bool bold = false) {
    return QFontMetrics(CaptionFont(bold)).horizontalAdvance(Latin1(text));
}

int TextHeight() {
    return QFontMetrics(CaptionFont()).height();
}

// Paints on the canvas and on the back buffer, the back buffer's lines shifted down by
// the scroll position; the window is told which rectangle changed.
template <typename Paint> void OnBoth(PaintCanvas canvas, Paint paint) {
    for (QImage* surface : {&CanvasImage(canvas), &TableBackBuffer}) {
        if (surface->isNull()) continue;
        const int shift = ScrollShiftFor(*surface);
        QPainter painter(surface);
        const QRect changed = paint(painter, shift);
        painter.end();
        ShowWindowRect(*surface, changed);
        if (canvas == PaintCanvas::BackBuffer) break;
    }
}

// Text at (x, y) (its top), black in the captions' font on the white brush, so that it
// covers what was written there before.
void DrawText(PaintCanvas canvas, int x, int y, const std::string& text, bool bold = false) {
    OnBoth(canvas, [&](QPainter& painter, int shift) {
        painter.setFont(CaptionFont(bold));
        painter.setPen(Qt::black);
        const QFontMetrics metrics = painter.fontMetrics();
        const QRect rect(x, y + shift, metrics.horizontalAdvance(Latin1(text)), metrics.height());
        painter.fillRect(rect, Qt::white);
        painter.drawText(x, y + shift + metrics.ascent(), Latin1(text));
        return rect;
    });
}

void DrawPicture(PaintCanvas canvas, int x, int y, const QImage& picture) {
    if (picture.isNull()) return;
    OnBoth(canvas, [&](QPainter& painter, int shift) {
        painter.drawImage(x, y + shift, picture);
        return QRect(x, y + shift, picture.width(), picture.height());
    });
}

// A framed box with the text centred in it (window coordinates).
void Box(const std::string& text, int x, int y, int width) {
    DrawCaptionBox(text, x, y, width, OverlayTextHeight());
}

QImage SuitPicture(int suit) {
    static const char* const names[] = {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS",
                                        "SUIT_SPADES"};
    if (suit < 0 || suit > 3) return {};
    // The picture's background is the colour of its corner, shown through the box as
    // the status bar shows it.
    QImage picture = LoadResourceBitmap(names[suit]);
    if (!picture.isNull()) MakeColourTransparent(picture, picture.pixel(0, 0));
    return picture;
}

int FoundationX(int i) {
    return MainGame.FoundationHomeX[static_cast<std::size_t>(i)];
}

// The home copy is already a window y: the scroll offset is taken off once, by ScrollTable.
int FoundationWindowY(int i) {
    return MainGame.FoundationHomeY[static_cast<std::size_t>(i)];
}

} // namespace

void DrawPokerPanel(PaintCanvas canvas) {
    const QImage panel = LoadResourceBitmap("Panel_pk");
    if (panel.isNull()) {
        MainGame.PokerPanelX = -1;
        return;
    }
    const int x = MainGame.StockHomeX[1] - (panel.width() - CardWidth) / 2;
    const int y = (CardHeight - panel.height()) / 2 + TableauScrolledY(10);
    DrawPicture(canvas, x, y, panel);
    MainGame.PokerPanelX = static_cast<std::int16_t>(x);
    MainGame.PokerPanelY = static_cast<std::int16_t>(y);
    MainGame.PokerPanelBaseY = static_cast<std::int16_t>(MainGame.TableY(y));
    MainGame.PokerPanelWidth = static_cast<std::int16_t>(panel.width());
}

void DrawPokerPanelLines(PaintCanvas canvas, const std::string& name, const std::string& points,
                         const std::string& total, const std::string& caption) {
    const int x = MainGame.PokerPanelX + 7;
    const int right = MainGame.PokerPanelX + MainGame.PokerPanelWidth - 3;
    // Each line is written and the rest of its width wiped, so no older text stays.
    const auto line = [&](int dy, const std::string& first, bool firstBold,
                          const std::string& second) {
        const int y = MainGame.PokerPanelY + dy;
        int end = x;
        if (!first.empty()) {
            DrawText(canvas, end, y, first, firstBold);
            end += TextWidth(first, firstBold);
        }
        if (!second.empty()) {
            DrawText(canvas, end, y, second);
            end += TextWidth(second);
        }
        if (end < right)
            OnBoth(canvas, [&](QPainter& painter, int shift) {
                const QRect rect(end, y + shift, right - end, TextHeight() + 1);
                painter.fillRect(rect, Qt::white);
                return rect;
            });
    };
    if (!name.empty()) line(5, name, true, "");
    if (!points.empty()) line(21, points, false, "");
    line(41, caption, true, total);
}

void DrawFoundationHintBox(int i, int y, const std::string& text) {
    const int x = FoundationX(i) + CardWidth / 2 - 10;
    if (text.empty()) {
        EraseCaptionBox(x, y, HintBoxWidth, OverlayTextHeight());
        return;
    }
    Box(text, x, y, HintBoxWidth);
}

void DrawValueBox(int x, int y, int value) {
    Box(std::to_string(value), x, y, ValueBoxWidth);
}

void DrawCribbageTotals(const std::array<int, 4>& rows, const std::array<int, 4>& columns) {
    const int h = OverlayTextHeight();
    for (int r = 0; r < 4; ++r)
        DrawValueBox(TableauX[3] + CardWidth + 12,
                     TableauScrolledY(4 * r + 3) + (CardHeight - h) / 2,
                     rows[static_cast<std::size_t>(r)]);
    for (int c = 0; c < 4; ++c)
        DrawValueBox(TableauX[static_cast<std::size_t>(c)] + (CardWidth - ValueBoxWidth) / 2,
                     TableauScrolledY(12) + CardHeight + 12, columns[static_cast<std::size_t>(c)]);
}

void DrawCribbageCaptions(PaintCanvas /*canvas*/) {
    const int h = OverlayTextHeight();
    const auto caption = [h](const std::string& text, int pile) {
        Box(text, TableauX[static_cast<std::size_t>(pile)] - 50,
            TableauScrolledY(pile) + (CardHeight - h) / 2, CaptionBoxWidth);
    };
    caption("Crib", 0);
    caption("Hand", 4);
    caption("Starter", 10);
}

void DrawPileNumbers(int pileKind) {
    if (pileKind != PileKindTableau) return;
    const int count = TableauPilesInPlay();
    for (int p = 0; p < count; ++p) {
        Box(std::to_string(p + 1), TableauX[static_cast<std::size_t>(p)] - 1,
            TableauScrolledY(p) - PileNumberWidth, PileNumberWidth);
        Shell().UpdateAllWindows();
    }
    if (CurrentSpecialGame().numbersReserveAsPile)
        Box("13", MainGame.GetReserveX(0), MainGame.GetReserveY(0) - PileNumberWidth,
            PileNumberWidth);
}

void DrawCompletedOverlay() {
    const int count = TableauPilesInPlay();
    const int h = OverlayTextHeight();
    for (int p = 0; p < count; ++p) {
        const int x = TableauX[static_cast<std::size_t>(p)];
        const int y = TableauScrolledY(p) - 19;
        const int n = PileCellCount(TableauPile(p));
        if (n == 13) {
            DrawDottedFrame(x, y, x + CompletedWidth, y + h);
            DrawText(PaintCanvas::Window, x + 4, y + (h - TextHeight()) / 2, "Completed");
        } else {
            EraseCaptionBox(x + CountWidth, y, CompletedWidth - CountWidth, h);
            DrawDottedFrame(x, y, x + CountWidth, y + h);
            DrawText(PaintCanvas::Window, x + 4, y + (h - TextHeight()) / 2,
                     std::to_string(n) + " " + (n == 1 ? "card" : "cards"));
        }
    }
    Shell().UpdateAllWindows();
}

void DrawSuitOverlay(int foundationIndex) {
    const int count = FoundationPilesInPlay();
    const int h = OverlayTextHeight();
    for (int i = 0; i < count; ++i) {
        if (foundationIndex >= 0 && i != foundationIndex) continue;
        const int x = FoundationX(i) + (CardWidth - SuitBoxWidth) / 2;
        const int y = FoundationWindowY(i) - 25;
        const std::string& line = FoundationPile(i);
        if (line.empty()) {
            EraseCaptionBox(x, y, SuitBoxWidth, h);
            continue;
        }
        const CardId first = PileCellCard(line, 0);
        const std::string letter = RankLetter(PrevRankCircular(CardRank(first)));
        const QImage suit = SuitPicture(CardSuit(first));
        DrawDottedFrame(x, y, x + SuitBoxWidth, y + h);
        const int width = TextWidth(letter) + 2 + suit.width();
        const int left = x + (SuitBoxWidth - width) / 2;
        DrawText(PaintCanvas::Window, left, y + (h - TextHeight()) / 2, letter);
        DrawPicture(PaintCanvas::Window, left + TextWidth(letter) + 2, y + (h - suit.height()) / 2,
                    suit);
    }
}

namespace {

std::string JokerBoxText(int value) {
    const std::string letter = RankLetter(value);
    std::string text = letter;
    if (letter.size() == 2)
        text += "=";
    else if (letter == "Q")
        text += "= ";
    else
        text += " = ";
    text += Shell().MainWindowPixelsPerInch() == 96 ? "Joker" : "J";
    return text;
}

// The suit picture stands 48 pixels into the box, or further where the caption font
// draws the text wider than that, so that the picture never covers the text.
int JokerPictureLeft(const std::string& text) {
    return std::max(48, 2 + TextWidth(text) + 2);
}

int JokerBoxWidthForAnyValue() {
    int width = JokerBoxWidth;
    for (int v = 1; v <= 13; ++v)
        width = std::max(width, JokerPictureLeft(JokerBoxText(v)) + SuitPicture(0).width() + 2);
    return width;
}

} // namespace

JokerBoxLayout JokerBoxLayoutFor(int value) {
    const std::string text = JokerBoxText(value);
    return {TextWidth(text), JokerPictureLeft(text), JokerBoxWidthForAnyValue()};
}

void DrawJokerValueBox(int i, int y, int suit, int value) {
    const int width = JokerBoxWidthForAnyValue();
    const int x = FoundationX(i) + CardWidth / 2 - width / 2;
    const int h = OverlayTextHeight();
    if (value < 1 || value > 13) {
        EraseCaptionBox(x, y, width, h);
        return;
    }
    const std::string text = JokerBoxText(value);
    DrawDottedFrame(x, y, x + width, y + h);
    DrawText(PaintCanvas::Window, x + 2, y + (h - TextHeight()) / 2, text);
    DrawPicture(PaintCanvas::Window, x + JokerPictureLeft(text), y + 2, SuitPicture(suit));
    Shell().UpdateAllWindows();
}

void DrawSuitSelector(PaintCanvas canvas, int suit) {
    const int x =
        FoundationX(2) + (FoundationX(3) - FoundationX(2) - SelectorWidth + CardWidth) / 2;
    const int h = OverlayTextHeight();
    const int y = FoundationWindowY(0) - 7 - h;
    DrawDottedFrame(x, y, x + SelectorWidth, y + h);
    DrawText(canvas, x + 2, y + (h - TextHeight()) / 2, "Suit ");
    DrawPicture(canvas, x + 28, y + 2, SuitPicture(suit));
}

void DrawArrow(int x1, int y, int x2, int /*fourth*/) {
    OnBoth(PaintCanvas::Window, [&](QPainter& painter, int shift) {
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine));
        painter.drawLine(x1, y + shift, x2, y + shift);
        painter.drawLine(x2 - 2, y - 1 + shift, x2 - 12, y - 6 + shift);
        painter.drawLine(x2 - 2, y + shift, x2 - 12, y + 5 + shift);
        return QRect(x1 - 2, y - 8 + shift, x2 - x1 + 4, 16);
    });
}

void DrawPartialScore(const std::string& cards) {
    const std::string text =
        " Partial Score: " + std::to_string(PartialScoreValue(cards, 3)) + "    (max score = 9)";
    const int h = OverlayTextHeight();
    const int width = TextWidth(text) + 5;
    const int left = TableauX[0];
    const int right = TableauX[1] + CardWidth;
    const int x = left + (right - left - width) / 2;
    const int y = TableauScrolledY(0) - 15 - h;
    DrawDottedFrame(x, y, x + width, y + h);
    DrawText(PaintCanvas::Window, x, y + (h - TextHeight()) / 2, text);
    const int hintWidth = TextWidth("to transfer the cards.") + 10;
    const int hx = MainGame.StockHomeX[2];
    int hy = TableauScrolledY(0) + CardHeight + 15;
    for (const char* line : {" Click on the Waste", " to transfer the cards."}) {
        DrawDottedFrame(hx, hy, hx + hintWidth, hy + h);
        DrawText(PaintCanvas::Window, hx, hy + (h - TextHeight()) / 2, line);
        hy += h;
    }
}

void InstallGameOverlayMoveHooks() {
    MoveCardHooks moves = GetMoveCardHooks();
    moves.DrawCompletedOverlay = &DrawCompletedOverlay;
    moves.DrawSuitOverlay = &DrawSuitOverlay;
    SetMoveCardHooks(moves);
    StockClickHooks stock = GetStockClickHooks();
    stock.DrawPartialScore = &DrawPartialScore;
    SetStockClickHooks(stock);
}

void TablePainter::DrawPokerPanelText(PaintCanvas canvas, const std::string& name,
                                      const std::string& points, const std::string& total,
                                      const std::string& caption) {
    DrawPokerPanelLines(canvas, name, points, total, caption);
}

void TablePainter::DrawFoundationHint(int foundationIndex, int y, const std::string& text) {
    DrawFoundationHintBox(foundationIndex, y, text);
}

void TablePainter::DrawCribbageTotals(const std::array<int, 4>& rows,
                                      const std::array<int, 4>& columns) {
    kel::DrawCribbageTotals(rows, columns);
}

void TablePainter::DrawJokerValueBox(int foundationIndex, int y, int suit, int value) {
    kel::DrawJokerValueBox(foundationIndex, y, suit, value);
}

} // namespace kel
