// The horde rules file (all or nothing, one line per fault), the size curve, the horde
// files (a faulty file is left out whole), the boss hordes, and the game's own horde files.
#include "creatures/hordes/horde_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "creatures/hordes/horde_definitions.h"
#include "creatures/hordes/horde_loading.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/horde_scene.h"
#include "models/definitions/creature_folder.h"
#include "models/model_library.h"
#include "support/joined_lines.h"
#include "support/shipped_item_registry.h"
#include "support/temp_folder.h"

namespace creatures {
namespace {

using horde_testing::MakeSpecies;
using testing_support::TempFolder;
using testing_support::JoinedLines;
using testing_support::WriteBytes;

// UnitLevelCurve interpolates linearly between the curve's points, holds the end values outside
// them, multiplies by the horde's countScale and rounds to whole units.
TEST(HordeSizeCurve, FollowsTheCurveTimesTheHordeScale)
{
    struct Case {
        std::vector<HordeCountPoint> curve;
        float countScale;
        std::int32_t level;
        std::int32_t units;
    };
    // Taken from a default HordeRules, so the numbers below also pin the built-in curve, which
    // rises from 20 units at level 1 to 600 at level 500.
    const std::vector<HordeCountPoint> defaults = HordeRules{}.countByLevel;
    // Level 250 on the defaults: 20 + 249/499 × 580 = 309.4, so 309 units, and 155 at half scale.
    // Levels -5 and 900 take the end values 20 and 600. Scale 0.01 gives 20 × 0.01 = 0.2, which is
    // raised to 1 unit, while a curve without points gives 0. In the three-point curve, level 16
    // lies halfway between 11 and 21: 20 + 0.5 × 20 = 30.
    const Case cases[] = {
        {defaults, 1.0f, 1, 20},      {defaults, 1.0f, 250, 309},   {defaults, 1.0f, 500, 600},
        {defaults, 1.0f, 900, 600},   {defaults, 1.0f, -5, 20},     {defaults, 0.01f, 1, 1},
        {defaults, 0.5f, 250, 155},   {{{10, 50.0f}}, 2.0f, 1, 100}, {{{10, 50.0f}}, 2.0f, 10, 100},
        {{{10, 50.0f}}, 2.0f, 400, 100}, {{}, 1.0f, 10, 0},
        {{{1, 10.0f}, {11, 20.0f}, {21, 40.0f}}, 1.0f, 16, 30},
    };
    for (const Case& c : cases) {
        HordeDefinition horde;
        horde.countScale = c.countScale;
        EXPECT_EQ(HordeSystem::UnitLevelCurve(c.curve, horde, c.level), c.units)
            << "level " << c.level << " scale " << c.countScale;
    }
}

// One faulty file with the result LoadHordeRules must return and the exact problem lines. An empty
// list means that exactly one line is expected but its wording is left open, as for the JSON parse
// error.
struct RulesFile {
    const char* text;
    bool read;
    std::vector<std::string> lines;
};

TEST(HordeRulesFile, AnyFaultKeepsTheRulesAsTheyWere)
{
    // Several texts pair a faulty key with a valid one ('reach' or 'windup'), so applying keys one
    // by one would show up as a changed rule. The curve fails because level 1 comes twice and
    // levels must rise. In the two-fault file 'separation' is reported before 'farStep' although
    // the text has them the other way round: the order of the lines is the loader's, not the
    // file's.
    const RulesFile cases[] = {
        {R"({"maxUnits": 20000, "reach": 3})", false,
         {"horde/rules.json: 'maxUnits' debe ser un número entre 1 y 16000"}},
        {R"({"maxUnits": "200"})", false, {"horde/rules.json: 'maxUnits' debe ser un número entre 1 y 16000"}},
        {R"({"countByLevel": [[1, 5], [1, 10]], "windup": 1})", false,
         {"horde/rules.json: 'countByLevel' debe ser [[nivel, unidades], ...] con niveles 1-500 en orden creciente y "
          "entre 1 y 4000 unidades"}},
        {R"({"farStep": 2, "separation": 0, "reach": 3})", false,
         {"horde/rules.json: 'separation' debe ser un número entre 0.1 y 4",
          "horde/rules.json: 'farStep' debe ser un número entre 0 y 1"}},
        {R"({"fieldRadius": 8)", false, {}},
    };
    for (const RulesFile& c : cases) {
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.Path() / "rules.json", c.text));
        HordeRules rules;
        // Values unlike the defaults tell "left as it was" from "reset to the defaults": a reset
        // would put reach back to 1.7 and give the curve two points. The windup stays at its
        // default here, because the file that names it asks for a different value.
        rules.reach = 4.0f;
        rules.countByLevel = {{5, 7.0f}};
        std::vector<std::string> problems;
        EXPECT_EQ(LoadHordeRules(folder.File("rules.json"), rules, problems), c.read) << c.text;
        EXPECT_FLOAT_EQ(rules.reach, 4.0f) << c.text;
        EXPECT_FLOAT_EQ(rules.windup, HordeRules{}.windup) << c.text;
        ASSERT_EQ(rules.countByLevel.size(), 1u) << c.text;
        // Either the whole list matches in order, or a single line of free wording is enough.
        if (!c.lines.empty()) EXPECT_EQ(problems, c.lines) << c.text;
        else EXPECT_EQ(problems.size(), 1u) << JoinedLines(problems);
    }
}

// Loading starts from a default HordeRules and not from the caller's values, so a key missing from
// the file falls back to its default.
TEST(HordeRulesFile, AGoodFileReplacesEverythingFromTheDefaults)
{
    struct Case {
        const char* text;
        std::int32_t maxUnits;
        float reach;
        std::size_t curvePoints;
    };
    // A JSON array holds no keys, yet it counts as a good file and yields the plain defaults. A
    // fraction in an integer rule is cut off, not rounded: 10.9 becomes 10.
    const Case cases[] = {
        {"{}", 4000, 1.7f, 2},
        {"[1, 2]", 4000, 1.7f, 2},
        {R"({"maxUnits": 10.9, "reach": 2.5, "countByLevel": [[10, 50]]})", 10, 2.5f, 1},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_TRUE(WriteBytes(folder.Path() / "rules.json", c.text));
        HordeRules rules;
        // Leftovers that must not survive: even "{}" has to turn them into 1.7 and 4000.
        rules.reach = 4.0f;
        rules.maxUnits = 3;
        std::vector<std::string> problems;
        EXPECT_TRUE(LoadHordeRules(folder.File("rules.json"), rules, problems)) << JoinedLines(problems);
        EXPECT_EQ(rules.maxUnits, c.maxUnits) << c.text;
        EXPECT_FLOAT_EQ(rules.reach, c.reach) << c.text;
        EXPECT_EQ(rules.countByLevel.size(), c.curvePoints) << c.text;
    }
    // A file that can't be opened is a failure with its own line, unlike an empty object, and the
    // line names horde/rules.json rather than the path that was passed.
    std::vector<std::string> problems;
    HordeRules rules;
    EXPECT_FALSE(LoadHordeRules("/nonexistent/horde/rules.json", rules, problems));
    EXPECT_EQ(problems, std::vector<std::string>{"horde/rules.json: no se pudo leer"});
}

// One fault anywhere in a horde file drops that whole horde and adds one problem line, while the
// other files still load.
TEST(HordeFiles, AFaultyFileIsLeftOutWhole)
{
    // The positions matter: the troops' speciesIndex values checked below are indices into this
    // list, so zombie is 0, skeleton 1 and golem 2. Only golem is a boss.
    const std::vector<game::CreatureSpecies> species = {MakeSpecies("zombie"), MakeSpecies("skeleton"),
                                                        MakeSpecies("golem", 0.0f, true)};
    TempFolder folder;
    // The letter prefixes fix the order of reading, on which the repeated id depends: a_good
    // claims "dead" first, so c_again is the one refused. b_unknown has two valid troops before
    // its unknown one and must still vanish whole. notes.txt has no .json ending and leaves
    // neither a horde nor a problem.
    const std::pair<const char*, const char*> files[] = {
        {"a_good.json", R"({"id": "dead", "name": "Muertos", "countScale": 2,
            "units": [{"mob": "zombie", "weight": 3}, {"mob": "skeleton", "fromLevel": 40.7}]})"},
        {"b_unknown.json", R"({"id": "odd", "units": [{"mob": "zombie"}, {"mob": "skeleton"}, {"mob": "gnome"}]})"},
        {"c_again.json", R"({"id": "dead", "units": [{"mob": "zombie"}]})"},
        {"d_scale.json", R"({"id": "tiny", "countScale": 0.001, "units": [{"mob": "zombie"}]})"},
        {"e_noid.json", R"({"name": "x", "units": [{"mob": "zombie"}]})"},
        {"f_nounits.json", R"({"id": "empty", "units": []})"},
        {"g_weight.json", R"({"id": "heavy", "units": [{"mob": "zombie", "weight": 0}]})"},
        {"h_broken.json", R"({"id": )"},
        {"notes.txt", R"({"id": "text"})"},
    };
    for (const auto& [name, text] : files) ASSERT_TRUE(WriteBytes(folder.Path() / name, text));

    std::vector<HordeDefinition> hordes;
    std::vector<std::string> problems;
    LoadHordeDefinitions(folder.Path().string(), species, hordes, problems);
    // Boss hordes come after the files, so the file's horde keeps index 0 and the one made for
    // golem follows at index 1.
    AddBossHordes(species, hordes);

    ASSERT_EQ(hordes.size(), 2u);
    EXPECT_EQ(hordes[0].id, "dead");
    EXPECT_EQ(hordes[0].name, "Muertos");
    EXPECT_FLOAT_EQ(hordes[0].countScale, 2.0f);
    ASSERT_EQ(hordes[0].units.size(), 2u);
    EXPECT_EQ(hordes[0].units[1].speciesIndex, 1);
    // 40.7 in the file: levels are cut to whole numbers.
    EXPECT_EQ(hordes[0].units[1].fromLevel, 40);
    EXPECT_FLOAT_EQ(hordes[0].units[0].weight, 3.0f);
    EXPECT_EQ(hordes[1].id, "boss:golem");
    ASSERT_EQ(hordes[1].units.size(), 1u);
    EXPECT_EQ(hordes[1].units[0].speciesIndex, 2);

    const std::vector<std::string> expected = {
        "horde/hordes/b_unknown.json: tropa desconocida 'gnome' (tiene que estar en mods/factions o mods/mobs)",
        "horde/hordes/c_again.json: horda 'dead' repetida",
        "horde/hordes/d_scale.json: 'countScale' debe ser un número entre 0.01 y 20",
        "horde/hordes/e_noid.json: falta 'id'",
        "horde/hordes/f_nounits.json: falta la lista 'units'",
        "horde/hordes/g_weight.json: 'weight' debe ser un número entre 0.001 y 1e+06",
    };
    ASSERT_EQ(problems.size(), expected.size() + 1) << JoinedLines(problems);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(problems[i], expected[i]);
    // rfind with start position 0 can only match at the very beginning, so this is a "starts with"
    // test.
    EXPECT_EQ(problems.back().rfind("horde/hordes/h_broken.json:1:", 0), 0u) << problems.back();
}

// FindHorde compares whole ids and returns an index into definitions, or -1 for an unknown,
// shortened or empty id. The horde already in the list under the boss's id stays the one that is
// found, whatever AddBossHordes does with its own.
TEST(HordeFiles, AFileOfABossHordesIdWinsTheLookup)
{
    HordeSystem system;
    system.definitions.push_back({"boss:golem", "from a file", 1.0f, {}});
    AddBossHordes({MakeSpecies("golem", 0.0f, true)}, system.definitions);
    EXPECT_EQ(system.FindHorde("boss:golem"), 0);
    EXPECT_EQ(system.FindHorde("boss:gole"), -1);
    EXPECT_EQ(system.FindHorde(""), -1);
}

// The game's own horde files, read over the shipped creatures as a session reads them.
TEST(HordeFiles, TheGamesHordesLoadAndGrowWithTheLevel)
{
    const std::string data = (testing_support::SourceFolder() / "mods").string();
    ModelLibrary library;
    library.modelsFolder = JoinPath(data, "models");
    std::vector<game::CreatureSpecies> species;
    std::vector<std::string> problems;
    // Both folders fill the same species list, since a horde's troops may come from either. This
    // has to happen before the hordes are loaded, which look their troops up in that list.
    game::LoadCreatureFolder(species, JoinPath(data, "mobs"), library, problems, &ShippedItemRegistry());
    game::LoadCreatureFolder(species, JoinPath(data, "factions"), library, problems, &ShippedItemRegistry());
    // Only problems of the horde files count here, so those from reading the creatures are dropped
    // first.
    problems.clear();
    HordeSystem hordes;
    LoadSessionHordes(hordes, data, species, problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);

    // After a session load these rules must equal the built-in ones, so changing a default or the
    // rules data alone makes the test fail.
    HordeRules defaults;
    EXPECT_EQ(hordes.rules.countByLevel.size(), defaults.countByLevel.size());
    EXPECT_EQ(hordes.rules.maxUnits, defaults.maxUnits);
    EXPECT_FLOAT_EQ(hordes.rules.spawnClearance, defaults.spawnClearance);
    struct Case {
        const char* horde;
        const char* lateTroop;
        std::int32_t from;
    };
    // Each named troop must join at exactly the given level. A null lateTroop means that only the
    // horde's presence and its two or more troops are checked.
    const Case cases[] = {{"undead", "mummy", 40}, {"bandits", "bandits_leader", 30}, {"wolves", "warg", 25},
                          {"kobolds", nullptr, 1}, {"insects", nullptr, 1}};
    for (const Case& c : cases) {
        const std::int32_t index = hordes.FindHorde(c.horde);
        ASSERT_GE(index, 0) << c.horde;
        const HordeDefinition& horde = hordes.definitions[static_cast<std::size_t>(index)];
        EXPECT_GE(horde.units.size(), 2u) << c.horde;
        if (c.lateTroop == nullptr) continue;
        const auto late = std::find_if(horde.units.begin(), horde.units.end(),
                                       [&](const HordeTroop& troop) { return troop.mob == c.lateTroop; });
        // Stops the test before the iterator is read when the troop is missing.
        ASSERT_NE(late, horde.units.end()) << c.horde;
        EXPECT_EQ(late->fromLevel, c.from) << c.horde;
    }
}

}  // namespace
}  // namespace creatures
