/*
 * Resets a slot that runs out to a default stack, so no item id lingers with a zero count.
 */
#include "session/tools/inventory_take.h"

bool RemoveOneOf(game::Inventory& inventory, std::uint16_t item)
{
    for (game::ItemStack& stack : inventory.slots) {
        if (stack.IsEmpty() || stack.item != item)
            continue;
        if (--stack.count == 0)
            stack = game::ItemStack{};
        return true;
    }
    return false;
}
