/*
 * Writes small rule files to a temporary folder, loads them over the default rules, and checks
 * that a refused value is reported while its default stays.
 */
#include "content/meteor_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

struct Loaded {
    game::MeteorRules rules;
    std::vector<std::string> problems;
};

Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    EXPECT_TRUE(testing_support::WriteBytes(folder.Path() / "world" / "meteors.json", text));
    Loaded loaded;
    // The loader takes the data folder, not the file, and finds world/meteors.json beneath it.
    game::LoadMeteorRules(folder.Path().string(), loaded.rules, loaded.problems);
    return loaded;
}

TEST(MeteorRules, TheDefaultCoresAreAdamantiteAndAstralite)
{
    const game::MeteorRules rules;
    EXPECT_EQ(rules.cores, (std::vector<BlockId>{137, 156}));
    EXPECT_EQ(rules.minDanger, 220);
    EXPECT_FLOAT_EQ(rules.craterRadius, 1.6f);
}

TEST(MeteorRules, NumbersAreRangeTestedAndTheDangerTruncated)
{
    struct Case {
        const char* text;
        std::int32_t danger;
        float chance;
        const char* problems;
    };
    // A number given as text is out of range here, not ignored, so "0.5" leaves the chance at 0.3.
    // In that row 'chance' is reported before 'minDanger' although the file writes it second:
    // lines follow the loader's order of checks. 250.7 truncates to 250.
    const Case cases[] = {
        {R"({"minDanger": 250.7, "chance": 1})", 250, 1.0f, ""},
        {R"({"minDanger": 501, "chance": "0.5"})", 220, 0.3f,
         "world/meteors.json: 'chance' fuera de rango\nworld/meteors.json: 'minDanger' fuera de rango\n"},
        {R"({"minDanger": 0})", 220, 0.3f, "world/meteors.json: 'minDanger' fuera de rango\n"},
        {R"([])", 220, 0.3f, "world/meteors.json: se esperaba un objeto\n"},
    };
    for (const Case& c : cases) {
        const Loaded loaded = LoadText(c.text);
        EXPECT_EQ(loaded.rules.minDanger, c.danger) << c.text;
        EXPECT_FLOAT_EQ(loaded.rules.chance, c.chance) << c.text;
        EXPECT_EQ(JoinedLines(loaded.problems), c.problems) << c.text;
    }
    // Values are not compared with each other.
    const Loaded crossed = LoadText(R"({"distanceMin": 150, "distanceMax": 10})");
    EXPECT_TRUE(crossed.problems.empty());
    EXPECT_FLOAT_EQ(crossed.rules.distanceMin, 150.0f);
    EXPECT_FLOAT_EQ(crossed.rules.distanceMax, 10.0f);
}

TEST(MeteorRules, ACoresListReplacesTheDefaultsWithTheBlocksItNames)
{
    EXPECT_TRUE(LoadText(R"({"cores": []})").rules.cores.empty());

    // Block names match by case, so "Stone" is reported and skipped while the names around it are
    // kept in order.
    const Loaded named = LoadText(R"({"cores": ["stone", "Stone", "adamantite"]})");
    EXPECT_EQ(JoinedLines(named.problems), "world/meteors.json: 'cores' nombra 'Stone', que no es un bloque\n");
    EXPECT_EQ(named.rules.cores, (std::vector<BlockId>{blocks::kStone, blocks::kAdamantite}));

    // Once a list is given the defaults are gone, even if no name in it is a block.
    const Loaded none = LoadText(R"({"cores": ["no_such_block"]})");
    EXPECT_EQ(none.problems.size(), 1u);
    EXPECT_TRUE(none.rules.cores.empty());

    // A value that is not a list leaves the two default cores in place.
    EXPECT_EQ(LoadText(R"({"cores": "stone"})").rules.cores.size(), 2u);
}

}  // namespace
