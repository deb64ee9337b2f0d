// FindCardPosition finds a card from the pile that holds it and asks the hit test at that
// pile's probe point only. Over every game of the catalogue, dealt and laid out, it gives
// for every card what probing the hit test at every pile in turn gives.
#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/rule_params.h"
#include "core/wait_service.h"
#include "render/layout_engine.h"
#include "tests/render/table_paint_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kel::testing {
namespace {

struct Place {
    bool found = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Place&) const = default;
};

// The card's place as the probe of every shown pile finds it, first accepted probe first.
Place ProbeEveryPile(CardId id) {
    Place place;
    const auto probe = [&](int px, int py) {
        CardId card = 0;
        int l = 0, t = 0, r = 0, b = 0;
        std::string name;
        TableHitTest(px, py, card, l, t, r, b, false, name);
        if (card != id) return false;
        place = {true, l, t, r, b};
        return true;
    };
    for (int s = 0; s < StockAreaLineCount; ++s) {
        const int x = MainGame.GetStockPileX(s);
        const int y = MainGame.GetStockPileY(s);
        if (y > HiddenPileCoordinate &&
            FindCardCell(PileLists.StockAreaPiles[std::size_t(s)], id) >= 0)
            return {true, x, y, x + CardWidth, y + CardHeight};
    }
    for (int i = 0; i < FoundationLineCount; ++i) {
        const int x = MainGame.GetFoundationX(i);
        if (x <= HiddenPileCoordinate) continue;
        const std::string name = PileName(FoundationPrefix, i + 1);
        const int kind = Rule(RuleFoundationLayoutKind);
        if ((kind == 1 || kind == 3 || kind == 12) && probe(x + 1, PileNextCardTop(name) - 1))
            return place;
        if (kind == 2 &&
            probe(CardLeftInPile(name, i, 0, false) + 1, MainGame.GetFoundationY(i) + 1))
            return place;
    }
    const int tableaus = std::clamp(Rule(RuleTableauCount), 0, TableauLineCount);
    for (int i = 0; i < tableaus; ++i) {
        if (TableauY[std::size_t(i)] < HiddenPileCoordinate + 1) continue;
        const std::string name = PileName(TableauPrefix, i + 1);
        const std::string& line = PileLists.TableauPiles[std::size_t(i)];
        const int y = TableauY[std::size_t(i)] - MainGame.ScrollOffset;
        int kind = Rule(RuleTableauLayoutKind);
        if (kind == 11) kind = TableauPileLayoutKind(i);
        const int left = CardLeftInPile(name, i, 0, false);
        switch (kind) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 13:
            if (probe(left + 1, PileNextCardTop(name) - 1)) return place;
            break;
        case 4:
            for (int k = 0; k < PileCellCount(line); ++k)
                if (probe(CardLeftInPile(name, i, k, false) + 1, y + 1)) return place;
            break;
        case 2:
        case 6:
            if (probe(left + CardWidth - 1, y + 1)) return place;
            break;
        case 10:
            if (probe(left + 1, y + 1)) return place;
            break;
        case 8:
        case 9: {
            int fx = 0, fy = 0;
            if (Painter().FindCardInFannedRow(i, id, fx, fy))
                return {true, fx, fy, fx + CardWidth, fy + CardHeight};
            break;
        }
        default:
            break;
        }
    }
    const int reserves = std::clamp(Rule(RuleReserveCount), 0, ReserveLineCount);
    for (int i = 0; i < reserves; ++i) {
        const int x = MainGame.GetReserveX(i);
        if (x <= HiddenPileCoordinate) continue;
        const std::string name = PileName(ReservePrefix, i + 1);
        const int kind = Rule(RuleReserveLayoutKind);
        if ((kind == 1 || kind == 3 || kind == 5 || kind == 13) &&
            probe(x + 1, PileNextCardTop(name) - 1))
            return place;
        if (kind == 2 && probe(CardLeftInPile(name, i, 0, false) + 1, MainGame.GetReserveY(i) + 1))
            return place;
    }
    return {};
}

TEST(CardPositionsCatalogueTest, EveryCardIsFoundWhereProbingEveryPileFindsIt) {
    FakeWaitService waits(1000, 1);
    SetWaitService(&waits);
    const std::string program = KEL_PROGRAM_DIR;
    RealTable table(program, 1024, 768, program + "/KEL.RGF", program + "/plus/keladd.rgf");
    ASSERT_TRUE(table.catalogueLoaded);
    int found = 0;
    for (int number : RealTable::CatalogueGames()) {
        table.StartGame(number, "0000000000007");
        ComputePilePositions();
        for (CardId id = 1; id <= 212; ++id) {
            Place place;
            place.found = FindCardPosition(id, place.left, place.top, place.right, place.bottom);
            EXPECT_EQ(place, ProbeEveryPile(id)) << "game " << number << ", card " << id;
            found += place.found;
        }
    }
    EXPECT_GT(found, 0);
    SetWaitService(nullptr);
}

} // namespace
} // namespace kel::testing
