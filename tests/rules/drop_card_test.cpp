// The drop road: the order of the candidate piles, the pile rules of a drop, the
// stock-empty building rule and who counts as having moved.
#include "rules/drop_card.h"

#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "tests/rules/play_support.h"
#include "tests/support/test_cards.h"

namespace kel::testing {
namespace {

using table::DragCardTo;

class DropCardTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start(0); // Klondike: 4 foundations, 7 tableau piles, no reserves
    }
    static TableRect At(int x, int y) { return TableRect{x, y, x + CardWidth, y + CardHeight}; }
    static DropCandidates Search(const TableRect& r) {
        DropCandidates c{};
        DropTargetSearch(r, MeasureFannedRows(), c);
        return c;
    }
};

TEST_F(DropCardTest, LargerOverlapComesFirst) {
    TableauX[0] = 0;
    TableauX[1] = 40;
    TableauY[0] = TableauY[1] = 400;
    const DropCandidates c = Search(At(30, 400));
    EXPECT_EQ(c[0], PileAddress::Tableau(1));
    EXPECT_EQ(c[1], PileAddress::Tableau(0));
    EXPECT_TRUE(c[2].IsNone());
}

TEST_F(DropCardTest, EqualOverlapsRankReserveFoundationTableauThenHigherIndexAndKeepFour) {
    GameRules[RuleReserveCount] = 1; // one reserve for this test
    ClearTable();                    // empty piles: every top-card place is the pile's own place
    MainGame.SetReserveX(0, 500);
    MainGame.SetReserveY(0, 500);
    MainGame.SetFoundationX(0, 500);
    MainGame.SetFoundationY(0, 500);
    for (int i : {2, 5, 6}) {
        TableauX[static_cast<std::size_t>(i)] = 500;
        TableauY[static_cast<std::size_t>(i)] = 500;
    }
    // Five piles under the rectangle, all by the same area: the lowest tableau pile drops out.
    const DropCandidates c = Search(At(500, 500));
    const DropCandidates expected = {PileAddress::Reserve(0), PileAddress::Foundation(0),
                                     PileAddress::Tableau(6), PileAddress::Tableau(5)};
    EXPECT_EQ(c, expected);
}

TEST_F(DropCardTest, NothingUnderTheRectangleFindsNoCandidate) {
    DropCandidates c{};
    EXPECT_FALSE(DropTargetSearch(TableRect{5000, 5000, 5071, 5096}, FannedRowPlaces{}, c));
    EXPECT_TRUE(c[0].IsNone());
    EXPECT_FALSE(DropCard(DropRequest{.card = 1, .rect = {5000, 5000, 5071, 5096}}));
}

TEST_F(DropCardTest, FoundationsRefuseRunsAndCountTheirLimit) {
    ClearTable();
    DragHeight = CardHeight;
    EXPECT_TRUE(FoundationDropAllowed(PileLists.FoundationPiles, 0, 1));
    DragHeight = CardHeight + 24;
    EXPECT_FALSE(FoundationDropAllowed(PileLists.FoundationPiles, 0, 1));
    DragHeight = CardHeight;
    GameRules[RuleFoundationMax] = 1;
    SetPile("Dest01", PileCells("AH"));
    EXPECT_FALSE(FoundationDropAllowed(PileLists.FoundationPiles, 0, 2));
    GameRules[RuleFoundationMax] = 13;
    EXPECT_TRUE(FoundationDropAllowed(PileLists.FoundationPiles, 0, 2));
}

TEST_F(DropCardTest, TableauRefusesFaceDownTopFullPileAndTheRunsOwnPile) {
    ClearTable();
    DragHeight = CardHeight;
    SetPile("Fila01", PileCells("[10H]"));
    EXPECT_FALSE(TableauDropAllowed(PileLists.TableauPiles, 0, 48));
    SetPile("Fila01", PileCells("10H"));
    EXPECT_TRUE(TableauDropAllowed(PileLists.TableauPiles, 0, 48));
    GameRules[RuleTableauMax] = 1;
    EXPECT_FALSE(TableauDropAllowed(PileLists.TableauPiles, 0, 48));
    GameRules[RuleTableauMax] = -1;
    MainGame.DragAux = 10;
    EXPECT_FALSE(TableauDropAllowed(PileLists.TableauPiles, 0, 48));
    MainGame.DragAux = 0;
    // An empty pile is never taken for the run's own pile.
    EXPECT_TRUE(TableauDropAllowed(PileLists.TableauPiles, 1, 52));
}

struct ReserveCase {
    int rule;
    std::string reserve;
    int card;
    bool run;
    bool accepted;
};

TEST_F(DropCardTest, ReserveRules) {
    GameRules[RuleReserveCount] = 1;
    const ReserveCase cases[] = {
        {4, "", 1, false, false},
        {12, PileCells("5H"), 9, true, true},
        {88, "", 11, false, true},
        {88, "", 12, false, false},
        {88, "", 11, true, false},
        {90, PileCells("AH"), 13, false, false},
        {9, "", 12, false, true},
        {9, "", 10, false, false},
        {107, "", 1, false, true},
        {107, "", 2, false, false},
        {107, PileCells("AC"), 2, false, true},
        {107, PileCells("AH"), 2, false, false},
        {145, "", 7, true, true},
        {145, PileCells("7H"), 8, false, true},
        {145, PileCells("7H"), 9, false, false},
        {145, PileCells("7H"), 21, false, false},
        {0, "", 5, false, true},
        {0, PileCells("AH"), 5, false, false},
        {0, "", 5, true, false},
    };
    for (const ReserveCase& c : cases) {
        ClearTable();
        GameRules[RuleReserveRule] = static_cast<std::int16_t>(c.rule);
        SetPile("Appogg01", c.reserve);
        DragHeight = c.run ? CardHeight + 24 : CardHeight;
        EXPECT_EQ(CanDropOnPile(c.card, PileAddress::Reserve(0)), c.accepted)
            << "rule " << c.rule << " reserve '" << c.reserve << "' card " << c.card;
    }
}

TEST_F(DropCardTest, ACardPutBackOnItsOwnReserveIsNoMove) {
    Start(37, "0000000000000"); // Batsford: the reserve keeps up to three Kings
    // The stock's second card is the King of Clubs.
    table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    table::ClickAt(MouseLeft, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1);
    ASSERT_EQ(Pile("Mazzo_Vis"), PileCells("4D/2 KH/2"));
    DragCardTo("Mazzo_Vis", 1, "Appogg01");
    ASSERT_EQ(Pile("Appogg01"), PileCells("KH/2"));
    const std::size_t steps = UndoLists[0].size();
    const std::string before = Table();
    DragCardTo("Appogg01", 0, "Appogg01");
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(UndoLists[0].size(), steps); // no step that would undo nothing
    UndoRedo(UndoSide);
    EXPECT_EQ(Pile("Appogg01"), "");
    EXPECT_EQ(Pile("Mazzo_Vis"), PileCells("4D/2 KH/2"));
}

TEST_F(DropCardTest, StockEmptyBuildingRuleWarnsButLetsAFoundationTakeTheCard) {
    GameRules[RuleTableauSuitRule] = 129;
    ClearTable();
    SetPile("Mazzo", PileCells("[AS]"));
    SetPile("Fila01", PileCells("9S"));
    SetPile("Fila02", PileCells("10H"));
    SetPile("Fila03", PileCells("AH"));
    const std::string before = Table();
    DragCardTo("Fila01", 0, "Fila02");
    EXPECT_EQ(Table(), before);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], StockBuildingOnlyText);

    messages.texts.clear();
    // Over both a foundation (the larger part) and a tableau pile.
    TableauX[4] = static_cast<std::int16_t>(MainGame.GetFoundationX(0) + 40);
    TableauY[4] = static_cast<std::int16_t>(MainGame.GetFoundationY(0));
    DragCardTo("Fila03", 0, "Dest01", -10, 0);
    EXPECT_EQ(Pile("Dest01"), PileCells("AH"));
    EXPECT_TRUE(messages.texts.empty());

    // With the stock empty the tableau builds again.
    SetPile("Mazzo", "");
    DragCardTo("Fila01", 0, "Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("10H 9S"));
}

TEST_F(DropCardTest, ADragCountsAsThePlayersMoveAnAutoplayMoveDoesNot) {
    const TableRect dest = At(MainGame.GetFoundationX(0), MainGame.GetFoundationY(0));
    MainGame.DragCard = 1;
    DragHeight = CardHeight;
    EXPECT_TRUE(DropCard(DropRequest{.card = 1,
                                     .rect = {dest.left, dest.top, dest.left, dest.top},
                                     .clickFlag = true,
                                     .autoplay = true,
                                     .target = PileAddress::Foundation(0)}));
    EXPECT_EQ(MainGame.PlayerHasMoved, -1);
    DragCardTo("Fila04", 0, "Fila05"); // KH on KS: refused, still not moved
    EXPECT_EQ(MainGame.PlayerHasMoved, -1);
    SetPile("Fila01", PileCells("2H")); // (dealt in the stock face down, moved here for the test)
    DragCardTo("Fila01", 0, "Dest01");
    EXPECT_EQ(Pile("Dest01"), PileCells("AH 2H"));
    EXPECT_EQ(MainGame.PlayerHasMoved, 1);
}

TEST_F(DropCardTest, GivenTargetIsTheOnlyCandidate) {
    const TableRect dest = At(MainGame.GetFoundationX(1), MainGame.GetFoundationY(1));
    DragHeight = CardHeight;
    DropRequest drop{.card = 1,
                     .rect = {dest.left, dest.top, dest.left, dest.top},
                     .clickFlag = true,
                     .target = PileAddress::Foundation(0)};
    EXPECT_FALSE(DropCard(drop)); // the point lies on foundation 2, not 1
    drop.target = PileAddress::Foundation(1);
    EXPECT_TRUE(DropCard(drop));
    EXPECT_EQ(Pile("Dest02"), PileCells("AH"));
}

TEST_F(DropCardTest, TableauGapsFilled) {
    GameRules[RuleTableauCount] = 16;
    ClearTable();
    for (int i = 1; i <= 16; ++i)
        SetPile(PileName(TableauPrefix, i), Cell(i));
    SetPile("Mazzo", PileCells("[AS]"));
    EXPECT_TRUE(TableauGapsFilled());
    SetPile("Fila03", "");
    EXPECT_FALSE(TableauGapsFilled());
    SetPile("Mazzo", "");
    EXPECT_FALSE(TableauGapsFilled()); // pile 3 empty, row below holds cards
    for (int i = 9; i <= 16; ++i)
        SetPile(PileName(TableauPrefix, i), "");
    EXPECT_TRUE(TableauGapsFilled());
}

// A flight that composes its picture anew as one card, as the real painter's does.
class ComposingPainter final : public table::HeadlessPainter {
public:
    void AnimateCardFlight(int card, int fromX, int fromY, int, int, int, int, int,
                           int compose) override {
        ++flights;
        if (compose == 0) return;
        MainGame.DragCard = static_cast<std::int16_t>(card);
        DragHeight = CardHeight;
        DragRect = TableRect{fromX, fromY, fromX + CardWidth, fromY + CardHeight};
    }
    int flights = 0;
};

TEST_F(DropCardTest, AnimatedRunsLandWhole) {
    ComposingPainter flying;
    SetPainterService(&flying);
    SetCfg(CfgCardsAnimate, "Y");
    ClearTable();
    SetPile("Fila01", PileCells("9S 8D"));
    SetPile("Fila02", PileCells("[2H] 10H"));
    DragCardTo("Fila01", 0, "Fila02");
    EXPECT_EQ(Pile("Fila02"), PileCells("[2H] 10H 9S 8D"));

    // The same run moved by a right click.
    SetCfg(CfgRightClickToTableaus, "Y");
    SetPile("Fila03", PileCells("10D"));
    int x = 0;
    int y = 0;
    table::PointOnCard("Fila02", 2, x, y);
    table::ClickAt(MouseRight, x, y);
    EXPECT_EQ(Pile("Fila02"), PileCells("[2H] 10H"));
    EXPECT_EQ(Pile("Fila03"), PileCells("10D 9S 8D"));
    EXPECT_EQ(flying.flights, 2);
    SetPainterService(&painter);
}

// ---- the rows measured cell by cell ----

TEST_F(DropCardTest, OnlyTablesWithRowsMeasuredCellByCellHaveRowPlaces) {
    EXPECT_TRUE(MeasureFannedRows().piles.empty()) << "Klondike fans its piles downwards";
    Start(512); // Montana: four rows of thirteen cells side by side, played into the gaps
    const FannedRowPlaces rows = MeasureFannedRows();
    ASSERT_GE(rows.piles.size(), 4u);
    for (int p = 0; p < 4; ++p) {
        const int cells = PileCellCount(LineAt(PileLists.TableauPiles, p));
        ASSERT_EQ(static_cast<int>(rows.piles[static_cast<std::size_t>(p)].size()), cells);
        for (int c = 0; c < cells; ++c) {
            const RowCellPlace* place = rows.Cell(p, c);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->cellX, painter.FannedCardX(c, p)) << p << " " << c;
        }
    }
    EXPECT_EQ(rows.Cell(0, -1), nullptr);
    EXPECT_EQ(rows.Cell(-1, 0), nullptr);
    EXPECT_EQ(rows.Cell(0, PileCellCount(LineAt(PileLists.TableauPiles, 0))), nullptr);
}

TEST_F(DropCardTest, TheSearchFindsARowCellWhereTheRequestsRowsPlaceIt) {
    Start(512);
    const FannedRowPlaces rows = MeasureFannedRows();
    const RowCellPlace* place = rows.Cell(2, 5);
    ASSERT_NE(place, nullptr);
    const TableRect onCell = At(place->cellX, place->cellY);
    DropCandidates found{};
    ASSERT_TRUE(DropTargetSearch(onCell, rows, found));
    EXPECT_EQ(found[0], PileAddress::Tableau(2));

    // The same rectangle, with the rows placed elsewhere: the search goes by the request's
    // places, not by asking anyone where the row lies now.
    FannedRowPlaces moved = rows;
    for (std::vector<RowCellPlace>& cells : moved.piles)
        for (RowCellPlace& cell : cells)
            cell.cellY += 5000;
    DropCandidates none{};
    DropTargetSearch(onCell, moved, none);
    for (const PileAddress& c : none)
        EXPECT_NE(c.kind, AddressKind::Tableau) << c.Name();
}
} // namespace
} // namespace kel::testing
