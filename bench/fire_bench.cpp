#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "world/fire_simulation.h"
#include "world/world.h"

// One 0.5 s fire step over a 64 x 64 field of tall grass with 512 cells burning (the most the
// simulation keeps, so every neighbour is refused), and with 488 burning, so that the step
// also lights its full 24 new fires.

namespace {

constexpr std::int32_t kFieldBlocks = 64;
constexpr std::int32_t kFieldY = 70;

void PutBlock(World& world, std::int32_t x, std::int32_t y, std::int32_t z, BlockId id)
{
    ChunkColumn& column = world.blocks.columns[ColumnKey(ColumnOf(x), ColumnOf(z))];
    SectionSlot& slot = column.slots[SlotOfY(y)];
    if (!slot.section) slot.section = std::make_unique<ChunkSection>(ColumnOf(x), SlotOfY(y) - kSlotOfYZero, ColumnOf(z));
    slot.section->Set(LocalOf(x), LocalOf(y), LocalOf(z), id);
}

bool StartsBurning(std::int32_t x, std::int32_t z) { return x % 2 == 0 && z % 4 == 0; }

// The field as it stands before the step: grass everywhere, fire on the first cells of a
// regular pattern of 512.
void LayField(World& world, FireSimulation& fire, std::size_t burningCells)
{
    fire = FireSimulation{};
    for (std::int32_t z = 0; z < kFieldBlocks; ++z) {
        for (std::int32_t x = 0; x < kFieldBlocks; ++x) {
            PutBlock(world, x, kFieldY - 1, z, blocks::kDirt);
            const bool burning = StartsBurning(x, z) && fire.burning.size() < burningCells;
            PutBlock(world, x, kFieldY, z, burning ? blocks::kFire : blocks::kTallGrass);
            if (burning) fire.burning[MakeCellKey(x, kFieldY, z)] = FireCell{8.0f, 0, 0, 1};
        }
    }
    fire.stepTimer = 0.25f;  // the next frame of 0.25 s runs the step
}

void BM_FireStepOnGrassField(benchmark::State& state)
{
    World world;
    for (std::int32_t cz = -1; cz <= 2; ++cz) {
        for (std::int32_t cx = -1; cx <= 2; ++cx) {
            ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
            for (auto& slot : column.slots) slot.ready = 1;
        }
    }
    FireSimulation fire;
    std::vector<BlockChange> changes;
    std::size_t burningBefore = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LayField(world, fire, static_cast<std::size_t>(state.range(0)));
        changes.clear();
        burningBefore = fire.burning.size();
        state.ResumeTiming();
        Update(fire, 0.25f, world, true, 0.0f, {}, changes);
        benchmark::DoNotOptimize(changes.data());
    }
    state.counters["burning"] = static_cast<double>(burningBefore);
    state.counters["lit"] = static_cast<double>(fire.litThisStep);
    state.counters["refusedCap"] = static_cast<double>(fire.refusedCap);
}
BENCHMARK(BM_FireStepOnGrassField)->Arg(512)->Arg(488)->Unit(benchmark::kMicrosecond);

}  // namespace
