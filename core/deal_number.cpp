#include "core/deal_number.h"

#include "core/shell_service.h"

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/message_boxes.h"
#include "core/random_service.h"
#include "core/rule_params.h"

#include <array>
#include <cstdint>

namespace kel {

namespace {

constexpr int DealDigits = 13;
constexpr int RankCount = 13;

// Suit (1 hearts, 2 diamonds, 3 clubs, 4 spades) of row r in a pass whose suit line is s.
constexpr std::array<std::array<std::int8_t, 16>, 13> SuitTable{{
    {4, 2, 3, 1, 4, 2, 1, 3, 1, 2, 4, 3, 3, 2, 1, 4},
    {1, 3, 2, 4, 4, 3, 2, 1, 3, 2, 4, 1, 4, 2, 3, 1},
    {2, 4, 3, 1, 3, 4, 1, 2, 4, 3, 1, 2, 3, 2, 4, 1},
    {3, 4, 2, 1, 2, 3, 1, 4, 2, 1, 4, 3, 1, 3, 4, 2},
    {4, 2, 3, 1, 1, 3, 4, 2, 3, 1, 2, 4, 2, 4, 3, 1},
    {1, 4, 2, 3, 4, 1, 2, 3, 1, 2, 4, 3, 4, 3, 1, 2},
    {2, 1, 3, 4, 3, 1, 2, 4, 2, 3, 4, 1, 2, 1, 3, 4},
    {3, 2, 1, 4, 2, 4, 1, 3, 4, 1, 2, 3, 1, 4, 3, 2},
    {4, 3, 1, 2, 1, 2, 3, 4, 1, 3, 4, 2, 2, 4, 3, 1},
    {2, 1, 4, 3, 4, 2, 1, 3, 4, 3, 1, 2, 4, 1, 2, 3},
    {3, 1, 4, 2, 1, 2, 4, 3, 2, 4, 3, 1, 3, 1, 4, 2},
    {3, 2, 4, 1, 1, 4, 3, 2, 1, 4, 3, 2, 4, 3, 1, 2},
    {2, 3, 4, 1, 4, 1, 3, 2, 1, 3, 2, 4, 2, 4, 3, 1},
}};

// Step taken for row r (or joker r) in a pass whose digit is d.
constexpr std::array<std::array<std::int8_t, 16>, 10> StepTable{{
    {25, 18, 13, 22, 21, 20, 15, 15, 19, 20, 11, 30, 12, 25, 35, 41},
    {20, 19, 12, 13, 18, 18, 23, 17, 11, 20, 15, 25, 28, 34, 21, 10},
    {30, 21, 19, 19, 13, 22, 20, 18, 25, 31, 14, 10, 40, 32, 10, 15},
    {51, 16, 14, 18, 21, 21, 17, 19, 24, 10, 23, 15, 21, 11, 16, 32},
    {18, 19, 19, 23, 13, 16, 15, 20, 12, 15, 19, 25, 30, 24, 26, 10},
    {17, 21, 14, 19, 19, 16, 18, 17, 25, 35, 14, 18, 17, 26, 12, 15},
    {48, 16, 13, 14, 19, 20, 20, 16, 15, 26, 32, 24, 30, 15, 12, 11},
    {11, 21, 21, 23, 17, 18, 22, 20, 32, 16, 18, 20, 21, 27, 18, 12},
    {22, 16, 13, 13, 19, 17, 22, 13, 30, 15, 21, 23, 23, 14, 11, 12},
    {24, 13, 20, 21, 21, 14, 15, 22, 16, 21, 18, 23, 17, 15, 18, 22},
}};

int DigitValue(char ch) {
    return (ch >= '0' && ch <= '9') ? ch - '0' : 0;
}

// Rows of the order: one per suit of each deck.
int RowsForCardCount(int cardCount) {
    if (cardCount <= 52) return 4;
    switch (cardCount) {
    case 104:
        return 8;
    case 156:
        return 12;
    case 208:
        return 16;
    default:
        return 0;
    }
}

// Keeps a position inside the deck the way the order wants it.
int WrapPosition(int pos, int n) {
    if (pos >= n) pos %= n;
    if (pos < 0) pos = 0;
    return pos;
}

bool IsStrippedRank(int card, int strippedDeck) {
    if (card <= 0 || card > 208) return false; // empty cells and jokers stay
    const int rank = (card - 1) % 13 + 1;
    if (rank >= 2 && rank <= 6) return true;
    return strippedDeck == 2 && rank == 13;
}

} // namespace

DeckParams DeckParamsFromRules() {
    DeckParams params;
    params.CardCount = Rule(RuleCardCount);
    params.JokersInDeck = Rule(RuleJokersInDeck) == 1;
    params.JokerCount = Rule(RuleJokerCount);
    params.StrippedDeck = Rule(RuleStrippedDeck);
    return params;
}

std::string DealNumberFromDraws(long long a, long long b) {
    // The product of the two draws has at most 13 digits, so it is exact as an integer.
    const std::string text = std::to_string(a * b);
    const std::string padded = std::string(DealDigits, '0') + text;
    return padded.substr(padded.size() - DealDigits);
}

void NewDealNumber() {
    const int a = Random(9999999); // 0 .. 9999998
    const int b = Random(999999);  // 0 .. 999998
    SetCfg(CfgDealNumber, DealNumberFromDraws(a, b));
    Shell().UpdateMainCaption();
}

std::string NormalizeDealNumber(const std::string& field) {
    std::string trimmed = field;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    const std::string padded = std::string(DealDigits, '0') + trimmed;
    return padded.substr(padded.size() - DealDigits);
}

std::string CurrentDealNumber() {
    return NormalizeDealNumber(GetCfg(CfgDealNumber));
}

void fnGameNumberCardsArray(DeckList& deck) {
    CardOrderForDeal(deck, CurrentDealNumber(), DeckParamsFromRules());
}

int FindEmptyDeckSlot(const DeckList& deck, int start, bool forward) {
    const int n = static_cast<int>(deck.size());
    if (forward) {
        for (int i = start < 0 ? 0 : start; i < n; ++i)
            if (deck[static_cast<size_t>(i)] == 0) return i;
    } else if (start >= 0) {
        for (int i = start < n ? start : n - 1; i >= 0; --i)
            if (deck[static_cast<size_t>(i)] == 0) return i;
    }
    for (int i = 0; i < n; ++i)
        if (deck[static_cast<size_t>(i)] == 0) return i;
    return -1;
}

void PlaceJokersInDeck(DeckList& deck, int n, int stepLine, int jokerCount, int start) {
    if (n <= 0 || stepLine < 0 || stepLine > 9) return;
    int p = start;
    for (int j = 1; j <= jokerCount && j <= 4; ++j) {
        p = WrapPosition(p + StepTable[static_cast<size_t>(stepLine)][static_cast<size_t>(j - 1)],
                         n);
        const int slot = FindEmptyDeckSlot(deck, p, true);
        if (slot >= 0) deck[static_cast<size_t>(slot)] = 208 + j;
    }
}

void CardOrderForDeal(DeckList& deck, const std::string& dealNumber, const DeckParams& params) {
    const int n = params.CardCount + (params.JokersInDeck ? params.JokerCount : 0);
    deck.assign(static_cast<size_t>(n > 0 ? n : 0), 0);
    // Without a cell there is nowhere to put a card (and nothing to wrap positions by).
    if (n <= 0) return;

    const int rows = RowsForCardCount(params.CardCount);
    if (rows == 0) {
        ShowInfo("Error 01 - fnGameNumberCardsArray");
        return;
    }

    const std::string number = NormalizeDealNumber(dealNumber);
    std::array<int, DealDigits + 1> digit{}; // 1-based
    for (int i = 1; i <= DealDigits; ++i)
        digit[static_cast<size_t>(i)] = DigitValue(number[static_cast<size_t>(i - 1)]);
    auto digits3 = [&](int i, int j, int k) {
        return digit[static_cast<size_t>(i)] * 100 + digit[static_cast<size_t>(j)] * 10 +
               digit[static_cast<size_t>(k)];
    };

    int pos = digits3(2, 6, 12);
    int i1 = 1, i2 = 7, i3 = 13;
    std::array<int, RankCount> ranks{};
    for (int r = 0; r < RankCount; ++r)
        ranks[static_cast<size_t>(r)] = r + 1;
    int rankCount = RankCount;

    if (params.JokersInDeck) PlaceJokersInDeck(deck, n, digit[1], params.JokerCount, pos);

    for (int pass = 1; pass <= DealDigits; ++pass) {
        const int d = digit[static_cast<size_t>(pass)];
        const bool forward = d == 0;

        // The nine digits left when four are taken out give the suit line.
        long long w = 0;
        auto addDigit = [&](int i) { w = w * 10 + digit[static_cast<size_t>(i)]; };
        if (pass <= 10) {
            for (int i = 1; i < pass; ++i)
                addDigit(i);
            for (int i = pass + 4; i <= DealDigits; ++i)
                addDigit(i);
        } else {
            for (int i = pass - 8; i <= pass; ++i)
                addDigit(i);
        }
        const auto& suits = SuitTable[static_cast<size_t>(w % 13)];

        int r = digits3(i1, i2, i3) % 13;
        if (r >= rankCount) r = forward ? rankCount - 1 : 0;
        const int rank = ranks[static_cast<size_t>(r)];
        for (int k = r; k + 1 < rankCount; ++k)
            ranks[static_cast<size_t>(k)] = ranks[static_cast<size_t>(k + 1)];
        --rankCount;
        i1 = i1 % 13 + 1;
        i2 = i2 % 13 + 1;
        i3 = i3 % 13 + 1;

        pos -= d;
        const auto& steps = StepTable[static_cast<size_t>(d)];
        for (int row = 1; row <= rows; ++row) {
            pos = WrapPosition(pos + steps[static_cast<size_t>(row - 1)], n);
            const int suit = suits[static_cast<size_t>(row - 1)];
            const int card = 13 * (suit - 1) + rank + 52 * ((row - 1) / 4);
            if (deck[static_cast<size_t>(pos)] == 0) {
                deck[static_cast<size_t>(pos)] = card;
            } else {
                pos = FindEmptyDeckSlot(deck, pos, forward);
                if (pos >= 0) deck[static_cast<size_t>(pos)] = card;
            }
        }
    }

    if (params.StrippedDeck == 1 || params.StrippedDeck == 2) {
        DeckList kept;
        kept.reserve(deck.size());
        for (int card : deck)
            if (!IsStrippedRank(card, params.StrippedDeck)) kept.push_back(card);
        deck.swap(kept);
    }
}

void AddDistinctDigit(int digit, std::string& digits) {
    int d = ((digit % 10) + 10) % 10;
    // Ten digits exist, so at most ten tries find one that is not yet taken.
    for (int tries = 0; tries < 10 && digits.find(static_cast<char>('0' + d)) != std::string::npos;
         ++tries)
        d = (d + 1) % 10;
    digits.push_back(static_cast<char>('0' + d));
}

std::string TargetDigitsFromField(const std::string& field) {
    std::string digits;
    for (int position : {3, 5, 8, 10, 12}) {
        const char ch = static_cast<size_t>(position) <= field.size()
                            ? field[static_cast<size_t>(position - 1)]
                            : '0';
        AddDistinctDigit(DigitValue(ch), digits);
    }
    return digits;
}

std::string TargetDigitsFromDealNumber() {
    return TargetDigitsFromField(GetCfg(CfgDealNumber));
}

} // namespace kel
