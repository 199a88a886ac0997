/*
 * Finds the selected stack and, through the registry, its item's definition; an empty stack's item
 * id is never looked up.
 */
#include "session/state/input/held_stack.h"

#include "content/inventory.h"
#include "content/item_registry.h"

game::ItemStack& SelectedStackOf(game::Inventory& inventory)
{
    // The modulo wraps the index: with 10 slots, 12 reads slot 2.
    return inventory.slots[inventory.selectedSlot % inventory.slots.size()];
}

const game::ItemStack& SelectedStackOf(const game::Inventory& inventory)
{
    return inventory.slots[inventory.selectedSlot % inventory.slots.size()];
}

const game::ItemDefinition* HeldItemOf(const game::Inventory& inventory, const game::ItemRegistry* items)
{
    const game::ItemStack& stack = SelectedStackOf(inventory);
    if (items == nullptr || stack.count == 0) return nullptr;
    return items->Get(stack.item);
}
