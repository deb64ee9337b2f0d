#include "tools/kel_table/open_player.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "tools/kel_table/model_cards.h"
#include "tools/kel_table/model_search.h"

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
    // Per suit, the rank its furthest-behind foundation stands at (0 while one is to start).
    std::array<int, 8> wanted{};
    std::array<int, 8> started{};
    wanted.fill(13);
    for (int f = 0; f < r.foundations; ++f) {
        const ModelCard top = p.tops[static_cast<std::size_t>(f)];
        if (top == 0) continue;
        const auto suit = static_cast<std::size_t>(top & 7);
        wanted[suit] = std::min(wanted[suit], ModelRank(top));
        ++started[suit];
    }
    for (std::size_t suit = 0; suit < wanted.size(); ++suit)
        if (started[suit] < r.foundations / 4) wanted[suit] = 0;
    long long v = 0;
    for (int f = 0; f < r.foundations; ++f)
        v += ModelRank(p.tops[static_cast<std::size_t>(f)]) * OpenCardOutValue;
    for (int i = 0; i < r.piles; ++i) {
        const std::string& pile = p.piles[static_cast<std::size_t>(i)];
        if (pile.empty()) v += OpenEmptyValue;
        for (std::size_t c = 1; c < pile.size(); ++c)
            if (BuildsDown(pile[c], pile[c - 1], r.build)) {
                v += OpenOrderValue;
                // Where only runs of one suit move, a card built on another suit is a
                // run's end: the cards that travel together are what free the piles.
                if (r.runs && r.run != r.build && BuildsDown(pile[c], pile[c - 1], r.run))
                    v += OpenRunValue;
            }
        // The cards lying on one the foundations of its suit want next or soon after.
        for (std::size_t c = 0; c + 1 < pile.size(); ++c)
            if (ModelRank(pile[c]) <= wanted[static_cast<std::size_t>(pile[c] & 7)] + 2)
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

// The first top card a foundation takes, as a move.
bool TakenHome(const Position& p, const OpenRules& r, Move& home) {
    for (int a = 0; a < r.piles; ++a) {
        const std::string& pile = p.piles[static_cast<std::size_t>(a)];
        if (pile.empty()) continue;
        const int f = Taking(p, r, pile.back());
        if (f < 0) continue;
        home = {a, f, true, 1};
        return true;
    }
    return false;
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

bool ReadRules(OpenRules& r) {
    r = OpenRules{};
    r.piles = RuleCount(RuleTableauCount, TableauLineCount);
    r.foundations = RuleCount(RuleFoundationCount, FoundationLineCount);
    if (r.piles < 2 || r.piles > OpenPilesMost || r.foundations < 1 ||
        r.foundations > OpenPilesMost)
        return false;
    if (RuleCount(RuleStockAreaCount, StockAreaLineCount) != 0 ||
        RuleCount(RuleReserveCount, ReserveLineCount) != 0) return false;
    if (Rule(RuleScoringScheme) > 0) return false;
    if (!FoundationsUpInSuitFromAce(r.foundations)) return false;
    const int build = Rule(RuleTableauSuitRule);
    if (!PlainBuildKinship(build, r.build)) return false;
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
        // A move, then every card the foundations take after it: one step of the search,
        // so that its budget goes to the moves that need choosing.
        auto lines = [this](const Position& here) {
            std::vector<std::vector<std::pair<Move, Position>>> steps;
            for (const Move& m : Moves(here, rules_)) {
                std::vector<std::pair<Move, Position>> line{{m, Apply(here, m)}};
                for (Move home; TakenHome(line.back().second, rules_, home);)
                    line.emplace_back(home, Apply(line.back().second, home));
                steps.push_back(std::move(line));
            }
            return steps;
        };
        const ModelPlan<Move> plan = SearchModel<Move>(
            now, met_, OpenSearchNodes, lines,
            [this](const Position& p) { return Value(p, rules_); },
            [this](const Position& p) { return Pack(p, rules_); },
            [this](const Position& p) { return Won(p, rules_); },
            [this] { return Draw(1U << 30); });
        if (trace_ != nullptr)
            *trace_ << "  searched " << plan.searched << (plan.wins ? " found a win" : "") << "\n";
        plan_ = plan.moves;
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
