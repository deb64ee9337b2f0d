#include "rules/stock_click.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "rules/cribbage.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/redeal.h"
#include "rules/special_table_actions.h"
#include "rules/sum_selection.h"
#include "rules/tutor.h"

namespace kel {

namespace {

StockClickHooks Hooks;

// The deal kind of the first and of the last tableau pile or reserve.
bool TableauKindIs(int kind) {
    const int n = TableauPilesInPlay();
    return Rule(RuleTableauStockDeal) == kind ||
           (n > 0 && Rule(RuleTableauStockDeal + n - 1) == kind);
}
bool ReserveKindIs(int kind) {
    const int m = ReservePilesInPlay();
    return Rule(RuleReserveStockDeal) == kind ||
           (m > 0 && Rule(RuleReserveStockDeal + m - 1) == kind);
}

int StockTop() {
    return PileTopCard(StockPile());
}

bool PassesRemain() {
    const int allowed = Rule(RuleDealsAllowed);
    return allowed == -1 || MainGame.DealPass < allowed;
}

bool AnyTableauEmpty(int count) {
    for (int p = 1; p <= count; ++p)
        if (TableauPile(p - 1).empty()) return true;
    return false;
}

// The special games whose stock does something else or nothing yet. True when the click
// ends here.
bool SpecialStockClick(MoveMode mode) {
    switch (CurrentSpecialGame().stockClick) {
    case StockClickRule::WaitForRowPiles:
        // The last tableau pile may stay empty.
        if (AnyTableauEmpty(TableauPilesInPlay() - 1)) {
            ShowInfo(FillFoundationSpacesText);
            return true;
        }
        return false;
    case StockClickRule::WaitForSpaces:
        if ((!StockPile().empty() || !WastePile().empty()) &&
            AnyTableauEmpty(TableauPilesInPlay())) {
            ShowInfo(FillTableauSpaceText);
            return true;
        }
        return false;
    case StockClickRule::RedealTableau:
        if (!StockPile().empty()) {
            SpecialRedealTableau(mode);
            return true;
        }
        return !PassesRemain();
    case StockClickRule::SelectStockTop:
        if (!StockPile().empty() && !FoundationPile(0).empty()) {
            const int x = MainGame.GetStockPileX(0);
            const int y = MainGame.GetStockPileY(0);
            SelectCardForSum(StockTop(), TableRect{x, y, x + CardWidth, y + CardHeight}, mode);
            return true;
        }
        return false;
    case StockClickRule::OneTimeRedeal:
        if (!StockPile().empty()) return false;
        // The one-time draw to the reserves, once used, leaves the click with nothing to do:
        // it stores no step either.
        if (Rule(RuleRedealKind) == 20 && MoveLogCountCode(UndoSide, MoveCodeOneTime) > 0)
            return true;
        if (!MakesMove(mode)) {
            ShowStockHint(0);
        } else {
            // This redeal is not limited by the passes, but it is one: undo and redo take
            // the pass back and forth as for every stock that was refilled.
            PushUndoState(UndoSide, false);
            ++MainGame.DealPass;
            Redeal(mode);
            ClearRedoAfterMove(mode);
        }
        return true;
    case StockClickRule::CribbageLayAway:
        CribbageLayAwayPrompt(mode);
        return true;
    case StockClickRule::Plain:
        break;
    }
    return false;
}

// Every tableau pile is topped up to three cards, turning the waste over when the stock
// runs out; then cards go to the waste unless the waste was turned, or, with
// turnOnlyWhenNoneShort, unless a pile took a card (a click either tops up or turns).
void TopUpThenTurn(bool turnOnlyWhenNoneShort, MoveMode mode) {
    bool turned = false;
    int k = 0;
    for (int p = 1; p <= TableauPilesInPlay(); ++p) {
        for (int t = 0; t < 3 && PileCellCount(TableauPile(p - 1)) < 3; ++t) {
            if (StockPile().empty() && !WastePile().empty() && PassesRemain()) {
                MainGame.StockDealPending = 1;
                MoveCard(p, ActionStockToWaste, mode);
                MainGame.StockDealPending = 0;
                turned = true;
            }
            if (!StockPile().empty() && MoveCard(k + 1, ActionAddTableau(p - 1), mode)) ++k;
        }
    }
    if (!turned && !(turnOnlyWhenNoneShort && k > 0))
        MoveCard(StockTop(), ActionStockToWaste, mode);
}

// A counted deal (the kinds that alternate or pick their piles by the counter): the
// counter rises with the click, and the click's step is marked so that undo lowers it.
// deal gets the counter's value and returns how many cards it dealt.
template <typename Deal> void CountedDeal(Deal deal, MoveMode mode) {
    const int before = UndoStepCount();
    // A hint only shows the click: the counter stays.
    const bool counted = MakesMove(mode);
    if (counted) SetStateCounter(RankCallCounter, GetStateCounter(RankCallCounter) + 1);
    const int k = deal(GetStateCounter(RankCallCounter));
    if (UndoStepCount() > before) {
        KeepOneUndoStepSince(before);
        AddMoveLogCode(MoveCodeCounted);
    } else if (counted && k == 0) {
        // Nothing was dealt: the click did not happen.
        SetStateCounter(RankCallCounter, GetStateCounter(RankCallCounter) - 1);
    }
}

void DealToWaste(MoveMode mode) {
    if (Rule(RuleTableauStockDeal) == 9 || Rule(RuleTableauStockDeal) == 16) {
        TopUpThenTurn(Rule(RuleTableauStockDeal) == 16, mode);
    } else if (Rule(RuleTableauStockDeal) == 15) {
        // Three rows are dealt, one per click; the marks on their steps count them, and
        // like every counted step each raises the step counter.
        if (MoveLogCountCode(UndoSide, MoveCodeCounted) < 3) {
            const int before = UndoStepCount();
            MoveCard(1, ActionAddTableaus, mode);
            if (UndoStepCount() > before) {
                KeepOneUndoStepSince(before);
                AddMoveLogCode(MoveCodeCounted);
                SetStateCounter(RankCallCounter, GetStateCounter(RankCallCounter) + 1);
            }
        } else {
            MoveCard(StockTop(), ActionStockToWaste, mode);
        }
    } else if (Rule(RuleWasteOnlyWhenEmpty) == 0) {
        MoveCard(StockTop(), ActionStockToWaste, mode);
    } else if (Rule(RuleWasteOnlyWhenEmpty) == 1) {
        if (WastePile().empty()) MoveCard(StockTop(), ActionStockToWaste, mode);
    }
}

// True when the click's undo steps stay as they are: reserve kind 3 deals two rows to the
// reserves as two steps, so that one undo takes back one row.
bool DealToPiles(MoveMode mode) {
    const int n = TableauPilesInPlay();
    const int m = ReservePilesInPlay();
    const int redealKind = Rule(RuleRedealKind);
    if ((redealKind > 0 && StockPile().empty()) ||
        redealKind == redeal_kind::ShuffleWithWasteAcesOut) {
        MoveCard(StockTop(), ActionStockRedeal, mode);
    } else if (TableauKindIs(1)) {
        MoveCard(1, ActionAddTableaus, mode);
        if (Rule(RuleReserveStockDeal) == 5) MoveCard(1, ActionAddReserves, mode);
    } else if (TableauKindIs(2)) {
        if (!AnyTableauEmpty(n))
            MoveCard(1, ActionAddTableaus, mode);
        else
            ShowInfo(FillGapsBeforeDealingText);
    } else if (ReserveKindIs(1)) {
        MoveCard(1, ActionAddReserves, mode);
    } else if (Rule(RuleReserveStockDeal) == 3) {
        if (PileCellCount(StockPile()) == 8) {
            MoveCard(1, ActionAddTableausLast, mode);
        } else {
            MoveCard(1, ActionAddReserves, mode);
            MoveCard(1, ActionAddReserves, mode);
            return true;
        }
    } else if (Rule(RuleReserveStockDeal) == 4 && !StockPile().empty()) {
        CountedDeal(
            [mode](int c) {
                const int reserve = c % 2 == 0 ? 2 : 1;
                int k = 0;
                for (int t = 1; t <= 3 && !StockPile().empty(); ++t)
                    if (MoveCard(t, ActionAddReserve(reserve - 1), mode)) ++k;
                return k;
            },
            mode);
    } else if (Rule(RuleTableauStockDeal) == 8 || Rule(RuleTableauStockDeal + 8) == 8) {
        for (int i = 1; i <= n; ++i) {
            if (Rule(RuleTableauStockDeal + i - 1) != 8) continue;
            for (int t = 1; t <= 4 && !StockPile().empty(); ++t)
                MoveCard(i + t - 1, ActionAddTableau(i - 1), mode);
        }
    } else if (Rule(RuleTableauStockDeal) == 10 && !StockPile().empty()) {
        CountedDeal(
            [n, mode](int c) {
                // The c-th counted click deals the c-th group of eight piles. Counted from
                // the second group on, the first click of a game would deal nowhere, and a
                // loaded game, whose counter counts only the clicks that dealt, would deal a
                // group twice.
                int k = 0;
                for (int j = 1; j <= 8 && !StockPile().empty(); ++j) {
                    const int pile = (c - 1) * 8 + j;
                    if (pile < 1 || pile > n) continue;
                    if (MoveCard(j, ActionAddTableau(pile - 1), mode)) {
                        ++k;
                        if (!MakesMove(mode)) break;
                    }
                }
                return k;
            },
            mode);
    } else if (Rule(RuleTableauStockDeal) == 11 && !StockPile().empty()) {
        CountedDeal(
            [n, mode](int) {
                int k = 0;
                for (int pile = 1; pile <= n; ++pile)
                    if (MoveCard(1, ActionAddTableau(pile - 1), mode)) {
                        ++k;
                        if (!MakesMove(mode)) break;
                    }
                return k;
            },
            mode);
    } else if (Rule(RuleTableauStockDeal) == 13) {
        bool dealt = false;
        if (n >= 2 && TableauPile(0).empty()) {
            MoveCard(1, ActionAddTableau(0), mode);
            MoveCard(0, ActionAddTableau(1), mode);
            dealt = true;
        } else if (n >= 3 && TableauPile(2).empty()) {
            MoveCard(1, ActionAddTableau(2), mode);
            dealt = true;
        }
        if (dealt && Hooks.DrawPartialScore && n >= 3)
            Hooks.DrawPartialScore(TableauPile(0) + TableauPile(1) + TableauPile(2));
    } else if (Rule(RuleTableauStockDeal) == 14) {
        const int s = PileCellCount(StockPile());
        if (s > n) {
            MoveCard(1, ActionAddTableaus, mode);
        } else {
            for (int pile = 1; pile <= s - 4; ++pile)
                MoveCard(1, ActionAddTableau(pile - 1), mode);
            for (int reserve = 1; reserve <= 4 && reserve <= m; ++reserve)
                MoveCard(1, ActionAddReserve(reserve - 1), mode);
        }
    } else if (Rule(RuleFifthLayoutCode) != 0) { // a fifth pile group: the discard pile
        MoveCard(StockTop(), ActionStockToDiscard, mode);
    }
    return false;
}

} // namespace

void SetStockClickHooks(const StockClickHooks& hooks) {
    Hooks = hooks;
}

const StockClickHooks& GetStockClickHooks() {
    return Hooks;
}

void StockClick(MoveMode mode) {
    // Whatever the click moves, one undo takes all of it back (but the two reserve rows of
    // reserve kind 3, one undo each).
    const int before = UndoStepCount();
    bool ownSteps = false;
    if (!SpecialStockClick(mode)) {
        // Stock image mode 1: the stock turns its cards to the waste.
        if (Rule(RuleStockImageMode) == 1)
            DealToWaste(mode);
        else
            ownSteps = DealToPiles(mode);
    }
    if (!ownSteps) KeepOneUndoStepSince(before);

    if (CurrentSpecialGame().discardEndsOnStockWin && GetStateFlag(GameWonFlag) != 0) EndGame();
}

} // namespace kel
