#include "core/special_overlays.h"

#include <algorithm>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"

namespace kel {

namespace {
constexpr int BlockMoves = 20;
// A joker box erased: no value to show.
constexpr int NoValue = 14;
constexpr int JokerBoxRise = 20;
} // namespace

void DrawPileLabels() {
    const int count = FoundationPilesInPlay();
    int jokerFoundation = -1;
    int jokerCell = -1;
    int key = 0;
    for (int i = 0; i < count && jokerFoundation < 0; ++i) {
        const std::string& line = FoundationPile(i);
        const int cells = PileCellCount(line);
        for (int c = 0; c < cells; ++c) {
            key = (i + 1) * 100 + c * static_cast<int>(CellWidth) + 1;
            if (IsJoker(PileCellCard(line, c))) {
                jokerFoundation = i;
                jokerCell = c;
                break;
            }
        }
        if (jokerFoundation < 0) key = (i + 1) * 100 + cells * static_cast<int>(CellWidth) + 1;
    }
    if (MainGame.SelectedSuit == key) return;
    // The home copy is a window y already.
    const int y = MainGame.FoundationHomeY[0] - JokerBoxRise;
    for (int i = 0; i < count; ++i)
        if (i != jokerFoundation) Painter().DrawJokerValueBox(i, y, -1, NoValue);
    if (jokerFoundation < 0) {
        MainGame.SelectedSuit = -1;
        return;
    }
    const std::string& line = FoundationPile(jokerFoundation);
    const int cells = PileCellCount(line);
    int suit = CardSuit(PileCellCard(line, 0));
    int value = NoValue;
    if (jokerCell > 0) {
        value = CardRank(PileCellCard(line, jokerCell - 1)) + 1;
        if (value == NoValue && cells < NoValue) value = 1;
    } else if (cells > 1) {
        const CardId above = PileCellCard(line, 1);
        value = CardRank(above) - 1;
        suit = CardSuit(above);
    }
    if (value < 1 || value > 13) {
        MainGame.SelectedSuit = -1;
        Painter().DrawJokerValueBox(jokerFoundation, y, suit, NoValue);
        return;
    }
    MainGame.SelectedSuit = static_cast<std::int16_t>(key);
    Painter().DrawJokerValueBox(jokerFoundation, y, suit, value);
}

int StockStepCount(bool& atBoundary) {
    const int n = PileCellCount(WastePile());
    const int r = MoveLogCountCode(UndoSide, MoveCodeTableauDrop) % BlockMoves;
    atBoundary = r == 0 || n == 0;
    return std::min(n, BlockMoves - r);
}

bool StockCountSatisfied() {
    bool atBoundary = false;
    StockStepCount(atBoundary);
    return atBoundary;
}

} // namespace kel
