/*
 * Raises a world's generator version in two stages: copy the region files and world.json into a
 * backup folder, then rewrite one number in world.json. The backup is built under a temporary name
 * and gets its final name only once its contents check out, so a folder with the final name marks
 * a finished copy. world.json is not written until that backup exists. Cancelling or failing
 * before then leaves the world's own files as they were.
 */
#include "saves/world_migration.h"

#include <filesystem>
#include <system_error>

#include "core/file_read.h"
#include "core/file_write.h"
#include "platform/file_system.h"
#include "saves/save_files.h"

namespace {

constexpr char kBackupName[] = "regions_respaldo_0.2.4";
constexpr char kPartialSuffix[] = ".parcial";
constexpr char kWorldJsonCopyName[] = "world_0.2.4.json";
constexpr std::uint64_t kWorldJsonCapBytes = 67108864;
constexpr std::uint64_t kRegionCopyCapBytes = 2147483648ull;
constexpr std::size_t kShortestRewritableText = 18;

// The error_code overloads keep the filesystem calls from throwing. A missing path or a folder
// gives false, so a caller cannot mistake it for an empty file of size 0.
bool FileSize(const std::string& path, std::uint64_t& size)
{
    std::error_code error;
    const std::filesystem::path file(path);
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    size = std::filesystem::file_size(file, error);
    return !error;
}

// Holds the whole file in memory between read and write, with kRegionCopyCapBytes as the limit
// given to the read. The writer's message is dropped, because the caller reports its own.
bool CopyFileReplacing(const std::string& from, const std::string& to)
{
    std::vector<std::uint8_t> bytes;
    std::string message;
    return platform::ReadRegularFile(from, kRegionCopyCapBytes, bytes) &&
           WriteFileAtomic(to, bytes.data(), bytes.size(), message);
}

std::vector<std::string> WorldRegionFiles(const std::string& worldFolder)
{
    std::vector<std::string> files;
    for (const std::string& path : ListFiles(JoinPath(worldFolder, "regions"), "r.*.bin")) {
        std::int32_t x = 0;
        std::int32_t z = 0;
        // The pattern also matches names without valid coordinates; parsing drops those, and x and
        // z themselves are not used.
        if (ParseRegionFileName(path, x, z))
            files.push_back(path);
    }
    return files;
}

}  // namespace

bool VerifyCopiedFiles(const std::vector<std::string>& files, const std::string& folder)
{
    for (const std::string& file : files) {
        std::uint64_t sourceSize = 0;
        std::uint64_t copySize = 0;
        if (!FileSize(file, sourceSize) || !FileSize(JoinPath(folder, PathLastComponent(file)), copySize) ||
            sourceSize != copySize)
            return false;
    }
    return true;
}

// Works on the raw text, so no JSON writer can reorder or reformat the rest. In
// `"generatorVersion": 23,` the scan skips the 18-byte key, then the colon and space, and takes
// the digit run "23". The whole run is compared, so 230 is refused, and so is 124, which means a
// second pass cannot change the value again.
bool RewriteGeneratorVersion(std::string& text)
{
    if (text.size() < kShortestRewritableText)
        return false;
    constexpr std::string_view kKey = "\"generatorVersion\"";
    const std::size_t key = text.find(kKey);
    if (key == std::string::npos || text.find(kKey, key + kKey.size()) != std::string::npos)
        return false;
    std::size_t at = key + kKey.size();
    while (at < text.size() && (text[at] == ' ' || text[at] == ':'))
        ++at;
    const std::size_t digits = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9')
        ++at;
    if (text.compare(digits, at - digits, "23") != 0)
        return false;
    text.replace(digits, at - digits, "124");
    return true;
}

int MigrateWorld024(const std::string& worldFolder, WorldInfo& info, const MigrationProgress& progress,
                    std::string& error)
{
    // No queued write may land while the files are copied.
    GetDiskWriter().WaitIdle();

    const std::vector<std::string> regionFiles = WorldRegionFiles(worldFolder);
    const auto total = static_cast<unsigned>(regionFiles.size());
    std::string backup = JoinPath(worldFolder, kBackupName);
    // Stops at the first name that is either free or already holds a matching copy. If the plain
    // name exists but its sizes differ, _2 is tried, then _3; the older folder is left alone.
    for (unsigned number = 2; FolderExists(backup) && !VerifyCopiedFiles(regionFiles, backup); ++number)
        backup = JoinPath(worldFolder, std::string(kBackupName) + "_" + std::to_string(number));

    if (!FolderExists(backup)) {
        const std::string partial = backup + kPartialSuffix;
        if (!CreateFolders(partial)) {
            error = "no se pudo crear la copia de seguridad";
            return kMigrationFailed;
        }
        for (unsigned i = 0; i < total; ++i) {
            if (progress && !progress(i, total))
                return kMigrationCancelled;
            const std::string name = std::string(PathLastComponent(regionFiles[i]));
            if (!CopyFileReplacing(regionFiles[i], JoinPath(partial, name))) {
                error = "no se pudo copiar " + name + " a la copia de seguridad (¿disco lleno?)";
                return kMigrationFailed;
            }
        }
        // The order matters: && stops at the first failure, so the rename comes only after
        // world.json is copied and the region sizes match.
        const bool complete = CopyFileReplacing(JoinPath(worldFolder, "world.json"),
                                                JoinPath(partial, kWorldJsonCopyName)) &&
                              VerifyCopiedFiles(regionFiles, partial) &&
                              platform::RenameNoReplace(partial, backup) == 0;
        if (!complete) {
            error = "no se pudo terminar la copia de seguridad (¿disco lleno?)";
            return kMigrationFailed;
        }
    }
    // The result is ignored here, since the copy is over and there is nothing left to cancel.
    if (progress)
        progress(total, total);

    const std::string worldJson = JoinPath(worldFolder, "world.json");
    std::string text;
    if (!platform::ReadRegularFile(worldJson, kWorldJsonCapBytes, text) || !RewriteGeneratorVersion(text)) {
        error = "no se pudo leer world.json";
        return kMigrationFailed;
    }
    if (!WriteFileAtomic(worldJson, text.data(), text.size(), error))
        return kMigrationFailed;

    // Reads the file back from disk instead of relying on the edited text. The seed must still
    // match the caller's, and info changes only after this passes.
    WorldInfo check;
    std::string readError;
    if (LoadWorldJson(worldFolder, check, readError) != 1 || check.generatorVersion != kGeneratorVersionMigrated ||
        check.seed != info.seed) {
        error = readError.empty() ? "world.json no quedó bien" : readError;
        return kMigrationFailed;
    }
    info.generatorVersion = kGeneratorVersionMigrated;
    return kMigrationDone;
}
