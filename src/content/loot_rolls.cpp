/*
 * Fills container slots with randomly drawn items. RollDungeonLoot picks a tier by level,
 * RollChestTable adds the exclusive list to a named table, and both end in RollLootEntries. The
 * caller's random state advances with each draw, and the same slots are passed along, so a later
 * list gets only what earlier ones left empty. The results count filled slots, not items.
 */
#include "content/loot_tables.h"

#include "core/random.h"

namespace game {

const LootTier* PickLootTier(const std::vector<LootTier>& tiers, std::int32_t level)
{
    if (tiers.empty()) {
        return nullptr;
    }
    for (const LootTier& tier : tiers) {
        // The first match wins, so tiers must be in ascending order of maxLevel. With tiers of 10
        // and 20, level 10 takes the first, 11 the second, and 35 falls through to the last.
        if (tier.maxLevel >= level) {
            return &tier;
        }
    }
    // A level above every tier uses the highest.
    return &tiers.back();
}

int RollLootEntries(std::span<const LootEntry> entries, std::span<ItemStack> slots, std::uint32_t& random)
{
    const std::size_t n = slots.size();
    // Leaves before any draw, so the random state is unchanged.
    if (n == 0) {
        return 0;
    }
    // The draws follow a fixed order (chance, count, one per try), so a state and a
    // table always give the same chest.
    int placed = 0;
    for (const LootEntry& entry : entries) {
        if (DrawSessionRandom(random) >= entry.chance) {
            continue;
        }
        // Both bounds are included: 2 to 5 gives a span of 4, and a draw of 0.6 scales to 2, for a
        // count of 4.
        const auto span = static_cast<std::uint16_t>(entry.countMax - entry.countMin + 1);
        const auto scaled = static_cast<std::uint16_t>(static_cast<std::uint32_t>(DrawSessionRandom(random) * span));
        // A span that wraps to 0 (bounds no loader stores) keeps the smallest count.
        const auto count = static_cast<std::uint16_t>((span == 0 ? 0 : scaled % span) + entry.countMin);
        // Makes up to `n` random tries rather than a scan, and a slot may be tried twice. An entry
        // can therefore find no place while free slots remain; occupied slots are never
        // overwritten.
        for (std::size_t attempt = 0; attempt < n; ++attempt) {
            const auto i =
                static_cast<std::size_t>(DrawSessionRandom(random) * static_cast<float>(n)) % n;
            if (slots[i].IsEmpty()) {
                slots[i].item = entry.item;
                slots[i].count = count;
                ++placed;
                break;
            }
        }
    }
    return placed;
}

int RollDungeonLoot(const std::vector<LootTier>& tiers, std::int32_t level, std::span<ItemStack> slots,
                    std::uint32_t& random)
{
    const LootTier* tier = PickLootTier(tiers, level);
    return tier == nullptr ? 0 : RollLootEntries(tier->entries, slots, random);
}

int RollChestTable(const ChestLoot& chest, std::string_view tableName, std::int32_t level,
                   std::string_view exclusiveKey, std::span<ItemStack> slots, std::uint32_t& random)
{
    int placed = 0;
    // An unknown table name adds nothing, but the exclusive list is still rolled.
    if (const auto table = chest.tables.find(tableName); table != chest.tables.end()) {
        placed += RollDungeonLoot(table->second, level, slots, random);
    }
    // Rolled second, from the state the table left behind; swapping the two would change the chest
    // a given state produces.
    if (!exclusiveKey.empty()) {
        placed += RollExclusiveLoot(chest, exclusiveKey, slots, random);
    }
    return placed;
}

int RollExclusiveLoot(const ChestLoot& chest, std::string_view key, std::span<ItemStack> slots,
                      std::uint32_t& random)
{
    const auto list = chest.exclusive.find(key);
    return list == chest.exclusive.end() ? 0 : RollLootEntries(list->second, slots, random);
}

}  // namespace game
