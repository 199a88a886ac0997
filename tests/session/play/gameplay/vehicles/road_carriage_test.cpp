/*
 * Runs a carriage along a straight, flat 100 m road and checks where it stands, whom it pushes and
 * where its teleport target lies. A scene owns the world, the vehicle list and the carriage state;
 * its Update passes a chosen clock time to UpdateCarriage, which places the vehicle instance and
 * writes its id and height back to the state. Checks on the instance or on a push therefore need
 * an Update first. The ground search needs the laid world alone, and the teleport target is worked
 * out from a state filled in by hand.
 */
#include "session/play/gameplay/vehicles/road_carriage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "session/play/commands/teleport_command.h"
#include "session/play/gameplay/vehicles/carriage_encounters.h"
#include "session/play/gameplay/vehicles/carriage_timetable.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "support/carriage_road_fixture.h"

namespace {

using carriage_testing::kGroundY;

constexpr float kRoadLength = 100.0f;
// Height of the ground's upper face, one block above the base of the ground cell. Things standing
// on the road have this y.
constexpr float kTop = kGroundY + 1.0f;

VehicleDefinition Carriage()
{
    VehicleDefinition carriage;
    carriage.id = "carriage";
    carriage.isCarriage = true;
    carriage.parts.emplace_back().name = "body";
    carriage.teamAnimal = "horse";
    carriage.teamDriver = "villager_human";
    // Offsets in the carriage's own frame, with +z pointing ahead. Once it faces -z, a horse at
    // +3.4 stands at a lower world z than the carriage.
    carriage.teamAt = {Vector3(-0.55f, 0.0f, 3.4f), Vector3(0.55f, 0.0f, 3.4f)};
    carriage.driverSeat = Vector3(-0.35f, 1.5f, 1.45f);
    return carriage;
}

struct CarriageScene {
    World world;
    VehicleSystem vehicles;
    CarriageState state;

    CarriageScene()
    {
        carriage_testing::LayGround(world, kRoadLength);
        vehicles.definitions = {Carriage()};
        state.road = carriage_testing::StraightRoad(kRoadLength, 0);
    }
    // The clock and the frame step are separate: dt does not advance seconds, so a caller that
    // wants motion must raise seconds itself. A single call at a given time is enough to put the
    // carriage in its scheduled place.
    void Update(double seconds, float dt = 1.0f / 60.0f, std::int32_t ridden = 0)
    {
        UpdateCarriage(state, dt, world, vehicles, Vector3(0.0f, kTop, 20.0f), seconds, ridden);
    }
};

TEST(RoadCarriage, AppearsOnTheGroundWithItsTeamWhereTheTimetableSays)
{
    CarriageScene scene;
    scene.Update(10.0);  // waiting at post A
    const VehicleInstance* carriage = FindVehicle(scene.vehicles, scene.state.vehicleId);
    ASSERT_NE(carriage, nullptr);
    EXPECT_TRUE(carriage->scripted);
    EXPECT_FLOAT_EQ(carriage->position.y, kTop);
    EXPECT_FLOAT_EQ(carriage->position.z, 13.5f);
    EXPECT_FLOAT_EQ(scene.state.height, kTop);
    EXPECT_TRUE(IsCarriageAtPost(scene.state, scene.state.vehicleId));
    EXPECT_FALSE(IsCarriageAtPost(scene.state, scene.state.vehicleId + 1));
    EXPECT_STREQ(CarriageStateWord(scene.state), "parada en la posta");
    // The team stands on the ground ahead of it (it faces back along the road, -z), the
    // coachman on his seat.
    EXPECT_FLOAT_EQ(carriage->teamSpots[0].y, kTop);
    // 13.5 - 3.4 = 10.1: the forward offset is subtracted because of the heading. Index 2, checked
    // next, is the driver, who comes after the two horses and takes his height from driverSeat.
    EXPECT_NEAR(carriage->teamSpots[0].z, 13.5f - 3.4f, 1e-4f);
    EXPECT_NEAR(carriage->teamSpots[2].y, kTop + 1.5f, 1e-4f);

    // Under way: the same instance moves on, its wheels turn and its word changes.
    const std::int32_t id = scene.state.vehicleId;
    // The clock rises by the same 1/60 s that Update passes as dt, so the speed and wheel turn
    // agree with the distance covered.
    for (double t = 40.0; t <= 46.0; t += 1.0 / 60.0) scene.Update(t);
    carriage = FindVehicle(scene.vehicles, id);
    ASSERT_NE(carriage, nullptr);
    EXPECT_EQ(scene.state.vehicleId, id);
    // The run between the posts is 100 - 13 - 13 = 74 m, and departure is at 40 s, so at 46 s it
    // has travelled for 6 s. The half metre of tolerance covers a last step that falls just short
    // of 46.
    EXPECT_NEAR(carriage->position.z, 13.5f + TravelDistance(74.0f, 6.0f), 0.5f);
    EXPECT_GT(carriage->velocity.z, 5.0f);
    EXPECT_GT(carriage->wheelSpin, 0.0f);
    EXPECT_STREQ(CarriageStateWord(scene.state), "en marcha");
    EXPECT_EQ(scene.vehicles.instances.size(), 1u);

    // Removal also lets go of the road and sets the id back to 0, the value that means there is no
    // carriage.
    RemoveCarriage(scene.state, scene.vehicles);
    EXPECT_TRUE(scene.vehicles.instances.empty());
    EXPECT_EQ(scene.state.road, nullptr);
    EXPECT_EQ(scene.state.vehicleId, 0);
}

TEST(RoadCarriage, WithoutADefinitionThereIsNoCarriage)
{
    CarriageScene scene;
    // The road and the clock stay as in the first test, so the absent definition is the one reason
    // for no carriage to appear.
    scene.vehicles.definitions.clear();
    scene.Update(10.0);
    EXPECT_TRUE(scene.vehicles.instances.empty());
    EXPECT_EQ(scene.state.vehicleId, 0);
}

TEST(RoadCarriage, GroundIsFoundBelowPlantsAndOutsideLoadedColumns)
{
    CarriageScene scene;
    world_testing::PutBlock(scene.world, 2, kGroundY + 1, 30, blocks::kFlowerBlue);
    world_testing::PutBlock(scene.world, 3, kGroundY + 3, 30, blocks::kLeaves);
    struct Case {
        const char* what;
        float x;
        float z;
        float start;
        float expected;
    };
    const Case cases[] = {
        {"over bare ground", 0.5f, 30.5f, kTop + 4.0f, kTop},
        {"through a flower", 2.5f, 30.5f, kTop + 0.5f, kTop},
        {"through leaves", 3.5f, 30.5f, kTop + 1.0f, kTop},
        {"starting inside the ground", 0.5f, 30.5f, kTop - 3.0f, -7.0f},
        {"a column not loaded", 500.5f, 30.5f, kTop + 4.0f, kTop},  // the generator's surface
    };
    // The -7 passed in is the answer when no ground is found below the start. It differs from
    // kTop, so the case that starts under the surface shows that the search does not climb back up
    // to it.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GroundHeightBelow(scene.world, c.x, c.z, c.start, -7.0f), c.expected) << c.what;
}

TEST(RoadCarriage, PushesTheWalkingPlayerInItsWayToHisOwnSide)
{
    CarriageScene scene;
    scene.Update(10.0);
    // The carriage waits at (0.5, 13.5) facing -z: its right-hand side is -x.
    struct Case {
        const char* what;
        Vector3 player;
        bool walks;
        bool pushed;
        // Expected x of the returned point, 1 from the carriage's line on the player's side: 0.5 +
        // 1 = 1.5 and 0.5 - 1 = -0.5. It is not read for cases without a push.
        float fromX;
    };
    const Case cases[] = {
        {"just ahead, to its left", Vector3(1.5f, kTop, 10.0f), true, true, 1.5f},
        {"just ahead, to its right", Vector3(0.0f, kTop, 9.0f), true, true, -0.5f},
        {"behind it", Vector3(0.5f, kTop, 17.0f), true, false, 0.0f},
        {"beside it, out of reach", Vector3(3.0f, kTop, 10.0f), true, false, 0.0f},
        {"riding", Vector3(0.5f, kTop, 11.0f), false, false, 0.0f},
    };
    for (const Case& c : cases) {
        // Each case starts with no wait left; otherwise the push of the case before could silence
        // this one.
        scene.state.pushTimer = 0.0f;
        Vector3 from;
        EXPECT_EQ(CarriagePush(scene.state, 0.01f, nullptr, c.player, c.walks, from), c.pushed) << c.what;
        if (!c.pushed) continue;
        EXPECT_NEAR(from.x, c.fromX, 1e-4f) << c.what;
        EXPECT_NEAR(from.z, c.player.z, 1e-4f) << c.what;
    }
    // Pushes come at most every 0.2 s.
    scene.state.pushTimer = 0.0f;
    Vector3 from;
    EXPECT_TRUE(CarriagePush(scene.state, 0.01f, nullptr, cases[0].player, true, from));
    // 0.05 s after a push is too soon. The next call brings another 0.2 s, which is enough for a
    // second push.
    EXPECT_FALSE(CarriagePush(scene.state, 0.05f, nullptr, cases[0].player, true, from));
    EXPECT_TRUE(CarriagePush(scene.state, 0.2f, nullptr, cases[0].player, true, from));
}

}  // namespace

namespace {

// The probe's "para ir: /tp" target is typed as the player reads heights: /tp adds the shown
// offset back, so the player lands 2 above the carriage, not 64 higher (a deadly fall).
TEST(CarriageProbe, TheTeleportTargetIsTypedAsShownHeights)
{
    CarriageState state;
    state.point.x = 10.0f;
    state.point.z = 20.0f;
    state.point.heading = 0.0f;
    state.height = 75.0f;
    const Vector3 target = CarriageTeleportTarget(state);
    // With heading 0 the target lies 4 to the side, 10 + 4 = 14, and z stays as it was. The height
    // is 75 + 2 = 77 once the offset is added back.
    EXPECT_FLOAT_EQ(target.x, 14.0f);
    EXPECT_FLOAT_EQ(target.z, 20.0f);
    EXPECT_FLOAT_EQ(target.y + kShownHeightOffset, 77.0f);
}

}  // namespace
