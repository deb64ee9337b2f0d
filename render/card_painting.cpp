#include "render/card_painting.h"

#include <algorithm>
#include <cstdint>

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "render/card_corners.h"
#include "render/globals.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"

namespace kel {

namespace {

constexpr int NotShown = -10000;

QRect CardRectAt(int x, int y, int height) {
    return QRect(x, y, CardWidth, height);
}

QRect CardBitmapRect() {
    return QRect(0, 0, CardWidth, CardHeight);
}

// The bottom corners of the card picture from the bare table under its place.
void TakeBottomCorners(QImage& picture, const QRect& place, bool onDepthEdge) {
    if (onDepthEdge)
        CopyBottomCornersOnEdge(TableBackground, place, picture, MiniatureCardWidth,
                                CardBitmapRect());
    else
        CopyBottomCorners(TableBackground, place, picture, MiniatureCardWidth, CardBitmapRect());
}

// Copies the prepared picture to its place (moved down on the back buffer) and shows it.
void PutPicture(const QImage& picture, int x, int y, int height, QImage& canvas) {
    QRect place = CardRectAt(x, y, height);
    place.translate(0, ScrollShiftFor(canvas));
    CopyImageRect(canvas, place.left(), place.top(), picture, QRect(0, 0, CardWidth, height));
    ShowWindowRect(canvas, place);
}

// The tableau layout kind of pile index (a mixed tableau answers per pile).
int TableauKindOfPile(int pileIndex) {
    const int kind = Rule(RuleTableauLayoutKind);
    return kind == 11 ? TableauPileLayoutKind(pileIndex) : kind;
}

} // namespace

void RaiseTableBottom(int windowY) {
    const int bottom = static_cast<std::int16_t>(windowY + CardHeight + TableScrollPosition());
    if (bottom > MainGame.TableBottom) MainGame.TableBottom = static_cast<std::int16_t>(bottom);
}

void RaiseTableRight(int x) {
    if (x <= NotShown) return;
    const int right = static_cast<std::int16_t>(x + CardWidth);
    if (right > MainGame.TableRight) MainGame.TableRight = static_cast<std::int16_t>(right);
}

void DrawCardFace(int cardId, int x, int y, int pileKind, int pileIndex, QImage& canvas,
                  bool onDepthEdge) {
    const int i = DeckLocalCard(cardId);
    if (i < 0) {
        // The marker painter decides what an empty slot shows (kind 4: nothing).
        if (Rule(RuleSelectionTotal) != 0)
            Painter().DrawEmptyPileMarker(4, x, y, CanvasOf(canvas), pileIndex);
        RaiseTableBottom(y);
        RaiseTableRight(x);
        return;
    }
    if (i >= static_cast<int>(CardBitmaps.size())) return;
    QImage& face = CardBitmaps[static_cast<std::size_t>(i)];
    const QRect place = CardRectAt(x, y, CardHeight);
    // The stored face takes the table's pixels in its corners before every copy.
    const bool fannedTableau =
        pileKind == PileKindTableau &&
        (Rule(RuleTableauLayoutKind) == 2 || Rule(RuleTableauLayoutKind) == 6 ||
         Rule(RuleTableauLayoutKind) == 10 || Rule(RuleRowLayoutFlag) != 0);
    if (fannedTableau) {
        const int kind = TableauKindOfPile(pileIndex);
        if (kind == 2 || kind == 6)
            CopyCornersRightFromBuffer(canvas, place, face, MiniatureCardWidth, CardBitmapRect());
        else
            CopyCornersLeftFromBuffer(canvas, place, face, MiniatureCardWidth, CardBitmapRect());
    } else {
        CopyTopCorners(canvas, place, face, MiniatureCardWidth, CardBitmapRect());
        TakeBottomCorners(face, place, onDepthEdge);
    }
    PutPicture(face, x, y, CardHeight, canvas);
    RaiseTableBottom(y);
    RaiseTableRight(x);
}

void DrawCardBack(int x, int y, int height, QImage& canvas, bool onDepthEdge) {
    if (x <= NotShown || y <= NotShown) return;
    const QRect place = CardRectAt(x, y, height);
    CopyTopCorners(canvas, place, CardBackBitmap, MiniatureCardWidth, CardBitmapRect());
    TakeBottomCorners(CardBackBitmap, place, onDepthEdge);
    PutPicture(CardBackBitmap, x, y, height, canvas);
    RaiseTableBottom(y);
    RaiseTableRight(x);
}

void BlitMarkerBitmap(const QImage& bitmap, int x, int y, QImage& canvas) {
    if (x <= NotShown || y <= NotShown) return;
    PutPicture(bitmap, x, y, CardHeight, canvas);
}

void RestoreBackgroundCorners(QImage& canvas, int left, int top, int right, int bottom) {
    const QRect rect(left, top, right - left, bottom - top);
    RestoreCardCorners(TableBackground, rect, canvas, MiniatureCardWidth, rect);
}

void RestoreBackgroundCornersOnTable(int left, int top, int right, int bottom) {
    RestoreBackgroundCorners(CanvasImage(PaintCanvas::Window), left, top, right, bottom);
    RestoreBackgroundCorners(TableBackBuffer, left, top, right, bottom);
}

void RestoreTableauBaseCorners(int pileIndex) {
    if (pileIndex < 0 || pileIndex >= static_cast<int>(PileLists.TableauPiles.size())) return;
    const std::string name = PileName(TableauPrefix, pileIndex + 1);
    const int x = CardLeftInPile(name, pileIndex, 0, false);
    const int y = TableauY[static_cast<std::size_t>(pileIndex)] - MainGame.ScrollOffset;
    const QRect place = CardRectAt(x, y, CardHeight);
    const int cards = PileCellCount(TableauPile(pileIndex));
    QImage& window = CanvasImage(PaintCanvas::Window);
    if (cards == 1) {
        RestoreCardCorners(TableBackground, place, window, MiniatureCardWidth, place);
        RestoreCardCorners(TableBackground, place, TableBackBuffer, MiniatureCardWidth, place);
        return;
    }
    const int kind = TableauKindOfPile(pileIndex);
    if (kind == 2 || kind == 10) return;
    CopyTopCorners(TableBackground, place, window, MiniatureCardWidth, place);
    CopyTopCorners(TableBackground, place, TableBackBuffer, MiniatureCardWidth, place);
}

void CopyBackgroundToBackBuffer(int left, int top, int right, int bottom) {
    CopyImageRect(TableBackBuffer, left, top, TableBackground,
                  QRect(left, top, right - left, bottom - top));
}

} // namespace kel
