#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "dungeons/runtime/dungeon_runtime.h"
#include "dungeons/runtime/dungeon_traps.h"
#include "dungeons/runtime/dungeon_traps_drawing.h"
#include "models/model_library.h"
#include "render/inert_render_device.h"
#include "world/world.h"
#include "world/world_fixture.h"

// One frame of the dungeon traps for a player standing among 24 puffing vents of the plan he
// is in, with 30 darts in flight across a stone hall: the simulation, then the main-pass
// drawing of the 24 vents' puffs and the darts (the device draws nothing).

namespace {

constexpr int kVents = 24;
constexpr int kDarts = 30;
constexpr std::int32_t kFloorY = 20;
constexpr float kFrameSeconds = 1.0f / 60.0f;

struct TrapHall {
    World world;
    DungeonRuntime runtime;
    std::vector<Dart> darts;

    TrapHall()
    {
        world_testing::AddColumn(world, 0, 0, nullptr);
        for (std::int32_t x = 0; x < 32; ++x)
            for (std::int32_t z = 0; z < 32; ++z) world_testing::PutBlock(world, x, kFloorY - 1, z, blocks::kStone);
        auto plan = std::make_shared<DungeonPlan>();
        plan->siteKey = 77;
        for (int i = 0; i < kVents; ++i) plan->traps.push_back({3, 12 + i % 6, kFloorY, 12 + i / 6, 1, 0, 1});
        runtime.currentPlan = plan;
        runtime.nearbyPlans.push_back(plan);
        for (int i = 0; i < kDarts; ++i)
            darts.push_back({1.5f, kFloorY + 1.5f, 1.0f + static_cast<float>(i), 20.0f, 0.0f, 0.0f, 3.0f, 0});
    }
};

// A world time at which the first vent puffs hard; the others puff or rest by their hash.
double PuffingTime(const DungeonRuntime& runtime)
{
    const DungeonTrap& vent = runtime.currentPlan->traps[0];
    return 4.8 - static_cast<double>(TrapHash(vent) % 1000u) * 0.004;
}

void BM_TrapsFrameAmongVentsAndDarts(benchmark::State& state)
{
    TrapHall hall;
    const double clock = PuffingTime(hall.runtime);
    const Vector3 feet{14.5f, kFloorY, 13.5f};
    std::vector<BlockChange> changes;
    for (auto _ : state) {
        hall.runtime.traps.darts = hall.darts;
        SimulateTraps(hall.runtime, kFrameSeconds, clock, feet, hall.world, &changes);
        benchmark::DoNotOptimize(hall.runtime.traps.trapEvents.data());
        hall.runtime.traps.trapEvents.clear();
    }
}
BENCHMARK(BM_TrapsFrameAmongVentsAndDarts);

void BM_TrapsDrawingOfVentsAndDarts(benchmark::State& state)
{
    TrapHall hall;
    InertRenderDevice device;
    ModelLibrary library;
    ModelRecord dart;
    dart.mesh.vertexBuffer = 1;
    dart.mesh.indexCount = 36;
    dart.meshUploaded = true;
    library.records.push_back(dart);
    hall.runtime.traps.dartModel = 0;
    hall.runtime.traps.darts = hall.darts;
    hall.runtime.traps.puffMesh.vertexBuffer = 2;
    hall.runtime.traps.puffMesh.indexCount = 36;
    const double clock = PuffingTime(hall.runtime);
    const SingleBlockMesher noMesher;
    for (auto _ : state) {
        DrawTraps(hall.runtime, &device, library, hall.world, clock, {14.0f, kFloorY + 1.6f, 10.0f}, false, noMesher);
        benchmark::DoNotOptimize(hall.runtime.traps.puffInstances.data());
    }
    state.counters["puffs"] = static_cast<double>(hall.runtime.traps.puffInstances.size());
}
BENCHMARK(BM_TrapsDrawingOfVentsAndDarts);

}  // namespace
