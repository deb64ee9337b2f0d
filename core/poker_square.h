// The poker squares: the grid of five rows and five columns scored as poker hands, its
// score panel, and the rank hints above the foundations of the stepped-foundation games.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/cards.h"
#include "core/painter_service.h"

namespace kel {

// The points of five cards as a poker hand and its name ("" for no hand). A wrapping
// run (K-A-2-3-4 and the like) counts only as a straight flush.
int ScorePokerHand(const std::array<CardId, 5>& cards, std::string& handName);

// Scores the whole grid and shows it; the new hands that hold card are shown one by one
// with their cards highlighted (-1: no animation). Stores the score and the win flag.
void ScorePokerSquare(std::optional<PaintCanvas> canvas, CardId card);

// The three lines of the poker panel; an empty name or points text leaves its line as it
// is. Nothing while no panel is on the table (PokerPanelX below 0).
void DrawPokerPanelText(std::optional<PaintCanvas> canvas, const std::string& name,
                        const std::string& points, const std::string& total,
                        const std::string& caption);

// Inverts the five cards of a hand (tableau pile indexes); a second call restores them.
void HighlightPokerHand(const std::array<int, 5>& piles);

// The rank hint over foundation index i of the stepped-foundation games (codes 10, 50):
// the rank letter of the card it needs next, or empty.
std::string FoundationHintText(int foundationIndex);
// The hints above the foundations of the stepped-foundation games.
void DrawPairsOverlay();

} // namespace kel
