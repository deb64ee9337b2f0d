#include "tools/kel_table/zodiac_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"

namespace kel::table {

namespace {

constexpr int Suits = 4;
constexpr int Ranks = 13;
constexpr int ZodiacCards = 104;
constexpr int ZodiacFoundations = 8;
constexpr int ZodiacPilesMost = 40;
constexpr int ZodiacCellsMost = 12;
// The most positions one suit's unpacking is searched through.
constexpr long long UnpackNodes = 200000;

int Suit(CardId c) {
    return CardSuit(c) & 3;
}

// Whether two ranks lie next to each other, an Ace and a King too.
bool Neighbours(int a, int b) {
    const int d = (a - b + Ranks) % Ranks;
    return d == 1 || d == Ranks - 1;
}

struct ZodiacRules {
    int piles = 0;
    int cells = 0;
    std::array<bool, ZodiacFoundations> up{}; // the foundation is built up from the Ace
};

bool ReadRules(ZodiacRules& r) {
    r = ZodiacRules{};
    r.piles = RuleCount(RuleTableauCount, TableauLineCount);
    r.cells = RuleCount(RuleReserveCount, ReserveLineCount);
    if (r.piles < 1 || r.piles > ZodiacPilesMost || r.cells < 1 || r.cells > ZodiacCellsMost)
        return false;
    if (Rule(RuleCardCount) != ZodiacCards ||
        RuleCount(RuleFoundationCount, FoundationLineCount) != ZodiacFoundations ||
        RuleCount(RuleStockAreaCount, StockAreaLineCount) < 2 || Rule(RuleStockPileIndex) == 0 ||
        Rule(RuleCardsPerStockClick) != 1 || Rule(RuleDealsAllowed) != -1 ||
        Rule(RuleRedealKind) != redeal_kind::None || Rule(RuleStockMode) != stock_mode::Free ||
        Rule(RuleFillRuleCode) != fill_rule::None || Rule(RuleScoringScheme) > 0)
        return false;
    int ups = 0;
    for (int f = 0; f < ZodiacFoundations; ++f) {
        const int base = Rule(RuleFoundationBase + f);
        const int direction = Rule(RuleFoundationDirection + f);
        const bool up = base == pile_start::Ace && direction == build_direction::Up;
        const bool down = base == pile_start::King && direction == build_direction::Down;
        if ((!up && !down) ||
            Rule(RuleFoundationSuitRule + f) != build_rule::InSuitAfterStockDistinctSuits)
            return false;
        r.up[static_cast<std::size_t>(f)] = up;
        ups += up ? 1 : 0;
    }
    if (ups != Suits) return false;
    for (int i = 0; i < r.piles; ++i)
        if (Rule(RuleTableauSuitRule + i) != build_rule::InSuitUpOrDownNotFromTableau ||
            Rule(RuleTableauDirection + i) != build_direction::UpOrDown ||
            Rule(RuleTableauStockDeal + i) != 0)
            return false;
    for (int c = 0; c < r.cells; ++c)
        if (Rule(RuleReserveRule + c) != reserve_rule::InSuitUpOrDownNotFromTableauOrReserve)
            return false;
    return true;
}

// ---- one suit's unpacking ----

// One suit once the stock is out: its piles' ranks, bottom first, and its cells' ranks.
struct SuitTable {
    std::vector<std::vector<int>> piles;
    std::vector<int> cells;
};

// A card taken home: from pile `source` (a cell where source is the piles' count or
// more) to the up foundation or the down one.
struct HomeStep {
    int source = 0;
    bool up = false;
};

// Searches the order in which a suit's cards go home: the up foundation standing at rank
// up (0 before its Ace), the down one at down (14 before its King).
class Unpacker {
public:
    explicit Unpacker(const SuitTable& t) : t_(t) {
        for (const std::vector<int>& pile : t_.piles)
            heights_.push_back(static_cast<int>(pile.size()));
        cellsLeft_ = (1U << t_.cells.size()) - 1;
    }

    bool Solve(int up, int down, std::vector<HomeStep>& steps) {
        steps.clear();
        return Search(up, down, steps);
    }

private:
    // The rank that lies on top of a source, or 0.
    int Top(int s) const {
        const int piles = static_cast<int>(t_.piles.size());
        if (s < piles) {
            const int h = heights_[static_cast<std::size_t>(s)];
            return h > 0 ? t_.piles[static_cast<std::size_t>(s)][static_cast<std::size_t>(h - 1)]
                         : 0;
        }
        return (cellsLeft_ >> (s - piles) & 1U) != 0 ? t_.cells[static_cast<std::size_t>(s - piles)]
                                                     : 0;
    }

    void Take(int s) {
        const int piles = static_cast<int>(t_.piles.size());
        if (s < piles)
            --heights_[static_cast<std::size_t>(s)];
        else
            cellsLeft_ &= ~(1U << (s - piles));
    }

    void Put(int s) {
        const int piles = static_cast<int>(t_.piles.size());
        if (s < piles)
            ++heights_[static_cast<std::size_t>(s)];
        else
            cellsLeft_ |= 1U << (s - piles);
    }

    std::string Key(int up, int down) const {
        std::string key(heights_.begin(), heights_.end());
        key += static_cast<char>(up);
        key += static_cast<char>(down);
        key.append(reinterpret_cast<const char*>(&cellsLeft_), sizeof cellsLeft_);
        return key;
    }

    bool Search(int up, int down, std::vector<HomeStep>& steps) {
        const std::size_t mark = steps.size();
        const int sources = static_cast<int>(t_.piles.size() + t_.cells.size());
        // A card whose twin has gone home has one foundation left to go to: taking it
        // there at once loses nothing.
        for (bool again = true; again;) {
            again = false;
            for (int s = 0; s < sources; ++s) {
                const int r = Top(s);
                if (r == 0) continue;
                const bool toUp = r == up + 1 && down <= r;
                const bool toDown = r == down - 1 && up >= r;
                if (!toUp && !toDown) continue;
                Take(s);
                steps.push_back({s, toUp});
                (toUp ? up : down) = r;
                again = true;
            }
        }
        if (up == Ranks && down == 1) return true;
        const auto undo = [&] {
            while (steps.size() > mark) {
                Put(steps.back().source);
                steps.pop_back();
            }
        };
        if (++searched_ > UnpackNodes || !failed_.insert(Key(up, down)).second) {
            undo();
            return false;
        }
        for (int s = 0; s < sources; ++s) {
            const int r = Top(s);
            if (r == 0) continue;
            for (const bool toUp : {true, false}) {
                if (r != (toUp ? up + 1 : down - 1)) continue;
                Take(s);
                steps.push_back({s, toUp});
                if (Search(toUp ? r : up, toUp ? down : r, steps)) return true;
                steps.pop_back();
                Put(s);
            }
        }
        undo();
        return false;
    }

    const SuitTable& t_;
    std::vector<int> heights_;
    std::uint32_t cellsLeft_ = 0;
    std::unordered_set<std::string> failed_;
    long long searched_ = 0;
};

bool Unpacks(const SuitTable& t) {
    std::vector<HomeStep> steps;
    return Unpacker(t).Solve(0, Ranks + 1, steps);
}

// ---- the walks of one suit ----

// A walk from a pile's bottom card: the ranks laid on it in turn, the ranks it gives the
// up foundation and the down one (bits by rank), and the turn that makes one foundation
// wait for the other: a peak at rank t (the down foundation's t waits for the up one's
// t - 1), a valley at rank v (the up foundation's v waits for the down one's v + 1).
struct WalkChoice {
    std::vector<int> ranks;
    std::uint32_t up = 0;
    std::uint32_t down = 0;
    int peak = 0;
    int valley = Ranks + 1;
};

std::uint32_t Bit(int rank) {
    return 1U << rank;
}

// The walks a pile on rank b may take where the ranks in up and down are taken: up from b
// to a peak and, if it will, down again as far as it can; or down to a valley and, if it
// will, up again as far as it can.
std::vector<WalkChoice> WalkChoices(int b, std::uint32_t up, std::uint32_t down) {
    std::vector<WalkChoice> choices;
    WalkChoice rise;
    for (int t = b; t <= Ranks && (down & Bit(t)) == 0; ++t) {
        rise.down |= Bit(t);
        if (t > b) rise.ranks.push_back(t);
        choices.push_back(rise);
        WalkChoice turn = rise;
        for (int e = t - 1; e >= 1 && (up & Bit(e)) == 0; --e) {
            turn.up |= Bit(e);
            turn.ranks.push_back(e);
        }
        if (turn.up != 0) {
            turn.peak = t;
            choices.push_back(turn);
        }
    }
    WalkChoice fall;
    for (int v = b; v >= 1 && (up & Bit(v)) == 0; --v) {
        fall.up |= Bit(v);
        if (v < b) fall.ranks.push_back(v);
        choices.push_back(fall);
        WalkChoice turn = fall;
        for (int f = v + 1; f <= Ranks && (down & Bit(f)) == 0; ++f) {
            turn.down |= Bit(f);
            turn.ranks.push_back(f);
        }
        if (turn.down != 0) {
            turn.valley = v;
            choices.push_back(turn);
        }
    }
    return choices;
}

int Bits(std::uint32_t x) {
    int n = 0;
    for (; x != 0; x &= x - 1)
        ++n;
    return n;
}

// Chooses the walks of one suit's piles (their bottom ranks, in order) that leave the
// fewest cards to the cells, every peak at or below every valley.
class WalkPlanner {
public:
    explicit WalkPlanner(std::vector<int> bases) : bases_(std::move(bases)) {}

    // The walks, one per pile; the ranks they take count into covered.
    std::vector<std::vector<int>> Plan(int& covered) {
        covered = Best(0, 0, 0, 0, Ranks + 1);
        std::vector<std::vector<int>> walks;
        if (covered < 0) return walks;
        std::uint32_t up = 0;
        std::uint32_t down = 0;
        int peak = 0;
        int valley = Ranks + 1;
        for (std::size_t i = 0; i < bases_.size(); ++i) {
            const int pick = chosen_[Key(static_cast<int>(i), up, down, peak, valley)];
            const WalkChoice c = WalkChoices(bases_[i], up, down)[static_cast<std::size_t>(pick)];
            walks.push_back(c.ranks);
            up |= c.up;
            down |= c.down;
            peak = std::max(peak, c.peak);
            valley = std::min(valley, c.valley);
        }
        return walks;
    }

private:
    static std::uint64_t Key(int i, std::uint32_t up, std::uint32_t down, int peak, int valley) {
        return static_cast<std::uint64_t>(i) | static_cast<std::uint64_t>(up) << 6 |
               static_cast<std::uint64_t>(down) << 20 | static_cast<std::uint64_t>(peak) << 34 |
               static_cast<std::uint64_t>(valley) << 38;
    }

    static constexpr int Impossible = -1000;

    int Best(int i, std::uint32_t up, std::uint32_t down, int peak, int valley) {
        if (i == static_cast<int>(bases_.size())) return 0;
        const std::uint64_t key = Key(i, up, down, peak, valley);
        if (const auto found = best_.find(key); found != best_.end()) return found->second;
        int best = Impossible;
        int pick = 0;
        const std::vector<WalkChoice> choices =
            WalkChoices(bases_[static_cast<std::size_t>(i)], up, down);
        for (std::size_t k = 0; k < choices.size(); ++k) {
            const WalkChoice& c = choices[k];
            const int p = std::max(peak, c.peak);
            const int v = std::min(valley, c.valley);
            if (p > v) continue;
            const int value =
                Bits(c.up) + Bits(c.down) + Best(i + 1, up | c.up, down | c.down, p, v);
            if (value > best && value >= 0) {
                best = value;
                pick = static_cast<int>(k);
            }
        }
        // A pile whose bottom rank both foundations already have from other piles: no
        // deal holds a third card of a rank.
        if (best < 0) best = Impossible;
        best_[key] = best;
        chosen_[key] = pick;
        return best;
    }

    std::vector<int> bases_;
    std::unordered_map<std::uint64_t, int> best_;
    std::unordered_map<std::uint64_t, int> chosen_;
};

// ---- the table as the model knows it ----

struct Table {
    std::vector<std::vector<CardId>> piles; // bottom first
    std::vector<CardId> cells;              // 0 where empty
    std::vector<CardId> waste;              // bottom first
    int stock = 0;
    std::array<CardId, ZodiacFoundations> tops{};
};

void ReadTable(const ZodiacRules& r, Table& t) {
    t = Table{};
    for (int i = 0; i < r.piles; ++i) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        std::vector<CardId> pile;
        for (int c = 0; c < PileCellCount(line); ++c)
            if (const CardId card = PileCellCard(line, c); card > 0) pile.push_back(card);
        t.piles.push_back(pile);
    }
    for (int c = 0; c < r.cells; ++c) {
        const CardId top = PileTopCard(PileLists.ReservePiles[static_cast<std::size_t>(c)]);
        t.cells.push_back(top > 0 ? top : 0);
    }
    const std::string& stock = PileLists.StockAreaPiles[0];
    for (int c = 0; c < PileCellCount(stock); ++c)
        t.stock += PileCellCard(stock, c) > 0 ? 1 : 0;
    const std::string& waste = PileLists.StockAreaPiles[1];
    for (int c = 0; c < PileCellCount(waste); ++c)
        if (const CardId card = PileCellCard(waste, c); card > 0) t.waste.push_back(card);
    for (int f = 0; f < ZodiacFoundations; ++f) {
        const CardId top = PileTopCard(PileLists.FoundationPiles[static_cast<std::size_t>(f)]);
        t.tops[static_cast<std::size_t>(f)] = top > 0 ? top : 0;
    }
}

// A move of the plan: a stock click, or the card from the waste or a cell onto a pile, a
// cell or a foundation.
struct Step {
    enum class Kind { Stock, Drag };
    Kind kind = Kind::Stock;
    std::string from;
    std::string to;
    CardId card = 0; // the card the drag lifts, as the plan foresees it
};

std::string PileOf(int i) {
    return PileName(TableauPrefix, i + 1);
}

std::string CellOf(int c) {
    return PileName(ReservePrefix, c + 1);
}

// The first phase played out on the model: the cards of the stock, turned pass after
// pass, laid on the walks planned for the piles or kept in the cells.
class FirstPhase {
public:
    FirstPhase(const Table& t, std::vector<std::vector<int>> walks,
               std::array<std::array<int, Ranks + 1>, Suits> kept)
        : piles_(t.piles), cells_(t.cells), waste_(t.waste), walks_(std::move(walks)), kept_(kept) {
        placed_.assign(piles_.size(), 0);
        for (std::size_t p = 0; p < piles_.size(); ++p)
            for (const int r : walks_[p])
                ++wanted_[static_cast<std::size_t>(Suit(piles_[p].front()))]
                         [static_cast<std::size_t>(r)];
        for (const CardId c : cells_)
            if (c > 0)
                ++held_[static_cast<std::size_t>(Suit(c))][static_cast<std::size_t>(CardRank(c))];
    }

    // The moves that place every card of the stock and the waste; false where the plan
    // cannot be carried out within limit moves.
    bool Play(int limit, std::vector<Step>& steps) {
        int idle = 0;
        while (true) {
            if (Settle(steps)) idle = 0;
            if (stock_.empty() && waste_.empty()) return true;
            if (static_cast<int>(steps.size()) >= limit) return false;
            // A whole pass without a card placed: nothing will change.
            if (++idle > static_cast<int>(stock_.size() + waste_.size()) + 1) return false;
            if (stock_.empty()) {
                stock_.assign(waste_.begin(), waste_.end());
                waste_.clear();
                next_ = 0;
            }
            waste_.push_back(stock_[next_++]);
            if (next_ == stock_.size()) {
                stock_.clear();
                next_ = 0;
            }
            steps.push_back({Step::Kind::Stock, {}, {}, 0});
        }
    }

private:
    // The pile whose walk wants the card next (the one with the most still to come), or -1.
    int Wanting(CardId c) const {
        int best = -1;
        std::size_t most = 0;
        for (std::size_t p = 0; p < piles_.size(); ++p) {
            if (Suit(piles_[p].front()) != Suit(c)) continue;
            const std::size_t at = static_cast<std::size_t>(placed_[p]);
            if (at >= walks_[p].size() || walks_[p][at] != CardRank(c)) continue;
            if (best < 0 || walks_[p].size() - at > most) {
                best = static_cast<int>(p);
                most = walks_[p].size() - at;
            }
        }
        return best;
    }

    int& Held(CardId c) {
        return held_[static_cast<std::size_t>(Suit(c))][static_cast<std::size_t>(CardRank(c))];
    }

    // Whether a waste card goes into a cell: one the cells keep to the end, or one a walk
    // wants later while a cell is to spare.
    int CellFor(CardId c) const {
        int free = -1;
        int frees = 0;
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] == 0) {
                if (free < 0) free = static_cast<int>(i);
                ++frees;
            }
        if (free < 0) return -1;
        const auto s = static_cast<std::size_t>(Suit(c));
        const auto r = static_cast<std::size_t>(CardRank(c));
        if (held_[s][r] < kept_[s][r]) return free;
        int owed = 0;
        for (std::size_t a = 0; a < Suits; ++a)
            for (std::size_t b = 1; b <= Ranks; ++b)
                owed += std::max(0, kept_[a][b] - held_[a][b]);
        if (frees - owed >= 1 && held_[s][r] < kept_[s][r] + wanted_[s][r]) return free;
        return -1;
    }

    void Lay(CardId c, int p) {
        piles_[static_cast<std::size_t>(p)].push_back(c);
        ++placed_[static_cast<std::size_t>(p)];
        --wanted_[static_cast<std::size_t>(Suit(c))][static_cast<std::size_t>(CardRank(c))];
    }

    // Lays every card that can go where it is wanted, cells first; true when one moved.
    bool Settle(std::vector<Step>& steps) {
        bool any = false;
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t i = 0; i < cells_.size(); ++i) {
                const CardId c = cells_[i];
                if (c == 0) continue;
                const int p = Wanting(c);
                if (p < 0) continue;
                steps.push_back({Step::Kind::Drag, CellOf(static_cast<int>(i)), PileOf(p), c});
                Lay(c, p);
                --Held(c);
                cells_[i] = 0;
                moved = any = true;
            }
            if (waste_.empty()) continue;
            const CardId c = waste_.back();
            if (const int p = Wanting(c); p >= 0) {
                steps.push_back({Step::Kind::Drag, std::string(WastePileName), PileOf(p), c});
                Lay(c, p);
            } else if (const int cell = CellFor(c); cell >= 0) {
                steps.push_back({Step::Kind::Drag, std::string(WastePileName), CellOf(cell), c});
                cells_[static_cast<std::size_t>(cell)] = c;
                ++Held(c);
            } else {
                continue;
            }
            waste_.pop_back();
            moved = any = true;
        }
        return any;
    }

    std::vector<std::vector<CardId>> piles_;
    std::vector<CardId> cells_;
    std::vector<CardId> waste_;
    std::vector<CardId> stock_;
    std::size_t next_ = 0;
    std::vector<std::vector<int>> walks_;
    std::vector<int> placed_;
    std::array<std::array<int, Ranks + 1>, Suits> kept_;
    std::array<std::array<int, Ranks + 1>, Suits> wanted_{};
    std::array<std::array<int, Ranks + 1>, Suits> held_{};
};

class ZodiacPlayer final : public TablePlayer {
public:
    ZodiacPlayer(unsigned long long seed, std::ostream* trace, const ZodiacRules& rules)
        : TablePlayer(seed, trace), rules_(rules) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        Table now;
        ReadTable(rules_, now);
        if (plan_.empty()) {
            if (now.stock > 0 && !learned_) return {StockClick()};
            if (!learned_) {
                learned_ = true;
                if (!PlanFirstPhase(now)) return {};
            } else if (now.stock == 0 && now.waste.empty()) {
                if (!PlanSecondPhase(now)) return {};
            } else {
                return {};
            }
            if (plan_.empty()) return {};
        }
        const Step step = plan_.front();
        plan_.erase(plan_.begin());
        if (step.kind == Step::Kind::Stock) return {StockClick()};
        const std::string* line = PileLineByName(step.from);
        if (line == nullptr || PileTopCard(*line) != step.card) {
            // The table is not as the plan foresaw it.
            if (trace_ != nullptr) *trace_ << "  the table is not as planned\n";
            plan_.clear();
            return {};
        }
        Tried t;
        t.presses.push_back(
            {PressAction::Kind::Drag, step.from, PileCellCount(*line) - 1, step.to, -1});
        return {t};
    }

private:
    static Tried StockClick() {
        Tried t;
        t.presses.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
        return t;
    }

    // Plans the walks of every suit and the moves that lay the stock on them.
    bool PlanFirstPhase(const Table& now) {
        std::vector<std::vector<int>> walks(now.piles.size());
        std::array<std::array<int, Ranks + 1>, Suits> kept{};
        int cellCards = 0;
        for (int s = 0; s < Suits; ++s) {
            std::vector<int> piles;
            for (std::size_t p = 0; p < now.piles.size(); ++p) {
                if (now.piles[p].size() != 1) return false;
                if (Suit(now.piles[p][0]) == s) piles.push_back(static_cast<int>(p));
            }
            std::sort(piles.begin(), piles.end(), [&now](int a, int b) {
                return CardRank(now.piles[static_cast<std::size_t>(a)][0]) <
                       CardRank(now.piles[static_cast<std::size_t>(b)][0]);
            });
            std::vector<int> bases;
            for (const int p : piles)
                bases.push_back(CardRank(now.piles[static_cast<std::size_t>(p)][0]));
            int covered = 0;
            const std::vector<std::vector<int>> suitWalks = WalkPlanner(bases).Plan(covered);
            if (covered < 0) return false;
            SuitTable table;
            std::array<int, Ranks + 1> left{};
            left.fill(2);
            left[0] = 0;
            for (std::size_t k = 0; k < piles.size(); ++k) {
                std::vector<int> pile{bases[k]};
                pile.insert(pile.end(), suitWalks[k].begin(), suitWalks[k].end());
                for (const int r : pile)
                    --left[static_cast<std::size_t>(r)];
                table.piles.push_back(pile);
            }
            for (int r = 1; r <= Ranks; ++r)
                for (int n = 0; n < left[static_cast<std::size_t>(r)]; ++n)
                    table.cells.push_back(r);
            Crown(table);
            if (!Unpacks(table)) {
                if (trace_ != nullptr) *trace_ << "  suit " << s << " does not unpack\n";
                return false;
            }
            for (std::size_t k = 0; k < piles.size(); ++k)
                walks[static_cast<std::size_t>(piles[k])].assign(table.piles[k].begin() + 1,
                                                                 table.piles[k].end());
            for (const int r : table.cells)
                ++kept[static_cast<std::size_t>(s)][static_cast<std::size_t>(r)];
            cellCards += static_cast<int>(table.cells.size());
        }
        if (trace_ != nullptr) *trace_ << "  cards left to the cells " << cellCards << "\n";
        if (cellCards > rules_.cells) return false;
        std::vector<Step> steps;
        FirstPhase phase(now, walks, kept);
        if (!phase.Play(PlayerMoveLimit, steps)) {
            if (trace_ != nullptr) *trace_ << "  the plan cannot be laid out\n";
            return false;
        }
        if (trace_ != nullptr) *trace_ << "  planned " << steps.size() << " moves\n";
        plan_ = std::move(steps);
        return true;
    }

    // Lays cards the walks leave to the cells on the tops of the piles instead, where the
    // suit still unpacks.
    static void Crown(SuitTable& t) {
        for (bool again = true; again;) {
            again = false;
            for (std::size_t c = 0; c < t.cells.size() && !again; ++c)
                for (std::vector<int>& pile : t.piles) {
                    if (!Neighbours(pile.back(), t.cells[c])) continue;
                    pile.push_back(t.cells[c]);
                    const int card = t.cells[c];
                    t.cells.erase(t.cells.begin() + static_cast<std::ptrdiff_t>(c));
                    if (Unpacks(t)) {
                        again = true;
                        break;
                    }
                    t.cells.insert(t.cells.begin() + static_cast<std::ptrdiff_t>(c), card);
                    pile.pop_back();
                }
        }
    }

    // Searches each suit's unpacking and plans the moves that make it.
    bool PlanSecondPhase(const Table& now) {
        std::vector<Step> steps;
        for (int s = 0; s < Suits; ++s) {
            SuitTable table;
            std::vector<std::string> names;
            std::vector<std::vector<CardId>> cards;
            for (std::size_t p = 0; p < now.piles.size(); ++p) {
                const std::vector<CardId>& pile = now.piles[p];
                if (pile.empty() || Suit(pile.front()) != s) continue;
                std::vector<int> ranks;
                for (const CardId c : pile) {
                    if (Suit(c) != s) return false;
                    ranks.push_back(CardRank(c));
                }
                table.piles.push_back(ranks);
                names.push_back(PileOf(static_cast<int>(p)));
                cards.push_back(pile);
            }
            for (std::size_t c = 0; c < now.cells.size(); ++c) {
                const CardId card = now.cells[c];
                if (card == 0 || Suit(card) != s) continue;
                table.cells.push_back(CardRank(card));
                names.push_back(CellOf(static_cast<int>(c)));
                cards.push_back({card});
            }
            int up = 0;
            int down = Ranks + 1;
            int upHome = -1;
            int downHome = -1;
            for (int f = 0; f < ZodiacFoundations; ++f) {
                const CardId top = now.tops[static_cast<std::size_t>(f)];
                if (top == 0 || Suit(top) != s) continue;
                if (rules_.up[static_cast<std::size_t>(f)]) {
                    up = CardRank(top);
                    upHome = f;
                } else {
                    down = CardRank(top);
                    downHome = f;
                }
            }
            std::vector<HomeStep> order;
            if (!Unpacker(table).Solve(up, down, order)) {
                if (trace_ != nullptr) *trace_ << "  suit " << s << " does not unpack\n";
                return false;
            }
            for (const HomeStep& h : order) {
                int& home = h.up ? upHome : downHome;
                if (home < 0) home = FreeHome(now, h.up, steps);
                if (home < 0) return false;
                std::vector<CardId>& from = cards[static_cast<std::size_t>(h.source)];
                steps.push_back({Step::Kind::Drag, names[static_cast<std::size_t>(h.source)],
                                 PileName(FoundationPrefix, home + 1), from.back()});
                from.pop_back();
            }
        }
        plan_ = std::move(steps);
        return true;
    }

    // An empty foundation of the kind (up or down) that no step planned so far starts.
    int FreeHome(const Table& now, bool up, const std::vector<Step>& steps) const {
        for (int f = 0; f < ZodiacFoundations; ++f) {
            if (rules_.up[static_cast<std::size_t>(f)] != up ||
                now.tops[static_cast<std::size_t>(f)] != 0)
                continue;
            const std::string name = PileName(FoundationPrefix, f + 1);
            if (std::none_of(steps.begin(), steps.end(),
                             [&name](const Step& s) { return s.to == name; }))
                return f;
        }
        return -1;
    }

    ZodiacRules rules_;
    bool learned_ = false;
    std::vector<Step> plan_;
};

} // namespace

bool ZodiacPlayerFits() {
    ZodiacRules r;
    return ReadRules(r);
}

PlayerDealResult PlayZodiacGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<ZodiacPlayer>(seed, trace, ReadRules);
}

int RunZodiac(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "zodiac", PlayZodiacGame, out, err);
}

} // namespace kel::table
