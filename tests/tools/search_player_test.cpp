// The search player of the win figures: it solves a deal of an open game the press
// player loses, chooses without looking at the cards it has not seen, and plays a deal
// the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/cards.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "rules/legal_moves.h"
#include "rules/named_actions.h"
#include "tests/tools/player_test_support.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/play_command.h"
#include "tools/kel_table/press_player.h"
#include "tools/kel_table/search_player.h"

namespace kel::testing {
namespace {

constexpr int Spiderette = 69;
constexpr int BeleagueredCastle = 12;
// A deal of the figures' sample that the search player wins: every card lies face up,
// and the way out takes clearing rows to fill and fill again.
constexpr const char* OpenDeal = "0055433166306";

class SearchPlayerTest : public CatalogueTest {};

// Looking ahead wins where choosing one move at a time does not; and the deal plays the
// same each time, to the last move.
TEST_F(SearchPlayerTest, SolvesAnOpenDealThePressPlayerLosesTheSameEveryTime) {
    std::vector<std::string> traces;
    for (int time = 0; time < 2; ++time) {
        table::SearchTable table;
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(BeleagueredCastle, OpenDeal, &trace, r));
        EXPECT_TRUE(r.won) << trace.str();
        EXPECT_EQ(r.why, "won");
        EXPECT_TRUE(IsGameWon());
        traces.push_back(trace.str());
    }
    EXPECT_EQ(traces[0], traces[1]);

    table::PressTable table;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(BeleagueredCastle, OpenDeal, nullptr, r));
    EXPECT_FALSE(r.won);
}

// A rule may read the undo history (a grid cell next to the one filled last): the moves
// tried in a search leave it as it was, the undo and the redo side alike, and every move
// made adds its step to it, so that what a rule reads is the deal's own history.
TEST_F(SearchPlayerTest, KeepsTheUndoHistoryWhileItSearchesAndAddsTheMovesItMakes) {
    {
        table::SearchTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(BeleagueredCastle, OpenDeal));
        // Two moves made and one taken back: steps on both sides.
        for (int made = 0; made < 2; ++made) {
            const std::vector<Move> legal = LegalMoves();
            ASSERT_FALSE(legal.empty());
            ASSERT_TRUE(ApplyMove(legal.front()).moved);
        }
        UndoRedo(UndoSide);
        const UndoListSet undo = UndoLists;
        const UndoListSet redo = RedoLists;
        ASSERT_GT(UndoStepCount(), 0);
        table::PlayerMoves moves;
        EXPECT_FALSE(moves.Find(table::Look(), {}).empty());
        EXPECT_EQ(UndoLists, undo);
        EXPECT_EQ(RedoLists, redo);
    }
    table::SearchTable table;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(BeleagueredCastle, OpenDeal, nullptr, r));
    ASSERT_TRUE(r.won);
    EXPECT_EQ(UndoStepCount(), r.moves);
}

constexpr int SimpleSimon = 17;

// The deep player follows one line on through the moves that change nothing of a
// position's worth: it wins a deal of Simple Simon (every card face up) that the search
// player, spreading over them, loses. The two plays are two cases, so that they run side
// by side.
constexpr const char* SimpleSimonDeal = "0023757071274"; // the third deal of the figures' sample

TEST_F(SearchPlayerTest, DeepPlayerWinsASimpleSimonDeal) {
    table::DeepTable deep;
    table::PlayerDealResult r;
    std::ostringstream trace;
    ASSERT_TRUE(deep.Play(SimpleSimon, SimpleSimonDeal, &trace, r));
    EXPECT_TRUE(r.won) << trace.str();
    EXPECT_TRUE(IsGameWon());
}

TEST_F(SearchPlayerTest, SearchPlayerLosesTheSimpleSimonDealTheDeepPlayerWins) {
    table::SearchTable search;
    table::PlayerDealResult r;
    ASSERT_TRUE(search.Play(SimpleSimon, SimpleSimonDeal, nullptr, r));
    EXPECT_FALSE(r.won);
}

// Spiderette's face-down cards change places among the columns: the player, which has not
// seen them, begins the same way whatever lies under the backs (it is honest only if what
// a move would turn up plays no part in choosing it).
TEST(SearchPlayerHonesty, ChoosesAlikeWhateverLiesFaceDown) {
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    ASSERT_TRUE(MainGame.LoadGameList());
    std::vector<std::string> firsts;
    for (int shift = 0; shift < 3; ++shift) {
        table::SearchTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(Spiderette, "0000000000011"));
        // Every face-down card of the tableau, in column order, moved shift places on.
        ASSERT_GT(ShiftFaceDownCards(7, static_cast<std::size_t>(shift) * 7), 15U);
        std::ostringstream trace;
        table::PlaySearchGame(11, &trace);
        firsts.push_back(FirstLine(trace.str()));
    }
    ASSERT_NE(firsts[0].find("  1 ["), std::string::npos) << firsts[0];
    EXPECT_EQ(firsts[0], firsts[1]);
    EXPECT_EQ(firsts[0], firsts[2]);
}

constexpr int FreeCell = 1;

// The tableau pile's cards, bottom first.
std::vector<CardId> PileCards(const std::string& line) {
    std::vector<CardId> cards;
    for (int i = 0; i < PileCellCount(line); ++i)
        cards.push_back(PileCellCard(line, i));
    return cards;
}

// FreeCell's cells are alike: which cell holds a card is no difference to the players, so
// a card moved from one cell to another is no move worth trying.
TEST_F(SearchPlayerTest, CellsAlikeAreToldApartByWhatTheyHold) {
    table::SearchTable table;
    ASSERT_TRUE(table::SetUpHeadlessGame(FreeCell, "0000000000007"));
    std::string& first = PileLists.TableauPiles[0];
    const CardId card = PileCellCard(first, PileCellCount(first) - 1);
    first.resize(first.size() - 3);
    PileLists.ReservePiles[0] = IntToStrZero(card, 3);
    const table::View inFirst = table::Look();
    std::swap(PileLists.ReservePiles[0], PileLists.ReservePiles[2]);
    const table::View inThird = table::Look();
    EXPECT_EQ(inFirst.text, inThird.text);
    EXPECT_EQ(inFirst.emptyPiles, inThird.emptyPiles);

    table::PlayerMoves moves;
    const std::vector<table::Candidate> found = moves.Find(inThird, {});
    EXPECT_FALSE(found.empty());
    for (const table::Candidate& t : found)
        EXPECT_FALSE(t.move.from.kind == AddressKind::Reserve &&
                     t.move.to.kind == AddressKind::Reserve)
            << t.move.Text();
}

// How deep the cards lie that the foundations would take: with FreeCell's foundations
// empty, each takes an Ace, so each counts the cards on the Ace that lies highest.
TEST_F(SearchPlayerTest, CountsTheCardsOnThoseTheFoundationsTake) {
    table::SearchTable table;
    // The first deal of these with no Ace on top.
    int highest = 0;
    for (int deal = 7; deal < 30 && highest == 0; ++deal) {
        ASSERT_TRUE(table::SetUpHeadlessGame(FreeCell, IntToStrZero(deal, 13)));
        highest = -1;
        for (const std::string& line : PileLists.TableauPiles) {
            const std::vector<CardId> cards = PileCards(line);
            for (std::size_t i = 0; i < cards.size(); ++i)
                if (CardRank(cards[i]) == 1) {
                    const int above = static_cast<int>(cards.size() - 1 - i);
                    if (highest < 0 || above < highest) highest = above;
                }
        }
    }
    ASSERT_GT(highest, 0);
    EXPECT_EQ(table::Look().buried, 4 * highest);

    // An Ace brought to the top of its pile: nothing lies on it.
    for (std::string& line : PileLists.TableauPiles) {
        std::vector<CardId> cards = PileCards(line);
        const auto ace = std::find_if(cards.begin(), cards.end(),
                                      [](CardId c) { return c > 0 && CardRank(c) == 1; });
        if (ace == cards.end()) continue;
        std::rotate(ace, ace + 1, cards.end());
        line.clear();
        for (const CardId c : cards)
            line += IntToStrZero(c, 3);
        break;
    }
    EXPECT_EQ(table::Look().buried, 0);
}

constexpr int PokerTrail = 363;

// The presses of a player's trace ("  12 [drag Mazzo_Vis 40 Fila07]"), one script line each.
std::string TracePresses(const std::string& trace) {
    std::string script;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 3 || line[2] < '0' || line[2] > '9') continue;
        for (std::size_t open = line.find('['); open != std::string::npos;
             open = line.find('[', open + 1))
            script += line.substr(open + 1, line.find(']', open) - open - 1) + "\n";
    }
    return script;
}

// Poker Trail's cells take a card only beside the cell filled last, which the rule reads
// from the newest undo step: the player keeps the undo history as play does, so that
// each move it searched and made is one the table takes when the deal is played again
// from its script.
TEST_F(SearchPlayerTest, PlaysARuleThatReadsTheUndoHistoryAsTheTableDoes) {
    const char* deal = "0000000000001";
    std::ostringstream trace;
    {
        table::SearchTable table;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(PokerTrail, deal, &trace, r));
        EXPECT_TRUE(r.why == "won" || r.why == "ended") << r.why;
    }
    const std::string script = TracePresses(trace.str());
    ASSERT_FALSE(script.empty()) << trace.str();
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(table::RunPlay({std::to_string(PokerTrail), deal}, in, out, err), 0) << err.str();
    EXPECT_EQ(out.str().find("refused:"), std::string::npos) << out.str();
    // The grid is full at the end of the line, as the player left it.
    int cells = 0;
    for (int t = 0; t < 25; ++t)
        cells += PileCellCount(PileLists.TableauPiles[static_cast<std::size_t>(t)]);
    EXPECT_EQ(cells, 25) << out.str();
}

// A full grid that scores below Poker Trail's target is a lost game, as the program ends
// it: the play command reports the end the game recorded, not the table's own win test.
TEST_F(SearchPlayerTest, PlayReportsAFullGridBelowItsTargetAsLost) {
    // Five rows laid in a snake from the top left, the stock's top card each time.
    std::string script;
    int card = 51;
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 5; ++i) {
            const int column = row % 2 == 0 ? i : 4 - i;
            const int cell = row * 5 + column + 1;
            script += "drag Mazzo_Vis " + std::to_string(card--) + " Fila" +
                      (cell < 10 ? "0" : "") + std::to_string(cell) + "\n";
        }
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(table::RunPlay({std::to_string(PokerTrail), "0000000000001"}, in, out, err), 0)
        << err.str();
    EXPECT_EQ(out.str().find("refused:"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("score 26\nwon N\n"), std::string::npos) << out.str();
}

} // namespace
} // namespace kel::testing
