#include "rules/redeal.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_deal_steps.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/face_up.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"

namespace kel {

namespace {

constexpr int LayoutRowsWithGaps = 8;
// Kind 6 keeps at most this many cards to deal back.
constexpr std::size_t KindSixMaxCards = 54;
constexpr int ShiftPileCount = 8;
constexpr int DrawReserveCount = 8;

constexpr const char* OnlyOnePileText = "Only one pile left.  There are no more redeals.";
constexpr const char* NoCardsToMoveText = "No cards available to move.";

void PlayShuffle() {
    PlaySoundIfEnabled("Shuffle", GetCfg(CfgSoundShuffle) == "Y");
}

// Flights of a redeal run at the deal's pace.
constexpr int FlightKept = 1;
constexpr int FlightGone = 0;
constexpr int FlightQuick = 1;
constexpr int FlightNoShadowDrop = 0;
constexpr int FlightCompose = 1;
// How far a card rises before the moves of kinds 13 and 19, and their pauses.
constexpr int RiseDistance = 15;
constexpr int ShiftRise = 30;
constexpr int RisePause = 10;
constexpr int SettlePause = 50;

int AreaX(int line) {
    return MainGame.GetStockPileX(line);
}
int AreaY(int line) {
    return MainGame.GetStockPileY(line);
}
int AreaKind(int line) {
    return line == StockLineIndex ? PileKindStock : PileKindWaste;
}

// The place of the card of tableau pile i with `above` cards lying on it.
void TableauPlace(int i, int above, int& x, int& y) {
    const std::string name = PileName(TableauPrefix, i + 1);
    x = CardLeftInPile(name, i, above, false);
    y = CardTopInPile(name, i, above, false);
}

// The place a card lies at now: its rectangle where the table shows it, else the place of
// its pile's top card.
void CardPlace(CardId card, int& x, int& y) {
    int right = 0;
    int bottom = 0;
    if (FindCardPosition(card, x, y, right, bottom)) return;
    int kind = 0;
    int index = 0;
    FindCardPileKind(card, kind, index);
    if (kind == PileKindReserve) {
        x = MainGame.GetReserveX(index);
        y = MainGame.GetReserveY(index);
    } else {
        TableauPlace(index, 0, x, y);
    }
}

// What a stock-area place shows: its top card's face, a card back, or the empty marker.
void ShowAreaTop(int line, bool backAlways) {
    const CardId top = PileTopCard(StockAreaPile(line));
    const int x = AreaX(line);
    const int y = AreaY(line);
    PainterService& painter = Painter();
    for (const PaintCanvas canvas : {PaintCanvas::BackBuffer, PaintCanvas::Window}) {
        if (top <= 0)
            painter.DrawEmptyPileMarker(AreaKind(line), x, y, canvas, -1);
        else if (backAlways || IsCardFaceDown(top))
            painter.DrawCardBack(x, y, CardHeight, 0, canvas);
        else
            painter.DrawCardFace(top, x, y, false, canvas, 0, AreaKind(line));
    }
}

// The top card of a line that holds one, passing over trailing gaps; 0 when none.
CardId LastCardOf(std::string_view line) {
    for (int i = PileCellCount(line) - 1; i >= 0; --i)
        if (const CardId id = PileCellCard(line, i); id > 0) return id;
    return 0;
}

// The cards of a line, bottom first, without its gaps.
std::vector<CardId> CardsOf(std::string_view line) {
    std::vector<CardId> cards;
    for (int i = 0; i < PileCellCount(line); ++i)
        if (const CardId id = PileCellCard(line, i); id > 0) cards.push_back(id);
    return cards;
}
int CardCount(std::string_view line) {
    return static_cast<int>(CardsOf(line).size());
}

// Takes the top card off a line; 0 when it holds none.
CardId TakeTopCard(std::string& line) {
    while (!line.empty()) {
        const CardId id = PileTopCard(line);
        line.resize(line.size() - CellWidth);
        if (id > 0) return id;
    }
    return 0;
}

bool SingleStockPileGame() {
    return Rule(RuleStockAreaCount) == 1 && Rule(RuleStockPileIndex) == 0 &&
           Rule(RuleStockImageMode) == 1;
}

bool TableauHoldsCards() {
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        if (CardCount(TableauPile(i)) > 0) return true;
    return false;
}

// Takes the top card of a pile off the table: it flies to the stock-area place of line.
CardId GatherTopCard(std::string& pileLine, int line) {
    const CardId card = LastCardOf(pileLine);
    if (card <= 0) return 0;
    int x = 0;
    int y = 0;
    CardPlace(card, x, y);
    GatherCardFlight(card, x, y, line);
    return card;
}

// Tableau piles 1 to n, each from its top card down, flying to line's place; onGathered
// sees each card as it leaves. The lines are emptied.
template <typename OnGathered> std::vector<CardId> StandardGather(int line, OnGathered onGathered) {
    std::vector<CardId> gathered;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        for (CardId card = GatherTopCard(TableauPile(i), line); card > 0;
             card = GatherTopCard(TableauPile(i), line)) {
            gathered.push_back(card);
            onGathered(card);
        }
        TableauPile(i).clear(); // the gaps a row keeps
    }
    return gathered;
}
std::vector<CardId> StandardGather(int line) {
    return StandardGather(line, [](CardId) {});
}

// Sweeps over the piles from the last to the first, one top card of each per sweep.
std::vector<CardId> GatherInSweeps(int line) {
    std::vector<CardId> gathered;
    for (bool found = true; found;) {
        found = false;
        for (int i = TableauPilesInPlay() - 1; i >= 0; --i)
            if (const CardId id = GatherTopCard(TableauPile(i), line); id > 0) {
                gathered.push_back(id);
                found = true;
            }
    }
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        TableauPile(i).clear();
    return gathered;
}

// The highest card positions first, each from the last pile to the first: each card taken
// is the top card of its pile by then.
std::vector<CardId> GatherByHeight(int line) {
    std::size_t height = 0;
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        height = std::max(height, CardsOf(TableauPile(i)).size());
    std::vector<CardId> gathered;
    for (std::size_t h = height; h-- > 0;)
        for (int i = TableauPilesInPlay() - 1; i >= 0; --i)
            if (h < CardsOf(TableauPile(i)).size())
                gathered.push_back(GatherTopCard(TableauPile(i), line));
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        TableauPile(i).clear();
    return gathered;
}

void AppendAll(int line, const std::vector<CardId>& cards, std::string_view flag) {
    for (const CardId id : cards)
        AppendCardToPileLine(PileLists.StockAreaPiles, line, id, flag);
}

void ReverseLine(std::string& line) {
    std::string reversed;
    for (int i = PileCellCount(line) - 1; i >= 0; --i)
        reversed += line.substr(static_cast<std::size_t>(i) * CellWidth, CellWidth);
    line = reversed;
}

// Reserves 1 to n, each from its top card down, flying to line's place; the lines are
// emptied.
std::vector<CardId> GatherReserves(int count, int line) {
    std::vector<CardId> gathered;
    for (int r = 0; r < count; ++r) {
        std::string& reserve = ReservePile(r);
        for (CardId card = GatherTopCard(reserve, line); card > 0;
             card = GatherTopCard(reserve, line))
            gathered.push_back(card);
        reserve.clear();
    }
    return gathered;
}

std::string DealFaceFlag() {
    return Rule(RuleTableauDealCountA) == Rule(RuleTableauDealCountB) ? "1" : "0";
}

// Where a dealt card went: its pile and its cell.
struct Placement {
    CardId card;
    int pile;
    int cell;
};

// Lays the cards onto the tableau lines from pile 1 on, noting where each went; returns
// the cards that found no place (only kind 6 stops after the last pile).
std::vector<CardId> DealBack(const std::vector<CardId>& cards, int kind,
                             std::vector<Placement>& placed) {
    const int piles = TableauPilesInPlay();
    if (piles == 0) return cards;
    const bool fill = kind == redeal_kind::ShuffleToDealCount ||
                      kind == redeal_kind::ShuffleWithWasteAcesOut ||
                      kind == redeal_kind::SweepsDealtBack;
    const int perPile = Rule(RuleTableauDealCountA);
    const bool gaps = Rule(RuleTableauLayoutKind) == LayoutRowsWithGaps;
    const std::string flag = DealFaceFlag();
    int pile = 0;
    std::size_t next = 0;
    for (; next < cards.size(); ++next) {
        if (pile >= piles) {
            if (kind == redeal_kind::ShuffleWithWasteAcesOut) break;
            pile = 0;
        }
        // A row of that layout holds an empty cell between each two of its cards.
        if (gaps && !TableauPile(pile).empty()) TableauPile(pile) += "000";
        placed.push_back({cards[next], pile, PileCellCount(TableauPile(pile))});
        AppendCardToPileLine(PileLists.TableauPiles, pile, cards[next], flag);
        if (!fill || CardCount(TableauPile(pile)) >= perPile) ++pile;
    }
    return {cards.begin() + static_cast<std::ptrdiff_t>(next), cards.end()};
}

void TurnTopCardsUp() {
    if (Rule(RuleTableauDealCountB) != 1 || Rule(RuleTableauDealCountA) == 1) return;
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        if (const CardId top = PileTopCard(TableauPile(i)); top > 0)
            SetCardTail(MasterCardList, top, "1");
}

// The dealt cards fly from line's place to their cells, row by row or pile by pile as the
// first deal did; each shows its face when it lies face up.
void FlyDealtCards(std::vector<Placement> placed, int line, bool backAlways) {
    if (Rule(RuleDealOrder) == 0)
        std::stable_sort(placed.begin(), placed.end(), [](const Placement& a, const Placement& b) {
            return a.cell != b.cell ? a.cell < b.cell : a.pile < b.pile;
        });
    else
        std::stable_sort(placed.begin(), placed.end(), [](const Placement& a, const Placement& b) {
            return a.pile != b.pile ? a.pile < b.pile : a.cell < b.cell;
        });
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const Placement& p = placed[k];
        int x = 0;
        int y = 0;
        TableauPlace(p.pile, PileCellCount(TableauPile(p.pile)) - 1 - p.cell, x, y);
        DealCardFlight(p.card, x, y, line, k + 1 < placed.size() ? placed[k + 1].card : 0,
                       backAlways);
    }
}

bool IsAce(CardId id) {
    return CardRank(id) == 1;
}

// Kind 6: the waste joins the gathered cards at every third place.
void MixInWaste(std::vector<CardId>& gathered) {
    std::size_t at = 0;
    for (const CardId id : CardsOf(StockAreaPile(WasteLineIndex))) {
        if (at > gathered.size()) at = 0;
        gathered.insert(gathered.begin() + static_cast<std::ptrdiff_t>(at), id);
        at += 3;
    }
    StockAreaPile(WasteLineIndex).clear();
}

// Kind 6: the aces are brought forward and go up to the empty foundations, flying from
// the waste's place; what is beyond the cards the deal keeps goes onto the waste.
void AcesForward(std::vector<CardId>& cards) {
    std::size_t i = 0;
    while (i < cards.size() && i < 55 && IsAce(cards[i]))
        ++i;
    for (; i < cards.size() && i < 55; ++i)
        if (IsAce(cards[i])) {
            const CardId ace = cards[i];
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
            cards.insert(cards.begin(), ace);
        }
    for (std::size_t k = 0; k < cards.size() && IsAce(cards[k]);) {
        int target = -1;
        for (int f = 0; f < FoundationPilesInPlay() && target < 0; ++f)
            if (CardCount(FoundationPile(f)) == 0) target = f;
        if (target < 0) {
            ++k;
            continue;
        }
        FoundationPile(target).clear();
        AppendCardToPileLine(PileLists.FoundationPiles, target, cards[k], "1");
        Painter().AnimateCardFlight(cards[k], AreaX(WasteLineIndex), AreaY(WasteLineIndex),
                                    MainGame.GetFoundationX(target),
                                    MainGame.GetFoundationY(target), FlightKept, FlightQuick,
                                    FlightNoShadowDrop, FlightCompose);
        cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(k));
    }
    while (cards.size() > KindSixMaxCards) {
        AppendCardToPileLine(PileLists.StockAreaPiles, WasteLineIndex, cards.back(), "1");
        cards.pop_back();
    }
}

// Kind 8: every row keeps its leading run from a 2 and one gap; the rest is gathered to
// the stock and dealt back face up until each row holds its starting count.
void RedealRows() {
    PainterService& painter = Painter();
    const int sx = AreaX(StockLineIndex);
    const int sy = AreaY(StockLineIndex);
    std::vector<CardId> gathered;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        const std::string line = TableauPile(i);
        const int cells = PileCellCount(line);
        if (cells == 0) continue;
        int run = 0;
        if (CardRank(PileCellCard(line, 0)) == 2) {
            run = 1;
            while (run < cells) {
                const CardId prev = PileCellCard(line, run - 1);
                const CardId id = PileCellCard(line, run);
                if (id <= 0 || CardSuit(id) != CardSuit(prev) || CardRank(id) != CardRank(prev) + 1)
                    break;
                ++run;
            }
        }
        if (run == cells) continue;
        for (int c = cells - 1; c >= run; --c)
            if (const CardId id = PileCellCard(line, c); id > 0) {
                gathered.push_back(id);
                AppendCardToPileLine(PileLists.StockAreaPiles, StockLineIndex, id, "");
                painter.AnimateCardFlight(IsCardFaceDown(id) ? -1 : id, painter.FannedCardX(c, i),
                                          TableauY[std::size_t(i)], sx, sy, FlightGone, FlightQuick,
                                          FlightNoShadowDrop, FlightCompose);
                PlayShuffle();
            }
        TableauPile(i) = line.substr(0, static_cast<std::size_t>(run) * CellWidth) + "000";
    }
    std::vector<CardId> cards = InterleaveCards(gathered);
    TurnTopCardsUp();
    std::size_t next = 0;
    for (int i = 0; i < TableauPilesInPlay() && next < cards.size(); ++i)
        while (PileCellCount(TableauPile(i)) < Rule(RuleTableauDealCountA) && next < cards.size()) {
            const CardId id = cards[next++];
            // The card dealt leaves the stock, so the stock keeps exactly the cards not dealt.
            EditCardInPileLine(PileLists.StockAreaPiles, StockLineIndex, id, 1);
            AppendCardToPileLine(PileLists.TableauPiles, i, id, "1");
            DealCardFlight(id, painter.FannedCardX(PileCellCount(TableauPile(i)) - 1, i),
                           TableauY[std::size_t(i)], StockLineIndex,
                           next < cards.size() ? cards[next] : 0, false);
        }
}

bool KindNineKeepsPile(int i) {
    constexpr int kept[] = {0, 6, 7, 13, 14, 20, 21, 27};
    return std::find(std::begin(kept), std::end(kept), i) != std::end(kept);
}

// Kind 9: the bottom cards of the piles are mixed through the waste and dealt one per
// pile again.
void RedealThroughWaste() {
    Painter().UnmarkSelectedCards();
    std::vector<CardId> gathered;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        if (KindNineKeepsPile(i)) continue;
        const std::vector<CardId> cards = CardsOf(TableauPile(i));
        if (cards.empty()) continue;
        int x = 0;
        int y = 0;
        TableauPlace(i, static_cast<int>(cards.size()) - 1, x, y);
        gathered.push_back(cards.front());
        GatherCardFlight(cards.front(), x, y, WasteLineIndex);
    }
    const std::vector<CardId> cards = InterleaveCards(gathered);
    AppendAll(WasteLineIndex, cards, "1");
    TurnTopCardsUp();
    std::string& waste = StockAreaPile(WasteLineIndex);
    for (int i = 0; i < TableauPilesInPlay() && CardCount(waste) > 0; ++i) {
        // A pile that still holds cards keeps them: only the piles the gather left empty
        // take a card, so no card leaves the table.
        if (KindNineKeepsPile(i) || CardCount(TableauPile(i)) > 0) continue;
        TableauPile(i).clear();
        if (Rule(RuleTableauDealCountA + i) == 0) continue;
        const CardId card = TakeTopCard(waste);
        AppendCardToPileLine(PileLists.TableauPiles, i, card, "1");
        DealCardFlight(card, GetTableauX(i), GetTableauY(i), WasteLineIndex, LastCardOf(waste),
                       false);
    }
    ShowAreaTop(WasteLineIndex, false);
    ShowAreaTop(StockLineIndex, false);
}

// Kind 15: the cards are counted out; a card whose rank is the count goes to the stock.
void DealByCounting(const std::vector<CardId>& gathered) {
    StockAreaPile(StockLineIndex).clear();
    int counter = 1;
    for (const CardId id : gathered) {
        if (CardRank(id) == counter) {
            AppendCardToPileLine(PileLists.StockAreaPiles, StockLineIndex, id, "0");
            continue;
        }
        int x = 0;
        int y = 0;
        if (counter == 13) {
            AppendCardToPileLine(PileLists.ReservePiles, 0, id, "1");
            x = MainGame.GetReserveX(0);
            y = MainGame.GetReserveY(0);
        } else if (counter <= TableauPilesInPlay()) {
            AppendCardToPileLine(PileLists.TableauPiles, counter - 1, id, "1");
            TableauPlace(counter - 1, 0, x, y);
        } else { // a game with fewer piles than the count keeps the card in the stock
            AppendCardToPileLine(PileLists.StockAreaPiles, StockLineIndex, id, "0");
            counter = counter == 13 ? 1 : counter + 1;
            continue;
        }
        Painter().AnimateCardFlight(id, AreaX(StockLineIndex), AreaY(StockLineIndex), x, y,
                                    FlightKept, FlightQuick, FlightNoShadowDrop, FlightCompose);
        PlayShuffle();
        counter = counter == 13 ? 1 : counter + 1;
    }
    ShowAreaTop(StockLineIndex, true);
}

// Kind 16: the cards of the tableau and then of the waste go face down onto the stock,
// which is rearranged and dealt from as a click on it would.
void RedealIntoStock(MoveMode mode) {
    const auto toStock = [](CardId card) {
        AppendCardToPileLine(PileLists.StockAreaPiles, StockLineIndex, card, "0");
        ShowAreaTop(StockLineIndex, true);
    };
    StandardGather(StockLineIndex, toStock);
    std::string& waste = StockAreaPile(WasteLineIndex);
    for (CardId card = GatherTopCard(waste, StockLineIndex); card > 0;
         card = GatherTopCard(waste, StockLineIndex))
        toStock(card);
    RearrangeStockForDeal();
    // The deal belongs to the redeal's step: the step it stores goes again.
    const int before = UndoStepCount();
    MoveCard(0, ActionStockToWaste, mode);
    if (UndoStepCount() > before)
        DropNewestUndoSteps(UndoStepCount() - before, UndoStepDrop::Cancel);
}

int PilesHoldingCards(int count) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (CardCount(TableauPile(i)) > 0) ++n;
    return n;
}

void RefreshCardCounter() {
    if (Shell().CardCounterVisible()) Shell().RefreshCardCounter();
}

// Flies a card between two table places: it rises from the first, waits, and lands on the
// second, where it is left.
void RiseAndFly(CardId card, int fromX, int fromY, int toX, int toY, int rise) {
    Painter().AnimateCardFlight(card, fromX, fromY, fromX - rise, fromY - rise, FlightGone,
                                FlightQuick, FlightNoShadowDrop, FlightCompose);
    BusyWait(RisePause);
    Painter().AnimateCardFlight(card, fromX - rise, fromY - rise, toX, toY, FlightKept, FlightQuick,
                                FlightNoShadowDrop, FlightCompose);
    BusyWait(SettlePause);
}

// The redeal as a whole: the kind's work, then the table shown as its pile lines now are.
void RedealOfKind(int kind, MoveMode mode);

} // namespace

void GatherCardFlight(CardId card, int fromX, int fromY, int line) {
    SavePileLists();
    LiftCardFromPile(card, true);
    const int toX = AreaX(line);
    const int toY = AreaY(line);
    Painter().AnimateCardFlight(IsCardFaceDown(card) ? -1 : card, fromX, fromY, toX, toY,
                                FlightGone, FlightQuick, FlightNoShadowDrop, FlightCompose);
    Painter().RestoreBackgroundRect(toX, toY, toX + CardWidth, toY + CardHeight);
    PlayShuffle();
}

void DealCardFlight(CardId card, int toX, int toY, int line, CardId next, bool backAlways) {
    const int x = AreaX(line);
    const int y = AreaY(line);
    PainterService& painter = Painter();
    if (next <= 0)
        painter.DrawEmptyPileMarker(AreaKind(line), x, y, PaintCanvas::BackBuffer, -1);
    else if (backAlways || IsCardFaceDown(card))
        painter.DrawCardBack(x, y, CardHeight, 0, PaintCanvas::BackBuffer);
    else
        painter.DrawCardFace(next, x, y, false, PaintCanvas::BackBuffer, 0, AreaKind(line));
    painter.AnimateCardFlight(IsCardFaceDown(card) ? -1 : card, x, y, toX, toY, FlightKept,
                              FlightQuick, FlightNoShadowDrop, FlightCompose);
    PlayShuffle();
}

std::vector<CardId> InterleaveCards(std::vector<CardId> gathered) {
    std::vector<CardId> dealt;
    std::size_t p = gathered.size() / 2;
    while (!gathered.empty()) {
        if (p >= gathered.size()) p = 0;
        dealt.push_back(gathered[p]);
        gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(p));
        p += dealt.size() % 2 == 0 ? 5 : 2;
    }
    return dealt;
}

void RedealRotatePiles() {
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        std::string& line = TableauPile(i);
        if (PileCellCount(line) <= 1) continue;
        const CardId bottom = PileCellCard(line, 0);
        line = line.substr(CellWidth) + line.substr(0, CellWidth);
        if (bottom <= 0) continue;
        SetCardTail(MasterCardList, bottom, "1");
        PlayShuffle();
        int x = 0;
        int y = 0;
        TableauPlace(i, 0, x, y);
        FlashCard(bottom, i, x, y);
    }
    ShowAreaTop(StockLineIndex, false);
}

void RedealOnePile() {
    const int piles = TableauPilesInPlay();
    int index = std::max(0, MainGame.DealPass - 2);
    while (index < piles && CardCount(TableauPile(index)) == 0) {
        ++index;
        ++MainGame.DealPass;
    }
    if (index >= piles) {
        ++MainGame.DealPass;
        ShowAreaTop(StockLineIndex, false);
        return;
    }
    const std::vector<CardId> cards = CardsOf(TableauPile(index));
    TableauPile(index) = CardCellText(cards.back());
    int fromX = 0;
    int fromY = 0;
    TableauPlace(index, 0, fromX, fromY);
    int target = 0;
    for (std::size_t k = 0; k + 1 < cards.size(); ++k) {
        AppendCardToPileLine(PileLists.TableauPiles, target, cards[k], "1");
        int toX = 0;
        int toY = 0;
        TableauPlace(target, 0, toX, toY);
        RiseAndFly(cards[k], fromX, fromY, toX, toY, RiseDistance);
        target = (target + 1) % piles;
    }
    ShowAreaTop(StockLineIndex, false);
}

void RedealShiftTopCards(MoveMode mode) {
    const int piles = std::min(ShiftPileCount, TableauPilesInPlay());
    if (PilesHoldingCards(piles) <= 1) {
        ShowInfo(OnlyOnePileText);
        // The step stored for this redeal goes with its own entry: the step below keeps
        // its codes.
        DropNewestUndoSteps(1, UndoStepDrop::Cancel);
        return;
    }
    if (MakesMove(mode)) {
        SetStateCounter(RankCallCounter, GetStateCounter(RankCallCounter) + 1);
        // Beside the pass mark, so that undo takes back both the pass and the direction.
        AddMoveLogCode(MoveCodeCounted);
    }
    const bool even = GetStateCounter(RankCallCounter) % 2 == 0;
    bool moved = false;
    for (int step = 0; step + 1 < piles; ++step) {
        const int from = even ? piles - 1 - step : step;
        const int to = even ? from - 1 : from + 1;
        if (CardCount(TableauPile(from)) == 0 || CardCount(TableauPile(to)) == 0) continue;
        int fromX = 0;
        int fromY = 0;
        TableauPlace(from, 0, fromX, fromY);
        const CardId id = TakeTopCard(TableauPile(from));
        AppendCardToPileLine(PileLists.TableauPiles, to, id, "1");
        int toX = 0;
        int toY = 0;
        TableauPlace(to, 0, toX, toY);
        RiseAndFly(id, fromX, fromY, toX, toY, ShiftRise);
        moved = true;
        if (PilesHoldingCards(piles) < 2) break;
    }
    if (!moved) ShowInfo(NoCardsToMoveText);
}

void RedealDrawToReserves() {
    if (MoveLogCountCode(UndoSide, MoveCodeOneTime) > 0) return;
    MoveLogSetLastEntry(MoveCodeOneTime);
    std::string& waste = StockAreaPile(WasteLineIndex);
    for (int r = 0; r < std::min(DrawReserveCount, ReserveLineCount) && CardCount(waste) > 0; ++r) {
        const std::vector<CardId> cards = CardsOf(waste);
        EditCardInPileLine(PileLists.StockAreaPiles, WasteLineIndex, cards.front(), 1);
        AppendCardToPileLine(PileLists.ReservePiles, r, cards.front(), "1");
        Painter().AnimateCardFlight(cards.front(), AreaX(WasteLineIndex), AreaY(WasteLineIndex),
                                    MainGame.GetReserveX(r), MainGame.GetReserveY(r), FlightKept,
                                    FlightQuick, FlightNoShadowDrop, FlightCompose);
        BusyWait(RisePause);
        ShowAreaTop(WasteLineIndex, false);
        PlayShuffle();
    }
    ShowAreaTop(StockLineIndex, false);
}

void Redeal(MoveMode mode) {
    int kind = Rule(RuleRedealKind);
    if (kind < redeal_kind::ShuffleToDealCount || kind > redeal_kind::DrawToReserves)
        kind = redeal_kind::ShuffleInTurn;
    if (kind != redeal_kind::ByCounting && kind != redeal_kind::DrawToReserves)
        MoveLogSetLastEntry(MoveCodeRedeal);
    RedealOfKind(kind, mode);
    // However far the flights went, the table is shown as its pile lines now are.
    RepaintTable();
}

namespace {

void RedealOfKind(int kind, MoveMode mode) {
    switch (kind) {
    case redeal_kind::RotatePiles:
        RedealRotatePiles();
        return;
    case redeal_kind::OnePile:
        RedealOnePile();
        return;
    case redeal_kind::ShiftTopCards:
        RedealShiftTopCards(mode);
        return;
    case redeal_kind::DrawToReserves:
        RedealDrawToReserves();
        return;
    default:
        break;
    }

    const bool single = SingleStockPileGame();
    const int target = kind == redeal_kind::ShuffleWithWasteAcesOut ||
                               kind == redeal_kind::BottomCardsMixed || single
                           ? WasteLineIndex
                           : StockLineIndex;
    const std::string flag = single ? "1" : "0";

    // The kinds that only gather the tableau have nothing to do on an empty one: the
    // waste then goes back onto the stock so that the pass still brings cards round.
    const bool tableauOnly =
        kind != redeal_kind::RowsAfterRuns && kind != redeal_kind::BottomCardsMixed &&
        kind != redeal_kind::TableauAndReservesToStock && kind != redeal_kind::ByCounting &&
        kind != redeal_kind::StockFromTable && kind != redeal_kind::ReservesToStock;
    if (tableauOnly && !TableauHoldsCards()) {
        TurnWasteOver();
        RefreshCardCounter();
        return;
    }

    std::vector<CardId> dealt;
    switch (kind) {
    case redeal_kind::ToStock:
    case redeal_kind::ToStockToo: {
        for (int i = TableauPilesInPlay() - 1; i >= 0; --i) {
            for (CardId card = GatherTopCard(TableauPile(i), target); card > 0;
                 card = GatherTopCard(TableauPile(i), target)) {
                AppendCardToPileLine(PileLists.StockAreaPiles, target, card, flag);
                ShowAreaTop(target, !single);
            }
            TableauPile(i).clear();
        }
        RefreshCardCounter();
        return;
    }
    case redeal_kind::SweepsToStock:
    case redeal_kind::ByHeightToStock: {
        const std::vector<CardId> gathered =
            kind == redeal_kind::SweepsToStock ? GatherInSweeps(target) : GatherByHeight(target);
        AppendAll(target, gathered, "1");
        ReverseLine(StockAreaPile(StockLineIndex));
        RefreshCardCounter();
        return;
    }
    case redeal_kind::ReservesToStock:
        AppendAll(target, GatherReserves(ReservePilesInPlay(), target), "0");
        RefreshCardCounter();
        return;
    case redeal_kind::TableauAndReservesToStock: {
        // The cards the line held before stay under the rebuilt ones.
        const std::string before = StockAreaPile(target);
        std::vector<CardId> gathered =
            StandardGather(target, [target](CardId) { ShowAreaTop(target, true); });
        const std::vector<CardId> reserves = GatherReserves(ReservePilesInPlay(), target);
        gathered.insert(gathered.end(), reserves.begin(), reserves.end());
        StockAreaPile(target) = before;
        AppendAll(target, InterleaveCards(gathered), "0");
        RefreshCardCounter();
        return;
    }
    case redeal_kind::RowsAfterRuns:
        if (Rule(RuleTableauLayoutKind) == LayoutRowsWithGaps) TableauPile(0).clear();
        RedealRows();
        RefreshCardCounter();
        return;
    case redeal_kind::BottomCardsMixed:
        RedealThroughWaste();
        RefreshCardCounter();
        return;
    case redeal_kind::ByCounting: {
        std::vector<CardId> gathered = StandardGather(target);
        const std::vector<CardId> reserve = GatherReserves(std::min(1, ReserveLineCount), target);
        gathered.insert(gathered.end(), reserve.begin(), reserve.end());
        TurnTopCardsUp();
        DealByCounting(gathered);
        RefreshCardCounter();
        return;
    }
    case redeal_kind::StockFromTable:
        RedealIntoStock(mode);
        RefreshCardCounter();
        return;
    case redeal_kind::SweepsDealtBack:
        dealt = GatherInSweeps(target);
        ReverseLine(StockAreaPile(StockLineIndex));
        break;
    case redeal_kind::ShuffleWithWasteAcesOut: {
        std::vector<CardId> gathered =
            StandardGather(target, [](CardId) { ShowAreaTop(WasteLineIndex, true); });
        MixInWaste(gathered);
        dealt = InterleaveCards(gathered);
        AcesForward(dealt);
        break;
    }
    default:
        dealt = InterleaveCards(StandardGather(target));
        break;
    }

    if (Rule(RuleTableauLayoutKind) == LayoutRowsWithGaps) TableauPile(0).clear();
    // Cards the piles have no place for stay in play on the waste.
    std::vector<Placement> placed;
    AppendAll(WasteLineIndex, DealBack(dealt, kind, placed), "1");
    TurnTopCardsUp();
    FlyDealtCards(placed, target, kind == redeal_kind::ShuffleWithWasteAcesOut);
    if (kind == redeal_kind::ShuffleWithWasteAcesOut) {
        ShowAreaTop(StockLineIndex, false);
        ShowAreaTop(WasteLineIndex, true);
    }
    RefreshCardCounter();
}

} // namespace

} // namespace kel
