// The special games that run on the clock: the forget-me-not game, which turns its ten
// foundation cards down after ten seconds and lays their twins out at random for the
// player to place from memory, and the guessing game, whose face-up tableau cards are
// turned down three seconds into the game. The main window's one-second timer runs their
// steps while the game clock runs.
#pragma once

namespace kel {

// The timed steps of the current game, run on every tick of the one-second timer while
// the game clock runs (and when the game flow refreshes the clock).
void RunTimedSpecialSteps();

// Turns every foundation card down (down) or up again, drawing each at its foundation.
void SetTableauFaceFlags(bool down);
// The twin (the same card of the second deck) of every foundation's first card goes face
// up onto a tableau pile from 11 on, starting at a random one of piles 11 to 19 and
// taking the next free pile from there; one undo step.
void DealTwinCardsAtRandom();
// Once the ten answer piles all hold a card: the foundation cards are shown again, the
// matched pairs marked and counted, and the game ends.
void CheckTwinsComplete();

} // namespace kel
