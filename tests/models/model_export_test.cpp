/*
 * Exports the built-in models as .vox files into scratch folders and compares the reported lines
 * and the bytes on disk with what the model table predicts. ExpectedLines and PathOf rebuild the
 * line that ExportBuiltinModels should add per model, in table order, so comparing whole vectors
 * notices a missing, extra or reordered line. The tests cover a first export, a repeated one, a
 * path taken by a plain file and a folder without write permission. StrayFiles looks for leftovers
 * after the exports that ran on a real folder.
 */
#include "models/model_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "models/builtin_models.h"
#include "models/vox_file.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::TempFolder;

std::string PathOf(const std::string& folder, std::string_view name)
{
    return folder + "/" + std::string(name) + ".vox";
}

std::vector<std::string> ExpectedLines(const std::string& folder, std::string_view prefix)
{
    std::vector<std::string> lines;
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable())
        lines.push_back(std::string(prefix) + PathOf(folder, entry.name));
    return lines;
}

// The emission byte a material byte comes back as: written as a percentage with two
// decimals, read back digit by digit.
std::uint8_t EmissionAfterTwoDecimals(std::uint8_t written)
{
    // Adding 127 before dividing by 255 rounds to the nearest percent: 128 gives 12927 / 255 = 50,
    // which is 0.5 below and comes back as 127, not 128.
    const unsigned percent = (written * 100u + 127u) / 255u;
    const double strength = percent / 100 + (percent % 100 / 10) * 0.1 + (percent % 10) * 0.01;
    // Faint emission has a floor: byte 1 rounds to 0 percent and still comes back as 63, the byte
    // that 0.25 gives (63.75, cut off). A material byte of 0 must therefore not go through this
    // function.
    if (strength < 0.25)
        return 63;
    return static_cast<std::uint8_t>(std::min(strength, 1.0) * 255.0);
}

// Every file below the folder that is not a .vox file (a temporary file left behind).
std::vector<std::string> StrayFiles(const fs::path& folder)
{
    std::vector<std::string> stray;
    // Goes into subfolders because model names may contain a slash. The folder must exist, or the
    // iterator throws.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() != ".vox")
            stray.push_back(entry.path().string());
    }
    return stray;
}

TEST(ModelExport, EveryBuiltInModelIsWrittenOnceAndReadsBackAsItsBuilderMadeIt)
{
    // Ties the table to the fixed count, so a table that lost entries cannot pass by agreeing with
    // itself.
    ASSERT_EQ(CopyBuiltinModelTable().size(), static_cast<std::size_t>(kBuiltinModelCount));
    TempFolder scratch;
    const std::string folder = scratch.File("mods/models");
    std::vector<std::string> lines;
    ExportBuiltinModels(folder, lines);
    EXPECT_EQ(lines, ExpectedLines(folder, kExportedLinePrefix));
    // The part of a name before the slash becomes a real subfolder.
    EXPECT_TRUE(fs::is_directory(folder + "/armor"));
    EXPECT_TRUE(fs::is_directory(folder + "/fx"));
    EXPECT_TRUE(StrayFiles(folder).empty()) << testing::PrintToString(StrayFiles(folder));

    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable()) {
        SCOPED_TRACE(std::string(entry.name));
        VoxelModel built;
        ASSERT_TRUE(BuildBuiltinModel(entry.name, built));
        VoxelModel read;
        std::string error;
        ASSERT_TRUE(ReadVoxFile(ReadBytes(PathOf(folder, entry.name)), read, error, 256)) << error;
        EXPECT_EQ(read.sizeX, built.sizeX);
        EXPECT_EQ(read.sizeY, built.sizeY);
        EXPECT_EQ(read.sizeZ, built.sizeZ);
        EXPECT_EQ(read.voxels, built.voxels);
        // Index 0 marks an empty cell, so its colour and material are not compared.
        for (int i = 1; i < 256; ++i) {
            EXPECT_EQ(read.palette[i], built.palette[i]) << i;
            // Zero stays zero; any other byte takes the two-decimal round trip and its floor of
            // 63.
            const std::uint8_t expected = built.materials[i] == 0 ? 0 : EmissionAfterTwoDecimals(built.materials[i]);
            EXPECT_EQ(read.materials[i], expected) << i;
        }
    }
    // Pins the helper itself, since the loop above only uses it as the expectation. 255 becomes
    // 100 percent and returns whole; 65 becomes 25 percent, just at the floor.
    EXPECT_EQ(EmissionAfterTwoDecimals(128), 127);
    EXPECT_EQ(EmissionAfterTwoDecimals(255), 255);
    EXPECT_EQ(EmissionAfterTwoDecimals(65), 63);
}

TEST(ModelExport, ExistingFilesAreKeptAndOnlyAMissingOneIsWrittenAgain)
{
    TempFolder scratch;
    const std::string folder = scratch.File("models");
    std::vector<std::string> first;
    ExportBuiltinModels(folder, first);
    // Stops here on failure, as the steps below edit and remove files this export must have made.
    ASSERT_EQ(first, ExpectedLines(folder, kExportedLinePrefix));

    // A file someone edited stays as it is.
    const std::string edited = PathOf(folder, CopyBuiltinModelTable()[3].name);
    // These bytes are no valid .vox file, so their survival shows that the export does not replace
    // a file for having unreadable content.
    ASSERT_TRUE(testing_support::WriteBytes(edited, "a mano"));
    const std::string removed = PathOf(folder, CopyBuiltinModelTable()[40].name);
    const std::string removedBytes = ReadBytes(removed);
    ASSERT_TRUE(fs::remove(removed));

    std::vector<std::string> second;
    ExportBuiltinModels(folder, second);
    std::vector<std::string> expected = ExpectedLines(folder, kKeptLinePrefix);
    expected[40] = std::string(kExportedLinePrefix) + removed;
    EXPECT_EQ(second, expected);
    EXPECT_EQ(ReadBytes(edited), "a mano");
    // The same model must give the same bytes on every export.
    EXPECT_EQ(ReadBytes(removed), removedBytes);

    std::vector<std::string> third;
    ExportBuiltinModels(folder, third);
    EXPECT_EQ(third, ExpectedLines(folder, kKeptLinePrefix));
    EXPECT_TRUE(StrayFiles(folder).empty());
}

TEST(ModelExport, AFolderThatCannotBeWrittenGivesAWriteErrorForEveryModel)
{
    // A file where the models folder should be stops every write, whoever runs the test.
    TempFolder scratch;
    const std::string folder = scratch.File("models");
    ASSERT_TRUE(testing_support::WriteBytes(folder, "no soy una carpeta"));
    std::vector<std::string> lines;
    ExportBuiltinModels(folder, lines);
    EXPECT_EQ(lines, ExpectedLines(folder, kWriteErrorLinePrefix));
    // The file in the way must keep its content too.
    EXPECT_EQ(ReadBytes(folder), "no soy una carpeta");
}

TEST(ModelExport, AReadOnlyFolderGivesAWriteErrorAndLeavesNothingBehind)
{
    // Folder permissions do not stop root: run as root, the export runs in a child that
    // takes the unprivileged "nobody" user first.
    constexpr uid_t kNobody = 65534;
    TempFolder scratch;
    // The child may run as another user, who needs read and search rights on the scratch folder to
    // reach the models below it.
    fs::permissions(scratch.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const std::string folder = scratch.File("models");
    // The subfolders are made beforehand, so the export fails at writing files and not at creating
    // folders.
    for (const BuiltinModelEntry& entry : CopyBuiltinModelTable())
        fs::create_directories(fs::path(PathOf(folder, entry.name)).parent_path());
    // The list is gathered while the tree is still writable and is used twice: to lock the folders
    // and to unlock them.
    std::vector<fs::path> folders{folder};
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        folders.push_back(entry.path());
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    for (const fs::path& f : folders)
        fs::permissions(f, readOnly);
    // Dropping to another user cannot be undone in the process that does it, so it must not happen
    // in the test runner.
    const testing_support::ChildOutcome outcome = testing_support::RunInChild([&] {
        // The group goes first: after setuid the process no longer has the right to change its
        // group.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            return 2;
        std::vector<std::string> lines;
        ExportBuiltinModels(folder, lines);
        // The verdict travels as the exit code, because a failed expectation inside the child
        // would not reach the parent's test result.
        return lines == ExpectedLines(folder, kWriteErrorLinePrefix) ? 0 : 1;
    });
    // Write permission comes back before any assertion can leave the test, so the scratch folder
    // can be emptied.
    for (const fs::path& f : folders)
        fs::permissions(f, fs::perms::owner_all);
    // The exit code means something only if the child ended by exiting.
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitCode, 0) << "1: other lines than a write error for every model; 2: no user to drop to";
    EXPECT_TRUE(StrayFiles(folder).empty());
}

}  // namespace
