/*
 * Makes recipes by trying the whole batch on a copy of the inventory and moving that copy back
 * only if every step worked. CraftOnCopy takes the ingredients first and then adds the results, so
 * the results can use room the ingredients freed; ProduceOnCopy skips the taking for creative
 * mode. Craft and CraftWithoutMaterials keep the copy, whereas CheckCraft and MaxCraftBatch run
 * the same attempts without a finisher and throw it away.
 */
#include "content/crafting.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

namespace {

constexpr std::uint32_t kCountMax = std::numeric_limits<std::uint32_t>::max();

bool HasStation(const Recipe& recipe, std::uint32_t stationMask)
{
    const auto station = static_cast<std::uint32_t>(recipe.station);
    // Shifting a 32-bit value by 32 or more is undefined, so a station number that high counts as
    // unavailable.
    return station < 32 && ((stationMask >> station) & 1u) != 0;
}

// Adds crafts * per-craft items of the result. The product can pass the 32-bit
// count (coin results go to the purse, so any amount fits), so it is added in parts.
bool AddCraftResults(Inventory& inventory, const Recipe& recipe, std::uint32_t crafts, const ItemRegistry& registry,
                     const CraftFinisher& finisher)
{
    // 3,000,000,000 crafts of 2 make 6,000,000,000 items, added as 4,294,967,295 and then
    // 1,705,032,705.
    std::uint64_t left = std::uint64_t{crafts} * recipe.count;
    while (left > 0) {
        const auto part = static_cast<std::uint32_t>(std::min<std::uint64_t>(left, kCountMax));
        if (!AddCraftedItems(inventory, recipe.result, part, registry, finisher)) {
            return false;
        }
        left -= part;
    }
    return true;
}

// Takes `need` plain items from the highest slots down: pouch, backpack, main, hotbar last.
bool TakeIngredient(Inventory& inventory, std::uint16_t item, std::uint64_t need)
{
    for (std::uint32_t i = kInventorySlots; i-- > 0 && need > 0;) {
        ItemStack& slot = inventory.slots[i];
        // This must agree with what CountPlain counts for TimesCraftable, or a batch judged
        // payable would run short here.
        if (slot.item != item || slot.count == 0 || !slot.IsPlain()) {
            continue;
        }
        const auto taken = static_cast<std::uint16_t>(std::min<std::uint64_t>(slot.count, need));
        slot.count = static_cast<std::uint16_t>(slot.count - taken);
        need -= taken;
        if (slot.count == 0) {
            slot.Clear();
        }
    }
    return need == 0;
}

// The crafts made on `trial`, a copy of `inventory`; `inventory` itself is never changed.
bool CraftOnCopy(const Recipe& recipe, std::uint32_t crafts, const Inventory& inventory, Inventory& trial,
                 const ItemRegistry& registry, const CraftFinisher& finisher)
{
    if (crafts == 0 || recipe.result == kNoItem || TimesCraftable(recipe, inventory) < crafts) {
        return false;
    }
    trial = inventory;
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        // TimesCraftable weighs each ingredient row alone, so this can still fail: with 3 held and
        // two rows asking 2 of the same item, it reports 1 craft but the second row finds only 1
        // left.
        if (!TakeIngredient(trial, ingredient.item, std::uint64_t{crafts} * ingredient.count)) {
            return false;
        }
    }
    return AddCraftResults(trial, recipe, crafts, registry, finisher);
}

bool ProduceOnCopy(const Recipe& recipe, std::uint32_t crafts, const Inventory& inventory, Inventory& trial,
                   const ItemRegistry& registry, const CraftFinisher& finisher)
{
    if (crafts == 0 || recipe.result == kNoItem) {
        return false;
    }
    trial = inventory;
    return AddCraftResults(trial, recipe, crafts, registry, finisher);
}

}  // namespace

std::uint32_t TimesCraftable(const Recipe& recipe, const Inventory& inventory)
{
    if (recipe.ingredients.empty()) {
        return 0;
    }
    std::uint32_t times = kCountMax;
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        if (ingredient.count == 0) {
            continue;  // never in a book; costs nothing rather than dividing by zero
        }
        // The scarcest ingredient decides: 10 held at 4 each and 7 held at 2 each give min(2, 3) =
        // 2.
        times = std::min(times, inventory.CountPlain(ingredient.item) / ingredient.count);
        if (times == 0) {
            break;
        }
    }
    return times;
}

// Items added before a failure stay in `inventory`, so a caller that needs all or nothing must
// pass a copy, as Craft and CraftWithoutMaterials do through their trial.
bool AddCraftedItems(Inventory& inventory, std::uint16_t item, std::uint32_t count, const ItemRegistry& registry,
                     const CraftFinisher& finisher)
{
    if (!finisher) {
        return inventory.AddItems(item, count, registry) == 0;
    }
    // The finisher may make each copy different, so the items go in singly instead of as one
    // count.
    for (std::uint32_t i = 0; i < count; ++i) {
        ItemStack stack;
        stack.item = item;
        stack.count = 1;
        finisher(stack);
        if (inventory.AddStack(stack, registry) != 0) {
            return false;
        }
    }
    return true;
}

bool Craft(const Recipe& recipe, std::uint32_t crafts, Inventory& inventory, const ItemRegistry& registry,
           const CraftFinisher& finisher)
{
    Inventory trial;
    if (!CraftOnCopy(recipe, crafts, inventory, trial, registry, finisher)) {
        return false;
    }
    inventory = std::move(trial);
    return true;
}

bool CraftWithoutMaterials(const Recipe& recipe, std::uint32_t crafts, Inventory& inventory,
                           const ItemRegistry& registry, const CraftFinisher& finisher)
{
    Inventory trial;
    if (!ProduceOnCopy(recipe, crafts, inventory, trial, registry, finisher)) {
        return false;
    }
    inventory = std::move(trial);
    return true;
}

CraftStatus CheckCraft(const Recipe& recipe, const Inventory& inventory, const ItemRegistry& registry,
                       std::uint32_t stationMask, bool creative)
{
    Inventory trial;
    if (creative) {
        return ProduceOnCopy(recipe, 1, inventory, trial, registry, {}) ? CraftStatus::kCanCraft : CraftStatus::kNoRoom;
    }
    // The first obstacle found is the one reported: the station, then the materials, and last the
    // attempt on a full copy.
    if (!HasStation(recipe, stationMask)) {
        return CraftStatus::kNoStation;
    }
    if (TimesCraftable(recipe, inventory) == 0) {
        return CraftStatus::kNoMaterials;
    }
    return CraftOnCopy(recipe, 1, inventory, trial, registry, {}) ? CraftStatus::kCanCraft : CraftStatus::kNoRoom;
}

std::uint32_t MaxCraftBatch(const Recipe& recipe, const Inventory& inventory, const ItemRegistry& registry,
                            std::uint32_t stationMask, bool creative)
{
    std::uint32_t high = 0;
    if (creative) {
        // One creative batch makes at most one full stack.
        const ItemDefinition* result = registry.Get(recipe.result);
        const std::uint32_t maxStack = result != nullptr ? result->maxStack : 1;
        const std::uint32_t perCraft = recipe.count != 0 ? recipe.count : 1;
        // A stack of 64 at 4 per craft allows 16 crafts; a recipe that gives more than one stack
        // would divide to 0 and is raised to 1.
        high = std::max<std::uint32_t>(maxStack / perCraft, 1);
    } else {
        if (!HasStation(recipe, stationMask)) {
            return 0;
        }
        high = TimesCraftable(recipe, inventory);
    }
    std::uint32_t low = 0;
    Inventory trial;
    while (low < high) {
        // Rounded up so that low = mid makes progress: with low 5 and high 6, mid is 6, where
        // rounding down would repeat 5 forever. The arithmetic is 64-bit because high - low + 1
        // would wrap to 0 with low at 0 and high at the 32-bit maximum.
        const auto mid = static_cast<std::uint32_t>(low + (std::uint64_t{high} - low + 1) / 2);
        const bool made = creative ? ProduceOnCopy(recipe, mid, inventory, trial, registry, {})
                                   : CraftOnCopy(recipe, mid, inventory, trial, registry, {});
        if (made) {
            low = mid;
        } else {
            // mid is at least 1 here, so this cannot wrap; when no attempt succeeds, high sinks to
            // 0 and so does the result.
            high = mid - 1;
        }
    }
    return low;
}

}  // namespace game
