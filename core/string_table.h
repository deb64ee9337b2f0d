// The program's string table: texts looked up by number, the number being the language
// base of settings position 68 (20000 English, 10000 Italian) plus the offset the caller
// names. A number the table does not hold gives the empty text.
#pragma once

#include <string>

namespace kel {

// Shown wherever the records are asked for while statistics are switched off.
inline constexpr const char* StatisticsDisabledText =
    "The Statistics are disabled. To enable the Statistics, change the value in the "
    "\"Customize\" dialog box.";

// The language bases.
inline constexpr int EnglishLanguageBase = 20000;
inline constexpr int ItalianLanguageBase = 10000;

// The offsets of the texts the engine shows.
inline constexpr int FileExistsReplaceText = 31;    // the overwrite question of the save dialog
inline constexpr int SaveGameTitleText = 1601;      // the save dialog's title
inline constexpr int OpenGameTitleText = 1602;      // the open dialog's title
inline constexpr int FinishGameQuestionText = 1603; // autoplay's question before it plays
inline constexpr int AddPlayerCaptionText = 1803;   // the name-entry dialog for a new player
inline constexpr int EditPlayerCaptionText = 1804;  // the same for a new name
// The column headings and results of the log viewer.
inline constexpr int LogDateHeadingText = 2001;
inline constexpr int LogStartHeadingText = 2002;
inline constexpr int LogTimeHeadingText = 2003;
inline constexpr int LogGameHeadingText = 2004;
inline constexpr int LogResultHeadingText = 2005;
inline constexpr int LogScoreHeadingText = 2007;
inline constexpr int LogPlayerHeadingText = 2008;
inline constexpr int LogWonText = 2009;
inline constexpr int LogLostText = 2010;

// The entry with that number; empty when there is none.
std::string StringTableEntry(int number);
// The entry at the current language base plus offset; a base that is no number is taken
// as English.
std::string LanguageText(int offset);

} // namespace kel
