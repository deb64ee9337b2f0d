#include "rules/named_actions.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/play_helpers.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/sounds.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/undo_redo.h"
#include "core/win_detection.h"
#include "rules/completed_runs.h"
#include "rules/redeal.h"
#include "rules/special_moves.h"
#include "rules/tutor.h"

namespace kel {

namespace {

// Values of those parameters with a meaning of their own.
constexpr int DealCodeFaceDownReserve = 5;
constexpr int DealCodeFaceDownTableau = 6;
constexpr int DealCodeOnlyOnCards = 7;
constexpr int DealCodeTableauFirst = 12;
constexpr int FannedRowLayout = 8;

// How far around a pile's card rectangle a change is invalidated.
constexpr int InvalidateMargin = 15;

bool PassesRemain() {
    const int allowed = Rule(RuleDealsAllowed);
    return allowed == -1 || MainGame.DealPass < allowed;
}

bool CardsAnimate() {
    return GetCfg(CfgCardsAnimate) != "N";
}
bool RedealAnimate() {
    return GetCfg(CfgRedealAnimation) != "N";
}
// The tutor's hint points at the stock, whatever card marks the caller.
void ShowStockHint() {
    kel::ShowStockHint(0);
}

void InvalidateAround(int x, int y) {
    InvalidateTableRect(x - InvalidateMargin, y - InvalidateMargin,
                        x + CardWidth + InvalidateMargin, y + CardHeight + InvalidateMargin);
}

void RestoreUnder(int x, int y) {
    Painter().RestoreBackgroundRect(x, y, x + CardWidth, y + CardHeight);
}

int StockX() {
    return MainGame.GetStockPileX(0);
}
int StockY() {
    return MainGame.GetStockPileY(0);
}

void RestoreStockHome() {
    RestoreUnder(MainGame.StockHomeX[0], MainGame.StockHomeY[0]);
}

// The press on an empty stock: the stock is drawn pressed, and the release acts.
void PressEmptyStock() {
    Shell().DrawEmptyStockPressed();
    MainGame.StockDealPending = 1;
}

// In the demonstration the release that follows the press is played out before the
// redeal or turnover, and the cards then move at their normal speed.
void PlayDemoRelease(MoveMode mode) {
    if (mode != MoveMode::Demo) return;
    Shell().UpdateAllWindows();
    Shell().DrawEmptyStockReleased();
    MainGame.StockDealPending = 0;
    Shell().UpdateAllWindows();
    BusyWait(100);
    MainGame.MultiCardDeal = 1;
}

// One card from the stock to stock-area line target (1 the waste, 2 "Mazzo_Waste").
int DealOneStockCard(int target) {
    std::string& stock = StockPile();
    const CardId card = PileTopCard(stock);
    AppendCardToPileLine(PileLists.StockAreaPiles, target, card, "1");
    stock.erase(stock.size() - CellWidth);

    Painter().ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 0, static_cast<int>(stock.size()));
    Painter().ShiftPileForDepth(PaintCanvas::BackBuffer, 0, target,
                                static_cast<int>(StockAreaPile(target).size()));
    const int sx = StockX();
    const int sy = StockY();
    InvalidateAround(sx, sy);
    // The stock's top lies on its depth edge, as a repaint draws it.
    for (PaintCanvas canvas : {PaintCanvas::BackBuffer, PaintCanvas::Window}) {
        if (stock.empty())
            Painter().DrawEmptyPileMarker(PileKindStock, sx, sy, canvas, -1);
        else if (Rule(RuleStockFaceDown) == 1)
            Painter().DrawCardBack(sx, sy, CardHeight, 1, canvas);
        else
            Painter().DrawCardFace(PileTopCard(stock), sx, sy, true, canvas, 0, PileKindStock);
    }
    const int tx = MainGame.GetStockPileX(target);
    const int ty = MainGame.GetStockPileY(target);
    InvalidateAround(tx, ty);

    // A waste whose cards are out of play lies face down whenever the table is painted:
    // the card laid there shows its back on the way too, or the click would show a face
    // that the next repaint hides.
    const bool landsFaceDown = target == 1 && Rule(RuleWasteNotToFoundation) != 0;
    if (CardsAnimate()) {
        const int shadow = ShadowWidth;
        if (landsFaceDown)
            Painter().DrawCardBack(sx - shadow, sy - shadow, CardHeight, 1, PaintCanvas::Window);
        else
            Painter().DrawCardFace(card, sx - shadow, sy - shadow, false, PaintCanvas::Window, 0,
                                   PileKindStock);
        BusyWait(10);
        Painter().AnimateCardFlight(landsFaceDown ? -1 : card, sx - shadow, sy - shadow, tx, ty, 1,
                                    0, 0, 1);
    } else {
        const int kind = target == 1 ? PileKindWaste : PileKindDiscard;
        for (PaintCanvas canvas : {PaintCanvas::Window, PaintCanvas::BackBuffer}) {
            if (landsFaceDown)
                Painter().DrawCardBack(tx, ty, CardHeight, 1, canvas);
            else
                Painter().DrawCardFace(card, tx, ty, false, canvas, target, kind);
        }
    }

    if (Shell().CardCounterVisible()) {
        const int kind = target == 1 ? PileKindWaste : PileKindDiscard;
        if (kind == PileKindDiscard) Shell().UpdateCardCounter(card, PileKindStock, 0, 2);
        Shell().UpdateCardCounter(card, kind, 1, 1);
    }
    PlaySoundIfEnabled("Stock", SwitchOn(CfgSoundStock));

    if (PileCellCount(stock) == 1) RestoreStockHome();
    if (PileCellCount(StockAreaPile(target)) == 1) RestoreUnder(tx, ty);
    RecordWinTest();
    return card;
}

enum class DealFamily { Tableau, Reserve };

struct DealRange {
    DealFamily family = DealFamily::Tableau;
    int first = 1;
    int last = 0; // an empty range when below first
};

DealRange RangeOf(const PileAddress& destination) {
    DealRange range;
    const int tableauCount = TableauPilesInPlay();
    const int reserveCount = ReservePilesInPlay();
    const auto single = [&range](int index, int count) {
        if (index >= 0 && index < count) range.first = range.last = index + 1;
    };
    switch (destination.kind) {
    case AddressKind::AddTableaus:
    case AddressKind::AddTableausLast:
    case AddressKind::FillTableaus:
        range.last = tableauCount;
        break;
    case AddressKind::AddReserves:
        range.family = DealFamily::Reserve;
        range.last = reserveCount;
        break;
    case AddressKind::AddReserve:
        range.family = DealFamily::Reserve;
        single(destination.index, reserveCount);
        break;
    case AddressKind::AddTableau:
        single(destination.index, tableauCount);
        break;
    default:
        break;
    }
    // A pile number the game does not have: no pile.
    return range;
}

bool AnyTableauPileEmpty() {
    const int count = TableauPilesInPlay();
    for (int i = 0; i < count; ++i)
        if (TableauPile(i).empty()) return true;
    return false;
}

bool FirstReservesHoldCards() {
    for (int i = 0; i < 3; ++i)
        if (!ReservePile(i).empty()) return true;
    return false;
}

// The reserve deals limited by the pass (RuleReserveStockDeal = 5) or shrinking with each pass
// (redeal kind 18). False when the deal must be refused because the tableau has a gap.
bool LimitReserveRange(DealRange& range) {
    if (Rule(RuleReserveStockDeal) == DealCodeFaceDownReserve && !PassesRemain()) {
        range.last = 0;
        return true;
    }
    if (Rule(RuleRedealKind) != redeal_kind::ReservesToStock) return true;
    range.first = 1;
    switch (MainGame.DealPass) {
    case 1:
        range.last = 3;
        break;
    case 2:
        range.last = 2;
        break;
    case 3:
        range.last = 1;
        break;
    default:
        break;
    }
    return !(AnyTableauPileEmpty() && FirstReservesHoldCards());
}

// When the stock has run out in a game whose reserves are dealt face down, every reserve
// is turned face up, one per second.
void TurnReservesFaceUp() {
    const int count = ReservePilesInPlay();
    for (int r = 0; r < count; ++r) {
        const std::string& line = ReservePile(r);
        if (line.empty()) continue;
        for (int cell = 0; cell < PileCellCount(line); ++cell)
            SetCardTail(MasterCardList, PileCellCard(line, cell), "1");
        BusyWait(1000);
        const std::string name = PileName(ReservePrefix, r + 1);
        for (PaintCanvas canvas : {PaintCanvas::BackBuffer, PaintCanvas::Window})
            Painter().RedrawPileByName(name, MainGame.GetReserveX(r), MainGame.GetReserveY(r),
                                       canvas, 0);
    }
}

} // namespace

// ---- Dispatch ----

bool IsStockClickAction(const PileAddress& destination) {
    switch (destination.kind) {
    case AddressKind::StockToWaste:
    case AddressKind::StockToDiscard:
    case AddressKind::StockRedeal:
        return true;
    default:
        return false;
    }
}

bool IsStockDealAction(const PileAddress& destination) {
    switch (destination.kind) {
    case AddressKind::AddTableaus:
    case AddressKind::AddTableausLast:
    case AddressKind::AddTableau:
    case AddressKind::AddReserves:
    case AddressKind::AddReserve:
    case AddressKind::FillTableaus:
        return true;
    default:
        return false;
    }
}

// ---- Undo bookkeeping of compound actions ----

int UndoStepCount() {
    return static_cast<int>(UndoLists[0].size()) / StockAreaLineCount;
}

void AddMoveLogCode(int code) {
    std::string entry;
    MoveLogLastEntry(UndoSide, entry);
    const std::string text = IntToStrZero(code, 3);
    for (std::size_t i = 0; i + 3 <= entry.size(); i += 3)
        if (entry.compare(i, 3, text) == 0) return;
    MoveLogDropLastEntry(UndoSide);
    MoveLogAppend(UndoSide, entry + text);
}

void KeepOneUndoStepSince(int stepsBefore) {
    const int added = UndoStepCount() - stepsBefore;
    if (added <= 1) return;
    // The codes of every step of the action, each once, in the order they were written.
    std::string log;
    MoveLogGet(UndoSide, log);
    std::string codes;
    std::size_t end = log.size();
    LineList entries;
    for (int n = 0; n < added && end > 0; ++n) {
        const std::size_t comma = end >= 2 ? log.rfind(',', end - 2) : std::string::npos;
        const std::size_t start = comma == std::string::npos ? 0 : comma + 1;
        entries.push_back(log.substr(start, end - 1 - start));
        end = start;
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        for (std::size_t i = 0; i + 3 <= it->size(); i += 3) {
            const std::string code = it->substr(i, 3);
            bool seen = false;
            for (std::size_t j = 0; j + 3 <= codes.size(); j += 3)
                if (codes.compare(j, 3, code) == 0) seen = true;
            if (!seen) codes += code;
        }
    // The oldest step holds the table as it was before the action: it stays.
    DropNewestUndoSteps(added - 1, UndoStepDrop::Cancel);
    MoveLogDropLastEntry(UndoSide);
    MoveLogAppend(UndoSide, codes);
}

// ---- Turning the waste over ----

void TurnWasteOver() {
    // The turnover finds the stock empty; a redeal that turns the waste back while the
    // stock still holds cards (redeal kind 6) puts the waste's cards on them.
    std::string& stock = StockPile();
    std::string& waste = WastePile();
    const char* flag = Rule(RuleStockFaceDown) == 0 ? "1" : "0";
    const bool animate = RedealAnimate();
    if (animate)
        PlaySoundLooped("Redeal", SwitchOn(CfgSoundRedeal));
    else
        PlaySoundIfEnabled("Red_no_a", SwitchOn(CfgSoundRedealWithoutAnimation));

    while (!waste.empty()) {
        const CardId card = PileTopCard(waste);
        if (animate) {
            Painter().ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 0,
                                        static_cast<int>(stock.size()));
            Painter().ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 1,
                                        static_cast<int>(waste.size()));
            // The card lands where the growing stock now lies, up and left by its depth.
            const int sx = StockX();
            const int sy = StockY();
            const int wx = MainGame.GetStockPileX(1);
            const int wy = MainGame.GetStockPileY(1);
            InvalidateAround(sx, sy);
            InvalidateAround(wx, wy);
            Painter().DrawCardFace(card, wx, wy, false, PaintCanvas::BackBuffer, 1, PileKindWaste);
            Painter().AnimateCardFlight(Rule(RuleStockFaceDown) == 1 ? -1 : card, wx, wy, sx, sy, 1,
                                        0, 0, 1);
        }
        AppendCardCell(stock, card);
        if (PileCellCount(stock) == 1) RestoreStockHome();
        SetCardTail(MasterCardList, card, flag);
        waste.erase(waste.size() - CellWidth);
    }
    if (animate) {
        const int wx = MainGame.GetStockPileX(1);
        const int wy = MainGame.GetStockPileY(1);
        Painter().DrawEmptyPileMarker(PileKindWaste, wx, wy, PaintCanvas::Window, -1);
        Painter().DrawEmptyPileMarker(PileKindWaste, wx, wy, PaintCanvas::BackBuffer, -1);
        BusyWait(100);
        StopSound();
    }

    // The sum games may hold the waste's former top card in their selection; it is now
    // the stock's bottom card and can no longer be chosen.
    if (PairsFromPyramid() && !stock.empty()) {
        const CardId bottom = PileCellCard(stock, 0);
        std::string& selection = FoundationPile(0);
        for (int cell = 0; cell < 2 && cell < PileCellCount(selection); ++cell)
            if (PileCellCard(selection, cell) == bottom) {
                selection.erase(static_cast<std::size_t>(cell) * CellWidth, CellWidth);
                break;
            }
    }
    if (Shell().CardCounterVisible()) Shell().UpdateCardCounter(-1, 1, 1, 1);
}

// ---- Click on the stock ----

namespace {

// The cards a click deals from a stock that holds cards, once its undo step is stored.
void DealClickCards(NamedActionOutcome& outcome, bool toWaste) {
    const int target = toWaste ? 1 : 2;
    for (int n = 0; n < Rule(RuleCardsPerStockClick) && !StockPile().empty(); ++n)
        outcome.LastCard = DealOneStockCard(target);
    if (CurrentSpecialGame().raisesRankCall) {
        SetStateCounter(RankCallCounter, GetStateCounter(RankCallCounter) + 1);
        AddMoveLogCode(MoveCodeCounted);
    }
}

// Only a click that moved cards (and so stored its step) is a move of the player's: the
// press on an empty stock that waits for its release to redeal has moved nothing yet, and
// the release may still be refused.
void NoteFirstMove(const NamedActionOutcome& outcome, std::size_t stepLinesBefore, MoveMode mode) {
    if (outcome.Result && UndoLists[0].size() > stepLinesBefore && MainGame.PlayerHasMoved < 1 &&
        mode == MoveMode::Make)
        MainGame.PlayerHasMoved = 1;
}

} // namespace

NamedActionOutcome StockClickAction(int /*card*/, const PileAddress& destination, MoveMode mode) {
    NamedActionOutcome outcome;
    const std::size_t stepLinesBefore = UndoLists[0].size();
    const SpecialGame& special = CurrentSpecialGame();
    if (special.secondRowFirst && !RequireSecondRowFilled()) {
        outcome.Refused = true;
        return outcome;
    }
    const bool toWaste = destination == ActionStockToWaste;
    const int redealKind = Rule(RuleRedealKind);
    bool hintShown = false;
    bool stepStored = false;
    bool redealRoad = false;

    if (redealKind > 0 && PassesRemain() &&
        (StockPile().empty() || redealKind == redeal_kind::ShuffleWithWasteAcesOut)) {
        // A redeal happens at the release of the press; the press only shows the stock
        // pressed, and the cards the stock may still hold are not dealt by it.
        redealRoad = true;
        outcome.Result = true;
        if (TutorAsks(mode)) {
            ShowStockHint();
            hintShown = true;
        }
        if (MakesMove(mode)) {
            if (MainGame.StockDealPending == 1) {
                PlayDemoRelease(mode);
                PushUndoState(UndoSide, false);
                ++MainGame.DealPass;
                Redeal(mode);
            } else {
                PressEmptyStock();
            }
        }
    } else if (redealKind <= 0 && toWaste && StockPile().empty() &&
               PileCellCount(WastePile()) >= 2 && PassesRemain()) {
        outcome.Result = true;
        if (TutorAsks(mode)) {
            ShowStockHint();
            hintShown = true;
        }
        if (MakesMove(mode)) {
            if (MainGame.StockDealPending == 1) {
                PlayDemoRelease(mode);
                ++MainGame.DealPass;
                PushUndoState(UndoSide, false);
                stepStored = true;
                TurnWasteOver();
                // Undo takes the pass back by this mark, also when the same click deals
                // the turned stock empty again.
                AddMoveLogCode(MoveCodeRedeal);
            } else {
                PressEmptyStock();
            }
        }
    }

    MainGame.MultiCardDeal = 0;
    if (!redealRoad && !StockPile().empty()) {
        outcome.Result = true;
        if (special.secondRowFirst) RequireSecondRowFilled();
        if (TutorAsks(mode) && !hintShown) ShowStockHint();
        if (MakesMove(mode)) {
            if (!stepStored) PushUndoState(UndoSide, false);
            if (Rule(RuleTableauStockDeal) == DealCodeTableauFirst) {
                // The executor deals the row as a move of its own, then the cards.
                outcome.RowFirst = true;
                return outcome;
            }
            DealClickCards(outcome, toWaste);
        }
    }

    NoteFirstMove(outcome, stepLinesBefore, mode);
    return outcome;
}

void FinishStockClick(NamedActionOutcome& outcome, const PileAddress& destination, MoveMode mode) {
    DealClickCards(outcome, destination == ActionStockToWaste);
    // The click stored its step before the row was dealt.
    NoteFirstMove(outcome, 0, mode);
}

// ---- Deals onto tableau piles and reserves ----

NamedActionOutcome StockDealAction(int card, const PileAddress& destination, MoveMode mode) {
    NamedActionOutcome outcome;
    if (StockPile().empty()) return outcome;
    outcome.Result = true;
    if (TutorAsks(mode) && card == 1) ShowStockHint();
    if (!MakesMove(mode)) return outcome;

    DealRange range = RangeOf(destination);
    const bool reserves = range.family == DealFamily::Reserve;
    // A refused deal is decided before anything changes: no undo step, no cleared redo.
    if (reserves && !LimitReserveRange(range)) {
        ShowInfo(FillGapsBeforeDealingText);
        outcome.Result = false;
        outcome.Refused = true;
        return outcome;
    }

    MainGame.MultiCardDeal = 1;
    const bool fill = destination == ActionFillTableaus;
    if (!fill) PushUndoState(UndoSide, false);

    const bool last = destination == ActionAddTableausLast;
    const bool addTableaus = destination == ActionAddTableaus;
    LineList& lines = reserves ? PileLists.ReservePiles : PileLists.TableauPiles;
    const int targetKind = reserves ? PileKindReserve : PileKindTableau;
    for (int i = range.first; i <= range.last; ++i) {
        std::string& line = lines[static_cast<std::size_t>(i - 1)];
        int code = 0;
        if (last)
            code = 1;
        else if (fill)
            code = line.empty() ? 1 : 0;
        else
            code = Rule((reserves ? RuleReserveStockDeal : RuleTableauStockDeal) - 1 + i);
        if (code < 1 || code > 16) continue;
        std::string& stock = StockPile();
        if (stock.empty()) break;
        if (!reserves && code == DealCodeOnlyOnCards && line.empty()) continue;

        // The stock is drawn as the card leaves it, at the depth of the cards that stay, on
        // the back buffer that the window then shows: a depth left from before would stay
        // on the table until the next repaint.
        const int staying = static_cast<int>(stock.size() - CellWidth);
        Painter().ShiftPileForDepth(PaintCanvas::BackBuffer, 0, 0, staying);
        const int sx = StockX();
        const int sy = StockY();
        if (staying == 0) {
            Painter().DrawEmptyPileMarker(PileKindStock, sx, sy, PaintCanvas::Window, -1);
            Painter().DrawEmptyPileMarker(PileKindStock, sx, sy, PaintCanvas::BackBuffer, -1);
        } else {
            Painter().DrawCardBack(sx, sy, CardHeight, 1, PaintCanvas::BackBuffer);
        }
        InvalidateAround(sx, sy);
        const CardId dealt = PileTopCard(stock);
        const int sourceKind = RemoveCard(dealt);
        // The row of that layout holds an empty cell between each two of its cards.
        if (Rule(RuleTableauLayoutKind) == FannedRowLayout && !TableauPile(0).empty())
            AppendCardCell(TableauPile(0), 0);
        AppendCardToPileLine(lines, i - 1, dealt, "1");

        const bool faceDown = (reserves && code == DealCodeFaceDownReserve) ||
                              (addTableaus && code == DealCodeFaceDownTableau);
        if (faceDown)
            SetCardTail(MasterCardList, dealt, "0");
        else
            Painter().DrawCardFace(dealt, sx, sy, false, PaintCanvas::Window, 0, PileKindStock);

        // A card flies as it lands: a back only when it was placed face down.
        const PileAddress pile =
            reserves ? PileAddress::Reserve(i - 1) : PileAddress::Tableau(i - 1);
        const int lx = CardLeftInPile(pile, 0, false);
        const int ly = CardTopInPile(pile, 0, false);
        Painter().AnimateCardFlight(faceDown ? -1 : dealt, sx, sy, lx, ly, 1, 0, 0, 1);
        if (PileCellCount(line) == 1) RestoreUnder(lx, ly);

        if (Shell().CardCounterVisible()) {
            if (sourceKind != targetKind) {
                Shell().UpdateCardCounter(dealt, sourceKind, 0, 2);
                Shell().CardCounterMarkCard(sourceKind);
            }
            Shell().UpdateCardCounter(dealt, targetKind, 1, 1);
        }
        PlaySoundIfEnabled("Shuffle", SwitchOn(CfgSoundShuffle));
        RemoveCompletedRun(i - 1, mode);
        outcome.LandingY = std::max(outcome.LandingY, ly);
        outcome.LastCard = dealt;
    }

    if (FourOfARankGoOut()) {
        for (int i = range.first; i <= range.last; ++i)
            SpecialWasteRule(i - 1, mode);
    } else if (Rule(RuleReserveStockDeal) == DealCodeFaceDownReserve && StockPile().empty()) {
        TurnReservesFaceUp();
    }
    MainGame.MultiCardDeal = 0;
    RecordWinTest();
    outcome.Result = true;
    return outcome;
}

} // namespace kel
