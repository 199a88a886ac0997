/*
 * Keeps definitions in a vector whose positions are the item indices, and finds ids through a hash
 * table of those indices. Register appends, then IndexId enters the id, rebuilding the table
 * through PlaceId when it is too small. Nothing is ever removed, so indices stay valid and a free
 * slot reliably ends a probe. A pointer from Get may dangle after a later Register, since the
 * vector can reallocate.
 */
#include "content/item_registry.h"

#include <utility>

#include "core/hash.h"

namespace game {
namespace {

// The id table is kept at most half full, and never smaller than this.
constexpr std::size_t kFirstIdSlots = 64;

}  // namespace

ItemRegistry::ItemRegistry()
{
    // The array has no initialiser of its own, and 0 would not do because it is a real item index.
    itemForBlock_.fill(kNoItem);
}

const ItemDefinition* ItemRegistry::Get(std::uint16_t index) const
{
    return index < definitions_.size() ? &definitions_[index] : nullptr;
}

bool ItemRegistry::SetWeaponDamage(std::uint16_t index, float damage, float secondaryDamage)
{
    if (index >= definitions_.size()) return false;
    definitions_[index].damage = damage;
    definitions_[index].secondaryDamage = secondaryDamage;
    return true;
}

std::uint16_t ItemRegistry::FindByName(std::string_view id) const
{
    // Before the first registration there are no slots, and the mask below would wrap around.
    if (idSlots_.empty()) {
        return kNoItem;
    }
    // The size is 64 doubled some number of times, so this mask works as a modulo.
    const std::size_t mask = idSlots_.size() - 1;
    // The loop has no bound of its own; it ends because at least half of the slots are free.
    for (std::size_t slot = Fnv1a64(id) & mask;; slot = (slot + 1) & mask) {
        const std::uint16_t index = idSlots_[slot];
        if (index == kNoItem) {
            return kNoItem;
        }
        const std::string& candidate = definitions_[index].id;
        if (candidate.size() == id.size() && candidate == id) {
            return index;
        }
    }
}

void ItemRegistry::IndexId(std::uint16_t index)
{
    // The new definition is already in the vector. The 33rd one gives 66 > 64, so the table grows
    // to 128 slots.
    if (2 * definitions_.size() > idSlots_.size()) {
        std::size_t size = idSlots_.empty() ? kFirstIdSlots : idSlots_.size();
        while (size < 2 * definitions_.size()) {
            size *= 2;
        }
        // A new size changes the mask, so the other ids must be placed afresh. The new index is
        // left out of the loop because the final PlaceId adds it.
        idSlots_.assign(size, kNoItem);
        for (std::size_t i = 0; i < definitions_.size(); ++i) {
            if (i != index) {
                PlaceId(static_cast<std::uint16_t>(i));
            }
        }
    }
    PlaceId(index);
}

void ItemRegistry::PlaceId(std::uint16_t index)
{
    const std::size_t mask = idSlots_.size() - 1;
    std::size_t slot = Fnv1a64(definitions_[index].id) & mask;
    while (idSlots_[slot] != kNoItem) {
        slot = (slot + 1) & mask;
    }
    idSlots_[slot] = index;
}

std::uint16_t ItemRegistry::Register(ItemDefinition definition, std::string& message)
{
    // Taken over here, so the caller's record is consumed whatever the outcome.
    ItemDefinition item = std::move(definition);
    if (definitions_.size() >= kMaxItemDefinitions) {
        message = "demasiados objetos registrados";
        return kNoItem;
    }
    if (item.id.empty() || FindByName(item.id) != kNoItem) {
        message = "'" + item.id + "' ya estaba definido";
        return kNoItem;
    }
    if (item.maxStack == 0) {
        item.maxStack = 1;
    }
    definitions_.push_back(std::move(item));
    const auto index = static_cast<std::uint16_t>(definitions_.size() - 1);
    IndexId(index);
    return index;
}

bool ItemRegistry::SetBlockDrop(BlockId block, std::uint16_t item)
{
    if (itemForBlock_[block] != kNoItem) {
        return false;
    }
    itemForBlock_[block] = item;
    return true;
}

}  // namespace game
