#include "rules/tableau_fill.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cards.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/move_card.h"

namespace kel {

namespace {

// The waits of fill rule 15, which deals one stock card on every pile it marked.
constexpr int MarkedFillLeadMs = 300;
constexpr int MarkedFillCardMs = 35;
constexpr int MarkedFillStockOutMs = 1000;

constexpr int InvalidateMargin = 15;
constexpr int SlotsPerPile = 10;

// The tableau block of RuleTableauGridRows rows by RuleTableauGridCols piles: its piles are never
// refilled by the codes that respect it.
int BlockSize() {
    return std::max(0, Rule(RuleTableauGridRows)) * std::max(0, Rule(RuleTableauGridCols));
}

bool In(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Where a card leaves from: the place of the source pile's top card.
struct FillSource {
    int card = 0; // 0: the source holds no card
    int kind = FillSourceOther;
    int x = 0;
    int y = 0;
};

FillSource SourceFromPile(const PileAddress& pile, const std::string& line, int kind) {
    FillSource source;
    source.card = PileTopCard(line);
    source.kind = kind;
    source.x = CardLeftInPile(pile, 0, false);
    source.y = CardTopInPile(pile, 0, false);
    return source;
}

FillSource StockSource() {
    return SourceFromPile(PileAddress::Stock(), StockPile(), FillSourceStock);
}

FillSource WasteSource() {
    return SourceFromPile(PileAddress::Waste(), WastePile(), FillSourceWaste);
}

FillSource WasteElseStock() {
    return WastePile().empty() ? StockSource() : WasteSource();
}

FillSource StockElseWaste() {
    return StockPile().empty() ? WasteSource() : StockSource();
}

FillSource ReserveSource(int index) {
    return SourceFromPile(PileAddress::Reserve(index), ReservePile(index), FillSourceOther);
}

FillSource TableauSource(int index) {
    return SourceFromPile(PileAddress::Tableau(index), TableauPile(index), FillSourceOther);
}

bool PlaceOnTableau(int index, const FillSource& source, MoveMode mode) {
    return PlaceFillCard(PileAddress::Tableau(index), source.x, source.y, source.card, source.kind,
                         mode);
}

// The codes that lay several cards on one pile, one after another.
bool PlaceSeveral(int index, int count, FillSource (*next)(), bool firstFaceDown, MoveMode mode) {
    bool placed = false;
    MainGame.MultiCardDeal = 1;
    for (int i = 0; i < count; ++i) {
        const FillSource source = next();
        if (source.card <= 0) break;
        const PileAddress target = PileAddress::Tableau(index);
        const bool faceDown = firstFaceDown && i < count - 1;
        placed |=
            faceDown
                ? PlaceFillCardFaceDown(target, source.x, source.y, source.card, source.kind, mode)
                : PlaceFillCard(target, source.x, source.y, source.card, source.kind, mode);
    }
    MainGame.MultiCardDeal = 0;
    return placed;
}

// FromMiddleRow: the pile of the middle row (9 to 16) that gives a card to pile index of the
// first or the third row; -1 when the middle row is empty.
int MiddleRowDonor(int index) {
    const int number = index + 1;
    const int facing = number <= 8 ? number + 8 : number - 8;
    for (int n = facing; n >= 9; --n)
        if (!TableauPile(n - 1).empty()) return n - 1;
    for (int n = 16; n >= 9; --n)
        if (!TableauPile(n - 1).empty()) return n - 1;
    return -1;
}

// Step 1 of the main pass: the fill rule's action for the empty pile index.
bool FillEmptyPile(int code, int index, MoveMode mode) {
    const int number = index + 1;
    switch (code) {
    case fill_rule::FromFirstReserve:
        return PlaceOnTableau(index, ReserveSource(0), mode);
    case fill_rule::WasteElseStockPastBlock:
    case fill_rule::WasteElseStockUntilBuilt:
    case fill_rule::WasteElseStockWithReserves:
    case fill_rule::WasteElseStockReservesEmpty:
        return number > BlockSize() && PlaceOnTableau(index, WasteElseStock(), mode);
    case fill_rule::StockElseWaste:
        return PlaceOnTableau(index, StockElseWaste(), mode);
    case fill_rule::ThreeFromWaste:
        return PlaceSeveral(index, 3, &WasteSource, false, mode);
    case fill_rule::WasteToCorners:
        return In(number, {1, 7, 8, 14, 15, 21, 22, 28}) &&
               PlaceOnTableau(index, WasteSource(), mode);
    case fill_rule::StockFromEleventh:
        return number >= 11 && PlaceOnTableau(index, StockSource(), mode);
    case fill_rule::FourFromStock:
        return PlaceSeveral(index, 4, &StockSource, false, mode);
    case fill_rule::WasteElseStockLastEight:
        return number >= 25 && number <= 32 && PlaceOnTableau(index, WasteElseStock(), mode);
    case fill_rule::FourFromWasteElseStock:
        return PlaceSeveral(index, 4, &WasteElseStock, false, mode);
    case fill_rule::FromMiddleRow: {
        if (!(number <= 8 || (number >= 17 && number <= 24))) return false;
        const int donor = MiddleRowDonor(index);
        return donor >= 0 && PlaceOnTableau(index, TableauSource(donor), mode);
    }
    case fill_rule::FourThreeFaceDown:
        return PlaceSeveral(index, 4, &WasteElseStock, true, mode);
    case fill_rule::WasteElseStockPiles15To26:
        return number >= 15 && number <= 26 && PlaceOnTableau(index, WasteElseStock(), mode);
    case fill_rule::WasteElseStockPiles17To25:
        return number >= 17 && number <= 25 && PlaceOnTableau(index, WasteElseStock(), mode);
    case fill_rule::WasteElseStockUnderOpenFoundation: {
        // A pile without a foundation of its number has no complete foundation.
        const int onFoundation =
            index < FoundationLineCount ? PileCellCount(FoundationPile(index)) : 0;
        return onFoundation != 13 && PlaceOnTableau(index, WasteElseStock(), mode);
    }
    default:
        return false;
    }
}

// OverRecordedCards: the cards recorded on the first foundation mark the piles that get a card.
bool MarkedFillGateOpen() {
    const std::string& marks = FoundationPile(0);
    if (marks.empty()) return false;
    const int suit = CardSuit(PileTopCard(marks));
    int matching = 0;
    for (int i = 0; i < std::min(4, TableauPilesInPlay()); ++i) {
        const CardId top = PileTopCard(TableauPile(i));
        if (top > 0 && CardSuit(top) == suit) ++matching;
    }
    return matching >= 2 && matching == PileCellCount(marks);
}

bool FillMarkedPile(int index, MoveMode mode) {
    const CardId top = PileTopCard(TableauPile(index));
    if (top <= 0 || FindCardCell(FoundationPile(0), top) < 0) return false;
    if (StockPile().empty()) return false;
    const bool placed = PlaceOnTableau(index, StockSource(), mode);
    BusyWait(MarkedFillCardMs);
    return placed;
}

// AllButOneFromStock: every empty pile but one gets a stock card; pile 6 stays open when it is
// empty, otherwise the lowest-numbered empty pile does.
bool FillAllButOne(MoveMode mode) {
    if (StockPile().empty()) return false;
    constexpr int keptOpen = 5; // pile 6
    int counter = TableauPilesInPlay() > keptOpen && TableauPile(keptOpen).empty() ? 1 : 0;
    bool placed = false;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        if (i == keptOpen || !TableauPile(i).empty()) continue;
        ++counter;
        if (counter > 1 && !StockPile().empty()) placed |= PlaceOnTableau(i, StockSource(), mode);
    }
    return placed;
}

// WasteElseStockWithReserves and ReservesFromStock: the empty reserves.
bool FillReserves(int code, MoveMode mode) {
    bool placed = false;
    for (int i = 0; i < ReservePilesInPlay(); ++i) {
        if (!ReservePile(i).empty()) continue;
        if (code == fill_rule::WasteElseStockWithReserves && i < BlockSize()) continue;
        const FillSource source =
            code == fill_rule::WasteElseStockWithReserves ? WasteElseStock() : StockSource();
        placed |= PlaceFillCard(PileAddress::Reserve(i), source.x, source.y, source.card,
                                source.kind, mode);
    }
    return placed;
}

// GapsFromStock: the empty cells of the fixed-position piles.
bool FillEmptySlots() {
    bool placed = false;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        for (int slot = 0; slot < SlotsPerPile && slot < PileCellCount(TableauPile(i)); ++slot) {
            if (PileCellCard(TableauPile(i), slot) != 0) continue;
            if (StockPile().empty()) return placed;
            const FillSource source = StockSource();
            placed |= PlaceCardInEmptySlot(PileName(TableauPrefix, i + 1), i, slot, source.kind,
                                           source.card, source.x, source.y);
        }
    }
    return placed;
}

// The gates: a rule that has nothing to do ends the call before anything moves.
bool FillGatesPass(int code) {
    if (Rule(RuleFoundationOnlyMoves) != 0 && MainGame.FillState == 0) return false;
    if (code <= fill_rule::None || code > fill_rule::WasteElseStockUnderOpenFoundation)
        return false;
    if (code == fill_rule::FromFirstReserve && ReservePile(0).empty()) return false;
    if (In(code,
           {fill_rule::WasteElseStockPastBlock, fill_rule::StockElseWaste,
            fill_rule::WasteElseStockWithReserves, fill_rule::FourFromStock,
            fill_rule::WasteElseStockLastEight, fill_rule::FourFromWasteElseStock,
            fill_rule::ReservesFromStock, fill_rule::GapsFromStock, fill_rule::AllButOneFromStock,
            fill_rule::FourThreeFaceDown, fill_rule::WasteElseStockPiles15To26,
            fill_rule::WasteElseStockUnderOpenFoundation}) &&
        StockPile().empty() && WastePile().empty())
        return false;
    if (code == fill_rule::WasteElseStockReservesEmpty)
        for (int i = 0; i < ReservePilesInPlay(); ++i)
            if (!ReservePile(i).empty()) return false;
    if (code == fill_rule::WasteElseStockUntilBuilt &&
        MoveLogCountCode(UndoSide, MoveCodeTableauDrop) > 0)
        return false;
    if (code == fill_rule::OverRecordedCards) {
        if (!MarkedFillGateOpen()) return false;
        BusyWait(MarkedFillLeadMs);
    }
    return true;
}

// The stock or the waste, repainted once a card left it.
void RepaintStockArea(int sourceKind) {
    if (sourceKind != FillSourceStock && sourceKind != FillSourceWaste) return;
    const int line = sourceKind == FillSourceStock ? 0 : 1;
    const std::string name(sourceKind == FillSourceStock ? StockPileName : WastePileName);
    Painter().DrawPile(name, 0, PaintCanvas::BackBuffer);
    const int x = MainGame.GetStockPileX(line);
    const int y = MainGame.GetStockPileY(line);
    InvalidateTableRect(x - InvalidateMargin, y - InvalidateMargin,
                        x + CardWidth + InvalidateMargin, y + CardHeight + InvalidateMargin);
}

bool PlaceOneCard(const PileAddress& target, int sourceX, int sourceY, int card, int sourceKind,
                  bool faceDown, MoveMode mode) {
    if (card <= 0) return false;
    if (faceDown) SetCardTail(MasterCardList, card, "0");
    DrawPileWithoutCard(card, true);
    const bool toReserve = target.kind == AddressKind::Reserve;
    const int x = CardLeftInPile(target, 0, true);
    const int y = toReserve ? MainGame.GetReserveY(target.index) : CardTopInPile(target, 0, true);
    // The card is taken from its pile: the flight shows its own picture (or a back), not
    // the picture the player last dragged, and leaves it on the target.
    Painter().AnimateCardFlight(faceDown ? -1 : card, sourceX, sourceY, x, y, 1, 0, 0, 1);
    // One card moves, whatever the table input last lifted.
    const int savedDragHeight = DragHeight;
    DragHeight = CardHeight;
    const bool moved = MoveCard(card, target, mode);
    DragHeight = savedDragHeight;
    if (faceDown) SetCardTail(MasterCardList, card, "0");
    RepaintStockArea(sourceKind);
    // The fill belongs to the move that caused it: its step goes, and with it only its own
    // log entry, so that the code of the move's entry survives.
    if (moved) DropNewestUndoSteps(1, UndoStepDrop::Cancel);
    return moved;
}

} // namespace

bool PlaceFillCard(const PileAddress& target, int sourceX, int sourceY, int card, int sourceKind,
                   MoveMode mode) {
    return PlaceOneCard(target, sourceX, sourceY, card, sourceKind, false, mode);
}

bool PlaceFillCardFaceDown(const PileAddress& target, int sourceX, int sourceY, int card,
                           int sourceKind, MoveMode mode) {
    return PlaceOneCard(target, sourceX, sourceY, card, sourceKind, true, mode);
}

bool PlaceCardInEmptySlot(const std::string& targetName, int pileIndex, int slotIndex,
                          int sourceKind, int card, int sourceX, int sourceY) {
    if (card <= 0 || pileIndex < 0 || pileIndex >= TableauLineCount) return false;
    std::string& line = TableauPile(pileIndex);
    if (PileCellCard(line, slotIndex) != 0) return false;
    RemoveCard(card);
    PainterService& painter = Painter();
    painter.DrawPile(std::string(StockPileName), 0, PaintCanvas::BackBuffer);
    const int above = PileCellCount(line) - 1 - slotIndex;
    const int x = CardLeftInPile(targetName, pileIndex, above, false);
    const int y = CardTopInPile(targetName, pileIndex, above, false);
    painter.AnimateCardFlight(card, sourceX, sourceY, x, y, 1, 0, 0, 1);
    line.replace(static_cast<std::size_t>(slotIndex) * 3, 3, IntToStrZero(card, 3));
    SetCardTail(MasterCardList, card, "1");
    RepaintStockArea(sourceKind);
    painter.RedrawPileByName(targetName, 0, 0, PaintCanvas::BackBuffer, 0);
    painter.FlipTableToScreen();
    return true;
}

bool IsCardOnTableauTop(int card) {
    if (card <= 0) return false;
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        if (PileTopCard(TableauPile(i)) == card) return true;
    for (int i = 0; i < ReservePilesInPlay(); ++i)
        if (PileTopCard(ReservePile(i)) == card) return true;
    return false;
}

bool AutoFillEmptyTableaus(MoveMode mode) {
    const int code = Rule(RuleFillRuleCode);
    if (!FillGatesPass(code)) return false;
    // The covering follows a choice of cards, which stores no step of its own: the
    // covering is a step of its own, which undo takes back whole.
    if (code == fill_rule::OverRecordedCards && !StockPile().empty())
        PushUndoState(UndoSide, false);
    bool placed = false;
    if (code != fill_rule::ReservesFromStock && code != fill_rule::GapsFromStock) {
        for (int i = 0; i < TableauPilesInPlay(); ++i) {
            if (TableauPile(i).empty()) placed |= FillEmptyPile(code, i, mode);
            if (code == fill_rule::OverRecordedCards) placed |= FillMarkedPile(i, mode);
        }
    }
    if (code == fill_rule::AllButOneFromStock) placed |= FillAllButOne(mode);
    if (code == fill_rule::OverRecordedCards) {
        FoundationPile(0).clear();
        if (StockPile().empty()) BusyWait(MarkedFillStockOutMs);
    }
    if (code == fill_rule::WasteElseStockWithReserves || code == fill_rule::ReservesFromStock)
        placed |= FillReserves(code, mode);
    if (code == fill_rule::GapsFromStock) placed |= FillEmptySlots();
    return placed;
}

} // namespace kel
