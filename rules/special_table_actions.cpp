#include "rules/special_table_actions.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/memory_games.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/play_helpers.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/snapshot.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "core/win_detection.h"
#include "rules/auto_moves.h"
#include "rules/build_rules.h"
#include "rules/face_up.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/selection_actions.h"
#include "rules/special_predicates.h"
#include "rules/stock_click.h"
#include "rules/sum_selection.h"
#include "rules/tableau_fill.h"
#include "rules/tutor.h"

namespace kel {

namespace {

// A memory game's miss belongs to the step of the turn that made it: undo takes the turn
// and the miss back together (and the score with them), redo makes both again. Only a
// turn that stored its own step is marked.
void MarkMemoryMiss(std::size_t stepsBefore, int missesBefore) {
    if (MainGame.TurnDownCount != missesBefore && UndoLists[0].size() > stepsBefore)
        MoveLogSetLastEntry(MoveCodeMemoryMiss);
}

constexpr int GuessingWrongPauseMs = 50;
constexpr int ChainPauseMs = 400;
constexpr int StockMarker = 1;
constexpr int InvalidateMargin = 15;

// ---- the discard games (codes 2, 12, 15) ----

// Whether the tableau top card may go onto the discard pile's top card d.
bool PlayableOnDiscard(const SpecialGame& game, CardId card, CardId d) {
    if (card <= 0 || d <= 0) return false;
    const int rank = CardRank(card);
    const int top = CardRank(d);
    if (game.discardByRank)
        return rank == top + 1 || rank == top - 1 || (rank == 1 && top == 13) ||
               (rank == 13 && top == 1);
    const bool oneApart = CanPlaceCard(d, card, -1, -1, 1, 2, false, false, 0, false) ||
                          CanPlaceCard(card, d, -1, -1, 1, 2, false, false, 0, false);
    if (!oneApart) return false;
    const bool kingAndAce = (top == 13 && rank == 1) || (top == 1 && rank == 13);
    return game.discardAroundTheCorner || !kingAndAce;
}

SpecialClickOutcome DiscardGameClick(CardId card, const TableRect& rect, MoveMode mode) {
    const CardId d = PileTopCard(DiscardPile());
    const bool playable =
        IsCardOnTableauTop(card) && PlayableOnDiscard(CurrentSpecialGame(), card, d);
    if (playable && TutorAsks(mode)) {
        const int wx = MainGame.GetStockPileX(2);
        const int wy = MainGame.GetStockPileY(2);
        ShowDragHint(card, PileAddress::Discard(),
                     TableRect{wx, wy, wx + CardWidth, wy + CardHeight}, rect);
    }
    if (!MakesMove(mode)) return SpecialClickOutcome::Done;
    if (playable) return SpecialClickOutcome::PickUp;
    if (mode == MoveMode::Make) Beep();
    return SpecialClickOutcome::Done;
}

// ---- the memory games (codes 36, 37, 39) ----

bool FaceUpCell(CardId id) {
    return id > 0 && !IsCardFaceDown(id);
}

void AfterMemoryTurn() {
    UpdateScore();
    RecordWinTest();
    if (!AllTableauCardsFaceUp()) return;
    // The game end clears the won flag whatever the result, and a won game in a series
    // has dealt the next game by the time it returns: only the end's own answer tells
    // whether the table is this lost game's, to be cleared.
    if (!EndGame()) {
        Painter().PrepareTableBackground(PaintCanvas::BackBuffer);
        Painter().FlipTableToScreen();
    }
}

// ---- the guessing game (code 61) ----

// The rank foundation 1 wants next: that of the card one above its top card (after a
// King of one suit, the Ace of the next); 0 while the foundation is empty.
int NextGuessRank() {
    const CardId top = PileTopCard(FoundationPile(0));
    if (top <= 0) return 0;
    return CardRank(top + 1);
}

// The one step of a guess (see GuessingGameClick): the table the guess found stays as its
// step; a guess that changed nothing stores none.
void KeepGuessStep(int stepsBefore, const LineList& found) {
    KeepOneUndoStepSince(stepsBefore);
    LineList now;
    SnapshotPiles(now);
    if (now == found && UndoStepCount() > stepsBefore) DropNewestUndoSteps(1, UndoStepDrop::Cancel);
}

void PlayGuessToFoundation(CardId card, const TableRect& rect, MoveMode mode) {
    TryMoveToAnyPile(AnyPileRequest{
        .card = card,
        .rect = {rect.left, rect.top, MainGame.GetFoundationX(0), MainGame.GetFoundationY(0)},
        .toFoundations = true,
        .autoplay = true,
        .mode = mode});
    if (FindCardCell(FoundationPile(0), card) < 0) MoveCard(card, PileAddress::Foundation(0), mode);
}

// ---- the grid games with gaps (codes 32, 46, 74) ----

// A view, not a copy: a search asks every gap about every card, and a copy of each cell
// cost more than the answer.
std::string_view CellText(const std::string& line, int cell) {
    const std::size_t at = static_cast<std::size_t>(cell - 1) * CellWidth;
    return at + CellWidth <= line.size() ? std::string_view(line).substr(at, CellWidth)
                                         : std::string_view();
}

// Whether cell (1-based) of the line is a gap, an empty "000" place.
bool IsGapCell(const std::string& line, int cell) {
    const std::string_view text = CellText(line, cell);
    return text.size() == CellWidth && text[0] == '0' && text[1] == '0' && text[2] == '0';
}

CardId CellCard(int pile, int cell) {
    const std::string_view text = CellText(TableauPile(pile), cell);
    return text.size() == CellWidth ? CellValueAt(text, 0) : 0;
}

bool NextInSuit(CardId card, CardId before) {
    return before > 0 && CardSuit(before) == CardSuit(card) &&
           CardRank(before) == CardRank(card) - 1;
}

// Game 32: cell 1 takes only a 2; another cell the card one above its left neighbour in
// suit.
bool FitsSuitRowFromTwo(CardId card, int p, int c) {
    if (c == 1) return CardRank(card) == 2;
    return NextInSuit(card, CellCard(p, c - 1));
}

// ---- the build-direction marks (code 79) ----

std::string FourDigits(int value) {
    return IntToStrZero(std::clamp(value, 0, 9999), 4);
}

} // namespace

bool CardFitsGap(CardId card, int p, int c) {
    if (!IsGapCell(TableauPile(p), c)) return false;
    switch (CurrentSpecialGame().gaps) {
    case GapRule::SuitRowFromTwo:
        return FitsSuitRowFromTwo(card, p, c);
    case GapRule::Ring:
        return GapAcceptsInRing(card, p, c);
    case GapRule::Any:
        return true;
    case GapRule::None:
        break;
    }
    return false;
}

// ---- the click actions of the table input ----

SpecialClickOutcome SpecialTableauClick(int button, const std::string& pileName, CardId card,
                                        const TableRect& rect, MoveMode mode) {
    const bool left = button == 0;
    const int n = PileNumberFromName(pileName, TableauPrefix);
    switch (CurrentSpecialGame().tableauClick) {
    case TableauClick::ToDiscard:
        if (left) return DiscardGameClick(card, rect, mode);
        break;
    case TableauClick::ToDiscardAnyButton:
        return DiscardGameClick(card, rect, mode);
    case TableauClick::TopForSum:
        if (left && PileTopCard(TableauPile(n - 1)) == card) SelectCardForSum(card, rect, mode);
        return SpecialClickOutcome::Done;
    case TableauClick::UncoveredForSum:
        if (left && IsCardUncovered(card)) SelectCardForSum(card, rect, mode);
        return SpecialClickOutcome::Done;
    case TableauClick::ForSequence:
        SelectCardForSum(card, rect, mode);
        return SpecialClickOutcome::Done;
    case TableauClick::GapAutoAction:
        if (button == 1) {
            SpecialAutoAction(pileName, card, mode);
            EndGameIfWon();
            return SpecialClickOutcome::Done;
        }
        break;
    case TableauClick::MemoryInOrder:
        if (IsCardFaceDown(card)) {
            const std::size_t steps = UndoLists[0].size();
            const int misses = MainGame.TurnDownCount;
            TurnCardFaceUp(card, rect.left, rect.top, n - 1, mode);
            UpdateAscendingRun(IntToStrZero(card, 3));
            MarkMemoryMiss(steps, misses);
        }
        AfterMemoryTurn();
        return SpecialClickOutcome::Done;
    case TableauClick::MemoryTurn:
        if (IsCardFaceDown(card)) TurnUpMemoryCard(card, rect.left, rect.top, n - 1, mode);
        AfterMemoryTurn();
        return SpecialClickOutcome::Done;
    case TableauClick::PickUpTop:
        return !IsCardFaceDown(card) && PileTopCard(TableauPile(n - 1)) == card
                   ? SpecialClickOutcome::PickUp
                   : SpecialClickOutcome::Done;
    case TableauClick::FixedBackPiles:
        return n >= 9 && n <= 16 ? SpecialClickOutcome::Done : SpecialClickOutcome::PickUp;
    case TableauClick::CoveredPickUp: {
        const auto empty = [](int number) {
            return number >= 1 && number <= TableauLineCount && TableauPile(number - 1).empty();
        };
        bool free = false;
        if (n <= 8)
            free = (n <= ReserveLineCount && ReservePile(n - 1).empty()) || empty(n + 8);
        else if (n >= 33 && n <= 40)
            free = true;
        else
            free = empty(n - 8) || empty(n + 8);
        return free ? SpecialClickOutcome::PickUp : SpecialClickOutcome::Done;
    }
    case TableauClick::None:
        break;
    }
    // Not a press these games act on: nothing is lifted.
    return SpecialClickOutcome::Done;
}

void GuessingGameClick(const std::string& pileName, CardId card, const TableRect& rect,
                       MoveMode mode) {
    const int n = PileNumberFromName(pileName, TableauPrefix);
    // A guess is one turn of the game: the hidden card shown, then sent up or, when wrong,
    // the cards turned down and the stock turned twice. One step holds it all, stored
    // before any of it, so that one undo gives back the table as the guess found it,
    // never the card lying shown or the cards turned down alone.
    const int stepsBefore = UndoStepCount();
    PushUndoState(UndoSide, false);
    LineList found;
    SnapshotPiles(found);
    if (IsCardFaceDown(card)) TurnCardFaceUp(card, rect.left, rect.top, n - 1, mode);
    const int wanted = NextGuessRank();
    const bool right = wanted > 0 && CardRank(card) == wanted;
    if (StockPile().empty() && MainGame.DealPass >= Rule(RuleDealsAllowed) && !right) {
        KeepGuessStep(stepsBefore, found);
        ShowInfo(GuessingGameOverText);
        Shell().UpdateAllWindows();
        EndGame();
        return;
    }
    if (right) {
        PlayGuessToFoundation(card, rect, mode);
    } else {
        DelayProcessMessages(GuessingWrongPauseMs);
        TurnTableauCardsDown();
        MoveCard(card, ActionStockToWaste, mode);
        MoveCard(card, ActionStockToWaste, mode);
    }
    KeepGuessStep(stepsBefore, found);
    RecordWinTest();
    EndGameIfWon();
}

void SpecialWasteClick(CardId card, const TableRect& rect, MoveMode mode) {
    if (PairsFromPyramid()) {
        SelectCardForSum(card, rect, mode);
    } else if (GuessesRanks()) {
        const int wanted = NextGuessRank();
        if (wanted > 0 && CardRank(card) == wanted) {
            PlayGuessToFoundation(card, rect, mode);
            RecordWinTest();
            EndGameIfWon();
        }
    }
}

void DiscardPileClick(MoveMode mode) {
    if (TableauPile(0).empty() && TableauPile(1).empty()) return;
    MoveCard(0, ActionDiscardSelectionFaceDown, mode);
    if (const auto draw = GetStockClickHooks().DrawPartialScore) draw(std::string());
    EndGameIfWon();
}

// ---- the grid games with gaps ----

bool RightPressFillsGap() {
    return GapFilledByRightPress();
}

void SpecialAutoAction(const std::string& /*pileName*/, CardId card, MoveMode mode) {
    if (!RightPressFillsGap()) return;
    for (int p = 0; p < TableauPilesInPlay(); ++p) {
        const int cells = PileCellCount(TableauPile(p));
        for (int c = 1; c <= cells; ++c) {
            if (!CardFitsGap(card, p, c)) continue;
            // A gap the tutor has shown already is passed over for the next one.
            if (!MoveCardIntoGap(card, p, c, 1, mode)) continue;
            // The card the player sent into its gap is a move of their own: the game
            // counts as played, as after a drag into the gap.
            if (MainGame.PlayerHasMoved < 1 && mode != MoveMode::Demo) MainGame.PlayerHasMoved = 1;
            return;
        }
    }
}

bool GapAcceptsInRing(CardId card, int p, int c) {
    if (!IsGapCell(TableauPile(p), c)) return false;
    const int n = TableauPilesInPlay();
    CardId before = 0;
    CardId after = 0;
    if (c > 1) {
        before = CellCard(p, c - 1);
    } else if (n > 0) {
        const int q = p == 0 ? n - 1 : p - 1;
        before = CellCard(q, PileCellCount(TableauPile(q)));
    }
    if (c < PileCellCount(TableauPile(p))) {
        after = CellCard(p, c + 1);
    } else if (n > 0) {
        after = CellCard((p + 1) % n, 1);
    }
    if (NextInSuit(card, before)) return true;
    if (after > 0 && CardSuit(after) == CardSuit(card) && CardRank(after) == CardRank(card) + 1)
        return true;
    return CardRank(card) == 1 && before > 0 && CardRank(before) == 12;
}

bool MoveCardIntoGap(CardId card, int p, int c, int fromTable, MoveMode mode) {
    if (p < 0 || p >= TableauPilesInPlay() || !CardFitsGap(card, p, c)) return false;
    PainterService& painter = Painter();
    const int toX = painter.FannedCardX(c - 1, p);
    const int toY = GetTableauY(p);
    if (TutorAsks(mode)) {
        // The tutor shows the move into the gap as the drop road shows any other: a hint
        // makes nothing, the demo goes on with the move it described.
        TableRect from;
        FindCardPosition(card, from.left, from.top, from.right, from.bottom);
        if (fromTable != 0) SetDragRects(from.left, from.top, from.right, from.bottom);
        const bool shown =
            ShowDragHint(card, PileAddress::Tableau(p),
                         TableRect{toX, toY, toX + CardWidth, toY + CardHeight}, from);
        if (!MakesMove(mode) || !shown) return shown;
    }
    PushUndoState(UndoSide, false);
    // The gap's marker goes before the card lands: its rounded corners show the table.
    const int toTop = MainGame.TableY(toY);
    painter.CopyBackgroundToBackBuffer(toX, toTop, toX + CardWidth, toTop + CardHeight);

    const std::string id = IntToStrZero(card, 3);
    int q = -1;
    int k = 0;
    for (int i = 0; i < TableauPilesInPlay() && q < 0; ++i) {
        const std::string& line = TableauPile(i);
        for (std::size_t at = 0; at + CellWidth <= line.size(); at += CellWidth)
            if (line.compare(at, CellWidth, id) == 0) {
                q = i;
                k = static_cast<int>(at / CellWidth) + 1;
                break;
            }
    }
    if (fromTable != 0) {
        DrawPileWithoutCard(card, true);
        PlaySoundIfEnabled("card_up", SwitchOn(CfgSoundCardUp));
        if (q >= 0)
            painter.AnimateCardFlight(card, painter.FannedCardX(k - 1, q), GetTableauY(q), toX, toY,
                                      1, 0, 0, 1);
    }
    if (MainGame.ClickToMoveMode == 1 && MainGame.SelectedCard != 0) {
        MainGame.SelectedCard = 0;
        MainGame.ClickCount = 0;
        DrawPileWithoutCard(card, true);
    }
    std::string& target = TableauPile(p);
    target.replace(static_cast<std::size_t>(c - 1) * CellWidth, CellWidth, id);
    if (q >= 0)
        TableauPile(q).replace(static_cast<std::size_t>(k - 1) * CellWidth, CellWidth, "000");
    RecordWinTest();
    if (fromTable == 0)
        painter.AnimateCardFlight(card, DragRect.left, DragRect.top, toX, toY, 1, 0, 0, 1);
    PlaySoundIfEnabled("card_down", SwitchOn(CfgSoundCardDown));
    UpdateScore();
    return true;
}

// ---- the memory games ----

bool TurnUpMemoryCard(CardId card, int x, int y, int pile, MoveMode mode) {
    if (!IsCardFaceDown(card)) return true;
    const auto faceUpCards = [] {
        std::vector<std::pair<int, int>> cells;
        for (int p = 0; p < TableauPilesInPlay(); ++p)
            for (int c = 0; c < PileCellCount(TableauPile(p)); ++c)
                if (FaceUpCell(PileCellCard(TableauPile(p), c))) cells.emplace_back(p, c);
        return cells;
    };
    const std::size_t steps = UndoLists[0].size();
    if (faceUpCards().size() < 2) TurnCardFaceUp(card, x, y, pile, mode);
    const auto up = faceUpCards();
    if (up.size() != 2) return true;
    const CardId a = PileCellCard(TableauPile(up.front().first), up.front().second);
    const CardId b = PileCellCard(TableauPile(up.back().first), up.back().second);
    bool match = CardRank(a) == CardRank(b);
    if (CurrentSpecialGame().matchesTwins)
        match = match && (a + TwinOffset == b || b + TwinOffset == a);
    if (!match) {
        const int misses = MainGame.TurnDownCount;
        TurnTableauCardsDown();
        MarkMemoryMiss(steps, misses);
        return true;
    }
    // The pair the player found is a discard of their own: the game counts as played.
    if (MainGame.PlayerHasMoved < 1 && mode != MoveMode::Demo) MainGame.PlayerHasMoved = 1;
    PainterService& painter = Painter();
    for (const auto& [p, c] : up) {
        const CardId id = PileCellCard(TableauPile(p), c);
        const std::string name = PileName(TableauPrefix, p + 1);
        DrawPileWithoutCard(id, true);
        painter.AnimateCardFlight(id, painter.FannedCardX(c, p), CardTopInPile(name, p, 0, false),
                                  MainGame.GetStockPileX(2), MainGame.GetStockPileY(2), 1, 0, 0, 1);
        const std::string before = TableauPile(p);
        MoveCard(id, PileAddress::Discard(), mode);
        // The taken card leaves its empty cell behind.
        std::string line = before;
        line.replace(static_cast<std::size_t>(c) * CellWidth, CellWidth, "000");
        TableauPile(p) = line;
        DropNewestUndoSteps(1);
    }
    return true;
}

bool AllTableauCardsFaceUp() {
    for (int p = 0; p < TableauPilesInPlay(); ++p)
        for (int c = 0; c < PileCellCount(TableauPile(p)); ++c) {
            const CardId id = PileCellCard(TableauPile(p), c);
            if (id > 0 && IsCardFaceDown(id)) return false;
        }
    return true;
}

// ---- the redeal of the tableau by the stock (code 56) ----

bool TryCardToFoundations(CardId card, int source, int x, int y, MoveMode mode) {
    if (card <= 0) return false;
    for (int i = 0; i < FoundationPilesInPlay(); ++i) {
        const CardId t = PileTopCard(FoundationPile(i));
        if (!CanPlaceCard(t > 0 ? t : -1, card, Rule(RuleFoundationBase + i),
                          Rule(RuleFoundationBase), Rule(RuleFoundationDirection + i),
                          Rule(RuleFoundationSuitRule + i), true, Rule(RuleTableauWrapRule + i) > 0,
                          i, false))
            continue;
        PainterService& painter = Painter();
        if (source >= 0) {
            BusyWait(ChainPauseMs);
            const std::string& line = TableauPile(source);
            const CardId below =
                PileCellCount(line) >= 2 ? PileCellCard(line, PileCellCount(line) - 2) : 0;
            if (below > 0) {
                painter.DrawCardFace(below, x, y, false, PaintCanvas::Window, source,
                                     PileKindTableau);
                painter.DrawCardFace(below, x, y, false, PaintCanvas::BackBuffer, source,
                                     PileKindTableau);
            }
        }
        painter.AnimateCardFlight(card, x, y, MainGame.GetFoundationX(i),
                                  MainGame.GetFoundationY(i), 1, 0, 0, 1);
        MoveCard(card, PileAddress::Foundation(i), mode);
        return true;
    }
    return false;
}

void SpecialRedealTableau(MoveMode mode) {
    if (TutorAsks(mode)) ShowStockHint(0);
    if (!MakesMove(mode)) return;
    if (StockPile().empty()) return;
    // The chain is shown at a third of the flight speed, so that the player can follow it.
    const std::string savedSpeed = GetCfg(CfgCardFlightDelay);
    if (mode == MoveMode::Make) {
        int delay = 0;
        for (char ch : savedSpeed)
            if (ch >= '0' && ch <= '9') delay = delay * 10 + (ch - '0');
        SetCfg(CfgCardFlightDelay, IntToStrZero(std::min(delay * 3, 99), 2));
    }
    PainterService& painter = Painter();
    CardId card = PileTopCard(StockPile());
    int s = -1;
    int x = MainGame.GetStockPileX(0);
    int y = MainGame.GetStockPileY(0);
    CardId under = -1;
    bool first = true;
    for (;;) {
        bool ends = TryCardToFoundations(card, s, x, y, mode);
        if (!ends) {
            const int r = CardRank(card);
            int tx = 0;
            int ty = 0;
            PileAddress target;
            if (r <= 12) {
                tx = TableauX[static_cast<std::size_t>(r - 1)];
                ty = TableauY[static_cast<std::size_t>(r - 1)];
                target = PileAddress::Tableau(r - 1);
            } else {
                tx = CardLeftInPile("Appogg1", 0, 0, false);
                ty = CardTopInPile("Appogg1", 0, 0, false);
                target = PileAddress::Reserve(0);
            }
            if (!first) {
                BusyWait(ChainPauseMs);
                if (under > 0) {
                    painter.DrawCardFace(under, x, y, false, PaintCanvas::Window, s,
                                         PileKindTableau);
                    painter.DrawCardFace(under, x, y, false, PaintCanvas::BackBuffer, s,
                                         PileKindTableau);
                }
            }
            painter.AnimateCardFlight(card, x, y, tx, ty, 1, 0, 0, 1);
            MoveCard(card, target, mode);
            if (!first) DropNewestUndoSteps(1);
            if (r == 13) {
                TryCardToFoundations(under, s, x, y, mode);
                ends = true;
            } else {
                std::string& pile = TableauPile(r - 1);
                // The card just added goes to the bottom of its pile.
                pile =
                    pile.substr(pile.size() - CellWidth) + pile.substr(0, pile.size() - CellWidth);
                card = PileTopCard(pile);
                if (!first) {
                    painter.DrawCardFace(card, tx, ty, false, PaintCanvas::Window, r - 1,
                                         PileKindTableau);
                    painter.DrawCardFace(card, tx, ty, false, PaintCanvas::BackBuffer, r - 1,
                                         PileKindTableau);
                }
                if (TryCardToFoundations(under, s, x, y, mode)) {
                    ends = true;
                } else if (PileCellCount(pile) > 1) {
                    s = r - 1;
                    x = tx;
                    y = ty;
                    under = PileCellCard(pile, PileCellCount(pile) - 2);
                    if (CardRank(card) == r) {
                        BusyWait(ChainPauseMs);
                        FlashCard(card, r - 1, tx, ty);
                        ends = true;
                    }
                } else {
                    ends = true;
                }
            }
        }
        // The stock is drawn again after every pass.
        const std::string& stock = StockPile();
        painter.ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 0, static_cast<int>(stock.size()));
        const int sx = MainGame.GetStockPileX(0);
        const int sy = MainGame.GetStockPileY(0);
        if (stock.empty())
            painter.DrawEmptyPileMarker(StockMarker, sx, sy, PaintCanvas::BackBuffer, -1);
        else
            painter.DrawCardBack(sx, sy, CardHeight, PileCellCount(stock) > 1 ? 1 : 0,
                                 PaintCanvas::BackBuffer);
        InvalidateTableRect(sx - InvalidateMargin, sy - InvalidateMargin,
                            sx + CardWidth + InvalidateMargin, sy + CardHeight + InvalidateMargin);
        first = false;
        if (ends) break;
    }
    SetCfg(CfgCardFlightDelay, savedSpeed);
}

// ---- the reversible columns (code 79) ----

void ToggleBuildDirection(int k) {
    if (k < 0 || k >= TableauLineCount || TableauPile(k).empty()) return;
    std::string& line = TableauPile(k);
    std::string reversed;
    for (int c = PileCellCount(line) - 1; c >= 0; --c)
        reversed += line.substr(static_cast<std::size_t>(c) * CellWidth, CellWidth);
    line = reversed;
    Painter().RedrawPileByName(PileName(TableauPrefix, k + 1), 0, 0, PaintCanvas::BackBuffer, 0);
    Painter().RedrawPileByName(PileName(TableauPrefix, k + 1), 0, 0, PaintCanvas::Window, 0);
    PushUndoState(UndoSide, false);
    ToggleDirectionDigit(k - 2);
    Painter().DrawBuildDirection();
}

void ToggleDirectionDigit(int d) {
    if (d < 0 || d > 7) return;
    std::int16_t& word = d < 4 ? MainGame.SpecialState1 : MainGame.SpecialState2;
    std::string digits = FourDigits(word);
    const std::size_t at = static_cast<std::size_t>(d < 4 ? d : d - 4);
    digits[at] = BuildDirectionOf(d) == 2 ? '1' : '2';
    word = static_cast<std::int16_t>(std::stoi(digits));
}

} // namespace kel
