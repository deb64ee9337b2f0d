#include "render/paint_table.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/deal_cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "render/card_painting.h"
#include "render/globals.h"
#include "render/pile_markers.h"
#include "render/special_overlay.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "rules/cribbage.h"

namespace kel {

namespace {

constexpr int RowTableauKind = 4;

// The cribbage panels sit right of the stock in the cribbage game and nowhere else.
void PlaceCribbagePanels() {
    if (!PlaysCribbage()) {
        Shell().HideCribbagePanel();
        return;
    }
    const int gap = TableauX[1] - TableauX[0] - CardWidth;
    int x = MainGame.StockHomeX[0] + CardWidth + gap;
    if (Shell().ScreenHeight() < 650) x += 2;
    Shell().ShowCribbagePanels(x, MainGame.StockHomeY[0], gap, StockHeightLevel());
}

// The repaint starts from the top of the table.
void ResetTableScroll() {
    if (Shell().TableScrollPosition() != 0) Shell().ScrollTableTo(0);
    if (MainGame.ScrollOffset == 0) return;
    MainGame.ScrollOffset = 0;
    MainGame.StockHomeY = MainGame.StockBaseY;
    MainGame.FoundationHomeY = MainGame.FoundationBaseY;
}

// The top card of a pile at (x, y) by its face, or the marker when it is empty.
void PaintSourceTop(const std::string& line, int x, int y, int pileKind, int pileIndex,
                    bool onDepthEdge, int markerKind, QImage& surface) {
    const CardId top = PileTopCard(line);
    if (top <= 0)
        DrawEmptyPileMarker(markerKind, x, y, surface, pileIndex);
    else if (IsCardFaceDown(top))
        DrawCardBack(x, y, CardHeight, surface, onDepthEdge);
    else
        DrawCardFace(top, x, y, pileKind, pileIndex, surface, onDepthEdge);
}

// What the deal source shows once the cards have left it.
void PaintSourceFinalState(const DealSource& source, QImage& surface) {
    const LineList& stockArea = PileLists.StockAreaPiles;
    switch (source.kind) {
    case DealSourceStock:
        if (stockArea[0].empty())
            DrawEmptyPileMarker(MarkerKindStock, MainGame.GetStockPileX(0),
                                MainGame.GetStockPileY(0), surface, -1);
        break;
    case DealSourceReserve:
        PaintSourceTop(ReservePile(0), MainGame.GetReserveX(0), MainGame.GetReserveY(0),
                       PileKindReserve, 0, false, MarkerKindReserve, surface);
        break;
    case DealSourceDiscard:
        PaintSourceTop(stockArea[2], MainGame.GetStockPileX(2), MainGame.GetStockPileY(2),
                       PileKindDiscard, -1, true, MarkerKindDiscard, surface);
        break;
    case DealSourceFoundation: {
        const std::string& line = FoundationPile(0);
        PaintSourceTop(line, MainGame.GetFoundationX(0), MainGame.GetFoundationY(0),
                       PileKindFoundation, 0, true, MarkerKindFoundation, surface);
        if (Rule(RuleFoundationLayoutKind) != 7 && PileCellCount(line) == 1)
            RestoreCornersFromBackground(surface, MainGame.FoundationHomeX[0],
                                         MainGame.FoundationHomeY[0]);
        break;
    }
    case DealSourceWaste: {
        const int x = MainGame.GetStockPileX(1);
        const int y = MainGame.GetStockPileY(1);
        const CardId top = PileTopCard(stockArea[1]);
        // An emptied waste shows the stock's marker.
        if (top <= 0)
            DrawEmptyPileMarker(MarkerKindStock, x, y, surface, -1);
        else if (Rule(RuleWasteNotToFoundation) != 0) // the waste lies face down too
            DrawCardBack(x, y, CardHeight, surface, true);
        else
            DrawCardFace(top, x, y, PileKindWaste, -1, surface, true);
        break;
    }
    case DealSourceTableau:
        if (TableauPile(0).empty())
            DrawEmptyPileMarker(MarkerKindTableau, TableauX[0], TableauScrolledY(0), surface, 0);
        else
            RedrawPileByName(PileName(TableauPrefix, 1), source.x, source.y, surface, false);
        break;
    default: {
        const CardId top = PileTopCard(stockArea[0]);
        if (Rule(RuleStockFaceDown) == 0 && top > 0)
            DrawCardFace(top, MainGame.GetStockPileX(0), MainGame.GetStockPileY(0), PileKindStock,
                         -1, surface, true);
        break;
    }
    }
}

} // namespace

std::string StockHeightLevel() {
    return CribbageDealsRemaining();
}

bool CardsOnTable() {
    const int tableaus = TableauPilesInPlay();
    for (int i = 0; i < tableaus; ++i)
        if (!TableauPile(i).empty()) return true;
    const int reserves = ReservePilesInPlay();
    for (int i = 0; i < reserves; ++i)
        if (!ReservePile(i).empty()) return true;
    return false;
}

DealSource ChooseDealSource() {
    const LineList& stockArea = PileLists.StockAreaPiles;
    DealSource source;
    if (MainGame.GetStockPileX(0) >= 0 && (!stockArea[0].empty() || stockArea[1].empty()))
        source = {MainGame.GetStockPileX(0), MainGame.GetStockPileY(0), DealSourceStock};
    else
        source = {MainGame.GetStockPileX(1), MainGame.GetStockPileY(1), DealSourceWaste};
    if (source.x < 0 && PileCellCount(ReservePile(0)) <= 1)
        source = {MainGame.GetReserveX(0), MainGame.GetReserveY(0), DealSourceReserve};
    if (source.x < 0)
        source = {MainGame.GetStockPileX(2), MainGame.GetStockPileY(2), DealSourceDiscard};
    if (source.x < 0)
        source = {MainGame.GetFoundationX(0), MainGame.GetFoundationY(0), DealSourceFoundation};
    if (source.x < 0) {
        source = {TableauX[0], TableauScrolledY(0), DealSourceTableau};
        // These grids fill the whole table; their cards come in from the left.
        if (CurrentSpecialGame().dealsFromLeft) {
            source.x = -static_cast<int>(CardWidth * 1.1);
            source.y = 0;
        }
    }
    return source;
}

void PaintTable(QImage& canvas, bool dealAnimation) {
    if (GetStateFlag(GameInProgress) == 0) return;
    PlaceCribbagePanels();
    ResetTableScroll();
    MainGame.TableBottom = 0;
    MainGame.TableRight = 0;

    const bool cards = CardsOnTable();
    const bool dealing = dealAnimation && cards;
    if (dealAnimation && Rule(RuleTableauLayoutKind) != RowTableauKind) {
        DrawPileBases(canvas);
        if (!IsBackBuffer(canvas)) DrawPileBases(TableBackBuffer);
    }
    PaintStockAndFoundations(TableBackBuffer, false, 0, 0, DealSourceNone);

    DealSource source;
    bool erase = false;
    if (dealing) {
        source = ChooseDealSource();
        erase = DealSourceErased(source.kind);
        DrawCardBack(source.x, source.y, CardHeight, TableBackBuffer, true);
        FlipTableToScreen();
        if (erase) RestoreCornersFromBackground(canvas, source.x, source.y);
        Shell().UpdateAllWindows();
        Delay(100);
        PlaySoundLooped("Shuffle", GetCfg(CfgSoundShuffle) == "Y");
    } else {
        PaintStockAndFoundations(canvas, false, 0, 0, DealSourceNone);
    }

    // While the cards fly, what is drawn on the window between two flights (a card shown at
    // the source, one landed) is shown with the flights' frames: a round of messages
    // between two cards would otherwise paint the window once more, with a picture no
    // frame of the screen asked for.
    std::optional<HeldWindowAreas> heldDuringDeal;
    if (dealing) heldDuringDeal.emplace();
    for (int i = 0; i < ReserveLineCount; ++i) {
        const int x = MainGame.GetReserveX(i);
        if (x <= HiddenPileCoordinate) continue;
        if (i == 0 && dealing && source.kind == DealSourceReserve) continue;
        const std::string& line = ReservePile(i);
        for (int k = 0; k <= PileCellCount(line); ++k) {
            DrawPileCard(ReservePrefix, line, PileKindReserve, i, k, source.x, source.y, x,
                         MainGame.GetReserveY(i), dealAnimation, canvas, erase, false);
            ShowPaintProgress(dealAnimation || !IsBackBuffer(canvas));
        }
    }

    const int tableaus = TableauPilesInPlay();
    const int most = MaxTableauCount();
    auto paintTableauCard = [&](int i, int k) {
        const std::string name = PileName(TableauPrefix, i + 1);
        const int x = CardLeftInPile(name, i, 0, false);
        if (x <= HiddenPileCoordinate) return;
        DrawPileCard(TableauPrefix, TableauPile(i), PileKindTableau, i, k, source.x, source.y, x,
                     TableauScrolledY(i), dealAnimation, canvas, erase, false);
        ShowPaintProgress(dealAnimation || !IsBackBuffer(canvas));
    };
    if (Rule(RuleDealOrder) == 0) {
        for (int k = 0; k <= most; ++k)
            for (int i = 0; i < tableaus; ++i) {
                if (i == 0 && dealing && source.kind == DealSourceTableau) continue;
                paintTableauCard(i, k);
            }
    } else {
        for (int i = 0; i < tableaus; ++i)
            for (int k = 0; k <= most; ++k)
                paintTableauCard(i, k);
    }

    heldDuringDeal.reset();
    FinishPaintProgress();

    if (dealing) StopSound();
    if (dealAnimation) {
        PaintSourceFinalState(source, CanvasImage(PaintCanvas::Window));
        PaintSourceFinalState(source, TableBackBuffer);
    }

    DrawSpecialOverlay(CanvasOf(canvas));

    Shell().UpdateTableScrollBar();
    if (MainGame.HighlightMark != 0) Painter().DrawFoundationHighlights(-1);
    MainGame.TablePainted = 1;
    if (CurrentSpecialGame().rescoresAfterPaint) UpdateScore();
}

void TablePainter::PaintTable(PaintCanvas canvas, bool animated) {
    kel::PaintTable(CanvasImage(canvas), animated);
}

} // namespace kel
