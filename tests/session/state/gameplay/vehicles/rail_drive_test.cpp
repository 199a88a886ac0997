/*
 * Puts carts on small hand-built tracks and steps them at fixed intervals to check where they
 * stop, which way they turn and what they ask for. Most tests build a world, give the vehicle
 * system one definition, spawn a cart, set its throttle and then call RailStep through Drive.
 * RailStep moves the cart by tile, fraction and speed along the rails and adds drill and strike
 * requests to the vehicle system, where they pile up until the caller clears them. Convoy
 * following and the choice of carts near the player lie outside that step and are tested through
 * their own functions.
 */
#include "session/state/gameplay/vehicles/rail_drive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "session/state/gameplay/vehicles/rail_drill.h"
#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"
#include "session/cart_fixture.h"

namespace {

using cart_testing::TestCart;

// The height of the rails; the stone ground ends one block below, so every flat rail has something
// to lie on.
constexpr std::int32_t kY = 70;
// Seconds per step. UpdateRailCarts is expected to cut a frame into steps of the same length, so
// its result can be compared with plain RailStep calls.
constexpr float kStep = 0.05f;


// A straight run of rail along +z at x 5 from z `from` to `to`.
std::vector<std::pair<Vector3i, BlockId>> Track(std::int32_t from, std::int32_t to)
{
    std::vector<std::pair<Vector3i, BlockId>> rails;
    for (std::int32_t z = from; z <= to; ++z) rails.push_back({{5, kY, z}, blocks::kRail});
    return rails;
}

// Air over stone ground at y 69, with the given blocks put in.
World GroundWith(const std::vector<std::pair<Vector3i, BlockId>>& blocks)
{
    World world;
    world_testing::AddColumn(world, 0, 0, [](std::int32_t y) {
        return y < kY ? blocks::kStone : blocks::kAir;
    });
    // Put in after the ground, so an entry can replace stone as well as air.
    for (const auto& [at, block] : blocks) world_testing::PutBlock(world, at.x, at.y, at.z, block);
    return world;
}

// Spawns from the last definition in the list and returns a reference into the vehicle system.
// After another spawn or a removal the cart should be found again by its id, as the convoy test
// does.
VehicleInstance& SpawnCart(VehicleSystem& vehicles, const World& world, const Vector3& at, float yaw = 0.0f)
{
    // The list must already hold a definition: with none, size() - 1 would wrap round to a huge
    // index.
    const std::int32_t id = SpawnVehicle(vehicles, static_cast<std::uint32_t>(vehicles.definitions.size() - 1), at,
                                         yaw, &world);
    // Id 0 stands for a spawn that failed.
    EXPECT_NE(id, 0);
    return *FindVehicle(vehicles, id);
}

// Steps the cart with definition 0 whatever it was spawned from, so it suits only systems with one
// definition. It neither clears requests nor updates the convoy throttle.
void Drive(VehicleSystem& vehicles, VehicleInstance& cart, const World& world, float seconds)
{
    for (float t = 0.0f; t < seconds; t += kStep) RailStep(vehicles, cart, vehicles.definitions[0], world, kStep);
}

TEST(RailDrive, ACartStopsItsHalfLengthShortOfTheEndOfTheTrack)
{
    struct Case {
        float halfLength;
        float stopT;
    };
    // A long cart's stop is held to the last 5 % of the tile.
    for (const Case& c : {Case{0.4f, 1.0f - (0.4f + 0.02f)}, Case{1.6f, 0.05f}}) {
        World world = GroundWith(Track(5, 9));
        world_testing::PutBlock(world, 5, kY, 10, blocks::kStone);
        VehicleSystem vehicles;
        vehicles.definitions = {TestCart(c.halfLength)};
        VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 5.5f));
        cart.throttle = 1.0f;
        // Full throttle is kept to the end, so the speed of 0 below comes from the end of the
        // track and not from letting go.
        Drive(vehicles, cart, world, 6.0f);
        EXPECT_EQ(cart.railTile, (RailTile{5, kY, 9})) << c.halfLength;
        EXPECT_NEAR(cart.railT, c.stopT, 1e-5f) << c.halfLength;
        EXPECT_EQ(cart.railSpeed, 0.0f);
        // The cart runs along +z, so its z is the tile's z plus the fraction: 9.58 or 9.05.
        EXPECT_NEAR(cart.position.z, 9.0f + c.stopT, 1e-4f);
    }
}

TEST(RailDrive, PushedUpASlopeTheCartLosesGravitysShare)
{
    // The same push on flat track and up a slope: the slope takes 9.8 x sin 45 degrees.
    World world = GroundWith({{{5, kY, 5}, blocks::kRail},
                              {{5, kY + 1, 6}, blocks::kRail},
                              {{20, kY, 5}, blocks::kRail},
                              {{20, kY, 6}, blocks::kRail}});
    VehicleSystem vehicles;
    VehicleDefinition slow = TestCart(0.4f);
    // A push this weak cannot outweigh the slope, so the climbing cart is sure to slow down.
    slow.accel = 0.05f;
    vehicles.definitions = {slow};
    const std::int32_t up = SpawnVehicle(vehicles, 0, Vector3(5.5f, kY + 0.1f, 5.5f), 0.0f, &world);
    const std::int32_t flat = SpawnVehicle(vehicles, 0, Vector3(20.5f, kY + 0.1f, 5.5f), 0.0f, &world);
    // References are taken only after both spawns, so the second cannot invalidate the first.
    VehicleInstance& climbing = *FindVehicle(vehicles, up);
    VehicleInstance& level = *FindVehicle(vehicles, flat);
    // Guards the setup: if the two rails did not join into a slope, the comparison would prove
    // nothing about gravity.
    ASSERT_EQ(climbing.railShape.kind, kRailSlope);
    ASSERT_EQ(climbing.railExit, climbing.railShape.endA);  // facing uphill
    // A short step, so that the change of speed divided by it comes close to the acceleration.
    constexpr float h = 0.01f;
    for (VehicleInstance* cart : {&climbing, &level}) {
        cart->railSpeed = 5.0f;
        cart->throttle = 1.0f;
        RailStep(vehicles, *cart, slow, world, h);
    }
    // Both carts start at 5 with the same push, so whatever they share cancels out and gravity's
    // part remains: 9.8 x 0.7071 = 6.93.
    EXPECT_NEAR((level.railSpeed - climbing.railSpeed) / h, 6.93f, 0.02f);
    EXPECT_LT(climbing.railSpeed, 5.0f);
    // The cart started in the middle of the slope tile, where the rail is half a block up, and
    // went on climbing.
    EXPECT_GT(climbing.position.y, static_cast<float>(kY) + 0.5f);
}

TEST(RailDrive, AReleasedCartRollsDownTheSlopeAndRestsOnTheFlat)
{
    // The slope at (5, 70, 4) climbs to the rail at (5, 71, 3); flat track runs on to z 8.
    std::vector<std::pair<Vector3i, BlockId>> blocks = Track(4, 8);
    blocks.push_back({{5, kY + 1, 3}, blocks::kRail});
    World world = GroundWith(blocks);
    VehicleSystem vehicles;
    vehicles.definitions = {TestCart(0.4f)};
    // The cart starts on the slope facing +z, which is downhill, and its throttle is never set, so
    // only gravity can set it moving.
    VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 4.5f));
    ASSERT_EQ(cart.railShape.kind, kRailSlope);
    // Long enough for the cart to run out onto the flat and lose all its speed.
    Drive(vehicles, cart, world, 12.0f);
    EXPECT_EQ(cart.railSpeed, 0.0f);
    // The shape is looked up in the world at the final tile, so the check does not lean on the
    // shape stored in the cart.
    EXPECT_NE(RailShapeAt(world, cart.railTile[0], cart.railTile[1], cart.railTile[2]).kind, kRailSlope);
    EXPECT_GT(cart.railTile[2], 4);
}

TEST(RailDrive, TheWayThroughAJunctionDependsOnItsSideAndItsBlock)
{
    // A junction at (10, 70, 10): through line along z, stem towards +x (side 1).
    struct Case {
        BlockId block;
        std::uint8_t from;
        std::uint8_t kind;
        std::uint8_t leaves;
    };
    // The switch changes the way from side 2 only; from sides 0 and 1 it acts like a plain rail.
    const Case cases[] = {
        {blocks::kRail, 2, kRailStraight, 0},        // from the through side: straight on
        {blocks::kRailSwitch, 2, kRailCurve, 1},     // the switch sends it into the stem
        {blocks::kRail, 0, kRailStraight, 2},        // from the other through side: straight on
        {blocks::kRailSwitch, 0, kRailStraight, 2},
        {blocks::kRail, 1, kRailCurve, 2},           // from the stem it always turns
        {blocks::kRailSwitch, 1, kRailCurve, 2},
        {blocks::kRail, 3, kRailNone, 0},            // no way in from the blind side
    };
    for (const Case& c : cases) {
        World world = GroundWith({{{10, kY, 10}, c.block},
                                  {{10, kY, 9}, blocks::kRail},
                                  {{10, kY, 11}, blocks::kRail},
                                  {{11, kY, 10}, blocks::kRail}});
        // The returned shape is turned to suit the traveller: endA is the side of entry and endB
        // the way out.
        const TrackShape way = RailExitToward(world, 10, kY, 10, c.from);
        EXPECT_EQ(way.kind, c.kind) << int(c.block) << " from " << int(c.from);
        // When there is no way through, the ends carry no meaning and are not compared.
        if (c.kind == kRailNone) continue;
        EXPECT_EQ(way.endA, c.from);
        EXPECT_EQ(way.endB, c.leaves) << int(c.block) << " from " << int(c.from);
    }
}

TEST(RailDrive, ACartFromTheThroughSideRunsOnOrTurnsAtASwitch)
{
    struct Case {
        BlockId block;
        RailTile last;
    };
    // The cart comes from z 6 and enters by side 2. A plain rail lets it run on to z 13, the
    // switch turns it towards x 13.
    for (const Case& c : {Case{blocks::kRail, {10, kY, 13}}, Case{blocks::kRailSwitch, {13, kY, 10}}}) {
        World world = GroundWith({{{10, kY, 10}, c.block}});
        for (std::int32_t i = 6; i <= 9; ++i) world_testing::PutBlock(world, 10, kY, i, blocks::kRail);
        // Both arms are laid in either case and are equally long, so only the block in the middle
        // can decide where the cart ends up.
        for (std::int32_t i = 11; i <= 13; ++i) {
            world_testing::PutBlock(world, 10, kY, i, blocks::kRail);
            world_testing::PutBlock(world, i, kY, 10, blocks::kRail);
        }
        VehicleSystem vehicles;
        vehicles.definitions = {TestCart(0.4f)};
        VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(10.5f, kY + 0.1f, 6.5f));
        cart.throttle = 1.0f;
        Drive(vehicles, cart, world, 8.0f);
        EXPECT_EQ(cart.railTile, c.last) << int(c.block);
    }
}

TEST(RailDrive, BrakingAtRestTurnsTheCartRoundOnItsRails)
{
    World world = GroundWith(Track(3, 9));
    VehicleSystem vehicles;
    vehicles.definitions = {TestCart(0.4f)};
    VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 6.5f));
    // Facing +z, the cart would leave its tile by side 0.
    ASSERT_EQ(cart.railExit, 0);
    // The cart has no speed yet, so the negative throttle has nothing to brake and sets it going
    // the other way.
    cart.throttle = -1.0f;
    Drive(vehicles, cart, world, 0.5f);
    // The flag marks travel against the facing. The exit side flips from 0 to 2 while the yaw
    // stays near 0, so the cart is not seen to spin round.
    EXPECT_TRUE(cart.railBackward);
    EXPECT_EQ(cart.railExit, 2);
    EXPECT_LT(cart.position.z, 6.5f);  // it backs away along -z, still facing +z
    EXPECT_GT(std::cos(cart.yaw), 0.99f);
    EXPECT_LT(cart.velocity.z, 0.0f);
}

TEST(RailDrive, OneStepNeverCarriesACartAcrossMoreThanEightTiles)
{
    World world = GroundWith(Track(2, 30));
    VehicleSystem vehicles;
    VehicleDefinition fast = TestCart(0.4f);
    // The definition's speed is raised along with the cart's own, so that both allow the 60 blocks
    // a second this test needs.
    fast.speed = 60.0f;
    vehicles.definitions = {fast};
    VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 5.5f));
    cart.railSpeed = 60.0f;
    RailStep(vehicles, cart, fast, world, 0.2f);
    // At 60 blocks a second for 0.2 s the cart would cover 12 blocks and reach about 17.5. After
    // eight tile crossings, from 5 to 13, it stops at the very start of the tile and the rest of
    // the way is dropped.
    EXPECT_EQ(cart.railTile, (RailTile{5, kY, 13}));
    EXPECT_EQ(cart.railT, 0.0f);
}

TEST(RailDrive, ADrillAsksForRailAtItsOwnPace)
{
    // What lies past the end of the track, the seconds expected between two requests, and how many
    // blocks each request wants cleared.
    struct Case {
        BlockId ahead;  // the tile past the end and the block above it
        float seconds;
        std::uint8_t cleared;
    };
    // Cutting through stone takes 0.7 s, which is 14 steps; laying rail into free air takes 0.15
    // s, or 3 steps.
    for (const Case& c : {Case{blocks::kStone, 0.7f, 2}, Case{blocks::kAir, 0.15f, 0}}) {
        World world = GroundWith(Track(3, 7));
        world_testing::PutBlock(world, 5, kY, 8, c.ahead);
        world_testing::PutBlock(world, 5, kY + 1, 8, c.ahead);
        VehicleSystem vehicles;
        vehicles.definitions = {TestCart(0.4f, true)};
        VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 5.5f));
        cart.throttle = 1.0f;
        std::vector<float> times;
        float t = 0.0f;
        // Ten seconds leave time to reach the end of the track and still collect several requests.
        for (int i = 0; i < 200; ++i, t += kStep) {
            RailStep(vehicles, cart, vehicles.definitions[0], world, kStep);
            for (const RailRequest& request : vehicles.railRequests) {
                times.push_back(t);
                EXPECT_EQ(request.vehicleId, cart.id);
                EXPECT_EQ(request.clearCount, c.cleared);
                EXPECT_EQ(request.railTile, (Vector3i{5, kY, 8}));
                // Only the first clearCount entries of the clear list are meant to be read, so
                // with 0 they are left alone. For stone, the rail's own block comes first and then
                // the one above it.
                if (c.cleared == 2) {
                    EXPECT_EQ(request.clear[0], (Vector3i{5, kY, 8}));
                    EXPECT_EQ(request.clear[1], (Vector3i{5, kY + 1, 8}));
                }
            }
            // Cleared after each step so that a request is counted once, at the time it was made.
            vehicles.railRequests.clear();  // the session takes them; here the rock stays
        }
        ASSERT_GE(times.size(), 3u) << int(c.ahead);
        // The gap between the second and third request is measured, since both fall while the cart
        // already stands at the end.
        EXPECT_NEAR(times[2] - times[1], c.seconds, 1e-3f) << int(c.ahead);
        EXPECT_EQ(cart.drilling, c.ahead == blocks::kStone);
        // The requests are never carried out here, so no rail appears at z 8 and the cart is held
        // in its last tile.
        EXPECT_EQ(cart.railTile, (RailTile{5, kY, 7}));
        // Chips fly while it cuts, none while it only lays.
        EXPECT_EQ(vehicles.particles.empty(), c.ahead != blocks::kStone);

        // Let go, the drill stops at once.
        cart.throttle = 0.0f;
        RailStep(vehicles, cart, vehicles.definitions[0], world, kStep);
        EXPECT_FALSE(cart.drilling);
        // The timer goes back to 0, so time already spent on a block does not count when the drill
        // starts again.
        EXPECT_EQ(cart.drillTimer, 0.0f);
    }
}

TEST(RailDrive, NoRequestWithoutGroundAheadOrWithoutADrill)
{
    // One condition is missing in each round: with a drill there is no ground under the next tile,
    // and without one there is rock ahead but nothing to cut it.
    for (const bool drill : {true, false}) {
        World world = GroundWith(Track(3, 7));
        if (drill) world_testing::PutBlock(world, 5, kY - 1, 8, blocks::kAir);  // a gap under the next tile
        else world_testing::PutBlock(world, 5, kY, 8, blocks::kStone);
        VehicleSystem vehicles;
        vehicles.definitions = {TestCart(0.4f, drill)};
        VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 5.5f));
        cart.throttle = 1.0f;
        Drive(vehicles, cart, world, 5.0f);
        EXPECT_EQ(cart.railTile, (RailTile{5, kY, 7}));
        // Drive never clears the list, so it being empty means that no request was made during the
        // whole run.
        EXPECT_TRUE(vehicles.railRequests.empty()) << drill;
        EXPECT_FALSE(cart.drilling);
    }
}

TEST(RailDrive, ABeamOverTheTrackStrikesARiderWhoDoesNotDuck)
{
    // Any leader other than 0 spares the rider, even 99, which no cart here has: the strike check
    // looks at the number alone.
    struct Case {
        bool duck;
        std::int32_t leader;
        bool struck;
    };
    for (const Case& c : {Case{false, 0, true}, Case{true, 0, false}, Case{false, 99, false}}) {
        World world = GroundWith(Track(3, 12));
        // The beam hangs one block above the rail, where it leaves the cart free to pass but meets
        // a rider sitting upright.
        world_testing::PutBlock(world, 5, kY + 1, 9, blocks::kStone);
        VehicleSystem vehicles;
        vehicles.definitions = {TestCart(0.4f)};
        VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 4.5f));
        cart.throttle = 1.0f;
        cart.duck = c.duck;
        cart.leader = c.leader;
        Drive(vehicles, cart, world, 4.0f);
        // The cart must have gone past the beam at z 9, or the cases without a strike would prove
        // nothing.
        ASSERT_GT(cart.railTile[2], 9);
        // Nothing clears the list during the drive, so a size of 1 means one strike for the whole
        // passage, not one per step.
        EXPECT_EQ(vehicles.strikeRequests.size(), c.struck ? 1u : 0u) << c.duck << " " << c.leader;
        if (c.struck) {
            EXPECT_EQ(vehicles.strikeRequests[0], cart.id);
        }
    }
}

TEST(RailDrive, AConvoyCartCatchesUpWithItsLeaderAndStopsFollowingWhenItGoes)
{
    World world = GroundWith(Track(2, 30));
    VehicleSystem vehicles;
    vehicles.definitions = {TestCart(0.4f)};
    VehicleInstance& leader = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 12.5f));
    // The leader is never stepped; its velocity is set by hand to give the follower something to
    // match.
    leader.velocity = Vector3(0.0f, 0.0f, 4.0f);
    const std::int32_t leaderId = leader.id;
    // This is a copy and serves only for its id; the cart that is changed and checked is looked up
    // below.
    VehicleInstance follower = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 6.5f));
    VehicleInstance& cart = *FindVehicle(vehicles, follower.id);
    cart.leader = leaderId;
    // A negative gap means behind the leader, here by 3 blocks.
    cart.followGap = -3.0f;
    FollowConvoyLeader(vehicles, cart, vehicles.definitions[0]);
    EXPECT_FLOAT_EQ(cart.throttle, 1.0f);  // 6 behind, wanting 3: full ahead
    // At 20 against the leader's 4 the cart closes in much too fast, and the speed difference
    // outweighs the distance still missing.
    cart.railSpeed = 20.0f;
    FollowConvoyLeader(vehicles, cart, vehicles.definitions[0]);
    EXPECT_LT(cart.throttle, 0.0f);  // too fast: it brakes
    RemoveVehicle(vehicles, leaderId);
    // Looked up again because the removal may have moved the vehicles that remain.
    VehicleInstance& alone = *FindVehicle(vehicles, follower.id);
    FollowConvoyLeader(vehicles, alone, vehicles.definitions[0]);
    // The link is cut and the throttle set to 0, so the braking from the last call does not stay
    // on.
    EXPECT_EQ(alone.leader, 0);
    EXPECT_EQ(alone.throttle, 0.0f);
}

TEST(RailDrive, TheFrameMovesOnlyTheCartsNearThePlayer)
{
    World world = GroundWith(Track(2, 30));
    VehicleSystem vehicles;
    vehicles.definitions = {TestCart(0.4f)};
    VehicleInstance& cart = SpawnCart(vehicles, world, Vector3(5.5f, kY + 0.1f, 5.5f));
    cart.throttle = 1.0f;
    const float startZ = cart.position.z;
    // The player stands 195 blocks away in x, beyond the active radius, so even a cart at full
    // throttle must not move at all.
    UpdateRailCarts(vehicles, 0.5f, world, Vector3(200.0f, kY, 5.0f), kCartActiveRadius);
    EXPECT_EQ(cart.position.z, startZ);
    UpdateRailCarts(vehicles, 0.5f, world, Vector3(5.0f, kY, 5.0f), kCartActiveRadius);
    // Four steps of 0.05 s: the rest of the long frame is dropped.
    VehicleSystem alone;
    // A twin in a system of its own, on the same track with the same throttle, shows how far four
    // plain steps should go. A whole half second would have taken ten.
    alone.definitions = vehicles.definitions;
    VehicleInstance& twin = SpawnCart(alone, world, Vector3(5.5f, kY + 0.1f, 5.5f));
    twin.throttle = 1.0f;
    for (int i = 0; i < 4; ++i) RailStep(alone, twin, alone.definitions[0], world, kStep);
    EXPECT_FLOAT_EQ(cart.position.z, twin.position.z);
    // Without this check the comparison above would also pass if neither cart had moved.
    EXPECT_GT(cart.position.z, startZ);
}

}  // namespace
