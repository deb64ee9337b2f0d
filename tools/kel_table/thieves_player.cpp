#include "tools/kel_table/thieves_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_set>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "tools/kel_table/key_set.h"
#include "tools/kel_table/model_cards.h"
#include "tools/kel_table/model_search.h"

namespace kel::table {

namespace {

// The most tableau piles and foundations the model holds.
constexpr int ThievesPilesMost = 16;
constexpr int ThievesFoundationsMost = 16;

// A card lying face down (a card not yet seen is UnseenCard).
constexpr ModelCard FaceDownCard = 1;

bool Seen(ModelCard c) {
    return c != UnseenCard && c != FaceDownCard;
}

int Suit(ModelCard c) {
    return (static_cast<unsigned char>(c) >> 1) & 3;
}

struct ThievesRules {
    int piles = 0;
    int foundations = 0;
    Kinship build = Kinship::Suit;        // how the piles are built down
    int emptyTakes = pile_start::AnyCard; // AnyCard, King or None
    int most = -1;                        // the most cards a pile holds; -1 no limit
    int limit = 1;               // the longest run that moves as one: a count, or a run_limit
    bool anyGroup = false;       // any face-up cards move together, in order or not
    Kinship run = Kinship::Suit; // ... else the runs of cards of this kin (and the build's)
    int passes = 1;              // the passes through the stock; -1 no limit
};

// A position of the model: per pile its cards bottom first (face-down ones as
// FaceDownCard), the waste bottom first, each foundation's top card (0 while empty), the
// stock's count and the pass through it.
struct Position {
    std::array<std::string, ThievesPilesMost> piles;
    std::string waste;
    std::array<ModelCard, ThievesFoundationsMost> tops{};
    int stock = 0;
    int pass = 1;
};

// A position packed into one string, as the search keeps the many it meets: per pile its
// count and cards, the waste's the same way, the foundations' tops told apart by what
// they hold, not by where they lie, then the stock and the pass.
std::string Pack(const Position& p, const ThievesRules& r) {
    std::string packed;
    packed.reserve(160);
    for (int i = 0; i < r.piles; ++i) {
        const std::string& pile = p.piles[static_cast<std::size_t>(i)];
        packed += static_cast<char>(pile.size());
        packed += pile;
    }
    packed += static_cast<char>(p.waste.size() & 0xFF);
    packed += static_cast<char>(p.waste.size() >> 8);
    packed += p.waste;
    std::array<ModelCard, ThievesFoundationsMost> tops = p.tops;
    std::sort(tops.begin(), tops.begin() + r.foundations);
    packed.append(tops.begin(), tops.begin() + r.foundations);
    packed += static_cast<char>(p.stock & 0xFF);
    packed += static_cast<char>(p.stock >> 8);
    packed += static_cast<char>(p.pass);
    return packed;
}

Position Unpack(const std::string& packed, const ThievesRules& r) {
    Position p;
    std::size_t at = 0;
    const auto byte = [&packed](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(packed[i]));
    };
    for (int i = 0; i < r.piles; ++i) {
        const std::size_t n = byte(at++);
        p.piles[static_cast<std::size_t>(i)].assign(packed, at, n);
        at += n;
    }
    const std::size_t waste = byte(at) | byte(at + 1) << 8;
    at += 2;
    p.waste.assign(packed, at, waste);
    at += waste;
    for (int f = 0; f < r.foundations; ++f)
        p.tops[static_cast<std::size_t>(f)] = packed[at++];
    p.stock = static_cast<int>(byte(at) | byte(at + 1) << 8);
    p.pass = static_cast<int>(byte(at + 2));
    return p;
}

std::size_t Key(const std::string& packed) {
    return std::hash<std::string>{}(packed);
}

// The foundation that takes the card, or -1.
int Taking(const Position& p, const ThievesRules& r, ModelCard c) {
    for (int f = 0; f < r.foundations; ++f) {
        const ModelCard top = p.tops[static_cast<std::size_t>(f)];
        if (top == 0 ? ModelRank(c) == 1
                     : Kin(c, top, Kinship::Suit) && ModelRank(c) == ModelRank(top) + 1)
            return f;
    }
    return -1;
}

bool PassesLeft(const Position& p, const ThievesRules& r) {
    return r.passes < 0 || p.pass < r.passes;
}

// Per suit and rank, how many cards the foundations still take before one takes a card of
// that suit and rank: 0 when one takes it now.
using Distances = std::array<std::array<int, 14>, 4>;

Distances FoundationDistances(const Position& p, const ThievesRules& r) {
    Distances d{};
    bool empty = false;
    for (int f = 0; f < r.foundations; ++f)
        empty = empty || p.tops[static_cast<std::size_t>(f)] == 0;
    for (int s = 0; s < 4; ++s)
        for (int k = 1; k <= 13; ++k)
            d[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = empty ? k - 1 : 99;
    for (int f = 0; f < r.foundations; ++f) {
        const ModelCard top = p.tops[static_cast<std::size_t>(f)];
        if (top == 0) continue;
        auto& suit = d[static_cast<std::size_t>(Suit(top))];
        for (int k = ModelRank(top) + 1; k <= 13; ++k)
            suit[static_cast<std::size_t>(k)] =
                std::min(suit[static_cast<std::size_t>(k)], k - ModelRank(top) - 1);
    }
    return d;
}

// What it costs that `above` cards lie on the card: the more, the sooner the foundations
// want it.
long long BuriedCost(const Distances& d, ModelCard c, std::size_t above) {
    if (!Seen(c) || above == 0) return 0;
    const int far = d[static_cast<std::size_t>(Suit(c))][static_cast<std::size_t>(ModelRank(c))];
    if (far > 2) return 0;
    return (ThievesBuriedValue * static_cast<long long>(above)) >> far;
}

long long Value(const Position& p, const ThievesRules& r) {
    long long v = 0;
    for (int f = 0; f < r.foundations; ++f)
        v += ModelRank(p.tops[static_cast<std::size_t>(f)]) * ThievesCardOutValue;
    const Distances d = FoundationDistances(p, r);
    for (int i = 0; i < r.piles; ++i) {
        const std::string& pile = p.piles[static_cast<std::size_t>(i)];
        if (pile.empty()) v += ThievesEmptyValue;
        for (std::size_t c = 0; c < pile.size(); ++c) {
            if (pile[c] == FaceDownCard) v -= ThievesFaceDownValue;
            v -= BuriedCost(d, pile[c], pile.size() - 1 - c);
            if (c == 0 || !Seen(pile[c]) || !Seen(pile[c - 1])) continue;
            if (BuildsDown(pile[c], pile[c - 1], Kinship::Suit))
                v += ThievesSuitValue;
            else if (BuildsDown(pile[c], pile[c - 1], r.build))
                v += ThievesOrderValue;
        }
    }
    // A card the waste keeps for the next pass costs less than one it keeps for good.
    const long long waste = PassesLeft(p, r) ? ThievesWasteValue / 4 : ThievesWasteValue;
    for (std::size_t c = 0; c < p.waste.size(); ++c)
        v -= waste + BuriedCost(d, p.waste[c], p.waste.size() - 1 - c);
    return v;
}

// Where a move takes its cards from besides the piles.
constexpr int FromWaste = -1;

// A move of the model: the top `count` cards of pile `from` (or the waste's top card)
// onto pile `to`, or to a foundation when `home`; a stock click has count 0.
struct Move {
    int from = FromWaste;
    int count = 0;
    int to = -1;
    bool home = false;
};

// The longest run that moves as one with `empties` empty piles, into one of them or not.
int RunMost(const ThievesRules& r, int empties, bool toEmpty) {
    switch (r.limit) {
    case run_limit::AnyLength:
    case run_limit::AnyLengthToo:
        return 255;
    case run_limit::FreeCells:
        return empties == 0 ? 1 : toEmpty ? empties : empties + 1;
    case run_limit::FreeCellsStrict:
        return empties == 0 ? 1 : empties;
    default:
        return r.limit;
    }
}

bool EmptyTakes(const ThievesRules& r, ModelCard c) {
    return r.emptyTakes == pile_start::AnyCard ||
           (r.emptyTakes == pile_start::King && ModelRank(c) == 13);
}

// The moves of the position: the top cards the foundations take, every run (or part of
// one) onto a pile whose top it is built on or into an empty pile (one empty pile stands
// for all; a whole pile is never moved into another), the waste's top card likewise, and
// the stock.
std::vector<Move> Moves(const Position& p, const ThievesRules& r) {
    std::vector<Move> moves;
    int empties = 0;
    for (int i = 0; i < r.piles; ++i)
        empties += p.piles[static_cast<std::size_t>(i)].empty() ? 1 : 0;
    for (int a = 0; a < r.piles; ++a) {
        const std::string& from = p.piles[static_cast<std::size_t>(a)];
        if (from.empty() || !Seen(from.back())) continue;
        const int f = Taking(p, r, from.back());
        if (f >= 0) moves.push_back({a, 1, f, true});
    }
    if (!p.waste.empty() && Seen(p.waste.back())) {
        const int f = Taking(p, r, p.waste.back());
        if (f >= 0) moves.push_back({FromWaste, 1, f, true});
    }
    for (int a = 0; a < r.piles; ++a) {
        const std::string& from = p.piles[static_cast<std::size_t>(a)];
        if (from.empty() || !Seen(from.back())) continue;
        // The cards on top that move as one.
        const auto at = [&from](int count) {
            return from[from.size() - static_cast<std::size_t>(count)];
        };
        int run = 1;
        while (run < static_cast<int>(from.size()) && Seen(at(run + 1)) &&
               (r.anyGroup || (BuildsDown(at(run), at(run + 1), r.run) &&
                               BuildsDown(at(run), at(run + 1), r.build))))
            ++run;
        const bool whole = run == static_cast<int>(from.size());
        bool toEmpty = false;
        for (int b = 0; b < r.piles; ++b) {
            if (b == a) continue;
            const std::string& onto = p.piles[static_cast<std::size_t>(b)];
            if (onto.empty()) {
                if (toEmpty) continue;
                toEmpty = true;
                const int most = std::min(run, RunMost(r, empties, true));
                for (int count = 1; count <= most; ++count)
                    if (!(whole && count == run) && EmptyTakes(r, at(count)))
                        moves.push_back({a, count, b, false});
                continue;
            }
            if (!Seen(onto.back())) continue;
            const int most = std::min(run, RunMost(r, empties, false));
            for (int count = 1; count <= most; ++count) {
                if (r.most >= 0 && static_cast<int>(onto.size()) + count > r.most) break;
                if (BuildsDown(at(count), onto.back(), r.build))
                    moves.push_back({a, count, b, false});
            }
        }
    }
    if (!p.waste.empty() && Seen(p.waste.back())) {
        bool toEmpty = false;
        for (int b = 0; b < r.piles; ++b) {
            const std::string& onto = p.piles[static_cast<std::size_t>(b)];
            if (onto.empty()) {
                if (!toEmpty && EmptyTakes(r, p.waste.back()))
                    moves.push_back({FromWaste, 1, b, false});
                toEmpty = true;
            } else if (Seen(onto.back()) && BuildsDown(p.waste.back(), onto.back(), r.build) &&
                       (r.most < 0 || static_cast<int>(onto.size()) < r.most)) {
                moves.push_back({FromWaste, 1, b, false});
            }
        }
    }
    if (p.stock > 0 || (!p.waste.empty() && PassesLeft(p, r)))
        moves.push_back({FromWaste, 0, -1, false});
    return moves;
}

// What a move led to: the position, and whether it showed cards the player has not seen
// (a card turned up, a stock click), which ends a line.
struct Outcome {
    Position after;
    bool unseen = false;
};

Outcome Apply(const Position& p, const Move& m) {
    Outcome o{p, false};
    Position& q = o.after;
    o.unseen = m.count == 0;
    if (m.count == 0) {
        // The stock turns its top card onto the waste; an empty one takes the waste back
        // for the next pass.
        if (q.stock > 0) {
            --q.stock;
            q.waste.push_back(UnseenCard);
        } else {
            q.stock = static_cast<int>(q.waste.size());
            q.waste.clear();
            ++q.pass;
        }
        return o;
    }
    std::string& from = m.from == FromWaste ? q.waste : q.piles[static_cast<std::size_t>(m.from)];
    const std::size_t at = from.size() - static_cast<std::size_t>(m.count);
    if (m.home)
        q.tops[static_cast<std::size_t>(m.to)] = from.back();
    else
        q.piles[static_cast<std::size_t>(m.to)].append(from, at, std::string::npos);
    from.resize(at);
    if (m.from != FromWaste && !from.empty() && from.back() == FaceDownCard) {
        from.back() = UnseenCard;
        o.unseen = true;
    }
    return o;
}

bool Won(const Position& p, const ThievesRules& r) {
    for (int i = 0; i < r.piles; ++i)
        if (!p.piles[static_cast<std::size_t>(i)].empty()) return false;
    return p.waste.empty() && p.stock == 0;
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
};

// The table as the model reads it, and the first pile whose top card lies face down
// (-1 when none does), which a press turns up.
void ReadTable(const ThievesRules& r, Position& p, int& faceDownTop) {
    p = Position{};
    faceDownTop = -1;
    for (int i = 0; i < r.piles; ++i) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        std::string& pile = p.piles[static_cast<std::size_t>(i)];
        for (int c = 0; c < PileCellCount(line); ++c) {
            const CardId card = PileCellCard(line, c);
            if (card > 0) pile += IsCardFaceDown(card) ? FaceDownCard : ToModelCard(card);
        }
        if (faceDownTop < 0 && !pile.empty() && pile.back() == FaceDownCard) faceDownTop = i;
    }
    const std::string& stock = PileLists.StockAreaPiles[0];
    for (int c = 0; c < PileCellCount(stock); ++c)
        p.stock += PileCellCard(stock, c) > 0 ? 1 : 0;
    // Every card of the waste was seen as the stock turned it.
    const std::string& waste = PileLists.StockAreaPiles[1];
    for (int c = 0; c < PileCellCount(waste); ++c) {
        const CardId card = PileCellCard(waste, c);
        if (card > 0) p.waste += IsCardFaceDown(card) ? FaceDownCard : ToModelCard(card);
    }
    for (int f = 0; f < r.foundations; ++f) {
        const CardId top = PileTopCard(PileLists.FoundationPiles[static_cast<std::size_t>(f)]);
        p.tops[static_cast<std::size_t>(f)] = top > 0 ? ToModelCard(top) : 0;
    }
    p.pass = std::clamp(static_cast<int>(MainGame.DealPass), 0, 255);
}

// The rules of the game on the table as the model plays them; false where they do not
// fit the model.
bool ReadRules(ThievesRules& r) {
    r = ThievesRules{};
    r.piles = RuleCount(RuleTableauCount, TableauLineCount);
    r.foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
    if (r.piles < 2 || r.piles > ThievesPilesMost || r.foundations < 1 ||
        r.foundations > ThievesFoundationsMost)
        return false;
    if (RuleCount(RuleReserveCount, ReserveLineCount) != 0 || Rule(RuleScoringScheme) > 0)
        return false;
    // A stock that turns one card onto the waste at each click, and nothing else.
    if (RuleCount(RuleStockAreaCount, StockAreaLineCount) < 2 || Rule(RuleStockPileIndex) == 0 ||
        Rule(RuleCardsPerStockClick) != 1 || Rule(RuleRedealKind) != redeal_kind::None ||
        Rule(RuleStockMode) != stock_mode::Free || Rule(RuleFillRuleCode) != fill_rule::None ||
        Rule(RuleWasteOnlyWhenEmpty) != 0 || Rule(RuleWasteNotToFoundation) != 0 ||
        Rule(RuleFoundationStartMode) != foundation_start_mode::None)
        return false;
    for (int i = 0; i < r.piles; ++i)
        if (Rule(RuleTableauStockDeal + i) != 0) return false;
    // The passes through the stock: -1 without limit, else a count (0 as 1).
    r.passes = Rule(RuleDealsAllowed);
    if (r.passes < -1) return false;
    if (!FoundationsUpInSuitFromAce(r.foundations)) return false;
    const int build = Rule(RuleTableauSuitRule);
    if (!PlainBuildKinship(build, r.build)) return false;
    r.emptyTakes = Rule(RuleTableauEmptyRule);
    if (r.emptyTakes != pile_start::AnyCard && r.emptyTakes != pile_start::King &&
        r.emptyTakes != pile_start::None)
        return false;
    for (int i = 0; i < r.piles; ++i)
        if (Rule(RuleTableauSuitRule + i) != build ||
            Rule(RuleTableauEmptyRule + i) != r.emptyTakes ||
            Rule(RuleTableauDirection + i) != build_direction::Down ||
            Rule(RuleTableauWrapRule + i) == wrap_rule::WrapAround)
            return false;
    r.most = Rule(RuleTableauMax);
    r.limit = Rule(RuleSequenceMoveLimit);
    switch (r.limit) {
    case run_limit::AnyLength:
    case run_limit::AnyLengthToo:
    case run_limit::FreeCells:
    case run_limit::FreeCellsStrict:
        break;
    default:
        if (r.limit < 1) return false;
    }
    switch (Rule(RuleSequenceRule)) {
    case sequence_rule::RunInSuit:
        r.run = Kinship::Suit;
        break;
    case sequence_rule::RunSameColour:
        r.run = Kinship::Colour;
        break;
    case sequence_rule::PileRule:
        r.run = r.build;
        break;
    case sequence_rule::AnyRun:
        r.anyGroup = true;
        break;
    default:
        return false;
    }
    return true;
}

class ThievesPlayer final : public TablePlayer {
public:
    ThievesPlayer(unsigned long long seed, std::ostream* trace, const ThievesRules& rules)
        : TablePlayer(seed, trace), rules_(rules) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        Position now;
        int faceDownTop = -1;
        ReadTable(rules_, now, faceDownTop);
        const std::size_t key = Key(Pack(now, rules_));
        met_.Insert(key);
        if (faceDownTop >= 0 && pressed_.Insert(key)) {
            // A game that does not turn an uncovered card up by itself: a press does.
            plan_.clear();
            const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(faceDownTop)];
            Tried t;
            t.presses.push_back({PressAction::Kind::Click,
                                 PileName(TableauPrefix, faceDownTop + 1),
                                 PileCellCount(line) - 1,
                                 {},
                                 -1});
            return {t};
        }
        if (firstRead_) {
            // Face-down cards in the deal: the lines of the model end at once, so the
            // player plays by samples of what may lie under the backs.
            firstRead_ = false;
            for (int i = 0; i < rules_.piles; ++i)
                hidden_ = hidden_ || now.piles[static_cast<std::size_t>(i)].find(FaceDownCard) !=
                                         std::string::npos;
        }
        if (plan_.empty() || key != planKey_) {
            if (hidden_ && !SeenAll(now))
                PlanBySamples(now);
            else
                Plan(now);
        }
        if (plan_.empty()) {
            // The model sees no way on; the table may still take a stock click.
            if (now.stock > 0 && pressed_.Insert(key)) return {StockClick()};
            return {};
        }
        const Node step = plan_.front();
        plan_.erase(plan_.begin());
        planKey_ = step.unseen ? 0 : step.key;
        if (step.unseen) plan_.clear();
        if (step.move.count == 0) return {StockClick()};
        Tried t;
        const std::string from = step.move.from == FromWaste
                                     ? std::string(WastePileName)
                                     : PileName(TableauPrefix, step.move.from + 1);
        const std::string* line = PileLineByName(from);
        t.presses.push_back(
            {PressAction::Kind::Drag, from, PileCellCount(*line) - step.move.count,
             step.move.home ? HomeFor(now, step.move) : PileName(TableauPrefix, step.move.to + 1),
             -1});
        return {t};
    }

private:
    static Tried StockClick() {
        Tried t;
        t.presses.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
        return t;
    }

    // The foundation of the table that takes the card the move carries home: the model
    // tells its foundations apart only by what they hold.
    std::string HomeFor(const Position& now, const Move& m) const {
        const ModelCard card = m.from == FromWaste
                                   ? now.waste.back()
                                   : now.piles[static_cast<std::size_t>(m.from)].back();
        return PileName(FoundationPrefix, std::max(Taking(now, rules_, card), 0) + 1);
    }

    // Looks past the positions the moves lead to, the most worth first, and sets the plan
    // to the line to the best one found.
    void Plan(const Position& now) {
        plan_.clear();
        nodes_.clear();
        Node root;
        root.position = Pack(now, rules_);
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
        const long long budget = SeenAll(now) ? ThievesSolveNodes : ThievesMoveNodes;
        while (!open.empty() && expanded < budget && won < 0) {
            const int at = open.top();
            open.pop();
            ++expanded;
            const Position here = Unpack(nodes_[static_cast<std::size_t>(at)].position, rules_);
            for (const Move& m : Moves(here, rules_)) {
                Outcome o = Apply(here, m);
                std::string packed = Pack(o.after, rules_);
                const std::size_t key = Key(packed);
                if (!o.unseen && !met.Insert(key)) continue;
                Node n;
                n.key = key;
                n.parent = at;
                n.move = m;
                n.depth = nodes_[static_cast<std::size_t>(at)].depth + 1;
                n.tie = static_cast<std::uint32_t>(Draw(1U << 30));
                n.unseen = o.unseen;
                n.value = Value(o.after, rules_) - (m.count == 0 ? ThievesStockValue : 0);
                n.position = std::move(packed);
                const bool wins = Won(o.after, rules_);
                nodes_.push_back(std::move(n));
                const int index = static_cast<int>(nodes_.size()) - 1;
                if (wins)
                    won = index;
                else if (!nodes_.back().unseen)
                    open.push(index);
            }
        }
        if (trace_ != nullptr)
            *trace_ << "  searched " << expanded << (won >= 0 ? " found a win" : "") << "\n";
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

    // Whether every card in play has been seen: the stock is out and no card lies face down.
    bool SeenAll(const Position& now) const {
        bool seenAll = now.stock == 0 && !PassesLeft(now, rules_);
        for (int i = 0; i < rules_.piles; ++i)
            seenAll = seenAll && now.piles[static_cast<std::size_t>(i)].find(FaceDownCard) ==
                                     std::string::npos;
        return seenAll;
    }

    // The cards not yet seen: both packs less every card face up, in the waste or on the
    // foundations. They lie face down or in the stock, in an order the player cannot know.
    std::string UnseenCards(const Position& now) const {
        std::array<int, 128> count{};
        const int decks = (rules_.foundations + 3) / 4;
        for (CardId card = 1; card <= 52; ++card)
            count[static_cast<std::size_t>(static_cast<unsigned char>(ToModelCard(card)))] = decks;
        const auto take = [&count](ModelCard c) {
            if (Seen(c)) --count[static_cast<std::size_t>(static_cast<unsigned char>(c))];
        };
        for (int i = 0; i < rules_.piles; ++i)
            for (const ModelCard c : now.piles[static_cast<std::size_t>(i)])
                take(c);
        for (const ModelCard c : now.waste)
            take(c);
        for (int f = 0; f < rules_.foundations; ++f) {
            const ModelCard top = now.tops[static_cast<std::size_t>(f)];
            for (int rank = 1; rank <= ModelRank(top); ++rank)
                take(WithRank(top, rank));
        }
        std::string unseen;
        for (std::size_t c = 0; c < count.size(); ++c)
            for (int n = 0; n < count[c]; ++n)
                unseen += static_cast<char>(c);
        return unseen;
    }

    // Plays by samples: the unseen cards are dealt at random (drawn from the deal number)
    // under the backs and into the stock, some times over, and each deal is searched
    // knowing every card, from each first move. The first move worth most over all the
    // samples is made, and the table it shows is sampled afresh. A sample never knows
    // more than the counts of the cards unseen, so the choice leans on nothing hidden.
    void PlanBySamples(const Position& now) {
        plan_.clear();
        const std::vector<Move> firsts = Moves(now, rules_);
        std::vector<long long> worth(firsts.size(), 0);
        std::vector<bool> open(firsts.size(), false);
        std::vector<Outcome> outcomes;
        for (std::size_t m = 0; m < firsts.size(); ++m) {
            outcomes.push_back(Apply(now, firsts[m]));
            const Outcome& o = outcomes.back();
            open[m] = o.unseen || !met_.Contains(Key(Pack(o.after, rules_)));
        }
        const std::string unseen = UnseenCards(now);
        long long searched = 0;
        for (int sample = 0; sample < ThievesSamples; ++sample) {
            // One deal of the unseen cards: under the backs from the first pile's bottom
            // on, then the stock from its bottom.
            std::string cards = unseen;
            for (std::size_t i = cards.size(); i > 1; --i)
                std::swap(cards[i - 1], cards[Draw(i)]);
            std::array<std::string, ThievesPilesMost> under;
            std::size_t next = 0;
            for (int i = 0; i < rules_.piles; ++i) {
                const std::string& pile = now.piles[static_cast<std::size_t>(i)];
                std::string& truth = under[static_cast<std::size_t>(i)];
                truth.assign(pile.size(), UnseenCard);
                for (std::size_t c = 0; c < pile.size(); ++c)
                    if (pile[c] == FaceDownCard && next < cards.size()) truth[c] = cards[next++];
            }
            const std::string stock = cards.substr(std::min(next, cards.size()));
            // What a move shows in this sample.
            const auto reveal = [&](Position& p, const Move& m) {
                if (m.count == 0) {
                    if (!p.waste.empty() && p.waste.back() == UnseenCard &&
                        static_cast<std::size_t>(p.stock) < stock.size())
                        p.waste.back() = stock[static_cast<std::size_t>(p.stock)];
                    return;
                }
                if (m.from == FromWaste) return;
                std::string& from = p.piles[static_cast<std::size_t>(m.from)];
                if (!from.empty() && from.back() == UnseenCard)
                    from.back() = under[static_cast<std::size_t>(m.from)][from.size() - 1];
            };
            struct SampleNode {
                std::string position;
                long long value = 0;
                int depth = 0;
                int first = 0;
                std::uint32_t tie = 0;
            };
            std::vector<SampleNode> nodes;
            std::vector<long long> best(firsts.size(), std::numeric_limits<long long>::min());
            KeySet met = met_;
            auto later = [&nodes](int a, int b) {
                const SampleNode& x = nodes[static_cast<std::size_t>(a)];
                const SampleNode& y = nodes[static_cast<std::size_t>(b)];
                return std::tie(x.value, y.depth, x.tie) < std::tie(y.value, x.depth, y.tie);
            };
            std::priority_queue<int, std::vector<int>, decltype(later)> queue(later);
            bool won = false;
            for (std::size_t m = 0; m < firsts.size() && !won; ++m) {
                if (!open[m]) continue;
                Position after = outcomes[m].after;
                reveal(after, firsts[m]);
                std::string packed = Pack(after, rules_);
                met.Insert(Key(packed));
                const long long value =
                    Value(after, rules_) - (firsts[m].count == 0 ? ThievesStockValue : 0);
                best[m] = std::max(best[m], Won(after, rules_) ? ThievesWonValue : value);
                won = Won(after, rules_);
                nodes.push_back({std::move(packed), value, 1, static_cast<int>(m),
                                 static_cast<std::uint32_t>(Draw(1U << 30))});
                queue.push(static_cast<int>(nodes.size()) - 1);
            }
            long long expanded = 0;
            while (!queue.empty() && expanded < ThievesSampleNodes && !won) {
                const int at = queue.top();
                queue.pop();
                ++expanded;
                const SampleNode here = nodes[static_cast<std::size_t>(at)];
                const Position p = Unpack(here.position, rules_);
                for (const Move& m : Moves(p, rules_)) {
                    Outcome o = Apply(p, m);
                    reveal(o.after, m);
                    std::string packed = Pack(o.after, rules_);
                    if (!met.Insert(Key(packed))) continue;
                    const std::size_t first = static_cast<std::size_t>(here.first);
                    if (Won(o.after, rules_)) {
                        best[first] = ThievesWonValue;
                        won = true;
                        break;
                    }
                    const long long value =
                        Value(o.after, rules_) - (m.count == 0 ? ThievesStockValue : 0);
                    best[first] = std::max(best[first], value);
                    nodes.push_back({std::move(packed), value, here.depth + 1, here.first,
                                     static_cast<std::uint32_t>(Draw(1U << 30))});
                    queue.push(static_cast<int>(nodes.size()) - 1);
                }
            }
            searched += expanded;
            for (std::size_t m = 0; m < firsts.size(); ++m)
                if (open[m]) worth[m] += best[m];
        }
        int chosen = -1;
        for (std::size_t m = 0; m < firsts.size(); ++m)
            if (open[m] && (chosen < 0 || worth[m] > worth[static_cast<std::size_t>(chosen)]))
                chosen = static_cast<int>(m);
        if (trace_ != nullptr) *trace_ << "  searched " << searched << " in samples\n";
        if (chosen < 0) return;
        const Outcome& o = outcomes[static_cast<std::size_t>(chosen)];
        Node step;
        step.move = firsts[static_cast<std::size_t>(chosen)];
        step.unseen = o.unseen;
        step.key = Key(Pack(o.after, rules_));
        plan_.push_back(step);
        planKey_ = Key(Pack(now, rules_));
    }

    ThievesRules rules_;
    bool firstRead_ = true;
    bool hidden_ = false; // the deal left cards face down in the tableau
    std::vector<Node> nodes_;
    std::vector<Node> plan_;
    std::size_t planKey_ = 0;
    KeySet met_;     // the positions the deal has been in
    KeySet pressed_; // where the table was asked to turn a card or the stock
};

} // namespace

bool ThievesPlayerFits() {
    ThievesRules r;
    return ReadRules(r);
}

PlayerDealResult PlayThievesGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<ThievesPlayer>(seed, trace, ReadRules);
}

int RunThieves(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "thieves", PlayThievesGame, out, err);
}

} // namespace kel::table
