// Ore choice speed: PickOreVein for candidate stone cells, as the chunk workers call it
// while they generate columns, on 1 and 3 threads at once over one shared vein table.
// Two tables: the built-in one (two veins) and a full one of 64 veins with distance,
// height and biome bands, the most a file can make pickable.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "content/ore_veins.h"
#include "core/random.h"

namespace {

constexpr int kFullVeinCount = 64;
constexpr std::uint8_t kFirstOreBlock = 24;

OreVeinSet BuiltInVeins()
{
    OreVeinSet set;
    DefaultOreVeins(set);
    return set;
}

OreVeinSet FullVeins()
{
    OreVeinSet set;
    DefaultOreVeins(set);
    set.veins.clear();
    for (int i = 0; i < kFullVeinCount; ++i) {
        OreVein vein;
        vein.block = static_cast<BlockId>(kFirstOreBlock + i % 8);
        vein.fromKm = static_cast<float>(i % 5);
        vein.toKm = vein.fromKm + 20.0f;
        vein.yMin = i % 30;
        vein.yMax = 40 + i % 40;
        vein.weight = 1 + i % 13;
        vein.biomes[static_cast<std::size_t>(i % 40)] = 1;
        vein.biomeFactor = 1.5f;
        set.veins.push_back(vein);
    }
    return set;
}

// Cells walk through heights, distances and biomes like the cells of generated columns.
void PickCells(benchmark::State& state, const OreVeinSet& set)
{
    XorShift32 random;
    random.Seed(static_cast<std::uint64_t>(state.thread_index()) + 1);
    std::uint32_t ore = 0;
    std::int64_t cells = 0;
    for (auto _ : state) {
        const std::uint32_t r = random.Next();
        const auto y = static_cast<std::int32_t>(r % 90u);
        const float km = static_cast<float>((r >> 8) % 25u);
        const auto biome = static_cast<std::uint8_t>((r >> 16) % 40u);
        ore += PickOreVein(set, km, y, biome, r, static_cast<std::uint8_t>(biome ^ 7u));
        ++cells;
    }
    benchmark::DoNotOptimize(ore);
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(cells), benchmark::Counter::kIsRate);
}

void BM_PickOreVeinBuiltIn(benchmark::State& state)
{
    static const OreVeinSet set = BuiltInVeins();
    PickCells(state, set);
}
BENCHMARK(BM_PickOreVeinBuiltIn)->Threads(1)->Threads(3)->UseRealTime();

void BM_PickOreVeinSixtyFour(benchmark::State& state)
{
    static const OreVeinSet set = FullVeins();
    PickCells(state, set);
}
BENCHMARK(BM_PickOreVeinSixtyFour)->Threads(1)->Threads(3)->UseRealTime();

}  // namespace
