#include "mods/mod_paths.h"

namespace mods {

// Stand-ins until the pack folders land (same change).
ModPaths ModsFolders(const std::string& gameDataFolder) { return {{}, gameDataFolder, {}, {}}; }
std::string ParentPath(std::string_view) { return {}; }
std::string FileNameOf(std::string_view path) { return std::string(path); }
std::string LowerPath(std::string path) { return path; }
bool IsReservedFolderName(std::string_view name) { return name.empty(); }
std::string InstallRecordPath(const ModPaths&, const std::string& modId) { return modId; }
std::string BackupFolder(const ModPaths&, const std::string& modId) { return modId; }
std::string ShownPath(std::string_view relativePath) { return std::string(relativePath); }
bool ReadWholeFile(const std::string&, std::string&) { return false; }
bool WriteWholeFile(const std::string&, std::string_view) { return false; }
bool CopyFileBytes(const std::string&, const std::string&) { return false; }
void RemoveFolderTree(const std::string&) {}

}  // namespace mods
