#include "rules/special_table_actions.h"

namespace kel {

// The special games' click actions are not played yet: a press ends without a change and
// no gap takes a card.

SpecialClickOutcome SpecialTableauClick(int /*button*/, const std::string& /*pileName*/,
                                        CardId /*card*/, const TableRect& /*cardRect*/) {
    return SpecialClickOutcome::Done;
}

void GuessingGameClick(const std::string& /*pileName*/, CardId /*card*/,
                       const TableRect& /*cardRect*/) {}

void SpecialWasteClick(CardId /*card*/, const TableRect& /*cardRect*/) {}

void DiscardPileClick() {}

void ToggleBuildDirection(int /*k*/) {}

void SpecialAutoAction(const std::string& /*pileName*/, CardId /*card*/) {}

bool MoveCardIntoGap(CardId /*card*/, int /*pile*/, int /*cell*/, int /*fromTable*/) {
    return false;
}

} // namespace kel
