/*
 * Holds the arithmetic of upgrade levels and of shield blocking as functions whose results depend
 * on their arguments alone. A level turns into stat factors, a required jewel and a chance of
 * success, while ShieldDamageFactor compares two directions on the ground plane and returns a
 * multiplier for the hit, where 1 means nothing is stopped. The stat factors have no upper limit
 * of their own, so a level above kMaxUpgradeLevel would keep raising them.
 */
#include "rules/equipment_upgrades.h"

#include <algorithm>
#include <cmath>

#include "core/vector_math.h"

namespace game {

namespace {

constexpr float kMaxShieldBlock = 0.85f;
constexpr float kShieldAxisEpsilon = 0.0001f;
// Keeps an attacker standing exactly on the arc's edge inside it despite rounding.
constexpr double kShieldArcSlack = 0.000001;

struct ChanceStep {
    std::uint8_t upToTarget;
    float chance;
};
// The chance of reaching a level, by the highest level of each step.
constexpr ChanceStep kUpgradeChances[] = {{6, 1.0f}, {9, 0.75f}, {12, 0.55f}, {15, 0.4f}, {18, 0.25f}};
constexpr float kTopUpgradeChance = 0.15f;

}  // namespace

float UpgradePower(std::uint8_t level)
{
    // The steps add up: +14 gives 1 + 1.12 + 0.15 = 2.27, and +15 gives 1 + 1.2 + 0.15 + 0.35 =
    // 2.7.
    float power = 1.0f + 0.08f * level;
    if (level >= 10) {
        power += 0.15f;
    }
    if (level >= 15) {
        power += 0.35f;
    }
    if (level >= 20) {
        power += 0.6f;
    }
    return power;
}

float UpgradeLevelFactor(std::uint8_t level)
{
    return 1.0f + 0.04f * level;
}

bool IsUpgradable(const ItemDefinition& item)
{
    // Tested first, so a jewel is refused whatever its slot or category.
    if (item.jewel != JewelKind::kNone) {
        return false;
    }
    if (item.weaponKind != WeaponKind::kNone || item.category == ItemCategory::kTool) {
        return true;
    }
    switch (item.slot) {
    case EquipSlot::kHelmet:
    case EquipSlot::kChest:
    case EquipSlot::kLegs:
    case EquipSlot::kBoots:
    case EquipSlot::kWings:
        return true;
    case EquipSlot::kOffhand:
        return item.category == ItemCategory::kEquipment;
    default:
        return false;
    }
}

JewelKind UpgradeJewel(std::uint8_t level)
{
    // Goes by the current level, not the target: +8 to +9 still takes kBlessing, +14 to +15 kSoul,
    // and +15 to +16 kChaos.
    if (level <= 8) {
        return JewelKind::kBlessing;
    }
    if (level <= 14) {
        return JewelKind::kSoul;
    }
    return level < kMaxUpgradeLevel ? JewelKind::kChaos : JewelKind::kNone;
}

float UpgradeChance(std::uint8_t target)
{
    // The first step that covers the target wins, so the table must stay ascending. Target 7 gets
    // 0.75; target 19 passes every step.
    for (const ChanceStep& step : kUpgradeChances) {
        if (target <= step.upToTarget) {
            return step.chance;
        }
    }
    return kTopUpgradeChance;
}

std::uint32_t WearPercent(std::uint8_t wear)
{
    // Rounds down: wear 7 gives 700 / 8 = 87.
    return std::min<std::uint32_t>(wear * 100u / 8u, 100u);
}

float ShieldDamageFactor(const StatBlock& shield, bool blocking, const Vector3& defender, const Vector3& facing,
                         const Vector3& attacker)
{
    const float block = shield[StatId::kBlock];
    // Written as a negated comparison so that a NaN block also stops nothing.
    if (!blocking || !(block > 0.0f)) {
        return 1.0f;
    }
    const float stopped = std::min(kMaxShieldBlock, block);
    const double fx = facing.x;
    const double fz = facing.z;
    const double dx = static_cast<double>(attacker.x) - defender.x;
    const double dz = static_cast<double>(attacker.z) - defender.z;
    const double facingLength = std::sqrt(fx * fx + fz * fz);
    const double towardLength = std::sqrt(dx * dx + dz * dz);
    // Avoids dividing by almost zero below. A facing straight up or down ends here too, as it has
    // no x or z part.
    if (facingLength < kShieldAxisEpsilon || towardLength < kShieldAxisEpsilon) {
        return 1.0f - stopped;  // the attacker stands on the defender
    }
    const double cosine = (fx * dx + fz * dz) / (facingLength * towardLength);
    // The stat is the full width in degrees: 120 gives 60 to each side, so a cosine of 0.5 or more
    // is inside.
    const double halfArc = shield[StatId::kBlockArc] / 2.0 * kPiDouble / 180.0;
    return cosine >= std::cos(halfArc) - kShieldArcSlack ? 1.0f - stopped : 1.0f;
}

}  // namespace game
