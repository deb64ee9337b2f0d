#include "rules/special_predicates.h"

#include "core/main_game.h"
#include "core/piles_in_play.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "rules/rule_check_args.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace kel {

namespace {

constexpr int SuitCount = 4;

bool IsPlainSuit(int suit) {
    return suit >= 0 && suit < SuitCount;
}

// Counts a suit; false when it was already counted. Jokers and no-card values are not
// suits and are never counted.
bool CountSuit(std::array<bool, SuitCount>& seen, int suit) {
    if (!IsPlainSuit(suit)) return true;
    if (seen[static_cast<std::size_t>(suit)]) return false;
    seen[static_cast<std::size_t>(suit)] = true;
    return true;
}

} // namespace

bool FoundationSuitsDistinct(int f1, int f2, int f3, int f4, CardId card, int slot) {
    std::array<int, 4> suits{};
    const std::array<int, 4> piles{f1, f2, f3, f4};
    for (std::size_t p = 0; p < piles.size(); ++p) {
        const std::string_view line = FoundationLine(piles[p]);
        suits[p] = LineHoldsCards(line) ? CardSuit(LineTopCard(line)) : -1;
    }
    const int cardSuit = CardSuit(card);
    bool fifth = false;
    if (IsPlainSuit(cardSuit)) {
        if (slot >= 0 && slot <= 3)
            suits[static_cast<std::size_t>(slot)] = cardSuit;
        else
            fifth = true;
    }
    std::array<bool, SuitCount> seen{};
    for (int s : suits)
        if (!CountSuit(seen, s)) return false;
    return !fifth || CountSuit(seen, cardSuit);
}

bool LineSuitsDistinct(std::string_view line, CardId card) {
    std::array<bool, SuitCount> seen{};
    const int cells = LineCards(line) < 4 ? LineCards(line) : 4;
    for (int c = 0; c < cells; ++c) {
        const CardId id = PileCellCard(line, c);
        // An empty "000" place holds no card and so no suit.
        if (id > 0 && !CountSuit(seen, CardSuit(id))) return false;
    }
    return CountSuit(seen, CardSuit(card));
}

bool GridCellsAdjacent(int a, int b, int w) {
    if (w <= 0 || a == b) return false;
    const auto row = [w](int x) { return x / w + 1; };
    const auto column = [w](int x) {
        const int c = (x + 1) % w;
        return c == 0 ? w : c;
    };
    if (column(a) == column(b)) return b == a + w || b == a - w;
    if (row(a) == row(b)) return b == a + 1 || b == a - 1;
    return false;
}

bool SuitStartedAtMostOnce(CardId card) {
    const int suit = CardSuit(card);
    int count = 0;
    for (int k = 0; k < FoundationPilesInPlay(); ++k) {
        const std::string_view line = FoundationLine(k);
        if (LineHoldsCards(line) && CardSuit(LineBottomCard(line)) == suit) ++count;
    }
    return count <= 1;
}

bool DistinctSuitsWithin(CardId card, int limit) {
    std::array<bool, SuitCount> seen{};
    int distinct = 0;
    const auto add = [&](int suit) {
        if (IsPlainSuit(suit) && !seen[static_cast<std::size_t>(suit)]) {
            seen[static_cast<std::size_t>(suit)] = true;
            ++distinct;
        }
    };
    add(CardSuit(card));
    for (int k = 0; k < FoundationPilesInPlay(); ++k) {
        const std::string_view line = FoundationLine(k);
        if (LineHoldsCards(line)) add(CardSuit(LineBottomCard(line)));
    }
    return distinct <= limit;
}

bool FoundationColoursAlternate(CardId card, int i) {
    const int n = FoundationPilesInPlay();
    int first = -1;
    for (int k = 0; k < n && first < 0; ++k)
        if (LineHoldsCards(FoundationLine(k))) first = k;
    if (first < 0) return true;
    // Only the foundations in play have a place in the row.
    if (i < 0 || i >= n) return false;
    const bool firstRed = IsRedCard(LineBottomCard(FoundationLine(first)));
    bool needRed = false;
    const std::string_view own = FoundationLine(i);
    if (LineHoldsCards(own))
        needRed = IsRedCard(LineBottomCard(own));
    else
        needRed = (std::abs(i - first) % 2 == 0) ? firstRed : !firstRed;
    return IsRedCard(card) == needRed;
}

bool CheckFoundationColourPair(int i, CardId card) {
    const bool aceSide = i <= 1;
    const int partnerA = aceSide ? 0 : 2;
    const int partnerB = aceSide ? 1 : 3;
    const int opponentA = aceSide ? 2 : 0;
    const int opponentB = aceSide ? 3 : 1;
    const bool red = IsRedCard(card);

    std::string_view partner = FoundationLine(partnerA);
    if (!LineHoldsCards(partner)) partner = FoundationLine(partnerB);
    if (LineHoldsCards(partner) && IsRedCard(LineTopCard(partner)) != red) return false;
    for (int opponent : {opponentA, opponentB}) {
        const std::string_view line = FoundationLine(opponent);
        if (LineHoldsCards(line) && IsRedCard(LineTopCard(line)) == red) return false;
    }
    if (!FoundationSuitsDistinct(0, 1, 2, 3, card, -1)) return false;
    return CardRank(card) == (aceSide ? 1 : 13);
}

bool IsWasteTargetPile(bool mode2, int i) {
    int target = 0;
    if (mode2) {
        // Remainder with the sign of the dividend, as the rotation was counted.
        target = (Rule(RuleWasteDealCount) - LineCards(WasteLine())) % 12;
    } else {
        const int n = TableauPilesInPlay();
        int winner = -1;
        int best = 0;
        if (n > 0 && LineHoldsCards(TableauLine(0))) {
            winner = 0;
            best = LineCards(TableauLine(0));
        }
        for (int k = 1; k < n; ++k) {
            const int count = LineCards(TableauLine(k));
            if (count >= best) {
                winner = k;
                best = count;
            }
        }
        target = (winner < 0 || winner == n - 1) ? 0 : winner + 1;
    }
    return i == target;
}

bool Game30BaseRule(CardId card, CardId top, int i) {
    if (!FetchesPartner()) return false;
    const int m = CardRank(card);
    if (m == 1 || m == 12) return false;
    if (m != 11 && m != 13) return CardSuit(card) == CardSuit(top) && m == CardRank(top) - 1;
    if (m != Rule(RuleFoundationBase + i) || LineHoldsCards(FoundationLine(i))) return false;
    const int needRank = m == 11 ? 1 : 12;
    const int suit = CardSuit(card);
    const auto matches = [&](std::string_view line) {
        if (!LineHoldsCards(line)) return false;
        const CardId t = LineTopCard(line);
        return CardRank(t) == needRank && CardSuit(t) == suit;
    };
    for (int k = 0; k < TableauPilesInPlay(); ++k)
        if (matches(TableauLine(k))) return true;
    return matches(WasteLine());
}

bool WasteRowRule(CardId card, int i, int headRank) {
    // Only cards from the stock area, the foundations or the reserves join the row.
    if (FindCardPile(card) >= 0) return false;
    if (CardRank(card) == headRank) {
        for (int k = 0; k < TableauPilesInPlay(); ++k)
            if (!LineHoldsCards(TableauLine(k))) return k == i;
        return false;
    }
    if (!LineHoldsCards(TableauLine(i))) return false;
    if (i > 0) {
        if (!LineHoldsCards(TableauLine(i - 1))) return false;
        return i == 7 || !LineHoldsCards(TableauLine(i + 1));
    }
    return i == 0 && !LineHoldsCards(TableauLine(1));
}

bool SlotEmptyRule(CardId card, int i) {
    return !LineHoldsCards(TableauLine(i)) && !IsTableauCode(FindCardPile(card));
}

bool FollowLeftFoundationRule(CardId card, int i, bool withBase) {
    const std::string_view own = FoundationLine(i);
    const int m = CardRank(card);
    if (LineHoldsCards(own)) {
        if (CardSuit(card) != CardSuit(LineBottomCard(own))) return false;
    } else if (withBase) {
        if (m != Rule(RuleFoundationBase + i)) return false;
    } else if (i > 0) {
        const std::string_view left = FoundationLine(i - 1);
        if (!LineHoldsCards(left)) return false;
        if (IsRedCard(LineBottomCard(left)) == IsRedCard(card)) return false;
        for (int k = 0; k <= 3; ++k) {
            const std::string_view line = FoundationLine(k);
            if (LineHoldsCards(line) && CardSuit(LineBottomCard(line)) == CardSuit(card))
                return false;
        }
    }
    if (i <= 0) return true;
    const std::string_view left = FoundationLine(i - 1);
    for (int c = 0; c < LineCards(left); ++c)
        if (CardRank(PileCellCard(left, c)) == m) return true;
    return false;
}

bool ReserveSlotFree(int r) {
    const int rowEnd = r <= 4 ? 4 : 9;
    for (int k = r + 1; k <= rowEnd; ++k)
        if (LineHoldsCards(ReserveLine(k))) return false;
    return true;
}

bool IsAdjacentPileFree(int x) {
    const int code = x < 0 ? -x : FindCardPile(x);
    const int j = code - 1;
    if (j >= 0 && j <= 11)
        return !LineHoldsCards(TableauLine(j + 12)) && !LineHoldsCards(TableauLine(j + 24));
    if (j >= 12 && j <= 23) return !LineHoldsCards(TableauLine(j + 12));
    return true;
}

bool GridNeighbourCheck(int i) {
    if (LineHoldsCards(TableauLine(i))) return false;
    const int n = TableauPilesInPlay();
    bool anyCard = false;
    for (int k = 0; k < n && !anyCard; ++k)
        anyCard = LineHoldsCards(TableauLine(k));
    if (!anyCard) MainGame.SpecialState1 = -1;
    if (MainGame.SpecialState1 != -1) {
        // The cell filled last: holding cards now, empty in the newest undo step.
        int last = 0;
        const LineList& undo = UndoLists[2];
        if (undo.size() >= static_cast<std::size_t>(TableauLineCount)) {
            const std::size_t base = undo.size() - TableauLineCount;
            for (int k = 0; k < n; ++k) {
                if (LineHoldsCards(TableauLine(k)) &&
                    undo[base + static_cast<std::size_t>(k)].empty()) {
                    last = k;
                    break;
                }
            }
        }
        std::array<int, 4> neighbours{};
        int count = 0;
        if (last % 5 != 4) neighbours[static_cast<std::size_t>(count++)] = last + 1;
        if (last % 5 != 0) neighbours[static_cast<std::size_t>(count++)] = last - 1;
        if (last < 20) neighbours[static_cast<std::size_t>(count++)] = last + 5;
        if (last >= 5) neighbours[static_cast<std::size_t>(count++)] = last - 5;
        bool anyEmpty = false;
        bool isNeighbour = false;
        for (int c = 0; c < count; ++c) {
            const int cell = neighbours[static_cast<std::size_t>(c)];
            if (!LineHoldsCards(TableauLine(cell))) anyEmpty = true;
            if (cell == i) isNeighbour = true;
        }
        if (anyEmpty && !isNeighbour) return false;
    }
    MainGame.SpecialState1 = static_cast<std::int16_t>(i);
    return true;
}

int BuildDirectionOf(int k) {
    if (k < 0) k = 0;
    if (k > 7) return 0;
    const int word = k <= 3 ? MainGame.SpecialState1 : MainGame.SpecialState2;
    const int position = k <= 3 ? k + 1 : k - 3; // 1-based digit of four
    int value = std::abs(word) % 10000;
    for (int p = position; p < 4; ++p)
        value /= 10;
    return value % 10;
}

int OverlayTextHeight() {
    return Shell().MainWindowPixelsPerInch() == 96 ? 16 : 17;
}

int NineCountValue(int v) {
    return (v >= 10 && v <= 13) ? 0 : v;
}

} // namespace kel
