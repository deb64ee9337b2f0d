#include "render/pile_painting.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/card_corners.h"
#include "render/card_painting.h"
#include "render/globals.h"
#include "render/pile_markers.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"

namespace kel {

namespace {

constexpr int MixedTableauKind = 11;
constexpr int SlotTableauKind = 12;
// Cards side by side in a row; an empty cell "000" of such a row is a gap.
constexpr int CardRowTableauKind = 9;
constexpr int SquaredTableauKind = 3;
// The game whose stock is painted again after every lift.
constexpr int StockRepaintGame = 3;

QImage& WindowCanvas() {
    return CanvasImage(PaintCanvas::Window);
}

// The surfaces a step paints on: the window and the back buffer while cards fly, else
// the canvas.
void OnSurfaces(bool both, QImage& canvas, const std::function<void(QImage&)>& paint) {
    if (both) {
        paint(WindowCanvas());
        paint(TableBackBuffer);
    } else {
        paint(canvas);
    }
}

int TableauKindOf(int i) {
    const int kind = Rule(RuleTableauLayoutKind);
    return kind == MixedTableauKind ? TableauPileLayoutKind(i) : kind;
}

bool FoundationHasDepth() {
    const int kind = Rule(RuleFoundationLayoutKind);
    return kind != 2 && kind != 7;
}

void StockAreaHome(int j, int& x, int& y) {
    x = MainGame.StockHomeX[static_cast<std::size_t>(j)];
    y = MainGame.StockHomeY[static_cast<std::size_t>(j)];
}

void FoundationHome(int i, int& x, int& y) {
    x = MainGame.FoundationHomeX[static_cast<std::size_t>(i)];
    y = MainGame.FoundationHomeY[static_cast<std::size_t>(i)];
}

// A card flies from the deal source to its place: its picture is shown at the source,
// leaves from 1/7 of a card down and right of it, and lands on the back buffer. Its
// pauses are the flight's: they join the frames of the screen with the flights before
// and after it, and no input or timer of the program is handled during them.
void FlyCardFromSource(CardId id, bool faceDown, int sourceX, int sourceY, int x, int y,
                       int pileKind, int pileIndex, bool eraseSource) {
    QImage& window = WindowCanvas();
    const int fromX = sourceX + CardWidth / 7;
    const int fromY = sourceY + CardHeight / 7;
    AnimationPauseShowingHeldAreas(2);
    if (faceDown) {
        if (eraseSource) RestoreCornersFromBackground(TableBackBuffer, sourceX, sourceY);
        DrawCardBack(fromX, fromY, CardHeight, window, true);
        AnimationPauseShowingHeldAreas(1);
        Painter().AnimateCardFlight(-1, fromX, fromY, x, y, 1, 1, 0, 1);
        DrawCardBack(x, y, CardHeight, TableBackBuffer, false);
        return;
    }
    DrawCardFace(id, sourceX, sourceY, PileKindStock, -1, window, true);
    if (eraseSource) RestoreCornersFromBackground(TableBackBuffer, sourceX, sourceY);
    AnimationPauseShowingHeldAreas(2);
    DrawCardBack(sourceX, sourceY, CardHeight, window, true);
    DrawCardFace(id, fromX, fromY, PileKindStock, -1, window, true);
    AnimationPauseShowingHeldAreas(1);
    Painter().AnimateCardFlight(id, fromX, fromY, x, y, 1, 1, 0, 1);
    DrawCardFace(id, x, y, pileKind, pileIndex, TableBackBuffer, false);
}

// Repaints a pile with the same painter the move code uses (the back buffer).
void RepaintPile(const std::string& name) {
    RedrawPileByName(name, 0, 0, TableBackBuffer, false);
}

bool RangesTouch(int a0, int a1, int b0, int b1) {
    return a0 <= b1 && b0 <= a1;
}

} // namespace

bool DealSourceErased(int sourceKind) {
    return sourceKind >= DealSourceReserve ||
           (sourceKind == DealSourceStock && StockPile().empty());
}

void DrawPileCard(std::string_view prefix, const std::string& line, int pileKind, int pileIndex,
                  int k, int sourceX, int sourceY, int pileX, int pileY, bool animate,
                  QImage& canvas, bool eraseSource, bool onDepthEdge) {
    const int n = PileCellCount(line);
    const CardId id = k >= 0 && k < n ? PileCellCard(line, k) : 0;
    const std::string name = PileName(prefix, pileIndex + 1);
    const bool tableau = prefix == TableauPrefix;

    if (id < 1) {
        // An empty slot of the slot grid shows the table, then the pile's top again.
        if (tableau && id == 0 && k < n && TableauKindOf(pileIndex) == SlotTableauKind) {
            const int x = CardLeftInPile(name, pileIndex, n - k, true);
            const int y = CardTopInPile(name, pileIndex, n - k, true);
            if (k == 0)
                CopyBackgroundRect(canvas, x, y, CardWidth, CardHeight);
            else
                CopyBackgroundRect(canvas, x, y + CardHeight - MainGame.FaceUpStepY, CardWidth,
                                   MainGame.FaceUpStepY);
            DrawPile(name, pileIndex, canvas);
        } else if (tableau && id == 0 && k < n && TableauKindOf(pileIndex) == CardRowTableauKind &&
                   PlayedIntoGaps()) {
            // A gap of a game played into gaps shows the empty place's marker: every gap, in
            // the opening deal, after a redeal and after a card left it alike.
            const int x = CardLeftInPile(name, pileIndex, n - k, true);
            const int y = CardTopInPile(name, pileIndex, n - k, true);
            OnSurfaces(animate, canvas, [&](QImage& surface) {
                DrawEmptyPileMarker(MarkerKindTableau, x, y, surface, pileIndex);
            });
        }
    } else {
        const int x = CardLeftInPile(name, pileIndex, n - k, true);
        const int y = CardTopInPile(name, pileIndex, n - k, true);
        const bool faceDown = IsCardFaceDown(id);
        if (animate)
            FlyCardFromSource(id, faceDown, sourceX, sourceY, x, y, pileKind, pileIndex,
                              eraseSource);
        else if (faceDown)
            DrawCardBack(x, y, CardHeight, canvas, onDepthEdge);
        else
            DrawCardFace(id, x, y, pileKind, pileIndex, canvas, onDepthEdge);
    }

    if (k != 0) return;
    if (n == 0) {
        int marker = MarkerKindNone;
        if (tableau) marker = MarkerKindTableau;
        if (prefix == FoundationPrefix) marker = MarkerKindFoundation;
        if (prefix == ReservePrefix) marker = MarkerKindReserve;
        OnSurfaces(animate, canvas, [&](QImage& surface) {
            DrawEmptyPileMarker(marker, pileX, pileY, surface, pileIndex);
        });
        return;
    }
    const int x = tableau ? TableauX[static_cast<std::size_t>(pileIndex)] : pileX;
    const int y = tableau ? CardTopInPile(name, pileIndex, n, true) : pileY;
    OnSurfaces(animate, canvas,
               [&](QImage& surface) { RestoreCornersFromBackground(surface, x, y); });
}

void PaintStockAndFoundations(QImage& canvas, bool animate, int sourceX, int sourceY,
                              int sourceKind) {
    static const int markers[] = {MarkerKindStock, MarkerKindWaste, MarkerKindDiscard};
    static const int pileKinds[] = {PileKindStock, PileKindWaste, PileKindDiscard};
    for (int j = 0; j < StockAreaLineCount; ++j) {
        if (MainGame.GetStockPileX(j) <= HiddenPileCoordinate) continue;
        const std::string& line = StockAreaPile(j);
        ShiftPileForDepth(canvas, DepthGroupStockArea, j, static_cast<int>(line.size()), true,
                          false);
        const int x = MainGame.GetStockPileX(j);
        const int y = MainGame.GetStockPileY(j);
        if (line.empty()) {
            DrawEmptyPileMarker(markers[j], x, y, canvas, -1);
            continue;
        }
        const bool back = Rule(RuleStockFaceDown + j) != 0 || (j == 0 && animate);
        if (back)
            DrawCardBack(x, y, CardHeight, canvas, true);
        else
            DrawCardFace(PileTopCard(line), x, y, pileKinds[j], -1, canvas, true);
        if (PileCellCount(line) == 1 && (j == 0 || !back)) {
            int homeX = 0;
            int homeY = 0;
            StockAreaHome(j, homeX, homeY);
            RestoreCornersFromBackground(canvas, homeX, homeY);
        }
    }

    const bool eraseSource = DealSourceErased(sourceKind);
    for (int i = 0; i < FoundationLineCount; ++i) {
        if (MainGame.GetFoundationX(i) <= HiddenPileCoordinate) continue;
        const std::string& line = FoundationPile(i);
        const bool edge = FoundationHasDepth();
        if (edge)
            ShiftPileForDepth(canvas, DepthGroupFoundation, i, static_cast<int>(line.size()), true,
                              false);
        const int x = MainGame.GetFoundationX(i);
        const int y = MainGame.GetFoundationY(i);
        const int n = PileCellCount(line);
        for (int k = 0; k <= n; ++k) {
            DrawPileCard(FoundationPrefix, line, PileKindFoundation, i, k, sourceX, sourceY, x, y,
                         animate, canvas, eraseSource, edge);
            ShowPaintProgress(animate || !IsBackBuffer(canvas));
        }
        if (n == 1) {
            int homeX = 0;
            int homeY = 0;
            FoundationHome(i, homeX, homeY);
            RestoreCornersFromBackground(canvas, homeX, homeY);
        }
    }
    FinishPaintProgress();
}

void DrawPile(const std::string& pileName, int pileIndex, QImage& canvas) {
    int x = CardLeftInPile(pileName, pileIndex, 0, false);
    int y = CardTopInPile(pileName, pileIndex, 0, false);
    const CardId top = MainGame.TopCardOfPile(pileName);
    const std::string* line = PileLineByName(pileName);
    const int length = line ? static_cast<int>(line->size()) : 0;
    const bool stock = pileName == StockPileName;
    const bool waste = pileName == WastePileName;
    const bool foundation = StartsWith(pileName, FoundationPrefix);
    const bool tableau = StartsWith(pileName, TableauPrefix);
    const bool reserve = StartsWith(pileName, ReservePrefix);
    const int stockAreaIndex = waste ? 1 : 0;

    if (top <= 0) {
        if (stock || waste)
            DrawEmptyPileMarker(waste ? MarkerKindWaste : MarkerKindStock,
                                MainGame.GetStockPileX(stockAreaIndex),
                                MainGame.GetStockPileY(stockAreaIndex), canvas, -1);
        else if (foundation)
            DrawEmptyPileMarker(MarkerKindFoundation, x, y, canvas, pileIndex);
        else if (reserve)
            DrawEmptyPileMarker(MarkerKindReserve, x, y, canvas, pileIndex);
        return;
    }

    // A stock-area pile: moved for its depth, drawn with the edge, and the corner where
    // the edges meet taken from the table.
    auto paintStockArea = [&](bool back, int pileKind) {
        ShiftPileForDepth(canvas, DepthGroupStockArea, stockAreaIndex, length, false, false);
        const int px = MainGame.GetStockPileX(stockAreaIndex);
        const int py = MainGame.GetStockPileY(stockAreaIndex);
        if (back)
            DrawCardBack(px, py, CardHeight, canvas, true);
        else
            DrawCardFace(top, px, py, pileKind, -1, canvas, true);
        int homeX = 0;
        int homeY = 0;
        StockAreaHome(stockAreaIndex, homeX, homeY);
        // The home place as a window rectangle, on the bare table and on the canvas alike.
        const QRect home(homeX, homeY, CardWidth, CardHeight);
        CopyBottomRightCorner(TableBackground, home, canvas, MiniatureCardWidth, home);
    };

    if (IsCardFaceDown(top)) {
        if (tableau || foundation || reserve)
            DrawCardBack(x, y, CardHeight, canvas, false);
        else if (stock || waste)
            paintStockArea(true, 0);
        return;
    }
    if (tableau) {
        DrawCardFace(top, x, y, PileKindTableau, pileIndex, canvas, false);
    } else if (reserve) {
        DrawCardFace(top, x, y, PileKindReserve, pileIndex, canvas, false);
    } else if (foundation) {
        const bool edge = FoundationHasDepth();
        if (edge) {
            ShiftPileForDepth(canvas, DepthGroupFoundation, pileIndex, length, false, false);
            // The top card follows the pile to its new place.
            x = CardLeftInPile(pileName, pileIndex, 0, false);
            y = CardTopInPile(pileName, pileIndex, 0, false);
        }
        DrawCardFace(top, x, y, PileKindFoundation, pileIndex, canvas, edge);
        if (length / 3 == 1 && pileIndex >= 0 && pileIndex < FoundationLineCount) {
            int homeX = 0;
            int homeY = 0;
            FoundationHome(pileIndex, homeX, homeY);
            RestoreBackgroundCornersOnTable(homeX, homeY, homeX + CardWidth, homeY + CardHeight);
        }
    } else if (waste) {
        paintStockArea(Rule(RuleStockFaceDown + 1) != 0, PileKindWaste);
    } else if (stock) {
        paintStockArea(Rule(RuleStockFaceDown) != 0, PileKindStock);
    }
}

void RedrawPileByName(const std::string& pileName, int sourceX, int sourceY, QImage& canvas,
                      bool animate) {
    if (StartsWith(pileName, ReservePrefix)) {
        const int i = PileNumberFromName(pileName, ReservePrefix) - 1;
        if (i < 0 || i >= ReserveLineCount) return;
        const int x = MainGame.GetReserveX(i);
        if (x <= HiddenPileCoordinate) return;
        const int y = MainGame.GetReserveY(i);
        const std::string line = ReservePile(i);
        for (int k = 0; k <= PileCellCount(line); ++k)
            DrawPileCard(ReservePrefix, line, PileKindReserve, i, k, sourceX, sourceY, x, y,
                         animate, canvas, false, false);
        return;
    }
    if (StartsWith(pileName, TableauPrefix)) {
        const int i = PileNumberFromName(pileName, TableauPrefix) - 1;
        if (i < 0 || i >= TableauLineCount) return;
        const int x = TableauX[static_cast<std::size_t>(i)];
        if (x <= HiddenPileCoordinate) return;
        const std::string line = TableauPile(i);
        for (int k = 0; k <= PileCellCount(line); ++k)
            DrawPileCard(TableauPrefix, line, PileKindTableau, i, k, sourceX, sourceY, x,
                         TableauScrolledY(i), animate, canvas, false, false);
        return;
    }
    if (StartsWith(pileName, FoundationPrefix)) {
        const int n = PileNumberFromName(pileName, FoundationPrefix);
        if (n < 1 || n > FoundationLineCount || Rule(RuleFoundationLayoutKind) == 2) return;
        DrawPile(PileName(FoundationPrefix, n), n - 1, canvas);
    }
}

void RedrawPileAfterMove(const std::string& currentLine, const std::string& savedLine, int pileX,
                         QImage& canvas, const std::string& pileName) {
    bool changed = currentLine.size() < savedLine.size();
    for (int j = 0; !changed && j < PileCellCount(savedLine); ++j)
        changed = PileCellCard(savedLine, j) != PileCellCard(currentLine, j);

    const bool tableau = StartsWith(pileName, TableauPrefix);
    const bool reserve = StartsWith(pileName, ReservePrefix);
    if (!tableau && !reserve) return;
    const int n = PileNumberFromName(pileName, tableau ? TableauPrefix : ReservePrefix);
    const int index = n - 1;
    if (index < 0 || (tableau && index >= TableauLineCount) ||
        (reserve && index >= ReserveLineCount))
        return;
    const int kind = tableau ? TableauKindOf(index) : Rule(RuleReserveLayoutKind);
    // A squared pile that still holds cards shows its new top card already.
    if (tableau && kind == SquaredTableauKind && !currentLine.empty()) return;
    if (!changed) return;

    const int pileY = tableau ? TableauScrolledY(index) : MainGame.GetReserveY(index);
    const int tableaus = TableauPilesInPlay();

    if (kind == 1 || kind == 5 || kind == 7 || kind == 12 || kind == 13) {
        const int y0 = CardTopInPile(pileName, index, 0, true);
        const int step = kind == 1 || kind == 7 ? MainGame.FaceUpStepY : MainGame.WasteStepX;
        CopyBackgroundRect(canvas, pileX - 2, y0, CardWidth + 4, DragRect.Height() + step);
        if (GetCfg(CfgIrregularPiles) != "N") RepaintPile(PileName(TableauPrefix, n));
        if (tableau && (kind == 1 || kind == 7)) {
            // A lower pile that the lifted run covered.
            for (int j = index + 1; j < tableaus; ++j) {
                const auto at = static_cast<std::size_t>(j);
                if (TableauY[at] > TableauY[static_cast<std::size_t>(index)] &&
                    TableauX[at] >= pileX && TableauX[at] <= pileX + CardWidth) {
                    RepaintPile(PileName(TableauPrefix, j + 1));
                    break;
                }
            }
            for (int r = 0; r < ReserveLineCount; ++r) {
                const int rx = MainGame.GetReserveX(r);
                if (rx <= HiddenPileCoordinate) continue;
                if (MainGame.GetReserveY(r) > pileY &&
                    RangesTouch(rx, rx + CardWidth, pileX, pileX + CardWidth)) {
                    RepaintPile(PileName(ReservePrefix, r + 1));
                    break;
                }
            }
        }
        if (reserve && Rule(RuleReserveLayoutKind) == 1) {
            for (int f = 0; f < FoundationLineCount; ++f) {
                const int fx = MainGame.GetFoundationX(f);
                if (fx <= HiddenPileCoordinate) continue;
                if (MainGame.GetFoundationY(f) > pileY &&
                    RangesTouch(fx, fx + CardWidth, pileX, pileX + CardWidth)) {
                    RepaintPile(PileName(FoundationPrefix, f + 1));
                    break;
                }
            }
        }
    } else if (kind == 2 || kind == 4 || kind == 6 || kind == 10) {
        const int x0 = CardLeftInPile(pileName, index, 0, true);
        CopyBackgroundRect(canvas, x0, pileY, CardWidth, CardHeight);
        if (!IsBackBuffer(canvas))
            CopyBackgroundRect(TableBackBuffer, x0, pileY, CardWidth, CardHeight);
        if (tableau) {
            auto inBand = [&](int y) { return y >= pileY && y <= pileY + CardHeight; };
            for (int j = index + 1; j < tableaus; ++j) {
                const auto at = static_cast<std::size_t>(j);
                if (TableauX[at] > pileX && inBand(TableauScrolledY(j))) {
                    RepaintPile(PileName(TableauPrefix, j + 1));
                    break;
                }
            }
            for (int f = 0; f < FoundationLineCount; ++f) {
                const int fx = MainGame.GetFoundationX(f);
                if (fx <= HiddenPileCoordinate) continue;
                if (fx > pileX && inBand(MainGame.GetFoundationY(f))) {
                    RepaintPile(PileName(FoundationPrefix, f + 1));
                    break;
                }
            }
        }
    }

    if (index < TableauLineCount && TableauPile(index).empty() &&
        TableauX[static_cast<std::size_t>(index)] > HiddenPileCoordinate)
        DrawEmptyPileMarker(MarkerKindTableau, TableauX[static_cast<std::size_t>(index)],
                            TableauScrolledY(index), canvas, index);
    if (CurrentGameNumber() == StockRepaintGame) {
        const int sx = MainGame.GetStockPileX(0);
        const int sy = MainGame.GetStockPileY(0);
        if (StockPile().empty())
            DrawEmptyPileMarker(MarkerKindStock, sx, sy, canvas, -1);
        else
            DrawCardBack(sx, sy, CardHeight, canvas, true);
    }
}

// ---- the painter service ----

void TablePainter::DrawPile(const std::string& pileName, int pileIndex, PaintCanvas canvas) {
    kel::DrawPile(pileName, pileIndex, CanvasImage(canvas));
}

void TablePainter::RedrawPileByName(const std::string& pileName, int x, int y, PaintCanvas canvas,
                                    int flag) {
    kel::RedrawPileByName(pileName, x, y, CanvasImage(canvas), flag != 0);
}

void TablePainter::RedrawPileAfterMove(const std::string& lineNow, const std::string& lineBefore,
                                       int x, PaintCanvas canvas, const std::string& pileName) {
    kel::RedrawPileAfterMove(lineNow, lineBefore, x, CanvasImage(canvas), pileName);
}

} // namespace kel
