// Every colossal question one player step asks (roof, currents, slow fall, haze, storm,
// magnet, forge, sanctuary loop and dark water, sky wind), asked beside the two shipped
// structures nearest each other round the spawn, so that the wider questions walk both. The
// world's generator is bound as the game binds it. Once warmed up the step must not allocate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_query_records.h"
#include "colossal/colossal_runtime.h"
#include "colossal/colossal_siting.h"
#include "colossal/generation_inputs.h"
#include "colossal/sky_eye_wind.h"
#include "dungeons/world_generation_content.h"
#include "shipped_generation.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

constexpr std::int32_t kSeed = 1234;
constexpr std::int32_t kRegionReach = 4;  // regions on each side of the spawn's

struct PairPoint {
    bool found = false;
    Vector3 point;
    std::int32_t gap = 0;  // blocks between the two boxes (0: they touch or overlap)
};

std::int32_t Gap(std::int32_t lowA, std::int32_t highA, std::int32_t lowB, std::int32_t highB)
{
    return std::max({0, lowB - highA, lowA - highB});
}

// Shipped structures keep their boxes apart, so the pair is the two nearest each other round
// the spawn, and the point the corner of the first's box nearest the second: there the wider
// questions (the storm's 120 blocks, the loop's 48) reach both.
PairPoint FindNearestPair(WorldGenerator& generator)
{
    std::vector<std::shared_ptr<const DungeonPlan>> plans;
    const auto count = static_cast<std::int32_t>(ColossalDefinitions().size());
    for (std::int32_t rz = -kRegionReach; rz <= kRegionReach; ++rz)
        for (std::int32_t rx = -kRegionReach; rx <= kRegionReach; ++rx)
            for (std::int32_t i = 0; i < count; ++i)
                if (auto plan = ColossalPlanForRegion(generator, rx, rz, i, false))
                    plans.push_back(std::move(plan));
    PairPoint best;
    for (std::size_t a = 0; a < plans.size(); ++a)
        for (std::size_t b = a + 1; b < plans.size(); ++b) {
            const DungeonPlan& p = *plans[a];
            const DungeonPlan& q = *plans[b];
            const std::int32_t gap =
                std::max(Gap(p.minX, p.maxX, q.minX, q.maxX), Gap(p.minZ, p.maxZ, q.minZ, q.maxZ));
            if (best.found && gap >= best.gap)
                continue;
            const float x = static_cast<float>(std::clamp((q.minX + q.maxX) / 2, p.minX, p.maxX)) + 0.5f;
            const float z = static_cast<float>(std::clamp((q.minZ + q.maxZ) / 2, p.minZ, p.maxZ)) + 0.5f;
            best = {true, {x, 70.0f, z}, gap};
        }
    return best;
}

void AskEveryQuestion(World& world, const Vector3& at, float clock)
{
    CurrentVector current;
    NestStormState storm;
    PullVector pull;
    ForgeHazardState forge;
    SkyWindState wind;
    Vector3 moved;
    std::uint8_t kind = 0;
    const Vector3 walking{3.0f, 0.0f, 1.0f};
    benchmark::DoNotOptimize(IsUnderStructureRoof(world, at));
    benchmark::DoNotOptimize(MaelstromCurrentAt(world, at, current));
    benchmark::DoNotOptimize(SlowFallZoneAt(world, at));
    benchmark::DoNotOptimize(DenHazeAt(world, at));
    benchmark::DoNotOptimize(NestStormAt(world, at, clock, storm));
    benchmark::DoNotOptimize(MagnetPullAt(world, at, pull));
    benchmark::DoNotOptimize(ForgeHazardsAt(world, at, clock, forge));
    benchmark::DoNotOptimize(SanctuaryLoopAt(world, at, walking, moved, kind));
    benchmark::DoNotOptimize(SanctuaryDarkWaterAt(world, at));
    benchmark::DoNotOptimize(SkyEyeWindAt(world, at, wind));
}

void BM_PlayerStepColossalQueries(benchmark::State& state)
{
    World world;
    GenerationParams params;
    params.seed = kSeed;
    params.hasHook = 1;
    auto source = std::make_unique<WorldColumnSource>(params, MakeGeneratorInputs(ShippedGeneration()));
    const PairPoint pair = FindNearestPair(source->Generator());
    world.generator = std::move(source);
    if (!pair.found) {
        state.SkipWithError("no two structures round the spawn");
        return;
    }
    std::vector<std::shared_ptr<const DungeonPlan>> near;
    CollectColossalsAround(world, pair.point, 120, near);
    AskEveryQuestion(world, pair.point, 0.0f);  // the questions' lists grow once
    std::uint64_t allocations = 0;
    std::int64_t steps = 0;
    float clock = 0.0f;
    for (auto _ : state) {
        const std::uint64_t before = bench_allocations::count.load();
        AskEveryQuestion(world, pair.point, clock);
        allocations += bench_allocations::count.load() - before;
        clock += 1.0f / 60.0f;
        ++steps;
    }
    state.counters["gap_between_boxes"] = static_cast<double>(pair.gap);
    state.counters["structures_within_120"] = static_cast<double>(near.size());
    state.counters["allocations_per_step"] = steps > 0 ? static_cast<double>(allocations) / steps : 0.0;
}
BENCHMARK(BM_PlayerStepColossalQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
