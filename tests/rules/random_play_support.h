// Random legal play of catalogue games on the headless table: the games of a range of
// tableau layout codes, a check that every card of the deck lies on the table exactly
// once, and a run of random drags the build rules accept and stock clicks, undone to the
// dealt table at the end.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/cards.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/special_codes.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/drop_card.h"
#include "tests/rules/table_text.h"
#include "tools/kel_table/headless_table.h"

namespace kel::testing {

// The catalogue's games whose tableau layout code lies in first..last.
inline std::vector<int> GamesWithTableauCodes(int first, int last) {
    std::vector<int> games;
    for (const std::string& line : MainGame.GameList) {
        const int number = std::stoi(line.substr(4, 3));
        ::kel::SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        GameRules.fill(0);
        if (!LoadGameRules()) continue;
        if (GameRules[366] >= first && GameRules[366] <= last) games.push_back(number);
    }
    return games;
}

// Every card of the deck on the table once: the count of each card id. The memory game
// that turns its cards up in rank order keeps the run turned so far in the first reserve
// line, a record of cards that lie on the tableau: it is no pile.
inline void ExpectEveryCardOnce(const std::string& when) {
    std::map<CardId, int> seen;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (std::size_t l = 0; l < list->size(); ++l) {
            if (l == 0 && list == &PileLists.ReservePiles &&
                GameRules[54] == special::MemoryAceToKing)
                continue;
            const std::string& line = (*list)[l];
            for (int i = 0; i < PileCellCount(line); ++i)
                if (const CardId card = PileCellCard(line, i); card > 0) ++seen[card];
        }
    ASSERT_EQ(static_cast<int>(seen.size()), CardsInPlay()) << when;
    for (const auto& [card, count] : seen)
        ASSERT_EQ(count, 1) << when << ": card " << card;
}

// The piles a card may be dragged from: the waste, tableau piles and reserves whose top
// card lies face up.
inline std::vector<std::string> RandomPlaySources() {
    std::vector<std::string> piles;
    auto add = [&](const std::string& pile) {
        const std::string* line = PileLineByName(pile);
        if (line == nullptr || line->empty()) return;
        const CardId top = PileTopCard(*line);
        if (top > 0 && !IsCardFaceDown(top)) piles.push_back(pile);
    };
    add(std::string(WastePileName));
    for (int i = 1; i <= GameRules[375]; ++i)
        add(PileName(TableauPrefix, i));
    for (int i = 1; i <= GameRules[376]; ++i)
        add(PileName(ReservePrefix, i));
    return piles;
}

inline std::vector<std::string> RandomPlayTargets() {
    std::vector<std::string> piles;
    for (int i = 1; i <= GameRules[374]; ++i)
        piles.push_back(PileName(FoundationPrefix, i));
    for (int i = 1; i <= GameRules[375]; ++i)
        piles.push_back(PileName(TableauPrefix, i));
    for (int i = 1; i <= GameRules[376]; ++i)
        piles.push_back(PileName(ReservePrefix, i));
    return piles;
}

// Deals the game and plays up to steps random moves: a drag the build rules accept, or a
// click on the stock (one time in three while the stock is shown); every card stays on
// the table once; unless the game ended, undoing every move gives the dealt table back.
inline void PlayAtRandomAndUndo(int game, const std::string& deal, std::mt19937& random,
                                int steps) {
    ASSERT_TRUE(table::SetUpHeadlessGame(game, deal));
    const std::string dealt = TableSnapshotText();
    ExpectEveryCardOnce("after the deal");
    int moves = 0;
    int changed = 0;
    for (int step = 0; step < steps; ++step) {
        const std::string before = TableSnapshotText();
        std::vector<std::pair<std::string, std::string>> legal;
        for (const std::string& from : RandomPlaySources()) {
            const CardId card = PileTopCard(*PileLineByName(from));
            DragHeight = CardHeight;
            for (const std::string& to : RandomPlayTargets())
                if (to != from && CanDropOnPile(card, to)) legal.emplace_back(from, to);
        }
        const bool hasStock = GameRules[373] > 0 && MainGame.GetStockPileX(0) > -10000;
        if (!legal.empty() && (!hasStock || random() % 3 != 0)) {
            const auto& [from, to] = legal[random() % legal.size()];
            table::DragCardTo(from, -1, to);
        } else if (hasStock) {
            table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
        } else {
            break;
        }
        ++moves;
        if (TableSnapshotText() != before) ++changed;
        ExpectEveryCardOnce("after move " + std::to_string(moves));
        if (::testing::Test::HasFatalFailure() || GetStateFlag(GameInProgress) == 0) break;
    }
    // The moves the rules accepted changed the table.
    EXPECT_GT(changed, 0);
    if (GetStateFlag(GameInProgress) == 0) return;
    // Each undo step holds one line per stock-area pile.
    auto undoSteps = [] { return static_cast<int>(UndoLists[0].size()) / StockAreaLineCount; };
    for (int left = undoSteps(); left > 0; --left) {
        UndoRedo(UndoSide);
        ASSERT_EQ(undoSteps(), left - 1) << "undo refused";
    }
    EXPECT_EQ(TableSnapshotText(), dealt);
}

} // namespace kel::testing
