/*
 * Runs the passes over a world's old cells against a temporary folder and checks the returned
 * keys, the world's villageCells mark and the file left on disk. RunOldCellPasses first looks for
 * a stored list: a valid one with the marker is returned as it is, while a damaged one is set
 * aside. Without a usable list, a world whose villageCells is 0 gets one built from the changed
 * cells, and it is written only if the world may be saved.
 */
#include "session/frame/opening/old_cells_pass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "session/frame/opening/old_villages_file.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

std::vector<std::uint64_t> FileKeys(const TempFolder& temp)
{
    // Reads the file back through the real parser, so a comparison with the returned keys also
    // proves that the written file is valid.
    const std::string bytes = ReadBytes(temp.Path() / kOldVillagesFileName);
    std::vector<std::uint64_t> keys;
    EXPECT_TRUE(ParseOldVillageKeys(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), keys));
    return keys;
}

ChangedCellLists Lists(std::vector<std::uint64_t> villages, std::vector<std::uint64_t> dungeons)
{
    return ChangedCellLists{std::move(villages), std::move(dungeons)};
}

TEST(OldCellPasses, UnhandledWorldKeepsItsChangedCellsAndIsMarked)
{
    TempFolder temp;
    WorldInfo info;
    info.villageCells = 0;
    WorldOpeningState opening;
    std::vector<std::string> problems;
    // The village cells 9, 2, 9 and the dungeon cell 40 are merged, sorted and stripped of the
    // repeated 9. The marker is a far larger number than these keys, so it comes last.
    const auto keys = RunOldCellPasses(temp.Path().string(), true, info, opening, Lists({9, 2, 9}, {40}), problems);
    const std::vector<std::uint64_t> expected = {2, 9, 40, kDungeonPassMarker};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(info.villageCells, 1);
    EXPECT_EQ(FileKeys(temp), expected);
    EXPECT_TRUE(problems.empty());
}

TEST(OldCellPasses, ValidFileWithTheMarkerIsTakenAsItIs)
{
    TempFolder temp;
    const std::vector<std::uint64_t> stored = {5, kDungeonPassMarker};
    const auto bytes = OldVillagesFileBytes(stored);
    ASSERT_TRUE(WriteBytes(temp.Path() / kOldVillagesFileName, std::string(bytes.begin(), bytes.end())));
    WorldInfo info;
    info.villageCells = 0;
    WorldOpeningState opening;
    std::vector<std::string> problems;
    // The cells 7 and 8 are offered on purpose: their absence from the result shows that the
    // stored list wins and nothing is merged into it.
    EXPECT_EQ(RunOldCellPasses(temp.Path().string(), true, info, opening, Lists({7}, {8}), problems), stored);
    EXPECT_EQ(info.villageCells, 0) << "a loaded list is no new pass";
}

TEST(OldCellPasses, NothingIsWrittenUnlessTheWorldIsSavedAndNotNewer)
{
    struct Case {
        bool saveWorld;
        bool newerWorld;
        bool written;
    };
    // Saving alone is not enough: the third row may be saved but comes from a newer game, and its
    // folder must stay untouched.
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases) {
        TempFolder temp;
        WorldInfo info;
        info.villageCells = 0;
        WorldOpeningState opening;
        opening.newerWorld = c.newerWorld;
        std::vector<std::string> problems;
        RunOldCellPasses(temp.Path().string(), c.saveWorld, info, opening, Lists({1}, {}), problems);
        EXPECT_EQ(std::filesystem::exists(temp.Path() / kOldVillagesFileName), c.written)
            << c.saveWorld << c.newerWorld;
    }
}

TEST(OldCellPasses, CountLargerThanTheFileIsSetAsideAndRebuiltForAnUnhandledWorld)
{
    TempFolder temp;
    auto bytes = OldVillagesFileBytes(std::vector<std::uint64_t>{5});
    // Byte 4 is the lowest byte of the key count. A count of 200 would need 8 + 200 * 8 = 1608
    // bytes, but the file has 16.
    bytes[4] = 200;
    const std::string damaged(bytes.begin(), bytes.end());
    ASSERT_TRUE(WriteBytes(temp.Path() / kOldVillagesFileName, damaged));
    WorldInfo info;
    info.villageCells = 0;
    WorldOpeningState opening;
    std::vector<std::string> problems;
    const auto keys = RunOldCellPasses(temp.Path().string(), true, info, opening, Lists({3}, {}), problems);
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{3, kDungeonPassMarker}));
    EXPECT_EQ(FileKeys(temp), keys);
    std::size_t setAside = 0;
    // The rest of the name after ".damaged-" is not fixed, so the copy is found by its prefix. It
    // must still hold the damaged bytes, apart from the rebuilt file.
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
        if (entry.path().filename().string().rfind(std::string(kOldVillagesFileName) + ".damaged-", 0) == 0) {
            ++setAside;
            EXPECT_EQ(ReadBytes(entry.path()), damaged);
        }
    EXPECT_EQ(setAside, 1u);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(OldCellPasses, HandledWorldWithoutAFileRunsNoPass)
{
    TempFolder temp;
    WorldInfo info;
    // A value of 1 says the passes were done, so even with changed cells on offer and no file, the
    // result is empty and nothing is written.
    info.villageCells = 1;
    WorldOpeningState opening;
    std::vector<std::string> problems;
    EXPECT_TRUE(RunOldCellPasses(temp.Path().string(), true, info, opening, Lists({1}, {2}), problems).empty());
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / kOldVillagesFileName));
}

}  // namespace
