// Cold siting of one colossal region: every shipped colossal definition of one 8192-block
// region asked of a fresh generator (no plan, site, dungeon or settlement cached), as the
// first worker to reach a region asks it. The counters say how many definitions planned.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "world/chunk_job_pool.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 20261;

// With the variable unset the path is "./mods", so the benchmark must then be run from the source
// tree.
std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/mods";
}

struct ShippedColossals {
    WorldGenerationContent content;
    std::vector<ColossalDefinition> definitions;
    ShippedColossals()
    {
        std::vector<std::string> problems;
        LoadWorldGenerationContent(content, DataFolder(), problems);
        LoadColossalDefinitions(DataFolder(), problems, definitions);
    }
};

// Loaded on the first call and shared by the later ones, so the four regions read the disk once
// between them.
const ShippedColossals& Shipped()
{
    static const ShippedColossals shipped;
    return shipped;
}

void BM_ColdColossalRegion(benchmark::State& state)
{
    const auto rx = static_cast<std::int32_t>(state.range(0));
    const auto rz = static_cast<std::int32_t>(state.range(1));
    GenerationParams params;
    params.seed = kSeed;
    // This first use of `Shipped()` stands before the loop, which keeps the loading of the files
    // out of the timing.
    params.cradleDistance = Shipped().content.danger.cradleKm * kBlocksPerKm;
    params.hasHook = 1;
    params.classicSurface = 0;
    std::size_t planned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new source for each iteration: one kept from the last would answer from its caches,
        // and the search would no longer be cold.
        auto source = std::make_unique<WorldColumnSource>(params, MakeGeneratorInputs(Shipped().content, Shipped().definitions));
        state.ResumeTiming();
        // Reset each time, so the counter tells the plans of one pass and not the sum of five.
        planned = 0;
        for (std::int32_t index = 0; index < static_cast<std::int32_t>(Shipped().definitions.size()); ++index)
            planned += ColossalPlanForRegion(source->Generator(), rx, rz, index, false) != nullptr ? 1 : 0;
        benchmark::DoNotOptimize(planned);
        // Tearing the source down is not timed. The clock must run again before the loop turns,
        // because the next iteration begins by pausing it.
        state.PauseTiming();
        source.reset();
        state.ResumeTiming();
    }
    state.counters["definitions"] = static_cast<double>(Shipped().definitions.size());
    state.counters["planned"] = static_cast<double>(planned);
}

// The four regions with indices 0 and -1 on each axis; the pairs arrive as `range(0)` and
// `range(1)`.
BENCHMARK(BM_ColdColossalRegion)
    ->Args({0, 0})
    ->Args({-1, 0})
    ->Args({0, -1})
    ->Args({-1, -1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
