// One call of the colossal stage rewriter: three loaded sections, 98,304 stage-block asks,
// against the frame's 2 ms share; the caldera's plug is the staged shape, and the drowned city's
// core, carved for real, with its water, seals and discs.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "colossal/shapes/atlantida.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

// Column (0, 0) of a World whose generator rewrites by stage: every slot loaded, all stone.
std::array<ChunkSection*, kColumnSlotCount> LoadStoneColumn(World& world)
{
    GeneratorInputs inputs;
    inputs.colossal.stageBlock = &ColossalStageBlock;
    world.generator = std::make_unique<WorldColumnSource>(GenerationParams{}, inputs);
    ChunkColumn& column = world.blocks.columns[ColumnKey(0, 0)];
    std::array<ChunkSection*, kColumnSlotCount> sections{};
    for (int s = 0; s < kColumnSlotCount; ++s) {
        column.slots[s].ready = 1;
        column.slots[s].section = std::make_unique<ChunkSection>(0, s - kSlotOfYZero, 0);
        column.slots[s].section->blocks.fill(blocks::kStone);
        column.slots[s].section->nonAirCount = kSectionBlockCount;
        sections[static_cast<std::size_t>(s)] = column.slots[s].section.get();
    }
    return sections;
}

struct StagedWorld {
    ColossalDefinition definition;
    std::shared_ptr<DungeonPlan> plan = std::make_shared<DungeonPlan>();
    std::shared_ptr<ColossalFootprint> footprint = std::make_shared<ColossalFootprint>();
    World world;

    StagedWorld()
    {
        definition.shape = kShapeCaldera;
        auto frame = std::make_shared<ColossalPlan>();
        frame->definition = &definition;
        frame->originX = 80;
        frame->originZ = 16;
        plan->colossal = frame;
        plan->siteKey = 0x6800000777ull;
        footprint->id = plan->siteKey;
        footprint->minX = 0, footprint->maxX = 31, footprint->minZ = 0, footprint->maxZ = 31;
        footprint->hasDetails = true;
        footprint->shapeCode = kShapeCaldera;
        footprint->plan = plan;
        LoadStoneColumn(world);
    }
};

// One rewriter call per iteration, the stage turned between `from` and `to` before each (untimed).
void TimeRewriterCalls(benchmark::State& state, World& world, const ColossalFootprintRef& footprint, std::int32_t from,
                       std::int32_t to)
{
    std::int32_t stage = from;
    for (auto _ : state) {
        state.PauseTiming();
        stage = stage == from ? to : from;
        world.SetColossalStage(footprint, stage);
        world.streaming.pendingMeshRequests.clear();
        state.ResumeTiming();
        world.AdvanceStageRegeneration();
    }
    state.counters["stage_block_calls"] = 3.0 * 32768.0;
}

void BM_StageRewriterCall(benchmark::State& state)
{
    StagedWorld staged;
    TimeRewriterCalls(state, staged.world, staged.footprint, 1, 3);
}
BENCHMARK(BM_StageRewriterCall)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The city's core column (its anchor at the column's middle) carved at stage 0 into loaded
// sections; the rewriter drains it to stage 3 and floods it back, three sections a call (the
// highest: the water standing over the dome up to the sea surface, and the air above).
struct StagedCity {
    ColossalDefinition definition;
    std::shared_ptr<const DungeonPlan> plan;
    std::shared_ptr<ColossalFootprint> footprint = std::make_shared<ColossalFootprint>();
    World world;

    StagedCity()
    {
        definition.shape = kShapeAtlantida;
        definition.priority = 10;
        definition.footprintRadius = 212;
        WorldGenerator generator(2024);
        plan = PlanAtlantida(generator, definition, 0, 0, 16, 16, ColossalRollState(2024));
        generator.colossalStages =
            std::make_shared<const ColossalStageList>(ColossalStageList{{plan->siteKey, std::uint8_t{0}}});
        footprint->id = plan->siteKey;
        footprint->minX = 0, footprint->maxX = 31, footprint->minZ = 0, footprint->maxZ = 31;
        footprint->hasDetails = true;
        footprint->shapeCode = kShapeAtlantida;
        footprint->plan = plan;
        const std::array<ChunkSection*, kColumnSlotCount> sections = LoadStoneColumn(world);
        CarveAtlantida(generator, *plan, 0, 0, sections, -448, 320, nullptr);
    }
};

void BM_StageRewriterCallAtlantida(benchmark::State& state)
{
    StagedCity staged;
    TimeRewriterCalls(state, staged.world, staged.footprint, 0, 3);
}
BENCHMARK(BM_StageRewriterCallAtlantida)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
