// Preparing the table for a game before it is dealt: its rules, a card size that fits
// the screen for this game (a smaller one forced for the game, with a one-time notice,
// and the player's own size given back afterwards), the card pictures, the commands the
// game allows, the fan steps and the place of every pile.
#pragma once

namespace kel {

// The notices of a forced card size.
enum class CardSizeNotice { None, Screen640, Screen800, Large, ExtraLarge };

// The texts of the notices, around the game's name, and their [Show_Messages] keys.
struct CardSizeNoticeText {
    const char* FirstPart;
    const char* LastPart;
    const char* AdviceKey;
};
CardSizeNoticeText NoticeText(CardSizeNotice notice);

// Whether the game's table size class (RuleTableSizeClass) needs a smaller card size than
// size (or than the player's saved size) on a screen that wide.
bool CardSizeMustShrink(int screenWidth, int sizeClass, char size, char saved);

// The first matching row of the forced sizes: the size to use (size itself when the row
// keeps it) and the notice that goes with a change. matched is false when no row applies.
struct ForcedCardSize {
    bool matched = false;
    char size = ' ';
    CardSizeNotice notice = CardSizeNotice::None;
};
ForcedCardSize ForcedCardSizeFor(int screenWidth, int sizeClass, char size, char saved);

// Stores a size letter with the built-in card set that goes with it ("003" for "M" and on
// displays of 256 colours or fewer, else "001"); no customised or add-on set.
void SetCardSizeLetter(char letter);

// Prepares the game of settings position 62: rules, card size and pictures, commands,
// fan steps and pile places.
// Moves every pile place off the table; the layout then places the piles the game shows.
void HideAllPiles();

void SetupGame();

} // namespace kel
