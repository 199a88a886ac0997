/*
 * Builds small version 23 worlds on disk in a temporary folder, runs MigrateWorld024 on them and
 * compares what is left there. The OldWorld fixture writes world.json, a test adds regions or
 * obstacles, and the call's result, error text, progress reports and files are then checked. The
 * backup appears under a name ending in .parcial and holds its final name only after success, so
 * tests look at both names. The last test needs no disk and runs RewriteGeneratorVersion on
 * strings.
 */
#include "saves/world_migration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "saves/region_file.h"
#include "saves/save_files.h"
#include "support/temp_folder.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Tests compare world.json byte for byte with this text, so its spacing and line breaks count. The
// characters "23," must occur once, because the first test finds the version by searching for
// them.
constexpr char kOldWorldJson[] =
    "{\n  \"formatVersion\": 1,\n  \"name\": \"Viejo\",\n  \"seed\": 42,\n  \"generatorVersion\": 23,\n"
    "  \"timeOfDay\": 9.25,\n  \"lastSaved\": \"2022-05-01 08:00\"\n}\n";

class OldWorld : public ::testing::Test {
protected:
    TempFolder root;
    // Members are initialised in declaration order, so root has to stay above world, whose path is
    // made from it.
    std::string world = root.File("saves/Viejo");
    WorldInfo info;
    std::vector<std::pair<unsigned, unsigned>> calls;
    // Records the reports in calls and returns true to let the migration go on; returning false
    // cancels it. It captures this, so it is valid only while the fixture lives.
    MigrationProgress progress = [this](unsigned done, unsigned total) {
        calls.emplace_back(done, total);
        return true;
    };

    // The seed and version in info repeat those in world.json. No regions folder is made here,
    // which is what the test without regions relies on.
    void SetUp() override
    {
        info.seed = 42;
        info.generatorVersion = 23;
        ASSERT_TRUE(WriteBytes(world + "/world.json", kOldWorldJson));
    }
    // Writes a region without edits under the name the game would use, so (-1, 3) becomes
    // r.-1.3.bin. A failed ASSERT leaves only this helper, not the test that called it.
    void WriteRegion(std::int32_t x, std::int32_t z)
    {
        const std::vector<std::uint8_t> bytes = SerializeRegion(x, z, {});
        ASSERT_TRUE(WriteBytes(world + "/regions/" + RegionFileName(x, z), std::string(bytes.begin(), bytes.end())));
    }
};

TEST_F(OldWorld, MigratesAndChangesOnlyTheVersionInWorldJson)
{
    WriteRegion(0, 0);
    WriteRegion(-1, 3);
    // A file in the regions folder whose name is not a region's: it must not be copied, nor
    // counted in the totals below.
    ASSERT_TRUE(WriteBytes(world + "/regions/notes.bin", "not a region"));
    std::string error;
    ASSERT_EQ(MigrateWorld024(world, info, progress, error), kMigrationDone) << error;
    EXPECT_EQ(info.generatorVersion, 124);

    std::string expected = kOldWorldJson;
    // Replaces two characters and keeps the comma, so "23," becomes "124," and everything else
    // must match the old text exactly.
    expected.replace(expected.find("23,"), 2, "124");
    EXPECT_EQ(ReadBytes(world + "/world.json"), expected);
    const std::string backup = world + "/regions_respaldo_0.2.4";
    EXPECT_EQ(ReadBytes(backup + "/world_0.2.4.json"), kOldWorldJson);
    EXPECT_EQ(ReadBytes(backup + "/r.0.0.bin"), ReadBytes(world + "/regions/r.0.0.bin"));
    EXPECT_TRUE(std::filesystem::exists(backup + "/r.-1.3.bin"));
    EXPECT_FALSE(std::filesystem::exists(backup + "/notes.bin"));
    EXPECT_FALSE(std::filesystem::exists(backup + ".parcial"));
    // Reports start at zero done and rise by one per region: (0, 2), (1, 2), (2, 2). The copy of
    // world.json is not counted.
    EXPECT_EQ(calls, (std::vector<std::pair<unsigned, unsigned>> {{0, 2}, {1, 2}, {2, 2}}));
}

TEST_F(OldWorld, AWorldWithoutRegionsBacksUpOnlyWorldJson)
{
    std::string error;
    ASSERT_EQ(MigrateWorld024(world, info, progress, error), kMigrationDone) << error;
    EXPECT_EQ(calls, (std::vector<std::pair<unsigned, unsigned>> {{0, 0}}));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(world + "/regions_respaldo_0.2.4"))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, but comparing the list directly works because a single name
    // is expected.
    EXPECT_EQ(names, std::vector<std::string> {"world_0.2.4.json"});
}

TEST_F(OldWorld, ACompleteBackupIsReusedAndAWrongOneLeftAlone)
{
    WriteRegion(0, 0);
    const std::string region = ReadBytes(world + "/regions/r.0.0.bin");
    // A backup made by hand under the final name, with the same region bytes as the world, stands
    // for one finished earlier.
    ASSERT_TRUE(WriteBytes(world + "/regions_respaldo_0.2.4/r.0.0.bin", region));
    std::string error;
    ASSERT_EQ(MigrateWorld024(world, info, progress, error), kMigrationDone) << error;
    // With the backup reused there is one report, already at 1 of 1. The missing world_0.2.4.json
    // shows that nothing was added to the folder.
    EXPECT_EQ(calls, (std::vector<std::pair<unsigned, unsigned>> {{1, 1}}));
    EXPECT_FALSE(std::filesystem::exists(world + "/regions_respaldo_0.2.4/world_0.2.4.json"));

    // Another old world whose backup holds a file of the wrong size.
    ASSERT_TRUE(WriteBytes(world + "/world.json", kOldWorldJson));
    ASSERT_TRUE(WriteBytes(world + "/regions_respaldo_0.2.4/r.0.0.bin", "short"));
    // The first migration left 124 here, so the version goes back to 23 to match the rewritten
    // world.json.
    info.generatorVersion = 23;
    ASSERT_EQ(MigrateWorld024(world, info, nullptr, error), kMigrationDone) << error;
    EXPECT_EQ(ReadBytes(world + "/regions_respaldo_0.2.4/r.0.0.bin"), "short");
    // The mismatched backup keeps its name and its bytes, and the new one takes the suffix _2.
    EXPECT_EQ(ReadBytes(world + "/regions_respaldo_0.2.4_2/r.0.0.bin"), region);
}

TEST_F(OldWorld, CancellingLeavesWorldJsonAndOnlyThePartialFolder)
{
    WriteRegion(0, 0);
    std::string error;
    const MigrationProgress cancel = [](unsigned, unsigned) { return false; };
    EXPECT_EQ(MigrateWorld024(world, info, cancel, error), kMigrationCancelled);
    EXPECT_EQ(ReadBytes(world + "/world.json"), kOldWorldJson);
    // Cancelling at the first report leaves the .parcial folder behind but never the final name,
    // so an unfinished copy cannot pass for a complete backup.
    EXPECT_TRUE(std::filesystem::is_directory(world + "/regions_respaldo_0.2.4.parcial"));
    EXPECT_FALSE(std::filesystem::exists(world + "/regions_respaldo_0.2.4"));
    EXPECT_EQ(info.generatorVersion, 23);
}

TEST_F(OldWorld, AWorldJsonThatCannotBeRewrittenFails)
{
    // The first text holds a version other than the 23 in info; the second holds the key twice,
    // once nested. Both must end in the same error with the file unchanged.
    for (const char* text : {"{\"seed\": 42, \"generatorVersion\": 125}",
                             "{\"seed\": 42, \"generatorVersion\": 23, \"x\": {\"generatorVersion\": 23}}"}) {
        ASSERT_TRUE(WriteBytes(world + "/world.json", text));
        std::string error;
        EXPECT_EQ(MigrateWorld024(world, info, nullptr, error), kMigrationFailed) << text;
        EXPECT_EQ(error, "no se pudo leer world.json");
        EXPECT_EQ(ReadBytes(world + "/world.json"), text);
    }
}

TEST_F(OldWorld, ABackupFolderThatCannotBeMadeFailsBeforeWorldJson)
{
    WriteRegion(0, 0);
    // A plain file already has the name of the partial folder, so that folder cannot be created.
    // The failure must come before the first progress report and before world.json is touched.
    ASSERT_TRUE(WriteBytes(world + "/regions_respaldo_0.2.4.parcial", "a file in the way"));
    std::string error;
    EXPECT_EQ(MigrateWorld024(world, info, progress, error), kMigrationFailed);
    EXPECT_EQ(error, "no se pudo crear la copia de seguridad");
    EXPECT_EQ(ReadBytes(world + "/world.json"), kOldWorldJson);
    EXPECT_TRUE(calls.empty());
}

TEST(RewriteGeneratorVersion, Table)
{
    // The function works on the text and does not need valid JSON, as the "::" row shows. The
    // number must be exactly 23: 230, 2 and the quoted "23" are refused. The field after is null
    // in refused rows and is read only when rewritten is true.
    const struct {
        const char* text;
        bool rewritten;
        const char* after;
    } cases[] = {
        {R"({"generatorVersion": 23, "a": 1})", true, R"({"generatorVersion": 124, "a": 1})"},
        {R"({"generatorVersion" :: 23})", true, R"({"generatorVersion" :: 124})"},
        {R"({"generatorVersion": 230})", false, nullptr},
        {R"({"generatorVersion": 2})", false, nullptr},
        {R"({"generatorVersion": "23"})", false, nullptr},
        {R"({"generatorVersion":23})", true, R"({"generatorVersion":124})"},
        {R"({"v": 23})", false, nullptr},
        {R"("generatorVersion")", false, nullptr},
    };
    for (const auto& c : cases) {
        // The function edits its argument in place, so each row works on a copy; after a refusal
        // the copy must still equal the input.
        std::string text = c.text;
        EXPECT_EQ(RewriteGeneratorVersion(text), c.rewritten) << c.text;
        EXPECT_EQ(text, c.rewritten ? c.after : c.text) << c.text;
    }
}

}  // namespace
