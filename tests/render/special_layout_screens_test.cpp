// Screenshots of every catalogue game laid out by a special code from 051 to 162, on a
// small and a large screen, into build/screens (special-small-NNN-name.png and
// special-large-NNN-name.png), each checked for piles inside the table, pile places that
// do not overlap and dealt cards inside the window.
#include "paint_test_support.h"
#include "special_layout_screens_support.h"

#include <gtest/gtest.h>

namespace kel::testing {
namespace {

TEST(SpecialLayoutScreensTest, EveryGameOfTheCodesIsShownWholeOnASmallAndALargeScreen) {
    EnsureGuiApplication(); // the special games' captions are written in the captions' font
    EXPECT_GT(ShootSpecialLayoutGames(51, 162), 0);
}

} // namespace
} // namespace kel::testing
