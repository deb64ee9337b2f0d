#include "rules/build_rules.h"

#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/rule_codes.h"
#include "rules/rule_codes_low.h"
#include "rules/special_predicates.h"

namespace kel {

namespace {

bool SameSuit(int x, int y) {
    return CardSuit(x) == CardSuit(y);
}
bool SameColour(int x, int y) {
    return IsRedCard(x) == IsRedCard(y);
}

int StockAndWasteCards() {
    return LineCards(StockLine()) + LineCards(WasteLine());
}

// Start rules StartedRank and StartedRankReserveFirst: the rank every started foundation
// begins with. True, with
// anyStarted false, while every foundation is empty.
bool MatchesStartedFoundations(int card, bool& anyStarted) {
    anyStarted = false;
    const int count = FoundationCountRule();
    for (int k = 0; k < count; ++k) {
        const std::string_view line = FoundationLine(k);
        if (!LineHoldsCards(line)) continue;
        anyStarted = true;
        if (CardRank(LineBottomCard(line)) != CardRank(card)) return false;
    }
    return true;
}

bool AnyReserveHoldsCards() {
    const int count = ReserveCountRule();
    for (int k = 0; k < count; ++k)
        if (LineHoldsCards(ReserveLine(k))) return true;
    return false;
}

// Each rule with a branch of its own here is named in EmptyRuleByFace too, which tells the
// foundations' kept answers which rules they may keep.
bool EmptyTargetAccepts(const RuleCheckArgs& a) {
    const int v = a.emptyRule;
    switch (v) {
    case pile_start::AceHalfEachColour:
    case pile_start::KingEachSuitOnce:
    case pile_start::AceEachSuitOnce:
    case pile_start::TwoEachSuitOnce:
        return CheckFoundationBase(v, a.card);
    case pile_start::RunsBySuitRule:
    case pile_start::RunsInSuit:
        return false;
    case pile_start::SingleCard:
        return DragHeight == CardHeight;
    case pile_start::FromStockOrWaste: {
        const int source = FindCardPile(a.card);
        return source == PileCodeStock || source == PileCodeWaste || source == PileCodeNone;
    }
    case pile_start::NotFromTableau:
        return !IsTableauCode(FindCardPile(a.card));
    case pile_start::StartedRank:
    case pile_start::StartedRankReserveFirst: {
        bool anyStarted = false;
        if (!MatchesStartedFoundations(a.card, anyStarted)) return false;
        if (anyStarted || v == pile_start::StartedRank) return true;
        return IsReserveCode(FindCardPile(a.card));
    }
    case pile_start::ReservesThenWaste: {
        const int source = FindCardPile(a.card);
        if (IsTableauCode(source)) return false;
        if (AnyReserveHoldsCards()) return IsReserveCode(source);
        return source == PileCodeWaste && a.card == LineTopCard(WasteLine());
    }
    default:
        if (v == pile_start::AnyCard || a.baseRank == pile_start::AnyCard) return true;
        return CardRank(a.card) == v;
    }
}

// Whether EmptyTargetAccepts answers by the card's rank alone under empty rule v (its
// last branch): the rules that look at where the card lies, at the other foundations or
// at the drag answer otherwise.
bool EmptyRuleByFace(int v) {
    switch (v) {
    case pile_start::AceHalfEachColour:
    case pile_start::KingEachSuitOnce:
    case pile_start::AceEachSuitOnce:
    case pile_start::TwoEachSuitOnce:
    case pile_start::RunsBySuitRule:
    case pile_start::RunsInSuit:
    case pile_start::SingleCard:
    case pile_start::FromStockOrWaste:
    case pile_start::NotFromTableau:
    case pile_start::StartedRank:
    case pile_start::StartedRankReserveFirst:
    case pile_start::ReservesThenWaste:
        return false;
    default:
        return true;
    }
}

// Wrap rule NoWrap of a tableau pile: the single steps past the ends of the rank cycle
// that such a pile still allows (a 2 on an Ace building up, a Queen on a King building
// down).
bool WrapRule2Step(int top, int card, int pileIndex) {
    if (Rule(RuleTableauWrapRule + pileIndex) != wrap_rule::NoWrap) return false;
    const int direction = Rule(RuleTableauDirection + pileIndex);
    const int r = CardRank(top);
    const int m = CardRank(card);
    if (r == 1 && (direction == build_direction::Up || direction == build_direction::UpOrDown) &&
        m == 2)
        return true;
    return r == 13 && direction == build_direction::Down && m == 12;
}

} // namespace

bool StandardRule(const RuleCheckArgs& a, bool provisional) {
    const int r = CardRank(a.top);
    if (r <= 0) return EmptyTargetAccepts(a);

    switch (a.ruleCode) {
    case build_rule::InSuit:
    case build_rule::InSuitQueenApart:
        if (!SameSuit(a.top, a.card)) return false;
        break;
    case build_rule::SameColour:
        if (!SameColour(a.top, a.card)) return false;
        break;
    case build_rule::AlternateColours:
        if (SameColour(a.top, a.card)) return false;
        break;
    case build_rule::OnlyOntoEmpty:
        return false;
    default:
        break;
    }

    const int m = CardRank(a.card);
    const int wrapRule = Rule(RuleTableauWrapRule + a.pileIndex);
    bool result = provisional;

    const bool up = a.direction == build_direction::Up;
    const bool down = a.direction == build_direction::Down;
    const bool either = a.direction == build_direction::UpOrDown;
    if (up || either) {
        if (a.toFoundation) {
            if (r == 13) {
                result = m == 1 && a.emptyRule != pile_start::Ace;
                if (up) return result;
            }
        } else if (wrapRule == wrap_rule::NoWrap) {
            result = WrapRule2Step(a.top, a.card, a.pileIndex);
        } else {
            if (r == a.baseRank && !a.wrapAllowed) return false;
            if (r == 13) {
                if (m == 1) return true;
                result = false;
            }
        }
        if (m == r + 1) result = true;
        if (up || result) return result;
    }

    if (down || either) {
        if (a.toFoundation) {
            if (r == 1) return m == 13 && a.emptyRule != pile_start::King;
        } else if (wrapRule == wrap_rule::NoWrap) {
            result = WrapRule2Step(a.top, a.card, a.pileIndex);
        } else {
            const bool startRuleBase = a.baseRank == pile_start::AceHalfEachColour ||
                                       a.baseRank == pile_start::RunsBySuitRule ||
                                       a.baseRank == pile_start::RunsInSuit;
            if (!a.wrapAllowed && (r == a.baseRank || (r == 1 && startRuleBase))) return false;
            if (r == 1) return m == 13;
        }
        if (m == r - 1) result = true;
        return result;
    }

    // Any other direction builds nothing; only a handler's provisional answer stands.
    return result;
}

bool StandardRuleAs(const RuleCheckArgs& a, int ruleCode) {
    RuleCheckArgs changed = a;
    changed.ruleCode = ruleCode;
    return StandardRule(changed);
}

bool CheckFoundationBase(int startRule, int card) {
    const int m = CardRank(card);
    if ((startRule == pile_start::AceHalfEachColour || startRule == pile_start::AceEachSuitOnce) &&
        m != 1)
        return false;
    if (startRule == pile_start::KingEachSuitOnce && m != 13) return false;
    if (startRule == pile_start::TwoEachSuitOnce && m != 2) return false;

    const bool countSuits = startRule == pile_start::KingEachSuitOnce ||
                            startRule == pile_start::AceEachSuitOnce ||
                            startRule == pile_start::TwoEachSuitOnce;
    const int count = FoundationCountRule();
    int n = 0;
    for (int k = 0; k < count; ++k)
        if (Rule(RuleFoundationBase + k) == startRule) ++n;
    // Each colour may take at most half of the foundations of this start rule; an odd
    // count rounds up, so that every one of them can still be started.
    const int half = (n + 1) / 2;

    int red = 0;
    int black = 0;
    int suits[4] = {0, 0, 0, 0};
    // Counts one card; false at the first excess.
    const auto count1 = [&](int c) {
        const int suit = CardSuit(c);
        if (suit < 0 || suit > 3) {
            if (countSuits) ShowInfo("Error suit - 1");
            return true;
        }
        if (IsRedCard(c))
            ++red;
        else
            ++black;
        if (red > half || black > half) return false;
        if (countSuits && ++suits[suit] > 1) return false;
        return true;
    };

    if (!count1(card)) return false;
    for (int k = 0; k < count; ++k) {
        if (Rule(RuleFoundationBase + k) != startRule) continue;
        const std::string_view line = FoundationLine(k);
        if (!LineHoldsCards(line)) continue;
        if (!count1(LineBottomCard(line))) return false;
    }
    return true;
}

bool CanPlaceCard(const RuleCheckArgs& a) {
    if (a.top == a.card) return false;

    const int stockMode = Rule(RuleStockMode);
    const bool strictMode =
        stockMode == stock_mode::WasteInRotation || stockMode == stock_mode::WasteAfterFullestPile;
    if (strictMode || (stockMode == stock_mode::TableauToFoundationsAfterStock && a.toFoundation)) {
        if (StockAndWasteCards() > 0 && IsTableauCode(FindCardPile(a.card))) return false;
    }
    if (!a.toFoundation && strictMode) {
        const std::string_view waste = WasteLine();
        if (LineHoldsCards(waste)) {
            if (a.card != LineTopCard(waste)) return false;
            return IsWasteTargetPile(stockMode == stock_mode::WasteInRotation, a.pileIndex);
        }
    }

    bool accepted;
    if (a.ruleCode >= build_rule::TakesNothing && a.ruleCode <= build_rule::EmptyByJump)
        accepted = CheckRuleCodeLow(a);
    else if (a.ruleCode >= build_rule::JokerFoundation &&
             a.ruleCode <= build_rule::AcesAndKingsAnywhere)
        accepted = CheckRuleCodeHigh(a);
    else
        accepted = StandardRule(a);

    if (a.toFoundation && accepted && !LineHoldsCards(FoundationLine(a.pileIndex))) {
        const int suitRule = Rule(RuleFoundationSuitPattern);
        if (suitRule == 1)
            accepted = FoundationSuitsDistinct(0, 1, 2, 3, a.card, a.pileIndex);
        else if (suitRule == 2)
            accepted = FoundationColoursAlternate(a.card, a.pileIndex);
    }
    return accepted;
}

namespace {

// A rule code with a handler of its own, which may read more than the two cards.
bool HandledRuleCode(int ruleCode) {
    return (ruleCode >= build_rule::TakesNothing && ruleCode <= build_rule::EmptyByJump) ||
           (ruleCode >= build_rule::JokerFoundation &&
            ruleCode <= build_rule::AcesAndKingsAnywhere);
}

} // namespace

bool FoundationPlacementByFace(int top, int ruleCode, int startRule) {
    if (HandledRuleCode(ruleCode)) return false;
    const int stockMode = Rule(RuleStockMode);
    const bool asksSource = stockMode == stock_mode::WasteInRotation ||
                            stockMode == stock_mode::WasteAfterFullestPile ||
                            stockMode == stock_mode::TableauToFoundationsAfterStock;
    if (asksSource && StockAndWasteCards() > 0) return false;
    if (top > 0) return CardRank(top) >= 1 && CardRank(top) <= 13;
    // An empty foundation: its start rule, and no suit pattern among the foundations.
    const int pattern = Rule(RuleFoundationSuitPattern);
    return EmptyRuleByFace(startRule) && pattern != 1 && pattern != 2;
}

bool TableauPlacementByFace(int ruleCode) {
    const int stockMode = Rule(RuleStockMode);
    return !HandledRuleCode(ruleCode) && stockMode != stock_mode::WasteInRotation &&
           stockMode != stock_mode::WasteAfterFullestPile;
}

bool CanPlaceCard(int top, int card, int emptyRule, int baseRank, int direction, int ruleCode,
                  bool toFoundation, bool wrapAllowed, int pileIndex, bool playerMove) {
    return CanPlaceCard(RuleCheckArgs{top, card, emptyRule, baseRank, direction, ruleCode,
                                      toFoundation, wrapAllowed, pileIndex, playerMove});
}

bool BuildRuleChecker::CanPlaceCard(int top, int card, int emptyRule, int baseRank, int direction,
                                    int ruleCode, bool toFoundation, bool wrapAllowed,
                                    int pileIndex, bool playerMove) {
    return kel::CanPlaceCard(top, card, emptyRule, baseRank, direction, ruleCode, toFoundation,
                             wrapAllowed, pileIndex, playerMove);
}

void InstallBuildRuleChecker() {
    static BuildRuleChecker checker;
    SetBuildRuleService(&checker);
}

} // namespace kel
