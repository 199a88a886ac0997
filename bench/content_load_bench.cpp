// Loading the game's own data folder: start-up's data step (items, recipes, furniture with its
// items and recipes, crops, fishing and the rule files) and the session's loot tables, kit and
// pouch rules. The folder is the source tree's "mods", found through VELK_SOURCE_DIR (run from
// the source tree when it is not set). Last, the whole content load the pack check runs twice.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/content_loading.h"
#include "app/loading_progress.h"
#include "content/inventory.h"
#include "content/loot_tables.h"
#include "content/pouch_rules.h"
#include "content/starting_kit.h"
#include "content_load/load_content_data.h"
#include "core/file_read.h"

namespace {

std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
}

void BM_LoadGameData(benchmark::State& state)
{
    const std::string data = DataFolder();
    std::size_t items = 0;
    std::size_t problems = 0;
    for (auto _ : state) {
        ContentRecords records;
        StartupProgress progress;
        std::vector<std::string> lines;
        LoadGameData(records, data, progress, lines);
        items = records.items.Count();
        problems = lines.size();
        benchmark::DoNotOptimize(records.recipes.recipes.data());
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["problems"] = static_cast<double>(problems);
    if (items == 0)
        state.SkipWithError("no items loaded: set VELK_SOURCE_DIR to the source tree");
}
BENCHMARK(BM_LoadGameData)->Unit(benchmark::kMillisecond);

// What a session reads on top: loot tables, a new hero's kit and the pouch rules.
void BM_LoadSessionContent(benchmark::State& state)
{
    const std::string data = DataFolder();
    ContentRecords records;
    StartupProgress progress;
    std::vector<std::string> lines;
    LoadGameData(records, data, progress, lines);
    for (auto _ : state) {
        game::LootTables loot;
        game::Inventory kit;
        std::vector<std::string> problems;
        game::LoadDungeonLoot(loot.dungeonTiers, JoinPath(data, "world/dungeon_loot.json"), records.items, problems);
        game::LoadChestLoot(loot.chest, JoinPath(data, "world/chest_loot.json"), records.items, problems);
        game::LoadStartingKit(JoinPath(data, "player/starting_kit.json"), records.items, kit, problems);
        benchmark::DoNotOptimize(
            game::LoadPouchRules(JoinPath(data, "equipment/pouch.json"), records.items, nullptr, problems));
        benchmark::DoNotOptimize(loot.chest.tables.size());
    }
}
BENCHMARK(BM_LoadSessionContent)->Unit(benchmark::kMillisecond);

// Every file of the data folder in the game's order, with each problem's area: one half of a
// pack check, the yardstick its time is held to.
void BM_LoadContentData(benchmark::State& state)
{
    const std::string data = DataFolder();
    std::size_t items = 0;
    std::size_t problems = 0;
    for (auto _ : state) {
        const std::unique_ptr<ContentSet> content = LoadContentData(data);
        items = content->data.items.Count();
        problems = content->problems.size();
        benchmark::DoNotOptimize(content->creatures.data());
    }
    state.counters["items"] = static_cast<double>(items);
    state.counters["problems"] = static_cast<double>(problems);
    if (items == 0)
        state.SkipWithError("no items loaded: set VELK_SOURCE_DIR to the source tree");
}
BENCHMARK(BM_LoadContentData)->Unit(benchmark::kMillisecond);

}  // namespace
