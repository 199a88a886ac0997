/*
 * Puts one blast record and one real block break into a world's edit list, then reads them back by
 * each way out: the changed cells, the saved edits and the drain. The order matters: the lookup is
 * checked before and after RecordEditsForSaving, and TakeBlockEdits comes last to show that saving
 * leaves both records to be drained.
 */
#include "world/block_edit_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "world/world.h"
#include "world_fixture.h"

namespace {

// Stone reaches up to and including y 40, so the neighbour at (6, 40, 5) starts solid and clearing
// it is a real change.
BlockId LowGround(std::int32_t, std::int32_t y, std::int32_t) { return y <= 40 ? blocks::kStone : blocks::kAir; }

// A blast's own record names its centre only for the peers: whatever the cell holds after
// the blast (water it flooded, stone it could not break, air) is what the save keeps.
TEST(BlockEditList, AWorldBlastReachesTheDrainButNeverTheSaveOrTheSimulations)
{
    struct Case {
        const char* name;
        BlockId centre;
    };
    for (const Case& c : {Case{"water", blocks::kWater}, Case{"stone", blocks::kStone}, Case{"air", blocks::kAir}}) {
        SCOPED_TRACE(c.name);
        World world;
        world_testing::AddColumn(world, 0, 0, LowGround);
        world_testing::PutBlock(world, 5, 40, 5, c.centre);
        AppendWorldBlast(world.edits, {5, 40, 5}, 20);
        world.SetBlock(6, 40, 5, blocks::kAir, BlockEditCause::kWorldBreak);

        // Starts as grass, which no step here writes, so the air found later can only come from
        // the lookup.
        BlockId found = blocks::kGrass;
        EXPECT_FALSE(world.FindEditedBlock(5, 40, 5, found)) << "before the save takes the edits";
        std::vector<Vector3i> woken;
        world.TakeChangedBlocks(woken);
        EXPECT_EQ(woken, (std::vector<Vector3i>{{6, 40, 5}}));

        RecordEditsForSaving(world.edits, world.blocks.editLists);
        EXPECT_FALSE(world.FindEditedBlock(5, 40, 5, found)) << "after";
        ASSERT_TRUE(world.FindEditedBlock(6, 40, 5, found));
        EXPECT_EQ(found, blocks::kAir);
        EXPECT_EQ(world.GetBlock(5, 40, 5), c.centre);

        std::vector<BlockEdit> drained;
        TakeBlockEdits(world.edits, drained);
        ASSERT_EQ(drained.size(), 2u);
        EXPECT_EQ(drained[0].cause, BlockEditCause::kWorldBlast);
        EXPECT_EQ(drained[0].blastSize, 20u);
        EXPECT_EQ(drained[0].cell, (Vector3i{5, 40, 5}));
    }
}

}  // namespace
