#include "rules/legal_moves.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/card_positions.h"
#include "core/cfg_record.h"
#include "core/game_end.h"
#include "core/globals.h"
#include "core/kept_position.h"
#include "core/main_game.h"
#include "core/message_service.h"
#include "core/painter_service.h"
#include "core/pile_access.h"
#include "core/pile_lists.h"
#include "core/record_service.h"
#include "core/rule_params.h"
#include "core/scoring.h"
#include "core/shell_service.h"
#include "core/sound_service.h"
#include "core/special_codes.h"
#include "core/state_banks.h"
#include "core/util1.h"
#include "core/wait_service.h"
#include "rules/drop_card.h"
#include "rules/sequence_moves.h"
#include "rules/special_table_actions.h"
#include "rules/table_input.h"

namespace kel {

namespace {

// ---- the quiet services a move is tried with ----

// Draws nothing; keeps the dragged picture's place where the real painter keeps it (the
// drop reads it) and asks the painter of the program for the places of fanned rows.
class QuietPainter final : public PainterService {
public:
    explicit QuietPainter(PainterService& places) : places_(places) {}
    bool Paints() const override { return false; }
    void DrawCardBack(int, int, int, int, PaintCanvas) override {}
    int FannedCardX(int cellIndex, int row) override { return places_.FannedCardX(cellIndex, row); }
    void FannedRowCardAt(int& x, int& y, int& card, int position, int row) override {
        places_.FannedRowCardAt(x, y, card, position, row);
    }
    bool FindCardInFannedRow(int row, int card, int& x, int& y) override {
        return places_.FindCardInFannedRow(row, card, x, y);
    }
    void DrawDraggedCards(int x, int y, int /*final*/, int /*show*/) override {
        DragRect = TableRect{x, y, x + CardWidth, y + DragHeight};
    }

private:
    PainterService& places_;
};

class QuietSounds final : public SoundService {
public:
    void Play(const std::string&, const QByteArray&, SoundMode) override {}
    void Stop() override {}
};

class QuietMessages final : public MessageService {
public:
    void Info(const std::string&) override {}
};

// Answers as the program's shell does whether autoplay is on: the release plays to the
// foundations then, and a move found must be the move the player would make.
class QuietShell final : public ShellService {
public:
    explicit QuietShell(bool autoplay) : autoplay_(autoplay) {}
    bool AutoPlayCommandOn() override { return autoplay_; }

private:
    bool autoplay_;
};

// Every pause passes at once: a reading of the clock moves it on further than any lasts.
constexpr std::uint32_t QuietTickStep = 100000;

// The quiet services installed while moves are tried, the program's put back after; no
// game ends meanwhile. The moves are tried as the player's own (the table input makes
// them), whatever the tutor is showing. Nested scopes keep the outer one's.
class QuietScope {
public:
    QuietScope() {
        if (depth_++ > 0) return;
        painter_ = &Painter();
        sounds_ = &SoundPlayer();
        messages_ = &Messages();
        shell_ = &Shell();
        waits_ = &Waits();
        records_ = &Records();
        quietPainter_ = std::make_unique<QuietPainter>(*painter_);
        quietShell_ = std::make_unique<QuietShell>(shell_->AutoPlayCommandOn());
        SetPainterService(quietPainter_.get());
        SetSoundService(&quietSounds_);
        SetMessageService(&quietMessages_);
        SetShellService(quietShell_.get());
        SetWaitService(&quietWaits_);
        SetRecordService(&quietRecords_);
        hold_ = std::make_unique<GameEndHold>();
        rows_ = std::make_unique<FannedRowsReuse>();
    }
    ~QuietScope() {
        if (--depth_ > 0) return;
        rows_.reset();
        hold_.reset();
        SetRecordService(records_);
        SetWaitService(waits_);
        SetShellService(shell_);
        SetMessageService(messages_);
        SetSoundService(sounds_);
        SetPainterService(painter_);
    }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    static inline int depth_ = 0;
    PainterService* painter_ = nullptr;
    SoundService* sounds_ = nullptr;
    MessageService* messages_ = nullptr;
    ShellService* shell_ = nullptr;
    WaitService* waits_ = nullptr;
    RecordService* records_ = nullptr;
    std::unique_ptr<QuietPainter> quietPainter_;
    std::unique_ptr<QuietShell> quietShell_;
    QuietSounds quietSounds_;
    QuietMessages quietMessages_;
    FakeWaitService quietWaits_{0, QuietTickStep};
    RecordService quietRecords_;
    std::unique_ptr<GameEndHold> hold_;
    std::unique_ptr<FannedRowsReuse> rows_;
};

// ---- the piles and the places a press finds ----

// The most an untidy pile's card lies to either side of its place.
constexpr int IrregularShiftMost = 2;

bool Spread(const PileAddress& pile) {
    return pile.kind == AddressKind::Tableau || pile.kind == AddressKind::Reserve;
}

bool HasStock() {
    return RuleCount(RuleStockAreaCount, 3) > 0 && Rule(RuleStockPileIndex) != 0;
}

// The piles the game lays out, in the order of the table's lines.
std::vector<PileAddress> GamePiles() {
    std::vector<PileAddress> piles;
    const int area = RuleCount(RuleStockAreaCount, StockAreaLineCount);
    if (area >= 1 && Rule(RuleStockPileIndex) != 0) piles.push_back(PileAddress::Stock());
    // A game of one stock-area pile may still lay out the waste: a stock lying face up
    // keeps its cards on the waste's line at the stock's place, its top card in play, and
    // a stock may turn its cards to a waste laid out beside it.
    if (area >= 2 || (area == 1 && MainGame.GetStockPileY(1) > HiddenPileCoordinate))
        piles.push_back(PileAddress::Waste());
    if (area >= 3) piles.push_back(PileAddress::Discard());
    for (int i = 0; i < RuleCount(RuleFoundationCount, FoundationLineCount); ++i)
        piles.push_back(PileAddress::Foundation(i));
    for (int i = 0; i < RuleCount(RuleTableauCount, TableauLineCount); ++i)
        piles.push_back(PileAddress::Tableau(i));
    for (int i = 0; i < RuleCount(RuleReserveCount, ReserveLineCount); ++i)
        piles.push_back(PileAddress::Reserve(i));
    return piles;
}

// Where the cards of the piles lie while the table lies as kept, each place asked of the
// layout once: a listing presses and drags from the kept table again and again.
class KeptPlaces {
public:
    struct Place {
        int left = 0;
        int top = 0;
    };
    // The card above cards below the pile's top card (0: the top card or the place).
    Place At(const PileAddress& pile, int above) {
        std::vector<Place>& places = places_[pile];
        while (static_cast<int>(places.size()) <= above) {
            const int a = static_cast<int>(places.size());
            places.push_back({CardLeftInPile(pile, a, false), CardTopInPile(pile, a, false)});
        }
        return places[static_cast<std::size_t>(above)];
    }

private:
    std::map<PileAddress, std::vector<Place>> places_;
};

// Whether card index of the pile shows, not squared under the next card of its pile.
bool Shows(const PileAddress& pile, int index, int cards, KeptPlaces& places) {
    if (index == cards - 1) return true;
    const int above = cards - 1 - index;
    const KeptPlaces::Place upper = places.At(pile, above - 1);
    const KeptPlaces::Place card = places.At(pile, above);
    const int dx = std::abs(upper.left - card.left);
    const int dy = std::abs(upper.top - card.top);
    return dx > 2 * IrregularShiftMost || dy > 2 * IrregularShiftMost;
}

// The cards a press may land on: every card that shows in the tableau and the reserves,
// the top card of every other pile.
std::vector<CardSpot> PressSpots(const std::vector<PileAddress>& piles, KeptPlaces& places) {
    std::vector<CardSpot> spots;
    for (const PileAddress& pile : piles) {
        const std::string& line = PileLine(pile);
        const int n = PileCellCount(line);
        for (int i = 0; i < n; ++i) {
            if (PileCellCard(line, i) <= 0) continue;
            if (!Spread(pile) ? i != n - 1 : !Shows(pile, i, n, places)) continue;
            spots.push_back({pile, i});
        }
    }
    return spots;
}

// A point on card index of the pile where the hit test finds it: just inside its top
// edge, half way across the part of it that shows. index -1: the top card or the place.
// places: where the cards lie while the table lies as kept; none: asked of the layout.
void PointOn(const PileAddress& pile, int index, int& x, int& y, KeptPlaces* places = nullptr) {
    const int n = PileCellCount(PileLine(pile));
    const int above = index < 0 || n == 0 ? 0 : n - 1 - index;
    const auto leftOf = [&](int a) {
        return places != nullptr ? places->At(pile, a).left : CardLeftInPile(pile, a, false);
    };
    const int left = leftOf(above);
    int shown = CardWidth;
    if (above > 0) {
        const int nextLeft = leftOf(above - 1);
        if (nextLeft - left > 2 * IrregularShiftMost && nextLeft - left < CardWidth)
            shown = nextLeft - left;
    }
    x = left + shown / 2;
    y = (places != nullptr ? places->At(pile, above).top : CardTopInPile(pile, above, false)) + 2;
}

CardId CardAt(const CardSpot& spot) {
    if (spot.pile == PileAddress::Stock() && spot.index < 0) return 0;
    const std::string& line = PileLine(spot.pile);
    const int n = PileCellCount(line);
    if (n == 0) return 0;
    return PileCellCard(line, spot.index < 0 ? n - 1 : spot.index);
}

// ---- the table input's presses ----

// The point a press on the spot is made at: one pixel inside the stock's corner for its
// click, else as PointOn.
void PressPoint(const CardSpot& spot, int& x, int& y, KeptPlaces* places = nullptr) {
    if (spot.pile == PileAddress::Stock() && spot.index < 0) {
        x = MainGame.GetStockPileX(0) + 1;
        y = MainGame.GetStockPileY(0) + 1;
    } else {
        PointOn(spot.pile, spot.index, x, y, places);
    }
}

// A press's point, and what the hit test finds there on the table as it lies.
struct PressAt {
    int x = 0;
    int y = 0;
    TableHit hit;
};

// True when the press lifted a card before it was let go. at: for a left press, its point
// and hit on the table as it lies, where the caller has them.
bool Press(int button, const CardSpot& spot, const PressAt* at = nullptr) {
    int x = 0;
    int y = 0;
    if (at != nullptr) {
        x = at->x;
        y = at->y;
    } else {
        PressPoint(spot, x, y);
    }
    if (at != nullptr && button == MouseLeft)
        TableMouseDownOn(x, y, at->hit);
    else
        TableMouseDown(button, false, x, y);
    const bool lifted = MainGame.DragCard != 0;
    TableMouseUp(x, y);
    return lifted;
}

// Presses the card to drag it; true when the press lifted something, else the press is
// let go where it was made. at: the card's point and hit on the table as it lies, where
// the caller has them.
bool PressToDrag(const CardSpot& from, KeptPlaces* places = nullptr, const PressAt* at = nullptr) {
    int x = 0;
    int y = 0;
    if (at != nullptr) {
        x = at->x;
        y = at->y;
        TableMouseDownOn(x, y, at->hit);
    } else {
        PointOn(from.pile, from.index, x, y, places);
        TableMouseDown(MouseLeft, false, x, y);
    }
    if (MainGame.DragCard != 0) return true;
    TableMouseUp(x, y);
    return false;
}

// Presses the card, moves the lifted picture onto the target's top card (or its place
// place, 0-based from the bottom) and lets go there.
void Drag(const CardSpot& from, const PileAddress& to, int place) {
    if (!PressToDrag(from)) return;
    const int m = PileCellCount(PileLine(to));
    const int above = place < 0 || place >= m ? 0 : m - 1 - place;
    const int toX = CardLeftInPile(to, above, false) + GrabOffsetX;
    const int toY = CardTopInPile(to, above, false) + GrabOffsetY;
    TableMouseMove(toX, toY);
    TableMouseUp(toX, toY);
}

void Carry(const Move& move) {
    switch (move.kind) {
    case MoveKind::Run:
        Drag({move.from, move.index}, move.to, move.place);
        return;
    case MoveKind::TurnUp:
        Press(MouseLeft, {move.from, move.index});
        return;
    case MoveKind::RightPress:
        Press(MouseRight, {move.from, move.index});
        return;
    case MoveKind::Presses:
        for (const CardSpot& spot : move.presses)
            Press(MouseLeft, spot);
        return;
    case MoveKind::Stock:
    case MoveKind::Redeal:
        Press(MouseLeft, {PileAddress::Stock(), -1});
        return;
    }
}

// ---- what a move left ----

// The cards chosen so far in a game played by choosing: the selection line, the card
// chosen and the presses counted.
std::string Choice() {
    return PileLists.FoundationPiles[0] + "/" + std::to_string(MainGame.SelectedCard) + "/" +
           std::to_string(MainGame.ClickCount) + "/" + std::to_string(MainGame.DragCard);
}

// A game without foundations keeps its choice in the first foundation line: a choice
// is no move there.
bool ChoiceLineKept() {
    return RuleCount(RuleFoundationCount, FoundationLineCount) == 0;
}

// What a move changed from the kept position, the table lying as the move left it: choice,
// the choice made in the kept position; ends, held from the move's first press on.
MoveResult ResultFrom(const KeptPosition& kept, const std::string& choice,
                      const GameEndHold& ends, MoveDetail detail = MoveDetail::All) {
    MoveResult result;
    // A press that showed a card and chose it is a move even where no card moved.
    result.moved = !kept.SameCards() || Choice() != choice;
    if (detail == MoveDetail::All) {
        result.piles = kept.ChangedPiles();
        result.turned = kept.TurnedCards();
    }
    const std::string before = TrimLeftSpaces(TrimRightSpaces(kept.Score()));
    const std::string after = TrimLeftSpaces(TrimRightSpaces(GetCfg(CfgScore)));
    result.scoreChange = (after.empty() ? 0 : std::atoll(after.c_str())) -
                         (before.empty() ? 0 : std::atoll(before.c_str()));
    result.ended = ends.EndAsked();
    result.won = result.ended ? WonAtItsEnd() : GetStateFlag(GameWonFlag) != 0;
    return result;
}

struct Found {
    std::vector<Move> moves;
    // The positions reached, each told by how it differs from the kept one.
    std::unordered_set<std::string> positions;
    const KeptPosition* kept = nullptr;
    // The caller's look at each move kept, and the choice made in the kept position that
    // its results are told against; none: the moves are only listed.
    const MoveVisitor* visit = nullptr;
    MoveDetail detail = MoveDetail::All;
    std::string choice;
    std::optional<bool> releaseLeaves;
    // Keeps the move when the table differs from the kept position and from every
    // position another move led to. ends: held from the move's first press on.
    void Consider(const Move& move, const GameEndHold& ends) {
        // Most tries change nothing, and the plain comparison tells that soonest.
        const bool choiceLineToo = !ChoiceLineKept();
        if (kept->SameCards(choiceLineToo)) return;
        std::string key = kept->Difference(choiceLineToo);
        if (key.empty()) return;
        if (positions.insert(std::move(key)).second) Keep(move, ends);
    }
    // Keeps a press that showed a card and chose it, the table otherwise as it was; such a
    // position is told apart from the others by the choice made as well.
    void ConsiderShown(const Move& move, const GameEndHold& ends) {
        std::string key = "*" + kept->Difference(!ChoiceLineKept()) + '/' + Choice();
        if (positions.insert(std::move(key)).second) Keep(move, ends);
    }
    // Whether letting go with nothing lifted leaves the kept position as it is: then a
    // press or a drag that the table input refuses before anything moves leaves it too
    // (its release ends the same way: autoplay, the filling of empty piles). Asked once.
    // Not in point-and-click play, where a release may make the move chosen before.
    bool ReleaseLeavesTable() {
        if (!releaseLeaves) {
            // Asked on the kept table, with nothing lifted.
            if (MainGame.ClickToMoveMode == 1 || MainGame.DragCard != 0) return false;
            const std::string before = Choice();
            TableMouseUp(0, 0);
            releaseLeaves = kept->SameCards() && Choice() == before;
            kept->PutBack();
        }
        return *releaseLeaves;
    }

private:
    // The table is put back by the caller after the look, whatever the visitor did.
    void Keep(const Move& move, const GameEndHold& ends) {
        moves.push_back(move);
        if (visit != nullptr) (*visit)(move, ResultFrom(*kept, choice, ends, detail));
    }
};

// ---- the games whose moves follow from the rules' predicates ----

// A game without presses of its own: its moves are the runs the piles' rules take, the
// face-down top cards turned and the stock's click.
bool MovesFollowFromPredicates() {
    if (ScoringScheme() > 0 || Rule(RuleSelectionTotal) != 0 ||
        Rule(RuleEveryClickAutomatic) != 0 || MainGame.ClickToMoveMode == 1 || PlayedIntoGaps() ||
        PlaysToDiscard() || WastePressIsTheGames() || GuessesRanks())
        return false;
    const int pickUp = Rule(RuleReservePickUp);
    if (pickUp == -14 || pickUp == -15) return false;
    for (int i = 0; i < RuleCount(RuleTableauCount, TableauLineCount); ++i)
        if (TableauPressKind(MouseLeft, i) != TableauPress::Plain) return false;
    return true;
}

// The height of the run lifted by a press on card index of the pile: CardHeight for a
// single card, 0 when the press lifts nothing.
int LiftedHeight(const PileAddress& pile, int index, int cards, CardId card) {
    const bool top = index == cards - 1;
    switch (pile.kind) {
    case AddressKind::Tableau:
        if (IsCardFaceDown(card)) return 0;
        if (top) return CanMoveSequence(card, false) ? CardHeight : 0;
        if (!IsOrderedSequence(card, pile.index) || !CanMoveSequence(card, false)) return 0;
        return PileNextCardTop(pile) - CardTopInPile(pile, cards - 1 - index, false);
    case AddressKind::Waste:
        return top && Rule(RuleWasteNotToFoundation) == 0 ? CardHeight : 0;
    case AddressKind::Foundation: {
        const int rule = Rule(RuleFoundationPickUp);
        return top && (rule == 1 || (rule == 2 && cards > 1) || (rule == 3 && IsJoker(card)))
                   ? CardHeight
                   : 0;
    }
    case AddressKind::Reserve:
        if (top) return IsCardFaceDown(card) ? 0 : CardHeight;
        if (Rule(RuleReservePickUp) == -11)
            return PileNextCardTop(pile) - CardTopInPile(pile, cards - 1 - index, false);
        return 0;
    default:
        return 0;
    }
}

// The card a press on the spot lifts and where it lies: where rows of fanned piles
// overlap, the hit test may find a card of another pile at the spot's point, and that
// card is the one the press lifts. at: the spot's point and what the hit test found
// there, for the presses made at that point on the same table.
CardSpot PressedSpot(const CardSpot& spot, KeptPlaces& places, PressAt& at) {
    PointOn(spot.pile, spot.index, at.x, at.y, &places);
    at.hit = HitAt(at.x, at.y);
    const CardId card = at.hit.card;
    const PileAddress& pile = at.hit.pile;
    if (card <= 0 || card == CardAt(spot) || pile.IsNone()) return spot;
    const std::string& line = PileLine(pile);
    for (int i = PileCellCount(line) - 1; i >= 0; --i)
        if (PileCellCard(line, i) == card) return {pile, i};
    return spot;
}

// The piles the drop's search lists for a dragged rectangle. While the table lies as kept
// (a run's press lifts cards without changing any pile) the answer for one rectangle is
// the same for every run let go there, so it is asked once per place.
class DropSearches {
public:
    const DropCandidates& For(const TableRect& rect) {
        const std::array<int, 4> key{rect.left, rect.top, rect.right, rect.bottom};
        const auto found = searched_.find(key);
        if (found != searched_.end()) return found->second;
        DropCandidates candidates{};
        if (!places_) places_ = DropTargetPlaces(MeasuredFannedRows());
        DropTargetSearch(rect, *places_, candidates);
        return searched_.emplace(key, candidates).first->second;
    }

private:
    std::map<std::array<int, 4>, DropCandidates> searched_;
    // The piles' places, taken once: the table lies as kept whenever a rectangle is asked.
    std::optional<std::vector<DropPlace>> places_;
};

// Drags the run the press on the spot lifts onto the target's top card, or its place
// place, as Drag does; where the target is the only pile the search lists for the place
// let go, the release offers the run to it without searching again (the search would list
// it alone: it is asked on the kept table, and a lift changes no pile). lifted: the card
// the press is to lift, else the release searches. at: as for PressToDrag.
void DragRun(const CardSpot& from, CardId lifted, const PileAddress& to, int place,
             DropSearches& searches, KeptPlaces& places, const PressAt* at = nullptr) {
    const int m = PileCellCount(PileLine(to));
    const KeptPlaces::Place target = places.At(to, place < 0 || place >= m ? 0 : m - 1 - place);
    if (!PressToDrag(from, &places, at)) return;
    const int toX = target.left + GrabOffsetX;
    const int toY = target.top + GrabOffsetY;
    TableMouseMove(toX, toY);
    const DropCandidates& candidates = searches.For(DragRect);
    if (MainGame.DragCard == lifted && MainGame.DragFlag != 0 && candidates[0] == to &&
        std::all_of(candidates.begin() + 1, candidates.end(),
                    [](const PileAddress& c) { return c.IsNone(); }))
        TableMouseUpOnto(toX, toY, to);
    else
        TableMouseUp(toX, toY);
}

bool RuledPile(const PileAddress& pile) {
    return pile.kind == AddressKind::Foundation || pile.kind == AddressKind::Tableau ||
           pile.kind == AddressKind::Reserve;
}

// Whether a run let go at the waste's place went to the waste. It may have landed on a pile
// lying under that place instead, and the waste may still have changed after it (a pile
// emptied by the run filled from the waste): that move is the other pile's, found when
// the run is let go on that pile, and is not to be named after the waste.
bool WentToWaste(const KeptPosition& kept, CardId card) {
    const std::vector<PileAddress> changed = kept.ChangedPiles();
    if (std::find(changed.begin(), changed.end(), PileAddress::Waste()) == changed.end())
        return false;
    int kind = PileKindNone;
    int index = 0;
    FindCardPileKind(card, kind, index);
    return kind != PileKindTableau && kind != PileKindReserve;
}

// Whether a run let go at the waste's place may move: the drop offers it to the piles the
// search lists there, and the waste takes a card only by its own rule; with none of them
// taking it, and a release that leaves the table as it is, nothing moves.
bool WasteDragMayMove(CardId card, int height, std::int16_t aux, DropSearches& searches,
                      KeptPlaces& places, Found& found) {
    if (CurrentSpecialGame().slotDrop || !found.ReleaseLeavesTable()) return true;
    const KeptPlaces::Place waste = places.At(PileAddress::Waste(), 0);
    const DropCandidates& candidates =
        searches.For(TableRect{waste.left, waste.top, waste.left + CardWidth, waste.top + height});
    for (const PileAddress& candidate : candidates) {
        if (candidate.kind == AddressKind::Waste) {
            if (Rule(RuleWasteNeverTarget) != 4 && Rule(RuleWasteAccepts) == 2) return true;
        } else if (RuledPile(candidate)) {
            DragHeight = height;
            MainGame.DragAux = aux;
            const bool takes = CanDropOnPile(card, candidate);
            DragHeight = CardHeight;
            if (takes) return true;
        }
    }
    return false;
}

void DeriveMoves(const std::vector<PileAddress>& piles, Found& found) {
    const KeptPosition& kept = *found.kept;
    DropSearches searches;
    KeptPlaces places;
    // The piles' checks ask where cards lie (a foundation that reads the pile a card comes
    // from asks it of every card offered), always of the kept table: each try is put back
    // before the next check.
    const CardPileIndex keptPiles{CardPileIndex::Later{}};
    std::vector<Move> wentOn;
    for (const CardSpot& spot : PressSpots(piles, places)) {
        const PileAddress& pile = spot.pile;
        if (pile.kind == AddressKind::Stock || pile.kind == AddressKind::Discard) continue;
        const int cards = PileCellCount(PileLine(pile));
        const CardId card = PileCellCard(PileLine(pile), spot.index);
        if (pile.kind == AddressKind::Tableau && spot.index == cards - 1 && IsCardFaceDown(card)) {
            if (!PressTurnsCardUp(pile.index, card)) continue;
            const Move turn = Move::OfKind(MoveKind::TurnUp, pile, spot.index, card);
            const GameEndHold ends;
            Carry(turn);
            found.Consider(turn, ends);
            kept.PutBack();
            continue;
        }
        // The run is the one the press lifts, which may lie on another pile. Every run is
        // lifted by a press at the spot's point on the kept table: the point and the hit
        // test there are worked out once.
        PressAt at;
        const CardSpot lifted = PressedSpot(spot, places, at);
        const PileAddress& liftedPile = lifted.pile;
        const CardId liftedCard = CardAt(lifted);
        // A press forgets the pile of the run lifted before; the run's checks leave its
        // own pile's top card in DragAux, which the tableau's check reads.
        MainGame.DragAux = 0;
        const int height =
            LiftedHeight(liftedPile, lifted.index, PileCellCount(PileLine(liftedPile)), liftedCard);
        const std::int16_t aux = MainGame.DragAux;
        if (height <= 0) continue;
        for (const PileAddress& target : piles) {
            if (target == pile || target == liftedPile || target.kind == AddressKind::Stock ||
                target.kind == AddressKind::Discard)
                continue;
            if (RuledPile(target)) {
                DragHeight = height;
                MainGame.DragAux = aux;
                const CardPileIndex::Asking asking(keptPiles);
                const bool takes = CanDropOnPile(liftedCard, target);
                DragHeight = CardHeight;
                if (!takes) continue;
            } else if (target.kind == AddressKind::Waste &&
                       !WasteDragMayMove(liftedCard, height, aux, searches, places, found)) {
                continue;
            }
            const Move run = Move::Run(pile, spot.index, liftedCard, target);
            const GameEndHold ends;
            DragRun(spot, liftedCard, target, -1, searches, places, &at);
            // Where a release plays on by itself (autoplay), a run whose card did not stay
            // on the pile named (refused, or played on from there) may lead where a move
            // made straight there leads: the position is that move's, and such a run is
            // looked at after every other.
            if (FindCardCell(PileLine(target), liftedCard) < 0 &&
                !kept.SameCards(!ChoiceLineKept())) {
                // Whether a release plays on is asked of the kept table, once a listing:
                // only the run that asks it is made again after the question.
                const bool asked = found.releaseLeaves.has_value();
                if (!asked) kept.PutBack();
                if (!found.ReleaseLeavesTable()) {
                    kept.PutBack();
                    wentOn.push_back(run);
                    continue;
                }
                if (!asked) DragRun(spot, liftedCard, target, -1, searches, places, &at);
            }
            // The waste has no rule of its own to ask first: a run let go at its place may
            // land on a pile lying under it, and that move is the other pile's.
            if (target.kind != AddressKind::Waste || WentToWaste(kept, liftedCard))
                found.Consider(run, ends);
            kept.PutBack();
        }
    }
    if (HasStock()) {
        const Move stock = Move::OfKind(MoveKind::Stock);
        const std::int16_t pass = MainGame.DealPass;
        const GameEndHold ends;
        Carry(stock);
        found.Consider(MainGame.DealPass != pass ? Move::OfKind(MoveKind::Redeal) : stock, ends);
        kept.PutBack();
    }
    for (const Move& run : wentOn) {
        const GameEndHold ends;
        DragRun({run.from, run.index}, run.card, run.to, -1, searches, places);
        if (run.to.kind != AddressKind::Waste || WentToWaste(kept, run.card))
            found.Consider(run, ends);
        kept.PutBack();
    }
}

// ---- the games with presses of their own: every press tried ----

class PressSearch {
public:
    explicit PressSearch(Found& found) : found_(found) {}

    void Run(const std::vector<PileAddress>& piles) {
        std::vector<CardSpot> spots = PressSpots(piles, places_);
        if (HasStock()) spots.push_back({PileAddress::Stock(), -1});
        // An empty discard pile's place takes a press too (one may bank the cards dealt).
        for (const PileAddress& pile : piles)
            if (pile.kind == AddressKind::Discard && PileCellCount(PileLine(pile)) == 0)
                spots.push_back({pile, -1});
        lifts_.assign(spots.size(), Unknown);
        tries_ = 0;
        std::vector<CardSpot> run;
        for (std::size_t depth = 1;
             depth <= static_cast<std::size_t>(PressRunMost) && tries_ < PressTryBudget; ++depth)
            if (!TryRun(run, spots, 0, depth, nullptr)) break;
        const KeptPosition& kept = *found_.kept;
        // Right presses on the cards of the tableau. Where a right press is neither the
        // game's own nor an automatic move, it moves nothing unless its release does.
        const bool rightPressIdle = !CurrentSpecialGame().ownsRightPress &&
                                    GetCfg(CfgRightClickToFoundations) != "Y" &&
                                    GetCfg(CfgRightClickToTableaus) != "Y";
        for (const CardSpot& spot : spots) {
            if (spot.pile.kind != AddressKind::Tableau) continue;
            if (rightPressIdle && found_.ReleaseLeavesTable()) break;
            const Move right =
                Move::OfKind(MoveKind::RightPress, spot.pile, spot.index, CardAt(spot));
            const GameEndHold ends;
            Carry(right);
            found_.Consider(right, ends);
            kept.PutBack();
        }
        // Drags of every card that lifts to every pile that may take it, and into every
        // gap of a row: the top cards first.
        tries_ = 0;
        std::vector<std::size_t> sources;
        for (const bool tops : {true, false})
            for (std::size_t s = 0; s < spots.size(); ++s) {
                const CardSpot& spot = spots[s];
                if (!(spot.pile == PileAddress::Stock() && spot.index < 0) &&
                    (spot.index == PileCellCount(PileLine(spot.pile)) - 1) == tops)
                    sources.push_back(s);
            }
        const bool intoGaps = GapsOnlyTake(piles);
        for (const std::size_t s : sources) {
            if (tries_ >= PressTryBudget) break;
            // The first pass of presses pressed every card on the kept position: one that
            // lifted nothing then lifts nothing now.
            if (lifts_[s] == LiftedNothing) continue;
            const CardSpot& spot = spots[s];
            const std::vector<bool> takes = PilesTaking(KeptPress(s, spots), piles, intoGaps);
            kept.PutBack();
            if (takes.empty()) continue;
            const CardId card = CardAt(spot);
            for (std::size_t t = 0; t < piles.size(); ++t) {
                const PileAddress& target = piles[t];
                if (target == spot.pile || !takes[t]) continue;
                std::vector<int> places{-1};
                const std::string& line = PileLine(target);
                for (int i = 0; i < PileCellCount(line); ++i)
                    if (PileCellCard(line, i) <= 0) places.push_back(i);
                for (const int place : places) {
                    const Move run = Move::Run(spot.pile, spot.index, card, target, place);
                    const GameEndHold ends;
                    DragRun(spot, card, target, place, searches_, places_, &KeptPress(s, spots));
                    ++tries_;
                    found_.Consider(run, ends);
                    kept.PutBack();
                }
            }
        }
    }

private:
    // Asked only while the table lies as kept.
    const PressAt& KeptPress(std::size_t s, const std::vector<CardSpot>& spots) {
        if (presses_.size() != spots.size()) presses_.assign(spots.size(), std::nullopt);
        std::optional<PressAt>& at = presses_[s];
        if (!at) {
            at.emplace();
            PressPoint(spots[s], at->x, at->y, &places_);
            at->hit = HitAt(at->x, at->y);
        }
        return *at;
    }

    // Lifts what a drag from the spot pressed at would carry and tells, for each pile,
    // whether it may take it; empty when nothing lifts. The table is left to be put back.
    // intoGaps: the rows take a card only into a gap that takes it (GapsOnlyTake).
    std::vector<bool> PilesTaking(const PressAt& at, const std::vector<PileAddress>& piles,
                                  bool intoGaps) {
        const int x = at.x;
        const int y = at.y;
        TableMouseDownOn(x, y, at.hit);
        const CardId card = MainGame.DragCard;
        std::vector<bool> takes;
        if (card != 0) {
            const bool anyPile = PlayedIntoGaps() || CurrentSpecialGame().slotDrop;
            const bool fitsGap = intoGaps && FitsSomeGap(card);
            for (const PileAddress& target : piles)
                takes.push_back(intoGaps && target.kind == AddressKind::Tableau
                                    ? fitsGap
                                    : anyPile || !RuledPile(target) || CanDropOnPile(card, target));
        }
        TableMouseUp(x, y);
        return takes;
    }

    // Whether a card let go on the rows of a game played into gaps moves only by going
    // into a gap that takes it: the game lays out no other pile a drop may take it to,
    // and a release that moves nothing leaves the table as it is. Asked on the kept table.
    bool GapsOnlyTake(const std::vector<PileAddress>& piles) {
        if (!PlayedIntoGaps() || CurrentSpecialGame().slotDrop) return false;
        for (const PileAddress& pile : piles)
            if (pile.kind != AddressKind::Tableau && pile.kind != AddressKind::Stock &&
                pile.kind != AddressKind::Discard)
                return false;
        return found_.ReleaseLeavesTable();
    }

    static bool FitsSomeGap(CardId card) {
        for (int p = 0; p < TableauPilesInPlay(); ++p) {
            const int cells = PileCellCount(LineAt(PileLists.TableauPiles, p));
            for (int c = 1; c <= cells; ++c)
                if (CardFitsGap(card, p, c)) return true;
        }
        return false;
    }

    // Presses that only choose cards go on to the next press, up to depth presses in
    // all; only the runs of exactly depth presses are judged. True when some run of depth
    // presses only chose cards, so that a deeper pass may find more.
    // runEnds: held from the run's first press on (none before the first press).
    bool TryRun(std::vector<CardSpot>& run, const std::vector<CardSpot>& spots, std::size_t from,
                std::size_t depth, const GameEndHold* runEnds) {
        const std::string choice = Choice();
        // A run's first press starts from the kept position itself (every run tried before
        // was put back onto it), so it is neither kept again nor compared with twice.
        const bool first = run.empty();
        std::optional<KeptPosition> keptHere;
        const auto here = [&]() -> const KeptPosition& {
            if (first) return *found_.kept;
            if (!keptHere) keptHere = KeptPosition::Keep();
            return *keptHere;
        };
        // What each press did after this run in an earlier pass: the same presses from the
        // kept position do the same again.
        std::vector<Outcome>& outcomes = outcomes_[path_];
        if (outcomes.empty()) outcomes.assign(spots.size(), Outcome::Unknown);
        const bool choiceLine = ChoiceLineKept();
        bool deeper = false;
        for (std::size_t i = 0; i < spots.size() && tries_ < PressTryBudget; ++i) {
            const CardSpot& spot = spots[i];
            if (std::find(run.begin(), run.end(), spot) != run.end()) continue;
            // After the first press the later ones are tried in order only, except the
            // stock, which may come last.
            const bool stock = spot.pile == PileAddress::Stock() && spot.index < 0;
            if (!first && i < from && !stock) continue;
            // The place of an empty discard pile is pressed on its own only.
            if (!first && spot.pile.kind == AddressKind::Discard && spot.index < 0) continue;
            const bool last = run.size() + 1 == depth;
            // Short of the last press only the presses that chose cards lead on.
            if (!last && outcomes[i] == Outcome::Other) {
                ++tries_;
                continue;
            }
            // A press on a face-down card shows it: the player looks at it before pressing
            // on, so the press is a move of its own.
            const CardId pressed = CardAt(spot);
            const bool shows = pressed > 0 && IsCardFaceDown(pressed);
            std::optional<GameEndHold> firstEnds;
            if (runEnds == nullptr) firstEnds.emplace();
            const GameEndHold& ends = runEnds != nullptr ? *runEnds : *firstEnds;
            const KeptPosition& kept = here();
            const bool lifted = Press(MouseLeft, spot, first ? &KeptPress(i, spots) : nullptr);
            if (first && depth == 1) lifts_[i] = lifted ? Lifted : LiftedNothing;
            ++tries_;
            run.push_back(spot);
            path_.push_back(i);
            outcomes[i] = Outcome::Other;
            if (!kept.SameCards(!choiceLine) && (first || !found_.kept->SameCards(!choiceLine))) {
                if (last) found_.Consider(AsMove(run), ends);
            } else if (Choice() != choice) {
                if (shows) {
                    if (last) found_.ConsiderShown(AsMove(run), ends);
                } else {
                    outcomes[i] = Outcome::Chose;
                    if (last)
                        deeper = true;
                    else
                        deeper = TryRun(run, spots, i + 1, depth, &ends) || deeper;
                }
            }
            path_.pop_back();
            run.pop_back();
            kept.PutBack();
        }
        return deeper;
    }

    // A lone press as the move it is: the stock's click, a card turned up, or a press of
    // the game's own.
    Move AsMove(const std::vector<CardSpot>& run) const {
        if (run.size() == 1) {
            const CardSpot& spot = run.front();
            if (spot.pile == PileAddress::Stock() && spot.index < 0)
                return Move::OfKind(MainGame.DealPass != found_.kept->DealPass() ? MoveKind::Redeal
                                                                                 : MoveKind::Stock);
        }
        Move move = Move::OfKind(MoveKind::Presses);
        move.presses = run;
        return move;
    }

    // What a press on each spot did to the kept position, told by the first pass.
    enum Lift : unsigned char { Unknown, Lifted, LiftedNothing };
    // What a press did after a run of presses: chose cards only (a longer run may go on
    // from there), or anything else.
    enum class Outcome : unsigned char { Unknown, Chose, Other };
    Found& found_;
    long long tries_ = 0;
    std::vector<Lift> lifts_;
    KeptPlaces places_;
    // Each spot's point and what the hit test finds there on the kept table, asked the
    // first time they are wanted: every run's first press and every drag press there again
    // on the table put back.
    std::vector<std::optional<PressAt>> presses_;
    DropSearches searches_;
    // The spots of the run being tried, and what each press after a run did.
    std::vector<std::size_t> path_;
    std::map<std::vector<std::size_t>, std::vector<Outcome>> outcomes_;
};

} // namespace

namespace {

std::vector<Move> ListMoves(const MoveVisitor* visit, MoveDetail detail = MoveDetail::All) {
    if (GetStateFlag(GameInProgress) == 0) return {};
    QuietScope quiet;
    const KeptPosition kept = KeptPosition::Keep();
    Found found;
    found.kept = &kept;
    found.visit = visit;
    found.detail = detail;
    if (visit != nullptr) found.choice = Choice();
    const std::vector<PileAddress> piles = GamePiles();
    if (MovesFollowFromPredicates()) {
        DeriveMoves(piles, found);
    } else {
        PressSearch(found).Run(piles);
    }
    kept.PutBack();
    return found.moves;
}

} // namespace

std::vector<Move> LegalMoves() {
    return ListMoves(nullptr);
}

std::vector<Move> LegalMoves(const MoveVisitor& visit, MoveDetail detail) {
    return ListMoves(visit ? &visit : nullptr, detail);
}

MoveResult ApplyMove(const Move& move) {
    if (GetStateFlag(GameInProgress) == 0) return MoveResult{};
    QuietScope quiet;
    const GameEndHold ends;
    const KeptPosition kept = KeptPosition::Keep();
    const std::string choice = Choice();
    Carry(move);
    return ResultFrom(kept, choice, ends);
}

void RemakeMove(const Move& move) {
    if (GetStateFlag(GameInProgress) == 0) return;
    QuietScope quiet;
    const GameEndHold ends;
    Carry(move);
}

} // namespace kel
