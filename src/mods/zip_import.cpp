#include "mods/zip_import.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/file_read.h"
#include "mods/mod_files.h"
#include "mods/mod_info.h"
#include "mods/shown_text.h"
#include "mods/zip/zip_reader.h"
#include "mods/zip_entry_paths.h"
#include "platform/unbuffered_file.h"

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
// A pack is made whole beside its destination under these dot names (never listed as packs),
// then put in place by renames.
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

// The folder a file goes into, made and checked once for all the files that follow it there:
// archives list a folder's files together.
class ParentFolders {
public:
    explicit ParentFolders(std::filesystem::path inside) : inside_(std::move(inside)) {}

    // True when the folder exists and, with the links on its way resolved, lies inside.
    bool Ready(const std::string& folder)
    {
        if (folder == last_)
            return true;
        if (!CreateFolders(folder) || !LiesInside(inside_, JoinPath(folder, "x")))
            return false;
        last_ = folder;
        return true;
    }

private:
    std::filesystem::path inside_;
    std::string last_;
};

// The scratch copy of an entry is read once and moved away, so it is written once, without
// being flushed to the disk.
bool WriteScratchFile(const std::string& path, const std::string& bytes)
{
    const int file = platform::OpenUnbufferedFile(path.c_str());
    if (file == platform::kNoUnbufferedFile)
        return false;
    const bool written = platform::WriteUnbufferedFile(file, bytes.data(), bytes.size());
    platform::CloseUnbufferedFile(file);
    return written;
}

// Writes the entries below the unpack folder; stops at the first failure.
bool UnpackEntries(const std::vector<ZipEntry>& entries, const std::vector<std::string>& cleaned,
                   const std::string& unpackFolder, ZipImportProgress& progress)
{
    if (!CreateFolders(unpackFolder))
        return false;
    std::error_code error;
    const std::filesystem::path inside = std::filesystem::canonical(std::filesystem::path(unpackFolder), error);
    if (error)
        return false;
    ParentFolders parents(inside);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        progress.entriesDone.store(static_cast<std::int32_t>(index + 1));
        if (cleaned[index].empty())
            continue;
        const std::string target = JoinPath(unpackFolder, cleaned[index]);
        const bool isFolder = entries[index].path.back() == '/';
        if (isFolder ? !parents.Ready(target)
                     : !parents.Ready(ParentPath(target)) || !WriteScratchFile(target, entries[index].data))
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

enum class DestinationChoice { kChosen, kAllNumbersTaken, kDotName };

// Where a found pack goes: its own name when that is free or holds the same pack, else the
// first free of name_2 to name_999 that is not reserved either. No other pack is touched when
// none is left; a name starting with '.' has no candidate at all, since every one of its
// numbered names starts with '.' too and would never be listed.
DestinationChoice ChooseDestination(const std::string& userModsFolder, const std::string& folderName,
                                    const ModInfo& found, Destination& out)
{
    const std::string plain = JoinPath(userModsFolder, folderName);
    if (!IsReservedFolderName(folderName)) {
        if (FolderExists(plain) && HoldsSameMod(plain, found)) {
            out = {plain, true};
            return DestinationChoice::kChosen;
        }
        if (NothingAt(plain)) {
            out = {plain, false};
            return DestinationChoice::kChosen;
        }
    }
    for (int number = kFirstNameNumber; number <= kLastNameNumber; ++number) {
        const std::string candidateName = folderName + "_" + std::to_string(number);
        if (IsReservedFolderName(candidateName))
            return DestinationChoice::kDotName;
        const std::string candidate = JoinPath(userModsFolder, candidateName);
        if (NothingAt(candidate)) {
            out = {candidate, false};
            return DestinationChoice::kChosen;
        }
    }
    return DestinationChoice::kAllNumbersTaken;
}

// One file of an unpacked pack into its new folder: moved, as both sit below mis_mods, copied
// when it cannot be; a file over the size every pack operation reads whole is refused.
// `madeFolder` is the last folder made, kept from one file to the next of the same folder.
bool MoveModFile(const std::string& from, const std::string& to, std::string& madeFolder)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(std::filesystem::path(from), error);
    if (error || bytes > kWholeFileCapBytes)
        return false;
    const std::string parent = ParentPath(to);
    if (parent != madeFolder && (parent.empty() || !CreateFolders(parent)))
        return false;
    madeFolder = parent;
    std::filesystem::rename(std::filesystem::path(from), std::filesystem::path(to), error);
    return !error || CopyFileBytes(from, to);
}

// Moves every file of the unpacked pack; a failed one does not stop the others. Its "mods"
// folder is made even when empty, so the new folder is a pack too.
bool MoveModFiles(const std::string& source, const std::string& target)
{
    if (!CreateFolders(target))
        return false;
    if (FolderExists(JoinPath(source, kPackContentFolderName)) &&
        !CreateFolders(JoinPath(target, kPackContentFolderName)))
        return false;
    std::vector<std::string> files;
    WalkModFiles(source, "", files);
    bool moved = true;
    std::string madeFolder;
    for (const std::string& file : files)
        moved = MoveModFile(JoinPath(source, file), JoinPath(target, file), madeFolder) && moved;
    return moved;
}

bool RenameFolder(const std::string& from, const std::string& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from), std::filesystem::path(to), error);
    return !error;
}

// Makes the pack whole beside its destination, then puts it in place by renames: a failure
// leaves no half-made pack, and an update leaves the old one as it was.
bool InstallModFolder(const std::string& source, const Destination& destination)
{
    const std::string parent = ParentPath(destination.folder);
    const std::string name = FileNameOf(destination.folder);
    const std::string staged = JoinPath(parent, "." + name + std::string(kStagedSuffix));
    const std::string setAside = JoinPath(parent, "." + name + std::string(kSetAsideSuffix));
    RemoveFolderTree(staged);
    if (!MoveModFiles(source, staged)) {
        RemoveFolderTree(staged);
        return false;
    }
    if (!destination.update) {
        if (RenameFolder(staged, destination.folder))
            return true;
        RemoveFolderTree(staged);
        return false;
    }
    RemoveFolderTree(setAside);
    if (!RenameFolder(destination.folder, setAside)) {
        RemoveFolderTree(staged);
        return false;
    }
    if (!RenameFolder(staged, destination.folder)) {
        RenameFolder(setAside, destination.folder);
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
    const std::string shownName = Quoted(found.name);
    Destination destination;
    switch (ChooseDestination(userModsFolder, folderName, found, destination)) {
    case DestinationChoice::kAllNumbersTaken:
        messages.push_back(shownName + ": no se pudo añadir: ya hay demasiadas carpetas llamadas " +
                           Quoted(ShownText(folderName, kShownNameMaxBytes)));
        return;
    case DestinationChoice::kDotName:
        messages.push_back(shownName + ": no se pudo añadir: su carpeta " +
                           Quoted(ShownText(folderName, kShownNameMaxBytes)) +
                           " empieza por un punto y no sería un mod");
        return;
    case DestinationChoice::kChosen:
        break;
    }
    if (!InstallModFolder(found.folder, destination)) {
        messages.push_back(shownName + ": no se pudieron copiar todos sus archivos");
        return;
    }
    messages.push_back(std::string(destination.update ? "Actualizado " : "Añadido ") + shownName + " (de " +
                       archiveName + ")");
}

// Moves a handled archive into zips_sacados; it stays where it was when the copy fails. A
// zips_sacados that is a link or a file is never written through.
void SetArchiveAside(const std::string& userModsFolder, const std::string& archivePath, const std::string& archiveName,
                     std::vector<std::string>& messages)
{
    const std::string handledFolder = JoinPath(userModsFolder, kHandledFolderName);
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(handledFolder, error);
    if (status.type() != std::filesystem::file_type::not_found && !std::filesystem::is_directory(status)) {
        messages.push_back(Quoted(archiveName) + " se queda en mis_mods: " + Quoted(kHandledFolderName) +
                           " no es una carpeta");
        return;
    }
    if (!CopyFileBytes(archivePath, JoinPath(handledFolder, archiveName)))
        return;
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(archivePath), ignored);
}

// Why an archive's entries cannot be unpacked as they are named.
std::string UnpackRefusal(const EntryPathsCheck& check)
{
    const std::string shown = Quoted(ShownText(check.path, kShownNameMaxBytes));
    switch (check.verdict) {
    case EntryPathsVerdict::kNameTooLong:
        return ": no se pudo sacar: " + shown + " tiene un nombre demasiado largo";
    case EntryPathsVerdict::kPathTooLong:
        return ": no se pudo sacar: la ruta de " + shown + " es demasiado larga";
    case EntryPathsVerdict::kFileAndFolder:
        return ": no se pudo sacar: " + shown + " es a la vez un archivo y una carpeta";
    default:
        return ": no se pudo sacar (¿falta espacio?)";
    }
}

void AddModsOfArchive(const std::string& userModsFolder, const std::string& archivePath,
                      std::vector<std::string>& messages, ZipImportProgress& progress)
{
    const std::string archiveName = FileNameOf(archivePath);
    std::vector<ZipEntry> entries;
    std::string error;
    if (!ReadZipArchive(archivePath, entries, error)) {
        messages.push_back(Quoted(archiveName) + ": " + error);
        return;
    }
    const std::string scratch = JoinPath(userModsFolder, kScratchFolderName);
    const std::string unpackFolder = JoinPath(scratch, UnpackFolderName(archiveName));
    const EntryPathsCheck check = CheckEntryPaths(entries, unpackFolder.size());
    if (check.verdict == EntryPathsVerdict::kDangerous) {
        messages.push_back(Quoted(archiveName) + ": trae un archivo con una ruta peligrosa (" +
                           Quoted(ShownText(check.path, kShownNameMaxBytes)) + "): no se abre");
        return;
    }

    progress.entriesDone.store(0);
    progress.entries.store(static_cast<std::int32_t>(entries.size()));
    RemoveFolderTree(scratch);
    if (check.verdict != EntryPathsVerdict::kUsable || !UnpackEntries(entries, check.cleaned, unpackFolder, progress)) {
        messages.push_back(Quoted(archiveName) + UnpackRefusal(check));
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
    SetArchiveAside(userModsFolder, archivePath, archiveName, messages);
}

}  // namespace

void AddModsFromZip(const ModPaths& paths, std::vector<std::string>& messages, ZipImportProgress& progress)
{
    std::vector<std::string> archives;
    if (!paths.userModsFolder.empty())
        archives = ListFiles(paths.userModsFolder, "*.zip");
    std::erase_if(archives, [](const std::string& archive) { return !EndsWithArchiveSuffix(archive); });
    progress.archives.store(static_cast<std::int32_t>(archives.size()));
    for (std::size_t index = 0; index < archives.size(); ++index) {
        progress.archive.store(static_cast<std::int32_t>(index + 1));
        AddModsOfArchive(paths.userModsFolder, archives[index], messages, progress);
    }
    progress.finished.store(true);
}

}  // namespace mods
