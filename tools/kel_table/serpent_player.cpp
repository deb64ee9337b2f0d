#include "tools/kel_table/serpent_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "rules/redeal.h"
#include "tools/kel_table/model_cards.h"
#include "tools/kel_table/model_search.h"

namespace kel::table {

namespace {

constexpr int SerpentScheme = 33;
constexpr int Columns = 7;
constexpr int PilesMost = 28;

struct SerpentRules {
    int piles = 0;
    bool gather = false; // a click of the empty stock gathers the middle columns
    int allowed = 0;     // the passes the game allows (-1: no end), the deal's the first
    int passesLeft = 0;  // the gathers still allowed from the table now (-1: no end)
    std::array<bool, PilesMost> dealt{}; // the piles the gather deals back onto
    std::vector<int> ranks;              // the ranks of the game's cards, one per card
};

// A position of the model: each pile's cards and the waste's, bottom first (0 a card not
// seen), the stock's count and the gathers made.
struct Position {
    std::array<std::string, PilesMost> piles;
    std::string waste;
    int stock = 0;
    int gathers = 0;
};

int Column(int pile) {
    return pile % Columns;
}

bool FirstColumn(int pile) {
    return Column(pile) == 0;
}

bool LastColumn(int pile) {
    return Column(pile) == Columns - 1;
}

// The piles that keep their cards when the middle columns are gathered.
bool EdgePile(int pile) {
    return FirstColumn(pile) || LastColumn(pile);
}

// Ranks that follow one another in a serpent; a card not seen follows none.
bool Links(ModelCard a, ModelCard b) {
    if (a == 0 || b == 0) return false;
    const int x = ModelRank(a);
    const int y = ModelRank(b);
    return x == y || x == y + 1 || x + 1 == y || (x == 1 && y == 13) || (x == 13 && y == 1);
}

// The piles next to a pile in the rows of seven, slantwise too.
std::vector<int> Neighbours(int pile, int piles) {
    std::vector<int> out;
    const int last = !LastColumn(pile);
    const int first = !FirstColumn(pile);
    for (const auto& [step, allowed] : std::array<std::pair<int, int>, 8>{{{1, last},
                                                                           {8, last},
                                                                           {-6, last},
                                                                           {-1, first},
                                                                           {6, first},
                                                                           {-8, first},
                                                                           {7, 1},
                                                                           {-7, 1}}}) {
        const int n = pile + step;
        if (allowed != 0 && n >= 0 && n < piles) out.push_back(n);
    }
    return out;
}

ModelCard Top(const Position& p, int pile) {
    const std::string& cards = p.piles[static_cast<std::size_t>(pile)];
    return cards.empty() ? ModelCard{0} : cards.back();
}

// A move of the model: a serpent (its piles in the order clicked) or, with none, a click
// of the stock.
struct Move {
    std::vector<int> serpent;
};

// Every serpent the top cards allow, one for each set of piles it takes.
std::vector<Move> Serpents(const Position& p, const SerpentRules& r, int most) {
    std::vector<Move> found;
    std::unordered_set<std::uint64_t> taken;
    std::vector<int> path;
    std::uint64_t used = 0;
    std::vector<std::vector<int>> next(static_cast<std::size_t>(r.piles));
    for (int i = 0; i < r.piles; ++i)
        next[static_cast<std::size_t>(i)] = Neighbours(i, r.piles);
    auto walk = [&](auto&& self, int at) -> void {
        if (static_cast<int>(found.size()) >= most) return;
        for (const int n : next[static_cast<std::size_t>(at)]) {
            // A serpent touches the first column once, where it starts.
            if (FirstColumn(n) || (used >> n & 1U) != 0) continue;
            if (!Links(Top(p, at), Top(p, n))) continue;
            path.push_back(n);
            used |= std::uint64_t{1} << n;
            if (LastColumn(n)) {
                if (taken.insert(used).second) found.push_back({path});
            } else {
                self(self, n);
            }
            used &= ~(std::uint64_t{1} << n);
            path.pop_back();
        }
    };
    for (int start = 0; start < r.piles; start += Columns) {
        if (Top(p, start) == 0) continue;
        path = {start};
        used = std::uint64_t{1} << start;
        walk(walk, start);
    }
    return found;
}

bool CanGather(const Position& p, const SerpentRules& r) {
    return r.gather && p.stock == 0 && (r.passesLeft < 0 || p.gathers < r.passesLeft);
}

// The gather of the middle columns as the game deals it: the bottom card of every middle
// pile, mixed, goes onto the waste, and every middle pile then left empty takes the
// waste's top card, from the first pile on.
Position Gather(const Position& p, const SerpentRules& r) {
    Position q = p;
    ++q.gathers;
    std::vector<ModelCard> gathered;
    for (int i = 0; i < r.piles; ++i) {
        std::string& cards = q.piles[static_cast<std::size_t>(i)];
        if (EdgePile(i) || cards.empty()) continue;
        gathered.push_back(cards.front());
        cards.erase(cards.begin());
    }
    // The mixing is the game's own, on the cards' places in the gather.
    std::vector<CardId> places;
    for (std::size_t k = 0; k < gathered.size(); ++k)
        places.push_back(static_cast<CardId>(k + 1));
    for (const CardId k : InterleaveCards(places))
        q.waste += gathered[static_cast<std::size_t>(k - 1)];
    for (int i = 0; i < r.piles && !q.waste.empty(); ++i) {
        std::string& cards = q.piles[static_cast<std::size_t>(i)];
        if (EdgePile(i) || !cards.empty() || !r.dealt[static_cast<std::size_t>(i)]) continue;
        cards += q.waste.back();
        q.waste.pop_back();
    }
    return q;
}

Position Apply(const Position& p, const Move& m, const SerpentRules& r) {
    if (m.serpent.empty()) return Gather(p, r);
    Position q = p;
    for (const int pile : m.serpent)
        q.piles[static_cast<std::size_t>(pile)].pop_back();
    return q;
}

int CardsLeft(const Position& p) {
    int n = static_cast<int>(p.waste.size()) + p.stock;
    for (const std::string& cards : p.piles)
        n += static_cast<int>(cards.size());
    return n;
}

bool Won(const Position& p) {
    return CardsLeft(p) == 0;
}

// Every serpent takes one card of the first column and one of the last, and at least one
// of each column between: once the stock deals nothing more, the first and last columns
// must hold as many cards, and the rest at least five for each serpent to come.
bool Lost(const Position& p, const SerpentRules& r) {
    if (p.stock > 0) return false;
    int first = 0;
    int last = 0;
    int middle = static_cast<int>(p.waste.size());
    for (int i = 0; i < r.piles; ++i) {
        const int n = static_cast<int>(p.piles[static_cast<std::size_t>(i)].size());
        if (FirstColumn(i))
            first += n;
        else if (LastColumn(i))
            last += n;
        else
            middle += n;
    }
    return first != last || middle < (Columns - 2) * first;
}

long long Value(const Position& p, const SerpentRules& r) {
    long long v = -static_cast<long long>(CardsLeft(p)) * SerpentCardValue;
    if (Won(p)) return v;
    if (Lost(p, r)) return v - SerpentLostValue;
    const int choices = static_cast<int>(Serpents(p, r, SerpentChoicesCounted).size());
    return v + choices * SerpentChoiceValue;
}

std::string Pack(const Position& p) {
    std::string packed;
    packed.reserve(80);
    for (const std::string& cards : p.piles) {
        packed += cards;
        packed += '|';
    }
    packed += p.waste;
    packed += '|';
    packed += std::to_string(p.stock);
    return packed;
}

// The passes are counted from the deal's, the first.
int PassesLeft(const SerpentRules& r) {
    return r.allowed < 0 ? -1 : std::max(0, r.allowed - std::max<int>(1, MainGame.DealPass));
}

bool ReadRules(SerpentRules& r) {
    r = SerpentRules{};
    if (Rule(RuleScoringScheme) != SerpentScheme) return false;
    r.piles = RuleCount(RuleTableauCount, TableauLineCount);
    if (r.piles < Columns || r.piles > PilesMost || r.piles % Columns != 0) return false;
    r.gather = Rule(RuleRedealKind) == redeal_kind::BottomCardsMixed;
    r.allowed = Rule(RuleDealsAllowed);
    r.passesLeft = PassesLeft(r);
    for (int i = 0; i < r.piles; ++i)
        r.dealt[static_cast<std::size_t>(i)] = Rule(RuleTableauDealCountA + i) != 0;
    // The deck: every rank once a suit and a deck, but those a stripped deck leaves out.
    const int stripped = Rule(RuleStrippedDeck);
    const int decks = std::max(1, Rule(RuleCardCount) / 52);
    for (int rank = 1; rank <= 13; ++rank) {
        if (stripped > 0 && rank >= 2 && rank <= 6) continue;
        if (stripped == 2 && rank == 13) continue;
        for (int k = 0; k < 4 * decks; ++k)
            r.ranks.push_back(rank);
    }
    return true;
}

bool SerpentFits() {
    SerpentRules r;
    return ReadRules(r);
}

// A move told apart from the others of a position.
std::string MoveKey(const Move& m) {
    std::string key = "g";
    for (const int pile : m.serpent)
        key += std::to_string(pile) + ",";
    return key;
}

// The places of a position that hold a card not seen, piles first, then the waste.
std::vector<ModelCard*> Unseen(Position& p) {
    std::vector<ModelCard*> out;
    for (std::string& cards : p.piles)
        for (char& c : cards)
            if (c == 0) out.push_back(&c);
    for (char& c : p.waste)
        if (c == 0) out.push_back(&c);
    return out;
}

std::string TableauName(int pile) {
    return PileName(TableauPrefix, pile + 1);
}

class SerpentPlayer final : public TablePlayer {
public:
    SerpentPlayer(unsigned long long seed, std::ostream* trace, const SerpentRules& rules)
        : TablePlayer(seed, trace), rules_(rules) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        const Position now = Read();
        const std::string packed = Pack(now);
        met_.insert(packed);
        if (plan_.empty() || packed != expected_) Plan(now);
        Tried t;
        if (plan_.empty()) {
            // Nothing the model sees leads on: a stock that still holds cards deals them.
            if (now.stock == 0) return {};
            t.presses.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
            return {t};
        }
        const Move m = plan_.front().first;
        expected_ = plan_.front().second;
        plan_.erase(plan_.begin());
        if (m.serpent.empty()) {
            t.presses.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
        } else {
            for (const int pile : m.serpent) {
                const int top =
                    static_cast<int>(now.piles[static_cast<std::size_t>(pile)].size()) - 1;
                t.presses.push_back({PressAction::Kind::Click, TableauName(pile), top, {}, -1});
            }
        }
        return {t};
    }

private:
    // The table as the player knows it: the top card of every pile and of the waste, and
    // the cards below them it saw there before; the stock's count.
    Position Read() {
        Position p;
        for (int i = 0; i < rules_.piles; ++i)
            Remember(PileLists.TableauPiles[static_cast<std::size_t>(i)],
                     seenPiles_[static_cast<std::size_t>(i)], p.piles[static_cast<std::size_t>(i)]);
        Remember(PileLists.StockAreaPiles[1], seenWaste_, p.waste);
        p.stock = PileCellCount(PileLists.StockAreaPiles[0]);
        return p;
    }

    // The cards of a pile seen so far, place by place from the bottom: the top card is
    // seen, and a card once seen stays known while no card below it has gone.
    static void Remember(const std::string& line, std::string& seen, std::string& known) {
        const int n = PileCellCount(line);
        seen.resize(static_cast<std::size_t>(n), ModelCard{0});
        if (n > 0) {
            const CardId top = PileCellCard(line, n - 1);
            seen.back() = IsCardFaceDown(top) ? ModelCard{0} : ToModelCard(top);
        }
        known = seen;
    }

    // The ranks of the cards in play that the player has not seen: the deck's, less those
    // it sees or remembers and those it discarded. Empty when they do not fill the places
    // of the cards not seen (a stock still to deal, say).
    std::vector<int> UnseenRanks(const Position& now) {
        std::vector<int> left = rules_.ranks;
        auto take = [&left](int rank) {
            const auto at = std::find(left.begin(), left.end(), rank);
            if (at != left.end()) left.erase(at);
        };
        for (const std::string& cards : now.piles)
            for (const char c : cards)
                if (c != 0) take(ModelRank(c));
        for (const char c : now.waste)
            if (c != 0) take(ModelRank(c));
        // Every discarded card was seen on its pile when it was clicked.
        const std::string& discards = PileLists.StockAreaPiles[2];
        for (int i = 0; i < PileCellCount(discards); ++i)
            take(CardRank(PileCellCard(discards, i)));
        Position copy = now;
        if (now.stock > 0 || left.size() != Unseen(copy).size()) return {};
        std::sort(left.begin(), left.end());
        return left;
    }

    ModelPlan<Move> Search(const Position& root, const std::unordered_set<std::string>& met,
                           long long budget) {
        auto lines = [this](const Position& here) {
            std::vector<std::vector<std::pair<Move, Position>>> steps;
            if (Lost(here, rules_)) return steps;
            for (const Move& m : Serpents(here, rules_, SerpentsMost))
                steps.push_back({{m, Apply(here, m, rules_)}});
            if (CanGather(here, rules_)) steps.push_back({{Move{}, Gather(here, rules_)}});
            return steps;
        };
        return SearchModel<Move>(
            root, met, budget, lines, [this](const Position& p) { return Value(p, rules_); },
            [](const Position& p) { return Pack(p); }, [](const Position& p) { return Won(p); },
            [this] { return Draw(1U << 30); });
    }

    // Where the player knows which cards it has not seen but not where they lie, it
    // searches every order of them (up to a number) as if it knew it, and makes the first
    // move of the wins found in the most orders.
    bool PlanOverOrders(const Position& root) {
        std::vector<int> ranks = UnseenRanks(root);
        if (ranks.empty()) return false;
        std::vector<std::string> firsts;
        std::vector<Move> moves;
        std::vector<int> wins;
        int orders = 0;
        long long searched = 0;
        do {
            Position guess = root;
            std::vector<ModelCard*> places = Unseen(guess);
            for (std::size_t k = 0; k < places.size(); ++k)
                *places[k] = static_cast<ModelCard>(ranks[k] << 3);
            const ModelPlan<Move> plan = Search(guess, {}, SerpentOrderNodes);
            searched += plan.searched;
            ++orders;
            if (!plan.wins || plan.moves.empty()) continue;
            const std::string key = MoveKey(plan.moves.front().first);
            const auto at = std::find(firsts.begin(), firsts.end(), key);
            if (at == firsts.end()) {
                firsts.push_back(key);
                moves.push_back(plan.moves.front().first);
                wins.push_back(1);
            } else {
                ++wins[static_cast<std::size_t>(at - firsts.begin())];
            }
        } while (orders < SerpentOrdersMost && std::next_permutation(ranks.begin(), ranks.end()));
        if (trace_ != nullptr)
            *trace_ << "  searched " << searched << " over " << orders << " orders, wins in "
                    << std::accumulate(wins.begin(), wins.end(), 0) << "\n";
        if (wins.empty()) return false;
        const Move m = moves[static_cast<std::size_t>(std::max_element(wins.begin(), wins.end()) -
                                                      wins.begin())];
        plan_ = {{m, Pack(Apply(root, m, rules_))}};
        return true;
    }

    // Searches from now for a win, or else the best position, and plans the line there.
    void Plan(const Position& now) {
        // The gathers still allowed are counted from now.
        Position root = now;
        root.gathers = 0;
        rules_.passesLeft = PassesLeft(rules_);
        expected_ = Pack(root);
        if (PlanOverOrders(root)) return;
        const ModelPlan<Move> plan = Search(root, met_, SerpentSearchNodes);
        if (trace_ != nullptr)
            *trace_ << "  searched " << plan.searched << (plan.wins ? " found a win" : "") << "\n";
        plan_ = plan.moves;
    }

    SerpentRules rules_;
    std::array<std::string, PilesMost> seenPiles_;
    std::string seenWaste_;
    std::vector<std::pair<Move, std::string>> plan_; // each move and the position after it
    std::string expected_;
    std::unordered_set<std::string> met_;
};

} // namespace

bool SerpentPlayerFits() {
    return SerpentFits();
}

PlayerDealResult PlaySerpentGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<SerpentPlayer>(seed, trace, ReadRules);
}

int RunSerpent(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "serpent", PlaySerpentGame, out, err);
}

} // namespace kel::table
