#include "mods/zip_share.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/file_read.h"
#include "mods/mod_files.h"
#include "mods/zip/zip_writer.h"

namespace mods {

namespace {

constexpr std::string_view kShareFolderName = "compartir";
// The folder as the player reads it, whatever the real folder of the packs is.
constexpr std::string_view kShownShareFolder = "mis_mods/compartir/";
constexpr std::string_view kVersionPrefix = "_v";
// Characters a Windows file name cannot hold; the version text may bring any of them.
constexpr std::string_view kNameBreakingCharacters = "<>:\"/\\|?* ";

constexpr bool IsControlByte(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// The archive's base name: the id of the pack's name (its id when that gives nothing) and
// "_v" + its version, with every character a file name cannot hold turned into '_'.
std::string ArchiveBaseName(const ModInfo& mod)
{
    std::string base = MakeModId(mod.name);
    if (base.empty())
        base = mod.id;
    if (!mod.version.empty())
        base += std::string(kVersionPrefix) + mod.version;
    for (char& c : base)
        if (kNameBreakingCharacters.find(c) != std::string_view::npos || IsControlByte(c))
            c = '_';
    return base;
}

std::string WithoutTrailingSeparators(std::string_view folder)
{
    while (!folder.empty() && IsPathSeparator(folder.back()))
        folder.remove_suffix(1);
    return std::string(folder);
}

std::string EntryPath(std::string_view topFolder, std::string_view relative)
{
    std::string path = std::string(topFolder) + "/" + std::string(relative);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

std::string CannotMakeText(std::string_view reason)
{
    return "No se pudo hacer el .zip: " + std::string(reason);
}

}  // namespace

bool ShareModAsZip(const ModPaths& paths, const ModInfo& mod, std::string& zipPath, std::string& message)
{
    const std::string folder = WithoutTrailingSeparators(mod.folder);
    std::vector<std::string> files;
    if (!folder.empty())
        WalkModFiles(folder, "", files);
    if (files.empty()) {
        message = "No se encuentra la carpeta de «" + mod.name + "»";
        return false;
    }

    const std::string baseName = ArchiveBaseName(mod);
    const std::string archivePath = JoinPath(JoinPath(paths.userModsFolder, kShareFolderName), baseName + ".zip");
    // Refused before anything is read: an archive the reader would not open again.
    if (files.size() > kZipEntryCap) {
        zipPath = archivePath;
        message = CannotMakeText(kZipTooManyEntriesText);
        return false;
    }

    const std::string topFolder = FileNameOf(folder);
    std::vector<ZipEntry> entries;
    entries.reserve(files.size());
    std::uint64_t contentBytes = 0;
    for (const std::string& relative : files) {
        ZipEntry entry;
        entry.path = EntryPath(topFolder, relative);
        if (!ReadWholeFile(JoinPath(folder, relative), entry.data)) {
            message = "No se pudo leer " + ShownPath(relative);
            return false;
        }
        contentBytes += entry.data.size();
        if (contentBytes > kZipArchiveCapBytes) {
            zipPath = archivePath;
            message = CannotMakeText(kZipTooLargeText);
            return false;
        }
        entries.push_back(std::move(entry));
    }

    zipPath = archivePath;
    CreateFolders(ParentPath(archivePath));
    std::string error;
    if (WriteZipArchive(archivePath, entries, error) != ZipWriteResult::kWritten) {
        message = CannotMakeText(error);
        return false;
    }
    message = "Listo para compartir: " + std::string(kShownShareFolder) + baseName + ".zip";
    return true;
}

}  // namespace mods
