/*
 * Exercises World::BlastSphere on small worlds built by hand, from the shape of the crater to what
 * it leaves for later steps. Each test fills one or more columns from a rule per cell, may place
 * special blocks, sets off one blast and reads the result back through GetBlock, the saved edits
 * and the queues for waking water, relighting and meshing. The expected cells are worked out again
 * in the tests from whole-number offsets, so the loops have to use the same squared-distance limit
 * as the blast. Water tests rely on y 64 being the highest layer that fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "render/null_render_device.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world/mesh_uploads.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::FakeColumnSource;
using world_testing::PutBlock;

namespace {

// The top layer is itself stone: a top of 100 makes y 101 the first air cell, which is the value
// the height checks expect.
BlockId SolidBelow(std::int32_t y, std::int32_t top) { return y <= top ? blocks::kStone : blocks::kAir; }

// Looks at the whole cube of side 2 * reach + 1, not at a sphere. It equals the count of a crater
// only where the rest of the cube holds no block of that id, as deep inside solid stone.
int CountBlocks(const World& world, const Vector3i& centre, int reach, BlockId id)
{
    int count = 0;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dz = -reach; dz <= reach; ++dz)
            for (int dx = -reach; dx <= reach; ++dx)
                count += world.GetBlock(centre.x + dx, centre.y + dy, centre.z + dz) == id ? 1 : 0;
    return count;
}

TEST(BlastSphere, BreaksTheCellsWithinTheFloatRadius)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t y) { return SolidBelow(y, 100); });
    NullRenderDevice device;
    std::vector<Vector3> bursts;
    // The block handed over is the one that stood there before the break, so stone is expected and
    // not the air that replaces it.
    const BurstEmitter particles = [&](const Vector3& at, BlockId block, int amount, float size) {
        EXPECT_EQ(block, blocks::kStone);
        EXPECT_EQ(amount, 2);
        EXPECT_EQ(size, 1.0f);
        bursts.push_back(at);
    };
    world.BlastSphere({16.2f, 40.9f, 16.7f}, 2.5f, particles);
    // Lattice points with dx^2 + dy^2 + dz^2 <= 6.25: 1 + 6 + 12 + 8 + 6 + 24 + 24.
    EXPECT_EQ(CountBlocks(world, {16, 40, 16}, 3, blocks::kAir), 81);
    EXPECT_EQ(world.GetBlock(16, 40, 13), blocks::kStone);   // 3 away
    EXPECT_EQ(world.GetBlock(18, 41, 16), blocks::kAir);     // 2^2 + 1 = 5
    EXPECT_EQ(world.GetBlock(18, 41, 17), blocks::kAir);     // 6
    EXPECT_EQ(world.GetBlock(18, 42, 17), blocks::kStone);   // 9
    // Each broken cell shows up once in the list of cells to wake and once in the saved edits, so
    // both counts match the 81 cells of the crater.
    EXPECT_EQ(world_testing::TakeWakingCellCount(world), 81u);
    EXPECT_EQ(world.SavedEdits().at(ColumnKey(0, 0)).size(), 81u);
    // A full section holds 32^3 = 32768 blocks. The crater spans y 38 to 42, wholly inside the
    // section of y 32 to 63, so all 81 cells come off this one count.
    EXPECT_EQ(world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(40)].section->nonAirCount, 32768 - 81);
    // One burst for each broken cell whose offsets sum to a multiple of 3, at its centre.
    int expectedBursts = 0;
    // Whole offsets give whole squares, so 6 stands in for 6.25. A negative sum is no special
    // case, since -3 % 3 is 0 in C++ as well.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dz = -3; dz <= 3; ++dz)
            for (int dx = -3; dx <= 3; ++dx)
                if (dx * dx + dy * dy + dz * dz <= 6 && (dx + dy + dz) % 3 == 0) ++expectedBursts;
    EXPECT_EQ(static_cast<int>(bursts.size()), expectedBursts);
    EXPECT_EQ(bursts.front().x - std::floor(bursts.front().x), 0.5f);
}

// Special blocks sit directly around the centre, well inside the radius, so those that remain were
// spared by their kind and not by their distance.
TEST(BlastSphere, SparesChestsWaterFurnitureGatesAndProtectedCells)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t y) { return SolidBelow(y, 100); });
    NullRenderDevice device;
    const Vector3i c{10, 80, 10};
    PutBlock(world, c.x + 1, c.y, c.z, blocks::kChest);
    PutBlock(world, c.x - 1, c.y, c.z, blocks::kWater);
    PutBlock(world, c.x, c.y + 1, c.z, blocks::kFurniture);
    PutBlock(world, c.x, c.y - 1, c.z, blocks::kFurnitureLight);
    PutBlock(world, c.x, c.y, c.z + 1, blocks::kLockedGate);
    PutBlock(world, c.x + 2, c.y, c.z, blocks::kCrackedWall);
    PutBlock(world, c.x, c.y, c.z - 1, blocks::kCrop);
    // The record is filed under the position of the crop placed above; the blast has to find it by
    // that key when it breaks the cell.
    world.marks.cropRecords[MakeBlockPosKey(c.x, c.y, c.z - 1)] = CropRecord{4, 1.0f, 77};
    world.marks.protectedBoxes.push_back({c.x + 2, c.x + 3, c.y - 3, c.y + 3, c.z - 3, c.z + 3});
    // An empty emitter is accepted: the blast then runs without bursts.
    world.BlastSphere({c.x + 0.5f, c.y + 0.5f, c.z + 0.5f}, 2.0f, {});

    EXPECT_EQ(world.GetBlock(c.x + 1, c.y, c.z), blocks::kChest);
    EXPECT_EQ(world.GetBlock(c.x - 1, c.y, c.z), blocks::kWater);
    EXPECT_EQ(world.GetBlock(c.x, c.y + 1, c.z), blocks::kFurniture);
    EXPECT_EQ(world.GetBlock(c.x, c.y - 1, c.z), blocks::kFurnitureLight);
    EXPECT_EQ(world.GetBlock(c.x, c.y, c.z + 1), blocks::kLockedGate);
    EXPECT_EQ(world.GetBlock(c.x + 2, c.y, c.z), blocks::kAir);     // a cracked wall breaks, protected or not
    EXPECT_EQ(world.GetBlock(c.x + 2, c.y + 1, c.z), blocks::kStone);  // protected stone stays
    // This cell lies behind the spared water, so a spared block does not shelter what is beyond
    // it. Its offset of 2 gives 4 <= 2^2, which shows that the limit is inclusive, and at y 80 it
    // is too high to fill from that water.
    EXPECT_EQ(world.GetBlock(c.x - 2, c.y, c.z), blocks::kAir);
    EXPECT_EQ(world.GetBlock(c.x, c.y, c.z - 1), blocks::kAir);
    // Breaking a crop moves its record out of the marks into removedCrops, with its contents kept,
    // so later code can still read when the crop was last updated.
    ASSERT_EQ(world.edits.removedCrops.size(), 1u);
    EXPECT_EQ(world.edits.removedCrops[0].record.lastUpdate, 77);
    EXPECT_TRUE(world.marks.cropRecords.empty());
}

TEST(BlastSphere, ACraterBesideALakeFillsUpToSeaLevel)
{
    World world;
    // Stone up to y 70 with a lake of water in x 0..3 from y 55 up.
    AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t) {
        // The lake has to be tested first, because SolidBelow would return stone for the same
        // cells.
        if (x <= 3 && y >= 55 && y <= 70) return blocks::kWater;
        return SolidBelow(y, 70);
    });
    NullRenderDevice device;
    // With radius 3 the sphere meets the lake in a single cell, (4, 63, 16): an offset of -3 in x
    // uses up the whole limit of 9. All the water in the crater comes in through it.
    const Vector3i c{7, 63, 16};
    world.BlastSphere({c.x + 0.5f, c.y + 0.5f, c.z + 0.5f}, 3.0f, {});
    int filled = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dz = -3; dz <= 3; ++dz) {
            for (int dx = -3; dx <= 3; ++dx) {
                if (dx * dx + dy * dy + dz * dz > 9) continue;
                const int y = c.y + dy;
                const BlockId id = world.GetBlock(c.x + dx, y, c.z + dz);
                // The layer of y 63 touches the lake sideways and fills across; the cells below fill
                // from above. Water does not climb: the layer of y 64 has only stone beside and
                // above it, and nothing above y 64 ever fills.
                EXPECT_EQ(id, y <= 63 ? blocks::kWater : blocks::kAir) << dx << " " << dy << " " << dz;
                filled += id == blocks::kWater ? 1 : 0;
            }
        }
    }
    // The sphere has 123 cells, 29 in the layer of y 63 and 47 below it, so 76 should fill. The
    // bound catches a loop that compared next to nothing.
    EXPECT_GT(filled, 60);
    BlockId recorded = 0;
    // The saved edit must hold the water that flowed in, not the air the blast first left;
    // otherwise the saved state would disagree with the grid.
    ASSERT_TRUE(world.FindEditedBlock(c.x + 2, c.y, c.z, recorded));
    EXPECT_EQ(recorded, blocks::kWater);
}

TEST(BlastSphere, CraterCellsAboveSeaLevelStayDryEvenBesideWater)
{
    World world;
    // Stone up to y 70 with a lake in x 0..3 that stands up to y 70, higher than the crater's top.
    AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t) {
        if (x <= 3 && y >= 55 && y <= 70) return blocks::kWater;
        return SolidBelow(y, 70);
    });
    NullRenderDevice device;
    const Vector3i c{5, 64, 16};
    world.BlastSphere({c.x + 0.5f, c.y + 0.5f, c.z + 0.5f}, 2.0f, {});
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dz = -2; dz <= 2; ++dz) {
            for (int dx = -2; dx <= 2; ++dx) {
                // An offset of -2 in x lands on x 3, in the lake itself, which is not a crater
                // cell.
                if (dx * dx + dy * dy + dz * dz > 4 || c.x + dx <= 3) continue;
                const int y = c.y + dy;
                // Up to y 64 the whole crater fills, the bottom cell only once the one above it has;
                // the cells at y 65 and 66 touch the lake sideways yet stay air.
                EXPECT_EQ(world.GetBlock(c.x + dx, y, c.z + dz), y <= 64 ? blocks::kWater : blocks::kAir)
                    << dx << " " << dy << " " << dz;
            }
        }
    }
    BlockId recorded = 0;
    // Cell (4, 65, 16) has lake water right beside it at x 3 and is still saved as air, while the
    // lowest crater cell, (5, 62, 16), is saved as water.
    ASSERT_TRUE(world.FindEditedBlock(4, 65, 16, recorded));
    EXPECT_EQ(recorded, blocks::kAir);
    ASSERT_TRUE(world.FindEditedBlock(5, 62, 16, recorded));
    EXPECT_EQ(recorded, blocks::kWater);
}

TEST(BlastSphere, ABigBlastListsAtMostTheChangedBlockLimitAndLowersTheGround)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t y) { return SolidBelow(y, 100); });
    NullRenderDevice device;
    // Radius 13 breaks about 9200 cells, more than the list may hold.
    world.BlastSphere({16.5f, 88.5f, 16.5f}, 13.0f, {});
    int broken = 0;
    // Stops at offset 12, which is y 100, the top stone layer. Offset 13 would be y 101, air
    // before the blast, and would count as broken.
    for (int dy = -13; dy <= 12; ++dy)
        for (int dz = -13; dz <= 13; ++dz)
            for (int dx = -13; dx <= 13; ++dx)
                if (dx * dx + dy * dy + dz * dz <= 169 && world.GetBlock(16 + dx, 88 + dy, 16 + dz) == blocks::kAir)
                    ++broken;
    EXPECT_GT(broken, 8192);
    // The cap bounds only the list of cells to wake; the blast still breaks every cell within the
    // radius.
    EXPECT_EQ(world_testing::TakeWakingCellCount(world), 8192u);
    // The crater opens to the sky, so the heights follow it down.
    const ChunkColumn& column = world.blocks.columns.at(ColumnKey(0, 0));
    // Heights are indexed by x + 32 * z and hold the first open y. The lowest broken cell at the
    // centre is 88 - 13 = 75, with stone at 74 under it; the corner at index 0 is out of reach and
    // keeps 101.
    EXPECT_EQ(column.heights[16 + 32 * 16], 75);
    EXPECT_EQ(column.heights[0], 101);
}

TEST(BlastSphere, ACraterAwayFromWaterStaysDry)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t) {
        if (x == 0 && y == 60) return blocks::kWater;  // far from the blast
        return SolidBelow(y, 70);
    });
    NullRenderDevice device;
    // The crater spans y 57 to 63, low enough to fill, so it stays dry only because no water
    // touches it.
    world.BlastSphere({16.5f, 60.5f, 16.5f}, 3.0f, {});
    EXPECT_EQ(CountBlocks(world, {16, 60, 16}, 3, blocks::kWater), 0);
}

TEST(BlastSphere, CellsOfAnAbsentColumnKeepAnAirEditWhereTheGeneratorPutsSomething)
{
    World world;
    auto source = std::make_unique<FakeColumnSource>();
    source->fill = [](std::int32_t x, std::int32_t y, std::int32_t) {
        if (x == 33 && y == 64) return blocks::kWater;
        return SolidBelow(y, 64);
    };
    // The fill has to be set before this move, which leaves source null.
    world.generator = std::move(source);
    AddColumn(world, 0, 0, [](std::int32_t y) { return SolidBelow(y, 64); });
    NullRenderDevice device;
    // The sphere spans x 29 to 33 and so crosses from the loaded column into the absent one at x
    // 32. There the generator is asked what each cell would hold, and the blast must not load the
    // column to find out.
    world.BlastSphere({31.5f, 64.5f, 10.5f}, 2.0f, {});
    EXPECT_FALSE(world.HasColumn(32, 10));
    BlockId recorded = 9;
    EXPECT_TRUE(world.FindEditedBlock(32, 64, 10, recorded));
    EXPECT_EQ(recorded, blocks::kAir);
    EXPECT_TRUE(world.FindEditedBlock(32, 63, 10, recorded));
    EXPECT_FALSE(world.FindEditedBlock(33, 64, 10, recorded));  // water there
    EXPECT_FALSE(world.FindEditedBlock(32, 65, 10, recorded));  // air there
    EXPECT_EQ(world.GetBlock(31, 64, 10), blocks::kAir);
}

TEST(BlastSphere, BreakingAnEmitterRelightsItsReach)
{
    World world;
    BlockLightTable table;
    DefaultLightEmitters(table);
    world.SetLightTable(table);
    for (int cx = -1; cx <= 1; ++cx)
        AddColumn(world, cx, 0, [](std::int32_t y) { return SolidBelow(y, 64); });
    PutBlock(world, 5, 64, 5, blocks::kLantern);
    NullRenderDevice device;
    world.BlastSphere({5.5f, 64.5f, 5.5f}, 1.0f, {});
    EXPECT_EQ(world.GetBlock(5, 64, 5), blocks::kAir);
    EXPECT_EQ(world.BlockLightRaw(5, 64, 5), -1);
    // The lantern reached 14 cells: the column to the west is relit too.
    EXPECT_NE(std::find(world.light.relightQueue.begin(), world.light.relightQueue.end(), std::make_pair(ColumnKey(-1, 0), 16)),
              world.light.relightQueue.end());
}

// The blast changes only the World and queues the touched sections in sectionsNow;
// MeshEditedSections takes them off that list later. That split lets a blast run where nothing is
// drawn.
TEST(BlastSphere, BreaksTheBlocksAndLeavesTheMeshesToTheDrawingSide)
{
    World world;
    WorldDrawing drawing;
    AddColumn(world, 0, 0, [](std::int32_t y) { return SolidBelow(y, 100); });
    world.BlastSphere({16.5f, 50.5f, 16.5f}, 4.0f, {});
    EXPECT_EQ(world.GetBlock(16, 50, 16), blocks::kAir);
    EXPECT_FALSE(world.SavedEdits().empty());
    EXPECT_FALSE(world.edits.sectionsNow.empty());
    EXPECT_FALSE(world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(50)].hasMesh);
    for (const BlockEdit& edit : world.edits.edits) EXPECT_EQ(edit.cause, BlockEditCause::kBlast);
    // Without a device the drain only empties the lists.
    MeshEditedSections(world, drawing, nullptr);
    EXPECT_TRUE(world.edits.sectionsNow.empty());
    EXPECT_FALSE(world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(50)].hasMesh);
}

}  // namespace
