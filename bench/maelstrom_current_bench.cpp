// The maelstrom's current is asked every player step: once warmed up it must not allocate. The
// world's generator is bound as the game binds it (shipped content and colossal definitions),
// and the point asked lies in the water behind the funnel wall of a real maelstrom that the
// siting plans round the spawn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "allocation_counter.h"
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

constexpr std::int32_t kSeed = 1337;

// The maelstrom the siting plans nearest the spawn's region, in the 5 x 5 regions round it.
std::shared_ptr<const DungeonPlan> FindMaelstrom(WorldGenerator& generator)
{
    const std::vector<ColossalDefinition>& definitions = ColossalDefinitions();
    for (std::int32_t ring = 0; ring <= 2; ++ring)
        for (std::int32_t rz = -ring; rz <= ring; ++rz)
            for (std::int32_t rx = -ring; rx <= ring; ++rx) {
                if (std::max(std::abs(rx), std::abs(rz)) != ring)
                    continue;
                for (std::size_t i = 0; i < definitions.size(); ++i)
                    if (definitions[i].shape == kShapeMaelstrom)
                        if (auto plan = ColossalPlanForRegion(generator, rx, rz, static_cast<std::int32_t>(i), false))
                            return plan;
            }
    return nullptr;
}

// The player step's question, asked of the world as the forces ask it.
void BM_MaelstromCurrentAllocations(benchmark::State& state)
{
    GenerationParams params;
    params.seed = kSeed;
    params.hasHook = 1;
    World world;
    auto source = std::make_unique<WorldColumnSource>(params, MakeGeneratorInputs(ShippedGeneration()));
    const std::shared_ptr<const DungeonPlan> maelstrom = FindMaelstrom(source->Generator());
    world.generator = std::move(source);
    if (maelstrom == nullptr) {
        state.SkipWithError("no maelstrom round the spawn");
        return;
    }
    // In the water 3 blocks behind the funnel wall (radius 107 at structure height -100).
    const ColossalPlan& frame = *maelstrom->colossal;
    const Vector3 inside(static_cast<float>(frame.originX) + 110.0f, -36.0f,
                         static_cast<float>(frame.originZ));
    CurrentVector current;
    const bool found = MaelstromCurrentAt(world, inside, current);  // the thread's list grows once
    std::uint64_t allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load();
        benchmark::DoNotOptimize(MaelstromCurrentAt(world, inside, current));
        allocations += bench_allocations::count.load() - before;
        ++calls;
    }
    state.counters["in_the_current"] = found ? 1.0 : 0.0;
    state.counters["allocations_per_call"] = calls > 0 ? static_cast<double>(allocations) / calls : 0.0;
}
BENCHMARK(BM_MaelstromCurrentAllocations);

}  // namespace
