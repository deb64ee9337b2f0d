#include "rules/grid_moves.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/sounds.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/face_up.h"

namespace kel {

namespace {

// The cross of 21 cells, numbered 1..21 row by row: its five rows and five columns.
constexpr std::array<std::array<int, 5>, 10> CrossLines = {{
    {1, 2, 3, 0, 0},
    {4, 5, 6, 7, 8},
    {9, 10, 11, 12, 13},
    {14, 15, 16, 17, 18},
    {19, 20, 21, 0, 0},
    {4, 9, 14, 0, 0},
    {1, 5, 10, 15, 19},
    {2, 6, 11, 16, 20},
    {3, 7, 12, 17, 21},
    {8, 13, 18, 0, 0},
}};

int GridRow(int x, int w) {
    return x / w + 1;
}
int GridColumn(int x, int w) {
    const int c = (x + 1) % w;
    return c == 0 ? w : c;
}

// Pile m's cards move into the empty pile k: the flight of its first card, the marker
// left behind, the sound, and the lines.
void MovePileInto(int m, int k) {
    PainterService& painter = Painter();
    const int mx = GetTableauX(m);
    const int my = GetTableauY(m);
    const int kx = GetTableauX(k);
    const int ky = GetTableauY(k);
    painter.DrawEmptyPileMarker(6, mx, my, PaintCanvas::BackBuffer, m);
    painter.AnimateCardFlight(PileCellCard(TableauPile(m), 0), mx, my, kx, ky, 1, 0, 0, 1);
    PlaySoundIfEnabled("Shuffle", GetCfg(CfgSoundTableau) == "Y");
    painter.RestoreBackgroundRect(kx, ky, kx + CardWidth, ky + CardHeight);
    TableauPile(k) = TableauPile(m);
    TableauPile(m).clear();
}

int LastOccupiedPile() {
    for (int i = TableauPilesInPlay() - 1; i >= 0; --i)
        if (!TableauPile(i).empty()) return i;
    return -1;
}

} // namespace

bool GridSameLine(int a, int b, int w) {
    if (a == b || w <= 0) return false;
    return GridColumn(a, w) == GridColumn(b, w) || GridRow(a, w) == GridRow(b, w);
}

bool CrossSameLine(int a, int b) {
    if (a == b) return false;
    for (const auto& line : CrossLines) {
        const bool hasA = std::find(line.begin(), line.end(), a + 1) != line.end();
        const bool hasB = std::find(line.begin(), line.end(), b + 1) != line.end();
        if (hasA && hasB) return true;
    }
    return false;
}

void SwapTableauCards(int a, int b) {
    const int n = TableauPilesInPlay();
    if (a < 0 || b < 0 || a >= n || b >= n) return;
    const CardId cardA = PileCellCard(TableauPile(a), 0);
    const CardId cardB = PileCellCard(TableauPile(b), 0);
    const int ax = GetTableauX(a);
    const int ay = GetTableauY(a);
    const int bx = GetTableauX(b);
    const int by = GetTableauY(b);
    PushUndoState(UndoSide, false);
    PlaySoundIfEnabled("card_up", GetCfg(CfgSoundCardUp) == "Y");
    PainterService& painter = Painter();
    painter.AnimateCardFlight(cardA, ax, ay, bx, by, 1, 0, 0, 1);
    painter.AnimateCardFlight(cardB, bx, by, ax, ay, 1, 0, 0, 1);
    TableauPile(a) = cardB > 0 ? IntToStrZero(cardB, 3) : std::string();
    TableauPile(b) = cardA > 0 ? IntToStrZero(cardA, 3) : std::string();
}

void FillGapsFromLastPile() {
    if (LastOccupiedPile() < 0) return;
    bool moved = false;
    for (int k = 0; k < TableauPilesInPlay();) {
        if (!TableauPile(k).empty()) {
            ++k;
            continue;
        }
        const int m = LastOccupiedPile();
        if (m < 0 || k >= m) break;
        if (!moved) PushUndoState(UndoSide, false);
        moved = true;
        MovePileInto(m, k);
        k = 0;
    }
    if (!moved) ShowInfo(NoTableauSpaceText);
}

void CloseTableauGaps() {
    const int n = TableauPilesInPlay();
    for (int k = 0; k < n; ++k) {
        if (!TableauPile(k).empty()) continue;
        int m = k + 1;
        while (m < n && TableauPile(m).empty())
            ++m;
        if (m >= n) return;
        MovePileInto(m, k);
    }
}

} // namespace kel
