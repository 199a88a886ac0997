// One main pass of the horde drawing over 400 visible units posed every frame (all within the
// pose distance), of a walking biped with a club and a quadruped, on a device that keeps meshes
// and draws nothing. The frame must stay within 3 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "creatures/hordes/horde_system.h"
#include "models/pose_fixtures.h"

namespace {

constexpr int kUnits = 400;
constexpr float kFrameSeconds = 1.0f / 60.0f;

void BM_DrawFourHundredHordeUnits(benchmark::State& state)
{
    ModelLibrary library;
    std::vector<game::CreatureSpecies> species;
    species.push_back(pose_test::FixtureBiped(library));
    species.back().rightHand.model = pose_test::Solid(library, "club", 2, 12, 2, 0xFF20C020u);
    species.back().factionPose = game::FactionPose::kSlash;
    species.push_back(pose_test::FixtureWolf(library));
    MeshTrackingDevice device;
    library.UploadPending(&device);

    creatures::HordeSystem hordes;
    hordes.units.resize(kUnits);
    for (int i = 0; i < kUnits; ++i) {
        creatures::HordeUnit& unit = hordes.units[static_cast<std::size_t>(i)];
        unit.id = creatures::HordeIdPrefix(1) | i;
        unit.speciesIndex = i % 2;
        unit.position = {float(i % 20) * 1.2f, 64.0f, 4.0f + float(i / 20) * 1.2f};
        unit.gone = 0;
    }
    hordes.livingCount = kUnits;
    hordes.rules.animDistance = 512.0f;  // every unit is posed every frame
    Camera camera;
    camera.position = {12.0f, 70.0f, -8.0f};
    camera.pitch = 0.35f;
    const Matrix4 viewProjection = ComputeCameraViewProjection(camera, 16.0f / 9.0f);

    float clock = 0.0f;
    for (auto _ : state) {
        clock += kFrameSeconds;
        for (creatures::HordeUnit& unit : hordes.units) {
            unit.yaw = std::sin(clock + unit.position.x);
            unit.velocity = {2.0f * std::sin(unit.yaw), 0.0f, 2.0f * std::cos(unit.yaw)};
            unit.swingTimer = unit.speciesIndex == 0 ? 0.3f : 0.0f;
        }
        hordes.DrawUnits(&device, library, species, viewProjection, camera.position, kFrameSeconds, false);
    }
    state.counters["drawn"] = hordes.drawnCount;
    state.counters["draw_ms"] = hordes.drawMs;
}
BENCHMARK(BM_DrawFourHundredHordeUnits)->Unit(benchmark::kMicrosecond);

}  // namespace
