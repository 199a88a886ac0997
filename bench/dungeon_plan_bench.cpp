// Dungeon planning speed: PlanDungeon for the largest definition (5 floors, 14 rooms) over
// a spread of sites, as a chunk worker plans a site while it generates. The plan of one
// site must fit well inside one column's generation time; the furnishing comes later.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/random.h"
#include "dungeons/dungeon_layout.h"

namespace {

DungeonDefinition Largest(DungeonStyle style)
{
    DungeonDefinition d;
    d.id = "banco";
    d.floors = 5;
    d.rooms = 14;
    d.style = style;
    return d;
}

DungeonSite SiteOf(std::uint32_t n)
{
    XorShift32 random;
    random.Seed(0x5EEDull + n);
    DungeonSite site;
    site.siteKey = (static_cast<std::uint64_t>(random.Next()) << 32) | random.Next();
    site.worldSeed = static_cast<std::int32_t>(random.Next());
    site.x = static_cast<std::int32_t>(random.Next() % 200000u) - 100000;
    site.z = static_cast<std::int32_t>(random.Next() % 200000u) - 100000;
    site.surfaceY = 110 + static_cast<std::int32_t>(random.Next() % 20u);
    site.lowestSurfaceY = site.surfaceY - static_cast<std::int32_t>(random.Next() % 20u);
    site.bottomY = -440;  // deep enough for all five floors
    return site;
}

void PlanSites(benchmark::State& state, DungeonStyle style)
{
    const DungeonDefinition definition = Largest(style);
    std::uint32_t n = 0;
    std::int64_t plans = 0;
    std::vector<double> micros;
    for (auto _ : state) {
        const DungeonSite site = SiteOf(n++ % 256u);
        const auto start = std::chrono::steady_clock::now();
        auto plan = PlanDungeon(definition, site, true, true);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        plans += plan ? 1 : 0;
        benchmark::DoNotOptimize(plan);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.counters["planned"] = static_cast<double>(plans) / static_cast<double>(std::max<std::size_t>(micros.size(), 1));
}

void BM_PlanDungeonCrypt(benchmark::State& state) { PlanSites(state, kDungeonStyleCrypt); }
void BM_PlanDungeonMine(benchmark::State& state) { PlanSites(state, kDungeonStyleMine); }

}  // namespace

BENCHMARK(BM_PlanDungeonCrypt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlanDungeonMine)->Unit(benchmark::kMicrosecond);
