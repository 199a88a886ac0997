/*
 * Checks how dungeon definition texts become records, and how a folder of them becomes a sorted
 * list. The parsing tests feed strings straight to ParseDungeonDefinition and compare either the
 * exact error line or the resulting fields. The folder tests write files to a temporary data
 * folder and run LoadDungeonDefinitions, which puts good definitions in the list and adds a line
 * to the problems for a bad file. Values fall into two groups: some refuse the file when out of
 * range, others are clamped without a word.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeons/dungeon_definitions.h"
#include "support/temp_folder.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteBytes;

// A valid file's members; each case adds or replaces members after these.
std::string File(const std::string& members, bool withBiomes = true)
{
    // The members are pasted in as raw JSON after the id and biomes, so a case only writes what it
    // is about. Without biomes the text is incomplete on purpose.
    std::string text = "{\"id\":\"cripta\"";
    if (withBiomes) text += ",\"biomes\":[\"forest\",\"plains\"]";
    if (!members.empty()) text += "," + members;
    return text + "}";
}

TEST(DungeonDefinitionFile, ProblemsAreTheExactLines)
{
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    // Error texts are compared in full, so their wording and the order of the checks are part of
    // the contract: with both level 0 and y 3 wrong, only y is reported. The 1e300 cases matter
    // because converting such a double to an integer is undefined in C++, so the range has to be
    // handled before the conversion.
    const Case cases[] = {
        {"not JSON", "{\"id\":", "JSON inválido"},
        {"an array at the top", "[1,2]", "JSON inválido"},
        {"no id", "{\"biomes\":[\"forest\"]}", "falta 'id'"},
        {"empty id", "{\"id\":\"\",\"biomes\":[\"forest\"]}", "falta 'id'"},
        {"numeric id", "{\"id\":5,\"biomes\":[\"forest\"]}", "falta 'id'"},
        {"style with a capital", File("\"style\":\"Crypt\""), "'style' es crypt, mine o sunken"},
        {"unknown flood", File("\"flood\":\"some\""), "'flood' es none, arena o all"},
        {"y 7", File("\"y\":7"), "'y' debe estar entre 8 y 60"},
        {"y 61", File("\"y\":61"), "'y' debe estar entre 8 y 60"},
        {"y 1e300", File("\"y\":1e300"), "'y' debe estar entre 8 y 60"},
        {"y -1e300", File("\"y\":-1e300"), "'y' debe estar entre 8 y 60"},
        {"level 0.5 truncates to 0", File("\"level\":0.5"), "'level' debe estar entre 1 y 500"},
        {"level 1e300", File("\"level\":1e300"), "'level' debe estar entre 1 y 500"},
        {"y is checked before level", File("\"level\":0,\"y\":3"), "'y' debe estar entre 8 y 60"},
        {"km of one number", File("\"km\":[5]"), "'km' debe ser [mín, máx]"},
        {"km of a number and a string", File("\"km\":[5,\"x\"]"), "'km' debe ser [mín, máx]"},
        {"km not an array", File("\"km\":5"), "'km' debe ser [mín, máx]"},
        {"no biomes", File("", false), "falta 'biomes'"},
        {"empty biomes", "{\"id\":\"a\",\"biomes\":[]}", "falta 'biomes'"},
        {"biomes not an array", "{\"id\":\"a\",\"biomes\":\"forest\"}", "falta 'biomes'"},
        {"a number among the biomes", "{\"id\":\"a\",\"biomes\":[\"forest\",3]}", "bioma desconocido en 'biomes'"},
        {"an unknown biome", "{\"id\":\"a\",\"biomes\":[\"Forest\"]}", "bioma desconocido en 'biomes'"},
        {"a wall that names no block", File("\"theme\":{\"wall\":\"Stone\"}"), "theme.wall: bloque desconocido 'Stone'"},
        {"a later theme entry", File("\"theme\":{\"oreAlt\":\"nada\"}"), "theme.oreAlt: bloque desconocido 'nada'"},
    };
    for (const Case& c : cases) {
        // Fresh output and error for each case, so a message left by an earlier case cannot
        // satisfy the comparison.
        DungeonDefinition out;
        std::string error;
        EXPECT_FALSE(ParseDungeonDefinition(c.text, out, error)) << c.name;
        EXPECT_EQ(error, c.problem) << c.name;
    }
}

TEST(DungeonDefinitionFile, ValuesAreTruncatedClampedAndDefaulted)
{
    struct Case {
        const char* name;
        std::string text;
        std::int32_t level, floors, rooms, weight, y;
        DungeonStyle style;
        DungeonFlood flood;
    };
    // Fractions are cut off before the range check, so level 500.7 passes as 500. Floors, rooms
    // and weight are clamped instead of refused: 9 floors become 5, 1 room becomes 2 and weight -3
    // becomes 0. The default y of 0 lies outside the accepted 8 to 60, so it can only come from an
    // absent key. The sunken style changes the default flood to all, but a flood written in the
    // file wins.
    const Case cases[] = {
        {"defaults", File(""), 1, 1, 6, 10, 0, kDungeonStyleCrypt, kDungeonFloodNone},
        {"y 8.9 becomes 8, level 500.7 becomes 500", File("\"y\":8.9,\"level\":500.7"), 500, 1, 6, 10, 8,
         kDungeonStyleCrypt, kDungeonFloodNone},
        {"clamped silently", File("\"floors\":9,\"rooms\":1,\"weight\":-3"), 1, 5, 2, 0, 0, kDungeonStyleCrypt,
         kDungeonFloodNone},
        {"huge values clamp", File("\"floors\":1e300,\"rooms\":-1e300,\"weight\":1e300"), 1, 5, 2, 1000, 0,
         kDungeonStyleCrypt, kDungeonFloodNone},
        {"weight 7.9 truncates", File("\"weight\":7.9"), 1, 1, 6, 7, 0, kDungeonStyleCrypt, kDungeonFloodNone},
        {"weight 5000", File("\"weight\":5000"), 1, 1, 6, 1000, 0, kDungeonStyleCrypt, kDungeonFloodNone},
        {"numeric style counts as absent", File("\"style\":2"), 1, 1, 6, 10, 0, kDungeonStyleCrypt, kDungeonFloodNone},
        {"sunken floods all", File("\"style\":\"sunken\""), 1, 1, 6, 10, 0, kDungeonStyleSunken, kDungeonFloodAll},
        {"sunken with flood none", File("\"style\":\"sunken\",\"flood\":\"none\""), 1, 1, 6, 10, 0,
         kDungeonStyleSunken, kDungeonFloodNone},
        {"mine with an arena", File("\"style\":\"mine\",\"flood\":\"arena\",\"y\":60"), 1, 1, 6, 10, 60,
         kDungeonStyleMine, kDungeonFloodArena},
    };
    for (const Case& c : cases) {
        DungeonDefinition out;
        std::string error;
        ASSERT_TRUE(ParseDungeonDefinition(c.text, out, error)) << c.name << ": " << error;
        EXPECT_EQ(out.level, c.level) << c.name;
        EXPECT_EQ(out.floors, c.floors) << c.name;
        EXPECT_EQ(out.rooms, c.rooms) << c.name;
        EXPECT_EQ(out.weight, c.weight) << c.name;
        EXPECT_EQ(out.y, c.y) << c.name;
        EXPECT_EQ(out.style, c.style) << c.name;
        EXPECT_EQ(out.flood, c.flood) << c.name;
    }
}

TEST(DungeonDefinitionFile, NamesBandBiomesAndTheme)
{
    DungeonDefinition out;
    std::string error;
    ASSERT_TRUE(ParseDungeonDefinition("{\"id\":\"fosa\",\"name\":\"\",\"faction\":\"undead\",\"boss\":\"rey\","
                                       "\"km\":[5,2],\"biomes\":[\"ocean\",\"abyssal_trench\",\"ocean\"],"
                                       "\"theme\":{\"wall\":\"stone\",\"floor\":\"\",\"accent\":\"glass\"}}",
                                       out, error))
        << error;
    EXPECT_EQ(out.name, "");  // an empty name is kept
    EXPECT_EQ(out.faction, "undead");
    EXPECT_EQ(out.boss, "rey");
    EXPECT_FLOAT_EQ(out.kmMin, 5.0f);  // the order is not checked
    EXPECT_FLOAT_EQ(out.kmMax, 2.0f);
    // Biomes form a bit mask, so naming ocean twice still sets bit 0 once. The 1 is widened to 64
    // bits before the shift to match the mask's width.
    EXPECT_EQ(out.biomes, (std::uint64_t{1} << 0) | (std::uint64_t{1} << 30));
    EXPECT_EQ(out.theme.wall, blocks::kStone);
    // Theme entries that are not given follow the wall: stone here reaches wallAlt, ceiling and
    // pillar. The floor has its own default, which an empty string also selects.
    EXPECT_EQ(out.theme.wallAlt, blocks::kStone);
    EXPECT_EQ(out.theme.ceiling, blocks::kStone);
    EXPECT_EQ(out.theme.pillar, blocks::kStone);
    EXPECT_EQ(out.theme.floor, blocks::kCobblestone);
    EXPECT_EQ(out.theme.light, blocks::kLantern);
    EXPECT_EQ(out.theme.accent, blocks::kGlass);
    EXPECT_EQ(out.theme.ore, blocks::kAir);

    // Parsing into the same record again must reset it: kmMin goes back from 5 to 0, and the wall
    // from stone to cobblestone.
    ASSERT_TRUE(ParseDungeonDefinition("{\"id\":\"b\",\"biomes\":[\"desert\"],\"theme\":\"stone\"}", out, error));
    EXPECT_EQ(out.name, "b");  // the id when absent
    EXPECT_FLOAT_EQ(out.kmMin, 0.0f);
    EXPECT_FLOAT_EQ(out.kmMax, 1000000000.0f);
    EXPECT_EQ(out.theme.wall, blocks::kCobblestone);  // a string theme is ignored
}

TEST(DungeonDefinitionFile, RecordStartsFromTheColossalDefaults)
{
    const DungeonDefinition fresh;
    // A record that was never parsed has air in its theme, while a parsed one without a theme gets
    // cobblestone walls.
    EXPECT_EQ(fresh.theme.wall, blocks::kAir);
    EXPECT_EQ(fresh.theme.light, blocks::kAir);
    EXPECT_EQ(fresh.rooms, 6);
    EXPECT_EQ(fresh.biomes, 0u);

    // A text that is no JSON leaves the output untouched.
    DungeonDefinition out;
    // The marker id would be lost if the parser cleared its output before it knew that the text is
    // JSON.
    out.id = "antes";
    std::string error;
    EXPECT_FALSE(ParseDungeonDefinition("nada", out, error));
    EXPECT_EQ(out.id, "antes");
}

TEST(DungeonDefinitionFolder, ProblemsInFileOrderListInIdOrder)
{
    TempFolder data;
    const auto dungeons = data.Path() / "dungeons";
    ASSERT_TRUE(WriteBytes(dungeons / "a.json", "{\"id\":\"zeta\",\"biomes\":[\"forest\"]}"));
    ASSERT_TRUE(WriteBytes(dungeons / "b.json", "{\"id\":\"alfa\",\"biomes\":[\"forest\"]}"));
    ASSERT_TRUE(WriteBytes(dungeons / "c.json", "{\"id\":\"mismo\",\"biomes\":[\"forest\"],\"level\":2}"));
    ASSERT_TRUE(WriteBytes(dungeons / "d_bad.json", "{\"id\":\"x\",\"biomes\":[]}"));
    ASSERT_TRUE(WriteBytes(dungeons / "e.json", "{\"id\":\"mismo\",\"biomes\":[\"forest\"],\"level\":3}"));
    ASSERT_TRUE(WriteBytes(dungeons / "f_bad.json", "{\"id\":\"y\",\"biomes\":[\"forest\"],\"y\":70}"));
    // One byte more than 262144 (256 * 1024). The contents are only spaces, yet the expected line
    // says the file could not be read, not that its JSON is invalid, so the size is refused before
    // parsing.
    ASSERT_TRUE(WriteBytes(dungeons / "grande.json", std::string(262145, ' ')));
    ASSERT_TRUE(WriteBytes(dungeons / "notas.txt", "{}"));
    // Neither this nested file nor the .txt above may be read: an object without an id would add a
    // problem line.
    ASSERT_TRUE(WriteBytes(dungeons / "colossal" / "dentro.json", "{}"));

    // The two outputs behave differently: the three blank entries in the list are dropped, while
    // the earlier problem line is kept and new lines go after it.
    std::vector<DungeonDefinition> list(3);  // replaced
    std::vector<std::string> problems{"anterior"};
    LoadDungeonDefinitions(list, data.Path().string(), problems);

    const std::vector<std::string> expected = {
        "anterior",
        "mods/dungeons/d_bad.json: falta 'biomes'",
        "mods/dungeons/f_bad.json: 'y' debe estar entre 8 y 60",
        "mods/dungeons/grande.json: no se pudo leer",
    };
    EXPECT_EQ(problems, expected);
    ASSERT_EQ(list.size(), 4u);
    // Sorting by id moves alfa ahead of zeta although its file comes later. The two equal ids both
    // stay, with level telling them apart.
    EXPECT_EQ(list[0].id, "alfa");
    EXPECT_EQ(list[1].id, "mismo");
    EXPECT_EQ(list[1].level, 2);  // equal ids keep their file-name order
    EXPECT_EQ(list[2].id, "mismo");
    EXPECT_EQ(list[2].level, 3);
    EXPECT_EQ(list[3].id, "zeta");
}

TEST(DungeonDefinitionFolder, NoFolderGivesAnEmptyList)
{
    TempFolder data;
    // Starts with one entry to show that the list is emptied even when there is no folder to read.
    // A missing folder is not a problem either.
    std::vector<DungeonDefinition> list(1);
    std::vector<std::string> problems;
    LoadDungeonDefinitions(list, data.Path().string(), problems);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(problems.empty());
}

}  // namespace
