// A hero's belongings: the slot areas, equipment positions and purse, with the clicks, adds
// and sorts on them. A plain value over the item registry; the session keeps one per hero.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/item_registry.h"
#include "content/item_stack.h"

namespace game {

struct ItemDefinition;

// Slot areas: hotbar 0-8, main 9-35, backpack 36-89 (usable up to 35 + backpackSize),
// pouch 90-116 (usable up to 89 + pouchSize).
inline constexpr std::uint32_t kInventorySlots = 117;
inline constexpr std::uint32_t kHotbarSlots = 9;
inline constexpr std::uint32_t kMainFirstSlot = 9;
inline constexpr std::uint32_t kBackpackFirstSlot = 36;
inline constexpr std::uint32_t kBackpackMaxSlots = 54;
inline constexpr std::uint32_t kPouchFirstSlot = 90;
inline constexpr std::uint32_t kPouchMaxSlots = 27;
inline constexpr std::uint32_t kEquipmentPositions = 11;
// The equipment positions of the two bags; also the slot kinds of IsBagEmptyFrom.
inline constexpr std::uint32_t kBackpackPosition = 9;
inline constexpr std::uint32_t kPouchPosition = 10;

// The items that go to the pouch first, one bit per item id. An id at or beyond
// the length counts as not set.
struct PouchItemSet {
    std::vector<bool> bits;

    bool Test(std::uint16_t item) const { return item < bits.size() && bits[item]; }
    void Set(std::uint16_t item)
    {
        if (item < bits.size()) {
            bits[item] = true;
        }
    }
};

// A hero's belongings: slots, equipment, purse and the rule state the add
// operations need. A value type: crafting works on copies.
struct Inventory {
    std::array<ItemStack, kInventorySlots> slots{};
    // Positions: 0 helmet, 1 chest, 2 legs, 3 boots, 4 amulet, 5 and 6 rings,
    // 7 wings, 8 offhand, 9 back (backpack), 10 belt (pouch).
    std::array<ItemStack, kEquipmentPositions> equipment{};
    // The hotbar slot in use, 0 to 8.
    std::uint32_t selectedSlot = 0;
    // Money, in copper.
    std::uint64_t purse = 0;
    // Copper, silver and gold coin items; 0xFFFF for none.
    std::array<std::uint16_t, 3> coinItems{0xFFFF, 0xFFFF, 0xFFFF};
    // Copper value of one coin of each kind; 0 means that kind is not money.
    std::array<std::uint64_t, 3> coinValues{};
    std::uint32_t backpackSize = 0;
    std::uint32_t pouchSize = 0;
    PouchItemSet pouchItems;

    // The stack in a slot; the index must lie below kInventorySlots.
    const ItemStack& Slot(std::uint32_t index) const { return slots[index]; }
    std::int32_t SelectedSlot() const { return static_cast<std::int32_t>(selectedSlot); }
    // Sets the coin items and their values from the coin ratio.
    void SetCoinItems(std::uint16_t copper, std::uint16_t silver, std::uint16_t gold, std::uint64_t coinRatio);
    // Turns every coin stack into purse value; true when any was.
    bool ConvertCoins();
    // Adds plain items; returns the count that did not fit.
    std::uint32_t AddItems(std::uint16_t item, std::uint32_t count, const ItemRegistry& registry);
    // Puts plain items into pouch slots 90 up to, not including, pouchEnd; returns the count left.
    std::uint32_t TopUpPouch(std::uint16_t item, std::uint32_t count, std::uint32_t maxStack, std::uint32_t pouchEnd);
    // Adds a whole stack (not changed); returns the count that did not fit.
    std::uint32_t AddStack(const ItemStack& stack, const ItemRegistry& registry);
    // Removes `count` items from the selected hotbar slot; false when it holds fewer.
    bool TakeFromSelectedSlot(std::uint16_t count);
    // Removes one item of the id from the first slot holding it; false when none does.
    bool RemoveOneOf(std::uint16_t item);
    // Items of that id held in plain stacks, over all 117 slots.
    std::uint32_t CountPlain(std::uint16_t item) const;
    // Recomputes backpackSize and pouchSize from equipment positions 9 and 10.
    void UpdateBagCapacity(const ItemRegistry& registry);
    // For kind 9 (backpack) or 10 (pouch): whether that area is empty from index `first` on.
    bool IsBagEmptyFrom(std::uint32_t slotKind, std::uint32_t first) const;
    // The primary click on a slot with the carried stack.
    void ClickSlot(std::uint32_t slot, ItemStack& carried, const ItemRegistry& registry);
    // A click on an equipment position with the carried stack.
    bool ClickEquipment(std::uint32_t position, ItemStack& carried, const ItemRegistry& registry);
    // Quick equip from a slot.
    bool EquipFromSlot(std::uint32_t slot, const ItemRegistry& registry);
    // Quick take-off into the main area or the hotbar.
    bool Unequip(std::uint32_t position, const ItemRegistry& registry);
    // Sorts the main area with the backpack, and the pouch apart; the hotbar stays.
    void Sort(const ItemRegistry& registry);
    // Merges and sorts the stacks of the listed slots among them.
    void SortSlots(const std::vector<std::uint32_t>& slotIndices, const ItemRegistry& registry);
};

// Whether an item fits an equipment position; false without a definition or past position 10.
bool FitsEquipmentSlot(std::uint32_t position, const ItemDefinition* definition);

// The secondary click on any slot, of the inventory or of a container: place one, or take half.
void PlaceOneOrTakeHalf(ItemStack& slot, ItemStack& carried, const ItemRegistry& registry);

}  // namespace game
