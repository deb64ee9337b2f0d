#include "core/special_deal_steps.h"

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kel {

void MoveKingsToPileBottom() {
    const int piles = TableauPilesInPlay();
    for (int i = 0; i < piles; ++i) {
        std::string& line = TableauPile(i);
        // Cells from the second upward; a King found is cut out and put first, so of
        // several Kings the highest ends at the bottom.
        for (std::size_t pos = 3; pos + 3 <= line.size(); pos += 3) {
            const int card = CellValueAt(line, pos);
            if (card > 0 && CardRank(card) == 13) {
                const std::string cell = line.substr(pos, 3);
                line.erase(pos, 3);
                line.insert(0, cell);
            }
        }
    }
}

void RearrangeStockForDeal() {
    std::string& stock = StockPile();
    std::vector<std::string> cells;
    for (std::size_t pos = 0; pos + 3 <= stock.size(); pos += 3)
        cells.push_back(stock.substr(pos, 3));
    std::string rebuilt;
    std::size_t p = cells.size() / 2;
    while (!cells.empty()) {
        if (p >= cells.size()) p = 0;
        rebuilt += cells[p];
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(p));
        p += cells.size() % 2 == 0 ? 5 : 3;
    }
    stock = rebuilt;
}

} // namespace kel
