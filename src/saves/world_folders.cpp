/*
 * Creates worlds, deletes them and guards them against a second process. Creation picks a free
 * folder name, makes the folder and hands a copy of the world's details to the save code; deletion
 * checks for world.json and then moves the folder to the trash. A lock object owns an open
 * descriptor, and a negative one means it owns nothing. Seeds come either from typed text or from
 * mixed system values.
 */
#include "saves/world_folders.h"

#include "core/file_read.h"
#include "core/hash.h"
#include "platform/file_system.h"
#include "platform/world_files.h"
#include "saves/region_file.h"
#include "saves/save_files.h"

namespace {

// 4294967295 has ten digits, so longer text goes straight to the hash, even when it is only padded
// with zeros.
constexpr std::size_t kMaxDecimalSeedDigits = 10;

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The 64-bit finalizer of MurmurHash3. Each step is reversible, so different inputs give different
// results, and a change in a few input bits spreads over the low half that the seed keeps.
std::uint64_t MixMurmur64(std::uint64_t value)
{
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDull;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ull;
    value ^= value >> 33;
    return value;
}

}  // namespace

bool ParseSeedText(std::string_view text, std::uint32_t& seed)
{
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty())
        return false;
    if (trimmed.size() <= kMaxDecimalSeedDigits) {
        std::uint64_t value = 0;
        bool digits = true;
        for (const char c : trimmed) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            value = value * 10 + static_cast<std::uint64_t>(c - '0');
        }
        // "0042" gives 42, while "4294967296" fits the digit limit but not 32 bits and is hashed
        // as text, as is "-5".
        if (digits && value <= 4294967295ull) {
            seed = static_cast<std::uint32_t>(value);
            return true;
        }
    }
    seed = Fnv1a32(trimmed.data(), trimmed.size());
    return true;
}

std::uint32_t NewWorldSeed()
{
    const platform::SeedEntropy entropy = platform::ReadSeedEntropy();
    // The shift leaves the low 21 bits of the time term zero, so small process ids do not overlap
    // the milliseconds there.
    const std::uint64_t mixed = MixMurmur64(entropy.counter ^ (entropy.milliseconds << 21) ^ entropy.processId);
    return static_cast<std::uint32_t>(mixed);
}

std::string UniqueWorldFolder(const std::string& worldsFolder, std::string_view worldName)
{
    const std::string base = JoinPath(worldsFolder, SanitizeFileName(worldName));
    std::string candidate = base;
    // Numbering starts at 2 because the bare name counts as the first. A plain file with the name
    // blocks it too.
    for (std::uint32_t number = 2; FolderExists(candidate) || FileExists(candidate); ++number)
        candidate = base + " (" + std::to_string(number) + ")";
    return candidate;
}

bool CreateWorld(const std::string& worldsFolder, const WorldInfo& info, std::string& folder, std::string& error)
{
    folder = UniqueWorldFolder(worldsFolder, info.name);
    if (!CreateFolders(folder)) {
        error = "no se pudo crear " + folder;
        return false;
    }
    WorldInfo copy = info;
    const std::string sanitized = SanitizeFileName(info.name);
    const std::string last = std::string(PathLastComponent(folder));
    // Carries the folder's ending over to the shown name: if "Isla" is taken, the folder becomes
    // "Isla (2)" and " (2)" is added to the name. The name itself stays as typed, even where
    // sanitizing changed the folder's.
    if (last.size() > sanitized.size() && last.compare(0, sanitized.size(), sanitized) == 0)
        copy.name += last.substr(sanitized.size());
    // No edits: only world.json and the empty regions folder are written.
    RegionSaveState regions;
    return SaveWorldJson(folder, copy, EditLists(), regions, error);
}

bool DeleteWorld(const std::string& folder, std::string& error)
{
    // world.json marks a folder as a world, so a wrong path is refused before anything moves.
    if (folder.empty() || !FileExists(JoinPath(folder, "world.json"))) {
        error = "no es la carpeta de un mundo";
        return false;
    }
    std::string fullPath;
    if (!platform::ResolveFullPath(folder, fullPath)) {
        error = "ruta demasiado larga";
        return false;
    }
    const int code = platform::MoveToTrash(fullPath);
    if (code != 0) {
        error = "no se pudo enviar a la papelera (código " + std::to_string(code) + ")";
        return false;
    }
    return true;
}

WorldLock::~WorldLock()
{
    Release();
}

WorldLock::WorldLock(WorldLock&& other) noexcept
    : descriptor_(other.descriptor_), path_(std::move(other.path_)), heldElsewhere_(other.heldElsewhere_),
      openError_(other.openError_)
{
    // The source must give up the descriptor, or its destructor would remove the lock file and
    // close the lock that this object now owns.
    other.descriptor_ = -1;
}

WorldLock& WorldLock::operator=(WorldLock&& other) noexcept
{
    if (this != &other) {
        // Lets go of the lock held so far before its descriptor and path are overwritten;
        // afterwards nothing could release it.
        Release();
        descriptor_ = other.descriptor_;
        path_ = std::move(other.path_);
        heldElsewhere_ = other.heldElsewhere_;
        openError_ = other.openError_;
        other.descriptor_ = -1;
    }
    return *this;
}

// The file goes while the lock is still held, so no other process's lock is removed.
void WorldLock::Release()
{
    if (descriptor_ < 0)
        return;
    platform::RemoveFile(path_);
    platform::CloseLockFile(descriptor_);
    // Makes a second call do nothing.
    descriptor_ = -1;
}

WorldLock WorldLock::Refused(bool heldElsewhere, int openError)
{
    WorldLock refused;
    refused.heldElsewhere_ = heldElsewhere;
    // The error number is dropped when another process holds the lock, so a nonzero value always
    // means the file could not be opened for some other reason.
    refused.openError_ = heldElsewhere ? 0 : openError;
    return refused;
}

WorldLock OpenWorldLock(const std::string& lockPath)
{
    int error = 0;
    const int descriptor = platform::OpenExclusiveLockFile(lockPath, error);
    if (descriptor >= 0)
        return WorldLock(descriptor, lockPath);
    return WorldLock::Refused(platform::IsLockHeldError(error), error);
}

bool FolderHoldsSavedFiles(const std::string& folder)
{
    constexpr std::string_view kTemporarySuffix = ".tmp";
    for (const std::string& path : ListFiles(folder, "*")) {
        const std::string_view name = PathLastComponent(path);
        // Lock and temporary files are passed over at every depth, so a folder whose regions
        // subfolder holds only "a.tmp" counts as empty.
        if (name != kSessionLockName && !name.ends_with(kTemporarySuffix))
            return true;
    }
    for (const std::string& child : ListFolders(folder))
        if (FolderHoldsSavedFiles(child))
            return true;
    return false;
}
