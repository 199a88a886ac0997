// Start-up's model assets over the game's own data folder (races, creatures, block and prop
// models, held models and every item's icon, furniture items included), and the per-frame sculpt lookups of a full
// game: 32 players each drawing a sculpted weapon. The folder is the source tree's "mods",
// found through VELK_SOURCE_DIR (run from the source tree when it is not set).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/furniture_catalog.h"
#include "content/furniture_items.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "rules/rarity_rules.h"
#include "core/file_read.h"
#include "models/assets/model_asset_loading.h"
#include "models/assets/model_assets.h"
#include "models/draw/sculpted_weapons.h"
#include "render/null_render_device.h"

namespace {

constexpr int kPlayers = 32;
constexpr int kCutsPerWeapon = 24;

std::string DataFolder()
{
    const char* source = std::getenv("VELK_SOURCE_DIR");
    return JoinPath(source != nullptr && source[0] != '\0' ? source : ".", "mods");
}

void BM_LoadModelAssetsOnTheAuthoredFolder(benchmark::State& state)
{
    const std::string data = DataFolder();
    // The items as start-up reads them, with the furniture items.
    game::ItemRegistry items;
    game::RarityRules rarity;
    game::RecipeBook recipes;
    game::FurnitureCatalog furniture;
    std::vector<std::string> lines;
    game::LoadItemDefinitions(items, JoinPath(data, "items"), lines);
    game::LoadRarityRules(JoinPath(data, "equipment/rarity.json"), rarity, lines);
    items.rarity = &rarity;
    game::LoadRecipes(recipes, JoinPath(data, "recipes"), items, lines);
    game::LoadFurniture(furniture, JoinPath(data, "furniture"), lines);
    game::RegisterFurnitureItems(furniture, items, recipes, lines);
    std::size_t records = 0;
    std::size_t problems = 0;
    std::size_t creatures = 0;
    for (auto _ : state) {
        ModelAssets assets;
        std::vector<std::string> found;
        LoadModelAssets(assets, data, items, found);
        records = assets.library.records.size();
        problems = found.size();
        creatures = assets.creatureDefinitions.size() + assets.raceDefinitions.size();
        benchmark::DoNotOptimize(assets.itemIcons.icons.data());
    }
    state.counters["items"] = static_cast<double>(items.Count());
    state.counters["models"] = static_cast<double>(records);
    state.counters["species"] = static_cast<double>(creatures);
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_LoadModelAssetsOnTheAuthoredFolder)->Unit(benchmark::kMillisecond);

// Each player's weapon: a 2 x 20 x 2 blade with a different line of cuts up one side.
void BM_SculptKeysOf32Players(benchmark::State& state)
{
    ModelLibrary library;
    VoxelModel blade;
    blade.Allocate(2, 20, 2, kModelMaxSide);
    for (auto& cell : blade.voxels)
        cell = 1;
    const std::uint16_t base = library.AddGenerated("blade", blade);
    std::vector<std::vector<SculptCut>> weapons(kPlayers);
    for (int p = 0; p < kPlayers; ++p) {
        for (int c = 0; c < kCutsPerWeapon; ++c)
            weapons[p].push_back({-1, static_cast<std::int8_t>(c % 20), static_cast<std::int8_t>(c / 20),
                                  static_cast<std::uint8_t>(1 + (p + c) % 8)});
    }
    HeldModel placement;
    placement.model = base;
    SculptCache cache;
    NullRenderDevice device;
    for (const auto& cuts : weapons)
        SculptedModel(cache, library, &device, placement, cuts);  // built once, outside the timing
    for (auto _ : state) {
        for (const auto& cuts : weapons)
            benchmark::DoNotOptimize(SculptedModel(cache, library, &device, placement, cuts).model);
    }
    state.counters["per_player_ns"] = benchmark::Counter(static_cast<double>(kPlayers) * 1e-9,
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_SculptKeysOf32Players)->Unit(benchmark::kMicrosecond);

}  // namespace
