// The empty stack every cleared slot holds, and the gear key by which other players see a
// worn or held piece.
#pragma once

#include <cstdint>

#include "content/item_stack.h"

namespace game {

// No item, no count, no level, rarity, affixes, sculpt or wear: what every cleared slot and
// every stack started from nothing holds.
inline ItemStack EmptyItemStack() { return ItemStack{}; }

// What another player needs to draw a piece of gear: the item (0xFFFF for none), its level
// and its rarity.
struct ItemGearKey {
    std::uint16_t item = 0xFFFF;
    std::uint8_t level = 0;
    std::uint8_t rarity = 0;

    bool operator==(const ItemGearKey&) const = default;
};

// The gear key of a stack; an empty stack (no item or no count) is (0xFFFF, 0, 0).
inline ItemGearKey GearKey(const ItemStack& stack)
{
    if (stack.IsEmpty()) return ItemGearKey{};
    return ItemGearKey{stack.item, stack.level, stack.rarity};
}

}  // namespace game
