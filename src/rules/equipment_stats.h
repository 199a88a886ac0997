// The sum of what a character wears: the eleven worn positions' stats scaled by
// their upgrade levels, the bonus of every complete set, and the wings and shield
// that movement and blocking read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "content/effect_list.h"
#include "content/inventory.h"
#include "content/item_definition.h"
#include "content/item_registry.h"
#include "content/item_stats.h"
#include "rules/equipment_sets.h"
#include "rules/stats_loot.h"

namespace game {

// The worn positions of Inventory::equipment. (The content's EquipSlot names the
// kind of piece an item is; a position accepts one kind.)
enum EquipPosition : std::uint8_t {
    kWornHelmet = 0,
    kWornChest,
    kWornLegs,
    kWornBoots,
    kWornAmulet,
    kWornRing1,
    kWornRing2,
    kWornWings,
    kWornOffhand,
    kWornBack,
    kWornBelt,
};

// The kind of piece each position accepts.
inline constexpr std::array<EquipSlot, kEquipmentPositions> kPositionKinds = {
    EquipSlot::kHelmet, EquipSlot::kChest, EquipSlot::kLegs,    EquipSlot::kBoots, EquipSlot::kAmulet, EquipSlot::kRing,
    EquipSlot::kRing,   EquipSlot::kWings, EquipSlot::kOffhand, EquipSlot::kBack,  EquipSlot::kBelt,
};

struct EquipmentTotals {
    StatBlock stats;
    const ItemDefinition* wings = nullptr;
    std::uint8_t wingsLevel = 0;
    std::uint8_t topLevel = 0;  // the highest upgrade level worn
    const ItemDefinition* shield = nullptr;  // the offhand piece when it blocks
    std::vector<std::uint32_t> completeSets;  // indices into the loaded sets, ascending
    EffectList effects;  // worn pieces in position order, then complete sets
};

// Adds one item's block: pooled stats grow by the power factor, percentages by the
// level factor (values of 0 or below unscaled), the flags take the larger value,
// airTime adds unscaled; glide and block stats are read from the worn pieces instead.
void AddItemStats(StatBlock& totals, const StatBlock& item, float power, float levelFactor);

// `sets` and `held` may be null; `held` is the item in hand, counted when it is a weapon.
EquipmentTotals ApplyEquipmentStats(const Inventory& inventory, const ItemRegistry& registry,
                                    const std::vector<EquipmentSet>* sets, const ItemStack* held);

// The totals as base stats: health, armour and regeneration, damage 0, level 1.
BaseStats EquipmentBaseStats(const EquipmentTotals& totals);

std::uint32_t CountSetPiecesWorn(const Inventory& inventory, const ItemRegistry& registry, const EquipmentSet& set);

}  // namespace game
