/*
 * Checks that a new file appears complete under its name and that an existing entry is not
 * replaced. The tests look at the reported stage and errno, then at the folder itself, where
 * counting entries reveals a leftover temporary file.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

std::size_t EntriesIn(const fs::path& folder)
{
    std::size_t count = 0;
    // The iterator lists hidden names and dangling links too, so a stray temporary file is counted
    // whatever its name.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

TEST(WriteNewFileNoReplace, WritesANewFileWholeAndLeavesNoTemporaryFile)
{
    TempFolder folder;
    const std::string path = folder.File("nuevo.vox");
    const std::string bytes(100000, 'v');
    const platform::WriteOutcome outcome = platform::WriteNewFileNoReplace(path, bytes.data(), bytes.size());
    EXPECT_EQ(outcome.stage, platform::WriteStage::kDone);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u);
}

TEST(WriteNewFileNoReplace, AnythingAtThePathStaysUntouched)
{
    TempFolder folder;
    const std::string file = folder.File("existe.vox");
    ASSERT_TRUE(WriteBytes(file, "de otro"));
    const std::string dangling = folder.File("enlace.vox");
    // The target does not exist, so fs::exists on this link is false although the name is taken. A
    // check of that kind would let the write go ahead.
    fs::create_symlink(folder.File("nadie"), dangling);
    const std::string subfolder = folder.File("carpeta.vox");
    fs::create_directory(subfolder);
    for (const std::string& path : {file, dangling, subfolder}) {
        SCOPED_TRACE(path);
        const platform::WriteOutcome outcome = platform::WriteNewFileNoReplace(path, "nuevo", 5);
        EXPECT_EQ(outcome.stage, platform::WriteStage::kLinkFailed);
        EXPECT_EQ(outcome.error, EEXIST);
    }
    EXPECT_EQ(ReadBytes(file), "de otro");
    // Writing through the link would have created its target.
    EXPECT_FALSE(fs::exists(folder.File("nadie")));
    EXPECT_TRUE(fs::is_empty(subfolder));
    EXPECT_EQ(EntriesIn(folder.Path()), 3u) << "no temporary file is left";
}

TEST(WriteNewFileNoReplace, AMissingFolderFailsAtTheOpen)
{
    TempFolder folder;
    const platform::WriteOutcome outcome =
        platform::WriteNewFileNoReplace(folder.File("falta/x.vox"), "x", 1);
    // The parent folder is not created on demand: "falta" is absent, so the failure is ENOENT. An
    // empty path stops at the same stage.
    EXPECT_EQ(outcome.stage, platform::WriteStage::kOpenFailed);
    EXPECT_EQ(outcome.error, ENOENT);
    EXPECT_EQ(platform::WriteNewFileNoReplace("", "x", 1).stage, platform::WriteStage::kOpenFailed);
}

}  // namespace
