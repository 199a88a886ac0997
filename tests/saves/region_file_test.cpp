#include "saves/region_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "core/hash.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A packed edit of a block inside its column: index (y + 448) * 1024 + z * 32 + x.
std::uint32_t Edit(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t id)
{
    return ((static_cast<std::uint32_t>(y + 448) * 1024u + static_cast<std::uint32_t>(z) * 32u +
             static_cast<std::uint32_t>(x))
            << 8) |
           id;
}

void PutU32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A region file of any version with raw fields; the checksum is made right.
struct RawRegion {
    std::uint32_t version = 3;
    std::int32_t x = 0;
    std::int32_t z = 0;
    Bytes body;  // column records
    std::uint32_t columnCount = 0;

    void Column(std::int32_t cx, std::int32_t cz, std::uint32_t count)
    {
        PutU32(body, static_cast<std::uint32_t>(cx));
        PutU32(body, static_cast<std::uint32_t>(cz));
        PutU32(body, count);
        ++columnCount;
    }
    void Edit6(std::uint32_t index, std::uint16_t value)
    {
        PutU32(body, index);
        body.push_back(static_cast<std::uint8_t>(value));
        body.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    Bytes Build() const
    {
        Bytes out = {'V', 'N', 'R', 'G'};
        PutU32(out, version);
        PutU32(out, static_cast<std::uint32_t>(x));
        PutU32(out, static_cast<std::uint32_t>(z));
        PutU32(out, columnCount);
        out.insert(out.end(), body.begin(), body.end());
        PutU32(out, Fnv1a32(out.data(), out.size()));
        return out;
    }
};

struct ReadResult {
    bool ok = false;
    std::string error;
    std::uint32_t ignored = 0;
    EditLists lists;
};

ReadResult Read(const Bytes& bytes, std::int32_t x = 0, std::int32_t z = 0)
{
    ReadResult result;
    result.ok = ReadRegionFile(bytes, x, z, result.lists, result.error, result.ignored);
    return result;
}

TEST(RegionFile, EmptyRegionMatchesItsGoldenBytes)
{
    const Bytes golden = {0x56, 0x4E, 0x52, 0x47, 0x03, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF1, 0x9E, 0xA7, 0xCF};
    EditLists lists;
    RecordBlockEdit(lists, 600, 10, 600, 3);  // another region
    EXPECT_EQ(SerializeRegionFromEdits(-1, 0, lists), golden);
    EXPECT_EQ(SerializeRegion(-1, 0, {}), golden);
    EXPECT_TRUE(Read(golden, -1, 0).ok);
}

TEST(RegionFile, RoundTripsColumnsAtNegativeAndPositiveCoordinates)
{
    EditLists lists;
    RecordBlockEdit(lists, -1, -448, -1, 7);     // column (-1, -1)
    RecordBlockEdit(lists, -512, 319, -33, 249); // column (-16, -2): region (-1, -1)
    RecordBlockEdit(lists, -20, 0, -5, 1);
    RecordBlockEdit(lists, 5, 64, 700, 2);       // region (0, 1)
    const Bytes bytes = SerializeRegionFromEdits(-1, -1, lists);
    const ReadResult read = Read(bytes, -1, -1);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.lists.size(), 2u);
    for (const auto& [key, list] : read.lists)
        EXPECT_EQ(list, lists.at(key));
    // Columns go out sorted by cx then cz: (-16, -2) before (-1, -1).
    std::int32_t firstCx = 0;
    std::memcpy(&firstCx, bytes.data() + 20, 4);
    EXPECT_EQ(firstCx, -16);
}

TEST(RegionFile, ColumnsOfNegativeCoordinatesBelongToFloorRegions)
{
    EXPECT_EQ(RegionOfColumn(-1), -1);
    EXPECT_EQ(RegionOfColumn(-16), -1);
    EXPECT_EQ(RegionOfColumn(-17), -2);
    EXPECT_EQ(RegionOfColumn(15), 0);
    EXPECT_EQ(RegionOfColumn(16), 1);
}

TEST(RegionFile, AFlippedByteOrACutFailsTheChecksum)
{
    EditLists lists;
    RecordBlockEdit(lists, 3, 10, 4, 9);
    RecordBlockEdit(lists, 40, 11, 4, 9);
    const Bytes good = SerializeRegionFromEdits(0, 0, lists);
    for (std::size_t at = 8; at < good.size(); ++at) {
        Bytes flipped = good;
        flipped[at] ^= 0x10;
        EXPECT_EQ(Read(flipped).error, "la suma de control no cuadra: el archivo está dañado o cortado") << at;
    }
    for (std::size_t size = 24; size < good.size(); ++size) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_EQ(Read(cut).error, "la suma de control no cuadra: el archivo está dañado o cortado") << size;
    }
}

TEST(RegionFile, RefusalsLeaveTheListsUntouched)
{
    const auto make = [](auto&& fill) {
        RawRegion region;
        fill(region);
        return region.Build();
    };
    const struct {
        const char* what;
        Bytes bytes;
        std::string error;
    } cases[] = {
        {"short", Bytes(23, 0), "archivo demasiado corto (23 bytes)"},
        {"magic", [] { Bytes b = RawRegion().Build(); b[0] = 'X'; return b; }(),
         "no es un archivo de región (firma incorrecta)"},
        {"version 4", make([](RawRegion& r) { r.version = 4; }), "versión de región 4 no soportada"},
        {"upper version bits", make([](RawRegion& r) { r.version = 0x00010003; }),
         "versión de región 65539 no soportada"},
        {"header", make([](RawRegion& r) { r.x = 1; }), "la cabecera no coincide con el nombre del archivo"},
        {"too many columns", make([](RawRegion& r) { r.columnCount = 257; }), "demasiadas columnas (257)"},
        {"cut column", make([](RawRegion& r) { r.columnCount = 1; }), "columna 0 cortada"},
        {"foreign column", make([](RawRegion& r) { r.Column(16, 0, 0); }),
         "la columna (16, 0) no pertenece a esta región"},
        {"repeated column", make([](RawRegion& r) { r.Column(1, 1, 0); r.Column(1, 1, 0); }), "columna repetida"},
        // 2^32 - 1 edits of 6 bytes would wrap a 32-bit product.
        {"huge count", make([](RawRegion& r) { r.Column(0, 0, 0xFFFFFFFFu); r.Edit6(1, 1); }),
         "la columna (0, 0) dice tener más datos de los que hay"},
        {"more than held", make([](RawRegion& r) { r.Column(0, 0, 2); r.Edit6(1, 1); }),
         "la columna (0, 0) dice tener más datos de los que hay"},
        {"same index", make([](RawRegion& r) { r.Column(0, 0, 2); r.Edit6(5, 1); r.Edit6(5, 1); }),
         "ediciones desordenadas o fuera de rango"},
        {"falling index", make([](RawRegion& r) { r.Column(0, 0, 2); r.Edit6(6, 1); r.Edit6(5, 1); }),
         "ediciones desordenadas o fuera de rango"},
        {"index past the top", make([](RawRegion& r) { r.Column(0, 0, 1); r.Edit6(786432, 1); }),
         "ediciones desordenadas o fuera de rango"},
        {"skipped edit still orders", make([](RawRegion& r) { r.Column(0, 0, 2); r.Edit6(9, 250); r.Edit6(9, 1); }),
         "ediciones desordenadas o fuera de rango"},
        {"trailing", make([](RawRegion& r) { r.body = {1, 2, 3}; }), "sobran 3 bytes al final"},
    };
    for (const auto& c : cases) {
        EditLists lists;
        RecordBlockEdit(lists, 1, 1, 1, 5);
        const EditLists before = lists;
        std::string error;
        std::uint32_t ignored = 7;
        EXPECT_FALSE(ReadRegionFile(c.bytes, 0, 0, lists, error, ignored)) << c.what;
        EXPECT_EQ(error, c.error) << c.what;
        EXPECT_EQ(lists, before) << c.what;
    }
}

TEST(RegionFile, AcceptsTheTopIndexCountsNewerBlocksAndClearsEmptyColumns)
{
    RawRegion region;
    region.Column(0, 0, 3);
    region.Edit6(10, 250);
    region.Edit6(11, 4);
    region.Edit6(786431, 7);
    region.Column(2, 3, 0);
    EditLists lists;
    RecordBlockEdit(lists, 64, 0, 96, 5);  // column (2, 3), removed by its empty record
    std::string error;
    std::uint32_t ignored = 0;
    ASSERT_TRUE(ReadRegionFile(region.Build(), 0, 0, lists, error, ignored)) << error;
    EXPECT_EQ(ignored, 1u);
    EXPECT_EQ(lists.count(ColumnKey(2, 3)), 0u);
    EXPECT_EQ(lists.at(ColumnKey(0, 0)), (EditList {(11u << 8) | 4u, (786431u << 8) | 7u}));
}

TEST(RegionFile, OldVersionsMoveTheirEditsUpToTheCurrentFloor)
{
    // y = 0, z = 2, x = 3 counted from y = 0.
    const std::uint32_t oldIndex = 2 * 32 + 3;
    RawRegion v2;
    v2.version = 2;
    v2.Column(0, 0, 1);
    v2.Edit6(oldIndex, 12);
    RawRegion v1;
    v1.version = 1;
    v1.Column(0, 0, 1);
    PutU32(v1.body, (oldIndex << 8) | 12u);
    const ReadResult two = Read(v2.Build());
    const ReadResult one = Read(v1.Build());
    ASSERT_TRUE(two.ok) << two.error;
    ASSERT_TRUE(one.ok) << one.error;
    EXPECT_EQ(two.lists.at(ColumnKey(0, 0)), EditList {Edit(3, 0, 2, 12)});
    EXPECT_EQ(one.lists, two.lists);
}

class RegionFolder : public ::testing::Test {
protected:
    testing_support::TempFolder root;
    std::string world = root.File("mundo");
    RegionSaveState state;

    std::string RegionPath(const char* name) const { return world + "/regions/" + name; }
};

TEST_F(RegionFolder, DamagedFilesAreSetAsideAndTheOthersLoad)
{
    EditLists lists;
    RecordBlockEdit(lists, 1, 2, 3, 4);
    RecordBlockEdit(lists, -600, 2, 3, 5);
    std::string error;
    ASSERT_TRUE(WriteChangedRegions(world, 125, lists, state, error)) << error;
    Bytes damaged = SerializeRegionFromEdits(0, 0, lists);
    damaged[25] ^= 1;
    ASSERT_TRUE(testing_support::WriteBytes(RegionPath("r.0.0.bin"),
                                            std::string(damaged.begin(), damaged.end())));
    ASSERT_TRUE(testing_support::WriteBytes(RegionPath("r.x.bin"), "ignored, not a region name"));

    EditLists loaded;
    std::vector<std::string> problems;
    LoadRegions(world, loaded, problems, state);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("Región r.0.0.bin: la suma de control no cuadra: el archivo está dañado o cortado. "
                                "Sus cambios no se cargan; se ha apartado como r.0.0.bin.damaged-",
                                0),
              0u)
        << problems[0];
    EXPECT_FALSE(std::filesystem::exists(RegionPath("r.0.0.bin")));
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded.at(ColumnKey(-19, 0)), lists.at(ColumnKey(-19, 0)));
}

TEST_F(RegionFolder, NewerBlocksAreNamedWithTheWordsTheSessionLooksFor)
{
    RawRegion region;
    region.x = 2;
    region.z = -1;
    region.Column(32, -1, 2);
    region.Edit6(1, 251);
    region.Edit6(2, 252);
    const Bytes bytes = region.Build();
    ASSERT_TRUE(testing_support::WriteBytes(RegionPath("r.2.-1.bin"), std::string(bytes.begin(), bytes.end())));
    EditLists loaded;
    std::vector<std::string> problems;
    LoadRegions(world, loaded, problems, state);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "Región r.2.-1.bin: 2 bloques de una versión más nueva del juego se han ignorado");
}

TEST_F(RegionFolder, OldWorldsAreNotWritten)
{
    EditLists lists;
    RecordBlockEdit(lists, 1, 2, 3, 4);
    std::string error;
    EXPECT_FALSE(WriteChangedRegions(world, 23, lists, state, error));
    EXPECT_EQ(error, "mundo sin migrar");
    EXPECT_FALSE(std::filesystem::exists(world));
}

TEST_F(RegionFolder, ADamagedFileThatCouldNotBeMovedIsNeverOverwritten)
{
    EditLists lists;
    RecordBlockEdit(lists, 1, 2, 3, 4);
    const std::string path = RegionPath("r.0.0.bin");
    ASSERT_TRUE(testing_support::WriteBytes(path, "damaged bytes of the player's region"));
    std::string error;
    // A read-only folder makes the move fail (not for a user who may write anywhere).
    state.notSetAside.insert(path);
    std::filesystem::permissions(world + "/regions", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
    const bool writable = testing_support::WriteBytes(world + "/regions/probe", "x");
    if (!writable) {
        ASSERT_TRUE(WriteChangedRegions(world, 125, lists, state, error)) << error;
        EXPECT_EQ(testing_support::ReadBytes(path), "damaged bytes of the player's region");
        EXPECT_EQ(state.notSetAside.count(path), 1u);
    }
    std::filesystem::permissions(world + "/regions", std::filesystem::perms::owner_all);
    // Once the move works the region is written again.
    ASSERT_TRUE(WriteChangedRegions(world, 125, lists, state, error)) << error;
    EXPECT_EQ(state.notSetAside.count(path), 0u);
    const std::string written = testing_support::ReadBytes(path);
    EXPECT_EQ(Bytes(written.begin(), written.end()), SerializeRegionFromEdits(0, 0, lists));
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(world + "/regions"))
        setAside = setAside || entry.path().filename().string().rfind("r.0.0.bin.damaged-", 0) == 0;
    EXPECT_TRUE(setAside);
}


TEST_F(RegionFolder, AFailedQueuedWriteMakesTheNextSaveRewriteEveryRegion)
{
    EditLists lists;
    RecordBlockEdit(lists, 1, 2, 3, 4);
    RecordBlockEdit(lists, -700, 2, 3, 4);
    std::string error;
    ASSERT_TRUE(WriteChangedRegions(world, 125, lists, state, error)) << error;
    const auto inode = [](const std::string& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        return status.st_ino;
    };
    const std::string first = RegionPath("r.0.0.bin");
    const std::string second = RegionPath("r.-2.0.bin");
    const ino_t firstInode = inode(first);
    const ino_t secondInode = inode(second);
    ASSERT_TRUE(WriteChangedRegions(world, 125, lists, state, error));
    EXPECT_EQ(inode(first), firstInode);

    // A queued write the disk writer could not do, as on a full disk.
    DiskJob job;
    job.path = root.File("no/such/folder/file");
    job.bytes = {1};
    GetDiskWriter().Enqueue(std::move(job));
    GetDiskWriter().WaitIdle();
    std::string message;
    GetDiskWriter().TakeError(message);
    ASSERT_TRUE(WriteChangedRegions(world, 125, lists, state, error)) << error;
    EXPECT_NE(inode(first), firstInode);
    EXPECT_NE(inode(second), secondInode);
    EXPECT_EQ(state.seenFailureCount, GetDiskWriter().FailureCount());
}

}  // namespace
