#include "session/play/forces/metal_items.h"

#include <array>

#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"

namespace {

constexpr std::array<std::string_view, 18> kMetalWords = {
    "iron", "steel", "copper",  "bronze", "silver",   "lead",  "tin",   "titanium", "mithril",
    "adamant", "orichalcum", "electrum", "gold", "cobalt", "chain", "plate", "brass", "metal",
};

// The helmet, chest, legs and boots positions.
constexpr std::uint32_t kArmourPositions = 4;

bool StackIsMetal(const game::ItemStack& stack, const game::ItemRegistry& items)
{
    if (stack.IsEmpty())
        return false;
    const game::ItemDefinition* definition = items.Get(stack.item);
    return definition != nullptr && IsMetalItemId(definition->id);
}

}  // namespace

bool IsMetalItemId(std::string_view id)
{
    for (std::string_view word : kMetalWords) {
        if (id.find(word) != std::string_view::npos)
            return true;
    }
    return false;
}

std::uint32_t ArmourMetalCount(const game::Inventory& inventory, const game::ItemRegistry& items)
{
    std::uint32_t count = 0;
    for (std::uint32_t position = 0; position < kArmourPositions; ++position) {
        if (StackIsMetal(inventory.equipment[position], items))
            ++count;
    }
    return count;
}

bool HeldItemIsMetal(const game::Inventory& inventory, const game::ItemRegistry& items)
{
    if (inventory.selectedSlot >= game::kHotbarSlots)
        return false;
    return StackIsMetal(inventory.slots[inventory.selectedSlot], items);
}
