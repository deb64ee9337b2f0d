#include "core/pile_access.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/rule_params.h"

namespace kel {
namespace {

class PileAccess : public ::testing::Test {
protected:
    void SetUp() override { ResetCoreGlobals(); }
    void TearDown() override { ResetCoreGlobals(); }
};

// A damaged definition may ask for any number of piles; the counts stay within the lines.
TEST_F(PileAccess, CountsStayWithinTheLines) {
    struct Case {
        int rule;
        int (*inPlay)();
        int lines;
    };
    const std::vector<Case> kinds = {
        {373, StockAreaPilesInPlay, StockAreaLineCount},
        {374, FoundationPilesInPlay, FoundationLineCount},
        {375, TableauPilesInPlay, TableauLineCount},
        {376, ReservePilesInPlay, ReserveLineCount},
    };
    for (const Case& kind : kinds) {
        const std::vector<std::pair<int, int>> values = {{-1, 0},
                                                         {-32768, 0},
                                                         {0, 0},
                                                         {2, 2},
                                                         {kind.lines, kind.lines},
                                                         {kind.lines + 1, kind.lines},
                                                         {32767, kind.lines}};
        for (const auto& [value, expected] : values) {
            GameRules[static_cast<std::size_t>(kind.rule)] = static_cast<std::int16_t>(value);
            EXPECT_EQ(kind.inPlay(), expected) << "rule " << kind.rule << " = " << value;
        }
    }
}

TEST_F(PileAccess, LineAtReadsEmptyOutsideTheList) {
    const LineList two = {"001", "002003"};
    const LineList none;
    struct Case {
        const LineList* list;
        int index;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {&two, 0, "001"}, {&two, 1, "002003"}, {&two, 2, ""},   {&two, -1, ""},
        {&two, 1000, ""}, {&none, 0, ""},      {&none, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineAt(*c.list, c.index), c.expected) << "index " << c.index;
}

TEST_F(PileAccess, LineRefChangesOnlyLinesInsideTheList) {
    LineList two = {"001", "002"};
    LineRef(two, 1) += "003";
    EXPECT_EQ(two, (LineList{"001", "002003"}));

    for (int index : {2, -1, 40}) {
        std::string& spare = LineRef(two, index);
        EXPECT_TRUE(spare.empty()) << "index " << index;
        spare = "013"; // dropped: the list keeps its lines
    }
    EXPECT_EQ(two, (LineList{"001", "002003"}));
    EXPECT_TRUE(LineRef(two, 5).empty()); // what was written to the spare line is gone

    LineList none;
    LineRef(none, 0) = "001";
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(LineRef(none, 0).empty());
}

TEST_F(PileAccess, NamedPilesAreTheirLines) {
    PileLists.StockAreaPiles = {"001", "002", "003"};
    PileLists.FoundationPiles[15] = "004";
    PileLists.TableauPiles[39] = "005";
    PileLists.ReservePiles[11] = "006";
    EXPECT_EQ(StockPile(), "001");
    EXPECT_EQ(WastePile(), "002");
    EXPECT_EQ(DiscardPile(), "003");
    EXPECT_EQ(StockAreaPile(2), "003");
    EXPECT_EQ(FoundationPile(15), "004");
    EXPECT_EQ(TableauPile(39), "005");
    EXPECT_EQ(ReservePile(11), "006");

    TableauPile(0) = "007";
    EXPECT_EQ(PileLists.TableauPiles[0], "007");

    // One past each list, and below it, reads as an empty pile and writes nothing.
    StockAreaPile(3) = "008";
    FoundationPile(16) = "008";
    TableauPile(40) = "008";
    ReservePile(-1) = "008";
    EXPECT_TRUE(StockAreaPile(3).empty());
    EXPECT_TRUE(FoundationPile(16).empty());
    EXPECT_TRUE(TableauPile(40).empty());
    EXPECT_TRUE(ReservePile(12).empty());
    EXPECT_EQ(PileLists.StockAreaPiles, (LineList{"001", "002", "003"}));
}

// A count the rules allow may still exceed a list that holds fewer lines: the piles past
// the list's end read as empty piles.
TEST_F(PileAccess, CountAboveTheListSizeReadsEmptyPiles) {
    GameRules[RuleTableauCount] = 40;
    PileLists.TableauPiles = {"001", "002"};
    std::string seen;
    for (int i = 0; i < TableauPilesInPlay(); ++i)
        seen += TableauPile(i);
    EXPECT_EQ(seen, "001002");

    PileLists.ReservePiles.clear();
    GameRules[RuleReserveCount] = 12;
    for (int i = 0; i < ReservePilesInPlay(); ++i)
        EXPECT_TRUE(ReservePile(i).empty());
}

} // namespace
} // namespace kel
