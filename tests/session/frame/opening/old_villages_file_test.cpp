/*
 * Checks the byte layout of the old villages file and how loading treats a missing, damaged or
 * valid one. The file is an 8-byte header, four fixed letters and a 32-bit count, followed by 8
 * bytes per key, all little-endian. ParseOldVillageKeys only accepts or refuses bytes;
 * LoadOldVillages builds on that and moves a refused file out of the way, so that a later
 * SaveOldVillages cannot overwrite it.
 */
#include "session/frame/opening/old_villages_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::vector<std::string> NamesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted to give the same result on
    // each run.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(OldVillagesFile, WrittenKeysReadBackLittleEndian)
{
    // The second key has 2 in its low half and 1 in its high half, so swapped halves or a key cut
    // to 32 bits would show.
    const std::vector<std::uint64_t> keys = {3, 0x0000000100000002ull, kDungeonPassMarker};
    const std::vector<std::uint8_t> bytes = OldVillagesFileBytes(keys);
    ASSERT_EQ(bytes.size(), 8u + 8u * 3u);
    // The length 8 is passed explicitly because the literal contains zero bytes, at the first of
    // which the string would otherwise end.
    EXPECT_EQ(AsText(bytes).substr(0, 8), std::string("VOAV\x03\x00\x00\x00", 8));
    EXPECT_EQ(bytes[8 + 8 + 4], 1u) << "the high half of a key is written after the low half";
    // Index 31 is the last byte of the file, which holds the top byte of the marker key.
    EXPECT_EQ(bytes[8 + 16 + 7], 0x5Bu);
    std::vector<std::uint64_t> read;
    ASSERT_TRUE(ParseOldVillageKeys(bytes, read));
    EXPECT_EQ(read, keys);
}

TEST(OldVillagesFile, ShortOrForeignFilesCountAsMissing)
{
    const std::vector<std::uint64_t> twoKeys = {1, 2};
    std::vector<std::uint8_t> valid = OldVillagesFileBytes(twoKeys);
    std::vector<std::uint8_t> countTooLarge = valid;
    // Three keys would need 32 bytes, while the two-key file has 24.
    countTooLarge[4] = 3;
    std::vector<std::uint8_t> otherMagic = valid;
    otherMagic[0] = 'X';
    const std::vector<std::uint8_t> cases[] = {
        {}, {'V', 'O', 'A', 'V', 0, 0, 0}, otherMagic, countTooLarge,
        std::vector<std::uint8_t>(valid.begin(), valid.end() - 1)};
    for (const auto& bytes : cases) {
        std::vector<std::uint64_t> keys = {77};
        EXPECT_FALSE(ParseOldVillageKeys(bytes, keys)) << bytes.size();
    }
    // The unchanged bytes are accepted, so the refusals above come from the alterations made to
    // them.
    std::vector<std::uint64_t> keys;
    EXPECT_TRUE(ParseOldVillageKeys(valid, keys));
}

// Versions 0 and 1 share one marker with no version byte, while version 4 gets another top byte
// and carries its 4 in the lowest byte.
TEST(OldVillagesFile, MarkerKeysHaveOnlyTheirTopAndVersionBytes)
{
    EXPECT_EQ(kColossalTidyMarker, 0x5F00000000000000ull);
    EXPECT_EQ(ColossalCatalogueMarker(0), 0x5E00000000000000ull);
    EXPECT_EQ(ColossalCatalogueMarker(1), 0x5E00000000000000ull);
    EXPECT_EQ(ColossalCatalogueMarker(4), 0x7F00000000000004ull);
}

TEST(OldVillagesFile, UnreadableFileIsSetAsideBeforeAnyRewrite)
{
    TempFolder temp;
    const std::string world = temp.Path().string();
    std::vector<std::uint8_t> bytes = OldVillagesFileBytes(std::vector<std::uint64_t>{5, 6});
    bytes[4] = 9;  // claims more keys than it holds
    const std::string damaged = AsText(bytes);
    ASSERT_TRUE(WriteBytes(temp.Path() / kOldVillagesFileName, damaged));

    std::vector<std::uint64_t> keys;
    std::vector<std::string> problems;
    EXPECT_EQ(LoadOldVillages(world, keys, problems), OldVillagesState::SetAside);
    EXPECT_TRUE(keys.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("apartado"), std::string::npos) << problems[0];

    const std::vector<std::string> names = NamesIn(temp.Path());
    // A single name in the folder shows that the file was renamed, not copied: nothing is left
    // under the original name.
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].rfind(std::string(kOldVillagesFileName) + ".damaged-", 0), 0u) << names[0];
    EXPECT_EQ(ReadBytes(temp.Path() / names[0]), damaged) << "the damaged file keeps its bytes";

    // Rebuilding the list now writes a fresh file and leaves the damaged one alone.
    std::string error;
    const std::vector<std::uint64_t> rebuilt = {kDungeonPassMarker};
    ASSERT_TRUE(SaveOldVillages(world, rebuilt, error)) << error;
    EXPECT_EQ(ReadBytes(temp.Path() / names[0]), damaged);
    ASSERT_EQ(LoadOldVillages(world, keys, problems), OldVillagesState::Loaded);
    EXPECT_EQ(keys, rebuilt);
}

// A missing file is an ordinary state, kept apart from SetAside, and must not add a line to the
// problems.
TEST(OldVillagesFile, MissingFileIsMissingWithoutProblem)
{
    TempFolder temp;
    std::vector<std::uint64_t> keys;
    std::vector<std::string> problems;
    EXPECT_EQ(LoadOldVillages(temp.Path().string(), keys, problems), OldVillagesState::Missing);
    EXPECT_TRUE(problems.empty());
}

TEST(OldVillagesFile, SortUniqueKeys)
{
    std::vector<std::uint64_t> keys = {9, 1, 9, kDungeonPassMarker, 1};
    SortUniqueKeys(keys);
    EXPECT_EQ(keys, (std::vector<std::uint64_t>{1, 9, kDungeonPassMarker}));
}

}  // namespace
