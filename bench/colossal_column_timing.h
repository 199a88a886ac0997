// The worst column of one colossal structure on one thread. A generator is bound as a chunk
// worker's is, with the one definition of the shape and its structure at a fixed site (the one
// the thread and hash tests use). `GenerateColumn` then carves it section by section in the
// deep pass, over the surface, and tidies it, as in the game. Every column of the structure's
// box is tried; the costliest is timed again and again. Reports the median and 99th
// percentile of the whole column (the thread's processor time), the colossal passes' median and
// share (carvers plus clean-up), the below-zero carving's and the clean-up's medians, and the
// column timed.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

#include "colossal/bound_colossal_column.h"
#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_siting.h"
#include "step_percentile.h"

namespace colossal_timing {

inline double ThreadMillis()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1000.0 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

// What the colossal passes took during the column being timed (this thread only).
struct PassTimes {
    double carve = 0.0;
    double deepCarve = 0.0;  // of `carve`, the below-zero pass's calls (one per section)
    double cleanup = 0.0;
};
inline thread_local PassTimes passTimes;

// The generator's colossal pass as CarveColossalsInColumn runs it, with the carvers and the
// clean-up timed apart: every structure near the column carved with the heights the pass is
// given, then the clean-up where there are heights.
inline void TimedColossalPass(WorldGenerator& generator, std::int32_t cx, std::int32_t cz,
                              const std::array<ChunkSection*, kColumnSlotCount>& sections, std::int32_t yMin,
                              std::int32_t yMax, const std::int32_t* columnHeights)
{
    const double start = ThreadMillis();
    thread_local std::vector<std::shared_ptr<const DungeonPlan>> plans;
    plans.clear();
    CollectColossalsNear(generator, 32 * cx + 16, 32 * cz + 16, 16, plans);
    for (const std::shared_ptr<const DungeonPlan>& plan : plans)
        CarveColossal(generator, *plan, cx, cz, sections, yMin, yMax, columnHeights);
    const double carved = ThreadMillis();
    passTimes.carve += carved - start;
    if (columnHeights == nullptr) {
        passTimes.deepCarve += carved - start;
        return;
    }
    CleanUpAfterColossalCarve(generator, plans, cx, cz, sections, yMin, yMax, columnHeights);
    passTimes.cleanup += ThreadMillis() - carved;
}

struct ColumnTime {
    double whole = 0.0;
    double colossal = 0.0;
    double deep = 0.0;
    double cleanup = 0.0;
};

inline ColumnTime TimeColumn(BoundColossal& bound, std::int32_t cx, std::int32_t cz)
{
    OwnedColumn column(cx, cz);
    passTimes = {};
    const double start = ThreadMillis();
    bound.generator.GenerateColumn(cx, cz, column.sections);
    const double end = ThreadMillis();
    benchmark::DoNotOptimize(column.owned[14]->blocks.data());
    return {end - start, passTimes.carve + passTimes.cleanup, passTimes.deepCarve, passTimes.cleanup};
}

// A generator bound with the shipped definition of `shape` alone, whose region answers the
// plan `makePlan` makes; its colossal pass is the timed one.
inline std::unique_ptr<BoundColossal> TimedBound(std::int32_t seed, ColossalShape shape, const BoundPlanMaker& makePlan)
{
    ColossalDefinition definition;
    definition.shape = shape;
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == shape)
            definition = d;
    auto bound = std::make_unique<BoundColossal>(seed, definition, makePlan);
    bound->generator.colossal.carveColumn = &TimedColossalPass;
    return bound;
}

// Every column of the plan's box once, the eight costliest three times more, then the costliest
// of those again and again.
inline void RunWorstColumn(benchmark::State& state, BoundColossal& bound)
{
    if (bound.plan == nullptr) {
        state.SkipWithError("no structure of the shape round the spawn");
        return;
    }
    const DungeonPlan& plan = *bound.plan;
    std::vector<std::pair<double, std::pair<std::int32_t, std::int32_t>>> costs;
    for (std::int32_t cz = plan.minZ >> 5; cz <= plan.maxZ >> 5; ++cz)
        for (std::int32_t cx = plan.minX >> 5; cx <= plan.maxX >> 5; ++cx)
            costs.push_back({TimeColumn(bound, cx, cz).whole, {cx, cz}});
    std::sort(costs.begin(), costs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    costs.resize(std::min<std::size_t>(costs.size(), 8));
    for (auto& [cost, column] : costs)
        for (int i = 0; i < 3; ++i)
            cost += TimeColumn(bound, column.first, column.second).whole;
    const auto worst = std::max_element(costs.begin(), costs.end())->second;
    std::vector<double> whole;
    std::vector<double> colossal;
    std::vector<double> deep;
    std::vector<double> cleanup;
    for (auto _ : state) {
        const ColumnTime t = TimeColumn(bound, worst.first, worst.second);
        whole.push_back(t.whole);
        colossal.push_back(t.colossal);
        deep.push_back(t.deep);
        cleanup.push_back(t.cleanup);
    }
    const LocalPoint local = plan.colossal->WorldToLocal(static_cast<float>(32 * worst.first + 16),
                                                         static_cast<float>(32 * worst.second + 16));
    state.counters["median_ms"] = Percentile(whole, 0.5);
    state.counters["p99_ms"] = Percentile(whole, 0.99);
    state.counters["colossal_median_ms"] = Percentile(colossal, 0.5);
    state.counters["deep_carve_median_ms"] = Percentile(deep, 0.5);
    state.counters["cleanup_median_ms"] = Percentile(cleanup, 0.5);
    state.counters["colossal_share"] = Percentile(colossal, 0.5) / std::max(Percentile(whole, 0.5), 1e-9);
    state.counters["column_x"] = worst.first;
    state.counters["column_z"] = worst.second;
    state.counters["local_u"] = local.u;
    state.counters["local_v"] = local.v;
    state.counters["columns_tried"] = static_cast<double>((((plan.maxX >> 5) - (plan.minX >> 5)) + 1) *
                                                          (((plan.maxZ >> 5) - (plan.minZ >> 5)) + 1));
}

}  // namespace colossal_timing
