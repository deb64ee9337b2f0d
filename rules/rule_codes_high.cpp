#include "rules/rule_codes_high.h"

#include "core/main_game.h"
#include "core/piles_in_play.h"
#include "core/rule_codes.h"
#include "rules/build_rules.h"
#include "rules/drop_card.h"
#include "rules/sequence_moves.h"
#include "rules/special_predicates.h"

namespace kel {

namespace {

// ---- Rank and suit relations (m the moving card's rank, r the top card's) ----
bool Up(int r, int m) {
    return m == r + 1;
}
bool Down(int r, int m) {
    return m == r - 1;
}
bool AceOnKing(int r, int m) {
    return r == 13 && m == 1;
}
bool KingOnAce(int r, int m) {
    return r == 1 && m == 13;
}
bool UpOrAceOnKing(int r, int m) {
    return Up(r, m) || AceOnKing(r, m);
}
bool DownOrKingOnAce(int r, int m) {
    return Down(r, m) || KingOnAce(r, m);
}
bool UpOrDownWithWraps(int r, int m) {
    return UpOrAceOnKing(r, m) || DownOrKingOnAce(r, m);
}
bool SameSuit(CardId a, CardId b) {
    return CardSuit(a) == CardSuit(b);
}
bool AlternateColour(CardId a, CardId b) {
    return IsRedCard(a) != IsRedCard(b);
}

bool TableauHolds(int k) {
    return LineHoldsCards(TableauLine(k));
}
bool FoundationHolds(int k) {
    return LineHoldsCards(FoundationLine(k));
}

// Whether any of tableau piles first..last (inclusive) is empty.
bool AnyTableauEmpty(int first, int last) {
    for (int k = first; k <= last; ++k)
        if (!TableauHolds(k)) return true;
    return false;
}
// Whether all of tableau piles first..last (inclusive) are empty.
bool AllTableauEmpty(int first, int last) {
    for (int k = first; k <= last; ++k)
        if (TableauHolds(k)) return false;
    return true;
}

// The suit group of four foundations an empty foundation i belongs to.
bool SuitsDistinctInGroup(int i, CardId card, int slot) {
    const int g = i <= 3 ? 0 : 4;
    return FoundationSuitsDistinct(g, g + 1, g + 2, g + 3, card, slot);
}

// The successor of a suit in the cycle hearts, clubs, diamonds, spades; -1 for a joker.
int NextSuitInCycle(int suit) {
    switch (suit) {
    case 0:
        return 2;
    case 2:
        return 1;
    case 1:
        return 3;
    case 3:
        return 0;
    default:
        return -1;
    }
}

// Up (+1) or down (-1) from the first two cards of a line: King then Ace up, Ace then
// King down, otherwise up when the first rank is below the second.
int DirectionOfPair(std::string_view line) {
    const int a = CardRank(PileCellCard(line, 0));
    const int b = CardRank(PileCellCard(line, 1));
    if (a == 13 && b == 1) return 1;
    if (a == 1 && b == 13) return -1;
    return a < b ? 1 : -1;
}

// ---- Layout tests of the row games (they read only the pile lines) ----
// (The row game of codes 99 and 100 uses TableauGapsFilled of the drop code.)

// b lies in the pile directly above a's pile in rows of twelve.
bool IsCardInPileAbove(CardId a, CardId b) {
    if (a < 1 || b < 1) return false;
    return FindCardPile(b) == FindCardPile(a) - 12;
}

// The ring of fourteen piles round the grid of three rows of four: ring pile r stands at
// an end of the grid line that holds grid index g.
bool PileAdjacencyTable(int r, int g) {
    if (r < 0 || r > 13 || g < 0 || g > 11) return false;
    switch (r) {
    case 0:
    case 10:
        return g % 4 == 0;
    case 1:
    case 9:
        return g % 4 == 1;
    case 2:
    case 8:
        return g % 4 == 2;
    case 3:
    case 7:
        return g % 4 == 3;
    case 4:
    case 13:
        return g / 4 == 0;
    case 5:
    case 12:
        return g / 4 == 1;
    default:
        return g / 4 == 2; // 6 and 11
    }
}

// A grid card is reachable when a ring pile at an end of its column or its row is empty.
bool PileGroupEmpty(int g) {
    if (g < 0 || g > 11) return false;
    const int c = g % 4;
    const int r = g / 4;
    return !TableauHolds(c) || !TableauHolds(10 - c) || !TableauHolds(4 + r) ||
           !TableauHolds(13 - r);
}

// ---- Codes with more than a few lines ----

// Codes 72 and 75: foundations on which the jokers 209..212 stand for any card.
bool JokerFoundation(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const std::string_view own = FoundationLine(i);
    const int base = Rule(RuleFoundationBase + i);
    int b = base;
    if (b == -2) {
        for (int k = 0; k < FoundationPilesInPlay(); ++k) {
            const std::string_view line = FoundationLine(k);
            if (!LineHoldsCards(line)) continue;
            const CardId bottom = LineBottomCard(line);
            if (!IsJoker(bottom)) {
                b = CardRank(bottom);
                break;
            }
            if (LineCards(line) >= 2) {
                b = CardRank(PileCellCard(line, 1)) - 1;
                break;
            }
        }
    }

    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    const bool empty = r <= 0;
    if (IsJoker(a.card)) return empty ? a.ruleCode == build_rule::JokerFoundationJokerStarts : true;

    bool accepted = false;
    if (empty) {
        accepted = m == b || b == -2;
    } else if (!IsJoker(a.top)) {
        if (!SameSuit(a.card, a.top)) return false;
        if (Up(r, m) || (AceOnKing(r, m) && base != 1)) {
            accepted = true;
        } else {
            int joker = -1;
            for (int c = 0; c < LineCards(own) && joker < 0; ++c)
                if (IsJoker(PileCellCard(own, c))) joker = c;
            if (joker == 0)
                accepted = m == b;
            else if (joker > 0)
                accepted = m == CardRank(PileCellCard(own, joker - 1)) + 1;
        }
    } else if (LineCards(own) <= 1) {
        accepted = b == -2 || (b > 0 && (m == b || m == b + 1));
    } else {
        const CardId below = PileCellCard(own, LineCards(own) - 2);
        const int c = CardRank(below);
        if (SameSuit(a.card, below)) {
            accepted = m == c + 2 || m == c + 1 || (base != 1 && c == 13 && (m == 2 || m == 1));
        }
    }
    if (accepted && FoundationCountRule() == 4)
        accepted = FoundationSuitsDistinct(0, 1, 2, 3, a.card, i);
    return accepted;
}

// Code 91: every foundation builds by the step the first foundation of two cards shows.
bool CommonStepFoundation(const RuleCheckArgs& a) {
    int s = 0;
    for (int k = 0; k < FoundationPilesInPlay(); ++k) {
        const std::string_view line = FoundationLine(k);
        if (LineCards(line) < 2) continue;
        const int bottom = CardRank(PileCellCard(line, 0));
        const int second = CardRank(PileCellCard(line, 1));
        s = second - bottom;
        if (s < 0) {
            // A falling pair is a step past the King.
            if (bottom == 13 && second == 1)
                s = 1;
            else if ((bottom == 13 && second == 2) || (bottom == 12 && second == 1))
                s = 2;
        }
        break;
    }
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    if (s == 0) {
        return m == r + 1 || m == r + 2 || (r == 13 && (m == 1 || m == 2)) || (r == 12 && m == 1);
    }
    if (m == r + s) return true;
    if (s == 1) return AceOnKing(r, m);
    if (s == 2) return (r == 13 && m == 2) || (r == 12 && m == 1);
    return false;
}

// Code 93: piles that must first hold a card of their own rank, then build by threes.
bool RankHomeBuildByThree(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const std::string_view own = TableauLine(i);
    const int home = Rule(RuleTableauEmptyRule + i);
    const int m = CardRank(a.card);
    const int stranger = CardRank(LineBottomCard(own));
    if (LineCards(own) == 1 && stranger != home) {
        // An exchange: the card of this pile's rank comes alone from a pile whose own rank
        // is the stranger's, so that both cards end on a pile of their rank.
        if (m != home) return false;
        const int src = FindCardPile(a.card);
        if (!IsTableauCode(src)) return false;
        const int k = TableauIndexOfCode(src);
        return LineCards(TableauLine(k)) == 1 && Rule(RuleTableauEmptyRule + k) == stranger;
    }
    const int r = CardRank(a.top);
    if (r <= 0) return m == home;
    return CardRank(LineBottomCard(own)) == home && SameSuit(a.card, a.top) && m == r + 3;
}

// Code 101: rows of ten split into halves that are played from the middle outwards.
bool HalfRowBuild(const RuleCheckArgs& a) {
    if (!IsCardFreeInRows(a.card)) return false;
    const int i = a.pileIndex;
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    if (r <= 0) {
        if (i == 4 || i == 14 || i == 24 || i == 34) return AllTableauEmpty(i - 4, i);
        if (i == 5 || i == 15 || i == 25 || i == 35) return AllTableauEmpty(i, i + 4);
        return false;
    }
    if (i < 0) return false;
    const int rowStart = i / 10 * 10;
    const bool leftHalf = i - rowStart < 5;
    if (leftHalf ? !AllTableauEmpty(rowStart, i - 1) : !AllTableauEmpty(i + 1, rowStart + 9))
        return false;
    return SameSuit(a.card, a.top) && UpOrDownWithWraps(r, m);
}

// Code 102: the foundation of two cards or more with the highest index sets the direction.
bool SharedDirectionFoundation(const RuleCheckArgs& a) {
    if (!IsCardFreeInRows(a.card)) return false;
    int direction = 0; // 0 either, 1 up, -1 down
    for (int k = FoundationPilesInPlay() - 1; k >= 0 && direction == 0; --k) {
        const std::string_view line = FoundationLine(k);
        if (LineCards(line) >= 2) direction = DirectionOfPair(line);
    }
    if (!SameSuit(a.card, a.top)) return false;
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    const bool up = UpOrAceOnKing(r, m);
    const bool down = DownOrKingOnAce(r, m);
    if (direction > 0) return up;
    if (direction < 0) return down;
    return up || down;
}

// Code 152: two Aces of one colour built up and two Kings of the other colour built down,
// in suit, each on whichever foundation the player starts it; while the stock holds cards
// a card of the lower row (Tab 4..7) goes only to the foundation of its own column.
bool AcesAndKingsPlacedFreely(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    if (LineHoldsCards(StockLine())) {
        const int src = FindCardPile(a.card);
        if (IsTableauCode(src)) {
            const int from = TableauIndexOfCode(src);
            if (from >= 4 && from <= 7 && i != from - 4) return false;
        }
    }
    const int m = CardRank(a.card);
    const std::string_view own = FoundationLine(i);
    if (LineHoldsCards(own)) {
        if (!SameSuit(a.card, a.top)) return false;
        const int r = CardRank(a.top);
        return CardRank(LineBottomCard(own)) == 1 ? Up(r, m) : Down(r, m);
    }
    if (m != 1 && m != 13) return false;
    // The Aces share a colour, the Kings have the other one, and no suit starts twice.
    const bool red = IsRedCard(a.card);
    for (int k = 0; k < FoundationPilesInPlay(); ++k) {
        const std::string_view line = FoundationLine(k);
        if (!LineHoldsCards(line)) continue;
        const CardId bottom = LineBottomCard(line);
        if (CardSuit(bottom) == CardSuit(a.card)) return false;
        const bool sameEnd = CardRank(bottom) == m;
        if ((IsRedCard(bottom) == red) != sameEnd) return false;
    }
    return true;
}

// Code 109: five rows of eight whose columns open from either end.
bool ColumnOpen(int t) {
    const int row = t / 8;
    if (row == 0) return !LineHoldsCards(ReserveLine(t)) || !TableauHolds(t + 8);
    if (row <= 3) return !TableauHolds(t - 8) || !TableauHolds(t + 8);
    return true;
}

// Code 114: foundations fed from a first group (Tab 0..12), a second group (Tab 13..21)
// and the waste, each opened by gaps in the groups before it.
bool GroupFedFoundation(const RuleCheckArgs& a) {
    const int src = FindCardPile(a.card);
    const bool ownEmpty = !FoundationHolds(a.pileIndex);
    bool allowed = false;
    if (IsTableauCode(src)) {
        const int t = TableauIndexOfCode(src);
        if (t <= 12)
            allowed = true;
        else if (t <= 21)
            allowed = AnyTableauEmpty(0, 12) || ownEmpty;
    } else if (src == PileCodeWaste) {
        allowed = ownEmpty || (AnyTableauEmpty(0, 12) && AnyTableauEmpty(13, 21));
    }
    if (!allowed) return false;
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    if (r <= 0) return m == Rule(RuleFoundationBase);
    return SameSuit(a.card, a.top) && UpOrAceOnKing(r, m);
}

// Code 115: single cells Tab 0..12 filled from Tab 13..21 or the waste, and the piles of
// Tab 13 and up that build down in alternate colours.
bool CellsAndColumns(const RuleCheckArgs& a) {
    const int src = FindCardPile(a.card);
    const bool fromColumns =
        IsTableauCode(src) && TableauIndexOfCode(src) >= 13 && TableauIndexOfCode(src) <= 21;
    const bool fromWaste = src == PileCodeWaste;
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    if (a.pileIndex <= 12) {
        if (r > 0) return false;
        return fromColumns || (fromWaste && AnyTableauEmpty(13, 21));
    }
    if (!fromColumns && !fromWaste) return false;
    if (r <= 0) return true;
    return AlternateColour(a.card, a.top) && DownOrKingOnAce(r, m);
}

// Code 117: tableau piles 0..8 overlap; a card may leave its pile only when every pile
// covering it is empty.
bool OverlapUncovered(int t) {
    switch (t) {
    case 5:
        return true;
    case 2:
    case 4:
    case 8:
        return !TableauHolds(5);
    case 1:
    case 3:
    case 7:
        return !TableauHolds(4) && !TableauHolds(5);
    case 0:
    case 6:
        return !TableauHolds(3) && !TableauHolds(4) && !TableauHolds(5);
    default:
        return false;
    }
}

// Code 124: nine foundations round a middle one that collects one rank.
bool NineFoundations(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const int m = CardRank(a.card);
    const int middleRank = Rule(RuleFoundationBase + 4);
    if (i == 4) return m == middleRank;
    if (m == middleRank) return false;
    const int r = CardRank(a.top);
    if (r <= 0) {
        const bool distinct = i <= 3 ? FoundationSuitsDistinct(0, 1, 2, 3, a.card, i)
                                     : FoundationSuitsDistinct(5, 6, 7, 8, a.card, i);
        return distinct && m == Rule(RuleFoundationBase + i);
    }
    if (!SameSuit(a.card, a.top)) return false;
    return Rule(RuleFoundationDirection + i) == build_direction::Up ? UpOrAceOnKing(r, m)
                                                                    : DownOrKingOnAce(r, m);
}

// Code 128: eight foundations whose middle pair (3 up from an Ace, 4 down from a Jack)
// keeps its suits apart from the others.
bool MiddlePairFoundations(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const int suit = CardSuit(a.card);
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    const auto bottomSuitIs = [](int k, int s) {
        return FoundationHolds(k) && CardSuit(LineBottomCard(FoundationLine(k))) == s;
    };
    if (i == 3 || i == 4) {
        for (int k : {0, 1, 2, 5, 6, 7})
            if (bottomSuitIs(k, suit)) return false;
        const int partner = i == 3 ? 4 : 3;
        if (r <= 0) return m == (i == 3 ? 1 : 11) && !bottomSuitIs(partner, suit);
        if (!SameSuit(a.card, a.top)) return false;
        return i == 3 ? UpOrAceOnKing(r, m) : DownOrKingOnAce(r, m);
    }
    if (FoundationHolds(3)) {
        if (bottomSuitIs(3, suit)) return false;
    } else if (bottomSuitIs(4, suit)) {
        return false;
    }
    bool accepted = false;
    if (r <= 0)
        accepted = m == Rule(RuleFoundationBase + i);
    else
        accepted = SameSuit(a.card, a.top) && DownOrKingOnAce(r, m);
    if (accepted && !FoundationHolds(3) && !FoundationHolds(4))
        accepted = DistinctSuitsWithin(a.card, 3);
    return accepted;
}

// Code 135: foundation 0 builds up from an Ace; the others build down from Kings of the
// other suits.
bool AceAndKingFoundations(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    const std::string_view first = FoundationLine(0);
    const bool suitOfFirst =
        LineHoldsCards(first) && CardSuit(LineBottomCard(first)) == CardSuit(a.card);
    if (i == 0) {
        if (r > 0) return SameSuit(a.card, a.top) && Up(r, m);
        if (m != 1) return false;
        for (int k = 1; k <= 3; ++k)
            if (LineCards(FoundationLine(k)) > 1) return true;
        return FoundationSuitsDistinct(0, 1, 2, 3, a.card, 0);
    }
    if (suitOfFirst) return false;
    return r <= 0 ? m == 13 : Down(r, m);
}

// Code 139: the ring piles 0..13 take the grid cards of their line, then build in the
// direction their two bottom cards set.
bool RingPile(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const int src = FindCardPile(a.card);
    if (!IsTableauCode(src) || i < 0 || i > 13) return false;
    const int t = TableauIndexOfCode(src);
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    if (r <= 0) return t >= 14 && PileAdjacencyTable(i, t - 14);
    if (t >= 14 && !PileGroupEmpty(t - 14)) return false;
    if (!SameSuit(a.card, a.top)) return false;
    const std::string_view own = TableauLine(i);
    if (LineCards(own) < 2) return Up(r, m) || Down(r, m);
    return DirectionOfPair(own) > 0 ? Up(r, m) : Down(r, m);
}

// Code 150: three rows of twelve; cards move upwards onto uncovered piles or onto the
// pile right above their own.
bool ThreeRowsOfTwelve(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    if (!IsAdjacentPileFree(a.card)) return false;
    const int src = FindCardPile(a.card);
    const int targetRow = i / 12;
    if (IsTableauCode(src)) {
        const int sourceRow = TableauIndexOfCode(src) / 12;
        if (sourceRow == 0) return false;
        if (sourceRow == 1 && targetRow != 0) return false;
        if (sourceRow == 2 && targetRow > 1) return false;
    }
    if (a.top >= 0) {
        if (!IsCardInPileAbove(a.card, a.top) && !IsAdjacentPileFree(-(i + 1))) return false;
        return SameSuit(a.card, a.top) && Down(CardRank(a.top), CardRank(a.card));
    }
    if (!IsAdjacentPileFree(-(i + 1))) return false;
    if (targetRow == 1) return TableauHolds(i - 12);
    if (targetRow == 2) return TableauHolds(i - 12) && TableauHolds(i - 24);
    return true;
}

} // namespace

bool CheckRuleCodeHigh(const RuleCheckArgs& a) {
    const int i = a.pileIndex;
    const int r = CardRank(a.top);
    const int m = CardRank(a.card);
    const bool empty = r <= 0;
    const std::string_view foundation = FoundationLine(i);
    const std::string_view tableau = TableauLine(i);

    switch (a.ruleCode) {
    case build_rule::JokerFoundation:
    case build_rule::JokerFoundationJokerStarts:
        return JokerFoundation(a);

    case build_rule::PileRank:
        return m == i + 1;

    case build_rule::AnyLowerRank:
        return empty || m < r;

    case build_rule::FourOfEachRank:
        return empty ? m == 1 : m == LineCards(foundation) / 4 + 1;

    case build_rule::InSuitUpAnyAceOnKing:
        if (empty) return m == 1;
        if (r == 13) return m == 1;
        return SameSuit(a.card, a.top) && Up(r, m);

    case build_rule::UpThirteenthFromReserve: {
        const bool built = empty ? m == Rule(RuleFoundationBase + i) : UpOrAceOnKing(r, m);
        if (!built) return false;
        const int src = FindCardPile(a.card);
        const bool thirteenth = LineCards(foundation) == 12;
        if (IsReserveCode(src)) return thirteenth && ReserveIndexOfCode(src) == i;
        return !thirteenth;
    }

    case build_rule::InSuitUpOrDownNotFromTableau:
        if (IsTableauCode(FindCardPile(a.card))) return false;
        return empty || (SameSuit(a.card, a.top) && UpOrDownWithWraps(r, m));

    case build_rule::InSuitUpOrDownNotFromTableauOrReserve: {
        const int src = FindCardPile(a.card);
        if (IsTableauCode(src) || IsReserveCode(src)) return false;
        return empty || (SameSuit(a.card, a.top) && UpOrDownWithWraps(r, m));
    }

    case build_rule::InSuitAfterStockDistinctSuits:
        if (LineHoldsCards(StockLine()) || LineHoldsCards(WasteLine())) return false;
        if (!empty) {
            if (!SameSuit(a.card, a.top)) return false;
        } else if (!SuitsDistinctInGroup(i, a.card, -1)) {
            return false;
        }
        return StandardRule(a);

    case build_rule::DownClosedAtPileRank:
        if (i == 6) {
            if (LineCards(foundation) >= 13) return false;
        } else if (r == i + 1) {
            return false;
        }
        return DownOrKingOnAce(r, m);

    case build_rule::UpSuitCycle:
        if (a.top == -1) return m == 1;
        return Up(r, m) && CardSuit(a.card) == NextSuitInCycle(CardSuit(a.top));

    case build_rule::DownSuitCycle:
        if (a.top == -1) return true;
        return Down(r, m) && CardSuit(a.card) == NextSuitInCycle(CardSuit(a.top));

    case build_rule::UpByCommonStep:
        return CommonStepFoundation(a);

    case build_rule::AceOnly:
    case build_rule::AceOnlyToo:
        return m == 1;

    case build_rule::InSuitUpByThreeFromPileRank:
        return RankHomeBuildByThree(a);

    case build_rule::AlternateColoursDownByDeck: {
        const int src = FindCardPile(a.card);
        if (IsReserveCode(src) && !ReserveSlotFree(ReserveIndexOfCode(src))) return false;
        if (empty) {
            if (IsTableauCode(src)) return false;
            if (src == PileCodeWaste) {
                for (int k = 0; k < ReservePilesInPlay(); ++k)
                    if (LineHoldsCards(ReserveLine(k))) return false;
            }
            return true;
        }
        // The card one id below the top card: one rank down, a King below each Ace but
        // the very first card, which has nothing below it.
        return AlternateColour(a.card, a.top) && m == CardRank(a.top - 1);
    }

    case build_rule::InSuitUpByDeck: {
        const int src = FindCardPile(a.card);
        if (IsReserveCode(src) && !ReserveSlotFree(ReserveIndexOfCode(src))) return false;
        if (empty) return m == 1;
        // The card one id above: one rank up, an Ace above each King but the last card
        // of the fourth deck, above which lie the jokers.
        return SameSuit(a.card, a.top) && m == CardRank(a.top + 1);
    }

    case build_rule::InSuitDistinctSuits:
        if (empty && !SuitsDistinctInGroup(i, a.card, i)) return false;
        return StandardRuleAs(a, build_rule::InSuit);

    case build_rule::UpByPartnerBase: {
        if (empty) return m == Rule(RuleFoundationBase + i);
        if (LineCards(foundation) > 11) return false;
        // A foundation of the first half has no partner to take a step from, and an
        // empty partner shows none yet: nothing can be built then.
        const std::string_view partner = FoundationLine(i - FoundationCountRule() / 2);
        if (i - FoundationCountRule() / 2 < 0 || !LineHoldsCards(partner)) return false;
        int next = CardRank(LineBottomCard(partner)) + r;
        if (next > 13) next -= 13;
        return m == next;
    }

    case build_rule::InSuitUpSevenOnAce:
        if (empty) return m == Rule(RuleFoundationBase + i);
        return SameSuit(a.card, a.top) && (Up(r, m) || (r == 1 && m == 7));

    case build_rule::InSuitUpFromRows: {
        const int src = FindCardPile(a.card);
        if (!IsTableauCode(src) || TableauIndexOfCode(src) > 7) return false;
        const bool built = empty ? m == 1 : SameSuit(a.card, a.top) && Up(r, m);
        return built && TableauGapsFilled();
    }

    case build_rule::AlternateColoursDownRowByRow: {
        if (i < 0 || i > 31) return false;
        const int src = FindCardPile(a.card);
        if (i >= 24) {
            if (src != PileCodeWaste) return false;
        } else {
            const int rowBelow = (i / 8 + 1) * 8;
            if (!IsTableauCode(src) || TableauIndexOfCode(src) < rowBelow ||
                TableauIndexOfCode(src) >= rowBelow + 8)
                return false;
        }
        // A space takes any card of the row below: filling it is the one move the gap
        // condition waits for, so it must not stand in the way itself; refusing it would
        // freeze the whole table at the first space.
        if (empty) return true;
        return AlternateColour(a.card, a.top) && Down(r, m) && TableauGapsFilled();
    }

    case build_rule::InSuitRowHalves:
        return HalfRowBuild(a);

    case build_rule::InSuitFoundationsDirection:
        return SharedDirectionFoundation(a);

    case build_rule::InSuitUpEndsAtPileRank:
        if (i == 0 && r == 12) return false;
        if (i >= 1 && i <= 11 && r == i) return false;
        return SameSuit(a.card, a.top) && UpOrAceOnKing(r, m);

    case build_rule::InSuitDownNeverEmpty:
        return !empty && SameSuit(a.card, a.top) && DownOrKingOnAce(r, m);

    case build_rule::InSuitUpByTwoFromBase:
        if (empty) return m == Rule(RuleFoundationBase + i);
        return SameSuit(a.card, a.top) && m == r + 2;

    case build_rule::InSuitUpOrDownOnceStockOut:
        if (LineHoldsCards(StockLine())) return false;
        return empty || (SameSuit(a.card, a.top) && UpOrDownWithWraps(r, m));

    case build_rule::InSuitUpOpenColumns: {
        const int src = FindCardPile(a.card);
        if (IsTableauCode(src) && !ColumnOpen(TableauIndexOfCode(src))) return false;
        return SameSuit(a.card, a.top) && Up(r, m);
    }

    case build_rule::StrippedFromOwnPile: {
        const int src = FindCardPile(a.card);
        if (!IsTableauCode(src)) return false;
        if (m == 1) {
            for (int k = 0; k < i; ++k)
                if (!FoundationHolds(k)) return false;
        } else if (TableauIndexOfCode(src) != i) {
            return false;
        }
        if (empty) return m == 1;
        if (!SameSuit(a.card, a.top)) return false;
        return LineCards(foundation) == 1 ? m == 7 : Up(r, m);
    }

    case build_rule::InSuitDistinctSuitsNotFromSecondRow: {
        const int src = FindCardPile(a.card);
        if (IsTableauCode(src) && TableauIndexOfCode(src) >= 8 && TableauIndexOfCode(src) <= 15)
            return false;
        if (empty) return m == Rule(RuleFoundationBase + i) && SuitsDistinctInGroup(i, a.card, i);
        if (!SameSuit(a.card, a.top)) return false;
        return Rule(RuleFoundationDirection + i) == build_direction::Up ? Up(r, m) : Down(r, m);
    }

    case build_rule::InSuitUpOrDownFirstRow: {
        const int src = FindCardPile(a.card);
        if (IsTableauCode(src) && TableauIndexOfCode(src) >= 8 && TableauIndexOfCode(src) <= 15)
            return false;
        if (i >= 8 && i <= 15) return false;
        return empty || (SameSuit(a.card, a.top) && (Up(r, m) || Down(r, m)));
    }

    case build_rule::GridNeighbour:
        return GridNeighbourCheck(i);

    case build_rule::InSuitUpSourcesInTurn:
        return GroupFedFoundation(a);

    case build_rule::CellsAndAlternateDown:
        return CellsAndColumns(a);

    case build_rule::GridCellsAdjacent: {
        const int src = FindCardPile(a.card);
        if (!IsTableauCode(src) || !GridCellsAdjacent(i, TableauIndexOfCode(src), 3)) return false;
        return empty || UpOrDownWithWraps(r, m);
    }

    case build_rule::UpFromUncoveredPile: {
        const int src = FindCardPile(a.card);
        if (!IsTableauCode(src) || !OverlapUncovered(TableauIndexOfCode(src))) return false;
        return empty ? m == 1 : UpOrAceOnKing(r, m);
    }

    case build_rule::UpAfterFullLeftFoundation:
        if (i > 0 && LineCards(FoundationLine(i - 1)) != 13) return false;
        return empty ? m == a.baseRank : UpOrAceOnKing(r, m);

    case build_rule::KingOfPartnerSuit: {
        // Foundations 0..7 have no partner eight places before them and take nothing.
        if (!empty || i < 8) return false;
        const std::string_view partner = FoundationLine(i - 8);
        return LineHoldsCards(partner) && m == 13 &&
               CardSuit(a.card) == CardSuit(LineBottomCard(partner));
    }

    case build_rule::InSuitDownFromJack:
        if (empty) return m == 11;
        return SameSuit(a.card, a.top) && Down(r, m);

    case build_rule::FollowLeftFoundationNoBase:
        return FollowLeftFoundationRule(a.card, i, false);

    case build_rule::BaseRankAlternateColours:
        if (m != a.baseRank) return false;
        if (empty) return CardSuit(a.card) == MainGame.SpecialState1;
        return AlternateColour(a.card, a.top);

    case build_rule::NineFoundationsMiddleBase:
        return NineFoundations(a);

    case build_rule::InSuitToThirteen:
        if (empty) return StandardRule(a);
        if (LineCards(foundation) >= 13) return false;
        if (!SameSuit(a.card, a.top)) return false;
        return StandardRule(a, UpOrAceOnKing(r, m));

    case build_rule::SameRank:
        return empty || m == r;

    case build_rule::InSuitUpDistinctSuitsTwice:
        if (empty) return m == 1 && FoundationSuitsDistinct(0, 1, 2, 3, a.card, i);
        if (LineCards(foundation) > 26) return false;
        return SameSuit(a.card, a.top) && UpOrAceOnKing(r, m);

    case build_rule::MiddlePairFoundations:
        return MiddlePairFoundations(a);

    case build_rule::InSuitUpOrDownNeverEmptyOnceStockOut:
        if (LineHoldsCards(StockLine()) || empty) return false;
        return SameSuit(a.card, a.top) && UpOrDownWithWraps(r, m);

    case build_rule::CellsAndInSuitUpOrDown: {
        const int src = FindCardPile(a.card);
        if (i >= 0 && i <= 3) return empty && !IsTableauCode(src);
        if (IsTableauCode(src) && TableauIndexOfCode(src) <= 3) return false;
        if (IsReserveCode(src) && !AnyTableauEmpty(4, 8)) return false;
        return empty || (SameSuit(a.card, a.top) && (Up(r, m) || Down(r, m)));
    }

    case build_rule::InSuitDistinctSuitsCovered: {
        const int src = FindCardPile(a.card);
        if (IsTableauCode(src)) {
            switch (TableauIndexOfCode(src)) {
            case 0:
                if (TableauHolds(2) || TableauHolds(6)) return false;
                break;
            case 1:
                if (TableauHolds(5)) return false;
                break;
            case 2:
                if (TableauHolds(6)) return false;
                break;
            case 3:
                if (TableauHolds(7)) return false;
                break;
            default:
                break;
            }
        }
        if (empty) return m == Rule(RuleFoundationBase + i) && SuitsDistinctInGroup(i, a.card, i);
        if (!SameSuit(a.card, a.top)) return false;
        return Rule(RuleFoundationDirection + i) == build_direction::Up ? Up(r, m) : Down(r, m);
    }

    case build_rule::UpAfterFullLeftFoundationFromAce:
        if (empty) return m == 1 && (i <= 0 || LineCards(FoundationLine(i - 1)) == 13);
        return Up(r, m);

    case build_rule::DownByTwoWrapping:
        return empty || m == r - 2 || (r == 1 && m == 12) || (r == 2 && m == 13);

    case build_rule::FirstDownOthersUp: {
        const int src = FindCardPile(a.card);
        if (src >= -15 && src <= -1) return false;
        if (i == 0 && src >= 2 && src <= 4) return false;
        if (i > 0 && src == 1) return false;
        if (empty) return src == PileCodeWaste;
        return i == 0 ? Down(r, m) : Up(r, m);
    }

    case build_rule::AceUpKingsDown:
        return AceAndKingFoundations(a);

    case build_rule::AlternateColoursSpacesEarned:
        if (empty && i >= 4) {
            int complete = 0;
            for (int k = 0; k < FoundationPilesInPlay(); ++k)
                if (LineCards(FoundationLine(k)) == 13) ++complete;
            if (complete < i - 3) return false;
        }
        return StandardRuleAs(a, build_rule::AlternateColours);

    case build_rule::UpOrDownToFiveNotFromTableau:
        if (IsTableauCode(FindCardPile(a.card))) return false;
        if (LineCards(tableau) >= 5) return false;
        return empty || Up(r, m) || Down(r, m);

    case build_rule::InSuitUpThenDownGroups: {
        const int src = FindCardPile(a.card);
        if (!IsTableauCode(src)) return false;
        const int t = TableauIndexOfCode(src);
        if (t >= 14 && !PileGroupEmpty(t - 14)) return false;
        if (empty) return m == 1 && FoundationSuitsDistinct(0, 1, 2, 3, a.card, i);
        if (!SameSuit(a.card, a.top)) return false;
        const int held = LineCards(foundation);
        if (held < 13) return Up(r, m);
        if (held == 13) return m == 13;
        return Down(r, m);
    }

    case build_rule::InSuitPileDirectionGroups:
        return RingPile(a);

    case build_rule::UpAceToTenAlternatingAces: {
        if (empty) {
            if (m != 1) return false;
            int k = 0;
            while (k < FoundationPilesInPlay() && FoundationHolds(k))
                ++k;
            if (k == 0) return true;
            return IsRedCard(a.card) != IsRedCard(LineBottomCard(FoundationLine(k - 1)));
        }
        if (LineCards(foundation) >= 10) return false;
        return SameSuit(a.card, a.top) && Up(r, m);
    }

    case build_rule::KingsToFourthPile:
        if (IsTableauCode(FindCardPile(a.card))) return false;
        return i == 3 ? m == 13 : m != 13;

    case build_rule::InSuitUpFromOwnPile: {
        const int src = FindCardPile(a.card);
        const bool fromOwnPile = IsTableauCode(src) && TableauIndexOfCode(src) == i;
        if (!fromOwnPile && LineHoldsCards(tableau)) return false;
        return empty ? m == 1 : SameSuit(a.card, a.top) && Up(r, m);
    }

    case build_rule::InSuitDownReservesInTurn:
    case build_rule::InSuitUpReservesInTurn: {
        const int src = FindCardPile(a.card);
        const bool fromFirstReserves = src == -21 || src == -22;
        if (fromFirstReserves && LineHoldsCards(ReserveLine(2))) return false;
        if (a.ruleCode == build_rule::InSuitDownReservesInTurn) {
            if (empty) return !IsReserveCode(src);
            return SameSuit(a.card, a.top) && Down(r, m);
        }
        return empty ? m == 1 : SameSuit(a.card, a.top) && Up(r, m);
    }

    case build_rule::TwosDistinctSuits:
        return m == 2 && LineSuitsDistinct(TableauLine(1), a.card);

    case build_rule::AlternateColoursToggledDirection:
        if (a.top < 0) return true;
        if (!AlternateColour(a.card, a.top)) return false;
        return BuildDirectionOf(i - 2) == 2 ? Up(r, m) : Down(r, m);

    case build_rule::InSuitDownPyramidRows:
        return ThreeRowsOfTwelve(a);

    case build_rule::InSuitUpUncovered:
        if (!IsAdjacentPileFree(a.card)) return false;
        return a.top >= 0 ? SameSuit(a.card, a.top) && Up(r, m) : m == 1;

    case build_rule::AcesAndKingsAnywhere:
        return AcesAndKingsPlacedFreely(a);

    default:
        return StandardRule(a);
    }
}

} // namespace kel
