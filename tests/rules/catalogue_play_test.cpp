// Every game of the shipped catalogue played by a random player that makes only the moves
// the table input accepts (drags, clicks on a face-down top card, stock clicks): after
// every move each card of the deck lies on the table exactly once, and undoing all the
// moves and redoing them again passes through exactly the positions the game went through.
#include "catalogue_games.h"
#include "play_support.h"
#include "win_solver.h"

#include "core/game_rules.h"
#include "core/pile_lists.h"
#include "core/special_codes.h"
#include "core/win_detection.h"

#include <map>
#include <random>

namespace kel::testing {
namespace {

constexpr int kDeals = 2;
constexpr int kMoves = 120;

// The games that keep the cards chosen so far in the first foundation line: a record of
// cards that lie on other piles, not a pile of its own.
bool KeepsASelectionLine() {
    const int code = ScoringScheme();
    return GameRules[41] != 0 || code == special::PairsOf14 || code == special::PyramidPairsOf13 ||
           code == special::SequenceSelection || code == special::PyramidCovering;
}

// How often each card lies on the table; every card of the deck must lie there once. The
// selection line is left out, and so is the first reserve line of the memory game that
// turns its cards up in rank order, which records the run turned so far.
std::map<int, int> CardsOnTable() {
    std::map<int, int> seen;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (std::size_t l = 0; l < list->size(); ++l) {
            if (l == 0 && list == &PileLists.FoundationPiles && KeepsASelectionLine()) continue;
            if (l == 0 && list == &PileLists.ReservePiles &&
                ScoringScheme() == special::MemoryAceToKing)
                continue;
            const std::string& line = (*list)[l];
            for (int i = 0; i < PileCellCount(line); ++i)
                if (const CardId card = PileCellCard(line, i); card > 0) ++seen[card];
        }
    return seen;
}

// The table as the play compares it: the piles with their face flags, but not the cards
// chosen so far (choosing is no move), and in the timed guessing game not the faces of
// the tableau, which the clock turns down for good and no undo turns up again.
std::string PlayedTable() {
    LineList lines;
    SnapshotPiles(lines);
    const std::size_t foundations = PileLists.StockAreaPiles.size();
    const std::size_t tableau = foundations + PileLists.FoundationPiles.size();
    if (KeepsASelectionLine()) lines[foundations].clear();
    if (ScoringScheme() == special::TimedGuessing)
        for (std::size_t l = tableau; l < tableau + PileLists.TableauPiles.size(); ++l)
            for (std::size_t c = SnapshotCellWidth - 1; c < lines[l].size(); c += SnapshotCellWidth)
                lines[l][c] = '-';
    std::string text;
    for (const std::string& line : lines)
        text += line + "|";
    return text;
}

// The commands a random player may try: the candidate drags and stock clicks, and a
// click on every face-down top card of the tableau (games that turn cards by hand).
std::vector<std::string> RandomPlayerCommands(std::mt19937& random) {
    std::vector<std::string> commands = CandidateCommands();
    for (int i = 1; i <= RuleCount(375, TableauLineCount); ++i) {
        const std::string pile = PileName(TableauPrefix, i);
        const int n = PileCards(pile);
        if (n > 0 && !FaceUpAt(pile, n - 1)) commands.push_back("click " + pile);
    }
    std::shuffle(commands.begin(), commands.end(), random);
    return commands;
}

// The stock click of the grid games that close up their gaps (Monte Carlo, Aces Square)
// stores no step of its own: the closing up and refill belong to the step of the pair
// discarded before it, and undo takes both back together.
bool FoldsIntoTheStepBefore(const std::string& command) {
    return command == "stock" && (ScoringScheme() == special::GridNeighbourPairs ||
                                  ScoringScheme() == special::FourPilesLeft);
}

class CataloguePlayTest : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(CataloguePlayTest, RandomMovesKeepEveryCardOnceAndUndoAndRedoRetraceThem) {
    const int game = GetParam();
    for (int d = 0; d < kDeals; ++d) {
        const std::string deal = IntToStrZero(7919LL * (game + 1) + 104729LL * d, 13);
        SCOPED_TRACE("game " + std::to_string(game) + " deal " + deal);
        Start(game, deal);
        const int deck = CardsInPlay();
        std::mt19937 random(static_cast<unsigned>(game * 31 + d));

        // The position after each number of undo steps the game went through.
        std::map<int, std::string> positions{{UndoSteps(), PlayedTable()}};
        int moves = 0;
        for (; moves < kMoves && !IsGameWon(); ++moves) {
            bool moved = false;
            for (const std::string& command : RandomPlayerCommands(random)) {
                const std::string before = PlayedTable();
                const int steps = UndoSteps();
                ASSERT_TRUE(PlayCommand(command)) << command;
                // A card of the memory game in rank order turned out of order turns every
                // card down again: the table is as it was, but the miss is a counted move.
                const bool miss =
                    ScoringScheme() == special::MemoryAceToKing && UndoSteps() == steps + 1;
                if (PlayedTable() == before && !miss) {
                    // A move the rules refuse leaves no step behind.
                    ASSERT_EQ(UndoSteps(), steps) << command;
                    continue;
                }
                if (FoldsIntoTheStepBefore(command)) {
                    ASSERT_GT(steps, 0) << command << ": nothing to close up after the deal";
                    ASSERT_EQ(UndoSteps(), steps) << command;
                } else {
                    ASSERT_GT(UndoSteps(), steps) << command << ": a change without an undo step";
                }
                const std::map<int, int> cards = CardsOnTable();
                ASSERT_EQ(static_cast<int>(cards.size()), deck) << command;
                for (const auto& [card, count] : cards)
                    ASSERT_EQ(count, 1) << command << ": card " << card;
                positions[UndoSteps()] = PlayedTable();
                moved = true;
                break;
            }
            if (!moved) break;
        }
        RecordProperty("moves" + std::to_string(d), moves);

        // A game that ended (won, or lost by its own rule) refuses undo, as the program
        // does; the retrace opens it again to walk its steps back.
        if (GetStateFlag(GameInProgress) == 0) SetStateFlag(GameInProgress, 1);
        const int last = UndoSteps();
        const std::string end = PlayedTable();
        while (UndoSteps() > 0) {
            const int stepsBefore = UndoSteps();
            UndoRedo(UndoSide);
            ASSERT_LT(UndoSteps(), stepsBefore) << "undo refused";
            if (const auto at = positions.find(UndoSteps()); at != positions.end()) {
                ASSERT_EQ(PlayedTable(), at->second) << "after undo to step " << UndoSteps();
            }
        }
        ASSERT_EQ(PlayedTable(), positions.at(0));
        while (RedoSteps() > 0) {
            const int redoBefore = RedoSteps();
            UndoRedo(RedoSide);
            ASSERT_LT(RedoSteps(), redoBefore) << "redo refused";
            if (const auto at = positions.find(UndoSteps()); at != positions.end()) {
                ASSERT_EQ(PlayedTable(), at->second) << "after redo to step " << UndoSteps();
            }
        }
        ASSERT_EQ(UndoSteps(), last);
        ASSERT_EQ(PlayedTable(), end);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CataloguePlayTest, ::testing::ValuesIn(CatalogueGameNumbers()),
                         CatalogueGameTestName);

} // namespace
} // namespace kel::testing
