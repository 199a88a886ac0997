/*
 * Feeds the combat, stats, zone loot and difficulty loaders broken, missing, oversized and valid
 * files, then checks both the problem lines and the values left in the records. Lines are compared
 * as whole lists, so their order, count and Spanish wording are part of what is tested. A fault in
 * one field costs that field or entry, while a fault in the whole file leaves the defaults. Larger
 * faulty files are read from the source tree and small ones are written to a temporary folder. The
 * last test loads the authored data folder and expects no line from it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "authored_content.h"
#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "rules/combat_rules.h"
#include "rules/difficulty.h"
#include "rules/stats_loot.h"
#include "rules_test_items.h"
#include "support/temp_folder.h"

namespace {

using testing_support::SourceFolder;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// The folders below this one repeat the relative paths the tests join on, such as
// combat/rules.json and world/zone_loot.json.
std::string BrokenFolder()
{
    return (SourceFolder() / "tests" / "rules" / "data" / "broken").string();
}

// The order of the names matters: the tests compare item ids as plain numbers, and an id is the
// position in this list. "stone" is 2 and the coins are 3 and 4, so a name inserted earlier would
// shift the expected ids.
game::ItemRegistry TestItems()
{
    return rules_testing::MakeRegistry({"stick", "gem", "stone", "copper_coin", "gold_coin"});
}

TEST(CombatRulesFile, BrokenFileGivesEveryLineAndKeepsDefaults)
{
    const std::string path = JoinPath(BrokenFolder(), "combat/rules.json");
    game::CombatRules rules;
    rules.armorConstant = 12345.0f;  // the loader writes the defaults first
    game::ProblemList problems;
    game::LoadCombatRules(path, rules, problems);
    // The comparison is by position: top-level numbers come first, then effects, secondary and
    // ranks. Moving a check inside the loader changes this list even if the same faults are found.
    const game::ProblemList expected = {
        path + ": 'armorConstant' debe ser un número entre 1 y 1000000",
        path + ": 'levelMax' debe ser un número entre 1 y 100",
        path + ": effects: 'chillSeconds' debe ser un número entre 0 y 60",
        path + ": effects: 'chillsToFreeze' debe ser un entero entre 0 y 100",
        path + ": secondary: 'dodgeMax' debe ser un número entre 0 y 0.95",
        path + ": el rango 'boss' no existe",
        path + ": ranks.veteran: 'health' debe ser un número entre 0.01 y 1000",
    };
    EXPECT_EQ(problems, expected);

    // Starts from the defaults and changes just the fields that the file sets validly. Comparing
    // the whole record with it also catches a write to a field that has no check of its own.
    // memcmp looks at raw bytes, so it tells 0.0f from -0.0f and would count padding if the struct
    // had any.
    game::CombatRules golden;
    golden.levelMin = 0.9f;
    golden.regenDelay = 7.0f;  // the first of the repeated key
    golden.freezeSeconds = 2.5f;
    golden.critChanceMax = 0.5f;
    golden.ranks[2].armor = 0.0f;
    EXPECT_EQ(std::memcmp(&rules, &golden, sizeof rules), 0);
    // golden takes its other values from the same defaults as the loader, so a changed default
    // would pass the memcmp. These literals pin some of them.
    EXPECT_EQ(rules.armorConstant, 100.0f);
    EXPECT_EQ(rules.levelMax, 3.0f);
    EXPECT_EQ(rules.chillsToFreeze, 3);
    EXPECT_EQ(rules.dodgeMax, 0.6f);
    EXPECT_EQ(rules.ranks[1].health, 1.6f);
    EXPECT_EQ(rules.ranks[2].health, 2.5f);
}

TEST(CombatRulesFile, WholeFileFaultsAndSectionShapes)
{
    TempFolder folder;
    std::string atCap = R"({"levelStep": 0.05})";
    // Pads the object with spaces up to exactly the cap. Trailing blanks are legal JSON, so this
    // file still loads and gives 0.05, while the same text with one more space is refused as a
    // whole.
    atCap.resize(game::kRuleFileCapBytes, ' ');
    // One file's text with the values expected after loading it. 0.03 and 3 are the defaults, so a
    // row with other numbers shows that its value was really taken.
    struct Case {
        const char* name;
        std::string text;
        std::string problem;  // after the path; empty: none
        float levelStep;
        std::int32_t chillsToFreeze;
    };
    // A section of the wrong shape doesn't stop the rest: "effects" is 5 in the first row, yet
    // levelStep beside it is read. 1e300 is a valid double that no int32 can hold, so the range
    // has to be judged before any conversion. 100 is the inclusive upper bound and passes.
    const Case cases[] = {
        {"effects5", R"({"effects": 5, "levelStep": 0.05})", ": effects debe ser un objeto", 0.05f, 3},
        {"ranks5", R"({"ranks": [1]})", ": 'ranks' debe ser un objeto {\"veteran\": {...}}", 0.03f, 3},
        {"freeze1e300", R"({"effects": {"chillsToFreeze": 1e300}})",
         ": effects: 'chillsToFreeze' debe ser un entero entre 0 y 100", 0.03f, 3},
        {"freezeNegative", R"({"effects": {"chillsToFreeze": -1e300}})",
         ": effects: 'chillsToFreeze' debe ser un entero entre 0 y 100", 0.03f, 3},
        {"freezeBounds", R"({"effects": {"chillsToFreeze": 100}})", "", 0.03f, 100},
        {"string5", R"({"levelStep": "5"})", ": 'levelStep' debe ser un número entre 0 y 1", 0.03f, 3},
        {"array", "[]", ": se esperaba un objeto; reglas de combate por defecto", 0.03f, 3},
        {"huge", R"({"levelStep": 1e400})", "", 0.03f, 3},
        {"atCap", atCap, "", 0.05f, 3},
        {"overCap", atCap + " ", ": no se pudo leer; reglas de combate por defecto", 0.03f, 3},
    };
    for (const Case& c : cases) {
        // The case name is also the file name, so names have to differ and be valid in a path.
        const std::string path = folder.File(std::string(c.name) + ".json");
        ASSERT_TRUE(WriteBytes(path, c.text));
        game::CombatRules rules;
        game::ProblemList problems;
        game::LoadCombatRules(path, rules, problems);
        EXPECT_EQ(rules.levelStep, c.levelStep) << c.name;
        EXPECT_EQ(rules.chillsToFreeze, c.chillsToFreeze) << c.name;
        if (std::string(c.name) == "huge") {
            // 1e400 is no JSON number the reader takes: one parse line, all defaults.
            ASSERT_EQ(problems.size(), 1u);
            // rfind with position 0 matches only at the start, which makes this a prefix test. The
            // column and the parser's own wording after ":1:" are left open.
            EXPECT_EQ(problems[0].rfind(path + ":1:", 0), 0u) << problems[0];
            EXPECT_NE(problems[0].find("; reglas de combate por defecto"), std::string::npos);
            continue;
        }
        const game::ProblemList expected =
            c.problem.empty() ? game::ProblemList{} : game::ProblemList{path + c.problem};
        EXPECT_EQ(problems, expected) << c.name;
    }

    // A missing file is no fault, but the record is still reset: the 9.0f set here has to give way
    // to the default 0.08f.
    game::CombatRules rules;
    rules.levelGrowth = 9.0f;
    game::ProblemList problems;
    game::LoadCombatRules(folder.File("missing.json"), rules, problems);
    EXPECT_EQ(rules.levelGrowth, 0.08f);
    EXPECT_TRUE(problems.empty());
}

// The result indexes CombatRules::ranks, where veteran is 1. Matching is case sensitive, so
// "Elite" finds nothing, and "boss" is no rank, which is why the broken combat file gets a line
// for it.
TEST(CombatRulesFile, RankNamesAreOneExactTable)
{
    EXPECT_EQ(game::RankFromName("normal"), 0);
    EXPECT_EQ(game::RankFromName("legendary"), 4);
    EXPECT_EQ(game::RankFromName("Elite"), game::kNoRank);
    EXPECT_EQ(game::RankFromName("boss"), game::kNoRank);
    EXPECT_EQ(game::RankFromName(""), game::kNoRank);
}

TEST(StatsAndLootFiles, BrokenFilesGiveEveryLineAndTheirRecords)
{
    const game::ItemRegistry items = TestItems();
    const std::string statsPath = JoinPath(BrokenFolder(), "player/stats.json");
    game::BaseStats stats = game::kPlayerBaseStats;
    game::ProblemList problems;
    game::LoadPlayerStats(statsPath, stats, problems);
    EXPECT_EQ(problems, (game::ProblemList{statsPath + ": 'health' debe ser un número entre 1 y 1000000",
                                           statsPath + ": 'level' debe ser un entero entre 1 y 500"}));
    EXPECT_EQ(stats.health, 30.0f);
    EXPECT_EQ(stats.armor, 4.0f);
    EXPECT_EQ(stats.damage, 7.5f);
    EXPECT_EQ(stats.regen, 0.0f);
    EXPECT_EQ(stats.level, 1);

    const std::string zonePath = JoinPath(BrokenFolder(), "world/zone_loot.json");
    game::ZoneLoot zones;
    // A leftover value from before the load. The list expected below doesn't contain 99, so the
    // loader has to replace the old zones and not append to them.
    zones.maxLevels = {99};
    problems.clear();
    game::LoadZoneLoot(zonePath, items, zones, problems);
    // Indices in these lines count entries of the file. They reach zones[4] although just four
    // records remain, so an index into the loaded lists can be lower than the one in a message.
    const game::ProblemList expected = {
        zonePath + ": zones[0]: loot[1]: el objeto 'no_such_item' no existe",
        zonePath + ": zones[1]: loot[0]: 'max' no puede ser menor que 'min'",
        zonePath + ": zones[1]: loot[0]: 'chance' debe ser un número entre 0 y 1",
        zonePath + ": zones[2]: 'maxLevel' debe ir de menor a mayor",
        zonePath + ": zones[3]: 'loot' debe ser una lista [{\"item\": ..., \"min\": ..., \"max\": ..., " +
            "\"chance\": ...}]",
        zonePath + ": zones[4]: 'maxLevel' debe ser un entero entre 1 y 500",
    };
    EXPECT_EQ(problems, expected);
    // The kept levels rise strictly, and 500 is the highest value that the range check accepts.
    EXPECT_EQ(zones.maxLevels, (std::vector<std::int32_t>{10, 30, 50, 500}));
    ASSERT_EQ(zones.loot.size(), 4u);
    ASSERT_EQ(zones.loot[0].size(), 1u);
    EXPECT_EQ(zones.loot[0][0].item, 0);
    EXPECT_EQ(zones.loot[0][0].min, 1);
    EXPECT_EQ(zones.loot[0][0].max, 1);
    EXPECT_EQ(zones.loot[0][0].chance, 1.0f);
    // The entry with two faults is repaired, not dropped: its max ends equal to its min of 5 and
    // its chance is 1. An unknown item, as in zones[0], costs the whole entry, because there is no
    // id to store.
    ASSERT_EQ(zones.loot[1].size(), 1u);
    EXPECT_EQ(zones.loot[1][0].item, 1);
    EXPECT_EQ(zones.loot[1][0].min, 5);
    EXPECT_EQ(zones.loot[1][0].max, 5);
    EXPECT_EQ(zones.loot[1][0].chance, 1.0f);
    // The always list is indexed by zone like loot, so index 1 here means the same zone as loot[1]
    // above.
    ASSERT_EQ(zones.always[1].size(), 1u);
    EXPECT_EQ(zones.always[1][0].item, 2);
    EXPECT_EQ(zones.always[1][0].min, 1);
    EXPECT_EQ(zones.always[1][0].max, 3);
    EXPECT_TRUE(zones.loot[3].empty());
}

TEST(StatsAndLootFiles, WholeFileFaults)
{
    TempFolder folder;
    const game::ItemRegistry items = TestItems();
    ASSERT_TRUE(WriteBytes(folder.File("bad.json"), "{\"stats\": "));
    ASSERT_TRUE(WriteBytes(folder.File("array.json"), "[]"));
    // One byte over the cap and nothing but blanks. The expected line says that the file couldn't
    // be read, so the size is judged before the text is parsed.
    ASSERT_TRUE(WriteBytes(folder.File("over.json"), std::string(game::kRuleFileCapBytes + 1, ' ')));
    ASSERT_TRUE(WriteBytes(folder.File("nostats.json"), R"({"stats": 5})"));

    game::ProblemList problems;
    game::BaseStats stats = game::kPlayerBaseStats;
    game::LoadPlayerStats(folder.File("array.json"), stats, problems);  // silent
    game::LoadPlayerStats(folder.File("over.json"), stats, problems);
    game::LoadPlayerStats(folder.File("nostats.json"), stats, problems);
    game::LoadPlayerStats(folder.File("missing.json"), stats, problems);
    // Four loads leave two lines, because the list and the missing file add none. An unreadable
    // file is reported at place 0:0, while a section of the wrong shape has no place in its line.
    EXPECT_EQ(problems, (game::ProblemList{folder.File("over.json") +
                                               ":0:0: no se pudo leer; estadísticas por defecto",
                                           folder.File("nostats.json") + ": 'stats' debe ser un objeto"}));
    problems.clear();
    game::LoadPlayerStats(folder.File("bad.json"), stats, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind(folder.File("bad.json") + ":1:", 0), 0u);
    EXPECT_NE(problems[0].find("; estadísticas por defecto"), std::string::npos);

    problems.clear();
    game::ZoneLoot zones;
    game::LoadZoneLoot(folder.File("array.json"), items, zones, problems);
    // An empty list of zones is valid and adds no line, unlike a document without "zones". That's
    // why three loads give two lines below.
    ASSERT_TRUE(WriteBytes(folder.File("empty.json"), R"({"zones": []})"));
    game::LoadZoneLoot(folder.File("empty.json"), items, zones, problems);
    game::LoadZoneLoot(folder.File("over.json"), items, zones, problems);
    EXPECT_EQ(problems,
              (game::ProblemList{folder.File("array.json") +
                                     ": falta 'zones' (una lista [{\"maxLevel\": ..., \"loot\": [...]}])",
                                 folder.File("over.json") + ":0:0: no se pudo leer; sin botín por zona"}));
    EXPECT_TRUE(zones.maxLevels.empty());
}

TEST(StatsAndLootFiles, LootEntriesTakeTheirDefaults)
{
    const game::ItemRegistry items = TestItems();
    data::JsonValue value;
    data::JsonError error;
    // Five entries, of which the second, third and fourth are refused. A missing name and a name
    // that isn't a string are both reported as an unknown item with an empty name.
    ASSERT_TRUE(data::ParseJson(R"([{"item": "gem", "max": 4}, 3, {"min": 1}, {"item": 5},
        {"item": "stone", "min": 0, "max": 0, "chance": 0.25}])",
                                value, error));
    game::LootList loot;
    game::ProblemList problems;
    ParseLootSection(value, items, loot, "p", problems);
    EXPECT_EQ(problems, (game::ProblemList{"p: loot[1] debe ser un objeto", "p: loot[2]: el objeto '' no existe",
                                           "p: loot[3]: el objeto '' no existe"}));
    // loot[1] is the fifth entry of the text, since refused entries leave no gap. The first entry
    // has no min and gets 1, while the explicit zeros of the fifth are kept and not taken for
    // missing values.
    ASSERT_EQ(loot.size(), 2u);
    EXPECT_EQ(loot[0].min, 1);
    EXPECT_EQ(loot[0].max, 4);
    EXPECT_EQ(loot[1].min, 0);
    EXPECT_EQ(loot[1].max, 0);
    EXPECT_EQ(loot[1].chance, 0.25f);
}

TEST(DifficultyFiles, BrokenFilesGiveEveryLineAndTheirRecords)
{
    const game::ItemRegistry items = TestItems();
    game::ChallengeRules challenge;
    game::ProblemList problems;
    // The result is false as soon as a field is faulty, even though the valid fields are still
    // taken over.
    EXPECT_FALSE(game::LoadChallengeRules(JoinPath(BrokenFolder(), "world/challenge.json"), challenge, problems));
    // These lines start with a fixed relative name and not with the path that was opened. The next
    // test shows it too: array.json is reported as world/challenge.json.
    const game::ProblemList expected = {
        "world/challenge.json: novato: 'mobHealth' debe estar entre 0.05 y 20; se usa el valor por defecto",
        "world/challenge.json: novato: 'minDifficulty' debe ser peaceful, normal, medium, hard o hardcore",
        "world/challenge.json: aventurero: 'regenDelay' debe estar entre -1 y 600; se usa el valor por defecto",
        "world/challenge.json: aventurero: 'minimap' debe ser true o false",
        "world/challenge.json: darkvelk debe ser un objeto",
    };
    EXPECT_EQ(problems, expected);
    // Row 1 belongs to novato. minDifficulty is stored as a position in the list peaceful, normal,
    // medium, hard, hardcore, so "hard" is 3.
    EXPECT_EQ(challenge.rows[1].mobHealth, 0.6f);
    EXPECT_EQ(challenge.rows[1].regenDelay, -1.0f);
    EXPECT_EQ(challenge.rows[1].minDifficulty, 0);
    EXPECT_EQ(challenge.rows[0].xp, 2.0f);
    EXPECT_TRUE(challenge.rows[0].minimap);
    EXPECT_EQ(challenge.rows[2].mobDamage, 2.0f);
    EXPECT_FALSE(challenge.rows[2].minimap);
    EXPECT_EQ(challenge.rows[2].minDifficulty, 3);

    game::DeathRules death;
    problems.clear();
    game::LoadDeathRules(JoinPath(BrokenFolder(), "player/difficulty.json"), items, death, problems);
    // Two unknown coin names give the same line twice, as the line doesn't say which name was
    // wrong. Merging repeated lines would fail this comparison.
    const game::ProblemList deathLines = {
        "player/difficulty.json: 'deathDropMinutes' debe estar entre 1 y 600; se usa el valor por defecto",
        "player/difficulty.json: 'coins' nombra un objeto que no existe",
        "player/difficulty.json: 'coins' nombra un objeto que no existe",
        "player/difficulty.json: 'tomb' nombra un objeto que no existe",
    };
    EXPECT_EQ(problems, deathLines);
    EXPECT_EQ(death.coinLoss, 0.25f);
    EXPECT_EQ(death.mediumItems, 2);
    EXPECT_EQ(death.deathDropMinutes, 15.0f);
    // Ids of gold_coin and copper_coin: valid names survive beside unknown ones, and the list
    // isn't sorted by id.
    EXPECT_EQ(death.coins, (std::vector<std::uint16_t>{4, 3}));
    EXPECT_EQ(death.tomb, game::kNoItem);
}

TEST(DifficultyFiles, WholeFileFaultsAndValidValues)
{
    TempFolder folder;
    const game::ItemRegistry items = TestItems();
    ASSERT_TRUE(WriteBytes(folder.File("array.json"), "[1]"));
    ASSERT_TRUE(WriteBytes(folder.File("good.json"),
                           R"({"novato": {"regenDelay": 0, "minDifficulty": "hard", "minimap": false}})"));
    ASSERT_TRUE(WriteBytes(folder.File("death.json"), R"({"mediumItems": 40, "tomb": "stone", "coins": 3})"));

    game::ChallengeRules challenge;
    game::ProblemList problems;
    // A missing file counts as success and adds no line, so the list below holds just the one from
    // array.json.
    EXPECT_TRUE(game::LoadChallengeRules(folder.File("missing.json"), challenge, problems));
    EXPECT_FALSE(game::LoadChallengeRules(folder.File("array.json"), challenge, problems));
    EXPECT_EQ(problems, (game::ProblemList{
                            "world/challenge.json:0:0: se esperaba un objeto; dificultades del mundo por defecto"}));
    problems.clear();
    EXPECT_TRUE(game::LoadChallengeRules(folder.File("good.json"), challenge, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(challenge.rows[1].regenDelay, 0.0f);
    EXPECT_EQ(challenge.rows[1].minDifficulty, 3);
    EXPECT_FALSE(challenge.rows[1].minimap);

    game::DeathRules death;
    game::LoadDeathRules(folder.File("death.json"), items, death, problems);
    const std::string refused =
        "player/difficulty.json: 'mediumItems' debe estar entre 0 y 36; se usa el valor por defecto";
    EXPECT_EQ(problems, game::ProblemList{refused});
    // The two 2s are unrelated: 40 is over the limit of 36, so mediumItems keeps its default of 2,
    // while tomb holds the id of "stone". A number for "coins" gives an empty list without a line.
    EXPECT_EQ(death.mediumItems, 2);
    EXPECT_EQ(death.tomb, 2);
    EXPECT_TRUE(death.coins.empty());

    // Truncated from the file's number itself, not from a float rounded up to 36.
    ASSERT_TRUE(WriteBytes(folder.File("fraction.json"), R"({"mediumItems": 35.999999999})"));
    problems.clear();
    game::LoadDeathRules(folder.File("fraction.json"), items, death, problems);
    EXPECT_TRUE(problems.empty());
    // Floats near 36 lie about 0.000004 apart, so 35.999999999 as a float is exactly 36, which the
    // range allows. Going through a float would therefore store 36 without any line.
    EXPECT_EQ(death.mediumItems, 35);
}

TEST(RuleFiles, TheAuthoredFolderGivesNoLine)
{
    // The tomb is a furniture piece, registered as an item before the session's files load.
    AuthoredContent content;
    const std::string& mods = content.dataFolder;
    const game::ItemRegistry& items = content.items;
    // Stops here on a content fault, since loot and death rules look up their items in this
    // registry. front() is evaluated only when the check fails, so it's never called on an empty
    // list.
    ASSERT_TRUE(content.problems.empty()) << content.problems.front();
    game::ProblemList problems;
    game::CombatRules combat;
    game::LoadCombatRules(JoinPath(mods, "combat/rules.json"), combat, problems);
    game::BaseStats stats = game::kPlayerBaseStats;
    game::LoadPlayerStats(JoinPath(mods, "player/stats.json"), stats, problems);
    game::ZoneLoot zones;
    game::LoadZoneLoot(JoinPath(mods, "world/zone_loot.json"), items, zones, problems);
    game::ChallengeRules challenge;
    EXPECT_TRUE(game::LoadChallengeRules(JoinPath(mods, "world/challenge.json"), challenge, problems));
    game::DeathRules death;
    game::LoadDeathRules(JoinPath(mods, "player/difficulty.json"), items, death, problems);
    // The five loaders share one list, so a line from any of them fails here, and the first one is
    // printed.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
