// What the memory games share: the run of cards turned up in rank order, the count of
// twins matched from memory. Only the calls the score refresh makes exist so far, and
// they answer as if nothing had been achieved yet.
#pragma once

#include <string>

namespace kel {

// With a card (three digits) it joins the run and is judged; with an empty text the run
// is only measured. The length of the run.
int UpdateAscendingRun(const std::string& card);
// The number of tableau piles 1 to 10 that hold the twin of their foundation's card;
// with mark the matched cards are shown inverted.
int CountMatchedPairs(bool mark);

} // namespace kel
