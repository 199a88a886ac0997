#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "session/state/gameplay/vehicles/vehicle_step.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

// One frame of 1/60 s of the vehicles' step over 64 boats under way on a lake, each of the
// four drives, with the particle list held at its 3,000 (the boats' spray is refused, as in
// a busy harbour). Target: 1 ms a frame.

namespace {

constexpr int kBoatsPerSide = 8;
constexpr float kBoatSpacing = 6.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::int64_t kFramesPerRun = 120;

World Lake()
{
    World world;
    for (std::int32_t cx = -1; cx <= 2; ++cx)
        for (std::int32_t cz = -1; cz <= 2; ++cz)
            world_testing::AddColumn(world, cx, cz, [](std::int32_t, std::int32_t y, std::int32_t) {
                if (y < 50) return blocks::kStone;
                return y <= 63 ? blocks::kWater : blocks::kAir;
            });
    return world;
}

VehicleSystem Harbour()
{
    VehicleSystem vehicles;
    for (std::uint8_t drive : {kDriveOars, kDrivePaddle, kDriveSail, kDriveSteam}) {
        VehicleDefinition boat;
        boat.id = "boat";
        boat.parts.emplace_back().name = "hull";
        boat.drive = drive;
        vehicles.definitions.push_back(boat);
    }
    for (int i = 0; i < kBoatsPerSide; ++i)
        for (int j = 0; j < kBoatsPerSide; ++j) {
            const Vector3 at(8.0f + kBoatSpacing * static_cast<float>(i), 63.6f, 8.0f + kBoatSpacing * static_cast<float>(j));
            const std::int32_t id = SpawnVehicle(vehicles, static_cast<std::uint32_t>((i + j) % 4), at, 0.4f * i, nullptr);
            SetDriveInput(vehicles, id, 1.0f, (j % 3) - 1.0f, false);
        }
    return vehicles;
}

// Particles flying over the lake: they fall, land as foam and die, and are topped up again.
void TopUpParticles(VehicleSystem& vehicles)
{
    while (vehicles.particles.size() < kMaxVehicleParticles) {
        const float n = static_cast<float>(vehicles.particles.size());
        VehicleParticle particle;
        particle.position = Vector3(8.0f + std::fmod(n * 0.37f, 48.0f), 64.5f, 8.0f + std::fmod(n * 0.61f, 48.0f));
        particle.velocity = Vector3(0.5f, 1.0f, -0.3f);
        particle.life = particle.maxLife = 1.0f + std::fmod(n * 0.013f, 1.0f);
        particle.size = 0.1f;
        particle.waterLevel = 63.84f;
        vehicles.particles.push_back(particle);
    }
}

void BM_UpdateVehicles64BoatsFullSpray(benchmark::State& state)
{
    const World world = Lake();
    VehicleSystem vehicles = Harbour();
    VehicleStepInput input;
    input.dt = kFrameSeconds;
    input.world = &world;
    input.waves = true;
    input.wind = Vector3(2.0f, 0.0f, 1.0f);
    input.player = Vector3(32.0f, 64.0f, 32.0f);
    const std::vector<VehicleInstance> start = vehicles.instances;
    float time = 0.0f;
    std::int64_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every two seconds the boats start again, so none sails off the loaded lake.
        if (++frame % kFramesPerRun == 0) vehicles.instances = start;
        TopUpParticles(vehicles);
        state.ResumeTiming();
        input.time = time;
        UpdateVehicles(vehicles, input);
        time += kFrameSeconds;
        benchmark::DoNotOptimize(vehicles.instances.data());
    }
    state.counters["particles"] = static_cast<double>(vehicles.particles.size());
}
BENCHMARK(BM_UpdateVehicles64BoatsFullSpray)->Unit(benchmark::kMicrosecond);

}  // namespace
