#include <benchmark/benchmark.h>

#include <cstdint>

#include "bosses/boss_fixture.h"
#include "bosses/scripts/morrigan_flock.h"

// The crow witch's search for where her flock re-forms when her target stands in a corridor
// one block wide: none of the 21 places behind it nor the 84 round it fits, so every one of
// the 105 fit tests runs (target: under 0.2 ms for the search, within one 1/60 s step).

namespace {

using bosses_testing::BossScene;

struct Corridor {
    BossScene scene;
    creatures::Creature* boss = nullptr;
    Vector3 target{0.5f, 64.0f, 6.5f};

    Corridor()
    {
        scene.NewBossSpecies("reina_de_banco");
        boss = &scene.AddBoss(0, {0.5f, 64.0f, 0.5f});
        for (std::int32_t x = -8; x <= 8; ++x) {
            if (x == 0) continue;
            for (std::int32_t z = 2; z <= 16; ++z) {
                for (std::int32_t y = 64; y <= 72; ++y) scene.Put(x, y, z, blocks::kStone);
            }
        }
        scene.PlaceLocalPlayer(target);
    }
};

void BM_FlockSearchInACorridor(benchmark::State& state)
{
    Corridor corridor;
    const game::BossStep step = corridor.scene.StepOf(*corridor.boss);
    std::int64_t found = 0;
    for (auto _ : state) {
        Vector3 point;
        found += game::FindFlockReformPoint(step, corridor.target, point) ? 1 : 0;
        benchmark::DoNotOptimize(point);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FlockSearchInACorridor)->Unit(benchmark::kMicrosecond);

}  // namespace
