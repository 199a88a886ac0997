#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The read side of the file layer. Paths are UTF-8; every read, existence test
// and listing passes through the calling thread's game-data redirection.

// The caps used by most callers.
inline constexpr std::uint64_t kJsonFileCapBytes = 1048576;
inline constexpr std::uint64_t kLanguageFileCapBytes = 8u * 1024u * 1024u;

// The data folder "mods" beside the program or in its parent; empty when there is none.
std::string FindDataFolder();
// The parent folder of a path; for an empty path the program's own folder.
std::string GetGameFolder(const std::string& path);

// Reads a whole file of at most `capBytes` bytes; the text may be replaced by
// its translation overlay. False when missing, unreadable or over the cap.
bool ReadTextFile(const std::string& path, std::string& out, std::uint64_t capBytes);
bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& out, std::uint64_t capBytes);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// True when the folder exists afterwards (parents are created too).
bool CreateFolders(const std::string& path);

// Full paths of the matching files / sub-folders, sorted by UTF-16 code units.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern);
std::vector<std::string> ListFolders(const std::string& folder);

std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// Joins a folder and a relative name with '/'; a backslash in the name counts as a separator.
std::string JoinPath(std::string_view folder, std::string_view name);
// True when a name from a file, a pack or a peer stays inside its folder:
// not empty, not absolute, no empty, "." or ".." parts.
bool IsSafeRelativeName(std::string_view name);

// Counts one pulse per file read, for the loading screen.
std::uint64_t GetFileReadPulses();
