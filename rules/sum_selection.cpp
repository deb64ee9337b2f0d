#include "rules/sum_selection.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/globals.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/sequence_selection.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "rules/move_card.h"
#include "rules/selection_actions.h"

namespace kel {

namespace {

std::string& SelectionLine() {
    return FoundationPile(0);
}

int SelectionRankSum() {
    int sum = 0;
    const std::string& line = SelectionLine();
    for (int i = 0; i < PileCellCount(line); ++i)
        sum += CardRank(PileCellCard(line, i));
    return sum;
}

// Adds the card to the selection line, or takes it out when it is there; true when it
// was added.
bool ToggleSelected(CardId card) {
    if (EditCardInPileLine(PileLists.FoundationPiles, 0, card, 1)) return false;
    SelectionLine() += IntToStrZero(card, 3);
    return true;
}

void Deselect(CardId card) {
    EditCardInPileLine(PileLists.FoundationPiles, 0, card, 1);
}

const std::string& Row(int r) {
    return TableauPile(r);
}

// The three characters at 1-based position pos of a row ("" beyond its end).
std::string CellAt(const std::string& row, int pos) {
    if (pos < 1 || static_cast<std::size_t>(pos) + 2 > row.size()) return std::string();
    return row.substr(static_cast<std::size_t>(pos) - 1, CellWidth);
}

bool EmptyCellAt(const std::string& row, int pos) {
    return CellAt(row, pos) == "000";
}

// Code 67: a card that a card of the row above covers is not chosen second together
// with it.
bool CoversSecondSelected(int r, int c) {
    const std::string& line = SelectionLine();
    if (PileCellCount(line) < 2 || r == 0) return false;
    const CardId second = PileCellCard(line, 1);
    const std::string& above = Row(r - 1);
    const std::string secondText = IntToStrZero(second, 3);
    if (CellAt(above, c - 3) == secondText) return true;
    return static_cast<int>(above.size()) >= c + 2 && CellAt(above, c) == secondText;
}

} // namespace

void InvertSelectionMark(const TableRect& rect) {
    PainterService& painter = Painter();
    painter.InvertCardSelection(PaintCanvas::Window, true, rect.left, rect.top, rect.right,
                                rect.bottom);
    painter.InvertCardSelection(PaintCanvas::BackBuffer, false, rect.left, rect.top, rect.right,
                                rect.bottom);
}

void SelectCardForSum(CardId card, const TableRect& rect, MoveMode mode) {
    const SpecialGame& game = CurrentSpecialGame();
    if (game.coveringPairs) {
        // The card is drawn plainly first, so that its mark is drawn afresh below.
        const std::string previous = SelectionLine();
        SelectionLine() = IntToStrZero(card, 3);
        Painter().UnmarkSelectedCards();
        SelectionLine() = previous;
    }

    bool complete = false;
    if (game.tableauClick != TableauClick::ForSequence) {
        ToggleSelected(card);
        const int sum = SelectionRankSum();
        if (PileCellCount(SelectionLine()) > 2) {
            Beep();
            Deselect(card);
            return;
        }
        complete = game.pairSum != 0 && sum == game.pairSum;
    } else if (ToggleSelected(card)) {
        if (!SpecialSequenceCheck(complete)) {
            Beep();
            Deselect(card);
            return;
        }
    }

    if (game.coveringPairs)
        Painter().MarkSelectedCards();
    else
        InvertSelectionMark(rect);

    if (!complete) return;
    ShellService& shell = Shell();
    shell.SetInputFilter(ShellService::InputFilter::SwallowInputMessages);
    MoveCard(0, ActionDiscardSelection, mode);
    EndGameIfWon();
    shell.SetInputFilter(ShellService::InputFilter::None);
}

bool IsCardUncovered(CardId card) {
    const int rows = TableauPilesInPlay();
    const std::string id = IntToStrZero(card, 3);
    int r = -1;
    int c = 0;
    bool nothingBelow = true;
    for (int i = rows - 1; i >= 0 && r < 0; --i) {
        const std::string& row = Row(i);
        for (std::size_t pos = 0; pos + CellWidth <= row.size(); pos += CellWidth)
            if (row.compare(pos, CellWidth, id) == 0) {
                r = i;
                c = static_cast<int>(pos) + 1;
                break;
            }
        if (r < 0 && !IsAllZeros(row)) nothingBelow = false;
    }
    if (r < 0) return false;

    const bool covering = PairsWithCoveringCard();
    bool free = false;
    if (nothingBelow || r == rows - 1) {
        free = true;
    } else {
        const std::string& below = Row(r + 1);
        if (covering) {
            const bool leftEmpty = EmptyCellAt(below, c);
            const bool rightEmpty = EmptyCellAt(below, c + 3);
            if (leftEmpty && rightEmpty) {
                free = true;
            } else if (leftEmpty != rightEmpty) {
                // The one card that covers it may be taken with it.
                const std::string covering = CellAt(below, leftEmpty ? c + 3 : c);
                const std::string& line = SelectionLine();
                free = !line.empty() && line.compare(0, CellWidth, covering) == 0;
            }
        } else if (Rule(RuleTableauDealCountA) < Rule(RuleTableauDealCountA + 1)) {
            free = EmptyCellAt(below, c) && EmptyCellAt(below, c + 3);
        } else {
            free = true;
            if (static_cast<int>(below.size()) >= c + 2 && !EmptyCellAt(below, c)) free = false;
            if (c - 3 >= 1 && !EmptyCellAt(below, c - 3)) free = false;
        }
    }
    if (free && covering && CoversSecondSelected(r, c)) free = false;
    return free;
}

} // namespace kel
