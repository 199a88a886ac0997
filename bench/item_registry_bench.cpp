// Loading a synthetic pack of 10,000 items through the items folder loader, and finding
// ids in the filled registry: shows what the id lookups cost at that scale.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "content/item_registry.h"

namespace {

constexpr int kItemCount = 10000;
constexpr int kItemsPerFile = 500;

// A mix of the item kinds a real pack has, so the reader does its usual work per item.
std::string ItemText(int index)
{
    char id[32];
    std::snprintf(id, sizeof id, "item_%05d", index);
    std::string text = "{\"id\": \"";
    text += id;
    text += "\", \"name\": \"Objeto número ";
    text += std::to_string(index);
    text += "\"";
    switch (index % 5) {
    case 0:
        text += ", \"category\": \"block\", \"maxStack\": 64, \"placesBlock\": \"planks\"";
        break;
    case 1:
        text += ", \"category\": \"tool\", \"maxStack\": 1, \"model\": \"tools/pick\", "
                "\"tool\": {\"mineInterval\": 0.4, \"grade\": 2, \"fastOn\": [\"stone\", \"cobblestone\", \"iron_ore\"]}";
        break;
    case 2:
        text += ", \"category\": \"weapon\", \"weapon\": {\"type\": \"melee\", \"damage\": 12, \"reach\": 3}, "
                "\"effects\": [{\"type\": \"bleed\", \"value\": 0.05, \"seconds\": 3}]";
        break;
    case 3:
        text += ", \"category\": \"equipment\", \"equip\": {\"slot\": \"chest\", \"armor\": 8, \"health\": 20}";
        break;
    default:
        text += ", \"food\": {\"heal\": 4, \"seconds\": 30, \"stats\": {\"regen\": 1}}";
        break;
    }
    text += "}";
    return text;
}

// A temporary folder removed when the program ends.
struct ScratchFolder {
    std::filesystem::path path;
    ~ScratchFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

// The pack's items folder, written once for the whole program.
const std::string& PackFolder()
{
    static const ScratchFolder scratch{std::filesystem::temp_directory_path() /
                                       ("velk_item_bench_" + std::to_string(std::random_device{}()))};
    static const std::string folder = [] {
        const std::filesystem::path& path = scratch.path;
        std::filesystem::create_directories(path);
        for (int first = 0; first < kItemCount; first += kItemsPerFile) {
            char name[32];
            std::snprintf(name, sizeof name, "pack_%03d.json", first / kItemsPerFile);
            std::ofstream out(path / name, std::ios::binary);
            out << "[\n";
            for (int i = first; i < first + kItemsPerFile; ++i) {
                out << (i == first ? "  " : ",\n  ") << ItemText(i);
            }
            out << "\n]\n";
        }
        return path.string();
    }();
    return folder;
}

void BM_LoadTenThousandItems(benchmark::State& state)
{
    const std::string& folder = PackFolder();
    for (auto _ : state) {
        game::ItemRegistry registry;
        std::vector<std::string> problems;
        game::LoadItemDefinitions(registry, folder, problems);
        if (registry.Count() != kItemCount || !problems.empty()) {
            state.SkipWithError("the pack did not load whole");
            break;
        }
        benchmark::DoNotOptimize(registry);
    }
    state.SetItemsProcessed(state.iterations() * kItemCount);
}
BENCHMARK(BM_LoadTenThousandItems)->Unit(benchmark::kMillisecond);

// Finding ids spread over the whole registry, the last one included.
void BM_FindByNameInTenThousand(benchmark::State& state)
{
    game::ItemRegistry registry;
    std::vector<std::string> problems;
    game::LoadItemDefinitions(registry, PackFolder(), problems);
    std::vector<std::string> ids;
    for (int i = 0; i < kItemCount; i += 97) {
        char id[32];
        std::snprintf(id, sizeof id, "item_%05d", i);
        ids.emplace_back(id);
    }
    ids.emplace_back("item_09999");
    ids.emplace_back("no_such_item");
    for (auto _ : state) {
        for (const std::string& id : ids) {
            benchmark::DoNotOptimize(registry.FindByName(id));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_FindByNameInTenThousand);

}  // namespace
