/*
 * Writes liquid level files into a temporary folder, loads them back and compares the maps, bytes
 * and messages. The helpers build files byte by byte without calling the savers, so the layout is
 * pinned here: a 12-byte header of magic, version and count, then 13 bytes for each record.
 * Loading replaces what a simulation held, whether the file is good, missing or refused. A refused
 * file is renamed before the loader returns, so a later save to the same path finds it free and
 * cannot destroy the old bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "world/liquid_state_files.h"
#include "support/temp_folder.h"

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

namespace {

// Shifting puts the low byte first whatever the byte order of the machine: 0x01020304 becomes 04
// 03 02 01.
std::string U32(std::uint32_t v)
{
    std::string out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return out;
}

// Thirteen bytes: three coordinates and one level. The cast to unsigned keeps the two's complement
// bits, so y = -449 is stored as 0xFFFFFE3F, in bytes 3F FE FF FF.
std::string Record(std::int32_t x, std::int32_t y, std::int32_t z, std::uint8_t level)
{
    return U32(static_cast<std::uint32_t>(x)) + U32(static_cast<std::uint32_t>(y)) +
           U32(static_cast<std::uint32_t>(z)) + std::string(1, static_cast<char>(level));
}

// The count is given apart from the records so that a case can make the header disagree with what
// follows it. The magic must have at least four characters, since exactly four are read.
std::string StateFile(const char* magic, std::uint32_t version, std::uint32_t count, const std::string& records)
{
    return std::string(magic, 4) + U32(version) + U32(count) + records;
}

// The files set aside beside a path: its name followed by ".damaged-" and a stamp.
std::vector<std::filesystem::path> SetAside(const std::string& path)
{
    std::vector<std::filesystem::path> out;
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + ".damaged-";
    // The stamp can't be predicted, so names are matched by prefix; rfind from position 0 accepts
    // a match at the start of the name and nowhere else. The order of the entries is unspecified,
    // so check the size before using an index.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) out.push_back(entry.path());
    return out;
}

TEST(LiquidStateFiles, WaterAndLavaLevelsRoundTrip)
{
    TempFolder folder;
    WaterSimulation water;
    // These are the ends of the coordinate ranges: x and z from -2^20 to 2^20 - 1, and y from -448
    // to 319. One step further in height, -449 or 320, is dropped in the invalid records test.
    water.levels[MakeCellKey(-1048576, -448, 1048575)] = 1;
    water.levels[MakeCellKey(5, 65, -7)] = 7;
    water.levels[MakeCellKey(0, 319, 0)] = kFallingLevel;
    LavaSimulation lava;
    lava.levels[MakeCellKey(-3, -20, 9)] = 3;
    lava.levels[MakeCellKey(100, 64, 100)] = kFallingLevel;
    std::string message;
    ASSERT_TRUE(SaveWaterState(water, folder.File("agua.bin"), message)) << message;
    ASSERT_TRUE(SaveLavaState(lava, folder.File("lava.bin"), message)) << message;
    EXPECT_EQ(ReadBytes(folder.File("agua.bin")).size(), 12u + 13u * 3u);
    // A count of 2 and no records gives just the 12 header bytes. The records are checked by
    // loading them, so their order in the file doesn't matter here.
    EXPECT_EQ(ReadBytes(folder.File("lava.bin")).substr(0, 12), StateFile("VOLF", 1, 2, ""));

    WaterSimulation loadedWater;
    // Leftovers are put in first, so the empty containers checked after the load prove that it
    // cleared them.
    loadedWater.queue.push_back(MakeCellKey(1, 1, 1));
    loadedWater.queued.insert(MakeCellKey(1, 1, 1));
    loadedWater.mirrorLevels[MakeCellKey(2, 2, 2)] = 3;
    LavaSimulation loadedLava;
    loadedLava.waiting.push_back(MakeCellKey(1, 1, 1));
    ASSERT_TRUE(LoadWaterState(loadedWater, folder.File("agua.bin"), message)) << message;
    ASSERT_TRUE(LoadLavaState(loadedLava, folder.File("lava.bin"), message)) << message;
    EXPECT_EQ(loadedWater.levels, water.levels);
    EXPECT_EQ(loadedLava.levels, lava.levels);
    EXPECT_TRUE(loadedWater.queue.empty() && loadedWater.queued.empty() && loadedWater.mirrorLevels.empty())
        << "loaded cells are not queued";
    EXPECT_TRUE(loadedLava.waiting.empty());
}

TEST(LiquidStateFiles, NoFileAndAnEmptyFileLoadAsNothingFlowing)
{
    TempFolder folder;
    WaterSimulation water;
    // The old level has to go although there is no file to read: a missing file means success with
    // nothing flowing, not "keep what was there".
    water.levels[MakeCellKey(1, 2, 3)] = 4;
    std::string message;
    EXPECT_TRUE(LoadWaterState(water, folder.File("agua.bin"), message));
    EXPECT_TRUE(water.levels.empty());
    // A count of 0 makes the bare header a complete file, so it must not be reported as cut.
    ASSERT_TRUE(WriteBytes(folder.File("agua.bin"), StateFile("VOWF", 1, 0, "")));
    EXPECT_TRUE(LoadWaterState(water, folder.File("agua.bin"), message));
    EXPECT_TRUE(water.levels.empty());
}

TEST(LiquidStateFiles, InvalidRecordsAreDroppedAndTheRestLoads)
{
    TempFolder folder;
    // Five records leave one cell: level 0, level 9 and height 320 are refused, and the last two
    // name the same cell, where 5 replaces 2. In the lava file levels 4 and 7 are refused while 3
    // is kept, so the two liquids have different limits.
    const std::string water = StateFile(
        "VOWF", 1, 5,
        Record(1, 65, 1, 0) + Record(2, 65, 2, 9) + Record(3, 320, 3, 2) + Record(4, 65, 4, 2) + Record(4, 65, 4, 5));
    // Heights at the ends of 32 bits are out of range, not a sum that overflows.
    const std::string lava =
        StateFile("VOLF", 1, 6,
                  Record(1, 65, 1, 4) + Record(2, 65, 2, 7) + Record(3, 65, 3, 3) + Record(5, -449, 5, 1) +
                      Record(6, 0x7FFFFFFF, 6, 1) + Record(7, static_cast<std::int32_t>(0x80000000u), 7, 1));
    // The count decides where reading stops: 12 + 5 * 13 = 77 bytes are used and the rest is left
    // alone.
    ASSERT_TRUE(WriteBytes(folder.File("agua.bin"), water + "trailing bytes are ignored"));
    ASSERT_TRUE(WriteBytes(folder.File("lava.bin"), lava));
    WaterSimulation loadedWater;
    LavaSimulation loadedLava;
    std::string message;
    ASSERT_TRUE(LoadWaterState(loadedWater, folder.File("agua.bin"), message));
    ASSERT_TRUE(LoadLavaState(loadedLava, folder.File("lava.bin"), message));
    EXPECT_EQ(loadedWater.levels, (CellLevelMap{{MakeCellKey(4, 65, 4), 5}})) << "a later record replaces";
    EXPECT_EQ(loadedLava.levels, (CellLevelMap{{MakeCellKey(3, 65, 3), 3}}));
}

// The name becomes part of the test's name, so it may hold letters and digits but no spaces. The
// message is the part before the "; apartado como" that the test adds.
struct RejectionCase {
    const char* name;
    bool lava;
    std::string bytes;
    std::string message;
};

class RejectedStateFiles : public ::testing::TestWithParam<RejectionCase> {};

TEST_P(RejectedStateFiles, AreReportedSetAsideAndNotOverwrittenByTheNextSave)
{
    const RejectionCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File(c.lava ? "lava.bin" : "agua.bin");
    ASSERT_TRUE(WriteBytes(path, c.bytes));
    WaterSimulation water;
    LavaSimulation lava;
    // Both simulations start with a level, so an empty map afterwards is the work of the failed
    // load.
    water.levels[MakeCellKey(1, 1, 1)] = 2;
    lava.levels[MakeCellKey(1, 1, 1)] = 2;
    std::string message;
    const bool loaded = c.lava ? LoadLavaState(lava, path, message) : LoadWaterState(water, path, message);
    EXPECT_FALSE(loaded);
    // The second operand skips the simulation this case doesn't load; the one it does load must be
    // empty even though the load failed.
    EXPECT_TRUE(water.levels.empty() || c.lava);
    EXPECT_TRUE(lava.levels.empty() || !c.lava);

    const std::vector<std::filesystem::path> aside = SetAside(path);
    // Stops here unless there is exactly one file, because aside[0] is read below.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(message, c.message + "; apartado como " + aside[0].string()) << "one line says what and where";
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
    EXPECT_FALSE(std::filesystem::exists(path));
    std::string saveMessage;
    // The rename freed the path, so this save writes a new file there; the bytes set aside are
    // compared again to show that it left them alone.
    ASSERT_TRUE(c.lava ? SaveLavaState(lava, path, saveMessage) : SaveWaterState(water, path, saveMessage));
    EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
}

// Sizes decide some of these cases. Three records need 12 + 39 = 51 bytes but only 38 are there;
// 13 * 0xFFFFFFFF doesn't fit 32 bits, so the size check needs wider arithmetic. Eleven bytes are
// less than a header and are reported as a foreign file, not as cut. "hello, world" is exactly 12
// bytes, so its magic is what refuses it.
INSTANTIATE_TEST_SUITE_P(
    WaterAndLava, RejectedStateFiles,
    ::testing::Values(
        RejectionCase{"VersionTwo", false, StateFile("VOWF", 2, 0, ""), "agua.bin: versión 2 no soportada"},
        RejectionCase{"LargestVersion", false, StateFile("VOWF", 4294967295u, 0, ""),
                      "agua.bin: versión 4294967295 no soportada"},
        RejectionCase{"CountBeyondTheRecords", false, StateFile("VOWF", 1, 3, Record(1, 65, 1, 2) + Record(2, 65, 2, 2)),
                      "agua.bin: cortado"},
        RejectionCase{"CountOverflowingThirtyTwoBits", false, StateFile("VOWF", 1, 0xFFFFFFFFu, Record(1, 65, 1, 2)),
                      "agua.bin: cortado"},
        RejectionCase{"WaterMagicInTheLavaFile", true, StateFile("VOWF", 1, 0, ""),
                      "lava.bin: no es un archivo de lava"},
        RejectionCase{"ElevenBytes", true, StateFile("VOLF", 1, 0, "").substr(0, 11),
                      "lava.bin: no es un archivo de lava"},
        RejectionCase{"NotOurs", false, "hello, world", "agua.bin: no es un archivo de agua"},
        RejectionCase{"LavaCut", true, StateFile("VOLF", 1, 1, "abc"), "lava.bin: cortado"}),
    [](const ::testing::TestParamInfo<RejectionCase>& info) { return info.param.name; });

TEST(LiquidStateFiles, AFailedSaveReportsTheWritersMessage)
{
    TempFolder folder;
    const std::string path = folder.File("agua.bin");
    std::filesystem::create_directory(path);  // nothing can be moved over a folder
    WaterSimulation water;
    water.levels[MakeCellKey(1, 1, 1)] = 2;
    std::string message;
    EXPECT_FALSE(SaveWaterState(water, path, message));
    // The wording is left open; what counts is that the failure comes with some text and that the
    // levels in memory survive it.
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(water.levels.size(), 1u);
}

}  // namespace
