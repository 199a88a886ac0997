// The inventory's hot paths: adding and taking items, the per-frame coin
// conversion, and the batch search of the crafting panel on a full inventory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/crafting.h"
#include "content/inventory.h"
#include "content/inventory_test_items.h"

namespace {

using namespace inventory_test;

constexpr int kOperationsPerRun = 100000;

const game::ItemRegistry& TestRegistry()
{
    static const game::ItemRegistry registry = [] {
        game::ItemRegistry filled;
        FillTestRegistry(filled);
        return filled;
    }();
    return registry;
}

game::ItemStack Stack(std::uint16_t item, std::uint16_t count)
{
    game::ItemStack stack;
    stack.item = item;
    stack.count = count;
    return stack;
}

// A hero with a full backpack and pouch whose slots hold a mix of stacks, most
// of them without room, so every add scans far before it finds its place.
game::Inventory BusyInventory(const game::ItemRegistry& registry)
{
    game::Inventory inventory;
    inventory.equipment[game::kBackpackPosition] = Stack(kBackpack20, 1);
    inventory.equipment[game::kPouchPosition] = Stack(kPouch9, 1);
    inventory.UpdateBagCapacity(registry);
    inventory.SetCoinItems(kCopper, kSilver, kGold, 100);
    const std::uint16_t mix[] = {kStone, kIronOre, kPlanks, kPickaxe, kHelmet};
    for (std::uint32_t i = 0; i < game::kInventorySlots; ++i) {
        const std::uint16_t item = mix[i % 5];
        inventory.slots[i] = Stack(item, static_cast<std::uint16_t>(registry.Get(item)->maxStack));
    }
    inventory.slots[8].Clear();
    inventory.selectedSlot = 8;
    return inventory;
}

// 100,000 operations: adds of sticks, which find no stack to merge into and open
// the selected slot 8, and takes that empty it again.
void BM_AddAndTake100k(benchmark::State& state)
{
    const game::ItemRegistry& registry = TestRegistry();
    game::Inventory inventory = BusyInventory(registry);
    for (auto _ : state) {
        for (int i = 0; i < kOperationsPerRun / 2; ++i) {
            benchmark::DoNotOptimize(inventory.AddItems(kStick, 3, registry));
            benchmark::DoNotOptimize(inventory.TakeFromSelectedSlot(3));
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperationsPerRun);
}
BENCHMARK(BM_AddAndTake100k)->Unit(benchmark::kMillisecond);

// Whole stacks with a rarity, added and taken back through a click.
void BM_AddStackAndClick100k(benchmark::State& state)
{
    const game::ItemRegistry& registry = TestRegistry();
    game::Inventory inventory = BusyInventory(registry);
    game::ItemStack rare = Stack(kStone, 1);
    rare.rarity = 2;
    for (auto _ : state) {
        for (int i = 0; i < kOperationsPerRun / 2; ++i) {
            benchmark::DoNotOptimize(inventory.AddStack(rare, registry));
            game::ItemStack carried;
            inventory.ClickSlot(8, carried, registry);
            benchmark::DoNotOptimize(carried.count);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOperationsPerRun);
}
BENCHMARK(BM_AddStackAndClick100k)->Unit(benchmark::kMillisecond);

// What the session does every frame: set the coin items, then convert (nothing to convert).
void BM_ConvertCoinsPerFrame(benchmark::State& state)
{
    const game::ItemRegistry& registry = TestRegistry();
    game::Inventory inventory = BusyInventory(registry);
    for (auto _ : state) {
        inventory.SetCoinItems(kCopper, kSilver, kGold, 100);
        benchmark::DoNotOptimize(inventory.ConvertCoins());
    }
}
BENCHMARK(BM_ConvertCoinsPerFrame);

// The batch search on a full inventory: three ingredients spread over every area,
// and a result that only fits by merging.
void BM_MaxCraftBatchFullInventory(benchmark::State& state)
{
    const game::ItemRegistry& registry = TestRegistry();
    game::Inventory inventory = BusyInventory(registry);
    inventory.slots[8] = Stack(kGem, 1);
    inventory.slots[1] = Stack(kStick, 90);
    game::Recipe recipe;
    recipe.id = "bench";
    recipe.result = kStick;
    recipe.count = 1;
    recipe.ingredients = {{kStone, 2}, {kIronOre, 1}, {kPlanks, 3}};
    std::uint32_t batch = 0;
    for (auto _ : state) {
        batch = game::MaxCraftBatch(recipe, inventory, registry, 0xFFFFFFFFu, false);
        benchmark::DoNotOptimize(batch);
    }
    state.counters["batch"] = batch;
}
BENCHMARK(BM_MaxCraftBatchFullInventory)->Unit(benchmark::kMicrosecond);

// A pack-sized recipe book: 10,000 recipes added one by one, each checked for a repeated id.
void BM_RecipeBookAdd10k(benchmark::State& state)
{
    constexpr int kRecipes = 10000;
    std::vector<std::string> ids;
    for (int i = 0; i < kRecipes; ++i) {
        ids.push_back("synthetic_recipe_" + std::to_string(i));
    }
    for (auto _ : state) {
        game::RecipeBook book;
        std::string error;
        for (const std::string& id : ids) {
            game::Recipe recipe;
            recipe.id = id;
            recipe.result = kPlanks;
            recipe.ingredients = {{kStick, 2}};
            benchmark::DoNotOptimize(book.Add(std::move(recipe), error));
        }
        benchmark::DoNotOptimize(book.Count());
    }
}
BENCHMARK(BM_RecipeBookAdd10k)->Unit(benchmark::kMillisecond);

}  // namespace
