// The roble's own carver in a headless World: a stage change and the drained rewriter leave
// every loaded section round the trunk as a fresh carve at the new stage gives it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "loaded_columns.h"
#include "roble_staged.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

// Loads the nine columns round the anchor while the stage is 0, switches the footprint to stage 1,
// then drains the regeneration queue so that the World rewrites its loaded sections in place. The
// result is held against a second source that generates the same columns with the new stage
// already published, so rewriting and generating must agree. Both sides share one plan and one
// pair of hooks. The columns have to be loaded before the stage changes, or there would be nothing
// to rewrite.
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
    for (const auto& c : columns) LoadGeneratedColumn(world, c[0], c[1]);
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
    // The cap turns a queue that never drains into a failed assertion below instead of a test that
    // hangs.
    for (int calls = 0; calls < 2000 && !world.zones.regenerationQueue.empty(); ++calls)
        world.AdvanceStageRegeneration();
    ASSERT_TRUE(world.zones.regenerationQueue.empty());
    EXPECT_EQ(world.GetBlock(anchor.x, floorY, anchor.z), blocks::kAir) << "the plug is open";
    EXPECT_EQ(world.GetBlock(shaft.x, floorY, shaft.z), blocks::kLadder);
    EXPECT_EQ(world.GetBlock(shaft.x, floorY - 20, shaft.z), blocks::kLadder) << "a ladder runs up the shaft";

    GenerationParams published = params;
    // Copied after the change, so the fresh source generates at stage 1. With params alone it
    // would carve the shut plug and differ at the trunk floor.
    published.colossalStages = world.zones.colossalStages;
    WorldColumnSource fresh(published, inputs);
    for (const auto& c : columns) ExpectLoadedColumnEquals(world, fresh, c[0], c[1], "roble");
}

}  // namespace
