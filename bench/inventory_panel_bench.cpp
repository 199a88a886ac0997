// The open inventory of one frame: the panel's clicks and layout, then its drawing with the
// crafting window beside it (200 recipes) and the tooltip of a weapon under the mouse, into
// the HUD batch (target at most 1 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/recipe_book.h"
#include "platform/app_window.h"
#include "render/ui_batch.h"
#include "session/state/app_context.h"
#include "session/frame/game_session.h"
#include "session/frame/inventory/inventory_frame.h"
#include "session/view/inventory/inventory_layout.h"
#include "session/frame/inventory/inventory_view.h"

namespace {

// Times one frame of the open inventory on a session assembled by hand. Items and recipes are
// registered first, because recipes and slots refer to items by the ids that registration returns;
// the slots are filled next and the panel is marked open. Each timed iteration then restarts the
// batch, runs the panel and draws it, so registration and filling cost nothing in the result.
constexpr int kRecipes = 200;

// Takes the definition by value, so a caller's named definition stays intact while the copy is
// moved into the registry. The registry's message is dropped and only the id comes back.
std::uint16_t AddItem(game::ItemRegistry& items, game::ItemDefinition definition)
{
    std::string message;
    return items.Register(std::move(definition), message);
}

void BM_OpenInventoryWithCraftingAndTooltip(benchmark::State& state)
{
    // These locals come before the session that is given their addresses, so they are destroyed
    // after it.
    AppContext app;
    GameStart start;
    game::ItemRegistry items;
    game::RecipeBook recipes;
    platform::AppWindow window;
    UiBatch batch;
    batch.atlasReady = true;
    app.items = &items;
    app.recipes = &recipes;
    app.uiBatch = &batch;
    app.window = &window;
    GameSession session(app, start);
    session.items = &items;
    session.window = &window;
    window.width = 1280;
    window.height = 720;
    window.uiScale = 1.0f;

    game::ItemDefinition sword;
    sword.id = "sword";
    sword.name = "Espada de hierro";
    sword.category = game::ItemCategory::kWeapon;
    sword.weaponKind = game::WeaponKind::kMelee;
    sword.damage = 12.0f;
    sword.slot = game::EquipSlot::kNone;
    sword.maxStack = 1;
    const std::uint16_t swordId = AddItem(items, sword);
    game::ItemDefinition ore;
    ore.id = "iron";
    ore.name = "Lingote de hierro";
    const std::uint16_t oreId = AddItem(items, ore);
    for (int i = 0; i < kRecipes; ++i) {
        game::ItemDefinition made;
        made.id = "made_" + std::to_string(i);
        made.name = "Objeto " + std::to_string(i);
        game::Recipe recipe;
        recipe.id = "recipe_" + std::to_string(i);
        recipe.result = AddItem(items, made);
        // The amount cycles through 1, 2 and 3: recipe 0 asks for one ingot, recipe 2 for three
        // and recipe 3 for one again.
        recipe.ingredients.push_back({oreId, static_cast<std::uint16_t>(1 + i % 3)});
        recipes.Append(std::move(recipe));
    }
    game::Inventory& inventory = session.character.hero.inventory;
    // Even slots get 30 ingots and odd slots a single sword, since its maxStack is 1. That makes
    // 18 stacks, or 540 ingots, far more than the three a recipe can ask for.
    for (std::uint32_t slot = 0; slot < 36; ++slot) {
        inventory.slots[slot].item = slot % 2 == 0 ? oreId : swordId;
        inventory.slots[slot].count = slot % 2 == 0 ? 30 : 1;
    }
    session.use.panels.inventoryOpen = true;
    const InventoryLayout layout = SessionInventoryLayout(session);
    window.mouseX = static_cast<std::int32_t>(layout.gridX + 48.0f + 10.0f);  // slot 10: a sword
    window.mouseY = static_cast<std::int32_t>(layout.slotsY + 10.0f);

    for (auto _ : state) {
        batch.BeginFrame();
        // The panel runs before the drawing, so what is drawn reflects this frame's input
        // handling.
        RunInventoryPanel(session);
        DrawSessionInventory(session);
        benchmark::DoNotOptimize(batch.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(batch.vertices.size() / 4);
}
BENCHMARK(BM_OpenInventoryWithCraftingAndTooltip)->Unit(benchmark::kMicrosecond);

}  // namespace
