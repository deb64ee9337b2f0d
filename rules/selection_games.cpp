#include "rules/selection_games.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/play_helpers.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/sequence_selection.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "rules/face_up.h"
#include "rules/grid_moves.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/selection_actions.h"
#include "rules/sum_selection.h"
#include "rules/tableau_fill.h"

namespace kel {

namespace {

constexpr int RowMovePauseMs = 200;
constexpr int ExchangePauseMs = 50;

std::string& SelectionLine() {
    return FoundationPile(0);
}
std::string& Row() {
    return TableauPile(0);
}

int Selected() {
    return PileCellCount(SelectionLine());
}
CardId SelectedAt(int i) {
    return PileCellCard(SelectionLine(), i);
}
bool IsSelected(CardId card) {
    return card > 0 && FindCardCell(SelectionLine(), card) >= 0;
}
void Deselect(CardId card) {
    EditCardInPileLine(PileLists.FoundationPiles, 0, card, 1);
}

// The tableau pile (0-based) holding a card, looked up with the selection line set aside
// so that the line itself is not found; -1 when the card lies on no tableau pile.
int TableauPileOf(CardId card) {
    std::string selection = std::move(SelectionLine());
    SelectionLine().clear();
    const int code = FindCardPile(card);
    SelectionLine() = std::move(selection);
    return code >= 1 && code <= TableauLineCount ? code - 1 : -1;
}

// The tableau pile whose bottom card is the card; -1 when none.
int PileWithBottomCard(CardId card) {
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        if (!TableauPile(i).empty() && PileCellCard(TableauPile(i), 0) == card) return i;
    return -1;
}

// ---- counting the selection ----

struct Counts {
    int cards = 0;
    int pipTotal = 0; // ranks up to the code's highest pip, added up
    int pipCards = 0; // cards counted as pips
    int courtCards = 0;
    int ranks[14] = {};
};

Counts CountSelection(int highestPip) {
    Counts c;
    for (int i = 0; i < Selected(); ++i) {
        const int rank = CardRank(SelectedAt(i));
        if (rank < 1 || rank > 13) continue;
        ++c.cards;
        ++c.ranks[rank];
        if (rank <= highestPip) {
            c.pipTotal += rank;
            ++c.pipCards;
        } else {
            ++c.courtCards;
        }
    }
    return c;
}

struct Verdict {
    bool valid = true;
    bool complete = false;
};

// Pips A..9 and four 10s, Jacks, Queens or Kings (code 1).
Verdict CodeOne(CardId pressed, bool added, int total) {
    Verdict v;
    const Counts c = CountSelection(9);
    const int rank = CardRank(pressed);
    if (added) {
        if (rank <= 9 && c.courtCards > 0) v.valid = false;
        if (rank >= 10)
            for (int r = 10; r <= 13; ++r)
                if (r != rank && c.ranks[r] > 0) v.valid = false;
        if (rank >= 10 && c.pipCards > 0) v.valid = false;
    }
    if (total == 10 && c.cards > 2 && c.pipCards > 0) v.valid = false;
    for (int r = 10; r <= 13; ++r)
        if (c.ranks[r] == 4 && c.cards == 4) v.complete = true;
    if (total == 15 && c.pipCards == c.cards && c.pipTotal == 15) v.complete = true;
    if (total == 10 && c.cards == 2 && c.pipCards == 2 && c.pipTotal == 10) v.complete = true;
    return v;
}

// Pips A..10 totalling eleven in pairs, or one Jack, Queen and King (codes 17 and 26).
Verdict PairsOfElevenOrCourts(CardId pressed, bool added) {
    Verdict v;
    const Counts c = CountSelection(10);
    const int rank = CardRank(pressed);
    if (added) {
        if (rank <= 10 && c.courtCards > 0) v.valid = false;
        if (rank > 10 && (c.pipCards > 0 || c.ranks[rank] > 1)) v.valid = false;
    }
    if (c.cards > 2 && c.pipCards > 0) v.valid = false;
    v.complete = (c.cards == 2 && c.pipCards == 2 && c.pipTotal == 11) ||
                 (c.cards == 3 && c.ranks[11] == 1 && c.ranks[12] == 1 && c.ranks[13] == 1);
    return v;
}

// A lone Ace, or one court card with three other cards of different ranks whose pips
// total 18 (code 18).
Verdict Eighteens() {
    Verdict v;
    int aces = 0;
    int courts = 0;
    int others = 0;
    int pips = 0;
    for (int i = 0; i < Selected(); ++i) {
        const int rank = CardRank(SelectedAt(i));
        if (rank == 1)
            ++aces;
        else if (rank >= 11)
            ++courts;
        else {
            pips += rank;
        }
        if (rank < 11) ++others;
    }
    const int cards = Selected();
    if (cards > 4 || courts > 1 || others > 3 || (aces > 0 && cards > 1) ||
        !AllRanksDistinct(SelectionLine()))
        v.valid = false;
    v.complete = (cards == 1 && aces == 1) || (cards == 4 && courts == 1 && pips == 18);
    return v;
}

// Pips A..9 in pairs totalling nine (a lone 9), or one each of 10, J, Q, K (code 24).
Verdict NinesOrTenToKing(CardId pressed, bool added) {
    Verdict v;
    const Counts c = CountSelection(9);
    const int rank = CardRank(pressed);
    if (added) {
        if (rank <= 9 && c.courtCards > 0) v.valid = false;
        if (rank >= 10 && (c.pipCards > 0 || c.ranks[rank] > 1)) v.valid = false;
    }
    if (c.cards > 2 && c.pipCards > 0) v.valid = false;
    v.complete = (c.cards <= 2 && c.courtCards == 0 && c.pipTotal == 9) ||
                 (c.cards == 4 && c.ranks[10] == 1 && c.ranks[11] == 1 && c.ranks[12] == 1 &&
                  c.ranks[13] == 1);
    return v;
}

// Decade's points: A..10 at face value, courts 10 each.
int DecadePoints() {
    int points = 0;
    for (int i = 0; i < Selected(); ++i)
        points += std::min(10, CardRank(SelectedAt(i)));
    return points;
}

int RankTotal() {
    int total = 0;
    for (int i = 0; i < Selected(); ++i)
        total += CardRank(SelectedAt(i));
    return total;
}

bool TwoOfEqualRank() {
    return Selected() == 2 && CardRank(SelectedAt(0)) == CardRank(SelectedAt(1));
}

// ---- the verdict of each code ----

Verdict Judge(SelectionRule rule, CardId pressed, int pressedPile, bool added) {
    Verdict v;
    const int n = Selected();
    switch (rule) {
    case SelectionRule::RankSetsOrTotals:
        return CodeOne(pressed, added, Rule(RuleSelectionTotal));
    case SelectionRule::GridNeighbourPairs:
        if (n > 2) v.valid = false;
        if (n == 2)
            v.valid = TwoOfEqualRank() &&
                      AreGridNeighbours(PileWithBottomCard(SelectedAt(0)), pressedPile);
        v.complete = v.valid && n == 2;
        return v;
    case SelectionRule::EqualPair:
        if (n > 2) v.valid = false;
        if (n == 2) v.valid = TwoOfEqualRank();
        v.complete = v.valid && n == 2;
        return v;
    case SelectionRule::ElevensOrCourts:
        return PairsOfElevenOrCourts(pressed, added);
    case SelectionRule::Eighteens:
        return Eighteens();
    case SelectionRule::DecadeTotals:
        v.complete = SelectionContiguousInRow() && n >= 2 &&
                     (DecadePoints() == 10 || DecadePoints() == 20 || DecadePoints() == 30);
        return v;
    case SelectionRule::BetweenMatches:
    case SelectionRule::BetweenMatchesMarriage:
        v.valid = SelectionContiguousInRow() && n <= 2;
        if (rule == SelectionRule::BetweenMatchesMarriage && added &&
            (pressed == 12 || pressed == 13))
            v.valid = false;
        v.complete = v.valid && n > 0 && SelectionFlanksMatch();
        return v;
    case SelectionRule::SevensInRow:
        v.valid = SelectionContiguousInRow();
        v.complete = v.valid && RankTotal() > 0 && RankTotal() % 7 == 0;
        return v;
    case SelectionRule::NinesOrTenToKing:
        return NinesOrTenToKing(pressed, added);
    case SelectionRule::ElevensOrCourtsTurnUp:
        v = PairsOfElevenOrCourts(pressed, added);
        if (n > 3) v.valid = false;
        return v;
    case SelectionRule::PipsMatchCourt: {
        int pips = 0;
        int courts = 0;
        int courtRank = 0;
        for (int i = 0; i < n; ++i) {
            const int rank = CardRank(SelectedAt(i));
            if (rank <= 10) {
                pips += rank;
            } else {
                courts += rank;
                courtRank = rank;
            }
        }
        if (courts > 13) v.valid = false;
        v.complete = v.valid && SelectionContiguousInRow() && pips != 0 && pips == courtRank;
        return v;
    }
    case SelectionRule::SuitPairInLine:
        if (added && CardRank(pressed) == 1) v.valid = false;
        if (n > 2) v.valid = false;
        if (v.valid && n == 2)
            v.valid = CardSuit(SelectedAt(0)) == CardSuit(SelectedAt(1)) &&
                      GridSameLine(PileWithBottomCard(SelectedAt(0)), pressedPile, 4);
        v.complete = v.valid && n == 2;
        return v;
    case SelectionRule::RowsOfSevenPair:
        if (added && IsCardFaceDown(pressed)) v.valid = false;
        if (n > 2) v.valid = false;
        if (v.valid && n == 2) {
            const int a = TableauPileOf(SelectedAt(0));
            const int b = TableauPileOf(SelectedAt(1));
            v.valid = TwoOfEqualRank() && a >= 0 && b >= 0 && a < 21 && b < 21 && a / 7 == b / 7 &&
                      std::abs(a - b) == 2;
        }
        v.complete = v.valid && n == 2;
        return v;
    case SelectionRule::SecondFoundationPair:
        if (n > 2) v.valid = false;
        if (v.valid && n == 2) v.valid = SpecialDealRow48(false, MoveMode::Make);
        v.complete = v.valid && n == 2;
        return v;
    case SelectionRule::OneBetweenMatches:
        if (n > 1) v.valid = false;
        v.complete = v.valid && n == 1 && SelectionFlanksMatch();
        return v;
    case SelectionRule::FourteensInLine:
        if (n > 2) v.valid = false;
        if (v.valid && n == 2)
            v.valid = GridSameLine(TableauPileOf(SelectedAt(0)), TableauPileOf(SelectedAt(1)), 5) &&
                      RankTotal() == 14;
        v.complete = v.valid && n == 2;
        return v;
    case SelectionRule::ThirteensInCross:
        if (n == 2)
            v.valid = CrossSameLine(TableauPileOf(SelectedAt(0)), TableauPileOf(SelectedAt(1))) &&
                      RankTotal() == 13;
        if (n > 2) v.valid = false;
        v.complete = v.valid && ((n == 1 && CardRank(SelectedAt(0)) == 13) || n == 2);
        return v;
    case SelectionRule::PairToTotal:
        if (n > 2) v.valid = false;
        v.complete = v.valid && RankTotal() == Rule(RuleSelectionTotal);
        return v;
    case SelectionRule::Total:
    case SelectionRule::SameSuit:
    case SelectionRule::ExchangeTwo:
        break;
    }
    v.complete = RankTotal() == Rule(RuleSelectionTotal);
    return v;
}

// ---- which presses select ----

bool IsStockAreaPile(const SpecialGame& game, const std::string& pileName) {
    if (game.selectionStockPress == SelectionStockPress::ClearAndAddTableaus)
        return pileName == StockPileName;
    return pileName.rfind("Mazzo", 0) == 0;
}

// What a press on the stock area does in place of a selection. True when the press ends
// here.
bool StockAreaPress(const SpecialGame& game, const std::string& pileName, MoveMode mode) {
    const bool onWaste = pileName == WastePileName;
    if (game.selectionPiles == SelectionPiles::TableauTopOrWaste && onWaste) return false;
    if (!IsStockAreaPile(game, pileName)) return false;
    switch (game.selectionStockPress) {
    case SelectionStockPress::CloseUpAndRefill:
        MoveCard(0, ActionCloseUpAndRefill, mode);
        break;
    case SelectionStockPress::TurnWhenWasteEmpty:
        if (pileName == StockPileName && WastePile().empty()) {
            // A card chosen before is let go: the turned card starts a new choice.
            if (!SelectionLine().empty()) {
                SelectionLine().clear();
                PainterService& painter = Painter();
                painter.BlitBackground(PaintCanvas::BackBuffer);
                painter.PaintTable(PaintCanvas::BackBuffer, false);
                InvalidateTable();
            }
            MoveCard(0, ActionStockToWaste, mode);
        }
        break;
    case SelectionStockPress::AddTableaus:
        MoveCard(1, ActionAddTableaus, mode);
        break;
    case SelectionStockPress::ClearAndAddTableaus:
        SelectionLine().clear();
        MoveCard(1, ActionAddTableaus, mode);
        break;
    case SelectionStockPress::Redeal:
        MoveCard(0, ActionStockRedeal, mode);
        break;
    case SelectionStockPress::FillGapsFromLastPile:
        if (StockPile().empty()) FillGapsFromLastPile();
        break;
    case SelectionStockPress::None:
        break;
    }
    return true;
}

void Complete(const SpecialGame& game, MoveMode mode) {
    ShellService& shell = Shell();
    shell.SetInputFilter(ShellService::InputFilter::SwallowInputMessages);
    if (game.selection == SelectionRule::SecondFoundationPair)
        SpecialDealRow48(true, mode);
    else
        MoveCard(0, ActionDiscardSelection, mode);
    if (MainGame.ClosingProgram != 1 && game.refillsAfterPair) {
        MoveCard(0, ActionRefillFromStock, mode);
        if (game.closesGapsAfterRefill) CloseTableauGaps();
    }
    EndGameIfWon();
    shell.SetInputFilter(ShellService::InputFilter::None);
}

// Code 55: the selected cards share one suit.
void SameSuitSelection(CardId card, const TableRect& rect, MoveMode mode) {
    const bool added = !EditCardInPileLine(PileLists.FoundationPiles, 0, card, 1);
    if (added) SelectionLine() += IntToStrZero(card, 3);
    if (Selected() > 0 && CardSuit(card) != CardSuit(SelectedAt(0)) && added) {
        Beep();
        Deselect(card);
    } else {
        InvertSelectionMark(rect);
    }
    if (Selected() == 0) return;
    AutoFillEmptyTableaus(mode);
    RecordWinTest();
    EndGameIfWon();
}

// Code 57: two selected bottom cards of the first sixteen piles change places.
void ExchangeSelection(CardId card, const TableRect& rect, MoveMode mode) {
    const bool added = !EditCardInPileLine(PileLists.FoundationPiles, 0, card, 1);
    if (added) SelectionLine() += IntToStrZero(card, 3);
    if (Selected() > 2) {
        Beep();
        Deselect(card);
        return;
    }
    InvertSelectionMark(rect);
    if (Selected() == 2) {
        const CardId a = SelectedAt(0);
        const CardId b = SelectedAt(1);
        int pa = -1;
        int pb = -1;
        for (int i = 0; i < 16 && i < TableauPilesInPlay(); ++i) {
            const CardId bottom = TableauPile(i).empty() ? 0 : PileCellCard(TableauPile(i), 0);
            if (bottom == a) pa = i;
            if (bottom == b) pb = i;
        }
        int ax = 0;
        int ay = 0;
        int right = 0;
        int bottom = 0;
        FindCardPosition(a, ax, ay, right, bottom);
        if (pa >= 0 && pb >= 0) {
            // The exchange is the player's move: one undo step takes it back.
            PushUndoState(UndoSide, false);
            ClearRedoAfterMove(mode);
            if (MainGame.PlayerHasMoved < 1 && mode != MoveMode::Demo) MainGame.PlayerHasMoved = 1;
            TableauPile(pa).clear();
            TableauPile(pb).clear();
            AppendCardToPileLine(PileLists.TableauPiles, pa, b, "1");
            AppendCardToPileLine(PileLists.TableauPiles, pb, a, "1");
        }
        SelectionLine().clear();
        PainterService& painter = Painter();
        painter.AnimateCardFlight(b, rect.left, rect.top, ax, ay, 1, 0, 1, 1);
        BusyWait(ExchangePauseMs);
        painter.AnimateCardFlight(a, ax, ay, rect.left, rect.top, 1, 0, 1, 1);
    }
    UpdateScore();
    RecordWinTest();
    EndGameIfWon();
}

// Code 71: the two cards of a refused pair may change places once in a game.
void OfferOneTimeExchange(CardId card, const TableRect& rect) {
    const std::string question = std::string(ExchangeQuestionText) + "\r" + ExchangeOnceText;
    InvertSelectionMark(rect);
    if (!Messages().AskYesNo(question, true)) {
        InvertSelectionMark(rect);
        return;
    }
    MainGame.SpecialState1 = 1;
    for (int i = 0; i < 2; ++i) {
        const int pile = TableauPileOf(SelectedAt(i));
        if (pile < 0) continue;
        const int x = GetTableauX(pile);
        const int y = GetTableauY(pile);
        InvertSelectionMark(TableRect{x, y, x + CardWidth, y + CardHeight});
    }
    const int a = TableauPileOf(SelectedAt(0));
    const int b = TableauPileOf(SelectedAt(1));
    SwapTableauCards(a, b);
    MoveLogSetLastEntry(MoveCodeOneTime);
    SelectionLine().clear();
    (void)card;
}

} // namespace

void SelectionPress(int button, const std::string& pileName, CardId card, int left, int top,
                    int right, int bottom, MoveMode mode) {
    const SpecialGame& game = CurrentSpecialGame();
    if (StockAreaPress(game, pileName, mode)) return;
    if (card <= 0) return;
    const int tableauPile = PileNumberFromName(pileName, TableauPrefix) - 1;
    const bool onFoundation = PileNumberFromName(pileName, FoundationPrefix) > 0;
    const bool onWaste = pileName == WastePileName;
    const SelectionPiles piles = game.selectionPiles;
    if (piles == SelectionPiles::Tableau && tableauPile < 0) return;
    if (piles == SelectionPiles::TableauOrFoundation && tableauPile < 0 && !onFoundation) return;
    if (piles == SelectionPiles::TableauTopOrWaste && tableauPile < 0 && !onWaste) {
        // A press on another pile turns a card from the stock while the waste is empty.
        if (WastePile().empty()) MoveCard(0, ActionStockToWaste, mode);
        return;
    }
    const TableRect rect{left, top, right, bottom};

    if (game.turnsCardsByClick && IsCardFaceDown(card)) {
        if (button == 0 && tableauPile >= 0 && PileTopCard(TableauPile(tableauPile)) == card)
            TurnCardFaceUp(card, left, top, tableauPile, mode);
        return;
    }
    if (game.selection == SelectionRule::SameSuit) {
        SameSuitSelection(card, rect, mode);
        return;
    }
    if (game.selection == SelectionRule::ExchangeTwo) {
        ExchangeSelection(card, rect, mode);
        return;
    }

    const bool added = !IsSelected(card);
    if (added)
        SelectionLine() += IntToStrZero(card, 3);
    else
        Deselect(card);

    Verdict v = Judge(game.selection, card, tableauPile, added);
    if (piles == SelectionPiles::TableauTopOrWaste && added && tableauPile >= 0 &&
        PileTopCard(TableauPile(tableauPile)) != card)
        v.valid = false;
    if (!v.valid) {
        if (game.selection == SelectionRule::FourteensInLine && added && Selected() == 2 &&
            MainGame.SpecialState1 != 1) {
            OfferOneTimeExchange(card, rect);
            if (SelectionLine().empty()) {
                Beep();
                return;
            }
        }
        Beep();
        Deselect(card);
        return;
    }
    InvertSelectionMark(rect);
    if (v.complete) Complete(game, mode);
}

bool SelectionContiguousInRow() {
    const std::string& row = Row();
    const int n = Selected();
    int counted = 0;
    bool started = false;
    for (int cell = 0; cell < PileCellCount(row) && (!started || counted < n); ++cell) {
        const CardId card = PileCellCard(row, cell);
        if (!started) {
            if (IsSelected(card)) {
                started = true;
                counted = 1;
            }
            continue;
        }
        if (card == 0) continue;
        if (!IsSelected(card)) return false;
        ++counted;
    }
    return true;
}

bool SelectionFlanksMatch() {
    if (!SelectsBetweenMatches()) return false;
    const int n = Selected();
    if (n == 0) return false;
    const std::string& row = Row();
    int first = -1;
    int last = -1;
    int counted = 0;
    for (int cell = 0; cell < PileCellCount(row) && (first < 0 || counted < n); ++cell) {
        const CardId card = PileCellCard(row, cell);
        if (first < 0) {
            if (IsSelected(card)) {
                first = last = cell;
                counted = 1;
            }
            continue;
        }
        if (card == 0) continue;
        if (!IsSelected(card)) return false;
        last = cell;
        ++counted;
    }
    if (first < 0) return false;
    const int leftCell = first - 2;
    const int rightCell = (n == 1 ? first : last) + 2;
    if (leftCell < 0 || rightCell >= PileCellCount(row)) return false;
    const CardId l = PileCellCard(row, leftCell);
    const CardId r = PileCellCard(row, rightCell);
    if (l <= 0 || r <= 0) return false;
    return CardRank(l) == CardRank(r) || CardSuit(l) == CardSuit(r);
}

bool SpecialDealRow48(bool act, MoveMode mode) {
    if (Selected() != 2) return false;
    const CardId a = SelectedAt(0);
    const CardId b = SelectedAt(1);
    const std::string& row = Row();
    const int cells = PileCellCount(row);
    const int at = FindCardCell(row, a);
    if (at < 0) return false;
    int distance = 0;
    CardId leftCard = 0;
    CardId rightCard = 0;
    for (int cell = at + 1, count = 0; cell < cells; ++cell) {
        const CardId card = PileCellCard(row, cell);
        if (card == 0) continue;
        ++count;
        if (card == b) {
            distance = count;
            leftCard = a;
            rightCard = b;
            break;
        }
    }
    if (distance == 0)
        for (int cell = at - 1, count = 0; cell >= 0; --cell) {
            const CardId card = PileCellCard(row, cell);
            if (card == 0) continue;
            ++count;
            if (card == b) {
                distance = count;
                leftCard = b;
                rightCard = a;
                break;
            }
        }
    const bool valid = (distance == 1 || distance == 3) &&
                       (CardRank(a) == CardRank(b) || CardSuit(a) == CardSuit(b));
    if (!act || !valid) return valid;

    PainterService& painter = Painter();
    int lx = 0;
    int ly = 0;
    int rx = 0;
    int ry = 0;
    painter.FindCardInFannedRow(0, leftCard, lx, ly);
    painter.FindCardInFannedRow(0, rightCard, rx, ry);
    PushUndoState(UndoSide, false);
    BusyWait(RowMovePauseMs);
    DrawPileWithoutCard(rightCard, true);
    painter.AnimateCardFlight(rightCard, rx, ry, lx, ly, 1, 0, 0, 1);
    EditCardInPileLine(PileLists.TableauPiles, 0, rightCard, 3);
    const int leftAt = FindCardCell(Row(), leftCard);
    if (leftAt >= 0)
        Row().replace(static_cast<std::size_t>(leftAt) * CellWidth, CellWidth,
                      IntToStrZero(rightCard, 3));
    SelectionLine().clear();
    AppendCardToPileLine(PileLists.FoundationPiles, 1, leftCard, "1");
    painter.BlitBackground(PaintCanvas::BackBuffer);
    painter.PaintTable(PaintCanvas::BackBuffer, false);
    InvalidateTable();
    UpdateScore();
    RecordWinTest();
    // The covered card is discarded as the pairs of the other selection games are, so the
    // move counts as the player's own as their discard does; without it a game played
    // only by such moves would stay "not moved", and a later hint would leave it uncounted.
    if (MainGame.PlayerHasMoved < 1 && mode != MoveMode::Demo) MainGame.PlayerHasMoved = 1;
    return valid;
}

} // namespace kel
