// Where the cards of a pile lie on the table and which pile and card lie under a point:
// the pile lines turned into screen geometry from the laid-out pile places, the card size
// and the fan steps. Every y here is scrolled (the table's scroll offset subtracted).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cards.h"
#include "core/pile_address.h"

namespace kel {

// A pile coordinate at or below this value means the pile is not shown.
inline constexpr int HiddenPileCoordinate = -10000;

// The layout kind of tableau pile i in a mixed tableau (tableau kind 11): with the row
// flag RuleRowLayoutFlag set, 2 for piles 0-6, 10 for piles 7-11, else -1.
int TableauPileLayoutKind(int i);

// The top of tableau pile i on the screen: its laid-out y less the table's scroll offset,
// kept to 16 bits as the pile places are.
int TableauScrolledY(int i);

// The y of a card place of the named pile. nextSlot off: the card with k cards above it
// (k = 0 the top card); nextSlot on: card index n - k (k = 0 the free place after the top).
int CardTopInPile(std::string_view pileName, int pileIndex, int k, bool nextSlot);
// The x, with the same k and nextSlot; pileIndex (0-based) picks the irregular offset.
int CardLeftInPile(std::string_view pileName, int pileIndex, int k, bool nextSlot);
// The y of the lower edge of the pile's top card (pile y + CardHeight when empty).
int PileNextCardTop(std::string_view pileName);
// The same three for a pile given by its address (the index picks the irregular offset);
// an address that is no pile of the table gives 0.
int CardTopInPile(const PileAddress& pile, int k, bool nextSlot);
int CardLeftInPile(const PileAddress& pile, int k, bool nextSlot);
int PileNextCardTop(const PileAddress& pile);

// The card under the point within one tableau pile ("Fila") or reserve ("Appogg") i, 0 when
// none; on a hit left and top become the card's place.
CardId PileCardAtPoint(std::string_view prefix, std::string_view pileLine, int i, int x, int y,
                       int& left, int& top, bool emptyToo);

// The pile and card under a table point: no pile (PileAddress{}) when on none, cardId 0 when no
// card, and the card's rectangle (all 0 when no pile). emptyToo also reports an empty place
// of a tableau pile or reserve. Every containment test is inclusive on all four sides.
void TableHitTest(int x, int y, CardId& cardId, int& left, int& top, int& right, int& bottom,
                  bool emptyToo, PileAddress& pile);
// The same with the pile's script name ("" when on no pile).
void TableHitTest(int x, int y, CardId& cardId, int& left, int& top, int& right, int& bottom,
                  bool emptyToo, std::string& pileName);

// The rectangle of a card that the hit test can find (tops of stacks, any card of a row of
// kind 4); false and all four 0 when there is none.
bool FindCardPosition(CardId id, int& left, int& top, int& right, int& bottom);

// ---- The rows measured cell by cell ----
// One cell of a tableau row as the layout places it.
struct RowCellPlace {
    // The place the row gives the cell's character position (3 * cell + 1), and the card
    // it names there: a row laid out in lines back and forth.
    int x = 0;
    int y = 0;
    CardId shown = 0;
    // The place of the cell in a row of cells side by side.
    int cellX = 0;
    int cellY = 0;
    // Where the layout finds the card that lies in the cell (found false: it does not).
    bool found = false;
    int foundX = 0;
    int foundY = 0;
};
// The card places of the tableau rows that a drop measures cell by cell: the rows laid out
// in lines or in cells (tableau layout kinds 8 and 9), the rows played into their gaps and
// the row whose drops pair cards. Empty for any other table.
struct FannedRowPlaces {
    std::vector<std::vector<RowCellPlace>> piles; // per tableau line, per cell

    // The cell of a tableau line; nullptr outside the measured rows.
    const RowCellPlace* Cell(int pile, int cell) const;
    // Where the layout finds card in tableau line pile; false when it does not.
    bool FindCard(int pile, CardId card, int& x, int& y) const;
};
// Measures the rows of the table as it lies now.
FannedRowPlaces MeasureFannedRows();

// Have the main window repaint the whole table, or one rectangle of it, at once.
void InvalidateTable();
void InvalidateTableRect(int left, int top, int right, int bottom);

} // namespace kel
