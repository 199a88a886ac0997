// world/incursions.json: numbers are clamped into their ranges, a wrong kind keeps the
// default, the escorts and bosses keep at most six ids each, and a boss without 'boss' fails
// the load while everything else still applies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/state/gameplay/events/incursion_rules.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

// What one load gave back: its return value, the rules it filled in and the problem lines it
// added.
struct Loaded {
    bool whole = false;
    game::IncursionRules rules;
    std::vector<std::string> problems;
};

// Writes the text to a temporary file and loads it from there, so the tests pass through the real
// path of opening and parsing. The folder lives until the function returns, after the load is
// done.
Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("incursions.json");
    EXPECT_TRUE(testing_support::WriteBytes(path, text));
    Loaded loaded;
    loaded.rules.chance = 0.9f;  // the reset must come first
    loaded.whole = game::LoadIncursions(path, loaded.rules, loaded.problems);
    return loaded;
}

// A missing file is no failure: the load returns true, adds no line and leaves the defaults.
TEST(IncursionRules, MissingFileGivesTheDefaults)
{
    testing_support::TempFolder folder;
    game::IncursionRules rules;
    // Filled beforehand to show that old lists are emptied even when there is no file to read.
    rules.neverRandom = {"x"};
    std::vector<std::string> problems;
    EXPECT_TRUE(game::LoadIncursions(folder.File("none.json"), rules, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(rules.checkMinutes, 8.0f);
    EXPECT_EQ(rules.chance, 0.35f);
    EXPECT_EQ(rules.distanceMin, 45.0f);
    EXPECT_EQ(rules.distanceMax, 70.0f);
    EXPECT_EQ(rules.chaseRange, 160.0f);
    EXPECT_EQ(rules.retreatMinutes, 6.0f);
    EXPECT_TRUE(rules.neverRandom.empty());
    EXPECT_EQ(rules.zonesBelow, 0);
    EXPECT_TRUE(rules.escorts.empty());
    EXPECT_TRUE(rules.bosses.empty());
}

// One JSON text and the values expected after it is loaded; keys the text leaves out are expected
// at their defaults.
struct NumberCase {
    const char* text;
    float checkMinutes, chance, distanceMin, distanceMax;
    std::int32_t zonesBelow;
};

TEST(IncursionRules, NumbersAreClampedOrKeepTheirDefault)
{
    // The lower distance is clamped first and then serves as floor for the upper one: [200, 10]
    // gives 150, and 10 is raised to 150. A list of one number keeps both defaults, while a text
    // inside a full pair ends at the floor of 16, not at the default of 45. For zonesBelow, 2.9 is
    // cut to 2 and 9 is held to 5.
    const NumberCase cases[] = {
        {R"({"distance": [200, 10]})", 8.0f, 0.35f, 150.0f, 150.0f, 0},
        {R"({"distance": [20, 500]})", 8.0f, 0.35f, 20.0f, 160.0f, 0},
        {R"({"distance": [60]})", 8.0f, 0.35f, 45.0f, 70.0f, 0},
        {R"({"distance": ["a", 30]})", 8.0f, 0.35f, 16.0f, 30.0f, 0},
        {R"({"checkMinutes": "ocho", "chance": 3})", 8.0f, 1.0f, 45.0f, 70.0f, 0},
        {R"({"checkMinutes": 0.1, "chance": -1})", 0.5f, 0.0f, 45.0f, 70.0f, 0},
        {R"({"zonesBelow": 2.9})", 8.0f, 0.35f, 45.0f, 70.0f, 2},
        {R"({"zonesBelow": 9})", 8.0f, 0.35f, 45.0f, 70.0f, 5},
    };
    for (const NumberCase& c : cases) {
        const Loaded loaded = LoadText(c.text);
        // Neither a clamped number nor a value of the wrong kind counts as a fault of the file, so
        // the load still reports success.
        EXPECT_TRUE(loaded.whole) << c.text;
        EXPECT_EQ(loaded.rules.checkMinutes, c.checkMinutes) << c.text;
        EXPECT_EQ(loaded.rules.chance, c.chance) << c.text;
        EXPECT_EQ(loaded.rules.distanceMin, c.distanceMin) << c.text;
        EXPECT_EQ(loaded.rules.distanceMax, c.distanceMax) << c.text;
        EXPECT_EQ(loaded.rules.zonesBelow, c.zonesBelow) << c.text;
    }
}

TEST(IncursionRules, EscortsKeepSixStringsAndAWrongMemberIsNamed)
{
    // The number 3 is skipped without using up one of the six places, so "lobo" keeps a to f and
    // drops g and h. The repeated key "oso" adds to its first list instead of replacing it.
    const Loaded loaded = LoadText(R"({"escorts": {
        "lobo": ["a", "b", 3, "c", "d", "e", "f", "g", "h"],
        "sierpe": "solo",
        "oso": ["x"], "oso": ["y"]}})");
    EXPECT_TRUE(loaded.whole);
    EXPECT_EQ(loaded.rules.escorts.at("lobo"), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(loaded.rules.escorts.at("oso"), (std::vector<std::string>{"x", "y"}));
    // A member that is not a list gets a problem line but no entry, not even an empty one, and the
    // load still counts as whole.
    EXPECT_EQ(loaded.rules.escorts.count("sierpe"), 0u);
    EXPECT_EQ(JoinedLines(loaded.problems), "world/incursions.json: 'escorts.sierpe' debe ser una lista\n");
}

TEST(IncursionRules, BossListLevelsAndTheBossWithoutName)
{
    // The pair [0, 900] is clamped to 1 and 500. In [40, 20] the upper level is raised to the
    // lower one, giving 40 and 40. The single number in [7] is no pair, so the full range of 1 to
    // 500 stays.
    const Loaded loaded = LoadText(R"({"chaseRange": 90, "neverRandom": ["jefe", 4, "otro"],
        "bossLoot": [
            {"boss": "lobo", "levels": [0, 900], "escort": ["a", "b", "c", "d", "e", "f", "g"]},
            {"levels": [3, 4]},
            {"boss": "sierpe", "levels": [40, 20]},
            {"boss": "oso", "levels": [7]}],
        "bosses": [{"boss": "ignorado"}]})");
    EXPECT_FALSE(loaded.whole);
    EXPECT_EQ(JoinedLines(loaded.problems), "world/incursions.json: un jefe sin 'boss'\n");
    EXPECT_EQ(loaded.rules.chaseRange, 90.0f);
    EXPECT_EQ(loaded.rules.neverRandom, (std::vector<std::string>{"jefe", "otro"}));
    const auto& bosses = loaded.rules.bosses;
    // The entry without a name is dropped, not kept blank, so the later bosses move up one place
    // and "sierpe" stands at index 1.
    ASSERT_EQ(bosses.size(), 3u);
    EXPECT_EQ(bosses[0].boss, "lobo");
    EXPECT_EQ(bosses[0].levelMin, 1);
    EXPECT_EQ(bosses[0].levelMax, 500);
    EXPECT_EQ(bosses[0].escort.size(), 6u);
    EXPECT_EQ(bosses[1].levelMin, 40);
    EXPECT_EQ(bosses[1].levelMax, 40);
    EXPECT_EQ(bosses[2].levelMin, 1);
    EXPECT_EQ(bosses[2].levelMax, 500);
    // The level list has one entry per boss in the same order, and its lowest level comes from
    // levelMin.
    const std::vector<game::IncursionLevel> levels = game::IncursionBossLevels(bosses);
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].bossSpecies, "sierpe");
    EXPECT_EQ(levels[1].lowestLevel, 40);
}

TEST(IncursionRules, OnlyBossLootIsReadWhenBothListsArePresent)
{
    // The presence of 'bossLoot' decides, not its type: an object there yields no bosses, yet
    // 'bosses' is still not consulted and no failure is reported.
    const Loaded loaded = LoadText(R"({"bossLoot": {"boss": "lobo"}, "bosses": [{"boss": "sierpe"}]})");
    EXPECT_TRUE(loaded.whole);
    EXPECT_TRUE(loaded.rules.bosses.empty());
}

TEST(IncursionRules, FaultsOfTheFileAreLinedUpWithTheirPlace)
{
    // This text parses but its root is the wrong type, so there is no place to point at and the
    // line carries 0:0.
    const Loaded array = LoadText("[1, 2]");
    EXPECT_FALSE(array.whole);
    EXPECT_EQ(JoinedLines(array.problems), "world/incursions.json:0:0: se esperaba un objeto\n");
    const Loaded broken = LoadText("{\n  \"chance\": ,\n}");
    EXPECT_FALSE(broken.whole);
    ASSERT_EQ(broken.problems.size(), 1u);
    // A prefix test: rfind with position 0 can match only at the start. The line is fixed at 2,
    // the column is left open.
    EXPECT_EQ(broken.problems[0].rfind("world/incursions.json:2:", 0), 0u) << broken.problems[0];
    // LoadText set 0.9 beforehand, so the default here shows that the reset also happens when
    // parsing fails.
    EXPECT_EQ(broken.rules.chance, 0.35f);
}

}  // namespace
