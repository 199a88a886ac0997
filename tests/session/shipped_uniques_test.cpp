// The game's own unique monsters: their sections read, their trigger names all resolve, and
// the board describes each of them.

#include <gtest/gtest.h>

#include <set>
#include <algorithm>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "models/definitions/creature_folder.h"
#include "models/definitions/creature_species.h"
#include "models/model_library.h"
#include "session/play/gameplay/uniques/unique_calendar.h"
#include "session/play/gameplay/uniques/unique_conditions.h"
#include "session/state/gameplay/events/incursion_rules.h"
#include "session/state/gameplay/uniques/unique_triggers.h"
#include "support/shipped_item_registry.h"
#include "support/joined_lines.h"
#include "support/temp_folder.h"

namespace {

using testing_support::JoinedLines;

std::vector<game::CreatureSpecies> ShippedSpecies()
{
    const std::string data = (testing_support::SourceFolder() / "mods").string();
    ModelLibrary library;
    library.modelsFolder = JoinPath(data, "models");
    std::vector<game::CreatureSpecies> species;
    std::vector<std::string> problems;
    for (const char* folder : {"mobs", "factions", "villagers"})
        game::LoadCreatureFolder(species, JoinPath(data, folder), library, problems, &ShippedItemRegistry());
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    return species;
}

TEST(ShippedUniques, EveryTriggerResolves)
{
    const std::vector<game::CreatureSpecies> species = ShippedSpecies();
    std::vector<std::string> problems;

    game::UniqueTable table;
    game::ResolveUniqueTriggers(table, species, ShippedItemRegistry(), problems);
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    ASSERT_GE(table.triggers.size(), 2u);
    for (const game::UniqueTrigger& trigger : table.triggers) {
        // An explosion names nothing: every blast counts.
        EXPECT_EQ(trigger.ids.empty(), trigger.kind == game::kUniqueTriggerExplode) << trigger.speciesId;
        const game::CreatureSpecies& unique = species[static_cast<std::size_t>(trigger.speciesIndex)];
        EXPECT_EQ(unique.spawnCount, 0) << unique.id << " appears only as a unique";
        EXPECT_NE(game::DescribeUniqueConditions(ShippedItemRegistry(), unique.unique).find(". Despierta"),
                  std::string::npos);
    }
}

// Every danger tier up to the fifth and every main biome has a unique that can appear there,
// each with the boss section it needs to come out, and every way of waking one is used.
TEST(ShippedUniques, CoverTheTiersTheMainBiomesAndEveryTrigger)
{
    std::set<std::int32_t> tiers;
    std::set<std::string> biomes;
    std::set<std::uint8_t> triggers;
    for (const game::CreatureSpecies& kind : ShippedSpecies()) {
        if (!kind.unique.valid) continue;
        EXPECT_TRUE(kind.boss.present) << kind.id;
        EXPECT_FALSE(kind.boss.title.empty()) << kind.id;
        tiers.insert(game::DangerTier(kind.stats.level));
        biomes.insert(kind.unique.biomes.begin(), kind.unique.biomes.end());
        if (kind.unique.trigger != 0) triggers.insert(kind.unique.trigger);
    }
    for (const std::int32_t tier : {1, 2, 3, 4, 5}) EXPECT_TRUE(tiers.count(tier)) << "tier " << tier;
    for (const char* biome : {"ocean", "beach", "plains", "forest", "swamp", "mountains", "snowy", "river", "savanna",
                              "desert", "jungle"})
        EXPECT_TRUE(biomes.count(biome)) << biome;
    EXPECT_EQ(triggers, (std::set<std::uint8_t>{game::kUniqueTriggerBreak, game::kUniqueTriggerThrow,
                                                 game::kUniqueTriggerExplode, game::kUniqueTriggerAltar}));
}

// Every unique comes in an incursion with its level range and an escort of shipped species,
// and the dungeon bosses never come at random.
TEST(ShippedUniques, TheIncursionFileNamesEveryUniqueWithShippedEscorts)
{
    const std::vector<game::CreatureSpecies> species = ShippedSpecies();
    const std::string data = (testing_support::SourceFolder() / "mods").string();
    game::IncursionRules rules;
    std::vector<std::string> problems;
    EXPECT_TRUE(game::LoadIncursions(JoinPath(data, game::kIncursionRulesFile), rules, problems));
    EXPECT_TRUE(problems.empty()) << JoinedLines(problems);
    for (const game::CreatureSpecies& unique : species) {
        if (!unique.unique.valid) continue;
        const auto boss = std::find_if(rules.bosses.begin(), rules.bosses.end(),
                                       [&](const game::IncursionBossEntry& entry) { return entry.boss == unique.id; });
        ASSERT_NE(boss, rules.bosses.end()) << unique.id;
        EXPECT_EQ(boss->levelMin, unique.stats.level) << unique.id;
        ASSERT_TRUE(rules.escorts.contains(unique.id)) << unique.id;
        for (const std::string& escort : rules.escorts.at(unique.id))
            EXPECT_GE(game::FindCreatureSpecies(species, escort), 0) << unique.id << " → " << escort;
    }
    for (const std::string& id : rules.neverRandom) EXPECT_EQ(id.rfind("boss_", 0), 0u) << id;
}

}  // namespace
