// The data folder, where every user file lives: chosen by kel_fold.dat in the program
// folder, and the one resolver through which every reader finds a file in it whatever
// the letter case of its name on disk.
#pragma once

#include <string>

namespace kel {

// The choice file in the program folder, and the marker line that picks the default folder.
inline constexpr const char* DataFolderFileName = "kel_fold.dat";
inline constexpr const char* DefaultDataFolderMarker = "[Default Data Folder]";
// The folder under the user's application-data folder, and the fall-back under the
// program folder when the system names no application-data folder.
inline constexpr const char* DataFolderProductName = "Kelvaron";
inline constexpr const char* ProgramDataSubfolder = "Data";
// The folder whose "cfg.dat" marks a copy that keeps its data beside the program.
inline constexpr const char* ProgramDataFolderProbe = "data/cfg.dat";

// The user's documents folder, without a trailing separator; empty when the system has none.
std::string PersonalFolder();
// The user's application-data folder, without a trailing separator; empty when none.
std::string AppDataFolder();
// AppDataFolder() + "/Kelvaron/", or ProgramFolderPath + "Data/" when there is none.
std::string DefaultDataFolder();

// The data folder in use, with a trailing "/": the first line of kel_fold.dat, or the
// default folder for the marker line. Writes kel_fold.dat when it is missing (reporting
// a failed write). A line that names a relative folder, or one that cannot be created
// or written, is not used: the default folder takes its place and the file is kept.
// A folder that does not exist yet is created.
std::string DetermineDataFolder();

// Whether a folder the player names can hold the data files: an absolute path ("\\" or
// "/" separators), not the root of the file system, naming a folder that takes a new
// file, or, when it does not exist yet, whose nearest existing parent folder does.
// Nothing is left behind: the probe file is removed at once and no folder is created.
bool IsWritableDataFolder(const std::string& folder);
// Replaces kel_fold.dat in the program folder by the one line (CR LF ended). A failure
// is reported ("Error saving the file: " and the path) and leaves the old file whole.
bool WriteDataFolderChoice(const std::string& line);
// Start-up: DataFolderPath := DetermineDataFolder(), the folder created when missing.
// When kel_fold.dat names a folder that cannot be used, the player is told which folder
// is used instead.
void SetUpDataFolder();

// The path of name inside folder, each path component matched regardless of letter
// case: the existing file's real path, or, when there is none, the path to create
// (folder + the remaining components as given). "\" in name separates components.
std::string ResolveFileInFolder(const std::string& folder, const std::string& name);
// ResolveFileInFolder(DataFolderPath, name): every reader and writer of a user file
// finds it through this.
std::string ResolveDataFile(const std::string& name);

// Turns the separators of a path written the Windows way ("\") into "/".
std::string ToSlashSeparators(const std::string& path);
// path with one "/" at its end (an empty path stays empty).
std::string WithTrailingSeparator(const std::string& path);

} // namespace kel
