#include "render/row_tableaus.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The serpentine line read entry by entry: the card of each entry (0 for "000", the empty
// place; -1 for an entry that is no card) and the places counted by the empty entries up
// to and including it. The hit test and the card positions ask for the places of the
// line one after another, and each answer would otherwise read the line from its start;
// the entries are read again whenever the line's text differs from the one read.
struct SerpentineEntries {
    std::string line;
    std::vector<int> cards;
    std::vector<int> placesThrough;
};

const SerpentineEntries& ReadSerpentine(std::string_view line) {
    static SerpentineEntries entries;
    if (entries.line == line) return entries;
    entries.line.assign(line);
    entries.cards.clear();
    entries.placesThrough.clear();
    int places = 0;
    for (std::size_t at = 0; at + 3 <= line.size(); at += 3) {
        const int card = PileCellCard(line, static_cast<int>(at / 3));
        if (card == 0) ++places;
        entries.cards.push_back(card);
        entries.placesThrough.push_back(places);
    }
    return entries;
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
        const SerpentineEntries& entries = ReadSerpentine(TableauPile(0));
        for (std::size_t j = 0; j < entries.cards.size(); ++j) {
            const int card = entries.cards[j];
            if (card != 0 && card == cardId) {
                // The empty entries before it count the place.
                SerpentinePlace(entries.placesThrough[j], x, y);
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
        const SerpentineEntries& entries = ReadSerpentine(TableauPile(0));
        // Entry j starts at character 3j + 1: the entries read are those starting before
        // the position.
        const int starting = position >= 2 ? (position - 2) / 3 + 1 : 0;
        const int read = std::min(starting, static_cast<int>(entries.cards.size()));
        cardId = read > 0 ? entries.cards[static_cast<std::size_t>(read - 1)] : -1;
        SerpentinePlace(read > 0 ? entries.placesThrough[static_cast<std::size_t>(read - 1)] : 0,
                        x, y);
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
