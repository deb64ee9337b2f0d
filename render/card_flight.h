// A card gliding over the table from where it was to its new place: the drag image moved
// in straight steps paced by the "Speed_Move_Card" setting, the table restored behind it
// at every step, and optionally left on the table at the end. The pauses go through the
// wait service, whose frames wait in the event loop; the player's input and the timers
// wait until the card has landed.
#pragma once

namespace kel {

// Length of one step along the major axis for a flight of distance pixels (4 + 1.28
// steps per 100 pixels); quick (the deal's pace) and a tutor demo shorten it.
int FlightStepLength(int distance, bool quick, bool demo);

// Milliseconds of pause after each step for the speed setting (already tripled in a
// demo); 0 means no pause.
int FlightStepPause(int speed, bool quick);

// Flies the card's image (card -1: a card back) from (startX, startY) to (targetX,
// targetY), window coordinates. leaveImage stamps it onto the back buffer at the end;
// quick flies at the deal's pace; landWithShadow arrives ShadowWidth up and to the left
// and then settles; newImage composes the drag image for the card first (else the caller
// has prepared it). A target at or below -10000 sends the card off the window.
void AnimateCardFlight(int card, int startX, int startY, int targetX, int targetY, bool leaveImage,
                       bool quick, bool landWithShadow, bool newImage);

// While on, flights go at the tutor demonstration's pace: three times the pause, half the
// step, and the player's shadow setting kept (unless a move keeps the player's pace).
void SetDemoFlightPace(bool on);
bool DemoFlightPace();

} // namespace kel
