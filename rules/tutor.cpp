#include "rules/tutor.h"

#include <algorithm>
#include <string_view>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_lists.h"
#include "core/piles_in_play.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/util1.h"
#include "rules/auto_moves.h"
#include "rules/build_rules.h"
#include "rules/drop_card.h"
#include "rules/face_up.h"
#include "rules/game_flow.h"
#include "rules/move_card.h"
#include "rules/named_actions.h"
#include "rules/rule_check_args.h"
#include "rules/special_table_actions.h"
#include "rules/table_input.h"
#include "rules/tableau_fill.h"

namespace kel {

namespace {

// The pile kind number of a drop target, as the move history records it.
int KindNumber(const PileAddress& pile) {
    switch (pile.kind) {
    case AddressKind::Waste:
        return PileKindWaste;
    case AddressKind::Discard:
        return PileKindDiscard;
    case AddressKind::Tableau:
        return PileKindTableau;
    case AddressKind::Foundation:
    case AddressKind::AutoplayFoundation:
        return PileKindFoundation;
    case AddressKind::Reserve:
        return PileKindReserve;
    default:
        return PileKindNone;
    }
}

// The demo pauses this long after describing a move, so that the player can read it.
constexpr int DemoDescriptionPauseMs = 500;
// The layout kinds whose cards below the top show only a strip of their face.
constexpr int FannedTableauKind = 1;
constexpr int FannedTableauKindAlt = 13;
constexpr int FannedReserveKind = 1;
// The layout kind whose piles show only their top card.
constexpr int SquaredPileKind = 3;
// A search with nothing found is tried this many more times while the history is empty.
constexpr int SearchRepeats = 2;
// The arrow's shadow lies this far right of and below it.
constexpr int ArrowShadowOffset = 4;

// Set by the three Show routines: the search found its move. The simulated presses on
// the table tell the search so.
bool moveShown = false;
TutorMove lastMove;

bool DemoRuns() {
    return MainGame.TutorState == TutorDemoRunning;
}

// A number in a record field: zero-padded to the width, a negative one as "-1".
std::string Field(int value, int width) {
    if (value < 0) {
        std::string digits = std::to_string(-value);
        if (static_cast<int>(digits.size()) < width - 1)
            digits.insert(0, static_cast<std::size_t>(width - 1) - digits.size(), '0');
        return "-" + digits;
    }
    return IntToStrZero(value, width);
}

std::string Record(CardId card, int sourceKind, int sourceIndex, int targetKind, int targetIndex) {
    if (targetKind == PileKindReserve) targetIndex = 0;
    return Field(card, 3) + Field(sourceKind, 2) + Field(sourceIndex, 3) + Field(targetKind, 2) +
           Field(targetIndex, 3);
}

void AppendRecord(const std::string& record) {
    TutorHistory += record;
    const std::size_t most = static_cast<std::size_t>(TutorRecordLength * TutorHistoryRecords);
    while (TutorHistory.size() > most)
        TutorHistory.erase(0, TutorRecordLength);
}

// The move a search found is its first one shown: what the demo's move then sets off
// (a card turned up on the pile it left, a fill) is the game's doing.
void Remember(const TutorMove& move) {
    if (lastMove.kind == TutorMove::Kind::None) lastMove = move;
}

// The demo window's description of the move, then a pause to read it.
void DescribeDemoMove(const std::string& text) {
    Shell().ShowDemoMoveText(text);
    DelayProcessMessages(DemoDescriptionPauseMs);
}

// The yellow arrow with its dotted grey shadow, on the window.
void DrawHintArrow(int x1, int y1, int y2, int x2) {
    PainterService& painter = Painter();
    painter.DrawTutorArrow(false, x1 + ArrowShadowOffset, y1 + ArrowShadowOffset,
                           x2 + ArrowShadowOffset, y2 + ArrowShadowOffset);
    painter.DrawTutorArrow(true, x1, y1, x2, y2);
}

// Whether card may lie on below by the build rules of tableau pile i, as the tutor asks.
bool BuiltOnByPileRules(CardId card, CardId below, int i) {
    if (below <= 0 || IsCardFaceDown(below)) return false;
    return CanPlaceCard(below, card, Rule(RuleTableauEmptyRule + i), Rule(RuleTableauEmptyRule + i),
                        Rule(RuleTableauDirection + i), Rule(RuleTableauSuitRule + i), true,
                        Rule(RuleTableauWrapRule + i) > 0, i, false);
}

// The one tableau pile a card from the stock or waste is shown going to under the suit
// rules 17 to 19: the first pile whose top is one rank above it, else the first whose top
// is higher, else the pile with the fewest cards.
int SuitRuleTarget(CardId card) {
    const int n = TableauPilesInPlay();
    const int rank = CardRank(card);
    for (int i = 0; i < n; ++i) {
        const CardId top = PileTopCard(TableauLine(i));
        if (top > 0 && CardRank(top) == rank + 1) return i;
    }
    for (int i = 0; i < n; ++i) {
        const CardId top = PileTopCard(TableauLine(i));
        if (top > 0 && CardRank(top) > rank) return i;
    }
    int fewest = 0;
    for (int i = 1; i < n; ++i)
        if (PileCellCount(TableauLine(i)) < PileCellCount(TableauLine(fewest))) fewest = i;
    return fewest;
}

// Whether the whole of tableau pile from, headed by card, once moved to the empty pile to,
// could be moved back to its own pile left empty: then the two places are alike and the
// move only swaps them. Where the piles take cards from different places (a row that
// takes only from the row below it), the move is a move of its own.
bool WholePileCouldGoBack(int from, int to, CardId card) {
    if (from < 0 || from >= TableauLineCount || to < 0 || to >= TableauLineCount || from == to)
        return true;
    const PileListSet saved = PileLists;
    const int savedHeight = DragHeight;
    PileLists.TableauPiles[static_cast<std::size_t>(to)] =
        PileLists.TableauPiles[static_cast<std::size_t>(from)];
    PileLists.TableauPiles[static_cast<std::size_t>(from)].clear();
    // The piles are told apart by what each takes as its first card: the run's own order
    // is the same in both.
    DragHeight = CardHeight;
    const bool back = CanDropOnPile(card, PileAddress::Tableau(from));
    DragHeight = savedHeight;
    PileLists = saved;
    return back;
}

// ---- the search steps ----

// The place of card index (0-based from the bottom) of a pile, as a card rectangle.
TableRect CardPlaceInPile(const PileAddress& pile, int index, int count) {
    const int above = count - 1 - index;
    const int x = CardLeftInPile(pile, above, false);
    const int y = CardTopInPile(pile, above, false);
    return TableRect{x, y, x + CardWidth, y + CardHeight};
}

// The automatic move of a card, as the player's right press makes it: in the grid games
// whose right press sends a card into a gap, that press; otherwise the automatic move.
bool AutoMoveFrom(const PileAddress& pile, CardId card, const TableRect& r, bool toReserves,
                  MoveMode mode) {
    if (RightPressFillsGap()) {
        moveShown = false;
        SpecialAutoAction(pile.Name(), card, mode);
        return moveShown;
    }
    return AutoMoveCard({.rightClick = true,
                         .toReserves = toReserves,
                         .pile = pile,
                         .card = card,
                         .rect = r,
                         .rows = MeasureFannedRows(),
                         .mode = mode});
}

bool WasteMove(MoveMode mode) {
    const std::string_view waste = WasteLine();
    if (waste.empty() || Rule(RuleWasteNotToFoundation) != 0) return false;
    const CardId top = PileTopCard(waste);
    if (top <= 0 || IsCardFaceDown(top)) return false;
    TableRect r;
    FindCardPosition(top, r.left, r.top, r.right, r.bottom);
    return AutoMoveFrom(PileAddress::Waste(), top, r, true, mode);
}

// Each card of every pile of a kind, bottom up (only the top card of squared piles).
template <typename Try>
bool EachPileCard(const LineList& piles, int count, bool topOnly, Try tryCard) {
    for (int i = 0; i < count; ++i) {
        const std::string line(LineAt(piles, i));
        const int n = PileCellCount(line);
        for (int c = topOnly ? n - 1 : 0; c < n; ++c) {
            const CardId card = PileCellCard(line, c);
            if (card > 0 && tryCard(i, c, n, card)) return true;
        }
    }
    return false;
}

bool TutorTryReserveMoves(bool& found, MoveMode mode) {
    found = EachPileCard(
        PileLists.ReservePiles, ReservePilesInPlay(),
        Rule(RuleReserveLayoutKind) == SquaredPileKind, [mode](int i, int c, int n, CardId card) {
            const PileAddress pile = PileAddress::Reserve(i);
            return AutoMoveFrom(pile, card, CardPlaceInPile(pile, c, n), false, mode);
        });
    return found;
}

bool TableauMoves(bool toReserves, MoveMode mode) {
    return EachPileCard(PileLists.TableauPiles, TableauPilesInPlay(),
                        Rule(RuleTableauLayoutKind) == SquaredPileKind,
                        [toReserves, mode](int i, int c, int n, CardId card) {
                            const PileAddress pile = PileAddress::Tableau(i);
                            TableRect r = CardPlaceInPile(pile, c, n);
                            if (toReserves)
                                FindCardPosition(card, r.left, r.top, r.right, r.bottom);
                            return AutoMoveFrom(pile, card, r, toReserves, mode);
                        });
}

// A press of the left button at the point, as the tutor makes it; true when it showed
// (or made) a move. A card the press may have lifted is put back.
bool SimulatedPress(int x, int y, MoveMode mode) {
    MainGame.HintTicks = 0;
    moveShown = false;
    TableMouseDown(MouseLeft, false, x, y, mode);
    if (MainGame.DragCard != 0) {
        DrawCardOnItsPile(MainGame.DragCard);
        MainGame.DragCard = 0;
    }
    return moveShown;
}

bool DiscardClicks(MoveMode mode) {
    if (!PlaysToDiscard()) return false;
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        const int x = CardLeftInPile(PileAddress::Tableau(i), 0, false) + CardWidth / 2;
        const int y = CardTopInPile(PileAddress::Tableau(i), 0, false) + 2;
        if (SimulatedPress(x, y, mode)) return true;
    }
    return false;
}

// One pass of the search steps; true at the first that finds a move. Each step is the
// ordinary move machinery asked by the tutor: a hint's steps only show what they find,
// the demo's show it and make it.
bool SearchOnce(MoveMode mode) {
    moveShown = false;
    // The demo's steps make real moves. One that wins ends the game, and the Game won
    // dialog may have started another game by the time the step returns; Stop may have
    // ended the demo during a step's flight. Either way the search is over: a further step
    // would run in the new game, or as the player's own move (a right press's automatic
    // move), with nobody asking for it.
    const int tutor = MainGame.TutorState;
    const auto over = [tutor] {
        return GetStateFlag(GameInProgress) == 0 ||
               (tutor == TutorDemoRunning && MainGame.TutorState != TutorDemoRunning);
    };
    if (AutoPlayToFoundations(false, mode) || over()) return true;
    if (AutoFillEmptyTableaus(mode) || over()) return true;
    if (WasteMove(mode) || over()) return true;
    bool found = false;
    if (TutorTryReserveMoves(found, mode) || over()) return true;
    if (TableauMoves(false, mode) || over()) return true;
    if (TableauMoves(true, mode) || over()) return true;
    if (DiscardClicks(mode) || over()) return true;
    if (SimulatedPress(MainGame.GetStockPileX(0) + 1, MainGame.GetStockPileY(0), mode) || over())
        return true;
    if (CurrentSpecialGame().discardPileClick &&
        SimulatedPress(MainGame.GetStockPileX(2) + 1, MainGame.GetStockPileY(2), mode))
        return true;
    return false;
}

} // namespace

const TutorMove& LastTutorMove() {
    return lastMove;
}

void ForgetLastTutorMove() {
    lastMove = TutorMove{};
}

// ---- the history ----

std::string TutorMoveRecord(CardId card, int targetKind, int targetIndex) {
    int kind = PileKindNone;
    int index = 0;
    FindCardPileKind(card, kind, index);
    return Record(card, kind, index, targetKind, targetIndex);
}

void RecordTutorMove(CardId card, int targetKind, int targetIndex) {
    AppendRecord(TutorMoveRecord(card, targetKind, targetIndex));
}

bool TutorHistoryHasRecord(const std::string& record) {
    for (std::size_t at = 0; at + TutorRecordLength <= TutorHistory.size(); at += TutorRecordLength)
        if (TutorHistory.compare(at, TutorRecordLength, record) == 0) return true;
    return false;
}

bool TutorMoveAlreadyShown(CardId card, int targetKind, int targetIndex) {
    if (targetKind == PileKindDiscard) return false;
    int kind = PileKindNone;
    int index = 0;
    FindCardPileKind(card, kind, index);
    if (TutorHistoryHasRecord(Record(card, kind, index, targetKind, targetIndex))) return true;
    // The reverse: the target as the source, the card's pile as the target.
    return TutorHistoryHasRecord(Record(card, targetKind, targetIndex, kind, index));
}

void UpdateTutorMoveHistory(bool clear) {
    if (clear) {
        TutorHistory.clear();
    } else if (!DemoRuns() && TutorHistory.size() > static_cast<std::size_t>(TutorRecordLength)) {
        TutorHistory.erase(0, TutorHistory.size() - TutorRecordLength);
    }
}

bool TutorMoveAllowed(CardId card, const PileAddress& pile) {
    int targetKind = KindNumber(pile);
    int targetIndex = pile.index;
    if (TutorHistory.size() < static_cast<std::size_t>(TutorRecordLength)) return true;
    const std::string last = TutorHistory.substr(TutorHistory.size() - TutorRecordLength);
    if (last.substr(0, 3) != Field(card, 3)) return true;
    if (targetKind == PileKindReserve) targetIndex = 0;
    return last.substr(8, 2) == Field(targetKind, 2) && last.substr(10, 3) == Field(targetIndex, 3);
}

// ---- whether a move is worth showing ----

bool AllTableauTopsBuilt() {
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        const std::string_view line = TableauLine(i);
        const int n = PileCellCount(line);
        if (n < 2) continue;
        const CardId top = PileCellCard(line, n - 1);
        if (top <= 0 || IsCardFaceDown(top)) continue;
        if (!BuiltOnByPileRules(top, PileCellCard(line, n - 2), i)) return false;
    }
    return true;
}

bool IsTutorMoveUseful(CardId card, int targetKind, int targetIndex) {
    const int code = FindCardPile(card);
    const bool inTableau = code >= 1 && code <= TableauLineCount;
    const std::string_view source = inTableau ? TableauLine(code - 1) : "";
    const int count = PileCellCount(source);
    const int at = inTableau ? FindCardCell(source, card) : -1;

    if (targetKind == PileKindTableau && inTableau && count >= 1) {
        const CardId below = at > 0 ? PileCellCard(source, at - 1) : card;
        if (count >= 2 && below != card && BuiltOnByPileRules(card, below, code - 1)) {
            if (!AllTableauTopsBuilt()) return false;
        } else if (at == 0 && TableauLine(targetIndex).empty() &&
                   WholePileCouldGoBack(code - 1, targetIndex, card)) {
            // A whole pile, even of one card, gains nothing on an empty pile that is no
            // different from its own.
            return false;
        }
    }
    if (targetKind == PileKindTableau && (code == PileCodeStock || code == PileCodeWaste)) {
        const int suitRule = Rule(RuleTableauSuitRule + targetIndex);
        if ((suitRule == build_rule::NotFromTableau ||
             suitRule == build_rule::TableauCardsOntoEmpty ||
             suitRule == build_rule::NotFromTableauOrReserve) &&
            SuitRuleTarget(card) != targetIndex)
            return false;
    }
    if (targetKind == PileKindReserve && inTableau && count >= 2 && at == count - 1 &&
        BuiltOnByPileRules(card, PileCellCard(source, at - 1), code - 1) && !AllTableauTopsBuilt())
        return false;
    return !TutorMoveAlreadyShown(card, targetKind, targetIndex);
}

// ---- showing ----

bool ShowDragHint(CardId card, const PileAddress& pile, const TableRect& target,
                  const TableRect& source) {
    const int targetKind = KindNumber(pile);
    const int targetIndex = pile.index;
    if (!IsTutorMoveUseful(card, targetKind, targetIndex)) return false;
    RecordTutorMove(card, targetKind, targetIndex);
    moveShown = true;
    Remember(TutorMove{TutorMove::Kind::Card, card, targetKind, targetIndex, source, target});

    TableRect from = source;
    if (!IsCardOnTableauTop(card)) {
        const int code = FindCardPile(card);
        PileAddress pile;
        int index = -1;
        std::string_view line;
        if (code >= 1 && code <= TableauLineCount) {
            const int kind = Rule(RuleTableauLayoutKind);
            if (kind == FannedTableauKind || kind == FannedTableauKindAlt) {
                index = code - 1;
                pile = PileAddress::Tableau(index);
                line = TableauLine(index);
            }
        } else if (code <= -21 && code >= -20 - ReserveLineCount &&
                   Rule(RuleReserveLayoutKind) == FannedReserveKind) {
            index = -21 - code;
            pile = PileAddress::Reserve(index);
            line = ReserveLine(index);
        }
        if (index >= 0) {
            const int above = PileCellCount(line) - 1 - FindCardCell(line, card);
            from.left = CardLeftInPile(pile, above, false);
            from.top = CardTopInPile(pile, above, false);
            from.right = from.left + CardWidth;
            from.bottom = from.top + MainGame.FaceUpStepY;
        }
    }

    if (!DemoRuns()) {
        DrawHintArrow((from.left + from.right) / 2, (from.top + from.bottom) / 2,
                      (target.top + target.bottom) / 2, (target.left + target.right) / 2);
    } else {
        DescribeDemoMove(DragRect.Height() != CardHeight ? DemoMoveGroupText : DemoMoveCardText);
    }
    return true;
}

void ShowStockHint(int line) {
    if (line < 0 || line >= StockAreaLineCount) line = 0;
    moveShown = true;
    const int x = MainGame.GetStockPileX(line);
    const int y = MainGame.GetStockPileY(line);
    Remember(TutorMove{TutorMove::Kind::Stock, 0, PileKindStock, line, TableRect{},
                       TableRect{x, y, x + CardWidth, y + CardHeight}});
    if (DemoRuns()) {
        DescribeDemoMove(LineAt(PileLists.StockAreaPiles, line).empty() ? DemoRedealText
                                                                        : DemoTurnUpText);
        return;
    }
    const int middle = y + CardHeight / 2;
    DrawHintArrow(x - 2 * CardWidth, middle, middle, x + CardWidth / 2);
    AppendRecord(Record(0, PileKindNone, 0, 0, line));
}

void ShowTurnUpHint(int card, int x, int y) {
    moveShown = true;
    Remember(TutorMove{TutorMove::Kind::TurnUp, card, 0, 0, TableRect{},
                       TableRect{x, y, x + CardWidth, y + CardHeight}});
    if (DemoRuns()) return;
    const int middle = x + CardWidth / 2;
    DrawHintArrow(middle, y + 2 * CardHeight, y + CardHeight / 2, middle);
}

// ---- the search ----

bool TutorFindMove(bool demo) {
    if (GetStateFlag(GameInProgress) == 0 || MainGame.DragCard != 0) return false;
    if (MainGame.TutorState != TutorIdle) StopTutorDemo(false);
    if (!demo) MainGame.TutorState = TutorHinting;
    MainGame.HintTicks = 0;
    lastMove = TutorMove{};

    const MoveMode mode = demo ? MoveMode::Demo : MoveMode::Show;
    // The demonstration's cards fly at its own slower pace.
    if (demo) Painter().SetDemoFlightPace(true);
    bool found = false;
    for (int pass = 0;; ++pass) {
        found = SearchOnce(mode);
        if (found || !TutorHistory.empty() || pass >= SearchRepeats || demo) break;
    }
    if (demo) Painter().SetDemoFlightPace(false);
    if (!found) {
        if (demo)
            Shell().ShowDemoMoveText(DemoEndText);
        else
            ShowInfo(NoOtherMovesText);
        TutorHistory.clear();
        return false;
    }
    MainGame.TutorMoveDone = 1;
    return true;
}

void StopTutorDemo(bool force) {
    const int state = MainGame.TutorState;
    if (!force && state != TutorHinting && state != 2) return;
    ShellService& shell = Shell();
    if (shell.DemoWindowVisible()) shell.HideDemoWindow();
    shell.SetClockTimerActive(false);
    MainGame.TutorState = TutorIdle;
    MainGame.DragCard = 0;
    Painter().FlipTableToScreen();
    shell.SetClockTimerActive(true);
}

void InstallTutorHooks() {
    UndoRedoHandlers undo;
    undo.UpdateTutorMoveHistory = &UpdateTutorMoveHistory;
    SetUndoRedoHandlers(undo);
}

} // namespace kel
