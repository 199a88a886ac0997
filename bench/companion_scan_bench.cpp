#include <benchmark/benchmark.h>

#include <cstdint>

#include "creatures/companion/companion.h"
#include "creatures/companion/companion_scan.h"
#include "world/block_ids.h"
#include "world/world.h"
#include "world/world_fixture.h"

// The companion's look around, 37 × 37 blocks on each of the rows that can hold a tree or a
// stone it would take (target: under 0.5 ms per scan). Two scenes: a grass plain with nothing
// to find, the whole box read, and a forest of trunks on stone with the nearest far away.

namespace {

constexpr std::uint32_t kSlots = 0x3E000u;  // y -32 to 127

void BuildPlain(World& world, bool forest)
{
    for (std::int32_t cx = -2; cx <= 1; ++cx) {
        for (std::int32_t cz = -2; cz <= 1; ++cz) {
            world_testing::AddColumn(
                world, cx, cz,
                [forest](std::int32_t x, std::int32_t y, std::int32_t z) {
                    if (y <= 62) return forest ? blocks::kStone : blocks::kDirt;
                    if (y == 63) return forest ? blocks::kStone : blocks::kGrass;
                    // A trunk every 5 blocks, none within 15 of the middle.
                    const bool trunk = forest && y <= 67 && (x & 0xF) % 5 == 0 && (z & 0xF) % 5 == 0 &&
                                       (x * x + z * z) > 15 * 15;
                    return trunk ? blocks::kWood : blocks::kAir;
                },
                kSlots);
        }
    }
}

void ScanScene(benchmark::State& state, bool forest)
{
    World world;
    BuildPlain(world, forest);
    creatures::Companion companion = creatures::CreateCompanion();
    companion.position = {0.5f, 64.0f, 0.5f};
    for (auto _ : state) {
        creatures::ScanAroundCompanion(companion, world);
        benchmark::DoNotOptimize(companion.treePoint);
    }
}

void BM_CompanionScanEmptyPlain(benchmark::State& state) { ScanScene(state, false); }
void BM_CompanionScanForestOnStone(benchmark::State& state) { ScanScene(state, true); }

}  // namespace

BENCHMARK(BM_CompanionScanEmptyPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompanionScanForestOnStone)->Unit(benchmark::kMicrosecond);
