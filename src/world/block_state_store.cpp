#include <cstring>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/log.h"
#include "world/world.h"

// The block states are saved as a base file written whole ("VOOR", version 1,
// count, then 9-byte records of key and state) and, between full writes, a
// journal of appended 9-byte records in the base name followed by ".cambios".

namespace {

inline constexpr char kStateMagic[4] = {'V', 'O', 'O', 'R'};
inline constexpr std::uint32_t kStateFormatVersion = 1;
inline constexpr std::uint64_t kStateHeaderBytes = 12;
inline constexpr std::uint64_t kStateRecordBytes = 9;
inline constexpr std::uint64_t kStateReadCapBytes = 1ull << 31;
inline constexpr const char* kJournalSuffix = ".cambios";

std::string JournalPathOf(const std::string& basePath) { return basePath + kJournalSuffix; }

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t ReadU64(const std::uint8_t* p)
{
    return static_cast<std::uint64_t>(ReadU32(p)) | (static_cast<std::uint64_t>(ReadU32(p + 4)) << 32);
}

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void AppendRecord(std::vector<std::uint8_t>& out, BlockStateKey key, std::uint8_t state)
{
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(key >> (8 * i)));
    out.push_back(state);
}

// Applies whole records in order; a later record for the same key wins.
void ApplyRecords(std::unordered_map<BlockStateKey, std::uint8_t, Fnv1aKeyHash>& states, const std::uint8_t* bytes,
                  std::uint64_t count)
{
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint8_t* record = bytes + i * kStateRecordBytes;
        states[ReadU64(record)] = static_cast<std::uint8_t>(record[8] & kStoredStateMask);
    }
}

// Why a base file that exists cannot be loaded; empty when it is sound.
const char* BaseFileDamage(bool readOk, const std::vector<std::uint8_t>& bytes)
{
    if (!readOk) return "no se puede leer";
    if (bytes.size() < kStateHeaderBytes) return "es demasiado corto";
    if (std::memcmp(bytes.data(), kStateMagic, sizeof kStateMagic) != 0) return "no es un archivo de orientaciones";
    const std::uint64_t promised = kStateHeaderBytes + kStateRecordBytes * ReadU32(bytes.data() + 8);
    if (static_cast<std::uint64_t>(bytes.size()) < promised) return "promete más registros de los que tiene";
    return "";
}

// Moves a damaged file aside and logs it; false when it could not be moved.
bool SetDamagedFileAside(const std::string& path, const char* reason)
{
    const std::string moved = MoveDamagedFileAside(path);
    if (moved.empty()) {
        LogPrintf("%s: archivo dañado (%s); no se pudo apartar", path.c_str(), reason);
        return false;
    }
    LogPrintf("%s: archivo dañado (%s); apartado como %s", path.c_str(), reason, moved.c_str());
    return true;
}

// Keeps a damaged base file, and the journal that belongs to it, instead of letting
// the next full write replace them. True when the base path is free afterwards.
bool SetDamagedStateFilesAside(const std::string& basePath, const char* reason)
{
    const std::string journalPath = JournalPathOf(basePath);
    if (FileExists(journalPath)) SetDamagedFileAside(journalPath, "su archivo base está dañado");
    return (!FileExists(basePath) && !FolderExists(basePath)) || SetDamagedFileAside(basePath, reason);
}

}  // namespace

void World::SetBlockFacing(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t facing)
{
    StoreBlockState(x, y, z, facing & kStateFacingMask);
}

void World::MarkSecondHalf(std::int32_t x, std::int32_t y, std::int32_t z)
{
    StoreBlockState(x, y, z, GetBlockState(x, y, z) | kStateSecondHalf);
}

void World::LoadBlockStates(const std::string& basePath)
{
    // A new world has no base file; that is not damage. A folder in its place is.
    if (!FileExists(basePath) && !FolderExists(basePath)) return;

    std::vector<std::uint8_t> bytes;
    const bool readOk = ReadBinaryFile(basePath, bytes, kStateReadCapBytes);
    const char* damage = BaseFileDamage(readOk, bytes);
    if (*damage != '\0') {
        // Nothing is loaded and the journal is not applied.
        if (!SetDamagedStateFilesAside(basePath, damage)) blocks.stateBaseDamagedPath = basePath;
        return;
    }

    ApplyRecords(blocks.blockStates, bytes.data() + kStateHeaderBytes, ReadU32(bytes.data() + 8));
    blocks.stateBaseBytes = bytes.size();
    blocks.stateJournalBytes = 0;
    blocks.statesNeedFullWrite = 0;

    const std::string journalPath = JournalPathOf(basePath);
    if (!FileExists(journalPath)) return;
    std::vector<std::uint8_t> journal;
    if (!ReadBinaryFile(journalPath, journal, kStateReadCapBytes)) {
        blocks.statesNeedFullWrite = 1;
        return;
    }
    const std::uint64_t journalBytes = journal.size();
    if (journalBytes % kStateRecordBytes != 0) blocks.statesNeedFullWrite = 1;
    ApplyRecords(blocks.blockStates, journal.data(), journalBytes / kStateRecordBytes);
    blocks.stateJournalBytes = journalBytes;
}

bool World::SaveBlockStates(const std::string& basePath, std::string& error, bool allowCompact)
{
    const bool compact = allowCompact && (blocks.statesCompactWanted != 0 ||
                                          (blocks.stateJournalBytes > 0 && 2 * blocks.stateJournalBytes > blocks.stateBaseBytes));

    if (blocks.statesNeedFullWrite == 0 && !compact && FileExists(basePath)) {
        if (blocks.changedStateKeys.empty()) return true;
        std::vector<std::uint8_t> records;
        records.reserve(blocks.changedStateKeys.size() * kStateRecordBytes);
        for (BlockStateKey key : blocks.changedStateKeys) {
            auto found = blocks.blockStates.find(key);
            if (found != blocks.blockStates.end()) AppendRecord(records, key, found->second);
        }
        if (!AppendToFileOrQueue(JournalPathOf(basePath), records.data(), records.size(), error)) return false;
        blocks.stateJournalBytes += records.size();
        blocks.changedStateKeys.clear();
        return true;
    }

    // A damaged base file that is still in place must be moved aside before it is replaced.
    if (!blocks.stateBaseDamagedPath.empty()) {
        if (blocks.stateBaseDamagedPath == basePath && !SetDamagedStateFilesAside(basePath, "sigue sin apartar")) {
            error = basePath + ": está dañado y no se pudo apartar; no se sobrescribe";
            return false;
        }
        blocks.stateBaseDamagedPath.clear();
    }

    std::vector<std::uint8_t> file;
    file.reserve(static_cast<std::size_t>(kStateHeaderBytes + kStateRecordBytes * blocks.blockStates.size()));
    file.insert(file.end(), kStateMagic, kStateMagic + sizeof kStateMagic);
    AppendU32(file, kStateFormatVersion);
    AppendU32(file, static_cast<std::uint32_t>(blocks.blockStates.size()));
    for (const auto& [key, state] : blocks.blockStates) AppendRecord(file, key, state);

    if (!WriteFileAtomicOrQueue(basePath, file.data(), file.size(), error)) return false;
    // Only now that the new base file is written (or queued ahead of the delete) may the journal go.
    DeleteFileOrQueue(JournalPathOf(basePath));
    blocks.stateBaseBytes = file.size();
    blocks.stateJournalBytes = 0;
    blocks.statesNeedFullWrite = 0;
    blocks.statesCompactWanted = 0;
    blocks.changedStateKeys.clear();
    return true;
}
