#include "render/row_tableaus.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "render/table_painter.h"

namespace kel {

namespace {

constexpr int SerpentineKind = 8;
constexpr int RowKind = 9;

// As TableauScrolledY, 0 for a pile outside the tableau list.
int TableauScrolledYOrZero(int pile) {
    if (pile < 0 || pile >= static_cast<int>(TableauY.size())) return 0;
    return static_cast<std::int16_t>(TableauY[static_cast<std::size_t>(pile)] -
                                     MainGame.ScrollOffset);
}

int TableauLeft(int pile) {
    if (pile < 0 || pile >= static_cast<int>(TableauX.size())) return 0;
    return TableauX[static_cast<std::size_t>(pile)];
}

bool IsEmptyEntry(std::string_view line, std::size_t at) {
    return line.substr(at, 3) == "000";
}

} // namespace

int FannedCardX(int n, int pile) {
    return static_cast<std::int16_t>(TableauLeft(pile) + n * CardWidth + 2 * n);
}

bool FindCardInFannedPile(int& x, int cardId, int pile) {
    const int index = FindCardCell(TableauPile(pile), cardId);
    if (index < 0 || cardId <= 0) {
        x = -1;
        return false;
    }
    x = FannedCardX(index, pile);
    return true;
}

int SerpentinePlacesPerRow() {
    int w = Rule(RuleFannedRowMode);
    if (w == -1) {
        const int cell = CardWidth + MainGame.RowStepX;
        w = cell > 0 ? Shell().ScreenWidth() / cell : 1;
    }
    // A grid row holds at least one place, so that no game definition divides by zero.
    return w > 0 ? w : 1;
}

void SerpentinePlace(int s, int& x, int& y) {
    const int w = SerpentinePlacesPerRow();
    const int cellWidth = CardWidth + MainGame.RowStepX;
    const int row = s / w;
    int x0 = (s % w) * cellWidth;
    if (row % 2 == 1) x0 = cellWidth * (w - 1) - x0;
    x = static_cast<std::int16_t>(TableauX[0] + x0);
    y = static_cast<std::int16_t>(row * (CardHeight + MainGame.RowStepY) + TableauY[0] -
                                  MainGame.ScrollOffset);
}

bool FindCardInFannedRow(int pile, int cardId, int& x, int& y) {
    const int kind = Rule(RuleTableauLayoutKind);
    if (kind == SerpentineKind) {
        x = y = -1;
        const std::string_view line = TableauPile(0);
        int place = 0;
        for (std::size_t at = 0; at + 3 <= line.size(); at += 3) {
            if (IsEmptyEntry(line, at)) {
                ++place;
                continue;
            }
            if (PileCellCard(line, static_cast<int>(at / 3)) == cardId) {
                SerpentinePlace(place, x, y);
                return true;
            }
        }
        return false;
    }
    if (kind == RowKind) {
        const bool found = FindCardInFannedPile(x, cardId, pile);
        y = TableauScrolledYOrZero(pile);
        return found;
    }
    return false;
}

void FannedRowCardAt(int& x, int& y, int& cardId, int position, int pile) {
    const int kind = Rule(RuleTableauLayoutKind);
    if (kind == SerpentineKind) {
        x = y = 0;
        const std::string_view line = TableauPile(0);
        int card = -1;
        int place = 0;
        // Entry j starts at character 3j + 1.
        for (std::size_t at = 0; at + 3 <= line.size() && static_cast<int>(at) + 1 < position;
             at += 3) {
            card = PileCellCard(line, static_cast<int>(at / 3));
            if (IsEmptyEntry(line, at)) ++place;
        }
        cardId = card;
        SerpentinePlace(place, x, y);
        return;
    }
    if (kind == RowKind) {
        const std::string_view line = TableauPile(pile);
        y = TableauScrolledYOrZero(pile);
        x = FannedCardX(position / 3, pile);
        cardId = position >= 1 && static_cast<int>(line.size()) >= position + 2
                     ? CellValueAt(line, static_cast<std::size_t>(position - 1))
                     : 0;
    }
}

// ---- the painter service ----

int TablePainter::FannedCardX(int cellIndex, int row) {
    return kel::FannedCardX(cellIndex, row);
}

void TablePainter::FannedRowCardAt(int& x, int& y, int& card, int position, int row) {
    kel::FannedRowCardAt(x, y, card, position, row);
}

bool TablePainter::FindCardInFannedRow(int row, int card, int& x, int& y) {
    return kel::FindCardInFannedRow(row, card, x, y);
}

} // namespace kel
