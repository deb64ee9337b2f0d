#include "core/win_detection.h"

#include <algorithm>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/util1.h"

namespace kel {

bool IsPlainGameWon() {
    if (!PileLists.StockAreaPiles[0].empty()) return false;
    if (!PileLists.StockAreaPiles[1].empty()) return false;
    const int scheme = GameRules[54];
    const bool keepsEmptyCells = scheme == 4 || scheme == 67;
    const int tableauCount = std::min<int>(GameRules[375], TableauLineCount);
    for (int i = 0; i < tableauCount; ++i) {
        const std::string& line = PileLists.TableauPiles[i];
        if (keepsEmptyCells ? !IsAllZeros(line) : !line.empty()) return false;
    }
    const int reserveCount = std::min<int>(GameRules[376], ReserveLineCount);
    for (int i = 0; i < reserveCount; ++i)
        if (!PileLists.ReservePiles[i].empty()) return false;
    return true;
}

bool IsGameWon() {
    return IsPlainGameWon();
}

} // namespace kel
