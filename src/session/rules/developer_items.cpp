/*
 * Looks the item up by name and checks the position against the equipment's size before it writes,
 * so a refused call leaves the slot as it was.
 */
#include "session/rules/developer_items.h"

#include "content/inventory.h"
#include "content/item_registry.h"

bool EquipDeveloperItem(game::Inventory& inventory, const game::ItemRegistry& items, std::string_view itemId,
                        std::uint32_t position, std::uint8_t level)
{
    const std::uint16_t item = items.FindByName(itemId);
    if (item == game::kNoItem || position >= inventory.equipment.size())
        return false;
    game::ItemStack stack;
    stack.item = item;
    stack.count = 1;
    stack.level = level;
    inventory.equipment[position] = stack;
    return true;
}
