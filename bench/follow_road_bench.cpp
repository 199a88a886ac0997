#include <benchmark/benchmark.h>

#include <cstdint>

#include "session/play/gameplay/vehicles/road_obstacles.h"
#include "support/carriage_road_fixture.h"

// One frame of the carriage on a 400 m road strewn with rocks and a half wall, always on the
// frame that also rescans the 52 metres around it (the dearest frame, every 0.25 s), as it
// drives along the road.

namespace {

constexpr float kRoadLength = 400.0f;
constexpr float kFrameSeconds = 1.0f / 60.0f;

void StrewRoad(World& world)
{
    for (std::int32_t z = 20; z < static_cast<std::int32_t>(kRoadLength) - 20; z += 17)
        for (std::int32_t y = carriage_testing::kGroundY + 1; y <= carriage_testing::kGroundY + 3; ++y)
            world_testing::PutBlock(world, (z / 17) % 5 - 2, y, z, blocks::kStone);
    carriage_testing::BuildWall(world, 250, true, 3, 9);
}

void BM_FollowRoad(benchmark::State& bench)
{
    World world;
    carriage_testing::LayGround(world, kRoadLength);
    StrewRoad(world);
    CarriageState state;
    state.road = carriage_testing::StraightRoad(kRoadLength);
    CarriagePoint scheduled;
    float distance = 13.0f;
    for (auto _ : bench) {
        scheduled.distance = distance;
        scheduled.z = distance;
        state.obstacles.scanTimer = 0.0f;
        benchmark::DoNotOptimize(FollowRoad(state, kFrameSeconds, world, scheduled));
        distance += 0.1f;
        if (distance > kRoadLength - 13.0f) distance = 13.0f;
    }
}
BENCHMARK(BM_FollowRoad)->Unit(benchmark::kMicrosecond);

}  // namespace
