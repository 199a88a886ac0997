#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "creatures/world/creature_world.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "worldgen/structure_definitions.h"

// The villagers' pass in a large town: 200 populated buildings within reach of the player and
// 2,000 creatures, ten living in each building, one pass per iteration (target: under 1 ms).
// Every building already has its home, so the pass does its steady work: the deaths and
// distances of the homes, the search of the sites and the lookup of each site's home.

namespace {

constexpr std::int32_t kBuildings = 200;
constexpr std::int32_t kPerBuilding = 10;
constexpr float kPassSeconds = 1.5f;

class TownSource : public world_testing::FakeColumnSource {
public:
    std::vector<StructurePlacement> sites;
    void FindVillagesNear(std::int32_t, std::int32_t, std::int32_t, std::vector<StructurePlacement>& out) override
    {
        out.insert(out.end(), sites.begin(), sites.end());
    }
};

void BM_VillagerPass(benchmark::State& state)
{
    World world;
    auto source = std::make_unique<TownSource>();
    StructureDefinition house;
    house.id = "human_house_large";
    house.faction = "villagers";
    house.sizeX = 9;
    house.sizeZ = 9;
    house.markers.push_back({2, 1, 2});
    std::vector<game::CreatureSpecies> species(1);
    game::InitCreatureSpecies(species[0]);
    species[0].id = "villager_human";
    species[0].factionId = "villagers";
    species[0].factionRole = game::FactionRole::kVillager;

    creatures::CreatureWorld town;
    town.species = &species;
    for (std::int32_t i = 0; i < kBuildings; ++i) {
        StructurePlacement building;
        building.definition = &house;
        building.x0 = (i % 20) * 10 - 100;
        building.z0 = (i / 20) * 10 - 50;
        building.width = 9;
        building.depth = 9;
        building.y = 64;
        building.key = 0x1000ull * static_cast<std::uint64_t>(i / 16 + 1) + static_cast<std::uint64_t>(i % 16);
        source->sites.push_back(building);
        creatures::VillagerHome home;
        home.key = building.key;
        home.centre = {static_cast<float>(building.x0 + 4), 64.0f, static_cast<float>(building.z0 + 4)};
        town.villagerHomes.push_back(home);
        for (std::int32_t k = 0; k < kPerBuilding; ++k) {
            creatures::Creature villager;
            creatures::InitCreatureDefaults(villager);
            villager.villager = 1;
            villager.awake = 1;
            villager.areaKey = building.key;
            villager.position = home.centre;
            town.InitCreature(villager, species[0]);
            town.creatures.push_back(villager);
        }
    }
    world.generator = std::move(source);
    const Vector3 player{0.0f, 64.0f, 0.0f};

    for (auto _ : state) {
        town.SpawnVillagers(world, species, player, kPassSeconds);
        benchmark::DoNotOptimize(town.villagerHomes.data());
    }
    if (town.villagerHomes.size() != static_cast<std::size_t>(kBuildings) ||
        town.creatures.size() != static_cast<std::size_t>(kBuildings * kPerBuilding))
        state.SkipWithError("the town changed during the passes");
    state.counters["homes"] = static_cast<double>(town.villagerHomes.size());
    state.counters["creatures"] = static_cast<double>(town.creatures.size());
}
BENCHMARK(BM_VillagerPass)->Unit(benchmark::kMicrosecond);

}  // namespace
