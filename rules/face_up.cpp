#include "rules/face_up.h"

#include <algorithm>
#include <initializer_list>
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
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/undo_redo.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/tutor.h"

namespace kel {

namespace {

bool TableauHoldsCards(int index) {
    return !TableauPile(index).empty();
}

// The turn itself; true when it stored an undo step (a tutor hint stores none and turns
// nothing).
bool TurnFaceUpStoringStep(int card, int x, int y, int pile, MoveMode mode) {
    if (TutorAsks(mode)) {
        ShowTurnUpHint(card, x, y);
        if (!MakesMove(mode)) return false;
    }
    PushUndoState(UndoSide, false);
    SetCardTail(MasterCardList, card, "1");

    const bool shadows = GetCfg(CfgCardShadows) != "N";
    const int liftedX = shadows ? x - ShadowWidth + 2 : x;
    const int liftedY = shadows ? y - ShadowWidth + 2 : y;

    const bool knownPile = pile >= 0 && pile < TableauLineCount;
    const std::string emptyLine;
    const std::string& line = knownPile ? TableauPile(pile) : emptyLine;
    const int count = PileCellCount(line);
    const int at = FindCardCell(line, card);
    const bool onlyCard = count == 1 && at == 0;
    if (onlyCard || (at > 0 && !IsCardFaceDown(PileCellCard(line, at - 1))))
        DrawPileWithoutCard(card, true);

    PainterService& painter = Painter();
    painter.DrawCardFace(card, liftedX, liftedY, false, PaintCanvas::Window, pile, PileKindTableau);
    // With shadows the card is shown lifted and then laid down: the flight composes its
    // own picture, as the drag image may still hold the card lifted last.
    if (shadows) painter.AnimateCardFlight(card, liftedX, liftedY, x, y, 1, 0, 0, 1);
    PlaySoundIfEnabled("Face_up", GetCfg(CfgSoundFaceUp) == "Y");
    painter.DrawCardFace(card, x, y, false, PaintCanvas::BackBuffer, pile, PileKindTableau);
    if (onlyCard) painter.RedrawTableauColumn(pile);
    if (Shell().CardCounterVisible()) Shell().UpdateCardCounter(card, PileKindTableau, 1, 1);
    return true;
}

} // namespace

int GetTableauX(int i) {
    return (i >= 0 && i < static_cast<int>(TableauX.size())) ? TableauX[i] : 0;
}

int GetTableauY(int i) {
    return (i >= 0 && i < static_cast<int>(TableauY.size())) ? TableauY[i] - MainGame.ScrollOffset
                                                             : 0;
}

void TurnCardFaceUp(int card, int x, int y, int pile, MoveMode mode) {
    TurnFaceUpStoringStep(card, x, y, pile, mode);
}

void TurnUpUncoveredCards(MoveMode mode) {
    if (GetCfg(CfgAutomaticFaceUp) == "N" || Rule(RuleAutoFaceUpMode) == 0) return;
    const int count = TableauPilesInPlay();
    for (int i = 0; i < count; ++i) {
        const std::string& line = TableauPile(i);
        if (line.empty()) continue;
        const CardId top = PileTopCard(line);
        if (top < 1 || !IsCardFaceDown(top)) continue;
        int left = 0;
        int topY = 0;
        int right = 0;
        int bottom = 0;
        FindCardPosition(top, left, topY, right, bottom);
        // The turn belongs to the step of the move that uncovered the card. Only a step
        // the turn really stored is taken away: while a hint is shown it stores none.
        if (TurnFaceUpStoringStep(top, left, topY, i, mode))
            DropNewestUndoSteps(1, UndoStepDrop::Cancel);
    }
}

void TurnUpReserveTops() {
    if (Rule(RuleAutoFaceUpMode) == 0) return;
    const int count = ReservePilesInPlay();
    PainterService& painter = Painter();
    for (int i = 0; i < count; ++i) {
        const std::string& line = ReservePile(i);
        if (line.empty()) continue;
        const CardId top = PileTopCard(line);
        if (top < 1 || !IsCardFaceDown(top)) continue;
        // The card shows as it lies: no flight, no sound and no step of its own; the
        // undo step of the move that uncovered it turns it down again.
        SetCardTail(MasterCardList, top, "1");
        const int x = CardLeftInPile(PileAddress::Reserve(i), 0, false);
        const int y = CardTopInPile(PileAddress::Reserve(i), 0, false);
        painter.DrawCardFace(top, x, y, false, PaintCanvas::BackBuffer, i, PileKindReserve);
        painter.DrawCardFace(top, x, y, false, PaintCanvas::Window, i, PileKindReserve);
        if (Shell().CardCounterVisible()) Shell().UpdateCardCounter(top, PileKindReserve, 1, 1);
    }
}

bool FirstMoveAllowed(int card, const std::optional<PileAddress>& destination,
                      std::span<PileAddress> candidates) {
    if (Rule(RuleFoundationOnlyMoves) != 1 || MainGame.FillState != 0) return true;
    if (FindCardPile(card) < 1) return false;
    if (destination && !destination->IsFoundation()) return false;
    // A struck candidate keeps its index: the drop reads it after the strike.
    for (PileAddress& candidate : candidates)
        if (!candidate.IsFoundation()) candidate.kind = AddressKind::None;
    return true;
}

bool FirstMoveAllowed(int card, const PileAddress& destination) {
    return FirstMoveAllowed(card, destination, {});
}

void FillAfterFirstMove(MoveMode mode) {
    if (Rule(RuleFillTableausTrigger) != 1 || MainGame.FillState != 1) return;
    // Raised first, so that the fill's own executor call does not fill again.
    MainGame.FillState = 2;
    MoveCard(0, ActionFillTableaus, mode);
}

bool FindJumpedPile(int sourceCode, int target, int& jumped) {
    jumped = -1;
    const int w = Rule(RuleGridColumns);
    if (w <= 0) return false;
    // Only a tableau pile jumps: another pile's code, taken as a pile index, could match a
    // place beside or above the target.
    if (sourceCode < 1 || sourceCode > TableauLineCount) return false;
    const int s = sourceCode - 1;
    const int t = target;
    const auto firstColumn = [w](int i) { return (i + 1) % w == 1; };
    const auto lastColumn = [w](int i) { return (i + 1) % w == 0; };
    // The jump over pile over from s to t, when s lies there and over holds cards.
    const auto jumpFrom = [&](int from, int over) {
        if (s != from || !TableauHoldsCards(over)) return false;
        jumped = over;
        return true;
    };
    bool found;
    if (firstColumn(t))
        found = jumpFrom(t + 2, t + 1);
    else if (firstColumn(s))
        found = jumpFrom(t - 2, t - 1);
    else if (lastColumn(t))
        found = jumpFrom(t - 2, t - 1);
    else if (lastColumn(s))
        found = jumpFrom(t + 2, t + 1);
    else
        found = jumpFrom(t + 2, t + 1) || jumpFrom(t - 2, t - 1);
    if (!found) found = jumpFrom(t - 2 * w, t - w) || jumpFrom(t + 2 * w, t + w);
    return found;
}

bool RemoveJumpedCard(int sourceCode, int target, MoveMode mode) {
    int jumped = -1;
    if (!FindJumpedPile(sourceCode, target, jumped)) return false;
    if (!TableauHoldsCards(jumped)) return true;
    const CardId card = PileCellCard(TableauPile(jumped), 0);
    if (card < 1) return true;
    DrawPileWithoutCard(card, true);
    const int x = CardLeftInPile(PileAddress::Tableau(jumped), 0, false);
    const int y = CardTopInPile(PileAddress::Tableau(jumped), 0, false);
    // A card taken from its pile flies with its own picture.
    Painter().AnimateCardFlight(card, x, y, MainGame.GetStockPileX(2), MainGame.GetStockPileY(2), 1,
                                0, 0, 1);
    // The capture is part of the jump's undo step.
    if (MoveCard(card, PileAddress::Discard(), mode)) DropNewestUndoSteps(1, UndoStepDrop::Cancel);
    return true;
}

} // namespace kel
