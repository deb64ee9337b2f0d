// The special games played by clicks (and Ninety-One, played by drags), each dealt, played
// and won through the table input: recorded winning lines (fixtures/special-wins/GGG-DEAL.txt, one
// table-driver command a line) are replayed on games opened by the game flow and laid out as on a
// real 1024 x 768 table (the piles of the fans around the Black Hole lie apart there, so every
// press finds its card), and the last press ends the game as won by itself.
//
// The lines were found by the search of click_solver.h with the move makers below; set
// KEL_FIND_SPECIAL_WINS=1 to search again and rewrite them (KEL_FIND_SPECIAL_WINS_GAME
// to search one game only).
#include "tests/rules/click_solver.h"
#include "tests/rules/game_flow_support.h"
#include "tests/rules/win_fixtures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>

#include "core/addition_games.h"
#include "core/rule_params.h"
#include "core/sequence_selection.h"
#include "rules/grid_moves.h"
#include "rules/sum_selection.h"

namespace kel::testing {
namespace {

namespace fs = std::filesystem;
using Move = ClickSolver::Move;

fs::path WinsFolder() {
    return fs::path(__FILE__).parent_path() / "fixtures" / "special-wins";
}

// ---- what the move makers read from the table ----

struct Place {
    std::string command; // the press that chooses the card
    CardId card = 0;
    int pile = -1; // tableau pile, -1 elsewhere
};

int Piles() {
    return RuleCount(RuleTableauCount, TableauLineCount);
}
const std::string& Line(int pile) {
    return PileLists.TableauPiles[static_cast<std::size_t>(pile)];
}
std::string Fila(int pile) {
    return PileName(TableauPrefix, pile + 1);
}
bool StockHolds() {
    return !PileLists.StockAreaPiles[0].empty();
}

// The top card of every tableau pile.
std::vector<Place> Tops() {
    std::vector<Place> tops;
    for (int p = 0; p < Piles(); ++p)
        if (const CardId top = PileTopCard(Line(p)); top > 0)
            tops.push_back({"click " + Fila(p), top, p});
    return tops;
}

// Every choice of k places from the list, in order.
void Choose(const std::vector<Place>& from, std::size_t k, std::size_t start,
            std::vector<Place>& chosen, const std::function<void(const std::vector<Place>&)>& use) {
    if (chosen.size() == k) {
        use(chosen);
        return;
    }
    for (std::size_t i = start; i < from.size(); ++i) {
        chosen.push_back(from[i]);
        Choose(from, k, i + 1, chosen, use);
        chosen.pop_back();
    }
}

Move Presses(const std::vector<Place>& places) {
    Move move;
    for (const Place& p : places)
        move.push_back(p.command);
    return move;
}

// Groups of the tableau tops that the test accepts, each as one move.
std::vector<Move> Groups(std::size_t most, const std::function<bool(const std::vector<Place>&)>& ok,
                         const std::vector<Place>& from) {
    std::vector<Move> moves;
    std::vector<Place> chosen;
    for (std::size_t k = 1; k <= most; ++k)
        Choose(from, k, 0, chosen, [&](const std::vector<Place>& group) {
            if (ok(group)) moves.push_back(Presses(group));
        });
    return moves;
}

int RankSum(const std::vector<Place>& group) {
    int sum = 0;
    for (const Place& p : group)
        sum += CardRank(p.card);
    return sum;
}

bool AllOfRank(const std::vector<Place>& group, int low, int high) {
    return std::all_of(group.begin(), group.end(), [&](const Place& p) {
        return CardRank(p.card) >= low && CardRank(p.card) <= high;
    });
}

bool SameRank(const std::vector<Place>& group) {
    return std::all_of(group.begin(), group.end(),
                       [&](const Place& p) { return CardRank(p.card) == CardRank(group[0].card); });
}

// ---- the move makers of the games ----

std::vector<Move> DiscardGameMoves() {
    std::vector<Move> moves;
    // The tallest piles first: they hide the most cards.
    std::vector<Place> tops = Tops();
    std::stable_sort(tops.begin(), tops.end(), [](const Place& a, const Place& b) {
        return PileCellCount(Line(a.pile)) > PileCellCount(Line(b.pile));
    });
    for (const Place& top : tops)
        moves.push_back({top.command});
    if (StockHolds()) moves.push_back({"stock"});
    return moves;
}

std::vector<Move> PyramidMoves() {
    std::vector<Place> free;
    for (int r = 0; r < Piles(); ++r)
        for (int c = 0; c < PileCellCount(Line(r)); ++c)
            if (const CardId card = PileCellCard(Line(r), c); card > 0 && IsCardUncovered(card))
                free.push_back({"click " + Fila(r) + " " + std::to_string(c), card, r});
    if (const CardId waste = PileTopCard(PileLists.StockAreaPiles[1]); waste > 0)
        free.push_back({"click Mazzo_Vis", waste, -1});
    std::vector<Move> moves = Groups(
        2, [](const auto& g) { return RankSum(g) == 13; }, free);
    // The stock's top card pairs with a card chosen before it.
    if (const CardId stock = PileTopCard(PileLists.StockAreaPiles[0]); stock > 0)
        for (const Place& p : free)
            if (CardRank(p.card) + CardRank(stock) == 13) moves.push_back({p.command, "stock"});
    if (StockHolds() || PileCellCount(PileLists.StockAreaPiles[1]) > 1) moves.push_back({"stock"});
    return moves;
}

std::vector<Move> PairsOf14Moves() {
    return Groups(
        2, [](const auto& g) { return g.size() == 2 && RankSum(g) == 14; }, Tops());
}

std::vector<Move> MonteCarloMoves() {
    std::vector<Move> moves = Groups(
        2,
        [](const auto& g) {
            return g.size() == 2 && SameRank(g) && AreGridNeighbours(g[0].pile, g[1].pile);
        },
        Tops());
    moves.push_back({"stock"});
    return moves;
}

// Pairs of 14 in one row or column of the square; once the stock is spent, its press
// closes the square up when a gap lies before the last card.
std::vector<Move> QuatorzeMoves() {
    std::vector<Move> moves = Groups(
        2,
        [](const auto& g) {
            return g.size() == 2 && RankSum(g) == 14 && GridSameLine(g[0].pile, g[1].pile, 5);
        },
        Tops());
    if (!StockHolds()) {
        bool gap = false;
        for (int p = 0; p < Piles(); ++p) {
            if (Line(p).empty())
                gap = true;
            else if (gap) {
                moves.push_back({"stock"});
                break;
            }
        }
    }
    return moves;
}

std::vector<Move> AcesSquareMoves() {
    return Groups(
        2,
        [](const auto& g) {
            return g.size() == 2 && CardRank(g[0].card) != 1 && CardRank(g[1].card) != 1 &&
                   CardSuit(g[0].card) == CardSuit(g[1].card) &&
                   GridSameLine(g[0].pile, g[1].pile, 4);
        },
        Tops());
}

std::vector<Move> ElevensMoves() {
    return Groups(
        3,
        [](const auto& g) {
            if (g.size() == 2) return AllOfRank(g, 1, 10) && RankSum(g) == 11;
            return g.size() == 3 && AllOfRank(g, 11, 13) && RankSum(g) == 36 &&
                   !SameRank({g[0], g[1]}) && !SameRank({g[1], g[2]}) && !SameRank({g[0], g[2]});
        },
        Tops());
}

std::vector<Move> ThirteensMoves() {
    return Groups(
        2, [](const auto& g) { return RankSum(g) == 13; }, Tops());
}

std::vector<Move> TensMoves() {
    return Groups(
        4,
        [](const auto& g) {
            if (g.size() == 2) return AllOfRank(g, 1, 9) && RankSum(g) == 10;
            return g.size() == 4 && AllOfRank(g, 10, 13) && SameRank(g);
        },
        Tops());
}

std::vector<Move> FifteensMoves() {
    return Groups(
        5,
        [](const auto& g) {
            if (g.size() == 4 && AllOfRank(g, 10, 13) && SameRank(g)) return true;
            return g.size() >= 2 && AllOfRank(g, 1, 9) && RankSum(g) == 15;
        },
        Tops());
}

std::vector<Move> EighteensMoves() {
    return Groups(
        4,
        [](const auto& g) {
            if (g.size() == 1) return CardRank(g[0].card) == 1;
            if (g.size() != 4) return false;
            int courts = 0;
            int pips = 0;
            std::vector<int> ranks;
            for (const Place& p : g) {
                const int rank = CardRank(p.card);
                if (rank == 1) return false;
                if (std::find(ranks.begin(), ranks.end(), rank) != ranks.end()) return false;
                ranks.push_back(rank);
                if (rank >= 11)
                    ++courts;
                else
                    pips += rank;
            }
            return courts == 1 && pips == 18;
        },
        Tops());
}

std::vector<Move> SimplePairsMoves() {
    return Groups(
        2, [](const auto& g) { return g.size() == 2 && SameRank(g); }, Tops());
}

std::vector<Move> MontanaMoves() {
    std::vector<Move> moves;
    for (int p = 0; p < Piles(); ++p)
        for (int c = 0; c < PileCellCount(Line(p)); ++c) {
            const CardId card = PileCellCard(Line(p), c);
            // A card already in its row's run from the 2 stays there.
            if (card > 0) moves.push_back({"rclick " + Fila(p) + " " + std::to_string(c)});
        }
    moves.push_back({"stock"});
    return moves;
}

// Maze: the cards read as one ring, row after row.
std::vector<CardId> MazeRing() {
    std::vector<CardId> ring;
    for (int p = 0; p < Piles(); ++p)
        for (int c = 0; c < PileCellCount(Line(p)); ++c)
            ring.push_back(PileCellCard(Line(p), c));
    return ring;
}

// How near the ring is to four runs: every card followed by the next card of its suit
// counts, and the runs that start at an ace count again.
int MazeOrder() {
    const std::vector<CardId> ring = MazeRing();
    int pairs = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const CardId card = ring[i];
        const CardId next = ring[(i + 1) % ring.size()];
        if (card > 0 && next > 0 && CardSuit(card) == CardSuit(next) &&
            CardRank(card) + 1 == CardRank(next))
            ++pairs;
    }
    return 10 * pairs + SuitRunScore();
}

// A right click sends a card to the first gap that takes it; the clicks that bring the
// ring nearest to its runs are tried first.
std::vector<Move> MazeMoves() {
    std::vector<std::pair<int, Move>> moves;
    for (int p = 0; p < Piles(); ++p)
        for (int c = 0; c < PileCellCount(Line(p)); ++c) {
            if (PileCellCard(Line(p), c) <= 0) continue;
            const Move move{"rclick " + Fila(p) + " " + std::to_string(c)};
            const table::KeptTable kept = table::KeptTable::Now();
            const std::string before = TableSnapshotText();
            PlayClickCommand(move[0]);
            if (TableSnapshotText() != before) moves.emplace_back(MazeOrder(), move);
            kept.Restore();
        }
    std::stable_sort(moves.begin(), moves.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Move> ordered;
    for (auto& [order, move] : moves)
        ordered.push_back(std::move(move));
    return ordered;
}

// The cards of the row of layout kind 8, with the presses that choose them.
std::vector<Place> RowCards() {
    std::vector<Place> row;
    const std::string& line = Line(0);
    for (int c = 0; c < PileCellCount(line); ++c)
        if (const CardId card = PileCellCard(line, c); card > 0)
            row.push_back({"click Fila01 " + std::to_string(c), card, 0});
    return row;
}

bool Match(CardId a, CardId b) {
    return CardRank(a) == CardRank(b) || CardSuit(a) == CardSuit(b);
}

std::vector<Move> AccordionMoves() {
    std::vector<Move> moves;
    const std::vector<Place> row = RowCards();
    for (std::size_t i = row.size(); i-- > 1;) {
        for (std::size_t back : {std::size_t{1}, std::size_t{3}})
            if (i >= back && Match(row[i].card, row[i - back].card))
                moves.push_back({row[i].command, row[i - back].command});
    }
    return moves;
}

std::vector<Move> DecadeMoves() {
    std::vector<Move> moves;
    const std::vector<Place> row = RowCards();
    for (std::size_t i = 0; i < row.size(); ++i) {
        int points = 0;
        for (std::size_t j = i; j < row.size() && points < 30; ++j) {
            points += std::min(10, CardRank(row[j].card));
            if (j > i && (points == 10 || points == 20 || points == 30))
                moves.push_back(Presses(
                    {row.begin() + static_cast<long>(i), row.begin() + static_cast<long>(j) + 1}));
        }
    }
    if (StockHolds()) moves.push_back({"stock"});
    return moves;
}

std::vector<Move> RoyalMarriageMoves() {
    std::vector<Move> moves;
    const std::vector<Place> row = RowCards();
    for (std::size_t i = 1; i < row.size(); ++i)
        for (std::size_t n : {std::size_t{1}, std::size_t{2}}) {
            const std::size_t right = i + n;
            if (right >= row.size() || !Match(row[i - 1].card, row[right].card)) continue;
            moves.push_back(Presses(
                {row.begin() + static_cast<long>(i), row.begin() + static_cast<long>(right)}));
        }
    if (StockHolds()) moves.push_back({"stock"});
    return moves;
}

// Clock leaves no choice: the one turned card that is not yet under its own pile is
// dragged to the pile of its rank (pile 13 for the Kings).
std::vector<Move> ClockMoves() {
    for (int p = 0; p < Piles(); ++p) {
        const CardId top = PileTopCard(Line(p));
        if (top <= 0 || IsCardFaceDown(top) || CardRank(top) == p + 1) continue;
        return {{"drag " + Fila(p) + " " + std::to_string(PileCellCount(Line(p)) - 1) + " " +
                 Fila(CardRank(top) - 1)}};
    }
    return {};
}

// Perpetual Motion leaves no real choice either: the first top card that matches the
// top of a pile to its left goes onto the leftmost such pile; otherwise the stock deals
// or gathers the piles.
std::vector<Move> PerpetualMotionMoves() {
    for (int j = 1; j < Piles(); ++j) {
        const CardId top = PileTopCard(Line(j));
        if (top <= 0) continue;
        for (int i = 0; i < j; ++i)
            if (const CardId left = PileTopCard(Line(i));
                left > 0 && CardRank(left) == CardRank(top))
                return {{"drag " + Fila(j) + " " + std::to_string(PileCellCount(Line(j)) - 1) +
                         " " + Fila(i)}};
    }
    return {{"stock"}};
}

// Beehive: a card goes onto the garden pile that holds most cards of its rank, from the
// garden (a smaller pile onto a larger), the Beehive or the waste; once the Beehive is
// used up, the waste card fills a space; otherwise the stock turns.
std::vector<Move> BeehiveMoves() {
    std::vector<std::pair<int, Move>> ranked;
    const auto offer = [&](const std::string& from, const std::string& line, int fromPile) {
        const CardId card = PileTopCard(line);
        if (card <= 0) return;
        const int below = fromPile >= 0 ? PileCellCount(line) : 0;
        for (int q = 0; q < Piles(); ++q) {
            const CardId top = PileTopCard(Line(q));
            if (q == fromPile || top <= 0 || CardRank(top) != CardRank(card)) continue;
            if (below > PileCellCount(Line(q))) continue;
            ranked.push_back(
                {PileCellCount(Line(q)),
                 {"drag " + from + " " + std::to_string(PileCellCount(line) - 1) + " " + Fila(q)}});
        }
    };
    for (int p = 0; p < Piles(); ++p)
        offer(Fila(p), Line(p), p);
    const std::string& hive = PileLists.ReservePiles[0];
    offer(PileName(ReservePrefix, 1), hive, -1);
    const std::string& waste = PileLists.StockAreaPiles[1];
    offer("Mazzo_Vis", waste, -1);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Move> moves;
    for (const auto& [count, move] : ranked)
        moves.push_back(move);
    if (hive.empty() && PileTopCard(waste) > 0)
        for (int q = 0; q < Piles(); ++q)
            if (Line(q).empty()) {
                moves.push_back(
                    {"drag Mazzo_Vis " + std::to_string(PileCellCount(waste) - 1) + " " + Fila(q)});
                break;
            }
    if (StockHolds() || !waste.empty()) moves.push_back({"stock"});
    return moves;
}

// Queen's Audience: every available card (the antechamber and the waste's top) that
// the chamber takes goes there: a King or a Jack whose Queen or Ace is available too
// to the first empty foundation of its rank, a lower card onto the Jack of its suit.
std::vector<Move> QueensAudienceMoves() {
    std::vector<std::pair<std::string, CardId>> available;
    for (const Place& top : Tops())
        available.push_back({Fila(top.pile) + " 0", top.card});
    const std::string& waste = PileLists.StockAreaPiles[1];
    if (const CardId card = PileTopCard(waste); card > 0)
        available.push_back(
            {std::string(WastePileName) + " " + std::to_string(PileCellCount(waste) - 1), card});
    const auto isAvailable = [&](CardId card) {
        return std::any_of(available.begin(), available.end(),
                           [&](const auto& a) { return a.second == card; });
    };
    const auto foundation = [](int f) {
        return PileLists.FoundationPiles[static_cast<std::size_t>(f)];
    };
    std::vector<Move> moves;
    for (const auto& [from, card] : available) {
        const int rank = CardRank(card);
        int target = -1;
        if (rank == 13 || rank == 11) {
            const int first = rank == 13 ? 4 : 12;
            if (!isAvailable(rank == 13 ? card - 1 : card - 10)) continue;
            for (int f = first; f < first + 4 && target < 0; ++f)
                if (foundation(f).empty()) target = f;
        } else {
            for (int f = 12; f < 16 && target < 0; ++f) {
                const CardId top = PileTopCard(foundation(f));
                if (top > 0 && CardSuit(top) == CardSuit(card) && CardRank(top) == rank + 1)
                    target = f;
            }
        }
        if (target >= 0)
            moves.push_back({"drag " + from + " " + PileName(FoundationPrefix, target + 1)});
    }
    if (StockHolds()) moves.push_back({"stock"});
    return moves;
}

const std::map<int, std::function<std::vector<Move>()>>& MoveMakers() {
    static const std::map<int, std::function<std::vector<Move>()>> makers = {
        {5, ElevensMoves},          {8, TensMoves},
        {85, ClockMoves},           {127, FifteensMoves},
        {159, EighteensMoves},      {165, PerpetualMotionMoves},
        {500, PyramidMoves},        {501, DiscardGameMoves},
        {502, DiscardGameMoves},    {503, DiscardGameMoves},
        {504, MonteCarloMoves},     {505, PairsOf14Moves},
        {506, AcesSquareMoves},     {507, ThirteensMoves},
        {511, SimplePairsMoves},    {512, MontanaMoves},
        {513, AccordionMoves},      {514, DecadeMoves},
        {515, RoyalMarriageMoves},  {516, QuatorzeMoves},
        {533, MazeMoves},           {602, BeehiveMoves},
        {603, QueensAudienceMoves},
    };
    return makers;
}

std::vector<WinFixture> WinFixtures() {
    return WinFixturesIn(WinsFolder());
}

class SpecialGameWonTest : public GameFlowTest, public ::testing::WithParamInterface<WinFixture> {};

TEST_P(SpecialGameWonTest, IsWonThroughTheTableInput) {
    const WinFixture& fixture = GetParam();
    const std::vector<std::string> line = ReadLine(fixture.file.string());
    ASSERT_FALSE(line.empty()) << fixture.file;
    ASSERT_TRUE(Open(fixture.game, fixture.deal));
    table::LayOutHeadlessTable();
    ASSERT_EQ(GetStateFlag(GameInProgress), 1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        ASSERT_EQ(GetStateFlag(GameInProgress), 1) << "the game ended before press " << i + 1;
        clock.Advance(1);
        ASSERT_TRUE(PlayClickCommand(line[i])) << line[i];
    }
    // The last press ended the game as won, by itself, and the player's presses count.
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_TRUE(IsGameWon());
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
    EXPECT_EQ(records.calls.back().text.rfind("ShowGameWonDialog", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Recorded, SpecialGameWonTest, ::testing::ValuesIn(WinFixtures()),
                         [](const auto& info) {
                             return "Game" + std::to_string(info.param.game) + "Deal" +
                                    info.param.deal;
                         });

TEST(SpecialGameWonFixtures, CoverEveryGamePlayedByClicks) {
    std::vector<int> games;
    for (const WinFixture& fixture : WinFixtures())
        games.push_back(fixture.game);
    for (const auto& [game, maker] : MoveMakers())
        EXPECT_NE(std::find(games.begin(), games.end(), game), games.end())
            << "no winning line of game " << game;
}

// In Clock the fourth King turned up while cards still lie face down ends the game as
// lost at once, with its message; deal 1 does that after 42 drags.
TEST_F(GameFlowTest, ClockIsLostWhenTheFourthKingTurnsUpTooEarly) {
    ASSERT_TRUE(Open(85, "0000000000001"));
    table::LayOutHeadlessTable();
    int drags = 0;
    for (std::vector<Move> moves = ClockMoves();
         !moves.empty() && GetStateFlag(GameInProgress) == 1; moves = ClockMoves()) {
        clock.Advance(1);
        ASSERT_TRUE(PlayClickCommand(moves.front().front())) << moves.front().front();
        ++drags;
    }
    EXPECT_EQ(drags, 42);
    EXPECT_EQ(GetStateFlag(GameInProgress), 0);
    EXPECT_FALSE(IsGameWon());
    EXPECT_EQ(messages.infos, std::vector<std::string>{"The game is lost."});
    int kings = 0;
    const std::string& kingPile = Line(12);
    for (int i = 0; i < PileCellCount(kingPile); ++i)
        if (CardRank(PileCellCard(kingPile, i)) == 13 && !IsCardFaceDown(PileCellCard(kingPile, i)))
            ++kings;
    EXPECT_EQ(kings, 4);
    EXPECT_TRUE(std::none_of(records.calls.begin(), records.calls.end(), [](const auto& call) {
        return call.text.rfind("ShowGameWonDialog", 0) == 0;
    }));
}

// Searches deals of each game for a winning line and writes the fixtures anew. Only when
// asked (KEL_FIND_SPECIAL_WINS set), since a search may take a while.
TEST_F(GameFlowTest, FindSpecialWinningLines) {
    if (std::getenv("KEL_FIND_SPECIAL_WINS") == nullptr)
        GTEST_SKIP() << "set KEL_FIND_SPECIAL_WINS=1 to search";
    const char* only = std::getenv("KEL_FIND_SPECIAL_WINS_GAME");
    const long long budget = std::getenv("KEL_FIND_SPECIAL_WINS_BUDGET") != nullptr
                                 ? std::atoll(std::getenv("KEL_FIND_SPECIAL_WINS_BUDGET"))
                                 : 20000;
    fs::create_directories(WinsFolder());
    for (const auto& [game, maker] : MoveMakers()) {
        if (only != nullptr && std::atoi(only) != game) continue;
        bool found = false;
        for (int deal = 1; deal <= 300 && !found; ++deal) {
            const std::string number = IntToStrZero(deal, 13);
            SetStateFlag(GameInProgress, 0); // the last deal is dropped unrecorded
            ASSERT_TRUE(Open(game, number));
            table::LayOutHeadlessTable();

            ClickSolver solver;
            solver.Moves = maker;
            solver.NodeBudget = budget;
            if (solver.Solve()) {
                found = true;
                ASSERT_TRUE(WriteLine(
                    (WinsFolder() / (IntToStrZero(game, 3) + "-" + number + ".txt")).string(),
                    solver.Line));
                std::cout << "game " << game << " deal " << deal << ": " << solver.Line.size()
                          << " presses\n";
            }
            InstallGameFlowHooks();
        }
        EXPECT_TRUE(found) << "no deal of game " << game << " won within the budget";
    }
}

} // namespace
} // namespace kel::testing
