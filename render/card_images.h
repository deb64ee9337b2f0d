// The card art of the table as named bitmap resources: the pixel size of each card-size
// letter, the loading of one resource by name (KEL.RGF, or keladd.rgf for the
// extra-large art), the cutting of the suit strips into the 53 card faces, the card back
// and the other card-sized work pictures, and the empty-pile markers by name.
#pragma once

#include <QImage>

#include <string>

namespace kel {

// The card size letters (settings position 128).
inline constexpr char CardSizeNormal = 'B';
inline constexpr char CardSizeSmall = 'M';
inline constexpr char CardSizeLarge = 'S';
inline constexpr char CardSizeExtraLarge = 'X';
inline constexpr char CardSizeMiniature = 'L';

// The built-in deck that exists in the normal size only; other sizes stretch it.
inline constexpr const char* NormalOnlyDeck = "011";

// The add-on library of the extra-large art, in the folder "plus" of the program folder.
inline constexpr const char* ExtraLargeLibraryName = "keladd.rgf";

struct CardPixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const CardPixelSize&) const = default;
};

// The card size of a letter: B 71 x 96, M 59 x 80, S 85 x 115, X 102 x 138, L 25 x 32;
// false for any other letter.
bool KnownCardSize(char letter, CardPixelSize& size);
// The cell size of the strips and backs of a letter: its card size, 71 x 96 for a
// letter outside the table.
CardPixelSize CardSizeForLetter(char letter);

// The size letter in force (first character of settings position 128; blank when unset).
char CurrentCardSizeLetter();

// Whether the resource comes from the extra-large add-on library (its name starts with
// "WX", "DX", "SHADOW_X", "3D_BORDER_X" or "JOKER_X", letter case as written).
bool IsExtraLargeResourceName(const std::string& name);
// The path of the extra-large add-on library: program folder + "plus/keladd.rgf".
std::string ExtraLargeLibraryPath();

// Replaces the bitmap by the named bitmap resource: a missing resource leaves it empty.
// When the extra-large library cannot be loaded, "Can't find/load " + its path is
// shown, the card-set preferences fall back to the normal size (ResetCardSetPreferences)
// and the bitmap is left as that fall-back made it. True when the bitmap is not empty.
bool LoadResBitmap(QImage& bitmap, const std::string& name);

// The 13 faces of one suit ('H', 'D', 'C', 'S') of the current set and size, from the
// strip of the suit that the suit image variant (RuleSuitImageVariant) shows.
void LoadSuitStrip(char suit);

// All faces and the joker; unless skipExtras, also the back, the reserve marker, the
// shadow strips and the depth borders. Does nothing before the card list exists.
void LoadCardImages(bool skipExtras);

// The card back for the current size: customised, add-on or built-in.
void LoadDeckImage();
// The built-in back of the current deck and size into bitmap; the deck that exists in
// the normal size only is stretched to the card size of the other letters.
void LoadBuiltInDeckBack(QImage& bitmap);

// The picture drawn stretched onto a new picture of width x height (an empty picture
// stays empty).
QImage StretchPicture(const QImage& picture, int width, int height);
// Turns every pixel of the colour (alpha ignored) into a transparent one.
void MakeColourTransparent(QImage& picture, QRgb colour);

// White corner touch-up of an extra-large back whose pixel (3, 1) is white.
void FixExtraLargeBackCorners(QImage& back);
void FixExtraLargeBackCorners();

// The resource name of an empty-pile marker ("deck", "stockvisible", "foundation7" ...,
// letter case ignored) in the current size; empty for a name outside the table.
std::string PileMarkerResourceName(const std::string& markerName);
// Loads an empty-pile marker picture by its name; an unknown name shows "Error: " + the
// name. In the extra-large size the picture is then stretched to the card size.
void LoadPileMarkerBitmap(QImage& bitmap, const std::string& markerName);

// Lets go of the extra-large library (kept loaded once opened).
void ReleaseExtraLargeLibrary();

// Counts the fall-backs of the card-set preferences, so that a loader interrupted by
// one can tell that the pictures were already reloaded under it.
int CardSetFallBackCount();
void NoteCardSetFallBack();

// A marker picture by resource name, decoded once per library and kept for the next
// paint (the empty-pile markers are painted with every repaint of the table).
bool LoadMarkerPicture(QImage& bitmap, const std::string& name);
// Forgets the decoded pictures kept for the markers.
void ForgetDecodedPictures();

} // namespace kel
