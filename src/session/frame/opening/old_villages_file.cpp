/*
 * Reads and writes a list of 64-bit keys behind an 8-byte header. LoadOldVillages reads up to a
 * size cap, lets ParseOldVillageKeys check the bytes and moves an unusable file aside;
 * SaveOldVillages hands the bytes from OldVillagesFileBytes to the atomic writer. Neither
 * direction sorts, so callers run SortUniqueKeys before saving.
 */
#include "session/frame/opening/old_villages_file.h"

#include <algorithm>
#include <cstring>

#include "core/file_read.h"
#include "core/file_write.h"
#include "saves/world_file_support.h"

namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'O', 'A', 'V'};
constexpr std::size_t kHeaderBytes = 8;

// Starts at the last byte, the most significant, and shifts each earlier one in below it: bytes 34
// 12 (hex) give 0x12, then 0x1234. The count may be at most 8.
std::uint64_t ReadLittleEndian(const std::uint8_t* bytes, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int count)
{
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

bool ParseOldVillageKeys(std::span<const std::uint8_t> bytes, std::vector<std::uint64_t>& keys)
{
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0)
        return false;
    const std::uint64_t count = ReadLittleEndian(bytes.data() + 4, 4);
    // Checks the count against the bytes present before it sizes the reserve. A 30-byte file has
    // room for (30 - 8) / 8 = 2 keys, so a count of 3 is refused, while 2 passes and the 6 bytes
    // left over are ignored.
    if ((bytes.size() - kHeaderBytes) / 8 < count)
        return false;
    // Cleared only after the checks, so refused bytes leave the caller's list as it was.
    keys.clear();
    keys.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        keys.push_back(ReadLittleEndian(bytes.data() + kHeaderBytes + 8 * i, 8));
    return true;
}

std::vector<std::uint8_t> OldVillagesFileBytes(std::span<const std::uint64_t> keys)
{
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    out.reserve(kHeaderBytes + 8 * keys.size());
    AppendLittleEndian(out, keys.size(), 4);
    for (std::uint64_t key : keys)
        AppendLittleEndian(out, key, 8);
    return out;
}

void SortUniqueKeys(std::vector<std::uint64_t>& keys)
{
    std::sort(keys.begin(), keys.end());
    // unique drops only neighbouring repeats, hence the sort first: 7, 3, 7 becomes 3, 7, 7 and
    // then 3, 7.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

OldVillagesState LoadOldVillages(const std::string& worldFolder, std::vector<std::uint64_t>& keys,
                                 std::vector<std::string>& problems)
{
    const std::string path = WorldFilePath(worldFolder, kOldVillagesFileName);
    if (!WorldFileThere(path))
        return OldVillagesState::Missing;
    std::vector<std::uint8_t> bytes;
    if (ReadBinaryFile(path, bytes, kOldVillagesReadCapBytes) && ParseOldVillageKeys(bytes, keys))
        return OldVillagesState::Loaded;
    // A failed read and a failed check both end up here, and the caller gets an empty list.
    keys.clear();
    std::string line = path + ": archivo dañado";
    const bool moved = SetDamagedWorldFileAside(path, line);
    problems.push_back(line);
    return moved ? OldVillagesState::SetAside : OldVillagesState::Stuck;
}

bool SaveOldVillages(const std::string& worldFolder, std::span<const std::uint64_t> keys, std::string& error)
{
    const std::vector<std::uint8_t> bytes = OldVillagesFileBytes(keys);
    return WriteFileAtomicOrQueue(WorldFilePath(worldFolder, kOldVillagesFileName), bytes.data(), bytes.size(),
                                  error);
}
