/*
 * Moves item stacks between a hero's slots, the equipment positions, a carried stack and the
 * purse. Adding goes through the open slots twice, first to top up matching stacks and then to
 * fill empty ones, and returns what found no room. Coin items that have a value become purse money
 * when added as plain items, so SetCoinItems has to run before that. The two bag sizes are derived
 * from the worn bags: the equipment methods refuse a change that would close slots still holding
 * items, and call UpdateBagCapacity after each change they make.
 */
#include "content/inventory.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace game {

namespace {

constexpr std::uint64_t kPurseMax = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint32_t kBackpackLastSlot = kBackpackFirstSlot + kBackpackMaxSlots - 1;  // 89
constexpr std::uint32_t kPouchLastSlot = kPouchFirstSlot + kPouchMaxSlots - 1;           // 116
constexpr std::uint32_t kMainEndSlot = kBackpackFirstSlot;                              // hotbar and main: 0-35

// The EquipSlot each equipment position accepts; two positions take rings.
constexpr std::array<EquipSlot, kEquipmentPositions> kPositionSlots = {
    EquipSlot::kHelmet, EquipSlot::kChest, EquipSlot::kLegs,    EquipSlot::kBoots,
    EquipSlot::kAmulet, EquipSlot::kRing,  EquipSlot::kRing,    EquipSlot::kWings,
    EquipSlot::kOffhand, EquipSlot::kBack, EquipSlot::kBelt,
};

// A range of slot indices, first included, end excluded.
struct SlotRange {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
};

// count * value added to the purse; both saturate rather than wrap, so a huge
// coin value never turns into a small purse.
void AddToPurse(std::uint64_t& purse, std::uint64_t count, std::uint64_t value)
{
    // The division finds an overflow before the product is formed. The test for zero comes first
    // because it guards that division.
    const std::uint64_t amount = (value != 0 && count > kPurseMax / value) ? kPurseMax : count * value;
    // Compares against the room left in the purse, since testing the sum itself would come after
    // it had wrapped.
    purse = (kPurseMax - purse < amount) ? kPurseMax : purse + amount;
}

// The coin kind (0 copper, 1 silver, 2 gold) of the first coin item equal to `item`, or -1.
int CoinKind(const std::array<std::uint16_t, 3>& coinItems, std::uint16_t item)
{
    for (int kind = 0; kind < 3; ++kind) {
        if (coinItems[kind] == item) {
            return kind;
        }
    }
    return -1;
}

// The largest stack of an item; 1 when the registry does not know it.
std::uint32_t MaxStackOf(const ItemRegistry& registry, std::uint16_t item)
{
    const ItemDefinition* definition = registry.Get(item);
    // A maximum of 0 counts as 1, so a known item can still take up a slot.
    return definition != nullptr ? std::max<std::uint32_t>(definition->maxStack, 1) : 1;
}

// The first slot past the open backpack: size 20 gives 56, and size 0 gives 36, which makes a
// range starting at 36 empty. The clamp keeps the end at or below 90, where the pouch starts.
std::uint32_t UsableBackpackEnd(const Inventory& inventory)
{
    return kBackpackFirstSlot + std::min(inventory.backpackSize, kBackpackMaxSlots);
}

// Works like the backpack end: size 9 gives 99, and the clamp keeps the result within the 117
// slots.
std::uint32_t UsablePouchEnd(const Inventory& inventory)
{
    return kPouchFirstSlot + std::min(inventory.pouchSize, kPouchMaxSlots);
}

// Both ends are included, and a first slot past the last gives true. A full-size backpack relies
// on this: 36 + 54 = 90 lies past 89, so no slot is left to test. The 64-bit indices keep the
// callers' sums from wrapping.
bool AllEmpty(const Inventory& inventory, std::uint64_t first, std::uint64_t last)
{
    for (std::uint64_t slot = first; slot <= last; ++slot) {
        if (!inventory.slots[slot].IsEmpty()) {
            return false;
        }
    }
    return true;
}

// Stacks plain items of `item` into the ranges: first topping up plain stacks with
// room, then filling empty slots. Returns the count left.
std::uint32_t PlacePlainItems(Inventory& inventory, std::uint16_t item, std::uint32_t count, std::uint32_t maxStack,
                              const SlotRange* ranges, std::size_t rangeCount)
{
    // This pass covers all the ranges before any empty slot is used, so a partial stack in the
    // last range is filled ahead of an empty slot in the first. With a maximum of 99, adding 20 to
    // a stack of 90 moves 9 and leaves 11 for the next slots.
    for (std::size_t r = 0; r < rangeCount && count > 0; ++r) {
        for (std::uint32_t i = ranges[r].first; i < ranges[r].end && count > 0; ++i) {
            ItemStack& slot = inventory.slots[i];
            if (!slot.IsEmpty() && slot.item == item && slot.IsPlain() && slot.count < maxStack) {
                // The subtraction cannot wrap, because the condition above admits only stacks
                // below the maximum.
                const std::uint32_t moved = std::min(count, maxStack - slot.count);
                slot.count = static_cast<std::uint16_t>(slot.count + moved);
                count -= moved;
            }
        }
    }
    for (std::size_t r = 0; r < rangeCount && count > 0; ++r) {
        for (std::uint32_t i = ranges[r].first; i < ranges[r].end && count > 0; ++i) {
            ItemStack& slot = inventory.slots[i];
            if (slot.IsEmpty()) {
                slot.Clear();
                slot.item = item;
                const std::uint32_t placed = std::min(count, maxStack);
                slot.count = static_cast<std::uint16_t>(placed);
                count -= placed;
            }
        }
    }
    return count;
}

// The bag area of equipment position 9 or 10: its first and last slot.
struct BagArea {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};

// Any position other than 9 yields the pouch area, so callers check for 9 or 10 first.
BagArea BagAreaOf(std::uint32_t position)
{
    return position == kBackpackPosition ? BagArea{kBackpackFirstSlot, kBackpackLastSlot}
                                         : BagArea{kPouchFirstSlot, kPouchLastSlot};
}

// The slots a bag item opens when equipped at position 9 or 10.
std::uint32_t BagSlotsOf(std::uint32_t position, const ItemDefinition& definition)
{
    return position == kBackpackPosition ? definition.backpack : definition.pouch;
}

// Holds the category beside the stack so that the comparison needs no registry lookup.
struct SortEntry {
    ItemStack stack;
    std::uint8_t category = 0;
};

}  // namespace

// The bounds test must come before the table is indexed. Callers also rely on the null test: after
// a true result they may dereference the definition.
bool FitsEquipmentSlot(std::uint32_t position, const ItemDefinition* definition)
{
    if (definition == nullptr || position >= kEquipmentPositions) {
        return false;
    }
    return definition->slot == kPositionSlots[position];
}

// The ratio is raised to at least 2, so silver is worth more than copper. A ratio of 100 gives 1,
// 100 and 10000 copper; a square too large for 64 bits saturates. A kind without an item gets
// value 0, which ConvertCoins and AddItems read as not money.
void Inventory::SetCoinItems(std::uint16_t copper, std::uint16_t silver, std::uint16_t gold, std::uint64_t coinRatio)
{
    coinItems = {copper, silver, gold};
    const std::uint64_t ratio = std::max<std::uint64_t>(coinRatio, 2);
    const std::uint64_t squared = ratio > kPurseMax / ratio ? kPurseMax : ratio * ratio;
    coinValues[0] = copper != kNoItem ? 1 : 0;
    coinValues[1] = silver != kNoItem ? ratio : 0;
    coinValues[2] = gold != kNoItem ? squared : 0;
}

// Looks through all the slots, closed bag slots included, but not at the equipment. With a ratio
// of 100, a stack of 3 silver adds 300 to the purse.
bool Inventory::ConvertCoins()
{
    bool converted = false;
    for (ItemStack& slot : slots) {
        if (slot.IsEmpty()) {
            continue;
        }
        const int kind = CoinKind(coinItems, slot.item);
        // The sign test comes first because -1 must not be used as an index.
        if (kind >= 0 && coinValues[kind] != 0) {
            AddToPurse(purse, slot.count, coinValues[kind]);
            slot.Clear();
            converted = true;
        }
    }
    return converted;
}

// Coins are handled before the registry lookup: they take no slot and count as fully accepted,
// even when the purse is already at its limit. An item the registry does not know is refused
// whole.
std::uint32_t Inventory::AddItems(std::uint16_t item, std::uint32_t count, const ItemRegistry& registry)
{
    if (item != kNoItem) {
        const int kind = CoinKind(coinItems, item);
        if (kind >= 0 && coinValues[kind] != 0) {
            AddToPurse(purse, count, coinValues[kind]);
            return 0;
        }
    }
    const ItemDefinition* definition = registry.Get(item);
    if (definition == nullptr) {
        return count;
    }
    if (count == 0) {
        return 0;
    }
    const std::uint32_t maxStack = std::max<std::uint32_t>(definition->maxStack, 1);
    // Only items marked for the pouch try it first; what does not fit there goes on to the hotbar,
    // main area and backpack.
    if (pouchSize > 0 && pouchItems.Test(item)) {
        count = TopUpPouch(item, count, maxStack, UsablePouchEnd(*this));
    }
    const SlotRange ranges[] = {{0, kMainEndSlot}, {kBackpackFirstSlot, UsableBackpackEnd(*this)}};
    return PlacePlainItems(*this, item, count, maxStack, ranges, 2);
}

// Tests neither pouchItems nor pouchSize, so the caller decides whether the item belongs here and
// how far the pouch is open. An end at or below 90 places nothing and returns the whole count.
std::uint32_t Inventory::TopUpPouch(std::uint16_t item, std::uint32_t count, std::uint32_t maxStack,
                                    std::uint32_t pouchEnd)
{
    const SlotRange pouch{kPouchFirstSlot, std::min(pouchEnd, kInventorySlots)};
    return PlacePlainItems(*this, item, count, std::max<std::uint32_t>(maxStack, 1), &pouch, 1);
}

// Plain stacks go through AddItems and so can become purse money. Other stacks skip the coin check
// and merge only where SameItemAs holds, so their own data is not mixed into a different stack.
std::uint32_t Inventory::AddStack(const ItemStack& stack, const ItemRegistry& registry)
{
    if (stack.IsEmpty()) {
        return 0;
    }
    if (stack.IsPlain()) {
        return AddItems(stack.item, stack.count, registry);
    }
    const ItemDefinition* definition = registry.Get(stack.item);
    if (definition == nullptr) {
        return stack.count;
    }
    const std::uint32_t maxStack = std::max<std::uint32_t>(definition->maxStack, 1);
    std::uint32_t left = stack.count;

    // Room for the pouch, the hotbar with main, and the backpack; the pouch is listed first so
    // that it is tried first.
    SlotRange ranges[3];
    std::size_t rangeCount = 0;
    if (pouchSize > 0 && pouchItems.Test(stack.item)) {
        ranges[rangeCount++] = {kPouchFirstSlot, UsablePouchEnd(*this)};
    }
    ranges[rangeCount++] = {0, kMainEndSlot};
    ranges[rangeCount++] = {kBackpackFirstSlot, UsableBackpackEnd(*this)};

    for (std::size_t r = 0; r < rangeCount && left > 0; ++r) {
        for (std::uint32_t i = ranges[r].first; i < ranges[r].end && left > 0; ++i) {
            ItemStack& slot = slots[i];
            if (!slot.IsEmpty() && slot.SameItemAs(stack) && slot.count < maxStack) {
                const std::uint32_t moved = std::min(left, maxStack - slot.count);
                slot.count = static_cast<std::uint16_t>(slot.count + moved);
                left -= moved;
            }
        }
    }
    for (std::size_t r = 0; r < rangeCount && left > 0; ++r) {
        for (std::uint32_t i = ranges[r].first; i < ranges[r].end && left > 0; ++i) {
            ItemStack& slot = slots[i];
            if (slot.IsEmpty()) {
                // Copying the whole stack carries its extra data along. The count is then set
                // again, because part of it may already have been merged or may exceed one slot's
                // maximum.
                slot = stack;
                const std::uint32_t placed = std::min(left, maxStack);
                slot.count = static_cast<std::uint16_t>(placed);
                left -= placed;
            }
        }
    }
    return left;
}

// Takes all of the count or nothing: asking for 6 from a stack of 5 changes nothing and returns
// false. Taking the last item clears the slot.
bool Inventory::TakeFromSelectedSlot(std::uint16_t count)
{
    // A selected slot outside the hotbar (a damaged save) takes nothing.
    if (selectedSlot >= kHotbarSlots) {
        return false;
    }
    ItemStack& slot = slots[selectedSlot];
    if (slot.item == kNoItem || slot.count == 0 || slot.count < count) {
        return false;
    }
    slot.count = static_cast<std::uint16_t>(slot.count - count);
    if (slot.count == 0) {
        slot.Clear();
    }
    return true;
}

// Searches from slot 0, so the hotbar gives up its items first. It compares only the id, so unlike
// CountPlain it also accepts stacks that are not plain.
bool Inventory::RemoveOneOf(std::uint16_t item)
{
    if (item == kNoItem) {
        return false;
    }
    for (ItemStack& slot : slots) {
        if (slot.item == item && slot.count > 0) {
            slot.count = static_cast<std::uint16_t>(slot.count - 1);
            if (slot.count == 0) {
                slot.Clear();
            }
            return true;
        }
    }
    return false;
}

std::uint32_t Inventory::CountPlain(std::uint16_t item) const
{
    if (item == kNoItem) {
        return 0;
    }
    std::uint32_t total = 0;
    for (const ItemStack& slot : slots) {
        if (slot.item == item && slot.IsPlain()) {
            total += slot.count;
        }
    }
    return total;
}

// Starts from zero, so an empty position, an unknown item or one of the wrong kind closes its
// area. It moves no items out of closed slots, which is why the equipment methods test the area
// beforehand.
void Inventory::UpdateBagCapacity(const ItemRegistry& registry)
{
    backpackSize = 0;
    pouchSize = 0;
    const ItemStack& back = equipment[kBackpackPosition];
    if (!back.IsEmpty()) {
        const ItemDefinition* definition = registry.Get(back.item);
        if (definition != nullptr && definition->slot == EquipSlot::kBack) {
            backpackSize = std::min<std::uint32_t>(definition->backpack, kBackpackMaxSlots);
        }
    }
    const ItemStack& belt = equipment[kPouchPosition];
    if (!belt.IsEmpty()) {
        const ItemDefinition* definition = registry.Get(belt.item);
        if (definition != nullptr && definition->slot == EquipSlot::kBelt) {
            pouchSize = std::min<std::uint32_t>(definition->pouch, kPouchMaxSlots);
        }
    }
}

// The `first` argument is an offset into the area, not a slot index: 20 for the backpack tests
// slots 56 to 89. Any other slot kind returns true, as it has no area to keep items in.
bool Inventory::IsBagEmptyFrom(std::uint32_t slotKind, std::uint32_t first) const
{
    if (slotKind != kBackpackPosition && slotKind != kPouchPosition) {
        return true;
    }
    const BagArea area = BagAreaOf(slotKind);
    return AllEmpty(*this, std::uint64_t{area.first} + first, area.last);
}

void Inventory::ClickSlot(std::uint32_t index, ItemStack& carried, const ItemRegistry& registry)
{
    if (index >= kInventorySlots) {
        return;
    }
    // Slots the worn bag does not open ignore clicks: with size 20 these are 56 to 89. Items put
    // there would be out of reach of adding and sorting.
    if (index >= UsableBackpackEnd(*this) && index <= kBackpackLastSlot) {
        return;
    }
    if (index >= UsablePouchEnd(*this) && index <= kPouchLastSlot) {
        return;
    }
    ItemStack& slot = slots[index];
    if (carried.IsEmpty()) {
        carried = std::move(slot);
        // Needed after the move, which may leave the old id and count behind and so duplicate the
        // stack.
        slot.Clear();
        return;
    }
    if (slot.item == kNoItem || slot.count == 0) {
        slot = std::move(carried);
        carried.Clear();
    } else if (!slot.SameItemAs(carried)) {
        std::swap(slot, carried);
    } else {
        const std::uint32_t maxStack = MaxStackOf(registry, slot.item);
        // A stack at or above the maximum has no room; without this test the unsigned subtraction
        // could wrap. With a maximum of 99, a slot of 90 and 20 carried, 9 move and 11 stay in
        // hand.
        const std::uint32_t room = slot.count >= maxStack ? 0 : maxStack - slot.count;
        const std::uint32_t moved = std::min<std::uint32_t>(carried.count, room);
        slot.count = static_cast<std::uint16_t>(slot.count + moved);
        carried.count = static_cast<std::uint16_t>(carried.count - moved);
        if (carried.count == 0) {
            carried.Clear();
        }
    }
}

// Takes the slot by reference, so it knows neither its index nor whether a bag opens it. With a
// full hand it places one item, or swaps when the items differ; with an empty hand it takes half.
void PlaceOneOrTakeHalf(ItemStack& slot, ItemStack& carried, const ItemRegistry& registry)
{
    if (!carried.IsEmpty()) {
        if (!slot.IsEmpty()) {
            if (!slot.SameItemAs(carried)) {
                std::swap(slot, carried);
                return;
            }
            if (slot.count >= MaxStackOf(registry, slot.item)) {
                return;
            }
            slot.count = static_cast<std::uint16_t>(slot.count + 1);
        } else {
            // Copies the carried stack so that the single item keeps its extra data; the shared
            // code below then lowers the carried count.
            slot = carried;
            slot.count = 1;
        }
        carried.count = static_cast<std::uint16_t>(carried.count - 1);
        if (carried.count == 0) {
            carried.Clear();
        }
        return;
    }
    if (slot.IsEmpty()) {
        return;
    }
    // Rounds up, so the hand gets the larger part: 5 gives 3 and leaves 2, and a single item is
    // taken whole, which clears the slot.
    const std::uint16_t taken = static_cast<std::uint16_t>((std::uint32_t{slot.count} + 1) / 2);
    carried = slot;
    carried.count = taken;
    slot.count = static_cast<std::uint16_t>(slot.count - taken);
    if (slot.count == 0) {
        slot.Clear();
    }
}

// Returns true only when something changed. A carried stack tries to equip one item, a single
// carried item changes places with the worn one, and an empty hand takes the worn one off.
bool Inventory::ClickEquipment(std::uint32_t position, ItemStack& carried, const ItemRegistry& registry)
{
    if (position >= kEquipmentPositions) {
        return false;
    }
    ItemStack& worn = equipment[position];
    const bool isBag = position == kBackpackPosition || position == kPouchPosition;
    if (!carried.IsEmpty()) {
        const ItemDefinition* definition = registry.Get(carried.item);
        if (!FitsEquipmentSlot(position, definition)) {
            return false;
        }
        if (carried.count > 1) {
            // A stack of bags is never equipped: one of it would have to stay carried.
            if (!worn.IsEmpty() || isBag) {
                return false;
            }
            // One item is worn and the rest stay in hand, which is why the position had to be
            // empty: a replaced item would have nowhere to go.
            worn = carried;
            worn.count = 1;
            carried.count = static_cast<std::uint16_t>(carried.count - 1);
            UpdateBagCapacity(registry);
            return true;
        }
        // Every slot the new bag will not open must be empty. Changing a backpack of 30 for one of
        // 20 needs slots 56 to 89 empty, while items in 36 to 55 may stay.
        if (isBag && !IsBagEmptyFrom(position, BagSlotsOf(position, *definition))) {
            return false;
        }
        std::swap(carried, worn);
        // Has to follow the swap, because the sizes are read from what is worn now.
        UpdateBagCapacity(registry);
        return true;
    }
    // Taking a bag off closes its whole area, so the test starts at offset 0. Other positions pass
    // it.
    if (worn.IsEmpty() || !IsBagEmptyFrom(position, 0)) {
        return false;
    }
    carried = std::move(worn);
    worn.Clear();
    UpdateBagCapacity(registry);
    return true;
}

bool Inventory::EquipFromSlot(std::uint32_t index, const ItemRegistry& registry)
{
    if (index >= kInventorySlots || slots[index].IsEmpty()) {
        return false;
    }
    ItemStack& slot = slots[index];
    const ItemDefinition* definition = registry.Get(slot.item);
    if (definition == nullptr) {
        return false;
    }
    if (slot.count > 1) {
        // Stops before position 9, so stacked bags are not equipped here either. Only an empty
        // position will do, since the slot still holds the rest of the stack.
        for (std::uint32_t p = 0; p < kBackpackPosition; ++p) {
            if (FitsEquipmentSlot(p, definition) && equipment[p].IsEmpty()) {
                equipment[p] = slot;
                equipment[p].count = 1;
                slot.count = static_cast<std::uint16_t>(slot.count - 1);
                UpdateBagCapacity(registry);
                return true;
            }
        }
        return false;
    }
    // The value 11 means no position found yet. The first loop looks for a free fitting position,
    // the second accepts an occupied one. A ring goes to 6 when only 5 is taken, and replaces the
    // one at 5 when both are.
    std::uint32_t target = kEquipmentPositions;
    for (std::uint32_t p = 0; p < kEquipmentPositions && target == kEquipmentPositions; ++p) {
        if (FitsEquipmentSlot(p, definition) && equipment[p].IsEmpty()) {
            target = p;
        }
    }
    for (std::uint32_t p = 0; p < kEquipmentPositions && target == kEquipmentPositions; ++p) {
        if (FitsEquipmentSlot(p, definition)) {
            target = p;
        }
    }
    if (target == kEquipmentPositions) {
        return false;
    }
    if (target == kBackpackPosition || target == kPouchPosition) {
        const BagArea area = BagAreaOf(target);
        const std::uint32_t opened = BagSlotsOf(target, *definition);
        if (!AllEmpty(*this, std::uint64_t{area.first} + opened, area.last)) {
            return false;
        }
        // A bag is never equipped from inside the area that it changes.
        const std::uint32_t current = target == kBackpackPosition ? backpackSize : pouchSize;
        // Covers the larger of the old and new sizes. With 10 slots open and a bag of 20, slots 36
        // to 55 are refused, because the swap would leave the old bag inside the area the new one
        // opens.
        const std::uint64_t reach = std::max(opened, current);
        if (index >= area.first && index < area.first + reach) {
            return false;
        }
    }
    // The replaced item lands in the slot the new one came from, so no free slot is needed.
    std::swap(slot, equipment[target]);
    UpdateBagCapacity(registry);
    return true;
}

bool Inventory::Unequip(std::uint32_t position, const ItemRegistry& registry)
{
    if (position >= kEquipmentPositions || equipment[position].IsEmpty()) {
        return false;
    }
    if ((position == kBackpackPosition || position == kPouchPosition) && !IsBagEmptyFrom(position, 0)) {
        return false;
    }
    // The value 117 means no slot found yet. The main area is tried before the hotbar, and the bag
    // slots are not tried at all; when both are full the item stays worn.
    std::uint32_t target = kInventorySlots;
    for (std::uint32_t i = kMainFirstSlot; i < kMainEndSlot && target == kInventorySlots; ++i) {
        if (slots[i].IsEmpty()) {
            target = i;
        }
    }
    for (std::uint32_t i = 0; i < kHotbarSlots && target == kInventorySlots; ++i) {
        if (slots[i].IsEmpty()) {
            target = i;
        }
    }
    if (target == kInventorySlots) {
        return false;
    }
    slots[target] = std::move(equipment[position]);
    // Must come before the sizes are recomputed, or a moved-from bag might still count as worn.
    equipment[position].Clear();
    UpdateBagCapacity(registry);
    return true;
}

// Two separate lists keep stacks from crossing between the pouch and the rest. Only open slots are
// listed, so a missing bag adds none.
void Inventory::Sort(const ItemRegistry& registry)
{
    std::vector<std::uint32_t> main;
    for (std::uint32_t i = kMainFirstSlot; i < UsableBackpackEnd(*this); ++i) {
        main.push_back(i);
    }
    SortSlots(main, registry);
    std::vector<std::uint32_t> pouch;
    for (std::uint32_t i = kPouchFirstSlot; i < UsablePouchEnd(*this); ++i) {
        pouch.push_back(i);
    }
    SortSlots(pouch, registry);
}

// Collects and merges all the listed stacks before writing any back, so no slot is overwritten
// while still unread. Each index should be listed once, since a repeat would read its stack twice.
// A slot adds at most one entry, so the merged stacks fit back into the same slots.
void Inventory::SortSlots(const std::vector<std::uint32_t>& slotIndices, const ItemRegistry& registry)
{
    std::vector<SortEntry> merged;
    merged.reserve(slotIndices.size());
    for (const std::uint32_t index : slotIndices) {
        if (index >= kInventorySlots || slots[index].IsEmpty()) {
            continue;
        }
        const ItemStack& stack = slots[index];
        const std::uint32_t maxStack = MaxStackOf(registry, stack.item);
        std::uint32_t left = stack.count;
        // Fills earlier entries first. With a maximum of 99, stacks of 60 and 70 become 99 and a
        // new entry of 31.
        for (SortEntry& entry : merged) {
            if (left == 0) {
                break;
            }
            if (entry.stack.SameItemAs(stack) && entry.stack.count < maxStack) {
                const std::uint32_t moved = std::min(left, maxStack - entry.stack.count);
                entry.stack.count = static_cast<std::uint16_t>(entry.stack.count + moved);
                left -= moved;
            }
        }
        if (left > 0) {
            SortEntry entry;
            entry.stack = stack;
            entry.stack.count = static_cast<std::uint16_t>(left);
            const ItemDefinition* definition = registry.Get(stack.item);
            // An item without a definition gets 255, which places it behind the categories with
            // lower numbers.
            entry.category = definition != nullptr ? static_cast<std::uint8_t>(definition->category) : 255;
            merged.push_back(std::move(entry));
        }
    }
    // Every merged entry is non-empty, so the first key (non-empty first) is already met.
    std::stable_sort(merged.begin(), merged.end(), [](const SortEntry& a, const SortEntry& b) {
        // Category and item id go upward; rarity, level and count go downward, so the best and
        // fullest stacks of an item come first. The sort is stable, so stacks equal in all five
        // keep the order in which they were collected.
        if (a.category != b.category) {
            return a.category < b.category;
        }
        if (a.stack.item != b.stack.item) {
            return a.stack.item < b.stack.item;
        }
        if (a.stack.rarity != b.stack.rarity) {
            return a.stack.rarity > b.stack.rarity;
        }
        if (a.stack.level != b.stack.level) {
            return a.stack.level > b.stack.level;
        }
        return a.stack.count > b.stack.count;
    });
    std::size_t k = 0;
    for (const std::uint32_t index : slotIndices) {
        if (index >= kInventorySlots) {
            continue;
        }
        if (k < merged.size()) {
            slots[index] = std::move(merged[k].stack);
        } else {
            // Listed slots left over after merging must be cleared, or their old stacks would
            // exist twice.
            slots[index].Clear();
        }
        // Advances for each valid index even past the last entry, so the stacks fill the first
        // listed slots without gaps.
        ++k;
    }
}

}  // namespace game
