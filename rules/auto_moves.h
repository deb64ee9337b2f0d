// Moves made for the player without a drag: the automatic move of a clicked card (double
// click, right click, the games where every click moves) and autoplay to the foundations.
// Both offer the card to the piles through the drop road with a given target pile.
#pragma once

#include <string>

#include "core/card_positions.h"
#include "core/cards.h"
#include "core/globals.h"
#include "core/move_mode.h"
#include "core/pile_address.h"

namespace kel {

// The string-table offset of the question the finish command asks before autoplay, and
// the English text used while the table holds no entry for it.

// The automatic move of a clicked card.
struct AutoMoveRequest {
    bool doubleClick = false; // the targets the double-click preferences allow
    bool rightClick = false;  // the targets the right-click preferences allow
    // A tableau card moves only as a press may lift it: the top card, or the run it heads.
    bool checkRun = true;
    bool toReserves = false; // the reserves are targets as well
    PileAddress pile;        // the pile the card lies on
    CardId card = 0;
    TableRect rect; // the card's rectangle, as the hit test gave it
    // The rows measured cell by cell (MeasureFannedRows), for the drops onto the tableau.
    FannedRowPlaces rows{};
    // The player's click, or the tutor's search (which tries every target and shows the
    // move it finds).
    MoveMode mode = MoveMode::Make;
};

// Sends the clicked card (or the run it heads) to the first pile that takes it; true
// when it moved.
bool AutoMoveCard(const AutoMoveRequest& request);

// A card offered to the piles without a drag.
struct AnyPileRequest {
    CardId card = 0;
    TableRect rect; // the card's rectangle
    bool toFoundations = false;
    bool toReserves = false;
    bool toTableau = false; // the tableau piles and the waste
    bool autoplay = false;  // an automatic move to a foundation
    bool single = true;     // the card alone, not the run it heads
    bool tutorCheck = false;
    // The rows measured cell by cell (MeasureFannedRows), for the drops onto the tableau.
    FannedRowPlaces rows{};
    MoveMode mode = MoveMode::Make; // who asks, as in DropRequest
};

// Offers the card to the foundations, reserves, tableau and waste in a fixed order; true
// when one of them took it.
bool TryMoveToAnyPile(const AnyPileRequest& request);

// Plays every card it can to the foundations; true when at least one moved. ask: ask the
// player first. For the tutor (mode) it runs whether the autoplay command is on or not,
// and stops at the first move it shows or makes.
bool AutoPlayToFoundations(bool ask, MoveMode mode);

// The three passes of autoplay. Each returns whether it moved a card and then clears
// nothingMoved; stop is set when a stop was requested during the pass, or when a card
// moved for the tutor (mode). stopAfterFirst: the pass ends after its first move.
bool ReservesToFoundations(bool& nothingMoved, bool& stop, bool stopAfterFirst, MoveMode mode);
bool WasteToFoundations(bool& nothingMoved, bool& stop, MoveMode mode);
bool TableauToFoundations(bool& nothingMoved, bool& stop, bool stopAfterFirst, MoveMode mode);

} // namespace kel
