// Terrain generation speed on one thread: a whole 32x32 column (the sample grid,
// surface choice, layering and fluids, caves and ores, plants and trees), one plains
// column again and again (median and 99th percentile), a column through a cavern with
// its deep layers, and the column sampler for the 1,024 block columns of one column. Columns are visited along a walk, as a player's view brings
// them in, so the per-thread river caches behave as in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/world_gen_settings.h"
#include "world/chunk_section.h"
#include "worldgen/biomes.h"
#include "worldgen/caverns.h"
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

}  // namespace
