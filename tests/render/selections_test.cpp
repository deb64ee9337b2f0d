// Selected cards shown inverted with their corners in the table's colours, the
// point-and-click mark undone exactly by a second inversion, the order of the marks of
// special game 67, the complete-foundation test and the highlight marks with their
// colours and patterns.
#include "render/selections.h"

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/pile_lists.h"
#include "core/preferences.h"
#include "core/rule_params.h"
#include "drag_test_support.h"
#include "render/card_corners.h"
#include "render/card_painting.h"

namespace kel::testing {
namespace {

QRgb Inverse(QRgb pixel) {
    return (pixel ^ 0x00ffffffu) & RGB_MASK;
}

class SelectionsTest : public DragTableTest {
protected:
    void SetUp() override {
        DragTableTest::SetUp();
        BuildMasterCardList();
        // Two single-card tableau piles overlapping each other; nothing else shown.
        for (auto& x : MainGame.StockPileX)
            x = -10000;
        for (auto& x : MainGame.FoundationX)
            x = -10000;
        for (auto& x : TableauX)
            x = -10000;
        GameRules[RuleTableauLayoutKind] = 1;
        GameRules[RuleTableauCount] = 2;
        MainGame.FaceUpStepY = 10;
        TableauX[0] = 40;
        TableauY[0] = 50;
        TableauX[1] = 50;
        TableauY[1] = 60;
        PileLists.TableauPiles[0] = "005";
        PileLists.TableauPiles[1] = "009";
    }

    // The table under the cards is the bare table: the window and back buffer show it.
    void BareTable() {
        TableBackBuffer = TableBackground.copy();
        ShowBackBuffer();
    }

    void PaintPiles() {
        for (QImage* surface : {&Window(), &TableBackBuffer}) {
            DrawCardFace(5, 40, 50, PileKindTableau, 0, *surface, false);
            DrawCardFace(9, 50, 60, PileKindTableau, 1, *surface, false);
        }
    }

    std::array<QPoint, 12> CornerPoints(const QRect& r) {
        std::array<QPoint, 12> points{};
        for (int c = 0; c < 4; ++c) {
            std::array<QPoint, 3> group{};
            CornerGroupPixels(r, false, static_cast<CardCorner>(c), group);
            for (int i = 0; i < 3; ++i)
                points[static_cast<std::size_t>(c * 3 + i)] = group[static_cast<std::size_t>(i)];
        }
        return points;
    }
};

TEST_F(SelectionsTest, ThePointAndClickMarkIsUndoneExactly) {
    shell.scroll = 25;
    ShowBackBuffer();
    PaintPiles();
    const QImage window = Window();
    const QImage buffer = TableBackBuffer;
    const QRect card(50, 60, 20, 30);

    painter.InvertCardRectWithCorners(50, 60, 70, 90);
    EXPECT_EQ(Px(Window(), 60, 75), Inverse(window.pixel(60, 75)));
    EXPECT_EQ(Px(TableBackBuffer, 60, 75 + 25), Inverse(buffer.pixel(60, 75 + 25)));
    // The corners keep what the back buffer showed there: the table and the card below.
    for (const QPoint& p : CornerPoints(card)) {
        EXPECT_EQ(Px(Window(), p.x(), p.y()), Px(buffer, p.x(), p.y() + 25)) << p.x() << p.y();
        EXPECT_EQ(Px(TableBackBuffer, p.x(), p.y() + 25), Px(buffer, p.x(), p.y() + 25));
    }

    painter.InvertCardRectWithCorners(50, 60, 70, 90);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(TableBackBuffer, buffer);
}

TEST_F(SelectionsTest, ASelectedCardIsInvertedWithTheBareTableInItsCorners) {
    struct Case {
        bool onScreen;
        int scroll;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 0}, Case{false, 25}}) {
        SCOPED_TRACE(::testing::Message()
                     << (c.onScreen ? "window" : "back buffer") << " scroll " << c.scroll);
        shell.scroll = c.scroll;
        BareTable();
        QImage& canvas = c.onScreen ? Window() : TableBackBuffer;
        const int shift = c.onScreen ? 0 : c.scroll;
        DrawCardFace(5, 40, 50, PileKindTableau, 0, canvas, false);
        const QImage before = canvas;

        InvertCardSelection(canvas, c.onScreen, 40, 50, 60, 80);
        EXPECT_EQ(Px(canvas, 50, 65 + shift), Inverse(before.pixel(50, 65 + shift)));
        // The bare table holds the whole table: it is read at the place's table y, whatever
        // the surface.
        for (const QPoint& p : CornerPoints(QRect(40, 50, 20, 30)))
            EXPECT_EQ(Px(canvas, p.x(), p.y() + shift),
                      Px(TableBackground, p.x(), p.y() + c.scroll));

        InvertCardSelection(canvas, c.onScreen, 40, 50, 60, 80);
        EXPECT_EQ(Px(canvas, 50, 65 + shift), Px(before, 50, 65 + shift));
        // A card whose corners showed the bare table comes back exactly.
        if (c.scroll == 0) {
            EXPECT_EQ(canvas, before);
        }
    }
}

TEST_F(SelectionsTest, SelectionGamesRedrawTheirCardsInverted) {
    BareTable();
    PaintPiles();
    const QImage before = Window();
    PileLists.FoundationPiles[0] = "009005";

    // A game that keeps no selection: nothing happens.
    RedrawSelectedCards(Window(), true);
    EXPECT_EQ(Window(), before);

    GameRules[RuleScoringScheme] = 3;
    RedrawSelectedCards(Window(), true);
    EXPECT_EQ(Px(Window(), 45, 55), Inverse(CardBitmaps[4].pixel(5, 5)));
    EXPECT_EQ(Px(Window(), 65, 85), Inverse(CardBitmaps[8].pixel(15, 25)));
    EXPECT_EQ(Px(Window(), 40, 50), Px(TableBackground, 40, 50));

    // The same through the rule parameter that keeps a selection.
    GameRules[RuleScoringScheme] = 0;
    GameRules[RuleSelectionTotal] = 1;
    BareTable();
    PaintPiles();
    RedrawSelectedCards(Window(), true);
    EXPECT_EQ(Px(Window(), 45, 55), Inverse(CardBitmaps[4].pixel(5, 5)));
}

TEST_F(SelectionsTest, SpecialGame67PaintsTheFirstSelectedCardLast) {
    BareTable();
    PaintPiles();
    GameRules[RuleScoringScheme] = 67;
    PileLists.FoundationPiles[0] = "005009";
    RedrawSelectedCards(Window(), true);
    // Where the two overlap, the first selected card (5) lies on top, inverted.
    EXPECT_EQ(Px(Window(), 55, 70), Inverse(CardBitmaps[4].pixel(15, 20)));
    EXPECT_EQ(Px(TableBackBuffer, 55, 70), Inverse(CardBitmaps[4].pixel(15, 20)));
    EXPECT_EQ(Px(Window(), 65, 85), Inverse(CardBitmaps[8].pixel(15, 25)));

    UnmarkSelectedCards();
    EXPECT_TRUE(PileLists.FoundationPiles[0].empty());
    EXPECT_EQ(Px(Window(), 65, 85), Px(CardBitmaps[8], 15, 25));
    EXPECT_EQ(Px(TableBackBuffer, 45, 55), Px(CardBitmaps[4], 5, 5));
}

TEST_F(SelectionsTest, UnmarkingLeavesOtherGamesAlone) {
    PileLists.FoundationPiles[0] = "005";
    const QImage before = Window();
    UnmarkSelectedCards();
    EXPECT_EQ(PileLists.FoundationPiles[0], "005");
    EXPECT_EQ(Window(), before);
}

TEST(FoundationMarkColourTest, IndexesAndTheCallersDefault) {
    const QRgb fallback = qRgb(1, 2, 3);
    struct Case {
        int index;
        QRgb colour;
    };
    const Case cases[] = {{0, qRgb(0, 0, 0)},
                          {1, qRgb(0, 0, 255)},
                          {4, qRgb(255, 185, 220)},
                          {9, qRgb(0, 128, 64)},
                          {14, qRgb(192, 192, 192)},
                          {15, fallback},
                          {99, fallback},
                          {-1, fallback}};
    for (const Case& c : cases)
        EXPECT_EQ(FoundationMarkColour(c.index, fallback), c.colour) << c.index;
}

class FoundationMarkTest : public SelectionsTest {
protected:
    QImage Blank() {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        return image;
    }
    QRgb blank = qRgb(10, 20, 30) & RGB_MASK;
};

TEST_F(FoundationMarkTest, SolidAndDottedMarksCoverTheirRectangle) {
    const QRgb silver = qRgb(192, 192, 192) & RGB_MASK;
    QImage image = Blank();
    DrawFoundationMarkSample(5, 5, 20, 30, image, 0, 14, false);
    EXPECT_EQ(image, Blank());

    // Solid, not full size: one pixel in at the top and left, to the rectangle's end.
    DrawFoundationMarkSample(5, 5, 20, 30, image, 2, 14, false);
    EXPECT_EQ(Px(image, 5, 5), blank);
    EXPECT_EQ(Px(image, 6, 6), silver);
    EXPECT_EQ(Px(image, 24, 34), silver);
    EXPECT_EQ(Px(image, 25, 34), blank);
    image = Blank();
    DrawFoundationMarkSample(5, 5, 20, 30, image, 2, 14, true);
    EXPECT_EQ(Px(image, 5, 5), silver);
    EXPECT_EQ(Px(image, 24, 34), silver);

    // Dots: every second pixel of an area one pixel smaller again, the top-left corner of
    // the card left clear.
    image = Blank();
    DrawFoundationMarkSample(5, 5, 20, 30, image, 1, 14, false);
    struct Pixel {
        int x;
        int y;
        bool marked;
    };
    const Pixel pixels[] = {{6, 6, false},   {7, 6, false},  {6, 7, false}, {8, 6, true},
                            {7, 7, true},    {9, 6, false},  {6, 8, true},  {23, 33, true},
                            {24, 33, false}, {23, 34, false}};
    for (const Pixel& p : pixels)
        EXPECT_EQ(Px(image, p.x, p.y), p.marked ? silver : blank) << p.x << "," << p.y;
}

TEST_F(FoundationMarkTest, HatchesLeaveTheCardVisibleBetweenTheirLines) {
    for (int kind : {3, 4, 5}) {
        QImage image = Blank();
        DrawFoundationMarkSample(5, 5, 40, 40, image, kind, 1, true);
        int marked = 0;
        int clear = 0;
        for (int y = 5; y < 45; ++y)
            for (int x = 5; x < 45; ++x)
                (Px(image, x, y) == (qRgb(0, 0, 255) & RGB_MASK) ? marked : clear) += 1;
        EXPECT_GT(marked, 0) << kind;
        EXPECT_GT(clear, marked) << kind;
        EXPECT_EQ(Px(image, 50, 50), blank) << kind;
    }
}

TEST_F(FoundationMarkTest, AFoundationIsCompleteAtExactlyItsCount) {
    struct Case {
        int own;   // GameRules[RuleFoundationCompleteCount + i]
        int cards; // on the foundation
        bool complete;
    };
    // GameRules[RuleFoundationMax] = 13.
    const Case cases[] = {{-1, 13, true}, {-1, 12, false}, {-1, 14, false}, {8, 8, true},
                          {8, 13, false}, {0, 13, true},   {0, 0, false},   {-1, 0, false}};
    GameRules[RuleFoundationMax] = 13;
    for (const Case& c : cases) {
        GameRules[RuleFoundationCompleteCount + 1] = static_cast<std::int16_t>(c.own);
        PileLists.FoundationPiles[1].clear();
        for (int k = 0; k < c.cards; ++k)
            PileLists.FoundationPiles[1] += "014";
        EXPECT_EQ(IsFoundationComplete(1), c.complete) << c.own << " " << c.cards;
    }
    EXPECT_FALSE(IsFoundationComplete(-1));
    EXPECT_FALSE(IsFoundationComplete(16));
}

TEST_F(FoundationMarkTest, HighlightsFollowThePreferences) {
    GameRules[RuleFoundationCount] = 2;
    GameRules[RuleFoundationMax] = 13;
    GameRules[RuleFoundationCompleteCount] = -1;
    GameRules[RuleFoundationCompleteCount + 1] = -1;
    MainGame.FoundationX[0] = 100;
    MainGame.FoundationY[0] = 150;
    MainGame.FoundationX[1] = 200;
    MainGame.FoundationY[1] = 150;
    for (int k = 0; k < 13; ++k)
        PileLists.FoundationPiles[0] += "014";
    PileLists.FoundationPiles[1] = "027";
    const int x = CardLeftInPile("Dest01", 0, 0, false);
    const int y = CardTopInPile("Dest01", 0, 0, false);
    const int x2 = CardLeftInPile("Dest02", 1, 0, false);
    const int y2 = CardTopInPile("Dest02", 1, 0, false);
    const QImage window = Window();
    const QImage buffer = TableBackBuffer;

    // No mark chosen (missing, then 0): nothing is painted whatever the colour.
    DrawFoundationHighlights(-1);
    WritePreferenceInt(prefsection::Preference, pref::HighLightsFoundationsColor, 14);
    WritePreferenceInt(prefsection::Preference, pref::HighLightsFoundationsMark, 0);
    DrawFoundationHighlights(-1);
    EXPECT_EQ(Window(), window);
    EXPECT_EQ(TableBackBuffer, buffer);

    shell.scroll = 25;
    WritePreferenceInt(prefsection::Preference, pref::HighLightsFoundationsMark, 2);
    DrawFoundationHighlights(-1);
    const QRgb silver = qRgb(192, 192, 192) & RGB_MASK;
    EXPECT_EQ(Px(Window(), x + 5, y + 5), silver);
    EXPECT_EQ(Px(TableBackBuffer, x + 5, y + 5 + 25), silver);
    // The second foundation is not complete.
    EXPECT_EQ(Px(Window(), x2 + 5, y2 + 5), Px(window, x2 + 5, y2 + 5));
}

} // namespace
} // namespace kel::testing
