#include "core/card_lifting.h"

#include <string>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/sounds.h"
#include "core/special_codes.h"

namespace kel {

namespace {

constexpr int MixedTableauKind = 11;
constexpr int ReservePickUpWithCards = -11;
// The flight flags of a card the drag lifted, and of a card taken from its pile.
constexpr int FlightFinal = 1;
constexpr int FlightShownOnly = 0;
constexpr int FlightSlow = 0;
constexpr int FlightNoShadowDrop = 0;
constexpr int FlightShadowDrop = 1;
constexpr int FlightCompose = 1;
// How far a flashed card jumps out, and the margin redrawn around a card set onto a
// foundation or the waste (its depth look may have moved it).
constexpr int FlashDistance = 30;
constexpr int DepthMargin = 15;

int TableauKind(int i) {
    const int kind = Rule(RuleTableauLayoutKind);
    return kind == MixedTableauKind ? TableauPileLayoutKind(i) : kind;
}

bool SettingOn(CfgField field) {
    return GetCfg(field) != "N";
}

// The line of the pile a PileCode names, as it is now.
std::string LineOfCode(int code) {
    if (code == PileCodeStock) return StockPile();
    if (code == PileCodeWaste) return WastePile();
    if (code >= 1 && code <= TableauLineCount) return TableauPile(code - 1);
    if (code <= -1 && code >= -FoundationLineCount) return FoundationPile(-code - 1);
    if (code <= -21 && code > -21 - ReserveLineCount) return ReservePile(-21 - code);
    return std::string();
}

std::string TableauName(int i) {
    return PileName(TableauPrefix, i + 1);
}

void RepaintReserveAfterLift(int r, const std::string& before) {
    PainterService& painter = Painter();
    const std::string name = PileName(ReservePrefix, r + 1);
    painter.RedrawPileAfterMove(std::string(ReservePile(r)), before, MainGame.GetReserveX(r),
                                PaintCanvas::BackBuffer, name);
    if (Rule(RuleReservePickUp) == ReservePickUpWithCards) {
        painter.RedrawPileByName(name, 0, 0, PaintCanvas::BackBuffer, 0);
        painter.FlipTableToScreen();
        return;
    }
    painter.DrawPile(name, r, PaintCanvas::BackBuffer);
    const int kind = Rule(RuleReserveLayoutKind);
    if (kind != 3 && kind != 13) return;
    // A stacked reserve may lie over the foot of a tableau pile that starts above it.
    const int rx = MainGame.GetReserveX(r);
    const int ry = MainGame.ReserveY[static_cast<std::size_t>(r)];
    for (int j = 0; j < TableauPilesInPlay(); ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (TableauY[at] < ry && TableauX[at] >= rx && TableauX[at] <= rx + CardWidth) {
            painter.RedrawPileByName(TableauName(j), 0, 0, PaintCanvas::BackBuffer, 0);
            break;
        }
    }
}

void RepaintTableauAfterLift(int p, const std::string& before) {
    PainterService& painter = Painter();
    const int kind = TableauKind(p);
    if (kind == 4) {
        painter.BlitBackground(PaintCanvas::BackBuffer);
        painter.PaintTable(PaintCanvas::BackBuffer, false);
        painter.RedrawSelectedCards(PaintCanvas::BackBuffer, false);
        return;
    }
    if (kind == 8 || kind == 9) return; // the erase of the lifted card did it
    const auto at = static_cast<std::size_t>(p);
    const std::string name = TableauName(p);
    const std::string now = TableauPile(p);
    painter.RedrawPileAfterMove(now, before, TableauX[at], PaintCanvas::BackBuffer, name);
    painter.DrawPile(name, p, PaintCanvas::BackBuffer);
    if (kind == 1 || kind == 13) {
        // The foot of an earlier pile that starts higher may reach into this column.
        for (int j = p - 1; j >= 0; --j) {
            const auto aj = static_cast<std::size_t>(j);
            if (TableauY[aj] < TableauY[at] && TableauX[aj] >= TableauX[at] &&
                TableauX[aj] <= TableauX[at] + CardWidth) {
                painter.RedrawPileByName(TableauName(j), 0, 0, PaintCanvas::BackBuffer, 0);
                break;
            }
        }
    } else if (kind == 2 || kind == 6) {
        // An earlier fan to the left may run over this pile's place.
        for (int j = p - 1; j >= 0; --j) {
            const auto aj = static_cast<std::size_t>(j);
            if (TableauX[aj] <= TableauX[at] && TableauY[aj] <= TableauY[at] &&
                TableauY[at] <= TableauY[aj] + CardHeight) {
                painter.RedrawPileByName(TableauName(j), 0, 0, PaintCanvas::BackBuffer, 0);
                painter.DrawPile(TableauName(j), j, PaintCanvas::Window);
                break;
            }
        }
    } else if (kind == 12) {
        painter.RedrawPileAfterMove(now, before, TableauX[at], PaintCanvas::BackBuffer, name);
        painter.RedrawPileByName(name, 0, 0, PaintCanvas::BackBuffer, 0);
        // The empty cell is painted on the back buffer only; without a flip the window
        // keeps the lifted card's picture where no flight or drag passes over it (a card
        // autoplay takes at the deal) until the next whole repaint.
        painter.FlipTableToScreen();
    }
    if (SettingOn(CfgIrregularPiles)) {
        // Irregular cards stick out a little on either side of the column.
        const int x = TableauX[at];
        const int top = TableauY[at] - MainGame.ScrollOffset;
        const int bottom = PileNextCardTop(name) + DragRect.Height();
        InvalidateTableRect(x - 2, top, x, bottom);
        InvalidateTableRect(x + CardWidth, top, x + CardWidth + 2, bottom);
    }
}

} // namespace

void DrawPileWithoutCard(CardId id, bool single) {
    // The piles are put back as they were: the lift is only painted.
    if (!Painter().Paints()) return;
    SavePileLists();
    LiftCardFromPile(id, single);
    RestorePileLists();
}

void LiftCardFromPile(CardId id, bool single) {
    const int code = FindCardPile(id);
    // The pile as it was, so that the repaint knows the area the lifted cards covered.
    const std::string before = LineOfCode(code);

    const int tableauLayout = Rule(RuleTableauLayoutKind);
    if (single) {
        if (tableauLayout == 8 || tableauLayout == 9) EraseFannedRowCard(id);
        if (tableauLayout == 12) {
            // A tableau card leaves its empty place behind.
            if (code >= 1 && code <= TableauLineCount)
                BlankCard(id);
            else
                RemoveCard(id);
        } else if (tableauLayout == 4) {
            // Rows keep their shape: only the stock and the waste close up.
            if (code == PileCodeStock || code == PileCodeWaste)
                RemoveCard(id);
            else
                BlankCard(id);
        } else {
            RemoveCard(id);
        }
    } else {
        CutSequenceFromCard(id);
    }

    PainterService& painter = Painter();
    if (code <= -1 && code >= -FoundationLineCount) {
        painter.DrawPile(PileName(FoundationPrefix, -code), -code - 1, PaintCanvas::BackBuffer);
    } else if (code == PileCodeWaste) {
        painter.DrawPile(std::string(WastePileName), 1, PaintCanvas::BackBuffer);
    } else if (code == PileCodeStock) {
        painter.DrawPile(std::string(StockPileName), 0, PaintCanvas::BackBuffer);
    } else if (code <= -21 && code > -21 - ReserveLineCount) {
        RepaintReserveAfterLift(-21 - code, before);
    } else if (code >= 1 && code <= TableauLineCount) {
        RepaintTableauAfterLift(code - 1, before);
    }
}

void DrawCardOnItsPile(CardId id) {
    PainterService& painter = Painter();
    // The card never left its pile (a lift is only painted), so with a painter that paints
    // nothing there is nothing to put back: that painter is the legal-move query's, which
    // lets go of refused drags by the hundred and whose sounds are quiet too.
    if (!painter.Paints()) return;

    const std::string waste = WastePile();
    if (DrawDroppedCardsOnPile(id, waste, WastePileName, MainGame.GetStockPileX(1),
                               MainGame.GetStockPileY(1), 1)) {
        if (PileCellCount(waste) == 1) {
            // A card alone on its place shows the table at its rounded corners.
            const int x = MainGame.GetStockPileX(1);
            const int y = MainGame.GetStockPileY(1);
            painter.RestoreBackgroundRect(x, y, x + CardWidth, y + CardHeight);
            if (StockPile().empty()) {
                const int sx = MainGame.GetStockPileX(0);
                const int sy = MainGame.GetStockPileY(0);
                painter.DrawEmptyPileMarker(PileKindStock, sx, sy, PaintCanvas::Window, -1);
                painter.DrawEmptyPileMarker(PileKindStock, sx, sy, PaintCanvas::BackBuffer, -1);
            }
        }
        return;
    }

    // Only the pile that holds the card is measured and drawn.
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        if (FindCardCell(TableauPile(i), id) < 0) continue;
        const std::string name = TableauName(i);
        const int x = CardLeftInPile(name, i, 1, true);
        const int y = CardTopInPile(name, i, 1, true);
        if (!DrawDroppedCardsOnPile(id, std::string(TableauPile(i)), name, x, y, i)) continue;
        if (Rule(RuleTableauLayoutKind) == 12) {
            painter.RedrawPileByName(name, 0, 0, PaintCanvas::BackBuffer, 0);
            painter.FlipTableToScreen();
        }
        painter.RedrawTableauColumn(i);
        return;
    }

    for (int i = 0; i < FoundationLineCount; ++i) {
        if (FindCardCell(FoundationPile(i), id) < 0) continue;
        const std::string name = PileName(FoundationPrefix, i + 1);
        const std::string line = FoundationPile(i);
        const int x = CardLeftInPile(name, i, 1, true);
        const int y = CardTopInPile(name, i, 1, true);
        if (!DrawDroppedCardsOnPile(id, line, name, x, y, i)) continue;
        if (PileCellCount(line) == 1 && Rule(RuleFoundationLayoutKind) != 7) {
            const int fx = MainGame.GetFoundationX(i);
            const int fy = MainGame.GetFoundationY(i);
            painter.RestoreBackgroundRect(fx, fy, fx + CardWidth, fy + CardHeight);
        }
        if (MainGame.HighlightMark != 0) painter.DrawFoundationHighlights(i);
        return;
    }

    for (int i = 0; i < ReserveLineCount; ++i) {
        if (FindCardCell(ReservePile(i), id) < 0) continue;
        const std::string name = PileName(ReservePrefix, i + 1);
        const std::string line = ReservePile(i);
        const int x = CardLeftInPile(name, i, 1, true);
        const int y = CardTopInPile(name, i, 1, true);
        if (!DrawDroppedCardsOnPile(id, line, name, x, y, i)) continue;
        if (Rule(RuleReserveLayoutKind) == 3 || PileCellCount(line) == 1)
            painter.RestoreBackgroundRect(x, y, x + CardWidth, y + CardHeight);
        return;
    }
}

bool DrawDroppedCardsOnPile(CardId id, std::string_view pileLine, std::string_view pileName, int x,
                            int y, int pileIndex) {
    const int cell = FindCardCell(pileLine, id);
    if (cell < 0) return false;
    PainterService& painter = Painter();
    const std::string name(pileName);
    const int kind = PileKindFromName(pileName);
    const int n = PileCellCount(pileLine);
    const bool fannedRow =
        kind == PileKindTableau && (TableauKind(pileIndex) == 8 || TableauKind(pileIndex) == 9);
    const bool animate = SettingOn(CfgCardsAnimate);

    if (cell != n - 1 && !fannedRow) {
        // A run was dropped.
        if (kind == PileKindReserve && Rule(RuleReservePickUp) == ReservePickUpWithCards) {
            if (animate)
                painter.AnimateCardFlight(id, DragRect.left, DragRect.top, x, y, FlightFinal,
                                          FlightSlow, FlightShadowDrop, FlightCompose);
            painter.RedrawPileByName(name, 0, 0, PaintCanvas::BackBuffer, 0);
            painter.FlipTableToScreen();
        } else {
            const int c = n - cell; // the card and every card on it
            const int runX = CardLeftInPile(name, pileIndex, c, true);
            const int runTop = CardTopInPile(name, pileIndex, c, true);
            if (animate)
                painter.AnimateCardFlight(id, DragRect.left, DragRect.top, x, runTop, FlightFinal,
                                          FlightSlow, FlightShadowDrop, FlightCompose);
            if (!SettingOn(CfgIrregularPiles)) {
                painter.DrawDraggedCards(runX, runTop, 1, 1);
            } else {
                // Irregular cards do not line up with the straight picture of the run: each
                // card is drawn at its own place.
                if (!animate) painter.DrawDraggedCards(runX, runTop, 1, 1);
                const int faceKind = kind; // 4 for a tableau pile
                int lastX = runX;
                int lastY = runTop;
                for (int j = 0; j < c; ++j) {
                    const CardId card = PileCellCard(pileLine, cell + j);
                    lastX = CardLeftInPile(name, pileIndex, c - j, true);
                    lastY = CardTopInPile(name, pileIndex, c - j, true);
                    painter.DrawCardFace(card, lastX, lastY, false, PaintCanvas::Window, pileIndex,
                                         faceKind);
                    painter.DrawCardFace(card, lastX, lastY, false, PaintCanvas::BackBuffer,
                                         pileIndex, faceKind);
                }
                const int shadow = ShadowWidth;
                InvalidateTableRect(lastX - shadow - 6, runTop, lastX + CardWidth + shadow + 12,
                                    lastY + CardHeight + shadow);
            }
        }
    } else {
        int tx = x;
        int ty = y;
        bool depthLook = false;
        if (kind == PileKindFoundation) {
            const int layout = Rule(RuleFoundationLayoutKind);
            if (layout != 2 && layout != 7)
                painter.ShiftPileForDepth(PaintCanvas::BackBuffer, PileKindFoundation, pileIndex,
                                          static_cast<int>(pileLine.size()));
            tx = MainGame.GetFoundationX(pileIndex);
            ty = MainGame.GetFoundationY(pileIndex);
            depthLook = true;
        } else if (fannedRow) {
            const int k = n - cell;
            tx = CardLeftInPile(name, pileIndex, k, true);
            ty = CardTopInPile(name, pileIndex, k, true);
            // The gap's marker goes: the card's rounded corners show the table, not it.
            if (TableauKind(pileIndex) == 9 && PlayedIntoGaps()) {
                const int top = MainGame.TableY(ty);
                painter.CopyBackgroundToBackBuffer(tx, top, tx + CardWidth, top + CardHeight);
            }
        } else if (kind == PileKindWaste) {
            painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 1,
                                      static_cast<int>(pileLine.size()));
            tx = MainGame.GetStockPileX(1);
            ty = MainGame.GetStockPileY(1);
            depthLook = true;
        }
        // A card lifted face down goes back showing its back, as it was lifted.
        if (animate)
            painter.AnimateCardFlight(IsCardFaceDown(id) ? -1 : id, DragRect.left, DragRect.top, tx,
                                      ty, FlightFinal, FlightSlow, FlightShadowDrop, FlightCompose);
        painter.DrawDraggedCards(tx, ty, 1, 1);
        if (depthLook)
            InvalidateTableRect(tx - DepthMargin, ty - DepthMargin, tx + CardWidth + DepthMargin,
                                ty + CardHeight + DepthMargin);
    }

    if (SettingOn(CfgCardShadows)) PlaySoundIfEnabled("card_down", GetCfg(CfgSoundCardDown) == "Y");
    return true;
}

bool EraseFannedRowCard(CardId id) {
    const int layout = Rule(RuleTableauLayoutKind);
    int x = 0;
    int y = 0;
    int row = 0;
    bool found = false;
    if (layout == 8) {
        found = Painter().FindCardInFannedRow(0, id, x, y);
    } else if (layout == 9) {
        for (; row < TableauPilesInPlay() && !found; ++row)
            found = Painter().FindCardInFannedRow(row, id, x, y);
        --row;
    }
    if (!found) return false;
    // The back buffer holds the whole table unscrolled.
    const int top = MainGame.TableY(y);
    Painter().CopyBackgroundToBackBuffer(x, top, x + CardWidth, top + CardHeight);
    // In a game played into gaps the place the card leaves is a gap, marked as every gap
    // is (a card put back covers the marker again).
    constexpr int TableauMarker = 6;
    if (layout == 9 && PlayedIntoGaps())
        Painter().DrawEmptyPileMarker(TableauMarker, x, y, PaintCanvas::BackBuffer, row);
    return true;
}

void SetDragRects(int left, int top, int right, int bottom) {
    DragRect = TableRect{left, top, right, bottom};
    DragBitmapRect = TableRect{0, 0, CardWidth, DragHeight};
}

void DrawDragImage() {
    PainterService& painter = Painter();
    if (!painter.Paints()) return;
    const CardId dragCard = MainGame.DragCard;
    if (DragRect.Height() != CardHeight) {
        LineList run;
        GetSequenceFromCard(run, dragCard);
        int y = 0;
        for (const std::string& cell : run) {
            const CardId card = CellValueAt(cell, 0);
            if (card > 0 && DeckLocalCard(card) >= 0)
                painter.DrawFaceOnDragImage(DeckLocalCard(card), y, DragBitmapRect.Width(),
                                            CardHeight);
            // The picture keeps the face-up fan whatever the pile's own step.
            y += MainGame.FaceUpStepY;
        }
        return;
    }
    if (dragCard > 0 && DeckLocalCard(dragCard) >= 0)
        painter.DrawFaceOnDragImage(DeckLocalCard(dragCard), 0, CardWidth, CardHeight);
}

void FlashCard(CardId id, int pileIndex, int x, int y) {
    PainterService& painter = Painter();
    // Out it is only shown: put down there for good it would stay on the table as a
    // second picture of the card.
    painter.AnimateCardFlight(id, x, y, x - FlashDistance, y - FlashDistance, FlightShownOnly,
                              FlightSlow, FlightNoShadowDrop, FlightCompose);
    BusyWait(10);
    painter.AnimateCardFlight(id, x - FlashDistance, y - FlashDistance, x, y, FlightFinal,
                              FlightSlow, FlightNoShadowDrop, FlightCompose);
    painter.DrawCardFace(id, x, y, false, PaintCanvas::Window, pileIndex, PileKindTableau);
    painter.DrawCardFace(id, x, y, false, PaintCanvas::BackBuffer, pileIndex, PileKindTableau);
    InvalidateTableRect(x - FlashDistance, y - FlashDistance, x + CardWidth + FlashDistance,
                        y + CardHeight + FlashDistance);
    BusyWait(50);
}

void RepaintTable() {
    PainterService& painter = Painter();
    painter.PrepareTableBackground(PaintCanvas::BackBuffer);
    painter.PaintTable(PaintCanvas::BackBuffer, false);
    InvalidateTable();
}

} // namespace kel
