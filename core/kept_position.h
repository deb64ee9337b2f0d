// A position kept aside and put back: the model a move may change and nothing else (the
// piles and their face flags, the counters and flags the rules read, the score, the
// stock pass, the undo history's length and the redo side), so that a search can try a
// move, look at what it left and take it back for a fraction of a copy of the whole game
// object, the settings or the catalogue.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cards.h"
#include "core/globals.h"
#include "core/pile_address.h"
#include "core/util1.h"

namespace kel {

// The game object's counters and places that the move road reads and writes: the stock
// pass, the special games' states and targets, the choice of the games played by
// choosing cards, the drag state and the pile places a move may shift.
struct KeptGameCounters {
    std::int16_t DealPass = 0;
    std::int16_t FillState = 0;
    std::int16_t DragCard = 0;
    std::int16_t DragAux = 0;
    std::int16_t DragFlag = 0;
    std::int16_t DragStartX = 0;
    std::int16_t DragStartY = 0;
    std::int16_t ClickX = 0;
    std::int16_t ClickY = 0;
    std::int16_t StockDealPending = 0;
    std::int16_t TurnDownCount = 0;
    std::int16_t SelectedSuit = 0;
    std::int16_t MultiCardDeal = 0;
    std::int16_t TutorMoveDone = 0;
    std::int16_t PlayerHasMoved = 0;
    std::int16_t SpecialState1 = 0;
    std::int16_t SpecialState2 = 0;
    std::int16_t TargetSum1 = 0;
    std::int16_t TargetSum2 = 0;
    std::int16_t TwoPlayersTurn = 0;
    std::int16_t SelectedCard = 0;
    std::int16_t ClickCount = 0;
    std::int16_t KeepFlightPace = 0;
    std::array<std::int16_t, 17> FoundationX{};
    std::array<std::int16_t, 17> FoundationY{};
    std::array<std::int16_t, 13> ReserveX{};
    std::array<std::int16_t, 13> ReserveY{};
    std::array<std::int16_t, 4> StockPileX{};
    std::array<std::int16_t, 4> StockPileY{};
};

class KeptPosition {
public:
    // The position on the table now.
    static KeptPosition Keep();
    // Puts the kept position back on the table. The undo history is cut back to the
    // steps it held (a move only adds steps, or folds the ones it added); the redo side
    // is put back as it was.
    void PutBack() const;
    // Whether the cards lie as kept, face up and down alike, in the same stock pass and
    // with the same score. Without the choice line: the first foundation line is left out
    // (a game without foundations keeps the cards chosen so far there).
    bool SameCards(bool choiceLineToo = true) const;
    // How the table differs from the kept position in what SameCards compares, the rules
    // aside: every changed line with its place, every turned card, the stock pass and the
    // score where they changed. Empty when the cards lie as kept; two tables give the same
    // text exactly when they lie alike, so a search tells positions apart by it without
    // writing out the whole table for each.
    std::string Difference(bool choiceLineToo = true) const;
    // The piles whose cards differ from the kept ones, stock area, foundations, tableau,
    // reserves in turn.
    std::vector<PileAddress> ChangedPiles() const;
    // The cards whose face differs from the kept one.
    std::vector<int> TurnedCards() const;
    std::int16_t DealPass() const { return game_.DealPass; }
    // The score kept, as the settings field holds it.
    const std::string& Score() const { return score_; }

private:
    // The kept lines of list (0 stock area, 1 foundations, 2 tableau, 3 reserves).
    std::size_t KeptLineCount(int list) const;
    std::string_view KeptLine(int list, std::size_t i) const;
    // Calls visit(i, kept line i) for the kept lines of list from first on, while it
    // returns true; false when a call returned false. Every comparison with the table
    // walks all its lines this way, each line's start taken from the end of the one before.
    template <typename Visit> bool EachKeptLine(int list, std::size_t first, Visit visit) const;

    // The pile lines of the four lists one after another in one text, so that keeping a
    // position takes one allocation rather than one per line: line l (counted over the
    // lists in turn) ends at lineEnds_[l]. A table whose lists hold more lines than that
    // (the lists never grow in play) is kept as a copy of its lists instead.
    static constexpr std::size_t KeptLineMost = 96;
    std::string pileText_;
    std::array<std::uint32_t, 4> listLines_{};
    std::array<std::uint32_t, 4> listFirst_{};
    std::array<std::uint32_t, KeptLineMost> lineEnds_{};
    std::shared_ptr<const PileListSet> wideLists_;
    // The face flag of every card as the master card list's index gives it: the rest of
    // a card's line never changes in play.
    MasterCardLines::FaceFlags faces_{};
    std::array<std::string, 2> log_;
    std::array<std::uint8_t, StateBankSize> flags_{};
    std::array<std::int32_t, StateBankSize> counters_{};
    std::array<std::int16_t, 504> rules_{};
    std::array<std::int16_t, 40> tableauEmptyRules_{};
    std::array<std::int16_t, 16> foundationBases_{};
    std::array<std::int16_t, 42> tableauX_{};
    std::array<std::int16_t, 42> tableauY_{};
    KeptGameCounters game_;
    std::string score_;
    std::string undoUsed_;
    std::string redoUsed_;
    std::string tutorHistory_;
    std::array<std::size_t, 4> undoLines_{};
    bool redoKept_ = false; // the redo side held steps, kept in redo_
    UndoListSet redo_;
    TableRect dragRect_;
    int dragHeight_ = 0;
};

} // namespace kel
