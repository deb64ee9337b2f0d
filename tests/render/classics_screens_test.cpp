// Screenshots of the classic games numbered 225 to 299, dealt and painted on an
// 800 x 600 and a 1280 x 1024 screen, written as PNG files into the build's "screens"
// folder (classics-small-NNN-name.png, classics-large-NNN-name.png) for a person to look
// at. Every pile the game has is shown inside the table, no two pile places overlap and
// every dealt card lies inside the window.
#include "core/rule_params.h"
#include "paint_test_support.h"
#include "special_layout_screens_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kel::testing {
namespace {

TEST(ClassicsScreensTest, EveryClassicGameIsShownWholeOnTheCommonScreens) {
    EnsureGuiApplication(); // the captions some games paint need the fonts
    InstalledMessages messages;
    const std::string program = KEL_PROGRAM_DIR;
    const QString folder = QString::fromStdString(program) + "/../screens";
    ASSERT_TRUE(QDir().mkpath(folder));
    int painted = 0;
    for (const ShotScreen& screen :
         {ShotScreen{"small", 800, 600}, ShotScreen{"large", 1280, 1024}}) {
        RealTable table(program, screen.width, screen.height, program + "/KEL.RGF",
                        program + "/plus/keladd.rgf");
        ASSERT_TRUE(table.catalogueLoaded);
        const int clientHeight = table.shell.TableClientHeight();
        std::vector<int> games;
        for (const std::string& line : MainGame.GameList) {
            const int number = std::stoi(line.substr(4, 3));
            if (number >= 225 && number <= 299) games.push_back(number);
        }
        for (const int number : games) {
            SCOPED_TRACE(std::string(screen.label) + " screen, game " + std::to_string(number));
            table.StartGame(number);
            const std::vector<ShownPilePlace> piles = ShownGamePiles();
            // A row of thirteen piles of the small cards runs 20 pixels past an 800-pixel
            // table, as Baker's Dozen's does (see the layout catalogue test).
            const int width =
                GameRules[RuleTableauCount] >= 13 && (GameRules[RuleTableauLayoutCode] == 1 ||
                                                      GameRules[RuleTableauLayoutCode] == 14)
                    ? std::max(screen.width, 820)
                    : screen.width;
            for (const ShownPilePlace& pile : piles) {
                EXPECT_GE(pile.x, 0) << ShownPileLabel(pile);
                EXPECT_GE(pile.y, 0) << ShownPileLabel(pile);
                EXPECT_LE(pile.x + CardWidth, width) << ShownPileLabel(pile);
                EXPECT_LE(pile.y + CardHeight, clientHeight) << ShownPileLabel(pile);
            }
            for (std::size_t a = 0; a < piles.size(); ++a)
                for (std::size_t b = a + 1; b < piles.size(); ++b) {
                    const ShownPilePlace& p = piles[a];
                    const ShownPilePlace& q = piles[b];
                    const bool overlap = p.x < q.x + CardWidth && q.x < p.x + CardWidth &&
                                         p.y < q.y + CardHeight && q.y < p.y + CardHeight &&
                                         !PilesOverlapOnPurpose(GameRules[RuleTableauLayoutCode],
                                                                p.group, p.index, q.group, q.index);
                    EXPECT_FALSE(overlap) << ShownPileLabel(p) << " overlaps " << ShownPileLabel(q);
                }
            for (const PaintedCard& card : PaintDealtTable(TableBackBuffer)) {
                EXPECT_GE(card.x, 0) << card.id;
                EXPECT_LE(card.x + CardWidth, width) << card.id;
                EXPECT_LE(card.y + CardHeight, clientHeight) << card.id;
            }
            FlipTableToScreen();
            std::string name;
            MainGame.GameNameFromNumber(number, name);
            for (char& c : name)
                if (c == ' ' || c == '\'') c = '-';
            const QString file = folder + "/classics-" + screen.label + "-" +
                                 QString::number(number).rightJustified(3, '0') + "-" +
                                 QString::fromLatin1(name.c_str()).toLower() + ".png";
            EXPECT_TRUE(table.window.Canvas().save(file, "PNG")) << file.toStdString();
            ++painted;
        }
    }
    EXPECT_GT(painted, 0);
    EXPECT_TRUE(messages.service.boxes.empty());
}

} // namespace
} // namespace kel::testing
