// The random appearance of a new game: a background, a card back and a card set, each
// drawn under its own switch from the random-appearance lists of the data folder, which
// are written anew first when they are missing or an add-on library newer than them has
// been installed.
#pragma once

#include <functional>
#include <string>

class QDate;

namespace kel {

// The lists (sections [Backgrounds], [Decks], [Cards]) in the data folder; their marker
// is RandomListsMarkerName ("Rnd_read.dat").
inline constexpr const char* RandomListsFileName = "Rnd_cfg.dat";
inline constexpr const char* RandomBackgroundsSection = "Backgrounds";
inline constexpr const char* RandomDecksSection = "Decks";
inline constexpr const char* RandomCardsSection = "Cards";

// A stored "yyyymmdd" day; 1 January 2000 when the text is missing or no valid date.
QDate PlusDateFromText(const std::string& text);

// Whether the lists can be drawn from: each of the three sections holds entries, and
// every entry's value is a flag ("y", "n" or a blank), a size letter or blank, and a
// whole number.
bool RandomListsReadable();

// Whether the lists must be written anew: their marker is missing, they are missing or
// damaged (not RandomListsReadable), or the add-on library (plus/keladd.rgf) bears a
// later day than [Parameters] "Plus_Date"; in that last case "Plus_Date" takes the
// library's day.
bool RandomListsNeedRebuild();

// One entry drawn from a section of the lists.
struct RandomListDraw {
    std::string Key;   // the item's text; empty when the section's default was taken
    std::string Value; // flag, size letter, item number
    int Number = 0;    // the item number of the value
};

// Draws uniformly among the section's entries whose flag is not "n" (for [Cards] only
// those of the card size letter); with none left, the section's default ("y 0", "y 011",
// "y 001"). A value whose number is not a number, or names no deck or card set (below 1
// and neither -102 nor -103), gives the default's number: a blank card is never drawn.
RandomListDraw DrawRandomListEntry(const std::string& section, char cardSizeLetter);

// Rebuilds the lists through rebuildLists when they need it (unset: nothing is rebuilt),
// then draws the background, the deck and the card set whose switches are on into the
// settings record and the preferences' names, reloads the card back and the card set,
// and rebuilds the table background.
void ApplyRandomAppearance(const std::function<void()>& rebuildLists);

} // namespace kel
