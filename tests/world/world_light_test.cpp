#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

#include "render/null_render_device.h"
#include "world/mesh_uploads.h"
#include "world/world.h"
#include "world/world_drawing.h"
#include "world_fixture.h"

using world_testing::AddColumn;
using world_testing::PutBlock;

namespace {

// Stone up to y 63, grass at 64, air above.
BlockId FlatGround(std::int32_t, std::int32_t y, std::int32_t)
{
    if (y < 64) return blocks::kStone;
    return y == 64 ? blocks::kGrass : blocks::kAir;
}

void UseBuiltInLight(World& world)
{
    BlockLightTable table;
    DefaultLightEmitters(table);
    world.SetLightTable(table);
}

TEST(SkyLight, FallsByTwoPerRingToTheNearestOpenColumn)
{
    World world;
    AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t z) {
        if (x == 5 && z == 5 && y == 70) return blocks::kStone;  // a one-block roof
        if (x >= 8 && x <= 12 && z >= 8 && z <= 12 && y == 70) return blocks::kStone;  // a 5 x 5 roof
        return FlatGround(x, y, z);
    });
    struct Case {
        Vector3 at;
        std::int32_t level;
    };
    const Case cases[] = {
        {{20.5f, 65.0f, 20.5f}, 15},   // open ground
        {{5.5f, 67.2f, 5.5f}, 13},     // under the small roof, open one block aside
        {{10.5f, 66.0f, 10.5f}, 9},    // in the middle of the wide roof: three rings to the edge
        {{8.5f, 69.9f, 10.5f}, 13},    // at its edge
        {{5.5f, 71.0f, 5.5f}, 15},     // on top of the roof
        {{16.5f, 30.0f, 16.5f}, 0},    // deep in the rock
        {{500.0f, 10.0f, 500.0f}, 15},  // no column loaded
    };
    for (const Case& c : cases) EXPECT_EQ(world.SkyLightAt(c.at), c.level) << c.at.x << " " << c.at.y << " " << c.at.z;
}

TEST(SkyLight, RingsReadTheNextColumnAndTheEdgeOfAnUnloadedOne)
{
    // Roofs at y 70 over z 0..24: x 0..6 against the unloaded columns at x < 0 and z < 0,
    // and x 26..31 against the open ground of the loaded column at x >= 32.
    const auto roofed = [](std::int32_t x, std::int32_t y, std::int32_t z) {
        const bool roof = y == 70 && z >= 0 && z <= 24 && ((x >= 0 && x <= 6) || (x >= 26 && x <= 31));
        return roof ? blocks::kStone : FlatGround(x, y, z);
    };
    World world;
    AddColumn(world, 0, 0, roofed);
    AddColumn(world, 1, 0, roofed);
    struct Case {
        Vector3 at;
        std::int32_t level;
    };
    const Case cases[] = {
        {{30.5f, 66.0f, 12.5f}, 11},  // two rings to the open ground across the column border
        {{1.5f, 66.0f, 12.5f}, 3},    // the unloaded side reads as the roof's edge: six rings to its far end
        {{33.5f, 66.0f, 12.5f}, 15},  // the open side
    };
    for (const Case& c : cases) EXPECT_EQ(world.SkyLightAt(c.at), c.level) << c.at.x << " " << c.at.y << " " << c.at.z;
}

TEST(BlockLight, FallsByOneAStepThroughAnything)
{
    World world;
    UseBuiltInLight(world);
    AddColumn(world, 0, 0, FlatGround);
    PutBlock(world, 3, 66, 3, blocks::kCampfire);  // level 14
    PutBlock(world, 4, 66, 3, blocks::kStone);     // a wall the point query ignores
    struct Case {
        Vector3i at;
        std::int32_t level;
    };
    const Case cases[] = {{{3, 66, 3}, 14}, {{5, 66, 3}, 12}, {{3, 64, 3}, 12}, {{-1, 66, -2}, 5},
                          {{3, 66, 16}, 1}, {{3, 66, 17}, 0}, {{3, 52, 3}, 0}};
    for (const Case& c : cases) {
        const Vector3 point(c.at.x + 0.5f, c.at.y + 0.5f, c.at.z + 0.5f);
        EXPECT_EQ(world.BlockLightAt(point), c.level) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    EXPECT_EQ(world.BlockLightRaw(3, 66, 17), -1);   // 14 - 14 - 1
    EXPECT_EQ(world.BlockLightRaw(4, 67, 16), -2);   // 15 steps away, yet inside the 14-cell box
    EXPECT_EQ(world.BlockLightRaw(3, 66, 100), -1);             // no emitter within reach
    world.light.blockLightEnabled = 0;
    EXPECT_EQ(world.BlockLightAt({3.5f, 66.5f, 3.5f}), 0);
}

TEST(BlockLight, TheCellQueryGoesAroundWalls)
{
    World world;
    UseBuiltInLight(world);
    // A lantern in the air beside a stone wall too wide to go round within its reach.
    AddColumn(world, 0, 0, [](std::int32_t x, std::int32_t y, std::int32_t) {
        if (x == 12 && y >= 60 && y <= 100) return blocks::kStone;
        return blocks::kAir;
    });
    PutBlock(world, 10, 80, 10, blocks::kLantern);
    EXPECT_EQ(world.BlockLightCell(10, 80, 10), 15);
    EXPECT_EQ(world.BlockLightCell(11, 80, 10), 14);
    EXPECT_EQ(world.BlockLightCell(10, 80, 3), 8);
    EXPECT_EQ(world.BlockLightCell(13, 80, 10), 0);     // behind the wall
    EXPECT_EQ(world.BlockLightAt({13.5f, 80.5f, 10.5f}), 12);  // the point query passes through it
    EXPECT_EQ(world.BlockLightCell(10, 320, 10), 0);
    EXPECT_EQ(world.BlockLightCell(28, 20, 28), 0);  // no emitter within reach
}

TEST(Emitters, ListsAreRebuiltAfterWritesAndTableChanges)
{
    World world;
    UseBuiltInLight(world);
    AddColumn(world, -1, 0, FlatGround);
    PutBlock(world, -30, 66, 4, blocks::kLantern);
    PutBlock(world, -2, 70, 9, blocks::kCrystal);
    SectionSlot& slot = world.blocks.columns.at(ColumnKey(-1, 0)).slots[SlotOfY(66)];
    EXPECT_EQ(EmittersOf(world.light, slot), (std::vector<std::uint16_t>{
                                          static_cast<std::uint16_t>(SectionIndex(2, 2, 4)),
                                          static_cast<std::uint16_t>(SectionIndex(30, 6, 9))}));

    std::vector<std::tuple<int, int, int, int>> seen;
    const auto collect = [&](std::int32_t x, std::int32_t y, std::int32_t z, std::int32_t level) {
        seen.emplace_back(x, y, z, level);
    };
    world.ForEachEmitterInBox({-31, -20, 60, 70, 0, 10}, collect);
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int, int, int>>{{-30, 66, 4, 15}}));

    // Grass shines under a new table; the lists follow it.
    BlockLightTable table;
    DefaultLightEmitters(table);
    table.entries[blocks::kGrass] = MakeLightWord(3, 255, 255, 255);
    world.SetLightTable(table);
    EXPECT_EQ(EmittersOf(world.light, slot).size(), 1024u + 2u);
    world.SetBlockQuiet(-30, 66, 4, blocks::kAir, nullptr);
    EXPECT_EQ(EmittersOf(world.light, slot).size(), 1024u + 1u);
}

TEST(Emitters, ListsFollowWritesOfEmittersAmongOtherWrites)
{
    World world;
    UseBuiltInLight(world);
    AddColumn(world, 0, 0, FlatGround);
    world.SetBlockQuiet(3, 66, 3, blocks::kLantern, nullptr);
    SectionSlot& slot = world.blocks.columns.at(ColumnKey(0, 0)).slots[SlotOfY(66)];
    const auto lanternAt = [](int x, int y, int z) {
        return static_cast<std::uint16_t>(SectionIndex(x, LocalOf(y), z));
    };
    EXPECT_EQ(EmittersOf(world.light, slot), (std::vector<std::uint16_t>{lanternAt(3, 66, 3)}));
    world.SetBlockQuiet(4, 66, 3, blocks::kWater, nullptr);
    world.SetBlockQuiet(4, 66, 3, blocks::kAir, nullptr);
    world.SetBlockQuiet(5, 67, 3, blocks::kLantern, nullptr);
    EXPECT_EQ(EmittersOf(world.light, slot), (std::vector<std::uint16_t>{lanternAt(3, 66, 3), lanternAt(5, 67, 3)}));
    world.SetBlockQuiet(6, 66, 3, blocks::kWater, nullptr);
    world.SetBlockQuiet(3, 66, 3, blocks::kWater, nullptr);
    EXPECT_EQ(EmittersOf(world.light, slot), (std::vector<std::uint16_t>{lanternAt(5, 67, 3)}));
    EXPECT_EQ(world.BlockLightRaw(3, 66, 3), 15 - 3 - 1);
}

TEST(RelightQueue, BoxesListEachSectionOnce)
{
    World world;
    AddColumn(world, 0, 0, FlatGround);
    AddColumn(world, 1, 0, FlatGround);
    // Slots 15 and 16 hold the ground; higher slots are empty and never listed.
    world.QueueRelightBox(20, 50, 5, 40, 130, 6);
    world.QueueRelightBox(20, 50, 5, 40, 130, 6);
    const SectionKeyList expected = {{ColumnKey(0, 0), 15}, {ColumnKey(0, 0), 16},
                                     {ColumnKey(1, 0), 15}, {ColumnKey(1, 0), 16}};
    EXPECT_EQ(world.light.relightQueue, expected);

    world.light.relightQueue.clear();
    world.QueueRelightBox(20, 50, 5, 40, 130, 6, ColumnKey(0, 0));
    EXPECT_EQ(world.light.relightQueue, (SectionKeyList{{ColumnKey(1, 0), 15}, {ColumnKey(1, 0), 16}}));
    world.light.relightQueue.clear();
    world.QueueRelightBox(0, 330, 0, 10, 400, 10);  // clamped to nothing
    world.QueueRelightBox(0, -600, 0, 10, -500, 10);
    EXPECT_TRUE(world.light.relightQueue.empty());
}

// A world whose mesher notes, per section, the sums of the block and sky light it was given.
struct LightWatch {
    std::map<std::tuple<int, int, int>, long> blockSum;
    std::map<std::tuple<int, int, int>, long> skySum;
};

std::unique_ptr<World> WatchedWorld(LightWatch& watch)
{
    WorldBindings bindings;
    bindings.workerThreads = 0;
    bindings.mesher = [&watch](const SectionMeshInput& input, MeshData&) {
        if (input.reducedGrid) return;
        const auto key = std::make_tuple(input.section->cx, input.section->sy, input.section->cz);
        const auto sum = [](const std::uint8_t* grid) {
            return grid == nullptr ? 0L : std::accumulate(grid, grid + kMeshLightCells, 0L);
        };
        watch.blockSum[key] = sum(input.blockLight);
        watch.skySum[key] = sum(input.skyLight);
    };
    auto world = std::make_unique<World>(1, 1, std::move(bindings));
    for (int cx = -1; cx <= 2; ++cx) {
        for (int cz = -1; cz <= 1; ++cz) {
            // A stone roof at y 90 over everything.
            AddColumn(*world, cx, cz, [](std::int32_t x, std::int32_t y, std::int32_t z) {
                return y == 90 ? blocks::kStone : FlatGround(x, y, z);
            });
        }
    }
    return world;
}

void Relight(World& world, WorldDrawing& drawing, IRenderDevice& device)
{
    while (ProcessRelightQueue(world, drawing, &device, 1000.0)) {
    }
}

TEST(RelightQueue, PlacingAndRemovingAnEmitterRelightsTheSectionsItReaches)
{
    LightWatch watch;
    std::unique_ptr<World> world = WatchedWorld(watch);
    NullRenderDevice device;
    WorldDrawing drawing;
    // Column 1's slot of y 64..95 is not touched by the edit itself, only by its light.
    const auto neighbour = std::make_tuple(1, 2, 0);

    world->SetBlock(26, 70, 16, blocks::kLantern);
    EXPECT_EQ(watch.blockSum.count(neighbour), 0u);
    EXPECT_EQ(std::count(world->light.relightQueue.begin(), world->light.relightQueue.end(),
                         std::make_pair(ColumnKey(1, 0), 16)),
              1);
    Relight(*world, drawing, device);
    ASSERT_EQ(watch.blockSum.count(neighbour), 1u);
    EXPECT_GT(watch.blockSum[neighbour], 0);
    EXPECT_GT(world->BlockLightAt({33.5f, 70.5f, 16.5f}), 0);

    world->SetBlock(26, 70, 16, blocks::kAir);
    Relight(*world, drawing, device);
    EXPECT_EQ(watch.blockSum[neighbour], 0);
    EXPECT_EQ(watch.blockSum[std::make_tuple(0, 2, 0)], 0);
    EXPECT_EQ(world->BlockLightAt({33.5f, 70.5f, 16.5f}), 0);
}

TEST(RelightQueue, QuietEditsRelightTheReachOfTheEmittersTheyPlaceOrRemove)
{
    World world;
    UseBuiltInLight(world);
    AddColumn(world, 0, 0, FlatGround);
    AddColumn(world, 1, 0, FlatGround);
    // At x 20 the sky box of the height change (8 cells) stays in column 0; a lantern's light
    // (14 cells) reaches column 1.
    const auto reached = [&world] {
        return std::count(world.light.relightQueue.begin(), world.light.relightQueue.end(), std::make_pair(ColumnKey(1, 0), 16));
    };
    world.SetBlockQuiet(20, 70, 16, blocks::kLantern, nullptr);
    EXPECT_EQ(reached(), 1);
    world.light.relightQueue.clear();
    world.SetBlockQuiet(20, 70, 16, blocks::kAir, nullptr);
    EXPECT_EQ(reached(), 1);

    world.light.relightQueue.clear();
    world.light.blockLightEnabled = 0;
    world.SetBlockQuiet(20, 70, 16, blocks::kLantern, nullptr);
    EXPECT_FALSE(world.light.relightQueue.empty());  // the sky box only
    EXPECT_EQ(reached(), 0);
}

TEST(RelightQueue, OpeningAndClosingAShaftRelightsTheNeighbourhood)
{
    LightWatch watch;
    std::unique_ptr<World> world = WatchedWorld(watch);
    NullRenderDevice device;
    WorldDrawing drawing;
    const auto neighbour = std::make_tuple(1, 2, 0);
    RemeshList(*world, drawing, {{ColumnKey(1, 0), 16}}, &device);
    const long dark = watch.skySum[neighbour];
    EXPECT_EQ(world->SkyLightAt({28.5f, 80.0f, 16.5f}), 0);

    world->SetBlock(28, 90, 16, blocks::kAir);
    EXPECT_EQ(world->SkyLightAt({28.5f, 80.0f, 16.5f}), 15);
    EXPECT_EQ(world->SkyLightAt({30.5f, 80.0f, 16.5f}), 11);
    Relight(*world, drawing, device);
    EXPECT_GT(watch.skySum[neighbour], dark);

    world->SetBlock(28, 90, 16, blocks::kStone);
    EXPECT_EQ(world->SkyLightAt({28.5f, 80.0f, 16.5f}), 0);
    Relight(*world, drawing, device);
    EXPECT_EQ(watch.skySum[neighbour], dark);
}

TEST(BlockLightSwitch, EmptiesTheQueueAndRemeshesEverything)
{
    LightWatch watch;
    std::unique_ptr<World> world = WatchedWorld(watch);
    NullRenderDevice device;
    WorldDrawing drawing;
    world->QueueRelightBox(0, 60, 0, 40, 70, 40);
    ASSERT_FALSE(world->light.relightQueue.empty());
    world->SetBlockLightEnabled(true);  // no change: nothing happens
    EXPECT_FALSE(world->light.relightQueue.empty());
    EXPECT_TRUE(watch.blockSum.empty());
    world->SetBlockLightEnabled(false);
    EXPECT_TRUE(world->light.relightQueue.empty());
    EXPECT_EQ(world->light.blockLightEnabled, 0);
    EXPECT_TRUE(world->edits.remeshEverything);  // for the drawing side's drain
    MeshEditedSections(*world, drawing, &device);
    EXPECT_FALSE(world->edits.remeshEverything);
    EXPECT_EQ(watch.skySum.size(), 17u * 12u);  // every section of the 12 columns: slots 0..16
}

}  // namespace
