#include "rules/selection_actions.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/game_clock.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/play_helpers.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "rules/face_up.h"
#include "rules/tableau_fill.h"
#include "rules/tutor.h"

namespace kel {

namespace {

constexpr int SerpentineRowKind = 8;
constexpr int FixedCellsKind = 4;
constexpr int DiscardPauseMs = 150;
constexpr int InvalidateMargin = 15;
constexpr int RowOfSeven = 7;
constexpr int EmptyTableauMarker = 6;

std::string& SelectionLine() {
    return FoundationPile(0);
}
void InvalidateAround(int x, int y) {
    InvalidateTableRect(x - InvalidateMargin, y - InvalidateMargin,
                        x + CardWidth + InvalidateMargin, y + CardHeight + InvalidateMargin);
}

void RestoreUnder(int x, int y) {
    Painter().RestoreBackgroundRect(x, y, x + CardWidth, y + CardHeight);
}

// The card counter, while it is shown: the card left its pile for "Mazzo_Waste".
void TellDiscard(CardId card, int sourceKind) {
    ShellService& shell = Shell();
    if (!shell.CardCounterVisible()) return;
    if (sourceKind > 0 && sourceKind != PileKindDiscard) {
        shell.UpdateCardCounter(card, sourceKind, 0, 2);
        shell.CardCounterMarkCard(sourceKind);
    }
    shell.UpdateCardCounter(card, PileKindDiscard, 1, 1);
}

// The pile of a card on the tableau, looked up with the selection line set aside so
// that the line itself is not found; -1 when no tableau pile holds it.
int TableauPileOf(CardId card) {
    std::string selection = std::move(SelectionLine());
    SelectionLine().clear();
    const int code = FindCardPile(card);
    SelectionLine() = std::move(selection);
    return code >= 1 && code <= TableauLineCount ? code - 1 : -1;
}

// Steps 2 to 7 of the discard for one card: it leaves its pile and flies to
// "Mazzo_Waste". Under the row layout the card stays in its line (collected in work).
void DiscardOneCard(CardId card, bool faceDown, std::vector<CardId>& work) {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    FindCardPosition(card, left, top, right, bottom);
    int sourceKind = PileKindNone;
    int sourceIndex = 0;
    FindCardPileKind(card, sourceKind, sourceIndex);

    const int layout = Rule(RuleTableauLayoutKind);
    DrawPileWithoutCard(card, true);
    if (layout == FixedCellsKind) {
        const int code = FindCardPile(card);
        if (code == PileCodeStock || code == PileCodeWaste)
            RemoveCard(card);
        else
            BlankCard(card);
    } else if (layout == SerpentineRowKind) {
        work.push_back(card);
        sourceKind = PileKindTableau;
    } else {
        RemoveCard(card);
    }

    PainterService& painter = Painter();
    AppendCardToPileLine(PileLists.StockAreaPiles, 2, card, "1");
    painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 2,
                              static_cast<int>(DiscardPile().size()));
    const int wx = MainGame.GetStockPileX(2);
    const int wy = MainGame.GetStockPileY(2);
    InvalidateAround(wx, wy);
    if (faceDown) {
        painter.AnimateCardFlight(-1, left, top, wx, wy, 1, 0, 0, 1);
        SetCardTail(MasterCardList, card, "0");
    } else {
        painter.AnimateCardFlight(card, left, top, wx, wy, 1, 0, 0, 1);
    }
    if (PileCellCount(DiscardPile()) == 1) RestoreUnder(wx, wy);
    TellDiscard(card, sourceKind);
}

// Deletes the discarded cards from the row of layout kind 8 and closes the row up.
void CloseRowAfterDiscard(const std::vector<CardId>& work) {
    if (work.empty()) return;
    std::string& row = TableauPile(0);
    // The last discarded card's place, scanning the row card by card (a card and the empty
    // cell after it); the gap begins that many card places before it.
    int last = 0;
    const std::string lastId = IntToStrZero(work.back(), 3);
    for (std::size_t at = 0; at + CellWidth <= row.size(); at += 2 * CellWidth)
        if (row.compare(at, CellWidth, lastId) == 0) last = static_cast<int>(at) + 1;
    const int gap = last - 2 * static_cast<int>(CellWidth) * (static_cast<int>(work.size()) - 1);
    for (CardId card : work)
        if (!EditCardInPileLine(PileLists.TableauPiles, 0, card, 3) &&
            CurrentSpecialGame().removesUnrowedCards)
            RemoveCard(card);
    CloseUpFirstRow(gap);
}

// The chain of the rows of seven: the right card of the pair, the pile between the two
// and, when its row is down to one pile, the pile before that leave the table whole.
void DiscardRowsOfSevenChain(bool faceDown, std::vector<CardId>& work) {
    int c = -1;
    CardId card = 0;
    for (;;) {
        if (!SelectionLine().empty()) card = PileCellCard(SelectionLine(), 0);
        if (c < 0) {
            if (PileCellCount(SelectionLine()) >= 2) {
                const CardId a = PileCellCard(SelectionLine(), 0);
                const CardId b = PileCellCard(SelectionLine(), 1);
                card = TableauPileOf(a) > TableauPileOf(b) ? a : b;
                const int right = TableauPileOf(card);
                SelectionLine().clear();
                if (right >= 1 && !TableauPile(right - 1).empty())
                    SelectionLine() = IntToStrZero(PileTopCard(TableauPile(right - 1)), 3);
                // The left card of the pair stays: its mark goes.
                if (right >= 2) Painter().RedrawTableauColumn(right - 2);
            }
            EditCardInPileLine(PileLists.FoundationPiles, 0, card, 1);
            c = TableauPileOf(card);
            // A card that no longer lies on the tableau ends the chain.
            if (c < 0) break;
        }
        if (TableauPile(c).empty()) {
            c = -1;
            if (SelectionLine().empty()) break;
            continue;
        }
        DiscardOneCard(PileTopCard(TableauPile(c)), faceDown, work);
        if (!SelectionLine().empty() || !TableauPile(c).empty()) {
            RefreshClock();
            continue;
        }
        if (IsLastPileOfRowGroup(c) && c % RowOfSeven > 0 && !TableauPile(c - 1).empty()) {
            SelectionLine() = IntToStrZero(PileTopCard(TableauPile(c - 1)), 3);
            c = -1;
            RefreshClock();
            continue;
        }
        break;
    }
    SelectionLine().clear();
    InvalidateTable();
    if (c >= 0) {
        if (c > 0) Painter().RedrawTableauColumn(c - 1);
        CloseUpRowGroup(c);
    }
    UpdateScore();
}

SelectionActionOutcome DiscardSelection(bool faceDown, MoveMode mode) {
    SelectionActionOutcome outcome;
    outcome.Result = true;
    if (TutorAsks(mode)) ShowStockHint(2);
    if (MakesMove(mode)) {
        PlaySoundIfEnabled("Pairing", SwitchOn(CfgSoundPairing));
        const int layout = Rule(RuleTableauLayoutKind);
        const bool keepTable =
            layout == SerpentineRowKind &&
            PileContainsCard(IntToStrZero(PileTopCard(TableauPile(0)), 3), SelectionLine());
        PushUndoState(UndoSide, false);
        BusyWait(DiscardPauseMs);
        std::vector<CardId> work;
        const SpecialGame& game = CurrentSpecialGame();
        if (game.discardsPointGroups && !(TableauPile(0).empty() && TableauPile(1).empty())) {
            SelectionLine().clear();
            for (int i = 0; i < 3 && i < TableauPilesInPlay(); ++i)
                if (!TableauPile(i).empty()) SelectionLine() += TableauPile(i).substr(0, CellWidth);
        }
        if (game.selection == SelectionRule::RowsOfSevenPair) {
            DiscardRowsOfSevenChain(faceDown, work);
        } else {
            while (!SelectionLine().empty()) {
                const CardId card = PileCellCard(SelectionLine(), 0);
                SelectionLine().erase(0, CellWidth);
                DiscardOneCard(card, faceDown, work);
                if (!SelectionLine().empty()) RefreshClock();
            }
        }
        if (layout == SerpentineRowKind) {
            CloseRowAfterDiscard(work);
            if (!keepTable) {
                Painter().BlitBackground(PaintCanvas::BackBuffer);
                Painter().PaintTable(PaintCanvas::BackBuffer, false);
                InvalidateTable();
            }
        }
        if (game.turnsCardsByClick) outcome.FromTableau = true;
        if (game.autoFillsAfterDiscard) AutoFillEmptyTableaus(mode);
        SetStateFlag(GameWonFlag, IsGameWon() ? 1 : 0);
    }
    if (MainGame.PlayerHasMoved < 1 && mode != MoveMode::Demo) MainGame.PlayerHasMoved = 1;
    return outcome;
}

// One card from the stock onto tableau pile i (0-based), flying from the stock.
void DealStockCardTo(int i) {
    PainterService& painter = Painter();
    std::string& stock = StockPile();
    const int sx = MainGame.GetStockPileX(0);
    const int sy = MainGame.GetStockPileY(0);
    if (PileCellCount(stock) == 1) {
        painter.ShiftPileForDepth(PaintCanvas::Window, 0, 0, 0);
        painter.DrawEmptyPileMarker(PileKindStock, sx, sy, PaintCanvas::BackBuffer, -1);
    } else {
        painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 0,
                                  static_cast<int>(stock.size()) - static_cast<int>(CellWidth));
        painter.DrawCardBack(sx, sy, CardHeight, 0, PaintCanvas::BackBuffer);
        InvalidateAround(sx, sy);
    }
    const CardId card = PileTopCard(stock);
    stock.erase(stock.size() - CellWidth);
    AppendCardToPileLine(PileLists.TableauPiles, i, card, "1");

    const int tx = CardLeftInPile(PileAddress::Tableau(i), 0, false);
    const int ty = GetTableauY(i);
    painter.DrawCardFace(card, sx, sy, false, PaintCanvas::Window, 0, PileKindStock);
    painter.AnimateCardFlight(card, sx, sy, tx, ty, 1, 0, 0, 1);
    RestoreUnder(tx, ty);
    if (Shell().CardCounterVisible()) {
        Shell().UpdateCardCounter(card, PileKindStock, 0, 2);
        Shell().UpdateCardCounter(card, PileKindTableau, 1, 1);
    }
    PlaySoundIfEnabled("Shuffle", SwitchOn(CfgSoundShuffle));
}

void RefillFromStock() {
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        if (TableauPile(i).empty() && !StockPile().empty()) DealStockCardTo(i);
        RefreshClock();
    }
}

// Pile j's cards take the place of the empty pile i, its first card flying there.
void ShiftPileInto(int j, int i) {
    PainterService& painter = Painter();
    const int jx = GetTableauX(j);
    const int jy = GetTableauY(j);
    const int ix = GetTableauX(i);
    const int iy = GetTableauY(i);
    painter.DrawEmptyPileMarker(EmptyTableauMarker, jx, jy, PaintCanvas::BackBuffer, j);
    painter.AnimateCardFlight(PileCellCard(TableauPile(j), 0), jx, jy, ix, iy, 1, 0, 0, 1);
    PlaySoundIfEnabled("Shuffle", SwitchOn(CfgSoundTableau));
    RestoreUnder(ix, iy);
    TableauPile(i) = std::move(TableauPile(j));
    TableauPile(j).clear();
}

bool CloseUpHasWork() {
    const int n = TableauPilesInPlay();
    for (int i = 0; i < n; ++i) {
        if (!TableauPile(i).empty()) continue;
        if (!StockPile().empty()) return true;
        for (int j = i + 1; j < n; ++j)
            if (!TableauPile(j).empty()) return true;
    }
    return false;
}

SelectionActionOutcome CloseUpAndRefill() {
    SelectionActionOutcome outcome;
    outcome.Result = true;
    if (!CloseUpHasWork()) return outcome;
    Painter().PaintTable(PaintCanvas::BackBuffer, false);
    InvalidateTable();
    SelectionLine().clear();
    const int n = TableauPilesInPlay();
    for (int i = 0; i < n; ++i) {
        if (!TableauPile(i).empty()) continue;
        int j = i + 1;
        while (j < n && TableauPile(j).empty())
            ++j;
        if (j >= n) break;
        ShiftPileInto(j, i);
    }
    RefillFromStock();
    return outcome;
}

int RowStart(int pile) {
    return pile / RowOfSeven * RowOfSeven;
}

} // namespace

bool IsSelectionAction(const PileAddress& d) {
    return d == ActionDiscardSelection || d == ActionDiscardSelectionFaceDown ||
           d == ActionRefillFromStock || d == ActionCloseUpAndRefill;
}

SelectionActionOutcome SelectionAction(int /*card*/, const PileAddress& destination,
                                       MoveMode mode) {
    if (destination == ActionDiscardSelection) return DiscardSelection(false, mode);
    if (destination == ActionDiscardSelectionFaceDown) return DiscardSelection(true, mode);
    if (destination == ActionCloseUpAndRefill) return CloseUpAndRefill();
    SelectionActionOutcome outcome;
    if (destination == ActionRefillFromStock) {
        RefillFromStock();
        outcome.Result = true;
    }
    return outcome;
}

bool IsLastPileOfRowGroup(int pile) {
    if (pile < 0 || pile >= 3 * RowOfSeven) return false;
    const int start = RowStart(pile);
    int filled = 0;
    for (int i = start; i < start + RowOfSeven && i < TableauLineCount; ++i)
        if (!TableauPile(i).empty()) ++filled;
    return filled == 1;
}

void CloseUpRowGroup(int pile) {
    if (pile < 0 || pile >= 3 * RowOfSeven) return;
    const int start = RowStart(pile);
    const int end = start + RowOfSeven;
    for (;;) {
        int gap = start;
        while (gap < end && !TableauPile(gap).empty())
            ++gap;
        if (gap >= end) return;
        int filled = gap + 1;
        while (filled < end && TableauPile(filled).empty())
            ++filled;
        if (filled >= end) return;
        MovePileCardsOneByOne(filled, gap);
    }
}

void MovePileCardsOneByOne(int source, int target) {
    PainterService& painter = Painter();
    while (!TableauPile(source).empty()) {
        const CardId card = PileCellCard(TableauPile(source), 0);
        const PileAddress from = PileAddress::Tableau(source);
        const int fromX = CardLeftInPile(from, PileCellCount(TableauPile(source)) - 1, false);
        const int fromY = CardTopInPile(from, PileCellCount(TableauPile(source)) - 1, false);
        TableauPile(target) += TableauPile(source).substr(0, CellWidth);
        TableauPile(source).erase(0, CellWidth);
        if (TableauPile(source).empty())
            painter.DrawEmptyPileMarker(EmptyTableauMarker, GetTableauX(source),
                                        GetTableauY(source), PaintCanvas::BackBuffer, source);
        const PileAddress to = PileAddress::Tableau(target);
        const int toX = CardLeftInPile(to, 0, false);
        const int toY = CardTopInPile(to, 0, false);
        painter.AnimateCardFlight(IsCardFaceDown(card) ? -1 : card, fromX, fromY, toX, toY, 1, 0, 0,
                                  1);
        PlaySoundIfEnabled("Shuffle", SwitchOn(CfgSoundTableau));
        RestoreUnder(toX, toY);
    }
}

void CloseUpFirstRow(int position) {
    if (position <= 0) return;
    std::string& row = TableauPile(0);
    const PileAddress first = PileAddress::Tableau(0);
    PainterService& painter = Painter();
    int k = position / 3;
    // A slot before the row's first card is measured with a card place added at the end.
    const auto place = [&](int slot, int& x, int& y) {
        const bool padded = slot < 0;
        if (padded) row += "000001";
        const int at = std::max(0, slot);
        x = CardLeftInPile(first, at, false);
        y = CardTopInPile(first, at, false);
        if (padded) row.erase(row.size() - 2 * CellWidth);
    };
    while (static_cast<int>(row.size()) > position) {
        const CardId card = CellValueAt(row, static_cast<std::size_t>(position) - 1);
        const int cells = PileCellCount(row);
        int fromX = 0;
        int fromY = 0;
        int toX = 0;
        int toY = 0;
        place(cells - k - 4, fromX, fromY);
        place(cells - k, toX, toY);
        const int scroll = MainGame.ScrollOffset;
        painter.CopyBackgroundToBackBuffer(fromX, fromY + scroll, fromX + CardWidth,
                                           fromY + scroll + CardHeight);
        PlaySoundIfEnabled("Shuffle", SwitchOn(CfgSoundTableau));
        if (card > 0) painter.AnimateCardFlight(card, fromX, fromY, toX, toY, 1, 0, 0, 1);
        RestoreUnder(toX, toY);
        position += 6;
        k += 2;
    }
}

} // namespace kel
