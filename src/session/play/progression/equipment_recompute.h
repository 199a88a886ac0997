// The player's equipment totals rebuilt from scratch: what is worn and held, the food
// and permanent food bonuses and the branch affinities, with the summed bonuses capped.
// A weapon or piece from a zone above the player's level stays where it is but counts
// for nothing, and the player is told once which level it needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/inventory.h"
#include "content/item_stack.h"
#include "content/sculpt_rules.h"
#include "models/draw/sculpt_cuts.h"
#include "rules/equipment_stats.h"
#include "session/play/progression/progression_world.h"
#include "session/play/progression/evolution_path.h"

namespace game {
struct EquipmentSet;
struct ItemRegistry;
struct MerchantRules;
struct PriceBook;
}  // namespace game

inline constexpr float kAttackSpeedCap = 0.6f;
inline constexpr float kMoveSpeedCap = 0.5f;
inline constexpr float kDamageCap = 1.5f;
inline constexpr float kCritDamageCap = 1.5f;

// What the zone rule and the bonuses read.
struct EquipmentInputs {
    const game::Inventory& inventory;
    const game::ItemRegistry& items;
    const game::PriceBook& prices;
    const game::MerchantRules& merchants;
    const std::vector<game::EquipmentSet>* sets = nullptr;
    std::int32_t level = 1;
    const EvolutionPicks* picks = nullptr;
    float foodSeconds = 0.0f;
    std::uint16_t foodItem = 0xFFFF;
    const std::vector<std::string>* permanentFoods = nullptr;  // item ids, each counted once
    const game::SculptRules* sculpt = nullptr;  // the forge materials' bonuses; null: none
};

struct EquipmentResult {
    game::EquipmentTotals totals;
    game::ItemStack held;            // the selected slot's stack, empty when over its zone
    std::string overZoneName;        // the first over-zone item found; empty for none
    std::uint32_t overZoneZone = 0;  // its zone
    std::vector<SculptCut> sculptCuts;  // the held weapon's, empty when unreadable
};

// Weapons and equipment of a zone above the player's; false for unknown items and other categories.
bool IsOverZone(const EquipmentInputs& inputs, std::uint16_t item);
// Attack speed, move speed, damage and critical damage held to their caps.
void CapEquipmentBonuses(game::StatBlock& stats);
EquipmentResult ComputeEquipment(const EquipmentInputs& inputs);
// Each cut of a forge material adds that material's stat block once; each of its effects is
// added once, its chance (or with scaleValue its value) times the material's cut count, at most 1.
void ApplySculptBonuses(const game::SculptRules& rules, const std::vector<SculptCut>& cuts,
                        game::EquipmentTotals& totals);
// The hint line for an over-zone item, empty when its zone lies outside the zone list.
std::string ZoneHintLine(const std::string& name, std::uint32_t zone, const std::vector<std::int32_t>& zoneLevels);

// The whole recompute in the session: bag sizes, held copies, totals, the zone warning,
// the sculpt cuts of the held weapon, then the player refresh (fill kept, model kept).
void RecomputeEquipment(const ProgressionWorld& world);
