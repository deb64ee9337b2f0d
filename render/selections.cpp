#include "render/selections.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>
#include <array>
#include <vector>

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/preferences.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "render/card_corners.h"
#include "render/card_painting.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

constexpr int NotShown = -10000;
// The width whose corner groups the mark sample leaves one pixel big: the small cards.
constexpr int SampleOnepixelCornerWidth = 59;
constexpr QRgb MarkTransparent = 0xffffffff; // white

constexpr std::array<QRgb, 15> MarkColours = {
    qRgb(0, 0, 0),       qRgb(0, 0, 255),   qRgb(0, 255, 255),   qRgb(0, 255, 0),
    qRgb(255, 185, 220), qRgb(255, 70, 70), qRgb(255, 255, 128), qRgb(0, 0, 160),
    qRgb(0, 128, 128),   qRgb(0, 128, 64),  qRgb(255, 128, 255), qRgb(128, 0, 64),
    qRgb(128, 128, 0),   qRgb(128, 0, 0),   qRgb(192, 192, 192),
};

// Inverts a rectangle of the picture (clipped to it); the alpha byte stays as it is.
void InvertRect(QImage& image, QRect rect) {
    if (image.isNull()) return;
    rect = rect.intersected(image.rect());
    if (rect.isEmpty()) return;
    MakeCornerWritable(image);
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x)
            row[x] ^= 0x00ffffffu;
    }
}

// The window or the back buffer: a mark inverts there, moved down by the scroll on the
// back buffer.
void InvertOn(QImage& canvas, bool onScreen, const QRect& rect) {
    if (onScreen) {
        InvertRect(canvas, rect);
        ShowWindowRect(canvas, rect);
    } else {
        InvertRect(TableBackBuffer, rect.translated(0, TableScrollPosition()));
    }
}

QRect CardRectFrom(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

// The selected cards of the first foundation line, in the order of selection.
std::vector<CardId> SelectedCards() {
    std::vector<CardId> cards;
    const std::string& line = FoundationPile(0);
    for (int i = 0; i < PileCellCount(line); ++i) {
        const CardId id = PileCellCard(line, i);
        if (id > 0) cards.push_back(id);
    }
    return cards;
}

QRect SelectedCardRect(CardId id) {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // A card that cannot be found is marked wherever the search leaves the rectangle.
    FindCardPosition(id, left, top, right, bottom);
    return CardRectFrom(left, top, right, bottom);
}

} // namespace

QRgb FoundationMarkColour(int index, QRgb defaultColour) {
    if (index < 0 || index >= static_cast<int>(MarkColours.size())) return defaultColour;
    return MarkColours[static_cast<std::size_t>(index)];
}

void DrawFoundationMarkSample(int x, int y, int width, int height, QImage& canvas, int markKind,
                              int colourIndex, bool fullSize) {
    if (markKind <= 0 || markKind >= MarkKindCount || canvas.isNull()) return;
    y += ScrollShiftFor(canvas);
    if (!fullSize) {
        ++x;
        ++y;
        --width;
        --height;
    }
    if (width <= 0 || height <= 0) return;
    const QRgb colour = FoundationMarkColour(colourIndex, qRgb(0, 0, 0));

    if (markKind == 1) {
        // Lines running down to the right on every second pixel: a chequer of dots.
        const int w = width - 1;
        const int h = height - 1;
        if (w <= 0 || h <= 0) return;
        QImage dots(w, h, QImage::Format_RGB32);
        dots.fill(MarkTransparent);
        for (int py = 0; py < h; ++py) {
            auto* row = reinterpret_cast<QRgb*>(dots.scanLine(py));
            for (int px = py % 2; px < w; px += 2)
                row[px] = colour | 0xff000000u;
        }
        if (!fullSize)
            PaintCardCorners(MarkTransparent, dots, QRect(0, 0, CardWidth, CardHeight),
                             SampleOnepixelCornerWidth);
        MakeCornerWritable(canvas);
        for (int py = 0; py < h; ++py) {
            const auto* row = reinterpret_cast<const QRgb*>(dots.constScanLine(py));
            for (int px = 0; px < w; ++px)
                if ((row[px] | 0xff000000u) != MarkTransparent && canvas.valid(x + px, y + py))
                    canvas.setPixel(x + px, y + py, row[px]);
        }
        return;
    }

    static constexpr std::array<Qt::BrushStyle, MarkKindCount> styles = {
        Qt::NoBrush,      Qt::NoBrush,      Qt::SolidPattern,
        Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
    };
    QPainter painter(&canvas);
    painter.setPen(Qt::NoPen);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.fillRect(QRect(x, y, width, height),
                     QBrush(QColor(colour), styles[static_cast<std::size_t>(markKind)]));
}

bool IsFoundationComplete(int index) {
    if (index < 0 || index >= static_cast<int>(PileLists.FoundationPiles.size())) return false;
    int complete = Rule(RuleFoundationCompleteCount + index);
    // -1 defers to the game's cards per foundation; a game that sets no count of its own
    // (0) means the same, since an empty foundation is never complete.
    if (complete <= 0) complete = Rule(RuleFoundationMax);
    const int cards = PileCellCount(FoundationPile(index));
    return cards > 0 && cards == complete;
}

void DrawFoundationHighlights(int foundation) {
    const int mark = ReadPreferenceInt(prefsection::Preference, pref::HighLightsFoundationsMark, 0);
    const int colour =
        ReadPreferenceInt(prefsection::Preference, pref::HighLightsFoundationsColor, 0);
    if (mark <= 0) return;
    const int count = FoundationPilesInPlay();
    const int first = foundation == -1 ? 0 : foundation;
    const int last = foundation == -1 ? count - 1 : foundation;
    QImage& window = CanvasImage(PaintCanvas::Window);
    for (int i = std::max(first, 0); i <= last && i < 16; ++i) {
        if (!IsFoundationComplete(i)) continue;
        const std::string name = PileName(FoundationPrefix, i + 1);
        const int x = CardLeftInPile(name, i, 0, false);
        const int y = CardTopInPile(name, i, 0, false);
        if (x <= NotShown || y <= NotShown) continue;
        DrawFoundationMarkSample(x, y, CardWidth, CardHeight, TableBackBuffer, mark, colour, false);
        DrawFoundationMarkSample(x, y, CardWidth, CardHeight, window, mark, colour, false);
        ShowWindowRect(window, QRect(x, y, CardWidth, CardHeight));
    }
}

void InvertCardSelection(QImage& canvas, bool onScreen, int left, int top, int right, int bottom) {
    const QRect rect = CardRectFrom(left, top, right, bottom);
    InvertOn(canvas, onScreen, rect);
    // The corners show the bare table again, not their inverse.
    CopyTopCorners(TableBackground, rect, TableBackBuffer, MiniatureCardWidth, rect);
    CopyBottomCorners(TableBackground, rect, TableBackBuffer, MiniatureCardWidth, rect);
    CopyTopCorners(TableBackground, rect, canvas, MiniatureCardWidth, rect);
    CopyBottomCorners(TableBackground, rect, canvas, MiniatureCardWidth, rect);
}

void InvertCardRectWithCorners(QImage& canvas, bool onScreen, int left, int top, int right,
                               int bottom) {
    const QRect rect = CardRectFrom(left, top, right, bottom);
    CornerPixels topCorners{};
    CornerPixels bottomCorners{};
    SaveTopCorners(TableBackBuffer, rect, MiniatureCardWidth, topCorners);
    SaveBottomCorners(TableBackBuffer, rect, MiniatureCardWidth, bottomCorners);
    InvertOn(canvas, onScreen, rect);
    PutTopCorners(canvas, rect, MiniatureCardWidth, topCorners);
    PutBottomCorners(canvas, rect, MiniatureCardWidth, bottomCorners);
}

bool GameInvertsSelection() {
    return CurrentSpecialGame().selectionMark == SelectionMark::Inverted ||
           Rule(RuleSelectionTotal) != 0;
}

void RedrawSelectedCards(QImage& canvas, bool onScreen) {
    if (GameInvertsSelection()) {
        const std::vector<CardId> cards = SelectedCards();
        for (CardId id : cards) {
            const QRect rect = SelectedCardRect(id);
            DrawCardFace(id, rect.left(), rect.top(), PileKindTableau, -1, canvas, false);
        }
        for (CardId id : cards) {
            const QRect rect = SelectedCardRect(id);
            InvertCardSelection(canvas, onScreen, rect.left(), rect.top(),
                                rect.left() + rect.width(), rect.top() + rect.height());
        }
    } else if (CurrentSpecialGame().selectionMark == SelectionMark::Marked) {
        MarkSelectedCards();
    }
}

void MarkSelectedCards() {
    const std::vector<CardId> cards = SelectedCards();
    const QRect picture(0, 0, CardWidth, CardHeight);
    QImage& window = CanvasImage(PaintCanvas::Window);
    // The first selected card is painted last, on top where they overlap.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        const int face = DeckLocalCard(*it);
        if (face < 0 || face >= CardBitmapCount) continue;
        const QImage& bitmap = CardBitmaps[static_cast<std::size_t>(face)];
        if (bitmap.isNull()) continue;
        const QRect place = SelectedCardRect(*it);
        const QRect cardPlace(place.left(), place.top(), CardWidth, CardHeight);
        DragImage = bitmap.copy(picture).convertToFormat(QImage::Format_RGB32);
        InvertRect(DragImage, picture);
        CopyTopCorners(TableBackBuffer, cardPlace, DragImage, MiniatureCardWidth, picture);
        CopyBottomCorners(TableBackground, cardPlace, DragImage, MiniatureCardWidth, picture);
        BlitMarkerBitmap(DragImage, place.left(), place.top(), window);
        BlitMarkerBitmap(DragImage, place.left(), place.top(), TableBackBuffer);
    }
}

void UnmarkSelectedCards() {
    if (CurrentSpecialGame().selectionMark == SelectionMark::None && Rule(RuleSelectionTotal) == 0)
        return;
    QImage& window = CanvasImage(PaintCanvas::Window);
    for (CardId id : SelectedCards()) {
        const QRect place = SelectedCardRect(id);
        DrawCardFace(id, place.left(), place.top(), PileKindTableau, -1, TableBackBuffer, false);
        DrawCardFace(id, place.left(), place.top(), PileKindTableau, -1, window, false);
    }
    FoundationPile(0).clear();
}

// ---- the painter service ----

void TablePainter::RedrawSelectedCards(PaintCanvas canvas, bool onWindow) {
    kel::RedrawSelectedCards(CanvasImage(canvas), onWindow);
}

void TablePainter::InvertCardSelection(PaintCanvas canvas, bool onWindow, int left, int top,
                                       int right, int bottom) {
    kel::InvertCardSelection(CanvasImage(canvas), onWindow, left, top, right, bottom);
}

void TablePainter::InvertCardRectWithCorners(int left, int top, int right, int bottom) {
    // The point-and-click mark lies on the window and on the back buffer alike, so that a
    // repaint from the back buffer keeps it and inverting again removes it from both.
    QImage& window = CanvasImage(PaintCanvas::Window);
    kel::InvertCardRectWithCorners(window, true, left, top, right, bottom);
    kel::InvertCardRectWithCorners(TableBackBuffer, false, left, top, right, bottom);
}

void TablePainter::MarkSelectedCards() {
    kel::MarkSelectedCards();
}

void TablePainter::UnmarkSelectedCards() {
    kel::UnmarkSelectedCards();
}

void TablePainter::DrawFoundationHighlights(int index) {
    kel::DrawFoundationHighlights(index);
}

} // namespace kel
