// The player's own card sets and decks (pictures in the data folder) and the card sets,
// decks and backgrounds of the add-on pack (the folder "plus" of the program folder):
// their files and catalogues, loading them into the card pictures, telling a card-set
// picture's card size, and switching an unusable one off in favour of the built-in art.
#pragma once

#include <QDateTime>
#include <QImage>

#include <string>

namespace kel {

// Where the player's own pictures live in the data folder, and their extensions.
inline constexpr const char* CustomCardSetsFolder = "custom card sets";
inline constexpr const char* CustomCardSetExtension = ".crs";
inline constexpr const char* CustomDecksFolder = "custom decks";
inline constexpr const char* CustomDeckExtension = ".bmp";

// The add-on pack: its folder, the card-set and deck libraries, the catalogues, and the marker of
// the random-appearance lists that every failing add-on item deletes.
inline constexpr const char* AddOnFolderName = "plus";
inline constexpr const char* AddOnCardSetLibrary = "c01.rgf";
inline constexpr const char* AddOnDeckLibrary = "d01.rgf";
inline constexpr const char* AddOnCardSetCatalogue = "c01.dat";
inline constexpr const char* AddOnDeckCatalogue = "d01.dat";
inline constexpr const char* AddOnBackgroundCatalogue = "b01.dat";
inline constexpr const char* RandomListsMarkerName = "Rnd_read.dat";
inline constexpr const char* ReinstallAddOnText = "Please install again Kelvaron Plus!";

// The card-set names of an older version that now come from the add-on pack.
inline constexpr const char* MigratedCardSetNames[3] = {"Children's Card Set", "Small (16 colors)",
                                                        "Traditional English Playing Cards"};

// Program folder + "plus/" + fileName, found whatever its letter case.
std::string AddOnFilePath(const std::string& fileName);
// Data folder + "custom card sets/" + name + ".crs", found whatever its letter case.
std::string CustomCardSetPath(const std::string& name);
// Data folder + "custom decks/" + name + ".bmp", found whatever its letter case.
std::string CustomDeckPath(const std::string& name);

// The card size of a card-set picture of 5 x 12 cards: 'X', 'S', 'B' or 'M' for
// 510 x 1656, 425 x 1380, 355 x 1152 and 295 x 960; ' ' for any other size.
char CardSetImageSizeLetter(int width, int height);

// Loads a customised set (switch 258 not "Y": name is a file path) or an add-on set
// (name is a resource name of c01.rgf) into faces 0 to 51, cut in the current card
// size under the suit image variant. An empty name means the set of the preferences.
// A set that cannot be used is reported and, with resetOnError, the built-in default
// takes its place (ResetCardSetPreferences); the faces are then not cut from it.
// True when the faces were cut from the set.
bool LoadCustomCardSet(const std::string& name, bool resetOnError);

// Whether the card-set picture loads and has one of the four card-set sizes; its size
// letter, or ' ', in sizeLetter. Same name rules as LoadCustomCardSet; an empty name
// also moves the three old card-set names to the add-on pack when their file is gone.
bool ProbeCardSetImage(const std::string& name, char& sizeLetter);

// Loads the customised (true) or add-on (false) deck of the preferences into bitmap,
// stretched to CardWidth x CardHeight. An unusable deck is reported and switched off,
// and the built-in back of deck "011" takes its place.
void LoadCustomDeck(QImage& bitmap, bool customised);

// The resource name listed in the add-on catalogue of the kind ("backgrounds", "decks"
// or "cards", any letter case) under that display name; empty when none. An unknown
// kind shows "File not found:".
std::string ReadAddOnCatalogue(const std::string& displayName, const std::string& kind);
// The display name listed under that resource name; empty when none.
std::string ReadAddOnCatalogueNames(const std::string& resourceName, const std::string& kind);

// The stored form of a list text name + " (" + code + ")": code + name. A text without
// " (" is returned unchanged.
std::string DisplayTextToKey(const std::string& text);

// The last-write time of the file; 1 January 2000, 00:00 when it is missing or cannot
// be opened.
QDateTime AddOnFileDate(const std::string& path);

} // namespace kel
