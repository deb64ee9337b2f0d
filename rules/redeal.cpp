#include "rules/redeal.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "rules/named_actions.h"

namespace kel {

namespace {

// The redeal kinds this module tells apart.
constexpr int KindFillPiles = 1;
constexpr int KindToStock = 4;
constexpr int KindToStockToo = 5;
constexpr int KindWasteAndAces = 6;
constexpr int KindRotate = 7;
constexpr int KindRows = 8;
constexpr int KindThroughWaste = 9;
constexpr int KindWithReserves = 10;
constexpr int KindSweeps = 11;
constexpr int KindSweepsDealt = 12;
constexpr int KindOnePile = 13;
constexpr int KindByHeight = 14;
constexpr int KindByCounting = 15;
constexpr int KindStockFromTable = 16;
constexpr int KindReserveRounds = 18;
constexpr int KindShiftTops = 19;
constexpr int KindDrawToReserves = 20;

constexpr int LayoutRowsWithGaps = 8;
constexpr int StockLineIndex = 0;
constexpr int WasteLineIndex = 1;
// Kind 6 keeps at most this many cards to deal back.
constexpr std::size_t KindSixMaxCards = 54;
constexpr int ShiftPileCount = 8;
constexpr int DrawReserveCount = 8;

constexpr const char* OnlyOnePileText = "Only one pile left.  There are no more redeals.";
constexpr const char* NoCardsToMoveText = "No cards available to move.";

int TableauCount() {
    return std::clamp(Rule(RuleTableauCount), 0, TableauLineCount);
}
int ReserveCount() {
    return std::clamp(Rule(RuleReserveCount), 0, ReserveLineCount);
}
int FoundationCount() {
    return std::clamp(Rule(RuleFoundationCount), 0, FoundationLineCount);
}
std::string& Tableau(int i) {
    return PileLists.TableauPiles[static_cast<std::size_t>(i)];
}
std::string& StockAreaLine(int i) {
    return PileLists.StockAreaPiles[static_cast<std::size_t>(i)];
}

void PlayShuffle() {
    PlaySoundIfEnabled("Shuffle", GetCfg(CfgSoundShuffle) == "Y");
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
    for (int i = 0; i < TableauCount(); ++i)
        if (CardCount(Tableau(i)) > 0) return true;
    return false;
}

// Tableau piles 1 to n, each from its top card down; the lines are emptied.
std::vector<CardId> StandardGather() {
    std::vector<CardId> gathered;
    for (int i = 0; i < TableauCount(); ++i) {
        std::vector<CardId> cards = CardsOf(Tableau(i));
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
            gathered.push_back(*it);
            PlayShuffle();
        }
        Tableau(i).clear();
    }
    return gathered;
}

// Sweeps over the piles from the last to the first, one top card of each per sweep.
std::vector<CardId> GatherInSweeps() {
    std::vector<CardId> gathered;
    for (bool found = true; found;) {
        found = false;
        for (int i = TableauCount() - 1; i >= 0; --i)
            if (const CardId id = TakeTopCard(Tableau(i)); id > 0) {
                gathered.push_back(id);
                found = true;
            }
    }
    for (int i = 0; i < TableauCount(); ++i)
        Tableau(i).clear();
    return gathered;
}

// The highest card positions first, each from the last pile to the first.
std::vector<CardId> GatherByHeight() {
    std::vector<std::vector<CardId>> piles;
    std::size_t height = 0;
    for (int i = 0; i < TableauCount(); ++i) {
        piles.push_back(CardsOf(Tableau(i)));
        height = std::max(height, piles.back().size());
        Tableau(i).clear();
    }
    std::vector<CardId> gathered;
    for (std::size_t h = height; h-- > 0;)
        for (auto it = piles.rbegin(); it != piles.rend(); ++it)
            if (h < it->size()) gathered.push_back((*it)[h]);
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

// Reserves 1 to n, each from its top card down; the lines are emptied.
std::vector<CardId> GatherReserves(int count) {
    std::vector<CardId> gathered;
    for (int r = 0; r < count; ++r) {
        std::string& line = PileLists.ReservePiles[static_cast<std::size_t>(r)];
        std::vector<CardId> cards = CardsOf(line);
        gathered.insert(gathered.end(), cards.rbegin(), cards.rend());
        line.clear();
    }
    return gathered;
}

std::string DealFaceFlag() {
    return Rule(RuleTableauDealCountA) == Rule(RuleTableauDealCountB) ? "1" : "0";
}

// Lays the cards onto the tableau lines from pile 1 on; returns the cards that found no
// place (only kind 6 stops after the last pile).
std::vector<CardId> DealBack(const std::vector<CardId>& cards, int kind) {
    const int piles = TableauCount();
    if (piles == 0) return cards;
    const bool fill = kind == KindFillPiles || kind == KindWasteAndAces || kind == KindSweepsDealt;
    const int perPile = Rule(RuleTableauDealCountA);
    const bool gaps = Rule(RuleTableauLayoutKind) == LayoutRowsWithGaps;
    const std::string flag = DealFaceFlag();
    int pile = 0;
    std::size_t next = 0;
    for (; next < cards.size(); ++next) {
        if (pile >= piles) {
            if (kind == KindWasteAndAces) break;
            pile = 0;
        }
        // A row of that layout holds an empty cell between each two of its cards.
        if (gaps && !Tableau(pile).empty()) Tableau(pile) += "000";
        AppendCardToPileLine(PileLists.TableauPiles, pile, cards[next], flag);
        if (!fill || CardCount(Tableau(pile)) >= perPile) ++pile;
    }
    return {cards.begin() + static_cast<std::ptrdiff_t>(next), cards.end()};
}

void TurnTopCardsUp() {
    if (Rule(RuleTableauDealCountB) != 1 || Rule(RuleTableauDealCountA) == 1) return;
    for (int i = 0; i < TableauCount(); ++i)
        if (const CardId top = PileTopCard(Tableau(i)); top > 0)
            SetCardTail(MasterCardList, top, "1");
}

bool IsAce(CardId id) {
    return CardRank(id) == 1;
}

// Kind 6: the waste joins the gathered cards at every third place.
void MixInWaste(std::vector<CardId>& gathered) {
    std::size_t at = 0;
    for (const CardId id : CardsOf(StockAreaLine(WasteLineIndex))) {
        if (at > gathered.size()) at = 0;
        gathered.insert(gathered.begin() + static_cast<std::ptrdiff_t>(at), id);
        at += 3;
    }
    StockAreaLine(WasteLineIndex).clear();
}

// Kind 6: the aces are brought forward and go up to the empty foundations; what is
// beyond the cards the deal keeps goes onto the waste.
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
        for (int f = 0; f < FoundationCount() && target < 0; ++f)
            if (CardCount(PileLists.FoundationPiles[static_cast<std::size_t>(f)]) == 0) target = f;
        if (target < 0) {
            ++k;
            continue;
        }
        PileLists.FoundationPiles[static_cast<std::size_t>(target)].clear();
        AppendCardToPileLine(PileLists.FoundationPiles, target, cards[k], "1");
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
    std::vector<CardId> gathered;
    for (int i = 0; i < TableauCount(); ++i) {
        const std::string line = Tableau(i);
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
                PlayShuffle();
            }
        Tableau(i) = line.substr(0, static_cast<std::size_t>(run) * CellWidth) + "000";
    }
    std::vector<CardId> cards = InterleaveCards(gathered);
    TurnTopCardsUp();
    std::size_t next = 0;
    for (int i = 0; i < TableauCount() && next < cards.size(); ++i)
        while (PileCellCount(Tableau(i)) < Rule(RuleTableauDealCountA) && next < cards.size()) {
            const CardId id = cards[next++];
            // The card dealt leaves the stock, so the stock keeps exactly the cards not dealt.
            EditCardInPileLine(PileLists.StockAreaPiles, StockLineIndex, id, 1);
            AppendCardToPileLine(PileLists.TableauPiles, i, id, "1");
            PlayShuffle();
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
    for (int i = 0; i < TableauCount(); ++i) {
        if (KindNineKeepsPile(i)) continue;
        const std::vector<CardId> cards = CardsOf(Tableau(i));
        if (cards.empty()) continue;
        gathered.push_back(cards.front());
        EditCardInPileLine(PileLists.TableauPiles, i, cards.front(), 1);
        PlayShuffle();
    }
    const std::vector<CardId> cards = InterleaveCards(gathered);
    AppendAll(WasteLineIndex, cards, "1");
    TurnTopCardsUp();
    std::string& waste = StockAreaLine(WasteLineIndex);
    for (int i = 0; i < TableauCount() && CardCount(waste) > 0; ++i) {
        // A pile that still holds cards keeps them: only the piles the gather left empty
        // take a card, so no card leaves the table.
        if (KindNineKeepsPile(i) || CardCount(Tableau(i)) > 0) continue;
        Tableau(i).clear();
        if (Rule(RuleTableauDealCountA + i) == 0) continue;
        AppendCardToPileLine(PileLists.TableauPiles, i, TakeTopCard(waste), "1");
        PlayShuffle();
    }
}

// Kind 15: the cards are counted out; a card whose rank is the count goes to the stock.
void DealByCounting(const std::vector<CardId>& gathered) {
    StockAreaLine(StockLineIndex).clear();
    int counter = 1;
    for (const CardId id : gathered) {
        if (CardRank(id) == counter) {
            AppendCardToPileLine(PileLists.StockAreaPiles, StockLineIndex, id, "0");
            continue;
        }
        if (counter == 13)
            AppendCardToPileLine(PileLists.ReservePiles, 0, id, "1");
        else if (counter <= TableauCount())
            AppendCardToPileLine(PileLists.TableauPiles, counter - 1, id, "1");
        else // a game with fewer piles than the count keeps the card in the stock
            AppendCardToPileLine(PileLists.StockAreaPiles, StockLineIndex, id, "0");
        PlayShuffle();
        counter = counter == 13 ? 1 : counter + 1;
    }
}

int PilesHoldingCards(int count) {
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (CardCount(Tableau(i)) > 0) ++n;
    return n;
}

void RefreshCardCounter() {
    if (Shell().CardCounterVisible()) Shell().RefreshCardCounter();
}

} // namespace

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
    for (int i = 0; i < TableauCount(); ++i) {
        std::string& line = Tableau(i);
        if (PileCellCount(line) <= 1) continue;
        const CardId bottom = PileCellCard(line, 0);
        line = line.substr(CellWidth) + line.substr(0, CellWidth);
        if (bottom > 0) SetCardTail(MasterCardList, bottom, "1");
        PlayShuffle();
    }
}

void RedealOnePile() {
    const int piles = TableauCount();
    int index = std::max(0, MainGame.DealPass - 2);
    while (index < piles && CardCount(Tableau(index)) == 0) {
        ++index;
        ++MainGame.DealPass;
    }
    if (index >= piles) {
        ++MainGame.DealPass;
        return;
    }
    const std::vector<CardId> cards = CardsOf(Tableau(index));
    Tableau(index) = CardCellText(cards.back());
    int target = 0;
    for (std::size_t k = 0; k + 1 < cards.size(); ++k) {
        AppendCardToPileLine(PileLists.TableauPiles, target, cards[k], "1");
        target = (target + 1) % piles;
    }
}

void RedealShiftTopCards() {
    const int piles = std::min(ShiftPileCount, TableauCount());
    if (PilesHoldingCards(piles) <= 1) {
        ShowInfo(OnlyOnePileText);
        // The step stored for this redeal goes with its own entry: the step below keeps
        // its codes.
        DropNewestUndoSteps(1, UndoStepDrop::Cancel);
        return;
    }
    if (MainGame.TutorState == 0 || MainGame.TutorState == 3) {
        SetStateCounter(RankCallCounter, GetStateCounter(RankCallCounter) + 1);
        // Beside the pass mark, so that undo takes back both the pass and the direction.
        AddMoveLogCode(MoveCodeCounted);
    }
    const bool even = GetStateCounter(RankCallCounter) % 2 == 0;
    bool moved = false;
    for (int step = 0; step + 1 < piles; ++step) {
        const int from = even ? piles - 1 - step : step;
        const int to = even ? from - 1 : from + 1;
        if (CardCount(Tableau(from)) == 0 || CardCount(Tableau(to)) == 0) continue;
        const CardId id = TakeTopCard(Tableau(from));
        AppendCardToPileLine(PileLists.TableauPiles, to, id, "1");
        moved = true;
        if (PilesHoldingCards(piles) < 2) break;
    }
    if (!moved) ShowInfo(NoCardsToMoveText);
}

void RedealDrawToReserves() {
    if (MoveLogCountCode(UndoSide, MoveCodeOneTime) > 0) return;
    MoveLogSetLastEntry(MoveCodeOneTime);
    std::string& waste = StockAreaLine(WasteLineIndex);
    for (int r = 0; r < std::min(DrawReserveCount, ReserveLineCount) && CardCount(waste) > 0; ++r) {
        const std::vector<CardId> cards = CardsOf(waste);
        EditCardInPileLine(PileLists.StockAreaPiles, WasteLineIndex, cards.front(), 1);
        AppendCardToPileLine(PileLists.ReservePiles, r, cards.front(), "1");
        PlayShuffle();
    }
}

void Redeal() {
    int kind = Rule(RuleRedealKind);
    if (kind < 1 || kind > KindDrawToReserves) kind = 2;
    if (kind != KindByCounting && kind != KindDrawToReserves) MoveLogSetLastEntry(MoveCodeRedeal);

    switch (kind) {
    case KindRotate:
        RedealRotatePiles();
        return;
    case KindOnePile:
        RedealOnePile();
        return;
    case KindShiftTops:
        RedealShiftTopCards();
        return;
    case KindDrawToReserves:
        RedealDrawToReserves();
        return;
    default:
        break;
    }

    const bool single = SingleStockPileGame();
    const int target = kind == KindWasteAndAces || kind == KindThroughWaste || single
                           ? WasteLineIndex
                           : StockLineIndex;
    const std::string flag = single ? "1" : "0";

    // The kinds that only gather the tableau have nothing to do on an empty one: the
    // waste then goes back onto the stock so that the pass still brings cards round.
    const bool tableauOnly = kind != KindRows && kind != KindThroughWaste &&
                             kind != KindWithReserves && kind != KindByCounting &&
                             kind != KindStockFromTable && kind != KindReserveRounds;
    if ((tableauOnly && !TableauHoldsCards()) || kind == KindStockFromTable) {
        TurnWasteOver();
        RefreshCardCounter();
        return;
    }

    std::vector<CardId> dealt;
    switch (kind) {
    case KindToStock:
    case KindToStockToo: {
        for (int i = TableauCount() - 1; i >= 0; --i) {
            std::vector<CardId> cards = CardsOf(Tableau(i));
            for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
                AppendCardToPileLine(PileLists.StockAreaPiles, target, *it, flag);
                PlayShuffle();
            }
            Tableau(i).clear();
        }
        RefreshCardCounter();
        return;
    }
    case KindSweeps:
    case KindByHeight: {
        const std::vector<CardId> gathered =
            kind == KindSweeps ? GatherInSweeps() : GatherByHeight();
        AppendAll(target, gathered, "1");
        ReverseLine(StockAreaLine(StockLineIndex));
        RefreshCardCounter();
        return;
    }
    case KindReserveRounds:
        AppendAll(target, GatherReserves(ReserveCount()), "0");
        RefreshCardCounter();
        return;
    case KindWithReserves: {
        // The cards the line held before stay under the rebuilt ones.
        const std::string before = StockAreaLine(target);
        std::vector<CardId> gathered = StandardGather();
        const std::vector<CardId> reserves = GatherReserves(ReserveCount());
        gathered.insert(gathered.end(), reserves.begin(), reserves.end());
        StockAreaLine(target) = before;
        AppendAll(target, InterleaveCards(gathered), "0");
        RefreshCardCounter();
        return;
    }
    case KindRows:
        if (Rule(RuleTableauLayoutKind) == LayoutRowsWithGaps) Tableau(0).clear();
        RedealRows();
        RefreshCardCounter();
        return;
    case KindThroughWaste:
        RedealThroughWaste();
        RefreshCardCounter();
        return;
    case KindByCounting: {
        std::vector<CardId> gathered = StandardGather();
        const std::vector<CardId> reserve = GatherReserves(std::min(1, ReserveLineCount));
        gathered.insert(gathered.end(), reserve.begin(), reserve.end());
        TurnTopCardsUp();
        DealByCounting(gathered);
        RefreshCardCounter();
        return;
    }
    case KindSweepsDealt:
        dealt = GatherInSweeps();
        ReverseLine(StockAreaLine(StockLineIndex));
        break;
    case KindWasteAndAces: {
        std::vector<CardId> gathered = StandardGather();
        MixInWaste(gathered);
        dealt = InterleaveCards(gathered);
        AcesForward(dealt);
        break;
    }
    default:
        dealt = InterleaveCards(StandardGather());
        break;
    }

    if (Rule(RuleTableauLayoutKind) == LayoutRowsWithGaps) Tableau(0).clear();
    // Cards the piles have no place for stay in play on the waste.
    AppendAll(WasteLineIndex, DealBack(dealt, kind), "1");
    TurnTopCardsUp();
    for (std::size_t i = 0; i < dealt.size(); ++i)
        PlayShuffle();
    RefreshCardCounter();
}

} // namespace kel
