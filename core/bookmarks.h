// Bookmarks: the position of the game in progress remembered in a temporary saved-game
// file with the undo history of that moment, so that the player can return to it later
// in the same game.
#pragma once

namespace kel {

inline constexpr const char* InsertBookmarkQuestion = "Insert bookmark?";
inline constexpr const char* GoToBookmarkQuestion = "Go to bookmark?";
inline constexpr const char* OtherGameBookmarkText = "The bookmark belongs to another game.";

// Asks, then writes the bookmark (replacing the one before); true when it was written.
bool InsertBookmark();
// Asks, then puts the bookmarked position, score, pass and undo history back; the game,
// its clock and its redo history stay. True when the table changed.
bool GoToBookmark();

} // namespace kel
