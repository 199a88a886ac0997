/*
 * Checks the world's small lookups: block classes by id, records keyed by block position, view
 * distance, the settled state of streaming, and terrain samples. Each test builds its own default
 * world and writes the streaming fields or the generator directly, so no streaming step runs. That
 * order matters where the same world is asked before and after a change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/world.h"
#include "world/world_queries.h"
#include "world_fixture.h"

using world_testing::FakeColumnSource;
using world_testing::PutBlock;

namespace {

TEST(WorldQueries, OreAndWaterPlantBlocks)
{
    const BlockId ores[] = {24, 25, 67, 75, 83, 96, 116, 137, 159};
    const BlockId others[] = {0, 3, 23, 26, 66, 84, 95, 117, 136, 160, 249};
    for (BlockId id : ores) EXPECT_TRUE(IsOreBlock(id)) << int(id);
    for (BlockId id : others) EXPECT_FALSE(IsOreBlock(id)) << int(id);
    // The lists above probe both sides of each range end; this count over all 256 ids catches a
    // stray id between them. The ranges are 24..25, 67..83, 96..116 and 137..159, so 63 in all.
    int ore = 0;
    for (int id = 0; id < 256; ++id) ore += IsOreBlock(static_cast<BlockId>(id)) ? 1 : 0;
    EXPECT_EQ(ore, 2 + 17 + 21 + 23);
    EXPECT_TRUE(IsWaterPlantBlock(blocks::kKelp));
    EXPECT_TRUE(IsWaterPlantBlock(blocks::kSeaGrass));
    EXPECT_FALSE(IsWaterPlantBlock(blocks::kWater));
    EXPECT_FALSE(IsWaterPlantBlock(blocks::kTallGrass));
}

TEST(WorldQueries, PositionKeyedRecords)
{
    World world;
    world.marks.cropRecords[MakeBlockPosKey(-3, 70, 9)] = CropRecord{5, 2.0f, 10};
    const CropRecord* crop = FindByBlockPosition(world.marks.cropRecords, -3, 70, 9);
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->crop, 5u);
    EXPECT_EQ(FindByBlockPosition(world.marks.cropRecords, -3, 71, 9), nullptr);
    const World& view = world;
    EXPECT_NE(FindByBlockPosition(view.marks.cropRecords, -3, 70, 9), nullptr);
}

TEST(WorldQueries, ViewAndStreamingState)
{
    World world;
    EXPECT_EQ(world.GetViewRadius(), 6);
    // Both distances fit 32 * radius - 16: 192 - 16 = 176 here and 384 - 16 = 368 below.
    EXPECT_EQ(world.GetViewDistance(), 176.0f);
    world.SetViewRadius(12);
    EXPECT_EQ(world.GetViewDistance(), 368.0f);
    EXPECT_FALSE(world.IsStreamingSettled());  // no centre before the first streaming step
    world.streaming.centreCx = 0;
    world.streaming.centreCz = 0;
    EXPECT_TRUE(world.IsStreamingSettled());
    // Each kind of outstanding work is set alone and undone before the next, so each must unsettle
    // the world by itself.
    world.streaming.pendingMeshRequests.emplace_back(ColumnKey(0, 0), 14);
    EXPECT_FALSE(world.IsStreamingSettled());
    world.streaming.pendingMeshRequests.clear();
    world.streaming.jobsInFlight = 1;
    EXPECT_FALSE(world.IsStreamingSettled());
    world.streaming.jobsInFlight = 0;
    world.streaming.wantedColumns.push_back(ColumnKey(1, 0));
    EXPECT_FALSE(world.IsStreamingSettled());
    EXPECT_EQ(world.ColossalStageOf(42), 0);
    EXPECT_EQ(world.GetCurrentColossal(), nullptr);
}

TEST(WorldQueries, SampleColumnForwardsToTheGenerator)
{
    World world;
    TerrainSample sample;
    sample.surfaceHeight = -1;
    EXPECT_EQ(world.SampleColumn(10, 20, sample).surfaceHeight, -1);  // no generator
    auto source = std::make_unique<FakeColumnSource>();
    source->sample = [](std::int32_t x, std::int32_t z) {
        TerrainSample s;
        s.surfaceHeight = x + z;
        s.biome = 3;
        return s;
    };
    world.generator = std::move(source);
    EXPECT_EQ(world.SampleColumn(10, 20, sample).surfaceHeight, 30);
    EXPECT_EQ(sample.biome, 3);
}

}  // namespace
