// The small framed texts of the games whose goal is a sum: the target total to pick (code
// 58), the running sum of each row with "+" signs between its piles (code 57), and "30"
// under every grid column whose ranks add up to 30 (code 74). Each is drawn on the window
// and on the back buffer, so the next flip keeps it.
#pragma once

#include <string>

namespace kel {

// A white box with a one-pixel shadow along its bottom and right inner edges, on the
// window and on the back buffer (window coordinates, right and bottom exclusive).
void DrawDottedFrame(int x1, int y1, int x2, int y2);
// A white box with a one-pixel shadow and the text centred in it, in the captions' font,
// on the window and on the back buffer (window coordinates).
void DrawCaptionBox(const std::string& text, int x, int y, int width, int height);
// The bare table over a caption box's place, on the window and on the back buffer.
void EraseCaptionBox(int x, int y, int width, int height);

// "Select the 5 cards whose sum is: " and the total, centred over the first five
// foundations, 30 pixels above them.
void DrawTargetSumCaption();
// "Sum = " and the row's sum beside each of the four rows of four piles, "+" between the
// piles of a row and a thin rule between the rows.
void DrawRowSumCaptions();
// A 14-pixel-wide box with the text, centred in the gap right of tableau pile p.
void DrawPlusBox(const std::string& text, int pile);
// "30" under every column of the four-row grid whose ranks add up to 30; the box of any
// other column is erased.
void DrawSumScoreOverlay();

} // namespace kel
