#include "rules/sequence_moves.h"

#include "core/card_positions.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/piles_in_play.h"
#include "core/rule_codes.h"
#include "core/undo_redo.h"
#include "rules/build_rules.h"
#include "rules/move_card.h"
#include "rules/special_predicates.h"

namespace kel {

namespace {

// Where a run lies: the line of the tableau pile (searched first) or reserve that holds
// the card, and the card's cell in it. Found nowhere: line empty and cell -1.
struct RunPlace {
    std::string_view line;
    int cell = -1;
    bool onTableau = false;
};

RunPlace FindRun(CardId card) {
    RunPlace place;
    const int tableauCount = TableauPilesInPlay();
    for (int k = 0; k < tableauCount; ++k) {
        const std::string_view line = TableauLine(k);
        const int cell = FindCardCell(line, card);
        if (cell >= 0) return RunPlace{line, cell, true};
    }
    const int reserveCount = ReservePilesInPlay();
    for (int k = 0; k < reserveCount; ++k) {
        const std::string_view line = ReserveLine(k);
        const int cell = FindCardCell(line, card);
        if (cell >= 0) return RunPlace{line, cell, false};
    }
    return place;
}

// A card found on no tableau pile or reserve moves alone.
int RunLength(const RunPlace& place) {
    return place.cell < 0 ? 1 : LineCards(place.line) - place.cell;
}

int EmptyTableauPiles() {
    int e = 0;
    const int count = TableauPilesInPlay();
    for (int k = 0; k < count; ++k)
        if (!LineHoldsCards(TableauLine(k))) ++e;
    return e;
}

int EmptyReserves() {
    int f = 0;
    const int count = ReservePilesInPlay();
    for (int k = 0; k < count; ++k)
        if (!LineHoldsCards(ReserveLine(k))) ++f;
    return f;
}

// The card is the lowest or the topmost real card of its tableau pile: every cell below
// it, or every cell above it, is an empty "000".
bool IsOuterRealCard(const RunPlace& place) {
    if (!place.onTableau) return false;
    const int n = LineCards(place.line);
    bool belowBlank = true;
    for (int k = 0; k < place.cell && belowBlank; ++k)
        belowBlank = PileCellCard(place.line, k) == 0;
    if (belowBlank) return true;
    for (int k = place.cell + 1; k < n; ++k)
        if (PileCellCard(place.line, k) != 0) return false;
    return true;
}

// The one-time Draw of limit -17: instead of moving the run, the card it is lifted by is
// pulled out from under the cards on it and laid on top of its own pile. The run itself
// never moves, so the answer is always a refusal. Only the player's own press draws.
bool TryDraw(CardId card, MoveMode mode) {
    if (mode != MoveMode::Make) return false;
    if (MainGame.DealPass != 3) {
        ShowInfo("The Draw is allowed after the last Redeal.");
        return false;
    }
    if (MainGame.SpecialState1 == 1) {
        ShowInfo("Only one Draw is permitted.");
        return false;
    }
    const int code = FindCardPile(card);
    if (!IsTableauCode(code)) return false;
    const int index = TableauIndexOfCode(code);
    const PileAddress pile = PileAddress::Tableau(index);
    const std::string_view line = TableauLine(index);
    const int above = LineCards(line) - 1 - FindCardCell(line, card);
    const int fromX = CardLeftInPile(pile, above, false);
    const int fromY = CardTopInPile(pile, above, false);
    MoveCard(card, pile, MoveMode::Make);
    Painter().AnimateCardFlight(card, fromX, fromY, CardLeftInPile(pile, 0, false),
                                CardTopInPile(pile, 0, false), 1, 0, 0, 1);
    const std::string name = pile.Name();
    Painter().RedrawPileByName(name, 0, 0, PaintCanvas::Window, 0);
    Painter().RedrawPileByName(name, 0, 0, PaintCanvas::BackBuffer, 0);
    MainGame.SpecialState1 = 1;
    MoveLogSetLastEntry(4);
    return false;
}

} // namespace

bool IsOrderedSequence(CardId card, int pileIndex) {
    const RunPlace place = FindRun(card);
    if (RunLength(place) <= 1) return true;

    const int rule = Rule(RuleSequenceRule);
    int code;
    if (rule == sequence_rule::PileRule)
        code = Rule(RuleTableauSuitRule + pileIndex);
    else if (rule == sequence_rule::RunInSuit)
        code = build_rule::InSuit;
    else if (rule == sequence_rule::RunSameColour)
        code = build_rule::SameColour;
    else
        return true; // AnyRunDrawGame and every other value: the pairs are not tested

    RuleCheckArgs pair;
    pair.emptyRule = Rule(RuleTableauEmptyRule + pileIndex);
    pair.baseRank = Rule(RuleFoundationBase);
    pair.direction = Rule(RuleTableauDirection + pileIndex);
    pair.ruleCode = code;
    pair.toFoundation = false;
    pair.wrapAllowed = Rule(RuleTableauWrapRule + pileIndex) > 0;
    pair.pileIndex = pileIndex;
    pair.playerMove = false;
    const int n = LineCards(place.line);
    for (int k = place.cell; k + 1 < n; ++k) {
        pair.top = PileCellCard(place.line, k);
        pair.card = PileCellCard(place.line, k + 1);
        if (!CanPlaceCard(pair)) return false;
    }
    return true;
}

bool CanMoveSequence(CardId card, bool toEmpty, MoveMode mode) {
    const RunPlace place = FindRun(card);
    const int length = RunLength(place);
    MainGame.DragAux = static_cast<std::int16_t>(place.cell < 0 ? card : LineTopCard(place.line));

    const int limit = Rule(RuleSequenceMoveLimit);
    if (limit >= 0) return length <= limit;
    switch (limit) {
    case run_limit::AnyLength:
    case run_limit::AnyLengthToo:
        return true;
    case run_limit::FreeCells: {
        const int e = EmptyTableauPiles();
        const int f = EmptyReserves();
        if (e == 0) return length <= f + 1;
        return toEmpty ? length <= f + e : length <= f + e + 1;
    }
    case run_limit::FreeCellsStrict: {
        const int e = EmptyTableauPiles();
        const int f = EmptyReserves();
        return e == 0 ? length <= f + 1 : length <= f + e;
    }
    case run_limit::KingRuns:
        return length == 1 || CardRank(card) == 13;
    case run_limit::WholePile:
        if (length == 1) return true;
        return place.onTableau && place.cell == 0;
    case run_limit::FreeInRows:
        return IsCardFreeInRows(card);
    case run_limit::PileEnds:
        return IsOuterRealCard(place);
    case run_limit::OneTimeDraw:
        return length == 1 || TryDraw(card, mode);
    case run_limit::UncoveredPile:
        return IsAdjacentPileFree(card);
    default: {
        const int e = EmptyTableauPiles();
        return e == 0 ? length <= 1 : length <= e;
    }
    }
}

bool IsCardFreeInRows(CardId card) {
    const int code = FindCardPile(card);
    if (IsTableauCode(code)) {
        const int s = TableauIndexOfCode(code);
        const int rowStart = s / 10 * 10;
        const bool leftHalf = s - rowStart < 5;
        const int from = leftHalf ? rowStart : s + 1;
        const int to = leftHalf ? s - 1 : rowStart + 9;
        for (int k = from; k <= to; ++k)
            if (LineHoldsCards(TableauLine(k))) return false;
        return true;
    }
    if (IsReserveCode(code)) {
        const int r = ReserveIndexOfCode(code);
        const int from = r <= 4 ? 0 : r + 1;
        const int to = r <= 4 ? r - 1 : 9;
        for (int k = from; k <= to; ++k)
            if (LineHoldsCards(ReserveLine(k))) return false;
    }
    return true;
}

} // namespace kel
