#include "tools/kel_table/crimson_player.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "tools/kel_table/model_cards.h"
#include "tools/kel_table/model_search.h"

namespace kel::table {

namespace {

constexpr int CrimsonScheme = 34;
constexpr int CrimsonPiles = 13;
constexpr int CrimsonCellsMost = 8;

struct CrimsonRules {
    int cells = 0;
};

// A position of the model: the piles' cards, bottom first, and the cells' cards (0 where
// empty).
struct Position {
    std::array<std::string, CrimsonPiles> piles;
    std::array<ModelCard, CrimsonCellsMost> cells{};
};

std::string Pack(const Position& p, const CrimsonRules& r) {
    std::string packed;
    packed.reserve(80);
    for (const std::string& pile : p.piles) {
        packed += pile;
        packed += '|';
    }
    // Cells are told apart by what they hold, not by where they lie.
    std::string cells(p.cells.begin(), p.cells.begin() + r.cells);
    std::sort(cells.begin(), cells.end());
    packed += cells;
    return packed;
}

// Pile i (from 0) is right when its bottom card is the red card of rank i + 1.
bool Right(const Position& p, int i) {
    const std::string& pile = p.piles[static_cast<std::size_t>(i)];
    return !pile.empty() && ModelRank(pile.front()) == i + 1 && (pile.front() & 1) != 0;
}

bool Won(const Position& p) {
    for (int i = 0; i < CrimsonPiles; ++i)
        if (!Right(p, i)) return false;
    return true;
}

long long Value(const Position& p, const CrimsonRules& r) {
    long long v = 0;
    for (int i = 0; i < CrimsonPiles; ++i) {
        const std::string& pile = p.piles[static_cast<std::size_t>(i)];
        if (Right(p, i)) v += CrimsonRightValue;
        else if (pile.empty()) v += CrimsonEmptyValue;
        else v -= static_cast<long long>(pile.size()) * CrimsonWrongValue;
        for (std::size_t c = 1; c < pile.size(); ++c)
            if (BuildsDown(pile[c], pile[c - 1], Kinship::Any)) v += CrimsonOrderValue;
    }
    for (int c = 0; c < r.cells; ++c)
        if (p.cells[static_cast<std::size_t>(c)] == 0) v += CrimsonCellValue;
    return v;
}

// A move of the model: the top card of a pile or the card of a cell onto a pile or into
// a cell.
struct Move {
    bool fromCell = false;
    int from = 0;
    bool toCell = false;
    int to = 0;
};

// The card a move lifts: a cell's card or a pile's top card (0 where there is none).
ModelCard Lifted(const Position& p, bool fromCell, int from) {
    if (fromCell) return p.cells[static_cast<std::size_t>(from)];
    const std::string& pile = p.piles[static_cast<std::size_t>(from)];
    return pile.empty() ? ModelCard{0} : pile.back();
}

std::vector<Move> Moves(const Position& p, const CrimsonRules& r) {
    std::vector<Move> moves;
    for (int s = 0; s < CrimsonPiles + r.cells; ++s) {
        const bool fromCell = s >= CrimsonPiles;
        const int from = fromCell ? s - CrimsonPiles : s;
        const ModelCard c = Lifted(p, fromCell, from);
        if (c == 0) continue;
        for (int to = 0; to < CrimsonPiles; ++to) {
            if (!fromCell && to == from) continue;
            const std::string& onto = p.piles[static_cast<std::size_t>(to)];
            // An empty pile takes only the rank of its number.
            if (onto.empty() ? ModelRank(c) == to + 1 : BuildsDown(c, onto.back(), Kinship::Any))
                moves.push_back({fromCell, from, false, to});
        }
        if (fromCell) continue;
        // One empty cell stands for all.
        for (int cell = 0; cell < r.cells; ++cell)
            if (p.cells[static_cast<std::size_t>(cell)] == 0) {
                moves.push_back({false, from, true, cell});
                break;
            }
    }
    return moves;
}

Position Apply(const Position& p, const Move& m) {
    Position q = p;
    const ModelCard c = Lifted(q, m.fromCell, m.from);
    if (m.fromCell) q.cells[static_cast<std::size_t>(m.from)] = 0;
    else q.piles[static_cast<std::size_t>(m.from)].pop_back();
    if (m.toCell) q.cells[static_cast<std::size_t>(m.to)] = c;
    else q.piles[static_cast<std::size_t>(m.to)] += c;
    return q;
}

// The table as the model reads it; false where a card lies face down.
bool ReadTable(const CrimsonRules& r, Position& p) {
    p = Position{};
    for (int i = 0; i < CrimsonPiles; ++i) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        for (int c = 0; c < PileCellCount(line); ++c) {
            const CardId card = PileCellCard(line, c);
            if (card <= 0) continue;
            if (IsCardFaceDown(card)) return false;
            p.piles[static_cast<std::size_t>(i)] += ToModelCard(card);
        }
    }
    for (int c = 0; c < r.cells; ++c) {
        const CardId top = PileTopCard(PileLists.ReservePiles[static_cast<std::size_t>(c)]);
        if (top > 0 && IsCardFaceDown(top)) return false;
        p.cells[static_cast<std::size_t>(c)] = top > 0 ? ToModelCard(top) : 0;
    }
    return true;
}

bool ReadRules(CrimsonRules& r) {
    r = CrimsonRules{};
    if (Rule(RuleScoringScheme) != CrimsonScheme) return false;
    if (RuleCount(RuleTableauCount, TableauLineCount) != CrimsonPiles ||
        RuleCount(RuleStockAreaCount, StockAreaLineCount) != 0 ||
        RuleCount(RuleFoundationCount, FoundationLineCount) != 0)
        return false;
    r.cells = RuleCount(RuleReserveCount, ReserveLineCount);
    if (r.cells > CrimsonCellsMost) return false;
    for (int c = 0; c < r.cells; ++c)
        if (Rule(RuleReserveRule + c) != reserve_rule::Cell) return false;
    for (int i = 0; i < CrimsonPiles; ++i)
        if (Rule(RuleTableauSuitRule + i) != build_rule::AnySuit ||
            Rule(RuleTableauDirection + i) != build_direction::Down ||
            Rule(RuleTableauWrapRule + i) == wrap_rule::WrapAround ||
            Rule(RuleTableauEmptyRule + i) != i + 1 ||
            Rule(RuleTableauDealCountB + i) < Rule(RuleTableauDealCountA + i))
            return false;
    return Rule(RuleSequenceMoveLimit) == 1;
}

std::string PileOf(const Move& m, bool target) {
    const bool cell = target ? m.toCell : m.fromCell;
    const int index = target ? m.to : m.from;
    return PileName(cell ? ReservePrefix : TableauPrefix, index + 1);
}

class CrimsonPlayer final : public TablePlayer {
public:
    CrimsonPlayer(unsigned long long seed, std::ostream* trace, const CrimsonRules& rules)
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
        const std::string from = PileOf(m, false);
        const std::string& line = m.fromCell
                                      ? PileLists.ReservePiles[static_cast<std::size_t>(m.from)]
                                      : PileLists.TableauPiles[static_cast<std::size_t>(m.from)];
        Tried t;
        t.presses.push_back(
            {PressAction::Kind::Drag, from, PileCellCount(line) - 1, PileOf(m, true), -1});
        return {t};
    }

private:
    // Searches from now for a win, or else the best position, and plans the line there.
    void Plan(const Position& now) {
        auto lines = [this](const Position& here) {
            std::vector<std::vector<std::pair<Move, Position>>> steps;
            for (const Move& m : Moves(here, rules_))
                steps.push_back({{m, Apply(here, m)}});
            return steps;
        };
        const ModelPlan<Move> plan = SearchModel<Move>(
            now, met_, CrimsonSearchNodes, lines,
            [this](const Position& p) { return Value(p, rules_); },
            [this](const Position& p) { return Pack(p, rules_); },
            [](const Position& p) { return Won(p); }, [this] { return Draw(1U << 30); });
        if (trace_ != nullptr)
            *trace_ << "  searched " << plan.searched << (plan.wins ? " found a win" : "") << "\n";
        plan_ = plan.moves;
        expected_ = Pack(now, rules_);
    }

    CrimsonRules rules_;
    std::vector<std::pair<Move, std::string>> plan_; // each move and the position after it
    std::string expected_;
    std::unordered_set<std::string> met_;
};

} // namespace

bool CrimsonPlayerFits() {
    CrimsonRules r;
    return ReadRules(r);
}

PlayerDealResult PlayCrimsonGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<CrimsonPlayer>(seed, trace, ReadRules);
}

int RunCrimson(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "crimson", PlayCrimsonGame, out, err);
}

} // namespace kel::table
