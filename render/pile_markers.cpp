#include "render/pile_markers.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "core/undo_redo.h"
#include "render/card_corners.h"
#include "render/card_images.h"
#include "render/card_painting.h"
#include "render/globals.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

constexpr int StockAreaDepthCap = 15;
constexpr int FoundationDepthCap = 2;
// The edge strips are read from this row (or column) backwards.
constexpr int EdgeLastLine = 15;

// The stock can be dealt again: more passes are left, or they are unlimited.
bool PassesLeft(bool negativeIsUnlimited) {
    const int passes = Rule(RuleDealsAllowed);
    return passes > MainGame.DealPass || (negativeIsUnlimited ? passes < 0 : passes == -1);
}

const char* BaseCodeMarker(int code) {
    switch (code) {
    case pile_start::Ace:
    case 58:
    case pile_start::AceHalfEachColour:
    case pile_start::AceEachSuitOnce:
        return "FoundationA";
    case pile_start::Two:
    case pile_start::TwoEachSuitOnce:
        return "Foundation2";
    case pile_start::King:
    case 64:
    case pile_start::KingEachSuitOnce:
        return "Foundation13";
    case 94:
        return BareTableMarker;
    default:
        break;
    }
    static const char* const ranks[] = {
        "Foundation3", "Foundation4", "Foundation5",  "Foundation6",  "Foundation7",
        "Foundation8", "Foundation9", "Foundation10", "Foundation11", "Foundation12"};
    if (code >= 3 && code <= 12) return ranks[code - 3];
    return nullptr;
}

std::string StockMarker() {
    const StockMarkerKind marker = CurrentSpecialGame().stockMarker;
    if (marker == StockMarkerKind::Special ||
        (marker == StockMarkerKind::SpecialUntilOneTimeUsed && MoveLogCountCode(UndoSide, 4) == 0))
        return SpecialStockMarker;
    if (Rule(RuleRedealKind) > 0 && PassesLeft(false)) return "StockUp";
    const bool cardsLeft = !StockPile().empty() || PileCellCount(WastePile()) > 1;
    if (cardsLeft) return PassesLeft(true) ? "StockUp" : "StockStop";
    return "StockStop";
}

std::string WasteMarker() {
    if (Rule(RuleStockPileIndex) == 1) return "StockVisible";
    if (Rule(RuleDealsAllowed) == 0) return "StockStop";
    if (Rule(RuleRedealKind) > 0 && Rule(RuleStockPileIndex) == 0)
        return PassesLeft(false) ? "StockUp" : "StockStop";
    return std::string();
}

std::string ReserveMarker(int i) {
    const int r = Rule(RuleReserveRule + i);
    const int first = Rule(RuleReserveRule);
    if (r == reserve_rule::TakesNothing) return "Position";
    if (first == reserve_rule::CourtCardCell) return JQKMarker;
    if (first == reserve_rule::KingsWhileFirstShort) return "Foundation13";
    switch (r) {
    case reserve_rule::JackCell:
        return "Foundation11";
    case reserve_rule::QueenCell:
    case reserve_rule::QueenOfFoundationSuit:
        return "Foundation12";
    case reserve_rule::KingCell:
        return "Foundation13";
    case reserve_rule::AceThenAlternateColours:
    case reserve_rule::AceMarkedCell:
        return "FoundationA";
    case reserve_rule::TwoMarkedCell:
        return "Foundation2";
    default:
        return "EmptyPosition";
    }
}

// Paints one of the pictures EmptyPileMarkerName names.
void PaintMarker(const std::string& name, int x, int y, QImage& canvas) {
    if (name.empty() || x <= HiddenPileCoordinate || y <= HiddenPileCoordinate) return;
    if (name == JQKMarker) {
        BlitMarkerBitmap(JQKPositionMarker, x, y, canvas);
        return;
    }
    if (name == BareTableMarker) {
        // The place shows the bare table that lies under it.
        MarkerBitmap = TableBackground.copy(x, y + TableScrollPosition(), CardWidth, CardHeight);
        BlitMarkerBitmap(MarkerBitmap, x, y, canvas);
        return;
    }
    if (name == SpecialStockMarker) {
        QImage picture;
        LoadMarkerPicture(picture, std::string("W") + CurrentCardSizeLetter() + "021");
        BlitMarkerBitmap(picture, x, y, canvas);
        return;
    }
    LoadPileMarkerBitmap(MarkerBitmap, name);
    BlitMarkerBitmap(MarkerBitmap, x, y, canvas);
}

// Draws rows (or columns) first..EdgeLastLine of an edge strip with its transparent
// pixels at (x, y) of the surface (window coordinates, moved down on the back buffer).
void DrawEdgeStrip(const QImage& strip, const QRect& part, int x, int y, QImage& surface) {
    if (strip.isNull() || surface.isNull() || part.isEmpty()) return;
    const QPoint at(x, y + ScrollShiftFor(surface));
    CopyImageRectKeyed(surface, at.x(), at.y(), strip, part);
    ShowWindowRect(surface, QRect(at, part.size()));
}

void DrawDepthEdges(QImage& surface, int homeX, int homeY, int d, int cap) {
    const int top = EdgeLastLine - d;
    DrawEdgeStrip(DepthBorder2, QRect(0, top, CardWidth + 11, d + 1), homeX - 13,
                  homeY + CardHeight - 1 - d, surface);
    DrawEdgeStrip(DepthBorder1, QRect(top, 0, d + 1, CardHeight + 13), homeX + CardWidth - 1 - d,
                  homeY - 13, surface);
    // What a higher stack left above and to the left goes.
    CopyBackgroundRect(surface, homeX - cap, homeY - cap, CardWidth + 1 + cap, cap - d + 1);
    CopyBackgroundRect(surface, homeX - cap, homeY - cap + 1, cap - d + 1, CardHeight + cap);
}

} // namespace

void CopyBackgroundRect(QImage& surface, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    const int shift = ScrollShiftFor(surface);
    CopyImageRect(surface, x, y + shift, TableBackground,
                  QRect(x, y + TableScrollPosition(), width, height));
    ShowWindowRect(surface, QRect(x, y + shift, width, height));
}

void RestoreCornersFromBackground(QImage& surface, int x, int y) {
    if (x <= HiddenPileCoordinate || y <= HiddenPileCoordinate) return;
    // A window rectangle: the corner copy finds it on the surfaces that hold the table.
    const QRect place(x, y, CardWidth, CardHeight);
    RestoreCardCorners(TableBackground, place, surface, MiniatureCardWidth, place);
}

std::string EmptyPileMarkerName(int markerKind, int pileIndex) {
    const int i = std::max(pileIndex, 0);
    switch (markerKind) {
    case 1:
        return StockMarker();
    case 2:
        return WasteMarker();
    case 3: {
        if (Rule(RuleFoundationSuitRule + i) == build_rule::QueenOnly)
            return BaseCodeMarker(pile_start::Queen);
        const char* marker = BaseCodeMarker(Rule(RuleFoundationBase + i));
        return marker ? marker : "Foundation";
    }
    case 5:
        return ReserveMarker(i);
    case 6: {
        const int code = Rule(RuleTableauEmptyRule + i);
        if (const char* marker = BaseCodeMarker(code)) return marker;
        return code == pile_start::None ? "Position" : "FirstTableauAll";
    }
    case 7:
        return "StockVisible";
    default:
        return std::string();
    }
}

void DrawEmptyPileMarker(int markerKind, int x, int y, QImage& canvas, int pileIndex) {
    PaintMarker(EmptyPileMarkerName(markerKind, pileIndex), x, y, canvas);
    RaiseTableBottom(y);
    RaiseTableRight(x);
}

bool DrawFoundationBaseMarker(int baseCode, int x, int y, QImage& canvas) {
    const char* marker = BaseCodeMarker(baseCode);
    if (!marker) return false;
    PaintMarker(marker, x, y, canvas);
    return true;
}

void DrawPileBases(QImage& canvas) {
    const int tableaus = TableauPilesInPlay();
    for (int i = 0; i < tableaus; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (TableauX[at] <= HiddenPileCoordinate) continue;
        DrawEmptyPileMarker(MarkerKindTableau, TableauX[at], TableauY[at] - MainGame.ScrollOffset,
                            canvas, i);
    }
    const int reserves = ReservePilesInPlay();
    for (int i = 0; i < reserves; ++i) {
        const int x = MainGame.GetReserveX(i);
        if (x <= HiddenPileCoordinate) continue;
        DrawEmptyPileMarker(MarkerKindReserve, x, MainGame.GetReserveY(i), canvas, i);
    }
}

int PileDepth(int cards, int cap) {
    int d = 0;
    if (cards == 2)
        d = 1;
    else if (cards > 2)
        d = cards / 7 + 1;
    return std::min(d, cap);
}

void ShiftPileForDepth(QImage& canvas, int group, int index, int lineLength, bool force,
                       bool alsoBackBuffer) {
    int homeX = 0;
    int homeY = 0;
    int cap = 0;
    if (group == DepthGroupStockArea && index >= 0 && index < StockAreaLineCount) {
        homeX = MainGame.StockHomeX[static_cast<std::size_t>(index)];
        homeY = MainGame.StockHomeY[static_cast<std::size_t>(index)];
        cap = StockAreaDepthCap;
    } else if (group == DepthGroupFoundation && index >= 0 && index < FoundationLineCount) {
        homeX = MainGame.FoundationHomeX[static_cast<std::size_t>(index)];
        homeY = MainGame.FoundationHomeY[static_cast<std::size_t>(index)];
        cap = FoundationDepthCap;
    } else {
        return;
    }
    // A pile the layout does not show keeps its place off the table.
    if (homeX <= HiddenPileCoordinate || homeY <= HiddenPileCoordinate) return;

    const int d = PileDepth(std::max(lineLength, 0) / 3, cap);
    const int x = homeX - d;
    const int y = homeY - d;
    const bool stockArea = group == DepthGroupStockArea;
    const int storedX = stockArea ? MainGame.GetStockPileX(index) : MainGame.GetFoundationX(index);
    const int storedY = stockArea ? MainGame.GetStockPileY(index) : MainGame.GetFoundationY(index);
    if (!force && storedX == x && storedY == y) return;

    // The home y is a window y and the stored y a table y; the getters give the window y
    // back.
    if (stockArea) {
        MainGame.SetStockPileX(index, x);
        MainGame.SetStockPileY(index, MainGame.TableY(y));
    } else {
        MainGame.SetFoundationX(index, x);
        MainGame.SetFoundationY(index, MainGame.TableY(y));
    }
    DrawDepthEdges(canvas, homeX, homeY, d, cap);
    if (alsoBackBuffer && !IsBackBuffer(canvas))
        DrawDepthEdges(TableBackBuffer, homeX, homeY, d, cap);
}

// ---- the painter service ----

void TablePainter::DrawEmptyPileMarker(int kind, int x, int y, PaintCanvas canvas, int pileIndex) {
    kel::DrawEmptyPileMarker(kind, x, y, CanvasImage(canvas), pileIndex);
}

void TablePainter::ShiftPileForDepth(PaintCanvas canvas, int kind, int index, int lineLength) {
    kel::ShiftPileForDepth(CanvasImage(canvas), kind, index, lineLength, false, false);
}

} // namespace kel
