// One call of the colossal stage rewriter: three loaded sections, 98,304 stage-block asks,
// against the frame's 2 ms share; the caldera's plug is the staged shape.
#include <benchmark/benchmark.h>

#include <memory>

#include "colossal/colossal_definitions.h"
#include "colossal/colossal_plan.h"
#include "colossal/colossal_stage_blocks.h"
#include "world/world.h"
#include "worldgen/world_column_source.h"

namespace {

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
        GeneratorInputs inputs;
        inputs.colossal.stageBlock = &ColossalStageBlock;
        world.generator = std::make_unique<WorldColumnSource>(GenerationParams{}, inputs);
        ChunkColumn& column = world.blocks.columns[ColumnKey(0, 0)];
        for (int s = 0; s < kColumnSlotCount; ++s) {
            column.slots[s].ready = 1;
            column.slots[s].section = std::make_unique<ChunkSection>(0, s - kSlotOfYZero, 0);
            column.slots[s].section->blocks.fill(blocks::kStone);
            column.slots[s].section->nonAirCount = kSectionBlockCount;
        }
    }
};

void BM_StageRewriterCall(benchmark::State& state)
{
    StagedWorld staged;
    std::int32_t stage = 1;
    for (auto _ : state) {
        state.PauseTiming();
        stage = stage == 1 ? 3 : 1;
        staged.world.SetColossalStage(staged.footprint, stage);
        staged.world.streaming.pendingMeshRequests.clear();
        state.ResumeTiming();
        staged.world.AdvanceStageRegeneration();
    }
    state.counters["stage_block_calls"] = 3.0 * 32768.0;
}
BENCHMARK(BM_StageRewriterCall)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
