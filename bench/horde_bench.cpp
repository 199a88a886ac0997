#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "creatures/hordes/horde_sync.h"
#include "creatures/hordes/horde_system.h"
#include "creatures/world/creature_record.h"
#include "models/definitions/creature_species.h"
#include "rules/combat_rules.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

// The horde step at 1/60 s with 600 and 4,000 units chasing the player over stepped ground
// with pillars (targets: under 1 ms and 5 ms per step), and the path field's floor map and
// fill at the default 97 x 97 columns (target: under 2 ms), and the host's gathering of the
// 450 units it sends a guest out of 4,000 (target: under 0.3 ms). The units are spawned once and
// put back every 600 steps, so the crowd does not settle into one heap.

namespace {

using creatures::HordeSystem;
using creatures::HordeUnit;

constexpr float kStep = 1.0f / 60.0f;
constexpr std::int32_t kStepsBeforeReset = 600;
const Vector3 kPlayer{0.5f, 65.0f, 0.5f};

// Terraces one block high every 8 columns, a pillar every 11 blocks.
BlockId SteppedGround(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const std::int32_t ground = 64 + (((x >> 3) + (z >> 3)) & 1);
    if (y <= ground) return blocks::kStone;
    const bool pillar = x % 11 == 5 && z % 11 == 5 && y <= ground + 3;
    return pillar ? blocks::kStone : blocks::kAir;
}

struct HordeBench {
    World world;
    std::vector<game::CreatureSpecies> species;
    game::CombatRules combat;
    HordeSystem hordes;
    std::vector<HordeUnit> start;
    std::vector<creatures::PlayerHitEvent> hits;
    std::vector<creatures::HordeShot> shots;

    explicit HordeBench(std::int32_t count)
    {
        for (std::int32_t cx = -2; cx <= 2; ++cx)
            for (std::int32_t cz = -2; cz <= 2; ++cz)
                world_testing::AddColumn(world, cx, cz, SteppedGround, (1u << 15) | (1u << 16));
        species.resize(2);
        for (game::CreatureSpecies& kind : species) game::InitCreatureSpecies(kind);
        species[0].id = "melee";
        species[0].width = 0.7f;
        species[0].height = 1.8f;
        species[1] = species[0];
        species[1].id = "archer";
        species[1].rangedKind = game::RangedKind::kArrow;
        species[1].rangedRange = 16.0f;
        hordes.definitions.push_back({"bench", "bench", 1.0f, {{"melee", 0, 4.0f, 1}, {"archer", 1, 1.0f, 1}}});
        const std::int32_t made = hordes.SpawnHorde(world, species, &combat, {0.5f, 65.0f, 0.5f}, 46.0f, kPlayer, 0,
                                                    10, count, 0, 0);
        if (made < count) hordes.SpawnHorde(world, species, &combat, {0.5f, 65.0f, 0.5f}, 46.0f, kPlayer, 0, 10,
                                            count - made, 0, 0);
        start = hordes.units;
    }
};

void BM_HordeTick(benchmark::State& state)
{
    HordeBench bench(static_cast<std::int32_t>(state.range(0)));
    std::int32_t steps = 0;
    for (auto _ : state) {
        if (++steps == kStepsBeforeReset) {
            state.PauseTiming();
            bench.hordes.units = bench.start;
            bench.hordes.livingCount = static_cast<std::int32_t>(bench.start.size());
            steps = 0;
            state.ResumeTiming();
        }
        bench.hits.clear();
        bench.shots.clear();
        bench.hordes.Tick(kStep, bench.world, bench.species, &bench.combat, kPlayer, bench.hits, bench.shots);
        benchmark::DoNotOptimize(bench.hordes.units.data());
    }
    state.counters["units"] = static_cast<double>(bench.hordes.livingCount);
}
BENCHMARK(BM_HordeTick)->Arg(600)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_HordeFloorAndField(benchmark::State& state)
{
    HordeBench bench(1);
    for (auto _ : state) {
        bench.hordes.RefreshFloor(bench.world, kPlayer);
        bench.hordes.RefreshField(kPlayer);
        benchmark::DoNotOptimize(bench.hordes.fieldSteps.data());
    }
    state.counters["columns"] = static_cast<double>(bench.hordes.fieldSize * bench.hordes.fieldSize);
}
BENCHMARK(BM_HordeFloorAndField)->Unit(benchmark::kMillisecond);

// What the host gathers for one guest each 0.1 s: radius 96, at most 450 units.
void BM_CollectUnitsNear(benchmark::State& state)
{
    HordeBench bench(4000);
    std::vector<creatures::HordeUnitSnapshot> near;
    for (auto _ : state) {
        near.clear();
        bench.hordes.CollectUnitsNear(kPlayer, 96.0f, 450, near);
        benchmark::DoNotOptimize(near.data());
    }
    state.counters["collected"] = static_cast<double>(near.size());
    state.counters["units"] = static_cast<double>(bench.hordes.livingCount);
}
BENCHMARK(BM_CollectUnitsNear)->Unit(benchmark::kMicrosecond);

}  // namespace
