// The worst thermal lift a glider asks for every 0.1 s: radius 16 and a source
// column of 192 blocks, so 33 x 33 columns of 193 levels are walked down through
// air to sources at the very bottom.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "rules/thermals.h"
#include "world/block_ids.h"

namespace {

constexpr std::int32_t kSide = 64;
constexpr std::int32_t kLevels = 256;
constexpr std::int32_t kSourceLevel = 0;

// A dense block grid standing for loaded chunks: one array read per block.
struct BlockGrid {
    std::vector<BlockId> cells = std::vector<BlockId>(static_cast<std::size_t>(kSide * kSide * kLevels), blocks::kAir);

    BlockId operator()(std::int32_t x, std::int32_t y, std::int32_t z) const
    {
        if (x < 0 || x >= kSide || z < 0 || z >= kSide || y < 0 || y >= kLevels) {
            return blocks::kAir;
        }
        return cells[static_cast<std::size_t>((y * kSide + z) * kSide + x)];
    }
};

void BM_ThermalLiftWorstCase(benchmark::State& state)
{
    game::ThermalRules rules;
    rules.radius = 16.0f;
    rules.sources.push_back({blocks::kMagma, 12.0f, 192.0f});
    rules.sources.push_back({blocks::kCampfire, 8.0f, 24.0f});
    BlockGrid grid;
    // A magma floor 192 below the glider: every column is walked through 192 levels
    // of air before its source is found.
    for (std::int32_t z = 0; z < kSide; ++z) {
        for (std::int32_t x = 0; x < kSide; ++x) {
            grid.cells[static_cast<std::size_t>((kSourceLevel * kSide + z) * kSide + x)] = blocks::kMagma;
        }
    }
    const float x = 32.5f;
    const float y = static_cast<float>(kSourceLevel + 192) + 0.5f;
    const float z = 32.5f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::ThermalLiftAt(grid, x, y, z, rules));
    }
    state.SetLabel("33 x 33 columns of 193 levels");
}
BENCHMARK(BM_ThermalLiftWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
