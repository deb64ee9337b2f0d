#include "rules/move_card.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cards.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/play_helpers.h"
#include "core/poker_square.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "rules/completed_runs.h"
#include "rules/cribbage.h"
#include "rules/face_up.h"
#include "rules/named_actions.h"
#include "rules/rule_check_args.h"
#include "rules/selection_actions.h"
#include "rules/special_moves.h"
#include "rules/timed_games.h"
#include "rules/tutor.h"

namespace kel {

namespace {

MoveCardHooks hooks;

// The destinations the executor tells apart, in the order they are matched.
enum class Road {
    StockClick,
    Foundation,
    Tableau,
    Reserve,
    Waste,
    Stock02,
    StockDeal,
    Selection,
    None,
};

struct Destination {
    Road road = Road::None;
    int index = -1;        // 0-based pile index of a pile road
    bool autoplay = false; // a foundation reached by autoplay
};

// The road of a destination; a pile index outside the game's lines names nothing.
Destination ClassifyDestination(const PileAddress& d) {
    Destination dest;
    const auto pile = [&dest, &d](Road road, int count) {
        if (d.index >= 0 && d.index < count) {
            dest.road = road;
            dest.index = d.index;
        }
    };
    switch (d.kind) {
    case AddressKind::StockToWaste:
    case AddressKind::StockToDiscard:
    case AddressKind::StockRedeal:
        dest.road = Road::StockClick;
        break;
    case AddressKind::AutoplayFoundation:
        pile(Road::Foundation, FoundationLineCount);
        dest.autoplay = dest.road == Road::Foundation;
        break;
    case AddressKind::Foundation:
        pile(Road::Foundation, FoundationLineCount);
        break;
    case AddressKind::Tableau:
        pile(Road::Tableau, TableauLineCount);
        break;
    case AddressKind::Reserve:
        pile(Road::Reserve, ReserveLineCount);
        break;
    case AddressKind::Discard:
        dest.road = Road::Waste;
        break;
    case AddressKind::Waste:
        dest.road = Road::Stock02;
        break;
    case AddressKind::AddTableaus:
    case AddressKind::AddTableausLast:
    case AddressKind::AddTableau:
    case AddressKind::AddReserves:
    case AddressKind::AddReserve:
    case AddressKind::FillTableaus:
        dest.road = Road::StockDeal;
        break;
    case AddressKind::DiscardSelection:
    case AddressKind::DiscardSelectionFaceDown:
    case AddressKind::RefillFromStock:
    case AddressKind::CloseUpAndRefill:
        dest.road = Road::Selection;
        break;
    case AddressKind::None:
    case AddressKind::Stock:
        break;
    }
    return dest;
}

// What one call keeps between its road and its common tail.
struct MoveRun {
    int card = 0;        // the card the tail scores with
    bool result = false; // the move or action was carried out
    bool fromTableau = false;
    bool stockExhaustedAtEntry = false;
    int landingY = 0;               // scrolled y where the moved card landed, 0 when none
    std::size_t stepLines = 0;      // the undo lines stored when the executor was entered
    MoveMode mode = MoveMode::Make; // who asked for the move
};

bool SettingOff(CfgField field) {
    return GetCfg(field) == "N";
}

void NoteFromTableau(MoveRun& run, int kind) {
    if (kind == PileKindTableau) run.fromTableau = true;
}

// The card counter, while it is shown: the card left a pile of its source kind (unless it
// stays within one kind) and joined one of the target kind.
void TellCardCounter(int card, int sourceKind, int targetKind, bool markSource) {
    ShellService& shell = Shell();
    if (!shell.CardCounterVisible()) return;
    if (sourceKind > 0 && sourceKind != targetKind) {
        shell.UpdateCardCounter(card, sourceKind, 0, 2);
        if (markSource) shell.CardCounterMarkCard(sourceKind);
    }
    shell.UpdateCardCounter(card, targetKind, 1, 1);
}

void InvalidateEnlarged(int x, int y) {
    constexpr int margin = 15;
    InvalidateTableRect(x - margin, y - margin, x + CardWidth + margin, y + CardHeight + margin);
}

void RestoreCardRect(int x, int y) {
    Painter().RestoreBackgroundRect(x, y, x + CardWidth, y + CardHeight);
}

// The place the layout gave the foundation, in window pixels.
void FoundationHomePlace(int index, int& x, int& y) {
    x = MainGame.FoundationHomeX[static_cast<std::size_t>(index)];
    y = MainGame.FoundationHomeY[static_cast<std::size_t>(index)];
}

// A joker on a foundation holds the place of a missing card: when the card just placed is
// the one the first joker (from the bottom) stands for, the card takes the joker's place
// and the joker goes on top.
void ApplyFoundationJoker(int index) {
    std::string& line = FoundationPile(index);
    const int count = PileCellCount(line);
    if (count < 2) return;
    const int last = count - 1;
    const CardId top = PileCellCard(line, last);
    if (CardRank(top) - 1 == CardRank(PileCellCard(line, last - 1))) return;
    int joker = -1;
    for (int i = 0; i < count && joker < 0; ++i)
        if (IsJoker(PileCellCard(line, i))) joker = i;
    // A joker placed last has no card to stand for: rewriting would double it.
    if (joker < 0 || joker == last) return;
    bool standsForTop = false;
    if (joker > 0) {
        standsForTop = CardRank(top) == CardRank(PileCellCard(line, joker - 1)) + 1;
    } else if (CardRank(PileCellCard(line, 1)) == Rule(RuleFoundationBase + index)) {
        standsForTop = true;
    } else {
        bool compared = false;
        for (const std::string& other : PileLists.FoundationPiles) {
            if (other.empty() || IsJoker(PileCellCard(other, 0))) continue;
            standsForTop = CardRank(top) == CardRank(PileCellCard(other, 0));
            compared = true;
            break;
        }
        // With no foundation started by a real card yet, the foundation's own base
        // still tells which card the bottom joker stands for: without this the base card
        // played under a joker that already carries the next card would stay on top and
        // block the foundation for good.
        const int base = Rule(RuleFoundationBase + index);
        if (!compared && base > 0) standsForTop = CardRank(top) == base;
    }
    if (!standsForTop) return;
    const CardId jokerCard = PileCellCard(line, joker);
    FlashCard(jokerCard, index, MainGame.GetFoundationX(index), MainGame.GetFoundationY(index));
    constexpr std::size_t w = 3;
    std::string rewritten;
    rewritten.reserve(line.size());
    rewritten.append(line, 0, static_cast<std::size_t>(joker) * w);
    rewritten.append(line, static_cast<std::size_t>(last) * w, w);
    rewritten.append(line, static_cast<std::size_t>(joker + 1) * w,
                     static_cast<std::size_t>(last - joker - 1) * w);
    rewritten.append(line, static_cast<std::size_t>(joker) * w, w);
    line = std::move(rewritten);
}

// The layout whose tableau cards keep their cells.
constexpr int FixedCellsLayout = 12;

// A card lifted from a pile of fixed cells is painted away as an empty cell, but a card
// that leaves for another pile or a reserve is cut out of its line, and the cards above
// it move a place up: the pile is painted again as its line now is, over the whole height
// it had (cellsBefore cells).
void RepaintClosedUpCellPile(int sourceCode, int cellsBefore) {
    if (Rule(RuleTableauLayoutKind) != FixedCellsLayout || !IsTableauCode(sourceCode)) return;
    PainterService& painter = Painter();
    if (!painter.Paints()) return;
    const int p = TableauIndexOfCode(sourceCode);
    const auto at = static_cast<std::size_t>(p);
    const int x = TableauX[at];
    const int bottom = TableauY[at] + cellsBefore * MainGame.FaceUpStepY + CardHeight;
    painter.CopyBackgroundToBackBuffer(x, TableauY[at], x + CardWidth, bottom);
    painter.RedrawPileByName(PileAddress::Tableau(p).Name(), 0, 0, PaintCanvas::BackBuffer, 0);
    const int top = TableauScrolledY(p);
    InvalidateTableRect(x, top, x + CardWidth, top + bottom - TableauY[at]);
}

void FoundationRoad(MoveRun& run, const Destination& dest) {
    const int card = run.card;
    const int index = dest.index;
    PushUndoState(UndoSide, false);
    int kind;
    if (Rule(RuleTableauLayoutKind) == 12) {
        // Every tableau card of this layout keeps its cell: a card taken from it leaves
        // the empty cell behind.
        kind = FindCardPile(card) > 0 ? BlankCard(card) : RemoveCard(card);
        ClearHoles();
    } else {
        kind = RemoveCard(card);
    }
    std::string& line = FoundationPile(index);
    AppendCardToPileLine(PileLists.FoundationPiles, index, card, "1");
    NoteFromTableau(run, kind);

    PainterService& painter = Painter();
    const int layoutKind = Rule(RuleFoundationLayoutKind);
    int homeX = 0;
    int homeY = 0;
    FoundationHomePlace(index, homeX, homeY);
    if (layoutKind != 2 && layoutKind != 7) {
        painter.ShiftPileForDepth(PaintCanvas::BackBuffer, PileKindFoundation, index,
                                  static_cast<int>(line.size()));
        InvalidateEnlarged(homeX, homeY);
    }
    const PileAddress pile = PileAddress::Foundation(index);
    const int x = CardLeftInPile(pile, 0, false);
    const int y = CardTopInPile(pile, 0, false);
    run.landingY = y;
    painter.DrawDraggedCards(x, y, 1, 1);
    if (layoutKind != 2 && layoutKind != 7 && !IsCardFaceDown(card)) {
        // On a pile that shows its depth the card's bottom corners lie on the edges, which
        // the picture set down took from the table before the edges moved: it is drawn
        // again as the whole table draws it.
        painter.DrawCardFace(card, x, y, true, PaintCanvas::BackBuffer, index, PileKindFoundation);
        painter.DrawCardFace(card, x, y, true, PaintCanvas::Window, index, PileKindFoundation);
    }
    if (layoutKind == 7) {
        // These foundations lie in the tableau's columns: the column shows the change.
        painter.RedrawTableauColumn(index);
    } else if (PileCellCount(line) == 1) {
        RestoreCardRect(homeX, homeY);
    }

    TellCardCounter(card, kind, PileKindFoundation, true);
    RecordWinTest();
    run.result = true;
    if (dest.autoplay)
        PlaySoundIfEnabled("Autoplay", SwitchOn(CfgSoundAutoplay));
    else
        PlaySoundIfEnabled("Foundation", SwitchOn(CfgSoundFoundation));
    if (Rule(RuleReorderFoundations) == 1) ReorderPile(index);
    if ((Rule(RuleFoundationSuitRule) == build_rule::JokerFoundation ||
         Rule(RuleFoundationSuitRule) == build_rule::JokerFoundationJokerStarts) &&
        PileCellCount(line) >= 2)
        ApplyFoundationJoker(index);
    if (HasSuitOverlay() && PileCellCount(line) == 1 && hooks.DrawSuitOverlay)
        hooks.DrawSuitOverlay(index);
    if (MainGame.HighlightMark != 0) painter.DrawFoundationHighlights(index);
}

// The tableau or reserve line that holds card (the first, tableau piles before reserves)
// and the card's cell in it; nullptr when neither holds it.
std::string* FindRunLine(int card, int& at) {
    const int tableauCount = TableauPilesInPlay();
    for (int i = 0; i < tableauCount; ++i)
        if ((at = FindCardCell(TableauPile(i), card)) >= 0) return &TableauPile(i);
    const int reserveCount = ReservePilesInPlay();
    for (int i = 0; i < reserveCount; ++i)
        if ((at = FindCardCell(ReservePile(i), card)) >= 0) return &ReservePile(i);
    at = -1;
    return nullptr;
}

// The rows swapping to their bases: a card landing on a one-card pile whose card is not of the
// pile's empty-pile rank trades places with that card.
void SwapWithLandedOnCard(int sourceCode, int index) {
    std::string& target = TableauPile(index);
    if (PileCellCount(target) != 2) return;
    const CardId bottom = PileCellCard(target, 0);
    if (CardRank(bottom) == Rule(RuleTableauEmptyRule + index)) return;
    // The card goes back where the moved card came from; only a tableau pile has a place
    // to take it.
    if (!IsTableauCode(sourceCode)) return;
    const int source = sourceCode - 1;
    BusyWait(100);
    // The card that goes back flies with its own face: the drag image still shows the card
    // just dropped.
    Painter().AnimateCardFlight(bottom, TableauX[index], TableauY[index], TableauX[source],
                                TableauY[source], 1, 0, 0, 1);
    const CardId moved = PileCellCard(target, 1);
    TableauPile(source) = IntToStrZero(bottom, 3);
    target = IntToStrZero(moved, 3);
    Painter().RedrawTableauColumn(source);
}

void TableauRoad(MoveRun& run, const Destination& dest) {
    const int card = run.card;
    const int index = dest.index;
    std::string& line = TableauPile(index);
    const bool few = line.size() <= 6;
    PushUndoState(UndoSide, false);

    PainterService& painter = Painter();
    const PileAddress pile = PileAddress::Tableau(index);
    const int sourceCode = FindCardPile(card);
    // A run can only be taken from a tableau pile or a reserve; from anywhere else the
    // card moves alone.
    int at = -1;
    std::string* sourceLine = FindRunLine(card, at);
    if (DragHeight == CardHeight || at < 0) {
        const int cellsBefore = at < 0 ? 0 : PileCellCount(*sourceLine);
        const int kind = RemoveCard(card);
        RepaintClosedUpCellPile(sourceCode, cellsBefore);
        const int y = CardTopInPile(pile, 0, true);
        const int x = CardLeftInPile(pile, 0, true);
        run.landingY = y;
        NoteFromTableau(run, kind);
        AppendCardToPileLine(PileLists.TableauPiles, index, card, "1");
        TellCardCounter(card, kind, PileKindTableau, true);
        painter.DrawDraggedCards(x, y, 1, 1);
    } else {
        const std::string cells = sourceLine->substr(static_cast<std::size_t>(at) * 3);
        sourceLine->erase(static_cast<std::size_t>(at) * 3);
        run.fromTableau = true;
        const int y = CardTopInPile(pile, 0, true);
        const int x = CardLeftInPile(pile, 0, true);
        run.landingY = y;
        const bool animate = !SettingOff(CfgCardsAnimate);
        const bool irregular = !SettingOff(CfgIrregularPiles);
        if (!animate && irregular) painter.DrawDraggedCards(x, y, 1, 1);
        const std::int16_t savedBottom = MainGame.TableBottom;
        const int runCount = PileCellCount(cells);
        for (int i = 0; i < runCount; ++i) {
            const CardId id = PileCellCard(cells, i);
            AppendCardToPileLine(PileLists.TableauPiles, index, id, "1");
            if (irregular) {
                const int cy = CardTopInPile(pile, 1, true);
                const int cx = CardLeftInPile(pile, 1, true);
                painter.DrawCardFace(id, cx, cy, false, PaintCanvas::Window, index,
                                     PileKindTableau);
                painter.DrawCardFace(id, cx, cy, false, PaintCanvas::BackBuffer, index,
                                     PileKindTableau);
            }
        }
        MainGame.TableBottom = savedBottom;
        if (!animate && !irregular) painter.DrawDraggedCards(x, y, 1, 1);
        const int shadow = ShadowWidth;
        InvalidateTableRect(TableauX[index] - 2, GetTableauY(index),
                            TableauX[index] + CardWidth + 2 + shadow,
                            run.landingY + CardHeight + shadow);
    }
    if (few) painter.RedrawTableauColumn(index);
    if (IsTableauCode(sourceCode)) RemoveCompletedRun(sourceCode - 1, run.mode);
    RemoveCompletedRun(index, run.mode);
    PlaySoundIfEnabled("Tableau", SwitchOn(CfgSoundTableau));

    if (FourOfARankGoOut()) SpecialWasteRule(index, run.mode);
    const int suitRule = Rule(RuleTableauSuitRule + index);
    if (suitRule == build_rule::EmptyOnly) SpecialDealFromWaste(run.mode);
    if (suitRule == build_rule::EmptyByJump) RemoveJumpedCard(sourceCode, index, run.mode);
    switch (CurrentSpecialGame().tableauLanding) {
    case TableauLanding::CheckTwins:
        CheckTwinsComplete();
        break;
    case TableauLanding::RedrawChain:
        RedrawFilaAfterSpecialMove(index);
        break;
    case TableauLanding::CompletedOverlay:
        if (hooks.DrawCompletedOverlay) hooks.DrawCompletedOverlay();
        UpdateScore();
        RecordWinTest();
        break;
    case TableauLanding::Rescore:
        UpdateScore();
        RecordWinTest();
        break;
    case TableauLanding::FourOfAKindOut:
        DiscardFourOfAKind(run.mode);
        RecordWinTest();
        break;
    case TableauLanding::WinTest:
        RecordWinTest();
        break;
    case TableauLanding::SwapWithBase:
        SwapWithLandedOnCard(sourceCode, index);
        UpdateScore();
        RecordWinTest();
        break;
    case TableauLanding::None:
        break;
    }
    run.result = true;
}

void ReserveRoad(MoveRun& run, const Destination& dest) {
    const int card = run.card;
    const int index = dest.index;
    PushUndoState(UndoSide, false);
    const int sourceCode = FindCardPile(card);
    const int cellsBefore =
        IsTableauCode(sourceCode) ? PileCellCount(TableauPile(TableauIndexOfCode(sourceCode))) : 0;
    const int kind = RemoveCard(card);
    RepaintClosedUpCellPile(sourceCode, cellsBefore);
    AppendCardToPileLine(PileLists.ReservePiles, index, card, "1");
    NoteFromTableau(run, kind);

    PainterService& painter = Painter();
    const PileAddress pile = PileAddress::Reserve(index);
    const int x = CardLeftInPile(pile, 0, false);
    const int y = CardTopInPile(pile, 0, false);
    run.landingY = y;
    painter.DrawDraggedCards(x, y, 1, 1);
    const int layoutKind = Rule(RuleReserveLayoutKind);
    if (layoutKind != 1 || PileCellCount(ReservePile(index)) == 1) RestoreCardRect(x, y);
    TellCardCounter(card, kind, PileKindReserve, true);
    if (layoutKind == 1)
        painter.RedrawPileByName(pile.Name(), MainGame.GetReserveX(index),
                                 MainGame.GetReserveY(index), PaintCanvas::Window, 0);
    PlaySoundIfEnabled("Tableau", SwitchOn(CfgSoundTableau));
    run.result = true;
}

void WasteRoad(MoveRun& run) {
    const int card = run.card;
    PushUndoState(UndoSide, false);
    const int kind = RemoveCard(card);
    AppendCardToPileLine(PileLists.StockAreaPiles, 2, card, "1");
    NoteFromTableau(run, kind);

    PainterService& painter = Painter();
    const std::string& line = DiscardPile();
    painter.ShiftPileForDepth(PaintCanvas::Window, 0, 2, static_cast<int>(line.size()));
    const int x = MainGame.GetStockPileX(2);
    const int y = MainGame.GetStockPileY(2);
    run.landingY = y;
    painter.DrawDraggedCards(x, y, 1, 1);
    if (PileCellCount(line) == 1) RestoreCardRect(x, y);
    TellCardCounter(card, kind, PileKindDiscard, true);
    RecordWinTest();
    if (CurrentSpecialGame().discardEddySound)
        PlaySoundIfEnabled("Eddy", SwitchOn(CfgSoundFoundation));
    run.result = true;
}

void Stock02Road(MoveRun& run) {
    const int card = run.card;
    PushUndoState(UndoSide, false);
    const int kind = RemoveCard(card);
    AppendCardToPileLine(PileLists.StockAreaPiles, 1, card, "1");
    NoteFromTableau(run, kind);

    PainterService& painter = Painter();
    painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 1, static_cast<int>(WastePile().size()));
    const int x = MainGame.GetStockPileX(1);
    const int y = MainGame.GetStockPileY(1);
    InvalidateEnlarged(x, y);
    run.landingY = y;
    painter.DrawDraggedCards(x, y, 1, 1);
    RestoreCardRect(x, y);
    TellCardCounter(card, kind, PileKindWaste, false);
    RecordWinTest();
    PlaySoundIfEnabled("Tableau", SwitchOn(CfgSoundTableau));
    run.result = true;
}

void TakeActionOutcome(MoveRun& run, const NamedActionOutcome& outcome) {
    run.result = outcome.Result;
    run.landingY = outcome.LandingY;
    if (outcome.LastCard > 0) run.card = outcome.LastCard;
}

bool TableauEmpty(int index) {
    return TableauPile(index).empty();
}

// What every call that passed the entry runs after its road.
bool CommonTail(MoveRun& run, const PileAddress& destination) {
    PainterService& painter = Painter();
    if (!run.stockExhaustedAtEntry && StockPile().empty() && WastePile().size() <= 3) {
        const int x = MainGame.GetStockPileX(0);
        const int y = MainGame.GetStockPileY(0);
        painter.DrawEmptyPileMarker(PileKindStock, x, y, PaintCanvas::Window, -1);
        painter.DrawEmptyPileMarker(PileKindStock, x, y, PaintCanvas::BackBuffer, -1);
    }
    const SpecialGame& game = CurrentSpecialGame();
    if (run.result) {
        MainGame.TutorMoveDone = 0;
        if (game.score == ScoreKind::PokerHands) {
            ScorePokerSquare(std::nullopt, run.card);
        } else if (game.score == ScoreKind::CribbageSquare) {
            if (WastePile().empty()) ScoreCribbageSquare(run.mode);
        } else if (game.score != ScoreKind::Cribbage) {
            UpdateScore();
        }
    }
    const int reach = run.landingY + DragHeight + MainGame.ScrollOffset;
    if (reach > MainGame.TableBottom) {
        MainGame.TableBottom = static_cast<std::int16_t>(std::min(reach, 32767));
        Shell().UpdateTableScrollBar();
    }
    // With autoplay on, the autoplay loop turns the uncovered cards itself.
    if (run.fromTableau && !Shell().AutoPlayCommandOn()) TurnUpUncoveredCards(run.mode);
    // A squared reserve shows the card that its top card leaves uncovered.
    if (run.result) TurnUpReserveTops();

    const bool outcome = run.result;
    // A hint's search only shows a move: the steps the player undid stay reachable.
    if (outcome && MakesMove(run.mode)) PushUndoState(RedoSide, true);

    // Only a move counts towards the game's first moves, and every move stores its undo
    // step: a refused action (a click on an empty stock that may not be turned over)
    // changes nothing, this count included.
    const bool moved = UndoLists[0].size() > run.stepLines;
    if (moved && MainGame.FillState < 2) ++MainGame.FillState;
    if (moved && Rule(RuleFillTableausTrigger) != 0 && MainGame.FillState == 1)
        FillAfterFirstMove(run.mode);

    if (game.fetchesPartner && destination.IsFoundation()) {
        const int rank = CardRank(run.card);
        if (rank == 11 || rank == 13) SpecialFoundationDeal(run.card, run.mode);
    }
    if (game.score == ScoreKind::Cribbage && !TableauEmpty(2) && !TableauEmpty(3) &&
        TableauEmpty(10)) {
        CribbageShowHand(run.mode);
        if (StockPile().empty()) {
            CribbageShowHand(run.mode);
            EndGame();
        }
    }
    if (run.result && TutorAsks(run.mode)) {
        UpdateTutorMoveHistory(false);
        if (MainGame.PlayerHasMoved == -1) MainGame.PlayerHasMoved = 0;
    }
    if (game.testsWinAfterMove ||
        (game.testsWinAfterReserveMove && destination.kind == AddressKind::Reserve))
        RecordWinTest();
    return outcome;
}

} // namespace

void SetMoveCardHooks(const MoveCardHooks& newHooks) {
    hooks = newHooks;
}

const MoveCardHooks& GetMoveCardHooks() {
    return hooks;
}

void EndGameIfWon() {
    if (GetStateFlag(GameWonFlag) != 0) EndGame();
}

bool MoveCard(int card, const PileAddress& destination, MoveMode mode) {
    if (Rule(RuleFoundationOnlyMoves) != 0 && MainGame.FillState == 0 &&
        !FirstMoveAllowed(card, destination))
        return false;

    MoveRun run;
    run.card = card;
    run.mode = mode;
    run.stepLines = UndoLists[0].size();
    run.stockExhaustedAtEntry = StockPile().empty() && WastePile().size() <= 3;

    const Destination dest = ClassifyDestination(destination);
    switch (dest.road) {
    case Road::StockClick: {
        NamedActionOutcome outcome = StockClickAction(card, destination, mode);
        if (outcome.Refused) return false;
        if (outcome.RowFirst) {
            const int clickStep = UndoStepCount();
            outcome.Result = MoveCard(1, ActionAddTableaus, mode);
            // The row belongs to this click's one undo step.
            KeepOneUndoStepSince(clickStep - 1);
            FinishStockClick(outcome, destination, mode);
        }
        TakeActionOutcome(run, outcome);
        break;
    }
    case Road::Foundation:
        FoundationRoad(run, dest);
        break;
    case Road::Tableau:
        TableauRoad(run, dest);
        break;
    case Road::Reserve:
        ReserveRoad(run, dest);
        break;
    case Road::Waste:
        WasteRoad(run);
        break;
    case Road::Stock02:
        Stock02Road(run);
        break;
    case Road::StockDeal: {
        const NamedActionOutcome outcome = StockDealAction(card, destination, mode);
        if (outcome.Refused) return false;
        TakeActionOutcome(run, outcome);
        break;
    }
    case Road::Selection: {
        const SelectionActionOutcome outcome = SelectionAction(card, destination, mode);
        run.result = outcome.Result;
        if (outcome.FromTableau) run.fromTableau = true;
        break;
    }
    case Road::None:
        break;
    }
    return CommonTail(run, destination);
}

} // namespace kel
