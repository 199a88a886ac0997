/*
 * Each iteration rebuilds the pillars, removes the dirt block under each one and hands the
 * recorded changes to a new simulation, with timing paused. The timed part notifies the simulation
 * and then steps it until it has neither falling columns nor pending checks. The world is reused
 * between iterations, so the rebuild must also clear the sand that landed last time.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "world/falling_blocks.h"
#include "world/world.h"
#include "world/world_fixture.h"

// 64 sand pillars of 32 blocks losing their support at once and falling 40 blocks onto a
// stone floor: the frames from the notification until every column has landed, as the
// session would run them (frames of 0.05 s, no device).

namespace {

constexpr std::int32_t kPillarBottomY = 41;
constexpr int kPillarBlocks = 32;
constexpr int kPillarsPerSide = 8;
constexpr std::int32_t kPillarSpacing = 4;

void BuildPillars(World& world)
{
    for (int i = 0; i < kPillarsPerSide; ++i) {
        for (int j = 0; j < kPillarsPerSide; ++j) {
            const std::int32_t x = i * kPillarSpacing;
            const std::int32_t z = j * kPillarSpacing;
            // Air fills y 1 to 39, erasing the previous landing, and sand fills 40 to 72. The dirt
            // written afterwards replaces the sand at 40, leaving 32 blocks from 41 up.
            for (std::int32_t y = 1; y < kPillarBottomY + kPillarBlocks; ++y) {
                world_testing::PutBlock(world, x, y, z, y < kPillarBottomY - 1 ? blocks::kAir : blocks::kSand);
            }
            world_testing::PutBlock(world, x, 0, z, blocks::kStone);
            world_testing::PutBlock(world, x, kPillarBottomY - 1, z, blocks::kDirt);
        }
    }
}

void BM_PillarsFallAndLand(benchmark::State& state)
{
    World world;
    world_testing::AddColumn(world, 0, 0, nullptr);
    std::vector<BlockChange> changes;
    const std::vector<Vector3> bodies;
    const FallEffects effects;
    std::int64_t frames = 0;
    std::int64_t blocksLanded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BuildPillars(world);
        FallingBlockSimulation sim;
        std::vector<Vector3i> removed;
        for (int i = 0; i < kPillarsPerSide; ++i) {
            for (int j = 0; j < kPillarsPerSide; ++j) {
                world.SetBlock(i * kPillarSpacing, kPillarBottomY - 1, j * kPillarSpacing, blocks::kAir);
            }
        }
        world.TakeChangedBlocks(removed);
        changes.clear();
        state.ResumeTiming();

        NotifyChanges(sim, removed, world);
        // Both lists are tested because checks can still be waiting while no column is falling.
        while (!sim.columns.empty() || !sim.columnChecks.empty()) {
            UpdateFallingBlocks(sim, 0.05f, world, effects, true, bodies, changes);
            ++frames;
        }
        // Two changes count as one landed block, so 64 pillars of 32 blocks make 2,048 from 4,096
        // changes.
        blocksLanded += static_cast<std::int64_t>(changes.size()) / 2;
        benchmark::DoNotOptimize(changes.data());
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["blocks"] = benchmark::Counter(static_cast<double>(blocksLanded), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PillarsFallAndLand)->Unit(benchmark::kMicrosecond);

}  // namespace
