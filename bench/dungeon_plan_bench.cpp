// Dungeon planning speed: PlanDungeon, furnishing included, for the largest definitions
// (5 floors, 14 rooms) of each style over a spread of sites, as a chunk worker plans a site
// while it generates. Target: the 99th percentile within one column's generation, 17 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/random.h"
#include "dungeons/dungeon_layout.h"
#include "world/block_ids.h"

namespace {

// The style, flood and faction are the only inputs that vary between the benchmarks. Size and
// theme are fixed here, so a difference in timing comes from those three.
DungeonDefinition Largest(DungeonStyle style, DungeonFlood flood, const char* faction)
{
    DungeonDefinition d;
    d.id = "banco";
    d.floors = 5;
    d.rooms = 14;
    d.style = style;
    d.flood = flood;
    d.faction = faction;
    // Limestone-brick halls with cobblestone pillars, a marble accent and lanterns.
    d.theme.wall = d.theme.floor = d.theme.ceiling = blocks::kLimestoneBricks;
    d.theme.wallAlt = d.theme.pillar = blocks::kCobblestone;
    d.theme.accent = blocks::kMarble;
    d.theme.light = blocks::kLantern;
    return d;
}

// Site n is reproducible: the generator is reseeded from n alone, and every field draws from that
// one stream. Adding or reordering a draw changes the fields after it, and timings stop being
// comparable with earlier runs.
DungeonSite SiteOf(std::uint32_t n)
{
    XorShift32 random;
    random.Seed(0x5EEDull + n);
    DungeonSite site;
    site.siteKey = (static_cast<std::uint64_t>(random.Next()) << 32) | random.Next();
    site.worldSeed = static_cast<std::int32_t>(random.Next());
    // The remainder is taken while the value is unsigned, so it is 0 to 199999 and the coordinate
    // runs from -100000 to 99999.
    site.x = static_cast<std::int32_t>(random.Next() % 200000u) - 100000;
    site.z = static_cast<std::int32_t>(random.Next() % 200000u) - 100000;
    site.surfaceY = 110 + static_cast<std::int32_t>(random.Next() % 20u);
    // With surfaceY between 110 and 129 and a drop of 0 to 19, this lies between 91 and 129 and
    // never above surfaceY.
    site.lowestSurfaceY = site.surfaceY - static_cast<std::int32_t>(random.Next() % 20u);
    site.bottomY = -440;  // deep enough for all five floors
    return site;
}

void PlanSites(benchmark::State& state, const DungeonDefinition& definition)
{
    std::uint32_t n = 0;
    std::int64_t plans = 0;
    std::int64_t pieces = 0;
    std::int64_t boxes = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        // The run cycles through 256 sites, so iteration 256 plans site 0 again. The site is made
        // before the clock starts and stays out of the percentiles, though the library's own time
        // includes it.
        const DungeonSite site = SiteOf(n++ % 256u);
        const auto start = std::chrono::steady_clock::now();
        auto plan = PlanDungeon(definition, site, true, true);
        // The end time is read before push_back runs, so growth of the vector is not part of the
        // sample.
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        if (plan) {
            ++plans;
            pieces += static_cast<std::int64_t>(plan->pieces.size());
            boxes += static_cast<std::int64_t>(plan->boxes.size());
        }
        benchmark::DoNotOptimize(plan);
    }
    std::sort(micros.begin(), micros.end());
    const double runs = static_cast<double>(std::max<std::size_t>(micros.size(), 1));
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        // The index rounds down: 256 sorted samples give 253, and a single sample gives 0.
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.counters["planned"] = static_cast<double>(plans) / runs;
    // Averaged over the successful plans, not over all runs. The floor of 1 makes the result 0
    // when no site could be planned.
    state.counters["pieces"] = static_cast<double>(pieces) / std::max<double>(static_cast<double>(plans), 1.0);
    state.counters["boxes"] = static_cast<double>(boxes) / std::max<double>(static_cast<double>(plans), 1.0);
}

void BM_PlanDungeonCrypt(benchmark::State& state)
{
    PlanSites(state, Largest(kDungeonStyleCrypt, kDungeonFloodNone, "undead"));
}
void BM_PlanDungeonMine(benchmark::State& state)
{
    PlanSites(state, Largest(kDungeonStyleMine, kDungeonFloodNone, "kobolds"));
}
void BM_PlanDungeonSunkenFlooded(benchmark::State& state)
{
    PlanSites(state, Largest(kDungeonStyleSunken, kDungeonFloodAll, "lizardfolk"));
}

}  // namespace

BENCHMARK(BM_PlanDungeonCrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanDungeonMine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanDungeonSunkenFlooded)->Unit(benchmark::kMicrosecond);
