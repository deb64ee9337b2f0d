// Random legal play of catalogue games on the headless table: the games of a range of
// tableau layout codes, a check that every card of the deck lies on the table exactly
// once, and a run of random drags the build rules accept and stock clicks, undone to the
// dealt table at the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/cards.h"
#include "core/clock_service.h"
#include "core/game_clock.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/special_codes.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/drop_card.h"
#include "rules/timed_games.h"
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
    // The memory game against the clock lays out the twins of its ten cards from a second
    // deck ten seconds into the game: all ten of them, or none yet.
    int expected = CardsInPlay();
    if (GameRules[54] == special::MemoryForgetMeNot) {
        const int twins = static_cast<int>(
            std::count_if(seen.begin(), seen.end(), [](const auto& c) { return c.first > 52; }));
        ASSERT_TRUE(twins == 0 || twins == 10) << when << ": " << twins << " twins";
        expected += twins;
    }
    ASSERT_EQ(static_cast<int>(seen.size()), expected) << when;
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

// The special games that are played by pressing cards rather than by dragging them:
// the discard games, the pyramid and grid games, the memory games that turn cards up and
// those played by choosing cards.
inline bool PlayedByPresses() {
    const int code = GameRules[54];
    return GameRules[41] != 0 || code == 2 || code == 3 || code == 4 || code == 12 || code == 15 ||
           code == 32 || code == 36 || code == 37 || code == 39 || code == 46 || code == 67;
}

// Presses two cards of the tableau or the waste chosen at random (a pair, or one card and
// another), or the stock; a choice that completed nothing is dropped afterwards.
template <typename Random> void PressPairAtRandom(Random& random) {
    std::vector<std::pair<std::string, int>> cards;
    for (int i = 1; i <= GameRules[375]; ++i) {
        const std::string pile = PileName(TableauPrefix, i);
        const std::string& line = *PileLineByName(pile);
        for (int c = 0; c < PileCellCount(line); ++c)
            if (PileCellCard(line, c) > 0) cards.emplace_back(pile, c);
    }
    if (!PileLists.StockAreaPiles[1].empty())
        cards.emplace_back(std::string(WastePileName),
                           PileCellCount(PileLists.StockAreaPiles[1]) - 1);
    if (cards.empty() || random() % 5 == 0) {
        table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    } else {
        for (int press = 0; press < 2; ++press) {
            const auto& [pile, index] = cards[random() % cards.size()];
            int x = 0;
            int y = 0;
            table::PointOnCard(pile, index, x, y);
            table::ClickAt(random() % 4 == 0 ? MouseRight : MouseLeft, x, y);
        }
    }
    PileLists.FoundationPiles[0].clear();
}

// Random presses until one of them changes the table (a few dozen tries at most): most
// random pairs are refused.
template <typename Random> void PressAtRandom(Random& random) {
    const std::string before = TableSnapshotText();
    for (int attempt = 0; attempt < 60 && TableSnapshotText() == before; ++attempt)
        PressPairAtRandom(random);
}

// The gaps of the tableau rows that keep their empty places (the games played by moving
// cards into gaps): each as its row and its place in the row.
inline std::vector<std::pair<std::string, int>> TableauGaps() {
    std::vector<std::pair<std::string, int>> gaps;
    for (int i = 1; i <= GameRules[375]; ++i) {
        const std::string pile = PileName(TableauPrefix, i);
        const std::string& line = *PileLineByName(pile);
        for (int c = 0; c < PileCellCount(line); ++c)
            if (PileCellCard(line, c) == 0) gaps.emplace_back(pile, c);
    }
    return gaps;
}

// Drags face-up cards of the rows chosen at random into gaps chosen at random until one
// such drag changes the table (a few dozen tries at most: the game may refuse a gap).
template <typename Random> void DropIntoAGapAtRandom(Random& random) {
    const std::vector<std::pair<std::string, int>> gaps = TableauGaps();
    std::vector<std::pair<std::string, int>> cards;
    for (int i = 1; i <= GameRules[375]; ++i) {
        const std::string pile = PileName(TableauPrefix, i);
        const std::string& line = *PileLineByName(pile);
        for (int c = 0; c < PileCellCount(line); ++c)
            if (const CardId card = PileCellCard(line, c); card > 0 && !IsCardFaceDown(card))
                cards.emplace_back(pile, c);
    }
    if (gaps.empty() || cards.empty()) return;
    const std::string before = TableSnapshotText();
    for (int attempt = 0; attempt < 60 && TableSnapshotText() == before; ++attempt) {
        const auto& [from, index] = cards[random() % cards.size()];
        const auto& [to, place] = gaps[random() % gaps.size()];
        table::DragCardTo(from, index, to, 0, 0, place);
    }
}

// The memory game against the clock lays out its twins ten seconds into the game: the
// game's clock is moved on past that, so that play can begin. The deal stays the first
// position: one undo step takes the timed deal back.
inline void LetTheTimedDealHappen() {
    if (GameRules[54] != special::MemoryForgetMeNot) return;
    FakeClockService clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0))};
    SetClockService(&clock);
    StartGameClock();
    clock.Advance(11);
    RunTimedSpecialSteps();
    SetClockService(nullptr);
}

// Deals the game and plays up to steps random moves: a drag the build rules accept, or a
// click on the stock (one time in three while the stock is shown), a drag into a gap in
// the games played into gaps, presses in the games played by pressing cards; every card
// stays on the table once; unless the game ended, undoing every move gives the dealt
// table back. changed counts the moves that changed the table.
inline void PlayAtRandomAndUndo(int game, const std::string& deal, std::mt19937& random,
                                int steps, int& changed) {
    changed = 0;
    ASSERT_TRUE(table::SetUpHeadlessGame(game, deal));
    const std::string dealt = TableSnapshotText();
    ExpectEveryCardOnce("after the deal");
    LetTheTimedDealHappen();
    int moves = 0;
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
        if (PlayedByPresses()) {
            PressAtRandom(random);
        } else if (!legal.empty() && (!hasStock || random() % 3 != 0)) {
            const auto& [from, to] = legal[random() % legal.size()];
            table::DragCardTo(from, -1, to);
        } else if (!TableauGaps().empty()) {
            DropIntoAGapAtRandom(random);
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
    // The moves the rules accepted changed the table. A deal of a game played by pressing
    // cards may offer no move at all (nine cards without a pair): the caller asks those
    // games for a change over their deals together.
    if (!PlayedByPresses()) {
        EXPECT_GT(changed, 0);
    }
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
