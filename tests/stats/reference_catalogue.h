// The synthetic catalogue of the statistics dialogs' tests with reference chances of
// winning: FreeCell 0 (1 in 3), Klondike 1 (30 in 100), Spider 3 and Decoy Four and
// Canfield 4 (none), Yukon 5 (1 in 5); written into folder as GAMES.DAT.
#pragma once

#include "stats/statistics_dialog.h"
#include "tests/core/catalogue_test_support.h"

#include <string>

namespace kel::testing {

inline void WriteReferenceCatalogue(const std::string& folder) {
    WriteGamesFile(folder, [](int p, int c, std::string value) {
        if (p != ReferenceWonRow && p != ReferencePlayedRow) return value;
        int v = 0;
        if (c == 0) v = p == ReferenceWonRow ? 1 : 3;
        if (c == 1) v = p == ReferenceWonRow ? 30 : 100;
        if (c == 5) v = p == ReferenceWonRow ? 1 : 5;
        std::string text = std::to_string(v);
        text.resize(value.size(), ' ');
        return text;
    });
}

} // namespace kel::testing
