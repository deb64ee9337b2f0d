#include "core/addition_games.h"

#include "core/cards.h"

namespace kel {

namespace {
// The start score of the addition games: nothing reached yet.
constexpr int NothingReachedScore = -52;
// The start score of the suit-run grid: no run scored yet.
constexpr int NoRunScore = -32;
} // namespace

bool IsFoundationTotalReached(int& score) {
    score = NothingReachedScore;
    return false;
}

bool AreTableauGroupTotalsReached(int& score) {
    score = NothingReachedScore;
    return false;
}

bool TableauTopRanksTotal91() {
    return false;
}

int SuitRunScore() {
    return NoRunScore;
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

} // namespace kel
