// The loot tables that fill chests: the tiers of a dungeon's treasure rooms by level
// ("world/dungeon_loot.json") and the named chest tables with the references that say
// which chest uses which ("world/chest_loot.json"). Items are held by registry index.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/item_registry.h"
#include "content/item_stack.h"
#include "core/hash.h"
#include "core/json_value.h"

namespace game {

struct LootEntry {
    std::uint16_t item = kNoItem;
    std::uint16_t countMin = 1;
    std::uint16_t countMax = 1;
    float chance = 1.0f;  // that the entry gives anything, in (0, 1]
};

struct LootTier {
    std::int32_t maxLevel = 1;  // the highest level this tier serves
    std::vector<LootEntry> entries;
};

struct LootNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return Fnv1a64(text); }
};

template <typename Value>
using LootNameMap = std::unordered_map<std::string, Value, LootNameHash, std::equal_to<>>;

struct ChestLoot {
    LootNameMap<std::vector<LootTier>> tables;          // every table with at least one tier
    LootNameMap<std::string> structureTables;           // structure name to table name
    LootNameMap<std::string> factionTables;             // faction name to table name
    LootNameMap<std::vector<LootEntry>> exclusive;      // dungeon id to loot found only there
    std::string defaultTable = "ruin";                  // a chest that nothing else assigns
    std::string underwaterTable = "shipwreck";          // a chest under water
};

struct LootTables {
    std::vector<LootTier> dungeonTiers;  // sorted by maxLevel, lowest first
    ChestLoot chest;
};

// Replaces `tiers` with those of the file at `path`. True when at least one tier was
// accepted; each fault appends one line beginning with "dungeon_loot.json".
bool LoadDungeonLoot(std::vector<LootTier>& tiers, const std::string& path, const ItemRegistry& registry,
                     std::vector<std::string>& problems);

// Refills the tables and references of `chest` from the file at `path`; the default and
// underwater names keep their values unless the file names a stored table. True when the
// file was read and at least one table was stored.
bool LoadChestLoot(ChestLoot& chest, const std::string& path, const ItemRegistry& registry,
                   std::vector<std::string>& problems);

// Reads a JSON list of tier objects, sorted by maxLevel; `prefix` starts every line.
std::vector<LootTier> ParseLootTiers(const data::JsonValue& value, std::string_view prefix,
                                     const ItemRegistry& registry, std::vector<std::string>& problems);

// Reads a JSON list of entry objects; a bad entry is left out with its line.
std::vector<LootEntry> ParseLootEntries(const data::JsonValue& value, std::string_view prefix,
                                        const ItemRegistry& registry, std::vector<std::string>& problems);

// The first tier whose maxLevel reaches `level`, else the highest; null for no tiers.
const LootTier* PickLootTier(const std::vector<LootTier>& tiers, std::int32_t level);

// Rolls each entry into a random empty slot, advancing the session's random state with
// every draw. The count of entries placed; an entry that finds no empty slot is lost.
int RollLootEntries(std::span<const LootEntry> entries, std::span<ItemStack> slots, std::uint32_t& random);

// The tier of `tiers` that serves the level, rolled into the slots.
int RollDungeonLoot(const std::vector<LootTier>& tiers, std::int32_t level, std::span<ItemStack> slots,
                    std::uint32_t& random);

// The named table's tier for the level, then the exclusive loot of `exclusiveKey` when
// it is not empty; the sum of what was placed.
int RollChestTable(const ChestLoot& chest, std::string_view tableName, std::int32_t level,
                   std::string_view exclusiveKey, std::span<ItemStack> slots, std::uint32_t& random);

// The loot that only the dungeon of `key` holds.
int RollExclusiveLoot(const ChestLoot& chest, std::string_view key, std::span<ItemStack> slots,
                      std::uint32_t& random);

}  // namespace game
