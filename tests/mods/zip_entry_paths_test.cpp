// Which entry names of a pack's archive are refused before anything is unpacked, and why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mods/zip_entry_paths.h"

namespace {

using mods::EntryPathsVerdict;
using mods::ZipEntry;

constexpr std::size_t kUnpackFolderBytes = 40;

// DeepPath(2) is "pack/mods/a/a/x.json", so the length is 16 + 2 * levels. 3000 levels make 6016
// bytes although no single name is long.
std::string DeepPath(int levels)
{
    std::string path = "pack/mods/";
    for (int level = 0; level < levels; ++level)
        path += "a/";
    return path + "x.json";
}

struct VerdictCase {
    const char* label;
    std::vector<ZipEntry> entries;
    EntryPathsVerdict verdict;
    std::string path;  // the entry blamed
};

TEST(ZipEntryPaths, RefusesNamesThatLeaveTheFolderOrThatNoDiskTakes)
{
    const std::string longName = "pack/mods/" + std::string(65000, 'n');
    // The 65,000-byte name also makes its whole path too long, yet the name is what gets reported.
    // "a b" sorts between "a" and "a/b.json", because a space comes before '/'; comparing only
    // neighbours in a sorted list would miss that clash.
    const std::vector<VerdictCase> cases = {
        {"an ordinary pack", {{"pack/mods/a.json", "{}"}, {"pack/mods/", ""}, {"pack/mods/b/", ""}},
         EntryPathsVerdict::kUsable, ""},
        {"a name that climbs out", {{"pack/mods/a.json", ""}, {"pack/../../x", ""}}, EntryPathsVerdict::kDangerous,
         "pack/../../x"},
        {"a name of 255 bytes is taken", {{"pack/" + std::string(255, 'n'), ""}}, EntryPathsVerdict::kUsable, ""},
        {"a name of 65,000 bytes", {{longName, ""}}, EntryPathsVerdict::kNameTooLong, longName},
        {"3,000 folders deep", {{DeepPath(3000), ""}}, EntryPathsVerdict::kPathTooLong, DeepPath(3000)},
        {"a file with files under it", {{"pack/mods/a", "x"}, {"pack/mods/a b", ""}, {"pack/mods/a/b.json", ""}},
         EntryPathsVerdict::kFileAndFolder, "pack/mods/a"},
        {"a file and a folder entry of one name", {{"pack/mods/a/", ""}, {"pack/mods/a", "x"}},
         EntryPathsVerdict::kFileAndFolder, "pack/mods/a"},
        {"the same file twice is no clash", {{"pack/mods/a", "1"}, {"pack/mods/a", "2"}},
         EntryPathsVerdict::kUsable, ""},
    };
    for (const VerdictCase& row : cases) {
        SCOPED_TRACE(row.label);
        const mods::EntryPathsCheck check = mods::CheckEntryPaths(row.entries, kUnpackFolderBytes);
        EXPECT_EQ(check.verdict, row.verdict);
        EXPECT_EQ(check.path, row.path);
        // Except for a dangerous name, the check returns one cleaned path per entry, even when the
        // verdict is a refusal.
        if (row.verdict != EntryPathsVerdict::kDangerous) {
            EXPECT_EQ(check.cleaned.size(), row.entries.size());
        }
    }
}

TEST(ZipEntryPaths, APathIsMeasuredBelowTheUnpackFolder)
{
    // 4,095 bytes in all is what a disk takes: the unpack folder, '/' and the entry's path.
    std::string path;
    // 30 parts of 99 bytes and 29 slashes make 2999 bytes, with each part well below the limit for
    // a name.
    for (int part = 0; part < 30; ++part)
        path += (part == 0 ? "" : "/") + std::string(99, 'a');
    const std::vector<ZipEntry> entries = {{path, ""}};
    const std::size_t pathBytes = entries[0].path.size();
    // A folder of 1095 bytes gives 1095 + 1 + 2999 = 4095, which just fits; one byte more does
    // not.
    EXPECT_EQ(mods::CheckEntryPaths(entries, 4095 - 1 - pathBytes).verdict, EntryPathsVerdict::kUsable);
    EXPECT_EQ(mods::CheckEntryPaths(entries, 4096 - 1 - pathBytes).verdict, EntryPathsVerdict::kPathTooLong);
}

}  // namespace
