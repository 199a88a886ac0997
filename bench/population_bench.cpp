#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "creatures/world/creature_world.h"
#include "models/definitions/creature_folder.h"
#include "models/model_library.h"
#include "step_percentile.h"
#include "world/world.h"
#include "world/world_coords.h"
#include "worldgen/world_column_source.h"

// The population of a session at the seed-1337 spawn with the shipped species: the making of
// the host's reserve (target: within 100 ms of loading), and the creature tick with that
// reserve and its 64 fauna placeholders while the player walks at 8 blocks/s (targets: a
// median of 2.5 ms and a 99th percentile of 4 ms per 1/60 s step; the population calls alone
// are timed as the steps on which the track refreshes and the others); and the server's tick with
// eight guests playing far from the host, each with a reserve of its own (target: a 99th
// percentile of 6 ms).

namespace {

using Clock = std::chrono::steady_clock;
using creatures::CreatureWorld;

constexpr std::int32_t kSeed = 1337;
constexpr float kStep = 1.0f / 60.0f;
constexpr float kWalkSpeed = 8.0f;
constexpr std::int32_t kLoadedReach = 288;
constexpr float kHour = 10.0f;
constexpr std::uint8_t kFarGuests = 8;
constexpr float kGuestDistance = 180.0f;  // beyond the 160 at which a guest's own track starts

struct Scene {
    std::unique_ptr<World> world;
    ModelLibrary library;
    creatures::SpeciesList species;
    Vector3 player;
};

Scene& SharedScene()
{
    static Scene scene = [] {
        Scene built;
        built.world = std::make_unique<World>(kSeed, 0, WorldBindings{MakeWorldColumnSourceFactory(), {}, nullptr, 0});
        const char* source = std::getenv("VELK_SOURCE_DIR");
        const std::string mods = std::string(source != nullptr ? source : ".") + "/mods/";
        built.library.modelsFolder = mods + "models";
        std::vector<std::string> problems;
        game::LoadCreatureFolder(built.species, mods + "mobs", built.library, problems, nullptr);
        const Vector3 spawn = built.world->GetSpawnPoint();
        const std::int32_t sx = static_cast<std::int32_t>(std::floor(spawn.x));
        const std::int32_t sz = static_cast<std::int32_t>(std::floor(spawn.z));
        for (std::int32_t cx = ColumnOf(sx - kLoadedReach); cx <= ColumnOf(sx + kLoadedReach); ++cx) {
            for (std::int32_t cz = ColumnOf(sz - kLoadedReach); cz <= ColumnOf(sz + kLoadedReach); ++cz) {
                built.world->GenerateColumnNow(cx, cz, ColumnMeshing::kQueued);
            }
        }
        built.player = {spawn.x, static_cast<float>(built.world->GetSurfaceY(sx, sz) + 1), spawn.z};
        return built;
    }();
    return scene;
}

void BM_ResetPopulation(benchmark::State& state)
{
    Scene& scene = SharedScene();
    CreatureWorld creatures;
    creatures.hour = kHour;
    for (auto _ : state) {
        creatures.ResetPopulation(scene.species, *scene.world, scene.player);
        benchmark::DoNotOptimize(creatures.creatures.data());
    }
    state.counters["records"] = static_cast<double>(creatures.creatures.size());
    state.counters["budget_ms"] = 100.0;
}

void BM_TickFullReserveWalking(benchmark::State& state)
{
    Scene& scene = SharedScene();
    CreatureWorld creatures;
    creatures.hour = kHour;
    creatures.ResetPopulation(scene.species, *scene.world, scene.player);
    std::vector<double> stepMs;
    std::vector<double> refreshMs;
    std::vector<double> quietMs;
    Vector3 player = scene.player;
    float heading = 0.0f;
    std::int32_t steps = 0;
    for (auto _ : state) {
        // A walk on a wide circle, so that the player stays inside the loaded columns.
        heading += kWalkSpeed * kStep / 120.0f;
        player.x = scene.player.x + 120.0f * std::sin(heading);
        player.z = scene.player.z + 120.0f * std::cos(heading) - 120.0f;
        player.y = static_cast<float>(scene.world->GetSurfaceY(static_cast<std::int32_t>(std::floor(player.x)),
                                                               static_cast<std::int32_t>(std::floor(player.z))) +
                                      1);
        const float trackBefore = creatures.trackTimer;
        const Clock::time_point before = Clock::now();
        creatures.Tick(kStep, *scene.world, scene.species, player, kHour);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        stepMs.push_back(ms);
        (creatures.trackTimer > trackBefore ? refreshMs : quietMs).push_back(ms);
        ++steps;
    }
    state.counters["records"] = static_cast<double>(creatures.creatures.size());
    state.counters["p50_ms"] = Percentile(stepMs, 0.50);
    state.counters["p99_ms"] = Percentile(stepMs, 0.99);
    state.counters["refresh_p50_ms"] = Percentile(refreshMs, 0.50);
    state.counters["quiet_p50_ms"] = Percentile(quietMs, 0.50);
    state.counters["ai_ran"] = creatures.aiCount;
    state.SetItemsProcessed(steps);
}

BENCHMARK(BM_ResetPopulation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickFullReserveWalking)->Iterations(3000)->Unit(benchmark::kMicrosecond);


void BM_TickWithEightFarGuests(benchmark::State& state)
{
    Scene& scene = SharedScene();
    CreatureWorld creatures;
    creatures.hour = kHour;
    creatures.ResetPopulation(scene.species, *scene.world, scene.player);
    std::vector<creatures::GuestPosition> guests;
    for (std::uint8_t slot = 1; slot <= kFarGuests; ++slot) {
        const float angle = 6.2831853f * static_cast<float>(slot) / static_cast<float>(kFarGuests);
        const float x = scene.player.x + kGuestDistance * std::sin(angle);
        const float z = scene.player.z + kGuestDistance * std::cos(angle);
        const auto ground = scene.world->GetSurfaceY(static_cast<std::int32_t>(std::floor(x)),
                                                     static_cast<std::int32_t>(std::floor(z)));
        guests.push_back({slot, {x, static_cast<float>(ground + 1), z}});
    }
    std::vector<double> stepMs;
    for (auto _ : state) {
        const Clock::time_point before = Clock::now();
        creatures.TrackRemotePlayers(guests, scene.species, *scene.world, scene.player, kStep);
        creatures.Tick(kStep, *scene.world, scene.species, scene.player, kHour);
        stepMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
    }
    state.counters["records"] = static_cast<double>(creatures.creatures.size());
    state.counters["tracks"] = static_cast<double>(creatures.remoteTracks.size());
    state.counters["p50_ms"] = Percentile(stepMs, 0.50);
    state.counters["p99_ms"] = Percentile(stepMs, 0.99);
    state.counters["ai_ran"] = creatures.aiCount;
}

BENCHMARK(BM_TickWithEightFarGuests)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
