#include "core/special_deal_steps.h"

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_lists.h"

#include <string>

namespace kel {

void MoveKingsToPileBottom() {
    const int piles = GameRules[375] < TableauLineCount ? GameRules[375] : TableauLineCount;
    for (int i = 0; i < piles; ++i) {
        std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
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

} // namespace kel
