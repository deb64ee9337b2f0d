// The names the player gives his own card sets and decks, and the files they become in
// the data folder. A name is a file name there, so one rule checks it before anything is
// written, and a file that cannot be written is told to the player, not passed over.
#pragma once

#include <QImage>
#include <QString>

#include <string>

namespace kel {

// The longest name the name boxes take.
inline constexpr int MaxPictureNameLength = 50;

inline constexpr const char* PictureNameCharactersText =
    "A name cannot contain any of the following characters:\r\\ / : * ? \" < > |";
inline constexpr const char* PictureNameLatin1Text =
    "The name holds characters that the files cannot store (they take only the Western "
    "European Latin-1 characters).";
inline constexpr const char* PictureNameDotText = "A name cannot begin with a full stop.";

// Why a typed name cannot name a card set or deck, as the message to show; empty when it
// can. The name is taken without the blanks at its ends; an empty one gets emptyText.
// It may hold only Latin-1 characters, no control character and none that a file name
// cannot hold, and may not begin with "." (such a file would be hidden from the lists).
std::string PictureNameRefusal(const QString& typed, const char* emptyText);
// The typed name as the file and the preferences store it: without the blanks at its
// ends, in Latin-1.
std::string PictureNameFromTyped(const QString& typed);

// Writes the picture as a bitmap to folder/name + extension in the data folder (the
// folder created when missing), replacing any file of that name in one step. A failure
// is told to the player ("Error saving the file: " and the path); false then.
bool SaveCustomPicture(const QImage& picture, const char* folder, const std::string& name,
                       const char* extension);
// The same with the bytes of an existing file, which is deleted once they are stored.
bool MoveCustomFile(const std::string& source, const char* folder, const std::string& name,
                    const char* extension);

} // namespace kel
