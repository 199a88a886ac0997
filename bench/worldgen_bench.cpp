// Terrain generation speed on one thread: a whole 32x32 column (the sample grid,
// surface choice, layering and fluids, caves and ores, plants and trees), one plains
// column again and again (median and 99th percentile), a column through a cavern with
// its deep layers, and the column sampler for the 1,024 block columns of one column.
// Columns are visited along a walk, as a player's view brings them in, so the per-thread
// river caches behave as in play. Also: the columns of a city with every structure pass
// (median and 99th percentile), and loading a prefab structure list of 40 models. The road
// columns follow a planned road between two villages, with the road plans warm as a worker
// has them after its first columns there, and once more from a fresh generator. The
// columnata's worst columns (the hall's centre with the platform, and the hollow column with
// the gallery) are generated and carved as the colossal pass does (median, 99th percentile,
// the carver and clean-up's share).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "colossal/colossal_carving.h"
#include "colossal/colossal_cleanup.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/shapes/columnata.h"
#include "content/world_gen_settings.h"
#include "dungeons/prefab_structures.h"
#include "models/vox_file.h"
#include "step_percentile.h"
#include "models/voxel_model.h"
#include "world/chunk_section.h"
#include "worldgen/biomes.h"
#include "worldgen/caverns.h"
#include "worldgen/city_plans.h"
#include "worldgen/feature_builders.h"
#include "worldgen/road_network.h"
#include "worldgen/settlement_fixture.h"
#include "worldgen/structure_definitions.h"
#include "worldgen/world_generator.h"

namespace {

constexpr std::int32_t kSeed = 12345;
constexpr std::int32_t kWalkWidthColumns = 16;

struct UpperSections {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    std::array<ChunkSection*, kColumnSlotCount> slots{};

    explicit UpperSections(int firstSlot = kSlotOfYZero)
    {
        for (int s = firstSlot; s < kColumnSlotCount; ++s) {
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

// The 3 x 3 columns around the centre of the first cavern found near the origin, in turn,
// with all 24 sections (argument 0) or only the 10 from y 0 up (argument 14); median and
// 99th percentile of one column's time.
void BM_GenerateCavernColumn(benchmark::State& state)
{
    const WorldGenSettings settings;
    WorldGenerator generator(kSeed);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    Cavern cavern;
    bool found = false;
    for (std::int32_t cz = 0; cz < 8 && !found; ++cz) {
        for (std::int32_t cx = 0; cx < 8 && !found; ++cx) found = generator.CavernAt(cx, cz, cavern);
    }
    if (!found) {
        state.SkipWithError("no cavern near the origin");
        return;
    }
    const std::int32_t centreX = cavern.centreX >> 5;
    const std::int32_t centreZ = cavern.centreZ >> 5;
    UpperSections sections(static_cast<int>(state.range(0)));
    std::vector<double> milliseconds;
    std::int64_t i = 0;
    for (auto _ : state) {
        const std::int32_t cx = centreX + static_cast<std::int32_t>(i % 3) - 1;
        const std::int32_t cz = centreZ + static_cast<std::int32_t>((i / 3) % 3) - 1;
        ++i;
        const auto start = std::chrono::steady_clock::now();
        generator.GenerateColumn(cx, cz, sections.slots);
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t n = milliseconds.size();
    state.counters["median_ms"] = benchmark::Counter(milliseconds[n / 2], benchmark::Counter::kAvgThreads);
    state.counters["p99_ms"] =
        benchmark::Counter(milliseconds[std::min(n - 1, n * 99 / 100)], benchmark::Counter::kAvgThreads);
    state.counters["columns/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GenerateCavernColumn)->Arg(0)->Arg(kSlotOfYZero)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
// Three workers, each with its own generator, as the chunk workers run: columns/s summed.
BENCHMARK(BM_GenerateCavernColumn)->Arg(0)->Threads(3)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The first plains column near the origin whose block columns are all plains land.
bool FindPlainsColumn(const WorldGenerator& generator, std::int32_t& outX, std::int32_t& outZ)
{
    for (std::int32_t cz = -40; cz <= 40; ++cz) {
        for (std::int32_t cx = -40; cx <= 40; ++cx) {
            bool plains = true;
            for (int z = 0; z < 32 && plains; z += 8) {
                for (int x = 0; x < 32 && plains; x += 8) {
                    const ColumnSample s = generator.SampleColumn(cx * 32 + x, cz * 32 + z);
                    plains = s.biome == biome::kPlains && s.height > 66 && s.water < 0.05f;
                }
            }
            if (plains) {
                outX = cx;
                outZ = cz;
                return true;
            }
        }
    }
    return false;
}

// One plains column with its plants, trees and bushes, generated again and again.
void BM_GeneratePlainsColumn(benchmark::State& state)
{
    const WorldGenSettings settings;
    WorldGenerator generator(kSeed);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    if (!FindPlainsColumn(generator, cx, cz)) {
        state.SkipWithError("no plains column");
        return;
    }
    UpperSections sections;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        generator.GenerateColumn(cx, cz, sections.slots);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const std::size_t n = milliseconds.size();
    state.counters["median_ms"] = milliseconds[n / 2];
    state.counters["p99_ms"] = milliseconds[std::min(n - 1, n * 99 / 100)];
}
BENCHMARK(BM_GeneratePlainsColumn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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

// Flat snowy ground at 271 holds a city in the cell at the origin.
constexpr std::int32_t kCityGround = 271;
constexpr int kStructureFixtureCount = 40;

std::vector<StructureDefinition> ModelledCityCatalogue()
{
    std::vector<StructureDefinition> list = CityCatalogue();
    for (StructureDefinition& d : list) {
        for (std::int32_t z = 0; z < d.sizeZ; ++z)
            for (std::int32_t y = 0; y < d.sizeY; ++y)
                for (std::int32_t x = 0; x < d.sizeX; ++x) {
                    const bool shell = y == 0 || x == 0 || z == 0 || x == d.sizeX - 1 || z == d.sizeZ - 1;
                    d.voxels.push_back(shell ? blocks::kCobblestone : kStructureVoxelInterior);
                }
    }
    return list;
}

void BM_GenerateCityColumn(benchmark::State& state)
{
    WorldGenSettings settings;
    settings.shape = kWorldShapeFlat;
    settings.flatHeight = kCityGround;
    const std::vector<StructureDefinition> catalogue = ModelledCityCatalogue();
    WorldGenerator generator(7);
    generator.lowHeight = false;
    generator.settingsOverride = &settings;
    generator.structureCatalogue = &catalogue;
    generator.settlementHook = true;
    const CityPlanPtr plan = CityPlanForCell(generator, 0, 0);
    if (plan == nullptr) {
        state.SkipWithError("no city");
        return;
    }
    // The columns of the city's square.
    std::vector<std::array<std::int32_t, 2>> columns;
    for (std::int32_t cz = FloorDiv(plan->z - 52, 32); cz <= FloorDiv(plan->z + 52, 32); ++cz)
        for (std::int32_t cx = FloorDiv(plan->x - 52, 32); cx <= FloorDiv(plan->x + 52, 32); ++cx) columns.push_back({cx, cz});
    UpperSections sections;
    std::vector<double> times;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& c = columns[i++ % columns.size()];
        const auto start = std::chrono::steady_clock::now();
        generator.GenerateColumn(c[0], c[1], sections.slots);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
}
BENCHMARK(BM_GenerateCityColumn)->Unit(benchmark::kMillisecond)->Iterations(200);

// A data folder with a structure list of 40 huts of 11 x 9 x 11 voxels, each with a
// door and a few points, so the door and spot searches run as for real models.
std::filesystem::path WriteStructureFixture()
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "velk_structures_bench";
    std::filesystem::create_directories(root / "structures" / "meta");
    VoxelModel hut;
    hut.Allocate(11, 9, 11, kStructureMaxSide);
    for (int z = 0; z < 11; ++z)
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 11; ++x) {
                const bool shell = y <= 1 || y == 8 || x == 0 || z == 0 || x == 10 || z == 10;
                hut.SetVoxel(x, y, z, shell ? blocks::kPlanks : kStructureVoxelInterior);
            }
    hut.SetVoxel(5, 2, 1, kStructureVoxelDoorMarker);
    hut.SetVoxel(5, 2, 0, 0);
    hut.SetVoxel(5, 3, 0, 0);
    std::string bytes;
    WriteVoxFile(hut, bytes);
    std::string list = "{\"structures\":[";
    for (int n = 0; n < kStructureFixtureCount; ++n) {
        const std::string name = "hut" + std::to_string(n) + ".vox";
        std::ofstream(root / "structures" / name, std::ios::binary) << bytes;
        list += (n == 0 ? "" : ",");
        list += "{\"id\":\"hut" + std::to_string(n) + "\",\"file\":\"" + name +
                "\",\"biomes\":[\"plains\"],\"puntos\":[{\"tipo\":\"cama\",\"x\":8,\"y\":2,\"z\":8},"
                "{\"tipo\":\"mercader\",\"x\":3,\"y\":2,\"z\":7,\"mostrador\":[3,2,8]}]}";
    }
    std::ofstream(root / "structures" / "meta" / "structures.json") << list << "]}";
    return root;
}

void BM_LoadStructures(benchmark::State& state)
{
    const std::filesystem::path root = WriteStructureFixture();
    std::vector<PrefabStructure> list;
    std::vector<std::string> problems;
    for (auto _ : state) {
        problems.clear();
        LoadStructures(list, root.string(), problems);
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["structures"] = static_cast<double>(list.size());
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadStructures)->Unit(benchmark::kMillisecond);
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

// Arg 0: the column over the hall's centre; arg 1: the column over the hollow column. Processor
// time, so that a busy machine's waits do not count.
void BM_ColumnataWorstColumn(benchmark::State& state)
{
    ColossalDefinition definition;
    definition.shape = kShapeColumnata;
    definition.site = kSiteValle;
    definition.priority = 5;
    definition.footprintRadius = 245;
    WorldGenerator generator(kSeed);
    const std::shared_ptr<const DungeonPlan> plan =
        PlanColumnata(generator, definition, 0, 0, 16, 16, ColossalRollState(kSeed));
    const ColumnCell spot = plan->colossal->LocalToWorld(state.range(0) == 0 ? 0 : -206, 0);
    const std::int32_t cx = spot.x >> 5;
    const std::int32_t cz = spot.z >> 5;
    const std::vector<std::shared_ptr<const DungeonPlan>> plans = {plan};
    std::array<std::int32_t, kColumnCellCount> heights{};
    for (std::int32_t z = 0; z < 32; ++z)
        for (std::int32_t x = 0; x < 32; ++x)
            heights[static_cast<std::size_t>(z * 32 + x)] = generator.SampleColumn(cx * 32 + x, cz * 32 + z).height;
    std::vector<double> whole;
    std::vector<double> colossal;
    for (auto _ : state) {
        UpperSections sections(0);
        const std::clock_t start = std::clock();
        generator.GenerateColumn(cx, cz, sections.slots);
        const std::clock_t terrain = std::clock();
        CarveColossal(generator, *plan, cx, cz, sections.slots, kCarveLowestY, kCarveTopY, heights.data());
        CleanUpAfterColossalCarve(generator, plans, cx, cz, sections.slots, kCarveLowestY, kCarveTopY, heights.data());
        const std::clock_t end = std::clock();
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
        whole.push_back(1000.0 * static_cast<double>(end - start) / CLOCKS_PER_SEC);
        colossal.push_back(1000.0 * static_cast<double>(end - terrain) / CLOCKS_PER_SEC);
    }
    state.counters["median_ms"] = Percentile(whole, 0.5);
    state.counters["p99_ms"] = Percentile(whole, 0.99);
    state.counters["colossal_median_ms"] = Percentile(colossal, 0.5);
    state.counters["colossal_share"] = Percentile(colossal, 0.5) / std::max(Percentile(whole, 0.5), 1e-9);
}
BENCHMARK(BM_ColumnataWorstColumn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
