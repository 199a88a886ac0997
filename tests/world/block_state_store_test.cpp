/*
 * Checks how block states go to disk and come back: a base file holds a full set of records, and a
 * journal beside it takes the changes of later saves. StoreBlockState puts a key in
 * changedStateKeys, SaveBlockStates then either appends those keys to the journal or rewrites the
 * base, and LoadBlockStates reads the base and replays the journal over it. The tests build the
 * expected files byte by byte with BaseFile and Record, so they pin the format independently of
 * the code that writes it. Some of them put a folder where a file should go to make a write fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "core/file_write.h"
#include "core/log.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"
#include "world/world.h"

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

namespace {

// Nine bytes: the key with its lowest byte first, then the state. Key 0x8000020000080000 comes out
// as 00 00 08 00 00 02 00 80.
std::string Record(BlockStateKey key, std::uint8_t state)
{
    std::string out;
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(key >> (8 * i)));
    out.push_back(static_cast<char>(state));
    return out;
}

// The header is 12 bytes: the four letters, then 1 and the count, each with the lowest byte first.
// The count is taken as given and not worked out from the records, which lets a test promise more
// than it supplies.
std::string BaseFile(std::uint32_t count, const std::string& records)
{
    std::string out = "VOOR";
    for (std::uint32_t v : {1u, count})
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    return out + records;
}

// Files in the folder whose names start with a prefix.
int CountFilesStartingWith(const std::filesystem::path& folder, const std::string& prefix)
{
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

TEST(BlockStateKey, PacksBiasedCoordinates)
{
    // At the origin each field holds half its span: x sets bit 63, z sets bit 41 and y sets bit
    // 19.
    EXPECT_EQ(MakeBlockStateKey(0, 0, 0), 0x8000020000080000ull);
    // x gives 2^21 - 1 = 0x1FFFFF, z gives 2^21 + 5 = 0x200005 and y gives 2^19 - 448 = 0x7FE40.
    EXPECT_EQ(MakeBlockStateKey(-1, -448, 5), 0x7FFFFE000057FE40ull);
    EXPECT_NE(MakeBlockStateKey(0, -448, 0), MakeBlockStateKey(0, 319, 0));
    EXPECT_EQ(MakeBlockStateKey(1 << 22, 0, 0), MakeBlockStateKey(0, 0, 0));  // wraps at 2^22
}

// Members are initialised in the order they are declared, so folder has to come before base and
// base before journal.
struct StateFiles {
    TempFolder folder;
    std::string base = folder.File("orientaciones.bin");
    std::string journal = base + ".cambios";
};

TEST(BlockStateStore, NewWorldWritesAnEmptyBaseFile)
{
    StateFiles files;
    World world;
    std::string error;
    // The last argument says whether the save may compact. A world that has no base file yet
    // writes one in full even with false.
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false)) << error;
    EXPECT_EQ(ReadBytes(files.base), BaseFile(0, ""));
    EXPECT_FALSE(std::filesystem::exists(files.journal));
    EXPECT_EQ(world.blocks.stateBaseBytes, 12u);
    EXPECT_EQ(world.blocks.statesNeedFullWrite, 0);
}

TEST(BlockStateStore, SavedStatesLoadBackMaskedToThreeBits)
{
    StateFiles files;
    World world;
    world.StoreBlockState(10, 64, -3, 2);
    world.StoreBlockState(-1, -448, 5, 0xFF);
    world.StoreBlockState(2000000, 319, -2000000, kStateSecondHalf | 1);
    std::string error;
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false)) << error;
    EXPECT_EQ(ReadBytes(files.base).size(), 12u + 27u);
    EXPECT_TRUE(world.blocks.changedStateKeys.empty());

    World loaded;
    loaded.LoadBlockStates(files.base);
    EXPECT_EQ(loaded.GetBlockState(10, 64, -3), 2);
    EXPECT_EQ(loaded.GetBlockState(-1, -448, 5), 7);  // bits above bit 2 dropped
    EXPECT_EQ(loaded.GetBlockState(2000000, 319, -2000000), kStateSecondHalf | 1);
    EXPECT_EQ(loaded.GetBlockState(10, 65, -3), 0);
    EXPECT_EQ(loaded.blocks.statesNeedFullWrite, 0);
    EXPECT_EQ(loaded.blocks.stateBaseBytes, 39u);
}

TEST(BlockStateStore, OrdinarySavesAppendChangesToTheJournal)
{
    StateFiles files;
    World world;
    world.StoreBlockState(1, 1, 1, 1);
    std::string error;
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false));
    const std::string base = ReadBytes(files.base);

    // No changes: nothing written, no journal created.
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false));
    EXPECT_FALSE(std::filesystem::exists(files.journal));

    world.StoreBlockState(2, 2, 2, 3);
    world.StoreBlockState(2, 2, 2, 0);  // changed twice: appended twice, same final value
    world.StoreBlockState(1, 1, 1, 2);
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false)) << error;
    EXPECT_EQ(ReadBytes(files.base), base);
    const BlockStateKey k2 = MakeBlockStateKey(2, 2, 2);
    // The journal takes the state a cell has when the save runs, so the 3 stored for k2 in between
    // appears nowhere and both of its records carry 0.
    EXPECT_EQ(ReadBytes(files.journal), Record(k2, 0) + Record(k2, 0) + Record(MakeBlockStateKey(1, 1, 1), 2));
    EXPECT_EQ(world.blocks.stateJournalBytes, 27u);

    World loaded;
    loaded.LoadBlockStates(files.base);
    EXPECT_EQ(loaded.GetBlockState(1, 1, 1), 2);
    // GetBlockState would return 0 either way, so the count is what shows that a stored 0 stays as
    // an entry of its own.
    EXPECT_EQ(loaded.blocks.blockStates.count(k2), 1u);
    EXPECT_EQ(loaded.GetBlockState(2, 2, 2), 0);
    EXPECT_EQ(loaded.blocks.stateJournalBytes, 27u);
    EXPECT_EQ(loaded.blocks.statesNeedFullWrite, 0);
}

TEST(BlockStateStore, TornJournalAppliesItsWholeRecordsThenGetsRewritten)
{
    StateFiles files;
    const BlockStateKey a = MakeBlockStateKey(3, 70, 3);
    const BlockStateKey b = MakeBlockStateKey(4, 70, 3);
    ASSERT_TRUE(WriteBytes(files.base, BaseFile(1, Record(a, 1))));
    ASSERT_TRUE(WriteBytes(files.journal, Record(b, 2) + std::string("\x01\x02\x03\x04", 4)));  // 13 bytes

    World world;
    world.LoadBlockStates(files.base);
    EXPECT_EQ(world.GetBlockState(3, 70, 3), 1);
    EXPECT_EQ(world.GetBlockState(4, 70, 3), 2);
    EXPECT_EQ(world.blocks.blockStates.size(), 2u);
    // Records are found by counting in nines, so anything appended after the four stray bytes
    // would be read out of step. That is why the next save has to write the base in full.
    EXPECT_EQ(world.blocks.statesNeedFullWrite, 1);
    EXPECT_EQ(world.blocks.stateJournalBytes, 13u);

    std::string error;
    // Compaction is not allowed here, but the pending full write goes ahead regardless and takes
    // over b from the journal, which can then be deleted.
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false)) << error;
    EXPECT_FALSE(std::filesystem::exists(files.journal));
    World reloaded;
    reloaded.LoadBlockStates(files.base);
    EXPECT_EQ(reloaded.GetBlockState(4, 70, 3), 2);
    EXPECT_EQ(reloaded.blocks.statesNeedFullWrite, 0);
}

TEST(BlockStateStore, DamagedBaseFileIsMovedAsideNotOverwritten)
{
    const BlockStateKey a = MakeBlockStateKey(3, 70, 3);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case fails for a different reason: a count of 3 with two records, 7 of the 12 header
    // bytes, 24 bytes that begin with other letters, no bytes at all, and a count that would need
    // about 38.7 GB of records.
    const Case cases[] = {
        {"over-promising count", BaseFile(3, Record(a, 1) + Record(a, 2))},
        {"short", std::string("VOOR\x01\x00\x00", 7)},
        {"foreign", "PK\x03\x04" + std::string(20, 'x')},
        {"empty", ""},
        {"huge count", BaseFile(0xFFFFFFFFu, Record(a, 1))},
    };
    for (const Case& c : cases) {
        StateFiles files;
        ASSERT_TRUE(WriteBytes(files.base, c.bytes));
        // This record would set a to 3 if the journal were replayed without its base, so the empty
        // store below shows that it was not.
        ASSERT_TRUE(WriteBytes(files.journal, Record(a, 3)));

        World world;
        world.LoadBlockStates(files.base);
        EXPECT_TRUE(world.blocks.blockStates.empty()) << c.what;  // nothing loaded, journal not applied
        const std::vector<std::string> log = GetRecentLogLines();
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().find(files.base + ": archivo dañado"), std::string::npos) << log.back();
        EXPECT_EQ(world.blocks.statesNeedFullWrite, 1) << c.what;
        // The base file and the journal that belongs to it are both kept aside.
        EXPECT_EQ(CountFilesStartingWith(files.folder.Path(), "orientaciones.bin.damaged-"), 1) << c.what;
        EXPECT_EQ(CountFilesStartingWith(files.folder.Path(), "orientaciones.bin.cambios.damaged-"), 1) << c.what;
        EXPECT_FALSE(std::filesystem::exists(files.base)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(files.journal)) << c.what;

        world.StoreBlockState(9, 9, 9, 1);
        std::string error;
        ASSERT_TRUE(world.SaveBlockStates(files.base, error, false)) << c.what << ": " << error;
        EXPECT_EQ(ReadBytes(files.base), BaseFile(1, Record(MakeBlockStateKey(9, 9, 9), 1))) << c.what;
        // The damaged copy keeps its bytes.
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(files.folder.Path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("orientaciones.bin.damaged-", 0) == 0 && ReadBytes(entry.path()) == c.bytes) kept = true;
        }
        EXPECT_TRUE(kept) << c.what;
    }
}

// The name a damaged file would be moved to at a given time.
std::string DamagedName(const std::string& path, std::time_t when)
{
    // localtime returns a pointer to shared storage, so the result is copied at once. tm_year
    // counts from 1900 and tm_mon from 0, hence the + 1900 and + 1.
    const std::tm local = *std::localtime(&when);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return path + stamp;
}

TEST(BlockStateStore, DamagedBaseFileThatCannotBeMovedIsNeverOverwritten)
{
    StateFiles files;
    const std::string damaged = "VOOR";
    ASSERT_TRUE(WriteBytes(files.base, damaged));
    // Every name it could be moved to in the seconds the save may run in is taken, however
    // late it runs.
    const std::time_t now = std::time(nullptr);
    std::vector<std::string> blockers;
    // The stamp has a resolution of one second, so one blocking file per second covers the whole
    // range, starting two seconds before now.
    for (int s = -2; s <= testing_support::kHangBound.count(); ++s) {
        blockers.push_back(DamagedName(files.base, now + s));
        ASSERT_TRUE(WriteBytes(blockers.back(), "other"));
    }
    World world;
    world.LoadBlockStates(files.base);
    world.StoreBlockState(1, 2, 3, 1);
    std::string error;
    // The load could not move the damaged file aside and the save cannot either, so the save fails
    // and leaves the file as it is, even though compaction is allowed.
    EXPECT_FALSE(world.SaveBlockStates(files.base, error, true));
    EXPECT_NE(error.find("no se sobrescribe"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(files.base), damaged);

    for (const std::string& b : blockers) std::filesystem::remove(b);
    error.clear();
    // With the names free again the same world can save: the damaged file moves aside first, and
    // the state stored before the failed attempt is still there to be written.
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, true)) << error;
    EXPECT_EQ(ReadBytes(files.base), BaseFile(1, Record(MakeBlockStateKey(1, 2, 3), 1)));
    EXPECT_EQ(CountFilesStartingWith(files.folder.Path(), "orientaciones.bin.damaged-"), 1);
}

TEST(BlockStateStore, MissingBaseFileIsNotDamageAndItsJournalIsIgnored)
{
    StateFiles files;
    ASSERT_TRUE(WriteBytes(files.journal, Record(MakeBlockStateKey(1, 2, 3), 1)));
    World world;
    world.LoadBlockStates(files.base);
    EXPECT_TRUE(world.blocks.blockStates.empty());
    // A journal holds changes relative to a base, so without one its records are left out and the
    // next save is marked to write a full base.
    EXPECT_EQ(world.blocks.statesNeedFullWrite, 1);
    EXPECT_EQ(CountFilesStartingWith(files.folder.Path(), "orientaciones.bin.damaged-"), 0);
}

TEST(BlockStateStore, CompactionOnlyWhenAllowed)
{
    StateFiles files;
    World world;
    world.StoreBlockState(0, 0, 0, 1);
    std::string error;
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, true));  // base: 21 bytes
    for (int i = 0; i < 3; ++i) {
        world.StoreBlockState(0, 0, 0, static_cast<std::uint8_t>(i));
        ASSERT_TRUE(world.SaveBlockStates(files.base, error, false));  // autosave: always appends
    }
    EXPECT_EQ(ReadBytes(files.journal).size(), 27u);
    // 54 is more than 21, so the journal has outgrown half the base and it is the false argument
    // that held compaction back.
    EXPECT_GT(2 * world.blocks.stateJournalBytes, world.blocks.stateBaseBytes);

    ASSERT_TRUE(world.SaveBlockStates(files.base, error, true));  // leaving the world: compacts
    EXPECT_FALSE(std::filesystem::exists(files.journal));
    EXPECT_EQ(ReadBytes(files.base), BaseFile(1, Record(MakeBlockStateKey(0, 0, 0), 2)));
    EXPECT_EQ(world.blocks.stateJournalBytes, 0u);

    // A pending removal also asks for a rewrite, but only where compaction is allowed.
    world.blocks.blockStates.clear();
    // A journal record can set a state but has no form for removing one, so the entry cleared here
    // disappears from disk with the next full write.
    world.blocks.statesCompactWanted = 1;
    world.StoreBlockState(5, 5, 5, 1);
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false));
    EXPECT_TRUE(std::filesystem::exists(files.journal));
    EXPECT_EQ(world.blocks.statesCompactWanted, 1);
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, true));
    EXPECT_FALSE(std::filesystem::exists(files.journal));
    EXPECT_EQ(world.blocks.statesCompactWanted, 0);
    EXPECT_EQ(ReadBytes(files.base), BaseFile(1, Record(MakeBlockStateKey(5, 5, 5), 1)));
}

TEST(BlockStateStore, FailedFullWriteKeepsTheJournalAndTheChanges)
{
    TempFolder folder;
    // The base path is a folder, so the file cannot be moved over it.
    const std::string base = folder.File("orientaciones.bin");
    std::filesystem::create_directory(base);
    const std::string journal = base + ".cambios";
    const std::string journalBytes = Record(MakeBlockStateKey(1, 1, 1), 1);
    ASSERT_TRUE(WriteBytes(journal, journalBytes));

    World world;
    world.StoreBlockState(4, 4, 4, 2);
    std::string error;
    EXPECT_FALSE(world.SaveBlockStates(base, error, true));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(journal), journalBytes);
    // A failed save keeps the changed key and the full-write mark, so a retry still has everything
    // to write.
    EXPECT_EQ(world.blocks.changedStateKeys.size(), 1u);
    EXPECT_EQ(world.blocks.statesNeedFullWrite, 1);
}

TEST(BlockStateStore, QueuedSaveDeletesTheJournalOnlyAfterItsBaseFileIsWritten)
{
    for (bool baseWritable : {true, false}) {
        TempFolder folder;
        const std::string base = folder.File("orientaciones.bin");
        if (!baseWritable) std::filesystem::create_directory(base);
        const std::string journal = base + ".cambios";
        const std::string journalBytes = Record(MakeBlockStateKey(1, 1, 1), 1);
        ASSERT_TRUE(WriteBytes(journal, journalBytes));

        World world;
        world.StoreBlockState(4, 4, 4, 2);
        std::string error;
        {
            // Inside this scope the save queues its work and returns true before the outcome is
            // known. A write failure comes out later through TakeError, once the writer is idle.
            DeferredWritesScope autosave;
            EXPECT_TRUE(world.SaveBlockStates(base, error, false));  // queued
        }
        GetDiskWriter().WaitIdle();
        std::string writerError;
        const bool failed = GetDiskWriter().TakeError(writerError);
        EXPECT_EQ(failed, !baseWritable);
        if (baseWritable) {
            EXPECT_EQ(ReadBytes(base), BaseFile(1, Record(MakeBlockStateKey(4, 4, 4), 2)));
            EXPECT_FALSE(std::filesystem::exists(journal));
        } else {
            EXPECT_EQ(ReadBytes(journal), journalBytes);  // its base never reached the disk
        }
    }
}

TEST(BlockStateStore, FailedAppendKeepsTheChangesForTheNextSave)
{
    StateFiles files;
    World world;
    std::string error;
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false));
    std::filesystem::create_directory(files.journal);  // the journal cannot be appended to
    world.StoreBlockState(7, 7, 7, 1);
    EXPECT_FALSE(world.SaveBlockStates(files.base, error, false));
    EXPECT_EQ(world.blocks.changedStateKeys.size(), 1u);
    EXPECT_EQ(world.blocks.stateJournalBytes, 0u);
    std::filesystem::remove(files.journal);
    ASSERT_TRUE(world.SaveBlockStates(files.base, error, false)) << error;
    EXPECT_EQ(ReadBytes(files.journal), Record(MakeBlockStateKey(7, 7, 7), 1));
}

TEST(BlockStateStore, FacingClearsTheSecondHalfAndTheMarkKeepsTheFacing)
{
    World world;
    world.MarkSecondHalf(1, 70, 1);
    EXPECT_EQ(world.GetBlockState(1, 70, 1), 4);
    // Facing uses the low two bits, so 6 is stored as 2, and the whole state is replaced, which
    // drops the 4 set by the mark.
    world.SetBlockFacing(1, 70, 1, 6);
    EXPECT_EQ(world.GetBlockState(1, 70, 1), 2);
    world.SetBlockFacing(2, 70, 2, 3);
    world.MarkSecondHalf(2, 70, 2);
    EXPECT_EQ(world.GetBlockState(2, 70, 2), 7);
    // One entry per call and not per cell: two cells were changed twice each.
    EXPECT_EQ(world.blocks.changedStateKeys.size(), 4u);
}

}  // namespace

namespace {

// The key as the layout table gives it: (x - 2^21) mod 2^22 in bits 42-63, (z - 2^21) mod
// 2^22 in bits 20-41 and (y - 2^19) mod 2^20 in bits 0-19, worked out in wide signed numbers.
std::uint64_t KeyByLayout(std::int64_t x, std::int64_t y, std::int64_t z)
{
    const auto field = [](std::int64_t v, std::int64_t bias, int bits) {
        const std::int64_t span = std::int64_t{1} << bits;
        // % takes the sign of the left operand, so the span is added and the remainder taken
        // again. For x = -1: -2097153 + 4194304 = 2097151.
        return static_cast<std::uint64_t>((((v - bias) % span) + span) % span);
    };
    return field(x, 2097152, 22) << 42 | field(z, 2097152, 22) << 20 | field(y, 524288, 20);
}

TEST(BlockStateKey, FollowsTheLayoutAtNegativeAndFarCoordinates)
{
    // The cases include the lowest and highest value of each field, where the biased result is 0
    // or all ones, and an x and z three million away from zero, which lie past the 22-bit range
    // and wrap.
    const std::int32_t cases[][3] = {
        {-1, -1, -1},          {-1, -448, 5},      {-2097152, 0, 2097151}, {2097151, 319, -2097152},
        {-3000000, -524288, 3000000}, {123456, 524287, -654321}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeBlockStateKey(c[0], c[1], c[2]), KeyByLayout(c[0], c[1], c[2]))
            << c[0] << " " << c[1] << " " << c[2];
    }
    // Neighbours across zero keep apart in the world's store.
    World world;
    world.SetBlockFacing(-1, -1, -1, 1);
    world.SetBlockFacing(0, -1, -1, 2);
    world.SetBlockFacing(-1, 0, -1, 3);
    EXPECT_EQ(world.GetBlockState(-1, -1, -1), 1);
    EXPECT_EQ(world.GetBlockState(0, -1, -1), 2);
    EXPECT_EQ(world.GetBlockState(-1, 0, -1), 3);
    EXPECT_EQ(world.GetBlockState(-1, -1, 0), 0);
}

}  // namespace
