// The sky fortress's and the buried ring's costliest columns: terrain, then the shape's carver,
// one thread; median, 99th percentile and the carver's share.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/anillo.h"
#include "colossal/shapes/cielo.h"
#include "step_percentile.h"
#include "worldgen/world_generator.h"

namespace {

// The generator and the plan's roll state both start from this seed, so runs can be compared with
// one another.
constexpr std::int32_t kSeed = 20261220;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// `sections` holds bare pointers into what `owned` keeps alive, so both must live and die
// together. `heights` is row by row, the cell (x, z) at z * 32 + x.
struct Column {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    ColumnSections sections{};
    std::array<std::int32_t, kColumnCellCount> heights{};
};

std::unique_ptr<Column> FreshColumn(std::int32_t cx, std::int32_t cz)
{
    auto column = std::make_unique<Column>();
    for (int s = 0; s < kColumnSlotCount; ++s) {
        // Slots count from 0 but section heights from -14, so slot 14 is the section whose height
        // index is 0.
        column->owned[static_cast<std::size_t>(s)] = std::make_unique<ChunkSection>(cx, s - 14, cz);
        column->sections[static_cast<std::size_t>(s)] = column->owned[static_cast<std::size_t>(s)].get();
    }
    return column;
}

// Milliseconds of one run. `carve` is a part of `total`, not an addition to it.
struct Timing {
    double total = 0.0;
    double carve = 0.0;
};

// Terrain of the column, its surface heights, then the shape's carver.
Timing GenerateAndCarve(WorldGenerator& generator, const DungeonPlan& plan, std::int32_t cx, std::int32_t cz)
{
    // The sections are allocated before the clock starts, so their cost stays out of both times.
    const auto column = FreshColumn(cx, cz);
    const Clock::time_point start = Clock::now();
    generator.GenerateColumn(cx, cz, column->sections);
    // The carver needs the surface height of each cell. Sampling the 1024 heights falls before
    // `carving` is read, so it counts in the total but not in the carve.
    for (std::int32_t z = 0; z < 32; ++z)
        for (std::int32_t x = 0; x < 32; ++x)
            column->heights[static_cast<std::size_t>(z * 32 + x)] = generator.SampleColumn(cx * 32 + x, cz * 32 + z).height;
    const Clock::time_point carving = Clock::now();
    CarveColossal(generator, plan, cx, cz, column->sections, kCarveLowestY, kCarveTopY, column->heights.data());
    const Clock::time_point end = Clock::now();
    benchmark::DoNotOptimize(column->owned[14]->blocks.data());
    return {Milliseconds(end - start), Milliseconds(end - carving)};
}

// The column of the candidate whose carve costs most, then that column generated and carved again and again.
void RunWorstColumn(benchmark::State& state, WorldGenerator& generator, const DungeonPlan& plan,
                    const std::vector<ColumnCell>& candidates)
{
    std::array<std::int32_t, 2> worst{};
    // Below any real time, so the first candidate is taken even if its carve measures as zero.
    double worstCarve = -1.0;
    for (const ColumnCell& cell : candidates) {
        // The shift rounds down, also below zero: x -132 gives column -5, where a division by 32
        // would give -4, the neighbouring column.
        const std::int32_t cx = cell.x >> 5;
        const std::int32_t cz = cell.z >> 5;
        const Timing t = GenerateAndCarve(generator, plan, cx, cz);
        if (t.carve > worstCarve) {
            worstCarve = t.carve;
            worst = {cx, cz};
        }
    }
    std::vector<double> totals;
    double carveSum = 0.0;
    double totalSum = 0.0;
    // The column was chosen by its carve alone, but the median and 99th percentile below are of
    // the whole time, terrain and heights included.
    for (auto _ : state) {
        const Timing t = GenerateAndCarve(generator, plan, worst[0], worst[1]);
        totals.push_back(t.total);
        carveSum += t.carve;
        totalSum += t.total;
    }
    state.counters["median_ms"] = Percentile(totals, 0.5);
    state.counters["p99_ms"] = Percentile(totals, 0.99);
    // A share of the summed times, so slow runs weigh more than they would in a mean of each run's
    // share.
    state.counters["carve_share"] = totalSum > 0.0 ? carveSum / totalSum : 0.0;
}

// The first loaded definition of the shape. When none is loaded, a default one gets the shape,
// priority and footprint set here and keeps its other defaults, so the benchmark can still plan.
ColossalDefinition ShapeDefinition(ColossalShape shape)
{
    for (const ColossalDefinition& d : ColossalDefinitions())
        if (d.shape == shape)
            return d;
    ColossalDefinition d;
    d.shape = shape;
    d.priority = shape == kShapeCielo ? 2 : 3;
    d.footprintRadius = shape == kShapeCielo ? 236 : 400;
    return d;
}

void BM_CieloIslandsColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = ShapeDefinition(kShapeCielo);
    WorldGenerator generator(kSeed);
    const auto plan = PlanCielo(generator, definition, 0, 0, 2300, 1700, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    // `std::get` throws unless the plan carries the fields of this very shape.
    const CieloFields& fields = std::get<CieloFields>(frame.shapeFields);
    std::vector<ColumnCell> candidates = {frame.LocalToWorld(0, 0), frame.LocalToWorld(46, 0),
                                          frame.LocalToWorld(-132, 10)};
    // Islands and lifts are placed by the plan, so their columns are read from it and not written
    // down here. The casts drop the fraction, less than one block of a column 32 wide.
    for (const SkyIsland& island : fields.islands)
        candidates.push_back(frame.LocalToWorld(static_cast<std::int32_t>(island.x), static_cast<std::int32_t>(island.z)));
    for (const WindLift& lift : fields.lifts)
        candidates.push_back(frame.LocalToWorld(static_cast<std::int32_t>(lift.x), static_cast<std::int32_t>(lift.z)));
    RunWorstColumn(state, generator, *plan, candidates);
}
BENCHMARK(BM_CieloIslandsColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_AnilloRingColumn(benchmark::State& state)
{
    static const ColossalDefinition definition = ShapeDefinition(kShapeAnillo);
    WorldGenerator generator(kSeed);
    const auto plan = PlanAnillo(generator, definition, 0, 0, 3100, 2500, ColossalRollState(kSeed));
    const ColossalPlan& frame = *plan->colossal;
    const std::int32_t R = definition.ring.radius;
    // Points on the circle every 60 degrees, using 1/2 for the cosine and 866/1000 for the sine in
    // whole numbers: a radius of 300 would give (150, 259), about 299 from the centre. Added to
    // them are one point 40 inside the circle, one 96 outside it and the one at (0, -R).
    std::vector<ColumnCell> candidates = {frame.LocalToWorld(R, 0),        frame.LocalToWorld(R - 40, 0),
                                          frame.LocalToWorld(R + 96, 0),   frame.LocalToWorld(R / 2, R * 866 / 1000),
                                          frame.LocalToWorld(-R / 2, R * 866 / 1000), frame.LocalToWorld(-R, 0),
                                          frame.LocalToWorld(-R / 2, -R * 866 / 1000), frame.LocalToWorld(R / 2, -R * 866 / 1000),
                                          frame.LocalToWorld(0, -R)};
    RunWorstColumn(state, generator, *plan, candidates);
}
BENCHMARK(BM_AnilloRingColumn)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
