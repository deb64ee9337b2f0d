// The pile painters on a real dealt table: empty-pile markers by pile kind and rule, the
// depth of the stock area and the foundations (whose stored place moves, so the hit test
// follows), one pile by name, and the repair after cards were lifted.
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/undo_redo.h"
#include "render/card_images.h"
#include "render/globals.h"
#include "render/paint_table.h"
#include "render/pile_markers.h"
#include "render/pile_painting.h"
#include "render/table_surfaces.h"

#include <gtest/gtest.h>

#include <string>

namespace kel::testing {
namespace {

constexpr int Klondike = 0;
constexpr int Spider = 2;

QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) & RGB_MASK;
}

TEST(PileDepthTest, GrowsWithTheCardCountUpToTheCap) {
    struct Case {
        int cards;
        int cap;
        int depth;
    };
    const Case cases[] = {{0, 15, 0},    {1, 15, 0}, {2, 15, 1},  {3, 15, 1},
                          {6, 15, 1},    {7, 15, 2}, {13, 15, 2}, {14, 15, 3},
                          {104, 15, 15}, {13, 2, 2}, {2, 2, 1},   {52, 2, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(PileDepth(c.cards, c.cap), c.depth) << c.cards << " cap " << c.cap;
}

class MarkerNameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreGlobals(); }
    void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(MarkerNameTest, EachPileKindShowsWhatItsRulesSay) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> rules;
        int dealPass;
        std::string stock;
        std::string undoLog;
        int kind;
        int pile;
        std::string marker;
    };
    const Case cases[] = {
        {"unlimited passes redeal",
         {{RuleRedealKind, 1}, {RuleDealsAllowed, -1}},
         9,
         "",
         "",
         1,
         -1,
         "StockUp"},
        {"last pass spent",
         {{RuleRedealKind, 1}, {RuleDealsAllowed, 3}},
         3,
         "",
         "",
         1,
         -1,
         "StockStop"},
        {"passes left", {{RuleRedealKind, 1}, {RuleDealsAllowed, 3}}, 2, "", "", 1, -1, "StockUp"},
        {"no redeal, cards left",
         {{RuleRedealKind, 0}, {RuleDealsAllowed, 3}},
         1,
         "001",
         "",
         1,
         -1,
         "StockUp"},
        {"no redeal, nothing left",
         {{RuleRedealKind, 0}, {RuleDealsAllowed, 3}},
         1,
         "",
         "",
         1,
         -1,
         "StockStop"},
        {"special stock picture", {{RuleScoringScheme, 8}}, 1, "", "", 1, -1, SpecialStockMarker},
        {"one-time draw not yet used",
         {{RuleScoringScheme, 73}},
         1,
         "",
         "001,",
         1,
         -1,
         SpecialStockMarker},
        {"one-time draw used", {{RuleScoringScheme, 73}}, 1, "", "004,", 1, -1, "StockStop"},
        {"waste shows the stock", {{RuleStockPileIndex, 1}}, 1, "", "", 2, -1, "StockVisible"},
        {"waste without passes", {{RuleDealsAllowed, 0}}, 1, "", "", 2, -1, "StockStop"},
        {"waste with redeals",
         {{RuleDealsAllowed, -1}, {RuleRedealKind, 2}},
         1,
         "",
         "",
         2,
         -1,
         "StockUp"},
        {"waste without a marker",
         {{RuleDealsAllowed, 2}, {RuleRedealKind, 0}},
         1,
         "",
         "",
         2,
         -1,
         ""},
        {"foundation ace", {{RuleFoundationBase, 1}}, 1, "", "", 3, 0, "FoundationA"},
        {"foundation seven", {{RuleFoundationBase + 2, 7}}, 1, "", "", 3, 2, "Foundation7"},
        {"suit rule 10 wins",
         {{RuleFoundationSuitRule + 1, 10}, {RuleFoundationBase + 1, 1}},
         1,
         "",
         "",
         3,
         1,
         "Foundation12"},
        {"base code 94", {{RuleFoundationBase, 94}}, 1, "", "", 3, 0, BareTableMarker},
        {"base code without picture", {{RuleFoundationBase, 77}}, 1, "", "", 3, 0, "Foundation"},
        {"no pile index reads pile 1",
         {{RuleFoundationBase, 13}},
         1,
         "",
         "",
         3,
         -1,
         "Foundation13"},
        {"none", {}, 1, "", "", 4, 0, ""},
        {"reserve code 4",
         {{RuleReserveRule + 1, 4}, {RuleReserveRule, 9}},
         1,
         "",
         "",
         5,
         1,
         "Position"},
        {"first reserve 9",
         {{RuleReserveRule, 9}, {RuleReserveRule + 2, 88}},
         1,
         "",
         "",
         5,
         2,
         JQKMarker},
        {"first reserve 8", {{RuleReserveRule, 8}}, 1, "", "", 5, 3, "Foundation13"},
        {"reserve 147", {{RuleReserveRule + 1, 147}}, 1, "", "", 5, 1, "FoundationA"},
        {"reserve other", {{RuleReserveRule + 1, 5}}, 1, "", "", 5, 1, "EmptyPosition"},
        {"tableau any card", {{RuleTableauEmptyRule, 0}}, 1, "", "", 6, 0, "Position"},
        {"tableau king", {{RuleTableauEmptyRule + 1, 13}}, 1, "", "", 6, 1, "Foundation13"},
        {"tableau other rule", {{RuleTableauEmptyRule, 50}}, 1, "", "", 6, 0, "FirstTableauAll"},
        {"third pile", {}, 1, "", "", 7, -1, "StockVisible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetCoreGlobals();
        for (const auto& [n, value] : c.rules)
            GameRules[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(value);
        MainGame.DealPass = static_cast<std::int16_t>(c.dealPass);
        PileLists.StockAreaPiles[0] = c.stock;
        MoveLog[0] = c.undoLog;
        EXPECT_EQ(EmptyPileMarkerName(c.kind, c.pile), c.marker);
    }
}

class PilePaintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string program = KEL_PROGRAM_DIR;
        table = std::make_unique<RealTable>(program, 1024, 768, program + "/KEL.RGF",
                                            program + "/plus/keladd.rgf");
        ASSERT_TRUE(table->catalogueLoaded);
    }

    // The marker picture of that name as the painter loads it.
    static QImage Marker(const std::string& name) {
        QImage picture;
        LoadPileMarkerBitmap(picture, name);
        return picture;
    }

    InstalledMessages messages;
    std::unique_ptr<RealTable> table;
};

TEST_F(PilePaintingTest, AnEmptyFoundationShowsItsMarker) {
    table->StartGame(Klondike);
    PaintDealtTable(TableBackBuffer);
    const QImage ace = Marker("FoundationA");
    ASSERT_FALSE(ace.isNull());
    for (int i = 0; i < 4; ++i) {
        const int x = MainGame.GetFoundationX(i);
        const int y = MainGame.GetFoundationY(i);
        EXPECT_EQ(Pixel(TableBackBuffer, x + CardWidth / 2, y + CardHeight / 2),
                  Pixel(ace, CardWidth / 2, CardHeight / 2));
        EXPECT_EQ(Pixel(TableBackBuffer, x + 10, y + 20), Pixel(ace, 10, 20));
    }
    EXPECT_TRUE(messages.service.boxes.empty());
}

TEST_F(PilePaintingTest, AThickStockIsDrawnUpAndLeftWithItsEdgesAndTheHitTestFollows) {
    table->StartGame(Spider);
    std::string stock;
    for (int id = 1; id <= 104; ++id)
        stock += IntToStrZero(id, 3);
    PileLists.StockAreaPiles[0] = stock;
    PaintDealtTable(TableBackBuffer);

    const int homeX = MainGame.StockHomeX[0];
    const int homeY = MainGame.StockHomeY[0];
    EXPECT_EQ(MainGame.GetStockPileX(0), homeX - 15);
    EXPECT_EQ(MainGame.GetStockPileY(0), homeY - 15);
    // The back lies at the moved place.
    EXPECT_EQ(Pixel(TableBackBuffer, homeX - 15 + 20, homeY - 15 + 20),
              Pixel(CardBackBitmap, 20, 20));
    // The edges fill the strip between the top card and the home place's right and bottom
    // sides; beyond them lies the bare table.
    const QRgb table = Pixel(TableBackground, homeX + CardWidth + 1, homeY + 40);
    EXPECT_EQ(Pixel(TableBackBuffer, homeX + CardWidth + 1, homeY + 40), table);
    int edgePixels = 0;
    for (int x = homeX + CardWidth - 15; x < homeX + CardWidth; ++x)
        if (Pixel(TableBackBuffer, x, homeY + 40) != Pixel(TableBackground, x, homeY + 40))
            ++edgePixels;
    EXPECT_EQ(edgePixels, 15);
    for (int y = homeY + CardHeight - 15; y < homeY + CardHeight; ++y)
        EXPECT_NE(Pixel(TableBackBuffer, homeX + 30, y), Pixel(TableBackground, homeX + 30, y));
    // Above and left of the moved card: the table.
    EXPECT_EQ(Pixel(TableBackBuffer, homeX - 16, homeY), Pixel(TableBackground, homeX - 16, homeY));

    // A point of the moved card outside the home place is on the stock.
    CardId card = 0;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string pile;
    TableHitTest(homeX - 12, homeY - 12, card, left, top, right, bottom, false, pile);
    EXPECT_EQ(pile, std::string(StockPileName));
    EXPECT_EQ(left, homeX - 15);
}

TEST_F(PilePaintingTest, TheDepthIsDrawnOnlyWhenItChangesUnlessForced) {
    table->StartGame(Klondike);
    PaintDealtTable(TableBackBuffer);
    const int homeX = MainGame.StockHomeX[0];
    const int homeY = MainGame.StockHomeY[0];
    const int length = static_cast<int>(PileLists.StockAreaPiles[0].size());
    const QPoint edge(homeX + CardWidth - 1, homeY + 40);
    TableBackBuffer.setPixel(edge, qRgb(1, 2, 3));
    ShiftPileForDepth(TableBackBuffer, DepthGroupStockArea, 0, length, false, false);
    EXPECT_EQ(Pixel(TableBackBuffer, edge.x(), edge.y()), qRgb(1, 2, 3) & RGB_MASK);
    ShiftPileForDepth(TableBackBuffer, DepthGroupStockArea, 0, length, true, false);
    EXPECT_NE(Pixel(TableBackBuffer, edge.x(), edge.y()), qRgb(1, 2, 3) & RGB_MASK);
    // One card less than a step: the pile moves back towards its home place.
    ShiftPileForDepth(TableBackBuffer, DepthGroupStockArea, 0, 3, false, false);
    EXPECT_EQ(MainGame.GetStockPileX(0), homeX);
    // A foundation is capped at 2.
    ShiftPileForDepth(TableBackBuffer, DepthGroupFoundation, 0, 13 * 3, false, false);
    EXPECT_EQ(MainGame.GetFoundationX(0), MainGame.FoundationHomeX[0] - 2);
}

TEST_F(PilePaintingTest, DrawPileShowsTheTopCardOrTheMarker) {
    table->StartGame(Klondike);
    PaintDealtTable(TableBackBuffer);
    // A card joins the first foundation: one card, no depth, table in all four corners.
    const CardId ace = PileTopCard(PileLists.TableauPiles[6]);
    PileLists.FoundationPiles[0] = IntToStrZero(ace, 3);
    DrawPile("Dest01", 0, TableBackBuffer);
    const int fx = MainGame.GetFoundationX(0);
    const int fy = MainGame.GetFoundationY(0);
    EXPECT_EQ(fx, MainGame.FoundationHomeX[0]);
    const QImage& face = CardBitmaps[static_cast<std::size_t>(DeckLocalCard(ace))];
    EXPECT_EQ(Pixel(TableBackBuffer, fx + 30, fy + 40), Pixel(face, 30, 40));
    EXPECT_EQ(Pixel(TableBackBuffer, fx, fy), Pixel(TableBackground, fx, fy));
    EXPECT_EQ(Pixel(TableBackBuffer, fx + CardWidth - 1, fy + CardHeight - 1),
              Pixel(TableBackground, fx + CardWidth - 1, fy + CardHeight - 1));
    // Emptied again: its marker.
    PileLists.FoundationPiles[0].clear();
    DrawPile("Dest1", 0, TableBackBuffer);
    const QImage marker = Marker("FoundationA");
    EXPECT_EQ(Pixel(TableBackBuffer, fx + 30, fy + 40), Pixel(marker, 30, 40));
}

TEST_F(PilePaintingTest, LiftingTheTopCardShowsTheTableWhereItLay) {
    table->StartGame(Klondike);
    PaintDealtTable(TableBackBuffer);
    const std::string saved = PileLists.TableauPiles[6];
    const int oldTop = CardTopInPile("Fila07", 6, 0, false);
    PileLists.TableauPiles[6] = saved.substr(0, saved.size() - 3);
    DragRect = {TableauX[6], oldTop, TableauX[6] + CardWidth, oldTop + CardHeight};
    RedrawPileAfterMove(PileLists.TableauPiles[6], saved, TableauX[6], TableBackBuffer, "Fila07");
    const int x = TableauX[6] + CardWidth / 2;
    // Below the new top card, which lies one face-down step higher.
    const int y = oldTop + CardHeight - 2;
    EXPECT_EQ(Pixel(TableBackBuffer, x, y), Pixel(TableBackground, x, y));

    // A line that did not change paints nothing.
    TableBackBuffer.setPixel(x, y, qRgb(9, 9, 9));
    RedrawPileAfterMove(PileLists.TableauPiles[6], PileLists.TableauPiles[6], TableauX[6],
                        TableBackBuffer, "Fila07");
    EXPECT_EQ(Pixel(TableBackBuffer, x, y), qRgb(9, 9, 9) & RGB_MASK);
}

TEST_F(PilePaintingTest, ASquaredPileThatStillHoldsCardsNeedsNoRepair) {
    table->StartGame(Klondike);
    PaintDealtTable(TableBackBuffer);
    GameRules[RuleTableauLayoutKind] = 3;
    const QImage before = TableBackBuffer.copy();
    const std::string saved = PileLists.TableauPiles[6];
    DragRect = {TableauX[6], TableauY[6], TableauX[6] + CardWidth, TableauY[6] + CardHeight};
    RedrawPileAfterMove(saved.substr(0, 3), saved, TableauX[6], TableBackBuffer, "Fila07");
    EXPECT_EQ(TableBackBuffer, before);
}

} // namespace
} // namespace kel::testing
