// The game's own dungeon files: they load with no problem line, and together they cover what
// the world generator asks of them: crypts and mines for high land, sunken kinds for low sites
// and the trench, every faction a horde the banners know.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/biome_names.h"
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

}  // namespace
