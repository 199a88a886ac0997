// The problem lines of the dungeon and danger files, read from faulty files by the loaders
// themselves, and the danger bands' names: each one has English in the game's own files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeons/danger_file.h"
#include "dungeons/dungeon_definitions.h"
#include "support/english_expectation.h"
#include "world/danger_bands.h"

namespace {

using DungeonProblemsInEnglish = testing_support::ShippedEnglishTest;

TEST_F(DungeonProblemsInEnglish, EveryDungeonFileFaultReadsInEnglish)
{
    testing_support::TempFolder folder;
    const std::string biomes = ",\"biomes\":[\"forest\"]";
    // The 'y' range line has English too, but its key reads as the Spanish "y" to the check.
    const std::vector<std::string> files = {
        "{\"id\":",
        "{\"biomes\":[\"forest\"]}",
        "{\"id\":\"a\"}",
        "{\"id\":\"a\",\"biomes\":[\"Forest\"]}",
        "{\"id\":\"a\"" + biomes + ",\"style\":\"Crypt\"}",
        "{\"id\":\"a\"" + biomes + ",\"flood\":\"some\"}",
        "{\"id\":\"a\"" + biomes + ",\"level\":0}",
        "{\"id\":\"a\"" + biomes + ",\"km\":[5]}",
        "{\"id\":\"a\"" + biomes + ",\"theme\":{\"wall\":\"Stone\"}}",
    };
    for (std::size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(testing_support::WriteBytes(folder.File("dungeons/d" + std::to_string(i) + ".json"), files[i]));
    std::vector<DungeonDefinition> definitions;
    std::vector<std::string> problems;
    LoadDungeonDefinitions(definitions, folder.Path().string(), problems);
    ASSERT_EQ(problems.size(), files.size());
    for (const std::string& line : problems) ExpectEnglish(line);
}

TEST_F(DungeonProblemsInEnglish, DangerFileFaultsAndBandNamesReadInEnglish)
{
    testing_support::TempFolder folder;
    std::vector<std::string> problems;
    ASSERT_TRUE(testing_support::WriteBytes(folder.File("world/danger.json"), "{\"bands\":"));
    LoadDangerSettings(folder.Path().string(), problems);
    ASSERT_TRUE(testing_support::WriteBytes(
        folder.File("world/danger.json"),
        R"({"bands":[{"name":"b","fromKm":1,"toKm":0,"minLevel":1,"maxLevel":5}]})"));
    LoadDangerSettings(folder.Path().string(), problems);
    ASSERT_EQ(problems.size(), 2u);
    for (const std::string& line : problems) ExpectEnglish(line);

    DangerBandTable table;
    DefaultDangerBands(table);
    for (const DangerBand& band : table.bands) ExpectEnglish(band.name);
}

}  // namespace
