/*
 * Places water, lava and unsupported sand in a small hand-built world, steps the simulations, and
 * checks both the changes they report and the blocks left behind. The tests edit with SetBlock
 * alone, so the edits have to reach the simulations through the world that StepBlockSimulations is
 * given. One BlockSimulations object lives through all frames of a test, because flows and falls
 * take several steps, while the results are read after each step.
 */
#include "world/block_simulations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/world.h"
#include "world_fixture.h"

using world_testing::AddColumn;

namespace {

constexpr std::int32_t kFloorY = 64;

// A stone floor y 60..64 with air above in the four columns around (0, 0), and a sand stack
// on a stone block at (5, 65..67, 5).
World FloorWithSandStack()
{
    World world;
    for (std::int32_t cx = -1; cx <= 0; ++cx) {
        for (std::int32_t cz = -1; cz <= 0; ++cz) {
            AddColumn(world, cx, cz, [](std::int32_t x, std::int32_t y, std::int32_t z) {
                if (y >= 60 && y <= kFloorY) return blocks::kStone;
                if (x == 5 && z == 5 && y == kFloorY + 1) return blocks::kStone;
                if (x == 5 && z == 5 && y >= kFloorY + 2 && y <= kFloorY + 4) return blocks::kSand;
                return blocks::kAir;
            });
        }
    }
    return world;
}

bool HasChange(const std::vector<BlockChange>& changes, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    return std::find(changes.begin(), changes.end(), BlockChange{x, y, z, id}) != changes.end();
}

// Runs frames of a quarter second, gathering every change written.
std::vector<BlockChange> RunFrames(BlockSimulations& sims, World& world, const BlockSimulationFrame& frame, int count)
{
    std::vector<BlockChange> all;
    BlockSimulationResults results;
    for (int i = 0; i < count; ++i) {
        StepBlockSimulations(sims, world, frame, results);
        // The same results object goes into each step, so its changes are copied out before the
        // next one.
        all.insert(all.end(), results.changes.begin(), results.changes.end());
    }
    return all;
}

TEST(BlockSimulations, ThePlayersEditsReachTheWaterAndTheFallingBlocks)
{
    World world = FloorWithSandStack();
    BlockSimulations sims;
    BlockSimulationFrame frame;
    frame.dt = 0.25f;
    world.SetBlock(-8, kFloorY + 1, -8, blocks::kWater);  // a source on the floor
    world.SetBlock(5, kFloorY + 1, 5, blocks::kAir);     // the stone under the sand goes

    // 40 frames of 0.25 make ten seconds, time for the source to spread and the stack to land.
    const std::vector<BlockChange> changes = RunFrames(sims, world, frame, 40);
    EXPECT_TRUE(HasChange(changes, -7, kFloorY + 1, -8, blocks::kWater)) << "the source spreads";
    // The stack fell one block onto the floor.
    EXPECT_TRUE(sims.falling.columns.empty());
    // The sand started at y 66 to 68, so after dropping one block it fills 65 to 67 and leaves 68
    // empty.
    for (std::int32_t y = kFloorY + 1; y <= kFloorY + 3; ++y) {
        EXPECT_EQ(world.GetBlock(5, y, 5), blocks::kSand) << y;
    }
    EXPECT_EQ(world.GetBlock(5, kFloorY + 4, 5), blocks::kAir);
    EXPECT_TRUE(HasChange(changes, 5, kFloorY + 1, 5, blocks::kSand));
}

TEST(BlockSimulations, AGuestLeavesTheLiquidsToTheHost)
{
    World world = FloorWithSandStack();
    BlockSimulations sims;
    BlockSimulationFrame frame;
    frame.dt = 0.25f;
    frame.isHost = false;
    world.SetBlock(-8, kFloorY + 1, -8, blocks::kWater);
    world.SetBlock(5, kFloorY + 1, 5, blocks::kAir);

    const std::vector<BlockChange> changes = RunFrames(sims, world, frame, 4);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(world.GetBlock(-7, kFloorY + 1, -8), blocks::kAir);
    // The support at y 65 is gone, yet the lowest sand block stays at y 66 in the guest's world.
    EXPECT_EQ(world.GetBlock(5, kFloorY + 2, 5), blocks::kSand) << "a guest writes no block";
}

TEST(BlockSimulations, LavaMeetingWaterHandsOverTheContact)
{
    World world = FloorWithSandStack();
    BlockSimulations sims;
    BlockSimulationFrame frame;
    frame.dt = 1.0f;
    // Magma at x -8 and water at x -6 leave one air cell between them, where the flows can meet.
    world.SetBlock(-8, kFloorY + 1, -8, blocks::kMagma);
    world.SetBlock(-6, kFloorY + 1, -8, blocks::kWater);

    BlockSimulationResults results;
    std::vector<BlockChange> contacts;
    for (int i = 0; i < 8; ++i) {
        StepBlockSimulations(sims, world, frame, results);
        contacts.insert(contacts.end(), results.contacts.begin(), results.contacts.end());
    }
    EXPECT_FALSE(contacts.empty());
    // Contacts go out through the results and are cleared from both liquids, so none is handed
    // over twice.
    EXPECT_TRUE(sims.water.contacts.empty());
    EXPECT_TRUE(sims.lava.contacts.empty());
}

}  // namespace
