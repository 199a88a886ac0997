// The roble's own carver in a headless World: a stage change and the drained rewriter leave
// every loaded section round the trunk as a fresh carve at the new stage gives it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "roble_staged.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

using Column = std::array<std::unique_ptr<ChunkSection>, kColumnSlotCount>;

Column Carve(ColumnSource& source, std::int32_t cx, std::int32_t cz)
{
    Column column;
    std::array<ChunkSection*, kColumnSlotCount> pointers{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        column[s] = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
        pointers[s] = column[s].get();
    }
    source.GenerateColumn(cx, cz, pointers);
    return column;
}

TEST(RobleStage, RoundTripFromStage0To1EqualsAFreshCarve)
{
    const std::shared_ptr<const DungeonPlan> staged = StagedRoblePlan();
    const DungeonPlan& plan = *staged;
    const ColossalPlan& frame = *plan.colossal;
    GeneratorInputs inputs;
    inputs.colossal.carveColumn = &CarveStagedRoble;
    inputs.colossal.stageBlock = &ColossalStageBlock;
    GenerationParams params;
    params.seed = 424242;
    World world;
    world.generator = std::make_unique<WorldColumnSource>(params, inputs);
    const ColumnCell anchor = frame.LocalToWorld(0, 0);
    const ColumnCell shaft = frame.LocalToWorld(-4, 0);
    std::vector<std::array<std::int32_t, 2>> columns;
    for (const std::int32_t dx : {-1, 0, 1})
        for (const std::int32_t dz : {-1, 0, 1})
            columns.push_back({(anchor.x >> 5) + dx, (anchor.z >> 5) + dz});
    for (const auto& c : columns) {
        Column carved = Carve(*world.generator, c[0], c[1]);
        ChunkColumn& column = world.blocks.columns[ColumnKey(c[0], c[1])];
        for (int s = 0; s < kColumnSlotCount; ++s) {
            column.slots[s].ready = 1;
            if (carved[s]->nonAirCount > 0) column.slots[s].section = std::move(carved[s]);
        }
    }
    const std::int32_t floorY = frame.baseY;  // the trunk floor
    ASSERT_EQ(world.GetBlock(anchor.x, floorY, anchor.z), frame.definition->blocks.wood) << "shut at stage 0";
    ASSERT_EQ(world.GetBlock(shaft.x, floorY - 20, shaft.z), blocks::kAir);

    auto footprint = std::make_shared<ColossalFootprint>();
    footprint->id = plan.siteKey;
    footprint->minX = plan.minX, footprint->maxX = plan.maxX;
    footprint->minZ = plan.minZ, footprint->maxZ = plan.maxZ;
    footprint->hasDetails = true;
    footprint->shapeCode = kShapeRoble;
    footprint->referenceHeight = frame.baseY;  // the sections round the trunk floor are rewritten
    footprint->plan = staged;
    world.SetColossalStage(footprint, 1);
    for (int calls = 0; calls < 2000 && !world.zones.regenerationQueue.empty(); ++calls)
        world.AdvanceStageRegeneration();
    ASSERT_TRUE(world.zones.regenerationQueue.empty());
    EXPECT_EQ(world.GetBlock(anchor.x, floorY, anchor.z), blocks::kAir) << "the plug is open";
    EXPECT_EQ(world.GetBlock(shaft.x, floorY, shaft.z), blocks::kLadder);
    EXPECT_EQ(world.GetBlock(shaft.x, floorY - 20, shaft.z), blocks::kLadder) << "a ladder runs up the shaft";

    GenerationParams published = params;
    published.colossalStages = world.zones.colossalStages;
    WorldColumnSource fresh(published, inputs);
    for (const auto& c : columns) {
        const Column want = Carve(fresh, c[0], c[1]);
        const ChunkColumn& column = world.blocks.columns.at(ColumnKey(c[0], c[1]));
        for (int s = 0; s < kColumnSlotCount; ++s) {
            const ChunkSection* have = column.slots[s].section.get();
            if (have == nullptr) {
                EXPECT_EQ(want[s]->nonAirCount, 0) << "slot " << s;
                continue;
            }
            EXPECT_TRUE(have->blocks == want[s]->blocks) << "column " << c[0] << " " << c[1] << " slot " << s;
            EXPECT_EQ(have->nonAirCount, want[s]->nonAirCount) << "slot " << s;
        }
    }
}

}  // namespace
