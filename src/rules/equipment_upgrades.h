// The small rules of the upgrade step (+0 to +20) and of blocking with a shield.
#pragma once

#include <cstdint>

#include "content/item_definition.h"
#include "content/item_stats.h"
#include "core/vector_math.h"

namespace game {

inline constexpr std::uint8_t kMaxUpgradeLevel = 20;

// 1 + 0.08 per level, with steps at +10, +15 and +20: +10 gives 1.95, +20 gives 3.7.
float UpgradePower(std::uint8_t level);
// 1 + 0.04 per level: what the percentage stats grow by.
float UpgradeLevelFactor(std::uint8_t level);

bool IsUpgradable(const ItemDefinition& item);
// The jewel an upgrade from `level` needs; none from +20 on.
JewelKind UpgradeJewel(std::uint8_t level);
// The chance of an upgrade that would reach `target`.
float UpgradeChance(std::uint8_t target);
// Wear 0 to 7 as a whole percentage, at most 100.
std::uint32_t WearPercent(std::uint8_t wear);

// The factor on a hit while blocking with a shield of these stats: at most 85 %
// of a hit from inside the shield's arc (x and z only) is stopped.
float ShieldDamageFactor(const StatBlock& shield, bool blocking, const Vector3& defender, const Vector3& facing,
                         const Vector3& attacker);

}  // namespace game
