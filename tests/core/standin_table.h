// A small Klondike-like table on the stand-in layout, shared by the card-position and
// card-lifting tests: stock (10, 10), waste (91, 10), foundations from x 172 in steps of 81
// on y 10 (kind 3), reserves at (943, 10) and (943, 116) (kind 1), tableau piles from x 10
// in steps of 81 on y 116 (kind 1); face-up step 20, face-down step 6.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/standin_layout.h"

namespace kel::testing {

// One card of a test pile: its id and whether it lies face up.
struct TableCard {
    CardId id;
    bool up;
};

// Appends the cards to the named pile line and marks each face up or down.
inline void PutCards(const std::string& pile, std::initializer_list<TableCard> cards) {
    std::string* line = PileLineByName(pile);
    ASSERT_NE(line, nullptr) << pile;
    for (const TableCard& card : cards) {
        AppendCardCell(*line, card.id);
        if (card.id > 0) SetCardTail(MasterCardList, card.id, card.up ? "1" : "0");
    }
}

// Resets the core globals, lays out the stand-in table and deals a few cards: two face down
// on the stock, one on the waste, a four-card pile (two down, two up) and a single card on
// the tableau, two cards on the first foundation and two on the first reserve.
inline void SetUpStandInTable() {
    ResetCoreGlobals();
    SetCfg(CfgIrregularPiles, "N");
    GameRules[RuleStockAreaCount] = 2;
    GameRules[RuleFoundationCount] = 4;
    GameRules[RuleTableauCount] = 7;
    GameRules[RuleReserveCount] = 2;
    GameRules[RuleTableauLayoutKind] = 1;
    GameRules[RuleFoundationLayoutKind] = 3;
    GameRules[RuleReserveLayoutKind] = 1;
    ApplyStandInLayout();
    MainGame.FaceUpStepY = 20;
    MainGame.FaceDownStepY = 6;
    PutCards("Mazzo", {{30, false}, {31, false}});
    PutCards("Mazzo_Vis", {{40, true}});
    PutCards("Fila01", {{1, false}, {2, false}, {3, true}, {4, true}});
    PutCards("Fila02", {{5, true}});
    PutCards("Dest01", {{14, true}, {15, true}});
    PutCards("Appogg01", {{20, true}, {21, true}});
}

} // namespace kel::testing
