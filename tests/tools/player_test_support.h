// What the tests of the win-figure players share: the catalogue loaded, the face-down
// cards of a dealt table moved among the piles, and the first search of a trace.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/util1.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/table_moves.h"

namespace kel::testing {

// A test with the catalogue read from the program folder, as the players need it.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
        ASSERT_TRUE(MainGame.LoadGameList()) << "GAMES.DAT missing in " << KEL_PROGRAM_DIR;
    }
};

// Every face-down card of the first `piles` tableau piles, in pile order, moved `shift`
// places on among them; the cards face up stay where they are. Returns how many lie face
// down.
inline std::size_t ShiftFaceDownCards(int piles, std::size_t shift) {
    std::vector<CardId> down;
    for (int pile = 0; pile < piles; ++pile) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(pile)];
        for (int i = 0; i < PileCellCount(line); ++i)
            if (IsCardFaceDown(PileCellCard(line, i))) down.push_back(PileCellCard(line, i));
    }
    if (down.empty()) return 0;
    std::size_t next = shift;
    for (int pile = 0; pile < piles; ++pile) {
        std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(pile)];
        std::string moved;
        for (int i = 0; i < PileCellCount(line); ++i) {
            const CardId card = PileCellCard(line, i);
            moved += IntToStrZero(IsCardFaceDown(card) ? down[next++ % down.size()] : card, 3);
        }
        line = moved;
    }
    return down.size();
}

// The trace up to the second search: the first search and the line it chose.
inline std::string FirstLine(const std::string& trace) {
    const std::size_t first = trace.find("  searched ");
    const std::size_t second = trace.find("  searched ", first + 1);
    return trace.substr(0, second);
}

} // namespace kel::testing
