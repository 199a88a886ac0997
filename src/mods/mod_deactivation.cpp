#include "mods/mod_deactivation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/file_read.h"
#include "mods/mod_files.h"

namespace mods {

namespace {

// One file, never a folder: a directory standing where the record names a file stays.
bool DeleteOneFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path target(path);
    if (std::filesystem::is_directory(std::filesystem::symlink_status(target, error)))
        return false;
    return std::filesystem::remove(target, error) && !error;
}

// Only a real, empty folder goes; a link, a file or a folder holding anything stays.
void RemoveEmptyFolder(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path folder(path);
    if (std::filesystem::is_directory(std::filesystem::symlink_status(folder, error)) &&
        std::filesystem::is_empty(folder, error) && !error)
        std::filesystem::remove(folder, error);
}

struct UndoCounts {
    unsigned failures = 0;   // not removed or not restored because an operation failed
    unsigned keptCount = 0;  // left as they are: changed since the install, or no backup
};

void RemoveAddedFiles(const ModPaths& paths, const InstallRecord& record, UndoCounts& counts)
{
    for (const std::string& path : record.added) {
        if (!IsSafeRelativeName(path))
            continue;
        const std::string target = JoinPath(paths.gameDataFolder, path);
        if (!FileExists(target))
            continue;
        if (!IsUnchangedSinceInstall(paths, record, path)) {
            ++counts.keptCount;
            continue;
        }
        if (!DeleteOneFile(target) && FileExists(target))
            ++counts.failures;
    }
}

// A game file the player deleted since the install comes back too: only a copy that is
// there and differs from what the pack put in is the player's and stays.
void RestoreReplacedFiles(const ModPaths& paths, const InstallRecord& record, UndoCounts& counts)
{
    const std::string backupFolder = BackupFolder(paths, record.id);
    for (const std::string& path : record.replaced) {
        if (!IsSafeRelativeName(path))
            continue;
        const std::string backup = JoinPath(backupFolder, path);
        const std::string target = JoinPath(paths.gameDataFolder, path);
        const bool changedInPlace = FileExists(target) && !IsUnchangedSinceInstall(paths, record, path);
        if (changedInPlace || !FileExists(backup)) {
            ++counts.keptCount;
            continue;
        }
        if (!CopyFileBytes(backup, target))
            ++counts.failures;
    }
}

// Deepest first: a folder's path is longer than its parent's.
void RemoveCreatedFolders(const ModPaths& paths, const InstallRecord& record)
{
    std::vector<std::string> folders;
    for (const std::string& folder : record.createdFolders) {
        if (IsSafeRelativeName(folder))
            folders.push_back(folder);
    }
    std::stable_sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        return Utf8ToUtf16(a).size() > Utf8ToUtf16(b).size();
    });
    for (const std::string& folder : folders)
        RemoveEmptyFolder(JoinPath(paths.gameDataFolder, folder));
}

}  // namespace

bool IsUnchangedSinceInstall(const ModPaths& paths, const InstallRecord& record, const std::string& relativePath)
{
    const auto found = record.hashes.find(LowerPath(relativePath));
    if (found == record.hashes.end() || found->second.empty())
        return true;
    return ContentHash(JoinPath(paths.gameDataFolder, relativePath)) == found->second;
}

bool DeactivateMod(const ModPaths& paths, const ModInfo& mod, std::string& message)
{
    InstallRecord record;
    if (!ReadInstallRecord(paths, mod.id, record)) {
        message = "«" + mod.id + "» no está activo";
        return false;
    }

    UndoCounts counts;
    RemoveAddedFiles(paths, record, counts);
    RestoreReplacedFiles(paths, record, counts);
    RemoveCreatedFolders(paths, record);

    if (counts.failures > 0) {
        message = "No se pudieron quitar " + std::to_string(counts.failures) + " archivo(s) de «" + record.name + "»";
        return false;
    }
    ForgetInstallRecord(paths, record.id);
    message = "Quitado «" + record.name + "»";
    if (counts.keptCount > 0)
        message += " (" + std::to_string(counts.keptCount) + " archivo(s) cambiaron después y se dejan como están)";
    return true;
}

}  // namespace mods
