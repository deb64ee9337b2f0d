#include "tools/kel_table/lookahead_player.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "core/globals.h"
#include "core/kept_position.h"
#include "core/pile_lists.h"
#include "core/piles_in_play.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "core/util1.h"

namespace kel::table {

namespace {

// A position the search has met: the move that led to it from its parent, the move of
// the table the search began on that its line starts with, what it is worth and how far
// it lies from that table.
struct Node {
    int parent = -1;
    int first = -1;
    Candidate move;
    long long value = 0;
    int depth = 0;
    std::uint32_t tie = 0; // drawn from the deal: the order among equals
    // The new positions its moves lead to; -1 before it is looked past, LeadsOnlyToMet when
    // its moves lead only to positions the search has met already.
    int children = -1;
    // The position there, kept at some positions looked past.
    std::shared_ptr<const KeptPosition> kept;
};

// A position whose moves all lead where the search has been already is no dead end: its
// lines may go on from there, and the first move that led to it is not to be counted lost.
constexpr int LeadsOnlyToMet = -2;

// Every this many moves along a line, a position looked past is kept: reaching a position
// then replays only the moves after the nearest one kept on the line the table stands on.
constexpr int KeptSpacing = 4;

// The first of the moves that takes a card out of play at no loss; end() where none does.
template <typename Moves> auto TakenOutSafely(Moves& moves) {
    return std::find_if(moves.begin(), moves.end(),
                        [](const Candidate& c) { return TakesOutSafely(c.move); });
}

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

class LookaheadPlayer final : public TablePlayer {
public:
    LookaheadPlayer(unsigned long long seed, std::ostream* trace, const LookaheadBudget& budget)
        : TablePlayer(seed, trace), seed_(seed), budget_(budget), dealLeft_(budget.dealPositions) {}

protected:
    std::vector<Candidate> NextMoves(const View& now) override {
        ++moveNumber_;
        // A table whose every card is seen goes to the solver, whose turns count built
        // cards: its first moves are looked at so too.
        const bool open = UnseenPlaces(moves_.Known()).empty();
        moves_.CountBuilt(open);
        std::vector<Candidate> first = moves_.Find(now, seen_);
        moves_.CountBuilt(false);
        if (first.empty()) return {};
        if (open) return SolveLine(now, first);
        // Where there is nothing to choose, there is nothing to look ahead for.
        if (first.size() == 1) {
            if (trace_ != nullptr) *trace_ << "  searched 0\n";
            return {first.front()};
        }
        const std::size_t pick = Sampled(now, first);
        if (pick >= first.size()) return {};
        return {first[pick]};
    }

private:
    // The move to make where some cards are unseen: its worth summed over deals of the
    // unseen cards drawn from the deal number and the move number, each searched within
    // its share of the move's budget.
    std::size_t Sampled(const View& now, const std::vector<Candidate>& first) {
        const KeptPosition start = KeptPosition::Keep();
        const int samples = std::max(1, budget_.samples);
        const long long share = std::max(1LL, std::min(budget_.movePositions, dealLeft_) / samples);
        std::vector<long long> total(first.size(), 0);
        // The moves are matched on each deal drawn by their text, worked out once: a move's
        // text is built afresh at each asking, and a table of many piles has many moves.
        std::unordered_map<std::string, int> firstByText;
        for (std::size_t i = 0; i < first.size(); ++i)
            firstByText.emplace(first[i].move.Text(), static_cast<int>(i));
        long long expanded = 0;
        for (int s = 0; s < samples; ++s) {
            if (s > 0) start.PutBack();
            DealUnseen(moves_.Known(),
                       Mix(seed_ ^ Mix(static_cast<std::uint64_t>(moveNumber_) * 64 +
                                       static_cast<std::uint64_t>(s))));
            const KeptPosition drawn = KeptPosition::Keep();
            const View root = Look();
            // The same moves on the deal drawn: what they turn up is the drawn card.
            std::vector<Candidate> here = moves_.Find(root, {});
            std::vector<int> firstOf;
            std::vector<Candidate> children;
            for (Candidate& c : here) {
                const auto found = firstByText.find(c.move.Text());
                if (found == firstByText.end()) continue;
                firstOf.push_back(found->second);
                children.push_back(std::move(c));
            }
            PositionSet met{moves_.Key(root)};
            expanded += Search(root, drawn, children, firstOf, met, share);
            const std::vector<long long> worth = FirstWorth(first.size());
            for (std::size_t i = 0; i < first.size(); ++i)
                total[i] += worth[i];
        }
        start.PutBack();
        dealLeft_ -= expanded;
        if (trace_ != nullptr) *trace_ << "  searched " << expanded << " over " << samples << "\n";
        std::vector<std::size_t> best;
        for (std::size_t i = 0; i < first.size(); ++i) {
            if (!best.empty() && total[i] < total[best.front()]) continue;
            if (!best.empty() && total[i] > total[best.front()]) best.clear();
            best.push_back(i);
        }
        // A move that changes the table's worth by less than one card laid in order on
        // another changes nothing of note. Where the best move changes nothing of note, one
        // that shows a card goes first: moving cards to and fro among positions worth about
        // the same wanders a deal to its move limit. But not one whose lines end in a loss
        // or a dead end on a deal drawn where the best move's do not: where cards are
        // placed for good, a card is best placed once the others are ready for it. (Where
        // every move loses more, the least loss is made.) Once the deal's budget is spent,
        // only a move that gains something of note or shows a card is made; with none the
        // player leaves the game.
        const long long change = total[best.front()] - samples * SearchValue(now);
        if (std::abs(change) < samples * FigureWeights.order || (dealLeft_ <= 0 && change < 0)) {
            const long long deadEnd = total[best.front()] - SearchDeadEndValue / 2;
            std::vector<std::size_t> shows;
            for (std::size_t i = 0; i < first.size(); ++i)
                if (first[i].blind && (dealLeft_ <= 0 || total[i] > deadEnd)) shows.push_back(i);
            if (!shows.empty()) return shows[Draw(shows.size())];
            if (dealLeft_ <= 0) return first.size();
        }
        return best[Draw(best.size())];
    }

    // The line to make where every card in play is seen: the table is the one deal, and
    // the search goes on to the deal's budget, a solver within it. The line to a win, or
    // else to the best position found with a way on; only its first move where it leads
    // nowhere better.
    std::vector<Candidate> SolveLine(const View& now, const std::vector<Candidate>& first) {
        // A card that goes out of play at no loss goes at once.
        if (const auto out = TakenOutSafely(first); out != first.end()) {
            if (trace_ != nullptr) *trace_ << "  searched 0, a card out at no loss\n";
            return {*out};
        }
        const KeptPosition start = KeptPosition::Keep();
        std::vector<int> firstOf(first.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            firstOf[i] = static_cast<int>(i);
        // One search per weighing, each with its share of what the deal has left, until
        // one finds a win; then the one with the fewest cards left in play goes on with
        // the rest, and its search chooses the line unless another won. Once the budget
        // is spent, each still looks past the position it likes best, the leader one more.
        const long long budget = std::max(1LL, dealLeft_);
        long long expanded = 0;
        std::vector<Run> runs = Runs(std::size(SolverWeighings));
        for (std::size_t i = 0; i < runs.size(); ++i) {
            Weigh(SolverWeighings[i]);
            std::vector<Candidate> children = first; // the search takes its own
            runs[i].met = seen_;
            Begin(runs[i], now, children, firstOf);
            ++expanded;
        }
        int winner = -1;
        for (std::size_t i = 0; i < runs.size() && winner < 0; ++i) {
            if (runs[i].won < 0)
                expanded +=
                    Continue(runs[i], start, std::max(1LL, budget * SolverFirstShare / 64), true);
            if (runs[i].won >= 0) winner = static_cast<int>(i);
        }
        std::size_t lead = 0;
        for (std::size_t i = 0; i < runs.size(); ++i)
            if (runs[i].fewest < runs[lead].fewest) lead = i;
        if (winner < 0) {
            expanded += Continue(runs[lead], start, std::max(1LL, budget - expanded), true);
            if (runs[lead].won >= 0) winner = static_cast<int>(lead);
        }
        Run& chosen = runs[winner >= 0 ? static_cast<std::size_t>(winner) : lead];
        nodes_.swap(chosen.nodes);
        won_ = chosen.won;
        Weigh(FigureWeights);
        dealLeft_ -= expanded;
        if (trace_ != nullptr) *trace_ << "  searched " << expanded << "\n";
        int best = won_;
        if (best < 0) best = Best(true);
        if (best < 0) best = Best(false);
        if (best < 0) return {};
        std::vector<Candidate> line;
        for (int n = best; n > 0; n = nodes_[static_cast<std::size_t>(n)].parent)
            line.push_back(nodes_[static_cast<std::size_t>(n)].move);
        std::reverse(line.begin(), line.end());
        if (nodes_[static_cast<std::size_t>(best)].value <= nodes_[0].value) {
            // Once the deal's budget is spent, a move that gains nothing is no reason to
            // go on: the player leaves the game rather than wander.
            if (dealLeft_ <= 0) return {};
            line.resize(1);
        }
        return line;
    }

    // The order of looking: the position with the most worth first, then the nearest.
    // A move further along a line costs a little worth: among lines that promise alike
    // the shorter is looked past first, so the search does not wander deep down one line
    // of moves that change little. True when node a comes after node b.
    bool Later(int a, int b) const {
        const Node& x = nodes_[static_cast<std::size_t>(a)];
        const Node& y = nodes_[static_cast<std::size_t>(b)];
        const long long px = x.value - depthCost_ * x.depth;
        const long long py = y.value - depthCost_ * y.depth;
        return std::tie(px, y.depth, x.tie) < std::tie(py, x.depth, y.tie);
    }

    // Orders the positions a search has still to look past by Later over the nodes the
    // player holds at the time.
    struct LaterNode {
        const LookaheadPlayer* player;
        bool operator()(int a, int b) const { return player->Later(a, b); }
    };
    using Open = OpenPositions<LaterNode>;

    // A best-first search that can stop and go on: its positions (held by the player
    // while it looks), those still to look past, those met, its weighing, what it has
    // looked past, its win (-1 none) and the fewest cards in play of a position it met
    // with a way on.
    struct Run {
        explicit Run(const LookaheadPlayer& player) : open(LaterNode{&player}) {}
        std::vector<Node> nodes;
        Open open;
        PositionSet met;
        const SearchWeights* weights = &FigureWeights;
        long long expanded = 0;
        int won = -1;
        int fewest = std::numeric_limits<int>::max();
    };
    std::vector<Run> Runs(std::size_t count) const {
        std::vector<Run> runs;
        runs.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            runs.emplace_back(*this);
        return runs;
    }

    // Starts the search of run from the table now with the weighing in use, whose first
    // moves are children (each the firstOf-th move of the table the player stands at).
    void Begin(Run& run, const View& now, std::vector<Candidate>& children,
               const std::vector<int>& firstOf) {
        nodes_.clear();
        won_ = -1;
        at_ = 0;
        Node root;
        // The table the player looked at counts no built cards; a weighing that counts
        // them looks again.
        root.value = SearchValue(weights_->CountsBuilt() ? Look(true) : now, *weights_);
        root.move.key = moves_.Key(now);
        root.children = static_cast<int>(children.size());
        nodes_.push_back(std::move(root));
        run.met.insert(nodes_[0].move.key);
        Add(0, children, &firstOf, run);
        run.expanded = 1;
        run.won = won_;
        run.weights = weights_;
        nodes_.swap(run.nodes);
    }

    // Goes on with the search of run from the table kept as start, looking past at most
    // quantum positions more; it stops at the first win. The positions met join the
    // run's. Leaves the table as it began; returns the positions looked past. Solving, the
    // table is the one deal.
    long long Continue(Run& run, const KeptPosition& start, long long quantum, bool solving) {
        nodes_.swap(run.nodes);
        won_ = run.won;
        at_ = 0;
        Weigh(*run.weights);
        long long expanded = 0;
        while (won_ < 0 && !run.open.Empty() && expanded < quantum) {
            // Solving, now and then the search looks past a position drawn from all those
            // it has still to look past rather than the one its weighing likes best.
            const int at = solving && static_cast<int>(Draw(100)) < SolverStray
                               ? run.open.Drawn(Draw(std::size_t{1} << 30))
                               : run.open.First();
            if (!Reach(start, at)) continue;
            ++expanded;
            if (nodes_[static_cast<std::size_t>(at)].depth % KeptSpacing == 0)
                nodes_[static_cast<std::size_t>(at)].kept =
                    std::make_shared<const KeptPosition>(KeptPosition::Keep());
            bool passedMet = false;
            std::vector<Candidate> tried = moves_.Find(LookPosition(), run.met, &passedMet);
            // Where the solver finds a card that goes out of play at no loss, the other
            // moves lead nowhere that line does not: it need not look at them.
            if (solving)
                if (const auto out = TakenOutSafely(tried); out != tried.end()) {
                    Candidate keep = std::move(*out);
                    tried.clear();
                    tried.push_back(std::move(keep));
                }
            Add(at, tried, nullptr, run);
            if (tried.empty() && passedMet)
                nodes_[static_cast<std::size_t>(at)].children = LeadsOnlyToMet;
        }
        start.PutBack();
        at_ = 0;
        run.won = won_;
        run.expanded += expanded;
        nodes_.swap(run.nodes);
        return expanded;
    }

    // A best-first search from the table now (kept as start), whose first moves are
    // children (each the firstOf-th move of the table the player stands at), within budget
    // positions looked past; it stops at the first win. The positions in met are left
    // out, and those met on the way join them. Leaves the table as it began, and the
    // search's positions with the player; returns the positions looked past.
    long long Search(const View& now, const KeptPosition& start, std::vector<Candidate>& children,
                     const std::vector<int>& firstOf, PositionSet& met, long long budget) {
        Run run(*this);
        run.met = std::move(met);
        Begin(run, now, children, firstOf);
        Continue(run, start, budget - 1, false);
        nodes_.swap(run.nodes);
        won_ = run.won;
        met = std::move(run.met);
        return run.expanded;
    }

    // The new positions the moves tried at node at lead to, each once.
    void Add(int at, std::vector<Candidate>& tried, const std::vector<int>* firstOf, Run& run) {
        PositionSet& met = run.met;
        int added = 0;
        for (std::size_t i = 0; i < tried.size(); ++i) {
            Candidate& t = tried[i];
            // Several lines may lead to one position: it is looked past once.
            if (at > 0 && !met.insert(t.key).second) continue;
            if (at == 0) met.insert(t.key);
            Node n;
            n.parent = at;
            n.first =
                firstOf != nullptr ? (*firstOf)[i] : nodes_[static_cast<std::size_t>(at)].first;
            n.depth = nodes_[static_cast<std::size_t>(at)].depth + 1;
            n.tie = static_cast<std::uint32_t>(Draw(1U << 30));
            n.value = SearchValue(t.after, *weights_);
            const bool goesOn = !t.after.over && !t.after.won;
            if (goesOn) run.fewest = std::min(run.fewest, t.after.inPlay);
            const bool wins = t.after.won;
            t.after = View{};
            n.move = std::move(t);
            nodes_.push_back(std::move(n));
            ++added;
            const int index = static_cast<int>(nodes_.size()) - 1;
            if (goesOn) run.open.Add(index);
            if (wins && won_ < 0) won_ = index;
        }
        if (at > 0) nodes_[static_cast<std::size_t>(at)].children = added;
    }

    // Per move of the table the player stands at, the most its lines were found worth: a
    // won line the win, a lost one the loss, a line ending where no move leads on (to a
    // new position or to one met already) less than any with a way on. A move the
    // search did not reach is worth the table as it stands.
    std::vector<long long> FirstWorth(std::size_t count) const {
        std::vector<long long> worth(count, nodes_[0].value);
        std::vector<bool> reached(count, false);
        for (std::size_t n = 1; n < nodes_.size(); ++n) {
            const Node& x = nodes_[n];
            if (x.first < 0) continue;
            long long w = x.value;
            if (w > -SearchWinValue && w < SearchWinValue && x.children == 0)
                w -= SearchDeadEndValue;
            const auto f = static_cast<std::size_t>(x.first);
            if (!reached[f] || w > worth[f]) worth[f] = w;
            reached[f] = true;
        }
        return worth;
    }

    // The best position met (only those with a way on when alive is asked); -1 when
    // there is none.
    int Best(bool alive) const {
        int best = -1;
        for (int n = 1; n < static_cast<int>(nodes_.size()); ++n)
            if ((!alive || nodes_[static_cast<std::size_t>(n)].children > 0) &&
                (best < 0 || Better(n, best)))
                best = n;
        return best;
    }

    bool Better(int a, int b) const {
        const Node& x = nodes_[static_cast<std::size_t>(a)];
        const Node& y = nodes_[static_cast<std::size_t>(b)];
        return std::tie(x.value, y.depth, x.tie) > std::tie(y.value, x.depth, y.tie);
    }

    // Puts the table where node at stands: back to the nearest position kept on its line
    // that the table's own line passes through (or the position the search began on), and
    // the moves after it made again. The undo history is never emptied on the way: a
    // position put back keeps the steps that led to it, and a rule may read them. False
    // when the table is not as it was met.
    bool Reach(const KeptPosition& start, int at) {
        std::vector<int> line; // the table's line, from where it stands to the first move
        for (int n = at_; n > 0; n = nodes_[static_cast<std::size_t>(n)].parent)
            line.push_back(n);
        const auto onLine = [&line](int n) {
            return std::find(line.begin(), line.end(), n) != line.end();
        };
        std::vector<int> path;
        int from = 0;
        for (int n = at; n > 0; n = nodes_[static_cast<std::size_t>(n)].parent) {
            if (n == at_ || (nodes_[static_cast<std::size_t>(n)].kept && onLine(n))) {
                from = n;
                break;
            }
            path.push_back(n);
        }
        if (from == 0) {
            start.PutBack();
        } else if (from != at_) {
            nodes_[static_cast<std::size_t>(from)].kept->PutBack();
        }
        for (auto n = path.rbegin(); n != path.rend(); ++n)
            RemakeMove(nodes_[static_cast<std::size_t>(*n)].move.move);
        at_ = at;
        return path.empty() ||
               moves_.Key(LookPosition()) == nodes_[static_cast<std::size_t>(at)].move.key;
    }

    unsigned long long seed_;
    LookaheadBudget budget_;
    long long dealLeft_;
    const long long depthCost_ = SearchDepthCost(); // the game's rules stay as dealt
    long long moveNumber_ = 0;
    std::vector<Node> nodes_;
    int won_ = -1;
    int at_ = 0;                                    // the node the table stands at
    const SearchWeights* weights_ = &FigureWeights; // how the search weighs positions

    void Weigh(const SearchWeights& weights) {
        weights_ = &weights;
        moves_.CountBuilt(weights.CountsBuilt());
    }
};

} // namespace

long long SearchValue(const View& v, const SearchWeights& w) {
    if (v.won) return SearchWinValue;
    if (v.over) return -SearchWinValue;
    const long long suit = Rule(RuleSequenceRule) == sequence_rule::RunInSuit ? w.suitRun : w.suit;
    return -v.inPlay * w.cardOut + v.score * w.point - v.faceDown * w.turned +
           v.emptyPiles * w.empty + v.ordered * w.order + v.suited * suit - v.buried * w.buried +
           v.built * w.built - v.loose * w.loose - v.blocking * w.blocking -
           v.wasteBuried * w.waste + v.movable * w.movable;
}

long long SearchDepthCost() {
    const bool onTable = FoundationPilesInPlay() == 0 && StockAreaPilesInPlay() == 0;
    return onTable || PlayedIntoGaps() ? 0 : SearchDepthValue;
}

std::vector<UnseenPlace> UnseenPlaces(const std::unordered_set<int>& known) {
    std::vector<UnseenPlace> places;
    // A squared pile of the stock area shows its top card only: a face-up card under it
    // is as unknown as a face-down one until it comes to the top.
    const auto scan = [&](std::string& line, bool squared) {
        const int cells = PileCellCount(line);
        for (int c = 0; c < cells; ++c) {
            const CardId card = PileCellCard(line, c);
            if (card <= 0 || known.count(card) != 0) continue;
            const bool down = IsCardFaceDown(card);
            if (down || (squared && c < cells - 1)) places.push_back({&line, c, !down});
        }
    };
    // The stock and the waste; the third stock-area line holds cards out of play.
    scan(PileLists.StockAreaPiles[0], true);
    scan(PileLists.StockAreaPiles[1], true);
    for (LineList* list :
         {&PileLists.FoundationPiles, &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (std::string& line : *list)
            scan(line, false);
    return places;
}

void DealUnseen(const std::unordered_set<int>& known, std::uint64_t seed) {
    const std::vector<UnseenPlace> places = UnseenPlaces(known);
    std::uint64_t state = seed;
    // The face-down cards are dealt among the face-down places, the face-up ones hidden
    // under a squared pile among theirs: a card keeps the face it lay with.
    for (const bool faceUp : {false, true}) {
        std::vector<CardId> cards;
        for (const UnseenPlace& p : places)
            if (p.faceUp == faceUp) cards.push_back(PileCellCard(*p.line, p.cell));
        // Sorted first, so that the deal drawn cannot tell where each card lay.
        std::sort(cards.begin(), cards.end());
        for (std::size_t i = cards.size(); i > 1; --i) {
            state = Mix(state);
            std::swap(cards[i - 1], cards[static_cast<std::size_t>(state % i)]);
        }
        std::size_t next = 0;
        for (const UnseenPlace& p : places)
            if (p.faceUp == faceUp)
                p.line->replace(static_cast<std::size_t>(p.cell) * 3, 3,
                                IntToStrZero(cards[next++], 3));
    }
}

bool DealtOpen() {
    // No stock, and no card hidden under the top of the squared pile beside it.
    if (PileCellCount(PileLists.StockAreaPiles[0]) > 0 ||
        PileCellCount(PileLists.StockAreaPiles[1]) > 1)
        return false;
    const auto up = [](const std::string& line) {
        for (int c = 0; c < PileCellCount(line); ++c) {
            const CardId card = PileCellCard(line, c);
            if (card > 0 && IsCardFaceDown(card)) return false;
        }
        return true;
    };
    if (!up(PileLists.StockAreaPiles[1])) return false;
    for (const LineList* list :
         {&PileLists.FoundationPiles, &PileLists.TableauPiles, &PileLists.ReservePiles})
        for (const std::string& line : *list)
            if (!up(line)) return false;
    return true;
}

PlayerDealResult PlayLookaheadGame(unsigned long long seed, std::ostream* trace,
                                   const LookaheadBudget& budget) {
    LookaheadPlayer player(seed, trace, budget);
    return player.Play();
}

int RunLookahead(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(
        args, "lookahead",
        [](unsigned long long seed, std::ostream* trace) { return PlayLookaheadGame(seed, trace); },
        out, err);
}

} // namespace kel::table
