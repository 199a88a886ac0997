// A real templo carved into loaded columns of a headless World, then its stage mask changed
// 0 → 7 → 15 → 0: once the rewriter is drained every section equals a fresh carve at the new
// mask, by a generator built from the published settings as a chunk worker builds its own.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "loaded_columns.h"
#include "staged_templo.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

// Also where the ground stands above the wings' floors and gates: the stage cells the spans miss
// there change as the rewriter changes them.
void RewriteStageByStage(bool highGround)
{
    const std::shared_ptr<const DungeonPlan>& plan = StagedTemploPlan();
    ASSERT_NE(plan, nullptr);
    const ColossalPlan& frame = *plan->colossal;
    const ColossalTheme& theme = frame.definition->blocks;
    const GeneratorInputs inputs = StagedTemploInputs(highGround);
    GenerationParams params;
    params.seed = 31337;
    World world;
    world.generator = std::make_unique<WorldColumnSource>(params, inputs);

    // The columns of the hall and well, and of each wing's channel and gate.
    std::set<std::pair<std::int32_t, std::int32_t>> keys;
    for (const auto& [u, v] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {0, 0}, {8, 0}, {0, -30}, {0, -56}, {0, 30}, {0, 56}, {30, 0}, {56, 0}}) {
        const ColumnCell cell = frame.LocalToWorld(u, v);
        keys.insert({cell.x >> 5, cell.z >> 5});
    }
    for (const auto& [cx, cz] : keys)
        LoadGeneratedColumn(world, cx, cz);
    const ColumnCell channel = frame.LocalToWorld(0, -30);
    const ColumnCell gate = frame.LocalToWorld(3, -57);
    const ColumnCell pool = frame.LocalToWorld(8, 0);
    ASSERT_EQ(world.GetBlock(channel.x, 64 + 19, channel.z), theme.ember);
    ASSERT_EQ(world.GetBlock(gate.x, 64 + 25, gate.z), blocks::kAir);
    ASSERT_EQ(world.GetBlock(pool.x, 64 - 8, pool.z), theme.ember);

    auto footprint = std::make_shared<ColossalFootprint>();
    footprint->id = plan->siteKey;
    footprint->minX = plan->minX, footprint->maxX = plan->maxX;
    footprint->minZ = plan->minZ, footprint->maxZ = plan->maxZ;
    footprint->minY = plan->minY, footprint->topHeight = plan->maxY;
    footprint->hasDetails = true;
    footprint->shapeCode = kShapeTemplo;
    footprint->referenceHeight = frame.baseY;
    footprint->plan = plan;

    struct Step {
        std::int32_t stage;
        BlockId channel, gate, pool;
    };
    const Step steps[] = {{7, blocks::kAir, theme.roof, theme.ember},
                          {15, blocks::kAir, theme.roof, blocks::kAir},
                          {0, theme.ember, blocks::kAir, theme.ember}};
    for (const Step& step : steps) {
        world.SetColossalStage(footprint, step.stage);
        for (int calls = 0; calls < 1000 && !world.zones.regenerationQueue.empty(); ++calls)
            world.AdvanceStageRegeneration();
        ASSERT_TRUE(world.zones.regenerationQueue.empty());
        EXPECT_EQ(world.GetBlock(channel.x, 64 + 19, channel.z), step.channel) << step.stage;
        EXPECT_EQ(world.GetBlock(gate.x, 64 + 25, gate.z), step.gate) << step.stage;
        EXPECT_EQ(world.GetBlock(pool.x, 64 - 8, pool.z), step.pool) << step.stage;

        GenerationParams published = params;
        published.colossalStages = world.zones.colossalStages;
        WorldColumnSource fresh(published, inputs);
        for (const auto& [cx, cz] : keys)
            ExpectLoadedColumnEquals(world, fresh, cx, cz, ("stage " + std::to_string(step.stage)).c_str());
    }
}

TEST(TemploStages, LoadedSectionsRewrittenStageByStageEqualAFreshCarve)
{
    for (const bool highGround : {false, true}) {
        SCOPED_TRACE(highGround ? "high ground" : "low ground");
        RewriteStageByStage(highGround);
    }
}

}  // namespace
