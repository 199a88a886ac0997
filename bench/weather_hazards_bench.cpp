#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "content/climate_rules.h"
#include "scene/weather_drawing.h"
#include "scene/weather_precipitation.h"
#include "scene/weather_update.h"
#include "session/play/weather/weather_hazards.h"
#include "session/state/opening/session_character.h"
#include "session/state/opening/session_world.h"
#include "world/particle_system.h"
#include "world/world.h"
#include "world/world_fixture.h"

// The session's weather of one frame of 1/60 s in a thunderstorm over 10 x 10 loaded columns
// of open land: the weather step with full rain pools, then the hazards with the campfire
// scan made every frame (it runs twice a second in play) and a strike rolled every frame
// (once every 4.5 to 13.5 s in play) over scattered leaves, burning those still there.

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::int32_t kGround = 60;

BlockId Land(std::int32_t x, std::int32_t y, std::int32_t z)
{
    const bool crown = x >= -40 && x < 40 && z >= -40 && z < 40 && y >= 70 && y < 73 && (x * 7 + z * 3) % 11 == 0;
    if (crown) return blocks::kLeaves;
    return y < kGround ? blocks::kStone : blocks::kAir;
}

void BM_SessionWeatherFrameInAThunderstorm(benchmark::State& bench)
{
    World world;
    for (std::int32_t cx = -5; cx < 5; ++cx)
        for (std::int32_t cz = -5; cz < 5; ++cz) world_testing::AddColumn(world, cx, cz, Land, 0b111u << kSlotOfYZero);
    SessionSky sky;
    sky.weather.rainDrops.resize(kRainPoolSize);
    SessionPlayer player;
    player.playerBody.position = {8.5f, kGround + 0.0f, 8.5f};
    game::ClimateRules climate;
    InitClimateRules(climate);
    WorldClock clock;
    clock.day = 22;  // winter: the cold is looked at too
    std::uint32_t random = 99u;
    ParticleSystem particles;
    const std::array<std::string, 11> equipped = {"iron_helmet", "iron_chest"};
    const WeatherHazardRecords records{world, sky, player, equipped, climate, clock, random, particles, {}, false};
    for (auto _ : bench) {
        sky.weather.mode = WeatherMode::kThunderstorm;
        sky.weather.precipitation = 1.0f;
        sky.weather.storminess = 1.0f;
        sky.weather.aridity = 0.0f;
        UpdateWeather(sky.weather, kFrameSeconds, world, player.playerBody.position);
        sky.hazards.campfireTimer = 0.0f;
        sky.hazards.boltTimer = 0.0f;
        benchmark::DoNotOptimize(StepWeatherHazards(records, kFrameSeconds, kFrameSeconds));
        particles.particles.clear();
    }
    bench.counters["rain"] = sky.weather.rainCount;
}
BENCHMARK(BM_SessionWeatherFrameInAThunderstorm)->Unit(benchmark::kMicrosecond);

}  // namespace
