#include "tools/kel_table/spider_player.h"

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
#include "tools/kel_table/key_set.h"
#include "tools/kel_table/model_cards.h"
#include "tools/kel_table/model_search.h"

namespace kel::table {

namespace {

// The most tableau piles the model holds.
constexpr int SpiderPilesMost = 16;

// Whether lower lies on upper as one of a run: one rank lower and akin, both seen.
bool OnNext(ModelCard lower, ModelCard upper, Kinship k) {
    return lower != UnseenCard && upper != UnseenCard && BuildsDown(lower, upper, k);
}

struct SpiderRules {
    int piles = 0;
    Kinship moves = Kinship::Suit; // which runs move as one
    Kinship out = Kinship::Suit;   // which full runs leave the table
    int runs = 0;                  // the runs the foundations take in all
};

// A position of the model: per pile its face-down cards and its face-up cards, bottom
// first; the stock's cards and the runs taken out.
struct Position {
    std::array<std::uint8_t, SpiderPilesMost> down{};
    std::array<std::string, SpiderPilesMost> up;
    int stock = 0;
    int out = 0;
};

// A position packed into one string, as the search keeps the many it meets: per pile its
// face-down count, its face-up count and cards; then the stock and the runs taken out.
std::string Pack(const Position& p, int piles) {
    std::string packed;
    packed.reserve(64);
    for (int i = 0; i < piles; ++i) {
        const auto at = static_cast<std::size_t>(i);
        packed += static_cast<char>(p.down[at]);
        packed += static_cast<char>(p.up[at].size());
        packed += p.up[at];
    }
    packed += static_cast<char>(p.stock & 0xFF);
    packed += static_cast<char>(p.stock >> 8);
    packed += static_cast<char>(p.out);
    return packed;
}

Position Unpack(const std::string& packed, int piles) {
    Position p;
    std::size_t at = 0;
    for (int i = 0; i < piles; ++i) {
        const auto pile = static_cast<std::size_t>(i);
        p.down[pile] = static_cast<std::uint8_t>(packed[at++]);
        const auto n = static_cast<std::size_t>(static_cast<unsigned char>(packed[at++]));
        p.up[pile].assign(packed, at, n);
        at += n;
    }
    p.stock = static_cast<unsigned char>(packed[at]) | static_cast<unsigned char>(packed[at + 1])
                                                           << 8;
    p.out = static_cast<unsigned char>(packed[at + 2]);
    return p;
}

std::size_t Key(const std::string& packed) {
    return std::hash<std::string>{}(packed);
}

bool Empty(const Position& p, int i) {
    return p.up[static_cast<std::size_t>(i)].empty() && p.down[static_cast<std::size_t>(i)] == 0;
}

long long Value(const Position& p, const SpiderRules& r) {
    long long v = p.out * SpiderRunOutValue;
    for (int i = 0; i < r.piles; ++i) {
        const auto at = static_cast<std::size_t>(i);
        v -= p.down[at] * SpiderFaceDownValue;
        if (Empty(p, i)) v += SpiderEmptyValue;
        const std::string& up = p.up[at];
        for (std::size_t c = 1; c < up.size(); ++c)
            if (OnNext(up[c], up[c - 1], Kinship::Any))
                v += OnNext(up[c], up[c - 1], r.out) ? SpiderSuitValue : SpiderOrderValue;
    }
    return v;
}

// A move of the model: the top count cards of pile from onto pile to, or a stock click
// (count 0).
struct Move {
    int from = -1;
    int count = 0;
    int to = -1;
};

// What a move led to: the position, and whether it showed cards the player has not seen
// (a card turned up, a stock click), which ends a line.
struct Outcome {
    Position after;
    bool unseen = false;
};

// Takes a full run off the top of pile i where there is one; turns up the card under it.
void TakeOut(Position& p, int i, const SpiderRules& r, bool& unseen) {
    std::string& up = p.up[static_cast<std::size_t>(i)];
    if (up.size() < 13) return;
    const std::size_t first = up.size() - 13;
    if (ModelRank(up[first]) != 13) return;
    for (std::size_t c = first + 1; c < up.size(); ++c)
        if (!OnNext(up[c], up[c - 1], r.out)) return;
    up.resize(first);
    ++p.out;
    if (up.empty() && p.down[static_cast<std::size_t>(i)] > 0) {
        --p.down[static_cast<std::size_t>(i)];
        up.push_back(UnseenCard);
        unseen = true;
    }
}

Outcome Apply(const Position& p, const Move& m, const SpiderRules& r) {
    Outcome o{p, false};
    Position& q = o.after;
    if (m.count == 0) {
        // Every pile takes a card from the stock, in order, while it lasts.
        for (int i = 0; i < r.piles && q.stock > 0; ++i, --q.stock)
            q.up[static_cast<std::size_t>(i)].push_back(UnseenCard);
        o.unseen = true;
        return o;
    }
    std::string& from = q.up[static_cast<std::size_t>(m.from)];
    std::string& to = q.up[static_cast<std::size_t>(m.to)];
    to.append(from, from.size() - static_cast<std::size_t>(m.count), std::string::npos);
    from.resize(from.size() - static_cast<std::size_t>(m.count));
    if (from.empty() && q.down[static_cast<std::size_t>(m.from)] > 0) {
        --q.down[static_cast<std::size_t>(m.from)];
        from.push_back(UnseenCard);
        o.unseen = true;
    }
    TakeOut(q, m.to, r, o.unseen);
    return o;
}

// The moves of the position: every run that may go onto the next rank up, any part of a
// run into an empty pile (never a whole pile into another empty one), and the stock
// while no pile is empty.
std::vector<Move> Moves(const Position& p, const SpiderRules& r) {
    std::vector<Move> moves;
    bool gap = false;
    for (int a = 0; a < r.piles; ++a) {
        const std::string& up = p.up[static_cast<std::size_t>(a)];
        if (up.empty()) {
            gap = gap || Empty(p, a);
            continue;
        }
        if (up.back() == UnseenCard) continue;
        // The run on top that moves as one.
        int run = 1;
        while (run < static_cast<int>(up.size()) &&
               OnNext(up[up.size() - static_cast<std::size_t>(run)],
                      up[up.size() - static_cast<std::size_t>(run) - 1], r.moves))
            ++run;
        const bool whole =
            run == static_cast<int>(up.size()) && p.down[static_cast<std::size_t>(a)] == 0;
        bool toGap = false;
        for (int b = 0; b < r.piles; ++b) {
            if (b == a) continue;
            const std::string& onto = p.up[static_cast<std::size_t>(b)];
            if (Empty(p, b)) {
                // One empty pile stands for all of them.
                if (toGap) continue;
                toGap = true;
                for (int count = 1; count <= run; ++count)
                    if (!(whole && count == run)) moves.push_back({a, count, b});
                continue;
            }
            if (onto.empty() || onto.back() == UnseenCard) continue;
            const int count = ModelRank(onto.back()) - ModelRank(up.back());
            if (count >= 1 && count <= run) moves.push_back({a, count, b});
        }
    }
    if (p.stock > 0 && !gap) moves.push_back({-1, 0, -1});
    return moves;
}

// A position the search has met.
struct Node {
    int parent = -1;
    Move move;
    std::string position; // packed
    std::size_t key = 0;
    long long value = 0;
    int depth = 0;
    std::uint32_t tie = 0;
    bool unseen = false; // a line's end: what the move shows is not known
    bool stock = false;  // the move is a stock click
};

// The table as the model reads it; false where it holds what the model cannot (a
// face-down card on a face-up one).
bool ReadTable(const SpiderRules& r, Position& p) {
    p = Position{};
    for (int i = 0; i < r.piles; ++i) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        for (int c = 0; c < PileCellCount(line); ++c) {
            const CardId card = PileCellCard(line, c);
            if (card <= 0) continue;
            auto& up = p.up[static_cast<std::size_t>(i)];
            if (IsCardFaceDown(card)) {
                if (!up.empty()) return false;
                ++p.down[static_cast<std::size_t>(i)];
                continue;
            }
            up.push_back(ToModelCard(card));
        }
    }
    if (!PileLists.StockAreaPiles.empty())
        for (int c = 0; c < PileCellCount(PileLists.StockAreaPiles[0]); ++c)
            p.stock += PileCellCard(PileLists.StockAreaPiles[0], c) > 0 ? 1 : 0;
    int outCards = 0;
    for (std::size_t f = 0; f < PileLists.FoundationPiles.size(); ++f)
        for (int c = 0; c < PileCellCount(PileLists.FoundationPiles[f]); ++c)
            outCards += PileCellCard(PileLists.FoundationPiles[f], c) > 0 ? 1 : 0;
    p.out = outCards / 13;
    return true;
}

// The rules of the game on the table as the model plays them; false where it does not
// fit the model.
bool ReadRules(SpiderRules& r) {
    r = SpiderRules{};
    r.piles = RuleCount(RuleTableauCount, TableauLineCount);
    const int foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
    if (r.piles < 2 || r.piles > SpiderPilesMost || foundations < 1) return false;
    if (RuleCount(RuleReserveCount, ReserveLineCount) != 0) return false;
    const int base = Rule(RuleFoundationBase);
    if (base != pile_start::RunsInSuit && base != pile_start::RunsSameColour) return false;
    for (int f = 1; f < foundations; ++f)
        if (Rule(RuleFoundationBase + f) != base) return false;
    r.out = base == pile_start::RunsInSuit ? Kinship::Suit : Kinship::Colour;
    r.runs = foundations;
    for (int i = 0; i < r.piles; ++i) {
        if (Rule(RuleTableauSuitRule + i) != build_rule::AnySuit ||
            Rule(RuleTableauDirection + i) != build_direction::Down)
            return false;
    }
    const int limit = Rule(RuleSequenceMoveLimit);
    if (limit != run_limit::AnyLength && limit != run_limit::AnyLengthToo) return false;
    switch (Rule(RuleSequenceRule)) {
    case sequence_rule::RunInSuit:
        r.moves = Kinship::Suit;
        break;
    case sequence_rule::RunSameColour:
        r.moves = Kinship::Colour;
        break;
    case sequence_rule::AnyRun:
    case sequence_rule::PileRule:
        r.moves = Kinship::Any;
        break;
    default:
        return false;
    }
    return true;
}

class SpiderPlayer final : public TablePlayer {
public:
    SpiderPlayer(unsigned long long seed, std::ostream* trace, const SpiderRules& rules)
        : TablePlayer(seed, trace), rules_(rules) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        Position now;
        if (!ReadTable(rules_, now)) return {};
        const std::size_t key = Key(Pack(now, rules_.piles));
        met_.Insert(key);
        if (plan_.empty() || key != planKey_) Plan(now);
        if (plan_.empty()) {
            // The model sees no way on; the table may still take a stock click (a game
            // that deals onto empty piles).
            if (now.stock > 0 && !triedStock_.Contains(key)) {
                triedStock_.Insert(key);
                return {StockClick()};
            }
            return {};
        }
        const Node step = plan_.front();
        plan_.erase(plan_.begin());
        planKey_ = step.unseen ? 0 : step.key;
        if (step.unseen) plan_.clear();
        if (step.stock) return {StockClick()};
        Tried t;
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(step.move.from)];
        t.presses.push_back({PressAction::Kind::Drag, PileName(TableauPrefix, step.move.from + 1),
                             PileCellCount(line) - step.move.count,
                             PileName(TableauPrefix, step.move.to + 1), -1});
        return {t};
    }

private:
    static Tried StockClick() {
        Tried t;
        t.presses.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
        return t;
    }

    // Looks past the positions the moves lead to, the most worth first, and sets the plan
    // to the line to the best one found.
    void Plan(const Position& now) {
        plan_.clear();
        nodes_.clear();
        Node root;
        root.position = Pack(now, rules_.piles);
        root.key = Key(root.position);
        root.value = Value(now, rules_);
        nodes_.push_back(std::move(root));
        KeySet met = met_;
        auto later = [this](int a, int b) {
            const Node& x = nodes_[static_cast<std::size_t>(a)];
            const Node& y = nodes_[static_cast<std::size_t>(b)];
            return std::tie(x.value, y.depth, x.tie) < std::tie(y.value, x.depth, y.tie);
        };
        std::priority_queue<int, std::vector<int>, decltype(later)> open(later);
        open.push(0);
        long long expanded = 0;
        int won = -1;
        // With every card in play seen, the search is a solver: it goes on to a win or
        // a far larger budget.
        bool seenAll = now.stock == 0;
        for (int i = 0; i < rules_.piles; ++i)
            seenAll = seenAll && now.down[static_cast<std::size_t>(i)] == 0;
        const long long budget = seenAll ? SpiderSolveNodes : SpiderMoveNodes;
        while (!open.empty() && expanded < budget && won < 0) {
            const int at = open.top();
            open.pop();
            ++expanded;
            const Position here =
                Unpack(nodes_[static_cast<std::size_t>(at)].position, rules_.piles);
            for (const Move& m : Moves(here, rules_)) {
                Outcome o = Apply(here, m, rules_);
                std::string packed = Pack(o.after, rules_.piles);
                const std::size_t key = Key(packed);
                if (!o.unseen && !met.Insert(key)) continue;
                Node n;
                n.key = key;
                n.parent = at;
                n.move = m;
                n.depth = nodes_[static_cast<std::size_t>(at)].depth + 1;
                n.tie = static_cast<std::uint32_t>(Draw(1U << 30));
                n.unseen = o.unseen;
                n.stock = m.count == 0;
                n.value = Value(o.after, rules_) - (n.stock ? SpiderStockValue : 0);
                n.position = std::move(packed);
                const bool wins = o.after.out >= rules_.runs;
                nodes_.push_back(std::move(n));
                const int index = static_cast<int>(nodes_.size()) - 1;
                if (wins)
                    won = index;
                else if (!nodes_.back().unseen)
                    open.push(index);
            }
        }
        if (trace_ != nullptr) *trace_ << "  searched " << expanded << "\n";
        // A win; else the best position better than now; else the best line to a card
        // turned up or a stock click, which show something new. Where there is neither,
        // the moves only go round.
        int best = won;
        const long long rootValue = nodes_[0].value;
        if (best < 0) best = BestNode(nodes_, [&](const Node& n) { return n.value > rootValue; });
        if (best < 0) best = BestNode(nodes_, [](const Node& n) { return n.unseen; });
        if (best < 0) return;
        for (int n = best; n > 0; n = nodes_[static_cast<std::size_t>(n)].parent)
            plan_.push_back(nodes_[static_cast<std::size_t>(n)]);
        std::reverse(plan_.begin(), plan_.end());
        planKey_ = nodes_[0].key;
    }

    SpiderRules rules_;
    std::vector<Node> nodes_;
    std::vector<Node> plan_;
    std::size_t planKey_ = 0;
    KeySet met_;        // the positions the deal has been in
    KeySet triedStock_; // where the table was asked for a stock click
};

} // namespace

bool SpiderPlayerFits() {
    SpiderRules r;
    return ReadRules(r);
}

PlayerDealResult PlaySpiderGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<SpiderPlayer>(seed, trace, ReadRules);
}

int RunSpider(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "spider", PlaySpiderGame, out, err);
}

} // namespace kel::table
