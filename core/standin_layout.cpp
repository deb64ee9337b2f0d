#include "core/standin_layout.h"

#include <algorithm>

#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_lists.h"
#include "core/piles_in_play.h"
#include "core/rule_params.h"

namespace kel {

namespace {

// The tableau kinds that fan or line up to the side, so their piles go one under another.
bool SidewaysTableau(int kind) {
    return kind == 2 || kind == 4 || kind == 6 || kind == 8 || kind == 9 || kind == 10 ||
           kind == 11;
}

// The step that spreads count places over length, never wider than a card and its gap.
int SpreadStep(int length, int count, int natural) {
    if (count <= 1) return natural;
    return std::max(1, std::min(natural, length / (count - 1)));
}

void HideEverything() {
    for (int i = 0; i < static_cast<int>(MainGame.StockPileX.size()); ++i) {
        MainGame.SetStockPileX(i, HiddenPileCoordinate);
        MainGame.SetStockPileY(i, HiddenPileCoordinate);
    }
    for (int i = 0; i < static_cast<int>(MainGame.FoundationX.size()); ++i) {
        MainGame.SetFoundationX(i, HiddenPileCoordinate);
        MainGame.SetFoundationY(i, HiddenPileCoordinate);
    }
    for (int i = 0; i < static_cast<int>(MainGame.ReserveX.size()); ++i) {
        MainGame.SetReserveX(i, HiddenPileCoordinate);
        MainGame.SetReserveY(i, HiddenPileCoordinate);
    }
    TableauX.fill(HiddenPileCoordinate);
    TableauY.fill(HiddenPileCoordinate);
}

} // namespace

void ApplyStandInLayout() {
    if (CardWidth <= 0 || CardHeight <= 0) {
        CardWidth = StandInCardWidth;
        CardHeight = StandInCardHeight;
    }
    const int cw = CardWidth;
    const int ch = CardHeight;

    MainGame.FaceUpStepY = static_cast<std::int16_t>(ch / 4);
    MainGame.FaceDownStepY = static_cast<std::int16_t>(ch / 12);
    MainGame.FaceUpStepX = static_cast<std::int16_t>(cw / 4);
    MainGame.FaceDownStepX = static_cast<std::int16_t>(cw / 10);
    MainGame.RowCardGap = 4;
    MainGame.WasteStepX = static_cast<std::int16_t>(ch / 6);
    MainGame.Kind6StepY = static_cast<std::int16_t>(cw / 5);
    MainGame.Kind6StepX = MainGame.Kind6StepY;
    MainGame.RowStepX = 4;
    MainGame.RowStepY = 8;

    HideEverything();

    // Stock area, top left.
    const int stockCount = StockAreaPilesInPlay();
    int x = StandInMargin;
    for (int s = 0; s < stockCount; ++s) {
        MainGame.SetStockPileX(s, x);
        MainGame.SetStockPileY(s, StandInMargin);
        x += cw + StandInGap;
    }

    // Reserves, one under another on the right; fans to the right get room for a few cards.
    const int reserveCount = ReservePilesInPlay();
    int rightEdge = StandInTableWidth - StandInMargin;
    if (reserveCount > 0) {
        const int reserveKind = Rule(RuleReserveLayoutKind);
        const int fanRoom = reserveKind == 2 || reserveKind == 4 ? 4 * (cw / 4) : 0;
        const int rx = rightEdge - cw - fanRoom;
        const int step =
            SpreadStep(StandInTableHeight - 2 * StandInMargin - ch, reserveCount, ch + StandInGap);
        for (int r = 0; r < reserveCount; ++r) {
            MainGame.SetReserveX(r, rx);
            MainGame.SetReserveY(r, StandInMargin + r * step);
        }
        rightEdge = rx - StandInGap;
    }

    // Foundations along the top after the stock area, in as many rows as they need.
    const int foundationCount = FoundationPilesInPlay();
    const int fx0 = stockCount > 0 ? x : StandInMargin;
    const int perRow = std::max(1, (rightEdge - fx0 + StandInGap) / (cw + StandInGap));
    int topRows = stockCount > 0 ? 1 : 0;
    for (int f = 0; f < foundationCount; ++f) {
        const int row = f / perRow;
        MainGame.SetFoundationX(f, fx0 + (f % perRow) * (cw + StandInGap));
        MainGame.SetFoundationY(f, StandInMargin + row * (ch + StandInGap));
        topRows = std::max(topRows, row + 1);
    }

    // Tableau below the top band: a row of columns, or one pile under another for the
    // kinds that spread sideways (a fan to the left starts at the right).
    const int tableauCount = TableauPilesInPlay();
    const int tableauKind = Rule(RuleTableauLayoutKind);
    const int ty0 = StandInMargin + topRows * (ch + StandInGap);
    if (SidewaysTableau(tableauKind)) {
        const int step = SpreadStep(StandInTableHeight - StandInMargin - ty0 - ch, tableauCount,
                                    ch + StandInGap);
        for (int i = 0; i < tableauCount; ++i) {
            const int kind = tableauKind == 11 ? TableauPileLayoutKind(i) : tableauKind;
            const auto at = static_cast<std::size_t>(i);
            TableauX[at] = static_cast<std::int16_t>(kind == 10 ? rightEdge - cw : StandInMargin);
            TableauY[at] = static_cast<std::int16_t>(ty0 + i * step);
        }
    } else {
        const int step = SpreadStep(rightEdge - StandInMargin - cw, tableauCount, cw + StandInGap);
        for (int i = 0; i < tableauCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            TableauX[at] = static_cast<std::int16_t>(StandInMargin + i * step);
            TableauY[at] = static_cast<std::int16_t>(ty0);
        }
    }

    for (std::size_t i = 0; i < MainGame.StockHomeX.size(); ++i) {
        MainGame.StockHomeX[i] = MainGame.StockPileX[i];
        MainGame.StockHomeY[i] = MainGame.StockBaseY[i] = MainGame.StockPileY[i];
    }
    for (std::size_t i = 0; i < MainGame.FoundationHomeX.size(); ++i) {
        MainGame.FoundationHomeX[i] = MainGame.FoundationX[i];
        MainGame.FoundationHomeY[i] = MainGame.FoundationBaseY[i] = MainGame.FoundationY[i];
    }
    MainGame.TableBottom = StandInTableHeight;
}

} // namespace kel
