// The drop road: where released or automatically moved cards may land. The drop lists
// the piles the dropped rectangle overlaps most (or takes one given pile), applies the
// few rules that concern a drop as a whole, and offers the cards to each candidate in
// turn; the first pile whose rules accept them gets the move from the move executor.
#pragma once

#include <cstdint>

#include <array>
#include <string>
#include <vector>

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/move_mode.h"
#include "core/pile_address.h"
#include "core/util1.h"

namespace kel {

// The candidate targets of a drop, best first: a foundation, tableau pile, reserve or the
// waste; no pile (PileAddress{}) in a slot left empty.
using DropCandidates = std::array<PileAddress, 4>;

inline constexpr const char* StockBuildingOnlyText =
    "Building on the tableau is allowed only when the stock is empty.";

// One drop: the lifted cards, where they were let go, and how the drop is made.
struct DropRequest {
    CardId card = 0; // the lowest of the lifted cards
    // Where the cards were released; for an automatic move the target's top-card place.
    TableRect rect;
    // The cards were not lifted by a drag: the source pile and the drag image are prepared
    // before a flight.
    bool clickFlag = false;
    bool animate = false;    // fly the cards when the preference allows
    bool autoplay = false;   // an automatic move to a foundation
    bool tutorCheck = false; // the tutor's move filter applies
    // No pile: search the piles the rectangle overlaps; otherwise the one pile to try.
    PileAddress target{};
    // The rows that the table measures cell by cell, as the layout placed them when the
    // drop was asked for (MeasureFannedRows); the drop reads their places from here.
    FannedRowPlaces rows{};
    // Who asks: the player's drop makes the move, the tutor's hint only shows it, the
    // demonstration shows and makes it.
    MoveMode mode = MoveMode::Make;
};

// Offers the request's card to the candidate piles; true when a move was made.
bool DropCard(const DropRequest& request);

// Fills the candidates, best first, with the piles the rectangle overlaps: larger overlap
// first, then reserve, foundation, tableau, waste, then the higher index; at most four.
// Slots past the last pile found are left as they were. True when a pile overlaps.
bool DropTargetSearch(const TableRect& rect, const FannedRowPlaces& rows,
                      DropCandidates& candidates);
// The places the search compares the rectangle with, in its order: the top card's place of
// each pile a drop may take cards to (each measured cell of the rows), on the table as it
// lies now.
struct DropPlace {
    TableRect place;
    PileAddress pile;
};
std::vector<DropPlace> DropTargetPlaces(const FannedRowPlaces& rows);
// The same search over places taken before, for a caller that searches many rectangles on
// a table lying as it did then.
bool DropTargetSearch(const TableRect& rect, const std::vector<DropPlace>& places,
                      DropCandidates& candidates);

// Tries one pile: it must lie under the request's rectangle and accept the card under the
// game's rules; then the cards fly there (when asked) and the move executor moves them.
bool TryMoveToPile(const DropRequest& request, const PileAddress& pile);

// Whether the pile (a foundation, tableau pile or reserve) takes card (or the run it
// heads, when DragHeight is not CardHeight) under its own rule parameters.
bool CanDropOnPile(CardId card, const PileAddress& pile);
// Foundation i (0-based) of list; single cards only.
bool FoundationDropAllowed(const LineList& list, int i, CardId card);
// The same question put to one foundation about many cards: its line and rules are read
// once. Holds while the table and the rules stay as they were when it was made. Where the
// build rules answer by the cards' faces alone, each face's answer is kept for every ask
// of a foundation with the same top face and rules, in this ask and the later ones.
class FoundationAsk {
public:
    FoundationAsk(const LineList& list, int i);
    bool Allows(CardId card) const {
        // A face answered before, where nothing but the build rules decides: asked many
        // times over by a search's every look.
        if (direct_ && card != top_) {
            const std::uint64_t bit = FaceBit(card);
            if ((answers_->known & bit) != 0) return (answers_->allowed & bit) != 0;
        }
        return Asked(card);
    }
    // Whether it takes none of the faces given (bits as in FaceAnswers), as the answers
    // kept say: false where a face has not been answered yet or more than the build rules
    // decide. A search's look asks every foundation about every reachable card, and a
    // foundation that takes none of them would be asked about each one.
    bool RefusesAllKnown(std::uint64_t faces) const {
        return direct_ && (answers_->known & faces) == faces && (answers_->allowed & faces) == 0;
    }

    // The answers kept for one top face and set of rules: bit suit * 13 + rank - 1.
    struct FaceAnswers {
        std::uint64_t known = 0;
        std::uint64_t allowed = 0;
    };

private:
    // The card's bit in FaceAnswers; 0 for a joker or no card.
    static std::uint64_t FaceBit(CardId card) {
        if (card <= 0 || card > MaxCardId || CardSuit(card) < 0) return 0;
        return std::uint64_t{1} << (CardSuit(card) * 13 + CardRank(card) - 1);
    }
    bool Asked(CardId card) const;
    bool Placed(CardId card) const;

    FaceAnswers* answers_ = nullptr;
    int index_ = 0;
    bool inRange_ = false;
    int count_ = 0;
    int suitRule_ = 0;
    CardId top_ = -1;
    int base_ = 0;
    int direction_ = 0;
    bool blocksTableau_ = false;
    bool open_ = false;   // whether it is not too full to take a card
    bool direct_ = false; // whether the build rules' answer is the whole answer
};
// Whether foundation asks keep their answers by face (they do unless a test compares them
// with answers worked out afresh).
void SetFoundationFaceAnswersKept(bool kept);
// Tableau pile i (0-based) of list.
bool TableauDropAllowed(const LineList& list, int i, CardId card);

// The rows of the table that a drop measures cell by cell, as MeasureFannedRows() finds
// them now. While a FannedRowsReuse lives, a measure made is given again for as long as
// the table lies alike for it: the tableau's lines and places, the scroll, the card size,
// the row steps, the layout's rules, the painter and the shell.
FannedRowPlaces MeasuredFannedRows();

// Keeps the measures of the rows while it lives, for a caller that lets go of many drops
// on tables lying alike (a search trying every move of a position); they are forgotten
// when the outermost one ends.
class FannedRowsReuse {
public:
    FannedRowsReuse();
    ~FannedRowsReuse();
    FannedRowsReuse(const FannedRowsReuse&) = delete;
    FannedRowsReuse& operator=(const FannedRowsReuse&) = delete;
};

// With the stock or the waste holding a card: no tableau pile is empty. With both empty:
// no empty pile of a row of eight has a card in the next row.
bool TableauGapsFilled();

} // namespace kel
