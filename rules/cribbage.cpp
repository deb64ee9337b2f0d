#include "rules/cribbage.h"

#include <algorithm>

#include "core/card_lifting.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/face_up.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/stock_click.h"

namespace kel {

namespace {

constexpr int GridSide = 4;
constexpr int StarterPile = 10;  // tableau pile 11
constexpr int FirstHandPile = 4; // tableau piles 5 to 10 hold the hand
constexpr int LastHandPile = 9;
constexpr int EmptyTableauMarker = 6;
constexpr int EmptyStockMarker = 1;

CardId FirstCard(int index) {
    const std::string& line = TableauPile(index);
    return line.empty() ? -1 : PileCellCard(line, 0);
}

// As TableauScrolledY, without its 16-bit wrap.
int TableauScrolledYFull(int index) {
    return TableauY[static_cast<std::size_t>(index)] - MainGame.ScrollOffset;
}

void InvalidateAround(int x, int y) {
    Shell().InvalidateTableRect(x - 4, y - 4, x + CardWidth + 8, y + CardHeight + 8);
}

void PauseWithShuffle() {
    BusyWait(10);
    PlaySoundIfEnabled("Shuffle", GetCfg(CfgSoundShuffle) == "Y");
}

// The card goes to the bottom of stock-area line kind (0 the stock, 2 the discard).
void ReturnCard(CardId card, int fromIndex, int line) {
    PainterService& painter = Painter();
    const int fromX = TableauX[static_cast<std::size_t>(fromIndex)];
    const int fromY = TableauScrolledYFull(fromIndex);
    const int toX = MainGame.GetStockPileX(line);
    const int toY = MainGame.GetStockPileY(line);
    painter.AnimateCardFlight(-1, fromX, fromY, toX, toY, 1, 0, 0, 1);
    std::string& target = StockAreaPile(line);
    target.insert(0, CardCellText(card));
    SetCardTail(MasterCardList, card, "0");
    painter.DrawCardBack(toX, toY, CardHeight, 0, PaintCanvas::BackBuffer);
    painter.DrawCardBack(toX, toY, CardHeight, 0, PaintCanvas::Window);
    painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, line, static_cast<int>(target.size()));
    if (PileCellCount(target) == 1)
        painter.RestoreBackgroundRect(toX, toY, toX + CardWidth, toY + CardHeight);
    InvalidateAround(toX, toY);
    PauseWithShuffle();
}

void DealOneCard(int index) {
    std::string& stock = StockPile();
    if (stock.empty()) return;
    PainterService& painter = Painter();
    const CardId card = PileTopCard(stock);
    stock.erase(stock.size() - CellWidth);
    TableauPile(index) = CardCellText(card);
    const bool faceDown = index < 2;
    SetCardTail(MasterCardList, card, faceDown ? "0" : "1");
    const int fromX = MainGame.GetStockPileX(0);
    const int fromY = MainGame.GetStockPileY(0);
    const int x = TableauX[static_cast<std::size_t>(index)];
    const int y = TableauScrolledYFull(index);
    painter.AnimateCardFlight(faceDown ? -1 : card, fromX, fromY, x, y, 1, 0, 0, 1);
    for (PaintCanvas canvas : {PaintCanvas::BackBuffer, PaintCanvas::Window}) {
        if (faceDown)
            painter.DrawCardBack(x, y, CardHeight, 0, canvas);
        else
            painter.DrawCardFace(card, x, y, false, canvas, index, PileKindTableau);
    }
    InvalidateAround(x, y);
    InvalidateAround(fromX, fromY);
    painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 0, static_cast<int>(stock.size()));
    for (PaintCanvas canvas : {PaintCanvas::BackBuffer, PaintCanvas::Window}) {
        if (stock.empty())
            painter.DrawEmptyPileMarker(EmptyStockMarker, fromX, fromY, canvas, -1);
        else
            painter.DrawCardBack(fromX, fromY, CardHeight, 0, canvas);
    }
    if (Shell().CardCounterVisible()) {
        Shell().UpdateCardCounter(card, PileKindStock, 0, 2);
        Shell().UpdateCardCounter(card, PileKindTableau, 1, 1);
    }
    PauseWithShuffle();
}

} // namespace

bool CribbageSquareHands(std::array<CribbageScores, 8>& hands) {
    for (int p = 0; p < GridSide * GridSide; ++p)
        if (TableauPile(p).empty()) return false;
    const CardId starter = PileTopCard(WastePile());
    for (int h = 0; h < 2 * GridSide; ++h) {
        std::array<CardId, 5> cards{};
        for (int k = 0; k < GridSide; ++k) {
            const int pile = h < GridSide ? h * GridSide + k : k * GridSide + (h - GridSide);
            cards[static_cast<std::size_t>(k)] = FirstCard(pile);
        }
        cards[4] = starter > 0 ? starter : -1;
        CribbageScores& s = hands[static_cast<std::size_t>(h)];
        s = CribbageScores{};
        s.fifteens = CountFifteens(cards);
        s.pairs = CountPairs(cards);
        s.runs = CribbageRunsScore(cards);
        s.flush = CribbageFlushScore(true, cards);
        s.nobs = HisNobsScore(cards) + (h == 0 ? HisHeelsScore(cards[4]) : 0);
    }
    return true;
}

void ScoreCribbageSquare(MoveMode mode) {
    const int piles = TableauPilesInPlay();
    for (int p = 0; p < piles; ++p)
        if (TableauPile(p).empty()) return;
    if (WastePile().empty()) MoveCard(-1, ActionStockToWaste, mode);
    std::array<CribbageScores, 8> hands{};
    if (!CribbageSquareHands(hands)) return;
    std::array<int, 4> rows{};
    std::array<int, 4> columns{};
    int total = 0;
    for (std::size_t h = 0; h < hands.size(); ++h) {
        (h < 4 ? rows[h] : columns[h - 4]) = hands[h].Total();
        total += hands[h].Total();
    }
    Painter().DrawCribbageTotals(rows, columns);
    const std::string text = std::to_string(total);
    SetCfg(CfgScore, text);
    Shell().SetScoreText(text);
    Shell().UpdateSeriesStatus();
    Shell().ShowCribbageSquareScore(hands);
    Shell().UpdateAllWindows();
    Painter().PrepareTableBackground(PaintCanvas::BackBuffer);
    Painter().PaintTable(PaintCanvas::BackBuffer, false);
    Painter().FlipTableToScreen();
    EndGame();
}

std::string CribbageDealsRemaining() {
    const int n = PileCellCount(StockPile());
    if (n >= 44) return "6";
    if (n >= 36) return "5";
    if (n >= 28) return "4";
    if (n >= 20) return "3";
    if (n >= 12) return "2";
    if (n >= 4) return "1";
    return "0";
}

void CribbageDealHand() {
    PainterService& painter = Painter();
    for (int index = 0; index <= StarterPile; ++index) {
        std::string& line = TableauPile(index);
        if (line.empty()) continue;
        // Every card of the pile goes, not only the first, so that none is lost.
        std::vector<CardId> cards;
        for (int cell = 0; cell < PileCellCount(line); ++cell)
            if (PileCellCard(line, cell) > 0) cards.push_back(PileCellCard(line, cell));
        line.clear();
        const int x = TableauX[static_cast<std::size_t>(index)];
        const int y = TableauScrolledYFull(index);
        painter.DrawEmptyPileMarker(EmptyTableauMarker, x, y, PaintCanvas::BackBuffer, index);
        painter.DrawEmptyPileMarker(EmptyTableauMarker, x, y, PaintCanvas::Window, index);
        const bool starter = index == StarterPile;
        for (CardId card : cards) {
            ReturnCard(card, index, starter ? 0 : 2);
            if (starter && Shell().CardCounterVisible()) {
                Shell().UpdateCardCounter(card, PileKindTableau, 0, 2);
                Shell().UpdateCardCounter(card, PileKindStock, 0, 1);
            }
        }
    }
    static constexpr int FullDeal[] = {0, 1, 4, 5, 6, 7, 8, 9};
    static constexpr int LastDeal[] = {4, 5, 6, 7};
    if (PileCellCount(StockPile()) >= 5) {
        for (int index : FullDeal)
            DealOneCard(index);
    } else {
        for (int index : LastDeal)
            DealOneCard(index);
    }
}

void CribbageShowHand(MoveMode mode) {
    BusyWait(200);
    PainterService& painter = Painter();
    // The hand closes up into piles 5 to 8.
    for (bool moved = true; moved;) {
        moved = false;
        for (int index = FirstHandPile; index < FirstHandPile + 4 && !moved; ++index) {
            if (!TableauPile(index).empty()) continue;
            for (int from = index + 1; from <= LastHandPile; ++from) {
                if (TableauPile(from).empty()) continue;
                const CardId card = FirstCard(from);
                const int fx = TableauX[static_cast<std::size_t>(from)];
                const int fy = TableauScrolledYFull(from);
                // The place left shows as the empty place it now is (the hand's places
                // have no base card of their own to show).
                for (PaintCanvas canvas : {PaintCanvas::BackBuffer, PaintCanvas::Window})
                    painter.DrawEmptyPileMarker(EmptyTableauMarker, fx, fy, canvas, from);
                painter.AnimateCardFlight(card, fx, fy, TableauX[static_cast<std::size_t>(index)],
                                          TableauScrolledYFull(index), 1, 0, 0, 1);
                TableauPile(index) = TableauPile(from);
                TableauPile(from).clear();
                BusyWait(100);
                moved = true;
                break;
            }
        }
    }
    const bool stockHeld = !StockPile().empty();
    if (stockHeld && TableauPile(StarterPile).empty()) {
        const CardId card = PileTopCard(StockPile());
        MainGame.DragCard = card;
        DrawDragImage();
        painter.AnimateCardFlight(card, MainGame.GetStockPileX(0), MainGame.GetStockPileY(0),
                                  TableauX[StarterPile], TableauScrolledYFull(StarterPile), 1, 0, 0,
                                  1);
        if (MoveCard(card, PileAddress::Tableau(StarterPile), mode)) DropNewestUndoSteps(1);
        SetCardTail(MasterCardList, card, "1");
        painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 0,
                                  static_cast<int>(StockPile().size()));
        painter.ShiftPileForDepth(PaintCanvas::Window, 0, 0, static_cast<int>(StockPile().size()));
        if (Shell().CardCounterVisible()) {
            Shell().UpdateCardCounter(card, PileKindStock, 0, 2);
            Shell().UpdateCardCounter(card, PileKindTableau, 1, 1);
        }
    }
    for (int index : {0, 1}) {
        if (TableauPile(index).empty()) continue;
        BusyWait(200);
        TurnCardFaceUp(FirstCard(index), TableauX[static_cast<std::size_t>(index)],
                       TableauScrolledYFull(index), index, mode);
        DropNewestUndoSteps(1);
    }
    // The show belongs to the step of the press that led to it: undoing that step takes
    // the hand back with its points, redoing it shows and scores the hand again.
    const CribbageShow show = CribbageShowOnTable();
    const std::string previousText = TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgScore)));
    const int previous = std::atoi(previousText.c_str());
    const int total = previous + show.Total();
    Shell().ShowCribbageHandScore(show.hand, show.crib, previous, total);
    const std::string text = std::to_string(total);
    SetCfg(CfgScore, text);
    Shell().SetScoreText(text);
    Shell().UpdateSeriesStatus();
    Shell().SetCribbageInfo(StockPile().empty() ? "" : CribbageContinueText);
    Shell().UpdateAllWindows();
}

void CribbageLayAwayPrompt(MoveMode mode) {
    Shell().HideCribbagePanel();
    Shell().InvalidateTable();
    if (TableauPile(2).empty() && TableauPile(3).empty()) return;
    // The next deal (and the show of the last hand with it) is one step of its own: one
    // undo gives the hand before back as it lay, scored.
    PushUndoState(UndoSide, false);
    if (!StockPile().empty()) {
        CribbageDealHand();
        Shell().SetCribbageDealsRemaining(CribbageDealsRemaining());
    } else {
        CribbageShowHand(mode);
    }
    ClearRedoAfterMove(mode);
    if (StockPile().empty()) {
        Shell().SetCribbageInfo("");
        CribbageShowHand(mode);
        BusyWait(400);
        EndGame();
    } else {
        Shell().SetCribbageInfo(CribbageLayAwayText);
    }
}

} // namespace kel
