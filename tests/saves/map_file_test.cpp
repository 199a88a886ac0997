/*
 * Checks the binary map image in memory and the two files that hold a map on disk, the base file
 * and its ".cambios" journal. An image is a 16-byte header, the column records, the marker records
 * and a 4-byte checksum; the journal is a chain of such images, each after its 4-byte length. The
 * image tests build or damage bytes and pass them to ReadMapFile. The disk tests save and load
 * through a temporary folder and watch the map's dirty, changed and needsFullWrite state. They
 * share one process-wide disk writer, so each settles it before using files.
 */
#include "saves/map_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/file_write.h"
#include "core/hash.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

using Bytes = std::vector<std::uint8_t>;

std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Stores the value low byte first, as the image does: PutU32(both, 8, 2) writes 2, 0, 0, 0 over
// the column count. The four bytes must already exist, since nothing here grows the vector.
void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Writes a fresh checksum over an edited image.
void Reseal(Bytes& bytes) { PutU32(bytes, bytes.size() - 4, Fnv1a32(bytes.data(), bytes.size() - 4)); }

// The second byte cycles through 60, 61 and 62, so no two neighbouring samples are equal and each
// of the 256 becomes a run of its own. The block number steps up every 40 samples: seed 1 gives 1
// to 7.
MapColumn StripedColumn(std::uint8_t seed)
{
    MapColumn column {};
    for (std::size_t i = 0; i < column.size(); ++i)
        column[i] = {static_cast<std::uint8_t>(seed + i / 40), static_cast<std::uint8_t>(60 + i % 3), 0};
    return column;
}

// The second byte counts from 0 to 255, one value per sample, so a sample read into the wrong
// place changes the column.
MapColumn DistinctColumn(std::uint8_t block)
{
    MapColumn column {};
    for (std::size_t i = 0; i < column.size(); ++i) column[i] = {block, static_cast<std::uint8_t>(i), 0};
    return column;
}

// Later tests depend on these exact contents: the name lengths, 13 and 18 bytes, locate the
// markers in the image, and the column at (0, 0) is the one written first.
WorldMap SampleMap()
{
    WorldMap map;
    map.columns[MapColumnKey(-1, -1)] = StripedColumn(1);
    map.columns[MapColumnKey(3, -7)] = StripedColumn(9);
    map.columns[MapColumnKey(0, 0)] = DistinctColumn(2);
    map.markers = {{3, -40, 12, "Donde moriste", true}, {1, 500, -600, "Norte (incursión)", false}};
    return map;
}

// A map image of exactly `size` bytes (at least 32), made of kind-1 markers.
Bytes ImageOfSize(std::size_t size)
{
    // The largest marker record: 12 fixed bytes and a name of 255, the length at which the writer
    // cuts.
    constexpr std::size_t kWholeMarker = 12 + 255;
    WorldMap map;
    // What remains for markers once header and checksum are counted. For 10000 bytes that is 9980:
    // 37 whole markers of 267 and a last one of 101.
    std::size_t left = size - kEmptyMapFileBytes;
    const auto add = [&](std::size_t bytes) {
        map.markers.push_back({1, static_cast<std::int32_t>(map.markers.size() * 100), 0, std::string(bytes - 12, 'n'), false});
        left -= bytes;
    };
    while (left >= kWholeMarker + 12 || left == kWholeMarker) add(kWholeMarker);
    // With 268 to 278 bytes left, a whole marker would leave fewer than the 12 bytes that even an
    // empty name needs. The rest is split instead: 270 becomes 258 and 12.
    if (left > kWholeMarker) add(left - 12);
    add(left);
    Bytes image;
    WriteMapFile(map, nullptr, image);
    return image;
}

// The copy's name ends in a time stamp, so only the prefix is compared. Because ".damaged-" must
// follow the name directly, "map.bin" does not match a copy of "map.bin.cambios".
bool HasDamagedCopy(const TempFolder& temp, const std::string& name)
{
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        if (entry.path().filename().string().starts_with(name + ".damaged-")) return true;
    return false;
}

// Waiting comes first: a write still in the queue could fail after the error was taken and leave a
// new one for the test that follows.
void SettleWriter()
{
    GetDiskWriter().WaitIdle();
    std::string ignored;
    GetDiskWriter().TakeError(ignored);
}

TEST(MapFileImage, EmptyMapIsTwentyGoldenBytes)
{
    Bytes image;
    WriteMapFile(WorldMap {}, nullptr, image);
    // The checksum is spelled out because Reseal uses the same hash function as the rest of the
    // tests; a change in that function would go unnoticed without fixed bytes.
    const Bytes golden = {'V', 'O', 'M', 'P', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 198, 71, 4, 190};
    EXPECT_EQ(image, golden);
}

TEST(MapFileImage, EqualSamplesRunAtMost255)
{
    WorldMap map;
    map.columns[MapColumnKey(-2, 5)].fill({7, 70, 0});
    Bytes image;
    WriteMapFile(map, nullptr, image);
    ASSERT_EQ(image.size(), 16u + 10u + 8u + 4u);
    const Bytes column(image.begin() + 16, image.end() - 4);
    // The column's x and z as 32-bit numbers (-2 is FE FF FF FF), a 16-bit run count, then the
    // runs, each a length byte and the three sample bytes. A length byte ends at 255, so 256 equal
    // samples take two runs, 255 and 1.
    const Bytes expected = {0xFE, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0, 2, 0, 255, 7, 70, 0, 1, 7, 70, 0};
    EXPECT_EQ(column, expected);
}

TEST(MapFileImage, RoundTripKeepsColumnsInKeyOrderAndCutsLongNames)
{
    WorldMap map = SampleMap();
    map.markers.push_back({0, 1, 2, std::string(300, 'x'), false});
    Bytes image;
    WriteMapFile(map, nullptr, image);
    // Keys ascend as unsigned numbers: cx 0, then 3, then -1.
    EXPECT_EQ(image[16], 0);
    // The column at (0, 0) has 256 runs of 4 bytes after its 10 leading bytes, so the next record
    // starts at 16 + 1034 = 1050, with the low byte of its x.
    EXPECT_EQ(image[16 + 10 + 4 * 256], 3);

    WorldMap back;
    // A column that the image lacks. Reading with false as the last argument must drop it, or the
    // comparison of columns fails.
    back.columns[MapColumnKey(50, 50)] = StripedColumn(4);
    std::string error;
    ASSERT_TRUE(ReadMapFile(back, image, error, false)) << error;
    EXPECT_EQ(back.columns, map.columns);
    ASSERT_EQ(back.markers.size(), 3u);
    EXPECT_EQ(back.markers[0], map.markers[0]);
    EXPECT_EQ(back.markers[1], map.markers[1]);
    EXPECT_EQ(back.markers[2].name, std::string(255, 'x'));
    EXPECT_FALSE(back.dirty);

    // Only the given columns, and every marker.
    const MapColumnKeys keys = {MapColumnKey(3, -7), MapColumnKey(8, 8)};
    // The map has no column (8, 8); a key without a column is left out of the image and is no
    // error.
    WriteMapFile(map, &keys, image);
    // With true the image is laid over what the map holds: column (3, -7) replaces itself and the
    // count stays 3. Markers are replaced as a whole, otherwise there would be 6.
    ASSERT_TRUE(ReadMapFile(back, image, error, true)) << error;
    EXPECT_EQ(back.columns.size(), 3u);
    EXPECT_EQ(back.markers.size(), 3u);
    ASSERT_TRUE(ReadMapFile(back, image, error, false)) << error;
    EXPECT_EQ(back.columns.size(), 1u);
}

TEST(MapFileImage, RepeatedColumnKeepsItsFirstRecord)
{
    WorldMap one;
    one.columns[MapColumnKey(1, 1)] = StripedColumn(1);
    WorldMap two;
    two.columns[MapColumnKey(1, 1)] = StripedColumn(2);
    Bytes first;
    Bytes second;
    WriteMapFile(one, nullptr, first);
    WriteMapFile(two, nullptr, second);
    // Joins two images into one with a repeated column: the first without its checksum, then the
    // second without its 16-byte header. The column count must become 2 and the checksum be
    // renewed, or the reader would refuse the image before reaching the repeat.
    Bytes both(first.begin(), first.end() - 4);
    both.insert(both.end(), second.begin() + 16, second.end());
    PutU32(both, 8, 2);
    Reseal(both);
    WorldMap back;
    std::string error;
    ASSERT_TRUE(ReadMapFile(back, both, error, false)) << error;
    EXPECT_EQ(back.columns.at(MapColumnKey(1, 1)), one.columns.at(MapColumnKey(1, 1)));
}

TEST(MapFileImage, DamagedImagesAreRefusedAndTheMapStaysAsItWas)
{
    Bytes good;
    WriteMapFile(SampleMap(), nullptr, good);
    // Counted back from the end: the checksum, then both markers, each 12 bytes and its name. The
    // second name has 17 letters but 18 bytes, as "ó" takes two in UTF-8.
    const std::size_t markersAt = good.size() - 4 - (12 + 13) - (12 + 18);
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* error;
    };
    // Damage without Reseal must be caught by the checksum; with Reseal it must be caught by the
    // check for that field. The wrong magic is reported despite a stale checksum, so it is looked
    // at first. Byte 26 is the length of the first run: 16 header bytes and 10 column bytes
    // precede it.
    const Case cases[] = {
        {"a flipped byte in a column", [](Bytes& b) { b[40] ^= 0x10; }, "el mapa está dañado (la suma no cuadra)"},
        {"a flipped count", [](Bytes& b) { b[8] ^= 1; }, "el mapa está dañado (la suma no cuadra)"},
        {"the last byte cut", [](Bytes& b) { b.pop_back(); }, "el mapa está dañado (la suma no cuadra)"},
        {"the checksum changed", [](Bytes& b) { b.back() ^= 0x80; }, "el mapa está dañado (la suma no cuadra)"},
        {"version 2", [](Bytes& b) { b[4] = 2; Reseal(b); }, "el mapa es de una versión más nueva del juego"},
        {"a high version", [](Bytes& b) { b[7] = 0x80; Reseal(b); }, "el mapa es de una versión más nueva del juego"},
        {"another magic", [](Bytes& b) { b[3] = 'Q'; }, "no es un mapa (VOMP)"},
        {"fewer than 20 bytes", [](Bytes& b) { b.resize(19); }, "no es un mapa (VOMP)"},
        {"a run of length 0", [](Bytes& b) { b[26] = 0; Reseal(b); }, "el mapa está cortado o mal escrito"},
        {"runs past sample 255", [](Bytes& b) { b[26] = 200; Reseal(b); }, "el mapa está cortado o mal escrito"},
        {"a marker kind of 4", [=](Bytes& b) { b[markersAt] = 4; Reseal(b); }, "el mapa está cortado o mal escrito"},
        {"a name past the checksum", [=](Bytes& b) { b[markersAt + 10] = 200; Reseal(b); }, "el mapa está cortado o mal escrito"},
        {"one marker more than written", [](Bytes& b) { b[12] = 3; Reseal(b); }, "el mapa está cortado o mal escrito"},
        {"a column count of 4 billion", [](Bytes& b) { PutU32(b, 8, 0xFFFFFFFFu); Reseal(b); }, "el mapa está cortado o mal escrito"},
        {"a byte left over", [](Bytes& b) { b.insert(b.end() - 4, 0); Reseal(b); }, "el mapa está cortado o mal escrito"},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        c.damage(bad);
        WorldMap map;
        // The map starts with contents of its own and is read with true, so a reader that stored
        // columns before it found the damage would leave a visible trace.
        map.columns[MapColumnKey(9, 9)] = StripedColumn(5);
        map.markers = {{2, 0, 0, "antes", false}};
        const WorldMap before = map;
        std::string error;
        EXPECT_FALSE(ReadMapFile(map, bad, error, true)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(map.columns, before.columns) << c.what;
        EXPECT_EQ(map.markers, before.markers) << c.what;
    }
}

TEST(MapFileImage, EveryChangedByteWithAGoodChecksumReadsSafely)
{
    Bytes good;
    WriteMapFile(SampleMap(), nullptr, good);
    const std::uint8_t values[] = {0x00, 0x01, 0x7F, 0xFF};
    // Stops before the checksum, which Reseal rewrites anyway. The sample image has 3177 bytes, so
    // 3173 positions with four values each give 12692 images.
    for (std::size_t at = 0; at + 4 < good.size(); ++at) {
        for (std::uint8_t value : values) {
            Bytes changed = good;
            changed[at] = value;
            Reseal(changed);
            WorldMap map;
            std::string error;
            // Either outcome is fine for a changed byte, since many still make a valid map. A
            // refusal must give a reason and leave the map empty; an accepted image must survive
            // being written and read again.
            if (!ReadMapFile(map, changed, error, false)) {
                EXPECT_FALSE(error.empty()) << at;
                EXPECT_TRUE(map.columns.empty()) << at;
                continue;
            }
            // What reads is written again as it was read.
            for (MapMarker& marker : map.markers)
                if (marker.name.size() > 255) marker.name.resize(255);
            // The writer cuts names at 255 bytes, so longer ones were cut above in the same way;
            // otherwise the marker comparison would fail.
            Bytes again;
            WriteMapFile(map, nullptr, again);
            WorldMap back;
            ASSERT_TRUE(ReadMapFile(back, again, error, false)) << at;
            EXPECT_EQ(back.columns, map.columns) << at;
            EXPECT_EQ(back.markers, map.markers) << at;
        }
    }
}

TEST(MapFileDisk, MissingFileLoadsEmptyAndTheFirstSaveWritesTheBase)
{
    SettleWriter();
    TempFolder temp;
    const std::string path = temp.File("map.bin");
    // Filled on purpose: loading a path without a file must empty the map and not merely leave it
    // alone.
    WorldMap map = SampleMap();
    std::string error;
    ASSERT_TRUE(LoadWorldMap(map, path, error));
    EXPECT_TRUE(map.columns.empty());
    EXPECT_TRUE(map.markers.empty());
    EXPECT_FALSE(map.dirty);
    // The map is not dirty here, so this flag alone makes the first save write a base file.
    EXPECT_TRUE(map.needsFullWrite);

    ASSERT_TRUE(SaveWorldMap(map, path, error, true)) << error;
    EXPECT_EQ(ReadBytes(path).size(), kEmptyMapFileBytes);
    EXPECT_FALSE(std::filesystem::exists(path + ".cambios"));

    // Nothing changed, no fold due: nothing is written.
    const auto stamp = std::filesystem::last_write_time(path);
    ASSERT_TRUE(SaveWorldMap(map, path, error, true)) << error;
    EXPECT_EQ(std::filesystem::last_write_time(path), stamp);
    EXPECT_FALSE(std::filesystem::exists(path + ".cambios"));
}

TEST(MapFileDisk, SavesAppendChangedColumnsAndALoadReplaysThem)
{
    SettleWriter();
    TempFolder temp;
    const std::string path = temp.File("map.bin");
    WorldMap map = SampleMap();
    map.dirty = true;
    std::string error;
    ASSERT_TRUE(SaveWorldMap(map, path, error, true)) << error;
    const std::string base = ReadBytes(path);
    EXPECT_EQ(map.baseBytes, base.size());

    map.columns[MapColumnKey(-1, -1)] = DistinctColumn(40);
    map.columns[MapColumnKey(-9, 4)] = StripedColumn(30);
    // The columns were edited directly, so the test must list their keys itself; a journal record
    // carries only the columns listed here.
    map.changed = {MapColumnKey(-1, -1), MapColumnKey(-9, 4)};
    // Each record holds the full marker list, which is how a removed marker stays removed after
    // the replay.
    map.markers.pop_back();
    map.dirty = true;
    ASSERT_TRUE(SaveWorldMap(map, path, error, false)) << error;
    EXPECT_EQ(ReadBytes(path), base) << "the base file is left alone";
    const std::string journal = ReadBytes(path + ".cambios");
    EXPECT_EQ(map.journalBytes, journal.size());
    EXPECT_TRUE(map.changed.empty());
    EXPECT_FALSE(map.dirty);

    WorldMap back;
    ASSERT_TRUE(LoadWorldMap(back, path, error)) << error;
    EXPECT_EQ(back.columns, map.columns);
    EXPECT_EQ(back.markers, map.markers);
    EXPECT_EQ(back.baseBytes, base.size());
    EXPECT_EQ(back.journalBytes, journal.size());
    EXPECT_FALSE(back.dirty);
    EXPECT_FALSE(back.needsFullWrite);
}

TEST(MapFileDisk, JournalPastHalfTheBaseFoldsOnlyWhenAllowed)
{
    SettleWriter();
    struct Case {
        std::size_t journalBytes;
        bool allowFold;
        bool folds;
    };
    // The limit is half of the 10000-byte base, and it must be passed: 5001 folds, 5000 does not.
    // The journal is measured as it stood before the save, because the record that the 5000 case
    // appends would itself take it over the limit.
    const Case cases[] = {{5001, true, true}, {5000, true, false}, {5001, false, false}};
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp.File("map.bin");
        const Bytes base = ImageOfSize(10000);
        // The 4-byte length in front of the record counts towards the journal, so 5001 needs an
        // image of 4997.
        const Bytes record = ImageOfSize(c.journalBytes - 4);
        Bytes journal;
        AppendU32(journal, static_cast<std::uint32_t>(record.size()));
        journal.insert(journal.end(), record.begin(), record.end());
        ASSERT_TRUE(WriteBytes(path, ToText(base)));
        ASSERT_TRUE(WriteBytes(path + ".cambios", ToText(journal)));

        WorldMap map;
        std::string error;
        ASSERT_TRUE(LoadWorldMap(map, path, error)) << error;
        ASSERT_EQ(map.baseBytes, 10000u);
        ASSERT_EQ(map.journalBytes, c.journalBytes);
        map.columns[MapColumnKey(1, 2)] = StripedColumn(3);
        map.changed.insert(MapColumnKey(1, 2));
        map.dirty = true;
        ASSERT_TRUE(SaveWorldMap(map, path, error, c.allowFold)) << error;

        // A fold writes all into a new base and removes the journal; otherwise the base keeps its
        // bytes and the journal grows. Both must load as the same map.
        EXPECT_EQ(std::filesystem::exists(path + ".cambios"), !c.folds) << c.journalBytes;
        EXPECT_EQ(ReadBytes(path) == ToText(base), !c.folds) << c.journalBytes;
        EXPECT_EQ(map.journalBytes == 0, c.folds) << c.journalBytes;
        WorldMap back;
        ASSERT_TRUE(LoadWorldMap(back, path, error)) << error;
        EXPECT_EQ(back.columns, map.columns);
        EXPECT_EQ(back.markers, map.markers);
    }
}

TEST(MapFileDisk, DamagedBaseFileIsSetAsideWithItsJournal)
{
    SettleWriter();
    Bytes good;
    WriteMapFile(SampleMap(), nullptr, good);
    const std::function<void(Bytes&)> damages[] = {[](Bytes& b) { b[30] ^= 1; }, [](Bytes& b) { b.pop_back(); }};
    for (const auto& damage : damages) {
        TempFolder temp;
        const std::string path = temp.File("map.bin");
        Bytes bad = good;
        damage(bad);
        ASSERT_TRUE(WriteBytes(path, ToText(bad)));
        // These bytes are no valid record, but they are not replayed: changes make no sense
        // without their base, so the journal is moved aside with it.
        ASSERT_TRUE(WriteBytes(path + ".cambios", "records"));

        WorldMap map;
        std::string error;
        EXPECT_FALSE(LoadWorldMap(map, path, error));
        // One line: what is wrong and where the file went.
        EXPECT_EQ(error.rfind("el mapa está dañado (la suma no cuadra); apartado como " + path + ".damaged-", 0), 0u)
            << error;
        EXPECT_TRUE(map.columns.empty());
        // The load reports failure yet leaves a usable empty map, flagged so that the next save
        // writes a new base at the freed path.
        EXPECT_TRUE(map.dirty);
        EXPECT_TRUE(map.needsFullWrite);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(HasDamagedCopy(temp, "map.bin"));
        EXPECT_TRUE(HasDamagedCopy(temp, "map.bin.cambios"));

        ASSERT_TRUE(SaveWorldMap(map, path, error, true)) << error;
        EXPECT_EQ(ReadBytes(path).size(), kEmptyMapFileBytes);
    }
}

TEST(MapFileDisk, UnreadableBaseFileIsSetAsideAndNotOverwritten)
{
    SettleWriter();
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> make;
        std::optional<std::uintmax_t> keptBytes;  // of the copy set aside, when it is a plain file
    };
    // One file is a single byte over the cap. The other is a pipe, where a plain blocking open for
    // reading would wait for a writer and hang the test.
    const Case cases[] = {
        {"past the 2 GiB cap",
         [](const std::string& path) {
             if (!WriteBytes(path, "VOMP")) return false;
             std::filesystem::resize_file(path, kMapFileCapBytes + 1);  // sparse: no disk is used
             return true;
         },
         kMapFileCapBytes + 1},
        {"a named pipe", [](const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }, std::nullopt},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp.File("map.bin");
        ASSERT_TRUE(c.make(path)) << c.what;
        ASSERT_TRUE(WriteBytes(path + ".cambios", "records"));

        WorldMap map;
        std::string error;
        EXPECT_FALSE(LoadWorldMap(map, path, error)) << c.what;
        EXPECT_EQ(error.rfind("no se pudo leer el mapa; apartado como " + path + ".damaged-", 0), 0u) << error;
        EXPECT_TRUE(map.needsFullWrite);
        EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
        EXPECT_TRUE(HasDamagedCopy(temp, "map.bin")) << c.what;
        EXPECT_TRUE(HasDamagedCopy(temp, "map.bin.cambios")) << c.what;

        ASSERT_TRUE(SaveWorldMap(map, path, error, true)) << error;
        EXPECT_EQ(ReadBytes(path).size(), kEmptyMapFileBytes);
        // A pipe has no size to compare, so only the oversized file is checked for having been
        // kept whole.
        if (!c.keptBytes) continue;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
            if (entry.path().filename().string().starts_with("map.bin.damaged-"))
                EXPECT_EQ(entry.file_size(), *c.keptBytes) << "the copy set aside is kept whole";
    }
}

TEST(MapFileDisk, DamagedBaseFileThatCannotBeMovedAsideIsNeverOverwritten)
{
    SettleWriter();
    Bytes bad;
    WriteMapFile(SampleMap(), nullptr, bad);
    bad[20] ^= 1;
    // The blocking name holds the current second, so the test works only if load and save both
    // finish within it. Three attempts make an unlucky clock tick unlikely to matter.
    for (int attempt = 0; attempt < 3; ++attempt) {
        TempFolder temp;
        const std::string path = temp.File("map.bin");
        ASSERT_TRUE(WriteBytes(path, ToText(bad)));
        // The name the move would take is in use during this second.
        const std::string stamp = LocalTimeStamp();
        const std::string blocker = path + ".damaged-" + stamp;
        ASSERT_TRUE(WriteBytes(blocker, "taken"));

        WorldMap map;
        std::string error;
        EXPECT_FALSE(LoadWorldMap(map, path, error));
        std::string saveError;
        const bool saved = SaveWorldMap(map, path, saveError, true);
        // Checked before the save's result is judged: in a new second the move finds a free name
        // and the save may rightly succeed.
        if (LocalTimeStamp() != stamp) continue;  // the second turned: try again
        EXPECT_FALSE(saved);
        EXPECT_EQ(saveError, path + ": está dañado y no se pudo apartar; no se sobrescribe");
        EXPECT_EQ(ReadBytes(path), ToText(bad));

        // With the name free again, the same save call first moves the damaged file aside and then
        // writes the empty base. Removing the blocker also means that the copy found below is the
        // real one.
        std::filesystem::remove(blocker);
        ASSERT_TRUE(SaveWorldMap(map, path, saveError, true)) << saveError;
        EXPECT_TRUE(HasDamagedCopy(temp, "map.bin"));
        EXPECT_EQ(ReadBytes(path).size(), kEmptyMapFileBytes);
        return;
    }
    FAIL() << "the clock turned a second during every attempt";
}

TEST(MapFileDisk, BadJournalRecordEndsTheReplayAndIsSetAside)
{
    SettleWriter();
    WorldMap first;
    first.columns[MapColumnKey(1, 1)] = StripedColumn(1);
    WorldMap second;
    second.columns[MapColumnKey(2, 2)] = StripedColumn(2);
    Bytes base;
    Bytes one;
    Bytes two;
    WriteMapFile(WorldMap {}, nullptr, base);
    WriteMapFile(first, nullptr, one);
    WriteMapFile(second, nullptr, two);
    // Builds a good record followed by a damaged one. The damage sees the record with its length
    // in front, so r[4] is the first byte of the magic and r[20] is byte 16 of the image, the
    // start of the column.
    const auto journalOf = [&](const std::function<void(Bytes&)>& damage) {
        Bytes journal;
        AppendU32(journal, static_cast<std::uint32_t>(one.size()));
        journal.insert(journal.end(), one.begin(), one.end());
        Bytes record;
        AppendU32(record, static_cast<std::uint32_t>(two.size()));
        record.insert(record.end(), two.begin(), two.end());
        damage(record);
        journal.insert(journal.end(), record.begin(), record.end());
        return journal;
    };
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"a flipped byte", [](Bytes& r) { r[20] ^= 4; }},
        {"a length past the end", [](Bytes& r) { r.resize(r.size() - 1); }},
        {"three bytes of a length", [](Bytes& r) { r.resize(3); }},
        {"a record that is not a map", [](Bytes& r) { r[4] = 'X'; }},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const std::string path = temp.File("map.bin");
        ASSERT_TRUE(WriteBytes(path, ToText(base)));
        ASSERT_TRUE(WriteBytes(path + ".cambios", ToText(journalOf(c.damage))));
        WorldMap map;
        std::string error;
        // A bad record is no failed load: what was replayed before it stays, here column (1, 1).
        ASSERT_TRUE(LoadWorldMap(map, path, error)) << c.what;
        EXPECT_EQ(map.columns.size(), 1u) << c.what;
        EXPECT_EQ(map.columns.count(MapColumnKey(1, 1)), 1u) << c.what;
        // With the journal moved aside, column (1, 1) is in neither file, so the next save must
        // write everything, even though it is not allowed to fold.
        EXPECT_TRUE(map.needsFullWrite) << c.what;
        EXPECT_TRUE(map.dirty) << c.what;
        EXPECT_FALSE(std::filesystem::exists(path + ".cambios")) << c.what;
        EXPECT_TRUE(HasDamagedCopy(temp, "map.bin.cambios")) << c.what;

        ASSERT_TRUE(SaveWorldMap(map, path, error, false)) << error;
        WorldMap back;
        ASSERT_TRUE(LoadWorldMap(back, path, error)) << error;
        EXPECT_EQ(back.columns, map.columns) << c.what;
        EXPECT_FALSE(std::filesystem::exists(path + ".cambios")) << c.what;
    }
}

TEST(MapFileDisk, FailedDeferredBaseWriteKeepsBaseAndJournalAndTheNextSaveWritesAll)
{
    struct Case {
        const char* what;
        bool readOnlyFolder;  // else the new base file's temporary name is taken
        bool nextDeferred;
    };
    const Case cases[] = {{"a read-only world folder", true, false},
                          {"the temporary name taken", false, false},
                          {"the temporary name taken, the next save deferred too", false, true}};
    for (const Case& c : cases) {
        SettleWriter();
        TempFolder temp;
        const std::string folder = temp.File("mundo");
        const std::string path = folder + "/map.bin";
        std::filesystem::create_directories(folder);
        WorldMap map = SampleMap();
        map.dirty = true;
        std::string error;
        ASSERT_TRUE(SaveWorldMap(map, path, error, true)) << error;
        // A record of every column: the journal is now past half the base file.
        map.columns[MapColumnKey(5, 5)] = StripedColumn(5);
        // Listing every column makes the record about 4200 bytes against a base of 3177, so a fold
        // is due at the next save that allows one.
        for (const auto& entry : map.columns) map.changed.insert(entry.first);
        map.dirty = true;
        ASSERT_TRUE(SaveWorldMap(map, path, error, false)) << error;
        const std::string base = ReadBytes(path);
        const std::string journal = ReadBytes(path + ".cambios");
        ASSERT_FALSE(journal.empty());

        // These keys are deliberately not added to changed. An appended record would lose them, so
        // only a save that writes every column can bring them back in the final load.
        for (std::int32_t i = 0; i < 3; ++i) map.columns[MapColumnKey(6, i)] = DistinctColumn(static_cast<std::uint8_t>(i));
        map.dirty = true;
        if (c.readOnlyFolder) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
            if (WriteBytes(folder + "/probe", "x")) {
                // A privileged user writes into read-only folders: nothing to show here.
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
                continue;
            }
        } else {
            // Puts a folder with something in it where the temporary file should go, so the writer
            // cannot create that file.
            ASSERT_TRUE(WriteBytes(path + ".tmp/keep", "x"));
        }
        const std::int32_t failuresBefore = GetDiskWriter().FailureCount();
        {
            // A deferred save returns true before its write has run. The failure shows only in the
            // writer's count after WaitIdle, compared with the earlier count because it adds up
            // over the whole process.
            DeferredWritesScope scope(true);
            ASSERT_TRUE(SaveWorldMap(map, path, error, true)) << error;
        }
        GetDiskWriter().WaitIdle();
        EXPECT_GT(GetDiskWriter().FailureCount(), failuresBefore) << c.what;
        // The old pair must survive as it was: a journal removed before the new base is in place
        // would lose its columns.
        EXPECT_EQ(ReadBytes(path), base) << c.what;
        EXPECT_EQ(ReadBytes(path + ".cambios"), journal) << c.what;

        // Clears the obstacle so that the next write can succeed, and restores the permissions
        // needed to delete the folder's contents.
        if (c.readOnlyFolder)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        else
            std::filesystem::remove_all(path + ".tmp");
        SettleWriter();
        // Nothing changed since, yet the lost write makes this save write every column.
        {
            DeferredWritesScope scope(c.nextDeferred);
            ASSERT_TRUE(SaveWorldMap(map, path, error, false)) << error;
        }
        // The second save may be deferred too, so its write must finish before the files are
        // looked at.
        GetDiskWriter().WaitIdle();
        EXPECT_FALSE(std::filesystem::exists(path + ".cambios")) << c.what;
        WorldMap back;
        ASSERT_TRUE(LoadWorldMap(back, path, error)) << error;
        EXPECT_EQ(back.columns, map.columns) << c.what;
        EXPECT_EQ(back.markers, map.markers) << c.what;
    }
}

}  // namespace
