#include "rules/rule_codes_low.h"

#include "core/main_game.h"
#include "core/rule_codes.h"
#include "core/state_banks.h"
#include "rules/build_rules.h"
#include "rules/face_up.h"
#include "rules/special_predicates.h"

namespace kel {

namespace {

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
// width RuleGridColumns.
bool FromAdjacentGridPile(int sourceCode, int t) {
    const int w = Rule(RuleGridColumns);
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
    case build_rule::TakesNothing:
        return false;
    case build_rule::FollowLeftFoundation:
        return FollowLeftFoundationRule(a.card, i, true);
    case build_rule::EmptyOnceStockOut:
        if (!a.playerMove) return StandardRuleAs(a, build_rule::AnySuit);
        return empty && !LineHoldsCards(StockLine());
    case build_rule::InSuitQueenApart:
        if (m == 12 && (r == 13 || r == 11)) return false;
        return StandardRule(a);
    case build_rule::TakesAnything:
        return true;
    case build_rule::UpByTwo:
    case build_rule::UpByThree:
    case build_rule::UpByFour: {
        const int step = 2 + (a.ruleCode - build_rule::UpByTwo);
        return m == r + step || m == (r + step) % 13;
    }
    case build_rule::NotFromTableau:
        return !IsTableauCode(source());
    case build_rule::TableauCardsOntoEmpty:
        return IsTableauCode(source()) ? TableauEmpty(i) : true;
    case build_rule::NotFromTableauOrReserve: {
        const int s = source();
        return !IsTableauCode(s) && !IsReserveCode(s);
    }
    case build_rule::UpRoundAndRound:
        return m == r + 1 || (r == 13 && m == 1) || (empty && m == 1);
    case build_rule::DifferentSuit:
        if (empty) return StandardRule(a);
        if (sameSuit) return false;
        return StandardRuleAs(a, build_rule::AnySuit);
    case build_rule::InSuitUpOnceWasteEmpty:
        if (LineHoldsCards(WasteLine()) || empty) return false;
        return sameSuit && m == r + 1;
    case build_rule::InSuitKingQueenApart:
        if ((m == 12 && r == 13) || (m == 13 && r == 12)) return false;
        if (!empty && !sameSuit) return false;
        return StandardRuleAs(a, build_rule::AnySuit);
    case build_rule::InSuitByTwo: {
        if (empty) return StandardRule(a);
        const int step = a.direction == build_direction::Up ? 2 : -2;
        return sameSuit && m == r + step;
    }
    case build_rule::UpOrDownToThree:
        if (empty) {
            switch (Rule(RuleTableauEmptyRule + i)) {
            case pile_start::King:
                return m == 13;
            case pile_start::AnyCard:
                return true;
            default:
                return false;
            }
        }
        return LineCards(TableauLine(i)) <= 2 && (m == r + 1 || m == r - 1);
    case build_rule::AlternateColoursNotFromFoundationOrReserve: {
        const int s = source();
        if (s >= -32 && s <= -1) return false;
        return StandardRuleAs(a, build_rule::AlternateColours);
    }
    case build_rule::UpOrDownAnySuit:
    case build_rule::UpOrDownInSuit:
        if (empty) return true;
        if (a.ruleCode == build_rule::UpOrDownInSuit && !sameSuit) return false;
        if (r == 1) return m == 2;
        if (r == 13) return m == 12;
        return m == r + 1 || m == r - 1;
    case build_rule::InSuitUpThenDown: {
        if (empty) return CheckFoundationBase(a.emptyRule, a.card);
        if (!sameSuit) return false;
        const int n = LineCards(FoundationLine(i));
        if (n <= 12) return m == r + 1;
        if (n == 13) return m == 13;
        return m == r - 1;
    }
    case build_rule::InSuitKeepsDirection: {
        if ((m == 13 && r == 1) || (m == 1 && r == 13)) return false;
        if (!empty && !sameSuit) return false;
        const std::string_view line = TableauLine(i);
        const int n = LineCards(line);
        if (n <= 1) return m == r + 1 || m == r - 1;
        // The pile keeps the direction its two top cards show.
        if (CardRank(PileCellCard(line, n - 2)) > r) return m == r - 1;
        return m == r + 1;
    }
    case build_rule::InSuitDownNotOnAce:
        if (r == 1) return false;
        return sameSuit && m == r - 1;
    case build_rule::InSuitUpNotOnKing:
        if (r == 13) return false;
        return sameSuit && m == r + 1;
    case build_rule::NotFromTableauUpToTwo:
        return !IsTableauCode(source()) && LineCards(TableauLine(i)) <= 1;
    case build_rule::DownAnySuitOneByOne:
        if (empty) return StandardRule(a);
        return m == r - 1;
    case build_rule::UpOrDownAnySuitWrapping:
        if (empty) return StandardRule(a);
        return StepWithWraps(r, m);
    case build_rule::DownAfterLeftFoundation:
        if (empty) return m == a.baseRank && (i == 0 || !FoundationEmpty(i - 1));
        return m == r - 1 || (r == 1 && m == 13);
    case build_rule::DoublingRanks:
        if (empty) return StandardRule(a);
        // The doubling cycle never yields a King; Kings come last, once foundation 0 is full.
        if (m == 13) return LineCards(FoundationLine(0)) >= 48;
        return m == (2 * r) % 13;
    case build_rule::KingRowWithWaste:
    case build_rule::QueenRowWithWaste: {
        const int head = a.ruleCode == build_rule::KingRowWithWaste ? 13 : 12;
        if (LineHoldsCards(WasteLine())) return WasteRowRule(a.card, i, head);
        if (a.top < 0) return m == head;
        const std::string_view line = TableauLine(i);
        if (LineCards(line) == 1 && CardRank(LineBottomCard(line)) == head)
            return m != 12 && (a.ruleCode == build_rule::QueenRowWithWaste || m != 13);
        return false;
    }
    case build_rule::UpAceToJack:
        if (a.top < 0) return m == 1;
        if (m == 12 || m == 13) return false;
        return m == r + 1;
    case build_rule::RankCalled: {
        if (StockAndWasteCardCount() == 1) return true;
        const int c = GetStateCounter(RankCallCounter) % 13;
        return c == 0 ? m == 13 : m == c;
    }
    case build_rule::InSuitUpByTwoDistinctSuits:
        if (empty) {
            if (m != Rule(RuleFoundationBase + i)) return false;
            return i <= 3 ? FoundationSuitsDistinct(0, 1, 2, 3, a.card, -1)
                          : FoundationSuitsDistinct(4, 5, 6, 7, a.card, -1);
        }
        return sameSuit && (m == r + 2 || m == (r + 2) % 13);
    case build_rule::InSuitUpKingLast:
        if (!sameSuit || m != r + 1) return false;
        if (m != 13) return true;
        // A King waits for the King on the foundation six places on.
        return i + 6 < FoundationCountRule() && CardRank(LineTopCard(FoundationLine(i + 6))) == 13;
    case build_rule::InSuitUpByTwoNoWrap:
        return sameSuit && m == r + 2;
    case build_rule::UpAceToQueen:
        if (a.top < 0) return m == 1;
        if (m == 13) return false;
        return m == r + 1;
    case build_rule::KingRowDownWithWaste: {
        if (LineHoldsCards(WasteLine())) return WasteRowRule(a.card, i, 13);
        if (a.top < 0) return m == 13;
        if (m == 13) return false;
        if (LineCards(TableauLine(i)) == 1) return true;
        return m == r - 1;
    }
    case build_rule::UpToJack:
    case build_rule::UpToJackOverPile:
    case build_rule::UpToJackSuitOfPile:
        if (empty) {
            if (m != Rule(RuleFoundationBase + i)) return false;
            if (a.ruleCode == build_rule::UpToJack) return true;
            const std::string_view partner = TableauLine(i);
            if (!LineHoldsCards(partner)) return false;
            return a.ruleCode == build_rule::UpToJackOverPile ||
                   CardSuit(LineBottomCard(partner)) == CardSuit(a.card);
        }
        if (m == 12 || m == 13) return false;
        return m == r + 1;
    case build_rule::DownNoQueen:
    case build_rule::DownNoQueenOverPile:
    case build_rule::DownNoQueenSuitOfPile:
        if (empty) {
            if (m != Rule(RuleFoundationBase + i)) return false;
            // The first eight foundations have no partner pile eight places back.
            if (a.ruleCode == build_rule::DownNoQueen || i < 8) return true;
            const std::string_view partner = TableauLine(i - 8);
            if (!LineHoldsCards(partner)) return false;
            return a.ruleCode == build_rule::DownNoQueenOverPile ||
                   CardSuit(LineBottomCard(partner)) == CardSuit(a.card);
        }
        if (m == 12) return false;
        return m == r - 1 || (r == 1 && m == 13);
    case build_rule::UpAfterFirstFoundation:
        if (i != 0 && LineCards(FoundationLine(0)) != 13) return false;
        if (empty) return m == Rule(RuleFoundationBase + i);
        return m == r + 1 || (r == 13 && m == 1);
    case build_rule::DownEmptyFromStock: {
        if (empty) {
            const int s = source();
            if (IsReserveCode(s) || IsTableauCode(s)) return false;
            const int want = Rule(RuleTableauEmptyRule + i);
            return m == want || want == pile_start::AnyCard;
        }
        return m == r - 1 ||
               (r == 1 && m == 13 && Rule(RuleTableauWrapRule + i) == wrap_rule::WrapAround);
    }
    case build_rule::SameColourUpWasteFirst: {
        bool accepted;
        if (empty) {
            const int want = Rule(RuleTableauEmptyRule + i);
            accepted = m == want || want == pile_start::AnyCard;
        } else {
            accepted = IsRedCard(a.top) == IsRedCard(a.card) && m == r + 1;
        }
        const std::string_view waste = WasteLine();
        const int wasteCards = LineCards(waste);
        if (wasteCards == 1) return accepted && a.card == LineTopCard(waste);
        if (wasteCards > 1) return false;
        return accepted;
    }
    case build_rule::SameRankFromRight: {
        if (empty) return false;
        const int s = source();
        return IsTableauCode(s) && TableauIndexOfCode(s) >= i && m == r;
    }
    case build_rule::UpOrDownOnceStockOut:
        if (LineHoldsCards(StockLine())) return false;
        return StepWithWraps(r, m);
    case build_rule::InSuitColourPairs:
    case build_rule::InSuitColourPairsToo: {
        if (LineHoldsCards(StockLine())) {
            const int s = source();
            if (IsTableauCode(s)) {
                const int from = TableauIndexOfCode(s);
                if (from >= 4 && from <= 7 && i != from - 4) return false;
            }
        }
        if (!empty) {
            if (!sameSuit) return false;
            return Rule(RuleFoundationDirection + i) == build_direction::Up ? m == r + 1
                                                                            : m == r - 1;
        }
        if (i <= 1) return m == 1 && CheckFoundationColourPair(i, a.card);
        if (i <= 3) return m == 13 && CheckFoundationColourPair(i, a.card);
        return false;
    }
    case build_rule::InSuitByTwoTurning: {
        if (empty) return StandardRule(a);
        const int step = a.direction == build_direction::Up ? 2 : -2;
        if (sameSuit && m == r + step) return true;
        if (LineCards(FoundationLine(i)) >= 13) return StandardRuleAs(a, build_rule::AnySuit);
        return sameSuit && ((r == 13 && m == 2) || (r == 12 && m == 1));
    }
    case build_rule::FetchedPartner:
        return Game30BaseRule(a.card, a.top, i);
    case build_rule::InSuitSidesOnFirstPass: {
        if (MainGame.DealPass <= 1) {
            const int s = source();
            if (IsTableauCode(s)) {
                const int from = TableauIndexOfCode(s);
                if (from <= 3 && i > 3) return false;
                if (from >= 6 && from <= 9 && i < 4) return false;
            }
        }
        if (!empty && !sameSuit) return false;
        return StandardRuleAs(a, build_rule::AnySuit);
    }
    case build_rule::SlotFromOutside:
        return SlotEmptyRule(a.card, i);
    case build_rule::UpOrDownWrapping:
        return StepWithWraps(r, m);
    case build_rule::EmptyOnly:
        return TableauEmpty(i);
    case build_rule::EmptyFromGridNeighbour:
        return TableauEmpty(i) && FromAdjacentGridPile(source(), i);
    case build_rule::EmptyByJump: {
        if (!TableauEmpty(i)) return false;
        int jumped = -1;
        return FindJumpedPile(source(), i, jumped);
    }
    default:
        return StandardRule(a);
    }
}

} // namespace kel
