// The stage frame end to end: a structure carved into loaded columns of a headless World,
// a stage change, and the rewriter drained; every section must then equal a fresh carve at
// the new stage, by the World's own generator and by one built from the published settings
// (as a chunk worker builds its own).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "colossal/colossal_code.h"
#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_runtime.h"
#include "colossal/colossal_stage_blocks.h"
#include "loaded_columns.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

// The caldera's planner: its own header brings the carving frame's column type, whose name the
// world's streaming uses for another.
std::shared_ptr<const DungeonPlan> PlanCaldera(WorldGenerator& generator, const ColossalDefinition& definition,
                                               std::int32_t regionX, std::int32_t regionZ, std::int32_t siteX,
                                               std::int32_t siteZ, std::uint32_t rollState);

namespace {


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
    for (const auto& c : columns) LoadGeneratedColumn(world, c[0], c[1]);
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
            ExpectLoadedColumnEquals(world, worker, c[0], c[1], "worker", step.stage);
            ExpectLoadedColumnEquals(world, *world.generator, c[0], c[1], "own", step.stage);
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

// The caldera as the game carves it: its own carver through the generator's colossal pass,
// its plug opened by the world's stage setter, every loaded section against a fresh carve.
struct BoundCaldera {
    std::vector<ColossalDefinition> definitions;
    GeneratorInputs inputs;
    BoundCaldera()
    {
        ColossalDefinition d;
        d.id = "caldera";
        d.shape = kShapeCaldera;
        d.site = kSiteVolcan;
        d.priority = 13;
        d.footprintRadius = 215;
        d.chance = 0;  // no region plans one of its own: only the plan handed to the generator
        d.blocks.verdin = blocks::kMossyStone;
        definitions.push_back(d);
        inputs.colossal = MakeColossalCode(definitions);
    }
    // A column source whose generator holds the caldera planned at (3000, 2000) of region 0, 0.
    std::shared_ptr<const DungeonPlan> Bind(WorldColumnSource& source) const
    {
        WorldGenerator& generator = source.Generator();
        auto plan = PlanCaldera(generator, definitions.front(), 0, 0, 3000, 2000, ColossalRollState(generator.seed));
        generator.colossalPlanCache[ColossalStructureKey(0, 0, definitions.front().priority)] = plan;
        return plan;
    }
};

TEST(ColossalStageRewrite, TheCalderasPlugOpensInLoadedSectionsAsAFreshCarveLeavesIt)
{
    const BoundCaldera bound;
    GenerationParams params;
    params.seed = 1234;
    World world;
    auto source = std::make_unique<WorldColumnSource>(params, bound.inputs);
    const std::shared_ptr<const DungeonPlan> plan = bound.Bind(*source);
    world.generator = std::move(source);
    const ColossalPlan& frame = *plan->colossal;
    const ColumnCell plug = frame.LocalToWorld(-65, 0);
    const ColumnCell heart = frame.LocalToWorld(0, 84);
    const std::int32_t columns[2][2] = {{plug.x >> 5, plug.z >> 5}, {heart.x >> 5, heart.z >> 5}};
    for (const auto& c : columns) LoadGeneratedColumn(world, c[0], c[1]);
    ASSERT_EQ(world.GetBlock(plug.x, -35, plug.z), blocks::kMossyStone);

    for (const std::int32_t stage : {3, 0}) {
        SetColossalPlanStage(world, plan, stage);
        for (int calls = 0; calls < 200 && !world.zones.regenerationQueue.empty(); ++calls)
            world.AdvanceStageRegeneration();
        ASSERT_TRUE(world.zones.regenerationQueue.empty());
        EXPECT_EQ(world.GetBlock(plug.x, -35, plug.z), stage == 3 ? blocks::kAir : blocks::kMossyStone);

        GenerationParams published = params;
        published.colossalStages = world.zones.colossalStages;
        WorldColumnSource worker(published, bound.inputs);
        bound.Bind(worker);
        for (const auto& c : columns) ExpectLoadedColumnEquals(world, worker, c[0], c[1], "caldera");
    }
}

}  // namespace
