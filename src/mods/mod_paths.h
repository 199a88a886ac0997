// Where the player's content packs live beside the game, the small path helpers every pack
// operation shares, and the whole-file reads, writes, copies and tree removals they build on.
// Paths are UTF-8 with '/' on disk; helpers that split paths accept '\' too. Texts shown to
// the player spell relative paths with this system's '/' (ShownPath).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mods {

// Every read, copy, hash and comparison of the pack manager handles a file whole; this bounds it.
inline constexpr std::uint64_t kWholeFileCapBytes = 64u * 1024u * 1024u;

// The pack manager's folders. Nothing is created when the record is built.
struct ModPaths {
    std::string gameFolder;      // the data folder's parent (the program's folder when none was given)
    std::string gameDataFolder;  // the game's data folder "mods", as passed in
    std::string userModsFolder;  // gameFolder + "/mis_mods": one pack per sub-folder
    std::string installedFolder; // gameFolder + "/mods_instalados": install records and backups
};

ModPaths ModsFolders(const std::string& gameDataFolder);

// Everything before / after the last '/' or '\'.
std::string ParentPath(std::string_view path);
std::string FileNameOf(std::string_view path);
// A-Z and the Latin-1 capitals but U+00D7 lowered; nothing else changes.
std::string LowerPath(std::string path);
// Names under mis_mods that are never packs: empty, leading '.', compartir, zips_sacados.
bool IsReservedFolderName(std::string_view name);
std::string InstallRecordPath(const ModPaths& paths, const std::string& modId);
std::string BackupFolder(const ModPaths& paths, const std::string& modId);
// A relative path as the player reads it: with '/', a '\' of an archive made elsewhere included.
std::string ShownPath(std::string_view relativePath);

// Whole-file operations (files of at most 64 MiB).
bool ReadWholeFile(const std::string& path, std::string& out);
bool WriteWholeFile(const std::string& path, std::string_view bytes);
bool CopyFileBytes(const std::string& source, const std::string& target);
void RemoveFolderTree(const std::string& path);

}  // namespace mods
