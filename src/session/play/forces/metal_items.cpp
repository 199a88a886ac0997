/*
 * Tests the worn armour and the selected hotbar item with the same IsMetalItem check, so both
 * agree on what counts as metal.
 */
#include "session/play/forces/metal_items.h"

#include "content/inventory.h"
#include "session/play/inventory/item_queries.h"

namespace {

// The helmet, chest, legs and boots positions.
constexpr std::uint32_t kArmourPositions = 4;

}  // namespace

std::uint32_t ArmourMetalCount(const game::Inventory& inventory, const game::ItemRegistry& items)
{
    std::uint32_t count = 0;
    for (std::uint32_t position = 0; position < kArmourPositions; ++position) {
        if (IsMetalItem(inventory.equipment[position], items))
            ++count;
    }
    return count;
}

bool HeldItemIsMetal(const game::Inventory& inventory, const game::ItemRegistry& items)
{
    // A selection outside the hotbar counts as no metal and is turned away before it can index the
    // slots.
    if (inventory.selectedSlot >= game::kHotbarSlots)
        return false;
    return IsMetalItem(inventory.slots[inventory.selectedSlot], items);
}
