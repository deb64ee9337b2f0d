#include "tools/kel_table/row_player.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/globals.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "tools/kel_table/model_cards.h"

namespace kel::table {

namespace {

// A row as the search keeps it: one card a place, from the left.
using Row = std::basic_string<ModelCard>;

// The two cards match: one suit or one rank.
bool Match(ModelCard a, ModelCard b) {
    return Kin(a, b, Kinship::Suit) || ModelRank(a) == ModelRank(b);
}

// How the game's cards go onto each other.
struct RowRules {
    std::array<int, 2> reach{1, 3}; // how many places to the left a card may go
    bool pairsLeave = false;        // the two cards leave the row (else the lower is covered)
    std::size_t wonAt = 1;          // the cards left in a won row, the stock spent
};

// A move: the card at place `from` (counted from the left) onto the one `by` places to
// its left.
struct RowMove {
    int from = 0;
    int by = 1;
};

Row After(const Row& row, const RowMove& m, const RowRules& r) {
    Row next = row;
    const auto from = static_cast<std::size_t>(m.from);
    const auto onto = static_cast<std::size_t>(m.from - m.by);
    if (r.pairsLeave) {
        next.erase(from, 1);
        next.erase(onto, 1);
    } else {
        next[onto] = row[from];
        next.erase(from, 1);
    }
    return next;
}

// The row on the table, and the cells of the row line its cards lie in.
Row ReadRow(std::vector<int>* cells = nullptr) {
    Row row;
    const std::string& line = PileLists.TableauPiles[0];
    for (int c = 0; c < PileCellCount(line); ++c) {
        const CardId card = PileCellCard(line, c);
        if (card <= 0) continue;
        row += ToModelCard(card);
        if (cells != nullptr) cells->push_back(c);
    }
    return row;
}

int StockCards() {
    return PileLists.StockAreaPiles.empty() ? 0 : PileCellCount(PileLists.StockAreaPiles[0]);
}

// A search through the lines of moves on a row, the rightmost moves first: to a row of
// `wonAt` cards, or else to the row with the fewest cards met.
class RowSearch {
public:
    RowSearch(const RowRules& rules, std::size_t wonAt) : rules_(rules), wonAt_(wonAt) {}

    bool Run(const Row& start, std::vector<RowMove>& line) {
        best_ = start.size();
        bestLine_.clear();
        path_.clear();
        const bool won = Look(start);
        line = won ? path_ : bestLine_;
        return won;
    }

    long long Rows() const { return rows_; }

private:
    bool Look(const Row& row) {
        if (row.size() <= wonAt_) return true;
        if (++rows_ > RowSearchMost || !met_.insert(row).second) return false;
        if (row.size() < best_) {
            best_ = row.size();
            bestLine_ = path_;
        }
        const int n = static_cast<int>(row.size());
        for (int from = n - 1; from >= 1; --from)
            for (const int by : rules_.reach) {
                if (from - by < 0 || !Match(row[static_cast<std::size_t>(from)],
                                            row[static_cast<std::size_t>(from - by)]))
                    continue;
                path_.push_back({from, by});
                if (Look(After(row, {from, by}, rules_))) return true;
                path_.pop_back();
                if (rows_ > RowSearchMost) return false;
            }
        return false;
    }

    RowRules rules_;
    std::size_t wonAt_;
    long long rows_ = 0;
    std::unordered_set<Row> met_;
    std::vector<RowMove> path_;
    std::vector<RowMove> bestLine_;
    std::size_t best_ = 0;
};

bool ReadRules(RowRules& r) {
    if (Rule(RuleTableauCount) != 1) return false;
    const SpecialGame& game = CurrentSpecialGame();
    if (game.selection == SelectionRule::SecondFoundationPair && Rule(RuleStockDealCount) == 0) {
        r = RowRules{{1, 3}, false, 1};
        return true;
    }
    if (game.slotDrop && Rule(RuleFannedRowMode) > 0) {
        r = RowRules{{1, 2}, true, 0};
        return true;
    }
    return false;
}

class RowPlayer final : public TablePlayer {
public:
    RowPlayer(unsigned long long seed, std::ostream* trace, const RowRules& rules)
        : TablePlayer(seed, trace), rules_(rules) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        std::vector<int> cells;
        const Row row = ReadRow(&cells);
        const int stock = StockCards();
        if (next_ >= line_.size() || row != expected_) {
            // With the stock spent the search looks for the win; before, for the fewest
            // cards the row can be brought to before the next stock click.
            RowSearch search(rules_, stock == 0 ? rules_.wonAt : 0);
            const bool won = search.Run(row, line_);
            next_ = 0;
            expected_ = row;
            if (trace_ != nullptr)
                *trace_ << "  searched " << search.Rows() << (won ? " found a win" : "")
                        << "\n";
            if (line_.empty()) {
                if (stock == 0) return {};
                Tried click;
                click.presses.push_back({PressAction::Kind::Stock, {}, -1, {}, -1});
                return {click};
            }
        }
        const RowMove m = line_[next_++];
        expected_ = After(row, m, rules_);
        const std::string pile = PileName(TableauPrefix, 1);
        const int from = cells[static_cast<std::size_t>(m.from)];
        const int onto = cells[static_cast<std::size_t>(m.from - m.by)];
        Tried t;
        if (rules_.pairsLeave)
            t.presses.push_back({PressAction::Kind::Drag, pile, from, pile, onto});
        else
            for (const int place : {from, onto})
                t.presses.push_back({PressAction::Kind::Click, pile, place, {}, -1});
        return {t};
    }

private:
    RowRules rules_;
    std::vector<RowMove> line_;
    std::size_t next_ = 0;
    Row expected_;
};

} // namespace

bool RowPlayerFits() {
    RowRules r;
    return ReadRules(r);
}

PlayerDealResult PlayRowGame(unsigned long long seed, std::ostream* trace) {
    return PlayModelGame<RowPlayer>(seed, trace, ReadRules);
}

int RunRow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "row", PlayRowGame, out, err);
}

} // namespace kel::table
