#include "tools/kel_table/accordion_player.h"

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

// A row as the search keeps it: one card a pile, its top card.
using Row = std::basic_string<ModelCard>;

// The accordion's match: one suit or one rank.
bool Match(ModelCard a, ModelCard b) {
    return Kin(a, b, Kinship::Suit) || ModelRank(a) == ModelRank(b);
}

// A move: the pile at place `from` (counted from the left) onto the one `by` places to
// its left.
struct RowMove {
    int from = 0;
    int by = 1;
};

Row After(const Row& row, const RowMove& m) {
    Row next = row;
    next[static_cast<std::size_t>(m.from - m.by)] = row[static_cast<std::size_t>(m.from)];
    next.erase(static_cast<std::size_t>(m.from), 1);
    return next;
}

// The row on the table, and the cells of the row line its piles lie in.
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

// A search through the lines of moves from the dealt row, the rightmost moves first.
class RowSearch {
public:
    explicit RowSearch(long long most) : most_(most) {}

    // True when a line to one pile was found; line is then that line, else the line to
    // the fewest piles met.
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
        if (row.size() == 1) return true;
        if (++rows_ > most_ || !met_.insert(row).second) return false;
        if (row.size() < best_) {
            best_ = row.size();
            bestLine_ = path_;
        }
        const int n = static_cast<int>(row.size());
        for (int from = n - 1; from >= 1; --from)
            for (const int by : {1, 3}) {
                if (from - by < 0 ||
                    !Match(row[static_cast<std::size_t>(from)],
                           row[static_cast<std::size_t>(from - by)]))
                    continue;
                path_.push_back({from, by});
                if (Look(After(row, {from, by}))) return true;
                path_.pop_back();
                if (rows_ > most_) return false;
            }
        return false;
    }

    long long most_;
    long long rows_ = 0;
    std::unordered_set<Row> met_;
    std::vector<RowMove> path_;
    std::vector<RowMove> bestLine_;
    std::size_t best_ = 0;
};

class AccordionPlayer final : public TablePlayer {
public:
    AccordionPlayer(unsigned long long seed, std::ostream* trace) : TablePlayer(seed, trace) {}

protected:
    std::vector<Tried> NextMoves(const View&) override {
        std::vector<int> cells;
        const Row row = ReadRow(&cells);
        if (!searched_) {
            searched_ = true;
            RowSearch search(AccordionRowsMost);
            const bool won = search.Run(row, line_);
            expected_ = row;
            if (trace_ != nullptr)
                *trace_ << "  searched " << search.Rows() << (won ? " found a win" : "")
                        << "\n";
        }
        // The table is as foreseen, or the line ends here.
        if (next_ >= line_.size() || row != expected_) return {};
        const RowMove m = line_[next_++];
        expected_ = After(row, m);
        Tried t;
        for (const int place : {m.from, m.from - m.by})
            t.presses.push_back({PressAction::Kind::Click, PileName(TableauPrefix, 1),
                                 cells[static_cast<std::size_t>(place)], {}, -1});
        return {t};
    }

private:
    bool searched_ = false;
    std::vector<RowMove> line_;
    std::size_t next_ = 0;
    Row expected_;
};

} // namespace

bool AccordionPlayerFits() {
    return GameRules[static_cast<std::size_t>(RuleTableauCount)] == 1 &&
           GameRules[static_cast<std::size_t>(RuleStockDealCount)] == 0 &&
           CurrentSpecialGame().selection == SelectionRule::SecondFoundationPair;
}

PlayerDealResult PlayAccordionGame(unsigned long long seed, std::ostream* trace) {
    if (!AccordionPlayerFits()) {
        PlayerDealResult refused;
        refused.refused = true;
        refused.why = "refused";
        return refused;
    }
    AccordionPlayer player(seed, trace);
    return PlayOnTable(player);
}

int RunAccordion(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return RunPlayerCommand(args, "accordion", PlayAccordionGame, out, err);
}

} // namespace kel::table
