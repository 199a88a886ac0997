// The sanctuary's looping rooms and dark pool are asked every player step: once warmed up they
// must not allocate. The world's generator is bound as the game binds it, and the points asked
// lie in a real santuario found by the siting round the spawn: in the repeating corridor, walking
// forwards, and under the ink hall's water.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "allocation_counter.h"
#include "nearest_shipped_colossal.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_runtime.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "dungeons/world_generation_content.h"
#include "shipped_generation.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 1234;

// A point of the temple given by its design x (local x + 40), local z and level.
Vector3 TemplePoint(const ColossalPlan& frame, float X, float G, float v)
{
    const float u = X - 40.0f;
    switch (frame.facing & 3) {
    case 0: return {frame.originX + u, v + 64.0f, frame.originZ + G};
    case 1: return {frame.originX - G, v + 64.0f, frame.originZ + u};
    case 2: return {frame.originX - u, v + 64.0f, frame.originZ - G};
    default: return {frame.originX + G, v + 64.0f, frame.originZ - u};
    }
}

// Both questions of one player step, asked of the world as the forces and the drawing ask them.
void BM_SantuarioQueriesAllocations(benchmark::State& state)
{
    GenerationParams params;
    params.seed = kSeed;
    params.hasHook = 1;
    World world;
    auto source = std::make_unique<WorldColumnSource>(params, MakeGeneratorInputs(ShippedGeneration()));
    const std::shared_ptr<const DungeonPlan> santuario = NearestShippedColossal(source->Generator(), kShapeSantuario);
    world.generator = std::move(source);
    if (santuario == nullptr) {
        state.SkipWithError("no santuario round the spawn");
        return;
    }
    const ColossalPlan& frame = *santuario->colossal;
    const Vector3 corridor = TemplePoint(frame, 80.7f, 0.0f, -36.0f);
    const Vector3 forwards = TemplePoint(frame, 84.7f, 0.0f, -36.0f) - corridor;
    const Vector3 pool = TemplePoint(frame, 110.0f, 0.0f, -50.0f);
    Vector3 moved;
    std::uint8_t kind = 0;
    // The threads' lists grow once.
    const bool wraps = SanctuaryLoopAt(world, corridor, forwards, moved, kind);
    const bool dark = SanctuaryDarkWaterAt(world, pool);
    std::uint64_t allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load();
        benchmark::DoNotOptimize(SanctuaryLoopAt(world, corridor, forwards, moved, kind));
        benchmark::DoNotOptimize(SanctuaryDarkWaterAt(world, pool));
        allocations += bench_allocations::count.load() - before;
        ++calls;
    }
    state.counters["corridor_wraps"] = wraps ? 1.0 : 0.0;
    state.counters["pool_dark"] = dark ? 1.0 : 0.0;
    state.counters["allocations_per_call"] = calls > 0 ? static_cast<double>(allocations) / calls : 0.0;
}
BENCHMARK(BM_SantuarioQueriesAllocations);

}  // namespace
