#include "core/win_detection.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/addition_games.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/special_codes.h"
#include "core/util1.h"

namespace kel {

namespace {

// Every tableau pile 1 to TableauCount passes the test.
template <typename Test> bool EveryTableau(Test test) {
    for (int p = 0; p < TableauPilesInPlay(); ++p)
        if (!test(TableauPile(p))) return false;
    return true;
}
// Tableau piles 1 to count, whatever TableauCount is, pass the test.
template <typename Test> bool FirstTableaus(int count, Test test) {
    for (int p = 0; p < count; ++p)
        if (!test(TableauPile(p))) return false;
    return true;
}

bool TargetScoreReached() {
    return CurrentScore() >= Rule(RuleTargetScore);
}

// A pile holding exactly the cells whose ranks, from its first cell, are ranks.
bool HoldsRanks(const std::string& line, std::initializer_list<int> ranks) {
    if (PileCellCount(line) != static_cast<int>(ranks.size())) return false;
    int cell = 0;
    for (const int rank : ranks)
        if (CardRank(PileCellCard(line, cell++)) != rank) return false;
    return true;
}

// A row of the grid built up in suit from the 2, ending in a gap.
bool RowBuiltFromTwo(const std::string& line) {
    const int cells = PileCellCount(line);
    if (cells == 0 || PileCellCard(line, cells - 1) != 0) return false;
    if (cells < 3) return true;
    if (CardRank(PileCellCard(line, 0)) != 2) return false;
    for (int i = 1; i < cells - 1; ++i) {
        const CardId before = PileCellCard(line, i - 1);
        const CardId card = PileCellCard(line, i);
        if (card <= 0 || CardSuit(card) != CardSuit(before) ||
            CardRank(card) != CardRank(before) + 1)
            return false;
    }
    return true;
}

// The four-row grid: in every column the cards add up to 30, and gaps may stand above
// the cards of a column but never below them (a gap below a card makes the sum 100).
bool ColumnsAddUpTo30() {
    for (int column = 0; column < 13; ++column) {
        int sum = 0;
        for (int row = 0; row < 4; ++row) {
            const CardId card = PileCellCard(TableauPile(row), column);
            if (card > 0)
                sum += CardRank(card);
            else if (sum > 0)
                sum = 100;
        }
        if (sum != 0 && sum != 30) return false;
    }
    return true;
}

// Cards on a pile, its empty cells not counted.
int CardsWithoutGaps(const std::string& line) {
    int cards = 0;
    for (int i = 0; i < PileCellCount(line); ++i)
        if (PileCellCard(line, i) != 0) ++cards;
    return cards;
}

} // namespace

bool IsPlainGameWon() {
    if (!StockPile().empty()) return false;
    if (!WastePile().empty()) return false;
    // The pyramid's rows keep their emptied cells.
    const bool keepsEmptyCells = PairsFromPyramid();
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        const std::string& line = TableauPile(i);
        if (keepsEmptyCells ? !IsAllZeros(line) : !line.empty()) return false;
    }
    for (int i = 0; i < ReservePilesInPlay(); ++i)
        if (!ReservePile(i).empty()) return false;
    return true;
}

bool IsGameWon() {
    const WinRule rule = CurrentSpecialGame().win;
    if (rule == WinRule::Plain) return IsPlainGameWon();
    const auto cellsAre = [](int n) {
        return [n](const std::string& line) { return PileCellCount(line) == n; };
    };
    const auto empty = [](const std::string& line) { return line.empty(); };
    int score = 0;
    switch (rule) {
    case WinRule::EveryPileHoldsACard:
        return EveryTableau([](const std::string& line) { return PileCellCount(line) >= 1; });
    case WinRule::FewLeftInRow:
        return StockPile().empty() && PileCellCount(TableauPile(0)) <= 4;
    case WinRule::OneCardPerPile:
        return EveryTableau(cellsAre(1)) && StockPile().empty() && WastePile().empty();
    case WinRule::AcesAlone:
        return StockPile().empty() && EveryTableau([](const std::string& line) {
                   return PileCellCount(line) == 1 && CardRank(PileCellCard(line, 0)) == 1;
               });
    case WinRule::SuitRowsFromTwo:
        return EveryTableau(RowBuiltFromTwo);
    case WinRule::TargetScore:
        return TargetScoreReached();
    case WinRule::EmptyFoundations:
        for (int i = 1; i < FoundationPilesInPlay(); ++i)
            if (!FoundationPile(i).empty()) return false;
        return true;
    case WinRule::NineDownRun:
        for (int p = 0; p < TableauPilesInPlay(); ++p)
            if (HoldsRanks(TableauPile(p), {9, 8, 7, 6, 5, 4, 3, 2, 1})) return true;
        return false;
    case WinRule::TopsTotal91:
        return TableauTopRanksTotal91();
    case WinRule::FourPilesLeft: {
        int occupied = 0;
        for (int p = 0; p < TableauPilesInPlay(); ++p)
            if (!TableauPile(p).empty()) ++occupied;
        return occupied == 4;
    }
    case WinRule::SuitRunTarget:
        return SuitRunScore() >= Rule(RuleTargetScore);
    case WinRule::OneCardInRow:
        return StockPile().empty() && CardsWithoutGaps(TableauPile(0)) == 1;
    case WinRule::FourOnFirst24:
        return FirstTableaus(24, cellsAre(4));
    case WinRule::EightOnReserve:
        return EveryTableau(empty) && StockPile().empty() && WastePile().empty() &&
               PileCellCount(ReservePile(0)) == 8;
    case WinRule::StockSpent:
        return StockPile().empty();
    case WinRule::GroupTotals:
        return AreTableauGroupTotalsReached(score);
    case WinRule::FoundationTotal:
        return IsFoundationTotalReached(score);
    case WinRule::NineEmptyPiles:
        return StockPile().empty() && FirstTableaus(9, empty);
    case WinRule::ThreeEmptyPiles:
        return StockPile().empty() && FirstTableaus(3, empty);
    case WinRule::StockAndWasteSpent:
        return StockPile().empty() && WastePile().empty();
    case WinRule::FivePerPile:
        return EveryTableau(cellsAre(5));
    case WinRule::CourtRows:
        if (!StockPile().empty() || !WastePile().empty()) return false;
        for (int i = 0; i < FoundationPilesInPlay(); ++i)
            if (PileCellCount(FoundationPile(i)) != 10) return false;
        return EveryTableau([](const std::string& line) { return HoldsRanks(line, {13, 12, 11}); });
    case WinRule::ColumnsOf30:
        return ColumnsAddUpTo30();
    case WinRule::AlternateKingRuns:
        return AlternateKingRunsScore(score);
    case WinRule::Plain:
        break;
    }
    return IsPlainGameWon();
}

} // namespace kel
