#include "core/addition_games.h"

#include <cstddef>

#include "core/cards.h"
#include "core/deal_number.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/piles_in_play.h"

namespace kel {

namespace {
// The start score of the addition games: nothing reached yet.
constexpr int NothingReachedScore = -52;
constexpr int FoundationTotalScore = 23;
constexpr int GroupTotalsScore = 48;
// The start score of the suit-run grid: no run scored yet.
constexpr int NoRunScore = -32;
constexpr int RunStep = 5;

// A line that holds one card read as that card (0 when empty).
int RankOfLine(const std::string& line) {
    return line.empty() ? 0 : CardRank(PileCellCard(line, 0));
}
} // namespace

bool IsFoundationTotalReached(int& score) {
    score = NothingReachedScore;
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string& line = FoundationPile(i);
        if (line.empty()) return false;
        sum += RankOfLine(line);
    }
    if (sum != TargetDigitsTotal()) return false;
    score = FoundationTotalScore;
    return true;
}

bool AreTableauGroupTotalsReached(int& score) {
    score = NothingReachedScore;
    const int targets[4] = {MainGame.SpecialState1, MainGame.SpecialState2, MainGame.TargetSum1,
                            MainGame.TargetSum2};
    for (int group = 0; group < 4; ++group) {
        int sum = 0;
        for (int p = 4 * group; p < 4 * group + 4; ++p)
            sum += RankOfLine(TableauPile(p));
        if (sum != targets[group]) return false;
    }
    score = GroupTotalsScore;
    return true;
}

int TargetDigitsTotal() {
    int total = 0;
    for (char c : TargetDigitsFromDealNumber()) {
        if (c < '0' || c > '9') continue;
        total += c == '0' ? 10 : c - '0';
    }
    return total;
}

bool TableauTopRanksTotal91() {
    int sum = 0;
    for (int p = 0; p < TableauPilesInPlay(); ++p) {
        const std::string& line = TableauPile(p);
        if (line.empty()) break;
        sum += CardRank(PileTopCard(line));
    }
    return sum == 91;
}

int SuitRunScore() {
    int score = NoRunScore;
    int previous = -1;
    int runSuit = -1;
    const int piles = TableauPilesInPlay();
    for (int p = 0; p < piles; ++p) {
        const std::string& line = TableauPile(p);
        for (int cell = 0; cell < PileCellCount(line); ++cell) {
            const CardId card = PileCellCard(line, cell);
            const int rank = card > 0 ? CardRank(card) : 0;
            if (card <= 0) {
                previous = -1;
            } else if (rank == 1) {
                previous = 1;
                runSuit = CardSuit(card);
            } else if (rank == previous + 1 && CardSuit(card) == runSuit) {
                score += previous == 1 ? 2 * RunStep : RunStep;
                // A queen closes the run: no king may follow it.
                previous = rank == 12 ? 0 : rank;
            } else {
                previous = -1;
            }
        }
    }
    // A run at the end of the last row goes on at the start of the first. A 2 there after
    // the ace that ends the last row scores as it would in one row: otherwise a finished
    // ring split between an ace and its 2 would fall short of the full score and not win.
    if (piles > 0) {
        const std::string& first = TableauPile(0);
        for (int cell = 0; cell < PileCellCount(first); ++cell) {
            const CardId card = PileCellCard(first, cell);
            if (card > 0 && CardRank(card) == 1) break;
            if (card > 0 && CardRank(card) == previous + 1 && CardSuit(card) == runSuit) {
                score += previous == 1 ? 2 * RunStep : RunStep;
                previous = CardRank(card);
            } else {
                previous = -1;
            }
        }
    }
    return score;
}

int PartialScoreValue(const std::string& text, int step) {
    // Tens and court cards count nothing, every other rank its number.
    const auto points = [&text](std::size_t at) {
        const int rank = CardRank(CellValueAt(text, at));
        return rank >= 1 && rank <= 9 ? rank : 0;
    };
    const std::size_t stride = step > 0 ? static_cast<std::size_t>(step) : CellWidth;
    int value = 0;
    if (text.size() >= 3) value += points(0);
    if (text.size() >= 6) value += points(stride);
    if (value > 9) value -= 10;
    if (text.size() >= 9) {
        value += points(2 * stride);
        if (value > 9) value = 0;
    }
    return value;
}

int CountFilledSlots(int tableauIndex) {
    const std::string& line = TableauPile(tableauIndex);
    int filled = 0;
    for (int cell = 0; cell < PileCellCount(line); ++cell)
        if (line.compare(static_cast<std::size_t>(cell) * CellWidth, CellWidth, "000") != 0)
            ++filled;
    return filled;
}

} // namespace kel
