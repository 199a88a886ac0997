// The stage frame end to end: a structure carved into loaded columns of a headless World,
// a stage change, and the rewriter drained; every section must then equal a fresh carve at
// the new stage, by the World's own generator and by one built from the published settings
// (as a chunk worker builds its own).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "loaded_columns.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

using loaded_columns::ExpectColumnEquals;
using loaded_columns::Load;

constexpr std::int32_t kOriginX = 100;  // the caldera's plug then lies at x 34..36, z -1..1
constexpr std::int32_t kOriginZ = 0;
constexpr std::uint64_t kKey = 0x6800000123ull;

struct StagedPlan {
    ColossalDefinition definition;
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();

    StagedPlan()
    {
        definition.shape = kShapeCaldera;
        definition.blocks.verdin = blocks::kMossyStone;
        auto frame = std::make_shared<ColossalPlan>();
        frame->definition = &definition;
        frame->originX = kOriginX;
        frame->originZ = kOriginZ;
        plan->colossal = frame;
        plan->siteKey = kKey;
        plan->minX = 30, plan->maxX = 40, plan->minY = -60, plan->maxY = 0, plan->minZ = -5, plan->maxZ = 5;
    }
};

// Built once and never changed: the carver below has no other way to its plan.
const StagedPlan& Staged()
{
    static const StagedPlan staged;
    return staged;
}

// A small staged shape: a stone cell block round the plug that the stage opens, carved as the
// generator's stage list says at the time of carving.
using SectionPointers = std::array<ChunkSection*, kColumnSlotCount>;

void SetBlock(const SectionPointers& sections, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    const std::int32_t s = (y + 448) / 32;
    if (ChunkSection* section = sections[static_cast<std::size_t>(s)]; section != nullptr)
        section->Set(x & 31, (y + 448) & 31, z & 31, id);
}

void CarveStaged(WorldGenerator& generator, std::int32_t cx, std::int32_t cz, const SectionPointers& sections,
                 std::int32_t yMin, std::int32_t yMax, const std::int32_t* /*surfaceHeights*/)
{
    const DungeonPlan& plan = *Staged().plan;
    const auto mask = static_cast<std::uint32_t>(FindColossalStage(generator.colossalStages.get(), plan.siteKey));
    for (std::int32_t z = std::max(plan.minZ, 32 * cz); z <= std::min(plan.maxZ, 32 * cz + 31); ++z)
        for (std::int32_t x = std::max(plan.minX, 32 * cx); x <= std::min(plan.maxX, 32 * cx + 31); ++x)
            for (std::int32_t y = std::max(yMin, -40); y < std::min(yMax, -30); ++y)
                SetBlock(sections, x, y, z, ColossalStageBlock(plan, mask, x, y, z, blocks::kGlass));
}

GeneratorInputs StagedInputs()
{
    GeneratorInputs inputs;
    inputs.colossal.carveColumn = &CarveStaged;
    inputs.colossal.stageBlock = &ColossalStageBlock;
    return inputs;
}

TEST(ColossalStageRewrite, LoadedSectionsEqualAFreshCarveAtEachNewStage)
{
    const GeneratorInputs inputs = StagedInputs();
    GenerationParams params;
    params.seed = 2024;
    World world;
    world.generator = std::make_unique<WorldColumnSource>(params, inputs);
    const std::int32_t columns[2][2] = {{1, -1}, {1, 0}};
    for (const auto& c : columns) Load(world, c[0], c[1]);
    ASSERT_EQ(world.GetBlock(35, -35, 0), blocks::kMossyStone);
    ASSERT_EQ(world.GetBlock(37, -35, 0), blocks::kGlass);

    auto footprint = std::make_shared<ColossalFootprint>();
    footprint->id = kKey;
    footprint->minX = 30, footprint->maxX = 40, footprint->minZ = -5, footprint->maxZ = 5;
    footprint->hasDetails = true;
    footprint->shapeCode = kShapeCaldera;
    footprint->plan = Staged().plan;

    struct Step {
        std::int32_t stage;
        BlockId plug;
    };
    for (const Step step : {Step{3, blocks::kAir}, Step{1, blocks::kMossyStone}, Step{7, blocks::kAir}}) {
        world.SetColossalStage(footprint, step.stage);
        for (int calls = 0; calls < 100 && !world.zones.regenerationQueue.empty(); ++calls)
            world.AdvanceStageRegeneration();
        ASSERT_TRUE(world.zones.regenerationQueue.empty());
        EXPECT_EQ(world.GetBlock(34, -36, -1), step.plug) << step.stage;
        EXPECT_EQ(world.GetBlock(36, -33, 1), step.plug) << step.stage;

        GenerationParams published = params;
        published.colossalStages = world.zones.colossalStages;
        WorldColumnSource worker(published, inputs);
        for (const auto& c : columns) {
            ExpectColumnEquals(world, worker, c[0], c[1], "worker");
            ExpectColumnEquals(world, *world.generator, c[0], c[1], "own");
        }
    }
}

TEST(ColossalStageRewrite, AFootprintWithoutItsPlanKeepsTheBlocks)
{
    World world;
    world.generator = std::make_unique<WorldColumnSource>(GenerationParams{}, StagedInputs());
    ColossalFootprint bare;
    bare.id = kKey;
    EXPECT_EQ(world.generator->ColossalStageBlockAt(bare, 3, 35, -35, 0, blocks::kMossyStone), blocks::kMossyStone);
    bare.plan = Staged().plan;
    EXPECT_EQ(world.generator->ColossalStageBlockAt(bare, 3, 35, -35, 0, blocks::kMossyStone), blocks::kAir);
}

}  // namespace
