#include "mods/zip_import.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/file_read.h"
#include "mods/mod_files.h"
#include "mods/mod_info.h"
#include "mods/zip/zip_reader.h"

namespace mods {

namespace {

constexpr std::string_view kScratchFolderName = ".sacando";
constexpr std::string_view kHandledFolderName = "zips_sacados";
constexpr std::string_view kArchiveSuffix = ".zip";
constexpr std::string_view kPackContentFolderName = "mods";
// The unpack folder's name when the archive's own name cannot give one.
constexpr std::string_view kFallbackUnpackName = "mod";
constexpr int kFirstNameNumber = 2;
constexpr int kLastNameNumber = 999;
// An update is copied beside the pack under these dot names (never listed as packs), then
// swapped in by renames, so a failed update leaves the old pack as it was.
constexpr std::string_view kStagedSuffix = ".nuevo";
constexpr std::string_view kSetAsideSuffix = ".viejo";

std::string Quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

bool EndsWithArchiveSuffix(const std::string& path)
{
    const std::string lower = LowerPath(path);
    return lower.size() >= kArchiveSuffix.size() &&
           std::string_view(lower).substr(lower.size() - kArchiveSuffix.size()) == kArchiveSuffix;
}

// The archive's name without ".zip", when it is a name that stays inside the scratch folder.
std::string UnpackFolderName(std::string_view archiveName)
{
    const std::string_view stem = archiveName.substr(0, archiveName.size() - kArchiveSuffix.size());
    return IsSafeRelativeName(stem) ? std::string(stem) : std::string(kFallbackUnpackName);
}

// An entry's path with its "." and empty parts dropped; empty when nothing is left.
std::string CleanEntryPath(std::string_view path)
{
    std::string cleaned;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsPathSeparator(path[end]))
            ++end;
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            if (!cleaned.empty())
                cleaned.push_back('/');
            cleaned.append(part);
        }
        start = end + 1;
    }
    return cleaned;
}

// True when `path`, with the links that exist on its way resolved, lies below `folder`.
bool LiesInside(const std::filesystem::path& folder, const std::string& path)
{
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::path(path), error);
    if (error)
        return false;
    const std::filesystem::path relative = resolved.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

// The entries' paths as they are written below the unpack folder ("" for an entry skipped);
// false with the refused name when one would not stay inside it.
bool CleanEntryPaths(const std::vector<ZipEntry>& entries, std::vector<std::string>& cleaned, std::string& refused)
{
    cleaned.clear();
    for (const ZipEntry& entry : entries) {
        std::string path = CleanEntryPath(entry.path);
        if (!path.empty() && !IsSafeRelativeName(path)) {
            refused = entry.path;
            return false;
        }
        cleaned.push_back(std::move(path));
    }
    return true;
}

// Writes the entries below the unpack folder; stops at the first failure.
bool UnpackEntries(const std::vector<ZipEntry>& entries, const std::vector<std::string>& cleaned,
                   const std::string& unpackFolder)
{
    if (!CreateFolders(unpackFolder))
        return false;
    std::error_code error;
    const std::filesystem::path inside = std::filesystem::canonical(std::filesystem::path(unpackFolder), error);
    if (error)
        return false;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (cleaned[index].empty())
            continue;
        const std::string target = JoinPath(unpackFolder, cleaned[index]);
        if (!LiesInside(inside, target))
            return false;
        const bool isFolder = entries[index].path.back() == '/';
        if (!(isFolder ? CreateFolders(target) : WriteWholeFile(target, entries[index].data)))
            return false;
    }
    return true;
}

// The packs an unpacked archive holds: the unpack folder itself, else its sub-folders that
// are packs, else their sub-folders (one wrapping folder is looked through, no more).
std::vector<ModInfo> FindModsIn(const std::string& unpackFolder)
{
    std::vector<ModInfo> found;
    ModInfo mod;
    if (ReadModInfo(unpackFolder, mod)) {
        found.push_back(std::move(mod));
        return found;
    }
    for (const std::string& folder : ListFolders(unpackFolder)) {
        if (ReadModInfo(folder, mod)) {
            found.push_back(std::move(mod));
            continue;
        }
        for (const std::string& inner : ListFolders(folder))
            if (ReadModInfo(inner, mod))
                found.push_back(std::move(mod));
    }
    return found;
}

bool NothingAt(const std::string& path)
{
    std::error_code error;
    return std::filesystem::symlink_status(std::filesystem::path(path), error).type() ==
           std::filesystem::file_type::not_found;
}

// An existing folder of mis_mods holds the same pack when it reads as one with the same
// name and author.
bool HoldsSameMod(const std::string& folder, const ModInfo& found)
{
    ModInfo existing;
    return ReadModInfo(folder, existing) && existing.name == found.name && existing.author == found.author;
}

struct Destination {
    std::string folder;
    bool update = false;
};

// Where a found pack goes: its own name when that is free or holds the same pack, else the
// first free of name_2 to name_999. False when all are taken: no other pack is touched.
bool ChooseDestination(const std::string& userModsFolder, const std::string& folderName, const ModInfo& found,
                       Destination& out)
{
    const std::string plain = JoinPath(userModsFolder, folderName);
    if (!IsReservedFolderName(folderName)) {
        if (FolderExists(plain) && HoldsSameMod(plain, found)) {
            out = {plain, true};
            return true;
        }
        if (NothingAt(plain)) {
            out = {plain, false};
            return true;
        }
    }
    for (int number = kFirstNameNumber; number <= kLastNameNumber; ++number) {
        const std::string candidate = plain + "_" + std::to_string(number);
        if (NothingAt(candidate)) {
            out = {candidate, false};
            return true;
        }
    }
    return false;
}

// Copies every file of the pack; a failed copy does not stop the others. Its "mods" folder is
// made even when empty, so the copy is a pack too.
bool CopyModFiles(const std::string& source, const std::string& target)
{
    if (FolderExists(JoinPath(source, kPackContentFolderName)) &&
        !CreateFolders(JoinPath(target, kPackContentFolderName)))
        return false;
    std::vector<std::string> files;
    WalkModFiles(source, "", files);
    bool copied = true;
    for (const std::string& file : files)
        copied = CopyFileBytes(JoinPath(source, file), JoinPath(target, file)) && copied;
    return copied;
}

bool RenameFolder(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from), std::filesystem::path(to), error);
    return !error;
}

// Copies the new version beside the old one, then swaps the two by renames.
bool UpdateModFolder(const std::string& source, const std::string& destination)
{
    const std::string parent = ParentPath(destination);
    const std::string name = FileNameOf(destination);
    const std::string staged = JoinPath(parent, "." + name + std::string(kStagedSuffix));
    const std::string setAside = JoinPath(parent, "." + name + std::string(kSetAsideSuffix));
    RemoveFolderTree(staged);
    if (!CopyModFiles(source, staged)) {
        RemoveFolderTree(staged);
        return false;
    }
    RemoveFolderTree(setAside);
    if (!RenameFolder(destination, setAside)) {
        RemoveFolderTree(staged);
        return false;
    }
    if (!RenameFolder(staged, destination)) {
        RenameFolder(setAside, destination);
        RemoveFolderTree(staged);
        return false;
    }
    RemoveFolderTree(setAside);
    return true;
}

void AddFoundMod(const std::string& userModsFolder, const ModInfo& found, const std::string& archiveName,
                 std::vector<std::string>& messages)
{
    const std::string folderName = FileNameOf(found.folder);
    Destination destination;
    if (!ChooseDestination(userModsFolder, folderName, found, destination)) {
        messages.push_back(Quoted(found.name) + ": no se pudo añadir: ya hay demasiadas carpetas llamadas " +
                           Quoted(folderName));
        return;
    }
    const bool copied = destination.update ? UpdateModFolder(found.folder, destination.folder)
                                           : CopyModFiles(found.folder, destination.folder);
    if (!copied) {
        messages.push_back(Quoted(found.name) + ": no se pudieron copiar todos sus archivos");
        return;
    }
    messages.push_back(std::string(destination.update ? "Actualizado " : "Añadido ") + Quoted(found.name) + " (de " +
                       archiveName + ")");
}

// Moves a handled archive into zips_sacados; it stays where it was when the copy fails.
void SetArchiveAside(const std::string& userModsFolder, const std::string& archivePath, const std::string& archiveName)
{
    const std::string handled = JoinPath(JoinPath(userModsFolder, kHandledFolderName), archiveName);
    if (!CopyFileBytes(archivePath, handled))
        return;
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(archivePath), ignored);
}

void AddModsOfArchive(const std::string& userModsFolder, const std::string& archivePath,
                      std::vector<std::string>& messages)
{
    const std::string archiveName = FileNameOf(archivePath);
    std::vector<ZipEntry> entries;
    std::string error;
    std::vector<std::string> cleaned;
    std::string refused;
    if (!ReadZipArchive(archivePath, entries, error)) {
        messages.push_back(Quoted(archiveName) + ": " + error);
        return;
    }
    if (!CleanEntryPaths(entries, cleaned, refused)) {
        messages.push_back(Quoted(archiveName) + ": trae un archivo con una ruta peligrosa (" + Quoted(refused) +
                           "): no se abre");
        return;
    }

    const std::string scratch = JoinPath(userModsFolder, kScratchFolderName);
    const std::string unpackFolder = JoinPath(scratch, UnpackFolderName(archiveName));
    RemoveFolderTree(scratch);
    if (!UnpackEntries(entries, cleaned, unpackFolder)) {
        messages.push_back(Quoted(archiveName) + ": no se pudo sacar (¿falta espacio?)");
    } else {
        entries.clear();
        const std::vector<ModInfo> found = FindModsIn(unpackFolder);
        if (found.empty())
            messages.push_back(Quoted(archiveName) +
                               " no trae ningún mod: un mod es una carpeta con otra carpeta «mods» dentro");
        for (const ModInfo& mod : found)
            AddFoundMod(userModsFolder, mod, archiveName, messages);
    }
    RemoveFolderTree(scratch);
    SetArchiveAside(userModsFolder, archivePath, archiveName);
}

}  // namespace

void AddModsFromZip(const ModPaths& paths, std::vector<std::string>& messages)
{
    if (paths.userModsFolder.empty())
        return;
    for (const std::string& archive : ListFiles(paths.userModsFolder, "*.zip"))
        if (EndsWithArchiveSuffix(archive))
            AddModsOfArchive(paths.userModsFolder, archive, messages);
}

}  // namespace mods
