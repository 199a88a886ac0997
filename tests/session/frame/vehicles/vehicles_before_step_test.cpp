#include <gtest/gtest.h>

#include <cmath>

#include "net/lan_session.h"
#include "session/play/network/vehicle_network_records.h"
#include "session/play/vehicles/remote_vehicles.h"
#include "session/play/vehicles/vehicle_controls.h"
#include "session/play/vehicles/vehicle_storage.h"
#include "session/play/vehicles/waiting_carts.h"
#include "session/state/gameplay/vehicles/vehicle_ride.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "session/state/network/other_players_state.h"
#include "session/state/network/shared_vehicle.h"
#include "session/state/rules/saved_vehicles.h"
#include "session/log_marker.h"
#include "world/block_ids.h"
#include "world/body_movement.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

VehicleSystem BoatAndCart()
{
    VehicleSystem vehicles;
    VehicleDefinition boat;
    boat.id = "boat";
    boat.parts.emplace_back().name = "hull";
    vehicles.definitions.push_back(boat);
    VehicleDefinition cart;
    cart.id = "minecart";
    cart.isCart = true;
    cart.parts.emplace_back().name = "box";
    vehicles.definitions.push_back(cart);
    return vehicles;
}

BoatRecord SavedCart(float x, float z)
{
    BoatRecord record;
    record.type = "minecart";
    record.x = x;
    record.y = 70.2f;
    record.z = z;
    return record;
}

// A saved cart waits while its column is not loaded, is put on its rail once it is, and one
// that finds no rail stays among the saved vehicles for the next session, with its log line.
TEST(WaitingCarts, CartsWaitForTheirColumnAndAreKeptWhenNoRailHoldsThem)
{
    VehicleSystem vehicles = BoatAndCart();
    OtherPlayersState shared;
    LanSession lan;
    game::ItemContainers containers;
    const VehicleNetwork network{vehicles, shared, lan, 0};
    std::vector<std::string> problems;
    SavedVehicleLists lists = RestoreSavedVehicles(
        network, containers, {SavedCart(5.5f, 5.5f), SavedCart(9.5f, 9.5f), SavedCart(100.5f, 5.5f)}, nullptr,
        problems);
    EXPECT_TRUE(vehicles.instances.empty());
    ASSERT_EQ(lists.waitingCarts.size(), 3u);

    World world;
    world_testing::AddColumn(world, 0, 0, nullptr);
    world_testing::PutBlock(world, 5, 70, 5, blocks::kRail);
    const testing_support::LogMarker marker;

    PlaceWaitingCarts(network, containers, lists, world, 0.3f);
    EXPECT_EQ(lists.waitingCarts.size(), 3u);  // the first look is 0.5 s after the world opens
    PlaceWaitingCarts(network, containers, lists, world, 0.3f);
    ASSERT_EQ(vehicles.instances.size(), 1u);
    EXPECT_EQ(vehicles.instances[0].onRail, 1);
    ASSERT_EQ(lists.waitingCarts.size(), 1u);
    EXPECT_EQ(lists.waitingCarts[0].x, 100.5f);  // its column never loaded
    ASSERT_EQ(lists.unrailedCarts.size(), 1u);
    EXPECT_EQ(lists.unrailedCarts[0].x, 9.5f);
    EXPECT_EQ(marker.Count("Vagoneta 'minecart' sin raíl en (9, 9): se deja fuera"), 1);

    for (int i = 0; i < 6; ++i) PlaceWaitingCarts(network, containers, lists, world, 0.5f);
    EXPECT_EQ(lists.waitingCarts.size(), 1u);
    EXPECT_EQ(lists.unrailedCarts.size(), 1u);
    EXPECT_EQ(vehicles.instances.size(), 1u);
}

// A big rider slows a vehicle by its size class times the type's slowPerSize, down to 0.3.
TEST(VehicleControls, ABigRiderSlowsTheVehicleButNeverBelowThreeTenths)
{
    struct Case {
        std::uint8_t sizeClass;
        float slowPerSize;
        float throttle;
    };
    for (const Case& c : {Case{3, 0.3f, 0.3f}, Case{1, 0.3f, 0.7f}, Case{2, 0.1f, 0.8f}, Case{2, 0.0f, 1.0f}}) {
        VehicleSystem vehicles = BoatAndCart();
        const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(), 0.0f, nullptr);
        game::VehicleFitMap fits;
        fits["boat"].slowPerSize = c.slowPerSize;
        RiderControls controls;
        controls.drivenVehicle = id;
        controls.inputAllowed = true;
        controls.forward = 1.0f;
        controls.sideways = -1.0f;
        controls.crouch = true;
        controls.riderSizeClass = c.sizeClass;
        DriveVehicles(vehicles, {}, fits, controls);
        const VehicleInstance& boat = vehicles.instances[0];
        EXPECT_FLOAT_EQ(boat.throttle, c.throttle) << int(c.sizeClass) << " " << c.slowPerSize;
        EXPECT_FLOAT_EQ(boat.steer, -c.throttle);
        EXPECT_TRUE(boat.duck);
    }
}

// Held keys reach only the driven vehicle while play input is allowed; the others are let go,
// except one another player drives.
TEST(VehicleControls, OnlyTheDrivenVehicleTakesTheKeys)
{
    VehicleSystem vehicles = BoatAndCart();
    const std::int32_t mine = SpawnVehicle(vehicles, 0, Vector3(), 0.0f, nullptr);
    const std::int32_t idle = SpawnVehicle(vehicles, 0, Vector3(5.0f, 0.0f, 0.0f), 0.0f, nullptr);
    const std::int32_t theirs = SpawnVehicle(vehicles, 0, Vector3(9.0f, 0.0f, 0.0f), 0.0f, nullptr);
    for (VehicleInstance& vehicle : vehicles.instances) vehicle.throttle = 0.5f;
    std::map<std::int32_t, SharedVehicle> shared;
    shared[theirs].remotelyDriven = true;
    shared[idle].remotelyDriven = false;
    RiderControls controls;
    controls.drivenVehicle = mine;
    controls.forward = 1.0f;
    DriveVehicles(vehicles, shared, {}, controls);
    EXPECT_EQ(FindVehicle(vehicles, mine)->throttle, 0.5f);  // a panel holds the keys
    controls.inputAllowed = true;
    DriveVehicles(vehicles, shared, {}, controls);
    EXPECT_EQ(FindVehicle(vehicles, mine)->throttle, 1.0f);
    EXPECT_EQ(FindVehicle(vehicles, idle)->throttle, 0.0f);
    EXPECT_EQ(FindVehicle(vehicles, theirs)->throttle, 0.5f);
}

TEST(VehicleRide, TheRideEndsWithTheRidersDeathOrTheVehicle)
{
    VehicleSystem vehicles = BoatAndCart();
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(), 0.0f, nullptr);
    VehicleRide ride;
    ride.ridingVehicleId = id;
    EndLostRide(ride, vehicles, false);
    EXPECT_EQ(ride.ridingVehicleId, id);
    EndLostRide(ride, vehicles, true);
    EXPECT_EQ(ride.ridingVehicleId, 0);
    ride.ridingVehicleId = id;
    ride.ridingAsPassenger = 1;
    RemoveVehicle(vehicles, id);
    EndLostRide(ride, vehicles, false);
    EXPECT_EQ(ride.ridingVehicleId, 0);
    EXPECT_EQ(ride.ridingAsPassenger, 0);
}

// The rider sits in the seat taken and goes where the vehicle goes; with the vehicle gone
// the body is left where it stood.
TEST(VehicleRide, TheRiderIsHeldInTheSeatTaken)
{
    VehicleSystem vehicles = BoatAndCart();
    vehicles.definitions[0].seats = {Vector3(0.0f, 0.3f, 0.5f), Vector3(0.0f, 0.3f, -0.6f)};
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(10.0f, 64.0f, 10.0f), 0.0f, nullptr);
    VehicleRide ride;
    ride.ridingVehicleId = id;
    ride.ridingAsPassenger = 1;
    PhysicsBody body;
    body.position = Vector3(0.0f, 40.0f, 0.0f);
    body.velocity = Vector3(3.0f, -9.0f, 0.0f);
    for (const Vector3 place : {Vector3(10.0f, 64.0f, 10.0f), Vector3(14.0f, 64.2f, 6.0f)}) {
        FindVehicle(vehicles, id)->position = place;
        ASSERT_TRUE(HoldRiderOnSeat(body, vehicles, ride));
        const SeatPlace seat = SeatPosition(vehicles, id, 1);
        EXPECT_NEAR((body.position - seat.position).Length(), 0.0f, 1e-5f);
        EXPECT_NEAR(body.position.y, place.y + 0.3f, 0.2f);
        EXPECT_EQ(body.velocity.Length(), 0.0f);
        EXPECT_EQ(body.onGround, 1);
    }
    const Vector3 last = body.position;
    RemoveVehicle(vehicles, id);
    EXPECT_FALSE(HoldRiderOnSeat(body, vehicles, ride));
    EXPECT_EQ(body.position.x, last.x);
}

// A driver whose race takes both seats sits between the first two; a passenger, or a rider of
// a smaller race, takes the seat chosen.
TEST(VehicleRide, ABigDriverSitsAcrossBothSeats)
{
    struct Case {
        const char* what;
        std::int32_t seat;
        std::uint8_t sizeClass;
        Vector3 local;  // where the rider sits, from the boat's middle
    } const cases[] = {
        {"an enormous driver", 0, 2, Vector3(0.0f, 0.3f, -0.05f)},
        {"a big driver", 0, 1, Vector3(0.0f, 0.3f, 0.5f)},
        {"an enormous passenger", 1, 2, Vector3(0.0f, 0.3f, -0.6f)},
    };
    for (const Case& c : cases) {
        VehicleSystem vehicles = BoatAndCart();
        vehicles.definitions[0].seats = {Vector3(0.0f, 0.3f, 0.5f), Vector3(0.0f, 0.3f, -0.6f)};
        const Vector3 at(10.0f, 64.0f, 10.0f);
        const std::int32_t id = SpawnVehicle(vehicles, 0, at, 0.0f, nullptr);
        VehicleRide ride;
        ride.ridingVehicleId = id;
        ride.ridingAsPassenger = c.seat;
        PhysicsBody body;
        ASSERT_TRUE(HoldRiderOnSeat(body, vehicles, ride, c.sizeClass)) << c.what;
        EXPECT_NEAR((body.position - (at + c.local)).Length(), 0.0f, 1e-4f) << c.what;  // heading 0: no turn
    }
}

// A hard landing of the ridden boat lands on the rider once, as a fall would (the vitals then
// hurt him); the push he carried is dropped while seated.
TEST(VehicleRide, AHardLandingOfTheVehicleLandsOnTheRiderOnce)
{
    VehicleSystem vehicles = BoatAndCart();
    vehicles.definitions[0].seats = {Vector3(0.0f, 0.3f, 0.0f)};
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(10.0f, 64.0f, 10.0f), 0.0f, nullptr);
    VehicleRide ride;
    ride.ridingVehicleId = id;
    PhysicsBody body;
    body.push = Vector3(4.0f, 0.0f, 0.0f);
    body.landingSpeed = 3.0f;  // left from the last step on foot
    FindVehicle(vehicles, id)->maxFallSpeed = 17.5f;
    ASSERT_TRUE(HoldRiderOnSeat(body, vehicles, ride));
    EXPECT_FLOAT_EQ(body.landingSpeed, 17.5f);
    EXPECT_EQ(FindVehicle(vehicles, id)->maxFallSpeed, 0.0f);
    EXPECT_EQ(body.push.Length(), 0.0f);
    ASSERT_TRUE(HoldRiderOnSeat(body, vehicles, ride));
    EXPECT_EQ(body.landingSpeed, 0.0f);
}

// A driven remote vehicle 9 blocks from its state jumps there; at 5 it glides by
// 1 − e^(−10 × frame) of the way. Heading and pitch come from the state's two bytes.
TEST(RemoteVehicles, FarOffTheyJumpNearTheyGlide)
{
    struct Case {
        float off;
        bool jumps;
    };
    const float frame = 0.02f;
    const float k = 1.0f - std::exp(-10.0f * frame);
    for (const Case& c : {Case{9.0f, true}, Case{5.0f, false}}) {
        VehicleSystem vehicles = BoatAndCart();
        const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(0.0f, 64.0f, 0.0f), 0.0f, nullptr);
        std::map<std::int32_t, SharedVehicle> shared;
        SharedVehicle& state = shared[id];
        state.driver = 2;
        state.sinceLastState = 0.1f;
        state.hasTarget = true;
        state.targetPosition = Vector3(c.off, 64.0f, 0.0f);
        state.angleBytes = {64, 255};  // a quarter turn, the front fully up
        FollowRemoteVehicles(vehicles, shared, 0, frame);
        const VehicleInstance& boat = vehicles.instances[0];
        EXPECT_FLOAT_EQ(boat.position.x, c.jumps ? c.off : c.off * k) << c.off;
        EXPECT_NEAR(boat.yaw, 3.14159265f / 2.0f * k, 1e-5f);
        EXPECT_NEAR(boat.pitch, 3.14159265f / 2.0f, 1e-5f);
        EXPECT_TRUE(state.remotelyDriven);
        EXPECT_TRUE(state.hasTarget);
    }
}

// An idle state puts the vehicle straight where it lies and is then spent; a driver's state
// that goes quiet for 1.5 s parks the vehicle.
TEST(RemoteVehicles, IdleStatesSnapOnceAndAQuietDriverParks)
{
    VehicleSystem vehicles = BoatAndCart();
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(0.0f, 64.0f, 0.0f), 0.0f, nullptr);
    std::map<std::int32_t, SharedVehicle> shared;
    SharedVehicle& state = shared[id];
    state.hasTarget = true;
    state.targetPosition = Vector3(3.0f, 64.0f, 0.0f);
    FollowRemoteVehicles(vehicles, shared, 0, 0.02f);
    EXPECT_EQ(vehicles.instances[0].position.x, 3.0f);
    EXPECT_FALSE(state.hasTarget);

    state.driver = 4;
    state.hasTarget = true;
    state.sinceLastState = 0.0f;
    state.targetPosition = Vector3(3.5f, 64.0f, 0.0f);
    FollowRemoteVehicles(vehicles, shared, 0, 0.02f);
    EXPECT_TRUE(state.remotelyDriven);
    vehicles.instances[0].throttle = 1.0f;
    state.sinceLastState = 1.6f;
    FollowRemoteVehicles(vehicles, shared, 0, 0.02f);
    EXPECT_FALSE(state.remotelyDriven);
    EXPECT_EQ(vehicles.instances[0].throttle, 0.0f);

    // The vehicle this player drives follows no received state.
    state.hasTarget = true;
    state.targetPosition = Vector3(30.0f, 64.0f, 0.0f);
    FollowRemoteVehicles(vehicles, shared, id, 0.02f);
    EXPECT_EQ(vehicles.instances[0].position.x, 3.5f);
}

TEST(VehicleRide, TheCameraTurnsWithTheRiddenVehicle)
{
    VehicleSystem vehicles = BoatAndCart();
    const std::int32_t id = SpawnVehicle(vehicles, 0, Vector3(), 3.0f, nullptr);
    VehicleRide ride;
    ride.ridingVehicleId = id;
    EXPECT_EQ(TakeRideTurn(ride, vehicles), 0.0f);  // boarding turns nothing
    vehicles.instances[0].yaw = -3.0f;              // across the wrap: 0.28 rad further
    EXPECT_NEAR(TakeRideTurn(ride, vehicles), 2.0f * 3.14159265f - 6.0f, 1e-5f);
    ride.ridingVehicleId = 0;
    EXPECT_EQ(TakeRideTurn(ride, vehicles), 0.0f);
}

}  // namespace
