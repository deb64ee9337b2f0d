#include "rules/completed_runs.h"

#include <algorithm>
#include <string>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/sounds.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/build_rules.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"

namespace kel {

namespace {

constexpr int RunLength = 13;
// The rule that takes a run laid Ace up to King; every other completed-run rule takes
// it laid King down to Ace.
constexpr int DescendingRunRule = pile_start::RunsAceToKing;
// Any thirteen neighbouring ranks, King and Ace counting as neighbours.
constexpr int AnySequenceRule = pile_start::RunsAnySuit;

bool FaceUp(CardId id) {
    if (id < 1 || static_cast<std::size_t>(id) > MasterCardList.size()) return false;
    const std::string& line = MasterCardList[static_cast<std::size_t>(id) - 1];
    return line.size() > FaceFlagIndex && line[FaceFlagIndex] == '1';
}

// The first empty foundation of a completed-run rule; -1 when none.
int ReceivingFoundation() {
    const int count = FoundationPilesInPlay();
    for (int k = 0; k < count; ++k)
        if (IsCompletedRunRule(Rule(RuleFoundationBase + k)) && FoundationPile(k).empty()) return k;
    return -1;
}

// The suit test of rule for card lying under above, in a run whose top card is top.
bool SuitFits(int rule, int suitCode, CardId card, CardId above, CardId top) {
    switch (rule) {
    case pile_start::RunsBySuitRule:
        if (suitCode == build_rule::AlternateColours) return IsRedCard(card) != IsRedCard(above);
        if (suitCode == build_rule::InSuit) return CardSuit(card) == CardSuit(top);
        return true;
    case pile_start::RunsSameColour:
        return IsRedCard(card) == IsRedCard(above);
    case AnySequenceRule:
        return true;
    default:
        return CardSuit(card) == CardSuit(top);
    }
}

bool RankNeighbours(CardId a, CardId b) {
    const int ra = CardRank(a);
    const int rb = CardRank(b);
    return ra - rb == 1 || rb - ra == 1 || (ra == 13 && rb == 1) || (ra == 1 && rb == 13);
}

// Whether the pile line ends in a run the rule takes.
bool EndsInRun(const std::string& line, int rule, int suitCode) {
    const int n = PileCellCount(line);
    if (n < RunLength) return false;
    const CardId top = PileCellCard(line, n - 1);
    int expected = rule == DescendingRunRule ? 13 : 1;
    for (int j = n - 1; j >= 0; --j) {
        const CardId card = PileCellCard(line, j);
        if (!FaceUp(card)) return false;
        const bool isTop = j == n - 1;
        if (!isTop && !SuitFits(rule, suitCode, card, PileCellCard(line, j + 1), top)) return false;
        if (rule == AnySequenceRule) {
            if (!isTop && !RankNeighbours(card, PileCellCard(line, j + 1))) return false;
            continue;
        }
        if (CardRank(card) != expected) return false;
        if (rule == DescendingRunRule ? expected == 1 : expected == 13) return true;
        expected += rule == DescendingRunRule ? -1 : 1;
    }
    // Rule 99 holds only when the whole pile passed; the others ran out of cards.
    return rule == AnySequenceRule;
}

// The nested move of one card stored an undo step of its own: it goes again, and any
// move-log codes it carried join the step of the move that caused it.
void FoldNestedStep() {
    std::string entry;
    MoveLogLastEntry(UndoSide, entry);
    DropNewestUndoSteps(1, UndoStepDrop::Cancel);
    for (std::size_t i = 0; i + CellWidth <= entry.size(); i += CellWidth)
        if (const int code = CellValueAt(entry, i); code > 0) AddMoveLogCode(code);
}

// Takes the top card of tableau pile index to (toX, toY) and through the executor to
// destination. False when the pile is empty or the executor refused.
bool SendTopCard(int index, int toX, int toY, const PileAddress& destination, MoveMode mode) {
    const std::string& line = TableauPile(index);
    const int n = PileCellCount(line);
    if (n == 0) return false;
    const CardId card = PileCellCard(line, n - 1);
    DrawPileWithoutCard(card, true);
    const int fromX = CardLeftInPile(PileAddress::Tableau(index), 0, false);
    const int fromY = CardTopInPile(PileAddress::Tableau(index), 0, false);
    // A card taken from its pile flies with its own picture.
    Painter().AnimateCardFlight(card, fromX, fromY, toX, toY, 1, 0, 0, 1);
    if (!MoveCard(card, destination, mode)) return false;
    FoldNestedStep();
    return true;
}

} // namespace

bool IsCompletedRunRule(int baseRule) {
    switch (baseRule) {
    case pile_start::RunsBySuitRule:
    case pile_start::RunsInSuit:
    case pile_start::RunsAceToKing:
    case pile_start::RunsInSuitOpenCycle:
    case pile_start::RunsSameColour:
    case pile_start::RunsAnySuit:
        return true;
    default:
        return false;
    }
}

void RemoveCompletedRun(int tableauIndex, MoveMode mode) {
    if (tableauIndex < 0 || tableauIndex >= TableauPilesInPlay()) return;
    const std::string& line = TableauPile(tableauIndex);
    if (PileCellCount(line) < RunLength) return;
    const int f = ReceivingFoundation();
    if (f < 0) return;
    const int rule = Rule(RuleFoundationBase + f);
    if (!EndsInRun(line, rule, Rule(RuleTableauSuitRule + tableauIndex))) return;
    // The receiving foundation's own start rule decides: a fixed rule here would refuse
    // every run of the foundations that start otherwise.
    if (rule != DescendingRunRule &&
        !CheckFoundationBase(rule, PileCellCard(line, PileCellCount(line) - 1)))
        return;

    const bool toWaste = MainGame.GetFoundationX(f) < 0;
    const PileAddress destination = toWaste ? PileAddress::Discard() : PileAddress::Foundation(f);
    PlaySoundLooped("Redeal", GetCfg(CfgSoundRedeal) == "Y");
    for (int moved = 0; moved < RunLength; ++moved) {
        // The pile's top moves up and left as it grows deeper: each card flies to where the
        // pile lies now, or it would land over the edges that show the pile's depth.
        const int toX = toWaste ? MainGame.GetStockPileX(2) : MainGame.GetFoundationX(f);
        const int toY = toWaste ? MainGame.GetStockPileY(2) : MainGame.GetFoundationY(f);
        if (!SendTopCard(tableauIndex, toX, toY, destination, mode)) break;
    }
    StopSound();
}

void DiscardFourOfAKind(MoveMode mode) {
    const int count = TableauPilesInPlay();
    int pile = -1;
    for (int i = 0; i < count && pile < 0; ++i) {
        const std::string& line = TableauPile(i);
        if (PileCellCount(line) != 4) continue;
        const int rank = CardRank(PileCellCard(line, 0));
        bool same = true;
        for (int j = 1; j < 4; ++j)
            same = same && CardRank(PileCellCard(line, j)) == rank;
        if (same) pile = i;
    }
    if (pile < 0) return;
    BusyWait(100);
    const int toX = MainGame.GetStockPileX(2);
    const int toY = MainGame.GetStockPileY(2);
    for (int moved = 0; moved < 4; ++moved)
        if (!SendTopCard(pile, toX, toY, PileAddress::Discard(), mode)) break;
}

} // namespace kel
