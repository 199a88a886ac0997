/*
 * Turns the contents of the companion's slots into counts, picks the next recipe from them and
 * carries it out. The caller looks up the item ids, counts, asks for the recipe and passes the
 * same counts on to make it, so the inventory must not change in between. Ingredients are checked
 * in full before the first one is removed.
 */
#include "creatures/companion/companion_crafting.h"

#include <string>

#include "content/stack_values.h"
#include "content/item_definition.h"
#include "creatures/companion/companion.h"

namespace creatures {
namespace {

constexpr std::uint32_t kPlanksPerLog = 4;
constexpr std::uint32_t kSticksPerPlank = 4;
constexpr std::uint32_t kPlanksWanted = 4;
constexpr std::uint32_t kSticksWanted = 2;
constexpr std::uint32_t kPickaxePlanks = 3;
constexpr std::uint32_t kPickaxeSticks = 2;

// Matches part of the id, so every kind of log serves, not just "wood_log". An unknown item is no
// log.
bool IsLog(std::uint16_t item, const game::ItemRegistry& items)
{
    const game::ItemDefinition* definition = items.Get(item);
    return definition != nullptr && definition->id.find("log") != std::string::npos;
}

std::uint32_t HeldInSlots(const game::Inventory& inventory, std::uint16_t item)
{
    std::uint32_t held = 0;
    for (std::uint32_t i = 0; i < kCompanionSlots; ++i) {
        const game::ItemStack& stack = inventory.slots[i];
        if (!stack.IsEmpty() && stack.item == item)
            held += stack.count;
    }
    return held;
}

// Removes that many from slots 0 to 35, or nothing when fewer are there.
bool TakeFromSlots(game::Inventory& inventory, std::uint16_t item, std::uint32_t count)
{
    // Counting first is what makes the removal all or nothing; the loop below then always finds
    // enough.
    if (item == game::kNoItem || HeldInSlots(inventory, item) < count)
        return false;
    for (std::uint32_t i = 0; i < kCompanionSlots && count > 0; ++i) {
        game::ItemStack& stack = inventory.slots[i];
        if (stack.IsEmpty() || stack.item != item)
            continue;
        // Takes from the lowest slots first. For 3 out of stacks of 2 and 4, the first gives 2 and
        // is emptied, the second gives 1 and keeps 3.
        const std::uint32_t taken = count < stack.count ? count : stack.count;
        stack.count = static_cast<std::uint16_t>(stack.count - taken);
        count -= taken;
        // A stack at zero is replaced as a whole, so no item id stays behind in a free slot.
        if (stack.count == 0)
            stack = game::EmptyItemStack();
    }
    return true;
}

}  // namespace

CompanionItems FindCompanionItems(const game::ItemRegistry& items)
{
    return {items.FindByName("planks"), items.FindByName("stick"), items.FindByName("wooden_pickaxe"),
            items.FindByName("wood_log"), items.FindByName("stone")};
}

CompanionCounts CountCompanionItems(const game::Inventory& inventory, const game::ItemRegistry& items,
                                    const CompanionItems& chain)
{
    CompanionCounts counts;
    for (std::uint32_t i = 0; i < kCompanionSlots; ++i) {
        const game::ItemStack& stack = inventory.slots[i];
        if (stack.IsEmpty())
            continue;
        if (IsLog(stack.item, items)) {
            counts.logs += stack.count;
            // Keeps only the first kind met, because the planks recipe removes one log of exactly
            // this item.
            if (counts.firstLog == game::kNoItem)
                counts.firstLog = stack.item;
        }
        if (stack.item == chain.planks)
            counts.planks += stack.count;
        if (stack.item == chain.stick)
            counts.sticks += stack.count;
        if (stack.item == chain.pickaxe)
            counts.pickaxes += stack.count;
    }
    return counts;
}

// One log is just enough: it gives 4 planks, one of them becomes 4 sticks, and the 3 planks left
// with 2 of the sticks make the pickaxe, leaving 2 sticks.
CompanionRecipe NextCompanionRecipe(const CompanionCounts& counts)
{
    if (counts.logs >= 1 && counts.planks < kPlanksWanted)
        return CompanionRecipe::kPlanks;
    if (counts.planks >= 1 && counts.sticks < kSticksWanted)
        return CompanionRecipe::kSticks;
    if (counts.planks >= kPickaxePlanks && counts.sticks >= kPickaxeSticks && counts.pickaxes == 0)
        return CompanionRecipe::kPickaxe;
    return CompanionRecipe::kNone;
}

bool MakeCompanionRecipe(CompanionRecipe recipe, const CompanionCounts& counts, const CompanionItems& chain,
                         game::Inventory& inventory, const game::ItemRegistry& items)
{
    switch (recipe) {
    case CompanionRecipe::kPlanks:
        if (chain.planks == game::kNoItem || !TakeFromSlots(inventory, counts.firstLog, 1))
            return false;
        inventory.AddItems(chain.planks, kPlanksPerLog, items);
        return true;
    case CompanionRecipe::kSticks:
        if (chain.stick == game::kNoItem || !TakeFromSlots(inventory, chain.planks, 1))
            return false;
        inventory.AddItems(chain.stick, kSticksPerPlank, items);
        return true;
    case CompanionRecipe::kPickaxe:
        // The sticks are checked before the planks go, since taking planks cannot be undone here.
        // The removal of the sticks below can then no longer fail, and its result is ignored.
        if (chain.pickaxe == game::kNoItem || HeldInSlots(inventory, chain.stick) < kPickaxeSticks ||
            !TakeFromSlots(inventory, chain.planks, kPickaxePlanks))
            return false;
        TakeFromSlots(inventory, chain.stick, kPickaxeSticks);
        inventory.AddItems(chain.pickaxe, 1, items);
        return true;
    case CompanionRecipe::kNone:
        break;
    }
    return false;
}

}  // namespace creatures
