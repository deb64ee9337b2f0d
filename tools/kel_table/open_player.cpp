#include "tools/kel_table/open_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_set>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "tools/kel_table/model_cards.h"

namespace kel::table {

namespace {

constexpr int OpenPilesMost = 16;

struct OpenRules {
    int piles = 0;
    int foundations = 0;
    Kinship build = Kinship::Alternate;
    int emptyTakes = pile_start::AnyCard; // AnyCard, King or None
    int most = -1;                        // the most cards a pile holds; -1 no limit
    bool runs = false;                    // runs move as one (else one card at a time)
    Kinship run = Kinship::Any;           // ... runs of cards of this kin
};

// A position of the model: the piles' cards, bottom first, and each foundation's top card
// (0 while empty).
struct Position {
    std::array<std::string, OpenPilesMost> piles;
    std::array<ModelCard, OpenPilesMost> tops{};
};

std::string Pack(const Position& p, const OpenRules& r) {
    std::string packed;
    packed.reserve(128);
    for (int i = 0; i < r.piles; ++i) {
        packed += p.piles[static_cast<std::size_t>(i)];
        packed += '|';
    }
    // Foundations are told apart by what they hold, not by where they lie.
    std::array<ModelCard, OpenPilesMost> tops = p.tops;
    std::sort(tops.begin(), tops.begin() + r.foundations);
    packed.append(tops.begin(), tops.begin() + r.foundations);
    return packed;
}

// The foundation that takes the card, or -1.
int Taking(const Position& p, const OpenRules& r, ModelCard c) {
    for (int f = 0; f < r.foundations; ++f) {
        const ModelCard top = p.tops[static_cast<std::size_t>(f)];
        if (top == 0 ? ModelRank(c) == 1 : Kin(c, top, Kinship::Suit) &&
                                               ModelRank(c) == ModelRank(top) + 1)
            return f;
    }
    return -1;
}

long long Value(const Position& p, const OpenRules& r) {
    long long v = 0;
    for (int f = 0; f < r.foundations; ++f)
        v += ModelRank(p.tops[static_cast<std::size_t>(f)]) * OpenCardOutValue;
    for (int i = 0; i < r.piles; ++i) {
        const std::string& pile = p.piles[static_cast<std::size_t>(i)];
        if (pile.empty()) v += OpenEmptyValue;
        for (std::size_t c = 1; c < pile.size(); ++c)
            if (BuildsDown(pile[c], pile[c - 1], r.build)) v += OpenOrderValue;
        // The cards lying on one a foundation takes now.
        for (std::size_t c = 0; c + 1 < pile.size(); ++c)
            if (Taking(p, r, pile[c]) >= 0)
                v -= static_cast<long long>(pile.size() - 1 - c) * OpenBuriedValue;
    }
    return v;
}

// A move of the model: the top `count` cards of pile `from` onto pile `to`, or the top
// card to foundation `to` when `home`.
struct Move {
    int from = 0;
    int to = 0;
    bool home = false;
    int count = 1;
};

std::vector<Move> Moves(const Position& p, const OpenRules& r) {
    std::vector<Move> moves;
    for (int a = 0; a < r.piles; ++a) {
        const std::string& from = p.piles[static_cast<std::size_t>(a)];
        if (from.empty()) continue;
        const int f = Taking(p, r, from.back());
        if (f >= 0) moves.push_back({a, f, true, 1});
        // The run on top that moves as one.
        int run = 1;
        while (r.runs && run < static_cast<int>(from.size()) &&
               BuildsDown(from[from.size() - static_cast<std::size_t>(run)],
                          from[from.size() - static_cast<std::size_t>(run) - 1], r.run) &&
               BuildsDown(from[from.size() - static_cast<std::size_t>(run)],
                          from[from.size() - static_cast<std::size_t>(run) - 1], r.build))
            ++run;
        bool toEmpty = false;
        for (int b = 0; b < r.piles; ++b) {
            if (b == a) continue;
            const std::string& onto = p.piles[static_cast<std::size_t>(b)];
            for (int count = 1; count <= run; ++count) {
                const ModelCard c = from[from.size() - static_cast<std::size_t>(count)];
                if (r.most >= 0 && static_cast<int>(onto.size()) + count > r.most) break;
                if (onto.empty()) {
                    // One empty pile stands for all; a whole pile moved to one changes
                    // nothing.
                    if (toEmpty || count == static_cast<int>(from.size())) continue;
                    if (r.emptyTakes == pile_start::AnyCard ||
                        (r.emptyTakes == pile_start::King && ModelRank(c) == 13))
                        moves.push_back({a, b, false, count});
                } else if (BuildsDown(c, onto.back(), r.build)) {
                    moves.push_back({a, b, false, count});
                }
            }
            toEmpty = toEmpty || onto.empty();
        }
    }
    return moves;
}

Position Apply(const Position& p, const Move& m) {
    Position q = p;
    std::string& from = q.piles[static_cast<std::size_t>(m.from)];
    const std::size_t at = from.size() - static_cast<std::size_t>(m.count);
    if (m.home)
        q.tops[static_cast<std::size_t>(m.to)] = from.back();
    else
        q.piles[static_cast<std::size_t>(m.to)].append(from, at, std::string::npos);
    from.resize(at);
    return q;
}

bool Won(const Position& p, const OpenRules& r) {
    for (int i = 0; i < r.piles; ++i)
        if (!p.piles[static_cast<std::size_t>(i)].empty()) return false;
    return true;
}

// The table as the model reads it; false where a card lies face down.
bool ReadTable(const OpenRules& r, Position& p) {
    p = Position{};
    for (int i = 0; i < r.piles; ++i) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        for (int c = 0; c < PileCellCount(line); ++c) {
            const CardId card = PileCellCard(line, c);
            if (card <= 0) continue;
            if (IsCardFaceDown(card)) return false;
            p.piles[static_cast<std::size_t>(i)] += ToModelCard(card);
        }
    }
    for (int f = 0; f < r.foundations; ++f) {
        const CardId top = PileTopCard(PileLists.FoundationPiles[static_cast<std::size_t>(f)]);
        p.tops[static_cast<std::size_t>(f)] = top > 0 ? ToModelCard(top) : 0;
    }
    return true;
}

int Rule(int rule) {
    return GameRules[static_cast<std::size_t>(rule)];
}

bool ReadRules(OpenRules& r) {
    r = OpenRules{};
    r.piles = RuleCount(RuleTableauCount, TableauLineCount);
    r.foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
    if (r.piles < 2 || r.piles > OpenPilesMost || r.foundations < 1 ||
        r.foundations > OpenPilesMost)
        return false;
    if (RuleCount(RuleStockAreaCount, StockAreaLineCount) != 0 ||
        RuleCount(RuleReserveCount, ReserveLineCount) != 0) return false;
    if (Rule(54) > 0) return false;
    for (int f = 0; f < r.foundations; ++f)
        if (Rule(RuleFoundationBase + f) != pile_start::Ace ||
            Rule(RuleFoundationSuitRule + f) != build_rule::InSuit ||
            Rule(RuleFoundationDirection + f) != build_direction::Up)
            return false;
    const int build = Rule(RuleTableauSuitRule);
    switch (build) {
    case build_rule::InSuit:
        r.build = Kinship::Suit;
        break;
    case build_rule::SameColour:
        r.build = Kinship::Colour;
        break;
    case build_rule::AlternateColours:
        r.build = Kinship::Alternate;
        break;
    case build_rule::AnySuit:
        r.build = Kinship::Any;
        break;
    default:
        return false;
    }
    r.emptyTakes = Rule(RuleTableauEmptyRule);
    if (r.emptyTakes != pile_start::AnyCard && r.emptyTakes != pile_start::King &&
        r.emptyTakes != pile_start::None)
        return false;
    // Every card is dealt face up: the face-up count of each pile is its whole deal.
    for (int i = 0; i < r.piles; ++i)
        if (Rule(RuleTableauDealCountB + i) < Rule(RuleTableauDealCountA + i)) return false;
    for (int i = 0; i < r.piles; ++i)
        if (Rule(RuleTableauSuitRule + i) != build ||
            Rule(RuleTableauEmptyRule + i) != r.emptyTakes ||
            Rule(RuleTableauDirection + i) != build_direction::Down ||
            Rule(RuleTableauWrapRule + i) == wrap_rule::WrapAround)
            return false;
    r.most = Rule(RuleTableauMax);
    const int limit = Rule(RuleSequenceMoveLimit);
    if (limit == run_limit::AnyLength || limit == run_limit::AnyLengthToo) {
        r.runs = true;
        switch (Rule(RuleSequenceRule)) {
        case sequence_rule::RunInSuit:
            r.run = Kinship::Suit;
            break;
        case sequence_rule::RunSameColour:
            r.run = Kinship::Colour;
            break;
        case sequence_rule::AnyRun:
        case sequence_rule::PileRule:
            r.run = r.build;
            break;
        default:
            return false;
        }
    } else if (limit != 1) {
        return false;
    }
    return true;
}

struct Node {
    int parent = -1;
    Move move;
    long long value = 0;
    int depth = 0;
    std::uint32_t tie = 0;
};

class OpenPlayer final : public TablePlayer {
public:
    OpenPlayer(unsigned long long seed, std::ostream* trace, const OpenRules& rules)
        : TablePlayer(seed, trace), rules_(rules) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        Position now;
        if (!ReadTable(rules_, now)) return {};
        const std::string packed = Pack(now, rules_);
        met_.insert(packed);
        if (plan_.empty() || packed != expected_) Plan(now);
        if (plan_.empty()) return {};
        const Move m = plan_.front().first;
        expected_ = plan_.front().second;
        plan_.erase(plan_.begin());
        Tried t;
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(m.from)];
        t.presses.push_back({PressAction::Kind::Drag, PileName(TableauPrefix, m.from + 1),
                             PileCellCount(line) - m.count,
                             PileName(m.home ? FoundationPrefix : TableauPrefix, m.to + 1), -1});
        return {t};
    }

private:
    // Searches from now for a win, or else the best position, and plans the line there.
    void Plan(const Position& now) {
        plan_.clear();
        std::vector<Node> nodes;
        Node root;
        root.value = Value(now, rules_);
        nodes.push_back(root);
        std::unordered_set<std::string> met = met_;
        auto later = [&nodes](int a, int b) {
            const Node& x = nodes[static_cast<std::size_t>(a)];
            const Node& y = nodes[static_cast<std::size_t>(b)];
            return std::tie(x.value, y.depth, x.tie) < std::tie(y.value, x.depth, y.tie);
        };
        std::priority_queue<int, std::vector<int>, decltype(later)> open(later);
        open.push(0);
        std::vector<Position> positions{now};
        int won = -1;
        long long expanded = 0;
        while (!open.empty() && expanded < OpenSearchNodes && won < 0) {
            const int at = open.top();
            open.pop();
            ++expanded;
            const Position here = positions[static_cast<std::size_t>(at)];
            for (const Move& m : Moves(here, rules_)) {
                Position next = Apply(here, m);
                if (!met.insert(Pack(next, rules_)).second) continue;
                Node n;
                n.parent = at;
                n.move = m;
                n.depth = nodes[static_cast<std::size_t>(at)].depth + 1;
                n.tie = static_cast<std::uint32_t>(Draw(1U << 30));
                n.value = Value(next, rules_);
                const bool wins = Won(next, rules_);
                nodes.push_back(std::move(n));
                positions.push_back(std::move(next));
                const int index = static_cast<int>(nodes.size()) - 1;
                if (wins) won = index;
                else open.push(index);
            }
        }
        if (trace_ != nullptr)
            *trace_ << "  searched " << expanded << (won >= 0 ? " found a win" : "") << "\n";
        // A win; else the best position better than now; where there is none, the moves
        // only go round.
        int best = won;
        for (int n = 1; won < 0 && n < static_cast<int>(nodes.size()); ++n) {
            const Node& x = nodes[static_cast<std::size_t>(n)];
            if (x.value <= nodes[0].value) continue;
            const Node* y = best < 0 ? nullptr : &nodes[static_cast<std::size_t>(best)];
            if (y == nullptr || std::tie(x.value, y->depth, x.tie) > std::tie(y->value, x.depth, y->tie))
                best = n;
        }
        if (best < 0) return;
        for (int n = best; n > 0; n = nodes[static_cast<std::size_t>(n)].parent)
            plan_.emplace_back(nodes[static_cast<std::size_t>(n)].move,
                               Pack(positions[static_cast<std::size_t>(n)], rules_));
        std::reverse(plan_.begin(), plan_.end());
        expected_ = Pack(now, rules_);
    }

    OpenRules rules_;
    std::vector<std::pair<Move, std::string>> plan_; // each move and the position after it
    std::string expected_;
    std::unordered_set<std::string> met_;
};

} // namespace

bool OpenPlayerFits() {
    OpenRules r;
    return ReadRules(r);
}

PlayerDealResult PlayOpenGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<OpenPlayer>(seed, trace, ReadRules);
}

int RunOpen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "open", PlayOpenGame, out, err);
}

} // namespace kel::table
