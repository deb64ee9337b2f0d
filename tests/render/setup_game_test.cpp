// The game setup on real catalogue games: the rules loaded, the card size forced for a
// game that needs a smaller one (with its one-time notice) and given back afterwards, the
// pictures reloaded when the size or the suit pictures change, the commands the game
// allows, and every pile placed; and a dealt game painted with its card pictures.
#include "render/game_setup.h"

#include "../core/test_services.h"
#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/game_rules.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/preferences.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "layout_test_support.h"
#include "render/card_corners.h"
#include "render/globals.h"
#include "rules/completed_runs.h"
#include "table_paint_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kel::testing {
namespace {

constexpr int Klondike = 0;
constexpr int Spider = 2; // table size class 2, no autoplay

std::string FixtureLibrary(const char* name) {
    return std::string(KEL_CARD_FIXTURE_LIBRARIES) + "/" + name;
}

QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) & RGB_MASK;
}

TEST(ForcedCardSizeTest, TheFirstMatchingRowDecides) {
    struct Case {
        int screen;
        int sizeClass;
        char size;
        char saved;
        bool must;
        char newSize;
        CardSizeNotice notice;
    };
    using N = CardSizeNotice;
    const Case cases[] = {
        {1024, 2, 'X', 'X', true, 'B', N::ExtraLarge}, {1024, 2, 'S', 'S', true, 'B', N::Large},
        {1024, 2, 'B', 'B', true, 'B', N::ExtraLarge}, // kept: no notice is noted
        {1024, 2, 'M', ' ', true, 'M', N::ExtraLarge}, {800, 2, 'B', 'B', true, 'M', N::Screen800},
        {640, 1, 'B', 'B', true, 'M', N::Screen640},   {640, 1, 'M', ' ', true, 'M', N::Screen640},
        {640, 0, 'S', 'S', true, 'B', N::Large},       {640, 0, 'B', 'X', true, 'B', N::ExtraLarge},
        {800, 0, 'X', 'X', true, 'S', N::ExtraLarge},  {800, 1, 'X', 'X', true, 'B', N::ExtraLarge},
        {800, 1, 'S', 'S', true, 'B', N::Large},       {800, 0, 'S', ' ', false, 'S', N::None},
        {649, 0, 'B', ' ', false, 'B', N::None},       {1024, 1, 'X', ' ', false, 'X', N::None},
        {1100, 2, 'X', ' ', false, 'X', N::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " class " + std::to_string(c.sizeClass) + " " +
                     c.size + "/" + c.saved);
        EXPECT_EQ(CardSizeMustShrink(c.screen, c.sizeClass, c.size, c.saved), c.must);
        const ForcedCardSize forced = ForcedCardSizeFor(c.screen, c.sizeClass, c.size, c.saved);
        EXPECT_EQ(forced.matched, c.must);
        EXPECT_EQ(forced.size, c.newSize);
        EXPECT_EQ(forced.notice, c.notice);
    }
}

class SetupGameTest : public ::testing::Test {
protected:
    void SetUp() override { Open(1024, 768); }

    void Open(int width, int height) {
        table.reset();
        table = std::make_unique<RealTable>(KEL_PROGRAM_DIR, width, height,
                                            FixtureLibrary("cardart.rgf"),
                                            FixtureLibrary("keladd.rgf"));
        ASSERT_TRUE(table->catalogueLoaded);
        messages.service.boxes.clear();
        table->shell.calls.clear();
    }

    // Opens the game by number, as the game start does after a choice in the chooser.
    void SetupFor(int number) {
        SetCfg(CfgGameNumber, IntToStrZero(number, 4));
        std::string name;
        MainGame.GameNameFromNumber(number, name);
        SetCfg(CfgGameName, name);
        LoadStoredGameRules();
        SetupGame();
    }

    std::vector<std::string> AdviceTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : messages.service.boxes)
            if (box.kind == RecordingMessageService::Box::Kind::Advice) texts.push_back(box.text);
        return texts;
    }

    void UseSize(char letter) {
        SetCfg(CfgCardSize, std::string(1, letter));
        SelectCardSet();
    }

    std::string Preference(const char* key) const {
        return ReadPreference(prefsection::Preference, key, "<missing>");
    }

    InstalledMessages messages;
    std::unique_ptr<RealTable> table;
};

TEST_F(SetupGameTest, KlondikeIsSetUpForPlay) {
    GameRules.fill(77);
    SetupFor(Klondike);
    EXPECT_EQ(GameRules[RuleTableauCount], 7);
    EXPECT_EQ(GameRules[RuleFoundationCount], 4);
    EXPECT_EQ(GameRules.back(), 77); // only 0 to 502 belong to the game
    EXPECT_EQ(MainGame.PokerPanelX, -1);
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(CardHeight, 96);
    EXPECT_EQ(MainGame.FaceUpStepY, 18);
    EXPECT_EQ(MainGame.FaceDownStepY, 4);
    EXPECT_TRUE(messages.service.boxes.empty());
    EXPECT_EQ(table->shell.calls,
              (std::vector<std::string>{"customize on", "autoplay on", "tutor on", "save on",
                                        "hold on", "undo on"}));

    std::set<int> columns;
    for (int i = 0; i < 7; ++i) {
        EXPECT_GT(TableauX[i], -10000) << i;
        EXPECT_EQ(TableauY[i], TableauY[0]) << i;
        EXPECT_LE(TableauX[i] + CardWidth, 1024) << i;
        columns.insert(TableauX[i]);
    }
    EXPECT_EQ(columns.size(), 7u);
    for (int i = 7; i < 40; ++i)
        EXPECT_EQ(TableauX[i], -10002) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(MainGame.FoundationX[i], -10000) << i;
    for (int i = 4; i < 16; ++i)
        EXPECT_EQ(MainGame.FoundationX[i], -10001) << i;
    EXPECT_GT(MainGame.StockPileX[0], -10000);
    EXPECT_GT(MainGame.StockPileX[1], -10000);
    EXPECT_EQ(MainGame.StockPileX[2], -10000);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(MainGame.ReserveX[i], -10003) << i;
}

TEST_F(SetupGameTest, EveryCatalogueGamePlacesItsPiles) {
    for (int number : RealTable::CatalogueGames()) {
        SCOPED_TRACE("game " + std::to_string(number));
        SetupFor(number);
        // Some games play from the stock to the foundations alone.
        ASSERT_GT(GameRules[RuleFoundationCount] + GameRules[RuleTableauCount] +
                      GameRules[RuleReserveCount],
                  0);
        auto shown = [](int x, int y) { return x > -10000 && y > -10000; };
        for (int i = 0; i < GameRules[RuleTableauCount]; ++i)
            EXPECT_TRUE(shown(TableauX[i], TableauY[i])) << "tableau " << i;
        // The pyramid's staircase always places its seven rows; a smaller pyramid leaves
        // the lower ones empty and unpainted.
        const int placed = GameRules[RuleTableauLayoutCode] == 54
                               ? std::max<int>(GameRules[RuleTableauCount], 7)
                               : GameRules[RuleTableauCount];
        for (int i = placed; i < 40; ++i)
            EXPECT_FALSE(shown(TableauX[i], TableauY[i])) << "tableau " << i;
        // Foundations that take only completed runs may stay off the table when the
        // runs leave the tableau for the discard pile instead: the discard pile is on the
        // table, or, where the table shows it neither, the score counts every card that
        // went there, so the status bar shows each run gone. The cards left in play all
        // lie on shown piles (the random-play test of the game that does so).
        const bool discardShown = shown(MainGame.StockPileX[2], MainGame.StockPileY[2]);
        const bool discardScored =
            (GameRules[RuleStockAreaCount] >= 3 || GameRules[RuleFifthGroupCount] > 0) &&
            CurrentSpecialGame().score == ScoreKind::TensPerDiscard;
        bool runsToDiscard = GameRules[RuleFoundationCount] > 0 && (discardShown || discardScored);
        for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
            runsToDiscard = runsToDiscard && IsCompletedRunRule(GameRules[RuleFoundationBase + i]);
        const bool foundationsOff =
            runsToDiscard && !shown(MainGame.FoundationX[0], MainGame.FoundationY[0]);
        for (int i = 0; i < GameRules[RuleFoundationCount]; ++i)
            EXPECT_EQ(shown(MainGame.FoundationX[i], MainGame.FoundationY[i]),
                      !foundationsOff && !FoundationLeftOffOnPurpose(i))
                << "foundation " << i;
        for (int i = 0; i < GameRules[RuleReserveCount]; ++i)
            EXPECT_TRUE(shown(MainGame.ReserveX[i], MainGame.ReserveY[i])) << "reserve " << i;
        for (int i = GameRules[RuleReserveCount]; i < 12; ++i)
            EXPECT_FALSE(shown(MainGame.ReserveX[i], MainGame.ReserveY[i])) << "reserve " << i;
        EXPECT_TRUE(messages.service.boxes.empty());
    }
}

TEST_F(SetupGameTest, AWideGamePlaysExtraLargeCardsInNormalSizeOnceThenGivesThemBack) {
    UseSize('X');
    ASSERT_EQ(CardWidth, 102);
    WritePreference(prefsection::Preference, pref::CustomizedCardsSet, "Mine");
    WritePreference(prefsection::Preference, pref::AdditionalCardsSet, "");
    MainGame.StartupGameState = 0;

    SetupFor(Spider);
    EXPECT_EQ(GetCfg(CfgCardSize), "B");
    EXPECT_EQ(CardWidth, 71);
    EXPECT_EQ(GetCfg(CfgSavedCardSize), "X");
    EXPECT_EQ(GetCfg(CfgSavedCardSet), "001");
    EXPECT_EQ(GetCfg(CfgSavedCustomCardSet), "N");
    EXPECT_EQ(Preference(pref::CustomizedCardsSetOldBig), "Mine");
    EXPECT_EQ(AdviceTexts(),
              std::vector<std::string>{"You have selected the Extra Large size Cards Set. It's "
                                       "possible to play Spider using a predefined Cards Set."});
    EXPECT_EQ(MainGame.Notice800Shown, 1);
    EXPECT_EQ(MainGame.StartupGameState, 1);
    const auto calls = table->shell.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "autoplay off"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "customize on"), calls.end());

    // Again: the choice stays saved, nothing more is told, the windows are updated.
    messages.service.boxes.clear();
    table->shell.calls.clear();
    MainGame.StartupGameState = 0;
    SetupFor(Spider);
    EXPECT_EQ(GetCfg(CfgCardSize), "B");
    EXPECT_EQ(GetCfg(CfgSavedCardSize), "X");
    EXPECT_TRUE(AdviceTexts().empty());

    // A game that fits gives the player's own choice back.
    SetupFor(Klondike);
    EXPECT_EQ(GetCfg(CfgCardSize), "X");
    EXPECT_EQ(CardWidth, 102);
    EXPECT_EQ(GetCfg(CfgCardSet), "001");
    EXPECT_EQ(GetCfg(CfgSavedCardSize), "");
    EXPECT_EQ(GetCfg(CfgSavedCardSet), "");
    EXPECT_EQ(Preference(pref::CustomizedCardsSet), "Mine");
    EXPECT_EQ(Preference(pref::CustomizedCardsSetOldBig), "");
    EXPECT_TRUE(AdviceTexts().empty());
}

TEST_F(SetupGameTest, ASmallScreenPlaysSmallCardsAndSaysSoOnce) {
    Open(640, 480);
    UseSize('B');
    MainGame.StartupGameState = 0;
    SetupFor(Klondike);
    EXPECT_EQ(GetCfg(CfgCardSize), "M");
    EXPECT_EQ(GetCfg(CfgCardSet), "003");
    EXPECT_EQ(CardWidth, 59);
    EXPECT_EQ(CardHeight, 80);
    EXPECT_EQ(MainGame.FaceUpStepY, 14);
    EXPECT_EQ(AdviceTexts(),
              std::vector<std::string>{
                  "Your video card's display is 640x480 pixels. For the best graphics display "
                  "the screen resolution should be set to 800x600 pixels or higher. However, "
                  "it's possible to play Klondike using a predefined cards set."});
    EXPECT_EQ(MainGame.Notice640Shown, 1);
}

TEST_F(SetupGameTest, NoNoticeWhenNothingChangesOrSomethingWasAlreadySaid) {
    struct Case {
        const char* name;
        char size;
        int startupState;
        bool adviceOff;
        char expectedSize;
        bool saved;
        int startupStateAfter;
    };
    const Case cases[] = {
        {"small cards already", 'M', 0, false, 'M', false, 1},
        {"right after start-up", 'X', 2, false, 'B', true, 2},
        {"advice switched off", 'X', 0, true, 'B', true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(1024, 768);
        UseSize(c.size);
        MainGame.StartupGameState = static_cast<std::int16_t>(c.startupState);
        if (c.adviceOff) WritePreference(prefsection::ShowMessages, "Msg_Extra_Large_Cards", "N");
        SetupFor(Spider);
        EXPECT_TRUE(AdviceTexts().empty());
        EXPECT_EQ(GetCfg(CfgCardSize), std::string(1, c.expectedSize));
        EXPECT_EQ(GetCfg(CfgSavedCardSize).empty(), !c.saved);
        EXPECT_EQ(MainGame.StartupGameState, c.startupStateAfter);
        // The flag is set whenever a notice was due, shown or not.
        EXPECT_EQ(MainGame.Notice800Shown, c.adviceOff ? 1 : 0);
    }
}

TEST_F(SetupGameTest, OtherSuitPicturesReloadTheCards) {
    SetupFor(Klondike);
    const QImage sentinel(3, 3, QImage::Format_RGB32);
    CardBitmaps[0] = sentinel;
    SetupFor(Klondike); // nothing changed: the pictures stay
    EXPECT_EQ(CardBitmaps[0].size(), QSize(3, 3));
    MainGame.LoadedSuitVariant = 2;
    SetupFor(Klondike);
    EXPECT_EQ(MainGame.LoadedSuitVariant, GameRules[RuleSuitImageVariant]);
    EXPECT_EQ(CardBitmaps[0].size(), QSize(71, 96));
}

TEST_F(SetupGameTest, ADealtKlondikeShowsItsCardPicturesWithRoundedCorners) {
    table->StartGame(Klondike);
    const std::vector<PaintedCard> painted = PaintDealtTable(TableBackBuffer);
    // The top card of each of the seven tableau piles lies face up in its own column.
    std::vector<PaintedCard> tops;
    for (int i = 0; i < 7; ++i) {
        const std::string& line = PileLists.TableauPiles[static_cast<std::size_t>(i)];
        ASSERT_EQ(PileCellCount(line), i + 1);
        const CardId top = PileTopCard(line);
        const auto it = std::find_if(painted.begin(), painted.end(),
                                     [&](const PaintedCard& c) { return c.id == top; });
        ASSERT_NE(it, painted.end());
        EXPECT_FALSE(it->faceDown);
        EXPECT_EQ(it->x, TableauX[i]);
        tops.push_back(*it);
    }
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("pile " + std::to_string(i + 1));
        const PaintedCard& card = tops[static_cast<std::size_t>(i)];
        const QImage& face = CardBitmaps[static_cast<std::size_t>(DeckLocalCard(card.id))];
        const QRect place(card.x, card.y, CardWidth, CardHeight);
        std::set<std::pair<int, int>> corners;
        std::vector<QPoint> bottomCorners;
        for (int c = 0; c < 4; ++c) {
            std::array<QPoint, 3> pixels{};
            CornerGroupPixels(place, false, static_cast<CardCorner>(c), pixels);
            for (const QPoint& p : pixels) {
                corners.insert({p.x(), p.y()});
                if (c >= 2 || i == 0) bottomCorners.push_back(p);
            }
        }
        for (int y = 0; y < CardHeight; ++y)
            for (int x = 0; x < CardWidth; ++x)
                if (!corners.count({card.x + x, card.y + y})) {
                    ASSERT_EQ(Pixel(TableBackBuffer, card.x + x, card.y + y), Pixel(face, x, y))
                        << x << "," << y;
                }
        // The bottom corners (all four on the single card) show the bare table.
        for (const QPoint& p : bottomCorners)
            EXPECT_EQ(Pixel(TableBackBuffer, p.x(), p.y()), Pixel(TableBackground, p.x(), p.y()));
    }
}

} // namespace
} // namespace kel::testing
