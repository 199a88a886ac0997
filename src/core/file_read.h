// The read side of the file layer. Paths are UTF-8; every read, existence test
// and listing passes through the calling thread's game-data redirection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_encoding.h"

// The caps used by most callers.
inline constexpr std::uint64_t kJsonFileCapBytes = 1048576;
inline constexpr std::uint64_t kLanguageFileCapBytes = 8u * 1024u * 1024u;

// The data folder "mods" beside the program or in its parent; empty when there is none.
std::string FindDataFolder();
// The same search for a given program path (the folder "mods" beside it, then in its parent).
std::string FindDataFolderForProgram(const std::string& programPath);
// The parent folder of a path; for an empty path the program's own folder.
std::string GetGameFolder(const std::string& path);

// Reads a whole file of at most `capBytes` bytes; the text may be replaced by
// its translation overlay. False when missing, unreadable or over the cap.
// Data files are looked up by their exact name first, then by a case-insensitive
// match in the same folder (packs are often authored on Windows).
bool ReadTextFile(const std::string& path, std::string& out, std::uint64_t capBytes);
bool ReadBinaryFile(const std::string& path, std::vector<std::uint8_t>& out, std::uint64_t capBytes);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// True when the folder exists afterwards (parents are created too).
bool CreateFolders(const std::string& path);

// Full paths of the matching files / sub-folders, sorted by UTF-16 code units.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern);
std::vector<std::string> ListFolders(const std::string& folder);
// Sorts ascending by UTF-16 code units (ordinal, case-sensitive: "B.json" before "a.json").
void SortByUtf16CodeUnits(std::vector<std::string>& paths);
// Wildcard match of a file name: '*' any run, '?' one character, ASCII letters without case.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

// '/' or '\\': both separate folders in paths written on either system.
constexpr bool IsPathSeparator(char c)
{
    return c == '/' || c == '\\';
}

// The part of a path before its last '/' or '\\'; empty when it has neither.
std::string ParentPath(std::string_view path);

// Joins a folder and a relative name with '/'; a backslash in the name counts as a separator.
std::string JoinPath(std::string_view folder, std::string_view name);
// True when a name from a file, a pack or a peer stays inside its folder:
// not empty, not absolute, no empty, "." or ".." parts.
bool IsSafeRelativeName(std::string_view name);

std::vector<std::uint8_t> MakeByteVector(const std::uint8_t* first, const std::uint8_t* last);
std::vector<std::uint8_t> MakeByteVector(const char* first, const char* last);

// Pulses counted so far (one per text file read and per model loaded), for the loading screen.
std::uint64_t GetFileReadPulses();

// The loading screen's hook: called after each counted pulse, but only on the thread
// that installed it, so the screen is redrawn from its own thread. Null removes it.
// The callback must not throw.
using LoadingProgressCallback = void (*)(void* context);
void SetLoadingProgressHook(LoadingProgressCallback callback, void* context);
// Counts one pulse (the model loaders count theirs here) and calls the hook.
void CountLoadingPulse();
