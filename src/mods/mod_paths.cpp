#include "mods/mod_paths.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"

namespace mods {

namespace {

constexpr std::string_view kUserModsFolderName = "mis_mods";
constexpr std::string_view kInstalledFolderName = "mods_instalados";
constexpr std::string_view kBackupFolderName = "respaldo";
constexpr std::string_view kRecordExtension = ".txt";

// Folders of mis_mods that hold shared and already added archives, never a pack.
constexpr std::string_view kReservedFolderNames[] = {"compartir", "zips_sacados"};

// The UTF-8 lead byte of U+00C0..U+00FF; its second byte 0x80..0x9E is a Latin-1 capital.
constexpr unsigned char kLatin1HighLead = 0xC3;
constexpr unsigned char kLatin1FirstCapital = 0x80;  // second byte of U+00C0
constexpr unsigned char kLatin1LastCapital = 0x9E;   // second byte of U+00DE
constexpr unsigned char kMultiplicationSign = 0x97;  // second byte of U+00D7
constexpr unsigned char kLatin1CaseOffset = 0x20;

std::filesystem::file_status EntryStatus(const std::string& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(std::filesystem::path(path), error);
}

// Removes one entry itself: a link goes without its target being touched. Failures are ignored.
void RemoveEntry(const std::string& path)
{
    std::error_code error;
    std::filesystem::remove(std::filesystem::path(path), error);
}

}  // namespace

ModPaths ModsFolders(const std::string& gameDataFolder)
{
    ModPaths paths;
    paths.gameFolder = GetGameFolder(gameDataFolder);
    paths.gameDataFolder = gameDataFolder;
    paths.userModsFolder = JoinPath(paths.gameFolder, kUserModsFolderName);
    paths.installedFolder = JoinPath(paths.gameFolder, kInstalledFolderName);
    return paths;
}

std::string ParentPath(std::string_view path)
{
    return ::ParentPath(path);
}

std::string FileNameOf(std::string_view path)
{
    const std::size_t last = path.find_last_of("/\\");
    if (last == std::string_view::npos)
        return std::string(path);
    return std::string(path.substr(last + 1));
}

std::string LowerPath(std::string path)
{
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto byte = static_cast<unsigned char>(path[i]);
        if (byte >= 'A' && byte <= 'Z') {
            path[i] = static_cast<char>(byte + kLatin1CaseOffset);
        } else if (byte == kLatin1HighLead && i + 1 < path.size()) {
            const auto next = static_cast<unsigned char>(path[i + 1]);
            if (next >= kLatin1FirstCapital && next <= kLatin1LastCapital && next != kMultiplicationSign)
                path[i + 1] = static_cast<char>(next + kLatin1CaseOffset);
            ++i;
        }
    }
    return path;
}

bool IsReservedFolderName(std::string_view name)
{
    if (name.empty() || name.front() == '.')
        return true;
    const std::string lowered = LowerPath(std::string(name));
    for (std::string_view reserved : kReservedFolderNames) {
        if (lowered == reserved)
            return true;
    }
    return false;
}

std::string InstallRecordPath(const ModPaths& paths, const std::string& modId)
{
    return JoinPath(paths.installedFolder, modId + std::string(kRecordExtension));
}

std::string BackupFolder(const ModPaths& paths, const std::string& modId)
{
    return JoinPath(JoinPath(paths.installedFolder, modId), kBackupFolderName);
}

std::string ShownPath(std::string_view relativePath)
{
    std::string shown(relativePath);
    for (char& c : shown) {
        if (c == '\\')
            c = '/';
    }
    return shown;
}

bool ReadWholeFile(const std::string& path, std::string& out)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadBinaryFile(path, bytes, kWholeFileCapBytes))
        return false;
    out.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes)
{
    const std::string parent = ParentPath(path);
    if (parent.empty() || !CreateFolders(parent))
        return false;
    std::string message;
    return WriteFileAtomicOrQueue(path, bytes.data(), bytes.size(), message);
}

bool CopyFileBytes(const std::string& source, const std::string& target)
{
    std::string bytes;
    return ReadWholeFile(source, bytes) && WriteWholeFile(target, bytes);
}

void RemoveFolderTree(const std::string& path)
{
    if (path.empty())
        return;
    // A link to a folder goes by itself; what it points to is never entered.
    const std::filesystem::file_status status = EntryStatus(path);
    if (std::filesystem::is_symlink(status)) {
        RemoveEntry(path);
        return;
    }
    if (!std::filesystem::is_directory(status))
        return;
    // Walks the real disk: a pack check's view of the data folder must never decide what is deleted.
    std::vector<std::string> pending {path};
    std::vector<std::string> visited;
    while (!pending.empty()) {
        std::string folder = std::move(pending.back());
        pending.pop_back();
        std::error_code error;
        for (std::filesystem::directory_iterator it(std::filesystem::path(folder), error), end; !error && it != end;
             it.increment(error)) {
            const std::string entry = it->path().string();
            // symlink_status: a link counts as an entry of its own, whatever its target is.
            if (std::filesystem::is_directory(EntryStatus(entry)))
                pending.push_back(entry);
            else
                RemoveEntry(entry);
        }
        visited.push_back(std::move(folder));
    }
    // Deepest first; a folder still holding a file that could not go stays.
    for (auto it = visited.rbegin(); it != visited.rend(); ++it)
        RemoveEntry(*it);
}

}  // namespace mods
