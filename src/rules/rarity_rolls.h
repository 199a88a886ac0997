// Rolling a new item's rarity and affixes, the stat block they give it, and the
// small lookups tooltips, merchants, saves and loot use.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "content/item_definition.h"
#include "content/item_stack.h"
#include "content/item_stats.h"
#include "rules/rarity_rules.h"

namespace game {

struct LootOrigin;

// A draw from 0 up to 1, from the caller's seeded source.
using RandomSource = std::function<float()>;

// The class rarities and affixes see in a definition.
EquipClass ItemEquipClass(const ItemDefinition& definition);
// True for a weapon, armour, jewel or shield: an item that can carry a rarity and affixes.
inline bool HasEquipClass(const ItemDefinition& definition) { return ItemEquipClass(definition) != EquipClass::kNone; }

// The luck of a drop of that level from a creature of that rank (0 normal to 4 legendary).
float LootLuck(const RarityRules& rules, std::int32_t level, std::uint32_t rank);
// The lowest rarity a drop of that level may have: 0 for ordinary loot, the boss or
// unique minimum (by level when rows are given), the larger when both.
std::uint8_t MinimumDropRarity(const RarityRules& rules, std::int32_t level, bool boss, bool unique);
// The same for the creature a drop came from (a one-off creature is a unique monster).
float LootLuck(const RarityRules& rules, const LootOrigin& origin);
std::uint8_t MinimumDropRarity(const RarityRules& rules, const LootOrigin& origin);

// Rolls the rarity of a new single item (a climb through the rarities by chance, then
// the floor), then its affixes. Does nothing with fewer than two rarities, an item of
// class 0 or a stack of more than one.
void RollItemRarity(const RarityRules& rules, const ItemDefinition& definition, ItemStack& stack, float luck,
                    std::int32_t level, std::uint8_t minRarity, const RandomSource& random);
// Clears the affixes and draws new ones for the stack's rarity, each property at most once.
void RollAffixes(const RarityRules& rules, const ItemDefinition& definition, ItemStack& stack,
                 const RandomSource& random);

// The amount affix position `slot` (0 to 4) adds; 0 for an empty or unknown one.
float AffixValue(const RarityRules& rules, const ItemDefinition& definition, const ItemStack& stack,
                 std::uint32_t slot);
// The definition's stats with the rarity bonus and the affixes.
StatBlock RarityAdjustedStats(const RarityRules& rules, const ItemDefinition& definition, const ItemStack& stack);
// 1 + the bonus of the stack's rarity; 1 outside the list.
float RarityFactor(const RarityRules& rules, const ItemStack& stack);
// The rarity's name; empty outside the list.
std::string RarityName(const RarityRules& rules, std::uint32_t rarity);

// A saved affix: its property id and its roll as a fraction.
using SavedAffix = std::pair<std::string_view, float>;
// Sets the rarity and affixes a save file names; each name that no longer exists (and
// each affix past the fifth) raises `unknownCount` by one.
void ApplySavedRarity(const RarityRules& rules, std::string_view rarityId, std::span<const SavedAffix> affixes,
                      ItemStack& stack, std::uint32_t& unknownCount);

// The stat an affix stat index names; false above 21.
bool AffixStatSlot(std::uint32_t affixStat, StatId& stat);
// The value of that stat in a block; 0 above 21.
float AffixStatValue(const StatBlock& stats, std::uint32_t affixStat);

}  // namespace game
