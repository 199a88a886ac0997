// The world-tuning and goal rule files loaded from one data folder of broken
// files, in the session's loading order, give the whole problem list in order
// and leave every record with its golden values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content_ids.h"
#include "content/item_registry.h"
#include "core/json_value.h"
#include "rules/guide_steps.h"
#include "rules/mining_rules.h"
#include "rules/quests.h"
#include "rules/thermals.h"
#include "rules/vitals.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// The largest file the loaders accept. The tests use a file of exactly this size and one a single
// byte longer.
constexpr std::size_t kCapBytes = 1048576;

// A valid JSON text padded with blanks to exactly `size` bytes.
std::string PaddedTo(std::string text, std::size_t size)
{
    // Blanks after the value leave the JSON valid. The text must not be longer than the size, or
    // its end would be cut off.
    text.resize(size, ' ');
    return text;
}

// The records share one problem list, so its order shows the order in which the files were loaded.
struct SessionRules {
    game::ThermalRules thermals;
    game::MiningRules mining;
    game::GuideSteps guide;
    std::vector<game::Achievement> achievements;
    game::QuestRules quests;
    game::VitalsRules vitals;
    game::ProblemList problems;
};

// Changing the order of these calls reorders the expected list. The quest loader alone needs the
// item registry, to turn item ids into indices, so the items must be registered before this runs.
SessionRules LoadFolder(const std::string& folder, const game::ItemRegistry& registry)
{
    SessionRules rules;
    auto file = [&](const char* name) { return folder + "/" + name; };
    game::LoadThermals(file("player/thermals.json"), FindBlockByName, rules.thermals, rules.problems);
    game::LoadMiningRules(file("world/mining.json"), rules.mining, rules.problems);
    game::LoadGuideSteps(file("guide/guide.json"), rules.guide, rules.problems);
    game::LoadAchievements(file("guide/achievements.json"), rules.achievements, rules.problems);
    game::LoadQuestRules(file("guide/quests.json"), registry, rules.quests, rules.problems);
    game::LoadVitalsRules(file("player/vitals.json"), rules.vitals, rules.problems);
    return rules;
}

TEST(WorldRuleFiles, ABrokenFolderGivesEveryLineInOrder)
{
    TempFolder folder;
    // A failed assertion here leaves the lambda and not the test, but the test is still marked as
    // failed.
    const auto write = [&](const char* name, const std::string& text) {
        ASSERT_TRUE(WriteBytes(folder.File(name), text)) << name;
    };
    // The text itself would set radius to 2. One byte too many makes the whole file unreadable, so
    // the default of 4 stays.
    write("player/thermals.json", PaddedTo(R"({"radius": 2})", kCapBytes + 1));
    // drillGrade appears twice and the first one counts, so the valid 3 does not rescue it. Block
    // names match by exact case, which makes "Stone" unknown beside "stone".
    write("world/mining.json", R"({"drillGrade": 1e300, "drillGrade": 3, "hardness": 5,
        "grades": {"stone": 2, "Stone": 1, "iron_ore": 2.5, "coal_ore": 7}})");
    // Padded to exactly the largest size, so it must still be read. Of its three steps, "bench"
    // lacks a goal and the second "log" repeats an id, which leaves one.
    write("guide/guide.json", PaddedTo(R"({"shown": 2, "steps": [
        {"id": "log", "text": "Consigue un tronco", "goal": {"event": "obtain", "target": "wood_log"}},
        {"id": "bench", "text": "Fabrica un banco"},
        {"id": "log", "text": "Otro", "goal": {"event": "eat"}}]})",
                                        kCapBytes));
    // 1e400 is too large for a double, so the reader refuses the text on its second line and no
    // achievement is loaded.
    const std::string brokenAchievements = "{\"achievements\": [\n  {\"id\": \"a\", \"count\": 1e400}\n]}";
    write("guide/achievements.json", brokenAchievements);
    // The known item in the gather set is kept when the unknown one beside it is skipped. 'offers'
    // at 2.5 gives no line and ends at 2.
    write("guide/quests.json", R"({"offers": 2.5, "refreshDays": 0, "huntMin": "5", "huntLoneMax": 1e300,
        "gather": [{"zone": 2, "items": ["wood_log", "dragon_scale"]}]})");
    // The first mana is text and is refused, although the 50 after it would be in range.
    write("player/vitals.json", R"({"mana": "5", "mana": 50, "staminaDelay": 61, "air": 0.5,
        "drownFraction": 1})");

    game::ItemRegistry registry;
    game::ItemDefinition log;
    log.id = "wood_log";
    std::string message;
    // wood_log is the sole item, so it gets index 0 and "dragon_scale" cannot be found.
    ASSERT_NE(registry.Register(std::move(log), message), game::kNoItem);

    data::JsonValue ignored;
    data::JsonError parseError;
    ASSERT_FALSE(data::ParseJson(brokenAchievements, ignored, parseError));
    // The expected line below has the 2 written out, while its column and message come from this
    // parse.
    ASSERT_EQ(parseError.line, 2);

    const SessionRules rules = LoadFolder(folder.Path().string(), registry);
    const std::vector<std::string> expected = {
        "player/thermals.json: no se pudo leer",
        "world/mining.json: 'drillGrade' debe ser un entero de 0 a 6; se queda en 2",
        "world/mining.json: el bloque 'Stone' no existe; se ignora",
        "world/mining.json: el grado de 'iron_ore' debe ser un entero de 0 a 6; se ignora",
        "world/mining.json: el grado de 'coal_ore' debe ser un entero de 0 a 6; se ignora",
        "guide/guide.json: 'bench': falta 'goal'; se salta",
        "guide/guide.json: el paso 'log' está repetido; vale el primero",
        "guide/achievements.json:2:" + std::to_string(parseError.column) + ": " + parseError.message,
        "guide/quests.json: 'refreshDays' debe estar entre 0.1 y 100; se usa el valor por defecto",
        "guide/quests.json: 'huntMin' debe estar entre 1 y 999; se usa el valor por defecto",
        "guide/quests.json: 'huntLoneMax' debe estar entre 1 y 999; se usa el valor por defecto",
        "guide/quests.json: 'gather': el objeto 'dragon_scale' no existe; se salta",
        "player/vitals.json: 'mana' debe estar entre 1 y 100000; se usa el valor por defecto",
        "player/vitals.json: 'staminaDelay' debe estar entre 0 y 60; se usa el valor por defecto",
        "player/vitals.json: 'air' debe estar entre 1 y 3600; se usa el valor por defecto",
    };
    // Compared as a whole, so a line that is missing, extra or out of place fails.
    EXPECT_EQ(rules.problems, expected);

    EXPECT_TRUE(rules.thermals.sources.empty());
    EXPECT_EQ(rules.thermals.radius, 4.0f);
    EXPECT_EQ(rules.mining.drillGrade, 2);
    EXPECT_EQ(rules.mining.grade[blocks::kStone], 2);
    // Both 2.5 and 7 are refused as grades, and a refused block keeps grade 0.
    EXPECT_EQ(rules.mining.grade[blocks::kIronOre], 0);
    EXPECT_EQ(rules.guide.shown, 2);  // the file of exactly 1 MiB is read
    ASSERT_EQ(rules.guide.steps.size(), 1u);
    // A single "target" in the file becomes a list of one.
    EXPECT_EQ(rules.guide.steps[0].goal.targets, (std::vector<std::string>{"wood_log"}));
    EXPECT_TRUE(rules.achievements.empty());
    EXPECT_EQ(rules.quests.offers, 2u);
    EXPECT_EQ(rules.quests.refreshDays, 3.0f);
    // The default equals the number inside the refused text "5", so it is the problem line above
    // that shows the refusal.
    EXPECT_EQ(rules.quests.huntMin, 5u);
    EXPECT_EQ(rules.quests.huntLoneMax, 4u);
    ASSERT_EQ(rules.quests.gather.size(), 1u);
    EXPECT_EQ(rules.quests.gather[0].zone, 2u);
    // Items are stored as registry indices: 0 is wood_log.
    EXPECT_EQ(rules.quests.gather[0].items, (std::vector<std::uint16_t>{0}));
    EXPECT_EQ(rules.vitals.mana, 100.0f);  // the first of the repeated keys is read
    EXPECT_EQ(rules.vitals.staminaDelay, 0.6f);
    EXPECT_EQ(rules.vitals.air, 30.0f);
    // The upper limit itself is allowed.
    EXPECT_EQ(rules.vitals.drownFraction, 1.0f);
}

// Runs the same loading over the mods folder of the source tree. A new file there that breaks a
// rule, or an authored quest item that is not registered, makes this test fail.
TEST(WorldRuleFiles, TheAuthoredFolderGivesNoLine)
{
    const std::string mods = (testing_support::SourceFolder() / "mods").string();
    // Gather sets name authored items, so the registry is the authored one.
    game::ItemRegistry registry;
    // Kept apart from the rule problems, so lines about items do not enter the comparison below.
    std::vector<std::string> itemProblems;
    game::LoadItemDefinitions(registry, mods + "/items", itemProblems);
    const SessionRules rules = LoadFolder(mods, registry);
    EXPECT_EQ(rules.problems, game::ProblemList());
    // Campfires and magma lift gliders.
    ASSERT_EQ(rules.thermals.sources.size(), 2u);
    EXPECT_EQ(rules.thermals.sources[0].block, blocks::kCampfire);
    EXPECT_EQ(rules.thermals.sources[1].block, blocks::kMagma);
}

}  // namespace
