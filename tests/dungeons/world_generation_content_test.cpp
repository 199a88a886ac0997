// The generation content start-up loads once for the run, and the generators built from it.
#include "dungeons/world_generation_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(WorldGenerationContent, TheDataFoldersSettingsAndVeinsReachEveryGeneratorBuiltFromIt)
{
    TempFolder folder;
    // Two good values and one out of range in the same file: the good ones must still be applied.
    ASSERT_TRUE(WriteBytes(folder.File("world/generation.json"),
                           R"({"shape": "flat", "flatHeight": 90, "reliefScale": 9})"));
    ASSERT_TRUE(WriteBytes(folder.File("world/ores.json"), R"({"ores": [{"block": "copper_ore"}]})"));
    WorldGenerationContent content;
    std::vector<std::string> problems;
    LoadWorldGenerationContent(content, folder.Path().string(), problems);

    EXPECT_EQ(content.settings.shape, kWorldShapeFlat);
    EXPECT_EQ(content.settings.flatHeight, 90);
    EXPECT_EQ(content.settings.reliefScale, 1.0f) << "a bad value keeps the default";
    ASSERT_FALSE(problems.empty());
    // rfind with position 0 matches only at the start, so this checks that the line begins with
    // the file and the key.
    EXPECT_EQ(problems.front().rfind("world/generation.json: 'reliefScale'", 0), 0u) << problems.front();
    EXPECT_EQ(content.settings.problems.size(), 1u);
    // The file's single vein replaces the two built-in ones instead of joining them.
    ASSERT_EQ(content.oreVeins.veins.size(), 1u);

    WorldColumnSource source(GenerationParams{}, MakeDungeonGeneratorInputs(content));
    // Addresses are compared, not values: the generator refers to the content itself, so the
    // content must outlive every source built from it.
    EXPECT_EQ(&source.Generator().Settings(), &content.settings);
    EXPECT_EQ(&source.Generator().OreVeins(), &content.oreVeins);
}

TEST(WorldGenerationContent, WithoutAFolderOrAContentTheGeneratorsMakeTheDefaultWorld)
{
    WorldGenerationContent content;
    // Loading has to overwrite this; otherwise settings would leak from one load into the next.
    content.settings.shape = kWorldShapeIsland;  // what a previous load left
    std::vector<std::string> problems;
    LoadWorldGenerationContent(content, "", problems);
    EXPECT_TRUE(content.settings.IsDefault());
    EXPECT_EQ(content.oreVeins.veins.size(), 2u);
    EXPECT_EQ(content.oreVeins.emptyWeight, 66);

    WorldColumnSource bare(GenerationParams{});
    EXPECT_TRUE(bare.Generator().Settings().IsDefault());
    // With no inputs given, the generator points at the shared built-in table.
    EXPECT_EQ(&bare.Generator().OreVeins(), &BuiltInOreVeins());
}

}  // namespace
