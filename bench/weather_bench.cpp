#include <benchmark/benchmark.h>

#include <cstdint>

#include "scene/weather_precipitation.h"
#include "scene/weather_bubbles.h"
#include "scene/weather_update.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

// One weather frame of 1/60 s over 10 x 10 loaded columns of flat land with a roof, a
// thunderstorm striking and a bed of bubble coral under a pond beside the player (the
// bubbles at their cap), with full pools: the rain pool (range 1.5, the settings' larger
// one), the snow pool (range 1.5), or all three pools at once (range 3, beyond any setting).

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
const Vector3 kPlayer{8.5f, 61.0f, 8.5f};

BlockId Land(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const bool pond = x >= 0 && x < 12 && z >= 0 && z < 12;
    if (pond && y == 50) return 197;  // bubble coral
    if (pond && y > 50 && y < 60) return blocks::kWater;
    if (x >= -20 && x < -4 && z >= -20 && z < -4 && y == 70) return blocks::kStone;  // a roof
    return y < 60 ? blocks::kStone : blocks::kAir;
}

World BuildLand()
{
    World world;
    for (std::int32_t cx = -5; cx < 5; ++cx)
        for (std::int32_t cz = -5; cz < 5; ++cz) {
            ChunkColumn& column = world_testing::AddColumn(world, cx, cz, Land, 0b111u << kSlotOfYZero);
            for (SectionSlot& slot : column.slots) slot.ready = 1;
            ComputeColumnHeights(column);
        }
    return world;
}

struct Scene {
    const char* name;
    float range, snowFraction, sand;
};
constexpr Scene kScenes[] = {
    {"rain pool full", 1.5f, 0.0f, 0.0f},
    {"snow pool full", 1.5f, 1.0f, 0.0f},
    {"all pools full", 3.0f, 0.5f, 0.5f},
};

void Storm(WeatherState& state, const Scene& scene)
{
    state.mode = WeatherMode::kThunderstorm;
    state.precipitation = 1.0f;
    state.range = scene.range;
    state.snowFraction = scene.snowFraction;
    state.sand = scene.sand;
    state.storminess = 1.0f;
    state.aridity = 0.0f;
    state.cosmicStorm = 1;
}

void BM_WeatherFrameFullPools(benchmark::State& bench)
{
    World world = BuildLand();
    WeatherState weather;
    weather.rainDrops.resize(kRainPoolSize);
    weather.snowflakes.resize(kSnowPoolSize);
    weather.sandGrains.resize(kSandPoolSize);
    const Scene& scene = kScenes[bench.range(0)];
    bench.SetLabel(scene.name);
    for (int frame = 0; frame < 120; ++frame) {  // settle
        Storm(weather, scene);
        UpdateWeather(weather, kFrameSeconds, world, kPlayer);
    }
    for (auto _ : bench) {
        Storm(weather, scene);  // hold the intensities the climate half smooths away
        UpdateWeather(weather, kFrameSeconds, world, kPlayer);
        benchmark::DoNotOptimize(weather.rainDrops.data());
    }
    bench.counters["rain"] = weather.rainCount;
    bench.counters["snow"] = weather.snowCount;
    bench.counters["sand"] = weather.sandCount;
    bench.counters["bubbles"] = static_cast<double>(weather.bubbles.size());
}
BENCHMARK(BM_WeatherFrameFullPools)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The frame in which the bubble vents are scanned again (once a second).
void BM_WeatherVentScanFrame(benchmark::State& bench)
{
    World world = BuildLand();
    WeatherState weather;
    for (auto _ : bench) {
        weather.bubbleScanTimer = 0.0f;
        UpdateBubbles(weather, kFrameSeconds, world, kPlayer);
        benchmark::DoNotOptimize(weather.bubbleSources.data());
    }
    bench.counters["vents"] = static_cast<double>(weather.bubbleSources.size());
}
BENCHMARK(BM_WeatherVentScanFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
