#include "session/play/gameplay/vehicles/road_obstacles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/carriage_road_fixture.h"

namespace {

using carriage_testing::BuildWall;
using carriage_testing::kGroundY;
using carriage_testing::kHalfWidth;

constexpr float kRoadLength = 120.0f;
constexpr std::int32_t kWallMetre = 63;  // 50 m ahead of the carriage waiting at post A

struct RoadScene {
    World world;
    CarriageState state;

    RoadScene()
    {
        carriage_testing::LayGround(world, kRoadLength);
        state.road = carriage_testing::StraightRoad(kRoadLength);
    }

    // The table built and the whole road measured, as the rolling scan leaves it.
    void ScanAll()
    {
        if (state.obstacles.metres.empty()) FollowRoad(state, 0.0f, world, Scheduled(13.0f));
        ScanRoadMetres(state, world, 0, static_cast<int>(kRoadLength));
    }

    static CarriagePoint Scheduled(float distance)
    {
        CarriagePoint point;
        point.x = carriage_testing::kRoadX;
        point.z = distance + carriage_testing::kRoadZ;
        point.distance = distance;
        return point;
    }

    CarriagePoint Follow(float distance) { return FollowRoad(state, 1.0f / 60.0f, world, Scheduled(distance)); }

    const RoadMetre& Metre(int i) const { return state.obstacles.metres[i]; }
};

void Put(World& world, std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1, std::int32_t z, BlockId id,
         bool byPlayer)
{
    for (std::int32_t x = x0; x <= x1; ++x)
        for (std::int32_t y = y0; y <= y1; ++y) {
            if (byPlayer)
                world.SetBlock(x, y, z, id, BlockEditCause::kHand);
            else
                world_testing::PutBlock(world, x, y, z, id);
        }
}

struct LaneCase {
    const char* what;
    std::function<void(World&)> build;
    std::array<std::uint8_t, kRoadLanes> lanes;
    bool playerBlock;
    bool closed;
};

TEST(RoadObstacles, EachLaneMeasuresWhatStandsOnIt)
{
    constexpr std::int32_t z = 40;
    constexpr std::int32_t road = kGroundY + 1;  // the road's level
    const LaneCase cases[] = {
        {"a tree's leaves over the road",
         [](World& w) { Put(w, -kHalfWidth, kHalfWidth, road + 1, road + 2, z, blocks::kLeaves, false); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false},
        {"one natural stone on the axis", [](World& w) { Put(w, 0, 0, road, road, z, blocks::kStone, false); },
         {0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false},
        {"one placed stone on the axis", [](World& w) { Put(w, 0, 0, road, road, z, blocks::kStone, true); },
         {0, 0, 0, 1, 1, 1, 0, 0, 0}, true, false},
        {"a natural rock three high on the axis", [](World& w) { Put(w, 0, 0, road, road + 2, z, blocks::kStone, false); },
         {0, 0, 0, 3, 3, 3, 0, 0, 0}, false, false},
        {"a placed wall across the road", [](World& w) { BuildWall(w, z, true); },
         {3, 3, 3, 3, 3, 3, 3, 3, 3}, true, true},
        {"a natural cliff across the road", [](World& w) { BuildWall(w, z, false); },
         {3, 3, 3, 3, 3, 3, 3, 3, 3}, false, false},
        {"a flooded stretch", [](World& w) { Put(w, -kHalfWidth, kHalfWidth, road, road, z, blocks::kWater, true); },
         {3, 3, 3, 3, 3, 3, 3, 3, 3}, false, false},
    };
    for (const LaneCase& c : cases) {
        RoadScene scene;
        c.build(scene.world);
        scene.ScanAll();
        const RoadMetre& metre = scene.Metre(z);
        EXPECT_TRUE(metre.loaded) << c.what;
        EXPECT_EQ(metre.roadLevel >= road, true) << c.what;
        EXPECT_EQ(metre.lanes, c.lanes) << c.what;
        EXPECT_EQ(metre.playerBlock, c.playerBlock) << c.what;
        EXPECT_EQ(metre.closed, c.closed) << c.what;
        EXPECT_EQ(scene.Metre(z - 2).lanes, (std::array<std::uint8_t, kRoadLanes>{})) << c.what;
    }
}

TEST(RoadObstacles, MetresNearTheRoadEndsAreNeverMeasured)
{
    RoadScene scene;
    BuildWall(scene.world, 3, true);
    BuildWall(scene.world, static_cast<std::int32_t>(kRoadLength) - 3, true);
    BuildWall(scene.world, 4, true);
    scene.ScanAll();
    EXPECT_FALSE(scene.Metre(3).closed);
    EXPECT_FALSE(scene.Metre(static_cast<int>(kRoadLength) - 3).closed);
    EXPECT_TRUE(scene.Metre(4).closed);
}

TEST(RoadObstacles, PlacedWallAcrossTheRoadStopsTheCarriageSevenMetresBefore)
{
    RoadScene scene;
    BuildWall(scene.world, kWallMetre, true);
    scene.ScanAll();
    ASSERT_TRUE(scene.Metre(kWallMetre).closed);
    const float stop = kWallMetre - 7.0f;
    struct Step {
        float scheduled;
        float actual;
    };
    const Step steps[] = {
        {30.0f, 30.0f},
        {stop - 3.0f, stop - 3.0f},                             // easing starts 3 m before the stop
        {stop - 1.5f, stop - std::exp(-0.5f) * 3.0f},           // and slows it in
        {stop + 20.0f, stop - std::exp(-(23.0f / 3.0f)) * 3.0f},  // never through the wall
    };
    for (const Step& step : steps) {
        const CarriagePoint actual = scene.Follow(step.scheduled);
        EXPECT_NEAR(actual.distance, step.actual, 1e-3f) << step.scheduled;
        EXPECT_LT(actual.distance, stop + 1e-4f);
        EXPECT_EQ(scene.state.obstacles.stopped, step.scheduled > stop - 3.0f) << step.scheduled;
    }
    EXPECT_FALSE(scene.Follow(stop + 20.0f).atPost);

    // A gap of five columns frees the lanes 3 and 4 blocks to the side: it goes on through
    // the nearer one.
    for (std::int32_t x = 2; x <= 6; ++x)
        for (std::int32_t y = kGroundY + 1; y <= kGroundY + 3; ++y)
            scene.world.SetBlock(x, y, kWallMetre, blocks::kAir, BlockEditCause::kHand);
    scene.ScanAll();
    EXPECT_FALSE(scene.Metre(kWallMetre).closed);
    const CarriagePoint through = scene.Follow(static_cast<float>(kWallMetre));
    EXPECT_FLOAT_EQ(through.distance, static_cast<float>(kWallMetre));
    EXPECT_FALSE(scene.state.obstacles.stopped);
    EXPECT_NEAR(LateralOffsetAt(scene.state, static_cast<float>(kWallMetre)).offset, 3.0f, 1e-4f);
}

// A wall closed behind a carriage that has gone by keeps it on its own side: it is not pulled
// back through the wall to the near side, and on its way back it stops 7 m beyond the wall.
TEST(RoadObstacles, WallRaisedBehindTheCarriageHoldsItOnItsSide)
{
    RoadScene scene;
    scene.ScanAll();
    EXPECT_FLOAT_EQ(scene.Follow(90.0f).distance, 90.0f);
    BuildWall(scene.world, kWallMetre, true);
    scene.ScanAll();
    ASSERT_TRUE(scene.Metre(kWallMetre).closed);
    const float hold = kWallMetre + 7.0f;
    struct Step {
        float scheduled;
        float actual;
    };
    const Step steps[] = {
        {90.0f, 90.0f},                                          // it stays where it was
        {hold + 3.0f, hold + 3.0f},                              // easing starts 3 m before the hold
        {hold + 1.5f, hold + std::exp(-0.5f) * 3.0f},            // and slows it in
        {13.0f, hold + std::exp(-((hold + 3.0f - 13.0f) / 3.0f)) * 3.0f},  // never back through the wall
    };
    for (const Step& step : steps) {
        const CarriagePoint actual = scene.Follow(step.scheduled);
        EXPECT_NEAR(actual.distance, step.actual, 1e-3f) << step.scheduled;
        EXPECT_GT(actual.distance, hold - 1e-4f);
        EXPECT_EQ(scene.state.obstacles.stopped, step.scheduled < hold + 3.0f) << step.scheduled;
    }
    EXPECT_FALSE(scene.Follow(13.0f).atPost);
    // When the timetable takes it on again it follows.
    EXPECT_FLOAT_EQ(scene.Follow(100.0f).distance, 100.0f);
    EXPECT_FALSE(scene.state.obstacles.stopped);
}

TEST(RoadObstacles, NaturalCliffAcrossTheRoadNeverStopsNorSwerves)
{
    RoadScene scene;
    BuildWall(scene.world, kWallMetre, false);
    scene.ScanAll();
    for (float e = 13.0f; e <= kRoadLength - 13.0f; e += 0.5f) {
        const CarriagePoint actual = scene.Follow(e);
        ASSERT_FLOAT_EQ(actual.distance, e);
        ASSERT_FALSE(scene.state.obstacles.stopped) << e;
        ASSERT_FLOAT_EQ(scene.state.obstacles.offset, 0.0f) << e;
    }
}

TEST(RoadObstacles, RockOnTheAxisMovesTheCarriageToTheNearestFreeLane)
{
    RoadScene scene;
    constexpr std::int32_t rock = 60;
    Put(scene.world, 0, 0, kGroundY + 1, kGroundY + 3, rock, blocks::kStone, false);
    scene.ScanAll();
    // Lanes +1, 0 and -1 touch the rock; lane +2 misses it and wins over -2 on the tie.
    const LateralOffset at = LateralOffsetAt(scene.state, static_cast<float>(rock));
    EXPECT_NEAR(at.offset, 2.0f, 1e-4f);
    EXPECT_NEAR(at.slope, 0.0f, 1e-4f);
    // The swerve begins ahead of the rock and eases in: a rising offset with a positive slope.
    const LateralOffset before = LateralOffsetAt(scene.state, static_cast<float>(rock - 15));
    EXPECT_GT(before.offset, 0.0f);
    EXPECT_LT(before.offset, 2.0f);
    EXPECT_GT(before.slope, 0.0f);
    EXPECT_FLOAT_EQ(LateralOffsetAt(scene.state, 20.0f).offset, 0.0f);
    // The carriage's target is moved sideways along the road's side direction.
    const RoadPoint side = RoadSideDirection(*scene.state.road, 30.0f);
    EXPECT_NEAR(side.x, 1.0f, 1e-5f);
    EXPECT_NEAR(side.z, 0.0f, 1e-5f);
}

}  // namespace
