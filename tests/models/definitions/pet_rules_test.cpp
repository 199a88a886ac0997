// player/pets.json over the defaults: every bad key keeps its default with one line.
#include "models/definitions/pet_rules.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(PetRules, MissingFileKeepsTheDefaults)
{
    TempFolder folder;
    game::PetRules rules;
    // Moved off its default first, so that reading 5.0 afterwards proves the load resets the rules
    // instead of leaving them as they were.
    rules.lureRadius = 9.0f;
    std::vector<std::string> problems;
    EXPECT_TRUE(game::LoadPetRules(folder.File("pets.json"), rules, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_FLOAT_EQ(rules.lureRadius, 5.0f);
    EXPECT_FLOAT_EQ(rules.waterMountLandSpeed, 0.35f);
}

// A false result does not mean the file was ignored: 32 and 3 are taken over, while 0.1 falls
// below the minimum of 0.5 and "half" is not a number. The two messages come in the order
// feedRadius, xpShare.
TEST(PetRules, BadKeysGiveOneLineEachAndTheRestIsRead)
{
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.Path() / "pets.json",
                           R"({"lureRadius": 32, "feedRadius": 0.1, "xpShare": "half", "mountFall": 3})"));
    game::PetRules rules;
    std::vector<std::string> problems;
    EXPECT_FALSE(game::LoadPetRules(folder.File("pets.json"), rules, problems));
    // Stops the test here on a wrong count, because the next lines index the list.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "player/pets.json: 'feedRadius' debe estar entre 0.5 y 8; se usa el valor por defecto");
    EXPECT_EQ(problems[1], "player/pets.json: 'xpShare' debe estar entre 0 y 1; se usa el valor por defecto");
    EXPECT_FLOAT_EQ(rules.lureRadius, 32.0f);
    EXPECT_FLOAT_EQ(rules.feedRadius, 2.5f);
    EXPECT_FLOAT_EQ(rules.xpShare, 0.5f);
    EXPECT_FLOAT_EQ(rules.mountFall, 3.0f);
}

// The object inside the array is not searched for keys, so lureRadius stays at 5 and does not
// become 7.
TEST(PetRules, AnArrayIsOneLineAtLineZero)
{
    TempFolder folder;
    ASSERT_TRUE(WriteBytes(folder.Path() / "pets.json", R"([{"lureRadius": 7}])"));
    game::PetRules rules;
    std::vector<std::string> problems;
    EXPECT_FALSE(game::LoadPetRules(folder.File("pets.json"), rules, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "player/pets.json:0:0: se esperaba un objeto");
    EXPECT_FLOAT_EQ(rules.lureRadius, 5.0f);
}

}  // namespace
