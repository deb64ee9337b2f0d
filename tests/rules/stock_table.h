// A small table for the stock tests (the stock click and the named stock actions): piles
// written with their faces, the lines by name, and a fixture base that marks a game in
// progress with a stock dealt one card at a time.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "tests/core/test_services.h"

namespace kel::testing {

// A pile written bottom first; a negative id is that card face down.
inline std::string Pile(const std::vector<int>& cards) {
    std::string line;
    for (const int c : cards) {
        const int id = c < 0 ? -c : c;
        AppendCardCell(line, id);
        SetCardTail(MasterCardList, id, c < 0 ? "0" : "1");
    }
    return line;
}

// The cards of a line with their faces: a negative id is face down.
inline std::vector<int> Faces(const std::string& line) {
    std::vector<int> cards;
    for (int i = 0; i < PileCellCount(line); ++i) {
        const int id = PileCellCard(line, i);
        cards.push_back(id > 0 && IsCardFaceDown(id) ? -id : id);
    }
    return cards;
}

class StockTableTest : public ::testing::Test {
public:
    static std::string& StockLine() { return PileLists.StockAreaPiles[0]; }
    static std::string& WasteLine() { return PileLists.StockAreaPiles[1]; }
    static std::string& TableauLine(int number) { return PileLists.TableauPiles[number - 1]; }
    static std::string& ReserveLine(int number) { return PileLists.ReservePiles[number - 1]; }

protected:
    // A game in progress with four foundations, the given tableau piles and reserves, a
    // stock dealt one card at a time with no limit on the passes, and no move made yet.
    void SetUpStockGame(int tableauPiles, int reserves) {
        ResetCoreGlobals();
        SetWaitService(&waits);
        SetStateFlag(GameInProgress, 1);
        GameRules[RuleFoundationCount] = 4;
        GameRules[RuleTableauCount] = static_cast<std::int16_t>(tableauPiles);
        GameRules[RuleReserveCount] = static_cast<std::int16_t>(reserves);
        GameRules[RuleDealsAllowed] = -1;
        GameRules[RuleCardsPerStockClick] = 1;
        MainGame.DealPass = 1;
        MainGame.PlayerHasMoved = -1;
        MainGame.FillState = 2;
    }
    void TearDown() override { SetWaitService(nullptr); }

    FakeWaitService waits{0, 50};
    InstalledMessages messages;
};

} // namespace kel::testing
