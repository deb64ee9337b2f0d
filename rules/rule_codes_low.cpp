#include "rules/rule_codes_low.h"

#include "core/main_game.h"
#include "core/state_banks.h"
#include "rules/build_rules.h"
#include "rules/face_up.h"
#include "rules/special_predicates.h"

namespace kel {

namespace {

// The standard rule's code without a suit condition ("the standard rule decides").
constexpr int NoSuitCode = 2;

bool TableauEmpty(int i) {
    return !LineHoldsCards(TableauLine(i));
}
bool FoundationEmpty(int i) {
    return !LineHoldsCards(FoundationLine(i));
}

int StockAndWasteCardCount() {
    return LineCards(StockLine()) + LineCards(WasteLine());
}

// Up or down by one, any suit, with the King-Ace steps both ways.
bool StepWithWraps(int r, int m) {
    return m == r + 1 || m == r - 1 || (r == 13 && m == 1) || (r == 1 && m == 13);
}

// Code 70: the card comes from a pile orthogonally next to the target t in the grid of
// width [30].
bool FromAdjacentGridPile(int sourceCode, int t) {
    const int w = RuleParam(30);
    if (w <= 0 || !IsTableauCode(sourceCode)) return false;
    const int s = TableauIndexOfCode(sourceCode);
    if (s == t + w || s == t - w) return true;
    if ((t + 1) % w == 1) return s == t + 1;
    if ((t + 1) % w == 0) return s == t - 1;
    return s == t + 1 || s == t - 1;
}

} // namespace

bool CheckRuleCodeLow(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    const bool empty = r <= 0;
    const bool sameSuit = CardSuit(a.top) == CardSuit(a.card);
    const auto source = [&a] { return FindCardPile(a.card); };

    switch (a.ruleCode) {
    case 4:
        return false;
    case 5:
        return FollowLeftFoundationRule(a.card, i, true);
    case 7:
        if (!a.playerMove) return StandardRuleAs(a, NoSuitCode);
        return empty && !LineHoldsCards(StockLine());
    case 11:
        if (m == 12 && (r == 13 || r == 11)) return false;
        return StandardRule(a);
    case 12:
        return true;
    case 14:
    case 15:
    case 16: {
        const int step = a.ruleCode - 12;
        return m == r + step || m == (r + step) % 13;
    }
    case 17:
        return !IsTableauCode(source());
    case 18:
        return IsTableauCode(source()) ? TableauEmpty(i) : true;
    case 19: {
        const int s = source();
        return !IsTableauCode(s) && !IsReserveCode(s);
    }
    case 20:
        return m == r + 1 || (r == 13 && m == 1) || (empty && m == 1);
    case 21:
        if (empty) return StandardRule(a);
        if (sameSuit) return false;
        return StandardRuleAs(a, NoSuitCode);
    case 23:
        if (LineHoldsCards(WasteLine()) || empty) return false;
        return sameSuit && m == r + 1;
    case 24:
        if ((m == 12 && r == 13) || (m == 13 && r == 12)) return false;
        if (!empty && !sameSuit) return false;
        return StandardRuleAs(a, NoSuitCode);
    case 25: {
        if (empty) return StandardRule(a);
        const int step = a.direction == 1 ? 2 : -2;
        return sameSuit && m == r + step;
    }
    case 26:
        if (empty) {
            switch (RuleParam(135 + i)) {
            case 13:
                return m == 13;
            case -1:
                return true;
            default:
                return false;
            }
        }
        return LineCards(TableauLine(i)) <= 2 && (m == r + 1 || m == r - 1);
    case 27: {
        const int s = source();
        if (s >= -32 && s <= -1) return false;
        return StandardRuleAs(a, 3);
    }
    case 28:
    case 60:
        if (empty) return true;
        if (a.ruleCode == 60 && !sameSuit) return false;
        if (r == 1) return m == 2;
        if (r == 13) return m == 12;
        return m == r + 1 || m == r - 1;
    case 29: {
        if (empty) return CheckFoundationBase(a.emptyRule, a.card);
        if (!sameSuit) return false;
        const int n = LineCards(FoundationLine(i));
        if (n <= 12) return m == r + 1;
        if (n == 13) return m == 13;
        return m == r - 1;
    }
    case 30: {
        if ((m == 13 && r == 1) || (m == 1 && r == 13)) return false;
        if (!empty && !sameSuit) return false;
        const std::string_view line = TableauLine(i);
        const int n = LineCards(line);
        if (n <= 1) return m == r + 1 || m == r - 1;
        // The pile keeps the direction its two top cards show.
        if (CardRank(PileCellCard(line, n - 2)) > r) return m == r - 1;
        return m == r + 1;
    }
    case 31:
        if (r == 1) return false;
        return sameSuit && m == r - 1;
    case 32:
        if (r == 13) return false;
        return sameSuit && m == r + 1;
    case 33:
        return !IsTableauCode(source()) && LineCards(TableauLine(i)) <= 1;
    case 34:
        if (empty) return StandardRule(a);
        return m == r - 1;
    case 35:
        if (empty) return StandardRule(a);
        return StepWithWraps(r, m);
    case 36:
        if (empty) return m == a.baseRank && (i == 0 || !FoundationEmpty(i - 1));
        return m == r - 1 || (r == 1 && m == 13);
    case 37:
        if (empty) return StandardRule(a);
        // The doubling cycle never yields a King; Kings come last, once foundation 0 is full.
        if (m == 13) return LineCards(FoundationLine(0)) >= 48;
        return m == (2 * r) % 13;
    case 38:
    case 48: {
        const int head = a.ruleCode == 38 ? 13 : 12;
        if (LineHoldsCards(WasteLine())) return WasteRowRule(a.card, i, head);
        if (a.top < 0) return m == head;
        const std::string_view line = TableauLine(i);
        if (LineCards(line) == 1 && CardRank(LineBottomCard(line)) == head)
            return m != 12 && (a.ruleCode == 48 || m != 13);
        return false;
    }
    case 39:
        if (a.top < 0) return m == 1;
        if (m == 12 || m == 13) return false;
        return m == r + 1;
    case 40: {
        if (StockAndWasteCardCount() == 1) return true;
        const int c = GetStateCounter(RankCallCounter) % 13;
        return c == 0 ? m == 13 : m == c;
    }
    case 41:
        if (empty) {
            if (m != RuleParam(55 + i)) return false;
            return i <= 3 ? FoundationSuitsDistinct(0, 1, 2, 3, a.card, -1)
                          : FoundationSuitsDistinct(4, 5, 6, 7, a.card, -1);
        }
        return sameSuit && (m == r + 2 || m == (r + 2) % 13);
    case 42:
        if (!sameSuit || m != r + 1) return false;
        if (m != 13) return true;
        // A King waits for the King on the foundation six places on.
        return i + 6 < FoundationCountRule() && CardRank(LineTopCard(FoundationLine(i + 6))) == 13;
    case 43:
        return sameSuit && m == r + 2;
    case 44:
        if (a.top < 0) return m == 1;
        if (m == 13) return false;
        return m == r + 1;
    case 45: {
        if (LineHoldsCards(WasteLine())) return WasteRowRule(a.card, i, 13);
        if (a.top < 0) return m == 13;
        if (m == 13) return false;
        if (LineCards(TableauLine(i)) == 1) return true;
        return m == r - 1;
    }
    case 46:
    case 49:
    case 51:
        if (empty) {
            if (m != RuleParam(55 + i)) return false;
            if (a.ruleCode == 46) return true;
            const std::string_view partner = TableauLine(i);
            if (!LineHoldsCards(partner)) return false;
            return a.ruleCode == 49 || CardSuit(LineBottomCard(partner)) == CardSuit(a.card);
        }
        if (m == 12 || m == 13) return false;
        return m == r + 1;
    case 47:
    case 50:
    case 52:
        if (empty) {
            if (m != RuleParam(55 + i)) return false;
            // The first eight foundations have no partner pile eight places back.
            if (a.ruleCode == 47 || i < 8) return true;
            const std::string_view partner = TableauLine(i - 8);
            if (!LineHoldsCards(partner)) return false;
            return a.ruleCode == 50 || CardSuit(LineBottomCard(partner)) == CardSuit(a.card);
        }
        if (m == 12) return false;
        return m == r - 1 || (r == 1 && m == 13);
    case 53:
        if (i != 0 && LineCards(FoundationLine(0)) != 13) return false;
        if (empty) return m == RuleParam(55 + i);
        return m == r + 1 || (r == 13 && m == 1);
    case 54: {
        if (empty) {
            const int s = source();
            if (IsReserveCode(s) || IsTableauCode(s)) return false;
            const int want = RuleParam(135 + i);
            return m == want || want == -1;
        }
        return m == r - 1 || (r == 1 && m == 13 && RuleParam(255 + i) == 1);
    }
    case 55: {
        bool accepted;
        if (empty) {
            const int want = RuleParam(135 + i);
            accepted = m == want || want == -1;
        } else {
            accepted = IsRedCard(a.top) == IsRedCard(a.card) && m == r + 1;
        }
        const std::string_view waste = WasteLine();
        const int wasteCards = LineCards(waste);
        if (wasteCards == 1) return accepted && a.card == LineTopCard(waste);
        if (wasteCards > 1) return false;
        return accepted;
    }
    case 56: {
        if (empty) return false;
        const int s = source();
        return IsTableauCode(s) && TableauIndexOfCode(s) >= i && m == r;
    }
    case 57:
        if (LineHoldsCards(StockLine())) return false;
        return StepWithWraps(r, m);
    case 58:
    case 64: {
        if (LineHoldsCards(StockLine())) {
            const int s = source();
            if (IsTableauCode(s)) {
                const int from = TableauIndexOfCode(s);
                if (from >= 4 && from <= 7 && i != from - 4) return false;
            }
        }
        if (!empty) {
            if (!sameSuit) return false;
            return RuleParam(71 + i) == 1 ? m == r + 1 : m == r - 1;
        }
        if (i <= 1) return m == 1 && CheckFoundationColourPair(i, a.card);
        if (i <= 3) return m == 13 && CheckFoundationColourPair(i, a.card);
        return false;
    }
    case 61: {
        if (empty) return StandardRule(a);
        const int step = a.direction == 1 ? 2 : -2;
        if (sameSuit && m == r + step) return true;
        if (LineCards(FoundationLine(i)) >= 13) return StandardRuleAs(a, NoSuitCode);
        return sameSuit && ((r == 13 && m == 2) || (r == 12 && m == 1));
    }
    case 62:
        return Game30BaseRule(a.card, a.top, i);
    case 63: {
        if (MainGame.DealPass <= 1) {
            const int s = source();
            if (IsTableauCode(s)) {
                const int from = TableauIndexOfCode(s);
                if (from <= 3 && i > 3) return false;
                if (from >= 6 && from <= 9 && i < 4) return false;
            }
        }
        if (!empty && !sameSuit) return false;
        return StandardRuleAs(a, NoSuitCode);
    }
    case 67:
        return SlotEmptyRule(a.card, i);
    case 68:
        return StepWithWraps(r, m);
    case 69:
        return TableauEmpty(i);
    case 70:
        return TableauEmpty(i) && FromAdjacentGridPile(source(), i);
    case 71: {
        if (!TableauEmpty(i)) return false;
        int jumped = -1;
        return FindJumpedPile(source(), i, jumped);
    }
    default:
        return StandardRule(a);
    }
}

} // namespace kel
