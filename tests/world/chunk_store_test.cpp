/*
 * Checks the world's block storage on small worlds: sections, position lookup, surface and sky
 * heights, readiness, view radius, mesh totals and forge pairs. The expected slots follow from a
 * world that starts at y -448 and has 24 slots of 32 blocks, so a position's slot is (y + 448) /
 * 32 rounded down. The global allocation operators are replaced for the whole program, with a
 * per-thread switch and counter, so that one test can show that reading blocks does not allocate.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <new>

#include "world/world.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::PutBlock;

namespace {

// Counts heap allocations made on this thread while armed.
thread_local bool gCountAllocations = false;
// Both variables have constant initial values, so operator new can read them even when it is
// called before main starts. Being per thread, the count needs no lock and ignores other threads.
thread_local long gAllocations = 0;

}  // namespace

// The replacement pairs malloc with free itself, which GCC cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    if (gCountAllocations) ++gAllocations;
    // malloc may return null for size 0, which would look like a failure here, while operator new
    // has to return a usable pointer. Hence the request for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, so an array allocation is counted once.
void* operator new[](std::size_t size) { return operator new(size); }
// Every replaced form of new ends in malloc, so every form of delete has to end in free. Leaving
// one out could pair it with a different allocator.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The standard library's temporary buffers use the nothrow forms: they must come from the same malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // Goes through the throwing form to keep the counting in one place. The exception must be
    // caught here, as letting it out of a noexcept function ends the program.
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

TEST(ChunkSection, SetKeepsTheCountAndIgnoresOutsideCells)
{
    ChunkSection section{3, -2, 5};
    EXPECT_EQ(section.dirty, 1);
    section.dirty = 0;
    // The count goes to 1, stays 1 when 9 replaces 7, rises to 2 with the 4, falls back to 1 when
    // that is cleared and stays there for air over air.
    section.Set(1, 2, 3, 7);
    section.Set(1, 2, 3, 9);  // non-air over non-air
    section.Set(0, 0, 0, 4);
    section.Set(0, 0, 0, 0);
    section.Set(0, 0, 0, 0);  // air over air
    // Without a range check, x 32 would land on index 32, which is the cell (0, 1, 0), and z 32
    // would be index 32768, one past the end.
    section.Set(32, 0, 0, 5);
    section.Set(-1, 0, 0, 5);
    section.Set(0, 0, 32, 5);
    EXPECT_EQ(section.nonAirCount, 1);
    // It was cleared above, so Set must have raised it again.
    EXPECT_EQ(section.dirty, 1);
    EXPECT_EQ(section.blocks[SectionIndex(1, 2, 3)], 9);
    // Spells out the layout by hand: x runs fastest, then y, then z, so this is index 3137.
    EXPECT_EQ(section.blocks[1 + 32 * 2 + 1024 * 3], 9);
}

TEST(WorldBlocks, ReadsAnyPositionFromItsColumnAndSlot)
{
    struct Case {
        std::int32_t x, y, z;
        std::int32_t cx, cz;
        int slot, lx, ly, lz;
    };
    // Negative positions need rounding down: x -33 is column -2, local 31, where plain integer
    // division would give column -1. For y, 70 + 448 is 518, which is slot 16, local 6. The
    // INT_MIN and INT_MAX rows cover the far ends of the range.
    const Case cases[] = {
        {0, -448, 0, 0, 0, 0, 0, 0, 0},
        {0, 319, 0, 0, 0, 23, 0, 31, 0},
        {0, 0, 0, 0, 0, 14, 0, 0, 0},
        {0, -1, 0, 0, 0, 13, 0, 31, 0},
        {-1, 0, -1, -1, -1, 14, 31, 0, 31},
        {-32, 0, 0, -1, 0, 14, 0, 0, 0},
        {-33, 70, 7, -2, 0, 16, 31, 6, 7},
        {2000000000, 100, -2000000000, 62500000, -62500000, 17, 0, 4, 0},
        {INT_MIN, 5, INT_MAX, -67108864, 67108863, 14, 0, 5, 31},
    };
    for (const Case& c : cases) {
        World world;
        PutBlock(world, c.x, c.y, c.z, 41);
        const ChunkColumn& column = world.blocks.columns.at(ColumnKey(c.cx, c.cz));
        ASSERT_NE(column.slots[c.slot].section, nullptr) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(column.slots[c.slot].section->blocks[SectionIndex(c.lx, c.ly, c.lz)], 41);
        EXPECT_EQ(world.GetBlock(c.x, c.y, c.z), 41);
        EXPECT_TRUE(world.HasColumn(c.x, c.z));
    }
}

TEST(WorldBlocks, AirOutsideTheHeightRangeUnloadedColumnsAndEmptySlots)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t y) -> BlockId { return y < 64 ? 3 : 0; });
    EXPECT_EQ(world.GetBlock(0, 63, 0), 3);
    EXPECT_EQ(world.GetBlock(31, -448, 31), 3);
    // 320 and -449 are the first positions outside on either side; the extremes catch arithmetic
    // that would wrap round into the valid range.
    for (std::int32_t y : {320, -449, INT_MAX, INT_MIN}) EXPECT_EQ(world.GetBlock(0, y, 0), 0) << y;
    EXPECT_EQ(world.GetBlock(32, 10, 0), 0);  // column (1, 0) is not loaded
    EXPECT_FALSE(world.HasColumn(32, 0));
    EXPECT_FALSE(world.HasColumn(-1, 0));
    // Slots above 64 came out all air: ready, no section, air everywhere.
    const ChunkColumn& column = world.blocks.columns.at(ColumnKey(0, 0));
    EXPECT_TRUE(column.slots[20].ready);
    EXPECT_EQ(column.slots[20].section, nullptr);
    EXPECT_EQ(world.GetBlock(5, 200, 5), 0);
    EXPECT_EQ(world.blocks.columns.size(), 1u);  // reads created nothing
}

TEST(WorldBlocks, GetBlockAllocatesNothing)
{
    World world;
    for (int cx = -2; cx < 2; ++cx)
        for (int cz = -2; cz < 2; ++cz)
            AddColumn(world, cx, cz, [](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
                return static_cast<BlockId>(y < ((x ^ z) & 15) + 60 ? 3 : 0);
            });
    long sum = 0;
    gAllocations = 0;
    gCountAllocations = true;
    // Without this probe, a count of 0 below could also mean that the replaced operators are not
    // in use.
    auto probe = std::make_unique<int>(1);  // the counter itself sees allocations
    gCountAllocations = false;
    ASSERT_EQ(gAllocations, 1);
    gAllocations = 0;
    gCountAllocations = true;
    // The ranges reach past the loaded area, which spans x and z -64 to 63, and past both height
    // limits, so the early exits are measured as well.
    for (std::int32_t y = -460; y < 330; y += 3)
        for (std::int32_t x = -80; x < 80; x += 7)
            for (std::int32_t z = -80; z < 80; z += 5) sum += world.GetBlock(x, y, z);
    gCountAllocations = false;
    EXPECT_EQ(gAllocations, 0);
    // A positive sum shows that the loop really reached solid blocks.
    EXPECT_GT(sum, 0);
}

TEST(WorldSurface, HighestGroundBlockIgnoresPlantsFoliageAndTrunks)
{
    World world;
    // Grass at y 70, an oak trunk above it, leaves on top and a flower beside.
    AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
        if (x == 3 && z == 3) {
            if (y == 70) return blocks::kGrass;
            if (y > 70 && y <= 76) return blocks::kWood;
            if (y > 76 && y <= 79) return blocks::kLeaves;
            return y < 70 ? blocks::kDirt : 0;
        }
        if (x == 4 && z == 3) return y == 40 ? blocks::kStone : (y == 41 ? blocks::kFlowerRed : 0);
        if (x == 5 && z == 3) return y >= -300 && y < -200 ? blocks::kWater : 0;
        if (x == 6 && z == 3) return y == -448 ? blocks::kStone : 0;
        return 0;
    });
    // The answer is the position above the ground block: leaves and trunk from y 79 down to 71 are
    // passed over, and the grass at 70 gives 71.
    EXPECT_EQ(world.GetSurfaceY(3, 3), 71);
    EXPECT_EQ(world.GetSurfaceY(4, 3), 41);
    // 65 is the fallback when no ground is found, whether the column is missing or merely holds
    // none.
    EXPECT_EQ(world.GetSurfaceY(5, 3), 65);  // only water and air
    EXPECT_EQ(world.GetSurfaceY(6, 3), -447);
    EXPECT_EQ(world.GetSurfaceY(7, 3), 65);  // empty block column
    EXPECT_EQ(world.GetSurfaceY(100, 100), 65);  // missing column
    EXPECT_EQ(world.GetSurfaceY(-1, 3), 65);
}

// A position is ready when the slot of y and the slot of y - 1 both are, and heights outside the
// world count as ready. So y 0 needs slots 14 and 13, while y 320 depends on slot 23 alone.
TEST(WorldSurface, SectionReadinessNeedsTheSlotAndTheOneBelow)
{
    struct Case {
        std::int32_t y;
        std::uint32_t readyMask;
        bool ready;
    };
    const std::uint32_t all = 0xFFFFFFu;
    const Case cases[] = {
        {0, all, true},
        {0, all & ~(1u << 13), false},  // y 0 needs slot 13 too
        {0, all & ~(1u << 14), false},
        {5, all & ~(1u << 13), true},   // y 5 and y 4 share slot 14
        {-448, 1u, true},               // only slot 0
        {-448, all & ~1u, false},
        {-447, 1u, true},
        {319, 1u << 23, true},
        {320, 1u << 23, true},          // above the world counts as ready, y 319 is slot 23
        {320, all & ~(1u << 23), false},
        {-449, 0u, true},
        {INT_MIN, 0u, true},
        {INT_MAX, 0u, true},
    };
    for (const Case& c : cases) {
        World world;
        AddColumn(world, 0, 0, nullptr, c.readyMask);
        EXPECT_EQ(world.IsSectionReady(10, c.y, 10), c.ready) << c.y << " mask " << std::hex << c.readyMask;
        EXPECT_EQ(world.blocks.columns.at(0).ReadyMask(), c.readyMask);
    }
    World empty;
    // A missing column is not ready at heights inside the world.
    EXPECT_FALSE(empty.IsSectionReady(0, 0, 0));
    EXPECT_FALSE(empty.IsSectionReady(0, -448, 0));
}

TEST(WorldHeights, SkyHeightSkipsSeeThroughBlocksAndStopsAtUnreadySlots)
{
    World world;
    ChunkColumn& column = AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) -> BlockId {
        if (x == 1 && z == 0) return y == 50 ? blocks::kStone : (y > 50 && y < 60 ? blocks::kLeaves : 0);
        if (x == 2 && z == 0) return y == 10 ? blocks::kDirt : (y == 11 ? blocks::kGlass : (y == 12 ? blocks::kWater : 0));
        if (x == 3 && z == 0) return y == -448 ? blocks::kStone : 0;
        return 0;
    });
    // A height is one above the topmost block that stops the sky. The leaves from y 51 to 59 do
    // not, so the stone at y 50 gives 51.
    EXPECT_EQ(column.heights[1], 51);
    EXPECT_EQ(column.heights[2], 11);
    EXPECT_EQ(column.heights[3], -447);
    EXPECT_EQ(column.heights[4], kNoSkyBlocker);
    EXPECT_EQ(column.heights[1 + 32 * 31], kNoSkyBlocker);

    // An unready slot above the first blocker caps the height at its top plus one.
    column.slots[18].ready = 0;
    // Changing a ready flag does not update the heights by itself; they are worked out again here.
    ComputeColumnHeights(column);
    // Slot 18 covers y 128 to 159, so the result is 160, also for the column below that has no
    // blocker.
    EXPECT_EQ(column.heights[1], 32 * (18 - 13));
    EXPECT_EQ(column.heights[4], 32 * (18 - 13));
    column.slots[18].ready = 1;
    column.slots[15].ready = 0;  // below the blocker at y 50 (slot 15 holds y 32..63)
    ComputeColumnHeights(column);
    // Slot 15 ends at y 63, which gives 64 and not 51: the stone it holds does not count while the
    // slot is unready.
    EXPECT_EQ(column.heights[1], 32 * (15 - 13));
}

TEST(WorldHeights, HeightAtReadsTheHoldingColumnOrTheNearestEdge)
{
    World world;
    ChunkColumn& centre = AddColumn(world, 0, 0, nullptr);
    ChunkColumn& east = AddColumn(world, 1, 0, nullptr);
    for (int i = 0; i < kColumnCellCount; ++i) {
        // Each cell gets its own value, negated in the east column, so a result shows both the
        // column and the cell it was read from.
        centre.heights[i] = static_cast<std::int16_t>(i);
        east.heights[i] = static_cast<std::int16_t>(-i);
    }
    EXPECT_EQ(world.HeightAt(5, 7, centre, 0, 0), 5 + 32 * 7);
    EXPECT_EQ(world.HeightAt(32 + 4, 2, centre, 0, 0), -(4 + 32 * 2));  // loaded neighbour
    // With no column loaded there, each coordinate is clamped to the centre column by itself: x -3
    // becomes 0 and z stays 9.
    EXPECT_EQ(world.HeightAt(-3, 9, centre, 0, 0), 0 + 32 * 9);         // unloaded west: lx 0
    EXPECT_EQ(world.HeightAt(10, 40, centre, 0, 0), 10 + 32 * 31);      // unloaded north: lz 31
    EXPECT_EQ(world.HeightAt(-100, -100, centre, 0, 0), 0);
    EXPECT_EQ(world.HeightAt(INT_MIN, INT_MAX, centre, 0, 0), 32 * 31);
}

TEST(WorldStore, ViewRadiusIsClampedAndForgetsTheCentreOnlyWhenItChanges)
{
    World world;
    EXPECT_EQ(world.streaming.viewRadius, 6);
    const std::pair<int, int> cases[] = {{1, 2}, {40, 16}, {2, 2}, {16, 16}, {9, 9}, {-5, 2}};
    for (const auto& [asked, stored] : cases) {
        world.SetViewRadius(asked);
        EXPECT_EQ(world.streaming.viewRadius, stored) << asked;
    }
    world.streaming.centreCx = 4;
    world.streaming.centreCz = -3;
    // The centre is kept because the radius was already 2 after the last entry of the table. The
    // comparison uses the clamped value, not the asked one.
    world.SetViewRadius(2);  // unchanged after clamping
    EXPECT_EQ(world.streaming.centreCx, 4);
    EXPECT_EQ(world.streaming.centreCz, -3);
    world.SetViewRadius(7);
    EXPECT_EQ(world.streaming.centreCx, kUnknownCentre);
    EXPECT_EQ(world.streaming.centreCz, kUnknownCentre);
}

TEST(WorldStore, MeshTotalsSumEverySlot)
{
    World world;
    ChunkColumn& a = AddColumn(world, 0, 0, nullptr);
    ChunkColumn& b = AddColumn(world, -5, 2, nullptr);
    a.slots[3].vertexCount = 100;
    a.slots[3].triangleCount = 50;
    b.slots[23].vertexCount = 7;
    b.slots[0].triangleCount = 2;
    // A stale total shows that the recount starts from zero: the result is 100 + 7, not 999 more.
    world.meshes.totalVertices = 999;
    world.RecountMeshTotals();
    EXPECT_EQ(world.meshes.totalVertices, 107u);
    EXPECT_EQ(world.meshes.totalTriangles, 52u);
}

TEST(WorldForge, PartnerIsTheSecondHalfAlongEitherSideStep)
{
    struct Case {
        std::uint8_t facing;
        int px, pz;  // offset of the second half
        bool found;
    };
    // The second half is found one step away along x or z, while a diagonal or a distance of two
    // is not accepted.
    const Case cases[] = {
        {0, 1, 0, true}, {0, -1, 0, true}, {0, 0, -1, true}, {0, 0, 1, true},
        {1, 0, -1, true}, {1, 0, 1, true}, {1, -1, 0, true}, {2, 1, 0, true},
        {0, 1, 1, false}, {3, 2, 0, false},
    };
    for (const Case& c : cases) {
        World world;
        PutBlock(world, 10, 70, 10, blocks::kForge);
        PutBlock(world, 10 + c.px, 70, 10 + c.pz, blocks::kForge);
        world.StoreBlockState(10, 70, 10, c.facing);
        // The second half stores the same facing as the first, with the extra bit added.
        world.StoreBlockState(10 + c.px, 70, 10 + c.pz, c.facing | kStateSecondHalf);
        std::int32_t x = 0, z = 0;
        ASSERT_EQ(world.FindForgePartner(10, 70, 10, x, z), c.found) << int(c.facing) << " " << c.px << "," << c.pz;
        if (c.found) {
            EXPECT_EQ(x, 10 + c.px);
            EXPECT_EQ(z, 10 + c.pz);
        }
    }
    // A neighbouring forge without the second-half bit is not a partner; nor is another block with it.
    World world;
    PutBlock(world, 10, 70, 10, blocks::kForge);
    PutBlock(world, 11, 70, 10, blocks::kForge);
    PutBlock(world, 9, 70, 10, blocks::kStone);
    world.StoreBlockState(9, 70, 10, kStateSecondHalf);
    std::int32_t x = 0, z = 0;
    EXPECT_FALSE(world.FindForgePartner(10, 70, 10, x, z));
}

}  // namespace
