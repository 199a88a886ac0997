// Terrain generation speed on one thread: a whole 32x32 column (the sample grid,
// surface choice, layering, fluids and the surface passes), one plains column with its
// plants, trees and bushes again and again (median and 99th percentile), and the column
// sampler for the 1,024 block columns of one column. Columns are visited along a walk, as a player's view brings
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

// The first plains column along the walk's row whose block columns are all plains land.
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
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        generator.GenerateColumn(cx, cz, sections.slots);
        benchmark::DoNotOptimize(sections.slots[kSlotOfYZero]->nonAirCount);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[std::min(times.size() - 1, times.size() * 99 / 100)];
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
