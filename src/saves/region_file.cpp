/*
 * Stores the edited blocks of a world in one binary file per region and loads them back. Saving
 * groups edited columns by region, turns each group into bytes that do not depend on input order,
 * and skips a file whose fingerprint matches the last one recorded. Loading checks a whole file
 * before any of its edits reach the shared lists, and moves a bad file aside. RegionSaveState
 * joins the two sides: loading notes the damaged files it could not move, and saving leaves those
 * in place until a move works.
 */
#include "saves/region_file.h"

#include <algorithm>
#include <unordered_set>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/hash.h"
#include "saves/save_files.h"

namespace {

constexpr std::uint8_t kRegionMagic[4] = {'V', 'N', 'R', 'G'};
// Five fields of four bytes: signature, version, region x, region z and column count.
constexpr std::size_t kHeaderBytes = 20;
// Column x, column z and the number of edits that follow, four bytes each.
constexpr std::size_t kColumnHeaderBytes = 12;
constexpr std::size_t kChecksumBytes = 4;
constexpr std::uint32_t kEditIndexLimit = 786432;  // 768 levels x 1024 cells
constexpr std::uint32_t kOldFormatIndexShift = 458752;  // 448 levels below y = 0
// Block values from here up are not loaded; ReadRegionFile skips and counts them.
constexpr std::uint32_t kFirstNewerBlockValue = 250;
constexpr std::uint64_t kRegionFileCapBytes = 2147483648ull;
constexpr std::uint64_t kFingerprintSeed = 0x14650FB0739D0383ull;
constexpr char kRegionsFolder[] = "regions";

// Lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 24));
}

// The caller must have checked that four bytes are there. Each byte is widened to unsigned before
// its shift, since a high top byte would not fit a signed int.
std::uint32_t GetU32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// Negative coordinates are stored as their unsigned bit pattern, so 0xFFFFFFFF comes back as -1.
std::int32_t GetI32(const std::uint8_t* at)
{
    return static_cast<std::int32_t>(GetU32(at));
}

std::string ColumnText(std::int32_t cx, std::int32_t cz)
{
    return "(" + std::to_string(cx) + ", " + std::to_string(cz) + ")";
}

// Holds a decoded column until the whole file has passed its checks.
struct ReadColumn {
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    EditList edits;
};


constexpr char kRegionFilePattern[] = "r.*.bin";

// The region files of a folder, with any folder that took a region file's name: that is
// a damaged file too, and would stop every save that writes its region.
std::vector<std::string> RegionEntries(const std::string& folder)
{
    std::vector<std::string> entries = ListFiles(folder, kRegionFilePattern);
    for (const std::string& path : ListFolders(folder))
        if (MatchesWildcard(PathLastComponent(path), kRegionFilePattern))
            entries.push_back(path);
    // The folders were added behind the files; sorting puts both into one fixed order, which is
    // then the order of loading and of the problem lines.
    SortByUtf16CodeUnits(entries);
    return entries;
}

}  // namespace

// The length goes into the starting value, so it affects the result along with the bytes.
std::uint64_t RegionFingerprint(std::span<const std::uint8_t> bytes)
{
    return Fnv1a64(bytes.data(), bytes.size(), static_cast<std::uint64_t>(bytes.size()) ^ kFingerprintSeed);
}

// Takes the columns by value because it sorts them. The fixed order gives equal edits equal bytes
// however the map listed them, which the fingerprint check relies on. Each column only points at
// its edit list, so those lists must live through the call.
std::vector<std::uint8_t> SerializeRegion(std::int32_t regionX, std::int32_t regionZ,
                                          std::vector<RegionColumn> columns)
{
    std::sort(columns.begin(), columns.end(), [](const RegionColumn& a, const RegionColumn& b) {
        return a.cx != b.cx ? a.cx < b.cx : a.cz < b.cz;
    });
    // The exact final size: one column with 3 edits needs 20 + 12 + 18 + 4 = 54 bytes.
    std::size_t size = kHeaderBytes + kChecksumBytes;
    for (const RegionColumn& column : columns)
        size += kColumnHeaderBytes + 6 * column.edits->size();
    std::vector<std::uint8_t> out;
    out.reserve(size);
    out.insert(out.end(), std::begin(kRegionMagic), std::end(kRegionMagic));
    PutU32(out, kRegionFileVersion);
    PutU32(out, static_cast<std::uint32_t>(regionX));
    PutU32(out, static_cast<std::uint32_t>(regionZ));
    PutU32(out, static_cast<std::uint32_t>(columns.size()));
    for (const RegionColumn& column : columns) {
        PutU32(out, static_cast<std::uint32_t>(column.cx));
        PutU32(out, static_cast<std::uint32_t>(column.cz));
        PutU32(out, static_cast<std::uint32_t>(column.edits->size()));
        for (const std::uint32_t entry : *column.edits) {
            PutU32(out, EditPositionCode(entry));
            // The value takes two bytes in the file, low byte first; an entry holds only eight
            // bits of it, so the second byte is 0.
            out.push_back(static_cast<std::uint8_t>(entry & 0xFFu));
            out.push_back(0);
        }
    }
    // Covers everything written so far, header included, so it has to come last.
    PutU32(out, Fnv1a32(out.data(), out.size()));
    return out;
}

// Picks one region's columns out of all lists. A region without edits still gives a complete file,
// with a column count of 0.
std::vector<std::uint8_t> SerializeRegionFromEdits(std::int32_t regionX, std::int32_t regionZ,
                                                   const EditLists& lists)
{
    std::vector<RegionColumn> columns;
    for (const auto& [key, list] : lists) {
        const std::int32_t cx = ColumnKeyX(key);
        const std::int32_t cz = ColumnKeyZ(key);
        if (!list.empty() && RegionOfColumn(cx) == regionX && RegionOfColumn(cz) == regionZ)
            columns.push_back({cx, cz, &list});
    }
    return SerializeRegion(regionX, regionZ, std::move(columns));
}

// On false, `error` says why and `lists` is unchanged, because decoded columns wait in a local
// until the end. `ignored` counts the skipped newer blocks and can be above 0 even on failure.
bool ReadRegionFile(std::span<const std::uint8_t> bytes, std::int32_t regionX, std::int32_t regionZ,
                    EditLists& lists, std::string& error, std::uint32_t& ignored)
{
    ignored = 0;
    const std::uint64_t size = bytes.size();
    if (size < kEmptyRegionFileBytes) {
        error = "archivo demasiado corto (" + std::to_string(size) + " bytes)";
        return false;
    }
    const std::uint8_t* data = bytes.data();
    if (!std::equal(std::begin(kRegionMagic), std::end(kRegionMagic), data)) {
        error = "no es un archivo de región (firma incorrecta)";
        return false;
    }
    // A version with anything in its upper 16 bits is no version this game wrote.
    const std::uint32_t version = GetU32(data + 4);
    if (version < 1 || version > 3) {
        error = "versión de región " + std::to_string(version) + " no soportada";
        return false;
    }
    // The last four bytes are the checksum; no column data may reach past this point.
    const std::uint64_t bodyEnd = size - kChecksumBytes;
    if (GetU32(data + bodyEnd) != Fnv1a32(data, static_cast<std::size_t>(bodyEnd))) {
        error = "la suma de control no cuadra: el archivo está dañado o cortado";
        return false;
    }
    // The expected coordinates come from the file name when loading, so a file copied under
    // another region's name is refused.
    if (GetI32(data + 8) != regionX || GetI32(data + 12) != regionZ) {
        error = "la cabecera no coincide con el nombre del archivo";
        return false;
    }
    const std::uint32_t columnCount = GetU32(data + 16);
    // Bounded before the count is used to reserve memory.
    if (columnCount > kRegionMaxColumns) {
        error = "demasiadas columnas (" + std::to_string(columnCount) + ")";
        return false;
    }
    // Version 1 packs an edit into four bytes; versions 2 and 3 use four for the index and two for
    // the value.
    const std::uint64_t editBytes = version == 1 ? 4 : 6;
    // Versions 1 and 2 counted from a higher lowest level, so their indexes move up by 448 x 1024:
    // old index 0 becomes 458752. Version 3 is taken as it is.
    const std::uint32_t indexShift = version == 3 ? 0 : kOldFormatIndexShift;
    std::vector<ReadColumn> columns;
    columns.reserve(columnCount);
    std::unordered_set<std::uint64_t> seen;
    std::uint64_t at = kHeaderBytes;
    for (std::uint32_t n = 0; n < columnCount; ++n) {
        // `at` does not pass bodyEnd, so this subtraction cannot wrap, whereas adding to `at`
        // would need its own check.
        if (bodyEnd - at < kColumnHeaderBytes) {
            error = "columna " + std::to_string(n) + " cortada";
            return false;
        }
        ReadColumn column;
        column.cx = GetI32(data + at);
        column.cz = GetI32(data + at + 4);
        const std::uint64_t editCount = GetU32(data + at + 8);
        at += kColumnHeaderBytes;
        if (RegionOfColumn(column.cx) != regionX || RegionOfColumn(column.cz) != regionZ) {
            error = "la columna " + ColumnText(column.cx, column.cz) + " no pertenece a esta región";
            return false;
        }
        // A second copy of a column would otherwise compete with the first when the lists are
        // filled.
        if (!seen.insert(ColumnKey(column.cx, column.cz)).second) {
            error = "columna repetida";
            return false;
        }
        // 64-bit sizes: a count near 2^32 times the edit size must not wrap.
        if (editCount > kEditIndexLimit || (bodyEnd - at) / editBytes < editCount) {
            error = "la columna " + ColumnText(column.cx, column.cz) + " dice tener más datos de los que hay";
            return false;
        }
        column.edits.reserve(static_cast<std::size_t>(editCount));
        // Starts below the first index so that 0 is accepted. Each index must then be greater than
        // the one before, which rules out repeats as well as disorder.
        std::int64_t previous = -1;
        for (std::uint64_t e = 0; e < editCount; ++e, at += editBytes) {
            std::uint32_t index = 0;
            std::uint32_t value = 0;
            if (version == 1) {
                // The index sits in the upper 24 bits and the value in the low 8: 0x00000503 is
                // index 5, value 3.
                const std::uint32_t packed = GetU32(data + at);
                index = packed >> 8;
                value = packed & 0xFFu;
            } else {
                index = GetU32(data + at);
                value = static_cast<std::uint32_t>(data[at + 4]) | (static_cast<std::uint32_t>(data[at + 5]) << 8);
            }
            // Added in 64 bits, so a huge stored index cannot wrap round into the valid range. In
            // an old file index 327680 becomes 786432, the first one refused.
            const std::uint64_t shifted = static_cast<std::uint64_t>(index) + indexShift;
            if (shifted >= kEditIndexLimit || static_cast<std::int64_t>(shifted) <= previous) {
                error = "ediciones desordenadas o fuera de rango";
                return false;
            }
            // Updated before the newer-block test, so skipped edits obey the ordering rule too.
            previous = static_cast<std::int64_t>(shifted);
            if (value >= kFirstNewerBlockValue) {
                ++ignored;
                continue;
            }
            // Back to the in-memory form, index above an 8-bit value. The largest index, 786431,
            // still fits in 32 bits after the shift.
            column.edits.push_back((static_cast<std::uint32_t>(shifted) << 8) | (value & 0xFFu));
        }
        columns.push_back(std::move(column));
    }
    // Every byte before the checksum must belong to a column, so a count that is too small is
    // caught here.
    if (at != bodyEnd) {
        error = "sobran " + std::to_string(bodyEnd - at) + " bytes al final";
        return false;
    }
    for (ReadColumn& column : columns)
        SetColumnEdits(lists, column.cx, column.cz, column.edits);
    return true;
}

// One bad region does not stop the others: each failure becomes a line in `problems` and the loop
// goes on. Entries whose name does not parse as a region are passed over untouched.
void LoadRegions(const std::string& worldFolder, EditLists& lists, std::vector<std::string>& problems,
                 RegionSaveState& state)
{
    const std::string folder = JoinPath(worldFolder, kRegionsFolder);
    for (const std::string& path : RegionEntries(folder)) {
        std::int32_t x = 0;
        std::int32_t z = 0;
        if (!ParseRegionFileName(path, x, z))
            continue;
        const std::string name = std::string(PathLastComponent(path));
        std::vector<std::uint8_t> bytes;
        std::string error;
        std::uint32_t ignored = 0;
        bool read = ReadBinaryFile(path, bytes, kRegionFileCapBytes);
        if (!read)
            error = "no se pudo leer";
        else
            read = ReadRegionFile(bytes, x, z, lists, error, ignored);
        if (read) {
            // A file that reads well needs no more protection, so an earlier mark against it is
            // lifted.
            state.notSetAside.erase(path);
            if (ignored > 0)
                problems.push_back("Región " + name + ": " + std::to_string(ignored) +
                                   " bloques de una versión más nueva del juego se han ignorado");
            continue;
        }
        const std::string aside = SetAsideDamagedFile(path);
        std::string line = "Región " + name + ": " + error + ". Sus cambios no se cargan";
        if (!aside.empty()) {
            state.notSetAside.erase(path);
            line += "; se ha apartado como " + std::string(PathLastComponent(aside));
        } else {
            // Remembered for WriteChangedRegions, which must not write over the only copy of the
            // damaged data.
            state.notSetAside.insert(path);
            line += " (no se pudo apartar; no se sobrescribirá hasta que se edite esa zona)";
        }
        problems.push_back(std::move(line));
    }
}

// Writes the regions that have edits and differ from what was last recorded. It stops at the first
// write that fails; regions handled before it keep their fingerprints, so a repeated save can skip
// them.
bool WriteChangedRegions(const std::string& worldFolder, std::int32_t generatorVersion, const EditLists& lists,
                         RegionSaveState& state, std::string& error)
{
    // Refused before the folder is created, so such a world is left untouched.
    if (generatorVersion == 23) {
        error = "mundo sin migrar";
        return false;
    }
    const std::string folder = JoinPath(worldFolder, kRegionsFolder);
    if (!CreateFolders(folder)) {
        error = "no se pudo crear " + folder;
        return false;
    }
    // Lists regions in the order they first turn up; the map beside it only groups columns and
    // promises no order of its own.
    std::vector<std::uint64_t> order;
    std::unordered_map<std::uint64_t, std::vector<RegionColumn>, Fnv1aKeyHash> regions;
    for (const auto& [key, list] : lists) {
        if (list.empty())
            continue;
        const std::int32_t cx = ColumnKeyX(key);
        const std::int32_t cz = ColumnKeyZ(key);
        // The column key packing is reused for region coordinates, so ColumnKeyX and ColumnKeyZ
        // unpack them again below.
        const std::uint64_t region = ColumnKey(RegionOfColumn(cx), RegionOfColumn(cz));
        auto [slot, added] = regions.try_emplace(region);
        if (added)
            order.push_back(region);
        slot->second.push_back({cx, cz, &list});
    }
    for (const std::uint64_t region : order) {
        const std::int32_t rx = ColumnKeyX(region);
        const std::int32_t rz = ColumnKeyZ(region);
        // Moving the group out is fine because `order` holds each region once.
        const std::vector<std::uint8_t> bytes = SerializeRegion(rx, rz, std::move(regions[region]));
        const std::int32_t failures = GetDiskWriter().FailureCount();
        // A changed count means some write failed, but not which one. All fingerprints are
        // dropped, so the regions from here on are written again instead of being taken as stored.
        if (failures != state.seenFailureCount) {
            state.seenFailureCount = failures;
            state.fingerprints.clear();
        }
        const std::string path = JoinPath(folder, RegionFileName(rx, rz));
        // A damaged file that could not be moved aside at load is tried again and
        // left alone while the move keeps failing.
        if (state.notSetAside.count(path) != 0) {
            // If the file is gone there is nothing to protect. If the move fails again only this
            // region is skipped, without an error, and the rest are still saved.
            if (FileExists(path) && SetAsideDamagedFile(path).empty())
                continue;
            state.notSetAside.erase(path);
            // A fingerprint recorded for the old file says nothing about the one about to be
            // written.
            state.fingerprints.erase(path);
        }
        const std::uint64_t fingerprint = RegionFingerprint(bytes);
        const auto cached = state.fingerprints.find(path);
        // The file must also still exist, so one deleted since the last save is written again
        // though its edits did not change.
        if (cached != state.fingerprints.end() && cached->second == fingerprint && FileExists(path))
            continue;
        if (!WriteFileAtomicOrQueue(path, bytes.data(), bytes.size(), error))
            return false;
        // Recorded even when the write was only queued, which is why the failure count is checked
        // above.
        state.fingerprints[path] = fingerprint;
    }
    return true;
}
