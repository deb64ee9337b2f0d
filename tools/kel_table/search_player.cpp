#include "tools/kel_table/search_player.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <queue>
#include <tuple>

#include "core/kept_position.h"

namespace kel::table {

namespace {

// A position the search has met: the move that led to it from its parent, what it is
// worth, and how far it lies from the table the search began on.
struct Node {
    int parent = -1;
    Candidate move;
    long long value = 0;
    int depth = 0;
    std::uint32_t tie = 0; // drawn from the deal: the order among equals
    int children = -1;     // the new positions its moves lead to; -1 before it is looked past
    // The position there, kept at some positions looked past.
    std::shared_ptr<const KeptPosition> kept;
};

// Every this many moves along a line, a position looked past is kept: reaching a position
// then replays only the moves after the nearest one kept on the line the table stands on.
constexpr int KeptSpacing = 4;

class SearchPlayer final : public TablePlayer {
public:
    SearchPlayer(unsigned long long seed, std::ostream* trace, const SearchStyle& style)
        : TablePlayer(seed, trace), style_(style) {}

protected:
    std::vector<Candidate> NextMoves(const View& now) override {
        const KeptPosition start = KeptPosition::Keep();
        at_ = 0;
        const long long budget = std::max(1LL, std::min<long long>(SearchMoveNodes, dealLeft_));
        nodes_.clear();
        Node root;
        root.value = SearchValue(now, style_);
        root.move.key = moves_.Key(now);
        nodes_.push_back(std::move(root));
        PositionSet met = seen_;
        // The positions still to look past, the most worth first, then the nearest (for
        // the deep player the furthest).
        auto later = [this](int a, int b) {
            const Node& x = nodes_[static_cast<std::size_t>(a)];
            const Node& y = nodes_[static_cast<std::size_t>(b)];
            if (style_.deepFirst)
                return std::tie(x.value, x.depth, x.tie) < std::tie(y.value, y.depth, y.tie);
            return std::tie(x.value, y.depth, x.tie) < std::tie(y.value, x.depth, y.tie);
        };
        std::priority_queue<int, std::vector<int>, decltype(later)> open(later);
        open.push(0);
        int won = -1;
        long long expanded = 0;
        // While the player has seen every card in play and every move met is fully
        // known, the search goes on to the deal's budget: in a game with every card face
        // up it is a solver. With cards still unseen, a position whose moves show none
        // (a stock that must wait for the gaps to be filled) is no reason to spend it.
        bool blind = !moves_.SeenAll();
        while (!open.empty() && (expanded < budget || (!blind && expanded < dealLeft_))) {
            const int at = open.top();
            open.pop();
            if (!Reach(start, at)) continue;
            ++expanded;
            if (nodes_[static_cast<std::size_t>(at)].depth % KeptSpacing == 0 && at > 0)
                nodes_[static_cast<std::size_t>(at)].kept =
                    std::make_shared<const KeptPosition>(KeptPosition::Keep());
            const View here = Look();
            std::vector<Candidate> tried = moves_.Find(here, met);
            nodes_[static_cast<std::size_t>(at)].children = static_cast<int>(tried.size());
            for (Candidate& t : tried) {
                blind = blind || t.blind;
                // Several lines may lead to one position: it is looked past once.
                if (!t.blind && !met.insert(t.key).second) continue;
                Node n;
                n.parent = at;
                n.depth = nodes_[static_cast<std::size_t>(at)].depth + 1;
                n.tie = static_cast<std::uint32_t>(Draw(1U << 30));
                // A move that shows an unseen card is worth the position it is made in
                // and what it is, whatever card it shows.
                n.value = !t.blind ? SearchValue(t.after, style_)
                          : IsStockMove(t.move)
                              ? nodes_[static_cast<std::size_t>(at)].value + SearchStockValue
                              : nodes_[static_cast<std::size_t>(at)].value + SearchTurnedValue;
                if (t.after.won && !t.blind) n.value = SearchWinValue;
                const bool goesOn = !t.blind && !t.after.over && !t.after.won;
                t.after = View{};
                n.move = std::move(t);
                const bool wins = n.value >= SearchWinValue;
                nodes_.push_back(std::move(n));
                const int index = static_cast<int>(nodes_.size()) - 1;
                if (goesOn) open.push(index);
                if (wins) won = index;
            }
            if (won >= 0) break;
        }
        // The line to a win, or else to the best position that still has a way on: one
        // looked past with moves left, or one that a blind move leads to.
        int best = won;
        if (best < 0) best = Best(true);
        if (best < 0) best = Best(false);
        start.PutBack();
        at_ = 0;
        dealLeft_ -= expanded;
        if (trace_ != nullptr) *trace_ << "  searched " << expanded << "\n";
        if (best < 0) return {};
        std::vector<Candidate> line;
        for (int n = best; n > 0; n = nodes_[static_cast<std::size_t>(n)].parent)
            line.push_back(nodes_[static_cast<std::size_t>(n)].move);
        std::reverse(line.begin(), line.end());
        // A line that leads nowhere better is only begun: the next search, from one move
        // further on, looks again.
        if (nodes_[static_cast<std::size_t>(best)].value <= nodes_[0].value) line.resize(1);
        return line;
    }

private:
    // The best position met (only those with a way on when alive is asked); -1 when
    // there is none.
    int Best(bool alive) const {
        int best = -1;
        for (int n = 1; n < static_cast<int>(nodes_.size()); ++n)
            if ((!alive || Alive(n)) && (best < 0 || Better(n, best))) best = n;
        return best;
    }

    bool Alive(int n) const {
        const Node& x = nodes_[static_cast<std::size_t>(n)];
        return x.move.blind || x.children > 0;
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
            ApplyMove(nodes_[static_cast<std::size_t>(*n)].move.move);
        at_ = at;
        return path.empty() || moves_.Key(Look()) == nodes_[static_cast<std::size_t>(at)].move.key;
    }

    SearchStyle style_;
    std::vector<Node> nodes_;
    int at_ = 0; // the node the table stands at
    long long dealLeft_ = SearchDealNodes;
};

} // namespace

long long SearchValue(const View& v, const SearchStyle& style) {
    if (v.won) return SearchWinValue;
    if (v.over) return -SearchWinValue;
    return -v.inPlay * SearchCardOutValue + v.score * SearchPointValue -
           v.faceDown * SearchTurnedValue + v.emptyPiles * SearchEmptyValue +
           v.ordered * SearchOrderValue + v.suited * style.suitValue - v.buried * SearchBuriedValue;
}

PlayerDealResult PlaySearchGame(unsigned long long seed, std::ostream* trace) {
    SearchPlayer player(seed, trace, SearchStyle{});
    return player.Play();
}

PlayerDealResult PlayDeepGame(unsigned long long seed, std::ostream* trace) {
    SearchPlayer player(seed, trace, DeepSearchStyle);
    return player.Play();
}

int RunSearch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "search", PlaySearchGame, out, err);
}

int RunDeep(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "deep", PlayDeepGame, out, err);
}

} // namespace kel::table
