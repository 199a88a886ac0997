#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "content/incursion_groups.h"
#include "rules/merchant_rules.h"
#include "rules/price_book.h"
#include "rules/quests.h"
#include "rules/stats_loot.h"
#include "session/state/rules/loot_species.h"

// The level and zone of every item, worked out once per session from what drops it, and
// the levels the characters' staffs are drawn with. An item gets the lowest level among
// the sources that name it; its own `level` overrides them when the price book is built.

namespace game {

struct GoalCounters;
struct ItemRegistry;

// One incursion definition: its boss species and the first of its two `levels`.
struct IncursionLevel {
    std::string bossSpecies;
    std::int32_t lowestLevel = 1;
};

inline constexpr std::int32_t kStaffLevelMax = 999;
inline constexpr std::int32_t kOuterZoneStaffLevel = 400;  // staffs of zone 6 and beyond
inline constexpr std::uint8_t kOuterZone = 6;

// When the id lies inside the list and its entry is 0 or above `level`, the entry becomes
// the larger of `level` and 1.
void RecordLowestLevel(std::vector<std::int32_t>& levels, std::uint16_t item, std::int32_t level);

// 1 for zone 0; entry zone - 1 of the merchants' zone levels when the table has it; else 1.
std::int32_t LowestLevelAt(const MerchantRules& merchants, std::uint32_t zone);

// The clear bits among bits 0 to 39: the biomes not visited yet; bits above 39 do not count.
// The board's explore offers and the contracts' turn to places count with it.
std::uint32_t CountUnvisitedBiomes(std::uint64_t visitedMask);

// The level a species' loot carries: its own level, raised to the first level of the
// lowest zone among the biomes it spawns in (bits 0 to 39; a mask with every bit set, or one
// naming no such biome, keeps its own level).
std::int32_t SpeciesLootLevel(const LootSpecies& species, const MerchantRules& merchants);

// Item levels by id from creature loot, then from incursion rewards; 0 where no source
// names the item. Ids beyond `itemCount` are ignored.
std::vector<std::int32_t> LootItemLevels(std::size_t itemCount, std::span<const LootSpecies> species,
                                         std::span<const IncursionLevel> incursions,
                                         const IncursionGroupTuning& groups, const MerchantRules& merchants);

// The zone the price book holds for an item; 0 beyond the book.
std::uint8_t ItemZone(const PriceBook& book, std::uint16_t item);

// By item id: the level a staff without a `zoneDamage` list is drawn with (its own level,
// else the first level of its zone, at least 400 from zone 6, within 1..999); 0 for the rest.
std::vector<std::uint16_t> StaffLevels(const ItemRegistry& registry, const PriceBook& book,
                                       const MerchantRules& merchants);

// The contracts a character holds, each with whether its base was taken in its zone.
struct HeldContract {
    BoardQuest quest;
    bool zoned = false;
};

inline constexpr std::string_view kPlaceTarget = "place";
inline constexpr std::string_view kPlaceContractName = "un lugar nuevo (una estructura o una aldea)";

// Sets each contract's zone from its level; one saved before zones counted restarts its
// progress from the current counters. Once every biome is visited, an explore contract
// that made no progress asks for a new place instead.
void FitContractsToZones(std::vector<HeldContract>& contracts, const MerchantRules& merchants,
                         const GoalCounters& goals, std::uint64_t visitedBiomes);

}  // namespace game
