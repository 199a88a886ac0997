// The session's own tuning files over the game's data folder: sculpt rules, combat feel,
// climate, vehicle fit, fares, incursion group keys, meteors, the day length and the travel
// values, read as a session reads them when it opens. The items they name load once
// beforehand. The folder is the source tree's "mods", found through VELK_SOURCE_DIR.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/item_registry.h"
#include "core/file_read.h"
#include "session/state/rules/rule_records.h"

namespace {

std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
}

void BM_LoadSessionTuningFiles(benchmark::State& state)
{
    const std::string data = DataFolder();
    game::ItemRegistry items;
    std::vector<std::string> itemProblems;
    game::LoadItemDefinitions(items, JoinPath(data, "items"), itemProblems);
    std::size_t problems = 0;
    for (auto _ : state) {
        game::SessionRuleRecords records;
        std::vector<std::string> lines;
        game::LoadSessionTuning(data, items, records.tuning, lines);
        game::LoadWorldTimeRules(data, records.clock, records.sleep, lines);
        game::LoadSessionTravelRules(data, records.travel);
        problems = lines.size();
        benchmark::DoNotOptimize(records.tuning.meteors.cores.data());
    }
    state.counters["problems"] = static_cast<double>(problems);
    if (items.Count() == 0)
        state.SkipWithError("no items loaded: set VELK_SOURCE_DIR to the source tree");
}
BENCHMARK(BM_LoadSessionTuningFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
