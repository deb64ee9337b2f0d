// The lookahead player of the win figures: it solves a deal of an open game, chooses
// without looking at the cards it has not seen, deals those cards anew without regard to
// where they lie, and plays a deal and a sample of deals the same every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/cards.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/kept_position.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "rules/legal_moves.h"
#include "rules/named_actions.h"
#include "tests/tools/player_test_support.h"
#include "tools/kel_table/figures_command.h"
#include "tools/kel_table/headless_table.h"
#include "tools/kel_table/lookahead_player.h"
#include "tools/kel_table/play_command.h"

namespace kel::testing {
namespace {

constexpr int Spiderette = 69;
constexpr int BeleagueredCastle = 12;
// A deal of the figures' sample that the player wins: every card lies face up,
// and the way out takes clearing rows to fill and fill again.
constexpr const char* OpenDeal = "0055433166306";

class LookaheadPlayerTest : public CatalogueTest {};

// Where every card lies face up the player is a solver within its budget: it wins, and
// the deal plays the same each time, to the last move.
TEST_F(LookaheadPlayerTest, SolvesAnOpenDealTheSameEveryTime) {
    std::vector<std::string> traces;
    for (int time = 0; time < 2; ++time) {
        table::LookaheadTable table;
        std::ostringstream trace;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(BeleagueredCastle, OpenDeal, &trace, r));
        EXPECT_TRUE(r.won) << trace.str();
        EXPECT_EQ(r.why, "won");
        EXPECT_TRUE(IsGameWon());
        traces.push_back(trace.str());
    }
    EXPECT_EQ(traces[0], traces[1]);
}

// The positions a search has still to look past come out best first or drawn from them
// all, mixed as a solver mixes them: each comes out once, and the first in the order is
// always the best of those still left, whatever the draws took before.
TEST(OpenPositionsTest, GivesEachPositionOnceWhicheverWayTakesIt) {
    const std::vector<int> worth = {5, 9, 1, 7, 3, 8, 2, 6, 0, 4, 10, 11};
    const auto later = [&worth](int a, int b) {
        return worth[static_cast<std::size_t>(a)] < worth[static_cast<std::size_t>(b)];
    };
    table::OpenPositions<decltype(later)> open(later);
    std::vector<int> left;
    for (int p = 0; p < 10; ++p) {
        open.Add(p);
        left.push_back(p);
    }
    std::vector<int> out;
    // First, drawn, drawn, first, ...; two more positions join halfway.
    const std::vector<std::size_t> draws = {3, 17, 0, 5, 1000003, 2};
    for (std::size_t step = 0; !open.Empty(); ++step) {
        if (step == 4) {
            open.Add(10);
            open.Add(11);
            left.push_back(10);
            left.push_back(11);
        }
        int p = 0;
        if (step % 3 == 0) {
            p = open.First();
            const int best = *std::max_element(left.begin(), left.end(), later);
            EXPECT_EQ(p, best) << "step " << step;
        } else {
            p = open.Drawn(draws[step % draws.size()]);
        }
        const auto at = std::find(left.begin(), left.end(), p);
        ASSERT_NE(at, left.end()) << "position " << p << " came out twice";
        left.erase(at);
        out.push_back(p);
    }
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(out.size(), 12U);
}

// A rule may read the undo history (a grid cell next to the one filled last): the moves
// tried in a search leave it as it was, the undo and the redo side alike, and every move
// made adds its step to it, so that what a rule reads is the deal's own history.
TEST_F(LookaheadPlayerTest, KeepsTheUndoHistoryWhileItSearchesAndAddsTheMovesItMakes) {
    {
        table::LookaheadTable table;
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
    table::LookaheadTable table;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(BeleagueredCastle, OpenDeal, nullptr, r));
    ASSERT_TRUE(r.won);
    EXPECT_EQ(UndoStepCount(), r.moves);
}

// The face-down cards change places among the columns: the player, which has not seen
// them, makes its first choice the same way whatever lies under the backs (it is honest
// only if what a move would turn up, and where each unseen card lies, play no part in
// choosing it).
TEST(LookaheadPlayerHonesty, ChoosesAlikeWhateverLiesFaceDown) {
    ProgramFolderPath = std::string(KEL_PROGRAM_DIR "/");
    ASSERT_TRUE(MainGame.LoadGameList());
    const struct {
        int game;
        const char* deal;
    } cases[] = {{Spiderette, "0000000000011"},
                 {0, "0000000000001"},
                 {0, "0000000000002"},
                 {0, "0000000000004"}};
    for (const auto& c : cases) {
        std::vector<std::string> firsts;
        for (int shift = 0; shift < 3; ++shift) {
            table::LookaheadTable table;
            ASSERT_TRUE(table::SetUpHeadlessGame(c.game, c.deal));
            // Every face-down card of the tableau, in column order, moved shift places on.
            ASSERT_GT(ShiftFaceDownCards(7, static_cast<std::size_t>(shift) * 7), 15U);
            std::ostringstream trace;
            table::PlayLookaheadGame(11, &trace);
            firsts.push_back(FirstLine(trace.str()));
        }
        ASSERT_NE(firsts[0].find("  1 ["), std::string::npos) << firsts[0];
        EXPECT_EQ(firsts[0], firsts[1]) << c.game << " " << c.deal;
        EXPECT_EQ(firsts[0], firsts[2]) << c.game << " " << c.deal;
    }
}

constexpr int Klondike = 0;

// The cards of every pile line, in order.
std::string AllPiles() {
    std::string all;
    for (const LineList* list : {&PileLists.StockAreaPiles, &PileLists.FoundationPiles,
                                 &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            all += line + "|";
    return all;
}

// The cards the player has not seen are dealt anew among their places: the deal drawn is
// the same whichever of them lay where, a card it remembers stays where it lies, and the
// face-up cards stay put.
TEST_F(LookaheadPlayerTest, DealsTheUnseenCardsWithoutRegardToWhereTheyLay) {
    table::LookaheadTable table;
    ASSERT_TRUE(table::SetUpHeadlessGame(Klondike, "0000000000005"));
    std::unordered_set<int> known;
    for (const int card : table::Look().visible)
        known.insert(card);
    // One face-down card the player remembers: the bottom card of the last column.
    std::string& last = PileLists.TableauPiles[6];
    const CardId remembered = PileCellCard(last, 0);
    ASSERT_TRUE(IsCardFaceDown(remembered));
    known.insert(remembered);
    const std::vector<table::UnseenPlace> places = table::UnseenPlaces(known);
    // The stock's 24 and the tableau's 21 face-down cards but the one remembered.
    ASSERT_EQ(places.size(), 24U + 20U);
    const std::string dealt = AllPiles();
    std::vector<CardId> tops;
    for (int pile = 0; pile < 7; ++pile)
        tops.push_back(PileTopCard(PileLists.TableauPiles[static_cast<std::size_t>(pile)]));

    table::DealUnseen(known, 77);
    const std::string drawn = AllPiles();
    EXPECT_NE(drawn, dealt);
    EXPECT_EQ(PileCellCard(PileLists.TableauPiles[6], 0), remembered);
    for (int pile = 0; pile < 7; ++pile)
        EXPECT_EQ(PileTopCard(PileLists.TableauPiles[static_cast<std::size_t>(pile)]),
                  tops[static_cast<std::size_t>(pile)])
            << pile;
    std::string sortedDealt = dealt;
    std::string sortedDrawn = drawn;
    std::sort(sortedDealt.begin(), sortedDealt.end());
    std::sort(sortedDrawn.begin(), sortedDrawn.end());
    EXPECT_EQ(sortedDealt, sortedDrawn);

    // The same table with two unseen cards changed round draws the same deal.
    ASSERT_TRUE(table::SetUpHeadlessGame(Klondike, "0000000000005"));
    std::string& stock = PileLists.StockAreaPiles[0];
    std::string& first = PileLists.TableauPiles[1];
    const std::string a = stock.substr(0, 3);
    stock.replace(0, 3, first.substr(0, 3));
    first.replace(0, 3, a);
    ASSERT_NE(AllPiles(), dealt);
    table::DealUnseen(known, 77);
    EXPECT_EQ(AllPiles(), drawn);
    // Another seed, another deal.
    ASSERT_TRUE(table::SetUpHeadlessGame(Klondike, "0000000000005"));
    table::DealUnseen(known, 78);
    EXPECT_NE(AllPiles(), drawn);
}

// Only a table with every card face up and nothing in the stock is one the solver checks;
// the cards under the top of a squared pile face up (Poker Trail's) are as unseen as those
// face down.
TEST_F(LookaheadPlayerTest, TellsATableDealtWhollyFaceUp) {
    table::LookaheadTable table;
    const struct {
        int game;
        bool open;
        std::size_t unseen; // with only the cards that show known
    } cases[] = {{BeleagueredCastle, true, 0},
                 {1, true, 0},
                 {Klondike, false, 45},
                 {Spiderette, false, 45},
                 {363, false, 51}};
    for (const auto& c : cases) {
        ASSERT_TRUE(table::SetUpHeadlessGame(c.game, "0000000000005"));
        EXPECT_EQ(table::DealtOpen(), c.open) << c.game;
        std::unordered_set<int> known;
        for (const int card : table::Look().visible)
            known.insert(card);
        EXPECT_EQ(table::UnseenPlaces(known).size(), c.unseen) << c.game;
    }
}

// The figures of a sample come out the same every time they are played: the player draws
// every choice and every deal of the unseen cards from the deal and move numbers.
TEST_F(LookaheadPlayerTest, PlaysTheSameFiguresTwice) {
    std::vector<std::string> runs;
    for (int time = 0; time < 2; ++time) {
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(table::RunFigures({"Klondike", "Golf", "--deals", "3"}, out, err), 0)
            << err.str();
        // The processor time spent differs from run to run; the rest may not.
        std::string text;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            text += line.substr(0, line.find(" cpu ")) + "\n";
        runs.push_back(text);
    }
    EXPECT_NE(runs[0].find("000 won "), std::string::npos) << runs[0];
    EXPECT_NE(runs[0].find("501 won "), std::string::npos) << runs[0];
    EXPECT_EQ(runs[0], runs[1]);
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
TEST_F(LookaheadPlayerTest, CellsAlikeAreToldApartByWhatTheyHold) {
    table::LookaheadTable table;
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

// FreeCell's tableau piles and foundations are alike too: with no stock to deal to the
// piles in their order and no foundation that reads another's place, two tables that
// differ only in which pile holds what are one position to the players, so a search looks
// past a card laid on either of two empty piles once. Their text still tells the tables
// apart. Klondike's tableau piles are told apart by where they lie (a game with a stock
// may deal to its piles, or gather them, in their order), its foundations are not; those
// of Nationale, Aces built up and Kings built down, are. Tower of Hanoy's piles are alike,
// since its own code reads them as a set (a run of nine in any pile wins); those of
// Ninety-One are not, since its tops are added up from the first pile to the first empty.
// Where the piles follow rules of two kinds, those of a kind are alike among themselves:
// Flower Garden's six garden piles, and its sixteen piles of the bouquet, but no garden
// pile is alike a pile of the bouquet.
constexpr int Nationale = 119;
constexpr int FlowerGarden = 230;
constexpr int TowerOfHanoy = 237;
constexpr int NinetyOne = 552;

TEST_F(LookaheadPlayerTest, PilesAlikeAreToldApartByWhatTheyHold) {
    struct Case {
        int game;
        LineList PileListSet::*piles;
        std::size_t other; // the pile swapped with the first
        bool alike;
    };
    for (const Case c : {Case{FreeCell, &PileListSet::TableauPiles, 3, true},
                         Case{FreeCell, &PileListSet::FoundationPiles, 2, true},
                         Case{Klondike, &PileListSet::TableauPiles, 3, false},
                         Case{Klondike, &PileListSet::FoundationPiles, 2, true},
                         Case{Nationale, &PileListSet::FoundationPiles, 5, false},
                         Case{TowerOfHanoy, &PileListSet::TableauPiles, 2, true},
                         Case{FlowerGarden, &PileListSet::TableauPiles, 5, true},
                         Case{FlowerGarden, &PileListSet::TableauPiles, 6, false},
                         Case{NinetyOne, &PileListSet::TableauPiles, 3, false}}) {
        SCOPED_TRACE(c.game);
        table::LookaheadTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(c.game, "0000000000007"));
        LineList& piles = PileLists.*c.piles;
        // A card of the tableau laid on the first pile, so that the two piles differ.
        std::string& from = PileLists.TableauPiles[1];
        ASSERT_GE(from.size(), 3U);
        piles[0] += from.substr(from.size() - 3);
        from.resize(from.size() - 3);
        table::PlayerMoves moves;
        const table::View before = table::Look();
        std::swap(piles[0], piles[c.other]);
        const table::View swapped = table::Look();
        EXPECT_NE(before.text, swapped.text);
        EXPECT_EQ(moves.Key(before) == moves.Key(swapped), c.alike);
    }

    table::LookaheadTable table;
    ASSERT_TRUE(table::SetUpHeadlessGame(FreeCell, "0000000000007"));
    // The cards of the last two piles laid on the first: two empty piles.
    for (const std::size_t pile : {std::size_t{6}, std::size_t{7}}) {
        PileLists.TableauPiles[0] += PileLists.TableauPiles[pile];
        PileLists.TableauPiles[pile].clear();
    }
    table::PlayerMoves moves;
    const std::vector<table::Candidate> found = moves.Find(table::Look(), {});
    // Per card, the positions its moves to the two empty piles lead to.
    std::map<int, std::vector<std::size_t>> toEmpty;
    for (const table::Candidate& t : found)
        if (t.move.to.kind == AddressKind::Tableau &&
            (t.move.to.index == 6 || t.move.to.index == 7))
            toEmpty[t.move.card].push_back(t.key);
    EXPECT_FALSE(toEmpty.empty());
    for (const auto& [card, keys] : toEmpty) {
        ASSERT_EQ(keys.size(), 2U) << card;
        EXPECT_EQ(keys[0], keys[1]) << card;
    }
}

// How deep the cards lie that the foundations would take: with FreeCell's foundations
// empty, each takes an Ace, so each counts the cards on the Ace that lies highest.
TEST_F(LookaheadPlayerTest, CountsTheCardsOnThoseTheFoundationsTake) {
    table::LookaheadTable table;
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

// An empty tableau pile counts where a card may go on it: in Beleaguered Castle (any card)
// and Klondike (a King), not in Baker's Dozen, whose empty piles take none. The cards of
// the first pile laid on the second: every card stays in play.
TEST_F(LookaheadPlayerTest, CountsAnEmptyPileOnlyWhereACardMayGoOnIt) {
    constexpr int BakersDozen = 6;
    struct Case {
        int game;
        int counted;
    };
    for (const Case& c : {Case{BeleagueredCastle, 1}, Case{Klondike, 1}, Case{BakersDozen, 0}}) {
        SCOPED_TRACE(c.game);
        table::LookaheadTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(c.game, "0000000000007"));
        const table::View before = table::Look();
        ASSERT_FALSE(PileLists.TableauPiles[0].empty());
        PileLists.TableauPiles[1] += PileLists.TableauPiles[0];
        PileLists.TableauPiles[0].clear();
        const table::View after = table::Look();
        EXPECT_EQ(after.inPlay, before.inPlay);
        EXPECT_EQ(after.emptyPiles - before.emptyPiles, c.counted);
    }
}

// The waste's cards under its top come out only after those above them where the stock is
// never turned again: each counts as buried, the top card never. Corner Suite's stock has
// one pass; Lanes' has two and Klondike's is turned again without end, so their wastes
// bury nothing. The stock turned onto the waste card by card.
TEST_F(LookaheadPlayerTest, CountsTheCardsUnderTheWastesTopWhereTheStockHasOnePass) {
    constexpr int CornerSuite = 265;
    constexpr int Lanes = 36;
    struct Case {
        int game;
        std::size_t cards; // moved from the stock onto the waste
        int buried;
    };
    const Case cases[] = {{CornerSuite, 0, 0},
                          {CornerSuite, 1, 0},
                          {CornerSuite, 3, 2},
                          {Lanes, 3, 0},
                          {Klondike, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "game " << c.game << ", " << c.cards << " cards");
        table::LookaheadTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(c.game, "0000000000007"));
        ASSERT_TRUE(PileLists.StockAreaPiles[1].empty());
        const std::string stock = PileLists.StockAreaPiles[0];
        ASSERT_GE(stock.size(), 9U);
        PileLists.StockAreaPiles[0] = stock.substr(0, stock.size() - 3 * c.cards);
        PileLists.StockAreaPiles[1] = stock.substr(stock.size() - 3 * c.cards);
        EXPECT_EQ(table::Look().wasteBuried, c.buried);
    }
}

// In Corner Suite the stock has one pass and the nine piles start empty: a player who
// turns card after card onto the waste buries them there for good. With the first card
// turned, the player plays it to a pile rather than turn the next onto it.
TEST_F(LookaheadPlayerTest, PlaysTheWastesCardRatherThanBuryItInASinglePass) {
    constexpr int CornerSuite = 265;
    table::LookaheadTable table;
    std::ostringstream trace;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(CornerSuite, "0007920034024", &trace, r));
    const std::string played = trace.str();
    const std::size_t first = played.find("  1 [stock]");
    ASSERT_NE(first, std::string::npos) << played;
    const std::size_t second = played.find("  2 [", first);
    ASSERT_NE(second, std::string::npos) << played;
    EXPECT_EQ(played.compare(second, 19, "  2 [drag Mazzo_Vis"), 0) << played.substr(0, 400);
}

// Where only a run of one suit moves as a unit, a card on the next rank of its own suit
// travels with the one below it, and whole suits so built are what the game takes out of
// play: there the player weighs such a card ten times as much as elsewhere. Simple Simon
// deal 2 is won so; weighed as in other games, the player builds down regardless of suit
// until no run can move, and loses it.
TEST_F(LookaheadPlayerTest, WeighsCardsInSuitFarMoreWhereOnlyRunsOfOneSuitMove) {
    constexpr int SimpleSimon = 17;
    table::View inSuit;
    inSuit.ordered = 1;
    inSuit.suited = 1;
    table::View unsuited = inSuit;
    unsuited.suited = 0;
    for (const auto& [game, weight] : {std::pair{SimpleSimon, table::FigureWeights.suitRun},
                                       std::pair{BeleagueredCastle, table::FigureWeights.suit}}) {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, "0000000000001"));
        EXPECT_EQ(table::SearchValue(inSuit) - table::SearchValue(unsuited), weight) << game;
    }
    table::LookaheadTable table;
    std::ostringstream trace;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(SimpleSimon, "0000000000002", &trace, r));
    EXPECT_TRUE(r.won) << trace.str();
}

// A game won on the table itself, laying out neither foundations nor a stock or played
// into gaps, moves forward a card put in order at a time, worth no more than what a move
// further costs the search elsewhere: there the search looks by worth alone. Tower of
// Hanoy deal 1 is won so; with that cost the search looks past every short line first and
// the deal is lost. Beehive lays out no foundations but deals from a stock, and Short Gaps
// lays out foundations that take nothing but is played into gaps.
TEST_F(LookaheadPlayerTest, LooksByWorthAloneWhereTheGameIsWonOnTheTable) {
    constexpr int Beehive = 602;
    constexpr int ShortGaps = 378;
    constexpr int Montana = 512;
    const std::pair<int, long long> cases[] = {
        {TowerOfHanoy, 0},
        {Montana, 0},
        {ShortGaps, 0},
        {NinetyOne, 0},
        {FreeCell, table::SearchDepthValue},
        {Beehive, table::SearchDepthValue},
    };
    for (const auto& [game, cost] : cases) {
        ASSERT_TRUE(table::SetUpHeadlessGame(game, "0000000000001"));
        EXPECT_EQ(table::SearchDepthCost(), cost) << game;
    }
    table::LookaheadTable table;
    std::ostringstream trace;
    table::PlayerDealResult r;
    ASSERT_TRUE(table.Play(TowerOfHanoy, "0000000000001", &trace, r));
    EXPECT_TRUE(r.won) << trace.str();
}

constexpr int PokerTrail = 363;

// Where the best move gains nothing of note, the player shows a card, but not at a loss.
// In Parliament a card may go to and fro among the piles for ever, each place worth about
// the same as the last, while the stock waits with cards to show: the player turns the
// stock, and its deals end well short of the move limit, however much of the budget is
// left. In Poker Trail the grid's cards may be moved again at no cost, and a good player
// readies the grid before the next card goes on: the moves that rearrange it gain nothing
// of note until a hand is made, yet placing the next card too soon loses the game on the
// deals the player draws. There it waits, and these deals are won.
TEST_F(LookaheadPlayerTest, ShowsACardWhereNothingElseGainsButNotAtALoss) {
    constexpr int Parliament = 281;
    struct Case {
        int game;
        const char* deal;
        bool mustWin;
    };
    const Case cases[] = {
        {Parliament, "0000000000001", false}, {Parliament, "0000000000002", false},
        {Parliament, "0000000000003", false}, {PokerTrail, "0000000000002", true},
        {PokerTrail, "0000000000003", true},  {PokerTrail, "0000000000004", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + " " + c.deal);
        table::LookaheadTable table;
        table::PlayerDealResult r;
        ASSERT_TRUE(table.Play(c.game, c.deal, nullptr, r));
        if (c.mustWin)
            EXPECT_TRUE(r.won) << r.why << " after " << r.moves << " moves";
        else
            EXPECT_LT(r.moves, table::PlayerMoveLimit * 2 / 3) << r.why;
    }
}

// The cards that lie above one the foundations take before them: FreeCell's foundations
// take each suit up from its Ace, so a five of a suit above the two of that suit must
// leave first, and a card above one of another suit or above a higher card of its own
// blocks nothing. Counted only when the look is asked to count built cards.
TEST_F(LookaheadPlayerTest, CountsTheCardsAboveOneTheFoundationsTakeFirst) {
    ASSERT_TRUE(table::SetUpHeadlessGame(FreeCell, "0000000000007"));
    // Card ids of the first deck: suit * 13 + rank.
    const auto card = [](int suit, int rank) { return IntToStrZero(suit * 13 + rank, 3); };
    struct Case {
        std::string pile; // from the bottom
        int blocking;
    };
    const Case cases[] = {
        {card(0, 2) + card(0, 5), 1},
        {card(0, 5) + card(0, 2), 0},
        {card(0, 2) + card(1, 5), 0},
        {card(0, 3) + card(0, 9) + card(0, 1) + card(0, 4), 2}, // the nine and the four
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        for (std::string& line : PileLists.TableauPiles)
            line.clear();
        PileLists.TableauPiles[0] = c.pile;
        EXPECT_EQ(table::Look(true).blocking, c.blocking);
        EXPECT_EQ(table::Look(false).blocking, 0);
    }
}

// A tableau pile's top card can move where another pile's top card takes it by that
// pile's rule: Beleaguered Castle builds down regardless of suit. Each top counts once,
// however many piles would take it, and only when the look counts built cards.
TEST_F(LookaheadPlayerTest, CountsThePilesWhoseTopCardAnotherPilesTopTakes) {
    ASSERT_TRUE(table::SetUpHeadlessGame(BeleagueredCastle, "0000000000007"));
    const auto card = [](int suit, int rank) { return IntToStrZero(suit * 13 + rank, 3); };
    struct Case {
        std::vector<std::string> piles; // from the bottom
        int movable;
    };
    const Case cases[] = {
        {{card(0, 13) + card(0, 5), card(1, 6)}, 1}, // the five onto the six
        {{card(0, 5), card(1, 7)}, 0},               // nothing fits
        {{card(0, 5), card(1, 6), card(2, 6)}, 1},   // the five counted once
        {{card(0, 5), card(1, 6), card(2, 4)}, 2},   // the five and the four
        {{card(1, 6) + card(0, 5), card(2, 6)}, 1},  // a built five may move on too
        {{card(0, 5), "", card(2, 4)}, 1},           // an empty pile is no top card
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.piles));
        for (std::string& line : PileLists.TableauPiles)
            line.clear();
        for (std::size_t i = 0; i < c.piles.size(); ++i)
            PileLists.TableauPiles[i] = c.piles[i];
        EXPECT_EQ(table::Look(true).movable, c.movable);
        EXPECT_EQ(table::Look(false).movable, 0);
    }
}

constexpr int FortyThieves = 3;

// Two decks give two foundations a suit: a five above the second deck's two waits for the
// foundation that lacks its two, not for one that has its three and takes the four next.
TEST_F(LookaheadPlayerTest, CountsACardAboveAnotherOnlyWhereEveryFoundationTakesThatFirst) {
    ASSERT_TRUE(table::SetUpHeadlessGame(FortyThieves, "0000000000007"));
    const auto card = [](int deck, int suit, int rank) {
        return IntToStrZero(deck * 52 + suit * 13 + rank, 3);
    };
    struct Case {
        std::string foundation; // the first foundation's cards; the others are empty
        int blocking;
    };
    const Case cases[] = {
        {"", 1},
        {card(0, 0, 1) + card(0, 0, 2) + card(0, 0, 3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foundation);
        for (std::string& line : PileLists.TableauPiles)
            line.clear();
        for (std::string& line : PileLists.FoundationPiles)
            line.clear();
        PileLists.FoundationPiles[0] = c.foundation;
        PileLists.TableauPiles[0] = card(1, 0, 2) + card(1, 0, 5);
        EXPECT_EQ(table::Look(true).blocking, c.blocking);
    }
}

// A card goes out of play at no loss only where nothing is left to weigh: it is the top
// card of its pile, its foundation is started and takes that face and no other next, no
// other foundation takes it, no twin of it is in play, and no card in play but the one
// its foundation takes after it could be laid on it in the tableau; and no rule fills the
// piles (Four Lanes fills a pile only while the foundation of its number is open); where
// the foundations start by a rule of their own, every one is started. The first pile's
// card is moved to the first foundation.
TEST_F(LookaheadPlayerTest, TakesACardOutAtNoLossOnlyWhereNothingIsLeftToWeigh) {
    constexpr int NineSquareClimb = 802;
    constexpr int Chessboard = 57;
    constexpr int FourLanes = 800;
    constexpr int Penguin = 246;
    const auto card = [](int deck, int suit, int rank) {
        return IntToStrZero(deck * 52 + suit * 13 + rank, 3);
    };
    struct Case {
        const char* what;
        int game;
        std::vector<std::string> foundations;
        std::vector<std::string> tableau; // the first pile's top card is moved
        int index;                        // the moved card's place in the first pile
        bool safe;
    };
    const Case cases[] = {
        {"every Ace out, nothing lies on a Two",
         BeleagueredCastle,
         {card(0, 0, 1), card(0, 1, 1), card(0, 2, 1), card(0, 3, 1)},
         {card(0, 1, 5) + card(0, 0, 2), card(0, 2, 9)},
         1,
         true},
        {"a Two of another suit may lie on the Three",
         BeleagueredCastle,
         {card(0, 0, 1) + card(0, 0, 2), card(0, 1, 1), card(0, 2, 1), card(0, 3, 1)},
         {card(0, 0, 3), card(0, 1, 2)},
         0,
         false},
        {"every Two out",
         BeleagueredCastle,
         {card(0, 0, 1) + card(0, 0, 2), card(0, 1, 1) + card(0, 1, 2),
          card(0, 2, 1) + card(0, 2, 2), card(0, 3, 1) + card(0, 3, 2)},
         {card(0, 0, 3), card(0, 1, 5)},
         0,
         true},
        {"a card under the top",
         BeleagueredCastle,
         {card(0, 0, 1), card(0, 1, 1), card(0, 2, 1), card(0, 3, 1)},
         {card(0, 0, 2) + card(0, 1, 5)},
         0,
         false},
        {"a black Ace may lie on the red Two",
         FreeCell,
         {card(0, 0, 1), "", "", ""},
         {card(0, 0, 2), card(0, 2, 1)},
         0,
         false},
        {"a red Ace may not",
         FreeCell,
         {card(0, 0, 1), "", "", ""},
         {card(0, 0, 2), card(0, 1, 1)},
         0,
         true},
        {"an Ace to an empty foundation sets every base",
         Chessboard,
         {"", "", "", ""},
         {card(0, 0, 1), card(0, 1, 7)},
         0,
         false},
        {"the next of the suit may lie on it, and may go out as well",
         Chessboard,
         {card(0, 0, 4), card(0, 1, 4), card(0, 2, 4), card(0, 3, 4)},
         {card(0, 0, 5), card(0, 0, 6), card(0, 1, 9)},
         0,
         true},
        {"the foundation takes one up or one down, of any suit",
         NineSquareClimb,
         {card(0, 0, 5)},
         {card(0, 1, 6), card(0, 2, 9)},
         0,
         false},
        {"the second deck's foundation of the suit takes it as well",
         FortyThieves,
         {card(0, 0, 1) + card(0, 0, 2), card(1, 0, 1) + card(1, 0, 2)},
         {card(0, 0, 3), card(1, 2, 9)},
         0,
         false},
        {"a rule fills the piles while the foundation of their number is open",
         FourLanes,
         {card(0, 0, 1) + card(0, 0, 2)},
         {card(0, 0, 3), card(1, 2, 9)},
         0,
         false},
        {"the beak sets the bases: a foundation not yet started",
         Penguin,
         {card(0, 0, 5), "", "", ""},
         {card(0, 0, 6), card(0, 1, 9)},
         0,
         false},
        {"the beak sets the bases: every foundation started",
         Penguin,
         {card(0, 0, 5), card(0, 1, 5), card(0, 2, 5), card(0, 3, 5)},
         {card(0, 0, 6), card(0, 1, 9)},
         0,
         true},
        {"its twin of the second deck in play",
         FortyThieves,
         {card(0, 0, 1) + card(0, 0, 2), ""},
         {card(0, 0, 3), card(1, 0, 3)},
         0,
         false},
        {"no twin in play",
         FortyThieves,
         {card(0, 0, 1) + card(0, 0, 2), card(1, 0, 1) + card(1, 0, 2) + card(1, 0, 3)},
         {card(0, 0, 3), card(1, 2, 9)},
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table::LookaheadTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(c.game, "0000000000007"));
        for (LineList* list : {&PileLists.TableauPiles, &PileLists.FoundationPiles,
                               &PileLists.ReservePiles, &PileLists.StockAreaPiles})
            for (std::string& line : *list)
                line.clear();
        for (std::size_t i = 0; i < c.foundations.size(); ++i)
            PileLists.FoundationPiles[i] = c.foundations[i];
        for (std::size_t i = 0; i < c.tableau.size(); ++i)
            PileLists.TableauPiles[i] = c.tableau[i];
        const CardId moved =
            std::stoi(c.tableau[0].substr(static_cast<std::size_t>(c.index) * 3, 3));
        const Move move =
            Move::Run(PileAddress::Tableau(0), c.index, moved, PileAddress::Foundation(0));
        EXPECT_EQ(table::TakesOutSafely(move), c.safe);
    }
}

// The cards built on each other as their pile's own rule builds them, and the cards that
// lie under the run on top of their pile: FreeCell builds down in alternate colours, so
// the Queen of spades on the King of hearts and the Jack of hearts on her are built, and
// the five of spades beneath is loose; the same cards the other way up build nothing.
TEST_F(LookaheadPlayerTest, CountsTheCardsBuiltAsTheirPilesBuildAndThoseUnderTheTopRun) {
    ASSERT_TRUE(table::SetUpHeadlessGame(FreeCell, "0000000000007"));
    const auto lay = [](std::initializer_list<CardId> cards) {
        for (std::string& line : PileLists.TableauPiles)
            line.clear();
        for (const CardId c : cards)
            PileLists.TableauPiles[0] += IntToStrZero(c, 3);
        PileLists.TableauPiles[1] =
            IntToStrZero(1, 3); // a lone Ace: built on nothing, loose nothing
    };
    constexpr CardId FiveOfSpades = 44, KingOfHearts = 13, QueenOfSpades = 51, JackOfHearts = 11;
    struct Case {
        std::initializer_list<CardId> cards;
        int built;
        int loose;
    };
    const Case cases[] = {
        {{FiveOfSpades, KingOfHearts, QueenOfSpades, JackOfHearts}, 2, 1},
        {{FiveOfSpades, JackOfHearts, QueenOfSpades, KingOfHearts}, 0, 3},
        {{KingOfHearts, QueenOfSpades, JackOfHearts}, 2, 0},
        // A black Jack on the black Queen: next in rank, but not as FreeCell builds.
        {{KingOfHearts, QueenOfSpades, 37 /* jack of clubs */, JackOfHearts}, 1, 3},
    };
    for (const Case& c : cases) {
        lay(c.cards);
        const table::View v = table::Look(true);
        EXPECT_EQ(v.built, c.built) << c.cards.size();
        EXPECT_EQ(v.loose, c.loose) << c.cards.size();
        // Unasked, the build test is not run at all.
        EXPECT_EQ(table::Look().built + table::Look().loose, 0);
    }
    // The answers a look keeps for one rule answer no other: built in suit, the Queen of
    // spades on the King of hearts builds nothing, and the Queen of hearts does.
    const auto freeCellRules = GameRules;
    for (int i = 0; i < TableauLineCount; ++i)
        GameRules[RuleTableauSuitRule + i] = build_rule::InSuit;
    lay({KingOfHearts, QueenOfSpades, JackOfHearts});
    EXPECT_EQ(table::Look(true).built, 0);
    lay({KingOfHearts, 12 /* queen of hearts */, JackOfHearts});
    EXPECT_EQ(table::Look(true).built, 2);
    GameRules = freeCellRules;
}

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
TEST_F(LookaheadPlayerTest, PlaysARuleThatReadsTheUndoHistoryAsTheTableDoes) {
    const char* deal = "0000000000001";
    std::ostringstream trace;
    {
        table::LookaheadTable table;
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

// Every count of two looks alike.
void ExpectSameView(const table::View& a, const table::View& b, const std::string& move) {
    SCOPED_TRACE(move);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.visible, b.visible);
    EXPECT_EQ(a.inPlay, b.inPlay);
    EXPECT_EQ(a.faceUp, b.faceUp);
    EXPECT_EQ(a.faceDown, b.faceDown);
    EXPECT_EQ(a.emptyPiles, b.emptyPiles);
    EXPECT_EQ(a.ordered, b.ordered);
    EXPECT_EQ(a.suited, b.suited);
    EXPECT_EQ(a.buried, b.buried);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.over, b.over);
}

// The player looks at each move where the legal-move query leaves it instead of making it
// once more: what it sees there is what making the move and ending the game where the move
// ends it shows, the last move of a deal among them (a full grid below its target is a
// game ended lost, a foundation filled one won).
// Asked again with positions met, it passes over the moves that lead to one of them and
// sees the others the same.
TEST_F(LookaheadPlayerTest, SeesEachMoveAsMakingItLeavesTheTable) {
    struct Case {
        int game;
        const char* deal;
        int moves; // made one after another, the first the player finds each time
    };
    const Case cases[] = {
        {Klondike, "0000000000005", 30},   {FreeCell, "0000000000007", 30},
        {PokerTrail, "0000000000001", 25}, {BeleagueredCastle, OpenDeal, 30},
        {Spiderette, "0000000000003", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        table::LookaheadTable table;
        ASSERT_TRUE(table::SetUpHeadlessGame(c.game, c.deal));
        table::GameEndRecorder& end = *table::PlayerGameEnd();
        table::PlayerMoves moves;
        table::PositionSet met;
        bool sawEnd = false;
        for (int made = 0; made < c.moves && !end.ended; ++made) {
            const table::View before = table::Look();
            moves.Learn(before);
            const std::vector<table::Candidate> found = moves.Find(before, {});
            if (found.empty()) break;
            // The same moves made one by one, each put back.
            const KeptPosition kept = KeptPosition::Keep();
            for (const table::Candidate& candidate : found) {
                const MoveResult result = ApplyMove(candidate.move);
                if (result.ended || result.won) EndGame();
                const table::View after = table::Look();
                kept.PutBack();
                sawEnd = sawEnd || after.over;
                end.ended = false;
                end.won = false;
                ExpectSameView(candidate.after, after, candidate.move.Text());
            }
            EXPECT_EQ(table::Look().text, before.text);
            // Asked again with positions met (those of the deal so far, and where the
            // first move leads), it passes over moves that lead to one of them (unless
            // they win, or a press shows an unseen card), and sees the others as before;
            // it tells whether it passed one over (the search then knows the position is
            // no dead end).
            met.insert(found.front().key);
            bool passedMet = false;
            const std::vector<table::Candidate> again = moves.Find(before, met, &passedMet);
            EXPECT_EQ(passedMet, again.size() < found.size());
            std::size_t next = 0;
            for (const table::Candidate& candidate : found) {
                const bool metBefore = met.count(candidate.key) != 0 && !candidate.after.won;
                if (next < again.size() && again[next].move.Text() == candidate.move.Text()) {
                    const table::Candidate& kept = again[next++];
                    EXPECT_TRUE(!metBefore || candidate.blind) << candidate.move.Text();
                    EXPECT_EQ(kept.key, candidate.key);
                    ExpectSameView(kept.after, candidate.after, candidate.move.Text());
                } else {
                    EXPECT_TRUE(metBefore) << candidate.move.Text();
                }
            }
            EXPECT_EQ(next, again.size());
            met.erase(found.front().key);
            met.insert(moves.Key(before));
            moves.Make(found.front().move);
        }
        if (c.game == PokerTrail) {
            EXPECT_TRUE(sawEnd) << "no move ended the game";
        }
    }
}

// A full grid that scores below Poker Trail's target is a lost game, as the program ends
// it: the play command reports the end the game recorded, not the table's own win test.
TEST_F(LookaheadPlayerTest, PlayReportsAFullGridBelowItsTargetAsLost) {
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
