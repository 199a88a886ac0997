// The rule-dependent lines of an item's tooltip: stats with their sign, unit and
// upgrade scaling, the upgrade level, weapon damage, gliding, blocking, effects,
// the item's set, its affixes and, for food, what eating does. The caller adds the
// name, rarity, wear and set progress around them and draws the lines in order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/item_definition.h"
#include "content/item_stack.h"
#include "content/item_stats.h"
#include "rules/equipment_sets.h"

namespace game {

struct RarityRules;

using TooltipLines = std::vector<std::string>;

// Appends one line per stat worth showing; `power` scales the pooled stats and
// `levelFactor` the percentages, as the equipment totals do.
void AppendStatLines(const StatBlock& stats, float power, float levelFactor, TooltipLines& lines);
TooltipLines DescribeStats(const StatBlock& stats);

TooltipLines AffixTooltipLines(const RarityRules& rules, const ItemDefinition& item, const ItemStack& stack);

// The key the secondary action (use, eat, block) is bound to, set by the session
// each frame; empty while it is the right mouse button.
void SetUseKeyLabel(std::string_view label);
const std::string& UseKeyLabel();

}  // namespace game

// `sets`, `rules` and `stack` may be null.
game::TooltipLines DescribeItemStats(const game::ItemDefinition& item, std::uint8_t level,
                                     const std::vector<game::EquipmentSet>* sets, const game::RarityRules* rules,
                                     const game::ItemStack* stack);
// None for an item without a food section.
game::TooltipLines DescribeFoodEffects(const game::ItemDefinition& item);
// The Spanish name of a worn position; empty past the last.
std::string_view EquipSlotName(std::uint8_t position);
