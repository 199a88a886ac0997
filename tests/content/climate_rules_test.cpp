/*
 * Checks how climate tuning is read from a JSON file over built-in defaults. LoadText sends a text
 * through a real temporary file and returns the rules with their problem lines for the tests to
 * compare. A refused key keeps its default and adds one line, without stopping the other keys.
 */
#include "content/climate_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using game::ClimateRules;
using testing_support::JoinedLines;
using Lines = std::vector<std::string>;

struct Loaded {
    ClimateRules rules;
    Lines problems;
};

Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("climate.json");
    EXPECT_TRUE(testing_support::WriteBytes(path, text));
    Loaded loaded;
    // The defaults go in first, since loading changes only the keys it accepts.
    InitClimateRules(loaded.rules);
    game::LoadClimateRules(path, loaded.rules, loaded.problems);
    return loaded;
}

TEST(ClimateRules, DefaultsHoldTheListsOfTheTable)
{
    ClimateRules rules;
    // Both fields are spoiled first, so the checks show that InitClimateRules writes over old
    // values.
    rules.sandMounts.clear();
    rules.boltBurnLeaves = 0;
    InitClimateRules(rules);
    EXPECT_EQ(rules.sandMounts, (std::vector<std::string>{"camel", "armored_camel", "sand_basilisk"}));
    EXPECT_EQ(rules.metalWords.size(), 14u);
    EXPECT_EQ(rules.metalWords.back(), "chain");
    EXPECT_EQ(rules.warmItems.front(), "winter_vigor_pendant");
    EXPECT_EQ(rules.mushrooms, (std::vector<std::string>{"mushroom_brown", "mushroom_red"}));
    EXPECT_TRUE(rules.sandProofItems.empty());
    EXPECT_EQ(rules.boltBurnLeaves, 6);
    EXPECT_FLOAT_EQ(rules.autumnGlide, 0.15f);
}

TEST(ClimateRules, AnAbsentFileKeepsEveryDefaultSilently)
{
    testing_support::TempFolder folder;
    ClimateRules rules;
    Lines problems;
    // Nothing writes none.json in this folder; a path without a file is not a problem to report.
    game::LoadClimateRules(folder.File("none.json"), rules, problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(rules.sandMounts.size(), 3u);
}

TEST(ClimateRules, RangesAreInclusiveAndEachBadKeyIsToldAndKept)
{
    struct Case {
        const char* text;
        float campfire;
        std::int32_t leaves;
        const char* problems;
    };
    // campfireRadius takes 1 to 32 with both ends, so 0.99 and 32.01 fall back to 6. A fraction
    // for boltBurnLeaves is cut, 7.9 to 7, while 65 and the text "6" are refused with the same
    // line. The lines come in the loader's order, not that of the keys in the text.
    const Case cases[] = {
        {R"({"campfireRadius": 1, "boltBurnLeaves": 7.9})", 1.0f, 7, ""},
        {R"({"campfireRadius": 32, "boltBurnLeaves": 64})", 32.0f, 64, ""},
        {R"({"campfireRadius": 0.99, "boltBurnLeaves": 65})", 6.0f, 6,
         "world/climate.json: 'boltBurnLeaves' fuera de rango; se usa el de siempre\n"
         "world/climate.json: 'campfireRadius' fuera de rango; se usa el de siempre\n"},
        {R"({"campfireRadius": 32.01, "boltBurnLeaves": "6"})", 6.0f, 6,
         "world/climate.json: 'boltBurnLeaves' fuera de rango; se usa el de siempre\n"
         "world/climate.json: 'campfireRadius' fuera de rango; se usa el de siempre\n"},
    };
    for (const Case& c : cases) {
        const Loaded loaded = LoadText(c.text);
        EXPECT_FLOAT_EQ(loaded.rules.campfireRadius, c.campfire) << c.text;
        EXPECT_EQ(loaded.rules.boltBurnLeaves, c.leaves) << c.text;
        EXPECT_EQ(JoinedLines(loaded.problems), c.problems) << c.text;
    }
}

TEST(ClimateRules, ListsAreReplacedWholeOrKeptWithTheirLine)
{
    const Loaded emptied = LoadText(R"({"sandMounts": [], "warmItems": ["fur_coat", 5]})");
    EXPECT_TRUE(emptied.problems.empty());
    EXPECT_TRUE(emptied.rules.sandMounts.empty());
    // An element that is not a text stays in the list as an empty text.
    EXPECT_EQ(emptied.rules.warmItems, (std::vector<std::string>{"fur_coat", ""}));

    // A value of the wrong type keeps the default list, and boltDamage beside it is still read.
    const Loaded kept = LoadText(R"({"sandMounts": "camel", "boltDamage": 0.5})");
    EXPECT_EQ(JoinedLines(kept.problems), "world/climate.json: 'sandMounts' debe ser una lista\n");
    EXPECT_EQ(kept.rules.sandMounts.size(), 3u);
    EXPECT_FLOAT_EQ(kept.rules.boltDamage, 0.5f);
}

TEST(ClimateRules, AFileThatIsNoObjectIsToldOnce)
{
    const Loaded list = LoadText("[1, 2]");
    EXPECT_EQ(JoinedLines(list.problems), "world/climate.json: se esperaba un objeto\n");
    // The trailing comma makes the text invalid JSON, so boltSeconds stays at 9. The parser's
    // wording is left open: the line need only start with the file name and differ from the
    // no-object line.
    const Loaded broken = LoadText(R"({"boltSeconds": 3,})");
    ASSERT_EQ(broken.problems.size(), 1u);
    EXPECT_EQ(broken.problems[0].rfind("world/climate.json: ", 0), 0u);
    EXPECT_NE(broken.problems[0], "world/climate.json: se esperaba un objeto");
    EXPECT_FLOAT_EQ(broken.rules.boltSeconds, 9.0f);
}

}  // namespace
