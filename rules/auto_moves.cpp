#include "rules/auto_moves.h"

#include <algorithm>
#include <string_view>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/state_banks.h"
#include "core/string_table.h"
#include "core/undo_redo.h"
#include "rules/drop_card.h"
#include "rules/face_up.h"
#include "rules/sequence_moves.h"
#include "rules/special_predicates.h"
#include "rules/table_input.h"

namespace kel {

namespace {

constexpr int GridLayoutKind = 12;
constexpr int ReservePickUpWithCards = -11;
constexpr int ReservePickUpSlot = -14;
constexpr int ReservePickUpFreeInRows = -15;

bool On(CfgField field) {
    return GetCfg(field) == "Y";
}
bool Placed(int x) {
    return x > HiddenPileCoordinate;
}
bool StopRequested() {
    return GetStateFlag(AutoPlayStopRequested) != 0;
}

// Every pile below tableau pile index in its column of the tableau block is empty; true
// for every pile when the game has no block.
bool TableauBlockUncovered(int index) {
    const int rows = Rule(RuleTableauGridRows);
    const int cols = Rule(RuleTableauGridCols);
    if (rows <= 0 || cols <= 0) return true;
    const int end = std::min(rows * cols, TableauLineCount);
    for (int q = index + cols; q < end; q += cols)
        if (!LineAt(PileLists.TableauPiles, q).empty()) return false;
    return true;
}
bool HasTableauBlock() {
    return Rule(RuleTableauGridRows) > 0 && Rule(RuleTableauGridCols) > 0;
}

// Whether the clicked card may leave its pile by an automatic move, and whether it goes
// alone or with the cards on it.
bool MayMove(const PileAddress& pile, CardId card, bool checkRun, bool& single, MoveMode mode) {
    single = true;
    const int n = pile.index + 1;
    switch (pile.kind) {
    case AddressKind::Foundation: {
        const int pickUp = Rule(RuleFoundationPickUp);
        return pickUp == 1 ||
               (pickUp == 2 && PileCellCount(LineAt(PileLists.FoundationPiles, n - 1)) > 1);
    }
    case AddressKind::Waste:
        return true;
    case AddressKind::Tableau: {
        if (Rule(RuleSequenceMoveLimit) == 0) return false;
        bool may = true;
        if (checkRun) {
            if (PileTopCard(LineAt(PileLists.TableauPiles, n - 1)) == card) {
                may = !IsCardFaceDown(card);
            } else {
                // Only what a press may lift: an ordered run. The drop tests the order
                // only of a run it sees as taller than one card, and a run fanned
                // sideways is no taller.
                may = IsOrderedSequence(card, n - 1) && CanMoveSequence(card, false, mode);
                single = !may || Rule(RuleTableauLayoutKind) == GridLayoutKind;
            }
        }
        return may && (!HasTableauBlock() || TableauBlockUncovered(n - 1));
    }
    case AddressKind::Reserve: {
        const int pickUp = Rule(RuleReservePickUp);
        if (pickUp == ReservePickUpWithCards) return true;
        // A reserve card that a press may not pick up does not leave by a click either.
        if (pickUp == ReservePickUpSlot && !ReserveSlotFree(n - 1)) return false;
        if (pickUp == ReservePickUpFreeInRows && !IsCardFreeInRows(card)) return false;
        return PileTopCard(LineAt(PileLists.ReservePiles, n - 1)) == card && !IsCardFaceDown(card);
    }
    default:
        return false; // the stock, the second waste, no pile
    }
}

// The place of the top card of the pile: the rectangle a drop there is aimed at.
TableRect TopCardPlace(const PileAddress& pile) {
    const int x = CardLeftInPile(pile, 0, false);
    const int y = CardTopInPile(pile, 0, false);
    return TableRect{x, y, x + CardWidth, y + CardHeight};
}

bool DropOn(CardId card, const PileAddress& pile, bool autoplay, bool tutorCheck,
            const FannedRowPlaces& rows, MoveMode mode) {
    DropRequest drop;
    drop.card = card;
    drop.rect = TopCardPlace(pile);
    drop.clickFlag = true;
    drop.animate = true;
    drop.autoplay = autoplay;
    drop.tutorCheck = tutorCheck;
    drop.target = pile;
    drop.rows = rows;
    drop.mode = mode;
    return DropCard(drop);
}

// Autoplay leaves foundations based by rules 92 and 93 to the player until one of the
// foundations holds a card.
bool AutoplayMayUseFoundations() {
    for (int i = 0; i < FoundationPilesInPlay(); ++i) {
        const int base = Rule(RuleFoundationBase + i);
        if (!LineAt(PileLists.FoundationPiles, i).empty() || (base != 92 && base != 93))
            return true;
    }
    return false;
}

bool TryFoundations(const AnyPileRequest& request) {
    const CardId card = request.card;
    const bool autoplay = request.autoplay;
    const bool tutorCheck = request.tutorCheck;
    if (autoplay && !AutoplayMayUseFoundations()) return false;
    const int choice = Rule(RuleAutoMoveFoundationMode);
    if (choice != 0 && choice != 1) return false;
    for (int i = 0; i < FoundationPilesInPlay(); ++i) {
        if (!Placed(MainGame.GetFoundationX(i))) continue;
        if (choice == 1 && LineAt(PileLists.FoundationPiles, i).empty()) continue;
        if (DropOn(card, PileAddress::Foundation(i), autoplay, tutorCheck, request.rows,
                   request.mode))
            return true;
    }
    return false;
}

bool TryTableau(const AnyPileRequest& request) {
    const CardId card = request.card;
    const bool autoplay = request.autoplay;
    const bool tutorCheck = request.tutorCheck;
    const int source = FindCardPile(card); // 1-based for a tableau pile
    const int count = TableauPilesInPlay();
    // Piles that hold cards first: a card should build before it takes a space.
    for (const bool wantEmpty : {false, true})
        for (int i = 0; i < count; ++i) {
            if (i + 1 == source || !Placed(GetTableauX(i))) continue;
            if (LineAt(PileLists.TableauPiles, i).empty() != wantEmpty) continue;
            if (DropOn(card, PileAddress::Tableau(i), autoplay, tutorCheck, request.rows,
                       request.mode))
                return true;
        }
    return false;
}

bool TryReserves(const AnyPileRequest& request) {
    const CardId card = request.card;
    const bool autoplay = request.autoplay;
    const bool tutorCheck = request.tutorCheck;
    for (int i = 0; i < ReservePilesInPlay(); ++i) {
        if (!Placed(MainGame.GetReserveX(i))) continue;
        if (DropOn(card, PileAddress::Reserve(i), autoplay, tutorCheck, request.rows, request.mode))
            return true;
    }
    return false;
}

// Offers the top card of a pile line to the foundations as autoplay does.
bool OfferTopToFoundations(std::string_view line, MoveMode mode) {
    const CardId top = PileTopCard(line);
    if (top <= 0) return false;
    AnyPileRequest request;
    request.card = top;
    FindCardPosition(top, request.rect.left, request.rect.top, request.rect.right,
                     request.rect.bottom);
    request.toFoundations = true;
    request.autoplay = true;
    request.mode = mode;
    return TryMoveToAnyPile(request);
}

// Whether the rows of reserves let reserve i give its card: a card the player may not
// pick up there (a post card above the free end of its row) must not leave by autoplay.
bool ReserveRowFrees(int i) {
    const int pickUp = Rule(RuleReservePickUp);
    if (pickUp == ReservePickUpSlot) return ReserveSlotFree(i);
    if (pickUp == ReservePickUpFreeInRows) {
        const CardId top = PileTopCard(LineAt(PileLists.ReservePiles, i));
        return top <= 0 || IsCardFreeInRows(top);
    }
    return true;
}

void EndIfWon() {
    if (GetStateFlag(GameWonFlag) != 0) EndGame();
}

} // namespace

bool AutoMoveCard(const AutoMoveRequest& request) {
    const CardId card = request.card;
    const bool doubleClick = request.doubleClick;
    const bool rightClick = request.rightClick;
    if (card > 0 && IsCardFaceDown(card)) return false;
    bool single = true;
    const bool may =
        card > 0 && MayMove(request.pile, card, request.checkRun, single, request.mode);
    // The second press of a double click must not start a drag of its own.
    if (doubleClick) SetStateFlag(SwallowNextClick, 1);

    bool toFoundations = false;
    bool toTableau = false;
    if (doubleClick) {
        toFoundations = On(CfgDoubleClickToFoundations);
        toTableau = On(CfgDoubleClickToTableaus);
    } else if (rightClick) {
        toFoundations = On(CfgRightClickToFoundations);
        toTableau = On(CfgRightClickToTableaus);
    }
    // The tutor looks for every target.
    if (TutorAsks(request.mode) || Rule(RuleEveryClickAutomatic) == 1) {
        toFoundations = true;
        toTableau = true;
    }

    bool moved = false;
    if (may && (toFoundations || toTableau)) {
        AnyPileRequest offer;
        offer.card = card;
        offer.rect = request.rect;
        offer.toFoundations = toFoundations;
        offer.toReserves = request.toReserves;
        offer.toTableau = toTableau;
        offer.single = single;
        offer.tutorCheck = true;
        offer.rows = request.rows;
        offer.mode = request.mode;
        moved = TryMoveToAnyPile(offer);
    }
    EndIfWon();
    return moved;
}

bool TryMoveToAnyPile(const AnyPileRequest& request) {
    const CardId card = request.card;
    const TableRect& r = request.rect;
    const bool single = request.single;
    const bool autoplay = request.autoplay;
    const bool tutorCheck = request.tutorCheck;
    if (card <= 0 || IsCardFaceDown(card)) {
        MainGame.DragCard = 0;
        MainGame.DragAux = 0;
        return false;
    }
    if (single) {
        DragHeight = CardHeight;
    } else {
        const int pile = FindCardPile(card);
        if (pile < 1) return false; // a run lies on a tableau pile only
        DragHeight = PileNextCardTop(PileAddress::Tableau(pile - 1)) - r.top;
    }
    MainGame.DragCard = static_cast<std::int16_t>(card);
    MainGame.DragAux = 0;
    GrabOffsetX = 0;
    GrabOffsetY = 0;
    SetDragRects(r.left, r.top, r.right, single ? r.bottom : r.top + DragHeight);
    MainGame.DragStartX = 0;
    MainGame.DragStartY = 0;

    bool moved = false;
    if (request.toFoundations && single) moved = TryFoundations(request);
    if (!moved && request.toTableau) moved = TryTableau(request);
    if (!moved && request.toReserves && single) moved = TryReserves(request);
    if (!moved && request.toTableau && Placed(MainGame.GetStockPileX(1)))
        moved =
            DropOn(card, PileAddress::Waste(), autoplay, tutorCheck, request.rows, request.mode);

    MainGame.DragCard = 0;
    MainGame.DragAux = 0;
    return moved;
}

bool ReservesToFoundations(bool& nothingMoved, bool& stop, bool stopAfterFirst, MoveMode mode) {
    bool moved = false;
    for (int i = 0; i < ReservePilesInPlay(); ++i) {
        if (!ReserveRowFrees(i)) continue;
        if (OfferTopToFoundations(LineAt(PileLists.ReservePiles, i), mode)) {
            moved = true;
            nothingMoved = false;
            if (TutorAsks(mode)) stop = true;
            if (stopAfterFirst || TutorAsks(mode)) break;
        }
        if (StopRequested()) {
            stop = true;
            break;
        }
    }
    return moved;
}

bool WasteToFoundations(bool& nothingMoved, bool& stop, MoveMode mode) {
    if (Rule(RuleWasteNotToFoundation) != 0) return false;
    const bool moved = OfferTopToFoundations(LineAt(PileLists.StockAreaPiles, 1), mode);
    if (moved) {
        nothingMoved = false;
        if (TutorAsks(mode)) stop = true;
    }
    if (StopRequested()) stop = true;
    return moved;
}

bool TableauToFoundations(bool& nothingMoved, bool& stop, bool stopAfterFirst, MoveMode mode) {
    bool moved = false;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        const std::string_view line = LineAt(PileLists.TableauPiles, i);
        const CardId top = PileTopCard(line);
        if (top <= 0) continue;
        if (IsCardFaceDown(top)) {
            int left = 0;
            int y = 0;
            int right = 0;
            int bottom = 0;
            FindCardPosition(top, left, y, right, bottom);
            if (TutorAsks(mode)) {
                // For the tutor the turn is the move it found, where the player's press
                // on the card makes it; a card that only the game turns is no move.
                if (PressTurnsCardUp(i, top)) {
                    TurnCardFaceUp(top, left, y, i, mode);
                    moved = true;
                    nothingMoved = false;
                    stop = true;
                    break;
                }
            } else if (GetCfg(CfgAutomaticFaceUp) != "N" && Rule(RuleAutoFaceUpMode) == 1) {
                // The turn is no move of its own: it takes no undo step.
                const std::size_t before = UndoLists[0].size();
                TurnCardFaceUp(top, left, y, i, mode);
                if (UndoLists[0].size() > before) DropNewestUndoSteps(1, UndoStepDrop::Cancel);
            }
        }
        if (HasTableauBlock() && !TableauBlockUncovered(i)) break;
        if (OfferTopToFoundations(LineAt(PileLists.TableauPiles, i), mode)) {
            moved = true;
            nothingMoved = false;
            if (TutorAsks(mode)) stop = true;
            if (stopAfterFirst || TutorAsks(mode)) break;
        }
        if (StopRequested()) {
            stop = true;
            break;
        }
    }
    return moved;
}

bool AutoPlayToFoundations(bool ask, MoveMode mode) {
    if (MainGame.TablePainted != 1) return false;
    if (!Shell().AutoPlayCommandOn() && !TutorAsks(mode)) return false;
    if (GetStateFlag(GameInProgress) == 0) return false;
    if (PileLists.TableauPiles.empty()) return false;
    if (ask) {
        // A language without the entry asks in English rather than with an empty box.
        std::string question = LanguageText(FinishGameQuestionText);
        if (question.empty())
            question = StringTableEntry(EnglishLanguageBase + FinishGameQuestionText);
        if (!Messages().Confirm(question)) return false;
    }

    SetStateFlag(AutoPlayStopRequested, 0);
    const bool hasReserves = Rule(RuleReserveCount) > 0;
    bool result = false;
    bool nothingMoved = true;
    for (;;) {
        nothingMoved = true;
        bool stop = false;
        while (ReservesToFoundations(nothingMoved, stop, false, mode) && !TutorAsks(mode) &&
               !stop) {
        }
        if (stop) break;
        WasteToFoundations(nothingMoved, stop, mode);
        if (stop) break;
        TableauToFoundations(nothingMoved, stop, hasReserves, mode);
        if (stop || nothingMoved) break;
        result = true;
    }
    EndIfWon();
    if (!nothingMoved && TutorAsks(mode)) result = true;
    SetStateFlag(AutoPlayStopRequested, 0);
    return result;
}

} // namespace kel
