/*
 * Writes small JSON texts to a temporary file, runs them through game::LoadSculptRules and checks
 * the rules and the problem lines that come back. Each load starts from a fresh SculptRules, so a
 * row the text leaves alone shows its default. Wrong input is expected to cost as little as
 * possible: one stat, one effect list or one entry is refused while the rest still applies. The
 * material names are tied to row numbers first, because the later tests index the materials by
 * those numbers.
 */
#include "content/sculpt_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using game::SculptRules;
using game::StatId;
using testing_support::JoinedLines;

struct Loaded {
    SculptRules rules;
    std::vector<std::string> problems;
};

Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("sculpt.json");
    // EXPECT rather than ASSERT, because a fatal gtest assertion can only stand in a function that
    // returns void.
    EXPECT_TRUE(testing_support::WriteBytes(path, text));
    Loaded loaded;
    game::LoadSculptRules(path, loaded.rules, loaded.problems);
    return loaded;
}

// Row numbers into rules.materials: 1 is what FindForgeMaterial gives for iron_velk, and 5 is the
// row where fire_spirit's values are read back.
constexpr std::size_t kIron = 1;
constexpr std::size_t kFire = 5;

TEST(SculptRules, TheForgeTableHasEightMaterialsAfterTheEmptyRow)
{
    EXPECT_EQ(game::FindForgeMaterial("iron_velk"), 1u);
    EXPECT_EQ(game::FindForgeMaterial("gold_velk"), 4u);
    EXPECT_EQ(game::FindForgeMaterial("poison_spirit"), 8u);
    EXPECT_EQ(game::FindForgeMaterial("wind_spirit"), 7u);
    // Names match by exact case, and 0 stands for "no such material", so a real material never has
    // row 0.
    EXPECT_EQ(game::FindForgeMaterial("Iron_velk"), 0u);
    EXPECT_EQ(game::FindForgeMaterial(""), 0u);
}

TEST(SculptRules, AMaterialGetsItsStatsEffectsAndScaling)
{
    const Loaded loaded = LoadText(R"({"materials": {
        "fire_spirit": {"stats": {"damage": 2, "luck": 1}, "scaleValue": true,
                        "effects": [{"on": "hit", "type": "burn", "chance": 0.5, "value": 2, "seconds": 3}]},
        "iron_velk": {"stats": {"armor": 1}, "scaleValue": 1}}})");
    // The line names equipment/sculpt.json although the file read is a bare sculpt.json in a
    // temporary folder. The unknown stat costs only itself: damage, next to it, is still set to 2.
    EXPECT_EQ(JoinedLines(loaded.problems), "equipment/sculpt.json: 'fire_spirit': 'luck' no existe\n");
    const auto& fire = loaded.rules.materials[kFire];
    EXPECT_FLOAT_EQ(fire.stats[StatId::kDamage], 2.0f);
    EXPECT_TRUE(fire.scaleValue);
    ASSERT_EQ(fire.effects.size(), 1u);
    EXPECT_EQ(fire.effects[0].type, game::EffectType::kBurn);
    // A scaleValue that is a number is ignored without a line.
    EXPECT_FALSE(loaded.rules.materials[kIron].scaleValue);
    EXPECT_FLOAT_EQ(loaded.rules.materials[kIron].stats[StatId::kArmor], 1.0f);
    // Materials the file does not name keep the defaults.
    EXPECT_FLOAT_EQ(loaded.rules.materials[2].stats[StatId::kBlockMove], 1.0f);
    EXPECT_TRUE(loaded.rules.materials[2].effects.empty());
}

TEST(SculptRules, ARepeatedMaterialKeepsOnlyItsLastEntry)
{
    const Loaded loaded = LoadText(R"({"materials": {
        "iron_velk": {"stats": {"armor": 3, "health": 5}},
        "iron_velk": {"stats": {"armor": 1}}}})");
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_FLOAT_EQ(loaded.rules.materials[kIron].stats[StatId::kArmor], 1.0f);
    // Health is back at 0, not 5: the two entries are not merged, the first one leaves nothing
    // behind.
    EXPECT_FLOAT_EQ(loaded.rules.materials[kIron].stats[StatId::kHealth], 0.0f);
}

TEST(SculptRules, RefusedEntriesAndFiles)
{
    struct Case {
        const char* text;
        const char* problems;
    };
    const Case cases[] = {
        {R"({"materials": {}})", ""},
        {R"({"materials": {"Hierro": {}, "IRON_VELK": {}, "gold_velk": 4}})",
         "equipment/sculpt.json: 'Hierro' no es un material de la forja\n"
         "equipment/sculpt.json: 'IRON_VELK' no es un material de la forja\n"
         "equipment/sculpt.json: 'gold_velk' no es un material de la forja\n"},
        {R"({"materials": []})", "equipment/sculpt.json: falta 'materials'\n"},
        {R"({})", "equipment/sculpt.json: falta 'materials'\n"},
        {R"([])", "equipment/sculpt.json: se esperaba un objeto\n"},
    };
    for (const Case& c : cases) {
        const Loaded loaded = LoadText(c.text);
        EXPECT_EQ(JoinedLines(loaded.problems), c.problems) << c.text;
        // Row 4 is gold_velk, which one case gives as the number 4, so its default must survive a
        // refused entry as well as a refused file.
        EXPECT_FLOAT_EQ(loaded.rules.materials[4].stats[StatId::kBlockMove], 1.0f);
    }
    // A bad effect list is told under its material and the rest of the entry stays.
    const Loaded effects = LoadText(R"({"materials": {"ice_spirit": {"effects": [1], "scaleValue": true}}})");
    ASSERT_EQ(effects.problems.size(), 1u);
    // rfind with position 0 matches only at the start, so this pins the prefix and leaves the
    // wording after it free.
    EXPECT_EQ(effects.problems[0].rfind("equipment/sculpt.json: 'ice_spirit': ", 0), 0u);
    EXPECT_TRUE(effects.rules.materials[6].scaleValue);
}

}  // namespace
