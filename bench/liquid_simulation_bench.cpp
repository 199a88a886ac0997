/*
 * Times single steps of the water and lava simulations while they work through the cells disturbed
 * by taking their sources away. AddColumns lays the floor, Flood places sources and steps until
 * the queue is empty, and Drain turns those sources to air, which leaves work queued for the timed
 * loop. Both change the world first, then collect the changed blocks and pass them to
 * NotifyChanges. When the queue gets shorter than the batch being counted, the loop stops the
 * clock and repeats the flood and drain.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "world/liquid_simulation.h"
#include "world/world.h"

// One step of a draining lake: a stone basin flooded from a grid of sources, whose
// sources are then removed, so every step takes a full batch of flowing cells. The
// world has the built-in light table but no device, so the sections written are collected but not re-meshed.

namespace {

constexpr std::int32_t kFloorY = 64;
constexpr std::int32_t kLakeY = kFloorY + 1;
// From -40 to 40 on both axes. The columns reach from -64 to 63, so more than 20 cells of bare
// floor remain round the sources on every side.
constexpr std::int32_t kLakeHalfWidth = 40;  // 81 x 81 cells over 4 x 4 columns

// The built-in light table, as a session sets it, over 4 x 4 columns of stone floor.
void AddColumns(World& world)
{
    BlockLightTable table;
    DefaultLightEmitters(table);
    world.SetLightTable(table);
    for (std::int32_t cx = -2; cx <= 1; ++cx) {
        for (std::int32_t cz = -2; cz <= 1; ++cz) {
            ChunkColumn& column = world.blocks.columns[ColumnKey(cx, cz)];
            for (int s = 0; s < kColumnSlotCount; ++s) {
                column.slots[s].ready = 1;
                // Leaves out slots that lie wholly below y 60 or wholly above the floor. A slot
                // with its bottom at 32 ends at 63 and is kept, one starting at 64 is kept for a
                // single layer, and one starting at 96 is skipped. Skipped slots are still marked
                // ready, with no section.
                if (SlotBottomY(s) + 31 < 60 || SlotBottomY(s) > kFloorY) continue;
                auto section = std::make_unique<ChunkSection>(cx, s - kSlotOfYZero, cz);
                for (int lz = 0; lz < 32; ++lz)
                    for (int ly = 0; ly < 32; ++ly)
                        for (int lx = 0; lx < 32; ++lx) {
                            const std::int32_t y = SlotBottomY(s) + ly;
                            if (y >= 60 && y <= kFloorY) section->Set(lx, ly, lz, blocks::kStone);
                        }
                column.slots[s].section = std::move(section);
            }
            // Has to follow the slot loop, once the column's sections are in place.
            ComputeColumnHeights(column);
        }
    }
}

std::vector<Vector3i> SourceGrid(std::int32_t spacing)
{
    std::vector<Vector3i> sources;
    // Both ends are included because 40 is a multiple of the spacings used: 8 gives 11 x 11 = 121
    // sources, 4 gives 21 x 21 = 441.
    for (std::int32_t x = -kLakeHalfWidth; x <= kLakeHalfWidth; x += spacing)
        for (std::int32_t z = -kLakeHalfWidth; z <= kLakeHalfWidth; z += spacing) sources.push_back({x, kLakeY, z});
    return sources;
}

// The step comes in as a callable because the two Step functions take different arguments. It must
// take cells off sim.queue, or the loop below never ends.
template <typename Simulation, typename StepFunction>
void Flood(World& world, Simulation& sim, const std::vector<Vector3i>& sources, BlockId id, StepFunction step)
{
    std::vector<Vector3i> changed;
    for (const Vector3i& p : sources) world.SetBlock(p.x, p.y, p.z, id);
    world.TakeChangedBlocks(changed);
    NotifyChanges(sim, changed, world);
    while (!sim.queue.empty()) step();
}

// Does not step: the liquid that spread from the sources is still in the world, and clearing it
// away is the work to be timed.
template <typename Simulation>
void Drain(World& world, Simulation& sim, const std::vector<Vector3i>& sources)
{
    std::vector<Vector3i> changed;
    for (const Vector3i& p : sources) world.SetBlock(p.x, p.y, p.z, blocks::kAir);
    world.TakeChangedBlocks(changed);
    NotifyChanges(sim, changed, world);
}

void BM_WaterStepOfADrainingLake(benchmark::State& state)
{
    World world;
    AddColumns(world);
    WaterSimulation water;
    std::vector<BlockChange> changes;
    const std::vector<Vector3i> sources = SourceGrid(8);
    const auto step = [&] {
        // Keeps the list to one step's changes while holding on to its storage, so later steps
        // seldom allocate for it.
        changes.clear();
        Step(water, 0.25f, world, changes);
    };
    Flood(world, water, sources, blocks::kWater, step);
    Drain(world, water, sources);
    std::int64_t cells = 0;
    for (auto _ : state) {
        // Each timed step is counted as 384 cells, so it may only start with at least that many
        // queued; a shorter queue would make the reported rate too high.
        if (water.queue.size() < 384) {
            state.PauseTiming();
            while (!water.queue.empty()) step();
            // The rest of the old drain has been run to its end by now, so each flood starts from
            // a settled world. All of this happens with the clock stopped.
            Flood(world, water, sources, blocks::kWater, step);
            Drain(world, water, sources);
            state.ResumeTiming();
        }
        cells += 384;
        step();
        benchmark::DoNotOptimize(changes.data());
    }
    state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WaterStepOfADrainingLake)->Unit(benchmark::kMicrosecond);

void BM_LavaStepOfADrainingPool(benchmark::State& state)
{
    World world;
    AddColumns(world);
    LavaSimulation lava;
    std::vector<BlockChange> changes;
    const std::vector<Vector3> noBodies;
    // Closer together than the water sources, at every fourth cell.
    const std::vector<Vector3i> sources = SourceGrid(4);
    const auto step = [&] {
        changes.clear();
        Step(lava, 1.0f, world, changes, noBodies);
    };
    Flood(world, lava, sources, blocks::kMagma, step);
    Drain(world, lava, sources);
    std::int64_t cells = 0;
    for (auto _ : state) {
        // The same refill rule as for water, with 192 as the batch counted per step.
        if (lava.queue.size() < 192) {
            state.PauseTiming();
            while (!lava.queue.empty()) step();
            Flood(world, lava, sources, blocks::kMagma, step);
            Drain(world, lava, sources);
            state.ResumeTiming();
        }
        cells += 192;
        step();
        benchmark::DoNotOptimize(changes.data());
    }
    state.counters["cells"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LavaStepOfADrainingPool)->Unit(benchmark::kMicrosecond);

}  // namespace
