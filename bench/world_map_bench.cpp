#include <benchmark/benchmark.h>

#include <cstdint>

#include "saves/world_map.h"
#include "world/world.h"
#include "world/world_fixture.h"

// The worst call of the map's exploring, which the session makes about every tenth of a
// second: every column within the view radius (16 at most) is mapped but for the two last
// cells of the outermost ring, so each ring cell costs its lookup, and those two columns
// hold a see-through plant in every cell of all their sections, so each of their 512
// samples scans the whole height of the world.

namespace {

constexpr std::uint32_t kNewColumnsPerCall = 2;

void BM_ExploreMapAroundWorst(benchmark::State& state)
{
    const auto radius = static_cast<std::int32_t>(state.range(0));
    World world;
    const auto plants = [](std::int32_t, std::int32_t, std::int32_t) -> BlockId { return blocks::kTallGrass; };
    const std::uint64_t lastKeys[2] = {MapColumnKey(radius - 1, radius), MapColumnKey(radius, radius)};
    world_testing::AddColumn(world, radius - 1, radius, plants);
    world_testing::AddColumn(world, radius, radius, plants);

    WorldMap map;
    for (std::int32_t cz = -radius; cz <= radius; ++cz)
        for (std::int32_t cx = -radius; cx <= radius; ++cx) map.columns[MapColumnKey(cx, cz)];
    const Vector3 centre(16.0f, 70.0f, 16.0f);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::uint64_t key : lastKeys) map.columns.erase(key);
        state.ResumeTiming();
        const std::uint32_t added = ExploreMapAround(map, world, centre, radius, kNewColumnsPerCall);
        if (added != kNewColumnsPerCall) state.SkipWithError("the two columns were not mapped");
        benchmark::DoNotOptimize(added);
    }
}
BENCHMARK(BM_ExploreMapAroundWorst)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

// One sample of a column of plants from top to bottom, for comparison.
void BM_SampleMapSurfaceWholeHeight(benchmark::State& state)
{
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t, std::int32_t, std::int32_t) -> BlockId { return blocks::kTallGrass; });
    std::int32_t x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SampleMapSurface(world, x, 7));
        x = (x + 2) & 31;
    }
}
BENCHMARK(BM_SampleMapSurfaceWholeHeight);

}  // namespace
