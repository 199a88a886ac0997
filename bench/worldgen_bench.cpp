// Terrain generation speed on one thread: a whole 32x32 column (the sample grid,
// surface choice, layering and fluids) and the column sampler for the 1,024 block
// columns of one column. Columns are visited along a walk, as a player's view brings
// them in, so the per-thread river caches behave as in play. The road columns follow
// a planned road between two villages, with the road plans warm as a worker has them
// after its first columns there, and once more from a fresh generator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/world_gen_settings.h"
#include "world/chunk_section.h"
#include "worldgen/road_network.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 12345;
constexpr std::int32_t kWalkWidthColumns = 16;

struct UpperSections {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    std::array<ChunkSection*, kColumnSlotCount> slots{};

    UpperSections()
    {
        for (int s = kSlotOfYZero; s < kColumnSlotCount; ++s) {
            owned[s] = std::make_unique<ChunkSection>();
            slots[s] = owned[s].get();
        }
    }
};

void WalkStep(std::int64_t i, std::int32_t& cx, std::int32_t& cz)
{
    cx = static_cast<std::int32_t>(i % kWalkWidthColumns) - kWalkWidthColumns / 2;
    cz = static_cast<std::int32_t>(i / kWalkWidthColumns) - 40;
}

void BM_GenerateColumn(benchmark::State& state)
{
    const WorldGenSettings settings;
    WorldGenerator generator(kSeed);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    UpperSections sections;
    std::int64_t i = 0;
    for (auto _ : state) {
        std::int32_t cx = 0;
        std::int32_t cz = 0;
        WalkStep(i++, cx, cz);
        generator.GenerateColumn(cx, cz, sections.slots);
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
    }
    state.counters["columns/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateColumn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SampleColumnPerColumn(benchmark::State& state)
{
    const WorldGenSettings settings;
    WorldGenerator generator(kSeed);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    std::int64_t i = 0;
    for (auto _ : state) {
        std::int32_t cx = 0;
        std::int32_t cz = 0;
        WalkStep(i++, cx, cz);
        std::int32_t heights = 0;
        for (int z = 0; z < 32; ++z) {
            for (int x = 0; x < 32; ++x) {
                heights += generator.SampleColumn(cx * 32 + x, cz * 32 + z).height;
            }
        }
        benchmark::DoNotOptimize(heights);
    }
    state.counters["samples/s"] = benchmark::Counter(static_cast<double>(i * 1024), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SampleColumnPerColumn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Village buildings of every race and the well, as plain boxes: enough for villages,
// and so roads, to be planned.
std::vector<StructureDefinition> VillageBoxes()
{
    struct Size {
        const char* name;
        std::int32_t x, y, z;
    };
    const Size raced[] = {{"smithy", 7, 6, 7},      {"tavern", 8, 6, 7},   {"market_stall", 5, 4, 3},
                          {"temple", 7, 9, 9},      {"market_stall_small", 3, 3, 3}, {"house_large", 8, 6, 8},
                          {"house_small", 6, 5, 6}, {"watchtower", 4, 12, 4}, {"stable", 8, 5, 6}};
    const Size plain[] = {{"well", 3, 4, 3}, {"farm_plot", 7, 2, 7}, {"city_guard_post", 1, 3, 1}};
    std::vector<StructureDefinition> list;
    const auto add = [&list](std::string id, const Size& s) {
        StructureDefinition d;
        d.id = std::move(id);
        d.sizeX = s.x;
        d.sizeY = s.y;
        d.sizeZ = s.z;
        d.biomeMask = 0xFFFFFFFFu;
        d.villageOnly = true;
        list.push_back(std::move(d));
    };
    for (const char* race : {"human", "elf", "dwarf", "orc", "goblin", "golem", "sylva", "avian", "frogman", "undead"}) {
        for (const Size& s : raced) add(std::string(race) + "_" + s.name, s);
    }
    for (const Size& s : plain) add(s.name, s);
    return list;
}

struct RoadWorld {
    WorldGenSettings settings;
    std::vector<StructureDefinition> catalogue = VillageBoxes();
    WorldGenerator generator{7};

    RoadWorld()
    {
        generator.lowHeight = false;
        generator.settingsOverride = &settings;
        generator.structureCatalogue = &catalogue;
    }
};

// The columns a road of cell (0, 0) passes through, in order along it.
std::vector<std::array<std::int32_t, 2>> RoadColumns(WorldGenerator& generator)
{
    std::vector<std::array<std::int32_t, 2>> columns;
    const std::shared_ptr<const RoadList> roads = RoadsOfCell(generator, 0, 0);
    if (roads->empty()) return columns;
    const RoadPath& road = *roads->front();
    for (float at = 0.0f; at <= road.length; at += 8.0f) {
        const RoadPoint p = road.PointAt(at);
        const std::array<std::int32_t, 2> c = {static_cast<std::int32_t>(std::floor(p.x / 32.0f)),
                                               static_cast<std::int32_t>(std::floor(p.z / 32.0f))};
        if (columns.empty() || columns.back() != c) columns.push_back(c);
    }
    return columns;
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& ms)
{
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void BM_GenerateRoadColumn(benchmark::State& state)
{
    RoadWorld world;
    const std::vector<std::array<std::int32_t, 2>> columns = RoadColumns(world.generator);
    if (columns.empty()) {
        state.SkipWithError("no road near the origin");
        return;
    }
    // Argument 0 generates the same columns with the roads switched off, for comparison.
    world.settings.roads = state.range(0) != 0;
    UpperSections sections;
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::array<std::int32_t, 2>& c = columns[i++ % columns.size()];
        const auto start = std::chrono::steady_clock::now();
        world.generator.GenerateColumn(c[0], c[1], sections.slots);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
    }
    ReportPercentiles(state, ms);
}
BENCHMARK(BM_GenerateRoadColumn)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The first road column of a fresh generator: the road, village and city plans of the
// neighbourhood are made inside it.
void BM_GenerateRoadColumnFreshPlans(benchmark::State& state)
{
    std::vector<std::array<std::int32_t, 2>> columns;
    {
        RoadWorld probe;
        columns = RoadColumns(probe.generator);
    }
    if (columns.empty()) {
        state.SkipWithError("no road near the origin");
        return;
    }
    UpperSections sections;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<RoadWorld>();
        state.ResumeTiming();
        world->generator.GenerateColumn(columns.front()[0], columns.front()[1], sections.slots);
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateRoadColumnFreshPlans)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
