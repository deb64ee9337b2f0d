#include "render/special_overlay_hooks.h"

#include <string>

#include "core/globals.h"
#include "core/main_game.h"
#include "core/pile_access.h"
#include "core/poker_square.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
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
    const int code = GameRules[RuleScoringScheme];
    if (code == 9 || code == 59) {
        if (h.DrawPokerPanel) h.DrawPokerPanel(PaintCanvas::Window);
        ScorePokerSquare(canvas, -1);
    } else if (code == 10 || code == 50) {
        DrawPairsOverlay();
    } else if (code == 23) {
        DrawStockCountOverlay();
    } else if (GameRules[RuleFoundationSuitRule] == build_rule::JokerFoundation) {
        MainGame.SelectedSuit = -1;
        DrawPileLabels();
    } else if (code == 40) {
        if (h.DrawPileNumbers) h.DrawPileNumbers(4);
        if (h.SpecialChainMove) h.SpecialChainMove(12);
    } else if (code == 42) {
        if (h.DrawCompletedOverlay) h.DrawCompletedOverlay();
    } else if (code == 56) {
        if (h.DrawPileNumbers) h.DrawPileNumbers(4);
    } else if (code == 57) {
        DrawRowSumCaptions();
    } else if (code == 58) {
        DrawTargetSumCaption();
    } else if (code == 64) {
        if (h.DrawPartialScore)
            h.DrawPartialScore(TableauPile(0) + TableauPile(1) + TableauPile(2));
    } else if (code == 65) {
        if (h.DrawSuitSelector) h.DrawSuitSelector(canvas, MainGame.SpecialState1);
    } else if (code == 68) {
        if (h.DrawSuitOverlay) h.DrawSuitOverlay(-1);
    } else if (GameRules[RuleTableauLayoutCode] == ArrowLayoutCode) {
        if (h.DrawArrow) {
            const int x = TableauX[5] + CardWidth + 5;
            const int y = TableauY[5] + CardHeight / 2;
            h.DrawArrow(x, y, x + 20, y + 5);
        }
    } else if (code == 76) {
        if (h.DrawCribbageCaptions) h.DrawCribbageCaptions(canvas);
    } else if (code == 79) {
        DrawBuildDirection();
    }
}

} // namespace kel
