// The gaps of the rows of cards of Montana on the real main window after a real start-up,
// offscreen: every gap shows the empty place's marker, in the opening deal, after a card
// moved out of its place into a gap and after a redeal, and the table is then what a
// whole repaint paints.
#include "core/card_positions.h"
#include "core/cards.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "render/globals.h"
#include "rules/game_flow.h"
#include "shell/main_window.h"
#include "started_window.h"
#include "table_repaint_support.h"

#include <QAction>
#include <QApplication>

#include <string>
#include <vector>

namespace kel {
namespace {

using testing::Click;
using testing::Difference;
using testing::Drag;
using testing::LookingWaits;
using testing::RepaintedTable;
using testing::StockPoint;
using testing::Text;

constexpr int Montana = 512;

struct Cell {
    int pile;
    int index;
};

// The place of a cell of a row, as the painters put it.
QRect CellPlace(const Cell& cell) {
    const std::string name = PileName(TableauPrefix, cell.pile + 1);
    const int n = PileCellCount(PileLists.TableauPiles[static_cast<std::size_t>(cell.pile)]);
    return {CardLeftInPile(name, cell.pile, n - cell.index, true),
            CardTopInPile(name, cell.pile, n - cell.index, true), CardWidth, CardHeight};
}

std::vector<Cell> Gaps() {
    std::vector<Cell> gaps;
    for (int p = 0; p < 4; ++p) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(p)];
        for (int k = 0; k < PileCellCount(line); ++k)
            if (PileCellCard(line, k) == 0) gaps.push_back({p, k});
    }
    return gaps;
}

class RowGapsTest : public testing::StartedWindowTest<LookingWaits> {
protected:
    void Play(int deal) {
        std::string name;
        MainGame.GameNameFromNumber(Montana, name);
        OpenGameByNumber(Montana, name, GetCfg(CfgPlayerName), false, StartWithNewDeal);
        window->mnuAutoPlay->setChecked(false);
        SetCfg(CfgDealNumber, IntToStrZero(deal, 13));
        StartGame(true, false, StartWithStoredDeal, false);
        QApplication::processEvents();
    }

    // Every gap shows more than the bare table there: its marker.
    static void ExpectEveryGapMarked(const std::string& when) {
        const std::vector<Cell> gaps = Gaps();
        ASSERT_FALSE(gaps.empty()) << when;
        for (const Cell& gap : gaps) {
            const QRect place = CellPlace(gap);
            EXPECT_NE(Text(Difference(TableBackBuffer.copy(place), TableBackground.copy(place))),
                      "nothing")
                << when << ": the gap " << gap.index << " of row " << gap.pile + 1;
        }
        EXPECT_EQ(Text(Difference(TableBackBuffer, RepaintedTable())), "nothing") << when;
    }

    // A card that may go into a gap: the one a rank above the gap's left neighbour, in its
    // suit. False when no gap takes a card.
    static bool FindMoveIntoAGap(Cell& from, Cell& to) {
        for (const Cell& gap : Gaps()) {
            if (gap.index == 0) continue;
            const std::string& row = PileLists.TableauPiles[static_cast<std::size_t>(gap.pile)];
            const CardId left = PileCellCard(row, gap.index - 1);
            if (left <= 0 || CardRank(left) >= 13) continue;
            for (int p = 0; p < 4; ++p) {
                const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(p)];
                for (int k = 0; k < PileCellCount(line); ++k) {
                    const CardId card = PileCellCard(line, k);
                    if (card > 0 && CardSuit(card) == CardSuit(left) &&
                        CardRank(card) == CardRank(left) + 1) {
                        from = {p, k};
                        to = gap;
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

TEST_F(RowGapsTest, EveryGapShowsItsMarkerInTheDealAfterAMoveAndAfterARedeal) {
    Play(3);
    ExpectEveryGapMarked("the opening deal");

    Cell from{};
    Cell to{};
    ASSERT_TRUE(FindMoveIntoAGap(from, to));
    const CardId card =
        PileCellCard(PileLists.TableauPiles[static_cast<std::size_t>(from.pile)], from.index);
    Drag(CellPlace(from).center(), CellPlace(to).center());
    QApplication::processEvents();

    ASSERT_EQ(PileCellCard(PileLists.TableauPiles[static_cast<std::size_t>(to.pile)], to.index),
              card)
        << "the card went into the gap";
    ExpectEveryGapMarked("after the move");

    const int pass = MainGame.DealPass;
    Click(StockPoint(), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(MainGame.DealPass, pass + 1) << "the click redealt";
    ExpectEveryGapMarked("after the redeal");
}

} // namespace
} // namespace kel
