/*
 * Drives the rail lever and the filling and pouring of a bucket against a small fake world.
 * ToolRig keeps blocks in a map and exposes them through the ToolWorld callbacks; the tool
 * functions change the world through those and describe the outcome in a ToolUse. The tests
 * therefore look at both sides: the cells or items that changed, and the message or log.
 */
#include "session/play/tools/lever_and_bucket.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Cell = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// Air everywhere but the cells set; a stone floor below y 0.
struct ToolRig {
    std::map<Cell, BlockId> cells;
    // Flow is kept apart from the block itself: a cell is moving water only if it is also set to
    // water in cells. Presence of the key is what counts; the bool is not read.
    std::map<Cell, bool> moving;
    std::vector<std::string> given;
    int inHand = 1;
    ToolWorld world;

    // The callbacks capture this, so a rig has to be used where it was built: a copy's callbacks
    // would still read and write the first rig's cells.
    ToolRig()
    {
        world.block = [this](std::int32_t x, std::int32_t y, std::int32_t z) {
            const auto it = cells.find({x, y, z});
            if (it != cells.end())
                return it->second;
            return y < 0 ? blocks::kStone : blocks::kAir;
        };
        world.setBlock = [this](std::int32_t x, std::int32_t y, std::int32_t z, BlockId id) { cells[{x, y, z}] = id; };
        // Only x decides: rails at x 2 meet others, while the rail at x 5 counts as straight.
        world.isRailJunction = [](std::int32_t x, std::int32_t, std::int32_t) { return x == 2; };
        world.isFlowingWater = [this](std::int32_t x, std::int32_t y, std::int32_t z) {
            return moving.count({x, y, z}) != 0;
        };
        world.holdsPiece = [](std::int32_t, std::int32_t, std::int32_t) { return false; };
        // Compares before it decrements: with one item the first call succeeds and leaves 0, and a
        // second call would fail.
        world.takeOneFromHand = [this]() { return inHand-- > 0; };
        world.give = [this](const char* item) { given.emplace_back(item); };
        world.bucketKnown = true;
        world.waterBucketKnown = true;
    }
};

// Builds the ray hit by hand instead of casting a ray. The point is the centre of the cell, not a
// spot on the face, and without a normal argument the hit has no face direction.
BlockRayHit Pick(std::int32_t x, std::int32_t y, std::int32_t z, BlockId block, Vector3i normal = {})
{
    BlockRayHit hit;
    hit.hit = true;
    hit.cell = Vector3i{x, y, z};
    hit.normal = normal;
    hit.point = Vector3{x + 0.5f, y + 0.5f, z + 0.5f};
    hit.block = block;
    return hit;
}

TEST(RailLever, SwitchesOnlyWhereRailsMeet)
{
    ToolRig rig;
    rig.cells[{2, 0, 3}] = blocks::kRail;
    ToolUse use;
    ASSERT_TRUE(UseRailLever(Pick(2, 0, 3, blocks::kRail), Vector3{2.5f, 1.6f, 0.5f}, rig.world, use));
    EXPECT_EQ(use.message, "Palanca echada: la vía se desvía");
    EXPECT_EQ((rig.cells[{2, 0, 3}]), blocks::kRailSwitch);
    ToolUse back;
    // The pick now carries the switch block, matching what the first call left in the cell, and a
    // new ToolUse keeps the first message from being read again.
    ASSERT_TRUE(UseRailLever(Pick(2, 0, 3, blocks::kRailSwitch), Vector3{2.5f, 1.6f, 0.5f}, rig.world, back));
    EXPECT_EQ(back.message, "Palanca atrás: la vía sigue recta");

    rig.cells[{5, 0, 3}] = blocks::kRail;  // a straight rail: the press goes on
    ToolUse straight;
    EXPECT_FALSE(UseRailLever(Pick(5, 0, 3, blocks::kRail), Vector3{5.5f, 1.6f, 0.5f}, rig.world, straight));
    EXPECT_EQ((rig.cells[{5, 0, 3}]), blocks::kRail);
    // Besides returning false, a refused lever must leave the use unmarked, so the same press
    // stays free for something else.
    EXPECT_FALSE(straight.used);
}

TEST(Bucket, FillsFromStillWaterOnlyAndSaysWhy)
{
    struct Case {
        bool water;
        bool nearMoving;
        bool farStill;
        const char* message;
        bool filled;
    };
    // The third row is the subtle one: the moving water at z 2 does not end the search, because
    // still water at z 4 lies further along the same ray. With only the river, as in the second
    // row, the player is told why it fails. An empty message goes with success.
    for (const Case& c : {Case{false, false, false, "Mira al agua para llenar el balde", false},
                          Case{true, true, false, "Esa agua corre: llena el balde en agua quieta", false},
                          Case{true, true, true, "", true}, Case{true, false, false, "", true}}) {
        ToolRig rig;
        // Looking along +z from (0.5, 0.5, 0.5): the river at z 2, more water at z 4.
        if (c.water)
            rig.cells[{0, 0, 2}] = blocks::kWater;
        if (c.nearMoving)
            rig.moving[{0, 0, 2}] = true;
        if (c.farStill)
            rig.cells[{0, 0, 4}] = blocks::kWater;
        ToolUse use;
        FillBucket(Vector3{0.5f, 0.5f, 0.5f}, Vector3{0.0f, 0.0f, 1.0f}, rig.world, use);
        EXPECT_EQ(use.message, c.message) << c.message;
        EXPECT_EQ(rig.given.size(), c.filled ? 1u : 0u) << c.message;
        if (c.filled) {
            EXPECT_EQ(rig.given[0], "water_bucket");
            // The log is compared only up to the z coordinate, since the two filling rows have
            // their still water at different depths, 4 and 2.
            EXPECT_EQ(use.log.rfind("Balde: lleno en (0, 0, ", 0), 0u) << use.log;
        }
    }
}

TEST(Bucket, JoinedClientFillsFromAnyWater)
{
    ToolRig rig;
    rig.cells[{0, 0, 2}] = blocks::kWater;
    rig.moving[{0, 0, 2}] = true;
    // The same moving cell is refused in the test above; with mirrorsHost set it is taken, and the
    // water block turns to air.
    rig.world.mirrorsHost = true;
    ToolUse use;
    FillBucket(Vector3{0.5f, 0.5f, 0.5f}, Vector3{0.0f, 0.0f, 1.0f}, rig.world, use);
    EXPECT_EQ((rig.cells[{0, 0, 2}]), blocks::kAir);
    EXPECT_EQ(use.log, "Balde: lleno en (0, 0, 2)");
}

TEST(Bucket, PoursInFrontOfTheFaceOrOverGrass)
{
    ToolRig wall;
    wall.cells[{0, 0, 3}] = blocks::kStone;
    ToolUse use;
    // The water goes into the cell on the side of the face that was hit: z 3 plus the normal's -1
    // gives z 2. The full bucket is exchanged for an empty one.
    PourBucket(Pick(0, 0, 3, blocks::kStone, Vector3i{0, 0, -1}), Vector3{0.5f, 0.5f, 0.5f}, wall.world, use);
    EXPECT_EQ((wall.cells[{0, 0, 2}]), blocks::kWater);
    EXPECT_EQ(use.log, "Balde: echada en (0, 0, 2)");
    EXPECT_TRUE(use.placedWater);
    ASSERT_EQ(wall.given.size(), 1u);
    EXPECT_EQ(wall.given[0], "bucket");

    ToolRig grass;
    grass.cells[{0, 0, 3}] = blocks::kTallGrass;
    ToolUse onGrass;
    // Same face and normal as with the wall, but tall grass gives way: the water replaces the hit
    // cell itself instead of the one before it.
    PourBucket(Pick(0, 0, 3, blocks::kTallGrass, Vector3i{0, 0, -1}), Vector3{0.5f, 0.5f, 0.5f}, grass.world, onGrass);
    EXPECT_EQ((grass.cells[{0, 0, 3}]), blocks::kWater);

    ToolRig none;
    ToolUse nothing;
    // A default hit has struck nothing. The target is settled before the hand is touched, so the
    // bucket is still held after the message.
    PourBucket(BlockRayHit{}, Vector3{0.5f, 0.5f, 0.5f}, none.world, nothing);
    EXPECT_EQ(nothing.message, "Apunta a un bloque para echar el agua a su lado");
    EXPECT_EQ(none.inHand, 1);
}

}  // namespace
