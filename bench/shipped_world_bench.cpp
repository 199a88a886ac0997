// Terrain generation of worlds made from the game's own mods/ folder, with every pass: one
// column of plains, a city, a cavern, a dungeon and an abyssal trench (median and 99th
// percentile on one thread, the 3 x 3 columns round each site in turn, plan caches as a worker
// has them once it works there, the colossal structures planned ahead as an idle worker plans
// them while the player comes near: a region's cold planning is bench_colossal_siting's), the
// scaling of fresh generators from one to three workers, a fresh 512 x 512 block area on one
// thread, every column of the dungeons round the spawn with the plans made where a first
// visitor makes them (with and without the colossal siting of their regions), a new worker
// thread's first column beside a site another worker made, and loading the shipped structure
// catalogue as the start-up does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "content/world_gen_settings.h"
#include "dungeons/prefab_structures.h"
#include "colossal/generation_inputs.h"
#include "world/chunk_section.h"
#include "worldgen/biomes.h"
#include "worldgen/caverns.h"
#include "worldgen/city_plans.h"
#include "worldgen/dungeon_plan.h"
#include "worldgen/dungeon_sites.h"
#include "worldgen/shared_plans.h"
#include "worldgen/world_column_source.h"
#include "worldgen/world_generator.h"

#include "shipped_generation.h"

namespace {

constexpr std::int32_t kSeed = 20261;

// Whether the shipped content loaded; if not, the bench stops with the reason.
bool ShippedLoaded(benchmark::State& state)
{
    const std::string fault = ShippedGenerationFault();
    if (fault.empty()) return true;
    state.SkipWithError(fault.c_str());
    return false;
}

// A worker's generator of the shipped content: spawn at the origin, new terrain, the hook set;
// with `shared`, it reads and adds to those plans as a World's generators do.
std::unique_ptr<WorldColumnSource> NewSource(const std::shared_ptr<SharedPlans>& shared = nullptr)
{
    GenerationParams params;
    params.seed = kSeed;
    params.cradleDistance = ShippedGeneration().danger.cradleKm * kBlocksPerKm;
    params.hasHook = 1;
    params.classicSurface = 0;
    GeneratorInputs inputs = MakeGeneratorInputs(ShippedGeneration());
    inputs.sharedPlans = shared;
    return std::make_unique<WorldColumnSource>(params, inputs);
}

struct AllSections {
    std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount> owned;
    std::array<ChunkSection*, kColumnSlotCount> slots{};

    AllSections()
    {
        for (int s = 0; s < kColumnSlotCount; ++s) {
            owned[s] = std::make_unique<ChunkSection>();
            slots[s] = owned[s].get();
        }
    }
};

enum Site : int { kPlains, kCity, kCavern, kDungeon, kTrench };

std::int32_t ColumnOf(std::int32_t block) { return block >> 5; }

// The column at the heart of a site near the spawn, found with the planners.
bool FindSite(WorldGenerator& g, Site site, std::int32_t& cx, std::int32_t& cz)
{
    switch (site) {
    case kPlains:
        for (std::int32_t i = 0; i < 4096; ++i) {
            const std::int32_t x = 32 * (i % 64 - 32) + 16;
            const std::int32_t z = 32 * (i / 64 - 32) + 16;
            const auto plains = [&g](std::int32_t px, std::int32_t pz) {
                return g.SampleColumn(px, pz).biome == biome::kPlains;
            };
            if (plains(x, z) && plains(x - 16, z - 16) && plains(x + 15, z + 15) && plains(x - 16, z + 15) &&
                plains(x + 15, z - 16)) {
                cx = ColumnOf(x);
                cz = ColumnOf(z);
                return true;
            }
        }
        return false;
    case kCity:
        for (std::int32_t z = -2; z < 2; ++z) {
            for (std::int32_t x = -2; x < 2; ++x) {
                if (const CityPlanPtr plan = CityPlanForCell(g, x, z)) {
                    cx = ColumnOf(plan->x);
                    cz = ColumnOf(plan->z);
                    return true;
                }
            }
        }
        return false;
    case kCavern:
        for (std::int32_t z = 0; z < 8; ++z) {
            for (std::int32_t x = 0; x < 8; ++x) {
                Cavern cavern;
                if (g.CavernAt(x, z, cavern)) {
                    cx = cavern.centreX >> 5;
                    cz = cavern.centreZ >> 5;
                    return true;
                }
            }
        }
        return false;
    case kDungeon:
        for (std::int32_t z = -4; z < 4; ++z) {
            for (std::int32_t x = -4; x < 4; ++x) {
                const DungeonPlanPtr plan = DungeonPlanAt(g, x, z, false);
                if (plan && !plan->colossal) {
                    cx = ColumnOf((plan->minX + plan->maxX) / 2);
                    cz = ColumnOf((plan->minZ + plan->maxZ) / 2);
                    return true;
                }
            }
        }
        return false;
    case kTrench:
        for (std::int32_t r = 0; r < 64; ++r) {
            for (std::int32_t j = -r; j <= r; ++j) {
                for (std::int32_t i = -r; i <= r; ++i) {
                    if (std::max(std::abs(i), std::abs(j)) != r) continue;
                    if (g.SampleColumn(256 * i, 256 * j).biome == biome::kAbyssalTrench) {
                        cx = ColumnOf(256 * i);
                        cz = ColumnOf(256 * j);
                        return true;
                    }
                }
            }
        }
        return false;
    }
    return false;
}

// The wall and processor times of each column, in milliseconds: on a loaded machine the
// processor time is the column's own cost, the wall time adds the waits for a core.
struct ColumnTimes {
    std::vector<double> wall;
    std::vector<double> cpu;
    double wallTotal = 0.0;
    std::chrono::steady_clock::time_point wallStart;
    std::clock_t cpuStart = 0;

    void Start()
    {
        cpuStart = std::clock();
        wallStart = std::chrono::steady_clock::now();
    }
    void Stop()
    {
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
        wall.push_back(took);
        wallTotal += took;
        cpu.push_back(1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
    }
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& ms, const char* prefix)
{
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters[std::string(prefix) + "median_ms"] = ms[ms.size() / 2];
    state.counters[std::string(prefix) + "p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

void ReportPercentiles(benchmark::State& state, ColumnTimes& times)
{
    ReportPercentiles(state, times.wall, "");
    ReportPercentiles(state, times.cpu, "cpu_");
}

void BM_ShippedColumn(benchmark::State& state)
{
    if (!ShippedLoaded(state)) return;
    const auto site = static_cast<Site>(state.range(0));
    std::unique_ptr<WorldColumnSource> source = NewSource();
    std::int32_t cx = 0;
    std::int32_t cz = 0;
    if (!FindSite(source->Generator(), site, cx, cz)) {
        state.SkipWithError("no such site near the spawn");
        return;
    }
    source->PlanAhead(32 * cx + 16, 32 * cz + 16);
    AllSections sections;
    ColumnTimes times;
    std::int64_t i = 0;
    for (auto _ : state) {
        const std::int32_t x = cx + static_cast<std::int32_t>(i % 3) - 1;
        const std::int32_t z = cz + static_cast<std::int32_t>((i / 3) % 3) - 1;
        ++i;
        times.Start();
        source->GenerateColumn(x, z, sections.slots);
        times.Stop();
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
    }
    ReportPercentiles(state, times);
}
BENCHMARK(BM_ShippedColumn)
    ->ArgName("site")
    ->DenseRange(kPlains, kTrench)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(180);

// The plans the workers of one run share, new for each run; with argument 0 each worker makes its own.
std::shared_ptr<SharedPlans> workerPlans;
void NewWorkerPlans(const benchmark::State& state)
{
    workerPlans = state.range(0) != 0 ? std::make_shared<SharedPlans>() : nullptr;
}
void DropWorkerPlans(const benchmark::State&) { workerPlans.reset(); }

// Fresh generators on one to three threads, each along its own row of new columns near the
// spawn, as the chunk workers bring in a new world, sharing their plans as a World's workers
// do (argument 1) or not: columns per second summed over threads.
void BM_ShippedColumnsOnWorkers(benchmark::State& state)
{
    if (!ShippedLoaded(state)) return;
    std::unique_ptr<WorldColumnSource> source = NewSource(workerPlans);
    AllSections sections;
    std::int64_t i = 0;
    const auto row = static_cast<std::int32_t>(state.thread_index()) * 4 - 6;
    for (auto _ : state) {
        source->GenerateColumn(static_cast<std::int32_t>(i % 24) - 12, row + static_cast<std::int32_t>(i / 24),
                               sections.slots);
        ++i;
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
    }
    state.counters["columns/s"] = benchmark::Counter(static_cast<double>(i), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShippedColumnsOnWorkers)
    ->Setup(NewWorkerPlans)
    ->Teardown(DropWorkerPlans)
    ->ArgName("shared")
    ->Arg(0)
    ->Arg(1)
    ->Threads(1)
    ->Threads(2)
    ->Threads(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(48);

// A fresh 512 x 512 block area, 16 x 16 columns with every section, generated on one thread by
// one fresh generator in rows as a walk brings them in: mean, median and 99th percentile of
// one column, the plans of the area made inside its columns.
void BM_ShippedFreshArea(benchmark::State& state)
{
    if (!ShippedLoaded(state)) return;
    constexpr std::int32_t kAreaColumns = 16;
    ColumnTimes times;
    std::int32_t area = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<WorldColumnSource> source = NewSource();
        AllSections sections;
        // A new area each time, so no thread cache holds its plans or rivers.
        const std::int32_t originX = 64 * (area % 8) - 256;
        const std::int32_t originZ = 64 * (area / 8) - 256;
        ++area;
        state.ResumeTiming();
        for (std::int32_t z = 0; z < kAreaColumns; ++z) {
            for (std::int32_t x = 0; x < kAreaColumns; ++x) {
                times.Start();
                source->GenerateColumn(originX + x, originZ + z, sections.slots);
                times.Stop();
                benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
            }
        }
    }
    const double columns = static_cast<double>(std::max<std::size_t>(times.wall.size(), 1));
    state.counters["mean_ms"] = times.wallTotal / columns;
    double cpuTotal = 0.0;
    for (const double ms : times.cpu) cpuTotal += ms;
    state.counters["cpu_mean_ms"] = cpuTotal / columns;
    ReportPercentiles(state, times);
}
BENCHMARK(BM_ShippedFreshArea)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every column of the dungeons of the 6 x 6 dungeon cells round the spawn, row by row over each
// dungeon's footprint, with a fresh generator per dungeon as a player who reaches it first has:
// the plans of the site and its neighbourhood (roads, villages, cities, the dungeon itself) are
// made inside its first column. Median and 99th percentile of all columns and of the first ones.
// With argument 1 the colossal structures round the site are planned before the clock starts,
// as the chunk workers plan them ahead of a player who comes near: what is left is the site's
// own planning.
void BM_ShippedDungeonSiteColumns(benchmark::State& state)
{
    if (!ShippedLoaded(state)) return;
    const bool colossalsPlanned = state.range(0) != 0;
    struct Footprint {
        std::int32_t x0, z0, x1, z1;
    };
    std::vector<Footprint> sites;
    {
        std::unique_ptr<WorldColumnSource> probe = NewSource();
        for (std::int32_t z = -3; z < 3; ++z) {
            for (std::int32_t x = -3; x < 3; ++x) {
                const DungeonPlanPtr plan = DungeonPlanAt(probe->Generator(), x, z, false);
                if (plan) sites.push_back({ColumnOf(plan->minX), ColumnOf(plan->minZ), ColumnOf(plan->maxX), ColumnOf(plan->maxZ)});
            }
        }
    }
    if (sites.empty()) {
        state.SkipWithError("no dungeon near the spawn");
        return;
    }
    AllSections sections;
    ColumnTimes all;
    ColumnTimes first;
    for (auto _ : state) {
        for (const Footprint& site : sites) {
            state.PauseTiming();
            std::unique_ptr<WorldColumnSource> source = NewSource();
            if (colossalsPlanned) source->PlanAhead(32 * site.x0 + 16, 32 * site.z0 + 16);
            state.ResumeTiming();
            for (std::int32_t z = site.z0; z <= site.z1; ++z) {
                for (std::int32_t x = site.x0; x <= site.x1; ++x) {
                    const bool opening = z == site.z0 && x == site.x0;
                    if (opening) first.Start();
                    all.Start();
                    source->GenerateColumn(x, z, sections.slots);
                    all.Stop();
                    if (opening) first.Stop();
                    benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
                }
            }
        }
    }
    state.counters["sites"] = static_cast<double>(sites.size());
    state.counters["columns"] = static_cast<double>(all.wall.size());
    ReportPercentiles(state, all);
    ReportPercentiles(state, first.wall, "first_");
    ReportPercentiles(state, first.cpu, "first_cpu_");
}
BENCHMARK(BM_ShippedDungeonSiteColumns)->ArgName("colossalsPlanned")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// A chunk worker new to a world: for each dungeon near the spawn, one worker thread makes the
// dungeon's first column, then a new thread with a new generator sharing that world's plans
// makes the column beside it. What the second one pays is what the first did not hand over
// (a new thread's own tables start empty): median and 99th percentile of those columns.
void BM_ShippedFreshWorkerColumn(benchmark::State& state)
{
    if (!ShippedLoaded(state)) return;
    std::vector<std::pair<std::int32_t, std::int32_t>> sites;
    {
        std::unique_ptr<WorldColumnSource> probe = NewSource();
        for (std::int32_t z = -3; z < 3; ++z) {
            for (std::int32_t x = -3; x < 3; ++x) {
                const DungeonPlanPtr plan = DungeonPlanAt(probe->Generator(), x, z, false);
                if (plan) sites.emplace_back(ColumnOf(plan->minX), ColumnOf(plan->minZ));
            }
        }
    }
    if (sites.empty()) {
        state.SkipWithError("no dungeon near the spawn");
        return;
    }
    ColumnTimes times;
    for (auto _ : state) {
        for (const auto& [cx, cz] : sites) {
            state.PauseTiming();
            const auto plans = std::make_shared<SharedPlans>();
            std::thread first([&, cx = cx, cz = cz] {
                std::unique_ptr<WorldColumnSource> source = NewSource(plans);
                AllSections sections;
                source->GenerateColumn(cx, cz, sections.slots);
            });
            first.join();
            state.ResumeTiming();
            std::thread second([&, cx = cx, cz = cz] {
                std::unique_ptr<WorldColumnSource> source = NewSource(plans);
                AllSections sections;
                times.Start();
                source->GenerateColumn(cx + 1, cz, sections.slots);
                times.Stop();
                benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
            });
            second.join();
        }
    }
    state.counters["sites"] = static_cast<double>(sites.size());
    ReportPercentiles(state, times);
}
BENCHMARK(BM_ShippedFreshWorkerColumn)->Unit(benchmark::kMillisecond)->Iterations(1);

// The start-up's read of the shipped structure list with its models.
void BM_LoadShippedStructures(benchmark::State& state)
{
    std::size_t count = 0;
    for (auto _ : state) {
        std::vector<PrefabStructure> list;
        std::vector<std::string> problems;
        LoadStructures(list, ShippedDataFolder(), problems);
        count = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["structures"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadShippedStructures)->Unit(benchmark::kMillisecond);

}  // namespace
