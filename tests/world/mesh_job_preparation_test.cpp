#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "world/world.h"
#include "world_fixture.h"

using world_testing::AddColumn;

namespace {

constexpr std::uint32_t kAllSlots = 0xFFFFFFu;

BlockId FlatStone(std::int32_t, std::int32_t y, std::int32_t) { return y < 64 ? blocks::kStone : blocks::kAir; }

std::size_t LightBoxIndex(int bx, int by, int bz) { return (static_cast<std::size_t>(by) * 62 + bz) * 62 + bx; }
std::size_t SkyBoxIndex(int bx, int by, int bz) { return (static_cast<std::size_t>(by) * 48 + bz) * 48 + bx; }

int SideSum(const MeshJob& job, int side)
{
    return std::accumulate(job.liquidEdges.begin() + side * 1024, job.liquidEdges.begin() + (side + 1) * 1024, 0);
}

// Slot 16 (y 64..95) of column (0, 0), with water on its -x and +z border planes, a
// lantern next door at -x, slot 17 not known yet, and four different neighbours.
struct BorderScene {
    World world;

    BorderScene()
    {
        BlockLightTable table;
        DefaultLightEmitters(table);
        world.SetLightTable(table);
        AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) {
            if ((x == 0 && y == 70 && z == 5) || (x == 10 && y == 70 && z == 31)) return blocks::kWater;
            return FlatStone(x, y, z);
        }, kAllSlots & ~(1u << 17));
        // -x: stone and tall grass against the water, a lantern 10 blocks into the column.
        AddColumn(world, -1, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) {
            if (x == -1 && y == 70 && z == 5) return blocks::kStone;
            if (x == -1 && y == 71 && z == 5) return blocks::kTallGrass;
            if (x == -10 && y == 70 && z == 5) return blocks::kLantern;
            return FlatStone(x, y, z);
        });
        AddColumn(world, 0, -1, FlatStone);                              // -z: slot 16 ready and empty
        AddColumn(world, 0, 1, FlatStone, kAllSlots & ~(1u << 16));      // +z: slot 16 not ready
        // +x: not loaded.
    }
    ChunkColumn& Column() { return world.blocks.columns.at(ColumnKey(0, 0)); }
};

TEST(MeshJobPreparation, CopiesTheNeighbourSectionsAndTheLiquidBorders)
{
    BorderScene scene;
    auto job = scene.world.MakeMeshJob(scene.Column(), 16);
    EXPECT_EQ(job->key, ColumnKey(0, 0));
    EXPECT_EQ(job->sectionIndex, 16);
    EXPECT_EQ(job->ticket, scene.Column().slots[16].meshTicket);
    EXPECT_EQ(job->hasBelow, 1);
    EXPECT_EQ(job->below.nonAirCount, 32 * 32 * 32);  // slot 15 is all stone
    EXPECT_EQ(job->hasAbove, 0);
    EXPECT_EQ(job->aboveUnknown, 1);  // slot 17 is not ready

    ASSERT_EQ(job->hasLiquidEdge, 1);
    // Side 0 (-x), entry 32 ly + z: stone beside the water is closed, the plant and air open.
    EXPECT_EQ(job->liquidEdges[32 * 6 + 5], 0);
    EXPECT_EQ(job->liquidEdges[32 * 7 + 5], 1);
    EXPECT_EQ(job->liquidEdges[32 * 8 + 5], 1);
    EXPECT_EQ(SideSum(*job, 0), 1023);
    EXPECT_EQ(SideSum(*job, 1), 0);     // +x: no column
    EXPECT_EQ(SideSum(*job, 2), 1024);  // -z: a ready slot without a section is open everywhere
    EXPECT_EQ(SideSum(*job, 3), 0);     // +z: slot not ready

    // Slot 15 meshed: a section above (with water in it), none unknown.
    auto lower = scene.world.MakeMeshJob(scene.Column(), 15);
    EXPECT_EQ(lower->hasAbove, 1);
    EXPECT_EQ(lower->above.blocks[SectionIndex(0, 6, 5)], blocks::kWater);
    EXPECT_EQ(lower->aboveUnknown, 0);
    EXPECT_EQ(lower->hasLiquidEdge, 0);
    EXPECT_EQ(lower->ticket, scene.Column().slots[15].meshTicket);
    EXPECT_GT(lower->ticket, job->ticket);
}

TEST(MeshJobPreparation, CopiesTheBlockBoxAroundAnEmitterAndTheSkyInput)
{
    BorderScene scene;
    auto job = scene.world.MakeMeshJob(scene.Column(), 16);
    ASSERT_EQ(job->smoothLight, 1);
    ASSERT_EQ(job->hasEmitters, 1);
    // The box starts at (-15, 49, -15).
    EXPECT_EQ(job->lightBlocks[LightBoxIndex(5, 21, 20)], blocks::kLantern);     // (-10, 70, 5)
    EXPECT_EQ(job->lightBlocks[LightBoxIndex(15, 21, 20)], blocks::kWater);      // (0, 70, 5)
    EXPECT_EQ(job->lightBlocks[LightBoxIndex(14, 21, 20)], blocks::kStone);      // (-1, 70, 5)
    EXPECT_EQ(job->lightBlocks[LightBoxIndex(35, 11, 35)], blocks::kStone);      // (20, 60, 20): slot 15
    EXPECT_EQ(job->lightBlocks[LightBoxIndex(55, 11, 20)], blocks::kAir);        // (40, 60, 5): not loaded
    EXPECT_EQ(job->lightBlocks[LightBoxIndex(20, 11, 55)], blocks::kStone);      // (5, 60, 40): slot 15 of +z
    EXPECT_EQ(job->lightBlocks[LightBoxIndex(20, 21, 55)], blocks::kAir);        // (5, 70, 40): slot 16 unknown
    EXPECT_EQ(job->lightTable.entries[blocks::kLantern] & 0xFF, 15u);

    // Sky: slot 16 of the +z column is not known, so its heights reach 96 and the box
    // (y 56..103) needs the propagation.
    ASSERT_EQ(job->needsSkyLight, 1);
    EXPECT_EQ(job->skyHeights[8 * 48 + 28], 128);                               // (20, 0): slot 17 unknown
    EXPECT_EQ(job->skyHeights[45 * 48 + 18], 96);                               // (10, 37)
    EXPECT_EQ(job->skyBlocks[SkyBoxIndex(8, 14, 13)], blocks::kWater);          // (0, 70, 5)
    EXPECT_EQ(job->skyBlocks[SkyBoxIndex(18, 24, 45)], 3);                      // (10, 80, 37): unknown, under 96
    EXPECT_EQ(job->skyBlocks[SkyBoxIndex(18, 41, 45)], 0);                      // (10, 97, 37): ready air
    EXPECT_EQ(job->skyBlocks[SkyBoxIndex(45, 44, 10)], 3);                      // (37, 100, 2): no column, under 128
}

TEST(MeshJobPreparation, ShortcutsWhenNoEmitterIsNearAndTheSkyIsPlain)
{
    World world;
    BlockLightTable table;
    DefaultLightEmitters(table);
    world.SetLightTable(table);
    AddColumn(world, 5, 5, [](std::int32_t x, std::int32_t y, std::int32_t z) {
        return (x == 165 && y == 100 && z == 165) ? blocks::kTallGrass : FlatStone(x, y, z);
    });
    ChunkColumn& column = world.blocks.columns.at(ColumnKey(5, 5));

    // A recycled job whose last light and edges must not come back.
    auto used = std::make_unique<MeshJob>();
    used->blockLight.fill(7);
    used->skyLight.fill(7);
    used->hasLiquidEdge = 1;
    used->hasEmitters = 1;
    used->needsSkyLight = 1;
    used->mesh.visibility = {0, 0, 0, 0, 0, 0};
    world.RecycleMeshJob(std::move(used));

    const struct {
        int slot;
        int skyLevel;
    } cases[] = {
        {17, 15},  // box bottom y 88 is above every height (64): full sky
        {10, 0},   // box y -136..-89 lies under every height: no sky
    };
    for (const auto& c : cases) {
        auto job = world.MakeMeshJob(column, c.slot);
        EXPECT_EQ(job->hasLiquidEdge, 0) << c.slot;
        EXPECT_EQ(job->hasEmitters, 0) << c.slot;
        EXPECT_EQ(job->needsSkyLight, 0) << c.slot;
        EXPECT_EQ(*std::max_element(job->blockLight.begin(), job->blockLight.end()), 0) << c.slot;
        EXPECT_EQ(*std::min_element(job->skyLight.begin(), job->skyLight.end()), c.skyLevel) << c.slot;
        EXPECT_EQ(*std::max_element(job->skyLight.begin(), job->skyLight.end()), c.skyLevel) << c.slot;
        world.RecycleMeshJob(std::move(job));
    }

    // Slot 16 is ready without a section: the job gets an all-air section below.
    auto above = world.MakeMeshJob(column, 17);
    EXPECT_EQ(above->hasBelow, 1);
    EXPECT_EQ(above->below.nonAirCount, 0);
    EXPECT_EQ(*std::max_element(above->below.blocks.begin(), above->below.blocks.end()), blocks::kAir);
    EXPECT_EQ(above->below.sy, 2);
    EXPECT_EQ(above->hasAbove, 0);
    EXPECT_EQ(above->aboveUnknown, 0);
}

TEST(MeshJobRecycling, KeepsAtMost24SpareJobsWithEmptiedMeshes)
{
    World world;
    std::vector<MeshJob*> addresses;
    for (int i = 0; i < 25; ++i) {
        auto job = std::make_unique<MeshJob>();
        job->mesh.vertices.resize(100);
        job->meshHalf.indices.resize(30);
        job->meshQuarter.visibility = {1, 2, 3, 4, 5, 6};
        addresses.push_back(job.get());
        world.RecycleMeshJob(std::move(job));
    }
    ASSERT_EQ(world.streaming.spareJobs.size(), 24u);
    for (const auto& job : world.streaming.spareJobs) {
        EXPECT_TRUE(job->mesh.vertices.empty());
        EXPECT_GE(job->mesh.vertices.capacity(), 100u);
        EXPECT_TRUE(job->meshHalf.indices.empty());
        for (const MeshData* mesh : {&job->mesh, &job->meshHalf, &job->meshQuarter}) {
            for (std::uint8_t byte : mesh->visibility) EXPECT_EQ(byte, 0x3F);
        }
    }
    // The next job made is the last one recycled.
    AddColumn(world, 0, 0, FlatStone);
    auto job = world.MakeMeshJob(world.blocks.columns.at(ColumnKey(0, 0)), 15);
    EXPECT_EQ(job.get(), addresses[23]);
    EXPECT_EQ(world.streaming.spareJobs.size(), 23u);
}

}  // namespace
