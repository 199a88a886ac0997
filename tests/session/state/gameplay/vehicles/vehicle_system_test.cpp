/*
 * Drives the vehicle functions on a local VehicleSystem and reads the results back from its
 * instances. A spawn takes an index into the definitions list and gives an id, or 0 when refused,
 * and the later calls take that id. Boats spawn with a null world, while carts need a world with a
 * rail under them, which RailWorld builds. Sides of a rail tile are numbered 0 for +z, 1 for +x, 2
 * for -z and 3 for -x, and yaw 0 faces +z.
 */
#include "core/vector_math.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kTrackY = 70;

float Degrees(float degrees)
{
    return degrees * kPi / 180.0f;
}

// A point as a row vector through a row-major matrix.
Vector3 Through(const Matrix4& matrix, const Vector3& p)
{
    const float* m = matrix.m;
    // The translation sits in m[12] to m[14], so the origin maps to the instance's position and a
    // unit axis maps to that position plus one row of the matrix.
    return Vector3(p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
                   p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]);
}

VehicleDefinition Boat()
{
    VehicleDefinition boat;
    boat.id = "boat";
    boat.parts.emplace_back().name = "hull";
    boat.seats = {Vector3(0.0f, 0.25f, 1.0f)};
    return boat;
}

VehicleDefinition Cart()
{
    VehicleDefinition cart;
    cart.id = "minecart";
    cart.isCart = true;
    cart.parts.emplace_back().name = "box";
    cart.seats = {Vector3(0.0f, 0.5f, 0.0f)};
    return cart;
}

// A world of air with rail blocks at the given places.
World RailWorld(std::initializer_list<Vector3i> rails, BlockId block = blocks::kRail)
{
    World world;
    // The column has to be there before the rails are put into it.
    world_testing::AddColumn(world, 0, 0, nullptr);
    for (const Vector3i& rail : rails)
        world_testing::PutBlock(world, rail.x, rail.y, rail.z, block);
    return world;
}

TEST(VehicleSet, IdsStartAtOneAndAreNeverReused)
{
    VehicleSystem vehicles;
    vehicles.definitions = {Boat()};
    EXPECT_EQ(SpawnVehicle(vehicles, 0, Vector3(), 0.0f, nullptr), 1);
    RemoveVehicle(vehicles, 1);
    EXPECT_EQ(SpawnVehicle(vehicles, 0, Vector3(), 0.0f, nullptr), 2);
    EXPECT_EQ(SpawnVehicle(vehicles, 1, Vector3(), 0.0f, nullptr), 0);  // no such definition
    // The refused spawn used up no id, so this one is 3 and not 4.
    EXPECT_EQ(SpawnVehicle(vehicles, 0, Vector3(), 0.0f, nullptr), 3);
    // An id that no instance has is ignored: 2 and 3 both stay.
    RemoveVehicle(vehicles, 99);
    ASSERT_EQ(vehicles.instances.size(), 2u);
    EXPECT_EQ(vehicles.instances[0].id, 2);
    EXPECT_EQ(FindVehicle(vehicles, 1), nullptr);
    ASSERT_NE(FindVehicle(vehicles, 3), nullptr);
    // A fresh instance: rail middle, default cargo tint.
    EXPECT_FLOAT_EQ(FindVehicle(vehicles, 3)->railT, 0.5f);
    EXPECT_EQ(FindVehicle(vehicles, 3)->railEntry, 2);
    EXPECT_EQ(FindVehicle(vehicles, 3)->cargoColour, MakeColorRgba8(132, 130, 124, 255));
    EXPECT_EQ(FindVehicleDefinition(vehicles, "boat"), 0);
    // Names match by exact case. A miss is -1 because 0 is a valid index.
    EXPECT_EQ(FindVehicleDefinition(vehicles, "Boat"), -1);
    EXPECT_EQ(FindVehicleDefinition(VehicleSystem{}, "boat"), -1);
}

TEST(VehicleSet, ACartNeedsARailUnderIt)
{
    VehicleSystem vehicles;
    vehicles.definitions = {Cart()};
    const World track = RailWorld({{5, kTrackY, 5}, {5, kTrackY, 6}});
    // There is a rail at this place, but without a world the cart can't look for it and is
    // refused.
    EXPECT_EQ(SpawnVehicle(vehicles, 0, Vector3(5.5f, kTrackY + 0.5f, 5.5f), 0.0f, nullptr), 0);
    // Here the world is given, but the tile at (9, 9) holds no rail.
    EXPECT_EQ(SpawnVehicle(vehicles, 0, Vector3(9.5f, kTrackY + 0.5f, 9.5f), 0.0f, &track), 0);
    EXPECT_TRUE(vehicles.instances.empty());
    // Standing on the block above the rail finds the rail below.
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(5.2f, kTrackY + 1.3f, 5.9f), kPi, &track);
    // Height 71.3 lies in the block above the rail at 70. The refused spawns before it used up no
    // id.
    EXPECT_EQ(id, 1);
    const VehicleInstance* cart = FindVehicle(vehicles, id);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->onRail, 1);
    EXPECT_EQ(cart->railTile, (RailTile{5, kTrackY, 5}));
    // The cart leaves by the side it faces and has entered by the opposite one.
    EXPECT_EQ(cart->railExit, 2);  // facing -z
    EXPECT_EQ(cart->railEntry, 0);
    // The cart is moved from (5.2, 5.9) to the middle of its tile, and its height drops to the
    // bottom of the rail block.
    EXPECT_FLOAT_EQ(cart->position.x, 5.5f);
    EXPECT_FLOAT_EQ(cart->position.z, 5.5f);
    EXPECT_FLOAT_EQ(cart->position.y, static_cast<float>(kTrackY));
    // Half a turn may come out as pi or -pi, which are the same heading, so the sign is left out.
    EXPECT_NEAR(std::fabs(cart->yaw), kPi, 1e-5f);
}

TEST(VehicleSet, ACartOnACrossingRunsAlongTheAxisNearerItsHeading)
{
    VehicleSystem vehicles;
    vehicles.definitions = {Cart()};
    // A rail with neighbours on all four sides takes the crossing shape, where both axes are open
    // and the heading has to decide.
    const World crossing =
        RailWorld({{5, kTrackY, 5}, {4, kTrackY, 5}, {6, kTrackY, 5}, {5, kTrackY, 4}, {5, kTrackY, 6}});
    const Vector3 centre(5.5f, kTrackY + 0.2f, 5.5f);
    // Forward is (sin yaw, cos yaw) in x and z. At 80 degrees that is about (0.98, 0.17), nearer
    // +x, so the exit is side 1 and the yaw settles at 90. At 10 degrees the two swap and the cart
    // runs along +z.
    const std::int32_t first = SpawnVehicle(vehicles, 0, centre, Degrees(80), &crossing);
    const std::int32_t second = SpawnVehicle(vehicles, 0, centre, Degrees(10), &crossing);
    // Both are looked up after the second spawn, so the pointers hold even if adding an instance
    // moves the others.
    const VehicleInstance* alongX = FindVehicle(vehicles, first);
    const VehicleInstance* alongZ = FindVehicle(vehicles, second);
    ASSERT_NE(alongX, nullptr);
    ASSERT_NE(alongZ, nullptr);
    EXPECT_EQ(alongX->railShape.kind, kRailCrossing);
    EXPECT_EQ(alongX->railExit, 1);
    EXPECT_EQ(alongX->railEntry, 3);
    EXPECT_NEAR(alongX->yaw, kPi / 2, 1e-5f);
    EXPECT_EQ(alongZ->railExit, 0);
    EXPECT_EQ(alongZ->railEntry, 2);
    EXPECT_NEAR(alongZ->yaw, 0.0f, 1e-5f);
}

TEST(VehicleSet, AttachingPutsAnExistingCartOnTheRailUnderIt)
{
    VehicleSystem vehicles;
    vehicles.definitions = {Cart(), Boat()};
    const World track = RailWorld({{5, kTrackY, 5}, {6, kTrackY, 5}});
    const std::int32_t boat = SpawnVehicle(vehicles, 1, Vector3(5.5f, kTrackY, 5.5f), 0.0f, nullptr);
    // The boat is right over a rail, but its definition is not a cart. Id 42 belongs to no
    // vehicle.
    EXPECT_FALSE(AttachToRail(vehicles, boat, track));
    EXPECT_FALSE(AttachToRail(vehicles, 42, track));
    const std::int32_t cart = SpawnVehicle(vehicles, 0, Vector3(5.5f, kTrackY, 5.5f), Degrees(90), &track);
    VehicleInstance* instance = FindVehicle(vehicles, cart);
    ASSERT_NE(instance, nullptr);
    // The cart is taken off its rail by hand and put off centre over the next tile, so a true
    // result must come from a new search: x 6.7 falls in tile 6 and is centred to 6.5.
    instance->onRail = 0;
    instance->railSpeed = 3.0f;
    instance->position = Vector3(6.7f, kTrackY + 0.05f, 5.1f);
    ASSERT_TRUE(AttachToRail(vehicles, cart, track));
    EXPECT_EQ(instance->railTile, (RailTile{6, kTrackY, 5}));
    EXPECT_FLOAT_EQ(instance->position.x, 6.5f);
    instance->position = Vector3(20.5f, kTrackY, 20.5f);
    // A failed attach is not without effect: it also takes the cart off its rail and stops it,
    // clearing the speed of 3.
    EXPECT_FALSE(AttachToRail(vehicles, cart, track));
    EXPECT_EQ(instance->onRail, 0);
    EXPECT_FLOAT_EQ(instance->railSpeed, 0.0f);
}

TEST(VehicleSet, TheNearestBoxWithinReachIsFound)
{
    VehicleSystem vehicles;
    vehicles.definitions = {Boat()};  // 1.4 wide, 3.2 long, 0.8 high
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(0.0f, 64.0f, 0.0f), 0.0f, nullptr);
    struct Case {
        Vector3 point;
        std::int32_t found;
    };
    // The hull spans 0.7 to each side in x, 1.6 in z, and 64 to 64.8 in height. The points at 2.45
    // and 2.6 from the side close in on the reach from both sides. A found value of 0 means no
    // vehicle.
    const Case cases[] = {
        {Vector3(0.0f, 64.8f + 0.4f, 0.0f), id},   // above the roof, within the 0.5 allowance
        {Vector3(0.7f + 2.45f, 64.4f, 0.0f), id},  // 2.45 from the side
        {Vector3(0.7f + 2.6f, 64.4f, 0.0f), 0},    // 2.6 from the side
        {Vector3(0.0f, 64.4f, 1.6f + 2.4f), id},   // off the bow
        {Vector3(0.0f, 64.8f + 0.5f + 2.6f, 0.0f), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindVehicleNear(vehicles, c.point, kBoardingDistance), c.found)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    // Turned a quarter, the length lies along x.
    FindVehicle(vehicles, id)->yaw = kPi / 2;
    // This point is 2.4 from the bow now; before the turn it was 3.3 from the side and out of
    // reach.
    EXPECT_EQ(FindVehicleNear(vehicles, Vector3(1.6f + 2.4f, 64.4f, 0.0f), kBoardingDistance), id);
    // The other way round, z 3.3 was 1.7 from the bow before the turn and is now 2.6 from the
    // side.
    EXPECT_EQ(FindVehicleNear(vehicles, Vector3(0.0f, 64.4f, 0.7f + 2.6f), kBoardingDistance), 0);
    // Of two at the same distance the later one wins; a nearer one wins whatever its place.
    const std::int32_t twin = SpawnVehicle(vehicles, 0, Vector3(0.0f, 64.0f, 0.0f), kPi / 2, nullptr);
    EXPECT_EQ(FindVehicleNear(vehicles, Vector3(3.0f, 64.4f, 0.0f), kBoardingDistance), twin);
    // The twin's near end is now at x 18.4, far from the point at 3, so the earlier boat is the
    // nearer one.
    FindVehicle(vehicles, twin)->position.x = 20.0f;
    EXPECT_EQ(FindVehicleNear(vehicles, Vector3(3.0f, 64.4f, 0.0f), kBoardingDistance), id);
}

TEST(VehicleSet, InputsAreClampedAndCargoSet)
{
    VehicleSystem vehicles;
    vehicles.definitions = {Boat()};
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(), 0.0f, nullptr);
    SetDriveInput(vehicles, id, 3.0f, -2.0f, true);
    const VehicleInstance* boat = FindVehicle(vehicles, id);
    EXPECT_FLOAT_EQ(boat->throttle, 1.0f);
    EXPECT_FLOAT_EQ(boat->steer, -1.0f);
    EXPECT_TRUE(boat->duck);
    // 30 / 27 is about 1.11, which is held to 1.
    SetVehicleCargo(vehicles, id, 30.0f / 27.0f, MakeColorRgba8(10, 20, 30, 255));
    EXPECT_FLOAT_EQ(boat->cargoFill, 1.0f);
    EXPECT_EQ(boat->cargoColour, MakeColorRgba8(10, 20, 30, 255));
    SetDriveInput(vehicles, 77, 1.0f, 1.0f, false);  // unknown: nothing happens
}

TEST(VehicleSet, TheTransformLiftsTheFrontWithPitchAndTheRightWithRoll)
{
    VehicleInstance instance;
    instance.position = Vector3(10.0f, 64.0f, -3.0f);
    instance.pitch = 0.3f;
    // One angle is set at a time, so each check sees a single rotation. A pitch of 0.3 takes the
    // point one ahead to about 0.296 up and 0.955 forward.
    Vector3 front = Through(VehicleTransform(instance), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(front.y, 64.0f + std::sin(0.3f), 1e-5f);
    EXPECT_NEAR(front.z, -3.0f + std::cos(0.3f), 1e-5f);
    instance.pitch = 0.0f;
    instance.roll = 0.2f;
    const Vector3 right = Through(VehicleTransform(instance), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(right.y, 64.0f + std::sin(0.2f), 1e-5f);
    // The yaw turns last of the rotations: forward goes to (sin yaw, 0, cos yaw).
    instance.roll = 0.0f;
    instance.yaw = 0.5f;
    front = Through(VehicleTransform(instance), Vector3(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(front.x, 10.0f + std::sin(0.5f), 1e-5f);
    EXPECT_NEAR(front.z, -3.0f + std::cos(0.5f), 1e-5f);
}

TEST(VehicleSet, SeatsFollowTheVehicleAndACartRiderDucks)
{
    VehicleSystem vehicles;
    vehicles.definitions = {Boat(), Cart()};
    const std::int32_t boat = SpawnVehicle(vehicles, 0, Vector3(1.0f, 64.0f, 1.0f), kPi / 2, nullptr);
    SeatPlace seat = SeatPosition(vehicles, boat, 0);
    ASSERT_TRUE(seat.found);
    // The seat is 1 ahead of the boat's origin. A quarter turn makes ahead +x, so x goes from 1 to
    // 2 while z stays 1, and the height is 64 + 0.25.
    EXPECT_NEAR(seat.position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(seat.position.y, 64.25f, 1e-5f);
    EXPECT_NEAR(seat.position.z, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(seat.yaw, kPi / 2);
    // The boat has one seat, so index 1 is past the end.
    EXPECT_FALSE(SeatPosition(vehicles, boat, 1).found);
    EXPECT_FALSE(SeatPosition(vehicles, 9, 0).found);

    const World track = RailWorld({{5, kTrackY, 5}, {5, kTrackY, 6}});
    const std::int32_t cart = SpawnVehicle(vehicles, 1, Vector3(5.5f, kTrackY, 5.5f), 0.0f, &track);
    FindVehicle(vehicles, cart)->duckFactor = 1.0f;
    seat = SeatPosition(vehicles, cart, 0);
    ASSERT_TRUE(seat.found);
    // A full duck lowers the seat by 0.55: 70 + 0.5 - 0.55 = 69.95.
    EXPECT_NEAR(seat.position.y, kTrackY + 0.5f - 0.55f, 1e-5f);
}

}  // namespace
