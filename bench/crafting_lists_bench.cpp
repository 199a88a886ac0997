// The crafting panel over 2,000 recipes: its lists as one frame asks for them (the selection
// refresh, the drawing, the hover question, the wheel and the click each build the list afresh),
// and the drawing of the whole panel.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "render/ui_batch.h"
#include "screens/crafting_panel.h"
#include "screens/recipe_lists.h"

namespace {

constexpr std::uint32_t kRecipeCount = 2000;
constexpr std::array<const char*, 10> kShapes = {"Espada", "Hacha", "Pico",  "Casco", "Botas",
                                                 "Silla", "Mesa",  "Caña", "Arco",  "Escudo"};
constexpr std::array<const char*, 10> kMaterials = {"hierro", "roble", "cobre", "plata",     "oro",
                                                    "piedra", "cristal", "hueso", "obsidiana", "mitrilo"};

struct CraftingData {
    game::ItemRegistry items;
    game::RecipeBook recipes;
    game::Inventory inventory;
    screens::CraftingPanel panel;
};

std::uint16_t AddItem(game::ItemRegistry& items, const std::string& id, const std::string& name)
{
    game::ItemDefinition definition;
    definition.id = id;
    definition.name = name;
    std::string message;
    return items.Register(std::move(definition), message);
}

// Materials "Lingote de hierro", "Tablón de roble"...; results by shape, material and grade,
// each recipe at one of the 14 stations with two or three materials; half of the recipes carry
// a name of their own. The inventory holds some of every third material.
void FillCraftingData(CraftingData& data)
{
    std::array<std::uint16_t, kMaterials.size() * 2> materials{};
    for (std::size_t m = 0; m < kMaterials.size(); ++m) {
        materials[2 * m] = AddItem(data.items, std::string("ingot_") + kMaterials[m],
                                   std::string("Lingote de ") + kMaterials[m]);
        materials[2 * m + 1] = AddItem(data.items, std::string("plank_") + kMaterials[m],
                                       std::string("Tablón de ") + kMaterials[m]);
    }
    for (std::uint32_t i = 0; i < kRecipeCount; ++i) {
        const std::string shape = kShapes[i % kShapes.size()];
        const std::string material = kMaterials[(i / kShapes.size()) % kMaterials.size()];
        const std::string grade = std::to_string(i / (kShapes.size() * kMaterials.size()));
        game::Recipe recipe;
        recipe.id = "recipe_" + std::to_string(i);
        recipe.result = AddItem(data.items, "item_" + std::to_string(i), shape + " de " + material + " " + grade);
        if (i % 2 == 0)
            recipe.name = shape + " de " + material + " (grado " + grade + ")";
        recipe.station = static_cast<game::CraftStation>(i % game::kCraftStationCount);
        const std::size_t first = (i * 7) % materials.size();
        for (std::size_t k = 0; k < 2 + i % 2; ++k)
            recipe.ingredients.push_back({materials[(first + 5 * k) % materials.size()],
                                          static_cast<std::uint16_t>(1 + (i + k) % 4)});
        data.recipes.Append(std::move(recipe));
    }
    for (std::size_t m = 0; m < materials.size(); m += 3)
        data.inventory.AddItems(materials[m], 40, data.items);
    data.panel.inventory = &data.inventory;
    data.panel.items = &data.items;
}

void BM_FiveListBuildsOfOneFrame(benchmark::State& state, const char* search)
{
    CraftingData data;
    FillCraftingData(data);
    data.panel.search = search;
    data.panel.stationTab = 1;
    screens::RecipeList list;
    for (auto _ : state) {
        screens::RefreshCraftingSelection(data.panel, data.recipes);
        for (int use = 0; use < 4; ++use) {
            screens::BuildCraftingList(data.panel, data.recipes, list);
            benchmark::DoNotOptimize(list.data());
        }
    }
    state.counters["listed"] = static_cast<double>(list.size());
}
BENCHMARK_CAPTURE(BM_FiveListBuildsOfOneFrame, TwoTermSearch, "ESPADA hierro")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FiveListBuildsOfOneFrame, BroadSearch, "de o")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FiveListBuildsOfOneFrame, StationList, "")->Unit(benchmark::kMicrosecond);

// One frame of the open panel as the session draws it, with the search on show.
void BM_DrawCraftingPanel(benchmark::State& state, const char* search)
{
    CraftingData data;
    FillCraftingData(data);
    data.panel.search = search;
    data.panel.stationTab = 1;
    data.panel.x = 660.0f;
    data.panel.y = 150.0f;
    data.panel.width = 560.0f;
    data.panel.height = 380.0f;
    screens::RefreshCraftingSelection(data.panel, data.recipes);
    UiBatch batch;
    batch.atlasReady = true;
    for (auto _ : state) {
        batch.BeginFrame();
        screens::DrawCraftingPanel(data.panel, batch, 700.0f, 320.0f, data.recipes, data.inventory, data.items, 3u);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(batch.vertices.size() / 4);
}
BENCHMARK_CAPTURE(BM_DrawCraftingPanel, TwoTermSearch, "ESPADA hierro")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrawCraftingPanel, StationList, "")->Unit(benchmark::kMicrosecond);

}  // namespace
