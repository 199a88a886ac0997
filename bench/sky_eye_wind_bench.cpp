// The sky eye's wind is asked every player step: once warmed up it must not allocate. The
// world's generator is bound as the game binds it (shipped content and colossal definitions),
// and the point asked lies over a real cielo found by the siting round the spawn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "nearest_shipped_colossal.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "colossal/sky_eye_wind.h"
#include "dungeons/world_generation_content.h"
#include "shipped_generation.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 20261220;

// The player step's question, asked of the world as the forces ask it.
void BM_SkyEyeWindAllocations(benchmark::State& state)
{
    GenerationParams params;
    params.seed = kSeed;
    params.hasHook = 1;
    World world;
    auto source = std::make_unique<WorldColumnSource>(params, MakeGeneratorInputs(ShippedGeneration()));
    const std::shared_ptr<const DungeonPlan> cielo = NearestShippedColossal(source->Generator(), kShapeCielo);
    world.generator = std::move(source);
    if (cielo == nullptr) {
        state.SkipWithError("no cielo round the spawn");
        return;
    }
    // Over the eye, at the height of the cielo's arena.
    const ColossalPlan& frame = *cielo->colossal;
    const Vector3 inside(static_cast<float>(frame.originX) + 0.5f,
                         64.0f + static_cast<float>(frame.definition->sky.arenaY),
                         static_cast<float>(frame.originZ) + 0.5f);
    SkyWindState wind;
    const bool found = SkyEyeWindAt(world, inside, wind);  // the thread's list grows once
    std::uint64_t allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load();
        benchmark::DoNotOptimize(SkyEyeWindAt(world, inside, wind));
        allocations += bench_allocations::count.load() - before;
        ++calls;
    }
    state.counters["inside_the_wind"] = found && wind.inside != 0 ? 1.0 : 0.0;
    state.counters["allocations_per_call"] = calls > 0 ? static_cast<double>(allocations) / calls : 0.0;
}
BENCHMARK(BM_SkyEyeWindAllocations);

}  // namespace
