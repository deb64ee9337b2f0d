// Screenshots of every catalogue game's dealt table, painted offscreen with the program's
// own card art and flipped to the window, written as PNG files into the build's "screens"
// folder for a person to look at.
#include "paint_test_support.h"
#include "table_paint_support.h"

#include "../core/test_services.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "render/globals.h"
#include "render/table_surfaces.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kel::testing {
namespace {

// The catalogue is painted in slices, each its own test, so that they run side by side;
// slice s takes every ScreenSlices-th game from the s-th on.
constexpr int ScreenSlices = 4;

class TableScreensTest : public ::testing::TestWithParam<int> {};

TEST_P(TableScreensTest, EveryCatalogueGameIsDealtPaintedAndSaved) {
    EnsureGuiApplication(); // the special games' captions are written in the captions' font
    InstalledMessages messages;
    const std::string program = KEL_PROGRAM_DIR;
    RealTable table(program, 1024, 768, program + "/KEL.RGF", program + "/plus/keladd.rgf");
    ASSERT_TRUE(table.catalogueLoaded);
    const QString folder = QString::fromStdString(program) + "/../screens";
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::vector<int> games = RealTable::CatalogueGames();
    ASSERT_GT(games.size(), static_cast<std::size_t>(ScreenSlices));
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < games.size();
         i += ScreenSlices) {
        const int number = games[i];
        SCOPED_TRACE("game " + std::to_string(number));
        table.StartGame(number);
        const std::vector<PaintedCard> painted = PaintDealtTable(TableBackBuffer);
        EXPECT_FALSE(painted.empty());
        for (const PaintedCard& card : painted) {
            EXPECT_GE(card.x, 0);
            EXPECT_GE(card.y, 0);
            EXPECT_LE(card.x + CardWidth, 1024) << card.id;
        }
        FlipTableToScreen();
        std::string name;
        MainGame.GameNameFromNumber(number, name);
        for (char& c : name)
            if (c == ' ' || c == '\'') c = '-';
        const QString file = folder + "/" + QString::number(number).rightJustified(3, '0') + "-" +
                             QString::fromLatin1(name.c_str()).toLower() + ".png";
        EXPECT_TRUE(table.window.Canvas().save(file, "PNG")) << file.toStdString();
    }
    EXPECT_TRUE(messages.service.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TableScreensTest, ::testing::Range(0, ScreenSlices));

} // namespace
} // namespace kel::testing
