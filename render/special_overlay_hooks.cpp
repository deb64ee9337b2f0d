#include "render/special_overlay_hooks.h"

#include <string>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/poker_square.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/special_codes.h"
#include "core/special_overlays.h"
#include "render/addition_captions.h"
#include "render/game_overlays.h"
#include "render/special_captions.h"

namespace kel {

namespace {

constexpr int ArrowLayoutCode = 172;

SpecialOverlayHooks& Hooks() {
    static SpecialOverlayHooks hooks = GameOverlayHooks();
    return hooks;
}

} // namespace

const SpecialOverlayHooks& CurrentSpecialOverlayHooks() {
    return Hooks();
}

void SetSpecialOverlayHooks(const SpecialOverlayHooks& hooks) {
    Hooks() = hooks;
}

void DrawSpecialOverlay(PaintCanvas canvas) {
    const SpecialOverlayHooks& h = Hooks();
    const SpecialOverlay overlay = CurrentSpecialGame().overlay;
    if (overlay == SpecialOverlay::PokerPanel) {
        if (h.DrawPokerPanel) h.DrawPokerPanel(PaintCanvas::Window);
        ScorePokerSquare(canvas, -1);
    } else if (overlay == SpecialOverlay::FoundationSteps) {
        DrawPairsOverlay();
    } else if (overlay == SpecialOverlay::StockCount) {
        DrawStockCountOverlay();
    } else if (GameRules[RuleFoundationSuitRule] == build_rule::JokerFoundation) {
        MainGame.SelectedSuit = -1;
        DrawPileLabels();
    } else if (overlay == SpecialOverlay::PileNumbersChain) {
        if (h.DrawPileNumbers) h.DrawPileNumbers(4);
        if (h.SpecialChainMove) h.SpecialChainMove(12);
    } else if (overlay == SpecialOverlay::Completed) {
        if (h.DrawCompletedOverlay) h.DrawCompletedOverlay();
    } else if (overlay == SpecialOverlay::PileNumbers) {
        if (h.DrawPileNumbers) h.DrawPileNumbers(4);
    } else if (overlay == SpecialOverlay::RowSums) {
        DrawRowSumCaptions();
    } else if (overlay == SpecialOverlay::TargetSum) {
        DrawTargetSumCaption();
    } else if (overlay == SpecialOverlay::PartialScore) {
        if (h.DrawPartialScore)
            h.DrawPartialScore(TableauPile(0) + TableauPile(1) +
                               TableauPile(2));
    } else if (overlay == SpecialOverlay::SuitSelector) {
        if (h.DrawSuitSelector) h.DrawSuitSelector(canvas, MainGame.SpecialState1);
    } else if (overlay == SpecialOverlay::SuitOverlay) {
        if (h.DrawSuitOverlay) h.DrawSuitOverlay(-1);
    } else if (GameRules[RuleTableauLayoutCode] == ArrowLayoutCode) {
        if (h.DrawArrow) {
            const int x = TableauX[5] + CardWidth + 5;
            const int y = TableauY[5] + CardHeight / 2;
            h.DrawArrow(x, y, x + 20, y + 5);
        }
    } else if (overlay == SpecialOverlay::CribbageCaptions) {
        if (h.DrawCribbageCaptions) h.DrawCribbageCaptions(canvas);
    } else if (overlay == SpecialOverlay::BuildDirection) {
        DrawBuildDirection();
    }
}

} // namespace kel
