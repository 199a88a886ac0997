/*
 * Turns a WorldMap into one binary image and back, and keeps it on disk as a base file plus a
 * journal of later changes. A save goes through WriteMapFile, either with the changed keys for a
 * journal record or with every column for a new base file. A load goes through ReadMapFile, once
 * for the base file and once per journal record. The dirty, needsFullWrite and pendingSetAside
 * fields carry the outcome of a failed load or a lost queued write to the next SaveWorldMap, which
 * settles these before it writes anything.
 */
#include "saves/map_file.h"

#include <algorithm>
#include <cstring>

#include "core/file_read.h"
#include "core/file_write.h"
#include "core/hash.h"
#include "core/log.h"

namespace {

constexpr char kMapMagic[4] = {'V', 'O', 'M', 'P'};
constexpr std::uint32_t kMapFormatVersion = 1;
// The sizes follow the fields written below: the header is magic, version and two counts (4 + 4 +
// 4 + 4), a column header two coordinates and a run count (4 + 4 + 2), a run its length and three
// sample bytes, a marker header kind, flag, x, z and name length (1 + 1 + 4 + 4 + 2). A changed
// layout must change them too, since the reader's bounds checks rest on them.
constexpr std::uint64_t kMapHeaderBytes = 16;
constexpr std::uint64_t kChecksumBytes = 4;
constexpr std::uint64_t kColumnHeaderBytes = 10;
constexpr std::uint64_t kRunBytes = 4;
constexpr std::uint64_t kMarkerHeaderBytes = 12;
// A run's length is stored in one byte, so longer stretches are split: 300 equal samples become
// runs of 255 and 45.
constexpr std::uint32_t kMaxRunLength = 255;
constexpr std::size_t kMaxMarkerNameBytes = 255;
constexpr const char* kJournalSuffix = ".cambios";

constexpr const char* kNotAMap = "no es un mapa (VOMP)";
constexpr const char* kNewerMap = "el mapa es de una versión más nueva del juego";
constexpr const char* kDamagedMap = "el mapa está dañado (la suma no cuadra)";
constexpr const char* kBrokenMap = "el mapa está cortado o mal escrito";
constexpr const char* kUnreadableMap = "no se pudo leer el mapa";

// Builds the value byte by byte, lowest first, so the result depends neither on the machine's byte
// order nor on the alignment of p. The caller guarantees four readable bytes.
std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void AppendU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void AppendColumn(std::vector<std::uint8_t>& out, std::uint64_t key, const MapColumn& column)
{
    AppendU32(out, static_cast<std::uint32_t>(key >> 32));
    AppendU32(out, static_cast<std::uint32_t>(key));
    // The run count is known only after the loop, so two zero bytes hold its place and are patched
    // by index; a pointer into the vector could dangle once push_back reallocates.
    const std::size_t countAt = out.size();
    AppendU16(out, 0);
    std::uint16_t runs = 0;
    for (std::size_t i = 0; i < column.size();) {
        std::size_t length = 1;
        while (i + length < column.size() && length < kMaxRunLength && column[i + length] == column[i]) ++length;
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(column[i].block);
        out.push_back(column[i].height);
        out.push_back(column[i].depth);
        ++runs;
        i += length;
    }
    out[countAt] = static_cast<std::uint8_t>(runs);
    out[countAt + 1] = static_cast<std::uint8_t>(runs >> 8);
}

// A bounded reader over [0, end): every read checks what is left in 64 bits.
struct ImageCursor {
    const std::uint8_t* bytes = nullptr;
    std::uint64_t position = 0;
    std::uint64_t end = 0;

    // The subtraction cannot wrap because position never passes end. The read methods below do not
    // check for themselves: a caller must have asked Has for the bytes first.
    bool Has(std::uint64_t count) const { return count <= end - position; }
    std::uint8_t U8() { return bytes[position++]; }
    std::uint16_t U16()
    {
        const auto value = static_cast<std::uint16_t>(bytes[position] | (bytes[position + 1] << 8));
        position += 2;
        return value;
    }
    std::uint32_t U32()
    {
        const std::uint32_t value = ReadU32(bytes + position);
        position += 4;
        return value;
    }
};

// Decodes one column and adds it only once the whole record has proved sound; false makes
// ReadMapFile reject the entire image.
bool ReadColumnRecord(ImageCursor& in, MapColumns& columns)
{
    if (!in.Has(kColumnHeaderBytes)) return false;
    const std::uint32_t cx = in.U32();
    const std::uint32_t cz = in.U32();
    const std::uint64_t runs = in.U16();
    // One check covers every byte the loop reads; with at most 65535 runs the product stays at
    // 262140.
    if (!in.Has(runs * kRunBytes)) return false;
    MapColumn column {};
    std::uint32_t filled = 0;
    for (std::uint64_t r = 0; r < runs; ++r) {
        const std::uint32_t length = in.U8();
        // Braced initialisers are evaluated left to right, so the three bytes are taken in the
        // order they are stored; a call with parentheses would not guarantee that.
        const MapSample sample {in.U8(), in.U8(), in.U8()};
        // Tested before the fill, so a bad length cannot write past the end of the column.
        if (length == 0 || filled + length > kMapSamplesPerColumn) return false;
        std::fill_n(column.begin() + filled, length, sample);
        filled += length;
    }
    // The runs must cover the column exactly; one that stops short, or has no runs at all, is
    // refused.
    if (filled != kMapSamplesPerColumn) return false;
    // Within one image the first record of a column is the one kept.
    columns.try_emplace((static_cast<std::uint64_t>(cx) << 32) | cz, column);
    return true;
}

bool ReadMarkerRecord(ImageCursor& in, std::vector<MapMarker>& markers)
{
    if (!in.Has(kMarkerHeaderBytes)) return false;
    MapMarker marker;
    marker.kind = in.U8();
    marker.flag = in.U8() != 0;
    marker.x = static_cast<std::int32_t>(in.U32());
    marker.z = static_cast<std::int32_t>(in.U32());
    const std::uint64_t nameBytes = in.U16();
    // An unknown kind fails the whole image, not just this marker. The name's length is checked
    // here because it comes from the file and is not part of the fixed marker header.
    if (marker.kind >= kMapMarkerKindCount || !in.Has(nameBytes)) return false;
    marker.name.assign(reinterpret_cast<const char*>(in.bytes + in.position), nameBytes);
    in.position += nameBytes;
    markers.push_back(std::move(marker));
    return true;
}

// Moves a damaged file of the map aside, logging the line that names it; the path is
// kept for the next save to try again when the move fails.
void SetMapFileAside(WorldMap& map, const std::string& path, const std::string& reason)
{
    if (!FileExists(path)) return;
    const std::string moved = MoveDamagedFileAside(path);
    if (moved.empty()) {
        LogPrintf("%s: archivo dañado (%s); no se pudo apartar", path.c_str(), reason.c_str());
        map.pendingSetAside.push_back(path);
        return;
    }
    LogPrintf("%s: archivo dañado (%s); apartado como %s", path.c_str(), reason.c_str(), moved.c_str());
}

// A journal that cannot be replayed to its end: what was applied stays, the file is
// set aside and the next save writes the base file whole.
void StopJournal(WorldMap& map, const std::string& journalPath, const std::string& reason)
{
    // Forcing a full write also keeps later saves from appending behind the broken point, where a
    // replay would never reach them.
    map.needsFullWrite = true;
    map.dirty = true;
    SetMapFileAside(map, journalPath, reason);
}

// Damaged files still in place are moved aside before anything may write their names.
bool SetPendingFilesAside(WorldMap& map, std::string& error)
{
    while (!map.pendingSetAside.empty()) {
        const std::string& path = map.pendingSetAside.back();
        if (FileExists(path) && MoveDamagedFileAside(path).empty()) {
            error = path + ": está dañado y no se pudo apartar; no se sobrescribe";
            return false;
        }
        // Popped only after the move worked or the file proved to be gone, so a failed entry stays
        // listed for the next save. The reference to the path is invalid from here on.
        map.pendingSetAside.pop_back();
    }
    return true;
}

// A queued job of this map that failed on the disk writer leaves the files behind the
// map's state, so everything is written again. The writer keeps only a count of failed
// jobs, so any failure since the map's first unconfirmed queued job counts. A direct
// save waits for the writer anyway and so can confirm; a deferred one only looks.
void NoticeLostQueuedSave(WorldMap& map)
{
    if (!map.saveQueued) return;
    DiskWriter& writer = GetDiskWriter();
    const bool direct = !IsDeferringWrites();
    if (direct) writer.WaitIdle();
    // With a mark of 3 and a count of 4, some job failed since, perhaps another map's; the cost is
    // then one needless full write. With equal counts a deferred save leaves saveQueued set, so
    // the next save looks again.
    if (writer.FailureCount() != map.queuedFailureMark) {
        map.needsFullWrite = true;
        map.dirty = true;
        map.saveQueued = false;
    } else if (direct) {
        map.saveQueued = false;
    }
}

// `failuresBefore` is the writer's count taken before the job was queued.
void NoteQueuedSave(WorldMap& map, std::int32_t failuresBefore)
{
    // The oldest mark is kept while jobs are unconfirmed. If the first job was marked at 2 and
    // failed, moving the mark to 3 for a second job would hide that failure.
    if (!IsDeferringWrites() || map.saveQueued) return;
    map.saveQueued = true;
    map.queuedFailureMark = failuresBefore;
}

}  // namespace

std::string MapJournalPath(const std::string& basePath) { return basePath + kJournalSuffix; }

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Lowest byte first, the order ReadU32 expects: 258 is stored as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void WriteMapFile(const WorldMap& map, const MapColumnKeys* keys, std::vector<std::uint8_t>& out)
{
    std::vector<std::uint64_t> order;
    if (keys == nullptr) {
        order.reserve(map.columns.size());
        for (const auto& entry : map.columns) order.push_back(entry.first);
    } else {
        order.reserve(keys->size());
        // Keys without a column are dropped before the count is written, so the header matches the
        // records that follow and the at() below cannot throw.
        for (std::uint64_t key : *keys)
            if (map.columns.count(key) != 0) order.push_back(key);
    }
    // Sorting makes the bytes independent of the order in which the containers yield their keys.
    std::sort(order.begin(), order.end());

    out.clear();
    out.insert(out.end(), kMapMagic, kMapMagic + sizeof kMapMagic);
    AppendU32(out, kMapFormatVersion);
    AppendU32(out, static_cast<std::uint32_t>(order.size()));
    AppendU32(out, static_cast<std::uint32_t>(map.markers.size()));
    for (std::uint64_t key : order) AppendColumn(out, key, map.columns.at(key));
    for (const MapMarker& marker : map.markers) {
        const std::size_t nameBytes = std::min(marker.name.size(), kMaxMarkerNameBytes);
        out.push_back(marker.kind);
        out.push_back(marker.flag ? 1 : 0);
        AppendU32(out, static_cast<std::uint32_t>(marker.x));
        AppendU32(out, static_cast<std::uint32_t>(marker.z));
        AppendU16(out, static_cast<std::uint16_t>(nameBytes));
        out.insert(out.end(), marker.name.begin(), marker.name.begin() + static_cast<std::ptrdiff_t>(nameBytes));
    }
    // The checksum covers everything before it, magic and header included, so it has to be
    // appended last.
    AppendU32(out, Fnv1a32(out.data(), out.size()));
}

bool ReadMapFile(WorldMap& map, const std::vector<std::uint8_t>& bytes, std::string& error, bool merge)
{
    const std::uint64_t size = bytes.size();
    // The size test comes first: it makes the magic, version, count and checksum reads below stay
    // inside the buffer. The minimum of 20 is the 16-byte header plus the 4-byte checksum of an
    // image with no columns or markers.
    if (size < kEmptyMapFileBytes || std::memcmp(bytes.data(), kMapMagic, sizeof kMapMagic) != 0) {
        error = kNotAMap;
        return false;
    }
    // Checked before the checksum and the records, so a newer format is reported as such even if
    // its layout differs.
    if (ReadU32(bytes.data() + 4) > kMapFormatVersion) {
        error = kNewerMap;
        return false;
    }
    if (Fnv1a32(bytes.data(), size - kChecksumBytes) != ReadU32(bytes.data() + size - kChecksumBytes)) {
        error = kDamagedMap;
        return false;
    }

    // Starts at the two counts, after magic and version, and ends before the checksum, so no
    // record can run into it.
    ImageCursor in {bytes.data(), 8, size - kChecksumBytes};
    const std::uint64_t columnCount = in.U32();
    const std::uint64_t markerCount = in.U32();
    MapColumns columns;
    std::vector<MapMarker> markers;
    bool sound = true;
    for (std::uint64_t i = 0; sound && i < columnCount; ++i) sound = ReadColumnRecord(in, columns);
    for (std::uint64_t i = 0; sound && i < markerCount; ++i) sound = ReadMarkerRecord(in, markers);
    // Bytes left over after the last counted record make the image as invalid as a record cut
    // short.
    if (!sound || in.position != in.end) {
        error = kBrokenMap;
        return false;
    }

    if (merge) {
        for (auto& [key, column] : columns) map.columns[key] = column;
    } else {
        map.columns = std::move(columns);
    }
    ++map.revision;
    map.markers = std::move(markers);
    return true;
}

bool LoadWorldMap(WorldMap& map, const std::string& path, std::string& error)
{
    map.columns.clear();
    ++map.revision;
    map.markers.clear();
    map.changed.clear();
    map.pendingSetAside.clear();
    // The pessimistic state is set first, so the early return for a damaged base file already
    // leaves a map that will be written whole.
    map.dirty = true;
    map.needsFullWrite = true;
    map.baseBytes = 0;
    map.journalBytes = 0;

    // A missing map is a valid empty one. needsFullWrite stays set, and the first save writes a
    // base file even though dirty is false. A folder under that name is not treated as missing and
    // goes on to the read.
    if (!FileExists(path) && !FolderExists(path)) {
        map.dirty = false;
        return true;
    }
    std::vector<std::uint8_t> bytes;
    const bool read = ReadBinaryFile(path, bytes, kMapFileCapBytes);
    if (!read) error = kUnreadableMap;
    if (!read || !ReadMapFile(map, bytes, error, false)) {
        // A base file that cannot even be read is as lost to the map as a damaged one, and
        // the journal's records only make sense over it: both are kept aside. Where the
        // base file went belongs to the caller's line about it.
        SetMapFileAside(map, MapJournalPath(path), "su archivo base está dañado");
        const std::string moved = MoveDamagedFileAside(path);
        if (moved.empty()) {
            error += "; no se pudo apartar";
            map.pendingSetAside.push_back(path);
        } else {
            error += "; apartado como " + moved;
        }
        return false;
    }
    map.baseBytes = bytes.size();
    map.needsFullWrite = false;
    map.dirty = false;

    const std::string journalPath = MapJournalPath(path);
    if (!FileExists(journalPath)) return true;
    std::vector<std::uint8_t> journal;
    if (!ReadBinaryFile(journalPath, journal, kMapFileCapBytes)) {
        StopJournal(map, journalPath, kUnreadableMap);
        return true;
    }
    map.journalBytes = journal.size();
    const std::uint64_t size = journal.size();
    std::uint64_t position = 0;
    std::vector<std::uint8_t> record;
    while (size - position >= 4) {
        const std::uint64_t length = ReadU32(journal.data() + position);
        position += 4;
        if (length > size - position) {
            StopJournal(map, journalPath, kBrokenMap);
            break;
        }
        const auto first = journal.begin() + static_cast<std::ptrdiff_t>(position);
        record.assign(first, first + static_cast<std::ptrdiff_t>(length));
        std::string recordError;
        // Records are applied in the order they were appended, so the newest version of a column
        // wins, and each one replaces the full marker list.
        if (!ReadMapFile(map, record, recordError, true)) {
            StopJournal(map, journalPath, recordError);
            break;
        }
        position += length;
    }
    // Catches one to three stray bytes, too few for a length: with 100 bytes and records ending at
    // 97, the loop stops with 3 left. The needsFullWrite test avoids stopping a second time after
    // a break.
    if (!map.needsFullWrite && position != size) StopJournal(map, journalPath, kBrokenMap);
    // A journal moved aside no longer counts toward the next fold.
    if (!FileExists(journalPath)) map.journalBytes = 0;
    return true;
}

bool SaveWorldMap(WorldMap& map, const std::string& path, std::string& error, bool allowFold)
{
    // Must run before dirty and needsFullWrite are looked at, since a lost queued job sets both
    // again.
    NoticeLostQueuedSave(map);
    if (!SetPendingFilesAside(map, error)) return false;
    // Read before any job of this save is queued; taken later, it might already include that job's
    // own failure and hide it.
    const std::int32_t failuresBefore = GetDiskWriter().FailureCount();

    // Folding rewrites the base file with the journal's changes included: for a base of 1000
    // bytes, a journal of 500 does not trigger it and one of 501 does. It happens even when
    // nothing is dirty.
    const bool fold = allowFold && map.journalBytes > 0 && map.baseBytes < 2 * map.journalBytes;
    std::vector<std::uint8_t> image;
    if (FileExists(path)) {
        if (!map.dirty && !fold) return true;
        if (!map.needsFullWrite && !fold) {
            // When only markers changed, the image has no columns but still carries every marker.
            WriteMapFile(map, &map.changed, image);
            std::vector<std::uint8_t> record;
            record.reserve(image.size() + 4);
            AppendU32(record, static_cast<std::uint32_t>(image.size()));
            record.insert(record.end(), image.begin(), image.end());
            // On failure the changed keys and dirty flag are untouched, so the next save tries the
            // same columns again.
            if (!AppendToFileOrQueue(MapJournalPath(path), record.data(), record.size(), error)) return false;
            NoteQueuedSave(map, failuresBefore);
            map.journalBytes += record.size();
            map.changed.clear();
            map.dirty = false;
            return true;
        }
    }

    WriteMapFile(map, nullptr, image);
    if (!WriteFileAtomicOrQueue(path, image.data(), image.size(), error)) return false;
    // Queued behind the write: the disk writer keeps the journal when that write fails.
    DeleteFileOrQueue(MapJournalPath(path));
    // The fields below are reset even if the write is only queued; the note taken here is what
    // lets a later save discover that it failed.
    NoteQueuedSave(map, failuresBefore);
    map.baseBytes = image.size();
    map.journalBytes = 0;
    map.needsFullWrite = false;
    map.changed.clear();
    map.dirty = false;
    return true;
}
