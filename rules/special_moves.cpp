#include "rules/special_moves.h"

#include <algorithm>
#include <string>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/poker_square.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/snapshot.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/tableau_fill.h"

namespace kel {

namespace {

constexpr int KingPile = 12;
constexpr int RowOfTen = 10;
constexpr int SecondRowPiles = 13;
constexpr int StockAreaPerStep = 3;
constexpr int TableauPerStep = 40;
constexpr int SnapshotCell = 4;
// A chain of turns in the pile-per-rank game ends by itself; this only guards a table
// that no deal can give from turning forever.
constexpr int LongestChain = 400;

// The name and index the card positions use for the pile of card.
bool PileOf(CardId card, std::string& name, int& index) {
    const int code = FindCardPile(card);
    if (code >= 1 && code <= TableauLineCount) {
        index = code - 1;
        name = PileName(TableauPrefix, code);
    } else if (code <= -21 && code >= -32) {
        index = -21 - code;
        name = PileName(ReservePrefix, index + 1);
    } else if (code <= -1 && code >= -FoundationLineCount) {
        index = -code - 1;
        name = PileName(FoundationPrefix, index + 1);
    } else if (code == PileCodeWaste) {
        index = 1;
        name = std::string(WastePileName);
    } else if (code == PileCodeStock) {
        index = 0;
        name = std::string(StockPileName);
    } else {
        return false;
    }
    return true;
}

// Flies card from its place in its pile to (toX, toY) and moves it to destination
// through the executor, folding the executor's step into the one below it.
bool SendCard(CardId card, int toX, int toY, const PileAddress& destination, MoveMode mode) {
    std::string name;
    int index = 0;
    if (!PileOf(card, name, index)) return false;
    const std::string* line = PileLineByName(name);
    const int cell = line ? FindCardCell(*line, card) : -1;
    const int above = line && cell >= 0 ? PileCellCount(*line) - 1 - cell : 0;
    const int fromX = CardLeftInPile(name, index, above, false);
    const int fromY = CardTopInPile(name, index, above, false);
    DrawPileWithoutCard(card, true);
    Painter().AnimateCardFlight(card, fromX, fromY, toX, toY, 1, 0, 0, 1);
    if (!MoveCard(card, destination, mode)) return false;
    DropUndoStepsBelowNewest(1);
    return true;
}

bool SendToDiscard(CardId card, MoveMode mode) {
    return SendCard(card, MainGame.GetStockPileX(2), MainGame.GetStockPileY(2),
                    PileAddress::Discard(), mode);
}

bool TopFaceDown(int index) {
    const std::string& line = TableauPile(index);
    return !line.empty() && IsCardFaceDown(PileTopCard(line));
}

int chainDepth = 0;

} // namespace

bool SpecialFoundationDeal(CardId card, MoveMode mode) {
    if (!FetchesPartner()) return false;
    const int rank = CardRank(card);
    if (rank != 11 && rank != 13) return false;
    const CardId partner = rank == 13 ? card - 1 : card - 10;
    int i = -1;
    for (int k = 0; k < FoundationLineCount && i < 0; ++k)
        if (PileTopCard(FoundationPile(k)) == card) i = k;
    if (i < 4 || partner <= 0 || FindCardPile(partner) == PileCodeNone) return false;
    const int target = i - 4;
    if (!SendCard(partner, MainGame.GetFoundationX(target), MainGame.GetFoundationY(target),
                  PileAddress::Foundation(target), mode))
        return false;
    const std::string name = PileName(FoundationPrefix, i + 1);
    Painter().DrawPile(name, i, PaintCanvas::Window);
    Painter().DrawPile(name, i, PaintCanvas::BackBuffer);
    if (MainGame.HighlightMark != 0) Painter().DrawFoundationHighlights(i);
    return true;
}

void SpecialWasteRule(int tableauIndex, MoveMode mode) {
    if (tableauIndex < 0 || tableauIndex >= TableauLineCount) return;
    const std::string& line = TableauPile(tableauIndex);
    const int n = PileCellCount(line);
    if (n < 4) return;
    const int rank = CardRank(PileCellCard(line, n - 1));
    for (int k = 2; k <= 4; ++k)
        if (CardRank(PileCellCard(line, n - k)) != rank) return;
    for (int k = 0; k < 4; ++k) {
        const CardId top = PileTopCard(TableauPile(tableauIndex));
        if (top <= 0 || !SendToDiscard(top, mode)) break;
    }
}

void SpecialDealFromWaste(MoveMode mode) {
    for (int p = 0; p < RowOfTen; ++p)
        if (PileCellCount(TableauPile(p)) != 1) return;
    AutoFillEmptyTableaus(mode);
    for (int p = 0; p < RowOfTen; ++p)
        if (PileCellCount(TableauPile(p)) != 1) return;
    const auto cardOf = [](int p) { return PileCellCard(TableauPile(p), 0); };
    int rank = CardRank(cardOf(0));
    if (IsJoker(cardOf(0))) {
        rank = -1;
        for (int p = 1; p <= 4 && rank < 0; ++p) {
            if (IsJoker(cardOf(p))) continue;
            rank = CardRank(cardOf(p));
            for (int step = 0; step < p; ++step)
                rank = PrevRankCircular(rank);
        }
        if (rank < 0) return;
    }
    for (int p = 1; p < RowOfTen; ++p) {
        const int needed = NextRankCircular(rank);
        if (!IsJoker(cardOf(p)) && CardRank(cardOf(p)) != needed) return;
        rank = needed;
    }
    for (int p = 0; p < RowOfTen; ++p)
        SendToDiscard(cardOf(p), mode);
    int occupied = 0;
    for (int p = RowOfTen; p < 25; ++p)
        if (!TableauPile(p).empty()) ++occupied;
    if (occupied > 8) return;
    for (int p = RowOfTen; p < 25; ++p)
        if (!TableauPile(p).empty()) SendToDiscard(PileCellCard(TableauPile(p), 0), mode);
    for (int r = 0; r < ReserveLineCount; ++r) {
        const std::string& reserve = ReservePile(r);
        if (!reserve.empty()) SendToDiscard(PileCellCard(reserve, 0), mode);
    }
}

bool RedrawFilaAfterSpecialMove(int tableauIndex) {
    if (tableauIndex < 0 || tableauIndex >= TableauLineCount) return false;
    std::string& line = TableauPile(tableauIndex);
    if (line.size() >= CellWidth) {
        const std::string top = line.substr(line.size() - CellWidth);
        line.erase(line.size() - CellWidth);
        line.insert(0, top);
        const CardId next = PileTopCard(line);
        if (next > 0) SetCardTail(MasterCardList, next, "1");
    }
    // The turned card and the one put under change the whole picture of the pile, card
    // by card; its extent never shrinks (one more card shows its face), so drawing the
    // pile again covers the old picture.
    const std::string name = PileName(TableauPrefix, tableauIndex + 1);
    Painter().RedrawPileByName(name, 0, 0, PaintCanvas::BackBuffer, 0);
    Painter().RedrawPileByName(name, 0, 0, PaintCanvas::Window, 0);
    Painter().RedrawTableauColumn(tableauIndex);
    SpecialChainMove(tableauIndex);
    return true;
}

void SpecialChainMove(int tableauIndex) {
    if (tableauIndex < 0 || tableauIndex >= TableauLineCount) return;
    if (chainDepth >= LongestChain) return;
    ++chainDepth;
    const std::string& line = TableauPile(tableauIndex);
    const int n = PileCellCount(line);
    if (n > 0 && CardRank(PileTopCard(line)) == tableauIndex + 1) {
        if (n >= 2 && IsCardFaceDown(PileCellCard(line, n - 2))) {
            RedrawFilaAfterSpecialMove(tableauIndex);
        } else if (tableauIndex != KingPile) {
            int next = -1;
            for (int p = tableauIndex + 1; p <= KingPile && next < 0; ++p)
                if (TopFaceDown(p)) next = p;
            for (int p = 0; p < tableauIndex && next < 0; ++p)
                if (TopFaceDown(p)) next = p;
            if (next >= 0) RedrawFilaAfterSpecialMove(next);
        }
    }
    --chainDepth;
    if (chainDepth > 0) return;
    UpdateScore();
    SetStateFlag(GameWonFlag, IsGameWon() ? 1 : 0);
    if (GetStateFlag(GameWonFlag) != 0) EndGame();
}

bool AllPilesFilled(const LineList& list, int first, int last) {
    if (first < 0 || last >= static_cast<int>(list.size())) return false;
    for (int i = first; i <= last; ++i)
        if (list[static_cast<std::size_t>(i)].empty()) return false;
    return true;
}

bool RequireSecondRowFilled() {
    const LineList& stockSteps = UndoLists[0];
    const LineList& tableauSteps = UndoLists[2];
    if (stockSteps.size() < 3 * StockAreaPerStep) return true;
    int vacancies = 0;
    for (int p = 0; p < SecondRowPiles; ++p)
        if (TableauPile(p).empty()) ++vacancies;
    if (vacancies == 0) return true;
    const int steps = static_cast<int>(
        std::min(stockSteps.size() / StockAreaPerStep, tableauSteps.size() / TableauPerStep));
    const auto rowFilledAt = [&](int step) {
        return AllPilesFilled(tableauSteps, step * TableauPerStep,
                              step * TableauPerStep + SecondRowPiles - 1);
    };
    const auto stockLengthAt = [&](int step) {
        return static_cast<int>(
            stockSteps[static_cast<std::size_t>(step * StockAreaPerStep)].size());
    };
    int start = 0;
    for (int step = steps - 1; step >= 0; --step)
        if (rowFilledAt(step)) {
            start = step + 1;
            break;
        }
    struct Change {
        int length;
        int step; // -1: the current table
    };
    std::vector<Change> changes;
    for (int step = std::max(start, 1); step < steps && changes.size() < 4; ++step)
        if (stockLengthAt(step) != stockLengthAt(step - 1))
            changes.push_back({stockLengthAt(step), step});
    if (changes.size() < 4) changes.push_back({PileCellCount(StockPile()) * SnapshotCell, -1});
    if (changes.size() < 4) return true;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k > 0 && changes[k].length != changes[k - 1].length - SnapshotCell) return true;
        const bool filled = changes[k].step < 0 ? vacancies == 0 : rowFilledAt(changes[k].step);
        if (filled) return true;
    }
    int available = PileCellCount(WastePile());
    for (int p = SecondRowPiles; p < 22; ++p)
        available += PileCellCount(TableauPile(p));
    if (available < vacancies) return true;
    ShowInfo("Fill all the vacancies in the 2nd row.");
    return false;
}

void ClearHoles() {
    if (!StockPile().empty()) return;
    for (std::string& line : PileLists.TableauPiles)
        while (line.size() >= CellWidth &&
               line.compare(line.size() - CellWidth, CellWidth, "000") == 0)
            line.erase(line.size() - CellWidth);
}

void ReorderPile(int foundationIndex) {
    if (foundationIndex < 0 || foundationIndex >= FoundationLineCount) return;
    std::string& line = FoundationPile(foundationIndex);
    std::vector<CardId> ordered;
    for (int i = 0; i < PileCellCount(line); ++i) {
        const CardId card = PileCellCard(line, i);
        const auto at = std::upper_bound(ordered.begin(), ordered.end(), card);
        ordered.insert(at, card);
    }
    std::string rebuilt;
    for (CardId card : ordered)
        AppendCardCell(rebuilt, card);
    line = rebuilt;
    Painter().PaintTable(PaintCanvas::BackBuffer, false);
    Painter().FlipTableToScreen();
    if (ordered.size() > 1) PlaySoundIfEnabled("Reorder", true);
}

} // namespace kel
