// The sky eye's wind is asked every player step: once warmed up it must not allocate.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "colossal/colossal_definitions.h"
#include "colossal/sky_eye_wind.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

// The shipped cielo, or the defaults of one when the content folder is not found.
ColossalDefinition CieloDefinition()
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == kShapeCielo)
            return d;
    ColossalDefinition d;
    d.shape = kShapeCielo;
    d.priority = 2;
    d.footprintRadius = 236;
    return d;
}

// The player step's question, asked of the world as the forces ask it.
void BM_SkyEyeWindAllocations(benchmark::State& state)
{
    static const ColossalDefinition definition = CieloDefinition();
    GenerationParams params;
    params.seed = kSeed;
    World world;
    world.generator = std::make_unique<WorldColumnSource>(params);
    // Over the spawn, at the height of a cielo's arena: the structures round it are gathered and asked.
    const Vector3 inside(0.0f, 64.0f + static_cast<float>(definition.sky.arenaY), 0.0f);
    SkyWindState wind;
    SkyEyeWindAt(world, inside, wind);  // the thread's list grows once
    std::uint64_t allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load();
        benchmark::DoNotOptimize(SkyEyeWindAt(world, inside, wind));
        allocations += bench_allocations::count.load() - before;
        ++calls;
    }
    state.counters["allocations_per_call"] = calls > 0 ? static_cast<double>(allocations) / calls : 0.0;
}
BENCHMARK(BM_SkyEyeWindAllocations);

}  // namespace
