// The fan steps of the current game: how far apart the cards of a fanned pile, a row
// tableau and the waste lie, by card size and the game's layout kinds.
#pragma once

namespace kel {

// Sets FaceUpStepX/Y, FaceDownStepX/Y, Kind6StepX/Y, RowStepX/Y, RowCardGap and
// WasteStepX/Y of MainGame from the card size letter (settings position 128) and
// RuleTableauLayoutKind to RuleRowLayoutFlag. A letter outside "X", "S", "B", "M" and "L" leaves
// the face-up steps 0 and the kind-6 and row steps as they were.
void ComputeFanSteps();

} // namespace kel
