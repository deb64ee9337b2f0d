// The table under the cards: the default green, a plain colour that may fade to black
// towards the bottom, a built-in picture (tiled, or drawn once when full-size), the
// player's own picture file or an add-on JPEG picture (tiled). It is painted on a surface
// and on TableBackground, the bare table every erase and card corner is taken from.
#pragma once

#include <QColor>
#include <QImage>

#include <string>

namespace kel {

// The kinds of LoadTableBackground; 4 and up name the built-in picture "B" + 3 digits.
inline constexpr int BackgroundDefault = 0;
inline constexpr int BackgroundPlainColour = 1;
inline constexpr int BackgroundCustomPicture = 2;
inline constexpr int BackgroundAddOnPicture = 3;
// Built-in pictures from this number up are full-size: drawn once, not tiled.
inline constexpr int FirstFullSizeBackground = 500;
// The default table colour, RGB (0, 128, 0), as stored in the preferences.
inline constexpr int DefaultTableColourValue = 32768;

inline constexpr const char* BackgroundNotFoundText = "Customized background image not found: ";
inline constexpr const char* BackgroundLoadErrorText = "Error loading the Background: ";

// A stored colour value: RGB in the low three bytes (red lowest), or a system colour
// ($80000000 + index) shown in the system's standard colours.
QColor TableColour(long long value);

// Completes missing background preferences and paints the chosen background on the canvas
// and on TableBackground.
void PrepareTableBackground(QImage& canvas);

// Paints a background of that kind on the canvas and, unless canvasOnly, on
// TableBackground. colour is the plain colour, used unless fixedColour is above 0. A
// non-empty name replaces the preferences' picture path (kind 2) or add-on resource name
// (kind 3). A picture that cannot be used is reported, switched off in the settings and
// the preferences, and the default background is painted instead.
void LoadTableBackground(QImage& canvas, int kind, long long colour, long long fixedColour,
                         bool canvasOnly, const std::string& name);

// Tiles a picture over (0, 0)-(width, height) of the canvas: bitmap when name is empty,
// else the named resource bitmap (fromResource) or the picture file of that name (JPEG
// when the name holds ".jpg", ".jpe" or ".jpeg"). False when there was no picture.
bool LoadBackgroundPicture(QImage& canvas, int width, int height, const std::string& name,
                           bool fromResource, const QImage* bitmap);

// The named resource bitmap once at (0, 0) of the canvas in its own size; a missing
// resource paints nothing.
void DrawPictureResource(QImage& canvas, const std::string& name);

} // namespace kel
