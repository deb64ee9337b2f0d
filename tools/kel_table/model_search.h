// What the model players' searches share: how the best of the positions found is chosen,
// and the whole search of the solving players (the open player, the crimson player), every
// card of whose model lies face up, so that a line of moves leads to a position known
// whole. The positions worth most are looked past first, the nearest of equals first and
// then the one drawn first; each position met is looked past once, up to a budget. The
// plan is the line to a win, or else to the best position found that is worth more than
// now.
#pragma once

#include <algorithm>
#include <cstdint>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kel::table {

// Of the nodes of a search after its root (each with its value, its depth and the number
// drawn for it), the one wanted that is worth most: the nearest of equals, then the one
// drawn first; -1 where none is wanted.
template <typename Node, typename Wanted>
int BestNode(const std::vector<Node>& nodes, Wanted wanted) {
    int best = -1;
    for (int n = 1; n < static_cast<int>(nodes.size()); ++n) {
        const Node& x = nodes[static_cast<std::size_t>(n)];
        if (!wanted(x)) continue;
        const Node* y = best < 0 ? nullptr : &nodes[static_cast<std::size_t>(best)];
        if (y == nullptr ||
            std::tie(x.value, y->depth, x.tie) > std::tie(y->value, x.depth, y->tie))
            best = n;
    }
    return best;
}

// Each move of a plan and its position after it, packed as the player tells positions
// apart.
template <typename Move>
struct ModelPlan {
    std::vector<std::pair<Move, std::string>> moves;
    long long searched = 0; // the positions looked past
    bool wins = false;
};

// Searches from now. lines(position) gives the steps from a position, each a line of one
// or more moves with the position after each; worth(position) what a position is worth;
// pack(position) the position packed; won(position) whether it is won; draw() the number
// that settles a choice between equals. The positions in met are not met again.
template <typename Move, typename Position, typename Lines, typename Worth, typename Pack,
          typename Won, typename Draw>
ModelPlan<Move> SearchModel(const Position& now, std::unordered_set<std::string> met,
                            long long budget, Lines lines, Worth worth, Pack pack, Won won,
                            Draw draw) {
    struct Node {
        int parent = -1;
        Move move{};
        long long value = 0;
        int depth = 0;
        std::uint32_t tie = 0;
    };
    std::vector<Node> nodes;
    Node root;
    root.value = worth(now);
    nodes.push_back(root);
    auto later = [&nodes](int a, int b) {
        const Node& x = nodes[static_cast<std::size_t>(a)];
        const Node& y = nodes[static_cast<std::size_t>(b)];
        return std::tie(x.value, y.depth, x.tie) < std::tie(y.value, x.depth, y.tie);
    };
    std::priority_queue<int, std::vector<int>, decltype(later)> open(later);
    open.push(0);
    std::vector<Position> positions{now};
    int winner = -1;
    ModelPlan<Move> plan;
    while (!open.empty() && plan.searched < budget && winner < 0) {
        const int at = open.top();
        open.pop();
        ++plan.searched;
        const Position here = positions[static_cast<std::size_t>(at)];
        for (auto& line : lines(here)) {
            if (!met.insert(pack(line.back().second)).second) continue;
            int parent = at;
            for (auto& [made, next] : line) {
                Node n;
                n.parent = parent;
                n.move = made;
                n.depth = nodes[static_cast<std::size_t>(parent)].depth + 1;
                n.tie = static_cast<std::uint32_t>(draw());
                n.value = worth(next);
                nodes.push_back(n);
                positions.push_back(std::move(next));
                parent = static_cast<int>(nodes.size()) - 1;
            }
            if (won(positions.back())) winner = parent;
            else open.push(parent);
        }
    }
    // A win; else the best position better than now; where there is none, the moves only
    // go round.
    plan.wins = winner >= 0;
    const long long rootValue = nodes[0].value;
    const int best = plan.wins ? winner : BestNode(nodes, [rootValue](const Node& n) {
        return n.value > rootValue;
    });
    for (int n = best; n > 0; n = nodes[static_cast<std::size_t>(n)].parent)
        plan.moves.emplace_back(nodes[static_cast<std::size_t>(n)].move,
                                pack(positions[static_cast<std::size_t>(n)]));
    std::reverse(plan.moves.begin(), plan.moves.end());
    return plan;
}

} // namespace kel::table
