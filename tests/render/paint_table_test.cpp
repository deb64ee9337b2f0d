// The whole-table repaint on a real dealt table: every pile painted, nothing without a
// game, the animated deal card by card from its source in the game's deal order, the
// choice of the deal source, and the one special-game overlay whose game it is.
#include "paint_test_support.h"
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/state_banks.h"
#include "core/wait_service.h"
#include "render/card_images.h"
#include "render/game_overlays.h"
#include "render/globals.h"
#include "render/paint_table.h"
#include "render/pile_markers.h"
#include "render/special_overlay.h"
#include "render/table_painter.h"
#include "render/table_surfaces.h"
#include "render/table_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kel::testing {
namespace {

constexpr int Klondike = 0;

QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) & RGB_MASK;
}

// The real painter whose card flights are only written down.
class FlightRecorder : public TablePainter {
public:
    struct Flight {
        int card;
        QPoint from;
        QPoint to;
    };
    void AnimateCardFlight(int card, int fromX, int fromY, int toX, int toY, int, int, int,
                           int) override {
        flights.push_back({card, QPoint(fromX, fromY), QPoint(toX, toY)});
    }
    std::vector<Flight> flights;
};

class PaintTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string program = KEL_PROGRAM_DIR;
        table = std::make_unique<RealTable>(program, 1024, 768, program + "/KEL.RGF",
                                            program + "/plus/keladd.rgf");
        ASSERT_TRUE(table->catalogueLoaded);
        SetWaitService(&waits);
    }
    void TearDown() override { SetWaitService(nullptr); }

    // The card's picture (face or back) lies at (x, y) of the surface, away from its corners.
    static void ExpectCardAt(const QImage& surface, CardId id, int x, int y) {
        const QImage& picture = IsCardFaceDown(id)
                                    ? CardBackBitmap
                                    : CardBitmaps[static_cast<std::size_t>(DeckLocalCard(id))];
        for (const QPoint p : {QPoint(10, 3), QPoint(CardWidth / 2, CardHeight / 2),
                               QPoint(CardWidth - 8, CardHeight - 6)})
            if (!IsCardFaceDown(id) || p.y() < MainGame.FaceDownStepY) {
                EXPECT_EQ(Pixel(surface, x + p.x(), y + p.y()), Pixel(picture, p.x(), p.y()))
                    << "card " << id << " at " << x << "," << y;
            }
    }

    FakeWaitService waits;
    InstalledMessages messages;
    std::unique_ptr<RealTable> table;
};

TEST_F(PaintTableTest, ADealtKlondikeShowsEveryPile) {
    table->StartGame(Klondike);
    BlitBackground(TableBackBuffer);
    Painter().PaintTable(PaintCanvas::BackBuffer, false);
    EXPECT_EQ(MainGame.TablePainted, 1);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("pile " + std::to_string(i + 1));
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        const int n = PileCellCount(line);
        const std::string name = PileName(TableauPrefix, i + 1);
        // The top card whole, every card below it by the strip the fan shows.
        const CardId top = PileTopCard(line);
        ExpectCardAt(TableBackBuffer, top, CardLeftInPile(name, i, 0, false),
                     CardTopInPile(name, i, 0, false));
        for (int k = 0; k + 1 < n; ++k) {
            const int y = CardTopInPile(name, i, n - k, true);
            EXPECT_EQ(Pixel(TableBackBuffer, TableauX[i] + CardWidth / 2, y + 1),
                      Pixel(CardBackBitmap, CardWidth / 2, 1));
        }
    }
    // The stock shows a back at its moved place; the waste and foundations their markers.
    EXPECT_LT(MainGame.GetStockPileX(0), MainGame.StockHomeX[0]);
    EXPECT_EQ(
        Pixel(TableBackBuffer, MainGame.GetStockPileX(0) + 20, MainGame.GetStockPileY(0) + 30),
        Pixel(CardBackBitmap, 20, 30));
    QImage waste;
    LoadPileMarkerBitmap(waste, EmptyPileMarkerName(2, -1));
    EXPECT_EQ(
        Pixel(TableBackBuffer, MainGame.GetStockPileX(1) + 35, MainGame.GetStockPileY(1) + 48),
        Pixel(waste, 35, 48));
    EXPECT_GT(MainGame.TableBottom, TableauY[6] + CardHeight);
}

TEST_F(PaintTableTest, NothingIsPaintedWithoutAGameInProgress) {
    table->StartGame(Klondike);
    SetStateFlag(GameInProgress, 0);
    BlitBackground(TableBackBuffer);
    const QImage before = TableBackBuffer.copy();
    MainGame.TablePainted = 0;
    table->shell.calls.clear();
    PaintTable(TableBackBuffer, false);
    EXPECT_EQ(TableBackBuffer, before);
    EXPECT_EQ(MainGame.TablePainted, 0);
    EXPECT_TRUE(table->shell.calls.empty());
}

TEST_F(PaintTableTest, TheAnimatedDealFliesEveryCardInTheGamesOrder) {
    struct Case {
        const char* what;
        int order;
        QPoint thirdTarget; // (pile, card) of the third card dealt
    };
    const Case cases[] = {{"row by row", 0, QPoint(2, 0)}, {"pile by pile", 1, QPoint(1, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->StartGame(Klondike);
        GameRules[RuleDealOrder] = static_cast<std::int16_t>(c.order);
        SetCfg(CfgSoundsEnabled, "Y");
        SetCfg(CfgSoundShuffle, "Y");
        InstalledSounds sounds;
        FlightRecorder recorder;
        SetPainterService(&recorder);
        BlitBackground(TableBackBuffer);
        FlipTableToScreen();
        waits.SleptMs = 0;
        PaintTable(table->window.Canvas(), true);
        SetPainterService(&table->painter);

        // 28 cards, each from 1/7 of a card down and right of the stock.
        ASSERT_EQ(recorder.flights.size(), 28u);
        const QPoint from(MainGame.GetStockPileX(0) + CardWidth / 7,
                          MainGame.GetStockPileY(0) + CardHeight / 7);
        for (const auto& flight : recorder.flights)
            EXPECT_EQ(flight.from, from);
        const int pile = c.thirdTarget.x();
        const int card = c.thirdTarget.y();
        const std::string name = PileName(TableauPrefix, pile + 1);
        const int n = PileCellCount(PileLists.TableauPiles[static_cast<std::size_t>(pile)]);
        EXPECT_EQ(recorder.flights[2].to, QPoint(CardLeftInPile(name, pile, n - card, true),
                                                 CardTopInPile(name, pile, n - card, true)));
        // Face-down cards fly as backs.
        EXPECT_EQ(recorder.flights[0].card, PileTopCard(PileLists.TableauPiles[0]));
        EXPECT_EQ(recorder.flights[1].card, -1);
        // Every card landed on the back buffer.
        for (int i = 0; i < 7; ++i) {
            const std::string pileName = PileName(TableauPrefix, i + 1);
            ExpectCardAt(TableBackBuffer, PileTopCard(PileLists.TableauPiles[i]),
                         CardLeftInPile(pileName, i, 0, false),
                         CardTopInPile(pileName, i, 0, false));
        }
        // The shuffle loops during the deal and stops after it; the deal paused on the
        // fake clock, never on the real one.
        ASSERT_GE(sounds.service.requests.size(), 2u);
        EXPECT_EQ(sounds.service.requests.front().name, "Shuffle");
        EXPECT_EQ(sounds.service.requests.back().kind, RecordingSoundService::Request::Kind::Stop);
        EXPECT_GE(waits.SleptMs, 100);
        EXPECT_EQ(MainGame.TablePainted, 1);
    }
}

TEST_F(PaintTableTest, AnAnimatedDealLeavesTheTableAsARepaintPaintsIt) {
    // The source ends empty in Crescent and La Belle Lucie (its back goes for the stock's
    // marker), keeps its cards in Klondike, and is the first free cell in FreeCell.
    for (const int game : {306, 222, Klondike, 1}) {
        SCOPED_TRACE(game);
        table->StartGame(game);
        BlitBackground(TableBackBuffer);
        FlipTableToScreen();
        PaintTable(table->window.Canvas(), true);
        const QImage& window = table->window.Canvas();
        const QRect shown = window.rect();
        const QImage dealt = TableBackBuffer.copy(shown);
        BlitBackground(TableBackBuffer);
        PaintTable(TableBackBuffer, false);
        EXPECT_EQ(window.copy(shown).convertToFormat(QImage::Format_RGB32),
                  dealt.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(dealt.convertToFormat(QImage::Format_RGB32),
                  TableBackBuffer.copy(shown).convertToFormat(QImage::Format_RGB32));
    }
}

// The table window of a test that notes every area it is asked to show.
class NotingWindow final : public TableWindow {
public:
    explicit NotingWindow(QImage& canvas) : canvas_(canvas) {}
    QImage& Canvas() override { return canvas_; }
    void Update(const QRect& rect) override { waiting.push_back(rect); }
    std::vector<QRect> Take() { return std::exchange(waiting, {}); }
    std::vector<QRect> waiting;

private:
    QImage& canvas_;
};

// A clock that gathers an animation's pauses into frames of the screen, as the program's
// does: it notes what the window was asked to show at each frame, and at each round of
// messages what was waiting to be painted by it.
class GatheringClock final : public WaitService {
public:
    static constexpr int Frame = 16;
    explicit GatheringClock(NotingWindow& window) : window_(window) {}
    std::uint32_t TickCount() override { return now; }
    void Sleep(int ms) override { now += static_cast<std::uint32_t>(std::max(ms, 0)); }
    void ProcessMessages() override {
        roundFrames.push_back(frames.size());
        rounds.push_back(window_.Take());
    }
    void AnimationPause(int ms) override {
        now += static_cast<std::uint32_t>(ms);
        owed += ms;
        if (owed < Frame) return;
        owed = 0;
        frames.push_back(window_.Take());
    }
    int FrameMs() override { return Frame; }
    int GatheredPauseMs() override { return owed; }

    std::uint32_t now = 0;
    int owed = 0;
    std::vector<std::vector<QRect>> frames;
    std::vector<std::vector<QRect>> rounds;
    std::vector<std::size_t> roundFrames; // the frames shown before each round

private:
    NotingWindow& window_;
};

long long Pixels(const std::vector<QRect>& areas) {
    long long pixels = 0;
    for (const QRect& r : areas)
        pixels += static_cast<long long>(r.width()) * r.height();
    return pixels;
}

TEST_F(PaintTableTest, TheDealsCardsAreShownOnlyWithTheFramesOfTheirFlights) {
    // What is drawn on the window between two flights (the card shown at the source, the one
    // that landed) waits for the next frame: the rounds of messages between the cards find
    // nothing to paint, and every frame shows no more than a few cards' places.
    for (const int game : {Klondike, 1, 222}) {
        SCOPED_TRACE(game);
        table->StartGame(game);
        BlitBackground(TableBackBuffer);
        FlipTableToScreen();
        NotingWindow window(table->window.Canvas());
        SetMainTableWindow(&window);
        GatheringClock clock(window);
        SetWaitService(&clock);
        PaintTable(window.Canvas(), true);
        SetWaitService(&waits);
        SetMainTableWindow(&table->window);
        ASSERT_GT(clock.rounds.size(), 2u);
        ASSERT_GT(clock.frames.size(), 10u);
        // Once the cards fly, no round finds anything to paint but the last, which shows
        // what the last frame left once the cards are down. (What the table showed before the
        // first card, the window's own updates show.)
        std::size_t checked = 0;
        for (std::size_t i = 0; i + 1 < clock.rounds.size(); ++i) {
            if (clock.roundFrames[i] == 0) continue;
            ++checked;
            EXPECT_EQ(Pixels(clock.rounds[i]), 0) << "round " << i << " of " << clock.rounds.size();
        }
        EXPECT_GT(checked, 5u);
        // The first frame shows the bare piles with the source; each later one the strip a
        // few cards crossed, never the table.
        const long long table =
            static_cast<long long>(window.Canvas().width()) * window.Canvas().height();
        for (std::size_t i = 1; i < clock.frames.size(); ++i)
            EXPECT_LT(Pixels(clock.frames[i]), table / 4) << "frame " << i;
    }
}

TEST_F(PaintTableTest, TheDealSourceIsTheFirstPileThatIsThere) {
    table->StartGame(Klondike);
    struct Case {
        const char* what;
        bool stockShown;
        bool stockEmpty;
        bool wasteEmpty;
        bool reserveShown;
        int specialCode;
        int kind;
    };
    const Case cases[] = {
        {"stock with cards", true, false, true, false, 0, DealSourceStock},
        {"empty stock, empty waste", true, true, true, false, 0, DealSourceStock},
        {"empty stock, cards on the waste", true, true, false, false, 0, DealSourceWaste},
        {"no stock area, a reserve", false, true, true, true, 0, DealSourceReserve},
        {"nothing but the tableau", false, true, true, false, 0, DealSourceTableau},
        {"a grid that fills the table", false, true, true, false, 74, DealSourceTableau},
    };
    const LineList stockArea = PileLists.StockAreaPiles;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->StartGame(Klondike);
        PileLists.StockAreaPiles[0] = c.stockEmpty ? "" : stockArea[0];
        PileLists.StockAreaPiles[1] = c.wasteEmpty ? "" : "001";
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.specialCode);
        if (!c.stockShown) {
            for (int j = 0; j < 3; ++j)
                MainGame.SetStockPileX(j, -10000);
            for (int f = 0; f < 16; ++f)
                MainGame.SetFoundationX(f, -10001);
        }
        MainGame.SetReserveX(0, c.reserveShown ? 500 : -10003);
        MainGame.SetReserveY(0, 300);
        const DealSource source = ChooseDealSource();
        EXPECT_EQ(source.kind, c.kind);
        if (c.kind == DealSourceReserve) {
            EXPECT_EQ(source.x, 500);
        }
        if (c.kind == DealSourceTableau) {
            EXPECT_EQ(source.x, c.specialCode == 74 ? -78 : TableauX[0]);
            EXPECT_EQ(source.y, c.specialCode == 74 ? 0 : TableauY[0]);
        }
    }
}

TEST_F(PaintTableTest, TheFirstOverlayWhoseGameItIsIsDrawn) {
    EnsureGuiApplication();
    struct Case {
        int code;
        int suitRule;
        int tableauCode;
        RepaintOverlay overlay;
    };
    const Case cases[] = {
        {23, 72, 0, RepaintOverlay::StockCount}, // the pile labels stay away
        {40, 0, 0, RepaintOverlay::PileNumbersChain},
        {40, 72, 0, RepaintOverlay::PileLabels}, // the pile labels win
        {42, 0, 0, RepaintOverlay::Completed},
        {56, 0, 0, RepaintOverlay::PileNumbers},
        {64, 0, 0, RepaintOverlay::PartialScore},
        {65, 0, 0, RepaintOverlay::SuitSelector},
        {68, 0, 172, RepaintOverlay::SuitPictures},
        {0, 0, 172, RepaintOverlay::Arrow},
        {76, 0, 0, RepaintOverlay::Cribbage},
        {1, 0, 0, RepaintOverlay::None},
    };
    table->StartGame(Klondike);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(c.code);
        GameRules[RuleFoundationSuitRule] = static_cast<std::int16_t>(c.suitRule);
        GameRules[RuleTableauLayoutCode] = static_cast<std::int16_t>(c.tableauCode);
        EXPECT_EQ(CurrentRepaintOverlay(), c.overlay);
    }
}

// The repaint draws the overlay it chose on the window: the partial score's box above the
// first tableau piles, the arrow right of pile 6, the pile labels take the joker box away.
TEST_F(PaintTableTest, TheRepaintDrawsTheChosenOverlayOnTheWindow) {
    EnsureGuiApplication();
    table->StartGame(Klondike);
    const auto paintWith = [](int code, int suitRule, int tableauCode) {
        GameRules[RuleScoringScheme] = static_cast<std::int16_t>(code);
        GameRules[RuleFoundationSuitRule] = static_cast<std::int16_t>(suitRule);
        GameRules[RuleTableauLayoutCode] = static_cast<std::int16_t>(tableauCode);
        MainGame.SelectedSuit = 5;
        PileLists.TableauPiles[0] = "001";
        PileLists.TableauPiles[1] = "002";
        PileLists.TableauPiles[2] = "003";
        PaintTable(TableBackBuffer, false);
        return CanvasImage(PaintCanvas::Window).copy();
    };
    const QImage plain = paintWith(1, 0, 0);
    EXPECT_EQ(MainGame.SelectedSuit, 5);
    const auto differsIn = [&plain](const QImage& drawn, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (Pixel(drawn, x, y) != Pixel(plain, x, y)) return true;
        return false;
    };

    const QImage partial = paintWith(64, 0, 0);
    const QRect aboveFirstPiles(TableauX[0], 0, TableauX[1] + CardWidth - TableauX[0], TableauY[0]);
    EXPECT_TRUE(differsIn(partial, aboveFirstPiles));

    const QImage arrow = paintWith(0, 0, 172);
    const int arrowX = TableauX[5] + CardWidth + 5;
    const int arrowY = TableauY[5] + CardHeight / 2;
    EXPECT_TRUE(differsIn(arrow, QRect(arrowX, arrowY - 2, 20, 5)));
    EXPECT_FALSE(differsIn(partial, QRect(arrowX, arrowY - 2, 20, 5)));

    paintWith(40, 72, 0);
    EXPECT_EQ(MainGame.SelectedSuit, -1);
}

// The joker's box keeps its suit picture clear of its text in whatever font the caption
// comes out in, and is as wide for every value, so erasing one box leaves nothing behind.
TEST_F(PaintTableTest, TheJokerBoxKeepsItsSuitPictureClearOfItsText) {
    EnsureGuiApplication();
    const int width = JokerBoxLayoutFor(1).boxWidth;
    EXPECT_GE(width, 59);
    for (int value = 1; value <= 13; ++value) {
        SCOPED_TRACE(value);
        const JokerBoxLayout box = JokerBoxLayoutFor(value);
        EXPECT_GE(box.pictureLeft, 48);
        EXPECT_GE(box.pictureLeft, 2 + box.textWidth);
        EXPECT_GT(box.boxWidth, box.pictureLeft);
        EXPECT_EQ(box.boxWidth, width);
    }
}

TEST_F(PaintTableTest, TheCribbagePanelsAreShownOnlyInCribbage) {
    EnsureGuiApplication(); // the cribbage captions are written in the captions' font
    struct PanelShell : TableShell {
        void HideCribbagePanel() override { calls.push_back("hide"); }
        void ShowCribbagePanels(int x, int y, int gap, const std::string& deals) override {
            calls.push_back("show " + std::to_string(x) + " " + std::to_string(y) + " " +
                            std::to_string(gap) + " " + deals);
        }
    };
    table->StartGame(Klondike);
    PanelShell shell;
    shell.screenHeight = 600;
    SetShellService(&shell);
    PaintTable(TableBackBuffer, false);
    GameRules[RuleScoringScheme] = 76;
    PaintTable(TableBackBuffer, false);
    SetShellService(&table->shell);
    const int gap = TableauX[1] - TableauX[0] - CardWidth;
    // 24 cards in the stock: level "3"; a screen below 650 pixels: 2 pixels further right.
    const std::vector<std::string> expected = {
        "hide", "show " + std::to_string(MainGame.StockHomeX[0] + CardWidth + gap + 2) + " " +
                    std::to_string(MainGame.StockHomeY[0]) + " " + std::to_string(gap) + " 3"};
    std::vector<std::string> panels;
    for (const std::string& call : shell.calls)
        if (call.rfind("hide", 0) == 0 || call.rfind("show", 0) == 0) panels.push_back(call);
    EXPECT_EQ(panels, expected);
}

TEST(StockHeightLevelTest, CountsTheStockInSteps) {
    ResetCoreGlobals();
    const std::pair<int, const char*> cases[] = {{0, "0"},  {3, "0"},  {4, "1"},  {12, "2"},
                                                 {20, "3"}, {28, "4"}, {36, "5"}, {43, "5"},
                                                 {44, "6"}, {104, "6"}};
    for (const auto& [cards, level] : cases) {
        PileLists.StockAreaPiles[0] = std::string(static_cast<std::size_t>(cards) * 3, '1');
        EXPECT_EQ(StockHeightLevel(), level) << cards;
    }
    ResetCoreGlobals();
}

} // namespace
} // namespace kel::testing
