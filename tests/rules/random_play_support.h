// Random play of catalogue games on the headless table: the games of a range of tableau
// layout codes, a check that every card of the deck lies on the table exactly once, a
// run of random drags the build rules accept and stock clicks, undone to the dealt table
// at the end, and the checked random player of the catalogue play test.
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
#include "core/rule_params.h"
#include "core/snapshot.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/drop_card.h"
#include "rules/timed_games.h"
#include "tests/rules/catalogue_games.h"
#include "tests/rules/table_text.h"
#include "tests/rules/win_solver.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/play_command.h"
#include "tools/kel_table/table_commands.h"
#include "tools/kel_table/table_moves.h"

namespace kel::testing {

// The catalogue's games whose tableau layout code lies in first..last. The matrix is read
// once for all of them: the suites that list their games by it do so in every process of
// the test program, before any test runs.
inline std::vector<int> GamesWithTableauCodes(int first, int last) {
    std::vector<int> games;
    for (const auto& [number, code] : CatalogueRuleValues(RuleTableauLayoutCode))
        if (code >= first && code <= last) games.push_back(number);
    return games;
}

// The cards chosen so far, in the games that keep them on the first foundation line:
// a record of cards lying on their piles, not a pile.
inline bool KeepsChosenCards() {
    return SelectionLineStoredEmpty() || CurrentSpecialGame().sumSelection;
}

// Every card of the deck on the table once; a chosen card lies on the table too. The
// memory game that turns its cards up in rank order keeps the run turned so far in the
// first reserve line, a record of cards lying on the tableau.
inline ::testing::AssertionResult EveryCardOnceWithChoice() {
    std::map<CardId, int> seen;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (std::size_t l = 0; l < list->size(); ++l) {
            if (l == 0 && list == &PileLists.FoundationPiles && KeepsChosenCards()) continue;
            if (l == 0 && list == &PileLists.ReservePiles &&
                GameRules[RuleScoringScheme] == special::MemoryAceToKing)
                continue;
            const std::string& line = (*list)[l];
            for (int i = 0; i < PileCellCount(line); ++i)
                if (const CardId card = PileCellCard(line, i); card > 0) ++seen[card];
        }
    int expected = CardsInPlay();
    if (GameRules[RuleScoringScheme] == special::MemoryForgetMeNot) {
        const int twins = static_cast<int>(
            std::count_if(seen.begin(), seen.end(), [](const auto& c) { return c.first > 52; }));
        if (twins != 0 && twins != 10)
            return ::testing::AssertionFailure() << twins << " twins on the table";
        expected += twins;
    }
    for (const auto& [card, count] : seen)
        if (count != 1)
            return ::testing::AssertionFailure()
                   << "card " << card << " lies on the table " << count << " times";
    if (static_cast<int>(seen.size()) != expected)
        return ::testing::AssertionFailure()
               << seen.size() << " cards on the table, " << expected << " dealt";
    if (KeepsChosenCards()) {
        const std::string& chosen = PileLists.FoundationPiles[0];
        for (int i = 0; i < PileCellCount(chosen); ++i)
            if (const CardId card = PileCellCard(chosen, i); card > 0 && seen.count(card) == 0)
                return ::testing::AssertionFailure() << "chosen card " << card << " is on no pile";
    }
    return ::testing::AssertionSuccess();
}

inline void ExpectEveryCardOnce(const std::string& when) {
    ASSERT_TRUE(EveryCardOnceWithChoice()) << when;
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
    for (int i = 1; i <= GameRules[RuleTableauCount]; ++i)
        add(PileName(TableauPrefix, i));
    for (int i = 1; i <= GameRules[RuleReserveCount]; ++i)
        add(PileName(ReservePrefix, i));
    return piles;
}

inline std::vector<std::string> RandomPlayTargets() {
    std::vector<std::string> piles;
    for (int i = 1; i <= GameRules[RuleFoundationCount]; ++i)
        piles.push_back(PileName(FoundationPrefix, i));
    for (int i = 1; i <= GameRules[RuleTableauCount]; ++i)
        piles.push_back(PileName(TableauPrefix, i));
    for (int i = 1; i <= GameRules[RuleReserveCount]; ++i)
        piles.push_back(PileName(ReservePrefix, i));
    return piles;
}

// The special games that are played by pressing cards rather than by dragging them:
// the discard games, the pyramid and grid games, the memory games that turn cards up and
// those played by choosing cards.
inline bool PlayedByPresses() {
    const int code = GameRules[RuleScoringScheme];
    return GameRules[RuleSelectionTotal] != 0 || code == 2 || code == 3 || code == 4 ||
           code == 12 || code == 15 || code == 32 || code == 36 || code == 37 || code == 39 ||
           code == 46 || code == 67;
}

// Presses two cards of the tableau or the waste chosen at random (a pair, or one card and
// another), or the stock; a choice that completed nothing is dropped afterwards.
template <typename Random> void PressPairAtRandom(Random& random) {
    std::vector<std::pair<std::string, int>> cards;
    for (int i = 1; i <= GameRules[RuleTableauCount]; ++i) {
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
    for (int i = 1; i <= GameRules[RuleTableauCount]; ++i) {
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
    for (int i = 1; i <= GameRules[RuleTableauCount]; ++i) {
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
    if (GameRules[RuleScoringScheme] != special::MemoryForgetMeNot) return;
    FakeClockService clock{QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0))};
    SetClockService(&clock);
    StartGameClock();
    clock.Advance(11);
    RunTimedSpecialSteps();
    SetClockService(nullptr);
}

// One random step of play: a drag the build rules accept, or a click on the stock (one
// time in three while the stock is shown), a drag into a gap in the games played into
// gaps, presses in the games played by pressing cards. False when there is none to make.
inline bool RandomLegalStep(std::mt19937& random) {
    std::vector<std::pair<std::string, std::string>> legal;
    for (const std::string& from : RandomPlaySources()) {
        const CardId card = PileTopCard(*PileLineByName(from));
        DragHeight = CardHeight;
        for (const std::string& to : RandomPlayTargets())
            if (to != from && CanDropOnPile(card, PileAddress::FromName(to)))
                legal.emplace_back(from, to);
    }
    const bool hasStock = GameRules[RuleStockAreaCount] > 0 && MainGame.GetStockPileX(0) > -10000;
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
        return false;
    }
    return true;
}

// Deals the game and plays up to steps random moves: a drag the build rules accept, or a
// click on the stock (one time in three while the stock is shown), a drag into a gap in
// the games played into gaps, presses in the games played by pressing cards; every card
// stays on the table once; unless the game ended, undoing every move gives the dealt
// table back. changed counts the moves that changed the table.
inline void PlayAtRandomAndUndo(int game, const std::string& deal, std::mt19937& random, int steps,
                                int& changed) {
    changed = 0;
    ASSERT_TRUE(table::SetUpHeadlessGame(game, deal));
    const std::string dealt = TableSnapshotText();
    ExpectEveryCardOnce("after the deal");
    LetTheTimedDealHappen();
    int moves = 0;
    for (int step = 0; step < steps; ++step) {
        const std::string before = TableSnapshotText();
        if (!RandomLegalStep(random)) break;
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

// ---- the checked random player ----
//
// Plays a catalogue game with the commands of the table driver's script ("click",
// "dblclick", "rclick", "drag" within a row and to and from every kind of pile, "stock",
// "key SPACE"), half of them chosen blindly and half among the moves worth trying, and
// checks after every command that every card lies on the table exactly once, that a
// command that changed nothing changed no score, step or counter either, and that undo
// then redo gives back the exact table and score.

namespace kel::testing {

// Every pile line with its face flags, the chosen cards included.
inline std::string RawTableText() {
    std::string text;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            text += SnapshotLine(line) + "|";
    return text;
}

// The table as a move and its undo compare it: the piles with their face flags but not
// the cards chosen (undo lets the choice go); then the score.
inline std::string PlayedPosition() {
    LineList lines;
    SnapshotPiles(lines);
    const std::size_t foundations = PileLists.StockAreaPiles.size();
    if (KeepsChosenCards()) lines[foundations].clear();
    std::string text;
    for (const std::string& line : lines)
        text += line + "|";
    return text + "score " + TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgScore)));
}

// What no refused command may change besides the cards: the score, the undo and redo
// steps with their log, the counters the table does not show, and whether the player has
// moved (which decides whether the game is recorded).
inline std::string HiddenState() {
    std::string text = GetCfg(CfgScore) + "|";
    for (const LineList& list : UndoLists)
        text += std::to_string(list.size()) + " ";
    for (const LineList& list : RedoLists)
        text += std::to_string(list.size()) + " ";
    text += "|" + MoveLog[0] + "|" + MoveLog[1] + "|" + std::to_string(MainGame.DealPass) + " " +
            std::to_string(MainGame.TurnDownCount) + " " + std::to_string(MainGame.SpecialState1) +
            " " + std::to_string(GetStateCounter(RankCallCounter)) + " " +
            std::to_string(MainGame.FillState) + " " + std::to_string(MainGame.PlayerHasMoved);
    return text;
}

inline int StepsOn(const UndoListSet& lists) {
    return static_cast<int>(lists[0].size()) / StockAreaLineCount;
}

// The stock click of the grid games that close up their gaps stores no step of its own:
// the closing up and refill belong to the step of the pair discarded before it.
inline bool FoldsIntoTheStepBefore(const std::string& command) {
    const bool onStock =
        command == "stock" || command == "key SPACE" || command.rfind("click Mazzo", 0) == 0 ||
        command.rfind("dblclick Mazzo", 0) == 0 || command.rfind("drag Mazzo", 0) == 0;
    return onStock && (GameRules[RuleScoringScheme] == special::GridNeighbourPairs ||
                       GameRules[RuleScoringScheme] == special::FourPilesLeft);
}

class CheckedRandomPlayer {
public:
    explicit CheckedRandomPlayer(unsigned seed) : random_(seed) {}

    int moves = 0;    // commands that stored an undo step
    int refused = 0;  // commands that changed nothing
    int commands = 0; // commands carried out
    std::string failure;

    // Deals deal and plays up to count commands on it, blind ones only or half of them
    // among the moves worth trying; false with failure set at the first broken check.
    bool PlayDeal(int game, const std::string& deal, int count, bool blindOnly) {
        if (!table::SetUpHeadlessGame(game, deal)) return Fail("the rules cannot be loaded");
        SetCfg(CfgDoubleClickToFoundations, "Y");
        SetCfg(CfgDoubleClickToTableaus, random_() % 2 == 0 ? "Y" : "N");
        LetTheTimedDealHappen();
        history_.clear();
        sinceMove_ = 0;
        if (!EveryCardOnceWithChoice()) return Fail("after the deal");
        const int start = commands;
        while (commands - start < count && GetStateFlag(GameInProgress) != 0) {
            if (!blindOnly && random_() % 2 == 0) {
                if (!GuidedStep()) return false;
            } else if (!Step(BlindCommand())) {
                return false;
            }
        }
        return true;
    }

private:
    // The failure, with the commands of the deal that led to it: a script for the table
    // driver's play command.
    bool Fail(const std::string& why) {
        failure = why + "\nthe deal's commands:\n";
        for (const std::string& command : history_)
            failure += command + "\n";
        return false;
    }

    std::vector<std::string> Piles() const {
        return table::PileNames(RuleCount(RuleFoundationCount, FoundationLineCount),
                                RuleCount(RuleTableauCount, TableauLineCount),
                                RuleCount(RuleReserveCount, ReserveLineCount));
    }

    int Index(const std::string& pile) {
        const int n = table::HeadlessPileCards(pile);
        if (n == 0) return -1;
        return random_() % 2 == 0 ? n - 1 : static_cast<int>(random_() % n);
    }

    static std::string WithIndex(const std::string& head, int index) {
        return index < 0 ? head : head + " " + std::to_string(index);
    }

    // A command chosen blindly among every kind the script knows, on every pile.
    std::string BlindCommand() {
        const std::vector<std::string> piles = Piles();
        const std::string& pile = piles[random_() % piles.size()];
        switch (random_() % 12) {
        case 0:
        case 1:
            return WithIndex("click " + pile, Index(pile));
        case 2:
        case 3:
            return WithIndex("dblclick " + pile, Index(pile));
        case 4:
            return WithIndex("rclick " + pile, Index(pile));
        case 5:
            return "stock";
        case 6:
            return "key SPACE";
        default: {
            std::vector<std::string> sources;
            for (const std::string& p : piles)
                if (table::HeadlessPileCards(p) > 0) sources.push_back(p);
            if (sources.empty()) return "stock";
            const std::string& from = sources[random_() % sources.size()];
            // Within the pile (a row) one time in four, else to any pile.
            const std::string& to = random_() % 4 == 0 ? from : piles[random_() % piles.size()];
            std::string command = "drag " + from + " " + std::to_string(Index(from)) + " " + to;
            const int n = table::HeadlessPileCards(to);
            if (n > 0 && random_() % 3 == 0) command += " " + std::to_string(random_() % n);
            return command;
        }
        }
    }

    // The moves worth trying: the drags the rules may take, a press on every card and the
    // stock, tried in a random order until one stores an undo step (sixteen at most);
    // after two such steps without a move, a move the table driver's move finder finds,
    // presses that choose cards included.
    bool GuidedStep() {
        if (sinceMove_ > 1) {
            sinceMove_ = 0;
            return FoundStep();
        }
        std::vector<std::string> tries = CandidateCommands();
        for (const std::string& pile : Piles())
            for (int i = 0; i < table::HeadlessPileCards(pile); ++i)
                tries.push_back("click " + pile + " " + std::to_string(i));
        std::shuffle(tries.begin(), tries.end(), random_);
        if (tries.size() > 16) tries.resize(16);
        const int before = moves;
        for (const std::string& command : tries) {
            if (!Step(command)) return false;
            if (moves > before || GetStateFlag(GameInProgress) == 0) break;
        }
        if (moves == before) ++sinceMove_;
        return true;
    }

    bool FoundStep() {
        const UndoListSet undo = UndoLists;
        const UndoListSet redo = RedoLists;
        const std::array<std::string, 2> log = MoveLog;
        table::TableMoves finder;
        std::vector<table::Tried> found = finder.TryAll(table::Look(), {});
        UndoLists = undo;
        RedoLists = redo;
        MoveLog = log;
        if (found.empty()) return true;
        const table::Tried& move = found[random_() % found.size()];
        for (const table::PressAction& press : move.presses)
            if (!Step(press.Text()) || GetStateFlag(GameInProgress) == 0) break;
        return failure.empty();
    }

    // Carries out one command and checks what it did.
    bool Step(const std::string& command) {
        ++commands;
        last_ = command;
        history_.push_back(command);
        const std::string rawBefore = RawTableText();
        const std::string hiddenBefore = HiddenState();
        const std::string positionBefore = PlayedPosition();
        const int stepsBefore = StepsOn(UndoLists);
        // A move found before a fold of the table may name a card no longer there: the
        // driver refuses such a line before it reaches the table.
        std::string complaint;
        if (!table::CarryScriptLine(command, complaint)) {
            if (RawTableText() != rawBefore || HiddenState() != hiddenBefore)
                return Fail(command + ": " + complaint + ", yet the table changed");
            return true;
        }
        if (::testing::AssertionResult once = EveryCardOnceWithChoice(); !once)
            return Fail(command + ": " + once.message());
        const int steps = StepsOn(UndoLists);
        if (steps == stepsBefore && RawTableText() == rawBefore) {
            ++refused;
            if (HiddenState() != hiddenBefore)
                return Fail(command + ": refused, yet it changed the score, a step or a counter (" +
                            hiddenBefore + " -> " + HiddenState() + ")");
            return true;
        }
        const std::string position = PlayedPosition();
        if (steps == stepsBefore) {
            // No step: a choice of cards, which leaves the position as it was, or the
            // close-up that belongs to the step before.
            if (position != positionBefore && !FoldsIntoTheStepBefore(command))
                return Fail(command + ": a change without an undo step");
            return true;
        }
        if (steps < stepsBefore)
            return Fail(command + ": " + std::to_string(stepsBefore - steps) + " undo steps lost");
        ++moves;
        sinceMove_ = 0;
        return UndoAndRedo(positionBefore, position, steps - stepsBefore);
    }

    // Undo gives back the position before the command (a double click on the stock
    // deals twice: each press is a step), redo the one after it.
    bool UndoAndRedo(const std::string& before, const std::string& after, int count) {
        const bool ended = GetStateFlag(GameInProgress) == 0;
        // An ended game refuses undo, as the program does; it is opened for the check.
        if (ended) SetStateFlag(GameInProgress, 1);
        const int steps = StepsOn(UndoLists);
        for (int i = 0; i < count; ++i)
            UndoRedo(UndoSide);
        bool ok = true;
        if (StepsOn(UndoLists) != steps - count) {
            ok = Fail(last_ + ": undo refused");
        } else if (PlayedPosition() != before) {
            ok = Fail(last_ + ": undo gave\n" + PlayedPosition() + "\ninstead of\n" + before);
        } else if (::testing::AssertionResult once = EveryCardOnceWithChoice(); !once) {
            ok = Fail(last_ + ": after undo " + once.message());
        } else {
            for (int i = 0; i < count; ++i)
                UndoRedo(RedoSide);
            if (StepsOn(UndoLists) != steps)
                ok = Fail(last_ + ": redo refused");
            else if (PlayedPosition() != after)
                ok = Fail(last_ + ": redo gave\n" + PlayedPosition() + "\ninstead of\n" + after);
            else if (::testing::AssertionResult once = EveryCardOnceWithChoice(); !once)
                ok = Fail(last_ + ": after redo " + once.message());
        }
        if (ended) SetStateFlag(GameInProgress, 0);
        return ok;
    }

    std::mt19937 random_;
    std::vector<std::string> history_;
    int sinceMove_ = 0;
    std::string last_;
};

} // namespace kel::testing
