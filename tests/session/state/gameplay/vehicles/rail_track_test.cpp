/*
 * Checks how a rail tile gets its shape from the rails around it, and how that shape then places a
 * cart. Each shape row builds a fresh one-column world and compares the whole result. The path and
 * pose tests skip the world and pass shapes by hand, so an error in shape detection cannot hide
 * one in the geometry.
 */
#include "session/state/gameplay/vehicles/rail_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "session/state/gameplay/vehicles/vehicle_system.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

namespace {

constexpr std::int32_t kY = 70;

struct RailBlock {
    int dx;
    int dy;
    int dz;
    BlockId block = blocks::kRail;
};

TEST(RailShapeAt, TheNeighboursGiveTheShape)
{
    struct Case {
        const char* name;
        std::vector<RailBlock> around;  // besides the tile at (5, kY, 5)
        BlockId tile;
        TrackShape shape;
    };
    const BlockId rail = blocks::kRail;
    const BlockId railSwitch = blocks::kRailSwitch;
    // Sides are numbered 0 for +z, 1 for +x, 2 for -z and 3 for -x. A shape's second and third
    // values are its two ends, with a slope's uphill end first; a junction's stem is the fourth,
    // and the last is 1 in the switch rows.
    const Case cases[] = {
        {"alone", {}, rail, {kRailStraight, 0, 2, 1, 0, 0}},
        {"along z", {{0, 0, 1}, {0, -1, -1}}, rail, {kRailStraight, 0, 2, 1, 0, 0}},
        {"along x", {{-1, 0, 0}}, rail, {kRailStraight, 1, 3, 1, 1, 0}},
        {"curve +z to +x", {{0, 0, 1}, {1, 0, 0}}, rail, {kRailCurve, 0, 1, 1, 0, 0}},
        {"curve -z to -x", {{0, 0, -1}, {-1, 0, 0}}, rail, {kRailCurve, 2, 3, 1, 2, 0}},
        {"curve -z to +x", {{0, 0, -1}, {1, 0, 0}}, rail, {kRailCurve, 2, 1, 1, 1, 0}},
        {"slope up +x", {{1, 1, 0}, {-1, 0, 0}}, rail, {kRailSlope, 1, 3, 1, 1, 0}},
        {"slope up -z alone", {{0, 1, -1}}, rail, {kRailSlope, 2, 0, 1, 2, 0}},
        {"junction, stem -x", {{0, 0, 1}, {0, 0, -1}, {-1, 0, 0}}, rail, {kRailJunction, 0, 2, 3, 2, 0}},
        {"switch junction, stem +z", {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}}, railSwitch,
         {kRailJunction, 1, 3, 0, 3, 1}},
        {"crossing", {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}, rail, {kRailCrossing, 0, 2, 1, 0, 0}},
        {"switch crossing", {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}, railSwitch,
         {kRailCrossing, 1, 3, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        World world;
        world_testing::AddColumn(world, 0, 0, nullptr);
        world_testing::PutBlock(world, 5, kY, 5, c.tile);
        for (const RailBlock& b : c.around)
            world_testing::PutBlock(world, 5 + b.dx, kY + b.dy, 5 + b.dz, b.block);
        EXPECT_EQ(RailShapeAt(world, 5, kY, 5), c.shape) << c.name;
    }
    // A position holding no rail gives the default shape.
    World empty;
    world_testing::AddColumn(empty, 0, 0, nullptr);
    EXPECT_EQ(RailShapeAt(empty, 5, kY, 5), TrackShape{});
}

TEST(RailPathPoint, CurvesBendThroughTheCentreAndSlopesClimb)
{
    const RailTile tile = {4, kY, 7};
    const TrackShape straight = {kRailStraight, 0, 2, 1, 0, 0};
    // Entering by side 2 starts at z = 7, so a quarter of the way is 7.25.
    Vector3 p = RailPathPoint(straight, tile, 2, 0, 0.25f);
    EXPECT_FLOAT_EQ(p.x, 4.5f);
    EXPECT_FLOAT_EQ(p.z, 7.25f);
    const TrackShape curve = {kRailCurve, 0, 1, 1, 0, 0};
    // Entry (4.5, 8), centre (4.5, 7.5) and exit (5, 7.5) weigh 1/4, 1/2 and 1/4 here.
    p = RailPathPoint(curve, tile, 0, 1, 0.5f);  // (1-t)^2 entry + 2(1-t)t centre + t^2 exit
    EXPECT_FLOAT_EQ(p.x, 4.625f);
    EXPECT_FLOAT_EQ(p.z, 7.625f);
    const TrackShape slope = {kRailSlope, 1, 3, 1, 1, 0};
    EXPECT_FLOAT_EQ(RailPathPoint(slope, tile, 3, 1, 0.25f).y, kY + 0.25f);  // leaving uphill
    EXPECT_FLOAT_EQ(RailPathPoint(slope, tile, 1, 3, 0.25f).y, kY + 0.75f);
}

TEST(RailPose, ACartFacesAlongItsTravelAndUpTheSlope)
{
    VehicleInstance cart;
    cart.railShape = {kRailSlope, 1, 3, 1, 1, 0};
    cart.railTile = {4, kY, 7};
    cart.railEntry = 3;
    cart.railExit = 1;
    cart.railT = 0.5f;
    RailPose(cart);
    EXPECT_NEAR(cart.yaw, 3.14159265f / 2, 1e-5f);
    EXPECT_NEAR(cart.pitch, 3.14159265f / 4, 1e-4f);
    EXPECT_FLOAT_EQ(cart.position.y, kY + 0.5f);
    // Running backward turns the yaw by half a circle and negates the pitch, while the cart stays
    // at the same point.
    cart.railBackward = true;
    RailPose(cart);
    EXPECT_NEAR(cart.yaw, 3.14159265f * 1.5f, 1e-5f);
    EXPECT_NEAR(cart.pitch, -3.14159265f / 4, 1e-4f);
    EXPECT_FLOAT_EQ(cart.roll, 0.0f);
}

}  // namespace
