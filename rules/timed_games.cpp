#include "rules/timed_games.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/memory_games.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/random_service.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "rules/move_card.h"

namespace kel {

namespace {

constexpr int TwinDealSeconds = 10;
constexpr int TurnDownSeconds = 3;
constexpr int AnswerPiles = 10;
constexpr int TurnPauseMs = 200;

void DrawFaceOnBoth(CardId card, int x, int y, int pile, int kind) {
    PainterService& painter = Painter();
    painter.DrawCardFace(card, x, y, false, PaintCanvas::BackBuffer, pile, kind);
    painter.DrawCardFace(card, x, y, false, PaintCanvas::Window, pile, kind);
}

// Deals the twins without an undo step of its own.
void LayOutTwins() {
    const int n = TableauPilesInPlay();
    if (n <= AnswerPiles) return;
    for (int i = 0; i < FoundationPilesInPlay(); ++i) {
        const CardId first = PileCellCard(FoundationPile(i), 0);
        if (first <= 0) continue;
        int target = AnswerPiles + Random(9);
        if (target >= n) target = AnswerPiles;
        // Every pile from 11 on may be taken: then the twin has no place.
        int tried = 0;
        while (!TableauPile(target).empty() && tried < n - AnswerPiles) {
            target = target + 1 >= n ? AnswerPiles : target + 1;
            ++tried;
        }
        if (!TableauPile(target).empty()) continue;
        AppendCardToPileLine(PileLists.TableauPiles, target, first + TwinOffset, "1");
    }
    for (int i = 1; i <= FoundationPilesInPlay() && AnswerPiles + i - 1 < n; ++i) {
        const int pile = AnswerPiles + i - 1;
        const CardId card = PileCellCard(TableauPile(pile), 0);
        if (card <= 0) continue;
        BusyWait(TurnPauseMs);
        DrawFaceOnBoth(card, TableauX[static_cast<std::size_t>(pile)],
                       TableauY[static_cast<std::size_t>(pile)] - MainGame.ScrollOffset, pile,
                       PileKindTableau);
    }
}

} // namespace

void RunTimedSpecialSteps() {
    const SpecialGame& game = CurrentSpecialGame();
    if (game.twinsByTime) {
        const CardId bottom = PileCellCard(FoundationPile(0), 0);
        if (ElapsedSeconds() > TwinDealSeconds && bottom > 0 && !IsCardFaceDown(bottom) &&
            TableauPile(0).empty()) {
            // One undo step takes the whole timed deal back, so that the foundation cards
            // show again and the deal runs anew; a second step would leave the cards turned
            // down with no twins on the table, from where the game could not go on.
            PushUndoState(UndoSide, false);
            SetTableauFaceFlags(true);
            LayOutTwins();
        }
    } else if (game.guessesRanks) {
        if (ElapsedSeconds() > TurnDownSeconds) TurnTableauCardsDown();
    }
}

void SetTableauFaceFlags(bool down) {
    const char* flag = down ? "0" : "1";
    PainterService& painter = Painter();
    for (int f = 0; f < FoundationPilesInPlay(); ++f) {
        const std::string& line = FoundationPile(f);
        for (int c = 0; c < PileCellCount(line); ++c) {
            const CardId card = PileCellCard(line, c);
            if (card <= 0 || IsCardFaceDown(card) == down) continue;
            if (down) BusyWait(TurnPauseMs);
            SetCardTail(MasterCardList, card, flag);
            const int x = MainGame.GetFoundationX(f);
            const int y = MainGame.GetFoundationY(f);
            if (down) {
                painter.DrawCardBack(x, y, CardHeight, 0, PaintCanvas::Window);
                painter.DrawCardBack(x, y, CardHeight, 0, PaintCanvas::BackBuffer);
            } else {
                DrawFaceOnBoth(PileCellCard(line, 0), x, y, f, PileKindFoundation);
            }
        }
    }
}

void DealTwinCardsAtRandom() {
    PushUndoState(UndoSide, false);
    LayOutTwins();
}

void CheckTwinsComplete() {
    for (int i = 0; i < AnswerPiles; ++i)
        if (i >= TableauPilesInPlay() || TableauPile(i).empty()) return;
    SetTableauFaceFlags(false);
    CountMatchedPairs(true);
    UpdateScore();
    SetStateFlag(GameWonFlag, IsGameWon() ? 1 : 0);
    EndGame();
    if (GetStateFlag(GameWonFlag) == 0) {
        Painter().PrepareTableBackground(PaintCanvas::BackBuffer);
        Painter().FlipTableToScreen();
    }
}

} // namespace kel
