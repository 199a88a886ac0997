/*
 * Checks how combat feel settings are read from JSON over the defaults a CombatJuice is built
 * with. LoadText passes a text through a temporary file; a refused key keeps its default and gives
 * one line, while the rest of the text still applies.
 */
#include "content/combat_juice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using game::CombatJuice;
using testing_support::JoinedLines;

struct Loaded {
    CombatJuice juice;
    std::vector<std::string> problems;
};

Loaded LoadText(const std::string& text)
{
    testing_support::TempFolder folder;
    const std::string path = folder.File("juice.json");
    EXPECT_TRUE(testing_support::WriteBytes(path, text));
    Loaded loaded;
    game::LoadCombatJuice(path, loaded.juice, loaded.problems);
    return loaded;
}

TEST(CombatJuice, SwitchesTakeOnlyBooleans)
{
    // 0 does not count as false: enabled stays true, yet hitstopOnCrit in the same text is taken.
    const Loaded number = LoadText(R"({"enabled": 0, "hitstopOnCrit": false})");
    EXPECT_EQ(JoinedLines(number.problems), "combat/juice.json: 'enabled' debe ser true o false\n");
    EXPECT_TRUE(number.juice.enabled);
    EXPECT_FALSE(number.juice.hitstopOnCrit);
}

TEST(CombatJuice, TimesAndShakesAreRangeTested)
{
    const Loaded top = LoadText(R"({"hitstopSeconds": 0.3, "shakeHurt": 1, "shakeHit": 0})");
    EXPECT_TRUE(top.problems.empty());
    EXPECT_FLOAT_EQ(top.juice.hitstopSeconds, 0.3f);
    EXPECT_FLOAT_EQ(top.juice.shakeHurt, 1.0f);
    EXPECT_FLOAT_EQ(top.juice.shakeHit, 0.0f);

    // 0.3 is accepted above, so 0.31 is just past the top and returns to 0.05; heavyCooldown is
    // still read after two refused keys.
    const Loaded over = LoadText(R"({"hitstopSeconds": 0.31, "shakeExplosion": -0.1, "heavyCooldown": 2})");
    EXPECT_EQ(JoinedLines(over.problems),
              "combat/juice.json: 'hitstopSeconds' fuera de rango; se usa el de siempre\n"
              "combat/juice.json: 'shakeExplosion' fuera de rango; se usa el de siempre\n");
    EXPECT_FLOAT_EQ(over.juice.hitstopSeconds, 0.05f);
    EXPECT_FLOAT_EQ(over.juice.shakeExplosion, 0.18f);
    EXPECT_FLOAT_EQ(over.juice.heavyCooldown, 2.0f);
}

TEST(CombatJuice, AnEmptyObjectChangesNothing)
{
    const Loaded empty = LoadText("{}");
    EXPECT_TRUE(empty.problems.empty());
    EXPECT_FLOAT_EQ(empty.juice.shakeSeconds, 0.18f);
    EXPECT_FLOAT_EQ(empty.juice.shakeHeavy, 0.09f);
    // Valid JSON whose root is a text, so it is told as no object.
    const Loaded text = LoadText(R"("juice")");
    EXPECT_EQ(JoinedLines(text.problems), "combat/juice.json: se esperaba un objeto\n");
}

}  // namespace
