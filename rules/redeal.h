// The redeal of the current game when the player clicks the spent stock: the cards are
// gathered and laid out again by the game's redeal kind (GameRules[17]). The step is
// marked in the move log so that undoing it takes the pass back.
#pragma once

namespace kel {

// One redeal of the current game's kind. The caller has stored the undo step and raised
// DealPass. The waste is turned back onto the stock; the kinds that gather the tableau,
// mix and deal again are not carried out here yet.
void Redeal();

} // namespace kel
