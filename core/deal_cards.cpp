#include "core/deal_cards.h"

#include "core/build_rule_service.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/random_service.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/special_codes.h"
#include "core/special_deal_steps.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kel {

namespace {

constexpr int NoCard = -1; // what the deck helpers answer when no card fits

void SetRule(int index, int value) {
    GameRules[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(value);
}

// A line that holds only card, with its face flag.
void SetLineToCard(LineList& list, int line, int card, const char* face) {
    LineRef(list, line).clear();
    AppendCardToPileLine(list, line, card, face);
}

int JokerAwareRank(int card) {
    return IsJoker(card) ? -2 : CardRank(card);
}

// ---- the deck ----

int TakeNextCard(DeckList& deck) {
    if (deck.empty()) return NoCard;
    const int card = deck.front();
    deck.erase(deck.begin());
    return card;
}

int IndexOfFirst(const DeckList& deck, auto predicate) {
    for (std::size_t i = 0; i < deck.size(); ++i)
        if (predicate(deck[i])) return static_cast<int>(i);
    return -1;
}

int TakeAt(DeckList& deck, int index) {
    const int card = deck[static_cast<std::size_t>(index)];
    deck.erase(deck.begin() + index);
    return card;
}

void RemoveFirstFromDeck(DeckList& deck, int card) {
    const auto it = std::find(deck.begin(), deck.end(), card);
    if (it != deck.end()) deck.erase(it);
}

void KeepOnly(DeckList& deck, auto keep) {
    std::erase_if(deck, [&](int c) { return !keep(c); });
}

// ---- deck filters before the deal ----

void FilterDeckByKind(DeckList& deck, int kind) {
    switch (kind) {
    case deal_kind::OneSuitOnePileEmpty: {
        const int piles = Rule(RuleTableauCount);
        if (piles <= 13)
            KeepOnly(deck, [piles](int c) { return c >= 1 && c <= piles; });
        else
            KeepOnly(deck, [piles](int c) {
                return (c >= 1 && c <= 13) || (c >= 27 && c <= piles + 13);
            });
        break;
    }
    case deal_kind::OneOfEachRank:
    case deal_kind::AceToNineOfOneSuit: {
        const int last = kind == deal_kind::OneOfEachRank ? Rule(RuleTableauCount) : 9;
        const int suit = deck.empty() ? -99 : CardSuit(deck.front());
        for (int rank = 1; rank <= last; ++rank) {
            const int keeper = IndexOfFirst(deck, [&](int c) {
                return CardRank(c) == rank &&
                       (kind == deal_kind::OneOfEachRank || CardSuit(c) == suit);
            });
            if (keeper < 0) continue; // the rank keeps all its cards
            const int kept = deck[static_cast<std::size_t>(keeper)];
            std::erase_if(deck, [&](int c) { return CardRank(c) == rank && c != kept; });
        }
        std::erase_if(deck, [last](int c) { return CardRank(c) > last; });
        break;
    }
    case deal_kind::TwoDeckSelection: {
        static constexpr std::array<int, 12> three{1, 53, 15, 67, 29, 81, 43, 95, 5, 57, 19, 71};
        static constexpr std::array<int, 12> four{33, 85, 47, 99, 9, 61, 23, 75, 37, 89, 51, 103};
        static constexpr std::array<int, 16> more{10, 62, 24, 76, 38, 90, 52, 104,
                                                  2,  54, 16, 68, 30, 82, 44, 96};
        const int piles = Rule(RuleTableauCount);
        KeepOnly(deck, [piles](int c) {
            auto in = [c](const auto& set) {
                return std::find(set.begin(), set.end(), c) != set.end();
            };
            if (in(three)) return true;
            if (piles == 3) return false;
            if (in(four)) return true;
            return piles != 4 && in(more);
        });
        break;
    }
    case deal_kind::NoQueensOrKings:
        std::erase_if(deck, [](int c) { return CardRank(c) == 12 || CardRank(c) == 13; });
        break;
    default:
        break;
    }
}

// ---- foundation starters ----

// The first card of foundation f, or 0 when it is empty.
int FoundationFirstCard(int f) {
    const int card = PileCellCard(FoundationPile(f), 0);
    return card > 0 ? card : 0;
}

void StartFoundation(DeckList& deck, int f, int card) {
    AppendCardToPileLine(PileLists.FoundationPiles, f, card, "1");
    SetRule(RuleFoundationBase + f, CardRank(card));
    RemoveFirstFromDeck(deck, card);
}

// The starter card of foundation f for its code, or NoCard.
int StarterCard(const DeckList& deck, int f, int code) {
    switch (code) {
    case foundation_starter::None:
    case foundation_starter::AcesFromTableauRefilled:
    case foundation_starter::TwosToNines:
    case foundation_starter::AcesFromReservesRefilled:
        return NoCard;
    case foundation_starter::FirstFoundationBase:
        SetRule(RuleFoundationBase + f, Rule(RuleFoundationBase));
        return NoCard;
    case foundation_starter::DeckTopNextSuits: {
        if (deck.empty()) return NoCard;
        const int count = Rule(RuleCardCount);
        int v = deck.front() + 13 * (f + 1);
        // Reduced into 1..count, so a starter is always a card (never the empty cell).
        if (count > 0 && v > count) v = (v - 1) % count + 1;
        return v;
    }
    case foundation_starter::AcesPlayedFromTableau:
    case foundation_starter::AcesPlayedPileByPile:
        return 13 * f + 1;
    case foundation_starter::KingsAndAcesByGroup:
        return f < 4 ? 13 * (f + 1) : 13 * (f - 4) + 1;
    case foundation_starter::DeckTop:
        return deck.empty() ? NoCard : deck.front();
    case foundation_starter::NewSuit:
    case foundation_starter::NewRank: {
        if (deck.empty()) return NoCard;
        // Empty earlier foundations have no first card to compare with.
        const auto differs = [&](int card) {
            for (int g = 0; g < f; ++g) {
                const int first = FoundationFirstCard(g);
                if (first <= 0) continue;
                if (code == foundation_starter::NewSuit ? CardSuit(first) == CardSuit(card)
                                                        : CardRank(first) == CardRank(card))
                    return false;
            }
            return code == foundation_starter::NewSuit || CardRank(card) != 13;
        };
        const int index = IndexOfFirst(deck, differs);
        return index >= 0 ? deck[static_cast<std::size_t>(index)] : deck.back();
    }
    default:
        break;
    }
    if (code >= foundation_starter::FirstAce && code <= foundation_starter::FirstKing) {
        const int rank = code - foundation_starter::FirstAce + 1;
        const int index = IndexOfFirst(deck, [rank](int c) { return CardRank(c) == rank; });
        return index >= 0 ? deck[static_cast<std::size_t>(index)] : NoCard;
    }
    if (code < 100) return code + 13 * f;
    return code - 100;
}

void DealFoundationStarters(DeckList& deck) {
    const int foundations = FoundationPilesInPlay();
    for (int f = 0; f < foundations; ++f) {
        const int card = StarterCard(deck, f, Rule(RuleFoundationDealMoves + f));
        if (card >= 1 && card <= MaxCardId) StartFoundation(deck, f, card);
    }
    if (Rule(RuleFoundationDealMoves) == foundation_starter::TwosToNines) {
        for (int f = 0; f < 8 && f < FoundationLineCount; ++f) {
            const int index = IndexOfFirst(deck, [f](int c) { return CardRank(c) == f + 2; });
            if (index < 0) continue;
            const int card = TakeAt(deck, index);
            AppendCardToPileLine(PileLists.FoundationPiles, f, card, "1");
            SetRule(RuleFoundationBase + f, CardRank(card));
        }
    }
}

// Special game 50: the second half of the foundations builds on twice the base of the
// foundation opposite.
void DoubleSecondHalfBases() {
    const int count = FoundationPilesInPlay();
    const int half = count / 2;
    for (int f = half; f < count; ++f) {
        int base = 2 * Rule(RuleFoundationBase + f - half);
        if (base > 13) base -= 13;
        if (base == 0) base = 13;
        SetRule(RuleFoundationBase + f, base);
    }
}

// The deck's cards of rank base open the foundations from f on, one each, and every
// foundation builds on that rank.
void OpenFoundationsWithRank(DeckList& deck, int base, int f) {
    for (std::size_t i = 0; i < deck.size() && f < FoundationLineCount;) {
        if (CardRank(deck[i]) == base) {
            SetLineToCard(PileLists.FoundationPiles, f++, deck[i], "1");
            deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (int k = 0; k < FoundationLineCount; ++k)
        SetRule(RuleFoundationBase + k, base);
}

// Start mode 5: one card opens the first foundation, every other card of its rank opens
// the next one; all foundations build on that rank.
void StartWithOneRank(DeckList& deck) {
    const int first = TakeNextCard(deck);
    if (first == NoCard) return;
    AppendCardToPileLine(PileLists.FoundationPiles, 0, first, "1");
    const int base = JokerAwareRank(first);
    OpenFoundationsWithRank(deck, base, 1);
}

// ---- pile counts ----

void DealToLineWithFaces(DeckList& deck, LineList& list, int line, int total, int up) {
    DealCardsToPile(total, deck, list, line);
    SetPileFaceFlags(LineRef(list, line), up, "1");
}

void TurnLastCellsUp(const std::string& line, int cells) {
    if (cells > 0) SetPileFaceFlags(line, cells, "1");
}

// ---- foundation start modes, after the piles are dealt ----

int NextToFoundation(DeckList& deck, int f) {
    const int card = TakeNextCard(deck);
    if (card != NoCard) AppendCardToPileLine(PileLists.FoundationPiles, f, card, "1");
    return card;
}

int RankAbove(int rank) {
    return rank >= 13 ? 1 : rank + 1;
}
int RankBelow(int rank) {
    return rank <= 1 ? 13 : rank - 1;
}

// Start mode 9: the bottom card of the first tableau pile (the beak) sets the rank of
// every foundation and stays where it lies; every other card of its rank opens the next
// foundation, the first at foundation 0. A card of that rank taken from a tableau pile
// leaves its place to the next deck card of another rank, so the piles keep their size.
void StartFromBeak(DeckList& deck) {
    const std::string& first = TableauPile(0);
    if (first.empty()) return;
    const int beak = PileCellCard(first, 0);
    const int base = CardRank(beak);
    if (base < 1 || base > 13) return;
    int f = 0;
    const int piles = TableauPilesInPlay();
    for (int i = 0; i < piles; ++i) {
        std::string& line = TableauPile(i);
        for (int cell = 0; cell < PileCellCount(line) && f < FoundationLineCount; ++cell) {
            const int card = PileCellCard(line, cell);
            if (card == beak || card <= 0 || CardRank(card) != base) continue;
            const int index = IndexOfFirst(deck, [base](int c) { return CardRank(c) != base; });
            if (index < 0) continue;
            const int replacement = TakeAt(deck, index);
            const bool faceUp = !IsCardFaceDown(card);
            line.replace(static_cast<std::size_t>(cell) * 3, 3, IntToStrZero(replacement, 3));
            SetCardTail(MasterCardList, replacement, faceUp ? "1" : "0");
            SetLineToCard(PileLists.FoundationPiles, f++, card, "1");
        }
    }
    OpenFoundationsWithRank(deck, base, f);
}

void ApplyFoundationStartMode(DeckList& deck) {
    const int foundations = FoundationPilesInPlay();
    switch (Rule(RuleFoundationStartMode)) {
    case foundation_start_mode::FirstCardSetsBase: {
        const int card = NextToFoundation(deck, 0);
        if (card == NoCard) break;
        for (int f = 0; f < FoundationLineCount; ++f)
            SetRule(RuleFoundationBase + f, JokerAwareRank(card));
        break;
    }
    case foundation_start_mode::CardEachFirstBase: {
        for (int f = 0; f < foundations; ++f)
            NextToFoundation(deck, f);
        const int first = FoundationFirstCard(0);
        if (first <= 0) break;
        for (int f = 0; f < foundations; ++f)
            SetRule(RuleFoundationBase + f, CardRank(first));
        break;
    }
    case foundation_start_mode::BasesAboveReserves:
        for (int f = 0; f < foundations && f < ReserveLineCount; ++f) {
            const int first = PileCellCard(LineRef(PileLists.ReservePiles, f), 0);
            if (first > 0) SetRule(RuleFoundationBase + f, RankAbove(CardRank(first)));
        }
        break;
    case foundation_start_mode::FirstCardBaseAndNext: {
        const int card = NextToFoundation(deck, 0);
        if (card == NoCard) break;
        const int rank = CardRank(card);
        for (int f = 1; f <= 3; ++f)
            SetRule(RuleFoundationBase + f, rank);
        for (int f = 4; f <= 7; ++f)
            SetRule(RuleFoundationBase + f, RankAbove(rank));
        break;
    }
    case foundation_start_mode::BasesStepDown: {
        const int card = NextToFoundation(deck, 0);
        if (card == NoCard) break;
        SetRule(RuleFoundationBase, CardRank(card));
        for (int f = 1; f < foundations; ++f)
            SetRule(RuleFoundationBase + f, RankBelow(Rule(RuleFoundationBase + f - 1)));
        break;
    }
    case foundation_start_mode::FirstCardToItsRank: {
        if (deck.empty()) break;
        const int card = deck.front();
        const int rank = CardRank(card);
        if (rank < 1 || rank > 13) break; // only a real card can choose the suit
        TakeNextCard(deck);
        MainGame.SpecialState1 = static_cast<std::int16_t>(CardSuit(card));
        if (rank == 11)
            AppendCardToPileLine(PileLists.TableauPiles, 0, card, "1");
        else
            AppendCardToPileLine(PileLists.FoundationPiles, rank <= 10 ? rank - 1 : rank - 2, card,
                                 "1");
        break;
    }
    case foundation_start_mode::BasesAroundMiddle: {
        const int card = NextToFoundation(deck, 4);
        if (card == NoCard) break;
        const int rank = CardRank(card);
        SetRule(RuleFoundationBase + 4, rank);
        for (int f = 0; f <= 3; ++f)
            SetRule(RuleFoundationBase + f, RankAbove(rank));
        for (int f = 5; f <= 8; ++f)
            SetRule(RuleFoundationBase + f, RankBelow(rank));
        break;
    }
    case foundation_start_mode::BeakSetsBases:
        StartFromBeak(deck);
        break;
    default:
        break;
    }
}

// Special game 11: the aces of the first reserve open foundations 2, 3 ...; as many
// cards of the waste refill the reserve, and the first ace of the waste opens foundation 1.
void ExchangeReserveAces() {
    std::string& reserve = LineRef(PileLists.ReservePiles, 0);
    int moved = 0;
    for (int cell = 0; cell < PileCellCount(reserve);) {
        const int card = PileCellCard(reserve, cell);
        if (card > 0 && CardRank(card) == 1 && 1 + moved < FoundationLineCount) {
            SetLineToCard(PileLists.FoundationPiles, 1 + moved, card, "");
            reserve.erase(static_cast<std::size_t>(cell) * 3, 3);
            ++moved;
        } else {
            ++cell;
        }
    }
    std::string& waste = WastePile();
    bool aceDone = false;
    for (int cell = 0; cell < PileCellCount(waste) && !(moved == 0 && aceDone);) {
        const int card = PileCellCard(waste, cell);
        if (card > 0 && CardRank(card) == 1) {
            AppendCardToPileLine(PileLists.FoundationPiles, 0, card, "1");
            waste.erase(static_cast<std::size_t>(cell) * 3, 3);
            aceDone = true;
        } else if (moved > 0) {
            AppendCardToPileLine(PileLists.ReservePiles, 0, card, "1");
            SetPileFaceFlags(reserve, PileCellCount(reserve), "1");
            waste.erase(static_cast<std::size_t>(cell) * 3, 3);
            --moved;
        } else {
            ++cell;
        }
    }
}

// Starter code 96 and 98: every ace of the piles that a foundation takes is replaced by
// the top card of the stock (of the waste once the stock is empty).
void PlayAcesAndRefill(LineList& piles, int count, bool reserves) {
    for (int k = 0; k < (reserves ? MaxReserveCount() : MaxTableauCount()); ++k) {
        for (int i = 0; i < count; ++i) {
            for (;;) {
                const int card = PileCellCard(LineRef(piles, i), k);
                if (card <= 0 || CardRank(card) != 1) break;
                if (!PlayToFoundation(card, -1)) break;
                std::string& source = StockPile().empty() ? WastePile() : StockPile();
                const int refill = PileTopCard(source);
                if (source.empty()) break;
                source.erase(source.size() - 3);
                AppendCardToPileLine(piles, i, refill, "1");
            }
        }
    }
}

// Special game 22: the King of hearts waits at the bottom of the stock and its Queen
// starts the first pile.
void SpecialGame22(DeckList& deck) {
    for (int card : {12, 13}) {
        RemoveCard(card);
        RemoveFirstFromDeck(deck, card); // still undealt: it must not be dealt twice
    }
    StockPile().insert(0, CardCellText(13));
    AppendCardToPileLine(PileLists.TableauPiles, 0, 12, "1");
}

// ---- after the deal, by deal kind ----

void ReplaceLineZeroAndSpread(DeckList& deck, int leader) {
    const int index = IndexOfFirst(deck, [leader](int c) { return CardRank(c) == leader; });
    if (index >= 0) {
        const int card = TakeAt(deck, index);
        // Cards already on the first pile go back before the rest of the deck, so the
        // leader takes its place without a card leaving the game.
        std::string& line0 = TableauPile(0);
        for (int cell = PileCellCount(line0) - 1; cell >= 0; --cell) {
            const int old = PileCellCard(line0, cell);
            if (old > 0) deck.insert(deck.begin(), old);
        }
        SetLineToCard(PileLists.TableauPiles, 0, card, "1");
    }
    int pile = 0;
    for (int card : deck) {
        if (CardRank(card) == leader && pile + 1 < TableauLineCount) ++pile;
        AppendCardToPileLine(PileLists.TableauPiles, pile, card, "1");
    }
    deck.clear();
    DealTimeFoundationMoves();
}

// Each pile takes, cell by cell, the first collected card whose rank it does not hold
// yet. The stock's cards follow the tableau's in the collection, as a dealer puts a card
// that would repeat a rank under the pack and deals on; a cell that no card fits stays
// empty, and the cards left over lie in the stock, so that no card leaves the game.
void SpreadWithDistinctRanks() {
    const int piles = TableauPilesInPlay();
    std::vector<int> collected;
    std::array<int, TableauLineCount> cells{};
    for (int i = 0; i < piles; ++i) {
        std::string& line = TableauPile(i);
        cells[static_cast<std::size_t>(i)] = PileCellCount(line);
        for (int c = 0; c < PileCellCount(line); ++c)
            if (PileCellCard(line, c) > 0) collected.push_back(PileCellCard(line, c));
        line.assign(static_cast<std::size_t>(cells[static_cast<std::size_t>(i)]) * 3, '0');
    }
    std::string& stock = StockPile();
    for (int c = 0; c < PileCellCount(stock); ++c)
        if (PileCellCard(stock, c) > 0) collected.push_back(PileCellCard(stock, c));
    stock.clear();
    for (int i = 0; i < piles; ++i) {
        for (int cell = 0; cell < cells[static_cast<std::size_t>(i)]; ++cell) {
            for (std::size_t k = 0; k < collected.size(); ++k) {
                if (PutCardInEmptyCell(PileLists.TableauPiles, i, collected[k])) {
                    collected.erase(collected.begin() + static_cast<std::ptrdiff_t>(k));
                    break;
                }
            }
        }
        // A cell left empty lies at the pile's top; it is dropped so that the pile's top
        // card is the last card it holds.
        std::string& line = TableauPile(i);
        while (line.size() >= 3 && PileTopCard(line) == 0)
            line.resize(line.size() - 3);
        SetPileFaceFlags(line, PileCellCount(line), "0");
        SetPileFaceFlags(line, Rule(RuleTableauDealCountB + i), "1");
    }
    for (int card : collected)
        AppendCardToPileLine(PileLists.StockAreaPiles, 0, card,
                             Rule(RuleStockFaceDown) == 0 ? "1" : "0");
}

// Every card of the rank leaves its cell empty. With toDiscard it goes out of play onto
// "Mazzo_Waste", face up, and so stays on the table (a saved game must hold every card of
// the deck to read back); without, the caller places it itself.
void BlankRankInTableau(int rank, bool toDiscard) {
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        std::string& line = TableauPile(i);
        for (int c = 0; c < PileCellCount(line); ++c) {
            const int card = PileCellCard(line, c);
            if (card > 0 && CardRank(card) == rank) {
                line.replace(static_cast<std::size_t>(c) * 3, 3, "000");
                if (toDiscard) AppendCardToPileLine(PileLists.StockAreaPiles, 2, card, "1");
            }
        }
    }
}

void DealByCounting(DeckList& deck) {
    int k = 1;
    for (int card : deck) {
        if (CardRank(card) == k) {
            AppendCardToPileLine(PileLists.StockAreaPiles, 0, card, "0");
            continue;
        }
        if (k < 13)
            AppendCardToPileLine(PileLists.TableauPiles, k - 1, card, "1");
        else
            AppendCardToPileLine(PileLists.ReservePiles, 0, card, "1");
        k = k % 13 + 1;
    }
    deck.clear();
}

void DealSixteenForGroupTotals(DeckList& deck) {
    MainGame.SpecialState1 = 0;
    MainGame.SpecialState2 = 0;
    MainGame.TargetSum1 = 0;
    MainGame.TargetSum2 = 0;
    for (std::size_t pos = 0; pos < 21 && pos < deck.size();) {
        const int rank = CardRank(deck[pos]);
        if (rank >= 11 && rank <= 13)
            deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(pos));
        else
            ++pos;
    }
    std::array<int, 4> totals{};
    for (std::size_t pos = 0; pos < 16 && pos < deck.size(); ++pos)
        totals[pos / 4] += CardRank(deck[pos]);
    MainGame.SpecialState1 = static_cast<std::int16_t>(totals[0]);
    MainGame.SpecialState2 = static_cast<std::int16_t>(totals[1]);
    MainGame.TargetSum1 = static_cast<std::int16_t>(totals[2]);
    MainGame.TargetSum2 = static_cast<std::int16_t>(totals[3]);
    if (deck.size() > 16) deck.resize(16);
    LineList cells;
    for (int card : deck)
        cells.push_back(CardCellText(card));
    CardListHelper(cells);
    for (std::size_t i = 0; i < cells.size(); ++i)
        SetLineToCard(PileLists.TableauPiles, static_cast<int>(i), CellValueAt(cells[i], 0), "1");
}

void DealForTargetDigits(DeckList& deck) {
    std::string digits = TargetDigitsFromDealNumber();
    int p = 0;
    while (p < 10) {
        const int card = TakeNextCard(deck);
        if (card == NoCard) break;
        const int rank = CardRank(card);
        if (rank < 1 || rank >= 11) continue;
        const auto digit = digits.find(static_cast<char>('0' + rank % 10));
        if (digit != std::string::npos) {
            digits.erase(digit, 1);
        } else if (static_cast<int>(digits.size()) > 9 - p) {
            continue;
        }
        SetLineToCard(PileLists.TableauPiles, p++, card, "1");
    }
}

void KingsToEmptyFoundations() {
    for (int i = 0; i < 4 && i < TableauPilesInPlay(); ++i) {
        std::string& line = TableauPile(i);
        for (int c = 0; c < PileCellCount(line);) {
            const int card = PileCellCard(line, c);
            int target = -1;
            if (card > 0 && CardRank(card) == 13)
                for (int f = 0; f < FoundationPilesInPlay() && target < 0; ++f)
                    if (FoundationPile(f).empty()) target = f;
            if (target < 0) {
                ++c;
                continue;
            }
            line.erase(static_cast<std::size_t>(c) * 3, 3);
            AppendCardToPileLine(PileLists.FoundationPiles, target, card, "");
        }
    }
}

void SetFoundationsToCourtAndAces() {
    BlankRankInTableau(1, false);
    static constexpr std::array<const char*, 4> lines{"014027040001", "024037050011",
                                                      "025038051012", "026039052013"};
    for (int f = 0; f < 4; ++f) {
        FoundationPile(f).clear();
        for (int c = 0; c < 4; ++c)
            AppendCardToPileLine(
                PileLists.FoundationPiles, f,
                CellValueAt(lines[static_cast<std::size_t>(f)], static_cast<std::size_t>(c) * 3),
                "1");
    }
}

void DealTwelveWithGap(DeckList& deck) {
    std::erase_if(deck, [](int c) { return CardRank(c) == 1; });
    for (int i = 0; i < 4; ++i) {
        for (int n = 0; n < 12 && !deck.empty(); ++n) {
            if (n == 6) AppendCardToPileLine(PileLists.TableauPiles, i, 0, "");
            AppendCardToPileLine(PileLists.TableauPiles, i, TakeNextCard(deck), "1");
        }
    }
}

void AfterDealByKind(DeckList& deck, int kind) {
    switch (kind) {
    case deal_kind::KingsOffPileBottoms:
        ReplaceBottomKings(PileLists.TableauPiles);
        ReplaceBottomKings(PileLists.FoundationPiles);
        break;
    case deal_kind::RestUnderKings:
        ReplaceLineZeroAndSpread(deck, 13);
        break;
    case deal_kind::RestUnderQueens:
        ReplaceLineZeroAndSpread(deck, 12);
        break;
    case deal_kind::NoRankTwiceInPile:
        SpreadWithDistinctRanks();
        break;
    case deal_kind::RestByRankFromTwo:
    case deal_kind::RestByRank: {
        const int shift = kind == deal_kind::RestByRankFromTwo ? 2 : 1;
        std::erase_if(deck, [shift](int card) {
            const int rank = CardRank(card);
            const int pile = rank - shift;
            if (rank < 1 || rank > 13 || pile < 0 || pile >= TableauLineCount) return false;
            AppendCardToPileLine(PileLists.TableauPiles, pile, card, "1");
            return true;
        });
        break;
    }
    case deal_kind::BottomCardsToFoundations:
        for (int i = 0; i < TableauPilesInPlay(); ++i) {
            const int bottom = PileCellCard(TableauPile(i), 0);
            if (bottom > 0) PlayToFoundation(bottom, i);
        }
        break;
    case deal_kind::AcesLeaveGaps:
        BlankRankInTableau(1, true);
        break;
    case deal_kind::OneSuitOnePileEmpty: {
        const int target =
            Rule(RuleTableauCount) > 13 ? Rule(RuleTableauCount) + 13 : Rule(RuleTableauCount);
        for (int i = 0; i < TableauPilesInPlay(); ++i) {
            if (PileCellCard(TableauPile(i), 0) == target) {
                TableauPile(i).clear();
                break;
            }
        }
        break;
    }
    case deal_kind::RandomPileEmpty: {
        const int pile = Random(Rule(RuleTableauCount) - 1);
        if (pile >= 0 && pile < TableauPilesInPlay()) TableauPile(pile).clear();
        break;
    }
    case deal_kind::DeckStartsFoundations:
        for (int f = 0; f < FoundationPilesInPlay() && f < static_cast<int>(deck.size()); ++f)
            SetLineToCard(PileLists.FoundationPiles, f, deck[static_cast<std::size_t>(f)], "1");
        break;
    case deal_kind::KingsLeaveGapsNineCells:
        BlankRankInTableau(13, true);
        for (int i = 0; i < TableauPilesInPlay(); ++i) {
            std::string& line = TableauPile(i);
            if (line.size() < 27) line.append(27 - line.size(), '0');
        }
        break;
    case deal_kind::CountingDeal:
        DealByCounting(deck);
        break;
    case deal_kind::SixteenNumberCards:
        DealSixteenForGroupTotals(deck);
        break;
    case deal_kind::DigitsOfDealNumber:
        DealForTargetDigits(deck);
        break;
    case deal_kind::KingsToFoundations:
        KingsToEmptyFoundations();
        break;
    case deal_kind::CourtFoundationsAcesOut:
        SetFoundationsToCourtAndAces();
        break;
    case deal_kind::AcesOutTwelveAndGap:
        DealTwelveWithGap(deck);
        break;
    default:
        break;
    }
}

// Tableau layout kind 8 lays the first pile out with an empty cell between each two
// cards. The last card has none after it: the deals onto the row put the empty cell
// before the card they add, and the row's top card is its last cell.
void SpaceOutFirstLine() {
    std::string& line = TableauPile(0);
    std::string spaced;
    spaced.reserve(line.size() * 2);
    for (std::size_t pos = 0; pos + 3 <= line.size(); pos += 3) {
        if (pos > 0) spaced.append("000");
        spaced.append(line, pos, 3);
    }
    line = std::move(spaced);
}

} // namespace

int DealCardsToPile(int code, DeckList& deck, LineList& pileList, int line) {
    if (line < 0 || line >= static_cast<int>(pileList.size())) return 0;
    if (code >= 1001 && code <= 1499) {
        const int index = IndexOfFirst(deck, [code](int c) { return CardRank(c) == code - 1000; });
        if (index < 0) return 0;
        AppendCardToPileLine(pileList, line, TakeAt(deck, index), "0");
        return 1;
    }
    if (code >= 1501 && code <= 1504) {
        const auto it = std::find(deck.begin(), deck.end(), code - 1292);
        if (it == deck.end()) return 0; // the game has no such joker
        deck.erase(it);
        AppendCardToPileLine(pileList, line, code - 1292, "1");
        return 1;
    }
    const int count = std::min<int>(code, static_cast<int>(deck.size()));
    for (int n = 0; n < count; ++n)
        AppendCardToPileLine(pileList, line, deck[static_cast<std::size_t>(n)], "0");
    if (count > 0) deck.erase(deck.begin(), deck.begin() + count);
    return count > 0 ? count : 0;
}

bool PlayToFoundation(int card, int f) {
    const int foundations = FoundationPilesInPlay();
    const int first = f < 0 ? 0 : f;
    const int last = f < 0 ? foundations - 1 : f;
    if (f >= foundations) return false;
    for (int i = first; i <= last; ++i) {
        const int top = PileTopCard(FoundationPile(i));
        if (!BuildRules().CanPlaceCard(top > 0 ? top : 0, card, Rule(RuleFoundationBase + i),
                                       Rule(RuleFoundationBase), Rule(RuleFoundationDirection + i),
                                       Rule(RuleFoundationSuitRule + i), true,
                                       Rule(RuleTableauWrapRule + i) > 0, i, false))
            continue;
        RemoveCard(card);
        AppendCardToPileLine(PileLists.FoundationPiles, i, card, "1");
        AddScorePoints(1);
        return true;
    }
    return false;
}

bool PlayToFoundationGroup(int card, int group) {
    int first = 0, last = 7;
    if (group >= 0 && group <= 3) {
        last = 3;
    } else if (group >= 6 && group <= 9) {
        first = 4;
    }
    for (int f = first; f <= last; ++f)
        if (PlayToFoundation(card, f)) return true;
    return false;
}

bool PutCardInEmptyCell(LineList& pileList, int line, int card) {
    if (line < 0 || line >= static_cast<int>(pileList.size())) return false;
    std::string& text = LineRef(pileList, line);
    const int rank = CardRank(card);
    for (int c = 0; c < PileCellCount(text); ++c) {
        const int held = PileCellCard(text, c);
        if (held > 0 && CardRank(held) == rank) return false;
    }
    const int empty = FindCardCell(text, 0);
    if (empty < 0) return false;
    text.replace(static_cast<std::size_t>(empty) * 3, 3, CardCellText(card));
    return true;
}

void ReplaceBottomKings(LineList& pileList) {
    std::string& stock = StockPile();
    for (std::size_t l = 0; l < pileList.size(); ++l) {
        std::string& line = pileList[l];
        const int bottom = PileCellCard(line, 0);
        if (bottom <= 0 || CardRank(bottom) != 13) continue;
        stock.insert(0, line, 0, 3);
        // Only the King leaves; cards lying on it stay where they are.
        line.erase(0, 3);
        SetPileFaceFlags(stock, 1, "0");
        // The King joins the stock as its cards lie: face down in a stock dealt face down
        // (left face up, it would show itself once it became the stock's top card).
        SetCardTail(MasterCardList, bottom, Rule(RuleStockFaceDown) == 0 ? "1" : "0");
        for (int c = 0; c < PileCellCount(stock); ++c) {
            const int card = PileCellCard(stock, c);
            if (card > 0 && CardRank(card) != 13) {
                stock.erase(static_cast<std::size_t>(c) * 3, 3);
                line.insert(0, CardCellText(card));
                SetCardTail(MasterCardList, card, "1");
                break;
            }
        }
    }
}

void DealTimeFoundationMoves() {
    const int piles = TableauPilesInPlay();
    const int m = MaxTableauCount();
    const int code = Rule(RuleFoundationDealMoves);
    int target = -1;
    const auto visit = [&](int i, int k) {
        for (;;) {
            const int card = PileCellCard(TableauPile(i), k);
            if (card <= 0) return;
            if (code == foundation_starter::AcesPlayedPileByPile) target = i;
            const bool moved = code == foundation_starter::KingsAndAcesByGroup
                                   ? PlayToFoundationGroup(card, i)
                                   : PlayToFoundation(card, target);
            if (!moved) return;
        }
    };
    if (Rule(RuleDealOrder) == 0) {
        for (int k = 0; k <= m; ++k)
            for (int i = 0; i < piles; ++i)
                visit(i, k);
    } else {
        for (int i = 0; i < piles; ++i)
            for (int k = 0; k <= m; ++k)
                visit(i, k);
    }
}

int MaxTableauCount() {
    int most = 0;
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        most = std::max(most, PileCellCount(TableauPile(i)));
    return most;
}

int MaxReserveCount() {
    int most = 0;
    for (int i = 0; i < ReservePilesInPlay(); ++i)
        most = std::max(most, PileCellCount(LineRef(PileLists.ReservePiles, i)));
    return most;
}

void DealCards() {
    DeckList deck;
    fnGameNumberCardsArray(deck);
    std::array<int, TableauLineCount> total{}, up{};
    for (int i = 0; i < TableauLineCount; ++i) {
        total[static_cast<std::size_t>(i)] = Rule(RuleTableauDealCountA + i);
        up[static_cast<std::size_t>(i)] = Rule(RuleTableauDealCountB + i);
    }
    const int kind = Rule(RuleDealKind);

    FilterDeckByKind(deck, kind);
    DealFoundationStarters(deck);
    if (CurrentSpecialGame().steps == FoundationSteps::ByPartner) DoubleSecondHalfBases();
    if (kind == deal_kind::CourtFoundationsAcesOut)
        std::erase_if(deck, [](int c) { return CardRank(c) >= 11 && CardRank(c) <= 13; });
    if (Rule(RuleFoundationStartMode) == foundation_start_mode::AllOfFirstRank)
        StartWithOneRank(deck);

    if (Rule(RuleWasteLineCard) != 0) {
        const int card =
            Rule(RuleWasteLineCard) > 100 ? Rule(RuleWasteLineCard) - 100 : Rule(RuleWasteLineCard);
        if (card >= 0 && card <= MaxCardId) {
            AppendCardToPileLine(PileLists.StockAreaPiles, 2, card, "1");
            RemoveFirstFromDeck(deck, card);
        }
    }

    // Piles named by a single card take it before the stock is dealt.
    for (int i = 0; i < TableauLineCount; ++i)
        if (total[static_cast<std::size_t>(i)] > 1000)
            DealToLineWithFaces(deck, PileLists.TableauPiles, i, total[static_cast<std::size_t>(i)],
                                up[static_cast<std::size_t>(i)]);

    const int toStock =
        DealCardsToPile(Rule(RuleStockDealCount), deck, PileLists.StockAreaPiles, 0);
    if (Rule(RuleStockFaceDown) == 0) TurnLastCellsUp(StockPile(), toStock);
    if (Rule(RuleWasteDealCount) > 0) {
        const int toWaste =
            DealCardsToPile(Rule(RuleWasteDealCount), deck, PileLists.StockAreaPiles, 1);
        TurnLastCellsUp(WastePile(), toWaste);
    }

    for (int i = 0; i < TableauLineCount; ++i) {
        const int count = total[static_cast<std::size_t>(i)];
        if (count >= 1 && count <= 1000)
            DealToLineWithFaces(deck, PileLists.TableauPiles, i, count,
                                up[static_cast<std::size_t>(i)]);
    }

    const int toDiscard =
        DealCardsToPile(Rule(RuleWasteLineDealCount), deck, PileLists.StockAreaPiles, 2);
    TurnLastCellsUp(LineRef(PileLists.StockAreaPiles, 2), toDiscard);

    for (int r = 0; r < ReserveLineCount; ++r)
        if (Rule(RuleReserveDealCount + r) > 0)
            DealToLineWithFaces(deck, PileLists.ReservePiles, r, Rule(RuleReserveDealCount + r),
                                Rule(RuleReserveFaceUpCount + r));

    ApplyFoundationStartMode(deck);

    for (int i = 0; i < TableauLineCount; ++i)
        if (Rule(RuleTableauEmptyRule + i) == pile_start::RankBelowBase)
            SetRule(RuleTableauEmptyRule + i, PrevRankCircular(Rule(RuleFoundationBase)));

    if (Rule(RuleExtraFoundationCard) == 1) NextToFoundation(deck, 0);
    if (CurrentSpecialGame().reserveAcesUp) ExchangeReserveAces();

    const int starter = Rule(RuleFoundationDealMoves);
    if (starter == foundation_starter::AcesPlayedFromTableau ||
        starter == foundation_starter::AcesPlayedPileByPile ||
        starter == foundation_starter::KingsAndAcesByGroup)
        DealTimeFoundationMoves();
    if (starter == foundation_starter::AcesFromTableauRefilled)
        PlayAcesAndRefill(PileLists.TableauPiles, TableauPilesInPlay(), false);
    if (starter == foundation_starter::AcesFromReservesRefilled) {
        const int former = Rule(RuleFoundationSuitRule);
        const int foundations = FoundationPilesInPlay();
        for (int f = 0; f < foundations; ++f)
            SetRule(RuleFoundationSuitRule + f, 0);
        PlayAcesAndRefill(PileLists.ReservePiles, ReservePilesInPlay(), true);
        for (int f = 0; f < foundations; ++f)
            SetRule(RuleFoundationSuitRule + f, former);
    }

    if (Rule(RuleKingsToPileBottom) == 1) MoveKingsToPileBottom();
    if (CurrentSpecialGame().marriageDeal) SpecialGame22(deck);

    AfterDealByKind(deck, kind);

    if (Rule(RuleTableauLayoutKind) == 8) SpaceOutFirstLine();
}

} // namespace kel
