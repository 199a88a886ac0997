// The drowned city's stages end to end: its columns carved into a headless World, a stage
// change, and the rewriter drained; every section must then equal a fresh carve at the new
// stage, by the World's own generator and by one built from the published stages (as a chunk
// worker builds its own).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "colossal/shapes/atlantida.h"
#include "loaded_columns.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

using CarvedSections = std::array<ChunkSection*, kColumnSlotCount>;

constexpr std::int32_t kSeed = 2024;
constexpr std::int32_t kSiteX = 48;
constexpr std::int32_t kSiteZ = 16;

struct StagedCity {
    ColossalDefinition definition;
    std::shared_ptr<const DungeonPlan> plan;

    StagedCity()
    {
        definition.id = "atlantida";
        definition.shape = kShapeAtlantida;
        definition.site = kSiteMar;
        definition.priority = 10;
        definition.footprintRadius = 212;
        WorldGenerator generator(kSeed);
        plan = PlanAtlantida(generator, definition, 0, 0, kSiteX, kSiteZ, ColossalRollState(kSeed));
    }
};

// Built once and never changed: the carver below has no other way to its plan.
const StagedCity& Staged()
{
    static const StagedCity staged;
    return staged;
}

void CarveCity(WorldGenerator& generator, std::int32_t cx, std::int32_t cz, const CarvedSections& sections,
               std::int32_t yMin, std::int32_t yMax, const std::int32_t* surfaceHeights)
{
    CarveAtlantida(generator, *Staged().plan, cx, cz, sections, yMin, yMax, surfaceHeights);
}

GeneratorInputs CityInputs()
{
    GeneratorInputs inputs;
    inputs.colossal.carveColumn = &CarveCity;
    inputs.colossal.stageBlock = &ColossalStageBlock;
    return inputs;
}

TEST(AtlantidaStageRewrite, LoadedSectionsEqualAFreshCarveAtEachNewStage)
{
    const DungeonPlan& plan = *Staged().plan;
    const ColossalPlan& frame = *plan.colossal;
    const GeneratorInputs inputs = CityInputs();
    GenerationParams params;
    params.seed = kSeed;
    World world;
    world.generator = std::make_unique<WorldColumnSource>(params, inputs);
    // The dome with the core and the seals, and the column of pump tower 1 with its disc.
    const std::array<ColumnCell, 2> cells = {frame.LocalToWorld(0, 0), frame.LocalToWorld(-112, 0)};
    for (const ColumnCell& cell : cells) LoadGeneratedColumn(world, cell.x >> 5, cell.z >> 5);
    const ColumnCell oculus = frame.LocalToWorld(0, 0);
    const ColumnCell disc = frame.LocalToWorld(-112, 0);
    ASSERT_EQ(world.GetBlock(oculus.x, -116 + 64, oculus.z), blocks::kGlass);
    ASSERT_EQ(world.GetBlock(disc.x, -36 + 64, disc.z), blocks::kCarvedSandstone);

    auto footprint = std::make_shared<ColossalFootprint>();
    footprint->id = plan.siteKey;
    footprint->minX = plan.minX, footprint->maxX = plan.maxX, footprint->minZ = plan.minZ, footprint->maxZ = plan.maxZ;
    footprint->hasDetails = true;
    footprint->shapeCode = kShapeAtlantida;
    footprint->plan = Staged().plan;

    struct Step {
        std::int32_t stage;
        BlockId oculus;
        BlockId disc;
        BlockId terrace;  // on the avenue by tower 1, over terrace 1's floor
    };
    const Step steps[] = {{1, blocks::kGlass, blocks::kCarvedSandstone, blocks::kWater},
                          {3, blocks::kAir, blocks::kSolarPrism, blocks::kAir},
                          {0, blocks::kGlass, blocks::kCarvedSandstone, blocks::kWater}};
    for (const Step& step : steps) {
        world.SetColossalStage(footprint, step.stage);
        for (int calls = 0; calls < 200 && !world.zones.regenerationQueue.empty(); ++calls)
            world.AdvanceStageRegeneration();
        ASSERT_TRUE(world.zones.regenerationQueue.empty());
        EXPECT_EQ(world.GetBlock(oculus.x, -116 + 64, oculus.z), step.oculus) << step.stage;
        EXPECT_EQ(world.GetBlock(disc.x, -36 + 64, disc.z), step.disc) << step.stage;
        const ColumnCell avenue = frame.LocalToWorld(-112, 10);
        EXPECT_EQ(world.GetBlock(avenue.x, -60 + 64, avenue.z), step.terrace) << step.stage;

        GenerationParams published = params;
        published.colossalStages = world.zones.colossalStages;
        WorldColumnSource worker(published, inputs);
        for (const ColumnCell& cell : cells) {
            ExpectLoadedColumnEquals(world, worker, cell.x >> 5, cell.z >> 5, "worker", step.stage);
            ExpectLoadedColumnEquals(world, *world.generator, cell.x >> 5, cell.z >> 5, "own", step.stage);
        }
    }
}

}  // namespace
