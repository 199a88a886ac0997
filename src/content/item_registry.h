// Every item definition of a content load under its 16-bit index, the item id that
// stacks, recipes, loot, prices and saves hold, and the item each block drops.
// Filled on the loading thread, read-only afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/item_definition.h"
#include "world/block_ids.h"

namespace game {

struct RarityRules;

// The index that stands for no item.
inline constexpr std::uint16_t kNoItem = 0xFFFF;
// Indices 0 to 65533 exist.
inline constexpr std::size_t kMaxItemDefinitions = 65534;

struct ItemRegistry {
    ItemRegistry();

    std::size_t Count() const { return definitions_.size(); }
    // The definition at `index`; null when the index is not below the count.
    const ItemDefinition* Get(std::uint16_t index) const;
    // The first definition whose id is exactly `id`; kNoItem when none is.
    std::uint16_t FindByName(std::string_view id) const;
    // The item the block drops when broken (the id taken modulo 256); kNoItem for none.
    std::uint16_t ItemForBlock(std::uint32_t block) const { return itemForBlock_[block & 0xFFu]; }
    // Sets a weapon's damage and secondary damage, as zone-scaled weapons follow the
    // player's zone; false when the index is not below the count.
    bool SetWeaponDamage(std::uint16_t index, float damage, float secondaryDamage);

    // Appends a definition built elsewhere (furniture pieces) and gives its index. A full
    // registry, an empty id or an id already present gives kNoItem and a message; the
    // earlier definition stays. The definition is consumed in every case.
    std::uint16_t Register(ItemDefinition definition, std::string& message);
    // Makes `item` the drop of `block` when the block drops nothing yet; false (and the
    // earlier item kept) when it already drops one.
    bool SetBlockDrop(BlockId block, std::uint16_t item);

private:
    std::vector<ItemDefinition> definitions_;
    std::array<std::uint16_t, 256> itemForBlock_;
    // Definition indices by the FNV-1a hash of their id, open-addressed with linear
    // probing; kNoItem marks a free slot. Register refuses a repeated id, so every id is
    // held once and the one match is the first definition, as a scan from 0 would find.
    std::vector<std::uint16_t> idSlots_;

    // Adds a new definition's id, growing the table first when it would pass half full.
    void IndexId(std::uint16_t index);
    // Puts an index into the first free slot of its probe sequence.
    void PlaceId(std::uint16_t index);

public:
    // The rarity rules of the same content load, set by the loader right after the
    // rarity file is read; not owned.
    const RarityRules* rarity = nullptr;
};

// Reads every "*.json" directly in `itemsFolder`, in ordinal order, into the registry.
// Each fault appends one line beginning with the file name; nothing stops the program.
void LoadItemDefinitions(ItemRegistry& registry, const std::string& itemsFolder, std::vector<std::string>& problems);

}  // namespace game
