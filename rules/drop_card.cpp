#include "rules/drop_card.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/card_lifting.h"
#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/globals.h"
#include "core/main_game.h"
#include "core/message_boxes.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/rule_codes.h"
#include "core/rule_params.h"
#include "core/shell_service.h"
#include "core/special_codes.h"
#include "core/special_overlays.h"
#include "core/undo_redo.h"
#include "rules/build_rules.h"
#include "rules/face_up.h"
#include "rules/move_card.h"
#include "rules/sequence_moves.h"
#include "rules/special_table_actions.h"
#include "rules/tutor.h"

namespace kel {

namespace {

constexpr int FannedFoundations = 7;
constexpr int FannedRowKind = 8;
constexpr int FannedCellsKind = 9;

bool SingleCard() {
    return DragHeight == CardHeight;
}

bool Placed(int x) {
    return x > HiddenPileCoordinate;
}

CardRect ToCardRect(int left, int top, int right, int bottom) {
    const auto clip = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    return CardRect{clip(left), clip(top), clip(right), clip(bottom)};
}
CardRect ToCardRect(const TableRect& r) {
    return ToCardRect(r.left, r.top, r.right, r.bottom);
}

TableRect CardPlace(int x, int y) {
    return TableRect{x, y, x + CardWidth, y + CardHeight};
}

// The place of the top card of the pile, as a card rectangle.
TableRect TopCardRect(const PileAddress& pile) {
    return CardPlace(CardLeftInPile(pile, 0, false), CardTopInPile(pile, 0, false));
}

// The order of the kinds among candidates of the same overlap: the higher first.
int KindRank(const PileAddress& pile) {
    switch (pile.kind) {
    case AddressKind::Reserve:
        return 6;
    case AddressKind::Foundation:
        return 5;
    case AddressKind::Tableau:
        return 4;
    case AddressKind::Waste:
        return 2;
    default:
        return 0;
    }
}

bool Overlaps(const TableRect& a, const TableRect& b) {
    return RectsOverlap(ToCardRect(a), ToCardRect(b));
}

// ---- the candidate list ----

struct SearchEntry {
    std::int64_t area;
    PileAddress pile;
    bool operator==(const SearchEntry&) const = default;
};

void AddIfOverlapping(std::vector<SearchEntry>& entries, const TableRect& dropped,
                      const TableRect& place, const PileAddress& pile) {
    const CardRect a = ToCardRect(dropped);
    const CardRect b = ToCardRect(place);
    if (!RectsOverlap(a, b)) return;
    // The area is written with six digits in the sorted text; keep within them.
    const std::int64_t area = std::clamp<std::int64_t>(RectOverlapArea(a, b), 0, 999999);
    entries.push_back({area, pile});
}

// ---- refusals of the drop as a whole ----

bool StockHoldsCards() {
    return !LineAt(PileLists.StockAreaPiles, 0).empty();
}

// The row game of code 19: a card dropped on the first tableau line (a row of card cells)
// pairs with a card of its rank or suit lying one or two cells before it. The candidates
// are the overlapped cells of that row, best first; the partner is the first of them
// holding a card of the dropped card's rank or suit, and the drop holds when it lies one
// or two cards before the dropped card. The partner's card, or 0 when the drop fails.
CardId RowPartnerOf(CardId card, const TableRect& dropped, const FannedRowPlaces& rows) {
    const std::string_view row = LineAt(PileLists.TableauPiles, 0);
    const int own = FindCardCell(row, card);
    if (own < 0) return 0;
    std::vector<SearchEntry> cells;
    // The row's cells where the layout shows them: one line, or lines back and forth.
    for (int c = 0; c < PileCellCount(row); ++c) {
        const RowCellPlace* place = rows.Cell(0, c);
        const int x = place != nullptr ? place->x : 0;
        const int y = place != nullptr ? place->y : 0;
        AddIfOverlapping(cells, dropped, CardPlace(x, y), PileAddress::Tableau(c));
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const SearchEntry& a, const SearchEntry& b) { return a.area > b.area; });
    if (cells.size() > 4) cells.resize(4);
    for (const SearchEntry& e : cells) {
        const int cell = e.pile.index;
        const CardId other = PileCellCard(row, cell);
        if (other == card || other <= 0) continue;
        if (CardRank(other) != CardRank(card) && CardSuit(other) != CardSuit(card)) continue;
        // Counted in cards: a row laid out in lines keeps an empty cell between its cards.
        int gap = 0;
        for (int c = cell; c < own; ++c)
            if (PileCellCard(row, c) > 0) ++gap;
        return gap == 1 || gap == 2 ? other : 0;
    }
    return 0;
}

// A row laid out in lines keeps one empty cell between each two cards: the cards taken
// out leave their empty cells behind, and the row closes up over them.
void CloseUpSpacedRow() {
    std::string& row = TableauPile(0);
    std::string closed;
    for (int c = 0; c < PileCellCount(row); ++c) {
        if (PileCellCard(row, c) <= 0) continue;
        if (!closed.empty()) closed += "000";
        closed += row.substr(static_cast<std::size_t>(c) * CellWidth, CellWidth);
    }
    row = closed;
}

// A pair found by that test leaves the row for the discard pile "Mazzo_Waste": the
// dropped card flies there from where it was let go, its partner from its cell; the row
// closes up behind them, and the two moves undo as one step.
void DiscardRowPair(CardId card, CardId partner, const FannedRowPlaces& rows, MoveMode mode) {
    PainterService& painter = Painter();
    const int toX = MainGame.GetStockPileX(2);
    const int toY = MainGame.GetStockPileY(2);
    painter.AnimateCardFlight(card, DragRect.left, DragRect.top, toX, toY, 1, 0, 0, 1);
    if (!MoveCard(card, PileAddress::Discard(), mode)) return;

    int fromX = 0, fromY = 0;
    rows.FindCard(0, partner, fromX, fromY);
    MainGame.DragCard = partner;
    DrawPileWithoutCard(partner, true);
    DrawDragImage();
    painter.AnimateCardFlight(partner, fromX, fromY, toX, toY, 1, 0, 0, 1);
    if (MoveCard(partner, PileAddress::Discard(), mode)) DropNewestUndoSteps(1);
    MainGame.DragCard = 0;
    if (Rule(RuleTableauLayoutKind) == FannedRowKind) CloseUpSpacedRow();

    painter.BlitBackground(PaintCanvas::BackBuffer);
    painter.PaintTable(PaintCanvas::BackBuffer, false);
    InvalidateTable();
}

// ---- carrying a drop out on one pile ----

struct DropPlan {
    PileAddress pile;
    TableRect target; // the pile's top-card place (the hint arrow's end)
    int flightX;      // where the flight ends
    int flightY;
    int flightFinal; // the flight's first flag
    bool single;     // the source is redrawn without one card or without the run
    PileAddress destination;
};

// The tutor's say, the preparation of a click-lifted card, the flight and the move.
bool CarryOut(const DropRequest& request, const DropPlan& plan) {
    const CardId card = request.card;
    const MoveMode mode = request.mode;
    if (TutorAsks(mode)) {
        const bool shown = ShowDragHint(card, plan.pile, plan.target, DragRect);
        if (!MakesMove(mode)) return shown;
        if (!shown) return false;
    }
    if (request.tutorCheck && MainGame.TutorMoveDone == 1 && mode != MoveMode::Demo &&
        !TutorMoveAllowed(card, plan.pile))
        return false;
    if (request.clickFlag) {
        DrawPileWithoutCard(card, plan.single);
        DrawDragImage();
    }
    if (request.animate && GetCfg(CfgCardsAnimate) != "N") {
        if (MainGame.ClickToMoveMode == 1) {
            if (MainGame.SelectedCard != 0) {
                MainGame.SelectedCard = 0;
                MainGame.ClickCount = 0;
                Painter().InvertCardRectWithCorners(DragRect.left, DragRect.top, DragRect.right,
                                                    DragRect.bottom);
            }
        } else {
            Painter().RedrawDragShadow();
        }
        // A card taken from its pile is composed for the flight; a dragged one is set down
        // onto the pile after flying. A run flies as the picture lifted with it: composed
        // anew as one card, its lower cards would stay behind on the window.
        Painter().AnimateCardFlight(card, DragRect.left, DragRect.top, plan.flightX, plan.flightY,
                                    plan.flightFinal, 0, request.clickFlag ? 0 : 1,
                                    plan.single ? 1 : 0);
    }
    return MoveCard(card, plan.destination, mode);
}

bool TryFoundation(const DropRequest& request, int index) {
    const CardId card = request.card;
    const TableRect& dropped = request.rect;
    if (index < 0 || index >= FoundationLineCount) return false;
    const PileAddress pile = PileAddress::Foundation(index);
    const TableRect place = TopCardRect(pile);
    if (!Overlaps(dropped, place)) return false;
    if (!CanDropOnPile(card, pile)) return false;
    DropPlan plan{pile,
                  place,
                  place.left,
                  place.top,
                  1,
                  true,
                  request.autoplay ? PileAddress::AutoplayFoundation(index) : pile};
    if (Rule(RuleFoundationLayoutKind) == FannedFoundations) {
        plan.flightX = CardLeftInPile(pile, 0, true);
        plan.flightY = CardTopInPile(pile, 0, true);
    }
    return CarryOut(request, plan);
}

bool TryTableau(const DropRequest& request, int index) {
    const CardId card = request.card;
    const TableRect& dropped = request.rect;
    if (index < 0 || index >= TableauLineCount) return false;
    if (PlayedIntoGaps()) {
        // A row of cells: the card goes into an overlapped gap.
        const std::string_view line = LineAt(PileLists.TableauPiles, index);
        for (int c = 1; c <= PileCellCount(line); ++c) {
            const RowCellPlace* place = request.rows.Cell(index, c - 1);
            if (place == nullptr) break;
            const TableRect cell = CardPlace(place->cellX, place->cellY);
            if (Overlaps(dropped, cell) && MoveCardIntoGap(card, index, c, 0, request.mode))
                return true;
        }
        return false;
    }
    const PileAddress pile = PileAddress::Tableau(index);
    const TableRect place = TopCardRect(pile);
    if (!Overlaps(dropped, place)) return false;
    if (!CanDropOnPile(card, pile)) return false;
    const bool single = SingleCard();
    const bool irregularOff = GetCfg(CfgIrregularPiles) == "N";
    const DropPlan plan{pile,
                        place,
                        CardLeftInPile(pile, 0, true),
                        CardTopInPile(pile, 0, true),
                        (irregularOff || single) ? 1 : 0,
                        single,
                        pile};
    if (!CarryOut(request, plan)) return false;
    if (CountsMoves()) MoveLogSetLastEntry(MoveCodeTableauDrop);
    return true;
}

bool TryReserve(const DropRequest& request, int index) {
    const CardId card = request.card;
    const TableRect& dropped = request.rect;
    if (index < 0 || index >= ReserveLineCount) return false;
    if (!Placed(MainGame.GetReserveX(index))) return false;
    // A card put back on the reserve it came from is no move: the rules that take any
    // card (or any King) would let it through and store an undo step that undoes nothing.
    if (FindCardPile(card) == -(21 + index)) return false;
    const PileAddress pile = PileAddress::Reserve(index);
    const TableRect place = TopCardRect(pile);
    if (!Overlaps(dropped, place)) return false;
    if (!CanDropOnPile(card, pile)) return false;
    const DropPlan plan{pile, place, place.left, place.top, 1, true, pile};
    return CarryOut(request, plan);
}

bool TryWaste(const DropRequest& request) {
    const CardId card = request.card;
    const TableRect& dropped = request.rect;
    if (Rule(RuleWasteNeverTarget) == 4) return false;
    if (!Placed(MainGame.GetStockPileX(1))) return false;
    const PileAddress pile = PileAddress::Waste();
    const TableRect place = TopCardRect(pile);
    if (!Overlaps(dropped, place)) return false;
    const CardId top = PileTopCard(LineAt(PileLists.StockAreaPiles, 1));
    if (top <= 0) return false;
    if (CardSuit(card) != CardSuit(top)) return false;
    const int rank = CardRank(card);
    if (rank != NextRankCircular(CardRank(top)) && rank != PrevRankCircular(CardRank(top)))
        return false;
    if (Rule(RuleWasteAccepts) != 2 || !SingleCard()) return false;
    const DropPlan plan{pile, place, place.left, place.top, 1, true, pile};
    return CarryOut(request, plan);
}

// ---- the reserve rules ----

bool FromWaste(CardId card) {
    return FindCardPile(card) == PileCodeWaste;
}

bool ReserveAccepts(int i, CardId card) {
    const std::string_view line = LineAt(PileLists.ReservePiles, i);
    const bool empty = PileCellCount(line) == 0;
    const CardId top = PileTopCard(line);
    const int rank = CardRank(card);
    const bool single = SingleCard();
    const int firstReserveCards = PileCellCount(LineAt(PileLists.ReservePiles, 0));
    switch (Rule(RuleReserveRule + i)) {
    case reserve_rule::TakesNothing:
        return false;
    case reserve_rule::KingsWhileFirstShort:
        return single && rank == 13 && firstReserveCards < 3;
    case reserve_rule::TakesAnything:
        return true;
    case reserve_rule::FromWaste:
        return FromWaste(card);
    case reserve_rule::AnyWhileFirstShort:
        return single && firstReserveCards < 5;
    case reserve_rule::JackCell:
        return single && rank == 11 && empty;
    case reserve_rule::QueenCell:
        return single && rank == 12 && empty;
    case reserve_rule::KingCell:
        return single && rank == 13 && empty;
    case reserve_rule::FreeInRowsCell:
        return empty && IsCardFreeInRows(card);
    case reserve_rule::AceThenAlternateColours:
        // An Ace opens the reserve; on it the colours alternate.
        return empty ? rank == 1 : IsRedCard(card) != IsRedCard(top);
    case reserve_rule::QueenOfFoundationSuit: {
        const std::string_view foundation = LineAt(PileLists.FoundationPiles, i);
        return empty && rank == 12 && PileCellCount(foundation) > 0 &&
               CardSuit(PileCellCard(foundation, 0)) == CardSuit(card);
    }
    case reserve_rule::InSuitUp:
        return empty || (CardSuit(card) == CardSuit(top) && rank == CardRank(top) + 1);
    case reserve_rule::WasteCardOnce:
        return empty && FromWaste(card) && !StockHoldsCards() &&
               MoveLogCountCode(UndoSide, MoveCodeOneTime) > 0;
    case reserve_rule::WaivingCell:
        // The waiving cell: a single card set aside once the stock has run out.
        return single && empty && !StockHoldsCards();
    case reserve_rule::CourtCardCell:
        return single && empty && rank >= 11 && rank <= 13;
    case reserve_rule::InSuitUpOrDownNotFromTableauOrReserve:
        return single && empty &&
               CanPlaceCard(
                   -1, card, pile_start::AnyCard, pile_start::AnyCard, build_direction::Down,
                   build_rule::InSuitUpOrDownNotFromTableauOrReserve, false, false, i, true);
    default:
        return single && empty;
    }
}

} // namespace

// ---- the drop ----

bool DropCard(const DropRequest& request) {
    const CardId card = request.card;
    const TableRect& dropped = request.rect;
    DropCandidates candidates{};
    if (request.target.IsNone()) {
        if (!DropTargetSearch(dropped, request.rows, candidates)) return false;
    } else {
        candidates[0] = request.target;
    }

    if (Rule(RuleFoundationOnlyMoves) != 0 && MainGame.FillState == 0 &&
        !FirstMoveAllowed(card, std::nullopt, candidates))
        return false;

    const auto tryAll = [&](const DropCandidates& list) {
        for (const PileAddress& c : list)
            if (TryMoveToPile(request, c)) return true;
        return false;
    };

    bool moved = false;
    if (Rule(RuleTableauSuitRule) == build_rule::InSuitUpOrDownNeverEmptyOnceStockOut) {
        DropCandidates remaining = candidates;
        bool struck = false;
        if (StockHoldsCards())
            for (PileAddress& c : remaining)
                if (c.kind == AddressKind::Tableau) {
                    c = PileAddress{};
                    struck = true;
                }
        moved = tryAll(remaining);
        if (!moved && struck && (!request.tutorCheck || candidates[0].index == 0) &&
            request.mode == MoveMode::Make) {
            DrawCardOnItsPile(MainGame.DragCard);
            ShowInfo(StockBuildingOnlyText);
        }
    } else if (CurrentSpecialGame().slotDrop) {
        if (const CardId partner = RowPartnerOf(card, dropped, request.rows); partner > 0) {
            if (!MakesMove(request.mode)) return false;
            DiscardRowPair(card, partner, request.rows, request.mode);
            moved = true;
        }
    } else {
        moved = tryAll(candidates);
    }

    if (moved && !request.autoplay && MainGame.PlayerHasMoved < 1 && request.mode != MoveMode::Demo)
        MainGame.PlayerHasMoved = 1;
    return moved;
}

namespace {

// Hands each place the drop's search compares a rectangle with to take, in the search's
// order: the top card's place of each pile a drop may take cards to, or each measured
// cell of the rows.
template <typename Take> void ForEachDropPlace(const FannedRowPlaces& rows, const Take& take) {
    for (int i = 0; i < FoundationPilesInPlay(); ++i) {
        if (!Placed(MainGame.GetFoundationX(i))) continue;
        take(TopCardRect(PileAddress::Foundation(i)), PileAddress::Foundation(i));
    }
    const int layout = Rule(RuleTableauLayoutKind);
    for (int i = 0; i < TableauPilesInPlay(); ++i) {
        if (!Placed(TableauX[static_cast<std::size_t>(i)])) continue;
        const std::string_view line = LineAt(PileLists.TableauPiles, i);
        if (layout == FannedRowKind) {
            for (int c = 0; c < PileCellCount(line); ++c) {
                const RowCellPlace* place = rows.Cell(i, c);
                if (place != nullptr && place->shown > 0)
                    take(CardPlace(place->x, place->y), PileAddress::Tableau(i));
            }
        } else if (layout == FannedCellsKind) {
            for (int c = 0; c < PileCellCount(line); ++c)
                if (const RowCellPlace* place = rows.Cell(i, c); place != nullptr)
                    take(CardPlace(place->cellX, place->cellY), PileAddress::Tableau(i));
        } else {
            take(TopCardRect(PileAddress::Tableau(i)), PileAddress::Tableau(i));
        }
    }
    for (int i = 0; i < ReservePilesInPlay(); ++i) {
        if (!Placed(MainGame.GetReserveX(i))) continue;
        take(TopCardRect(PileAddress::Reserve(i)), PileAddress::Reserve(i));
    }
    if (Rule(RuleWasteNeverTarget) != 4 && Placed(MainGame.GetStockPileX(1)))
        take(TopCardRect(PileAddress::Waste()), PileAddress::Waste());
}

// The candidates of the entries found, best first: the larger overlap, then the higher
// kind, then the higher index.
bool ListCandidates(std::vector<SearchEntry>& entries, DropCandidates& candidates) {
    std::sort(entries.begin(), entries.end(), [](const SearchEntry& a, const SearchEntry& b) {
        return std::tuple(a.area, KindRank(a.pile), a.pile.index) >
               std::tuple(b.area, KindRank(b.pile), b.pile.index);
    });
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    for (std::size_t n = 0; n < entries.size() && n < candidates.size(); ++n)
        candidates[n] = entries[n].pile;
    return !entries.empty();
}

} // namespace

std::vector<DropPlace> DropTargetPlaces(const FannedRowPlaces& rows) {
    std::vector<DropPlace> places;
    ForEachDropPlace(rows, [&](const TableRect& place, const PileAddress& pile) {
        places.push_back({place, pile});
    });
    return places;
}

bool DropTargetSearch(const TableRect& dropped, const std::vector<DropPlace>& places,
                      DropCandidates& candidates) {
    std::vector<SearchEntry> entries;
    for (const DropPlace& place : places)
        AddIfOverlapping(entries, dropped, place.place, place.pile);
    return ListCandidates(entries, candidates);
}

bool DropTargetSearch(const TableRect& dropped, const FannedRowPlaces& rows,
                      DropCandidates& candidates) {
    std::vector<SearchEntry> entries;
    ForEachDropPlace(rows, [&](const TableRect& place, const PileAddress& pile) {
        AddIfOverlapping(entries, dropped, place, pile);
    });
    return ListCandidates(entries, candidates);
}

bool TryMoveToPile(const DropRequest& request, const PileAddress& pile) {
    bool moved = false;
    switch (pile.kind) {
    case AddressKind::Foundation:
        moved = TryFoundation(request, pile.index);
        break;
    case AddressKind::Tableau:
        moved = TryTableau(request, pile.index);
        break;
    case AddressKind::Reserve:
        moved = TryReserve(request, pile.index);
        break;
    case AddressKind::Waste:
        moved = TryWaste(request);
        break;
    default:
        return false;
    }
    if (moved && CountsMoves()) Painter().DrawStockCountOverlay();
    return moved;
}

// ---- the pile rules ----

bool CanDropOnPile(CardId card, const PileAddress& pile) {
    switch (pile.kind) {
    case AddressKind::Foundation:
    case AddressKind::AutoplayFoundation:
        return FoundationDropAllowed(PileLists.FoundationPiles, pile.index, card);
    case AddressKind::Tableau:
        return TableauDropAllowed(PileLists.TableauPiles, pile.index, card);
    case AddressKind::Reserve:
        return pile.index >= 0 && pile.index < ReserveLineCount && ReserveAccepts(pile.index, card);
    default:
        return false;
    }
}

namespace {

bool faceAnswersKept = true;

// The answers of every foundation ask that answers by faces, by top face and rules. They
// never go stale: the key holds everything the answer depends on. A game meets at most a
// few hundred keys, and games with the same foundation rules share theirs.
FoundationAsk::FaceAnswers& KeptFaceAnswers(CardId top, int base, int direction, int rule) {
    static std::unordered_map<std::uint64_t, FoundationAsk::FaceAnswers> kept;
    const auto field = [](int value) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value) & 0xffffu);
    };
    // 0 for an empty foundation, 1..52 for a card.
    const auto face = static_cast<std::uint64_t>(top > 0 ? CardSuit(top) * 13 + CardRank(top) : 0);
    // Rule values in 16 bits each (the ask keeps none beyond); the top's face in the lowest.
    const std::uint64_t key = field(base) << 48 | field(direction) << 32 | field(rule) << 16 | face;
    return kept[key];
}

} // namespace

FoundationAsk::FoundationAsk(const LineList& list, int i) : index_(i) {
    if (i < 0 || i >= FoundationLineCount) return;
    inRange_ = true;
    const std::string_view line = LineAt(list, i);
    count_ = PileCellCount(line);
    suitRule_ = Rule(RuleFoundationSuitRule + i);
    top_ = count_ > 0 ? PileTopCard(line) : -1;
    base_ = Rule(RuleFoundationBase + i);
    direction_ = Rule(RuleFoundationDirection + i);
    const bool full = count_ >= Rule(RuleFoundationMax);
    // The counting game: a tableau card goes up only at the end of a block of moves.
    blocksTableau_ = CountsMoves() && !StockCountSatisfied();
    const auto fits16 = [](int value) { return value >= -32768 && value <= 32767; };
    if (faceAnswersKept && (count_ > 0) == LineHoldsCards(FoundationLine(i)) &&
        FoundationPlacementByFace(top_, suitRule_, base_) && fits16(base_) && fits16(direction_) &&
        fits16(suitRule_))
        answers_ = &KeptFaceAnswers(top_, base_, direction_, suitRule_);
    open_ = !(full && suitRule_ != build_rule::UpRoundAndRound &&
              suitRule_ != build_rule::InSuitUpThenDown) &&
            (suitRule_ != build_rule::UpRoundAndRound || count_ < 52);
    // The rule codes Asked answers before the build rules (QueenOnly, AfterHigherOfSuit)
    // have handlers of their own, so keep no answers.
    direct_ = answers_ != nullptr && !blocksTableau_ && SingleCard() && open_;
}

bool FoundationAsk::Placed(CardId card) const {
    const std::uint64_t bit = FaceBit(card);
    if (answers_ == nullptr || card == top_ || bit == 0)
        return CanPlaceCard(top_, card, base_, base_, direction_, suitRule_, true, true, index_,
                            true);
    if ((answers_->known & bit) == 0) {
        answers_->known |= bit;
        if (CanPlaceCard(top_, card, base_, base_, direction_, suitRule_, true, true, index_, true))
            answers_->allowed |= bit;
    }
    return (answers_->allowed & bit) != 0;
}

bool FoundationAsk::Asked(CardId card) const {
    if (!inRange_) return false;
    if (blocksTableau_ && FindCardPile(card) >= 1 && FindCardPile(card) <= TableauLineCount)
        return false;
    if (!SingleCard()) return false;
    if (suitRule_ == build_rule::QueenOnly) return count_ == 0 && CardRank(card) == 12;
    if (suitRule_ == build_rule::AfterHigherOfSuit) {
        if (CardRank(card) == 1) return false;
        for (int t = 0; t < TableauPilesInPlay(); ++t) {
            const CardId top = PileTopCard(LineAt(PileLists.TableauPiles, t));
            if (top > 0 && CardSuit(top) == CardSuit(card) &&
                (CardRank(top) > CardRank(card) || CardRank(top) == 1))
                return true;
        }
        return false;
    }
    return open_ && Placed(card);
}

void SetFoundationFaceAnswersKept(bool kept) {
    faceAnswersKept = kept;
}

bool FoundationDropAllowed(const LineList& list, int i, CardId card) {
    return FoundationAsk(list, i).Allows(card);
}

bool TableauDropAllowed(const LineList& list, int i, CardId card) {
    if (i < 0 || i >= TableauLineCount) return false;
    const std::string_view line = LineAt(list, i);
    const int count = PileCellCount(line);
    const CardId top = count > 0 ? PileTopCard(line) : -1;
    if (count > 0 && !CurrentSpecialGame().buildsOnFaceDown && IsCardFaceDown(top)) return false;
    if (Rule(RuleTableauMax) != -1 && count >= Rule(RuleTableauMax)) return false;
    const int ruleCode = Rule(RuleTableauSuitRule + i);
    if (!CanPlaceCard(top, card, Rule(RuleTableauEmptyRule + i), Rule(RuleFoundationBase),
                      Rule(RuleTableauDirection + i), ruleCode, false,
                      Rule(RuleTableauWrapRule + i) > 0, i, true))
        return false;
    const bool run = !SingleCard();
    if (ruleCode == build_rule::DownAnySuitOneByOne && run && count > 0) return false;
    if (run && Rule(RuleSequenceRule) != 0 && !IsOrderedSequence(card, i)) return false;
    if (run && Rule(RuleSequenceMoveLimit) == run_limit::FreeCells && count == 0 &&
        !CanMoveSequence(card, true))
        return false;
    // The pile the run itself lies on (CanMoveSequence left its top card in DragAux).
    if (count > 0 && top == MainGame.DragAux) return false;
    return true;
}

namespace {

// What the measure of the rows reads from the table, besides the painter's own layout.
struct RowsLie {
    LineList lines;
    std::array<std::int16_t, 42> xs{};
    std::array<std::int16_t, 42> ys{};
    std::array<int, 7> sizes{};
    const PainterService* painter = nullptr;
    const ShellService* shell = nullptr;
    bool operator==(const RowsLie&) const = default;
};

// The rows measured cell by cell at all: the rows laid out in lines or in cells, played
// into gaps or pairing their drops.
bool RowsMeasured() {
    const int kind = Rule(RuleTableauLayoutKind);
    return kind == 8 || kind == 9 || PlayedIntoGaps() || CurrentSpecialGame().slotDrop;
}

// Fills lie with the table as it lies now for the measure of the rows.
void ReadRowsLie(RowsLie& lie) {
    lie.lines = PileLists.TableauPiles;
    lie.xs = TableauX;
    lie.ys = TableauY;
    lie.sizes = {MainGame.ScrollOffset,  CardWidth,         CardHeight,
                 MainGame.RowStepX,      MainGame.RowStepY, Rule(RuleTableauLayoutKind),
                 Rule(RuleFannedRowMode)};
    lie.painter = &Painter();
    lie.shell = &Shell();
}

struct RowsMeasure {
    RowsLie lie;
    FannedRowPlaces rows;
};

// The measures kept while a FannedRowsReuse lives: a search goes back and forth between
// a position and those its moves lead to, so a few are kept, the oldest given up first.
constexpr std::size_t RowsMeasuresKept = 4;
int rowsReuseDepth = 0;
std::vector<RowsMeasure> rowsMeasures;
std::size_t rowsMeasureNext = 0;

} // namespace

FannedRowPlaces MeasuredFannedRows() {
    if (rowsReuseDepth == 0 || !RowsMeasured()) return MeasureFannedRows();
    RowsLie lie;
    ReadRowsLie(lie);
    for (const RowsMeasure& measure : rowsMeasures)
        if (measure.lie == lie) return measure.rows;
    RowsMeasure measure{std::move(lie), MeasureFannedRows()};
    if (rowsMeasures.size() < RowsMeasuresKept) {
        rowsMeasures.push_back(std::move(measure));
        return rowsMeasures.back().rows;
    }
    RowsMeasure& replaced = rowsMeasures[rowsMeasureNext];
    rowsMeasureNext = (rowsMeasureNext + 1) % RowsMeasuresKept;
    replaced = std::move(measure);
    return replaced.rows;
}

FannedRowsReuse::FannedRowsReuse() {
    ++rowsReuseDepth;
}

FannedRowsReuse::~FannedRowsReuse() {
    if (--rowsReuseDepth > 0) return;
    rowsMeasures.clear();
    rowsMeasureNext = 0;
}

bool TableauGapsFilled() {
    const int n = TableauPilesInPlay();
    const auto holds = [](int k) { return PileCellCount(LineAt(PileLists.TableauPiles, k)) > 0; };
    if (StockHoldsCards() || !LineAt(PileLists.StockAreaPiles, 1).empty()) {
        for (int k = 0; k < n; ++k)
            if (!holds(k)) return false;
        return true;
    }
    for (int k = 0; k < 24; ++k) {
        if (holds(k)) continue;
        const int next = (k / 8 + 1) * 8;
        for (int j = next; j < next + 8; ++j)
            if (holds(j)) return false;
    }
    return true;
}

} // namespace kel
