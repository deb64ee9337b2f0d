// What a call on the road of a move does with a move it finds. The caller decides: the
// table input makes the player's moves, the tutor's hint only shows the move it finds and
// leaves the table as it was, and the tutor's demonstration shows the move, says what it
// is and makes it. Every step of the road that would make a move is told which of the
// three it is.
#pragma once

#include <cstdint>

namespace kel {

enum class MoveMode : std::uint8_t {
    Make, // the player's move: made
    Show, // the tutor's hint: shown, not made
    Demo, // the tutor's demonstration: shown, described and made
};

// The move found is carried out (the player's move and the demonstration's).
constexpr bool MakesMove(MoveMode mode) {
    return mode != MoveMode::Show;
}
// The tutor is asking (a hint or the demonstration): the found move is shown.
constexpr bool TutorAsks(MoveMode mode) {
    return mode != MoveMode::Make;
}

} // namespace kel
