#include "tools/kel_table/reel_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "tools/kel_table/key_set.h"
#include "tools/kel_table/model_cards.h"
#include "tools/kel_table/model_search.h"

namespace kel::table {

namespace {

// The parade's piles, the pile of the Aces after them, and the most depots the model
// holds.
constexpr int ReelParadePiles = 24;
constexpr int ReelAcePile = 24;
constexpr int ReelDepotsMost = 12;
// The cards a pile of the parade holds when it is complete.
constexpr std::size_t ReelPileCards = 4;

struct ReelRules {
    std::array<int, ReelParadePiles> home{}; // the rank each pile of the parade is built on
    int depots = 0;
    bool waitsForSpaces = false; // the stock deals only while no space is open
};

// A position of the model: per pile of the parade and per depot its cards bottom first,
// the stock's count and the Aces put away.
struct Position {
    std::array<std::string, ReelParadePiles> parade;
    std::array<std::string, ReelDepotsMost> depots;
    int stock = 0;
    int aces = 0;
};

bool Seen(ModelCard c) {
    return c != UnseenCard;
}

// Whether pile i of the parade stands on its row's rank: it is built on, a card of its
// own.
bool Based(const Position& p, const ReelRules& r, int i) {
    const std::string& pile = p.parade[static_cast<std::size_t>(i)];
    return !pile.empty() && ModelRank(pile.front()) == r.home[static_cast<std::size_t>(i)];
}

// A card alone in a row where it does not belong.
bool Stranger(const Position& p, const ReelRules& r, int i) {
    return !p.parade[static_cast<std::size_t>(i)].empty() && !Based(p, r, i);
}

bool AnySpace(const Position& p) {
    return std::any_of(p.parade.begin(), p.parade.end(),
                       [](const std::string& pile) { return pile.empty(); });
}

// Whether the stock may deal from the position, or has nothing left to deal: a position
// the player may stop in.
bool Settled(const Position& p, const ReelRules& r) {
    return p.stock == 0 || !r.waitsForSpaces || !AnySpace(p);
}

bool Won(const Position& p) {
    return std::all_of(p.parade.begin(), p.parade.end(),
                       [](const std::string& pile) { return pile.size() == ReelPileCards; });
}

// A position packed as it lies, pile by pile, for the search to keep.
std::string Encode(const Position& p, const ReelRules& r) {
    std::string packed;
    packed.reserve(200);
    for (const std::string& pile : p.parade) {
        packed += static_cast<char>(pile.size());
        packed += pile;
    }
    for (int d = 0; d < r.depots; ++d) {
        const std::string& depot = p.depots[static_cast<std::size_t>(d)];
        packed += static_cast<char>(depot.size());
        packed += depot;
    }
    packed += static_cast<char>(p.stock);
    packed += static_cast<char>(p.aces);
    return packed;
}

Position Decode(const std::string& packed, const ReelRules& r) {
    Position p;
    std::size_t at = 0;
    const auto take = [&](std::string& pile) {
        const std::size_t n = static_cast<unsigned char>(packed[at++]);
        pile.assign(packed, at, n);
        at += n;
    };
    for (std::string& pile : p.parade)
        take(pile);
    for (int d = 0; d < r.depots; ++d)
        take(p.depots[static_cast<std::size_t>(d)]);
    p.stock = static_cast<unsigned char>(packed[at]);
    p.aces = static_cast<unsigned char>(packed[at + 1]);
    return p;
}

// The position as the player tells positions apart: the piles of one row, and the
// depots, by what they hold, not by where they lie.
std::size_t Key(const Position& p, const ReelRules& r) {
    std::string packed;
    packed.reserve(200);
    for (int rank = 1; rank <= 13; ++rank) {
        std::vector<std::string> row;
        for (int i = 0; i < ReelParadePiles; ++i)
            if (r.home[static_cast<std::size_t>(i)] == rank)
                row.push_back(p.parade[static_cast<std::size_t>(i)]);
        std::sort(row.begin(), row.end());
        for (const std::string& pile : row) {
            packed += static_cast<char>(pile.size());
            packed += pile;
        }
    }
    std::vector<std::string> depots(p.depots.begin(), p.depots.begin() + r.depots);
    std::sort(depots.begin(), depots.end());
    for (const std::string& depot : depots) {
        packed += static_cast<char>(depot.size());
        packed += depot;
    }
    packed += static_cast<char>(p.stock);
    return std::hash<std::string>{}(packed);
}

// The home rank of the row a card of that rank is built in (2 for 2, 5, 8, Jack).
int ChainHome(int rank) {
    return (rank - 2) % 3 + 2;
}

// How many cards the parade still takes before it takes this one: 0 when it takes it
// now; 99 for an Ace, which it never wants.
int Wanted(const Position& p, const ReelRules& r, ModelCard c) {
    const int rank = ModelRank(c);
    if (rank < 2) return 99;
    if (rank <= 4) {
        // Every card of a row's rank not yet on it has a stranger or a space to go to.
        bool space = false;
        bool stranger = false;
        for (int i = 0; i < ReelParadePiles; ++i) {
            if (r.home[static_cast<std::size_t>(i)] != rank) continue;
            space = space || p.parade[static_cast<std::size_t>(i)].empty();
            stranger = stranger || Stranger(p, r, i);
        }
        return space ? 0 : stranger ? 1 : 99;
    }
    const int home = ChainHome(rank);
    int best = (rank - home) / 3; // its row's card of its suit must come first
    for (int i = 0; i < ReelParadePiles; ++i) {
        if (r.home[static_cast<std::size_t>(i)] != home || !Based(p, r, i)) continue;
        const ModelCard top = p.parade[static_cast<std::size_t>(i)].back();
        if (Kin(c, top, Kinship::Suit) && ModelRank(top) < rank)
            best = std::min(best, (rank - ModelRank(top)) / 3 - 1);
    }
    return best;
}

long long Value(const Position& p, const ReelRules& r) {
    long long v = p.aces * ReelAceValue;
    for (int i = 0; i < ReelParadePiles; ++i) {
        const std::string& pile = p.parade[static_cast<std::size_t>(i)];
        if (pile.empty())
            v -= ReelSpaceValue;
        else if (!Based(p, r, i))
            v -= ReelStrangerValue;
        else
            v += static_cast<long long>(pile.size()) * ReelCardValue;
    }
    // The cards lying on a depot card the parade wants soon.
    for (int d = 0; d < r.depots; ++d) {
        const std::string& depot = p.depots[static_cast<std::size_t>(d)];
        for (std::size_t c = 0; c + 1 < depot.size(); ++c) {
            if (!Seen(depot[c])) continue;
            const int far = Wanted(p, r, depot[c]);
            if (far <= 3)
                v -= (ReelBuriedValue * static_cast<long long>(depot.size() - 1 - c)) >> far;
        }
    }
    return v;
}

// A move of the model: a card onto a pile of its row's rank and suit (Build), into a space
// of its row (Space), exchanged with a stranger of the row it belongs in (Swap: the card
// lands on the stranger), put away with the Aces (Ace), or a deal from the stock.
struct Move {
    enum class Kind : std::uint8_t { Build, Space, Swap, Ace, Deal };
    Kind kind = Kind::Deal;
    bool fromDepot = false;
    int from = 0;
    int to = 0;
};

ModelCard Lifted(const Position& p, bool fromDepot, int from) {
    const std::string& pile = fromDepot ? p.depots[static_cast<std::size_t>(from)]
                                        : p.parade[static_cast<std::size_t>(from)];
    return pile.empty() ? UnseenCard : pile.back();
}

// The moves of the position. Only the depots' top cards and the strangers of the parade
// move: a card on a pile of its row stays. Of piles alike in one row only the first is
// a target.
std::vector<Move> Moves(const Position& p, const ReelRules& r) {
    std::vector<Move> moves;
    const auto consider = [&](bool fromDepot, int from) {
        const ModelCard c = Lifted(p, fromDepot, from);
        if (!Seen(c)) return;
        const int rank = ModelRank(c);
        if (rank == 1) {
            moves.push_back({Move::Kind::Ace, fromDepot, from, ReelAcePile});
            return;
        }
        std::vector<std::string_view> targets;
        bool space = false;
        for (int q = 0; q < ReelParadePiles; ++q) {
            const std::string& onto = p.parade[static_cast<std::size_t>(q)];
            const int home = r.home[static_cast<std::size_t>(q)];
            if (onto.empty()) {
                // A card of the row's rank, not already in its row.
                if (!space && rank == home &&
                    (fromDepot || r.home[static_cast<std::size_t>(from)] != rank)) {
                    space = true;
                    moves.push_back({Move::Kind::Space, fromDepot, from, q});
                }
                continue;
            }
            if (Based(p, r, q)) {
                if (!Kin(c, onto.back(), Kinship::Suit) || rank != ModelRank(onto.back()) + 3)
                    continue;
                if (std::find(targets.begin(), targets.end(), onto) != targets.end()) continue;
                targets.push_back(onto);
                moves.push_back({Move::Kind::Build, fromDepot, from, q});
            } else if (!fromDepot && rank == home &&
                       ModelRank(onto.front()) == r.home[static_cast<std::size_t>(from)]) {
                moves.push_back({Move::Kind::Swap, false, from, q});
            }
        }
    };
    for (int d = 0; d < r.depots; ++d)
        consider(true, d);
    for (int i = 0; i < ReelParadePiles; ++i)
        if (Stranger(p, r, i)) consider(false, i);
    if (p.stock > 0 && Settled(p, r)) moves.push_back({Move::Kind::Deal, false, 0, 0});
    return moves;
}

Position Apply(const Position& p, const Move& m, const ReelRules& r) {
    Position q = p;
    if (m.kind == Move::Kind::Deal) {
        for (int d = 0; d < r.depots && q.stock > 0; ++d, --q.stock)
            q.depots[static_cast<std::size_t>(d)] += UnseenCard;
        return q;
    }
    std::string& from = m.fromDepot ? q.depots[static_cast<std::size_t>(m.from)]
                                    : q.parade[static_cast<std::size_t>(m.from)];
    const ModelCard c = from.back();
    from.pop_back();
    std::string& to = q.parade[static_cast<std::size_t>(m.to)];
    switch (m.kind) {
    case Move::Kind::Ace:
        ++q.aces;
        break;
    case Move::Kind::Swap:
        from = to;
        to = std::string(1, c);
        break;
    default:
        to += c;
    }
    return q;
}

// The table as the model reads it: the stock only by its count.
void ReadTable(const ReelRules& r, Position& p) {
    p = Position{};
    for (int i = 0; i < ReelParadePiles; ++i) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        for (int c = 0; c < PileCellCount(line); ++c)
            if (const CardId card = PileCellCard(line, c); card > 0)
                p.parade[static_cast<std::size_t>(i)] += ToModelCard(card);
    }
    for (int d = 0; d < r.depots; ++d) {
        const std::string& line = PileLists.ReservePiles[static_cast<std::size_t>(d)];
        for (int c = 0; c < PileCellCount(line); ++c)
            if (const CardId card = PileCellCard(line, c); card > 0)
                p.depots[static_cast<std::size_t>(d)] +=
                    IsCardFaceDown(card) ? UnseenCard : ToModelCard(card);
    }
    const std::string& stock = PileLists.StockAreaPiles[0];
    for (int c = 0; c < PileCellCount(stock); ++c)
        p.stock += PileCellCard(stock, c) > 0 ? 1 : 0;
    p.stock = std::min(p.stock, 255);
    const std::string& aces = PileLists.TableauPiles[ReelAcePile];
    p.aces = std::min(PileCellCount(aces), 255);
}

// The rules of the game on the table as the model plays them; false where they do not
// fit the model.
bool ReadRules(ReelRules& r) {
    r = ReelRules{};
    const SpecialGame& game = CurrentSpecialGame();
    if (game.win != WinRule::FourOnFirst24 || game.tableauLanding != TableauLanding::SwapWithBase)
        return false;
    r.waitsForSpaces = game.stockClick == StockClickRule::WaitForRowPiles;
    if (game.stockClick != StockClickRule::Plain && !r.waitsForSpaces) return false;
    if (RuleCount(RuleTableauCount, TableauLineCount) != ReelParadePiles + 1 ||
        RuleCount(RuleFoundationCount, FoundationLineCount) != 0 ||
        RuleCount(RuleStockAreaCount, StockAreaLineCount) != 1)
        return false;
    r.depots = RuleCount(RuleReserveCount, ReserveLineCount);
    if (r.depots < 1 || r.depots > ReelDepotsMost) return false;
    // Each depot takes one card face up a deal, and nothing else deals.
    for (int d = 0; d < r.depots; ++d)
        if (Rule(RuleReserveStockDeal + d) != 1) return false;
    for (int i = 0; i <= ReelParadePiles; ++i)
        if (Rule(RuleTableauStockDeal + i) != 0) return false;
    if (Rule(RuleDealsAllowed) != 1) return false;
    for (int i = 0; i < ReelParadePiles; ++i) {
        const int home = Rule(RuleTableauEmptyRule + i);
        if (home < pile_start::Two || home > pile_start::Four ||
            Rule(RuleTableauSuitRule + i) != build_rule::InSuitUpByThreeFromPileRank ||
            Rule(RuleTableauDirection + i) != build_direction::Up)
            return false;
        r.home[static_cast<std::size_t>(i)] = home;
    }
    // Three rows of eight: as many piles of each rank as cards of it in two decks.
    for (int rank = pile_start::Two; rank <= pile_start::Four; ++rank)
        if (std::count(r.home.begin(), r.home.end(), rank) != 8) return false;
    return Rule(RuleCardCount) == 104 &&
           Rule(RuleTableauSuitRule + ReelAcePile) == build_rule::AceOnly &&
           Rule(RuleTableauEmptyRule + ReelAcePile) == pile_start::Ace;
}

// A position the search has met.
struct Node {
    int parent = -1;
    Move move;
    std::string position; // as it lies
    long long value = 0;
    int depth = 0;
    std::uint32_t tie = 0;
    bool settled = false; // the player may stop here
    bool unseen = false;  // a deal: what it lays on the depots is not known
};

std::string ParadePile(int i) {
    return PileName(TableauPrefix, i + 1);
}

class ReelPlayer final : public TablePlayer {
public:
    ReelPlayer(unsigned long long seed, std::ostream* trace, const ReelRules& rules)
        : TablePlayer(seed, trace), rules_(rules) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        Position now;
        ReadTable(rules_, now);
        const std::size_t key = Key(now, rules_);
        met_.Insert(key);
        if (plan_.empty() || key != planKey_) Plan(now);
        if (plan_.empty()) return {};
        const Node step = plan_.front();
        plan_.erase(plan_.begin());
        planKey_ = step.unseen ? 0 : Key(Decode(step.position, rules_), rules_);
        if (step.unseen) plan_.clear();
        Tried t;
        const Move& m = step.move;
        if (m.kind == Move::Kind::Deal) {
            t.presses.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
            return {t};
        }
        // An exchange is made by laying the card of the stranger's row on the stranger.
        const std::string from =
            m.fromDepot ? PileName(ReservePrefix, m.from + 1) : ParadePile(m.from);
        const std::string* line = PileLineByName(from);
        t.presses.push_back(
            {PressAction::Kind::Drag, from, PileCellCount(*line) - 1, ParadePile(m.to), -1});
        return {t};
    }

private:
    // Looks past the positions the moves lead to, the most worth first, and sets the plan
    // to the line to the best one found where the player may stop, or else to a deal.
    void Plan(const Position& now) {
        plan_.clear();
        nodes_.clear();
        Node root;
        root.position = Encode(now, rules_);
        root.value = Value(now, rules_);
        root.settled = Settled(now, rules_);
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
        // With the stock spent every card in play is seen: the search is a solver.
        const long long budget = now.stock == 0 ? ReelSolveNodes : ReelMoveNodes;
        while (!open.empty() && expanded < budget && won < 0) {
            const int at = open.top();
            open.pop();
            ++expanded;
            const Position here = Decode(nodes_[static_cast<std::size_t>(at)].position, rules_);
            for (const Move& m : Moves(here, rules_)) {
                const Position after = Apply(here, m, rules_);
                const bool unseen = m.kind == Move::Kind::Deal;
                if (!unseen && !met.Insert(Key(after, rules_))) continue;
                Node n;
                n.parent = at;
                n.move = m;
                n.depth = nodes_[static_cast<std::size_t>(at)].depth + 1;
                n.tie = static_cast<std::uint32_t>(Draw(1U << 30));
                n.value = Value(after, rules_);
                n.settled = Settled(after, rules_);
                n.unseen = unseen;
                n.position = Encode(after, rules_);
                nodes_.push_back(std::move(n));
                const int index = static_cast<int>(nodes_.size()) - 1;
                if (Won(after))
                    won = index;
                else if (!unseen)
                    open.push(index);
            }
        }
        if (trace_ != nullptr)
            *trace_ << "  searched " << expanded << (won >= 0 ? " found a win" : "") << "\n";
        // A win; else the best position better than now where the player may stop; else a
        // deal, the best placed; where the stock may not deal, the best position better
        // than now, which may yet lead to one that lets it.
        const long long rootValue = nodes_[0].value;
        int best = won;
        if (best < 0)
            best = BestNode(nodes_, [&](const Node& n) {
                return !n.unseen && n.settled && n.value > rootValue;
            });
        if (best < 0) best = BestNode(nodes_, [](const Node& n) { return n.unseen; });
        if (best < 0)
            best =
                BestNode(nodes_, [&](const Node& n) { return !n.unseen && n.value > rootValue; });
        if (best < 0) return;
        for (int n = best; n > 0; n = nodes_[static_cast<std::size_t>(n)].parent)
            plan_.push_back(nodes_[static_cast<std::size_t>(n)]);
        std::reverse(plan_.begin(), plan_.end());
        planKey_ = Key(now, rules_);
    }

    ReelRules rules_;
    std::vector<Node> nodes_;
    std::vector<Node> plan_;
    std::size_t planKey_ = 0;
    KeySet met_; // the positions the deal has been in
};

} // namespace

bool ReelPlayerFits() {
    ReelRules r;
    return ReadRules(r);
}

PlayerDealResult PlayReelGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<ReelPlayer>(seed, trace, ReadRules);
}

int RunReel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "reel", PlayReelGame, out, err);
}

} // namespace kel::table
