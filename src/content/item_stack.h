// One stack of an item, as slots, chests, the pointer and the ground hold it. Plain data with
// no lookups, shared by everything that moves items.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace game {

inline constexpr std::size_t kAffixPositions = 5;

// One copy or pile of an item: in a slot, carried by the pointer, in a chest or on
// the ground. Plain stacks are interchangeable units; the other fields belong to
// one copy (upgrade level, rarity, affixes, sculpt, wear).
struct ItemStack {
    // 0xFFFF: no item.
    std::uint16_t item = 0xFFFF;
    std::uint16_t count = 0;
    // Upgrade level, shown after a plus sign.
    std::uint8_t level = 0;
    // Index into the rarity list of the rarity rules; 0 is the common rarity.
    std::uint8_t rarity = 0;
    // 1-based indices into the affix list; 0 marks an empty position.
    std::array<std::uint8_t, kAffixPositions> affixes{};
    // The roll of the affix in the same position, as byte / 255.
    std::array<std::uint8_t, kAffixPositions> affixRolls{};
    // Weapon-sculpt data as hexadecimal digits; empty when not sculpted.
    std::string sculpt;
    // Cracks, 0 to 7.
    std::uint8_t wear = 0;

    // No item or no count.
    bool IsEmpty() const { return item == 0xFFFF || count == 0; }
    // No level, rarity, first affix, wear or sculpt: what crafting uses and AddItems merges into.
    bool IsPlain() const { return level == 0 && rarity == 0 && affixes[0] == 0 && wear == 0 && sculpt.empty(); }
    // Everything but the count is equal, so the two may merge.
    bool SameItemAs(const ItemStack& other) const
    {
        return item == other.item && level == other.level && rarity == other.rarity && sculpt == other.sculpt &&
               wear == other.wear && affixes == other.affixes && affixRolls == other.affixRolls;
    }
    // Back to the default stack, releasing the sculpt text.
    void Clear()
    {
        ItemStack empty;
        std::swap(*this, empty);
    }
};

}  // namespace game
