#include "rules/table_input.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/game_clock.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "core/win_detection.h"
#include "rules/auto_moves.h"
#include "rules/drop_card.h"
#include "rules/face_up.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/selection_games.h"
#include "rules/sequence_moves.h"
#include "rules/special_predicates.h"
#include "rules/special_table_actions.h"
#include "rules/stock_click.h"
#include "rules/tableau_fill.h"

namespace kel {

namespace {

constexpr int ReservePickUpSlot = -14;
constexpr int ReservePickUpFreeInRows = -15;
constexpr int ReservePickUpWithCards = -11;
constexpr int ScrollLargeChange = 90;
constexpr int StandardPointer = 10;

bool IsOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}
bool On(CfgField field) {
    return GetCfg(field) == "Y";
}
bool NotOff(CfgField field) {
    return GetCfg(field) != "N";
}

void EndWonGame() {
    if (GetStateFlag(GameWonFlag) != 0) EndGame();
}

// The games whose right press is their own (no automatic move, no popup menu first).
bool RightPressIsTheGames() {
    return CurrentSpecialGame().ownsRightPress;
}

// ---- what a press lifts ----

struct Lift {
    bool marked = false;
    bool single = true;
    bool wholePile = false; // reserve rule -11: the card with the cards on it as one picture
};

void MarkSingle(Lift& lift) {
    lift.marked = true;
    lift.single = true;
}

void Reveal(CardId card, const TableRect& rect, int pileIndex, int pileKind) {
    Painter().DrawCardFace(card, rect.left, rect.top, false, PaintCanvas::Window, pileIndex,
                           pileKind);
    RevealedCardX = rect.left;
    RevealedCardY = rect.top;
}

// Every pile below pile p in its column of the tableau block is empty.
bool BlockPileUncovered(int p) {
    const int cols = Rule(RuleTableauGridCols);
    const int end = Rule(RuleTableauGridRows) * cols;
    if (cols <= 0) return true;
    for (int q = p + cols; q < end && q < TableauLineCount; q += cols)
        if (!LineAt(PileLists.TableauPiles, q).empty()) return false;
    return true;
}

bool CardIsPileTop(std::string_view line, CardId card) {
    return PileTopCard(line) == card;
}

// The tableau tests of a press on a card of tableau pile index i. False when the press
// ends here; otherwise the press goes on (with the card marked or not).
bool TableauTests(int button, const PileAddress& pile, int i, CardId card, TableRect& rect,
                  Lift& lift, MoveMode mode) {
    const bool left = button == MouseLeft;
    const bool right = button == MouseRight;

    switch (TableauPressKind(button, i)) {
    case TableauPress::Special:
        if (SpecialTableauClick(button, pile.Name(), card, rect, mode) == SpecialClickOutcome::Done)
            return false;
        MarkSingle(lift);
        return true;
    case TableauPress::Cell:
        if (CanMoveSequence(card, false, mode)) MarkSingle(lift);
        return true;
    case TableauPress::Guess:
        GuessingGameClick(pile.Name(), card, rect, mode);
        return true;
    case TableauPress::Block:
        if (BlockPileUncovered(i)) MarkSingle(lift);
        return true;
    case TableauPress::Plain:
        break;
    }
    const std::string_view line = LineAt(PileLists.TableauPiles, i);
    if (left && CardIsPileTop(line, card)) {
        if (!IsCardFaceDown(card)) {
            if (CanMoveSequence(card, false, mode)) MarkSingle(lift);
        } else if (PressTurnsCardUp(i, card)) {
            TurnCardFaceUp(card, rect.left, rect.top, i, mode);
        }
        return true;
    }
    if (left) {
        if (IsOrderedSequence(card, i) && CanMoveSequence(card, false, mode) &&
            !IsCardFaceDown(card)) {
            rect.bottom = PileNextCardTop(pile);
            DragHeight = rect.bottom - rect.top;
            lift.marked = true;
            lift.single = false;
        }
        return true;
    }
    if (right && !IsCardFaceDown(card) && On(CfgShowPartialHiddenCard)) {
        Reveal(card, rect, i, PileKindTableau);
        return true;
    }
    return true;
}

// Lifts the marked card: the point-and-click choice, the drag state and the picture.
void PickUp(CardId card, const TableRect& rect, const Lift& lift, int x, int y, MoveMode mode) {
    const bool pointAndClick = MainGame.ClickToMoveMode == 1;
    if (pointAndClick) {
        if (MainGame.SelectedCard == 0) {
            MainGame.SelectedCard = static_cast<std::int16_t>(card);
            MainGame.ClickCount = 1;
        } else if (MainGame.SelectedCard == card) {
            MainGame.SelectedCard = 0;
            MainGame.ClickCount = 0;
        }
    }
    if (MainGame.DragCard == 0) {
        MainGame.DragStartX = static_cast<std::int16_t>(x);
        MainGame.DragStartY = static_cast<std::int16_t>(y);
    }
    MainGame.DragCard = static_cast<std::int16_t>(card);
    GrabOffsetX = x - rect.left;
    GrabOffsetY = y - rect.top;
    SetDragRects(rect.left, rect.top, rect.right, rect.bottom);
    DrawDragImage();
    // A card lifted face down (a block of piles lifts its cards instead of turning them)
    // travels with its back: the player must not see its face.
    if (lift.single && IsCardFaceDown(card))
        Painter().DrawBackOnDragImage(0, CardWidth, CardHeight);
    if (!pointAndClick) DrawPileWithoutCard(card, lift.single);

    if (NotOff(CfgCardShadows)) {
        if (!pointAndClick) {
            const int shadow = ShadowWidth;
            Painter().DrawDraggedCards(rect.left - shadow + 2, rect.top - shadow + 2, 0, 1);
            GrabOffsetX += shadow - 2;
            GrabOffsetY += shadow - 2;
        }
        if (mode == MoveMode::Make) PlaySoundIfEnabled("card_up", On(CfgSoundCardUp));
    } else if (!pointAndClick && (lift.wholePile || NotOff(CfgIrregularPiles))) {
        Painter().DrawDraggedCards(rect.left, rect.top, 0, 1);
    }

    if (pointAndClick)
        Painter().InvertCardRectWithCorners(rect.left, rect.top, rect.right, rect.bottom);

    if (PlaysToDiscard()) {
        Painter().AnimateCardFlight(card, DragRect.left, DragRect.top, MainGame.GetStockPileX(2),
                                    MainGame.GetStockPileY(2), 1, 0, 1, 1);
        // A card played by the player's own click is a move of theirs, as a drop is.
        if (MoveCard(card, PileAddress::Discard(), mode) && MainGame.PlayerHasMoved < 1 &&
            mode != MoveMode::Demo)
            MainGame.PlayerHasMoved = 1;
        EndWonGame();
    }
    if (pointAndClick) MainGame.DragCard = 0;
}

// The selection step of the games played by selecting cards: true when the press is a
// selection press.
bool IsSelectionPress(int button, const PileAddress& pile) {
    const bool left = button == MouseLeft;
    if (left && pile.kind == AddressKind::Tableau) return true;
    if (left && LeftPressSelectsAnywhere()) return true;
    if (pile.kind == AddressKind::Foundation) return true;
    return CurrentSpecialGame().selectsAnywhere;
}

// The release's tail: cover a revealed card, fill, autoplay while it moves, status hint.
void ReleaseTail(int x, int y) {
    RestoreMarkedRect();
    AutoFillEmptyTableaus(MoveMode::Make);
    if (Shell().AutoPlayCommandOn())
        while (AutoPlayToFoundations(false, MoveMode::Make))
            AutoFillEmptyTableaus(MoveMode::Make);
    Shell().UpdateStatusHint(0, x, y);
}

// A press of a game played by choosing cards, waiting for its release: a card is chosen
// by a click, a press released on the card it pressed. A press that the player drags
// away and lets go elsewhere chooses nothing, as a drag that no pile takes moves nothing;
// otherwise the press alone would choose the card, or complete a choice with a card
// chosen before, without the player ever letting go over it.
struct PendingChoice {
    bool waiting = false;
    int button = MouseLeft;
    PileAddress pile;
    CardId card = 0;
    TableRect rect;
};
PendingChoice pendingChoice;

// Whether the press is held until its release: a player's press on a card. The stock
// acts at the press as in every game (the Space key releases it elsewhere), and the
// tutor's presses act at once.
bool ChoiceWaitsForRelease(const PileAddress& pile, CardId card, MoveMode mode) {
    return card > 0 && pile != PileAddress::Stock() && mode == MoveMode::Make;
}

// The release of a waiting press: the choice is made when the release lies on the card
// pressed.
void ReleaseChoice(int x, int y) {
    if (!pendingChoice.waiting) return;
    const PendingChoice press = pendingChoice;
    pendingChoice = PendingChoice{};
    PileAddress pile;
    CardId card = 0;
    TableRect rect;
    TableHitTest(x, y, card, rect.left, rect.top, rect.right, rect.bottom, false, pile);
    if (card != press.card || pile != press.pile) return;
    SelectionPress(press.button, press.pile.Name(), press.card, press.rect.left, press.rect.top,
                   press.rect.right, press.rect.bottom, MoveMode::Make);
}

void Unchoose(const TableRect& rect) {
    MainGame.SelectedCard = 0;
    MainGame.ClickCount = 0;
    Painter().InvertCardRectWithCorners(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

TableauPress TableauPressKind(int button, int i) {
    const bool left = button == MouseLeft;
    const bool right = button == MouseRight;
    if (TableauPressIsTheGames(left, right)) return TableauPress::Special;
    const int layout = Rule(RuleTableauLayoutKind);
    if (layout == 8 || layout == 9) return TableauPress::Cell;
    if (GuessesRanks()) return TableauPress::Guess;
    if (layout == 12) return TableauPress::Cell;
    if (left && Rule(RuleTableauGridRows) > 0 &&
        i < Rule(RuleTableauGridRows) * Rule(RuleTableauGridCols))
        return TableauPress::Block;
    return TableauPress::Plain;
}

bool PressTurnsCardUp(int i, CardId card) {
    return TableauPressKind(MouseLeft, i) == TableauPress::Plain && card > 0 &&
           IsCardFaceDown(card) && CardIsPileTop(LineAt(PileLists.TableauPiles, i), card) &&
           !CurrentSpecialGame().noTurnUpByPress;
}

void RestoreMarkedRect() {
    if (RevealedCardX == 0 && RevealedCardY == 0) return;
    Painter().CopyCardAreaToWindow(RevealedCardX, RevealedCardY);
    RevealedCardX = 0;
    RevealedCardY = 0;
}

void RightClickAutoMove(const PileAddress& pile, CardId card, const TableRect& r) {
    if (!On(CfgRightClickToFoundations) && !On(CfgRightClickToTableaus)) return;
    AutoMoveCard({.rightClick = true,
                  .toReserves = true,
                  .pile = pile,
                  .card = card,
                  .rect = r,
                  .rows = MeasuredFannedRows()});
}

TableHit HitAt(int x, int y) {
    TableHit hit;
    TableHitTest(x, y, hit.card, hit.rect.left, hit.rect.top, hit.rect.right, hit.rect.bottom,
                 false, hit.pile);
    return hit;
}

namespace {

// known: the hit test's answer at (x, y), asked by the caller on the table as it lies.
void Press(int button, bool ctrl, int x, int y, const TableHit* known, MoveMode mode) {
    SetStateCounter(LastMouseMoveTick, -1);
    // A press whose release never came chooses nothing.
    pendingChoice = PendingChoice{};
    Shell().HidePileInfoPanels();
    if (GetStateFlag(GameInProgress) == 0) {
        if (button == MouseRight && ctrl) Shell().ShowMainPopupMenu(x, y);
        return;
    }
    if (MainGame.DragCard != 0) return;
    MainGame.DragFlag = 0;
    // The run a press lifts names its pile anew; a press that lifted nothing must not
    // leave that pile closed to the next card dropped on it.
    MainGame.DragAux = 0;
    if (GetStateFlag(SwallowNextClick) != 0) {
        SetStateFlag(SwallowNextClick, 0);
        return;
    }
    RefreshClock();
    MainGame.ClickX = static_cast<std::int16_t>(x);
    MainGame.ClickY = static_cast<std::int16_t>(y);
    const TableHit hit = known != nullptr ? *known : HitAt(x, y);
    const PileAddress& pile = hit.pile;
    const CardId card = hit.card;
    TableRect rect = hit.rect;

    const bool left = button == MouseLeft;
    if (button == MouseRight && !ctrl && !RightPressIsTheGames()) {
        RightClickAutoMove(pile, card, rect);
        return;
    }
    if (button == MouseRight && ctrl && pile.IsNone()) {
        Shell().ShowMainPopupMenu(x, y);
        return;
    }
    const int tableauNumber = pile.kind == AddressKind::Tableau ? pile.index + 1 : 0;
    if (left && ctrl && tableauNumber >= 3 && tableauNumber <= 10 &&
        Rule(RuleTableauSuitRule - 1 + tableauNumber) ==
            build_rule::AlternateColoursToggledDirection) {
        if (!StockPile().empty()) {
            ShowInfo(ReverseColumnStockText);
        } else {
            ToggleBuildDirection(tableauNumber - 1);
            UpdateScore();
            SetStateFlag(GameWonFlag, IsGameWon() ? 1 : 0);
            EndWonGame();
        }
        return;
    }
    if (Rule(RuleEveryClickAutomatic) == 1) {
        AutoMoveRequest request;
        request.toReserves = true;
        request.pile = pile;
        request.card = card;
        request.rect = rect;
        request.rows = MeasuredFannedRows();
        request.mode = mode;
        AutoMoveCard(request);
        return;
    }
    if (MainGame.ClickToMoveMode == 1 && MainGame.SelectedCard != 0 &&
        card != MainGame.SelectedCard) {
        ++MainGame.ClickCount;
        return;
    }
    DragHeight = CardHeight;
    if (Rule(RuleSelectionTotal) != 0) {
        if (!IsSelectionPress(button, pile)) return;
        if (ChoiceWaitsForRelease(pile, card, mode)) {
            pendingChoice = PendingChoice{true, button, pile, card, rect};
            return;
        }
        SelectionPress(button, pile.Name(), card, rect.left, rect.top, rect.right, rect.bottom,
                       mode);
        return;
    }

    Lift lift;
    if (card > 0 && tableauNumber > 0 &&
        !TableauTests(button, pile, tableauNumber - 1, card, rect, lift, mode))
        return;

    const int reserveNumber = pile.kind == AddressKind::Reserve ? pile.index + 1 : 0;
    if (button == MouseRight && (ctrl || RightPressIsTheGames()) && reserveNumber > 0 &&
        IsOneOf(Rule(RuleReserveLayoutKind), {1, 2}) && card > 0 && !IsCardFaceDown(card) &&
        On(CfgShowPartialHiddenCard))
        Reveal(card, rect, reserveNumber - 1, PileKindReserve);
    if (!left) {
        if (RevealedCardX <= 0 && RevealedCardY <= 0) Beep();
        return;
    }

    if (pile.kind == AddressKind::Stock) {
        StockClick(mode);
        return;
    }
    if (pile.kind == AddressKind::Waste) {
        if (!WastePile().empty() && Rule(RuleWasteNotToFoundation) == 0) {
            if (WastePressIsTheGames())
                SpecialWasteClick(card, rect, mode);
            else
                MarkSingle(lift);
        } else if (Rule(RuleRedealKind) > 0 && StockPile().empty() && WastePile().empty()) {
            MoveCard(0, ActionStockRedeal, mode);
        }
    } else if (pile.kind == AddressKind::Discard) {
        if (CurrentSpecialGame().discardPileClick) DiscardPileClick(mode);
    } else if (const int f = pile.kind == AddressKind::Foundation ? pile.index + 1 : 0;
               f > 0 && card > 0) {
        const int rule = Rule(RuleFoundationPickUp);
        const int count = PileCellCount(LineAt(PileLists.FoundationPiles, f - 1));
        if (rule == 1 || (rule == 2 && count > 1) || (rule == 3 && IsJoker(card))) MarkSingle(lift);
    } else if (reserveNumber > 0 && card > 0) {
        const int r = reserveNumber - 1;
        const int rule = Rule(RuleReservePickUp);
        const std::string_view line = LineAt(PileLists.ReservePiles, r);
        if (rule == ReservePickUpSlot) {
            if (ReserveSlotFree(r)) MarkSingle(lift);
        } else if (rule == ReservePickUpFreeInRows) {
            if (IsCardFreeInRows(card)) MarkSingle(lift);
        } else if (CardIsPileTop(line, card)) {
            if (!IsCardFaceDown(card)) MarkSingle(lift);
        } else if (rule == ReservePickUpWithCards) {
            rect.bottom = PileNextCardTop(pile);
            DragHeight = rect.bottom - rect.top;
            lift.marked = true;
            lift.single = false;
            lift.wholePile = true;
        }
    }

    if (lift.marked && card > 0) PickUp(card, rect, lift, x, y, mode);
}

} // namespace

void TableMouseDown(int button, bool ctrl, int x, int y, MoveMode mode) {
    Press(button, ctrl, x, y, nullptr, mode);
}

void TableMouseDownOn(int x, int y, const TableHit& hit) {
    Press(MouseLeft, false, x, y, &hit, MoveMode::Make);
}

void TableMouseMove(int x, int y) {
    SetStateCounter(LastMouseMoveTick, -1);
    if (MainGame.DragCard != 0) {
        if (MainGame.ClickToMoveMode == 1) return;
        MainGame.DragFlag = 1;
        const std::string cursor = GetCfg(CfgCursorStyle);
        const bool digits = cursor.size() == 2 &&
                            std::isdigit(static_cast<unsigned char>(cursor[0])) &&
                            std::isdigit(static_cast<unsigned char>(cursor[1]));
        const int style = digits ? std::stoi(cursor) : StandardPointer;
        Shell().SetTablePointer(style == StandardPointer ? StandardPointer : style + 10);
        ShellService& shell = Shell();
        const int position = shell.TableScrollPosition();
        if (y < shell.ToolbarHeight() + 5 && position > 0) {
            shell.ScrollTableTo(std::max(0, position - ScrollLargeChange));
        } else if (y > shell.TableClientHeight() - 5 && shell.TableScrollBarVisible() &&
                   position < shell.TableScrollMax()) {
            shell.ScrollTableTo(std::min(shell.TableScrollMax(), position + ScrollLargeChange));
        }
        // A table wider than the window scrolls sideways the same way at its side edges
        // (x is the table's x; the window shows it from the sideways position on).
        const int sideMax = shell.TableSideScrollMax();
        if (sideMax > 0) {
            const int side = shell.TableSideScrollPosition();
            const int shown = shell.TableClientWidth() -
                              (shell.TableScrollBarVisible() ? shell.TableScrollBarWidth() : 0);
            if (x - side < 5 && side > 0)
                shell.ScrollTableSideTo(std::max(0, side - ScrollLargeChange));
            else if (x - side > shown - 5 && side < sideMax)
                shell.ScrollTableSideTo(std::min(sideMax, side + ScrollLargeChange));
        }
        Painter().DrawDraggedCards(x - GrabOffsetX, y - GrabOffsetY, 0, 1);
        LastDragX = x;
        LastDragY = y;
        return;
    }
    if (MainGame.StockDealPending == 1) {
        const int s = Rule(RuleStockPileIndex) == 1 ? 0 : 1;
        const int sx = MainGame.GetStockPileX(s);
        const int sy = MainGame.GetStockPileY(s);
        if (x < sx || x > sx + CardWidth || y < sy || y > sy + CardHeight) {
            Shell().DrawEmptyStockReleased();
            MainGame.StockDealPending = 0;
        }
        return;
    }
    const bool moved = x != MainGame.HoverX || y != MainGame.HoverY;
    if (moved) Shell().UpdateStatusHint(0, x, y);
    if (GetStateFlag(GameInProgress) != 0)
        SetStateCounter(LastMouseMoveTick, static_cast<std::int32_t>(Waits().TickCount()));
    if (moved || !Shell().IsCursorOverTable()) Shell().HidePileInfoPanels();
    MainGame.HoverX = static_cast<std::int16_t>(x);
    MainGame.HoverY = static_cast<std::int16_t>(y);
}

namespace {

// The release; target: no pile, or the one pile the drop offers the cards to.
void Release(int x, int y, const PileAddress& target) {
    ReleaseChoice(x, y);
    if (MainGame.StockDealPending == 1) {
        Shell().DrawEmptyStockReleased();
        MoveCard(0, ActionStockToWaste, MoveMode::Make);
        MainGame.StockDealPending = 0;
    }
    const bool pointAndClick = MainGame.ClickToMoveMode == 1;
    if (pointAndClick) {
        if (MainGame.ClickCount <= 1) {
            if (MainGame.SelectedCard > 0) return;
            ReleaseTail(x, y);
            return;
        }
        MainGame.DragCard = MainGame.SelectedCard;
        MainGame.DragFlag = 1;
        MainGame.DragAux = 0;
    }
    if (MainGame.DragCard == 0) {
        ReleaseTail(x, y);
        return;
    }
    TableRect drop = DragRect;
    if (pointAndClick) {
        CardId unused = 0;
        PileAddress unusedPile;
        TableHitTest(x, y, unused, drop.left, drop.top, drop.right, drop.bottom, true, unusedPile);
    }
    const CardId card = MainGame.DragCard;
    if (MainGame.DragFlag == 0) {
        DrawCardOnItsPile(card);
    } else if (DropCard(DropRequest{.card = card,
                                    .rect = drop,
                                    .clickFlag = pointAndClick,
                                    .animate = true,
                                    .target = target,
                                    .rows = MeasuredFannedRows(),
                                    .mode = MoveMode::Make})) {
        EndWonGame();
        if (pointAndClick) {
            MainGame.SelectedCard = 0;
            MainGame.ClickCount = 0;
        }
    } else if (pointAndClick) {
        Unchoose(DragRect);
    } else {
        DrawCardOnItsPile(card);
    }
    MainGame.DragCard = 0;
    MainGame.DragAux = 0;
    ReleaseTail(x, y);
}

} // namespace

void TableMouseUp(int x, int y) {
    Release(x, y, PileAddress{});
}

void TableMouseUpOnto(int x, int y, const PileAddress& target) {
    Release(x, y, target);
}

void ForgetPendingChoice() {
    pendingChoice = PendingChoice{};
}

void TableDoubleClick(bool doubleClick, bool runFlag) {
    PileAddress pile;
    CardId card = 0;
    TableRect r;
    TableHitTest(MainGame.ClickX, MainGame.ClickY, card, r.left, r.top, r.right, r.bottom, false,
                 pile);
    if (pile.kind == AddressKind::Stock) {
        SetStateFlag(SwallowNextClick, 0);
        return;
    }
    if (!On(CfgDoubleClickToFoundations) && !On(CfgDoubleClickToTableaus)) return;
    AutoMoveCard({.doubleClick = doubleClick,
                  .checkRun = runFlag,
                  .toReserves = true,
                  .pile = pile,
                  .card = card,
                  .rect = r,
                  .rows = MeasuredFannedRows()});
}

void SpaceKeyStockClick() {
    TableMouseDown(MouseLeft, false, MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0) + 1,
                   MoveMode::Make);
    TableMouseUp(0, 0);
}

} // namespace kel
