// world/uniques.json: every bad value keeps its default with one line, the file's faults are
// positioned, and the loot list keeps only items that exist.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/state/gameplay/uniques/unique_rules.h"
#include "support/shipped_item_registry.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

// The outcome of one load; clean holds its return value, which is false once a value or the file
// itself was at fault.
struct Loaded {
    bool clean = false;
    game::UniqueRules rules;
    std::vector<std::string> problems;
};

// Goes through a real temporary file. The shipped item registry is handed over because the loot
// names are turned into item ids during the load.
Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("uniques.json");
    EXPECT_TRUE(testing_support::WriteBytes(path, text));
    Loaded loaded;
    loaded.clean = game::LoadUniqueRules(path, ShippedItemRegistry(), loaded.rules, loaded.problems);
    return loaded;
}

TEST(UniqueRules, MissingFileKeepsEveryDefault)
{
    testing_support::TempFolder folder;
    game::UniqueRules rules;
    // Both members are changed first, so the defaults seen below can only come from the reset
    // inside the load.
    rules.checkSeconds = 99.0f;
    rules.crimsonDoubleLoot = {3};
    std::vector<std::string> problems;
    EXPECT_TRUE(game::LoadUniqueRules(folder.File("none.json"), ShippedItemRegistry(), rules, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(rules.checkSeconds, 20.0f);
    EXPECT_TRUE(rules.crimsonDoubleLoot.empty());
    EXPECT_EQ(rules.regionSize, 1024.0f);
    EXPECT_EQ(rules.crimsonEvery, 8);
    EXPECT_EQ(rules.cosmicChance, 0.35f);
}

TEST(UniqueRules, ReadsEveryKeyAndTruncatesTheWholeOnes)
{
    // Several values sit exactly on a limit, such as cosmicHours 0.25, cosmicChance 1 and
    // triggerRadius 512, and load without a line, so the limits are inclusive. nightFrom may be
    // larger than nightTo.
    const Loaded loaded = LoadText(R"({"checkSeconds": 5, "respawnDays": 2.5, "chanceScale": 3, "regionSize": 256,
        "crimsonEvery": 5.7, "nightFrom": 20, "nightTo": 5, "crimsonLevelBoost": 1, "crimsonBoostMaxLevel": 200.9,
        "graceMinutes": 0, "cosmicMinDanger": 50, "cosmicChance": 1, "cosmicHours": 0.25, "triggerRadius": 512,
        "crimsonDoubleLoot": ["gem_soul", "gold_coin"]})");
    EXPECT_TRUE(loaded.clean) << JoinedLines(loaded.problems);
    const game::UniqueRules& r = loaded.rules;
    EXPECT_EQ(r.checkSeconds, 5.0f);
    EXPECT_EQ(r.respawnDays, 2.5f);
    EXPECT_EQ(r.chanceScale, 3.0f);
    EXPECT_EQ(r.regionSize, 256.0f);
    // Whole-number members drop the fraction instead of rounding: 5.7 becomes 5 and, further down,
    // 200.9 becomes 200.
    EXPECT_EQ(r.crimsonEvery, 5);
    EXPECT_EQ(r.nightFrom, 20.0f);
    EXPECT_EQ(r.nightTo, 5.0f);
    EXPECT_EQ(r.crimsonLevelBoost, 1.0f);
    EXPECT_EQ(r.crimsonBoostMaxLevel, 200);
    EXPECT_EQ(r.graceMinutes, 0.0f);
    EXPECT_EQ(r.cosmicMinDanger, 50);
    EXPECT_EQ(r.cosmicChance, 1.0f);
    EXPECT_EQ(r.cosmicHours, 0.25f);
    EXPECT_EQ(r.triggerRadius, 512.0f);
    // The ids keep the order in which the file lists the names.
    EXPECT_EQ(r.crimsonDoubleLoot, (std::vector<std::uint16_t>{ShippedItemId("gem_soul"), ShippedItemId("gold_coin")}));
}

// One bad key per row: its line, and the default it keeps.
TEST(UniqueRules, ABadValueKeepsItsDefaultWithOneLine)
{
    struct Row {
        const char* text;
        const char* line;
    };
    // A value out of range is not pulled to the nearest limit: a regionSize of 20000 goes back to
    // 1024, not to 16384. A value of the wrong type, such as "mucho", gets the same range message.
    const Row rows[] = {
        {R"({"checkSeconds": 0.5})", "world/uniques.json: 'checkSeconds' debe estar entre 1 y 3600; se usa el valor por defecto"},
        {R"({"regionSize": 20000})", "world/uniques.json: 'regionSize' debe estar entre 64 y 16384; se usa el valor por defecto"},
        {R"({"crimsonEvery": 1})", "world/uniques.json: 'crimsonEvery' debe estar entre 2 y 365; se usa el valor por defecto"},
        {R"({"cosmicHours": 0.1})", "world/uniques.json: 'cosmicHours' debe estar entre 0.25 y 24; se usa el valor por defecto"},
        {R"({"cosmicChance": "mucho"})", "world/uniques.json: 'cosmicChance' debe estar entre 0 y 1; se usa el valor por defecto"},
        {R"({"triggerRadius": 3})", "world/uniques.json: 'triggerRadius' debe estar entre 4 y 512; se usa el valor por defecto"},
    };
    for (const Row& row : rows) {
        const Loaded loaded = LoadText(row.text);
        EXPECT_FALSE(loaded.clean) << row.text;
        // Comparing the joined text with one line also proves that no second problem was added.
        EXPECT_EQ(JoinedLines(loaded.problems), std::string(row.line) + "\n") << row.text;
        // All six members are compared on every row, so a bad key is also shown to leave the other
        // five alone.
        const game::UniqueRules defaults;
        EXPECT_EQ(loaded.rules.checkSeconds, defaults.checkSeconds);
        EXPECT_EQ(loaded.rules.regionSize, defaults.regionSize);
        EXPECT_EQ(loaded.rules.crimsonEvery, defaults.crimsonEvery);
        EXPECT_EQ(loaded.rules.cosmicHours, defaults.cosmicHours);
        EXPECT_EQ(loaded.rules.cosmicChance, defaults.cosmicChance);
        EXPECT_EQ(loaded.rules.triggerRadius, defaults.triggerRadius);
    }
}

TEST(UniqueRules, LootNamesThatAreNoItemAreLeftOut)
{
    // The unknown name and the number 7 are refused one by one, and the valid name between them
    // survives.
    const Loaded loaded = LoadText(R"({"crimsonDoubleLoot": ["no_such_item", "gem_soul", 7]})");
    EXPECT_FALSE(loaded.clean);
    const std::string line = "world/uniques.json: 'crimsonDoubleLoot' nombra un objeto que no existe; se ignora";
    // The message does not say which entry was refused, so two bad entries give the same line
    // twice.
    EXPECT_EQ(loaded.problems, (std::vector<std::string>{line, line}));
    EXPECT_EQ(loaded.rules.crimsonDoubleLoot, std::vector<std::uint16_t>{ShippedItemId("gem_soul")});
    // Another type than a list is no list of items: nothing read, nothing said.
    const Loaded other = LoadText(R"({"crimsonDoubleLoot": "gem_soul"})");
    // Unlike a bad entry inside the list, a wrong type for the whole key leaves the load clean.
    EXPECT_TRUE(other.clean);
    EXPECT_TRUE(other.rules.crimsonDoubleLoot.empty());
}

TEST(UniqueRules, FileFaultsArePositioned)
{
    const Loaded broken = LoadText("{\n  \"checkSeconds\": ,\n}");
    EXPECT_FALSE(broken.clean);
    ASSERT_EQ(broken.problems.size(), 1u);
    // The missing value stands on the second line of the text; the column is not pinned down.
    EXPECT_TRUE(broken.problems[0].starts_with("world/uniques.json:2:")) << broken.problems[0];
    // After a syntax error the rules are still usable, with the default in place.
    EXPECT_EQ(broken.rules.checkSeconds, 20.0f);

    // A root that is not an object is reported at 0:0, since the fault belongs to no single place
    // in the text.
    const Loaded list = LoadText("[1, 2]");
    EXPECT_FALSE(list.clean);
    EXPECT_EQ(JoinedLines(list.problems), "world/uniques.json:0:0: se esperaba un objeto\n");
}

TEST(UniqueRules, TheShippedFileLoadsWithoutALine)
{
    // The path is built by UniqueRulesPath from the data folder, so a change of that function or
    // of the shipped file shows up here.
    const std::string data = (testing_support::SourceFolder() / "mods").string();
    game::UniqueRules rules;
    std::vector<std::string> problems;
    EXPECT_TRUE(game::LoadUniqueRules(game::UniqueRulesPath(data), ShippedItemRegistry(), rules, problems))
        << JoinedLines(problems);
    // A missing file would also return true without a line, but with an empty loot list; this
    // check proves that the file was found and read.
    EXPECT_FALSE(rules.crimsonDoubleLoot.empty());
}

}  // namespace
