// The game's own dungeon files: they load with no problem line, and together they cover what
// the world generator asks of them: crypts and mines for high land, sunken kinds for low sites
// and the trench, every faction a horde the banners know.

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/biome_names.h"
#include "content/furniture_catalog.h"
#include "core/file_read.h"
#include "core/json_value.h"
#include "dungeons/dungeon_furnishing.h"
#include "dungeons/dungeon_definitions.h"
#include "support/temp_folder.h"

namespace {

std::string DataFolder() { return (testing_support::SourceFolder() / "mods").string(); }

bool HasBiome(const DungeonDefinition& d, std::string_view name)
{
    BiomeId biome = 0;
    return ParseBiomeName(name, biome) && (d.biomes & (std::uint64_t{1} << biome)) != 0;
}

TEST(ShippedDungeons, LoadWithoutProblemsAndCoverEverySiteKind)
{
    std::vector<DungeonDefinition> list;
    std::vector<std::string> problems;
    LoadDungeonDefinitions(list, DataFolder(), problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    ASSERT_GE(list.size(), 6u);

    const std::set<std::string> factions = {"undead", "cultists", "goblins", "kobolds", "lizardfolk"};
    bool crypt = false, mine = false, sunken = false, trench = false, nearCradle = false, toTheEdge = false;
    std::set<std::string> ids;
    for (const DungeonDefinition& d : list) {
        EXPECT_TRUE(ids.insert(d.id).second) << d.id;
        EXPECT_TRUE(factions.count(d.faction)) << d.id << ": " << d.faction;
        EXPECT_FALSE(d.boss.empty()) << d.id;
        EXPECT_GT(d.weight, 0) << d.id;
        EXPECT_LT(d.kmMin, d.kmMax) << d.id;
        crypt |= d.style == kDungeonStyleCrypt;
        mine |= d.style == kDungeonStyleMine;
        sunken |= d.style == kDungeonStyleSunken;
        trench |= d.style == kDungeonStyleSunken && HasBiome(d, "abyssal_trench");
        nearCradle |= d.kmMin == 0.0f;
        toTheEdge |= d.kmMax >= 64.0f;
        // Crypts and mines stand on high land, never in the trench.
        if (d.style != kDungeonStyleSunken) {
            EXPECT_FALSE(HasBiome(d, "abyssal_trench")) << d.id;
        }
    }
    EXPECT_TRUE(crypt && mine && sunken && trench && nearCradle && toTheEdge);
}

// Every piece the dungeon dressing can name is shipped furniture of the same footprint and
// light, with its model and its English name, so the World can place what a plan asks for.
TEST(ShippedDungeons, EveryPieceTheDressingNamesIsShippedFurniture)
{
    game::FurnitureCatalog catalog;
    std::vector<std::string> problems;
    game::LoadFurniture(catalog, DataFolder() + "/furniture", problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());

    std::string englishText;
    ASSERT_TRUE(ReadTextFile(DataFolder() + "/lang/en/furniture/collection.json", englishText, 1u << 22));
    data::JsonValue english;
    data::JsonError error;
    ASSERT_TRUE(data::ParseJson(englishText, english, error)) << error.message;
    std::set<std::string> englishIds;
    if (const data::JsonValue* list = english.Find("collection")) {
        for (const data::JsonValue& entry : list->values) {
            if (!entry.GetString("name", "").empty()) englishIds.insert(std::string(entry.GetString("id", "")));
        }
    }

    std::size_t count = 0;
    const PieceTemplate* templates = DungeonPieceCatalogue(count);
    ASSERT_EQ(count, 22u);
    for (std::size_t i = 0; i < count; ++i) {
        const PieceTemplate& t = templates[i];
        const auto found = std::find_if(catalog.pieces.begin(), catalog.pieces.end(),
                                        [&](const game::FurniturePiece& p) { return p.id == t.name; });
        ASSERT_NE(found, catalog.pieces.end()) << t.name;
        EXPECT_FALSE(found->usesMaterials) << t.name;  // one item of its own
        EXPECT_EQ(found->width, t.sizeX) << t.name;
        EXPECT_EQ(found->depth, t.sizeZ) << t.name;
        EXPECT_EQ(found->height, t.height) << t.name;
        EXPECT_EQ(found->light, t.lit != 0) << t.name;
        EXPECT_TRUE(std::filesystem::is_regular_file(DataFolder() + "/models/" + found->model + ".vox")) << t.name;
        EXPECT_EQ(englishIds.count(t.name), 1u) << t.name;
    }
}

}  // namespace
