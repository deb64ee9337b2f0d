// The legal-move query in positions where a move the table input takes from the player was
// easy to leave out or to name wrongly: a face-up stock that is the stock area's only
// pile, a run let go on the waste's place that lands on the pile under it, the press on
// an empty discard pile that banks the cards chosen, and a table where autoplay follows
// every release. In each the player's own presses reach a position the query lists, and
// every run the query names moves its card to the pile it names; where autoplay makes
// several moves end alike, the position is named after the move made straight there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/card_positions.h"
#include "core/pile_lists.h"
#include "rules/legal_moves.h"
#include "tests/rules/play_support.h"
#include "tools/kel_table/table_moves.h"

namespace kel::testing {
namespace {

using Kind = table::PressAction::Kind;

// A shell whose autoplay command is on, as the program's window has it by default: every
// release plays what it can to the foundations.
class AutoplayShell final : public ShellService {
public:
    bool AutoPlayCommandOn() override { return true; }
};

struct GapCase {
    std::string name;
    int game = 0;
    std::string deal;
    // The piles of the position (empty: the deal as dealt), as snapshot cells.
    std::vector<std::pair<std::string, std::string>> piles;
    // Presses made before the position is looked at.
    std::vector<table::PressAction> before;
    // What the player does in the position.
    std::vector<table::PressAction> player;
    bool autoplay = false;
    // A move the list must hold by this name, where several moves lead to one position.
    std::string named;
};

std::ostream& operator<<(std::ostream& out, const GapCase& c) {
    return out << c.name;
}

// The top card's index of a pile as the table lies now.
int TopIndex(const std::string& pile) {
    const std::string* line = PileLineByName(pile);
    return line == nullptr ? -1 : PileCellCount(*line) - 1;
}

std::vector<GapCase> Cases() {
    return {
        // The stock lies face up on the waste's line, the stock area's only pile: its top
        // card goes to an empty keeper.
        {"FaceUpStockAlone",
         642,
         "0000000000001",
         {},
         {},
         {{Kind::Drag, "Mazzo_Vis", -2, "Appogg01", -1}}},
        // The run of the fourth pile let go on the waste's place lands on a pile under it;
        // the emptied pile fills from the waste.
        {"RunLetGoOnTheWaste",
         252,
         "0000000000003",
         {{"Mazzo", "00100290003005000170032001500060018003500470"},
          {"Mazzo_Vis",
           "0431013102610381022101110231046103710021028103010211045105210101048104210071040102"
           "410251039101210491"},
          {"Dest01", "0271"},
          {"Dest04", "0141"},
          {"Fila01", "0311"},
          {"Fila02", "00810331"},
          {"Fila03", "01610411"},
          {"Fila04", "019104410041"},
          {"Fila05", "0511"},
          {"Fila06", "0361009103410201"},
          {"Fila07", "0051"}},
         {},
         {{Kind::Drag, "Fila04", 0, "Mazzo_Vis", -1}}},
        // A hand dealt, then banked by a press on the empty discard pile.
        {"BankOnAnEmptyDiscard",
         210,
         "0000000000001",
         {},
         {{Kind::Stock, {}, -1, {}, -1}},
         {{Kind::Click, "Mazzo_Waste", -1, {}, -1}}},
        // With autoplay on, a run the drop refuses still plays the Two of the third
        // foundation at its release: the Two's own move must be listed as that.
        {"AutoplayAfterEveryRelease",
         1,
         "0000000000003",
         {{"Dest01", "02710281"},
          {"Dest02", "04010411"},
          {"Dest03", "0141"},
          {"Fila01", "00110291003105010171"},
          {"Fila02", "00610181035104710331049101210371"},
          {"Fila03", "039102510241"},
          {"Fila04", "01010521045102110301004104210151"},
          {"Fila05", "00210311"},
          {"Fila06", "04610091019102310481"},
          {"Fila07", "038102610131"},
          {"Fila08", "0081044102010511011103610221034100710321005104310161"}},
         {},
         {{Kind::Drag, "Fila04", -2, "Dest03", -1}},
         true,
         "drag Fila04 7 Dest03"},
    };
}

class LegalMovesGapsTest : public PlayTest, public ::testing::WithParamInterface<GapCase> {
protected:
    void TearDown() override {
        SetShellService(&shell);
        PlayTest::TearDown();
    }

    // Carries the presses out; -2 as an index names the pile's top card.
    static void CarryAll(std::vector<table::PressAction> presses) {
        for (table::PressAction& press : presses) {
            if (press.index == -2) press.index = TopIndex(press.pile);
            table::Carry(press);
        }
    }
};

TEST_P(LegalMovesGapsTest, ListsWhatThePlayerReachesAndNamesEachRunsLanding) {
    const GapCase& c = GetParam();
    Start(c.game, c.deal);
    if (!c.piles.empty()) {
        ClearTable();
        for (const auto& [pile, cells] : c.piles)
            SetPile(pile, cells);
    }
    CarryAll(c.before);
    UndoLists = UndoListSet{};
    RedoLists = UndoListSet{};
    AutoplayShell autoplay;
    if (c.autoplay) SetShellService(&autoplay);

    const table::View before = table::Look();
    const table::KeptTable kept = table::KeptTable::Now();
    CarryAll(c.player);
    const std::string reached = table::Look().text;
    kept.Restore();
    ASSERT_NE(reached, before.text) << "the player's presses must move something";

    std::set<std::string> found;
    std::vector<std::string> texts;
    for (const kel::Move& move : LegalMoves()) {
        texts.push_back(move.Text());
        const table::KeptTable keptHere = table::KeptTable::Now();
        EXPECT_TRUE(ApplyMove(move).moved) << move.Text();
        found.insert(table::Look().text);
        if (move.kind == MoveKind::Run) {
            // The run's card lies on the pile named, or has gone on from there to a
            // foundation or out of play.
            int kind = PileKindNone;
            int index = 0;
            FindCardPileKind(move.card, kind, index);
            const int code = FindCardPile(move.card);
            const bool onNamed = (move.to.kind == AddressKind::Tableau && kind == PileKindTableau &&
                                  index == move.to.index) ||
                                 (move.to.kind == AddressKind::Reserve && kind == PileKindReserve &&
                                  index == move.to.index) ||
                                 (move.to.kind == AddressKind::Waste && code == PileCodeWaste);
            const bool leftTheTable = (code < 0 && code > -21) || code == PileCodeNone;
            EXPECT_TRUE(onNamed || leftTheTable)
                << move.Text() << " left card " << move.card << " in pile " << code;
        }
        keptHere.Restore();
    }
    EXPECT_EQ(table::Look().text, before.text) << "the query left the table changed";
    std::string list;
    for (const std::string& text : texts)
        list += " [" + text + "]";
    EXPECT_EQ(found.count(reached), 1u) << "not reached by any of:" << list;
    if (!c.named.empty())
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.named), texts.end())
            << c.named << " is not among:" << list;
}

INSTANTIATE_TEST_SUITE_P(Gaps, LegalMovesGapsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<GapCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace kel::testing
