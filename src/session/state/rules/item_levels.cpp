/*
 * Works out item levels from their sources, staff levels from item level and zone, and the zones
 * of held contracts. Loot levels start at 0, meaning no source, and RecordLowestLevel lowers them
 * source by source, so the order of creatures and incursions does not change the result.
 * LowestLevelAt ties zones to levels for both loot and staffs, and CountUnvisitedBiomes decides
 * when explore contracts turn to places.
 */
#include "session/state/rules/item_levels.h"

#include <algorithm>
#include <bit>
#include <string_view>

#include "content/biome_names.h"
#include "content/item_registry.h"
#include "rules/biome_table.h"
#include "rules/goals.h"
#include "rules/price_rules.h"

namespace game {

namespace {

constexpr std::uint64_t kAnyBiome = ~std::uint64_t{0};
// The low kBiomeCount bits set; the shift is done in 64 bits and needs a count below 64.
constexpr std::uint64_t kBiomeBits = (std::uint64_t{1} << kBiomeCount) - 1;

}  // namespace

void RecordLowestLevel(std::vector<std::int32_t>& levels, std::uint16_t item, std::int32_t level)
{
    if (item >= levels.size()) {
        return;
    }
    std::int32_t& entry = levels[item];
    if (entry == 0 || entry > level) {
        // Levels below 1 are stored as 1, because a stored 0 would read as "no source yet".
        // Sources of level 12, 5 and 9 leave 12, then 5, then 5.
        entry = std::max(level, 1);
    }
}

std::int32_t LowestLevelAt(const MerchantRules& merchants, std::uint32_t zone)
{
    if (zone == 0 || merchants.zoneLevels.size() < zone) {
        return 1;
    }
    // Zones count from 1 and the table from 0, so zone 3 reads entry 2.
    return merchants.zoneLevels[zone - 1];
}

std::uint32_t CountUnvisitedBiomes(std::uint64_t visitedMask)
{
    // The mask drops stray high bits, which would otherwise lower the count; with 40 biomes and 3
    // of them visited the result is 37.
    return static_cast<std::uint32_t>(kBiomeCount - std::popcount(visitedMask & kBiomeBits));
}

std::int32_t SpeciesLootLevel(const LootSpecies& species, const MerchantRules& merchants)
{
    std::int32_t level = std::max(species.level, 1);
    if (species.spawnBiomes == kAnyBiome) {
        return level;
    }
    std::vector<std::string_view> biomes;
    for (int bit = 0; bit < kBiomeCount; ++bit) {
        if ((species.spawnBiomes >> bit) & 1u) {
            biomes.push_back(BiomeIdName(static_cast<std::uint8_t>(bit)));
        }
    }
    if (!biomes.empty()) {
        // The zone can only raise the level: a species of level 10 whose zone starts at 25 gives
        // 25, one of level 30 stays at 30.
        level = std::max(level, LowestLevelAt(merchants, BiomeZone(biomes)));
    }
    return level;
}

std::vector<std::int32_t> LootItemLevels(std::size_t itemCount, std::span<const LootSpecies> species,
                                         std::span<const IncursionLevel> incursions,
                                         const IncursionGroupTuning& groups, const MerchantRules& merchants)
{
    std::vector<std::int32_t> levels(itemCount, 0);
    for (const LootSpecies& one : species) {
        const std::int32_t level = SpeciesLootLevel(one, merchants);
        for (const CreatureLootEntry& entry : one.loot) {
            RecordLowestLevel(levels, entry.item, level);
        }
    }
    for (const IncursionLevel& incursion : incursions) {
        const auto reward = groups.rewards.find(incursion.bossSpecies);
        // An incursion whose boss has no reward list adds no levels.
        if (reward == groups.rewards.end()) {
            continue;
        }
        for (std::uint16_t item : reward->second) {
            RecordLowestLevel(levels, item, incursion.lowestLevel);
        }
    }
    return levels;
}

std::uint8_t ItemZone(const PriceBook& book, std::uint16_t item)
{
    return book.ZoneOf(item);
}

std::vector<std::uint16_t> StaffLevels(const ItemRegistry& registry, const PriceBook& book,
                                       const MerchantRules& merchants)
{
    std::vector<std::uint16_t> levels(registry.Count(), 0);
    for (std::size_t id = 0; id < levels.size(); ++id) {
        const ItemDefinition* item = registry.Get(static_cast<std::uint16_t>(id));
        if (item == nullptr || item->weaponKind != WeaponKind::kStaff || item->hasZoneDamage) {
            continue;
        }
        const std::uint8_t zone = ItemZone(book, static_cast<std::uint16_t>(id));
        // An item level below 1 counts as not set. An item beyond the price book has zone 0, for
        // which LowestLevelAt gives 1.
        std::int32_t level = item->level >= 1 ? item->level : LowestLevelAt(merchants, zone);
        if (zone >= kOuterZone) {
            // The outer floor also lifts a staff's own level: in zone 6, level 20 becomes 400
            // while 450 stays.
            level = std::max(level, kOuterZoneStaffLevel);
        }
        levels[id] = static_cast<std::uint16_t>(std::clamp(level, 1, kStaffLevelMax));
    }
    return levels;
}

void FitContractsToZones(std::vector<HeldContract>& contracts, const MerchantRules& merchants,
                         const GoalCounters& goals, std::uint64_t visitedBiomes)
{
    for (HeldContract& contract : contracts) {
        contract.quest.zone = ZoneForLevel(merchants, contract.quest.level);
        if (!contract.zoned) {
            // Progress is counted from the base, so taking the present reading as base restarts
            // the contract at nothing done. Such a contract also passes the no-progress test below
            // and can turn to a place.
            contract.quest.base = QuestProgress(contract.quest, goals);
        }
    }
    if (CountUnvisitedBiomes(visitedBiomes) != 0) {
        return;
    }
    for (HeldContract& contract : contracts) {
        BoardQuest& quest = contract.quest;
        if (quest.kind != QuestKind::kExplore || quest.target == kPlaceTarget ||
            QuestProgress(quest, goals) > quest.base) {
            continue;
        }
        quest.target = std::string(kPlaceTarget);
        quest.name = std::string(kPlaceContractName);
        // The base is read after the target has changed, since QuestProgress is given the quest
        // itself; a base read for the old target would not fit the new one.
        quest.base = QuestProgress(quest, goals);
    }
}

}  // namespace game
