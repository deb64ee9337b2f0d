// Moves made for the player without a drag: the automatic move of a clicked card (double
// click, right click, the games where every click moves) and autoplay to the foundations.
// Both offer the card to the piles through the drop road with a given target pile.
#pragma once

#include <string>

#include "core/cards.h"

namespace kel {

// Sends the clicked card (or the run it heads) to the first pile that takes it; true
// when it moved. The rectangle is the card's, as the hit test gave it.
bool AutoMoveCard(bool doubleClick, bool rightClick, bool checkRun, bool toReserves,
                  const std::string& pileName, CardId card, int left, int top, int right,
                  int bottom);

// Offers the card to the foundations, reserves, tableau and waste in a fixed order; true
// when one of them took it.
bool TryMoveToAnyPile(CardId card, int left, int top, int right, int bottom, bool toFoundations,
                      bool toReserves, bool toTableau, bool autoplay, bool single, bool tutorCheck);

// Plays every card it can to the foundations; true when at least one moved. ask: ask the
// player first.
bool AutoPlayToFoundations(bool ask);

} // namespace kel
