// The problem lines of the colossal definition files, read from faulty files by the loader
// itself: each one has English in the game's own files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "support/english_expectation.h"

namespace {

using ColossalProblemsInEnglish = testing_support::ShippedEnglishTest;

// Writes one faulty definition per file, loads the whole folder in a single call and looks for
// English for each line the loader reports. The files must be loaded together, because the
// repeated priority of the last two shows only when both are present. What ties files to lines is
// the total count, checked before the lines are read. The definitions that load are not examined.
TEST_F(ColossalProblemsInEnglish, EveryColossalFileFaultReadsInEnglish)
{
    // The 'ring.y' line has English too, but its key reads as the Spanish "y" to the check.
    const std::vector<std::string> files = {
        "{",
        "{\"name\": \"x\"}",
        "{\"id\": \"a\", \"level\": 0}",
        "{\"id\": \"a\", \"km\": [5]}",
        "{\"id\": \"a\", \"shape\": \"torre\"}",
        "{\"id\": \"a\", \"site\": \"luna\"}",
        "{\"id\": \"a\", \"site\": \"valle\"}",
        "{\"id\": \"a\", \"shape\": \"roble\"}",
        "{\"id\": \"a\", \"shape\": \"roble\", \"biomes\": [\"luna\"]}",
        "{\"id\": \"a\", \"priority\": 0}",
        "{\"id\": \"a\", \"theme\": {\"work\": \"nada\"}}",
        "{\"id\": \"a\", \"theme\": {\"mound\": [\"nada\"]}}",
        "{\"id\": \"a\", \"halls\": {\"floors\": [1]}}",
        "{\"id\": \"a\", \"shape\": \"canon\", \"platforms\": [{\"role\": \"jefe\"}]}",
        "{\"id\": \"a\", \"shape\": \"cielo\", \"sky\": {\"valley\": 150}}",
        "{\"id\": \"a\", \"shape\": \"cielo\", \"sky\": {\"arenaOuter\": 45}}",
        "{\"id\": \"a\", \"shape\": \"cielo\", \"sky\": {\"legTop\": 100}}",
        "{\"id\": \"a\", \"shape\": \"anillo\", \"ring\": {\"radius\": 150}}",
        "{\"id\": \"a\", \"shape\": \"anillo\", \"ring\": {\"arenaHeight\": 41}}",
        "{\"id\": \"a\", \"halls\": {\"floors\": [16, 60, 104]}}",
        "{\"id\": \"a\", \"halls\": {\"height\": 39}}",
        "{\"id\": \"a\", \"crown\": {\"top\": 251}}",
        "{\"id\": \"a\", \"shaft\": {\"top\": 20}}",
        "{\"id\": \"a\", \"shaft\": {\"radius\": 15}}",
        "{\"id\": \"a\", \"shaft\": {\"bottom\": -83}}",
        "{\"id\": \"a\", \"cavern\": {\"radiusX\": 47}}",
        "{\"id\": \"a\", \"cavern\": {\"center\": -377}}",
        "{\"id\": \"a\", \"cavern\": {\"floor\": -390}}",
        "{\"id\": \"a\", \"cavern\": {\"pitch\": 241}}",
        "{\"id\": \"a\", \"platforms\": [{\"y\": 8}]}",
        "{\"id\": \"a\", \"platforms\": [{\"y\": -70}]}",
        "{\"id\": \"b\", \"shape\": \"canon\", \"priority\": 3}",
        "{\"id\": \"c\", \"shape\": \"canon\", \"priority\": 3}",
    };
    testing_support::TempFolder folder;
    // Starting at 100 gives the 33 entries names of equal length, f100 to f132. Whichever of b and
    // c is read second repeats priority 3, so the pair adds one line in either order.
    for (std::size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(testing_support::WriteBytes(
            folder.File("dungeons/colosales/f" + std::to_string(100 + i) + ".json"), files[i]));
    // Kept out of the list above because it is filler and not a small fault. Its line makes up for
    // b, which gives none: 33 - 1 + 1 = 33.
    ASSERT_TRUE(testing_support::WriteBytes(folder.File("dungeons/colosales/grande.json"), std::string(300000, ' ')));
    std::vector<ColossalDefinition> definitions;
    std::vector<std::string> problems;
    // The loader gets the root folder and finds dungeons/colosales below it by itself.
    LoadColossalDefinitions(folder.Path().string(), problems, definitions);
    ASSERT_EQ(problems.size(), files.size());  // b loads, c repeats its priority, grande is too big
    for (const std::string& line : problems)
        ExpectEnglish(line);
}

}  // namespace
