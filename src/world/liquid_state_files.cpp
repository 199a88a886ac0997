/*
 * Writes and reads the level maps of the two liquid simulations through one shared binary format.
 * The public functions only pick a descriptor, and the common save and load paths take the magic,
 * the messages and the level rule from it. Loading checks the header against the byte count before
 * it walks the records. A file that fails is moved aside, and the message says why.
 */
#include "world/liquid_state_files.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"

namespace {

constexpr std::uint32_t kStateVersion = 1;
constexpr std::size_t kHeaderBytes = 12;
// Three 4-byte coordinates and one level byte, written without padding: 3 * 4 + 1 = 13.
constexpr std::size_t kRecordBytes = 13;
constexpr std::uint64_t kStateReadCapBytes = 67108864;

// What tells the two files apart.
struct StateFileKind {
    const char* magic;     // four bytes
    const char* fileName;  // as the messages name it
    const char* notOurs;   // the message for a file that is not one of ours
    bool (*isValidLevel)(std::uint8_t level);
};

bool IsValidWaterLevel(std::uint8_t level) { return level >= 1 && level <= kFallingLevel; }
bool IsValidLavaLevel(std::uint8_t level) { return (level >= 1 && level <= 3) || level == kFallingLevel; }

constexpr StateFileKind kWaterFile{"VOWF", "agua.bin", "agua.bin: no es un archivo de agua", IsValidWaterLevel};
constexpr StateFileKind kLavaFile{"VOLF", "lava.bin", "lava.bin: no es un archivo de lava", IsValidLavaLevel};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // The low byte goes first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t ReadU32(const std::uint8_t* bytes)
{
    // Each byte is widened before its shift, so that the top one does not land in the sign bit of
    // an int.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Undoes the unsigned cast made in SaveLevels: -1 is stored as FF FF FF FF and comes back as -1.
std::int32_t ReadI32(const std::uint8_t* bytes) { return static_cast<std::int32_t>(ReadU32(bytes)); }

bool SaveLevels(const CellLevelMap& levels, const StateFileKind& kind, const std::string& path,
                std::string& message)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kHeaderBytes + kRecordBytes * levels.size());
    bytes.insert(bytes.end(), kind.magic, kind.magic + 4);
    PutU32(bytes, kStateVersion);
    PutU32(bytes, static_cast<std::uint32_t>(levels.size()));
    for (const auto& [key, level] : levels) {
        const Vector3i p = DecodeCellKey(key);
        PutU32(bytes, static_cast<std::uint32_t>(p.x));
        PutU32(bytes, static_cast<std::uint32_t>(p.y));
        PutU32(bytes, static_cast<std::uint32_t>(p.z));
        bytes.push_back(level);
    }
    return WriteFileAtomicOrQueue(path, bytes.data(), bytes.size(), message);
}

// Why the bytes cannot be loaded; empty when they can.
std::string Rejection(const std::vector<std::uint8_t>& bytes, const StateFileKind& kind)
{
    // The size is tested first: memcmp here and the later reads at offsets 4 and 8 rely on the 12
    // header bytes being there.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kind.magic, 4) != 0) return kind.notOurs;
    const std::uint32_t version = ReadU32(bytes.data() + 4);
    if (version != kStateVersion)
        return std::string(kind.fileName) + ": versión " + std::to_string(version) + " no soportada";
    // Computed in 64 bits, so a huge count cannot wrap to a small size. A count of 2 promises 12 +
    // 26 = 38 bytes: 37 are refused as cut, while 39 pass and the extra byte is ignored.
    const std::uint64_t promised = kHeaderBytes + std::uint64_t{kRecordBytes} * ReadU32(bytes.data() + 8);
    if (static_cast<std::uint64_t>(bytes.size()) < promised) return std::string(kind.fileName) + ": cortado";
    return {};
}

// A rejected file would be replaced by the next save; it is kept under a new name
// instead, and the message says where.
void SetRejectedFileAside(const std::string& path, std::string& message)
{
    const std::string moved = MoveDamagedFileAside(path);
    message += moved.empty() ? "; no se pudo apartar" : "; apartado como " + moved;
}

bool LoadLevels(CellLevelMap& levels, const StateFileKind& kind, const std::string& path, std::string& message)
{
    // A folder in the file's place is as unreadable as a damaged file.
    if (!FileExists(path) && !FolderExists(path)) return true;
    std::vector<std::uint8_t> bytes;
    // Both branches assign the message, so text the caller left in it is not taken for a
    // rejection.
    if (!ReadBinaryFile(path, bytes, kStateReadCapBytes)) message = std::string(kind.fileName) + ": no se pudo leer";
    else message = Rejection(bytes, kind);
    if (!message.empty()) {
        SetRejectedFileAside(path, message);
        return false;
    }
    const std::uint32_t count = ReadU32(bytes.data() + 8);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Stays inside the buffer because Rejection has compared the count with the size.
        const std::uint8_t* record = bytes.data() + kHeaderBytes + kRecordBytes * i;
        const std::int32_t y = ReadI32(record + 4);
        const std::uint8_t level = record[12];
        // A bad record is skipped alone; the rest still load and the result stays true. When a
        // cell is repeated, the later record wins.
        if (!IsCellHeightInRange(y) || !kind.isValidLevel(level)) continue;
        levels[MakeCellKey(ReadI32(record), y, ReadI32(record + 8))] = level;
    }
    return true;
}

}  // namespace

bool SaveWaterState(const WaterSimulation& water, const std::string& path, std::string& message)
{
    return SaveLevels(water.levels, kWaterFile, path, message);
}

bool SaveLavaState(const LavaSimulation& lava, const std::string& path, std::string& message)
{
    return SaveLevels(lava.levels, kLavaFile, path, message);
}

bool LoadWaterState(WaterSimulation& water, const std::string& path, std::string& message)
{
    // The link to the lava simulation and the probe's clock are the session's, not state.
    WaterSimulation cleared;
    cleared.lava = water.lava;
    cleared.probeTimer = water.probeTimer;
    // Replaced before the file is looked at, so a missing or rejected file leaves no levels from
    // before.
    water = std::move(cleared);
    return LoadLevels(water.levels, kWaterFile, path, message);
}

bool LoadLavaState(LavaSimulation& lava, const std::string& path, std::string& message)
{
    lava = LavaSimulation{};
    return LoadLevels(lava.levels, kLavaFile, path, message);
}
