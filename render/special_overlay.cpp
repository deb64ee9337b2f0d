#include "render/special_overlay.h"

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
#include "rules/special_moves.h"

namespace kel {

namespace {

constexpr int ArrowLayoutCode = 172;

} // namespace

RepaintOverlay CurrentRepaintOverlay() {
    const SpecialOverlay overlay = CurrentSpecialGame().overlay;
    if (overlay == SpecialOverlay::PokerPanel) return RepaintOverlay::PokerPanel;
    if (overlay == SpecialOverlay::FoundationSteps) return RepaintOverlay::Pairs;
    if (overlay == SpecialOverlay::StockCount) return RepaintOverlay::StockCount;
    if (Rule(RuleFoundationSuitRule) == build_rule::JokerFoundation)
        return RepaintOverlay::PileLabels;
    if (overlay == SpecialOverlay::PileNumbersChain) return RepaintOverlay::PileNumbersChain;
    if (overlay == SpecialOverlay::Completed) return RepaintOverlay::Completed;
    if (overlay == SpecialOverlay::PileNumbers) return RepaintOverlay::PileNumbers;
    if (overlay == SpecialOverlay::RowSums) return RepaintOverlay::RowSums;
    if (overlay == SpecialOverlay::TargetSum) return RepaintOverlay::TargetSum;
    if (overlay == SpecialOverlay::PartialScore) return RepaintOverlay::PartialScore;
    if (overlay == SpecialOverlay::SuitSelector) return RepaintOverlay::SuitSelector;
    if (overlay == SpecialOverlay::SuitOverlay) return RepaintOverlay::SuitPictures;
    if (Rule(RuleTableauLayoutCode) == ArrowLayoutCode) return RepaintOverlay::Arrow;
    if (overlay == SpecialOverlay::CribbageCaptions) return RepaintOverlay::Cribbage;
    if (overlay == SpecialOverlay::BuildDirection) return RepaintOverlay::BuildDirection;
    return RepaintOverlay::None;
}

void DrawSpecialOverlay(PaintCanvas canvas) {
    switch (CurrentRepaintOverlay()) {
    case RepaintOverlay::None:
        break;
    case RepaintOverlay::PokerPanel:
        DrawPokerPanel(PaintCanvas::Window);
        ScorePokerSquare(canvas, -1);
        break;
    case RepaintOverlay::Pairs:
        DrawPairsOverlay();
        break;
    case RepaintOverlay::StockCount:
        DrawStockCountOverlay();
        break;
    case RepaintOverlay::PileLabels:
        MainGame.SelectedSuit = -1;
        DrawPileLabels();
        break;
    case RepaintOverlay::PileNumbersChain:
        DrawPileNumbers(4);
        SpecialChainMove(12);
        break;
    case RepaintOverlay::Completed:
        DrawCompletedOverlay();
        break;
    case RepaintOverlay::PileNumbers:
        DrawPileNumbers(4);
        break;
    case RepaintOverlay::RowSums:
        DrawRowSumCaptions();
        break;
    case RepaintOverlay::TargetSum:
        DrawTargetSumCaption();
        break;
    case RepaintOverlay::PartialScore:
        DrawPartialScore(TableauPile(0) + TableauPile(1) + TableauPile(2));
        break;
    case RepaintOverlay::SuitSelector:
        DrawSuitSelector(canvas, MainGame.SpecialState1);
        break;
    case RepaintOverlay::SuitPictures:
        DrawSuitOverlay(-1);
        break;
    case RepaintOverlay::Arrow: {
        const int x = TableauX[5] + CardWidth + 5;
        const int y = TableauY[5] + CardHeight / 2;
        DrawArrow(x, y, x + 20, y + 5);
        break;
    }
    case RepaintOverlay::Cribbage:
        DrawCribbageCaptions(canvas);
        break;
    case RepaintOverlay::BuildDirection:
        DrawBuildDirection();
        break;
    }
}

} // namespace kel
